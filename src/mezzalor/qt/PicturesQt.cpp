/*
 * Replays recorded drawings into pixmaps and runs the live drawing widget, turning Qt's keys,
 * modifiers and buttons into the suite's integer codes. The key and mouse handlers pass each event
 * to the shared état_ first and then call Fin, which asks for a repaint and runs AprèsAction;
 * painting only reads état_.Picture1. The mouse handlers also keep the buttons held and the last
 * dragged position, so that hideEvent can end a drag whose release will not come.
 */
#include "mezzalor/qt/PicturesQt.h"

#include "mezzalor/EtatConvertisseur.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

QPixmap ImageDepuisTracés(const SurfaceEnregistrée& dessin, QSize taille, Couleur fond)
{
    QPixmap image(taille);
    image.fill(CouleurQt(fond));
    QPainter peintre(&image);
    SurfaceQt surface(peintre, taille.width(), taille.height(), dessin.RésolutionX(), dessin.RésolutionY());
    for (const Tracé& t : dessin.Tracés()) surface.Rejoue(t);
    return image;
}

int CodeTouche(int touche, Qt::KeyboardModifiers modificateurs)
{
    // Qt gives both + keys the same code, and likewise both − keys; only this modifier tells the
    // keypad's from the main ones, which give 0.
    const bool pavé = modificateurs & Qt::KeypadModifier;
    switch (touche) {
    case Qt::Key_Left: return ToucheGauche;
    case Qt::Key_Up: return ToucheHaut;
    case Qt::Key_Right: return ToucheDroite;
    case Qt::Key_Down: return ToucheBas;
    case Qt::Key_Plus: return pavé ? TouchePlusPavé : 0;
    case Qt::Key_Minus: return pavé ? ToucheMoinsPavé : 0;
    case Qt::Key_Backspace: return ToucheRetourArrière;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ToucheEntrée;
    default: return 0;
    }
}

int ÉtatMajuscules(Qt::KeyboardModifiers m)
{
    // The values are flags that add up: Shift with Alt gives 1 | 4 = 5.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int BoutonsSouris(Qt::MouseButtons boutons)
{
    // Serves both for the one button an event is about and for the whole set held: left and right
    // together give 3.
    return (boutons & Qt::LeftButton ? 1 : 0) | (boutons & Qt::RightButton ? 2 : 0) |
           (boutons & Qt::MiddleButton ? 4 : 0);
}

namespace {

// A circle shape draws the largest circle its box holds, its border inside the box.
void DessineForme(QPainter& p, const FormeCercle& f)
{
    if (!f.Visible) return;
    const double diamètre = std::min(f.Width, f.Height);
    const double épaisseur = std::max(1, f.BorderWidth);
    const QPointF centre(f.Left + f.Width / 2.0, f.Top + f.Height / 2.0);
    // The pen straddles the outline, so half its width is taken off the radius: a box of 100 by 60
    // with a border of 4 gives (60 - 4) / 2 = 28, and the border's outer edge falls at 30, half
    // the height. A border thicker than the box gives 0, not a negative radius.
    const double r = std::max(0.0, (diamètre - épaisseur) / 2.0);
    QPen stylo(CouleurQt(f.BorderColor), épaisseur);
    p.setPen(stylo);
    p.setBrush(f.Plein ? QBrush(CouleurQt(f.FillColor)) : QBrush(Qt::NoBrush));
    p.drawEllipse(centre, r, r);
}

void DessineTrait(QPainter& p, const TraitDroit& t)
{
    if (!t.Visible) return;
    QPen stylo(CouleurQt(t.BorderColor), std::max(1, t.BorderWidth));
    stylo.setCapStyle(Qt::RoundCap);
    p.setPen(stylo);
    p.drawLine(QPointF(t.X1, t.Y1), QPointF(t.X2, t.Y2));
}

}  // namespace

ZoneDessinQt::ZoneDessinQt(ÉtatConvertisseur& état, QWidget* parent) : QWidget(parent), état_(état)
{
    setFocusPolicy(Qt::ClickFocus);
    // Tells Qt not to erase the widget before painting, so paintEvent must cover all of it itself:
    // without its white fill, old pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZoneDessinQt::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    // What was drawn since the last erase, then the controls over it.
    const SurfaceEnregistrée& graphiques = état_.Picture1.Graphiques;
    SurfaceQt surface(peintre, width(), height(), graphiques.RésolutionX(), graphiques.RésolutionY());
    surface.Lissage(true);
    for (const Tracé& t : graphiques.Tracés()) surface.Rejoue(t);

    peintre.setRenderHint(QPainter::Antialiasing, true);
    const ZoneIntersections& z = état_.Picture1;
    // The order is the stacking: a later circle covers an earlier one, and the lines come over
    // them all.
    for (const FormeCercle* f : {&z.C1, &z.C2, &z.Sol1, &z.Sol2, &z.Circle1, &z.Res1, &z.Res2, &z.C3, &z.C4})
        DessineForme(peintre, *f);
    for (const TraitDroit* t : {&z.Line1, &z.Line2, &z.Line3}) DessineTrait(peintre, *t);
}

// Ends an action. With garderFocus false the focus is left as it is, not given up. AprèsAction is
// tested because calling an empty std::function throws.
void ZoneDessinQt::Fin(bool garderFocus)
{
    update();
    if (garderFocus) setFocus(Qt::OtherFocusReason);
    if (AprèsAction) AprèsAction();
}

void ZoneDessinQt::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace) {
        // Backspace acts on the press, so holding it down repeats the action; its release still
        // goes to Picture1_KeyUp like that of other keys.
        Fin(état_.Picture1_KeyPress(ToucheRetourArrière));
        return;
    }
    QWidget::keyPressEvent(e);
}

void ZoneDessinQt::keyReleaseEvent(QKeyEvent* e)
{
    // A key held down repeats its press and release: the key counts once, when it is let go.
    if (e->isAutoRepeat()) return;
    Fin(état_.Picture1_KeyUp(CodeTouche(e->key(), e->modifiers()), ÉtatMajuscules(e->modifiers())));
}

void ZoneDessinQt::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    // buttons() is the set held after the press, button() the one just pressed: pressing right
    // while left is down stores 3 here and hands 2 to the state.
    boutonsEnfoncés_ = BoutonsSouris(e->buttons());
    dernièrePosition_ = e->position();
    état_.Picture1_MouseDown(BoutonsSouris(e->button()), ÉtatMajuscules(e->modifiers()),
                             static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
    Fin(true);
}

void ZoneDessinQt::mouseMoveEvent(QMouseEvent* e)
{
    const int boutons = BoutonsSouris(e->buttons());
    if (boutons == 0) return;
    dernièrePosition_ = e->position();
    état_.Picture1_MouseMove(boutons, ÉtatMajuscules(e->modifiers()), static_cast<float>(e->position().x()),
                             static_cast<float>(e->position().y()));
    Fin(false);
}

void ZoneDessinQt::mouseReleaseEvent(QMouseEvent* e)
{
    // What is still held is kept: letting go of one button of two leaves a drag for hideEvent to
    // end.
    boutonsEnfoncés_ = BoutonsSouris(e->buttons());
    état_.Picture1_MouseUp(BoutonsSouris(e->button()), 0, static_cast<float>(e->position().x()),
                           static_cast<float>(e->position().y()));
    Fin(false);
}

void ZoneDessinQt::hideEvent(QHideEvent* e)
{
    // Hidden in the middle of a drag (another tab chosen with the keys): the drag ends where the
    // pointer last was, as if the button had been let go there. The window shows the state
    // again once the tab has changed.
    if (boutonsEnfoncés_ != 0) {
        const int boutons = boutonsEnfoncés_;
        // Cleared before the state is called, so that a hide event arriving during the call could
        // not end the drag twice.
        boutonsEnfoncés_ = 0;
        état_.Picture1_MouseUp(boutons, 0, static_cast<float>(dernièrePosition_.x()),
                               static_cast<float>(dernièrePosition_.y()));
    }
    QWidget::hideEvent(e);
}

bool ZoneDessinQt::focusNextPrevChild(bool)
{
    // A false answer from the state lets the focus move on. Otherwise the true returned below
    // tells Qt that the Tab key has been dealt with.
    if (!état_.Picture1_Validate(true)) return QWidget::focusNextPrevChild(true);
    Fin(true);
    return true;
}
