// Hydravex's main window from end to end, offscreen, as an engineer uses it: a network drawn with
// the mouse and the toolbar, its data typed in the panel, saved, saved again by the timer, reopened
// and closed. Only the window's controls are driven; the files are checked as the program reads
// them back.
#include "editor/BarreOutils.h"
#include "editor/qt/DessinWidget.h"
#include "editor/qt/Frm_Coller.h"
#include "mainwindow/SuitePanneau.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/Frm_ListeLocaux.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "socle/DossierTemporaire.h"
#include "socle/Nombres.h"
#include "socle/PortsFactices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The toolbar buttons the engineer uses here, with their tooltips.
constexpr int BoutonOuvrir = 0;      // "Ouvrir."
constexpr int BoutonEnregistrer = 2; // "Enregistrer."
constexpr int BoutonVertical = 20;   // "Vertical."
constexpr int BoutonPiquage1 = 16;   // "Piquage 1.": a riser tee with its branch to the right
constexpr int BoutonZoomArrière = 9; // "Zoom arrière."

// What is typed for the radiator and the riser.
const QString NomSéjour = QStringLiteral("Séjour");
const QString TempératureSéjour = QStringLiteral("20");
const QString DéperditionsSéjour = QStringLiteral("1250");
const QString LongueurColonne = QStringLiteral("3.5");

// Keys typed into a widget, accented letters included (a Qt key code is the upper-case character).
void Frappe(QWidget* w, const QString& texte)
{
    for (const QChar c : texte) {
        QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// How many cells of the grid hold a piece.
int PiècesPosées(const GrilleDessin& dessin)
{
    int n = 0;
    for (int c = 0; c <= DernierIndiceGrille; ++c)
        for (int l = 0; l <= DernierIndiceGrille; ++l)
            if (dessin(c, l) != Pièce::Aucune) ++n;
    return n;
}

// Hydravex started on a suite folder of its own (three pipe series, three valves, two outlet
// fittings) with scripted dialogs, shown and active, its timer running as in use. The network is
// drawn from the origin of the new drawing: a riser above it, a tee above the riser and a radiator
// right of the tee.
class BoutEnBout : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [dossier, noms, extension] :
             {std::tuple{"RobinetsRadiateurs", RobinetsTest, ".rob"}, std::tuple{"RéglagesRadiateurs", RaccordsTest, ".reg"}}) {
            fs::create_directories(suite.dossier / dossier);
            for (const std::string& nom : noms) std::ofstream(suite.dossier / dossier / (nom + extension));
        }
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienneSuite = ancienne;
        ::setenv("CALORVANE_SUITE", suite.dossier.c_str(), 1);

        f = &Form1::instance();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        ASSERT_TRUE(f->Timer1->isActive());
        const CelluleDessin o = f->Vue().CelluleCurseur(v());
        ASSERT_EQ(v().Dessin(o.colonne, o.ligne), Pièce::DeuxTubesVerticauxOrigine);
        origine = o;
        colonne = {o.colonne, o.ligne - 1};
        té = {o.colonne, o.ligne - 2};
        radiateur = {o.colonne + 1, o.ligne - 2};
    }
    void TearDown() override
    {
        Form1::détruitInstance();
        Frm_ListeLocaux::détruitInstance();
        if (ancienneSuite) ::setenv("CALORVANE_SUITE", ancienneSuite->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
        EXPECT_TRUE(faux.Erreurs().empty());
    }

    VariablesCommunes& v() { return f->Variables(); }
    PanneauWidget& panneau() { return *f->Frame1; }
    QLineEdit* Champ(int i) { return panneau().Text1[static_cast<std::size_t>(i)]; }

    // A left click in the middle of a grid cell, which must be in view.
    void Clic(CelluleDessin c)
    {
        DessinWidget& p = *f->Picture1;
        const double x = (c.colonne - f->HScroll1->value() + 0.5) * v().LargeurCellule;
        const double y = (c.ligne - f->VScroll1->value() + 0.5) * v().HauteurCellule;
        QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(qRound(p.PixelsX(x)), qRound(p.PixelsY(y))));
    }
    void Bouton(int k)
    {
        QPushButton* b = f->Command1[static_cast<std::size_t>(k)];
        ASSERT_TRUE(b->isEnabled()) << b->toolTip().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The cell selected, then a piece tool.
    void Pose(CelluleDessin c, int bouton)
    {
        Clic(c);
        Bouton(bouton);
    }
    // A click in a field of the panel, its text selected and replaced by typing; the field keeps
    // the focus.
    void Tape(int i, const QString& texte)
    {
        QLineEdit* champ = Champ(i);
        ASSERT_TRUE(champ->isEnabled()) << "Text1(" << i << ")";
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        Frappe(champ, texte);
    }
    // Typed, then left with Tab.
    void Saisit(int i, const QString& texte)
    {
        Tape(i, texte);
        QTest::keyClick(Champ(i), Qt::Key_Tab);
    }
    // Edit > Paste, every box of the dialog ticked, then "Valider".
    void ColleTout()
    {
        Frm_Coller& dialogue = Frm_Coller::instance();
        QTimer::singleShot(0, &dialogue, [&dialogue] {
            for (QCheckBox* c : dialogue.Check1) c->setChecked(true);
            dialogue.Command1->click();
        });
        f->MnuColler->trigger();
    }
    // The view scrolled with its two bars.
    void Défile(int colonne, int ligne)
    {
        f->HScroll1->setValue(colonne);
        f->VScroll1->setValue(ligne);
    }
    // A list of the panel, moved down `pas` entries with the keyboard.
    void Choisit(QComboBox* liste, int pas)
    {
        liste->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < pas; ++k) QTest::keyClick(liste, Qt::Key_Down);
    }

    // The network of the fixture, its radiator typed in: "Séjour", 20 °C, 1250 W, the valve below
    // the start-up's one; the riser's size imposed, its length typed and not left yet.
    void DessineEtTapeLeRéseau()
    {
        Pose(colonne, BoutonVertical);
        Pose(té, BoutonPiquage1);
        Pose(radiateur, OutilRadiateur);
        ASSERT_EQ(v().Dessin(radiateur.colonne, radiateur.ligne), Pièce::RadiateurDroit);
        // The tool leaves the focus in the room name.
        ASSERT_TRUE(Champ(NomLocal)->hasFocus());
        Frappe(Champ(NomLocal), NomSéjour);
        QTest::keyClick(Champ(NomLocal), Qt::Key_Tab);
        Saisit(TempératureLocal, TempératureSéjour);
        Saisit(DéperditionsLocal, DéperditionsSéjour);
        Choisit(panneau().Combo2[0], 1);
        ASSERT_EQ(panneau().Combo2[0]->currentText().toStdString(), RobinetsTest[2]);

        Clic(colonne);
        Choisit(panneau().Combo1[ComboTaille(1)], 2);
        QCheckBox* imposé = panneau().Check1[0];
        QTest::mouseClick(imposé, Qt::LeftButton, {}, imposé->rect().center());
        Tape(LongueurTube(1), LongueurColonne);
    }

    static ProjetLu Relit(const fs::path& chemin)
    {
        ProjetLu lu;
        const Résultat r = LitFichierProjet(chemin, lu);
        EXPECT_TRUE(r) << r.message;
        return lu;
    }
    static std::string Champ(const ProjetLu& lu, CelluleDessin c, int champ)
    {
        return LitChamp(lu.DonnéesCellule, c.colonne, c.ligne, champ);
    }

    // Every piece and typed value of the network, and nothing else, as a project read back holds
    // them.
    void AttendRéseau(const GrilleDessin& dessin, const GrilleDonnéesCellule& données)
    {
        EXPECT_EQ(PiècesPosées(dessin), 4);
        EXPECT_EQ(dessin(origine.colonne, origine.ligne), Pièce::DeuxTubesVerticauxOrigine);
        EXPECT_EQ(dessin(colonne.colonne, colonne.ligne), Pièce::TubesVerticaux);
        EXPECT_EQ(dessin(té.colonne, té.ligne), Pièce::DeuxTubesVerticauxPiquagesGauche);
        EXPECT_EQ(dessin(radiateur.colonne, radiateur.ligne), Pièce::RadiateurDroit);
        const auto champ = [&](CelluleDessin c, int i) { return LitChamp(données, c.colonne, c.ligne, i); };
        EXPECT_EQ(champ(radiateur, NomLocal), NomSéjour.toStdString());
        EXPECT_EQ(champ(radiateur, TempératureLocal), TempératureSéjour.toStdString());
        EXPECT_EQ(champ(radiateur, DéperditionsLocal), DéperditionsSéjour.toStdString());
        EXPECT_EQ(LitNombre(champ(radiateur, RobinetChoisi)), 2);  // "02" from the list, "2" once a field is left
        EXPECT_EQ(champ(colonne, LongueurTube(1)), LongueurColonne.toStdString());
        EXPECT_EQ(champ(colonne, LigneTube(1)), "02");
        EXPECT_EQ(champ(colonne, DiamètreImposé(1)), "01");
        EXPECT_EQ(champ(colonne, DésignationTube(1)), TaillesAcierNoir[1]);
        // Nothing typed went to a cell it was not typed for.
        EXPECT_EQ(champ(té, NomLocal), " ");
        EXPECT_EQ(champ(colonne, NomLocal), " ");
    }

    DossierSuiteTest suite;     // the suite folder the program runs on
    DossierTemporaire projets;  // where the engineer saves
    PortsFactices faux;
    InstallationPorts installation{faux.ports()};
    std::optional<std::string> ancienneSuite;
    Form1* f = nullptr;
    CelluleDessin origine, colonne, té, radiateur;
};

TEST_F(BoutEnBout, UnRéseauTapéSurvitÀLEnregistrementÀLaSauvegardeAutomatiqueEtÀLaRéouverture)
{
    ASSERT_NO_FATAL_FAILURE(DessineEtTapeLeRéseau());
    if (const char* dossier = std::getenv("CALORVANE_CAPTURES")) {
        EXPECT_TRUE(f->grab().save(QDir(QString::fromUtf8(dossier)).filePath(QStringLiteral("bout-en-bout.png"))));
    }

    // Save As from the menu, the length still in its field: the name typed without extension.
    const fs::path fichier = projets.Chemin() / "Maison Martin.hvx";
    faux.dialogues.réponsesEnregistrement = {(projets.Chemin() / "Maison Martin").string()};
    f->MnuEnregistrerSous->trigger();
    ASSERT_TRUE(fs::exists(fichier));
    EXPECT_EQ(v().CheminFichierProjet, fichier.string());
    // The title names the file the autosave now writes.
    EXPECT_EQ(f->windowTitle(), QString::fromStdString(fichier.string()));
    {
        const ProjetLu lu = Relit(fichier);
        AttendRéseau(lu.Dessin, lu.DonnéesCellule);
        EXPECT_EQ(lu.NombreRadiateurs, 1);
    }
    EXPECT_FALSE(f->ProjetModifié());

    // Another edit, a length for the radiator's branch: the timer saves it by itself.
    Clic(radiateur);
    Saisit(LongueurTube(4), QStringLiteral("1.2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Champ(Relit(fichier), radiateur, LongueurTube(4)) == "1.2"; }, 5000));
    EXPECT_FALSE(f->ProjetModifié());

    // New: everything is saved, so no question; the drawing is a new one.
    f->MnuNouveau->trigger();
    EXPECT_TRUE(faux.dialogues.messages.empty());
    EXPECT_EQ(v().CheminFichierProjet, "");
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Nouveau fichier. : Version : 2025.01"));
    EXPECT_EQ(PiècesPosées(v().Dessin), 1);

    // Open from the toolbar: the drawing, the records and the panel are back.
    faux.dialogues.réponsesOuverture = {fichier.string()};
    Bouton(BoutonOuvrir);
    EXPECT_EQ(v().CheminFichierProjet, fichier.string());
    EXPECT_EQ(f->windowTitle(), QString::fromStdString(fichier.string()));
    AttendRéseau(v().Dessin, v().DonnéesCellule);
    Clic(radiateur);
    EXPECT_EQ(Champ(NomLocal)->text(), NomSéjour);
    EXPECT_EQ(Champ(TempératureLocal)->text(), TempératureSéjour);
    EXPECT_EQ(Champ(DéperditionsLocal)->text(), DéperditionsSéjour);
    EXPECT_EQ(Champ(LongueurTube(4))->text(), QStringLiteral("1.2"));
    EXPECT_EQ(panneau().Combo2[0]->currentIndex(), 2);
    Clic(colonne);
    EXPECT_EQ(Champ(LongueurTube(1))->text(), LongueurColonne);
    EXPECT_EQ(panneau().Combo1[ComboTaille(1)]->currentText().toStdString(), TaillesAcierNoir[1]);
    EXPECT_TRUE(panneau().Check1[0]->isChecked());
    EXPECT_FALSE(f->ProjetModifié());
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST_F(BoutEnBout, AuxBordsDeLaGrilleEtAuDelàDuDéfilementRienNEstPerdu)
{
    ASSERT_NO_FATAL_FAILURE(DessineEtTapeLeRéseau());
    const fs::path fichier = projets.Chemin() / "Bords.hvx";
    faux.dialogues.réponsesEnregistrement = {fichier.string()};
    f->MnuEnregistrerSous->trigger();
    ASSERT_TRUE(fs::exists(fichier));
    EXPECT_EQ(f->windowTitle(), QString::fromStdString(fichier.string()));
    // The riser is copied; the cells are made small to see far.
    Clic(colonne);
    f->MnuCopier->trigger();
    for (int k = 0; k < 14; ++k) Bouton(BoutonZoomArrière);

    // The first column and row: a press in the drawing released left of it selects no cell of
    // column 0, and a piece tool then puts nothing there.
    Défile(1, 1);
    DessinWidget& p = *f->Picture1;
    const QPoint dansLaCellule11(qRound(p.PixelsX(0.5 * v().LargeurCellule)),
                                 qRound(p.PixelsY(0.5 * v().HauteurCellule)));
    QTest::mousePress(&p, Qt::LeftButton, {}, dansLaCellule11);
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(-3, dansLaCellule11.y()));
    EXPECT_GE(f->Vue().CelluleCurseur(v()).colonne, 1);
    Bouton(BoutonVertical);
    // Cell (1, 1) takes the pasted riser, the cell below it a riser from the toolbar.
    Clic({1, 1});
    ColleTout();
    Clic({1, 2});
    Bouton(BoutonVertical);
    EXPECT_EQ(v().Dessin(1, 1), Pièce::TubesVerticaux);
    EXPECT_EQ(v().Dessin(1, 2), Pièce::TubesVerticaux);

    // Pastes past the scroll range, each at the last cell in view, until the grid's last cell:
    // each widens the range so that the save writes it.
    std::vector<CelluleDessin> collées;
    for (int pas = 0; pas < 100 && (collées.empty() || collées.back() != CelluleDessin{1000, 1000}); ++pas) {
        Défile(f->HScroll1->maximum(), f->VScroll1->maximum());
        const VueDessin& vue = f->Vue();
        const CelluleDessin cible{std::min(1000, f->HScroll1->value() + vue.ColonnesVues(v().LargeurCellule) - 2),
                                  std::min(1000, f->VScroll1->value() + vue.LignesVues(v().HauteurCellule) - 2)};
        ASSERT_TRUE(cible.colonne > f->HScroll1->maximum() || cible.ligne > f->VScroll1->maximum() ||
                    cible == (CelluleDessin{1000, 1000}));
        Clic(cible);
        ASSERT_EQ(f->Vue().CelluleCurseur(v()), cible);
        ColleTout();
        ASSERT_EQ(v().Dessin(cible.colonne, cible.ligne), Pièce::TubesVerticaux);
        collées.push_back(cible);
    }
    ASSERT_EQ(collées.back(), (CelluleDessin{1000, 1000}));
    EXPECT_EQ(f->HScroll1->maximum(), 1000);
    EXPECT_EQ(f->VScroll1->maximum(), 1000);

    // The running timer saves the last paste; the file holds every piece, the edges included.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Relit(fichier).Dessin(1000, 1000) == Pièce::TubesVerticaux; }, 5000));
    const ProjetLu lu = Relit(fichier);
    for (const CelluleDessin c : collées) {
        EXPECT_EQ(lu.Dessin(c.colonne, c.ligne), Pièce::TubesVerticaux) << RéférenceCellule(c.colonne, c.ligne);
    }
    EXPECT_EQ(lu.Dessin(1, 1), Pièce::TubesVerticaux);
    EXPECT_EQ(lu.Dessin(1, 2), Pièce::TubesVerticaux);
    EXPECT_EQ(LitChamp(lu.DonnéesCellule, 1000, 1000, LongueurTube(1)), LongueurColonne.toStdString());
    EXPECT_EQ(PiècesPosées(lu.Dessin), PiècesPosées(v().Dessin));
    for (int k = 0; k <= DernierIndiceGrille; ++k) {
        EXPECT_EQ(v().Dessin(0, k), Pièce::Aucune);
        EXPECT_EQ(v().Dessin(k, 0), Pièce::Aucune);
    }
    EXPECT_FALSE(f->ProjetModifié());
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST_F(BoutEnBout, FermerAvecUneSaisieEnCoursDemandeSIlFautEnregistrer)
{
    ASSERT_NO_FATAL_FAILURE(DessineEtTapeLeRéseau());
    const fs::path fichier = projets.Chemin() / "Maison Martin.hvx";
    faux.dialogues.réponsesEnregistrement = {fichier.string()};
    Bouton(BoutonEnregistrer);
    ASSERT_TRUE(fs::exists(fichier));

    // Everything on disk, then the room renamed, the field not left, and the window closed.
    Clic(radiateur);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->ProjetModifié(); }, 5000));
    Tape(NomLocal, QStringLiteral("Salon"));
    faux.dialogues.réponsesMessages = {RéponseMessage::Annuler, RéponseMessage::Oui};
    EXPECT_FALSE(f->close());
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Enregistrer les modifications ?");
    EXPECT_EQ(faux.dialogues.messages[0].boutons, BoutonsMessage::OuiNonAnnuler);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Champ(NomLocal)->text(), QStringLiteral("Salon"));

    // Oui saves the new name into the project's file, then the window closes.
    EXPECT_TRUE(f->close());
    EXPECT_EQ(faux.dialogues.messages.size(), 2u);
    EXPECT_EQ(Champ(Relit(fichier), radiateur, NomLocal), "Salon");
}

}  // namespace
