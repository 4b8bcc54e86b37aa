// The catalogue browser on screen, on the shipped catalogues, over a fake radiator sheet: the three
// openers, the pick, the size filter handing over to the model selection, the photograph, the
// technical sheet, "Annuler", and the boxes' keys and clicks.
#include "NavigateurOuvert.h"
#include "SuiteDeTest.h"

#include "browser/FeuilleFactice.h"
#include "browser/qt/Frm_LecteurPDF.h"
#include "browser/qt/Frm_RadiateurFichierAcces.h"
#include "browser/qt/PanneauCatalogue.h"
#include "plateforme/GrilleWidget.h"
#include "radiators/FeuilleRadiateurs.h"

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Opens the browser over a fake sheet, acts on its boxes and buttons, then reads back what the
// sheet recorded: cells written, columns recalculated, help texts, cancellations. The two modal
// openers block until the window closes, so their steps run from PendantQueLaFenêtreEstOuverte;
// OuvreSansModalité returns at once and its steps follow in line. Banc supplies the suite and the
// sheet, and unloads the browser and viewer before either is destroyed. This colour is handed to
// the openers and is expected back as the background of the browser's boxes.
constexpr Couleur Inactive = RGB(255, 255, 225);

// The destructor's body runs before the members are destroyed, so the windows and their pending
// deletions are finished while the sheet they refer to is still alive. The suite, declared first,
// is the last to go. The radiator starts with no brand, series or model, in rows 6 to 8 of column
// 3.
struct Banc {
    SuiteDeTest suite{SuiteLivrée()};
    FeuilleFactice feuille;
    Banc() { feuille.Radiateur(6, 3, "1 200", "20", "", "", ""); }
    ~Banc()
    {
        Frm_RadiateurFichierAcces::Ferme();
        Frm_LecteurPDF::détruitInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST(Frm_RadiateurFichierAcces, LeBoutonOuvreÀCôtéDeLaFeuilleEtLeChoixDirectÉcritLesTroisLignes)
{
    Banc b;
    // The opener has to move from this row to the radiator's brand row, checked as row 6 below;
    // the pick then writes rows 6, 7 and 8.
    b.feuille.grille.SetRow(4);  // the "Pertes " row of the first radiator
    PendantQueLaFenêtreEstOuverte([&] { Frm_RadiateurFichierAcces::OuvreParBouton(b.feuille, Inactive); }, [&] {
        Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isModal());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Fichiers radiateurs."));
        EXPECT_EQ(f->size(), QSize(298, 595));
        EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // 6 000 − width − 70 twips from the sheet's left, 70 below its top.
        EXPECT_NEAR(f->frameGeometry().x() * 15, 6000 - f->LargeurTwips() - 70, 15);
        EXPECT_NEAR(f->frameGeometry().y() * 15, 1070, 15);
        EXPECT_EQ(b.feuille.grille.Row(), 6);
        PanneauCatalogue* p = f->Panneau;
        EXPECT_TRUE(p->Frame3->isVisible());
        // The sheet names no radiator, so the browser falls back on the first brand, its first
        // series and its first model.
        EXPECT_EQ(p->Combo2->currentText(), QStringLiteral("Ardental"));
        EXPECT_EQ(p->Combo3->currentText(), QStringLiteral("Acier Tubulaire"));
        EXPECT_EQ(p->Combo1->currentText(), QStringLiteral("3C600"));
        EXPECT_EQ(p->Text1[7]->text(), QStringLiteral("0.600"));
        EXPECT_EQ(p->Text1[15]->text(), QStringLiteral("17.90"));
        EXPECT_EQ(p->Label1[17]->text(), QStringLiteral("Surface de chauffe (m²) :"));
        EXPECT_EQ(p->Label2->text(), QStringLiteral("ΔT"));
        EXPECT_TRUE(p->Text2[0]->text().isEmpty());
        EXPECT_EQ(p->Text1[3]->palette().color(QPalette::Base), QColor(255, 255, 225));
        EXPECT_EQ(b.feuille.aides, std::vector<std::string>{"Sélection d'un radiateur dans les catalogues."});

        // The third model by the scroll bar, then the pick.
        p->VScroll2->setValue(3);
        EXPECT_EQ(p->Combo1->currentText(), QStringLiteral("3C900"));
        p->CommandSelectionner->click();
    });
    // The window must already be gone when the modal opener returns; the cells are read after
    // that, so they show what the pick left on the sheet.
    EXPECT_EQ(Frm_RadiateurFichierAcces::Instance(), nullptr);
    EXPECT_EQ(b.feuille.grille.TextMatrix(6, 3), "Ardental");
    EXPECT_EQ(b.feuille.grille.TextMatrix(7, 3), "Acier Tubulaire");
    EXPECT_EQ(b.feuille.grille.TextMatrix(8, 3), "3C900");
    // The edit box follows the current cell, still on the brand row, and so shows the brand rather
    // than the model written last.
    EXPECT_EQ(b.feuille.boîteÉdition, "Ardental");
    // One entry means a single recalculation, for the radiator's own column, although three cells
    // were written.
    EXPECT_EQ(b.feuille.calculs, std::vector<int>{3});
    EXPECT_EQ(b.feuille.aidesCellule, 1);
    // The buffer the sizing reads holds the series picked.
    EXPECT_EQ(b.feuille.FlexGridRadiateurs.TextMatrix(1, 0), "Acier Tubulaire");
}

TEST(Frm_RadiateurFichierAcces, LeClicDroitOuvreCollééEtAnnulerNeChoisitRien)
{
    Banc b;
    // The model cell carries a number of elements before the name: "8 - C4 H760" must be found in
    // the catalogue as "C4 H760", and the cell must keep its full text after cancelling.
    b.feuille.Radiateur(26, 5, "", "", "Mirevaux", "Fonte Classique", "8 - C4 H760");
    // Left, top and width of the sheet in twips: 0 + 9 000 gives x = 600 pixels and 600 gives y =
    // 40, the corner expected below.
    b.feuille.place = {0, 600, 9000};
    PendantQueLaFenêtreEstOuverte([&] { Frm_RadiateurFichierAcces::OuvreParClicDroit(b.feuille, Inactive); }, [&] {
        Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance();
        ASSERT_NE(f, nullptr);
        // Flush on the right of a sheet at the screen's left edge, at its top.
        EXPECT_EQ(f->frameGeometry().topLeft(), QPoint(600, 40));
        PanneauCatalogue* p = f->Panneau;
        // The size filter belongs to the opening by the button; a right click shows the browser
        // without it.
        EXPECT_FALSE(p->Frame3->isVisible());
        EXPECT_EQ(p->Combo2->currentText(), QStringLiteral("Mirevaux"));
        EXPECT_EQ(p->Combo1->currentText(), QStringLiteral("C4 H760"));
        EXPECT_EQ(p->Text1[9]->text(), QStringLiteral("124"));
        // Cancelling is reported to the sheet once and gives back the cell's help, but starts no
        // calculation.
        p->Command6->click();
    });
    EXPECT_EQ(Frm_RadiateurFichierAcces::Instance(), nullptr);
    EXPECT_EQ(b.feuille.annulations, 1);
    EXPECT_EQ(b.feuille.aidesCellule, 1);
    EXPECT_TRUE(b.feuille.calculs.empty());
    EXPECT_EQ(b.feuille.grille.TextMatrix(28, 5), "8 - C4 H760");
}

TEST(Frm_RadiateurFichierAcces, LImageEtLeCahierTechniqueDeLaSérie)
{
    Banc b;
    Frm_RadiateurFichierAcces::OuvreSansModalité(b.feuille, Inactive);
    Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isModal());
    PanneauCatalogue* p = f->Panneau;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));

    // The brand Mirevaux chosen in its list: its first series and model.
    p->Combo2->setCurrentIndex(1);
    // Selecting by code does not emit activated, so the signal a user's choice would send is sent
    // here.
    emit p->Combo2->activated(1);
    EXPECT_EQ(p->Combo3->currentText(), QStringLiteral("Fonte Classique"));
    EXPECT_EQ(p->Text1[0]->text(), QStringLiteral("Mirevaux"));
    EXPECT_EQ(p->Combo1->currentText(), QStringLiteral("C3 H600"));
    EXPECT_EQ(b.feuille.progressionsCachées, 1);

    EXPECT_FALSE(p->Picture1->isVisible());
    p->Command7->click();
    EXPECT_TRUE(p->Picture1->isVisible());
    EXPECT_FALSE(p->Command7->isVisible());
    ASSERT_FALSE(p->Picture1->pixmap().isNull());
    // The photograph is scaled to the width of its label less 4 pixels, so the check follows the
    // label's size and not that of the image file.
    EXPECT_EQ(p->Picture1->pixmap().width(), p->Picture1->width() - 4);
    // Clicking the photograph is the way back: it hides the picture and brings both buttons into
    // view again.
    QTest::mouseClick(p->Picture1, Qt::LeftButton);
    EXPECT_FALSE(p->Picture1->isVisible());
    EXPECT_TRUE(p->Command7->isVisible() && p->Command8->isVisible());

    p->Command8->click();
    ASSERT_TRUE(Frm_LecteurPDF::existe());
    Frm_LecteurPDF& lecteur = Frm_LecteurPDF::instance();
    EXPECT_EQ(lecteur.windowTitle(), QStringLiteral("Mirevaux-Fonte Classique.pdf"));
    EXPECT_EQ(lecteur.Document()->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(lecteur.parentWidget(), f);
    EXPECT_TRUE(b.suite.faux.dialogues.messages.empty());

    // The browser unloaded, the sheet stays on screen in a window of its own.
    f->close();
    // The viewer was a child of the browser and would be deleted with it, so it must be detached
    // before this deletion runs. Qt hides a widget when its parent changes, which is why
    // visibility is checked as well as the missing parent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frm_RadiateurFichierAcces::Instance(), nullptr);
    ASSERT_TRUE(Frm_LecteurPDF::existe());
    EXPECT_EQ(Frm_LecteurPDF::instance().parentWidget(), nullptr);
    EXPECT_TRUE(Frm_LecteurPDF::instance().isVisible());
}

TEST(Frm_RadiateurFichierAcces, UnBlancDansUneTailleOuvreLaSélectionDontLeChoixFermeLesDeux)
{
    Banc b;
    int sélections = 0, décharges = 0;
    // The first function runs the selection and returns its result, the second unloads it. Here
    // the browser is already gone when 2 comes back, and the second must not be called.
    Frm_RadiateurFichierAcces::DéfinitSélection({[&] {
                                                     ++sélections;
                                                     // The selection, modal over the browser; its pick
                                                     // unloads the browser from inside its own loop.
                                                     QDialog sélection;
                                                     // The timer is set before exec but fires inside its
                                                     // loop, so the browser is unloaded while its own
                                                     // button's click is still being handled.
                                                     QTimer::singleShot(0, [&] {
                                                         Frm_RadiateurFichierAcces::Ferme();
                                                         sélection.accept();
                                                     });
                                                     sélection.exec();
                                                     return 2;
                                                 },
                                                 [&] { ++décharges; }});
    PendantQueLaFenêtreEstOuverte([&] { Frm_RadiateurFichierAcces::OuvreParBouton(b.feuille, Inactive); }, [&] {
        PanneauCatalogue* p = Frm_RadiateurFichierAcces::Instance()->Panneau;
        // The current row is moved away on purpose: opening the selection must bring it back to
        // the brand row, 6.
        b.feuille.grille.SetRow(9);
        // A single blank counts as a filled size box, so the pick goes to the selection instead of
        // writing the model shown; the cell stays empty and nothing is calculated.
        QTest::keyClicks(p->Text2[0], QStringLiteral(" "));
        p->CommandSelectionner->click();
        // Pending deletions are run while the modal opener is still on the stack, so it has to
        // return after its window has been unloaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    EXPECT_EQ(sélections, 1);
    EXPECT_EQ(décharges, 0);
    EXPECT_EQ(Frm_RadiateurFichierAcces::Instance(), nullptr);
    EXPECT_EQ(b.feuille.grille.Row(), 6);
    EXPECT_EQ(b.feuille.grille.TextMatrix(6, 3), "");
    EXPECT_TRUE(b.feuille.calculs.empty());

    // A selection whose listing stops early: it is unloaded, the browser stays open.
    Frm_RadiateurFichierAcces::DéfinitSélection({[&] { return 0; }, [&] { ++décharges; }});
    Frm_RadiateurFichierAcces::OuvreSansModalité(b.feuille, Inactive);
    PanneauCatalogue* p = Frm_RadiateurFichierAcces::Instance()->Panneau;
    QTest::keyClicks(p->Text2[1], QStringLiteral("0.5"));
    p->CommandSelectionner->click();
    EXPECT_EQ(décharges, 1);
    // The counter runs over both halves of the test, so the two openings together give the cell's
    // help back once.
    EXPECT_EQ(b.feuille.aidesCellule, 1);
    EXPECT_NE(Frm_RadiateurFichierAcces::Instance(), nullptr);
    // The functions installed above hold references to this test's local counters; they are
    // removed before those go out of scope.
    Frm_RadiateurFichierAcces::DéfinitSélection({});
}

TEST(Frm_RadiateurFichierAcces, EntréeDansUneTailleEtClicDroitSurUneBoîteNeFontRien)
{
    Banc b;
    Frm_RadiateurFichierAcces::OuvreSansModalité(b.feuille, Inactive);
    Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    PanneauCatalogue* p = f->Panneau;
    p->Text2[0]->setFocus();
    // Return and the keypad's Enter are separate keys in Qt, and a dialog normally answers both by
    // pressing its default button. With the size boxes empty, that could pick the model shown, so
    // the checks look for a closed window, a calculation or a written cell.
    QTest::keyClick(p->Text2[0], Qt::Key_Return);
    QTest::keyClick(p->Text2[0], Qt::Key_Enter);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(b.feuille.calculs.empty());
    EXPECT_EQ(b.feuille.grille.TextMatrix(6, 3), "");
    const QString texte = p->Text1[9]->text();
    // A line edit normally opens its editing menu on a right click. The policy is checked, then a
    // real click confirms that no popup appears and the text is unchanged.
    EXPECT_EQ(p->Text1[9]->contextMenuPolicy(), Qt::NoContextMenu);
    QTest::mouseClick(p->Text1[9], Qt::RightButton);
    EXPECT_EQ(p->Text1[9]->text(), texte);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(Frm_RadiateurFichierAcces, CaptureÀCôtéDeLaFeuilleAvecLaPhoto)
{
    // The browser beside a radiator sheet laid out as Hydravex lays it, the photograph shown:
    // saved as captures/NavigateurCatalogue.png beside the test program.
    Banc b;
    // The layout comes before the second radiator and the room names, and the finished grid is
    // then handed to the widget, so the picture shows them in place.
    FeuilleConstruction(b.feuille.grille, 3, Inactive, RGB(255, 255, 255));
    b.feuille.Radiateur(6, 4, "1 450", "20", "Ardental", "Acier Tubulaire", "");
    b.feuille.grille.SetTextMatrix(1, 4, "Séjour");
    b.feuille.grille.SetTextMatrix(1, 3, "Cuisine");
    b.feuille.grille.SetTextMatrix(1, 5, "Chambre 1");
    GrilleWidget feuille;
    feuille.RemplaceGrille(b.feuille.grille);
    feuille.resize(640, 600);
    feuille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feuille));
    feuille.Actualiser();
    // The sheet is declared where it is drawn below: 6 000 and 600 twips are 400 and 40 pixels,
    // and the width is the widget's 640 pixels. The browser places itself from these values, so
    // the two must change together.
    b.feuille.place = {6000, 600, 640.0 * 15};

    Frm_RadiateurFichierAcces::OuvreSansModalité(b.feuille, Inactive);
    Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->Panneau->Command7->click();
    ASSERT_TRUE(f->Panneau->Picture1->isVisible());
    ASSERT_FALSE(f->Panneau->Picture1->pixmap().isNull());

    // The two windows are grabbed separately and pasted on a plain background, so the image does
    // not depend on the real desktop or on what covers them.
    const QPixmap imageFeuille = feuille.grab();
    const QPixmap imageNavigateur = f->grab();
    QImage écran(1280, 720, QImage::Format_RGB32);
    écran.fill(QColor(58, 110, 165));
    QPainter p(&écran);
    p.drawPixmap(f->pos() + QPoint(0, 0), imageNavigateur);
    p.drawPixmap(QPoint(400, 40), imageFeuille);
    // Painting must be finished before the image is saved and before either object is destroyed.
    p.end();
    const QString dossier = QCoreApplication::applicationDirPath() + QStringLiteral("/captures");
    QDir().mkpath(dossier);
    EXPECT_TRUE(écran.save(dossier + QStringLiteral("/NavigateurCatalogue.png")));
    // The browser sits left of the sheet with the 70-twip gap.
    EXPECT_LT(f->frameGeometry().right(), 400);
}
