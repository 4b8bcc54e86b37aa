/*
 * Shows and edits the calculation settings held in the main window's shared variables. Edits by
 * the user are written there as they happen, and AfficheRéglages copies the other way, from the
 * shared settings to the boxes; the signals connected here are those that Qt emits for user
 * actions only, so a refill does not write back. Form_Load fills the fluid list and sets the
 * starting fluid. The two buttons pass on to CalculsHydravex. The main window must be attached
 * before this window is built, because the constructor already reads the settings.
 */
#include "calculation/qt/Frm_Calculs.h"

#include "calculation/qt/CalculsHydravex.h"
#include "editor/qt/ImagesBarreOutils.h"
#include "mainwindow/FichierProjet.h"
#include "mainwindow/PanneauCellule.h"
#include "mainwindow/qt/Form1.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/Twips.h"
#include "shared/TablesTubes.h"
#include "shared/VariablesCommunes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The box of the maximum velocity in the "Optimisée" mode: its text no longer shows.
constexpr Couleur GrisClair = 0x00E0E0E0;
constexpr Couleur TexteFenêtre = 0x80000008;

QString Texte(const char* t) { return QString::fromUtf8(t); }

void Colore(QLineEdit& boîte, Couleur fond, Couleur texte)
{
    // System colours are the application's: the box's own palette may hold the other mode's.
    QPalette palette = boîte.palette();
    palette.setColor(QPalette::Base, CouleurQt(fond));
    palette.setColor(QPalette::Text, CouleurQt(texte));
    boîte.setPalette(palette);
}

}  // namespace

Frm_Calculs::Frm_Calculs(const Ports& ports) : m_dialogues(ports.dialogues)
{
    setObjectName(QStringLiteral("Frm_Calculs"));
    setWindowTitle(Texte(Titre));
    // Without this, the window would count among those that keep the application running after the
    // main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TailleDepuisTwips(5100, 4350));

    struct Ligne {
        const char* libellé;
        const char* infoBulle;
        int haut;
    };
    // The row number is also the index in Text1 and in Réglages.Textes, so reordering the rows
    // would attach the boxes to other settings. Index 3, the velocity, is made apart because it
    // sits in the group box.
    const std::array<Ligne, 3> lignes = {{
        {"Température au départ (°C) :", "Température du fluide au départ du circuit.", 240},
        {"Chute dans les émetteurs (K) :", "Chute de température de l'eau dans les émetteurs.", 720},
        {"Perte de charge maxi (DaPa/m) :", "Perte de charge maximale, par mètre, autorisée dans le réseau.", 1200},
    }};
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // The label starts 30 twips below its box, 2 pixels at 96 dots per inch, to bring the two
        // texts level.
        Label1[i] = new QLabel(Texte(lignes[i].libellé), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setGeometry(RectangleDepuisTwips(180, lignes[i].haut + 30, 3300, 300));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setToolTip(Texte(lignes[i].infoBulle));
        Text1[i]->setGeometry(RectangleDepuisTwips(3600, lignes[i].haut, 1200, 360));
    }

    Frame1 = new QGroupBox(Texte("Vitesse :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(RectangleDepuisTwips(120, 1680, 4800, 1200));
    // Both buttons have Frame1 as parent, which is what makes Qt treat them as exclusive; no
    // button group is needed.
    Option1[0] = new QRadioButton(Texte("Maximale (m/s) :"), Frame1);
    Option1[0]->setToolTip(Texte("Vitesse maximale appliquée à tous les diamètres."));
    Option1[0]->setGeometry(RectangleDepuisTwips(240, 330, 2700, 330));
    Option1[1] = new QRadioButton(Texte("Optimisée :"), Frame1);
    Option1[1]->setToolTip(Texte("La vitesse augmente avec le diamètre pour une circulation d'eau silencieuse."));
    Option1[1]->setGeometry(RectangleDepuisTwips(240, 750, 2700, 330));
    for (std::size_t i = 0; i < Option1.size(); ++i) Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    // Positions are relative to the parent: 3480 inside a frame placed at 120 gives 3600, the left
    // edge of the three boxes above.
    Text1[3] = new QLineEdit(Frame1);
    Text1[3]->setObjectName(QStringLiteral("Text1_3"));
    Text1[3]->setToolTip(Texte("Vitesse maximale du fluide autorisée dans le réseau."));
    Text1[3]->setGeometry(RectangleDepuisTwips(3480, 315, 1200, 360));

    // Label1[3] is not made here, since the "Maximale" button serves as caption for box 3.
    Label1[4] = new QLabel(Texte("Fluide :"), this);
    Label1[4]->setObjectName(QStringLiteral("Label1_4"));
    Label1[4]->setGeometry(RectangleDepuisTwips(180, 3060, 1200, 300));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(Texte("Sélection du fluide caloporteur."));
    Combo1->setGeometry(RectangleDepuisTwips(1440, 3000, 3360, 360));

    Command1 = new QPushButton(QIcon(ImageBoutonBarre(10)), Texte("Calculer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(Texte("Lacement du calcul."));
    Command1->setGeometry(RectangleDepuisTwips(180, 3600, 2250, 540));
    Command2 = new QPushButton(Texte("Enregistrer"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(Texte("Enregistrement des données et retour au schéma."));
    Command2->setGeometry(RectangleDepuisTwips(2580, 3600, 2250, 540));

    // Every change reaches the shared settings at once: Calculer, a save and the change test read
    // them there. The project file keeps the settings as typed: what it could not give back (a
    // double quote, a character Windows-1252 lacks) is refused as the cell panel refuses it, and
    // the box keeps the text it had.
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        // textEdited is not emitted by setText, so neither a refill nor the restoring below calls
        // this again. The index is captured by value because the loop is over when the signal
        // comes.
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i](const QString& texte) {
            std::string tapé = texte.toStdString();
            if (ContientCaractèreRefusé(tapé)) {
                // The old text is put back before the message opens, so the box never shows the
                // refused text behind it.
                Text1[i]->setText(QString::fromStdString(v().Réglages.Textes[i]));
                m_dialogues.MsgBox(std::string(MessageCaractèresRefusés), BoutonsMessage::OK, IcôneMessage::Exclamation,
                                   std::string(TitreCaractèresRefusés));
                return;
            }
            v().Réglages.Textes[i] = std::move(tapé);
        });
    }
    for (QRadioButton* option : Option1) {
        // clicked comes after the check state has changed, so reading the first button is enough
        // whichever of the two was pressed. setChecked does not emit it.
        connect(option, &QRadioButton::clicked, this, [this] {
            v().Réglages.VitesseMaximale = Option1[0]->isChecked();
            Option1_Click();
        });
    }
    // No table is loaded here: the fluid chosen counts at the next Calculer, which loads it.
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        // activated reports only a choice made by the user; clearing and filling the list in
        // Form_Load therefore leave the stored fluid alone. Index and name are stored together and
        // must stay in step.
        v().Réglages.IndexFluide = index;
        v().Réglages.Fluide = Combo1->itemText(index).toStdString();
    });
    connect(Command1, &QPushButton::clicked, this, [] { CalculsHydravex::instance().Calculer(); });
    connect(Command2, &QPushButton::clicked, this, [] { CalculsHydravex::instance().Enregistrer(); });

    // The list of fluids is still empty at this point, so no fluid is selected until Form_Load has
    // filled it.
    AfficheRéglages();
}

VariablesCommunes& Frm_Calculs::v() { return CalculsHydravex::instance().Principale().Variables(); }

void Frm_Calculs::Form_Load()
{
    VariablesCommunes& vc = v();
    const std::vector<std::string> fluides = ListeFluides(CalculsHydravex::instance().Principale().DossierDeLaSuite());
    const int index = IndexFluideOuverture(fluides);
    // A negative index means no fluid to start with, and the name is then left empty instead of
    // reading outside the list.
    vc.Réglages.IndexFluide = index;
    vc.Réglages.Fluide = index >= 0 ? fluides[static_cast<std::size_t>(index)] : std::string();
    // Clearing first keeps a second load from doubling the entries. They are added in the order of
    // fluides, so a stored index means the same fluid in both.
    Combo1->clear();
    for (const std::string& nom : fluides) Combo1->addItem(QString::fromStdString(nom));
    vc.TempératureDépart = LitRéglage(vc.Réglages.TempératureDépart());
    // A missing table is reported by Calculer, which loads it again before anything else.
    (void)ChargementFluide(vc, CalculsHydravex::instance().Principale().DossierDeLaSuite(), vc.Réglages.Fluide);
    // Done last, once the list is filled: setting the current index earlier would select nothing.
    AfficheRéglages();
}

void Frm_Calculs::AfficheRéglages()
{
    const RéglagesCalcul& r = v().Réglages;
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        const QString texte = QString::fromStdString(r.Textes[i]);
        // Setting an identical text would still move the cursor to the end and drop the undo
        // history of a box being edited.
        if (Text1[i]->text() != texte) Text1[i]->setText(texte);
    }
    // Qt refuses to uncheck the checked button of an exclusive pair. When the first is to go off,
    // this line has no effect and checking the second, just below, is what clears it; both lines
    // are needed.
    Option1[0]->setChecked(r.VitesseMaximale);
    Option1[1]->setChecked(!r.VitesseMaximale);
    // An index beyond the list selects nothing: with 3 fluids, index 3 gives -1. A stored -1
    // passes through unchanged.
    Combo1->setCurrentIndex(r.IndexFluide < Combo1->count() ? r.IndexFluide : -1);
    // Checking by code emits no clicked, so the look of the velocity box has to be brought up to
    // date here.
    Option1_Click();
}

void Frm_Calculs::Option1_Click()
{
    QLineEdit& boîte = *Text1[3];
    if (Option1[0]->isChecked()) {
        boîte.unsetCursor();
        boîte.setReadOnly(false);
        Colore(boîte, v().CouleurActive, TexteFenêtre);
    } else {
        // In the optimised mode the text has the colour of the background: it is hidden, not
        // erased, and shows again when the maximum velocity is chosen.
        boîte.setCursor(Qt::ArrowCursor);
        boîte.setReadOnly(true);
        Colore(boîte, GrisClair, GrisClair);
    }
}

void Frm_Calculs::closeEvent(QCloseEvent* évènement)
{
    // Its settings last while the program runs.
    évènement->ignore();
    // Ignoring the event stops Qt from closing the window, so it has to be hidden explicitly; the
    // same instance is shown again next time.
    hide();
}
