/*
 * Couples a colour control that knows nothing of Qt to the widgets that show it. Mouse, key,
 * wheel, list and timer events go to the model's handlers, and each of these paths ends in
 * `Synchronise`, which copies the model's layout, texts and values back to the child widgets. The
 * pictures travel separately: the drawing object reports a changed image, `Peint` schedules a
 * repaint, and the `Peinture` callbacks read the computed data. The model counts in twips and the
 * widgets in pixels, so sizes are converted at this border.
 */
#include "colourwheel/qt/RoueCouleur.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The control's font: Tahoma 7.5 points.
QFont PoliceRoue() { return PoliceTahoma(7.5); }

QString Texte(const std::string& t) { return QString::fromStdString(t); }

// Position and size are rounded separately: a Left and a Width of half a pixel each become 1 and
// 1, so the right edge falls at 2 although the sum is one pixel.
QRect EnPixels(const Cadre& c)
{
    const auto px = [](int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(TwipsParPixel))); };
    return {px(c.Left), px(c.Top), px(c.Width), px(c.Height)};
}

// Takes a single button or a whole set: left and right held together give 1 + 2 = 3, and no
// button, or one not listed here, gives 0.
int Boutons(Qt::MouseButtons boutons)
{
    return (boutons & Qt::LeftButton ? 1 : 0) | (boutons & Qt::RightButton ? 2 : 0) | (boutons & Qt::MiddleButton ? 4 : 0);
}

// The keys add up: Shift with Alt gives 1 + 4 = 5.
int Majuscules(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void Fond(QWidget* w, Couleur couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, CouleurQt(couleur));
    w->setPalette(p);
    // Without this a child widget would not fill itself with the palette's Window colour.
    w->setAutoFillBackground(true);
}

// A list's items as the control holds them; rebuilt only when they differ.
void Remplit(QComboBox* liste, const ListeDeroulante& modèle)
{
    // The counts are compared first, so that the loop's index is valid in both lists.
    bool pareil = liste->count() == modèle.ListCount();
    for (int i = 0; pareil && i < liste->count(); ++i) pareil = liste->itemText(i) == Texte(modèle.Articles()[static_cast<std::size_t>(i)].texte);
    // Clearing and refilling move the current index; blocking the signals keeps that from passing
    // for a choice.
    const QSignalBlocker blocage(liste);
    if (!pareil) {
        liste->clear();
        for (const auto& a : modèle.Articles()) liste->addItem(Texte(a.texte), a.donnée);
    }
    liste->setCurrentIndex(modèle.ListIndex());
    liste->setToolTip(Texte(modèle.ToolTipText));
}

void Place(QWidget* w, const Cadre& c)
{
    w->setGeometry(EnPixels(c));
    w->setVisible(c.Visible);
}

}  // namespace

QFont PoliceTahoma(double points)
{
    QFont police;
    // Tahoma where the desktop has it, else the nearest in width.
    police.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // The floating-point setter keeps the half point of 7.5, which the integer one cannot hold.
    police.setPointSizeF(points);
    return police;
}

// ---------------------------------------------------------------------------------------------
// SurfaceRoue

void SurfaceRoue::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    if (Peinture) Peinture(peintre);
}

void SurfaceRoue::Transmet(const Souris& gestionnaire, int bouton, QMouseEvent* évènement) const
{
    // A picture need not have every handler: `picSlider` gets no `Relâchement`, and calling an
    // empty std::function would throw.
    if (!gestionnaire) return;
    QPointF p = évènement->position();
    // Under a mouse grab, positions outside the picture still arrive. In a picture 200 pixels
    // wide, x = 250 becomes 199 and x = -3 becomes 0. The inner max keeps the upper bound from
    // falling below 0 when the width is 0, as std::clamp requires.
    if (Confinée) {
        p.setX(std::clamp<double>(p.x(), 0, std::max(0, width() - 1)));
        p.setY(std::clamp<double>(p.y(), 0, std::max(0, height() - 1)));
    }
    gestionnaire(bouton, Majuscules(évènement->modifiers()), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

// Press and release name the button that changed; a move has no such button, so it passes the set
// of those held down, 0 when the pointer merely hovers.
void SurfaceRoue::mousePressEvent(QMouseEvent* é) { Transmet(Appui, Boutons(é->button()), é); }
void SurfaceRoue::mouseMoveEvent(QMouseEvent* é) { Transmet(Déplacement, Boutons(é->buttons()), é); }
void SurfaceRoue::mouseReleaseEvent(QMouseEvent* é) { Transmet(Relâchement, Boutons(é->button()), é); }

// ---------------------------------------------------------------------------------------------
// RoueCouleur

HoteRoue RoueCouleur::Hôte()
{
    // Runs while `m_roue` is being initialised, before the timers and the child widgets exist. The
    // callbacks therefore capture only `this` and look the members up when called; those that
    // start a timer must not run before the constructor has created it.
    HoteRoue h;
    h.TwipsParPixelX = TwipsParPixel;
    h.TwipsParPixelY = TwipsParPixel;
    // A list that is never shown, made only to learn the height the desktop's style gives it in
    // this font.
    QComboBox mesure;
    mesure.setFont(PoliceRoue());
    h.HauteurListe = mesure.sizeHint().height() * TwipsParPixel;
    h.TailleLibellé = [](const std::string& texte) {
        const QFontMetrics m(PoliceRoue());
        return std::pair<int, int>{m.horizontalAdvance(Texte(texte)) * TwipsParPixel, m.height() * TwipsParPixel};
    };
    h.Réalisation = RealisationTaille::PixelsEntiersParExces;
    h.UserMode = true;
    h.SurFormulaire = true;
    h.Traduction = [](Couleur c) {
        // Puts the system colour index back under the high bit: index 15 gives 0x8000000F, the
        // value `picShades` uses for its background.
        return TraduitCouleur(c, [](int index) { return CouleurDepuisQt(CouleurQt(0x80000000u | static_cast<Couleur>(index))); });
    };
    // The new size comes back through `resizeEvent`, which reports it to the model. Qt sends no
    // resize event when the size in pixels stays the same.
    h.TailleDemandée = [this] { resize(EnPixels({0, 0, m_roue.Width(), m_roue.Height()}).size()); };
    h.DémarreTmrDraw = [this] { m_tmrDraw->start(); };
    h.DémarreTmrFixSize = [this] { m_tmrFixSize->start(); };
    return h;
}

RoueCouleur::RoueCouleur(int largeurTwips, int hauteurTwips, QWidget* parent)
    : QWidget(parent), m_roue(Hôte())
{
    setFont(PoliceRoue());
    setFocusPolicy(Qt::StrongFocus);
    resize(TailleDepuisTwips(largeurTwips, hauteurTwips));

    // Starting a timer that is already running restarts it, so several requests made in one go end
    // in a single timeout, once control is back in the event loop.
    for (QTimer** minuterie : {&m_tmrDraw, &m_tmrFixSize}) {
        *minuterie = new QTimer(this);
        (*minuterie)->setSingleShot(true);
        (*minuterie)->setInterval(1);
    }
    connect(m_tmrDraw, &QTimer::timeout, this, [this] {
        m_roue.tmrDraw_Timer();
        Synchronise();
    });
    connect(m_tmrFixSize, &QTimer::timeout, this, [this] {
        m_roue.tmrFixSize_Timer();
        Synchronise();
    });

    picWheel = new SurfaceRoue(this);
    // Moves over the wheel arrive even with no button down; the other two pictures get them only
    // during a press.
    picWheel->setMouseTracking(true);
    picShades = new SurfaceRoue(this);
    picSlider = new SurfaceRoue(this);
    picColorSystem = new QWidget(this);
    lblMode = new QLabel(picColorSystem);
    cboSelectionParameter = new QComboBox(this);
    cboColorSystem = new QComboBox(this);
    chkDrawFixed = new QCheckBox(this);
    // Keeps the keyboard focus on the control itself: a focused list would take the Up and Down
    // keys meant for `keyPressEvent`.
    for (QWidget* w : std::initializer_list<QWidget*>{cboSelectionParameter, cboColorSystem, chkDrawFixed})
        w->setFocusPolicy(Qt::NoFocus);

    picWheel->Peinture = [this](QPainter& p) {
        const int w = m_dessin.WheelBitmapWidth();
        const int h = m_dessin.WheelBitmapHeight();
        p.fillRect(picWheel->rect(), CouleurQt(m_roue.BackColor()));
        // With no computed image yet, only the background is painted.
        if (w <= 0 || h <= 0) return;
        QImage image(w, h, QImage::Format_RGB32);
        const std::uint8_t* octets = m_dessin.WheelDisplayImage().data();
        // The source rows run from bottom to top with four bytes a pixel, in the order blue,
        // green, red, unused. For w = 3 and h = 2, screen row 0 starts at byte (2 - 1 - 0) * 3 * 4
        // = 12. Bytes 0x10, 0x20, 0x30 give 0xFF302010.
        for (int y = 0; y < h; ++y) {
            auto* ligne = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            const std::uint8_t* source = octets + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
            for (int x = 0; x < w; ++x, source += 4)
                ligne[x] = 0xFF000000u | (static_cast<std::uint32_t>(source[2]) << 16) |
                           (static_cast<std::uint32_t>(source[1]) << 8) | source[0];
        }
        p.drawImage(0, 0, image);
    };
    picShades->Peinture = [this](QPainter& p) {
        p.fillRect(picShades->rect(), CouleurQt(0x8000000Fu));
        const BarreNuances& b = m_dessin.Barre();
        // The lines run from x = 1 to `droite` - 1, so a `droite` below 2 leaves nothing to draw.
        if (b.droite - 1 < 1) return;
        for (int i = 0; i < static_cast<int>(b.couleurs.size()); ++i) {
            p.setPen(CouleurQt(b.couleurs[static_cast<std::size_t>(i)]));
            // Colour 0 lies at the bottom and each next one a pixel higher: with `lignes` at 100,
            // colour 3 is drawn at y = 97.
            p.drawLine(1, b.lignes - i, b.droite - 1, b.lignes - i);
        }
    };
    picSlider->Peinture = [this](QPainter& p) {
        p.fillRect(picSlider->rect(), CouleurQt(m_roue.picSliderBackColor));
        const PointeurCurseur& t = m_dessin.Pointeur();
        QPolygon triangle;
        for (const auto& [x, y] : t.sommets) triangle << QPoint(x, y);
        p.setPen(QPen(CouleurQt(PointeurCurseur::Contour), 1));
        p.setBrush(CouleurQt(PointeurCurseur::Remplissage));
        p.drawPolygon(triangle);
    };

    // Wraps a mouse handler so that the widgets follow the model after each event. `action` is
    // captured by copy because the wrapper outlives this call.
    const auto puis = [this](auto action) {
        return [this, action](int b, int s, float x, float y) {
            action(b, s, x, y);
            Synchronise();
        };
    };
    picWheel->Appui = puis([this](int b, int s, float x, float y) { m_interaction.picWheel_MouseDown(b, s, x, y); });
    picWheel->Déplacement = puis([this](int b, int s, float x, float y) { m_interaction.picWheel_MouseMove(b, s, x, y); });
    picWheel->Relâchement = puis([this](int b, int s, float x, float y) { m_interaction.picWheel_MouseUp(b, s, x, y); });
    picShades->Appui = puis([this](int b, int s, float x, float y) { m_interaction.picShades_MouseDown(b, s, x, y); });
    picShades->Déplacement = puis([this](int b, int s, float x, float y) { m_interaction.picShades_MouseMove(b, s, x, y); });
    picShades->Relâchement = puis([this](int b, int s, float x, float y) { m_interaction.picShades_MouseUp(b, s, x, y); });
    picSlider->Appui = puis([this](int b, int s, float x, float y) { m_interaction.picSlider_MouseDown(b, s, x, y); });
    picSlider->Déplacement = puis([this](int b, int s, float x, float y) { m_interaction.picSlider_MouseMove(b, s, x, y); });

    // The pointer kept in a picture: a grab, its coordinates held inside the picture.
    m_interaction.Rappels.Confine = [this](ZoneRoue zone) {
        // The other picture may still hold the pointer; its grab and its `Confinée` flag must be
        // undone before `m_confinée` is overwritten.
        LibèrePointeur();
        SurfaceRoue* image = zone == ZoneRoue::Roue ? picWheel : picShades;
        image->Confinée = true;
        image->grabMouse();
        m_confinée = zone;
    };
    m_interaction.Rappels.Libère = [this] { LibèrePointeur(); };

    // `activated` comes only from the user's own choice, so the index set by `Remplit` does not
    // return here as a new selection.
    connect(cboSelectionParameter, &QComboBox::activated, this, [this](int index) {
        m_roue.cboSelectionParameter.Sélectionne(index);
        Synchronise();
    });
    connect(cboColorSystem, &QComboBox::activated, this, [this](int index) {
        m_roue.cboColorSystem.Sélectionne(index);
        Synchronise();
    });
    connect(chkDrawFixed, &QCheckBox::clicked, this, [this](bool coché) {
        m_roue.chkDrawFixed.DéfinitValeur(coché ? 1 : 0);
        Synchronise();
    });
    // Connected only now because `Peint` uses the three pictures, which must exist by then.
    m_dessin.ImageChangée = [this](ImageRoue image) { Peint(image); };

    // A widget not yet shown receives its resize event later, so the model is told its size
    // directly.
    m_roue.Redimensionne(width() * TwipsParPixel, height() * TwipsParPixel);
    (void)m_roue.ReadProperties({});
    Synchronise();
}

RoueCouleur::~RoueCouleur()
{
    // The pictures are still alive here: Qt deletes the child widgets in the base destructor,
    // after this body and the members.
    LibèrePointeur();
    // The callback captures `this`; once it is cleared, nothing can reach `Peint` while the
    // members are destroyed.
    m_dessin.ImageChangée = nullptr;
}

// Does nothing when no picture holds the pointer, so it can be called at any time, even twice.
void RoueCouleur::LibèrePointeur()
{
    if (!m_confinée) return;
    SurfaceRoue* image = *m_confinée == ZoneRoue::Roue ? picWheel : picShades;
    image->Confinée = false;
    image->releaseMouse();
    m_confinée.reset();
}

// `update` only schedules the painting: several changes before the next paint event cost one
// repaint.
void RoueCouleur::Peint(ImageRoue image)
{
    switch (image) {
        case ImageRoue::Roue: picWheel->update(); break;
        case ImageRoue::Barre: picShades->update(); break;
        case ImageRoue::Curseur: picSlider->update(); break;
    }
}

void RoueCouleur::ChargementFormulaire()
{
    m_interaction.mForm_Load();
    Synchronise();
}

// Copies one way, from the model to the widgets, and reads nothing back, so repeating it does no
// harm. A value set on a widget alone is lost at the next call.
void RoueCouleur::Synchronise()
{
    Fond(this, m_roue.BackColor());
    Place(picWheel, m_roue.picWheel);
    Place(picShades, m_roue.picShades);
    Place(picSlider, m_roue.picSlider);
    Place(picColorSystem, m_roue.picColorSystem);
    Fond(picColorSystem, m_roue.picColorSystemBackColor);
    lblMode->setGeometry(EnPixels(m_roue.lblMode.cadre));
    lblMode->setText(Texte(m_roue.lblMode.Caption));
    QPalette texte = lblMode->palette();
    texte.setColor(QPalette::WindowText, CouleurQt(m_roue.lblMode.ForeColor));
    lblMode->setPalette(texte);

    Remplit(cboSelectionParameter, m_roue.cboSelectionParameter);
    Place(cboSelectionParameter, m_roue.cboSelectionParameter.cadre);
    Remplit(cboColorSystem, m_roue.cboColorSystem);
    Place(cboColorSystem, m_roue.cboColorSystem.cadre);

    // Setting the check state below must not look like a click or a change by the user.
    const QSignalBlocker blocage(chkDrawFixed);
    chkDrawFixed->setText(Texte(m_roue.chkDrawFixed.Caption));
    chkDrawFixed->setToolTip(Texte(m_roue.chkDrawFixed.ToolTipText));
    chkDrawFixed->setCheckState(m_roue.chkDrawFixed.Value() == 1   ? Qt::Checked
                                : m_roue.chkDrawFixed.Value() == 2 ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
    Place(chkDrawFixed, m_roue.chkDrawFixed.cadre);
    update();
}

void RoueCouleur::resizeEvent(QResizeEvent* évènement)
{
    QWidget::resizeEvent(évènement);
    m_roue.Redimensionne(width() * TwipsParPixel, height() * TwipsParPixel);
    Synchronise();
}

void RoueCouleur::keyPressEvent(QKeyEvent* évènement)
{
    const int code = évènement->key() == Qt::Key_Up ? ToucheHaut : évènement->key() == Qt::Key_Down ? ToucheBas : 0;
    if (code == 0) {
        // The base class ignores the key, which lets it go on to the parent, for instance Escape
        // to a dialog.
        QWidget::keyPressEvent(évènement);
        return;
    }
    m_interaction.UserControl_KeyDown(code, Majuscules(évènement->modifiers()));
    Synchronise();
}

void RoueCouleur::wheelEvent(QWheelEvent* évènement)
{
    // A notch is 120: a touchpad's small deltas add up to one before they count.
    const QPoint angle = évènement->angleDelta();
    // The vertical movement counts first; the horizontal one is used only when there is no
    // vertical one.
    m_cumulMolette += angle.y() != 0 ? angle.y() : angle.x();
    const QPointF p = évènement->position();
    const bool shift = évènement->modifiers() & Qt::ShiftModifier;
    const bool ctrl = évènement->modifiers() & Qt::ControlModifier;
    // One event may hold several notches: a remainder of 50 plus a delta of 200 makes 250, hence
    // two calls and 10 kept for later. Downward, -130 gives one call with -120 and leaves -10.
    while (std::abs(m_cumulMolette) >= 120) {
        const int cran = m_cumulMolette > 0 ? 120 : -120;
        m_cumulMolette -= cran;
        m_interaction.MouseWheel(p.x(), p.y(), cran, shift, ctrl);
    }
    Synchronise();
    // Keeps the event from going on to the parent, which might scroll as well.
    évènement->accept();
}
