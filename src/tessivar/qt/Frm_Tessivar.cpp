// The window's controls and their places; the actions and the display of the state are in
// Frm_Tessivar_Actions.cpp.
#include "tessivar/qt/Frm_Tessivar.h"

#include "browser/qt/PanneauCatalogue.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/SeparateursQt.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"
#include "socle/DossierSuite.h"
#include "tessivar/qt/ImagesTessivar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Places and sizes are in twips and go through the Twips helpers; a bare number given to Qt here
// is in pixels.
constexpr int LargeurFenêtre = 15540;
constexpr int HauteurFenêtre = 9135;
// The calculation area, and in it (its own twips) the wall and the radiator of its picture.
constexpr int GaucheZone = 4560, HautZone = 60, LargeurZone = 10860, HauteurZone = 6600;
// Both rectangles are relative to Picture2, not to the window, and are already in pixels when
// handed to FondZoneCalcul.
constexpr QRect MurZone = RectangleDepuisTwips(2550, 0, 300, HauteurZone);
constexpr QRect RadiateurZone = RectangleDepuisTwips(4200, 2550, 2700, 1650);

constexpr Couleur Turquoise = RGB(41, 214, 214);
constexpr Couleur Rose = RGB(254, 165, 179);

QFont PoliceMS(double points, bool gras = false)
{
    QFont f(SurfaceQt::FamilleInstallée("MS Sans Serif"));
    // The floating-point setter keeps sizes such as 8.25 and 9.75, which the integer one cannot
    // hold.
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

// Sets both the Window and the Button role, so one helper serves frames and radio buttons. A child
// widget does not paint its own Window colour unless autoFillBackground is on.
void Fond(QWidget* w, Couleur couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, CouleurQt(couleur));
    p.setColor(QPalette::Button, CouleurQt(couleur));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Line edits and text edits fill their text area with the Base role, so Fond would not colour
// them.
void FondBoîte(QWidget* w, Couleur couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, CouleurQt(couleur, p));
    w->setPalette(p);
}

QLabel* Étiquette(QWidget* parent, const char* texte, int left, int top, bool gras = false)
{
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->setFont(PoliceMS(8.25, gras));
    // No layout manages these labels, so the size must be taken from the text, and only after the
    // font is set.
    l->adjustSize();
    l->move(PixelsDepuisTwips(left), PixelsDepuisTwips(top));
    return l;
}

// A read-only, right-aligned box with the arrow pointer.
QLineEdit* Boîte(QWidget* parent, int left, int top, int width)
{
    auto* b = new QLineEdit(parent);
    b->setFont(PoliceMS(8.25));
    b->setGeometry(RectangleDepuisTwips(left, top, width, 285));
    // Read-only stops typing but not setText, so the program can still write its figures here.
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setCursor(Qt::ArrowCursor);
    b->setContextMenuPolicy(Qt::NoContextMenu);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QRadioButton* Bouton(QWidget* parent, int left, int top, Couleur couleur)
{
    auto* b = new QRadioButton(parent);
    // Qt would otherwise make radio buttons with the same parent exclude each other. Option1_0 and
    // both Option4 buttons are children of Picture2 though they belong to separate groups, so
    // checking one would clear another. Without it, Qt unchecks nothing by itself: the code must
    // clear the buttons that are no longer chosen.
    b->setAutoExclusive(false);
    b->setGeometry(RectangleDepuisTwips(left, top, 270, 270));
    Fond(b, couleur);
    return b;
}

// Unlike Étiquette and Boîte, it takes a place already converted to pixels. Controls created with
// the frame as parent are then placed from its own top-left corner.
QGroupBox* Cadre(QWidget* parent, const char* titre, QRect place, Couleur couleur)
{
    auto* c = new QGroupBox(QString::fromUtf8(titre), parent);
    c->setFont(PoliceMS(8.25, true));
    c->setGeometry(place);
    Fond(c, couleur);
    return c;
}

}  // namespace

// Builds the controls first, then connects them, then loads the catalogue into the model and the
// state, and last shows both. Form_Load already runs a calculation, so the state must be ready
// before it. The controls belong to their Qt parents and need no delete.
Frm_Tessivar::Frm_Tessivar(const Ports& ports)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFont(PoliceMS(9.75));
    setFixedSize(TailleDepuisTwips(LargeurFenêtre, HauteurFenêtre));
    setWindowIcon(IcôneSondrivel());

    m_état.séparateurs = SéparateursDuBureau();
    // The panel keeps a reference to m_état, so the state must outlive it. The widget on the next
    // line works on the panel's model, hence this order.
    m_panneau = std::make_unique<PanneauTessivar>(DossierSuite(), m_état);
    Panneau1 = new PanneauCatalogue(m_panneau->Modèle(), {false, CouleurSystèmeInfoFond}, this);
    Panneau1->move(0, 0);
    CréeZoneCalcul();
    CréeBoutons();

    // Created after Panneau1 and Picture2, so it is stacked above them, and it covers nearly the
    // whole window: 15210 by 8735 twips. Mouse tracking delivers moves with no button pressed, and
    // the event filter sends them to this window.
    Picture3 = new QLabel(this);
    Picture3->setGeometry(RectangleDepuisTwips(50, 10, LargeurFenêtre - 330, HauteurFenêtre - 400));
    Picture3->setMouseTracking(true);
    Picture3->installEventFilter(this);
    Picture3->hide();

    Connecte();
    m_panneau->Form_Load();
    Panneau1->Applique();
    Actualise();

    // The size was fixed above, so width() and height() are final here. The available geometry
    // leaves out desktop bars; without a screen the window stays where the system puts it.
    if (const QScreen* écran = QGuiApplication::primaryScreen())
        move(écran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Everything here is a child of Picture2 or of a frame inside it, so hiding Picture2 hides the
// whole area and moving it moves the whole area.
void Frm_Tessivar::CréeZoneCalcul()
{
    Picture2 = new QLabel(this);
    Picture2->setGeometry(RectangleDepuisTwips(GaucheZone, HautZone, LargeurZone, HauteurZone));
    // The background is painted for the label's current size, so the geometry must be set first.
    Picture2->setPixmap(FondZoneCalcul(Picture2->size(), MurZone, RadiateurZone));
    QLabel* z = Picture2;

    // Outside.
    Label5 = Étiquette(z, "EXTERIEUR", 300, 240, true);
    // Labels beside a box start 45 twips below its top, so that their text lines up with the
    // figure in the box.
    Label2[0] = Étiquette(z, "température :", 120, 1200 + 45);
    TextTex = Boîte(z, 1200, 1200, 900);
    Option1_0 = Bouton(z, 2130, 1215, Turquoise);

    // Inside.
    Label4 = Étiquette(z, "INTERIEUR", 3150, 120, true);
    FrameDonnees = Cadre(z, "Données théoriques : ", RectangleDepuisTwips(3000, 480, 4350, 1140), Rose);
    Label2[7] = Étiquette(FrameDonnees, "Sondrivel /  -11 :", 120, 330);
    TextDeper = Boîte(FrameDonnees, 2700, 285, 1050);
    Option3[0] = Bouton(FrameDonnees, 3840, 300, Rose);
    Label2[8] = Étiquette(FrameDonnees, "Température ambiante  :", 120, 720);
    TextTaCalcul = Boîte(FrameDonnees, 2700, 675, 1050);
    Option3[1] = Bouton(FrameDonnees, 3840, 690, Rose);

    FrameResultats = Cadre(z, "Résultats : ", RectangleDepuisTwips(7500, 480, 3240, 1560), Rose);
    const char* résultats[] = {"Température ambiante :", "Emission de chaleur :", "Débit massique :"};
    QLineEdit** boîtesRésultats[] = {&TextTa, &TextEmission, &TextDebit};
    // The two arrays are read in step: entry i gives the text, the box and the Option5 button of
    // one row. For i = 1 the top is 690, the label goes to 735 in Label2[2], the box is
    // TextEmission and the button sits at 705.
    for (int i = 0; i < 3; ++i) {
        const int top = 300 + 390 * i;
        Label2[static_cast<std::size_t>(1 + i)] = Étiquette(FrameResultats, résultats[i], 100, top + 45);
        *boîtesRésultats[i] = Boîte(FrameResultats, 1950, top, 900);
        Option5[static_cast<std::size_t>(i)] = Bouton(FrameResultats, 2910, top + 15, Rose);
    }

    // The radiator and its water.
    Label2[4] = Étiquette(z, "Température d'entrée (To)", 7350, 2160 + 45);
    TextTo = Boîte(z, 9600, 2160, 900);
    Option4[0] = Bouton(z, 10530, 2175, Rose);
    Label2[5] = Étiquette(z, "Chute de température d'eau ", 7350, 2880 + 45);
    TextChute = Boîte(z, 9600, 2880, 900);
    Option4[1] = Bouton(z, 10530, 2895, Rose);
    TextT = Boîte(z, 9600, 3420, 900);
    Label2[6] = Étiquette(z, "Température de sortie (T)", 7350, 3420 + 370);
    TextRadiateur = Boîte(z, 4050, 4320, 3000);
    // Takes the same place as TextRadiateur, so only one of the two may be visible; the element
    // count shows the box and hides this list.
    Combo5 = new QComboBox(z);
    Combo5->setFont(PoliceMS(8.25));
    Combo5->setGeometry(RectangleDepuisTwips(4050, 4320, 3000, 315));
    // Locked: only the calculations choose its entry.
    Combo5->setAttribute(Qt::WA_TransparentForMouseEvents);
    Combo5->setFocusPolicy(Qt::NoFocus);
    Combo5->hide();

    // The choices, the potentiometer, the units and the log-mean difference.
    FrameChoix = Cadre(z, "Choix des calculs à réaliser : ", RectangleDepuisTwips(120, 5040, 4200, 1440), Turquoise);
    const char* choix[] = {"Calcul du nombre d'éléments nécessaires", "Calcul divers", "Courbes de température d'eau"};
    for (int i = 0; i < 3; ++i) {
        // These carry their own text, so they are not made by Bouton, but they too leave exclusion
        // to the code. The last one, i = 2, starts at 1020 and ends at 1320, inside the 1440 of
        // the frame.
        auto* b = new QRadioButton(QString::fromUtf8(choix[i]), FrameChoix);
        b->setAutoExclusive(false);
        b->setFont(PoliceMS(8.25));
        b->setGeometry(RectangleDepuisTwips(120, 300 + 360 * i, 3960, 300));
        Fond(b, Turquoise);
        Option2[static_cast<std::size_t>(i)] = b;
    }
    Frame5 = Cadre(z, "Potentiomètre :", RectangleDepuisTwips(4440, 5040, 3360, 900), Turquoise);
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame5);
    HScroll1->setGeometry(RectangleDepuisTwips(120, 420, 3120, 285));
    // The driven box changes once the thumb is let go; meanwhile the drag only shows the value.
    HScroll1->setTracking(false);
    FrameUnites = Cadre(z, "Unités : ", RectangleDepuisTwips(7920, 5040, 2820, 1440), Turquoise);
    const char* unités[] = {"Température en (°C) ;", "Débit massique en (kg/h) ;", "Emission de chaleur en (W) ;",
                            "Pertes de chaleur en (W)."};
    // These labels never change, so no pointer is kept; the frame owns them.
    for (int i = 0; i < 4; ++i) Étiquette(FrameUnites, unités[i], 120, 300 + 270 * i);
    // A plain label showing a single cell. It needs its own fill to show the pink, and its side
    // margins of 4 are pixels, not twips.
    MSHFlexGrid1 = new QLabel(z);
    MSHFlexGrid1->setFont(PoliceMS(8.25));
    MSHFlexGrid1->setGeometry(RectangleDepuisTwips(4440, 6060, 2000, 315));
    MSHFlexGrid1->setFrameShape(QFrame::Box);
    MSHFlexGrid1->setContentsMargins(4, 0, 4, 0);
    QPalette p = MSHFlexGrid1->palette();
    p.setColor(QPalette::Window, CouleurQt(Rose));
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    MSHFlexGrid1->setPalette(p);
    MSHFlexGrid1->setAutoFillBackground(true);

    // The boxes' colours: the results and the water temperatures in the inactive colour, the
    // outdoor temperature in the active one.
    for (QLineEdit* b : {TextEmission, TextRadiateur, TextTo, TextTa, TextT, TextDebit})
        FondBoîte(b, CouleurSystèmeInfoFond);
    FondBoîte(TextTex, CouleurSystèmeFenêtre);
}

// Text2 and the button are children of the window, not of Picture2, so they stay when the
// calculation area is hidden. They start at 6750, just below the area, which ends at 60 + 6600 =
// 6660.
void Frm_Tessivar::CréeBoutons()
{
    Text2 = new QPlainTextEdit(this);
    // The width leaves room for the button: the box ends at 4560 + 9900 = 14460 and the button
    // starts at 14580, a gap of 120 twips. The button's right edge, 15420, is that of the
    // calculation area.
    Text2->setGeometry(RectangleDepuisTwips(GaucheZone, 6750, LargeurZone - 960, 2250));
    Text2->setReadOnly(true);
    Text2->setFont(PoliceMS(9.75));
    FondBoîte(Text2, CouleurSystèmeInfoFond);

    Command1_0 = new QToolButton(this);
    Command1_0->setGeometry(RectangleDepuisTwips(GaucheZone + LargeurZone - 840, 6750, 840, 840));
    Command1_0->setIcon(IcôneSondrivel());
    // Taken from the button's size, so it must follow setGeometry; the 8 pixels leave a margin of
    // 4 on each side.
    Command1_0->setIconSize(Command1_0->size() - QSize(8, 8));
    Command1_0->setToolTip(QStringLiteral("Calcul des déperditions de chaleur."));
    Command1_0->setCursor(Qt::PointingHandCursor);
}
