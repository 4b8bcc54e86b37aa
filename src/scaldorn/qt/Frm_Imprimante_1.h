#pragma once
// `Frm_Imprimante_1`, the selection overlay: a frameless window over the whole primary screen,
// above all others and without taskbar entry, on which the user drags the area to capture with
// the left button. It shows the screen as it was when "Zone" was pressed, darkened as under black
// at 80/255, and the selection's red outline, 6 pixels wide, at the same opacity: the look of a
// translucent window, painted by the overlay itself so that it is the same where no compositing
// manager runs. The release ends the selection: the overlay hides, the capture window crops the
// area and shows again. Closing the overlay from the window system ends the selection too, with
// no crop.
#include "plateforme/FenetreUnique.h"
#include "scaldorn/SelectionZone.h"

#include <QImage>
#include <QWidget>

#include <optional>

class Frm_Imprimante_1 : public QWidget, public FenetreUnique<Frm_Imprimante_1> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Imprimante_1>;

public:
    // Shows the overlay over `écran`, the picture of the whole primary screen (nothing when the
    // grab failed: a dark overlay).
    void Commence(const std::optional<ImagePixels>& écran);

    // The outline drawn now, pixels; nothing between a press and a drag with an area.
    const std::optional<ContourSélection>& Contour() const { return m_contour; }

protected:
    void paintEvent(QPaintEvent* évènement) override;
    void mousePressEvent(QMouseEvent* évènement) override;
    void mouseMoveEvent(QMouseEvent* évènement) override;
    void mouseReleaseEvent(QMouseEvent* évènement) override;
    void closeEvent(QCloseEvent* évènement) override;

private:
    explicit Frm_Imprimante_1(const Ports& ports);
    void MetContour(const std::optional<ContourSélection>& contour);

    Ports m_ports;
    QImage m_écran;       // the screen as grabbed
    QImage m_écranSombre; // the same under black at 80/255
    std::optional<ContourSélection> m_contour;
};
