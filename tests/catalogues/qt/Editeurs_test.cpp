/*
 * Drives the editor windows with simulated clicks and keys, and checks the grid behind them, the
 * files they write and the messages they raise. The fixture gives a test its own suite folder and
 * fake ports, so dialogs are answered from lists filled beforehand and the clipboard is a plain
 * string. Typing goes to the box Text1 laid over a cell; the text reaches the grid when the user
 * leaves the cell or when saving or closing takes it. Modal windows block the call that opens
 * them, so tests that open one first queue a timer to work inside it.
 */
#include "catalogues/qt/Bibliotheques.h"
#include "catalogues/qt/EditeurGrille.h"
#include "catalogues/qt/Frm_BibliothequeRobinetsRadiateurs.h"
#include "catalogues/qt/Frm_BibliothequeTubes.h"
#include "catalogues/qt/Frm_Tarif.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/Frm_ListeLocaux.h"
#include "plateforme/GrilleWidget.h"
#include "shared/FichierCatalogue.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A suite folder of its own (CALORVANE_SUITE) and the fakes, for one test; the windows destroyed
// before the fakes go away.
class Éditeurs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // getenv returned.
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienne_ = ancienne;
        ::setenv("CALORVANE_SUITE", suite.Chemin().c_str(), 1);
        // The fakes take effect here, before a test creates its first window, and stay until
        // TearDown resets the optional.
        installation_.emplace(faux.ports());
    }
    void TearDown() override
    {
        // The order matters: the windows go first, while the ports they may still call are
        // installed, then the library hooks, then the ports.
        Frm_Tarif::détruitInstance();
        Frm_BibliothequeTubes::détruitInstance();
        Frm_BibliothequeRobinetsRadiateurs::détruitInstance();
        Form1::détruitInstance();
        Frm_ListeLocaux::détruitInstance();
        // Undoes InstalleBibliothèques, so that the next test does not inherit its menu hooks.
        Form1::DéfinitBibliothèques({});
        installation_.reset();
        if (ancienne_) ::setenv("CALORVANE_SUITE", ancienne_->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
    }

    // Shows the catalogue editor and waits until it is on screen, since clicks need a laid-out
    // window. The check is an EXPECT because ASSERT only works in a function returning void.
    static Frm_BibliothequeRobinetsRadiateurs& Catalogue()
    {
        auto& f = Frm_BibliothequeRobinetsRadiateurs::instance();
        f.Charge();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }

    // A click on a cell of an editor's grid, as the user makes it.
    static void Clique(EditeurGrille& é, int ligne, int colonne)
    {
        GrilleWidget* w = é.FlexGrid1;
        // The cell is scrolled into view first, as one out of sight would have an empty rectangle.
        // An ASSERT failing here leaves this helper only, and the calling test goes on.
        w->ShowCell(ligne, colonne);
        const QRect r = w->RectangleCellule(ligne, colonne);
        ASSERT_FALSE(r.isEmpty()) << ligne << ", " << colonne;
        // The rectangle is in the coordinates of the grid widget, while the view's viewport is
        // what receives the mouse, hence the conversion.
        QTest::mouseClick(w->vue()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->vue()->viewport()->mapFrom(w, r.center()));
    }

    static void Tape(EditeurGrille& é, const QString& texte)
    {
        // The keys go to the box, wherever it stands, so a click or a move must have placed it
        // first. Only Latin-1 characters can be typed this way.
        for (const QChar c : texte) QTest::keyClick(é.Text1, c.toLatin1());
    }

    static std::string Texte(EditeurGrille& é, int ligne, int colonne)
    {
        // Reads the grid and not the box: text typed but not yet taken by its cell does not show
        // here.
        return é.grille().TextMatrix(ligne, colonne);
    }

    // Declared before installation_, and so destroyed after it: the installed ports never outlive
    // the fakes they were made from.
    DossierTemporaire suite;
    PortsFactices faux;

private:
    // Empty when the variable was not set at all, in which case TearDown removes it instead of
    // setting it to an empty text.
    std::optional<std::string> ancienne_;
    std::optional<InstallationPorts> installation_;
};

}  // namespace

TEST_F(Éditeurs, LesMenusEtLeurTitre)
{
    auto& f = Catalogue();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Fichiers de radiateurs à eau chaude."));
    EXPECT_EQ(f.Mnu_OuvrirRacSortie->text(), QString::fromUtf8("Ouvrir  un fichier raccord de sortie"));
    EXPECT_EQ(f.Mnu_CopierColler->text(), QString::fromUtf8("Copier/Coller  la cellule à gauche"));
    // "Enregistrer Sous" is disabled in the catalogue editor and enabled in the pipe editor,
    // checked further down.
    EXPECT_FALSE(f.Mnu_EnregistrerSous->isEnabled());
    for (QAction* a : {f.Mnu_NouveauRad, f.Mnu_Enregistrer, f.Mnu_Coller, f.MnuInsérer})
        EXPECT_TRUE(a->shortcut().isEmpty());
    // The box waits for the first click.
    EXPECT_FALSE(f.Éditeur->Text1->isVisible());

    auto& t = Frm_BibliothequeTubes::instance();
    t.Charge();
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8(" Fichier tubes."));
    EXPECT_EQ(t.Mnu_EnregistrerSous->text(), QStringLiteral("Enregistrer Sous"));
    EXPECT_TRUE(t.Mnu_EnregistrerSous->isEnabled());
}

TEST_F(Éditeurs, UneFormuleDansLeCatalogue)
{
    auto& f = Catalogue();
    EditeurGrille& é = *f.Éditeur;
    Clique(é, 12, 1);
    ASSERT_TRUE(é.Text1->isVisible());
    ASSERT_TRUE(é.Text1->hasFocus() || QApplication::focusWidget() == é.Text1);
    Tape(é, "=2*3");
    QTest::keyClick(é.Text1, Qt::Key_Return);
    // Enter computes the formula, stores the result in place of the text and moves the box one row
    // down. The next typing therefore goes to row 13 without a click.
    EXPECT_EQ(Texte(é, 12, 1), "6");
    EXPECT_EQ(é.grille().Row(), 13);
    EXPECT_TRUE(f.Logique().Édition.FichierModifié);

    Tape(é, "=1/0");
    QTest::keyClick(é.Text1, Qt::Key_Return);
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Erreur : Division par zéro détectée.");
    EXPECT_EQ(faux.dialogues.messages[0].titre, "Erreur de calcul");
    EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Exclamation);
    // A formula that fails stays in the box for the user to correct: the cell is not written and
    // the row does not move.
    EXPECT_EQ(é.Text1->text(), QStringLiteral("=1/0"));
    EXPECT_EQ(Texte(é, 13, 1), "");
    EXPECT_EQ(é.grille().Row(), 13);
}

TEST_F(Éditeurs, LesTouchesDeLaBoîte)
{
    auto& f = Catalogue();
    EditeurGrille& é = *f.Éditeur;
    Clique(é, 10, 2);
    Tape(é, "15x21");
    QTest::keyClick(é.Text1, Qt::Key_Down);
    EXPECT_EQ(Texte(é, 10, 2), "15x21");
    EXPECT_EQ(é.grille().Row(), 11);
    // Left at the start of the text goes to the left cell, with the caret at the end.
    Tape(é, "9");
    QTest::keyClick(é.Text1, Qt::Key_Left);
    EXPECT_EQ(é.grille().Col(), 1);
    EXPECT_EQ(Texte(é, 11, 2), "9");
    EXPECT_EQ(é.Text1->cursorPosition(), é.Text1->text().size());
    // Ctrl alone loads the left cell, the clipboard is left alone.
    faux.pressePapiers.texte = "presse-papiers";
    QTest::keyClick(é.Text1, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(é.Text1->text(), QString::fromUtf8("Prix (€ HT) : "));
    EXPECT_EQ(faux.pressePapiers.texte, "presse-papiers");
    // Esc hides the box, whose text stays pending for its cell only.
    QTest::keyClick(é.Text1, Qt::Key_Escape);
    EXPECT_FALSE(é.Text1->isVisible());
    EXPECT_TRUE(f.isVisible());
    // The arrow goes to the grid's view, as the box is hidden. Leaving row 11 is what stores the
    // pending text, in row 11 and not in the row reached.
    QTest::keyClick(é.FlexGrid1->vue(), Qt::Key_Down);
    EXPECT_EQ(Texte(é, 11, 1), "Prix (€ HT) : ");
    EXPECT_EQ(Texte(é, 12, 1), "");
    // A refused character is refused with the panel's message.
    Clique(é, 12, 1);
    QTest::keyClick(é.Text1, '"');
    EXPECT_EQ(é.Text1->text(), QString());
    EXPECT_EQ(faux.dialogues.messages.back().texte,
              "Les caractères §, £ et \" ne sont pas autorisés dans cette saisie.");
    // Pasted quotes go.
    faux.pressePapiers.texte = "Ø 15\"";
    // Pasting drops the quote and keeps the rest, whereas the same character typed is refused with
    // a message.
    f.Mnu_Coller->trigger();
    EXPECT_EQ(é.Text1->text(), QString::fromUtf8("Ø 15"));
    // A scroll hides the box; its text stays pending for its cell.
    é.FlexGrid1->barreVerticale()->setValue(5);
    EXPECT_FALSE(é.Text1->isVisible());
    // A click elsewhere stores the text that the scroll had hidden, in row 12 where it was typed.
    Clique(é, 20, 1);
    EXPECT_EQ(Texte(é, 12, 1), "Ø 15");
}

TEST_F(Éditeurs, LeTarifOuvertParUneToucheRendSaListe)
{
    auto& f = Catalogue();
    f.Mnu_NouveauRad->trigger();
    EditeurGrille& é = *f.Éditeur;
    Grille& g = é.grille();
    // The price table is built from these cells. Its counts go 6, then 8, in keeping with the 6 of
    // row 13 and the 2 of row 14.
    g.SetTextMatrix(6, 1, "600");
    g.SetTextMatrix(12, 1, "20");
    g.SetTextMatrix(13, 1, "6");
    g.SetTextMatrix(14, 1, "2");
    bool vu = false;
    // Queued before the key press that opens the price window: that call returns only once the
    // window is closed, so the timer has to fire inside it. The lambda must end with the close, or
    // the key press would never return.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(Frm_Tarif::existe());
        Frm_Tarif& t = Frm_Tarif::instance();
        vu = t.isVisible();
        EXPECT_EQ(t.windowTitle(), QStringLiteral(" Tarif"));
        EXPECT_EQ(t.Éditeur->FlexGrid1->toolTip(),
                  QString::fromUtf8("Double clique dans la colonne du nombre d'éléments pour ajouter ou supprimer "
                                    "sur la ligne cliquée."));
        EXPECT_EQ(t.Text2->toPlainText(),
                  QString::fromUtf8("Si le prix est à l'élément, entrer son prix dans la ligne 1 et fermer la "
                                    "feuille.\nSinon entrer les prix dans les lignes nb correspondants à la "
                                    "fabrication et fermer la feuille.\n Double clique dans la colonne 1 pour "
                                    "modifier."));
        Grille& tg = t.Éditeur->grille();
        EXPECT_EQ(tg.Rows(), 20);
        EXPECT_EQ(tg.TextMatrix(2, 0), "6");
        EXPECT_EQ(tg.TextMatrix(0, 1), "Prix HT");
        EXPECT_EQ(t.pos(), f.frameGeometry().topLeft());
        // Line 2 (6 elements): a price typed with a point comes back with a comma, and Enter
        // moves down; line 3 gets a price the close will take without Enter.
        EditeurGrille& te = *t.Éditeur;
        Clique(te, 2, 1);
        // The decimal point turns into a comma in the table and back into a point in the list
        // handed over: 125.5, shown as 125,5, returns as 125.5.
        Tape(te, "125.5");
        QTest::keyClick(te.Text1, Qt::Key_Return);
        EXPECT_EQ(tg.TextMatrix(2, 1), "125,5");
        EXPECT_EQ(tg.Row(), 3);
        Tape(te, "130");
        t.close();
    });
    Clique(é, 14, 1);
    // Moving down from row 14 reaches row 15, the price row, and that alone opens the window.
    QTest::keyClick(é.Text1, Qt::Key_Down);
    EXPECT_TRUE(vu);
    EXPECT_FALSE(Frm_Tarif::existe());
    // One "count;price-" for each priced line, with no entry for the lines left empty. The 130 was
    // still in the box when the window closed.
    EXPECT_EQ(Texte(é, 15, 1), "6;125.5-8;130-");
    EXPECT_EQ(é.Text1->text(), QStringLiteral("6;125.5-8;130-"));
    EXPECT_TRUE(f.Logique().Édition.FichierModifié);
}

TEST_F(Éditeurs, LesQuestionsÀLaFermeture)
{
    // The pipe editor asks, titled "Calorvane.", and closes on No.
    {
        auto& t = Frm_BibliothequeTubes::instance();
        t.Charge();
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        Clique(*t.Éditeur, 6, 1);
        // No Enter follows: text still in the box is enough for the closing question to be asked.
        Tape(*t.Éditeur, "1/2");
        // The answer is set before close(), because the question is asked and answered within that
        // call.
        faux.dialogues.réponsesMessages = {RéponseMessage::Non};
        EXPECT_TRUE(t.close());
        ASSERT_EQ(faux.dialogues.messages.size(), 1u);
        EXPECT_EQ(faux.dialogues.messages[0].texte, "Enregistrement du fichier en cours ?");
        EXPECT_EQ(faux.dialogues.messages[0].titre, "Calorvane.");
        EXPECT_EQ(faux.dialogues.messages[0].boutons, BoutonsMessage::OuiNon);
        EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Question);
        // A closed window is deleted by a posted event. No event loop runs here to deliver it, so
        // it is sent by hand before asking whether the instance is gone.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Frm_BibliothequeTubes::existe());
    }
    // The catalogue editor, titled "Calorvane": Yes saves, then closes.
    {
        auto& f = Catalogue();
        EditeurGrille& é = *f.Éditeur;
        Clique(é, 0, 1);
        Tape(é, "Brivalis");
        QTest::keyClick(é.Text1, Qt::Key_Down);
        // Rows 0 and 1 make the file name, "Brivalis-Droit". The second part is still in the box
        // when the window closes, and the save must take it all the same.
        Tape(é, "Droit");
        faux.dialogues.réponsesMessages = {RéponseMessage::Oui};
        EXPECT_TRUE(f.close());
        EXPECT_EQ(faux.dialogues.messages.back().titre, "Calorvane");
        EXPECT_TRUE(fs::exists(suite.Chemin() / "RobinetsRadiateurs" / "Brivalis-Droit.rob"));
    }
}

TEST_F(Éditeurs, UnEnregistrementManquéGardeLaFenêtreEtLaMarque)
{
    auto& f = Catalogue();
    EditeurGrille& é = *f.Éditeur;
    const fs::path fichier = suite.Fichier("RobinetsRadiateurs/A-B.rob", "ancien");
    // The file is already there under the name the typing will give, and read-only, so the save
    // must fail on it and leave its content as it is.
    fs::permissions(fichier, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Clique(é, 0, 1);
    Tape(é, "A");
    QTest::keyClick(é.Text1, Qt::Key_Down);
    Tape(é, "B");
    f.Mnu_Enregistrer->trigger();
    ASSERT_FALSE(faux.dialogues.messages.empty());
    EXPECT_EQ(faux.dialogues.messages.back().texte, "Erreur lors de l'enregistrement de A-B.rob.");
    EXPECT_EQ(faux.dialogues.messages.back().titre, "Calorvane.");
    EXPECT_EQ(faux.dialogues.messages.back().icône, IcôneMessage::Critique);
    // The mark stays after a failed save; without it the window would close with no question and
    // the typing would be lost.
    EXPECT_TRUE(f.Logique().Édition.FichierModifié);
    // Yes to the closing question, the save fails again: the window stays open, the typing kept.
    faux.dialogues.réponsesMessages = {RéponseMessage::Oui};
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Logique().Édition.FichierModifié);
    EXPECT_EQ(ContenuFichier(fichier), "ancien");
    // A read-only folder does the same for a user who is not root.
    if (::geteuid() != 0) {
        fs::permissions(fichier, fs::perms::owner_all);
        // With the old file out of the way, the folder's rights are the one thing left to stop the
        // save.
        fs::remove(fichier);
        fs::permissions(fichier.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        f.Mnu_Enregistrer->trigger();
        // The rights are restored before the check, so that the folder can be emptied whatever the
        // result.
        fs::permissions(fichier.parent_path(), fs::perms::owner_all);
        EXPECT_TRUE(f.Logique().Édition.FichierModifié);
    }
    // No lets it close.
    faux.dialogues.réponsesMessages = {RéponseMessage::Non};
    // With No the unsaved typing is given up, and the window closes although the mark is still
    // set.
    EXPECT_TRUE(f.close());
}

TEST_F(Éditeurs, LesTubesEnregistrésEtRelus)
{
    auto& t = Frm_BibliothequeTubes::instance();
    t.Charge();
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    EditeurGrille& é = *t.Éditeur;
    ASSERT_TRUE(é.Text1->isVisible());  // over row 0, column 1 from the load
    Tape(é, "Cuivre");
    for (const char* valeur : {"0.001", "0.0015", "0.002", "380", "10x1"}) {
        // Enter comes before each value: it stores the one typed previously and moves down. The
        // last, "10x1", is therefore still in the box when the save is triggered, and must be in
        // the file.
        QTest::keyClick(é.Text1, Qt::Key_Return);
        Tape(é, valeur);
    }
    t.Mnu_Enregistrer->trigger();
    // A size with a designation alone is still written with eight fields: "10x1" and seven empty
    // ones, eight TABs in all.
    EXPECT_EQ(ContenuFichier(suite.Chemin() / "Tubes" / "Cuivre.txt"),
              "\"0.001\"\r\n\"0.0015\"\r\n\"0.002\"\r\n\"380\"\r\n\"10x1\t\t\t\t\t\t\t\t\"\r\n");
    EXPECT_FALSE(t.Logique().Édition.FichierModifié);
    faux.dialogues.réponsesOuverture = {(suite.Chemin() / "Tubes" / "Cuivre.txt").string()};
    t.Mnu_Ouvrir->trigger();
    EXPECT_EQ(Texte(é, 0, 0), "Tube : ");
    // The grid now shows what was read from the file and not what was typed: 0.002 has become
    // 0.0020.
    EXPECT_EQ(Texte(é, 3, 1), "0.0020");
    EXPECT_EQ(Texte(é, 4, 1), "380.00");
    // After opening, the box is back on the name, which comes from the file name since the bytes
    // do not hold it.
    EXPECT_EQ(é.Text1->text(), QStringLiteral("Cuivre"));
    ASSERT_EQ(faux.dialogues.fichiers.size(), 1u);
    EXPECT_EQ(faux.dialogues.fichiers[0].demande.filtre, "Tubes (*.txt)|*.txt");
    // A missing file: the message, the grid as it was.
    faux.dialogues.réponsesOuverture = {(suite.Chemin() / "Tubes" / "Absent.txt").string()};
    t.Mnu_Ouvrir->trigger();
    EXPECT_EQ(faux.dialogues.messages.back().texte, "Fichier introuvable : Absent.txt");
    EXPECT_EQ(Texte(é, 4, 1), "380.00");
}

TEST_F(Éditeurs, UnCatalogueLivréSOuvre)
{
    // A radiator catalogue as the suite ships it, scrambled.
    const std::vector<std::string> champs = {"Ardental", "Acier", "0.05", "0.012", "50", "01/01/2025", "3C600",
                                             "0.600", "0.101", "62", "1.28", "0.50", "40", "3", "1",
                                             "1;17.90-", "1;14.50-", "0.18", "0.86", "3.2", "6;1-", "", "", ""};
    fs::create_directories(suite.Chemin() / "Calidrome");
    // Written by the program's own function, so that opening the file goes through the matching
    // reading.
    ASSERT_TRUE(EnregistreFichierCatalogue(suite.Chemin() / "Calidrome" / "Ardental-Acier.rad", champs));
    auto& f = Catalogue();
    faux.dialogues.réponsesOuverture = {(suite.Chemin() / "Calidrome" / "Ardental-Acier.rad").string()};
    f.Mnu_OuvrirRad->trigger();
    EditeurGrille& é = *f.Éditeur;
    EXPECT_EQ(f.Logique().TypeBibliothèque, TypeCatalogue::Radiateurs);
    // Each field goes to the row of its rank: field 6, counted from 0, is in row 6, and the 24
    // fields give the 24 rows checked below.
    EXPECT_EQ(Texte(é, 6, 1), "3C600");
    EXPECT_EQ(Texte(é, 15, 1), "1;17.90-");
    EXPECT_EQ(é.grille().Rows(), 24);
    EXPECT_FALSE(é.Text1->isVisible());
    EXPECT_EQ(faux.dialogues.fichiers.back().demande.filtre, "Radiateurs (*.rad)|*.rad");
    // Opening a valve file changes the caption.
    faux.dialogues.réponsesOuverture = {(suite.Chemin() / "RobinetsRadiateurs" / "Nouveau-X.rob").string()};
    // This test never created the file it names. The caption and the 50 rows of a valve catalogue
    // come all the same, with an empty name cell in place of the radiator's.
    f.Mnu_OuvrirRob->trigger();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Fichiers de robinets de radiateurs à eau chaude."));
    EXPECT_EQ(é.grille().Rows(), 50);
    EXPECT_EQ(Texte(é, 0, 1), "");
}

TEST_F(Éditeurs, LesDeuxArticlesDuMenuOuvrentLeurFenêtre)
{
    // Gives the main window the functions that open the two editors. It has to come before the
    // menu entries are used, and TearDown takes it back.
    InstalleBibliothèques();
    Form1& principale = Form1::instance();
    ASSERT_TRUE(principale.Mnu_Tubes->isEnabled());
    ASSERT_TRUE(principale.Mnu_Robinets->isEnabled());

    // The catalogue editor is not modal, so the trigger returns with the window still open and the
    // checks can follow directly.
    principale.Mnu_Robinets->trigger();
    ASSERT_TRUE(Frm_BibliothequeRobinetsRadiateurs::existe());
    EXPECT_TRUE(Frm_BibliothequeRobinetsRadiateurs::instance().isVisible());
    EXPECT_FALSE(Frm_BibliothequeRobinetsRadiateurs::instance().isModal());

    bool montréeModale = false;
    // The pipe editor is modal: the timer runs inside the trigger below, notes the state of the
    // window and closes it so that the trigger can return. Nothing was typed, so no answer is
    // prepared for a question.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(Frm_BibliothequeTubes::existe());
        montréeModale = Frm_BibliothequeTubes::instance().isVisible() && Frm_BibliothequeTubes::instance().isModal();
        Frm_BibliothequeTubes::instance().close();
    });
    principale.Mnu_Tubes->trigger();
    EXPECT_TRUE(montréeModale);
    // The editors painted the program's inactive colour from the colour file.
    EXPECT_EQ(principale.Variables().CouleurActive, CouleurSystèmeFenêtre);
}
