#pragma once
// The colour wheel control on screen. The Qt-free control (`ColorWheel`) keeps the colour, the
// properties and the layout; `RoueCalculee` computes its pictures; this widget shows them
// unscaled in its child widgets, passes the mouse, the keys, the mouse wheel and the clicks of
// its small controls on, and runs the two one-shot timers.
#include "colourwheel/ColorWheel.h"
#include "colourwheel/InteractionRoue.h"
#include "colourwheel/RoueCalculee.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QFont;
class QComboBox;
class QLabel;
class QTimer;

// The font "Tahoma" at the given size, or the nearest the desktop has.
QFont PoliceTahoma(double points);

// One of the control's three pictures (wheel, shade bar, slider): it paints what it is told and
// passes its mouse on as the control's handlers take it (button 1 left, 2 right, 4 middle; shift
// 1 Shift, 2 Ctrl, 4 Alt; X and Y in pixels).
class SurfaceRoue : public QWidget {
public:
    using Souris = std::function<void(int bouton, int shift, float x, float y)>;
    explicit SurfaceRoue(QWidget* parent) : QWidget(parent) {}

    std::function<void(QPainter&)> Peinture;
    Souris Appui, Déplacement, Relâchement;
    // While set, the coordinates given are held inside the picture (the pointer is kept in it).
    bool Confinée = false;

protected:
    void paintEvent(QPaintEvent* évènement) override;
    void mousePressEvent(QMouseEvent* évènement) override;
    void mouseMoveEvent(QMouseEvent* évènement) override;
    void mouseReleaseEvent(QMouseEvent* évènement) override;

private:
    void Transmet(const Souris& gestionnaire, int bouton, QMouseEvent* évènement) const;
};

class RoueCouleur : public QWidget {
    Q_OBJECT

public:
    // A control of the given size in twips, its properties read from an empty store (every
    // default), on a host form whose Load (`ChargementFormulaire`) makes it ready.
    RoueCouleur(int largeurTwips, int hauteurTwips, QWidget* parent = nullptr);
    ~RoueCouleur() override;

    ColorWheel& Roue() { return m_roue; }
    RoueCalculee& Dessin() { return m_dessin; }
    InteractionRoue& Interaction() { return m_interaction; }

    // The host form has loaded: the control tracks the pointer and draws.
    void ChargementFormulaire();
    // Brings the child widgets in line with the control (after a change made through `Roue()`).
    void Synchronise();
    // Lets the pointer go, if the control holds it.
    void LibèrePointeur();

    // The constituent controls.
    SurfaceRoue* picWheel = nullptr;
    SurfaceRoue* picShades = nullptr;
    SurfaceRoue* picSlider = nullptr;
    QWidget* picColorSystem = nullptr;
    QLabel* lblMode = nullptr;
    QComboBox* cboSelectionParameter = nullptr;
    QComboBox* cboColorSystem = nullptr;
    QCheckBox* chkDrawFixed = nullptr;

protected:
    void resizeEvent(QResizeEvent* évènement) override;
    void keyPressEvent(QKeyEvent* évènement) override;
    void wheelEvent(QWheelEvent* évènement) override;

private:
    HoteRoue Hôte();
    void Peint(ImageRoue image);

    ColorWheel m_roue;
    RoueCalculee m_dessin{m_roue};
    InteractionRoue m_interaction{m_roue, m_dessin};
    QTimer* m_tmrDraw = nullptr;
    QTimer* m_tmrFixSize = nullptr;
    std::optional<ZoneRoue> m_confinée;
    int m_cumulMolette = 0;  // angle deltas not yet a whole notch
};
