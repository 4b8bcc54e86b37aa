#pragma once
// The picture the network is drawn on, `Picture1` of the main window. It keeps what was painted
// on it, as a picture box does: the view paints cells on it through a surface in centimetres
// (`Peint`), and the screen shows the picture. Mouse presses, moves and releases go to the
// handlers the window gives, with the button, the modifier keys and the point in centimetres
// from the picture's top-left corner.
#include "socle/Surface.h"

#include <QImage>
#include <QWidget>

#include <functional>

class DessinWidget : public QWidget {
    Q_OBJECT

public:
    explicit DessinWidget(QWidget* parent = nullptr);

    // Places the picture in its parent and gives it that size at once (also while the window is
    // hidden); the picture starts over in the window colour.
    void Dimensionne(const QRect& géométrie);

    // Paints on the picture through a surface in centimetres, then shows the result. The
    // surface's pen, colours and font start afresh at each call.
    void Peint(const std::function<void(Surface&)>& dessine);

    // What the picture shows, in device pixels.
    const QImage& Image() const { return m_image; }

    // Pixels of the picture ↔ centimetres of the drawing.
    double CentimètresX(double pixels) const;
    double CentimètresY(double pixels) const;
    double PixelsX(double centimètres) const;
    double PixelsY(double centimètres) const;

    // A mouse event: Button (1 left, 2 right, 4 middle; for a move, the buttons held, added),
    // Shift (1 Shift, 2 Ctrl, 4 Alt, added), and the point X, Y in centimetres.
    using GestionnaireSouris = std::function<void(int Button, int Shift, double X, double Y)>;
    GestionnaireSouris MouseDown;
    GestionnaireSouris MouseMove;
    GestionnaireSouris MouseUp;

protected:
    void paintEvent(QPaintEvent* évènement) override;
    void mousePressEvent(QMouseEvent* évènement) override;
    void mouseMoveEvent(QMouseEvent* évènement) override;
    void mouseReleaseEvent(QMouseEvent* évènement) override;

private:
    void Transmet(const GestionnaireSouris& gestionnaire, int bouton, const QMouseEvent& évènement);

    QImage m_image;
};
