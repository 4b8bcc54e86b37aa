/*
 * Drives the calculation settings window the way a user would, with clicks and typed keys on real
 * Qt widgets, and checks the effect on the variables behind b.v(). Each test builds its own
 * BancHydravex, takes the main window from it and opens the settings through RéglagesOuverts, so a
 * test sets up its files or project around that call. Simulated dialogs record the messages shown,
 * and a callback named pendant lets two tests act while a calculation is running. The cases go
 * from texts and defaults through speed modes and fluids to whole calculations and the saving of
 * settings in a project.
 */
#include "calculation/CommandesCalcul.h"
#include "calculation/ControleReglages.h"
#include "calculation/qt/BancHydravex.h"
#include "calculation/qt/Frm_Calculs.h"
#include "editor/qt/DessinWidget.h"
#include "mainwindow/FichierProjet.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "plateforme/CouleursQt.h"
#include "shared/ChampsCellule.h"
#include "socle/ChampsFichier.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QApplication>

#include "FiltreEvenements.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Gives UTF-8, so accented texts compare directly with the literals, and failures print readable
// text.
std::string T(const QString& texte) { return texte.toStdString(); }

// Goes through the menu action rather than building the window, so the real opening path is
// exercised. The existence check is an EXPECT because GoogleTest's ASSERT macros need a function
// returning void, and this one returns a reference.
Frm_Calculs& RéglagesOuverts(Form1& f)
{
    f.MnuCalculs->trigger();
    EXPECT_TRUE(Frm_Calculs::existe());
    return Frm_Calculs::instance();
}


}  // namespace

TEST(Frm_Calculs, SesTextesSesValeursDeDépartEtSesInfoBulles)
{
    BancHydravex b;
    Form1& f = b.Fenêtre();
    // Triggering a disabled QAction does nothing, so without this check a greyed menu would only
    // show up later as a window that never opened.
    ASSERT_TRUE(f.MnuCalculs->isEnabled());
    Frm_Calculs& w = RéglagesOuverts(f);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(T(w.windowTitle()), " Caractéristiques de calculs.");
    EXPECT_EQ(T(w.Label1[0]->text()), "Température au départ (°C) :");
    EXPECT_EQ(T(w.Label1[1]->text()), "Chute dans les émetteurs (K) :");
    EXPECT_EQ(T(w.Label1[2]->text()), "Perte de charge maxi (DaPa/m) :");
    EXPECT_EQ(T(w.Label1[4]->text()), "Fluide :");
    EXPECT_EQ(T(w.Frame1->title()), "Vitesse :");
    EXPECT_EQ(T(w.Option1[0]->text()), "Maximale (m/s) :");
    EXPECT_EQ(T(w.Option1[1]->text()), "Optimisée :");
    EXPECT_EQ(T(w.Command1->text()), "Calculer");
    EXPECT_FALSE(w.Command1->icon().isNull());
    EXPECT_EQ(T(w.Command2->text()), "Enregistrer");
    const std::vector<std::pair<QWidget*, const char*>> bulles = {
        {w.Text1[0], "Température du fluide au départ du circuit."},
        {w.Text1[1], "Chute de température de l'eau dans les émetteurs."},
        {w.Text1[2], "Perte de charge maximale, par mètre, autorisée dans le réseau."},
        {w.Text1[3], "Vitesse maximale du fluide autorisée dans le réseau."},
        {w.Option1[0], "Vitesse maximale appliquée à tous les diamètres."},
        {w.Option1[1], "La vitesse augmente avec le diamètre pour une circulation d'eau silencieuse."},
        {w.Combo1, "Sélection du fluide caloporteur."},
        {w.Command1, "Lacement du calcul."},
        {w.Command2, "Enregistrement des données et retour au schéma."},
    };
    for (const auto& [contrôle, bulle] : bulles) EXPECT_EQ(T(contrôle->toolTip()), bulle);
    // The four boxes follow the order of the settings texts: supply temperature, temperature drop,
    // pressure loss, maximum speed.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(T(w.Text1[i]->text()), TextesRéglagesDéfaut[i]);
    EXPECT_TRUE(w.Option1[1]->isChecked());
    EXPECT_EQ(w.Combo1->count(), 1);
    EXPECT_EQ(T(w.Combo1->currentText()), "Eau");
    // The window's texts are the shared settings; so is the supply temperature read at loading.
    EXPECT_EQ(b.v().TempératureDépart, 60);
    EXPECT_EQ(b.v().Réglages.Fluide, "Eau");
    // Every label shows whole.
    for (const QLabel* l : {w.Label1[0], w.Label1[1], w.Label1[2], w.Label1[4]})
        EXPECT_LE(l->sizeHint().width(), l->width()) << T(l->text());
}

TEST(Frm_Calculs, LesDeuxModesDeVitesse)
{
    BancHydravex b;
    Frm_Calculs& w = RéglagesOuverts(b.Fenêtre());
    QLineEdit& vitesse = *w.Text1[3];
    // "Optimisée": the box is locked and its text has the colour of its background.
    EXPECT_TRUE(vitesse.isReadOnly());
    EXPECT_EQ(vitesse.palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(vitesse.palette().color(QPalette::Text), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(vitesse.cursor().shape(), Qt::ArrowCursor);

    w.Option1[0]->click();
    EXPECT_TRUE(b.v().Réglages.VitesseMaximale);
    EXPECT_FALSE(vitesse.isReadOnly());
    EXPECT_EQ(vitesse.palette().color(QPalette::Base), CouleurQt(b.v().CouleurActive));
    EXPECT_NE(vitesse.palette().color(QPalette::Text), vitesse.palette().color(QPalette::Base));
    // Selecting everything first makes the typed keys replace the old text; otherwise "1,2" would
    // be inserted into it.
    vitesse.selectAll();
    QTest::keyClicks(&vitesse, "1,2");
    EXPECT_EQ(b.v().Réglages.VitesseMaxi(), "1,2");
    // No calculation runs in this test, so typing alone is enough for the settings to count as
    // changed.
    EXPECT_TRUE(RéglagesChangés(b.v()));

    w.Option1[1]->click();
    EXPECT_FALSE(b.v().Réglages.VitesseMaximale);
    EXPECT_TRUE(vitesse.isReadOnly());
    EXPECT_EQ(vitesse.text(), "1,2") << "le texte reste, seulement caché";
}

// Copies the water table under two other names, so the fluids differ by name only and none is
// called "Eau". The selection must then fall on index 0, with the setting and the loaded table
// following it.
TEST(Frm_Calculs, UnDossierDeFluidesSansEauChoisitLePremier)
{
    BancHydravex b(DossierSuiteConstruite(), true);
    std::string eau;
    ASSERT_TRUE(LitFichier(DossierSuiteConstruite() / "Fluides" / "Eau.txt", eau));
    b.dossier.Fichier("Fluides/Glycol 30.txt", eau);
    b.dossier.Fichier("Fluides/Propylène.txt", eau);
    Frm_Calculs& w = RéglagesOuverts(b.Fenêtre());
    ASSERT_EQ(w.Combo1->count(), 2);
    // The list shows the file name without its extension: "Glycol 30.txt" appears as "Glycol 30".
    EXPECT_EQ(T(w.Combo1->itemText(0)), "Glycol 30");
    EXPECT_EQ(w.Combo1->currentIndex(), 0);
    EXPECT_EQ(b.v().Réglages.Fluide, "Glycol 30");
    EXPECT_EQ(b.v().TableFluide[21].empty(), false) << "la table du fluide choisi est chargée";

    // Choosing the other one changes the selection only: Calculer counts the change.
    w.Combo1->setFocus();
    // One press of Down moves from index 0 to index 1, and both the name and the index in the
    // settings must follow.
    QTest::keyClick(w.Combo1, Qt::Key_Down);
    EXPECT_EQ(b.v().Réglages.Fluide, "Propylène");
    EXPECT_EQ(b.v().Réglages.IndexFluide, 1);
}

TEST(Frm_Calculs, SansFluideOuAvecUneChuteIllisibleCalculerLeDit)
{
    BancHydravex b(DossierSuiteConstruite(), true);
    // The folder exists but is empty, which leaves the list with no entry and a current index of
    // -1.
    fs::create_directory(b.dossier.Chemin() / "Fluides");
    Frm_Calculs& w = RéglagesOuverts(b.Fenêtre());
    EXPECT_EQ(w.Combo1->count(), 0);
    EXPECT_EQ(w.Combo1->currentIndex(), -1);
    w.Command1->click();
    ASSERT_EQ(b.faux.dialogues.messages.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(b.faux.dialogues.messages[0].texte.rfind("Fichier introuvable : ", 0), 0u);

    // Emptied so that the count of one below concerns the second click alone.
    b.faux.dialogues.messages.clear();
    w.show();
    w.Text1[1]->selectAll();
    QTest::keyClicks(w.Text1[1], "abc");
    w.Command1->click();
    ASSERT_EQ(b.faux.dialogues.messages.size(), 1u);
    // The fluid folder is still empty here, so getting this message instead of the file one shows
    // that the temperature drop is checked first.
    EXPECT_EQ(b.faux.dialogues.messages[0].texte, MessageChute);
    EXPECT_TRUE(w.isVisible()) << "rien n'est effacé ni caché avant le contrôle des réglages";
}

TEST(Frm_Calculs, EnregistrerLaCacheSaufPendantUnChargement)
{
    BancHydravex b;
    Form1& f = b.Fenêtre();
    b.Ouvre(b.Exemple());
    Frm_Calculs& w = RéglagesOuverts(f);
    // Raised by hand to put the window in the loading state. The first click on Enregistrer only
    // lowers the flag and leaves the window open; the second one hides it.
    b.v().ChargementEnCours = true;
    w.Command2->click();
    EXPECT_FALSE(b.v().ChargementEnCours);
    EXPECT_TRUE(w.isVisible());
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(f.Command1[25]->isEnabled()) << "les résultats sont effacés";

    // The toolbar's button 10 shows it again; closing it only hides it.
    f.Command1[10]->click();
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_FALSE(w.isVisible());
    // The instance outlives the close, so the reference w stays usable and the toolbar can show
    // the same window again.
    EXPECT_TRUE(Frm_Calculs::existe());
}

TEST(Frm_Calculs, CalculerSurLExempleJusquAuBoutUnSecondCalculerEstRefusé)
{
    BancHydravex b;
    Form1& f = b.Fenêtre();
    b.Ouvre(b.Exemple());
    ASSERT_EQ(b.v().NombreRadiateurs(), 5);
    Frm_Calculs& w = RéglagesOuverts(f);

    // Every text the status bar shows: it is painted at once when written.
    std::vector<std::string> états;
    QLabel* barre = f.StatusBar1->findChild<QLabel*>();
    ASSERT_NE(barre, nullptr);
    // Samples the label at each paint and drops consecutive repeats, so états holds the sequence
    // of distinct texts that really reached the screen.
    FiltreÉvénements peint(barre, QEvent::Paint, [&] {
        const std::string texte = T(barre->text());
        if (états.empty() || états.back() != texte) états.push_back(texte);
    });
    // Depth of calls to the callback. If a second calculation started inside the first, the
    // callback would be entered again with the depth at 1, and imbriqué would become true.
    int profondeur = 0;
    bool imbriqué = false;
    bool refusesVérifiés = false;
    b.faux.événements.pendant = [&] {
        if (profondeur > 0) imbriqué = true;
        ++profondeur;
        if (!refusesVérifiés) {
            // Set before the clicks, so that a nested call to the callback would not repeat them
            // endlessly.
            refusesVérifiés = true;
            EXPECT_TRUE(CalculsHydravex::instance().CalculEnCours());
            EXPECT_FALSE(f.Frame1->isEnabled()) << "le panneau ne prend aucune saisie";
            w.Command1->click();
            w.Command2->click();
            f.MnuNouveau->trigger();
            f.Command1[24]->click();
            EXPECT_EQ(b.v().NombreRadiateurs(), 5) << "Nouveau attend la fin du calcul";
            EXPECT_TRUE(f.Édition().Occupée()) << "la sauvegarde de la minuterie attend";
        }
        --profondeur;
    };
    // The click returns only once the calculation has ended, so the lines below see the finished
    // state.
    w.Command1->click();
    EXPECT_FALSE(imbriqué) << "un second Calculer pendant le calcul est refusé";
    // Guards against an empty success: if the callback never ran, imbriqué would stay false
    // without anything having been tried.
    EXPECT_TRUE(refusesVérifiés);
    EXPECT_FALSE(CalculsHydravex::instance().CalculEnCours());
    EXPECT_TRUE(f.Frame1->isEnabled());
    EXPECT_FALSE(w.isVisible());
    // GoogleTest evaluates the streamed part only on failure, that is when the list has a message,
    // so index 0 is then valid.
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;

    // Compares beginnings only, because the status texts may go on after the colon.
    const auto vu = [&](const std::string& début) {
        return std::any_of(états.begin(), états.end(), [&](const std::string& t) { return t.rfind(début, 0) == 0; });
    };
    EXPECT_TRUE(vu("Calculs en cours ; Lecture des réseaux :")) << états.size();
    EXPECT_TRUE(vu("Calculs en cours ; Comptage des radiateurs :"));
    EXPECT_TRUE(vu("Calcul des pertes de chaleur des réseaux de départ :"));
    EXPECT_TRUE(vu("Calculs en cours ; Ecriture des données des réseaux de départ :"));
    // The run is complete: its settings are remembered, the sheet holds the supply sections.
    EXPECT_EQ(b.v().ParamètresPrécédents, b.v().Réglages.Textes);
    const Grille& feuille = CalculsHydravex::instance().État().FeuilleRésultats;
    EXPECT_GT(feuille.Rows(), 5);
    EXPECT_FALSE(LitChamp(b.v().DonnéesCellule, 94, 88, DébitRadiateur).empty());
    // A lone space would pass the emptiness test above without being a result, hence this second
    // comparison.
    EXPECT_NE(LitChamp(b.v().DonnéesCellule, 94, 88, DébitRadiateur), " ");
    // The pass saved the project it calculated.
    EXPECT_FALSE(f.ProjetModifié());
}

TEST(Frm_Calculs, PendantCalculerLeDessinNePrendAucuneModificationMaisSeRegarde)
{
    BancHydravex b;
    Form1& f = b.Fenêtre();
    b.Ouvre(b.Exemple());
    Frm_Calculs& w = RéglagesOuverts(f);
    // The cursor on a pipe of the network, the pipe copied.
    int colonne = -1, ligne = -1;
    // Scans column by column and stops both loops at the first horizontal or vertical pipe, since
    // colonne is then no longer negative.
    for (int c = 1; c < 1000 && colonne < 0; ++c)
        for (int l = 1; l < 1000 && colonne < 0; ++l)
            if (b.v().Dessin(c, l) == Pièce::TubesHorizontaux || b.v().Dessin(c, l) == Pièce::TubesVerticaux) {
                colonne = c;
                ligne = l;
            }
    ASSERT_GT(colonne, 0);
    f.SélectionneCellule(colonne, ligne);
    f.MnuCopier->trigger();
    // Taken after the selection and the copy, so any later difference comes from the edits tried
    // during the calculation.
    const GrilleDessin avant = b.v().Dessin;

    bool essayé = false;
    b.faux.événements.pendant = [&] {
        if (essayé) return;
        // Marked first because the actions below can process events and come back into this
        // callback.
        essayé = true;
        QWidget* dessin = f.Picture1;
        const QPoint centre(dessin->width() / 2, dessin->height() / 2);
        // Delete, clicks of both buttons, the paste (its dialog closed if it came) and the
        // insertions and shifts.
        QTest::keyClick(dessin, Qt::Key_Delete);
        QTest::mouseClick(dessin, Qt::LeftButton, {}, centre);
        QTest::mouseClick(dessin, Qt::RightButton, {}, centre);
        // Must be queued before the paste: a modal dialog would hold the trigger call in its own
        // event loop, where this timer fires and closes it. With no dialog open, it does nothing.
        QTimer::singleShot(0, [] {
            if (QWidget* dialogue = QApplication::activeModalWidget()) dialogue->close();
        });
        f.MnuColler->trigger();
        f.MnuInsérerLigne->trigger();
        f.MnuInsérerColonne->trigger();
        f.MnuDécalageDroite->trigger();
        f.MnuDécalageBas->trigger();
        EXPECT_TRUE(b.v().Dessin == avant) << "le dessin a changé pendant le calcul";
        // Looking about still works: an arrow moves the cursor.
        const std::pair<int, int> vueAvant{b.v().ColonneCurseur, f.HScroll1->value()};
        QTest::keyClick(dessin, Qt::Key_Left);
        EXPECT_NE(std::make_pair(b.v().ColonneCurseur, f.HScroll1->value()), vueAvant) << "la flèche ne déplace plus rien";
    };
    w.Command1->click();
    EXPECT_TRUE(essayé);
    EXPECT_TRUE(b.v().Dessin == avant) << "le dessin a changé pendant le calcul";
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;
    EXPECT_FALSE(LitChamp(b.v().DonnéesCellule, 94, 88, DébitRadiateur).empty()) << "le calcul va jusqu'au bout";
}

// Writes a project with its own settings, opens it while the window is already showing, then edits
// one value and saves. The settings must travel from file to window and back to file.
TEST(Frm_Calculs, UnProjetOuvertMontreSesRéglagesLesGardeEtLesRéenregistre)
{
    BancHydravex b;
    ProjetLu lu;
    ASSERT_TRUE(LitFichierProjet(b.Exemple(), lu));
    VariablesCommunes v;
    v.Dessin = lu.Dessin;
    v.DonnéesCellule = lu.DonnéesCellule;
    RéglagesCalcul réglages;
    // In the order of the boxes: supply at 90 °C, drop of 20 K, 15 DaPa/m of pressure loss, speed
    // of 1 m/s.
    réglages.Textes = {"90", "20", "15", "1"};
    const fs::path chemin = b.dossier.Chemin() / "Dossiers" / "Chaud.hvx";
    ASSERT_TRUE(EnregistreFichierProjet(chemin, v, lu.Vue, réglages));

    Form1& f = b.Fenêtre();
    Frm_Calculs& w = RéglagesOuverts(f);
    // A fluid chosen before the open gives way to water.
    b.v().Réglages.IndexFluide = 3;
    b.Ouvre(chemin);
    EXPECT_EQ(b.v().Réglages.Textes, réglages.Textes);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(T(w.Text1[i]->text()), réglages.Textes[i]) << "la fenêtre ouverte les montre";
    EXPECT_EQ(T(w.Combo1->currentText()), "Eau");
    EXPECT_EQ(b.v().ParamètresPrécédents, réglages.Textes);
    EXPECT_EQ(b.v().FluidePrécédent, 0);
    // Opening copies the project's settings into the previous ones as well, which is why nothing
    // counts as changed before the user types.
    EXPECT_FALSE(RéglagesChangés(b.v())) << "le Calculer suivant les compte inchangés";
    EXPECT_FALSE(f.ProjetModifié());

    // A change typed in the window is the project's: the question comes, Save writes it.
    w.Text1[0]->selectAll();
    QTest::keyClicks(w.Text1[0], "85");
    EXPECT_TRUE(f.ProjetModifié());
    f.MnuEnregistrer->trigger();
    EXPECT_FALSE(f.ProjetModifié());
    ProjetLu relu;
    ASSERT_TRUE(LitFichierProjet(chemin, relu));
    // Only the first text moves, from 90 to 85; the three others must come back as written. The
    // outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(relu.Réglages.Textes, (TextesRéglages{"85", "20", "15", "1"}));
}
