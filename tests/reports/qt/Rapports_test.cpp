// The overviews, the take-off and the pump curve reached from Hydravex's main window, offscreen,
// on the shipped example project: the panel's buttons, a drawing click, a list choice, closing,
// toolbar buttons 23 and 29, the ratio box, a resize and "Imprimer".
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/Frm_ListeLocaux.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "plateforme/GrilleWidget.h"
#include "reports/qt/FenetresRapports.h"
#include "reports/qt/Frm_CourbePompe.h"
#include "reports/qt/Frm_Metre.h"
#include "reports/qt/Frm_Recapitulation.h"
#include "shared/ChampsCellule.h"
#include "socle/PortsFactices.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const fs::path Exemple = fs::path(CALORVANE_SOURCE_DIR) / "data/suite/Dossiers/Exemple maison individuelle.hvx";

// Pictures of the windows for the eye, in the build's captures folder.
void Capture(QWidget& w, const char* nom)
{
    const QString dossier = QStringLiteral(CALORVANE_SUITE_DIR "/../captures");
    QDir().mkpath(dossier);
    w.grab().save(dossier + "/" + nom);
}

class Rapports : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("CALORVANE_SUITE", CALORVANE_SUITE_DIR, 1);
        std::string ligne = "\"";
        ligne += Exemple.string();
        ligne += '"';
        Form1::DéfinitLigneCommande(ligne);
        InstalleRapports();
        Form1& f = Form1::instance();
        f.resize(1024, 720);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.Timer1->stop();
        ASSERT_EQ(f.Variables().NombreRadiateurs(), 5);
    }
    void TearDown() override
    {
        for (Récapitulation g : {Récapitulation::Robinets, Récapitulation::Tuyaux})
            if (FenetreRecapitulation* w = FenetreRecapitulation::Existante(g)) delete w;
        delete Frm_Metre::Existante();
        delete Frm_CourbePompe::Existante();
        Form1::détruitInstance();
        Frm_ListeLocaux::détruitInstance();
        Form1::DéfinitLigneCommande({});
        Form1::DéfinitRapports({});
        ::unsetenv("CALORVANE_SUITE");
    }
    Form1& F() { return Form1::instance(); }
    std::string Champ(int x, int y, int n) { return LitChamp(F().Variables().DonnéesCellule, x, y, n); }

    PortsFactices faux;
    InstallationPorts installation{faux.ports()};
};

}  // namespace

TEST_F(Rapports, VueDEnsembleRadiateursDepuisLePanneau)
{
    Form1& f = F();
    f.SélectionneCellule(94, 90);  // "Séjour"
    EcritChamp(f.Variables().DonnéesCellule, 97, 87, PressionDisponible, "1650");
    f.Frame1->Command3->setEnabled(true);
    QTest::mouseClick(f.Frame1->Command3, Qt::LeftButton);
    FenetreRecapitulation* w = FenetreRecapitulation::Existante(Récapitulation::Robinets);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vue d'ensemble des saisises \"Radiateurs\"."));
    EXPECT_TRUE(f.Frame1->Logique().RécapRobinetsOuvert);
    EXPECT_FALSE(f.Frame1->Logique().état.Text1[NomLocal].actif);
    const Grille& g = w->MSHFlexGrid1->grille();
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.TextMatrix(1, 0), "C94:L88");
    EXPECT_EQ(w->État().LigneCourante(), 2);

    // A click on the drawing selects the clicked cell's line.
    f.SélectionneCellule(100, 88);
    EXPECT_EQ(w->État().LigneCourante(), 4);
    EXPECT_TRUE(w->État().Marquée(4, 0));
    EXPECT_EQ(w->MSHFlexGrid1->grille().TextMatrix(4, 0), "C100:L88");

    // A valve chosen in the zone rewrites the marked lines and clears the results.
    ASSERT_GE(w->Combo1->count(), 2);
    const int autre = w->Combo1->currentIndex() == 0 ? 1 : 0;
    emit w->Combo1->activated(autre);
    const std::string code = autre == 0 ? "00" : "01";
    EXPECT_EQ(Champ(100, 88, RobinetChoisi), code);
    EXPECT_EQ(Champ(94, 90, RobinetChoisi), code);
    EXPECT_NE(Champ(94, 88, RobinetChoisi), code);  // an unmarked line
    EXPECT_EQ(Champ(97, 87, PressionDisponible), " ");
    EXPECT_EQ(w->MSHFlexGrid1->grille().TextMatrix(4, 4), w->Combo1->itemText(autre).toStdString());
    Capture(*w, "RecapitulationRadiateurs.png");

    // A line whose cell lies out of the drawing's view: the view scrolls to it and it becomes the
    // cursor cell.
    f.HScroll1->setValue(f.HScroll1->maximum());
    w->État().MouseUp(10, 1000);
    w->État().Click(1);
    EXPECT_EQ(f.Vue().CelluleCurseur(f.Variables()), (CelluleDessin{94, 88}));
    EXPECT_TRUE(w->État().LignesSélectionnées[1]);

    // Closing gives the panel back.
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(FenetreRecapitulation::Existante(Récapitulation::Robinets), nullptr);
    EXPECT_FALSE(f.Frame1->Logique().RécapRobinetsOuvert);
    EXPECT_TRUE(f.Frame1->Logique().état.Text1[NomLocal].actif);
}

TEST_F(Rapports, VueDEnsembleTuyauxEtBoîtes)
{
    Form1& f = F();
    f.SélectionneCellule(97, 92);
    const std::string lambda = Champ(97, 92, ConductivitéIsolant);
    QTest::mouseClick(f.Frame1->Command4, Qt::LeftButton);
    FenetreRecapitulation* w = FenetreRecapitulation::Existante(Récapitulation::Tuyaux);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text1->text().toStdString(), lambda);  // the current cell's, not the last line's
    EXPECT_TRUE(f.Frame1->Logique().RécapTuyauxOuvert);
    // Typed with a comma, then Enter: the selected line's record takes it as typed.
    w->Text1->setText(QStringLiteral("0,05"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(Champ(97, 92, ConductivitéIsolant), "0,05");
    // A refused character: the message, nothing written.
    w->Text1->setText(QStringLiteral("0§5"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    ASSERT_FALSE(faux.dialogues.messages.empty());
    EXPECT_EQ(Champ(97, 92, ConductivitéIsolant), "0,05");
    Capture(*w, "RecapitulationTuyaux.png");
    w->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.Frame1->Logique().RécapTuyauxOuvert);
}

TEST_F(Rapports, MétréDepuisLaBarre)
{
    Form1& f = F();
    // A size as the calculation gives it, on a pipe of the example.
    EcritChamp(f.Variables().DonnéesCellule, 97, 92, DésignationTube(1), "20x27");
    EcritChamp(f.Variables().DonnéesCellule, 97, 92, LongueurTube(1), "3");
    f.Command1[23]->setEnabled(true);  // enabled by a calculation
    QTest::mouseClick(f.Command1[23], Qt::LeftButton);
    Frm_Metre* m = Frm_Metre::Existante();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    EXPECT_EQ(m->windowTitle(), QStringLiteral(" Calorvane : Métré."));
    const Grille& g = m->FlexGrid1->grille();
    EXPECT_EQ(g.TextMatrix(0, 0), "Désignation");
    EXPECT_EQ(g.TextMatrix(1, 0), "Acier noir");
    EXPECT_EQ(g.TextMatrix(1, 2), "6.00");
    EXPECT_EQ(m->width(), 10555 / 15);
    EXPECT_EQ(m->FlexGrid1->width(), m->width() - 20);
    m->resize(50, 20);  // smaller than the margins: no negative size
    QCoreApplication::processEvents();
    EXPECT_EQ(m->FlexGrid1->width(), std::max(0, m->width() - 20));
    m->resize(10555 / 15, 6255 / 15);
    QCoreApplication::processEvents();
    Capture(*m, "Metre.png");
    // A second command raises the same window.
    QTest::mouseClick(f.Command1[23], Qt::LeftButton);
    EXPECT_EQ(Frm_Metre::Existante(), m);
}

TEST_F(Rapports, CourbeDePompeDepuisLaBarre)
{
    Form1& f = F();
    // The balancing's fields on the first radiator met column by column (C94:L88).
    EcritChamp(f.Variables().DonnéesCellule, 94, 88, PressionDisponible, "1650");
    EcritChamp(f.Variables().DonnéesCellule, 94, 88, DébitCircuit, "350");
    f.Command1[29]->setEnabled(true);
    bool vu = false;
    QTimer::singleShot(0, [&] {
        Frm_CourbePompe* c = Frm_CourbePompe::Existante();
        ASSERT_NE(c, nullptr);
        vu = true;
        EXPECT_TRUE(c->isModal());
        EXPECT_EQ(c->Cbo_Mode->currentIndex(), 3);
        EXPECT_EQ(c->Cbo_Mode->count(), 7);
        EXPECT_EQ(Frm_CourbePompe::État().DébitNominal, 350);
        EXPECT_EQ(Frm_CourbePompe::État().HauteurNominale, 1650);
        // 150 %: the message, back to 50.
        c->Txt_Ratio->setText(QStringLiteral("150"));
        ASSERT_EQ(faux.dialogues.messages.size(), 1u);
        EXPECT_EQ(faux.dialogues.messages[0].texte, "La valeur ne peut pas dépasser 100");
        EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(c->Txt_Ratio->text(), QStringLiteral("50"));
        EXPECT_EQ(c->Txt_Ratio->toolTip(), QStringLiteral("Ratio circulateur : 50 %."));
        c->Txt_Ratio->setText(QStringLiteral("12,5"));  // read as 12
        EXPECT_EQ(c->Txt_Ratio->toolTip(), QStringLiteral("Ratio circulateur : 12,5 %."));
        // A resize draws again, once for several changes.
        const int avant = c->Tracés();
        c->resize(c->width() + 40, c->height() + 30);
        c->resize(c->width() + 40, c->height() + 30);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(c->Tracés(), avant + 1);
        EXPECT_EQ(c->Image().size(), c->Picture1->size());
        Capture(*c, "CourbePompe.png");
        c->Menu_Imprimer->trigger();
        ASSERT_EQ(faux.programmes.lancements.size(), 1u);
        EXPECT_EQ(faux.programmes.lancements[0].nom, "Scaldorn");
        c->done(0);
    });
    QTest::mouseClick(f.Command1[29], Qt::LeftButton);
    EXPECT_TRUE(vu);
}

// The pump chart is all shown: the ratio box and the mode list stand above it, no empty box lies
// over its grid, and in a large window the grid spans the picture's width (its last vertical line
// near the right edge), not a fixed 13 000 twips of it.
TEST_F(Rapports, LaCourbeDePompeEntièrementVisible)
{
    Form1& f = F();
    EcritChamp(f.Variables().DonnéesCellule, 94, 88, PressionDisponible, "1650");
    EcritChamp(f.Variables().DonnéesCellule, 94, 88, DébitCircuit, "350");
    MontreCourbePompe(f, false);
    Frm_CourbePompe* c = Frm_CourbePompe::Existante();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    for (QWidget* w : {static_cast<QWidget*>(c->Txt_Ratio), static_cast<QWidget*>(c->Cbo_Mode)})
        EXPECT_FALSE(w->geometry().intersects(c->Picture1->geometry())) << w->objectName().toStdString();
    EXPECT_FALSE(c->Picture2->isVisible() && c->Picture2->geometry().intersects(c->Picture1->geometry()));

    c->resize(1800, 1000);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QImage image = c->Image().toImage();
    ASSERT_EQ(image.size(), c->Picture1->size());
    // The grid's colour, RGB(30, 127, 203) (smoothed lines: near it), in the middle row.
    int droite = -1;
    for (int x = 0; x < image.width(); ++x) {
        const QColor p = image.pixelColor(x, image.height() / 2);
        if (p.blue() > 150 && p.red() < 130 && p.green() < 180) droite = x;
    }
    EXPECT_GT(droite, image.width() * 85 / 100) << droite << " / " << image.width();
    Capture(*c, "CourbePompeGrande.png");
    c->close();
}
