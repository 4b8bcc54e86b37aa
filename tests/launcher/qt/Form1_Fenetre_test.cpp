// The launcher's window offscreen, on a suite folder of its own with the shipped lists and the
// example project, the desktop's programs and dialogs replaced by the fakes.
#include "ControleTextes.h"
#include "launcher/AideLanceur.h"
#include "launcher/GrillesListes.h"
#include "launcher/qt/Form1.h"
#include "launcher/qt/OngletsLanceur.h"
#include "plateforme/GrilleWidget.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Source of the shipped lists and settings. Tests copy from it and compare with it; writes go to
// the temporary suite folder.
const fs::path Livré = fs::path(CALORVANE_SOURCE_DIR) / "data" / "suite";

// Gives the file's raw bytes, so comparisons see line ends and encoding as they are on disk. A
// file that can't be read gives an empty string, the same as an empty file.
std::string Lit(const fs::path& chemin)
{
    std::string octets;
    return LitFichier(chemin, octets) ? octets : std::string();
}

// Gives each test its own suite folder, fakes and window. SetUp prepares the files and the
// environment variable, the test may still alter files, and Ouvre then builds the window on them.
// The window is a single shared instance, so TearDown must destroy it or the next test would
// inherit its state.
class LanceurÀLÉcran : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* nom : {"Etudes-Références.txt", "Liens_Internet.txt"}) fs::copy_file(Livré / nom, suite.Chemin() / nom);
        fs::create_directory(suite.Chemin() / "Dossiers");
        fs::copy_file(fs::path(CALORVANE_SUITE_DIR) / "Dossiers" / "Exemple maison individuelle.hvx",
                      suite.Chemin() / "Dossiers" / "Exemple maison individuelle.hvx");
        // A second study with another extension, so that the filter options give different lists.
        suite.Fichier("Dossiers/Etude thermique.sdv", "x");
        // The settings come from the shipped file, including the support number that the error
        // message quotes.
        faux.réglages = RéglagesEnMémoire(Lit(Livré / "Calorvane.ini"));
        // Copied into a string at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienne_ = ancienne;
        ::setenv("CALORVANE_SUITE", suite.Chemin().c_str(), 1);
    }
    void TearDown() override
    {
        // The window goes first, while the fakes, the suite folder and the variable it was opened
        // with are still in place; the fixture's members are destroyed only after TearDown.
        Lanceur_Form1::détruitInstance();
        // An unset variable is removed again rather than left empty.
        if (ancienne_) ::setenv("CALORVANE_SUITE", ancienne_->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
    }

    // Call it after arranging files and settings: the window fills its grids and lists when it is
    // built, so later changes on disk would not be seen.
    Lanceur_Form1& Ouvre()
    {
        // The fakes are installed before the instance is created, so that nothing done during its
        // construction reaches the desktop.
        installation_.emplace(faux.ports());
        Lanceur_Form1& f = Lanceur_Form1::instance();
        f.show();
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }

    // A click on a cell of grid i, as the user makes it.
    static void CliqueCellule(Lanceur_Form1& f, int i, int ligne, int colonne)
    {
        GrilleWidget* g = f.MSHFlexGrid1[static_cast<std::size_t>(i)];
        // Scrolls the cell into view first; a cell out of sight has no rectangle to click.
        g->ShowCell(ligne, colonne);
        const QRect r = g->RectangleCellule(ligne, colonne);
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_FALSE(r.isEmpty());
        // The rectangle is in the grid widget's coordinates, but the mouse events belong to the
        // viewport of the view inside it, hence the mapping.
        QTest::mouseClick(g->vue()->viewport(), Qt::LeftButton, Qt::NoModifier, g->vue()->viewport()->mapFrom(g, r.center()));
    }

    // Characters typed as a keyboard of any language gives them (QTest's keys know only ASCII).
    static void Tape(QWidget* w, const QString& texte)
    {
        for (int i = 0; i < texte.size(); ++i) {
            // A character beyond the basic plane takes two UTF-16 units and must go out as one key
            // press. With n = 2, the index also skips the second half.
            const int n = texte.at(i).isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
            const QString caractère = texte.mid(i, n);
            i += n - 1;
            // The key code is unknown on purpose of the test: the editor takes the character from
            // the event's text. sendEvent delivers at once, so events on the stack are enough.
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, caractère);
            QApplication::sendEvent(w, &appui);
            QKeyEvent relâche(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, caractère);
            QApplication::sendEvent(w, &relâche);
        }
    }

    // The row of the links grid whose Nom is `nom`.
    static int LigneDuNom(const Grille& g, const std::string& nom)
    {
        // Row 0 holds the headings. The match is exact, and -1 means no such row, which callers
        // check before using the result.
        for (int l = 1; l < g.Rows(); ++l)
            if (g.TextMatrix(l, ColonneNom) == nom) return l;
        return -1;
    }

    // Read again from disk at each call: it shows what has been saved, not what the grid holds in
    // memory.
    std::string Registre() const { return Lit(suite.Chemin() / "Etudes-Références.txt"); }
    std::string Liens() const { return Lit(suite.Chemin() / "Liens_Internet.txt"); }

    DossierTemporaire suite;
    PortsFactices faux;

private:
    // Empty when the variable was not set before the test.
    std::optional<std::string> ancienne_;
    // Declared after faux, so it is destroyed before it and the installed ports never outlive the
    // fakes.
    std::optional<InstallationPorts> installation_;
};

}  // namespace

TEST_F(LanceurÀLÉcran, DémarreSurLaPageDesApplicationsLesListesRécritesSansLignesBlanches)
{
    // Blank rows in the middle of the files are gone after the start.
    const std::string blanc = "\"\"\r\n\"  \"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    // Replaces the copy made by SetUp. A row is five quoted fields, one to a line; this one is
    // blank although its second field holds spaces.
    suite.Fichier("Etudes-Références.txt", blanc + Lit(Livré / "Etudes-Références.txt") + blanc);
    Lanceur_Form1& f = Ouvre();
    EXPECT_EQ(f.SSTab1->pageCourante(), PageApplications);
    EXPECT_EQ(f.État().GrilleCourante(), 0);
    EXPECT_TRUE(f.Picture1->isVisible());
    // Equal byte for byte to the shipped file: the added rows are gone and the remaining rows are
    // rewritten unchanged.
    EXPECT_EQ(Registre(), Lit(Livré / "Etudes-Références.txt"));
    EXPECT_EQ(Liens(), Lit(Livré / "Liens_Internet.txt"));
    EXPECT_EQ(f.Text1->toPlainText().toStdString(),
              "Calorvane 2025, déplacer le pointeur de la souris sur une image pour sélectionner une application.\n"
              "Les applications liées communiquent entre elles leurs résultats de calculs, (les résultas de chacune "
              "sont exploitables directement dans les autres).");
    // 9800 × 9630 twips, taller by what the help line needs beyond its text of the layout pass.
    EXPECT_EQ(f.width(), 653);
    // At 15 twips to the pixel, 9800 / 15 gives 653 and 9630 / 15 gives 642. The height is only a
    // lower bound because the help line may need more room.
    EXPECT_GE(f.height(), 642);
    EXPECT_FALSE(f.Command3->isEnabled());
    // The browser starts in "Dossiers" with the pattern of "Ventrabel ".
    EXPECT_TRUE(f.Option1[0]->isChecked());
    EXPECT_EQ(fs::path(f.DossierFichiers().toStdString()), suite.Chemin() / "Dossiers");
    // The folder holds two studies, but the first option's pattern, *.sdv, keeps one.
    ASSERT_EQ(f.File1->count(), 1);
    EXPECT_EQ(f.File1->item(0)->text(), "Etude thermique.sdv");
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST_F(LanceurÀLÉcran, ChangerDePageÉcritLesListesQuElleQuitteOuSaute)
{
    Lanceur_Form1& f = Ouvre();
    f.SSTab1->choisitPage(PageRéférences);
    EXPECT_EQ(f.État().GrilleCourante(), 0);
    EXPECT_FALSE(f.Picture1->isVisible());
    Grille& registre = f.MSHFlexGrid1[0]->grille();
    Grille& liens = f.MSHFlexGrid1[1]->grille();
    // Both grids are changed in memory, then a single page change shows which of the two files
    // gets written.
    registre.SetTextMatrix(1, 0, "25015");
    liens.SetTextMatrix(1, ColonneNom, "Nouveau lien");
    f.SSTab1->choisitPage(PageLiens);
    EXPECT_EQ(f.État().GrilleCourante(), 1);
    // rfind with position 0 is a "starts with" test: grid row 1 is written first, each field
    // quoted on its own line.
    EXPECT_EQ(Registre().rfind("\"25015\"\r\n", 0), 0u);
    EXPECT_EQ(Liens().find("Nouveau lien"), std::string::npos);
    // The register is changed while the links page is current, so returning to the register saves
    // the links and leaves this change unsaved.
    registre.SetTextMatrix(1, 1, "Client nouveau");
    f.SSTab1->choisitPage(PageRéférences);
    EXPECT_NE(Liens().find("Nouveau lien"), std::string::npos);
    EXPECT_EQ(Registre().find("Client nouveau"), std::string::npos);
    // Closing saves the register, the current page's list, so the pending change reaches the disk.
    EXPECT_TRUE(f.close());
    EXPECT_NE(Registre().find("Client nouveau"), std::string::npos);
}

TEST_F(LanceurÀLÉcran, RéduirePuisRestaurerRemetLAideDeLaPageZéroEtCommand3Inactif)
{
    Lanceur_Form1& f = Ouvre();
    f.SSTab1->choisitPage(PageLiens);
    Grille& liens = f.MSHFlexGrid1[1]->grille();
    // The Nom column enables Command3, so that the restore below has something to reset.
    CliqueCellule(f, 1, 1, ColonneNom);
    EXPECT_TRUE(f.Command3->isEnabled());
    f.ÉcritAide("autre chose", true);
    f.showMinimized();
    // Lets the window-state events arrive; they are not all handled inside the show call.
    QTest::qWait(20);
    f.showNormal();
    QTest::qWait(20);
    EXPECT_FALSE(f.Command3->isEnabled());
    EXPECT_TRUE(f.Text1->toPlainText().startsWith("Calorvane 2025, déplacer le pointeur"));
    // Only the help text and the button are reset: the page, the hidden picture menu and the
    // grid's column stay as they were.
    EXPECT_EQ(f.SSTab1->pageCourante(), PageLiens);
    EXPECT_FALSE(f.Picture1->isVisible());
    EXPECT_EQ(liens.Col(), ColonneNom);
}

TEST_F(LanceurÀLÉcran, LesImagesLancentLesProgrammes)
{
    Lanceur_Form1& f = Ouvre();
    // Pictures 2 and 0 will fail to start, one on each side of the minimise-first rule.
    faux.programmes.absents = {"Brumalia.exe", "Ventrabel.exe"};
    auto clic = [&](int i) { QTest::mouseClick(f.Image1[static_cast<std::size_t>(i)], Qt::LeftButton); };

    clic(1);
    ASSERT_EQ(faux.programmes.lancements.size(), 1u);
    EXPECT_EQ(faux.programmes.lancements[0].nom, "Hydravex.exe");
    EXPECT_TRUE(f.isMinimized());
    // Restored after each minimise, so that the next isMinimized check reflects its own click.
    f.showNormal();

    clic(3);
    ASSERT_EQ(faux.programmes.lancements.size(), 2u);
    EXPECT_EQ(faux.programmes.lancements[1].nom, "Mezzalor.exe");
    EXPECT_EQ(faux.programmes.lancements[1].sousDossier, "Convertisseur");
    f.showNormal();

    clic(9);
    // Picture 9 has no program, so the count stays at 2 and the window stays up.
    EXPECT_EQ(faux.programmes.lancements.size(), 2u);
    EXPECT_FALSE(f.isMinimized());

    clic(2);
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Application non disponible, contacter Quarnel : 00 00 00 00 00");
    EXPECT_EQ(faux.dialogues.messages[0].titre, "Calorvane");
    // Picture 2 minimises before it tries to start, so the window is down even though the start
    // failed.
    EXPECT_TRUE(f.isMinimized());
    f.showNormal();

    // Picture 0 minimises only after a start: its failure leaves the launcher on screen.
    clic(0);
    EXPECT_EQ(faux.dialogues.messages.size(), 2u);
    EXPECT_FALSE(f.isMinimized());

    // The mouse over a picture describes its program.
    QTest::mouseMove(f.Image1[2], QPoint(10, 10));
    EXPECT_EQ(f.Text1->toPlainText(), "Brumalia.\nLecture des caractéristiques de l'air humide sur le diagramme.");
}

TEST_F(LanceurÀLÉcran, UnDoubleClicOuvreLÉtudeEtUnFichierDisparuDonneErreur53)
{
    Lanceur_Form1& f = Ouvre();
    f.SSTab1->choisitPage(PageDossiers);
    auto choisit = [&](int option) {
        // Clicks near the left edge, on the button's indicator: the default centre could miss the
        // active area when the widget is wider than its caption.
        QTest::mouseClick(f.Option1[static_cast<std::size_t>(option)], Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    };
    choisit(2);
    ASSERT_EQ(f.File1->count(), 1);
    EXPECT_EQ(f.File1->item(0)->text(), "Exemple maison individuelle.hvx");
    choisit(3);  // "Radiateurs" keeps the list as it is
    ASSERT_EQ(f.File1->count(), 1);
    // Option 5 joins the three patterns, so both studies appear.
    choisit(5);
    ASSERT_EQ(f.File1->count(), 2);

    auto doubleClic = [&](int entrée) {
        const QRect r = f.File1->visualItemRect(f.File1->item(entrée));
        // A plain click precedes the double click, as it does with a real mouse, and selects the
        // entry.
        QTest::mouseClick(f.File1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(f.File1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    };
    // Entry 1 by name order: "Et" sorts before "Ex".
    ASSERT_EQ(f.File1->item(1)->text(), "Exemple maison individuelle.hvx");
    const fs::path projet = suite.Chemin() / "Dossiers" / "Exemple maison individuelle.hvx";
    doubleClic(1);
    ASSERT_EQ(faux.programmes.documentsOuverts.size(), 1u);
    EXPECT_EQ(fs::path(faux.programmes.documentsOuverts[0]), projet);
    EXPECT_TRUE(faux.dialogues.messages.empty());

    faux.programmes.résultatsOuverture = {RésultatOuverture::FichierIntrouvable};
    // The list was filled earlier, so the entry is still there to double-click after its file is
    // gone.
    fs::remove(projet);
    doubleClic(1);
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    // "File not found" is code 2, which the message reports as error 53.
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Error n°53\rFichier non trouvé sur ouverture  : \r" + projet.string());
    EXPECT_EQ(faux.dialogues.messages[0].titre, "Calorvane Menu");
}

TEST_F(LanceurÀLÉcran, UnLienRempliSOuvreUnLienVideMontreLÉditeur)
{
    Lanceur_Form1& f = Ouvre();
    f.SSTab1->choisitPage(PageLiens);
    const Grille& liens = f.MSHFlexGrid1[1]->grille();
    const int ademe = LigneDuNom(liens, "Agence de la transition écologique");
    // Row 1 is the entry row, so a shipped link must lie below it.
    ASSERT_GT(ademe, 1);
    CliqueCellule(f, 1, ademe, ColonneLien);
    // A filled link is opened and the editor stays hidden; the empty one clicked next shows the
    // editor and opens nothing, so the count remains 1.
    EXPECT_EQ(faux.programmes.liensOuverts, (std::vector<std::string>{"https://www.ademe.fr"}));
    EXPECT_FALSE(f.Text3[1]->isVisible());
    EXPECT_FALSE(f.Command3->isEnabled());

    CliqueCellule(f, 1, 1, ColonneLien);
    EXPECT_TRUE(f.Text3[1]->isVisible());
    EXPECT_EQ(faux.programmes.liensOuverts.size(), 1u);
    // The editor lies on the cell and writes each keystroke into it.
    QTest::mouseClick(f.Text3[1], Qt::LeftButton);
    QTest::keyClicks(f.Text3[1], "https://exemple.fr");
    EXPECT_EQ(liens.TextMatrix(1, ColonneLien), "https://exemple.fr");
    // Command3 follows column 2.
    CliqueCellule(f, 1, ademe, ColonneNom);
    EXPECT_TRUE(f.Command3->isEnabled());
    CliqueCellule(f, 1, ademe, ColonneObjet);
    EXPECT_FALSE(f.Command3->isEnabled());
    // Scrolling hides the editor.
    ASSERT_TRUE(f.Text3[1]->isVisible());
    // Enough rows to give the scroll bar a range; the wait lets that range be updated before the
    // bar is moved.
    f.MSHFlexGrid1[1]->grille().SetRows(200);
    QTest::qWait(10);
    f.MSHFlexGrid1[1]->barreVerticale()->setValue(f.MSHFlexGrid1[1]->barreVerticale()->value() + 5);
    EXPECT_FALSE(f.Text3[1]->isVisible());
}

TEST_F(LanceurÀLÉcran, LaPremièreToucheAprèsUnChangementDePageChercheLeTexteInitial)
{
    Lanceur_Form1& f = Ouvre();
    f.SSTab1->choisitPage(PageRéférences);
    QLineEdit* boîte = f.Text2[RechercheRéférences];
    // Focus is only required when the window is active, which an offscreen platform may not grant.
    EXPECT_TRUE(boîte->hasFocus() || !f.isActiveWindow());
    // The whole initial text is selected, so the first letter typed replaces it.
    EXPECT_EQ(boîte->selectedText(), QString::fromUtf8(Lanceur_Form1::TexteRecherche));
    const Grille& registre = f.MSHFlexGrid1[0]->grille();
    // "Texte à rechercher" is in no study: the row stays; the key's letter then replaces the text.
    QTest::keyClick(boîte, 'm');
    EXPECT_EQ(registre.Row(), 1);
    EXPECT_EQ(boîte->text(), "m");
    // The next key searches "m": one character, from row 1.
    QTest::keyClick(boîte, 'a');
    // The search ignores capitals, so either form of the letter will do. The row isn't fixed
    // because it depends on the shipped list.
    EXPECT_EQ(registre.TextMatrix(registre.Row(), registre.Col()).find('m') != std::string::npos ||
                  registre.TextMatrix(registre.Row(), registre.Col()).find('M') != std::string::npos,
              true);
    // The cell editor follows the search to the cell it found.
    EXPECT_TRUE(f.Text3[0]->isVisible());
    // Enter is discarded.
    QTest::keyClick(boîte, Qt::Key_Return);
    EXPECT_EQ(boîte->text(), "ma");
}

TEST_F(LanceurÀLÉcran, CinqMilleLignesDéfilentEtSeModifient)
{
    std::string registre;
    // Writes 5000 rows of five fields, with references from 10000 to 14999 in ascending order.
    for (int i = 0; i < 5000; ++i) {
        registre += '"';
        registre += std::to_string(10000 + i);
        registre += "\"\r\n\"Client ";
        registre += std::to_string(i);
        registre += "\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    }
    suite.Fichier("Etudes-Références.txt", registre);
    Lanceur_Form1& f = Ouvre();
    f.SSTab1->choisitPage(PageRéférences);
    GrilleWidget* g = f.MSHFlexGrid1[0];
    // Row 1 is the entry row, and the last study of the file, 10000 + 4999, comes right below it.
    EXPECT_EQ(g->grille().TextMatrix(2, 0), "14999");
    g->barreVerticale()->setValue(g->barreVerticale()->maximum());
    QTest::qWait(10);
    // Brings row 4001 near the top of the view before the click.
    g->grille().SetTopRow(4000);
    CliqueCellule(f, 0, 4001, 1);
    ASSERT_TRUE(f.Text3[0]->isVisible());
    EXPECT_EQ(f.Text3[0]->text().toStdString(), g->grille().TextMatrix(4001, 1));
    // Clicking into the editor selects its text: typing replaces it.
    QTest::mouseClick(f.Text3[0], Qt::LeftButton);
    // Runs the event loop once before typing, so that a selection posted by the click is in
    // effect; otherwise "X" could be added to the old text.
    QTest::qWait(1);
    QTest::keyClicks(f.Text3[0], "X");
    EXPECT_EQ(g->grille().TextMatrix(4001, 1), "X");
    // The Down key in the editor moves the grid's current row, from 4001 to 4002.
    QTest::keyClick(f.Text3[0], Qt::Key_Down);
    EXPECT_EQ(g->grille().Row(), 4002);
    EXPECT_TRUE(f.close());
    EXPECT_NE(Registre().find("\"X\""), std::string::npos);
}

TEST_F(LanceurÀLÉcran, LesBoutonsDeLignesLaissentLÉditeurSurLaCelluleQuIlÉcrit)
{
    Lanceur_Form1& f = Ouvre();
    f.SSTab1->choisitPage(PageRéférences);
    GrilleWidget* g = f.MSHFlexGrid1[0];
    const Grille& registre = g->grille();
    QLineEdit* éditeur = f.Text3[0];
    // Command2[1] is "−" and Command2[0] is "+". Each pass starts from the Client column, so a
    // move back to column 0 is the button's doing.
    for (QToolButton* bouton : {f.Command2[1], f.Command2[0]}) {
        // The editor over the Client cell of the study in row 2, then "−" (or "+").
        CliqueCellule(f, 0, 2, 1);
        ASSERT_TRUE(éditeur->isVisible());
        QTest::mouseClick(bouton, Qt::LeftButton);
        ASSERT_EQ(registre.Col(), 0);
        ASSERT_TRUE(éditeur->isVisible());
        // It stands over the cell it writes: the Référence of the current row.
        const QRect cellule = g->RectangleCellule(registre.Row(), 0);
        // The cell is mapped into the coordinates of the editor's parent, the ones its geometry
        // uses.
        const QRect place(g->mapTo(éditeur->parentWidget(), cellule.topLeft()), cellule.size());
        EXPECT_TRUE(place.contains(éditeur->geometry().center())) << bouton->toolTip().toStdString();
        // Kept to show that the typing below reaches the Référence and not the neighbouring Client
        // cell.
        const std::string client = registre.TextMatrix(registre.Row(), 1);
        QTest::mouseClick(éditeur, Qt::LeftButton);
        QTest::qWait(1);
        QTest::keyClicks(éditeur, "25030");
        EXPECT_EQ(registre.TextMatrix(registre.Row(), 0), "25030");
        EXPECT_EQ(registre.TextMatrix(registre.Row(), 1), client);
    }
}

TEST_F(LanceurÀLÉcran, UnCaractèreQueLaListeNePeutGarderEstRefuséÀLaFrappe)
{
    Lanceur_Form1& f = Ouvre();
    f.SSTab1->choisitPage(PageRéférences);
    const Grille& registre = f.MSHFlexGrid1[0]->grille();
    CliqueCellule(f, 0, 2, 2);
    QLineEdit* éditeur = f.Text3[0];
    QTest::mouseClick(éditeur, Qt::LeftButton);
    QTest::qWait(1);
    Tape(éditeur, QStringLiteral("Résidence "));
    // The file stores one byte per character and has none for this letter, so the editor drops it,
    // keeps the text before it and shows the message.
    Tape(éditeur, QStringLiteral("Ω"));
    EXPECT_EQ(éditeur->text(), QStringLiteral("Résidence "));
    EXPECT_EQ(registre.TextMatrix(2, 2), "Résidence ");
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Les caractères §, £ et \" ne sont pas autorisés dans cette saisie.");
    EXPECT_EQ(faux.dialogues.messages[0].titre, " Calorvane.");
    // A pasted text that the file cannot keep: the same; the caret stays where the paste went.
    éditeur->setCursorPosition(3);
    // insert stands in for a paste: the text arrives in one piece and is refused as a whole.
    éditeur->insert(QStringLiteral("日本"));
    EXPECT_EQ(éditeur->text(), QStringLiteral("Résidence "));
    EXPECT_EQ(éditeur->cursorPosition(), 3);
    // These characters could be stored, but a line break would split a field, since each one takes
    // a line of the file.
    éditeur->insert(QStringLiteral("Bât. A\nBât. B"));
    EXPECT_EQ(éditeur->text(), QStringLiteral("Résidence "));
    // One message for each refusal: the typed letter, the foreign text and the line break.
    EXPECT_EQ(faux.dialogues.messages.size(), 3u);
    // Typing goes on from there.
    éditeur->end(false);
    Tape(éditeur, QStringLiteral("B"));
    EXPECT_EQ(registre.TextMatrix(2, 2), "Résidence B");
    EXPECT_TRUE(f.close());
    // "é" is the single byte E9 on disk. The "s" after it ends the hex escape; a letter from a to
    // f there would be read as part of it.
    EXPECT_NE(Registre().find("\"R\xE9sidence B\""), std::string::npos);
    // A question mark would be the trace of a character replaced during conversion.
    EXPECT_EQ(Registre().find('?'), std::string::npos);
}

TEST_F(LanceurÀLÉcran, LaLigneDAideMontreChacunDeSesTextesEnEntier)
{
    Lanceur_Form1& f = Ouvre();
    // Whatever the page and whatever text the mouse brought before the last layout pass.
    for (const int page : {PageApplications, PageRéférences, PageLiens}) {
        f.SSTab1->choisitPage(page);
        for (const std::string& texte : TextesAideLanceur()) {
            f.ÉcritAide(texte, true);
            // Lets the layout take in the new text before the scroll bar is read.
            QCoreApplication::processEvents();
            // A maximum of 0 means there is nothing to scroll, so the whole text is visible.
            EXPECT_EQ(f.Text1->verticalScrollBar()->maximum(), 0) << page << " : " << texte;
        }
        // Minimising and restoring gives the window another layout with the last text shown,
        // before the next page is tried.
        f.showMinimized();
        QTest::qWait(20);
        f.showNormal();
        QTest::qWait(20);
    }
}

TEST_F(LanceurÀLÉcran, AucunePageNeCoupeSesTextes)
{
    Lanceur_Form1& f = Ouvre();
    for (const int page : {PageApplications, PageDossiers, PageRéférences, PageLiens}) {
        f.SSTab1->choisitPage(page);
        QCoreApplication::processEvents();
        // Joined into one string, so that a failure prints the texts that are cut.
        EXPECT_EQ(TextesCoupés(f).join('\n').toStdString(), "") << "page " << page;
    }
    // The picture menu fills its page down to its last labels: none lies beyond the page.
    QWidget* menu = f.SSTab1->page(PageApplications);
    for (QLabel* l : f.Label1) {
        // Mapped to the page's coordinates, because a label's own position is relative to its
        // direct parent.
        const QRect place(l->mapTo(menu, QPoint(0, 0)), l->size());
        EXPECT_TRUE(menu->rect().contains(place)) << l->text().toStdString();
    }
}

TEST_F(LanceurÀLÉcran, LesDatesTiennentDansLeurColonneEtUnTexteCoupéSeLitEnBulle)
{
    Lanceur_Form1& f = Ouvre();
    f.SSTab1->choisitPage(PageRéférences);
    GrilleWidget* g = f.MSHFlexGrid1[0];
    const Grille& registre = g->grille();
    QTableView* vue = g->vue();
    // The room the view's style leaves a cell's text.
    const auto placeTexte = [&](const QRect& cellule, const QString& texte) {
        QStyleOptionViewItem opt;
        opt.initFrom(vue);
        opt.rect = cellule;
        opt.text = texte;
        opt.font = vue->font();
        opt.features = QStyleOptionViewItem::HasDisplay;
        // Item views draw text with this margin on both sides, so it is taken off twice from the
        // style's text rectangle.
        const int marge = vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1;
        return vue->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, vue).width() - 2 * marge;
    };
    const QFontMetrics fm(vue->font());
    int dates = 0;
    // Starts below the entry row and stops at the first study without a date.
    for (int l = 2; l < registre.Rows() && !registre.TextMatrix(l, 4).empty(); ++l, ++dates) {
        g->ShowCell(l, 4);
        const QString date = QString::fromStdString(registre.TextMatrix(l, 4));
        EXPECT_LE(fm.horizontalAdvance(date), placeTexte(g->RectangleCellule(l, 4), date)) << date.toStdString();
    }
    // Keeps the loop from passing with few or no dates measured.
    EXPECT_GT(dates, 10);
    // The columns still fit the grid, side by side.
    int largeur = 0;
    for (int c = 0; c < registre.Cols(); ++c) largeur += registre.ColWidth(c);
    // The widths must not add up to more than 8820 twips, however that room is shared out.
    EXPECT_LE(largeur, 980 + 1880 + 3750 + 1430 + 780);

    // A Mission its column cuts: its whole text as a tooltip over the cell; a whole text gives none.
    const auto bulle = [&](int ligne, int colonne) {
        g->ShowCell(ligne, colonne);
        const QPoint centre = vue->viewport()->mapFrom(g, g->RectangleCellule(ligne, colonne).center());
        QTest::mouseMove(vue->viewport(), centre);
        // The tooltip event is sent directly, so the check doesn't depend on the hover delay.
        QHelpEvent aide(QEvent::ToolTip, centre, vue->viewport()->mapToGlobal(centre));
        QApplication::sendEvent(vue->viewport(), &aide);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    int coupée = -1;
    // Looks for the first Mission wider than its room, with the same measure as the dates; the
    // assertion after the loop stops the test if there is none.
    for (int l = 2; l < registre.Rows() && coupée < 0; ++l) {
        const QString mission = QString::fromStdString(registre.TextMatrix(l, 3));
        g->ShowCell(l, 3);
        if (fm.horizontalAdvance(mission) > placeTexte(g->RectangleCellule(l, 3), mission)) coupée = l;
    }
    ASSERT_GT(coupée, 0);
    EXPECT_EQ(bulle(coupée, 3).toStdString(), registre.TextMatrix(coupée, 3));
    // Moving to an uncut cell makes the tooltip go away, but Qt hides it after a short delay. The
    // returned text is therefore ignored and the test waits up to two seconds.
    bulle(coupée, 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));

    // The same for an address of the links that its column cuts.
    f.SSTab1->choisitPage(PageLiens);
    GrilleWidget* liens = f.MSHFlexGrid1[1];
    const int ligne = LigneDuNom(liens->grille(), "Données et études statistiques de l'énergie");
    ASSERT_GT(ligne, 0);
    liens->ShowCell(ligne, ColonneLien);
    const QRect cellule = liens->RectangleCellule(ligne, ColonneLien);
    const QPoint centre = liens->vue()->viewport()->mapFrom(liens, cellule.center());
    QTest::mouseMove(liens->vue()->viewport(), centre);
    QHelpEvent aide(QEvent::ToolTip, centre, liens->vue()->viewport()->mapToGlobal(centre));
    QApplication::sendEvent(liens->vue()->viewport(), &aide);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), liens->grille().TextMatrix(ligne, ColonneLien));
    // Hovering over a link shows its address without opening it; that takes a click.
    EXPECT_TRUE(faux.programmes.liensOuverts.empty());
}
