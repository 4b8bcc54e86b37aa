#pragma once
// Mezzalor's pictures on screen. The sheets, figures and labels are drawn by the Qt-free code
// on recording surfaces and kept here as pixmaps; the intersection drawing area `Picture1` is a
// widget that paints its recorded graphics and its shape and line controls at each repaint and
// hands its keys and mouse to the window's state.
#include "socle/SurfaceEnregistree.h"

#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <functional>

class ÉtatConvertisseur;

// A pixmap of `taille` pixels filled with `fond`, with the recorded drawing replayed over it.
QPixmap ImageDepuisTracés(const SurfaceEnregistrée& dessin, QSize taille, Couleur fond);

// The suite's key code of a key (37 to 40 the arrows, 107 and 109 the keypad's + and −,
// 8 Backspace, 13 Enter), 0 for a key the windows do not name.
int CodeTouche(int touche, Qt::KeyboardModifiers modificateurs);
// Shift state as the handlers take it: 1 Shift, 2 Ctrl, 4 Alt.
int ÉtatMajuscules(Qt::KeyboardModifiers modificateurs);
// Mouse buttons: 1 left, 2 right, 4 middle.
int BoutonsSouris(Qt::MouseButtons boutons);

// The drawing area of the intersection constructions.
class ZoneDessinQt : public QWidget {
public:
    ZoneDessinQt(ÉtatConvertisseur& état, QWidget* parent);

    // After each action handed to the state: the window shows the state again.
    std::function<void()> AprèsAction;

protected:
    void paintEvent(QPaintEvent* évènement) override;
    void keyPressEvent(QKeyEvent* évènement) override;
    void keyReleaseEvent(QKeyEvent* évènement) override;
    void mousePressEvent(QMouseEvent* évènement) override;
    void mouseMoveEvent(QMouseEvent* évènement) override;
    void mouseReleaseEvent(QMouseEvent* évènement) override;
    void hideEvent(QHideEvent* évènement) override;
    // Tab in the drawing area changes the movement step and keeps the focus here.
    bool focusNextPrevChild(bool suivant) override;

private:
    void Fin(bool garderFocus);

    ÉtatConvertisseur& état_;
    int boutonsEnfoncés_ = 0;
    QPointF dernièrePosition_;
};
