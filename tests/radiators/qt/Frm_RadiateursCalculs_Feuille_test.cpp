// The radiator sheet window on the main window, offscreen, with the fakes as ports: Calculer on the
// shipped example builds and shows it, closing only hides it, its width follows its columns, the
// main window's toolbar shows it and its edits and Open hide it, the summary tab, the edit box,
// the right click, the balancing and the second Calculer through to the end.
#include "calculation/qt/BancHydravex.h"
#include "calculation/qt/Frm_Calculs.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "plateforme/GrilleWidget.h"
#include "radiators/CommandesFeuille.h"
#include "radiators/EditionFeuille.h"
#include "radiators/FeuilleRadiateurs.h"
#include "plateforme/DialoguesQt.h"
#include "radiators/qt/Frm_Pagination.h"
#include "radiators/qt/Frm_RadiateursCalculs.h"
#include "shared/ChampsCellule.h"
#include "socle/ChampsFichier.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "FiltreEvenements.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Qt's toStdString gives UTF-8, the same form as the accented literals and the grid texts it is
// compared with.
std::string T(const QString& texte) { return texte.toStdString(); }

// The main window with its calculation and the sheet window's hooks; the sheet goes with the main
// window at the end.
class BancFeuille : public BancHydravex {
public:
    // The hooks are static, so they outlive each test. They are installed here, and a test that
    // needs others replaces them afterwards through DéfinitRappels.
    BancFeuille() { InstalleFeuilleRadiateursCalculs(); }
    ~BancFeuille()
    {
        // Both sets of hooks are emptied before the next test starts. The callbacks a test
        // installs capture its local variables by reference, and one left in place would be called
        // on variables that no longer exist.
        Form1::DéfinitFeuilleRadiateurs({});
        Frm_RadiateursCalculs::DéfinitRappels({});
    }

    // The shipped example opened and calculated `fois` times from the settings window.
    void ExempleCalculé(int fois)
    {
        // The order matters: the project is opened first, then the menu brings up the settings
        // window whose Command1 starts the calculation. With `fois` at 0 the example is open and
        // nothing is calculated; with 2 the second pass starts from the results of the first.
        Form1& f = Fenêtre();
        Ouvre(Exemple());
        f.MnuCalculs->trigger();
        for (int i = 0; i < fois; ++i) Frm_Calculs::instance().Command1->click();
    }
    // This is the calculation's own grid, the model. The grid on screen, FlexGrid[0]->grille(), is
    // a separate copy, so the tests read both to see that they agree. The one test that writes
    // here calls Actualise() before it reads the screen.
    Grille& Feuille() { return CalculsHydravex::instance().État().FeuilleRadiateurs; }
    // Asking for the instance makes the window when there is none, without showing it. A test of
    // existe() must therefore come before the first call to this method.
    Frm_RadiateursCalculs& Fenêtre2() { return Frm_RadiateursCalculs::instance(); }
    std::string Champ(const std::string& repère, int champ)
    {
        // The Repère text is turned into the drawing's column and row, and the field is read from
        // the project's cell data rather than from the sheet. An unknown Repère records a failure
        // and gives an empty text; ASSERT cannot be used here because it returns without a value.
        const auto cellule = CelluleDuRepère(repère);
        EXPECT_TRUE(cellule.has_value()) << repère;
        if (!cellule) return {};
        return LitChamp(v().DonnéesCellule, cellule->colonne, cellule->ligne, champ);
    }
    // The Repère texts of the sheet's radiators, in sheet order.
    std::vector<std::string> Repères()
    {
        // The list is in column order within each Repère row, so for the first row index 0 goes
        // with sheet column 3 and index 1 with column 4. The tests rely on this pairing when they
        // click column 4 and then read the fields of Repères().at(1).
        std::vector<std::string> repères;
        const Grille& g = Feuille();
        for (int ligne = 1; ligne < g.Rows(); ++ligne) {
            // Rows are recognised by the title in column 1, not by a fixed number, so a sheet with
            // several blocks of radiators gives them all. Row 0 is left out by the loop.
            if (g.TextMatrix(ligne, 1) != TitreLigne(DécalageRepère)) continue;
            // Both bounds are included. Only a cell holding a '/' counts as a Repère, which leaves
            // out the unused columns: the example gives five texts although the sheet is six
            // radiator columns wide.
            for (int c = PremièreColonneRadiateur; c <= DernièreColonneRadiateur; ++c)
                if (g.TextMatrix(ligne, c).find('/') != std::string::npos) repères.push_back(g.TextMatrix(ligne, c));
        }
        return repères;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> textes;
        for (const auto& m : faux.dialogues.messages) textes.push_back(m.texte);
        return textes;
    }
};

// A click of the mouse on a cell of the sheet as shown.
void CliqueCellule(Frm_RadiateursCalculs& w, int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton,
                   Qt::KeyboardModifiers touches = {})
{
    // The cell is scrolled into view before its rectangle is asked for, since the click needs a
    // place that is on screen. The ASSERT below leaves only this helper, so the calling test goes
    // on after the failure.
    GrilleWidget& g = *w.FlexGrid[0];
    g.ShowCell(ligne, colonne);
    const QRect cellule = g.RectangleCellule(ligne, colonne);
    ASSERT_FALSE(cellule.isEmpty()) << ligne << "," << colonne;
    // A Qt scroll area receives its mouse events on its viewport. The centre of the cell, given in
    // the coordinates of the grid widget, is therefore converted to the viewport's before the
    // click is sent there.
    QWidget* surface = g.vue()->viewport();
    const QPoint point = surface->mapFrom(&g, cellule.center());
    QTest::mouseClick(surface, bouton, touches, point);
}

}  // namespace

TEST(Frm_RadiateursCalculs, SesBoutonsSesOngletsEtSonAide)
{
    BancFeuille b;
    b.Fenêtre();
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    // The pairs are listed from left to right as the buttons stand, not by index: 0, 1, 4, 5, 2,
    // 6. The check on x() in the loop depends on that order.
    const std::vector<std::pair<int, const char*>> bulles = {
        {0, "Imprimer"},           {1, "Catalogues radiateurs (Ctrl + r)"}, {4, "Equilibrage hydraulique"},
        {5, "Courbe de régulation "}, {2, "Courbes de circulateur. "},      {6, "Vidéo d'aide"}};
    int gauchePrécédente = -1;
    for (const auto& [index, bulle] : bulles) {
        QPushButton* bouton = w.Command1[static_cast<std::size_t>(index)];
        ASSERT_NE(bouton, nullptr) << index;
        EXPECT_EQ(T(bouton->toolTip()), bulle);
        EXPECT_FALSE(bouton->icon().isNull()) << index;
        // Integer division drops the rest: 368 / 15 gives 24 pixels a side, and 120 / 15 gives 8
        // for the top.
        EXPECT_EQ(bouton->geometry().size(), QSize(368 / 15, 368 / 15));
        EXPECT_EQ(bouton->y(), 120 / 15);
        EXPECT_GT(bouton->x(), gauchePrécédente) << "de gauche à droite";
        gauchePrécédente = bouton->x();
    }
    // The array keeps an empty place at index 3, so a loop over all of Command1 has to allow for a
    // null pointer.
    EXPECT_EQ(w.Command1[3], nullptr) << "il n'y a pas de bouton 3";
    ASSERT_EQ(w.SSTab3Onglets->count(), 2);
    EXPECT_EQ(T(w.SSTab3Onglets->tabText(0)), " Calcul des radiateurs");
    EXPECT_EQ(T(w.SSTab3Onglets->tabText(1)), "Récapitulation");
    EXPECT_EQ(T(w.TextAide->toPlainText()), "Aide");
    EXPECT_TRUE(w.TextAide->isReadOnly());
    EXPECT_FALSE(w.Text1->isVisible());
    // With this policy Qt delivers the right button to the box itself instead of turning it into a
    // context menu. The right click that opens the catalogue from the edit box needs it.
    EXPECT_EQ(w.Text1->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_FALSE(w.isVisible()) << "faite sans être montrée";
}

TEST(Frm_RadiateursCalculs, CalculerLaConstruitLaMontreEtLaFermerLaCacheSansLaPerdre)
{
    BancFeuille b;
    b.ExempleCalculé(1);
    ASSERT_TRUE(Frm_RadiateursCalculs::existe()) << "le calcul l'a faite en la touchant";
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    EXPECT_TRUE(w.isVisible());
    // The text after << is evaluated only when the expectation fails, that is when there is at
    // least one message, so [0] is never read from an empty list. The same form is used in the
    // later tests.
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.Messages()[0];
    ASSERT_EQ(b.Repères().size(), 5u);
    EXPECT_EQ(w.FlexGrid[0]->grille().Rows(), 22);
    EXPECT_EQ(w.FlexGrid[0]->grille().TextMatrix(6, 1), "Radiateur ");
    EXPECT_EQ(w.FlexGrid[0]->grille().TextMatrix(2, 3), b.Feuille().TextMatrix(2, 3)) << "la copie du modèle";
    EXPECT_FALSE(w.Picture1->isVisible()) << "le bandeau est caché";
    // After a single pass the balancing can be asked for, while the two curve buttons, 5 and 2,
    // wait for a balanced network. The test that calculates twice finds them enabled.
    EXPECT_TRUE(w.Command1[4]->isEnabled());
    EXPECT_FALSE(w.Command1[5]->isEnabled());
    EXPECT_FALSE(w.Command1[2]->isEnabled());

    const std::string modèle = w.FlexGrid[0]->grille().TextMatrix(8, 3);
    w.close();
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(Frm_RadiateursCalculs::existe());
    // The same address after close() shows that the window was hidden and not destroyed, which is
    // why references such as `w` stay usable after a close.
    EXPECT_EQ(&Frm_RadiateursCalculs::instance(), &w);
    EXPECT_EQ(w.FlexGrid[0]->grille().TextMatrix(8, 3), modèle);

    // The toolbar's button 28 shows the same sheet again.
    Form1& f = b.Fenêtre();
    ASSERT_TRUE(f.Command1[28]->isEnabled());
    f.Command1[28]->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.FlexGrid[0]->grille().TextMatrix(8, 3), modèle);
    EXPECT_EQ(b.Repères().size(), 5u);
}

TEST(Frm_RadiateursCalculs, LaLargeurSuitLesColonnesEtLAgrandissementEstRefusé)
{
    BancFeuille b;
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The sheet: 10 + 900 + 600 + 6 × 1866 twips, less 1500; the tabs 130 more; the window 130 more.
    const int grille = 10 + 900 + 600 + 6 * 1866 - 1500;
    // Worked through: 6 × 1866 is 11196, so `grille` is 11206 twips and the sheet 747 pixels wide.
    // The tabs take 11336 / 15 = 755 and the window with its frame 11466 / 15 = 764, each rounded
    // down on its own.
    EXPECT_EQ(w.FlexGrid[0]->width(), grille / 15);
    EXPECT_EQ(w.FlexGrid[0]->pos(), QPoint(60 / 15, 420 / 15));
    EXPECT_EQ(w.SSTab3->width(), (grille + 130) / 15);
    const int largeur = w.width();
    EXPECT_EQ(w.frameGeometry().width(), (grille + 260) / 15);
    // The two grids lie at exactly the same place, so changing tab only changes which of them is
    // visible.
    EXPECT_EQ(w.FlexGrid[1]->geometry(), w.FlexGrid[0]->geometry());
    EXPECT_EQ(w.TextAide->width(), w.FlexGrid[0]->width());

    // Both sizes are changed at once, to show that the width is put back while the height is the
    // user's. The short wait lets the resize events be handled before the width is read.
    w.resize(largeur + 200, w.height() + 90);
    QTest::qWait(20);
    EXPECT_EQ(w.width(), largeur) << "la largeur revient à celle des colonnes";
    // The heights follow the window's, frame included: the help line 1500 twips above its bottom.
    const int hauteur = (w.frameGeometry().height()) * 15;
    // The frame's height is turned back into twips before the subtraction. With a frame 600 pixels
    // high, 9000 twips, the help line starts at 7500 / 15 = 500 and the sheet is 6500 / 15 = 433
    // pixels high.
    EXPECT_EQ(w.TextAide->geometry(), QRect(80 / 15, (hauteur - 1500) / 15, grille / 15, 930 / 15));
    EXPECT_EQ(w.FlexGrid[0]->height(), (hauteur - 2500) / 15);

    w.setWindowState(Qt::WindowMaximized);
    QTest::qWait(20);
    EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.width(), largeur);
}

TEST(Frm_RadiateursCalculs, UneListeDuPanneauEtOuvrirLaCachentSansJamaisLaFaire)
{
    BancFeuille b;
    Form1& f = b.Fenêtre();
    // Open before any calculation: nothing to hide, and no sheet made only to be hidden.
    b.Ouvre(b.Exemple());
    // This has to be checked before Fenêtre2() is called, as that call would make the window
    // itself.
    EXPECT_FALSE(Frm_RadiateursCalculs::existe());

    f.MnuCalculs->trigger();
    Frm_Calculs::instance().Command1->click();
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    ASSERT_TRUE(w.isVisible());

    // A valve chosen in the panel's list for the cell of the first radiator.
    const auto cellule = CelluleDuRepère(b.Repères().at(0));
    ASSERT_TRUE(cellule);
    f.SélectionneCellule(cellule->colonne, cellule->ligne);
    QComboBox* robinets = f.Frame1->Combo2[0];
    ASSERT_GT(robinets->count(), 1);
    // The choice must differ from the present one to be a real edit: index 2 when 1 is current,
    // otherwise 1.
    const int autre = robinets->currentIndex() == 1 ? 2 : 1;
    robinets->setCurrentIndex(autre);
    // Qt emits activated only for a choice made by the user; setCurrentIndex alone does not. The
    // signal is sent by hand so that the panel reacts as to a real choice in the list.
    emit robinets->activated(autre);
    EXPECT_FALSE(w.isVisible()) << "la feuille ne correspond plus aux saisies";

    // click() does nothing on a disabled button, so button 28 is enabled by hand to bring the
    // sheet back whatever state the edit left it in.
    f.Command1[28]->setEnabled(true);
    f.Command1[28]->click();
    ASSERT_TRUE(w.isVisible());
    // Open hides it before its dialog; a cancel changes nothing else.
    b.faux.dialogues.réponsesOuverture = {std::nullopt};
    f.MnuOuvrir->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(Frm_RadiateursCalculs::existe());
}

TEST(Frm_RadiateursCalculs, NouveauCacheLaFeuilleDuProjetQuitté)
{
    BancFeuille b;
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    ASSERT_TRUE(w.isVisible());
    // New, its question answered "Non": an empty drawing, and no sheet of the project left.
    b.faux.dialogues.réponsesMessages = {RéponseMessage::Non};
    b.Fenêtre().MnuNouveau->trigger();
    // The empty path shows that New went through to its end, so the sheet is hidden by a completed
    // New and not by one given up at its question.
    EXPECT_EQ(b.v().CheminFichierProjet, "");
    EXPECT_FALSE(w.isVisible()) << "la feuille du projet quitté reste à l'écran";
    EXPECT_TRUE(Frm_RadiateursCalculs::existe());
}

TEST(Frm_RadiateursCalculs, LOngletRécapitulationLaRemplitEtRevenirRendLesBoutons)
{
    BancFeuille b;
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    std::vector<std::string> aidesVues;
    // The waiting text is replaced before setCurrentIndex returns, so reading the box afterwards
    // would miss it. The filter notes the text at each paint instead, on the viewport because that
    // is where the text edit paints. It is declared after `aidesVues`, which it fills by
    // reference, and so goes before it.
    FiltreÉvénements peint(w.TextAide->viewport(), QEvent::Paint, [&] { aidesVues.push_back(T(w.TextAide->toPlainText())); });
    w.SSTab3Onglets->setCurrentIndex(1);
    EXPECT_TRUE(w.FlexGrid[1]->isVisible());
    EXPECT_FALSE(w.FlexGrid[0]->isVisible());
    const Grille& récap = w.FlexGrid[1]->grille();
    ASSERT_GT(récap.Rows(), 3);
    // The first radiator's brand has its line in the summary.
    const std::string marque = b.Feuille().TextMatrix(6, 3);
    // An empty text is found in any string, so the search below would succeed without proving
    // anything if the brand were blank.
    ASSERT_FALSE(CelluleVide(marque));
    bool ligne = false;
    for (int l = 0; l < récap.Rows(); ++l)
        for (int c = 0; c < récap.Cols(); ++c) ligne = ligne || récap.TextMatrix(l, c).find(SansBlancs(marque)) != std::string::npos;
    EXPECT_TRUE(ligne) << marque;
    EXPECT_EQ(récap.Rows(), CalculsHydravex::instance().État().Récapitulation.Rows());
    EXPECT_TRUE(std::find(aidesVues.begin(), aidesVues.end(), std::string(TexteAttenteRécapitulation)) != aidesVues.end())
        << "le texte d'attente se voit pendant la récapitulation";
    EXPECT_EQ(T(w.TextAide->toPlainText()), "");
    // The summary disables the buttons that act on the sheet and leaves printing and the help
    // video.
    for (int i : {1, 4, 5, 2}) EXPECT_FALSE(w.Command1[static_cast<std::size_t>(i)]->isEnabled()) << i;
    EXPECT_TRUE(w.Command1[0]->isEnabled());
    EXPECT_TRUE(w.Command1[6]->isEnabled());

    w.SSTab3Onglets->setCurrentIndex(0);
    // All four come back enabled, including 5 and 2, which a single calculation leaves disabled:
    // the return to the first tab does not restore an earlier state.
    for (int i : {1, 4, 5, 2}) EXPECT_TRUE(w.Command1[static_cast<std::size_t>(i)]->isEnabled()) << i;
    EXPECT_TRUE(w.FlexGrid[0]->isVisible());
}

TEST(Frm_RadiateursCalculs, EntréeDeuxFoisDansLaBoîteDimensionneDeuxFois)
{
    BancFeuille b;
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::string repère = b.Repères().at(0);
    const std::string débitAvant = b.Feuille().TextMatrix(11, 3);
    const std::string modèleAvant = b.Feuille().TextMatrix(8, 3);
    ASSERT_NE(modèleAvant.find(" - "), std::string::npos) << modèleAvant;

    // A click on the To row opens the box over the Modèle cell, the count selected.
    CliqueCellule(w, 9, 3);
    ASSERT_TRUE(w.Text1->isVisible());
    // The sheet's text may start with a space that the box does not show, hence the start at 1 or
    // 0 here and in the next check. For \" 12 - X\" the box holds \"12 - X\", \" - \" is found at
    // 3, and the selection is 3 - 1 = 2 characters, \"12\".
    EXPECT_EQ(T(w.Text1->text()), std::string(modèleAvant.substr(modèleAvant[0] == ' ' ? 1 : 0)));
    EXPECT_EQ(T(w.Text1->selectedText()), modèleAvant.substr(modèleAvant[0] == ' ' ? 1 : 0, modèleAvant.find(" - ") - (modèleAvant[0] == ' ' ? 1 : 0)));
    // The cell's rectangle is relative to the grid; adding the grid's position puts it in the
    // coordinates of the box's geometry. The click was on row 9, but the box belongs over row 8.
    EXPECT_TRUE(w.Text1->geometry().intersects(w.FlexGrid[0]->RectangleCellule(8, 3).translated(w.FlexGrid[0]->pos())));

    // Only the count changes: what follows it, from \" - \" on, is taken from the first text. With
    // \" 12 - X\" and \"20\" the keys typed are \"20 - X\", and selecting everything first makes
    // them replace the old content.
    const auto tape = [&](const char* nombre) {
        w.Text1->setFocus();
        w.Text1->selectAll();
        QTest::keyClicks(w.Text1, QString::fromUtf8(nombre) + QString::fromStdString(modèleAvant.substr(modèleAvant.find(" - "))));
        QTest::keyClick(w.Text1, Qt::Key_Return);
    };
    tape("20");
    EXPECT_TRUE(w.Text1->isVisible()) << "Entrée laisse la boîte ouverte";
    // The flow and the cell's field after the first Enter are kept as the reference for the second
    // one. Comparing only with the starting flow would not show that the column was sized again.
    const std::string débit1 = b.Feuille().TextMatrix(11, 3);
    const std::string champ1 = b.Champ(repère, DébitRéelRadiateur);
    EXPECT_EQ(b.Feuille().TextMatrix(8, 3).find("20 - "), 0u) << b.Feuille().TextMatrix(8, 3);
    EXPECT_NE(débit1, débitAvant);
    tape("18");
    EXPECT_EQ(b.Feuille().TextMatrix(8, 3).find("18 - "), 0u) << b.Feuille().TextMatrix(8, 3);
    EXPECT_NE(b.Feuille().TextMatrix(11, 3), débit1) << "dimensionnée une seconde fois";
    EXPECT_NE(b.Champ(repère, DébitRéelRadiateur), champ1) << "le champ 53 suit";
    EXPECT_EQ(w.FlexGrid[0]->grille().TextMatrix(8, 3), b.Feuille().TextMatrix(8, 3)) << "l'écran montre le modèle";
    // The flag is down again once the entry has been handled.
    EXPECT_FALSE(b.v().RecalculColonne);
}

TEST(Frm_RadiateursCalculs, UnClicDroitPendantLeChargementDUnCatalogueNeFaitRien)
{
    BancFeuille b;
    bool chargement = true;
    int ouvertures = 0;
    std::optional<ModeCatalogue> mode;
    Frm_RadiateursCalculs::Rappels rappels;
    rappels.Catalogue = [&](ModeCatalogue m) {
        ++ouvertures;
        mode = m;
    };
    // `chargement` is captured by reference, so the test ends the loading simply by changing it,
    // without installing the hooks again.
    rappels.ChargementCatalogue = [&] { return chargement; };
    Frm_RadiateursCalculs::DéfinitRappels(rappels);
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::string repère = b.Repères().at(1);
    const std::string choix = b.Champ(repère, RadiateurChoisi);
    ASSERT_FALSE(choix.empty());

    // Both kinds of right click are tried while loading: the plain one, which would open the
    // catalogue, and the one with Ctrl, which would clear the radiator. Neither may act.
    CliqueCellule(w, 6, 4, Qt::RightButton);
    CliqueCellule(w, 8, 4, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(ouvertures, 0);
    EXPECT_EQ(b.Champ(repère, RadiateurChoisi), choix) << "Ctrl + clic droit n'a rien effacé";
    EXPECT_FALSE(b.Feuille().TextMatrix(6, 4).empty());

    // Once loaded: the browser beside the sheet, modal, then the column sized; Ctrl clears.
    chargement = false;
    CliqueCellule(w, 6, 4, Qt::RightButton);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(mode, ModeCatalogue::ClicDroit);
    CliqueCellule(w, 8, 4, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(ouvertures, 1);
    // The clearing is checked in three places: the model, the grid on screen and the field of the
    // drawing's cell.
    EXPECT_TRUE(CelluleVide(b.Feuille().TextMatrix(6, 4)));
    EXPECT_TRUE(CelluleVide(w.FlexGrid[0]->grille().TextMatrix(8, 4)));
    EXPECT_TRUE(CelluleVide(b.Champ(repère, RadiateurChoisi)));

    // Ctrl + r: the catalogues, as the button.
    w.activateWindow();
    // activateWindow is a request to the window system; this sets Qt's own active window at once,
    // before the key is sent.
    QApplication::setActiveWindow(&w);
    QTest::keyClick(w.FlexGrid[0]->vue(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(ouvertures, 2);
    EXPECT_EQ(mode, ModeCatalogue::Bouton);

    // A right click in the edit box: the browser without modality, the box usable again after.
    CliqueCellule(w, 8, 3);
    ASSERT_TRUE(w.Text1->isVisible()) << w.État().Text1.Visible << " " << b.Feuille().Row() << "," << b.Feuille().Col()
                                      << " " << w.État().LigneEdition << "," << w.État().ColonneEdition;
    QTest::mouseClick(w.Text1, Qt::RightButton);
    EXPECT_EQ(ouvertures, 3);
    EXPECT_EQ(mode, ModeCatalogue::SansModalité);
    // The box must be enabled again when the catalogue callback returns, or the user could not go
    // on typing in it.
    EXPECT_TRUE(w.Text1->isEnabled());
    EXPECT_TRUE(w.Text1->isVisible());
}

TEST(Frm_RadiateursCalculs, UnBoutonSansSaFenêtreLeDitEtLesAutresFinissentParLEtapeFinale)
{
    BancFeuille b;
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    // No callback for the video is set at this point, so the button answers with a message instead
    // of doing nothing.
    w.Command1[6]->click();
    ASSERT_EQ(b.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.faux.dialogues.messages[0].texte, MessageApplicationAbsente);
    EXPECT_EQ(b.faux.dialogues.messages[0].titre, "Calorvane");
    EXPECT_EQ(b.faux.dialogues.messages[0].icône, IcôneMessage::Critique);

    int vidéos = 0;
    Frm_RadiateursCalculs::Rappels rappels;
    rappels.VidéoAide = [&] { ++vidéos; };
    // The whole set of callbacks is replaced, not just the video's. The window already exists
    // here, which shows that a button looks up its callback when clicked and not when the window
    // is made.
    Frm_RadiateursCalculs::DéfinitRappels(rappels);
    w.Command1[6]->click();
    EXPECT_EQ(vidéos, 1);
    EXPECT_EQ(b.faux.dialogues.messages.size(), 1u);
}

TEST(Frm_RadiateursCalculs, CalculerDeuxFoisSurLExempleVaJusquAuBout)
{
    BancFeuille b;
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    ASSERT_TRUE(w.isVisible());
    // The second pass shows its progress on the sheet's strip and caption.
    std::vector<std::string> légendes;
    // This runs while the calculation lets events through, the only time the strip can be seen,
    // since it is hidden again before click() returns. The captions are kept and searched
    // afterwards.
    b.faux.événements.pendant = [&] {
        if (w.Picture1->isVisible() && w.Label1->isVisible()) légendes.push_back(T(w.Label1->text()));
    };
    Frm_Calculs::instance().Command1->click();
    // The callback holds references to local variables of this test, so it is removed as soon as
    // the pass is over.
    b.faux.événements.pendant = nullptr;
    EXPECT_TRUE(std::any_of(légendes.begin(), légendes.end(),
                            [](const std::string& l) { return l.rfind("Lecture du réseau : ", 0) == 0; }))
        << légendes.size();
    EXPECT_FALSE(w.Picture1->isVisible()) << "le bandeau est caché à la fin";
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.Messages()[0];
    EXPECT_TRUE(w.isVisible());
    const std::vector<std::string> repères = b.Repères();
    ASSERT_EQ(repères.size(), 5u);
    for (const std::string& repère : repères) {
        EXPECT_FALSE(CelluleVide(b.Champ(repère, DébitRéelRadiateur))) << repère;
        EXPECT_FALSE(CelluleVide(b.Champ(repère, TempératureRetourRadiateur))) << repère;
        EXPECT_FALSE(CelluleVide(b.Champ(repère, PressionÉquilibrage))) << repère;
        EXPECT_FALSE(CelluleVide(b.Champ(repère, KVÉquilibrage))) << repère;
        EXPECT_FALSE(CelluleVide(b.Champ(repère, PressionDisponible))) << repère;
    }
    // The sheet shows the balancing, the curve buttons are enabled by the pass's end.
    EXPECT_FALSE(CelluleVide(w.FlexGrid[0]->grille().TextMatrix(18, 3)));
    EXPECT_TRUE(w.Command1[5]->isEnabled());
    EXPECT_TRUE(w.Command1[2]->isEnabled());
    // The toolbar's buttons 23 to 29, both included, become available with the results.
    for (int bouton = 23; bouton <= 29; ++bouton) EXPECT_TRUE(b.Fenêtre().Command1[bouton]->isEnabled()) << bouton;
}

TEST(Frm_RadiateursCalculs, LEquilibrageRefuseUneSaisieFausseLaCacheEtUneFoisCorrigéeVaJusquAuBout)
{
    BancFeuille b;
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    Form1& f = b.Fenêtre();
    ASSERT_TRUE(w.isVisible());
    const std::vector<std::string> repères = b.Repères();
    ASSERT_EQ(repères.size(), 5u);
    // One calculation leaves the balancing pressure empty. Without this check the filled values at
    // the end would not prove that the balancing button produced them.
    for (const std::string& repère : repères) ASSERT_TRUE(CelluleVide(b.Champ(repère, PressionÉquilibrage))) << repère;

    // A radiator's room without its heat loss: Calculer's input check refuses it, the sheet is
    // unloaded (hidden) and nothing is calculated.
    const auto cellule = CelluleDuRepère(repères[2]);
    ASSERT_TRUE(cellule);
    GrilleDonnéesCellule& données = b.v().DonnéesCellule;
    // The value is kept so that the same cell can be mended later; \"0\" is what the input check
    // refuses.
    const std::string pertes = LitChamp(données, cellule->colonne, cellule->ligne, DéperditionsLocal);
    EcritChamp(données, cellule->colonne, cellule->ligne, DéperditionsLocal, "0");
    w.Command1[4]->click();
    ASSERT_EQ(b.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.faux.dialogues.messages[0].texte.rfind("Erreur de saisie constatée sur cette cellule", 0), 0u)
        << b.faux.dialogues.messages[0].texte;
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(Frm_RadiateursCalculs::existe());
    // The faulty cell is the third radiator's, and the first has no result either: the check comes
    // before any balancing, not radiator by radiator.
    EXPECT_TRUE(CelluleVide(b.Champ(repères[0], PressionÉquilibrage)));
    // A refusal must also lower this flag, as the second attempt below starts from the same
    // calculation object.
    EXPECT_FALSE(CalculsHydravex::instance().CalculEnCours());

    // Mended: the balancing runs the whole pass, balances every radiator and enables the toolbar.
    EcritChamp(données, cellule->colonne, cellule->ligne, DéperditionsLocal, pertes);
    f.Command1[28]->click();
    ASSERT_TRUE(w.isVisible());
    // The refusal's message is removed so that the checks below count only what comes after it,
    // including the single message of the incomplete sheet.
    b.faux.dialogues.messages.clear();
    w.Command1[4]->click();
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.Messages()[0];
    for (const std::string& repère : repères) {
        EXPECT_FALSE(CelluleVide(b.Champ(repère, PressionÉquilibrage))) << repère;
        EXPECT_FALSE(CelluleVide(b.Champ(repère, KVÉquilibrage))) << repère;
        EXPECT_FALSE(CelluleVide(b.Champ(repère, PressionDisponible))) << repère;
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(CelluleVide(w.FlexGrid[0]->grille().TextMatrix(18, 3))) << "l'écran montre l'équilibrage";
    for (int bouton = 23; bouton <= 29; ++bouton) EXPECT_TRUE(f.Command1[bouton]->isEnabled()) << bouton;
    EXPECT_TRUE(w.Command1[5]->isEnabled());
    EXPECT_TRUE(f.Frame1->isEnabled());
    EXPECT_FALSE(CalculsHydravex::instance().CalculEnCours());

    // An incomplete sheet: the message, nothing run.
    const Grille& g = b.Feuille();
    // Only the model is emptied here; Actualise() then brings the blank to the screen, as the next
    // check shows.
    b.Feuille().SetTextMatrix(8, 4, "");
    w.Actualise();
    EXPECT_TRUE(CelluleVide(w.FlexGrid[0]->grille().TextMatrix(8, 4)));
    w.Command1[4]->click();
    ASSERT_EQ(b.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.faux.dialogues.messages[0].texte, MessageSaisieErronée);
    EXPECT_EQ(b.faux.dialogues.messages[0].titre, "Hydravex");
    // The error flag is down again after the message, so it does not weigh on a later run.
    EXPECT_FALSE(b.v().ErreurFeuilleRadiateurs);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(g.TextMatrix(8, 4), "");
}

TEST(Frm_RadiateursCalculs, ImprimerAnnuléNeChangeRienEtUnEchecSeDitOùIlSeProduit)
{
    BancFeuille b;
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The page counter is a file in the bench's folder. Its presence tells whether printing got as
    // far as the numbering.
    const std::filesystem::path compteur = b.dossier.Chemin() / "NuméroPagination";
    // The click puts the current cell on a known place with the edit box open, so that a cancelled
    // print which moved the cell or scrolled the sheet would show.
    CliqueCellule(w, 9, 4);
    ASSERT_TRUE(w.Text1->isVisible());
    const int ligne = b.Feuille().Row();
    const int colonne = b.Feuille().Col();
    const int haut = w.FlexGrid[0]->grille().TopRow();

    // The printer dialog cancelled: nothing printed, read or written.
    b.faux.imprimante.réponsesDialogue = {false};
    w.Command1[0]->click();
    EXPECT_TRUE(b.faux.imprimante.actions.empty());
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.Messages()[0];
    EXPECT_FALSE(std::filesystem::exists(compteur));
    EXPECT_EQ(b.Feuille().Row(), ligne);
    EXPECT_EQ(b.Feuille().Col(), colonne);
    EXPECT_EQ(w.FlexGrid[0]->grille().Row(), ligne);
    EXPECT_EQ(w.FlexGrid[0]->grille().TopRow(), haut);
    // 0 stands for the sheet and 1 for the summary, following the tab; the print must leave it as
    // it was.
    EXPECT_EQ(w.État().GrilleCourante, 0);

    // The summary printed unseen, numbered from 1; a printer failing mid-job is told at once.
    w.SSTab3Onglets->setCurrentIndex(1);
    b.faux.imprimante.réponsesDialogue = {true};
    w.Command1[0]->click();
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.Messages()[0];
    const auto imprimé = [&](const std::string& texte) {
        return std::any_of(b.faux.imprimante.actions.begin(), b.faux.imprimante.actions.end(),
                           [&](const ActionImpression& a) { return a.genre == ActionImpression::Genre::Texte && a.texte == texte; });
    };
    EXPECT_TRUE(imprimé("Récapitulation des radiateurs à eau chaude."));
    EXPECT_TRUE(std::filesystem::exists(compteur));
    EXPECT_EQ(w.État().GrilleCourante, 1);

    b.faux.imprimante.réponsesDialogue = {true};
    b.faux.imprimante.genreEnÉchec = ActionImpression::Genre::Image;
    // The fake printer fails at the second image, not at the start, so the failure comes inside a
    // job already begun. The message must then be the failure's own and not the one for an absent
    // application.
    b.faux.imprimante.occurrenceEnÉchec = 2;
    w.Command1[0]->click();
    ASSERT_EQ(b.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_NE(b.faux.dialogues.messages[0].texte, MessageApplicationAbsente);
    EXPECT_TRUE(w.isVisible());
}

// ---- On a real X11 display with a window manager (ctest runs these under xvfb-run and openbox;
// offscreen they are skipped): the desktop's stacking and focus. ----

namespace {

// The desktop's windows from the bottom up, as the window manager stacks them.
std::vector<WId> Empilement()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished();
    const QString sortie = QString::fromLatin1(xprop.readAllStandardOutput());
    std::vector<WId> fenêtres;
    // The window numbers follow the first '#'. From \"window id # 0x200003, 0x400005\" the loop
    // keeps 0x200003 then 0x400005, base 16 accepting the 0x. When xprop gives nothing, the list
    // is empty and the callers find no window.
    const QString liste = sortie.section(QLatin1Char('#'), 1);
    for (const QString& id : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) fenêtres.push_back(id.trimmed().toULongLong(nullptr, 16));
    return fenêtres;
}

bool AuDessusDe(const QWidget& haut, const QWidget& bas)
{
    const std::vector<WId> pile = Empilement();
    const auto h = std::find(pile.begin(), pile.end(), haut.winId());
    const auto b = std::find(pile.begin(), pile.end(), bas.winId());
    // The list runs from the bottom up, so a later place means nearer the user. If either window
    // is missing the answer is false, and a wait on this function goes on until its time is out.
    return h != pile.end() && b != pile.end() && h > b;
}

// The state is read from the window's X11 property, not from Qt's flags, because it is the window
// manager's view that decides the stacking.
bool GardéeAuDessus(const QWidget& w)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w.winId()), QStringLiteral("_NET_WM_STATE")});
    xprop.waitForFinished();
    return xprop.readAllStandardOutput().contains("_NET_WM_STATE_ABOVE");
}

}  // namespace

TEST(SurX11, LesMessagesEtDialoguesPassentDevantLaFeuilleQuiResteOùOnLaMise)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "hors d'un affichage X11";
    BancFeuille b;
    b.ExempleCalculé(1);
    Frm_RadiateursCalculs& w = b.Fenêtre2();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The window manager answers in its own time, so its effects are waited for, up to 3 seconds,
    // rather than checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return GardéeAuDessus(w); }, 3000));
    // The user moves the sheet, then works in the main window.
    w.move(w.pos() + QPoint(40, 30));
    // The move must have settled before the position is read, as `place` is compared with the
    // final position at the end of the test.
    QTest::qWait(300);
    const QPoint place = w.frameGeometry().topLeft();
    b.Fenêtre().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &b.Fenêtre(); }, 3000));

    // A question of the main window (the real message box), and an editor that is a dialog of
    // its own: above the sheet, with the keyboard.
    DialoguesQt dialogues(QStringLiteral("Hydravex"));
    // Each case opens its dialog in its own way and calls `vérifie` while it is up, so the loop
    // below can apply the same checks to all three.
    struct Cas {
        const char* nom;
        std::function<void(std::function<void(QWidget&)>)> ouvre;
    };
    const Cas cas[] = {
        {"question", [&](std::function<void(QWidget&)> vérifie) {
             // MsgBox blocks until it is answered, so the check is queued beforehand and runs
             // inside the box's own event loop. Closing the box at the end is what lets MsgBox
             // return.
             QTimer::singleShot(0, [&, vérifie] {
                 QWidget* boîte = nullptr;
                 static_cast<void>(QTest::qWaitFor([&] { return (boîte = QApplication::activeModalWidget()) != nullptr; }, 3000));
                 if (boîte) vérifie(*boîte);
                 if (boîte) boîte->close();
             });
             dialogues.MsgBox("Enregistrer les modifications ?", BoutonsMessage::OuiNonAnnuler, IcôneMessage::Question, "");
         }},
        // A modal dialog drawn as a tool window, as the colour dialog.
        {"dialogue outil", [&](std::function<void(QWidget&)> vérifie) {
             QDialog dialogue(&b.Fenêtre(), Qt::Tool);
             dialogue.resize(300, 200);
             QTimer::singleShot(0, [&, vérifie] {
                 vérifie(dialogue);
                 dialogue.close();
             });
             dialogue.exec();
         }},
        {"éditeur", [&](std::function<void(QWidget&)> vérifie) {
             QDialog éditeur(&b.Fenêtre());
             éditeur.resize(300, 200);
             // show() does not block, unlike exec(), so this dialog is checked directly and needs
             // no timer.
             éditeur.show();
             vérifie(éditeur);
             éditeur.close();
         }},
    };
    for (const Cas& c : cas) {
        // Without this marker a dialog that never appeared would leave the checks unrun and the
        // case would pass.
        bool vérifié = false;
        c.ouvre([&](QWidget& dialogue) {
            vérifié = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialogue)) << c.nom;
            EXPECT_TRUE(QTest::qWaitFor([&] { return AuDessusDe(dialogue, w); }, 3000)) << c.nom << " : caché sous la feuille";
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialogue; }, 3000))
                << c.nom << " : le clavier n'y est pas";
        });
        EXPECT_TRUE(vérifié) << c.nom;
        // The sheet must be kept above again once the dialog has gone, both for the user and for
        // the next case.
        EXPECT_TRUE(QTest::qWaitFor([&] { return GardéeAuDessus(w); }, 3000)) << c.nom << " : la feuille ne revient pas au-dessus";
    }

    // The sheet printed with its page numbering: the numbering dialog in front, the sheet where it was.
    b.faux.imprimante.réponsesDialogue = {true};
    bool pagination = false;
    // The timer is set before the print button is clicked because the numbering dialog blocks that
    // click. Its Command1 then ends the dialog and the printing goes on; another kind of dialog
    // leaves `pagination` false.
    QTimer::singleShot(0, [&] {
        QWidget* dialogue = nullptr;
        static_cast<void>(QTest::qWaitFor([&] { return (dialogue = QApplication::activeModalWidget()) != nullptr; }, 3000));
        auto* f = dynamic_cast<Frm_Pagination*>(dialogue);
        if (f == nullptr) return;
        pagination = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return AuDessusDe(*f, w); }, 3000)) << "pagination cachée sous la feuille";
        f->Command1->click();
    });
    w.Command1[0]->click();
    EXPECT_TRUE(pagination);
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.Messages()[0];
    QTest::qWait(300);
    // The user's placing of the sheet must survive the three dialogs and the print, whatever was
    // done meanwhile to its stacking.
    EXPECT_EQ(w.frameGeometry().topLeft(), place) << "la feuille a bougé";
    EXPECT_TRUE(QTest::qWaitFor([&] { return GardéeAuDessus(w); }, 3000));
}
