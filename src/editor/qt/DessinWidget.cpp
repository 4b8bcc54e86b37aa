/*
 * Keeps the drawing in a QImage and copies it to the screen, so a repaint needs no drawing code.
 * Dimensionne replaces the image and so erases it, which means the caller has to paint again
 * through Peint after a change of size. Peint works in centimetres, and mouse points are converted
 * with the same logical DPI before they reach a handler.
 */
#include "editor/qt/DessinWidget.h"

#include "editor/Clavier.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double CentimètresParPouce = 2.54;

int BoutonsDe(Qt::MouseButtons boutons)
{
    // The values are added, so left and middle together give 1 + 4 = 5; a button outside these
    // three adds nothing.
    return (boutons & Qt::LeftButton ? 1 : 0) | (boutons & Qt::RightButton ? 2 : 0) |
           (boutons & Qt::MiddleButton ? 4 : 0);
}

int TouchesDe(Qt::KeyboardModifiers touches)
{
    return (touches & Qt::ShiftModifier ? 1 : 0) | (touches & Qt::ControlModifier ? 2 : 0) |
           (touches & Qt::AltModifier ? 4 : 0);
}

// The code of a key: the six the drawing knows by their own codes, a letter or a digit by its
// character, any other key 0 (its character could otherwise read as one of the six: "." is 46).
int CodeTouche(int touche)
{
    switch (touche) {
    case Qt::Key_Home: return ToucheOrigine;
    case Qt::Key_Left: return ToucheGauche;
    case Qt::Key_Up: return ToucheHaut;
    case Qt::Key_Right: return ToucheDroite;
    case Qt::Key_Down: return ToucheBas;
    case Qt::Key_Delete: return ToucheSuppr;
    default:
        // Qt's values for these keys equal the characters 0 to 9 and capital A to Z, so the A key
        // gives 65 with or without Shift.
        return (touche >= Qt::Key_0 && touche <= Qt::Key_9) || (touche >= Qt::Key_A && touche <= Qt::Key_Z) ? touche : 0;
    }
}

}  // namespace

DessinWidget::DessinWidget(QWidget* parent) : QWidget(parent), m_image(1, 1, QImage::Format_RGB32)
{
    // Qt then skips erasing the background, so paintEvent has to cover the widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every move over the picture counts, with or without a button held.
    setMouseTracking(true);
    // A click gives it the keyboard, for the arrows and Delete.
    setFocusPolicy(Qt::StrongFocus);
    m_image.fill(CouleurQt(CouleurSystèmeFenêtre));
}

void DessinWidget::Dimensionne(const QRect& géométrie)
{
    setGeometry(géométrie);
    const qreal rapport = devicePixelRatioF();
    // The image counts device pixels: 300 by 200 at a ratio of 1.5 makes 450 by 300. A side of 0
    // would make a null image that no painter can open, hence the minimum of 1.
    QImage image(QSize(std::max(1, géométrie.width()), std::max(1, géométrie.height())) * rapport,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(rapport);
    image.fill(CouleurQt(CouleurSystèmeFenêtre));
    m_image = std::move(image);
    update();
}

void DessinWidget::Peint(const std::function<void(Surface&)>& dessine)
{
    QPainter peintre(&m_image);
    const QSizeF taille = m_image.deviceIndependentSize();
    SurfaceQt surface(peintre, static_cast<int>(taille.width()), static_cast<int>(taille.height()), logicalDpiX(),
                      logicalDpiY());
    surface.ScaleMode(ModeÉchelle::Centimètres);
    dessine(surface);
    peintre.end();
    update();
}

// At 96 DPI, 48 pixels give 48 * 2.54 / 96 = 1.27 cm; PixelsX and PixelsY do the reverse, without
// rounding.
double DessinWidget::CentimètresX(double pixels) const { return pixels * CentimètresParPouce / logicalDpiX(); }
double DessinWidget::CentimètresY(double pixels) const { return pixels * CentimètresParPouce / logicalDpiY(); }
double DessinWidget::PixelsX(double centimètres) const { return centimètres * logicalDpiX() / CentimètresParPouce; }
double DessinWidget::PixelsY(double centimètres) const { return centimètres * logicalDpiY() / CentimètresParPouce; }

void DessinWidget::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.drawImage(QPoint(0, 0), m_image);
}

void DessinWidget::Transmet(const GestionnaireSouris& gestionnaire, int bouton, const QMouseEvent& évènement)
{
    if (gestionnaire) {
        const QPointF p = évènement.position();
        gestionnaire(bouton, TouchesDe(évènement.modifiers()), CentimètresX(p.x()), CentimètresY(p.y()));
    }
}

void DessinWidget::mousePressEvent(QMouseEvent* évènement)
{
    Transmet(MouseDown, BoutonsDe(évènement->button()), *évènement);
}

void DessinWidget::mouseMoveEvent(QMouseEvent* évènement)
{
    // A move has no button of its own, so button() would be empty here; buttons() gives those
    // held.
    Transmet(MouseMove, BoutonsDe(évènement->buttons()), *évènement);
}

void DessinWidget::mouseReleaseEvent(QMouseEvent* évènement)
{
    // The released button has already left buttons(), so only button() can name it.
    Transmet(MouseUp, BoutonsDe(évènement->button()), *évènement);
}

void DessinWidget::keyPressEvent(QKeyEvent* évènement)
{
    if (KeyDown) {
        KeyDown(CodeTouche(évènement->key()), TouchesDe(évènement->modifiers()));
    } else {
        QWidget::keyPressEvent(évènement);
    }
}
