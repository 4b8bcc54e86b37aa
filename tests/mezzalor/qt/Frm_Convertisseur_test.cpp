/*
 * Drives the converter window through its real widgets, with simulated keys and clicks, then
 * compares what the widgets show with the state object behind them. Most tests share a fixture
 * that points an environment variable at a data folder, installs scripted ports and only then
 * creates the window; its teardown undoes this in reverse. A test therefore calls `Ouvre` before
 * touching a widget. Message boxes end up in a list of the scripted ports, so a refused value
 * shows as one more entry there. Two measuring helpers near the end look for texts too large for
 * their cell or box.
 */
#include "ControleTextes.h"
#include "FenetresDemarrage.h"
#include "mezzalor/PageMemento.h"
#include "mezzalor/TextesOnglets.h"
#include "mezzalor/qt/Frm_Convertisseur.h"
#include "mezzalor/qt/OngletsTwips.h"
#include "mezzalor/qt/PicturesQt.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/Twips.h"
#include "socle/Cp1252.h"
#include "socle/DossierTemporaire.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QStyle>
#include <QRegularExpression>

#include <filesystem>

TEST(Frm_Convertisseur, SOuvreAvecSonTitrePuisSeFerme)
{
    VérifieOuvertureEtFermeture<Frm_Convertisseur>(" Mezzalor.");
}

TEST(Frm_Convertisseur, LeProgrammeFinitQuandLaFenêtreSeFerme)
{
    VérifieProgrammeFiniÀLaFermeture<Frm_Convertisseur>("Mezzalor");
}

TEST(Frm_Convertisseur, LesNombresÉcritsParLaBibliothèqueCGardentLePointSousUneLocaleFrançaise)
{
    VérifieNombresDeLaBibliothèqueCAvecLePoint<Frm_Convertisseur>("Mezzalor");
}

namespace {

// The window opened on a suite folder (the built one by default), with scripted ports.
class Convertisseur : public ::testing::Test {
protected:
    void Ouvre(const std::filesystem::path& suite = CALORVANE_SUITE_DIR)
    {
        // The old value is kept in an optional, so that teardown can tell a variable that was not
        // set from one that was set to an empty text.
        const char* ancienne = std::getenv("CALORVANE_SUITE");
        if (ancienne) ancienneSuite = ancienne;
        // The folder reaches the window only through this variable, so it must be set before the
        // instance is created below.
        setenv("CALORVANE_SUITE", suite.c_str(), 1);
        // The scripted ports go in before the window exists, so that a message raised while it is
        // being built is recorded too.
        installation.emplace(faux.ports());
        f = &Frm_Convertisseur::instance();
        f->show();
        // A failed ASSERT leaves only `Ouvre`, not the test that called it. `f` is already set by
        // then, so the test goes on with a valid pointer.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        // Qt gives the keyboard focus only to a widget of the active window; without this call the
        // `hasFocus` checks could fail.
        QApplication::setActiveWindow(f);
    }
    void TearDown() override
    {
        // The window goes first, while the ports it may still call are in place. Destroying the
        // instance also gives the next test a new window with its opening values.
        Frm_Convertisseur::détruitInstance();
        installation.reset();
        if (ancienneSuite) {
            setenv("CALORVANE_SUITE", ancienneSuite->c_str(), 1);
        } else {
            unsetenv("CALORVANE_SUITE");
        }
    }

    // This is a reference to the live state. A test that needs an earlier value has to copy it
    // before the next event.
    const ÉtatConvertisseur& État() const { return f->État(); }
    // The user chooses a tab of `SSTab1` or of `SSTab2`.
    void Onglet(int onglet) { f->SSTab1->Barre()->setCurrentIndex(onglet); }
    void SousOnglet(int onglet) { f->SSTab2->Barre()->setCurrentIndex(onglet); }
    std::string Feuille(int ligne, int colonne) const { return f->FlexGrid1[0]->grille().TextMatrix(ligne, colonne); }
    // The editor stands over column 8 of `ligne`, 50 twips smaller than the cell.
    bool ÉditeurSurLaLigne(int ligne) const
    {
        // The cell's rectangle is in the grid's coordinates and the editor's geometry in those of
        // its own parent, so the corner is mapped before the two are compared. `mapTo` needs that
        // parent to be an ancestor of the grid.
        QRect cellule = f->FlexGrid1[0]->RectangleCellule(ligne, 8);
        cellule.moveTopLeft(f->FlexGrid1[0]->mapTo(f->Text1->parentWidget(), cellule.topLeft()));
        // At 15 twips to the pixel, 50 twips are 3.33, hence the 3 pixels taken from the width and
        // the height.
        return f->Text1->isVisible() && f->Text1->geometry().topLeft() == cellule.topLeft() &&
               f->Text1->width() == cellule.width() - 3 && f->Text1->height() == cellule.height() - 3;
    }
    // Selecting everything makes the first key replace the old content. The keys are sent one at a
    // time, so the window reacts to each intermediate text: typing "10" passes through "1".
    void Tape(QLineEdit* boîte, const QString& texte)
    {
        boîte->setFocus();
        boîte->selectAll();
        QTest::keyClicks(boîte, texte);
    }
    std::string Boîte(int i) const { return f->Text2[static_cast<std::size_t>(i)]->text().toStdString(); }
    // Writes an expected number with the user's decimal separator, so that the tests hold under
    // any regional setting: "12.50" becomes "12,50" where the separator is a comma. A text without
    // a point comes back unchanged.
    std::string Nombre(const char* texte) const
    {
        std::string t = texte;
        const std::size_t point = t.find('.');
        if (point != std::string::npos) t.replace(point, 1, État().séparateurs.décimal);
        return t;
    }

    // Members are destroyed in reverse order of declaration, so the fakes must stay declared
    // before the installation built from their ports.
    PortsFactices faux;
    std::optional<InstallationPorts> installation;
    std::optional<std::string> ancienneSuite;
    Frm_Convertisseur* f = nullptr;
};

}  // namespace

TEST_F(Convertisseur, AuDémarrageLÉditeurEstSurLaLigneDeLUnitéEtLaPremièreGrandeurEstConvertie)
{
    Ouvre();
    EXPECT_EQ(f->SSTab1->Onglet(), 0);
    EXPECT_FALSE(f->SSTab2->isVisible());
    EXPECT_EQ(f->Text1->text(), "1");
    EXPECT_TRUE(ÉditeurSurLaLigne(LigneUnité));
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_EQ(f->Combo1->currentText().toStdString(), État().Conversion.Combo1.articles.front());
    EXPECT_EQ(f->Combo2->currentIndex(), 0);
    EXPECT_EQ(f->Combo3->currentIndex(), 0);
    EXPECT_EQ(f->Combo2->currentText().toStdString(), Feuille(LigneUnité, 6));
    // The unit row carries a leading blank in column 8 and none in column 10; the two columns are
    // not written in the same form.
    EXPECT_EQ(Feuille(LigneUnité, 8), " 1");
    EXPECT_EQ(Feuille(LigneUnité, 10), "1");
    EXPECT_EQ(Feuille(10, 10), Nombre("0.001"));
    // The sheet's 24 rows and 13 columns are all in view, without scroll bars.
    EXPECT_FALSE(f->FlexGrid1[0]->barreVerticale()->isVisible());
    EXPECT_FALSE(f->FlexGrid1[0]->barreHorizontale()->isVisible());
    EXPECT_FALSE(f->FlexGrid1[0]->RectangleCellule(DernièreLignePréfixe, 12).isEmpty());
    EXPECT_TRUE(f->Text3->isReadOnly());
    EXPECT_EQ(f->Text3->toPlainText().toStdString(), std::string(IndicationConvertisseur));
    EXPECT_FALSE(f->Command1->isVisible());
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST_F(Convertisseur, LaValeurTapéeEstGardéeQuandLÉditeurDescend)
{
    Ouvre();
    Tape(f->Text1, "2");
    // The sheet follows the typing without any confirmation, and the other rows with it: 2 units
    // are 0.002 in the kilo row.
    EXPECT_EQ(Feuille(LigneUnité, 8), " 2");
    EXPECT_EQ(Feuille(10, 8), Nombre("0.002"));
    // Press and release are sent apart because the sheet differs between them. On the press the
    // row left behind holds the editor's own text, "2", and the editor moves one row down, where 2
    // units read as 20. The release writes the sheet again, and the leading blank is back.
    QTest::keyPress(f->Text1, Qt::Key_Down);
    EXPECT_EQ(Feuille(LigneUnité, 8), "2");
    EXPECT_EQ(État().Conversion.FlexGrid1_0.Row(), LigneUnité + 1);
    EXPECT_TRUE(ÉditeurSurLaLigne(LigneUnité + 1));
    EXPECT_EQ(f->Text1->text(), "20");
    QTest::keyRelease(f->Text1, Qt::Key_Down);
    EXPECT_EQ(Feuille(LigneUnité, 8), " 2");

    // A click in another row takes the editor there with that row's value.
    QTableView* vue = f->FlexGrid1[0]->vue();
    // The click must go to the viewport, which is where a Qt item view receives the mouse. The
    // cell's centre is therefore mapped from the grid widget to the viewport.
    const QRect kilo = f->FlexGrid1[0]->RectangleCellule(10, 1);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->viewport()->mapFrom(f->FlexGrid1[0], kilo.center()));
    EXPECT_TRUE(ÉditeurSurLaLigne(10));
    EXPECT_EQ(f->Text1->text().toStdString(), Nombre("0.002"));
    EXPECT_TRUE(f->Text1->hasFocus());
}

TEST_F(Convertisseur, UneVirguleTapéeDevientUnPointEtLesLettresSontRefusées)
{
    Ouvre();
    Tape(f->Text1, "0,5a/+ ");
    // Of the seven keys only three leave a character: the comma arrives as a point, while the
    // letter, the slash, the plus and the blank are dropped.
    EXPECT_EQ(f->Text1->text(), "0.5");
    // The sheet drops the zero before the point, though the editor keeps it.
    EXPECT_EQ(Feuille(LigneUnité, 8), " .5");
    // Backspace has to pass the filter that refuses letters, and the unfinished "0." it leaves
    // must stay in the editor as it is.
    QTest::keyClick(f->Text1, Qt::Key_Backspace);
    EXPECT_EQ(f->Text1->text(), "0.");
}

TEST_F(Convertisseur, QuitterLOngletDesSiglesCacheSuivantEtVerrouilleLaLigne)
{
    Ouvre();
    // Each round goes back to tab 2 first, so that each of the three tabs is entered from the
    // search state. Tab 3 is left out because it is searched as well.
    for (int onglet : {0, 1, 4}) {
        Onglet(2);
        EXPECT_TRUE(f->Command1->isVisible());
        EXPECT_FALSE(f->Text3->isReadOnly());
        EXPECT_EQ(f->Text3->toPlainText(), "Recherche");
        EXPECT_EQ(f->Text3->frameShape(), QFrame::StyledPanel);
        Onglet(onglet);
        EXPECT_FALSE(f->Command1->isVisible()) << onglet;
        EXPECT_TRUE(f->Text3->isReadOnly()) << onglet;
        EXPECT_EQ(f->Text3->frameShape(), QFrame::NoFrame) << onglet;
        EXPECT_EQ(f->Text3->width(), f->width() - 7) << onglet;
    }
    // The last round ended on tab 4, so the line now holds the hint of the Greek table.
    EXPECT_TRUE(f->Text3->toPlainText().startsWith(" Alt + correspond"));
    // Back on the converter, the editor stands where it last stood.
    Onglet(0);
    EXPECT_TRUE(ÉditeurSurLaLigne(LigneUnité));
}

TEST_F(Convertisseur, LAlphabetGrecEstLeMêmeÀChaqueVisite)
{
    Ouvre();
    Onglet(4);
    // This has to be a copy. A reference would follow the grid through the second visit, and the
    // comparison below would set the table against itself.
    const Grille première = f->FlexGrid1[1]->grille();
    EXPECT_EQ(première.Rows(), 25);
    EXPECT_EQ(première.TextMatrix(18, 0), "Sigma");
    // 931 is the code point of the capital sigma, written with a leading blank.
    EXPECT_EQ(première.TextMatrix(18, 2), " 931");
    Onglet(0);
    Onglet(4);
    const Grille& seconde = f->FlexGrid1[1]->grille();
    // Fatal, so that the loop below does not read rows that are not there.
    ASSERT_EQ(seconde.Rows(), 25);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(seconde.TextMatrix(r, c), première.TextMatrix(r, c));
    EXPECT_TRUE(f->FlexGrid1[1]->isVisible());
    EXPECT_FALSE(f->FlexGrid1[1]->barreVerticale()->isVisible());
}

TEST_F(Convertisseur, SuivantParcourtLesOccurrencesDUnePageLivréeEtSArrêteÀLaDernière)
{
    Ouvre();
    Onglet(2);
    QTextEdit* vue = f->RichTextBox2;
    EXPECT_EQ(vue->textCursor().position(), 0);
    f->Text3->setFocus();
    f->Text3->selectAll();
    QTest::keyClicks(f->Text3, "cahier");
    // Where the page has the word, without regard to case, from the model's plain text.
    const std::filesystem::path données = std::filesystem::path(CALORVANE_SUITE_DIR) / "Convertisseur" / "Data";
    // The expected places are offsets in a byte string, while the view counts characters. They
    // agree only as long as the plain text has one byte per character and one for each paragraph
    // end.
    const std::string texte = ChargePageMémento(données, PageSigles).TextePlat();
    std::vector<std::size_t> attendues;
    // Each further call gets the last match as the current selection: its start, the 6 letters of
    // "cahier", and the caret just after it. This is the situation the view is in after a click on
    // the button.
    for (std::optional<std::size_t> p = RechercheSuivante(texte, "cahier", 0, 0, 0); p;
         p = RechercheSuivante(texte, "cahier", *p, 6, *p + 6))
        attendues.push_back(*p);
    // Three matches give a first, a middle and a last one. The check also keeps `attendues.size()
    // - 1` below from wrapping round on an empty list.
    ASSERT_GE(attendues.size(), 3u);

    // There is one click more than there are matches. With 3 matches the clicks select 0, 1, 2 and
    // then 2 again: the search stays on the last one and does not start over.
    for (std::size_t clic = 0; clic <= attendues.size(); ++clic) {
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        const std::size_t attendue = attendues[std::min(clic, attendues.size() - 1)];
        const QTextCursor c = vue->textCursor();
        EXPECT_EQ(static_cast<std::size_t>(c.selectionStart()), attendue) << clic;
        EXPECT_EQ(c.selectedText().toLower(), "cahier") << clic;
        EXPECT_TRUE(vue->hasFocus());
    }

    // A new visit reloads the page: caret at the start, search box reset.
    Onglet(3);
    Onglet(2);
    EXPECT_EQ(vue->textCursor().position(), 0);
    EXPECT_FALSE(vue->textCursor().hasSelection());
    EXPECT_EQ(f->Text3->toPlainText(), "Recherche");
}

TEST_F(Convertisseur, TabulationDansLeDessinChangeLePasEtGardeLeFocus)
{
    Ouvre();
    Onglet(OngletTrigonométrie);
    EXPECT_TRUE(f->Picture1->hasFocus());
    EXPECT_EQ(f->SSTab2->Onglet(), 0);
    // The step is 1 on opening, so the list starts with the value after it and ends where the
    // cycle closes.
    for (const char* pas : {"10.00", "100.00", "0.01", "0.10", "1.00"}) {
        QTest::keyClick(f->Picture1, Qt::Key_Tab);
        EXPECT_TRUE(f->Picture1->hasFocus()) << pas;
        // Tab would normally hand the focus to the next widget; here the drawing has to consume it
        // and show the new step in the hint line.
        EXPECT_TRUE(f->Text3->toPlainText().contains(QString::fromStdString("tabulation : " + Nombre(pas) + ".")))
            << pas;
    }
    // Many more: the step keeps turning, the focus stays.
    for (int i = 0; i < 50; ++i) QTest::keyClick(f->Picture1, Qt::Key_Tab);
    EXPECT_TRUE(f->Picture1->hasFocus());
    // 5 presses and then 50 more are eleven full turns of the five steps, so the step is back at
    // 1.
    EXPECT_EQ(État().Pas, 1.0);
}

TEST_F(Convertisseur, UnClicSurLaListeDesCoordonnéesRendLeFocusAuDessin)
{
    Ouvre();
    Onglet(OngletTrigonométrie);
    // The focus is first put on another control; otherwise the drawing would already have it and
    // the click would prove nothing.
    f->Option1[1]->setFocus();
    QTableView* vue = f->FlexGrid1[2]->vue();
    const QRect cellule = f->FlexGrid1[2]->RectangleCellule(2, 1);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->viewport()->mapFrom(f->FlexGrid1[2], cellule.center()));
    EXPECT_TRUE(f->Picture1->hasFocus());
    // The list holds the coordinates of construction 0.
    EXPECT_EQ(f->FlexGrid1[2]->grille().TextMatrix(8, 0), "Intersection.x = ");
    EXPECT_EQ(f->FlexGrid1[2]->grille().TextMatrix(8, 1), Nombre("336.40"));
    EXPECT_FALSE(f->FlexGrid1[2]->barreVerticale()->isVisible());
}

TEST_F(Convertisseur, LesFlèchesEtLeGlisserAgissentSurLeDessin)
{
    Ouvre();
    Onglet(OngletTrigonométrie);
    // The mouse takes the nearest end point, A, to where it is let go.
    QTest::mousePress(f->Picture1, Qt::LeftButton, {}, QPoint(31, 22));
    // The move event is built by hand because `QTest::mouseMove` takes no held button, and a move
    // without one is not a drag. In a move event the changed button is `NoButton`, and the held
    // one stands in the second argument. `sendEvent` delivers it at once.
    QMouseEvent déplacement(QEvent::MouseMove, QPointF(100, 60), f->Picture1->mapToGlobal(QPointF(100, 60)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->Picture1, &déplacement);
    QTest::mouseRelease(f->Picture1, Qt::LeftButton, {}, QPoint(120, 80));
    // The end point must follow the release at (120, 80), not stay at the last move, (100, 60).
    // The indices start at 1, with x before y.
    EXPECT_EQ(État().ExtrémitésSegments[1][1], 120);
    EXPECT_EQ(État().ExtrémitésSegments[1][2], 80);
    EXPECT_EQ(f->FlexGrid1[2]->grille().TextMatrix(0, 1), Nombre("120.00"));
    QTest::keyClick(f->Picture1, Qt::Key_Right);
    // The step is still 1, so one arrow key moves the point from 120 to 121.
    EXPECT_EQ(État().ExtrémitésSegments[1][1], 121);
    // The keypad's + is told from the other + by its keypad flag.
    f->Option1[1]->click();
    EXPECT_TRUE(f->Picture1->hasFocus());
    // Copied before the keys, as the state changes in place.
    const float largeur = État().Picture1.C1.Width;
    QTest::keyClick(f->Picture1, Qt::Key_Plus);
    EXPECT_EQ(État().Picture1.C1.Width, largeur);
    QTest::keyClick(f->Picture1, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(État().Picture1.C1.Width, largeur + 1);
    EXPECT_TRUE(f->Picture1->hasFocus());

    // Arrows on another tab move nothing.
    const auto avant = État().ExtrémitésSegments;
    // The keys go both to the table that is shown and to the window itself, so a handler placed at
    // either level would be noticed.
    Onglet(4);
    QTest::keyClick(f->FlexGrid1[1]->vue(), Qt::Key_Left);
    QTest::keyClick(f, Qt::Key_Up);
    EXPECT_EQ(État().ExtrémitésSegments, avant);
}

TEST_F(Convertisseur, UnChangementDOngletPendantUnGlisserTermineLeGlisser)
{
    Ouvre();
    Onglet(OngletTrigonométrie);
    f->Option1[3]->click();
    const CerclePlan c3 = État().Cercle3;
    // The circle is taken by its centre, so the pointer and the centre coincide and the later move
    // to (250, 300) gives the centre's new coordinates directly.
    QTest::mousePress(f->Picture1, Qt::LeftButton, {}, QPoint(static_cast<int>(c3.Centre.X), static_cast<int>(c3.Centre.Y)));
    QMouseEvent déplacement(QEvent::MouseMove, QPointF(250, 300), f->Picture1->mapToGlobal(QPointF(250, 300)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->Picture1, &déplacement);
    EXPECT_EQ(État().ÉlémentDéplacé, 1);
    // No release is sent before the change of tab: the change itself has to end the drag, and the
    // circle stays where the last move put it.
    Onglet(0);
    EXPECT_EQ(État().ÉlémentDéplacé, 0);
    EXPECT_EQ(État().Cercle3.Centre.X, 250);
    EXPECT_EQ(État().Cercle3.Centre.Y, 300);
    // Away from C4 the two tangents show.
    EXPECT_TRUE(État().Picture1.Line2.Visible);
    EXPECT_TRUE(État().Picture1.Line3.Visible);
}

TEST_F(Convertisseur, DixDansLaPremièreBoîteRécritLaFeuilleEtLaFigure)
{
    Ouvre();
    Onglet(OngletTrigonométrie);
    SousOnglet(1);
    EXPECT_FALSE(f->Command1->isVisible());
    EXPECT_TRUE(f->Text3->toPlainText().startsWith("  Saisir deux valeurs connues"));
    // The image is taken before typing, so that the figure drawn for 10 and then for 45 degrees
    // can be compared with it.
    const QImage avant = f->Picture2->pixmap().toImage();
    Tape(f->Text2[0], "10");
    EXPECT_EQ(Boîte(0), "10");
    // The angle box still holds its opening 53.13, so the leg of 10 gives 10 ÷ tan 53.13 = 7.50,
    // 10 ÷ sin 53.13 = 12.50 and the area 37.50.
    EXPECT_EQ(Boîte(2), Nombre("7.50"));
    EXPECT_EQ(Boîte(3), Nombre("12.50"));
    EXPECT_EQ(Boîte(5), Nombre("37.50"));
    // The rows of this sheet have six boxes, two to fill in and four results, so they begin at 0,
    // 6, 12, 18 and 24. An entry in one row rewrites the others for the same triangle: box 18,
    // also the first leg, shows the 10 as it was typed.
    for (int première : {6, 12, 18, 24}) EXPECT_NE(Boîte(première), "3.00") << première;
    EXPECT_EQ(Boîte(18), "10");
    // The same proportions, so the same figure; a new angle changes it.
    EXPECT_EQ(f->Picture2->pixmap().toImage(), avant);
    Tape(f->Text2[1], "45");
    // At 45 degrees both legs are 10, which is also why the label now speaks of an isosceles
    // triangle.
    EXPECT_EQ(Boîte(2), Nombre("10.00"));
    EXPECT_NE(f->Picture2->pixmap().toImage(), avant);
    EXPECT_EQ(f->Label3->text().toStdString(),
              "Triangle rectangle, (1 angle de 90°), triangle isocèle, (deux côtés ont la même longueur).");
    EXPECT_TRUE(faux.dialogues.messages.empty());
    // A click in a result box sends the focus to the first box of its row.
    QTest::mouseClick(f->Text2[5], Qt::LeftButton);
    EXPECT_TRUE(f->Text2[0]->hasFocus());
    QTest::mouseClick(f->Text2[19], Qt::LeftButton);
    // Box 19 is the second entry of the row that starts at 18, so it keeps the focus it is given.
    EXPECT_TRUE(f->Text2[19]->hasFocus());
}

TEST_F(Convertisseur, QuatreVingtDixDegrésEstRefuséEtLesBoîtesReviennent)
{
    Ouvre();
    Onglet(OngletTrigonométrie);
    SousOnglet(1);
    // "9" is a possible angle and is accepted, so it becomes the state that the refusal of 90 has
    // to restore.
    Tape(f->Text2[1], "9");
    const std::string b = Boîte(2);
    EXPECT_NE(b, "3.00");
    // The box is not selected again, so this key is added to the "9" and makes 90.
    QTest::keyClicks(f->Text2[1], "0");
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Valeur saisie impossible.");
    EXPECT_EQ(faux.dialogues.messages[0].titre, " Calorvane.");
    EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    // After the refusal both the typed box and the results are back at the values for 9 degrees;
    // nothing of the attempt with 90 remains.
    EXPECT_EQ(Boîte(1), "9");
    EXPECT_EQ(Boîte(2), b);
}

// The worked cases of both triangle sheets typed key by key, as a user types them into a box
// whose text is selected: after each key the box holds what was typed so far, or, when the
// value is refused with the message, the last accepted text, selected, so that the next key
// replaces it. No key ever joins a refused text into a number nobody typed.
TEST_F(Convertisseur, LesCasTapésChiffreÀChiffreNeFormentQueDesNombresTapés)
{
    Ouvre();
    Onglet(OngletTrigonométrie);
    // Everything the checks need is read before the key is sent: the text, whether it is wholly
    // selected and will be replaced, the number of messages, and a copy of the last accepted
    // entry.
    const auto tape = [&](int i, const QString& valeur) {
        QLineEdit* b = f->Text2[static_cast<std::size_t>(i)];
        b->setFocus();
        b->selectAll();
        for (const QChar c : valeur) {
            const QString avant = b->text();
            const bool remplacé = b->selectedText() == avant;
            const std::size_t messages = faux.dialogues.messages.size();
            const std::string acceptée = État().SaisiesPrécédentes[static_cast<std::size_t>(i)];
            QTest::keyClicks(b, QString(c));
            // One more message is the only sign of a refusal used here.
            if (faux.dialogues.messages.size() > messages) {
                EXPECT_EQ(faux.dialogues.messages.back().texte, "Valeur saisie impossible.");
                EXPECT_EQ(Boîte(i), acceptée) << i << " " << valeur.toStdString();
                EXPECT_EQ(b->selectedText(), b->text()) << i << " " << valeur.toStdString();
            } else {
                // The key is compared as typed, so the comma of "4,5" must stay a comma in these
                // boxes, unlike in the editor of the converter.
                EXPECT_EQ(b->text(), (remplacé ? QString() : avant) + c) << i << " " << valeur.toStdString();
            }
        }
    };
    // The entries are typed in the order given, and a triangle that is impossible on the way costs
    // a message, so their order is part of the case.
    struct Cas {
        int sousOnglet;
        std::vector<std::pair<int, QString>> saisies;
        std::vector<std::pair<int, const char*>> résultats;
        std::size_t messages = 0;
    };
    // Each prefix of a number is tried as a value. "0.01" passes through "0", "0." and "0.0",
    // which must raise no message, and "120" is accepted as 1 and as 12 before it fails. The first
    // case types no angle and relies on the 53.13 found on opening, so it must stay ahead of those
    // that fill box 1.
    const std::vector<Cas> cas = {
        {1, {{0, "10"}}, {{2, "7.50"}, {3, "12.50"}, {4, "36.87"}, {5, "37.50"}}},
        {1, {{0, "10"}, {1, "30"}}, {{2, "17.32"}, {3, "20.00"}, {4, "60.00"}, {5, "86.60"}}},
        {1, {{0, "4"}, {1, "89.99"}}, {{2, "0.00"}, {3, "4.00"}, {4, "0.01"}, {5, "0.00"}}},
        {1, {{0, "4,5"}, {1, "45"}}, {{2, "4.50"}}},
        {1, {{24, "3"}, {25, "5"}}, {{26, "4.00"}, {27, "36.87"}, {28, "53.13"}, {29, "6.00"}}},
        // c = 12 over a = 3: "1" is refused and gives way to 5, then "2" replaces it and is
        // refused too; c stays 5, never 25.
        {1, {{24, "3"}, {25, "5"}, {25, "12"}}, {{25, "5"}, {26, "4.00"}}, 2},
        {1, {{18, "1"}, {19, "1"}}, {{20, "1.41"}, {21, "45.00"}, {22, "45.00"}, {23, "0.50"}}},
        {1, {{13, "45"}, {12, "0.01"}}, {{14, "0.01"}, {15, "0.01"}}},
        // The last key of 89.991 and of 120 is refused: the angle typed before it stays.
        {1, {{0, "4"}, {1, "89.991"}}, {{3, "4.00"}, {4, "0.01"}}, 1},
        {1, {{1, "120"}}, {{1, "12"}}, 1},
        {2, {{30, "3"}, {31, "4"}, {32, "5"}}, {{33, "36.87"}, {34, "53.13"}, {35, "90.00"}, {36, "6.00"}}},
        {2, {{37, "4"}, {38, "53.13"}, {39, "36.87"}}, {{40, "3.00"}, {41, "90.00"}, {42, "5.00"}, {43, "6.00"}}},
        {2, {{46, "30"}, {44, "3"}, {45, "4"}}, {{47, "41.81"}, {48, "108.19"}, {49, "5.70"}, {50, "5.70"}}},
        {2, {{52, "1"}, {51, "4"}, {53, "30"}}, {{54, "140.94"}, {55, "9.06"}, {56, "3.17"}, {57, "1.00"}}},
    };
    for (const Cas& c : cas) {
        SousOnglet(c.sousOnglet);
        // One window serves all the cases, so the list is emptied to count the messages of this
        // case alone.
        faux.dialogues.messages.clear();
        for (const auto& [boîte, valeur] : c.saisies) tape(boîte, valeur);
        EXPECT_EQ(faux.dialogues.messages.size(), c.messages) << c.saisies.front().second.toStdString();
        for (const auto& [boîte, texte] : c.résultats)
            EXPECT_EQ(Boîte(boîte), Nombre(texte)) << boîte << " after " << c.saisies.back().second.toStdString();
    }
}

namespace {

// The cells of a sheet whose text needs more width than the cell (neighbouring equal texts of a
// row count as one merged cell), measured with the font the sheet paints the cell with.
QStringList CellulesCoupées(GrilleWidget& feuille, const QString& nom)
{
    QStringList coupées;
    const Grille& g = feuille.grille();
    // Qt's styles keep the focus frame margin plus one pixel free on each side of an item's text,
    // hence twice that sum.
    const int marge = 2 * (feuille.vue()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int r = 0; r < g.Rows(); ++r) {
        for (int c = 0; c < g.Cols(); ++c) {
            const std::string texte = g.TextMatrix(r, c);
            // A cell equal to its left neighbour was already measured as part of the merged cell
            // that starts further left.
            if (texte.empty() || texte == " " || (c > 0 && g.TextMatrix(r, c - 1) == texte)) continue;
            int largeur = 0;
            // The run of equal texts to the right is added up, since a merged cell offers the
            // width of all its columns.
            for (int k = c; k < g.Cols() && g.TextMatrix(r, k) == texte; ++k) largeur += feuille.RectangleCellule(r, k).width();
            // Columns without width are hidden, and a text in them cannot be cut.
            if (largeur <= 0) continue;
            const StyleCellule st = g.Style(r, c);
            QFont police = feuille.vue()->font();
            if (st.taille > 0) police.setPointSizeF(st.taille);
            police.setBold(st.gras);
            police.setItalic(st.italique);
            // The sheet wraps a text at its blanks where the row is high enough for it.
            const QFontMetrics fm(police);
            // The line break is reduced to a single newline, so that the carriage return is not
            // measured as a character.
            const QString montré = QString::fromStdString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // The height of 100000 sets no real limit, so the wrapped text shows the height it
            // needs. A single word wider than the cell cannot wrap and shows up in the width
            // instead.
            const QRect besoin =
                fm.boundingRect(QRect(0, 0, largeur - marge, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, montré);
            const int hauteur = feuille.RectangleCellule(r, c).height();
            // A pixel of a glyph's side bearing or of the line's leading hides nothing.
            if (besoin.width() > largeur - marge + 1 || besoin.height() > hauteur + 1)
                coupées << QStringLiteral("%1 (%2, %3) «%4» : %5 × %6 px nécessaires, %7 × %8 px donnés")
                               .arg(nom)
                               .arg(r)
                               .arg(c)
                               .arg(montré)
                               .arg(besoin.width() + marge)
                               .arg(besoin.height())
                               .arg(largeur)
                               .arg(hauteur);
        }
    }
    return coupées;
}

// The value boxes whose text is wider than the box.
QStringList BoîtesCoupées(const std::array<QLineEdit*, NombreBoîtesTriangles>& boîtes)
{
    QStringList coupées;
    for (std::size_t i = 0; i < boîtes.size(); ++i) {
        const QLineEdit* b = boîtes[i];
        // The 4 pixels are the margin of 2 that a `QLineEdit` keeps on each side of its text,
        // inside the frame.
        const int besoin = b->fontMetrics().horizontalAdvance(b->text()) + 4;
        if (besoin > b->contentsRect().width())
            coupées << QStringLiteral("Text2(%1) «%2» : %3 px nécessaires, %4 px donnés")
                           .arg(i)
                           .arg(b->text())
                           .arg(besoin)
                           .arg(b->contentsRect().width());
    }
    return coupées;
}

}  // namespace

// Every text of every tab whole: the controls, the sheet's cells for every quantity with both
// unit lists run through (the longest prefixed names and symbols), the Greek table, the value
// boxes of both triangle sheets; and on the triangle sheets one decimal separator, the user's.
TEST_F(Convertisseur, AucunTexteCoupéSurAucunOnglet)
{
    Ouvre();
    EXPECT_TRUE(TextesCoupés(*f).isEmpty()) << TextesCoupés(*f).join(QLatin1Char('\n')).toStdString() << "convertisseur";
    QStringList cellules;
    for (int q = 0; q < f->Combo1->count(); ++q) {
        // Setting the index in code does not raise `activated`, which Qt keeps for a choice made
        // by the user, so the signal is emitted by hand for all three lists.
        f->Combo1->setCurrentIndex(q);
        emit f->Combo1->activated(q);
        // The count is read after the quantity has been chosen, as the units depend on it. Both
        // unit lists are moved with the same index.
        for (int u = 0; u < f->Combo2->count(); ++u) {
            f->Combo2->setCurrentIndex(u);
            emit f->Combo2->activated(u);
            f->Combo3->setCurrentIndex(u);
            emit f->Combo3->activated(u);
            cellules << CellulesCoupées(*f->FlexGrid1[0], f->Combo1->currentText());
            EXPECT_TRUE(TextesCoupés(*f).isEmpty()) << TextesCoupés(*f).join(QLatin1Char('\n')).toStdString() << f->Combo2->currentText().toStdString();
        }
    }
    // The same cell of one quantity can be reported again for several units; one line for each is
    // enough.
    cellules.removeDuplicates();
    EXPECT_TRUE(cellules.isEmpty()) << cellules.join(QLatin1Char('\n')).toStdString();
    for (int onglet = 1; onglet <= 4; ++onglet) {
        Onglet(onglet);
        EXPECT_TRUE(TextesCoupés(*f).isEmpty()) << TextesCoupés(*f).join(QLatin1Char('\n')).toStdString() << onglet;
    }
    EXPECT_TRUE(CellulesCoupées(*f->FlexGrid1[1], QStringLiteral("alphabet grec")).isEmpty()) << CellulesCoupées(*f->FlexGrid1[1], QStringLiteral("alphabet grec")).join(QLatin1Char('\n')).toStdString();
    Onglet(OngletTrigonométrie);
    for (int sousOnglet = 0; sousOnglet <= 2; ++sousOnglet) {
        SousOnglet(sousOnglet);
        EXPECT_TRUE(TextesCoupés(*f).isEmpty()) << TextesCoupés(*f).join(QLatin1Char('\n')).toStdString() << "trigonométrie " << sousOnglet;
    }
    EXPECT_TRUE(BoîtesCoupées(f->Text2).isEmpty()) << BoîtesCoupées(f->Text2).join(QLatin1Char('\n')).toStdString();
    // This is the separator the user does not have; finding it in a box means a number was written
    // without regard to the settings.
    const QChar autre = État().séparateurs.décimal == "," ? QLatin1Char('.') : QLatin1Char(',');
    for (QLineEdit* b : f->Text2) EXPECT_FALSE(b->text().contains(autre)) << b->text().toStdString();
    // The first pass over the boxes reads the opening values. Typing makes the window compute and
    // write the results anew, and the second pass reads those.
    Tape(f->Text2[0], "10");
    for (QLineEdit* b : f->Text2) EXPECT_FALSE(b->text().contains(autre)) << b->text().toStdString();
}

TEST_F(Convertisseur, LesDeuxFeuillesDeTrianglesSontDessinéesAvecLeursBoîtes)
{
    Ouvre();
    Onglet(OngletTrigonométrie);
    SousOnglet(2);
    EXPECT_TRUE(f->Text3->toPlainText().startsWith("  Saisir trois valeurs connues"));
    EXPECT_EQ(Boîte(30), Nombre("4.00"));  // in the user's number form, as the results
    EXPECT_EQ(Boîte(57), Nombre("6.00"));
    // The boxes are children of the picture they belong to, so they move and hide with their
    // sheet.
    EXPECT_EQ(f->Text2[30]->parentWidget(), f->Picture4);
    EXPECT_EQ(f->Text2[0]->parentWidget(), f->Picture3);
    EXPECT_TRUE(f->Label6->text().contains("c² = a² + b² - 2 ab cos C."));
    // The sheets are painted: black formula lines on the picture's face.
    const QImage feuille = f->Picture4->pixmap().toImage();
    // 1400 twips are about 93 pixels. A single pixel is read, so moving the line on the sheet
    // means changing this place too.
    EXPECT_EQ(feuille.pixelColor(300, PixelsDepuisTwips(1400)), QColor(Qt::black));
    EXPECT_FALSE(f->Picture5->pixmap().isNull());
}

TEST_F(Convertisseur, SansDossierDeDonnéesLaFenêtreSOuvreQuandMême)
{
    DossierTemporaire suite;
    // Writing this one file creates the program's folder without a `Data` folder in it.
    suite.Fichier("Convertisseur/lisez-moi.txt", "");
    Ouvre(suite.Chemin());
    EXPECT_EQ(f->Combo1->count(), 0);
    EXPECT_EQ(f->Combo2->count(), 0);
    // The names of the prefixes do not come from the data folder, so the sheet has them even when
    // the lists of quantities are empty.
    EXPECT_EQ(Feuille(10, 1), "kilo");
    EXPECT_EQ(f->Text1->text(), "1");
    // Typing and moving must work with no quantity and no unit chosen.
    Tape(f->Text1, "3");
    QTest::keyClick(f->Text1, Qt::Key_Down);
    Onglet(1);
    // A page that cannot be read is reported in the page's own view, with the file name, and not
    // by a message box.
    EXPECT_EQ(f->Text4->toPlainText(), "Page introuvable ou illisible : SI.rtf");
    Onglet(4);
    Onglet(OngletTrigonométrie);
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST_F(Convertisseur, UnDossierDeDonnéesVideEtDesPagesIllisiblesOuÉnormes)
{
    DossierTemporaire suite;
    // The file exists but does not begin as rich text does, which is a different failure from a
    // missing page.
    suite.Fichier("Convertisseur/Data/Sigles-1.rtf", "pas du texte enrichi");
    // A page of several megabytes, its one occurrence of the searched word at the end.
    std::string énorme = "{\\rtf1\\ansi ";
    while (énorme.size() < 4'000'000) énorme += "Ligne de remplissage sans le mot cherch\\'e9.\\par\n";
    // The first blank after `\b0` ends the control word and the second belongs to the text, so the
    // page reads "introuvable est ici".
    énorme += "Le mot \\b introuvable\\b0  est ici.\\par}";
    suite.Fichier("Convertisseur/Data/Vocabulaire de la construction.rtf", énorme);
    Ouvre(suite.Chemin());
    EXPECT_EQ(f->Combo1->count(), 0);
    Onglet(2);
    EXPECT_EQ(f->RichTextBox2->toPlainText(), "Page introuvable ou illisible : Sigles-1.rtf");
    // The search box still holds "Recherche", which the error text does not contain, so there is
    // nothing to select.
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_FALSE(f->RichTextBox2->textCursor().hasSelection());
    Onglet(3);
    f->Text3->setFocus();
    f->Text3->selectAll();
    // Typed in capitals while the page has small letters: the search must ignore case on this tab
    // as well.
    QTest::keyClicks(f->Text3, "INTROUVABLE");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    const QTextCursor c = f->RichTextBox1->textCursor();
    EXPECT_EQ(c.selectedText(), "introuvable");
    // A filler line takes 49 bytes in the file and 42 characters on the page, its end included.
    // Four million bytes therefore put the word at about 3.4 million.
    EXPECT_GT(c.selectionStart(), 3'000'000);
    // The bold word must not split the paragraph: the block reads through the change of format.
    EXPECT_TRUE(c.block().text().startsWith("Le mot introuvable"));
}
