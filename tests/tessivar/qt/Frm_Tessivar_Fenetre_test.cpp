// Tessivar's window on the shipped catalogues with the scripted ports: the start-up, the
// potentiometer (release and drag), "Calcul divers", the size list, a brand change, the curve and
// the closing, Sondrivel.
#include "browser/qt/PanneauCatalogue.h"
#include "browser/qt/SuiteDeTest.h"
#include "tessivar/qt/Frm_Tessivar.h"
#include "ControleTextes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Banc {
    SuiteDeTest suite{SuiteLivrée()};
    Frm_Tessivar& f = Frm_Tessivar::instance();
    Banc()
    {
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    ~Banc() { Frm_Tessivar::détruitInstance(); }
    // The model part of the retained radiator: "12 - C3 H600" gives "C3 H600".
    QString ModèleRetenu() const { return f.TextRadiateur->text().section(QStringLiteral(" - "), 1); }
    int NombreRetenu() const { return f.TextRadiateur->text().section(QStringLiteral(" - "), 0, 0).toInt(); }
};

}  // namespace

TEST(Frm_TessivarFenetre, AuDémarrageLePotentiomètreDonneLesPertesEtLePremierModèleEstCompté)
{
    Banc b;
    Frm_Tessivar& f = b.f;
    EXPECT_EQ(f.Frame5->title(), QStringLiteral("Pertes de chaleur : "));
    EXPECT_EQ(f.HScroll1->minimum(), 50);
    EXPECT_EQ(f.HScroll1->maximum(), 5000);
    EXPECT_EQ(f.HScroll1->value(), 1500);
    EXPECT_FALSE(f.HScroll1->hasTracking());
    EXPECT_TRUE(f.Option3[0]->isChecked());
    EXPECT_TRUE(f.Option2[0]->isChecked());
    EXPECT_EQ(f.Panneau1->Combo2->currentText(), QStringLiteral("Mirevaux"));
    EXPECT_EQ(f.Panneau1->Combo3->currentText(), QStringLiteral("Fonte Classique"));
    EXPECT_EQ(f.Panneau1->Combo1->currentText(), QStringLiteral("C3 H600"));
    EXPECT_EQ(b.ModèleRetenu(), QStringLiteral("C3 H600"));
    EXPECT_GT(b.NombreRetenu(), 3);
    EXPECT_TRUE(f.Text2->toPlainText().startsWith(QStringLiteral("Radiateur :  L = ")));
    EXPECT_TRUE(f.MSHFlexGrid1->text().startsWith(QStringLiteral("ΔT = ")));
    // The panel of Tessivar has no pick.
    EXPECT_FALSE(f.Panneau1->CommandSelectionner->isVisible());
    EXPECT_FALSE(f.Panneau1->Frame3->isVisible());
    EXPECT_FALSE(f.Picture3->isVisible());
    EXPECT_TRUE(b.suite.faux.dialogues.messages.empty());
}

TEST(Frm_TessivarFenetre, LePotentiomètreÀ25SurLaChuteRecompteEtLeGlisséNeChangeLaBoîteQuAuLâcher)
{
    Banc b;
    Frm_Tessivar& f = b.f;
    const QString messageAvant = f.Text2->toPlainText();
    f.Option4[1]->click();
    EXPECT_EQ(f.Frame5->title(), QStringLiteral("Chute de température : "));
    EXPECT_EQ(f.HScroll1->minimum(), 1);
    EXPECT_EQ(f.HScroll1->maximum(), 40);
    EXPECT_EQ(f.HScroll1->value(), 15);
    EXPECT_FALSE(f.Option3[0]->isChecked());
    f.HScroll1->setValue(25);
    EXPECT_EQ(f.TextChute->text(), QStringLiteral(" 25"));
    // Counted again: so cool a radiator would need more elements than the model is made with.
    EXPECT_NE(f.Text2->toPlainText(), messageAvant);
    EXPECT_TRUE(f.Text2->toPlainText().startsWith(QStringLiteral("Pertes de chaleur trop importantes")));
    EXPECT_EQ(f.TextRadiateur->text(), QStringLiteral("Radiateur"));
    f.HScroll1->setValue(15);
    EXPECT_EQ(f.TextChute->text(), QStringLiteral(" 15"));
    EXPECT_EQ(f.Text2->toPlainText(), messageAvant);

    // A drag on the room temperature: TextTa follows the thumb, TextTaCalcul waits for the release.
    f.Option3[1]->click();
    EXPECT_EQ(f.Frame5->title(), QStringLiteral("Température ambiante : "));
    EXPECT_EQ(f.HScroll1->value(), 20);
    f.HScroll1->setSliderDown(true);
    f.HScroll1->setSliderPosition(23);
    EXPECT_EQ(f.TextTa->text(), QStringLiteral("23"));
    EXPECT_EQ(f.TextTaCalcul->text(), QStringLiteral("20"));
    f.HScroll1->setSliderPosition(18);
    EXPECT_EQ(f.TextTa->text(), QStringLiteral("18"));
    EXPECT_EQ(f.TextTaCalcul->text(), QStringLiteral("20"));
    f.HScroll1->setSliderDown(false);
    EXPECT_EQ(f.TextTaCalcul->text(), QStringLiteral(" 18"));
    // Counted for 18 °C: the result's room temperature, as the count writes it.
    EXPECT_EQ(f.TextTa->text(), QStringLiteral(" 18"));

    // Both ends of the range.
    f.HScroll1->setValue(f.HScroll1->maximum());
    EXPECT_EQ(f.TextTaCalcul->text(), QStringLiteral(" 35"));
    f.HScroll1->setValue(f.HScroll1->minimum());
    EXPECT_EQ(f.TextTaCalcul->text(), QStringLiteral(" 4"));
}

TEST(Frm_TessivarFenetre, CalculDiversDonneLePotentiomètreÀToEtLaListeDesTaillesRetient)
{
    Banc b;
    Frm_Tessivar& f = b.f;
    // Ardental's "Panneau Horizon", priced by element count with several pairs, for a room small
    // enough for it.
    f.HScroll1->setValue(800);
    EXPECT_EQ(f.TextDeper->text(), QStringLiteral(" 800"));
    f.Panneau1->Combo2->setCurrentIndex(0);
    emit f.Panneau1->Combo2->activated(0);
    f.Panneau1->Combo3->setCurrentIndex(1);
    emit f.Panneau1->Combo3->activated(1);
    ASSERT_EQ(f.Panneau1->Combo3->currentText(), QStringLiteral("Panneau Horizon"));
    EXPECT_EQ(b.ModèleRetenu(), QStringLiteral("T11 H500"));
    const QString retenu = f.TextRadiateur->text();

    f.Option2[1]->click();
    EXPECT_TRUE(f.Option2[1]->isChecked());
    EXPECT_EQ(f.Frame5->title(), QStringLiteral("Température d'entrée (To) : "));
    EXPECT_EQ(f.HScroll1->minimum(), 15);
    EXPECT_EQ(f.HScroll1->maximum(), 90);
    EXPECT_TRUE(f.Option4[0]->isChecked());
    EXPECT_TRUE(f.Combo5->isVisible());
    EXPECT_FALSE(f.TextRadiateur->isVisible());
    EXPECT_GT(f.Combo5->count(), 1);
    EXPECT_EQ(f.Combo5->currentText(), retenu);
    // The panel is locked while "Calcul divers" shows.
    EXPECT_FALSE(f.Panneau1->Frame1->isEnabled());
    EXPECT_FALSE(f.TextTa->text().isEmpty());

    // The potentiometer to both ends of To.
    f.HScroll1->setValue(90);
    EXPECT_EQ(f.TextTo->text(), QStringLiteral(" 90"));
    f.HScroll1->setValue(15);
    EXPECT_EQ(f.TextTo->text(), QStringLiteral(" 15"));
}

TEST(Frm_TessivarFenetre, UneAutreMarqueMontreEtCompteSonPremierModèle)
{
    Banc b;
    Frm_Tessivar& f = b.f;
    f.Panneau1->Combo2->setCurrentIndex(0);
    emit f.Panneau1->Combo2->activated(0);
    EXPECT_EQ(f.Panneau1->Combo3->currentText(), QStringLiteral("Acier Tubulaire"));
    EXPECT_EQ(f.Panneau1->Combo1->currentText(), QStringLiteral("3C600"));
    EXPECT_EQ(f.Panneau1->Text1[0]->text(), QStringLiteral("Ardental"));
    EXPECT_EQ(b.ModèleRetenu(), QStringLiteral("3C600"));
    EXPECT_TRUE(f.Text2->toPlainText().contains(QStringLiteral("e = 0.101 m")));

    // Another model by the model scroll bar: counted too.
    f.Panneau1->VScroll2->setValue(2);
    EXPECT_EQ(b.ModèleRetenu(), f.Panneau1->Combo1->currentText());
    EXPECT_NE(b.ModèleRetenu(), QStringLiteral("3C600"));
}

TEST(Frm_TessivarFenetre, FermerAvecLaCourbeRevientAuDernierChoixPuisUneSecondeFermetureFinit)
{
    Banc b;
    Frm_Tessivar& f = b.f;
    f.Option2[2]->click();
    ASSERT_TRUE(f.Picture3->isVisible());
    EXPECT_FALSE(f.Panneau1->Frame1->isVisible());
    EXPECT_FALSE(f.Text2->isVisible());
    EXPECT_FALSE(f.Picture2->isVisible());
    ASSERT_FALSE(f.Picture3->pixmap().isNull());
    // The chart holds the red supply curve.
    const QImage courbe = f.Picture3->pixmap().toImage();
    int rouges = 0;
    for (int y = 0; y < courbe.height(); y += 2)
        for (int x = 0; x < courbe.width(); x += 2)
            if (courbe.pixelColor(x, y) == QColor(255, 0, 0)) ++rouges;
    EXPECT_GT(rouges, 20);

    // The read-out under the mouse.
    QTest::mouseMove(f.Picture3, QPoint(200, 200));
    EXPECT_TRUE(f.Picture3->toolTip().startsWith(QStringLiteral("Tex : ")));

    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Picture3->isVisible());
    EXPECT_TRUE(f.Option2[0]->isChecked());
    EXPECT_TRUE(f.Panneau1->Frame1->isVisible());
    EXPECT_TRUE(f.Text2->isVisible());
    EXPECT_TRUE(f.close());
}

TEST(Frm_TessivarFenetre, SondrivelAbsentDonneSonMessage)
{
    Banc b;
    b.suite.faux.programmes.absents = {"Sondrivel.exe"};
    b.f.Command1_0->click();
    ASSERT_EQ(b.suite.faux.dialogues.messages.size(), 1u);
    const MessageAffiché& m = b.suite.faux.dialogues.messages.front();
    EXPECT_EQ(m.texte, "L'application \"Sondrivel\" n'est pas installée.");
    EXPECT_EQ(m.titre, "Calorvane");
    EXPECT_EQ(m.icône, IcôneMessage::Critique);

    b.suite.faux.programmes.absents.clear();
    b.f.Command1_0->click();
    ASSERT_FALSE(b.suite.faux.programmes.lancements.empty());
    EXPECT_EQ(b.suite.faux.programmes.lancements.back().nom, "Sondrivel.exe");
    EXPECT_TRUE(b.suite.faux.programmes.lancements.back().arguments.empty());
    EXPECT_EQ(b.suite.faux.dialogues.messages.size(), 1u);
}

TEST(Frm_TessivarFenetre, DocPdfOuvreLeCahierAvecLeVisionneurDuBureau)
{
    Banc b;
    b.f.Panneau1->Command8->click();
    ASSERT_EQ(b.suite.faux.programmes.documentsOuverts.size(), 1u);
    const std::filesystem::path cahier = b.suite.faux.programmes.documentsOuverts.front();
    EXPECT_EQ(cahier.filename(), "Mirevaux-Fonte Classique.pdf");
    EXPECT_EQ(cahier.parent_path().filename(), "CahiersTechniques");
    EXPECT_TRUE(std::filesystem::exists(cahier));

    b.f.Panneau1->Command7->click();
    EXPECT_TRUE(b.f.Panneau1->Picture1->isVisible());
    EXPECT_FALSE(b.f.Panneau1->Picture1->pixmap().isNull());
}

// Every text of the window whole, in each of its three states and after the calculations that
// change the texts (a failed count, "Calcul hors limites.", the outdoor temperature in the label).
TEST(Frm_TessivarFenetre, AucunTexteCoupéDansLesTroisÉtats)
{
    Banc b;
    Frm_Tessivar& f = b.f;
    EXPECT_EQ(TextesCoupés(f), QStringList()) << "nombre d'éléments";
    f.Option2[1]->click();
    EXPECT_EQ(TextesCoupés(f), QStringList()) << "calcul divers";
    f.Option1_0->click();
    f.HScroll1->setValue(-20);
    EXPECT_EQ(TextesCoupés(f), QStringList()) << "extérieur -20";
    f.Option5[0]->click();
    f.HScroll1->setValue(30);
    EXPECT_TRUE(f.Text2->toPlainText().startsWith(QStringLiteral("Calcul hors limites.")));
    EXPECT_EQ(TextesCoupés(f), QStringList()) << "hors limites";
    f.Option2[2]->click();
    EXPECT_EQ(TextesCoupés(f), QStringList()) << "courbe";
    f.Option2[0]->click();
    f.Option4[1]->click();
    f.HScroll1->setValue(40);
    EXPECT_EQ(TextesCoupés(f), QStringList()) << "comptage échoué";
}

// Marque "Ardental", type "Panneau Horizon", a model, then the curve: the legend names the type
// chosen. A count that fails then leaves no result beside its message, and the curve then says
// why it holds no curve.
TEST(Frm_TessivarFenetre, LaLégendeNommeLeTypeChoisiEtUnComptageÉchouéSeDit)
{
    Banc b;
    Frm_Tessivar& f = b.f;
    f.HScroll1->setValue(500);
    f.Panneau1->Combo2->setCurrentIndex(f.Panneau1->Combo2->findText(QStringLiteral("Ardental")));
    emit f.Panneau1->Combo2->activated(f.Panneau1->Combo2->currentIndex());
    f.Panneau1->Combo3->setCurrentIndex(f.Panneau1->Combo3->findText(QStringLiteral("Panneau Horizon")));
    emit f.Panneau1->Combo3->activated(f.Panneau1->Combo3->currentIndex());
    f.Panneau1->Combo1->setCurrentIndex(1);
    emit f.Panneau1->Combo1->activated(1);
    ASSERT_NE(f.TextRadiateur->text(), QStringLiteral("Radiateur")) << f.Text2->toPlainText().toStdString();
    f.Option2[2]->click();
    EXPECT_EQ(f.État().Text1[1], "Panneau Horizon");
    EXPECT_EQ(f.Panneau1->Text1[1]->text(), QStringLiteral("Panneau Horizon"));

    f.close();  // back to the count
    f.Option4[0]->click();
    f.HScroll1->setValue(15);
    f.Option4[1]->click();
    f.HScroll1->setValue(15);
    EXPECT_EQ(f.TextT->text(), QString());
    EXPECT_EQ(f.TextRadiateur->text(), QStringLiteral("Radiateur"));
    EXPECT_TRUE(f.Text2->toPlainText().startsWith(QStringLiteral("Température d'entrée trop basse.")));
    f.Option2[2]->click();
    ASSERT_TRUE(f.Picture3->isVisible());
    EXPECT_EQ(TextesCoupés(f), QStringList());
}
