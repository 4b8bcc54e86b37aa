/*
 * Covers the primary screen with a darkened still picture of it and lets the user drag out a
 * rectangle there. Mouse events go to the selection functions, which write the points into the
 * capture window's `État`; the outline they return is kept in `m_contour` and painted. The release
 * hides the overlay and hands over to the capture window, which grabs the screen afresh and crops.
 * `Commence` must come before each selection, as it sets the pictures and clears the old outline.
 */
#include "scaldorn/qt/Frm_Imprimante_1.h"

#include "plateforme/ImagesQt.h"
#include "scaldorn/qt/Frm_Imprimante_0.h"
#include "scaldorn/qt/Frm_Imprimante_2.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QScreen>

namespace {

// The overlay's opacity, of 255: the desktop shows through at the rest.
constexpr int Opacité = 80;
constexpr qreal ÉpaisseurTrait = 6;

// Another button gives 0, which the selection functions ignore.
int Bouton(Qt::MouseButton bouton)
{
    switch (bouton) {
    case Qt::LeftButton: return BoutonGauche;
    case Qt::RightButton: return BoutonDroit;
    case Qt::MiddleButton: return BoutonMilieu;
    default: return 0;
    }
}

// Buttons outside the set are dropped, so the left one held with a side button still counts as
// left alone and the drag goes on.
int Boutons(Qt::MouseButtons boutons)
{
    return (boutons & Qt::LeftButton ? BoutonGauche : 0) | (boutons & Qt::RightButton ? BoutonDroit : 0) |
           (boutons & Qt::MiddleButton ? BoutonMilieu : 0);
}

QRectF RectangleContour(const ContourSélection& c) { return {c.gauche, c.haut, c.largeur, c.hauteur}; }

}  // namespace

Frm_Imprimante_1::Frm_Imprimante_1(const Ports& ports)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_ports(ports)
{
    // Closing the overlay must not count as closing the program's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    // `paintEvent` fills the whole surface, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Zone"));
}

void Frm_Imprimante_1::Commence(const std::optional<ImagePixels>& écran)
{
    m_écran = écran ? QImageDepuis(*écran) : QImage();
    // A separate copy is darkened because `paintEvent` also needs the clear picture, under the
    // outline. With no grab both stay null and the overlay is painted plain black.
    m_écranSombre = m_écran.copy();
    if (!m_écranSombre.isNull()) {
        QPainter p(&m_écranSombre);
        p.fillRect(m_écranSombre.rect(), QColor(0, 0, 0, Opacité));
    }
    m_contour.reset();
    if (QScreen* primaire = QGuiApplication::primaryScreen()) setGeometry(primaire->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void Frm_Imprimante_1::MetContour(const std::optional<ContourSélection>& contour)
{
    m_contour = contour;
    update();
}

void Frm_Imprimante_1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_écranSombre.isNull())
        p.fillRect(rect(), QColor(0, 0, 0));
    else
        p.drawImage(rect(), m_écranSombre);
    if (!m_contour) return;
    // The outline lets the screen show through it as the black does, red in place of black.
    QPainterPath chemin;
    chemin.addRect(RectangleContour(*m_contour));
    QPainterPathStroker épaisseur;
    // The stroke is centred on the outline, 3 pixels to each side.
    épaisseur.setWidth(ÉpaisseurTrait);
    épaisseur.setJoinStyle(Qt::MiterJoin);
    const QPainterPath trait = épaisseur.createStroke(chemin);
    p.setClipPath(trait);
    // The clear screen is put back under the stroke first, as red laid over the darkened copy
    // would mix with its black. A white pixel shows as (175, 175, 175) around the outline and
    // (255, 175, 175) in it. With no picture the red is opaque.
    if (!m_écran.isNull()) p.drawImage(rect(), m_écran);
    p.fillPath(trait, QColor(255, 0, 0, m_écran.isNull() ? 255 : Opacité));
}

void Frm_Imprimante_1::mousePressEvent(QMouseEvent* évènement)
{
    // Positions are relative to the overlay, which is laid over the primary screen, so they serve
    // as the selection's screen pixels.
    const QPointF point = évènement->position();
    if (AppuiSélection(Frm_Imprimante_0::instance().État, Bouton(évènement->button()), static_cast<float>(point.x()),
                       static_cast<float>(point.y())))
        MetContour(std::nullopt);
}

void Frm_Imprimante_1::mouseMoveEvent(QMouseEvent* évènement)
{
    ÉtatImprimante& état = Frm_Imprimante_0::instance().État;
    if (état.DrapeauImprimante == 0) return;
    // The options as they stand in their window, which is created unseen from the options file
    // when it does not exist yet.
    const Frm_Imprimante_2& options = Frm_Imprimante_2::instance();
    const QPointF point = évènement->position();
    const PasSélection pas = DéplacementSélection(état, Boutons(évènement->buttons()), static_cast<float>(point.x()),
                                                  static_cast<float>(point.y()), options.RapportSélection(),
                                                  options.SélectionProportionnelle());
    if (!pas.agit) return;
    MetContour(pas.contour);
    if (pas.curseurX && pas.curseurY) {
        const QPoint cible = mapToGlobal(QPoint(*pas.curseurX, *pas.curseurY));
        // Moving the pointer can bring a new move event; leaving it alone when it is already in
        // place keeps the two from feeding each other.
        if (QCursor::pos() != cible) QCursor::setPos(cible);
    }
}

void Frm_Imprimante_1::mouseReleaseEvent(QMouseEvent* évènement)
{
    Frm_Imprimante_0& capture = Frm_Imprimante_0::instance();
    const QPointF point = évènement->position();
    if (!RelâchementSélection(capture.État, Bouton(évènement->button()), static_cast<float>(point.x()),
                              static_cast<float>(point.y())))
        return;
    MetContour(std::nullopt);
    // The overlay goes before the crop, or it would be in the grabbed picture. `DrapeauImprimante`
    // is already 0 here.
    hide();
    capture.Form_Activate();
    // Needed although a finished crop shows the window itself: `Form_Activate` returns early when
    // the area is refused, with the window still hidden.
    capture.MontreFenêtre();
}

void Frm_Imprimante_1::closeEvent(QCloseEvent* évènement)
{
    // Closed by the window system during a selection: the selection ends, with no crop.
    if (Frm_Imprimante_0::existe() && Frm_Imprimante_0::instance().État.DrapeauImprimante != 0) {
        Frm_Imprimante_0::instance().SélectionAbandonnée();
    }
    m_contour.reset();
    QWidget::closeEvent(évènement);
}
