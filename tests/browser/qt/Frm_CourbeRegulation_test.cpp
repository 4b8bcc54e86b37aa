// The heating curve's windows: the picture and its read-out from the pixel under the pointer, the
// message of a curve that cannot be drawn, "Imprimer", the parameters dialog's activation and close
// box, and the toolbar's button 27 that opens the window modally.
#include "SuiteDeTest.h"

#include "browser/TraceCourbe.h"
#include "browser/qt/FenetresCourbe.h"
#include "browser/qt/Frm_CourbeRegulation.h"
#include "browser/qt/Frm_ParametresCourbeRegulation.h"
#include "mainwindow/qt/Form1.h"
#include "radiators/FeuilleRadiateurs.h"
#include "shared/FichierCatalogue.h"
#include "socle/DossierTemporaire.h"

#include <QApplication>
#include <QDir>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A suite folder holding one radiator catalogue, a sheet of one radiator of it.
struct BancCourbe {
    // The order of these members matters: the suite is built from the folder's path, so the folder
    // must be constructed first and, in reverse order, removed last.
    DossierTemporaire dossier;
    SuiteDeTest suite{dossier.Chemin()};
    Grille feuille;

    // `série` goes only into the sheet, while the catalogue file is written for "Panneau" whatever
    // its value. Another name therefore makes a sheet whose radiator has no catalogue.
    explicit BancCourbe(const std::string& série = "Panneau")
    {
        std::vector<std::string> champs = {"Essai", "Panneau", "0.05", "0.1", "50", "01/01/2026"};
        // One model record of 18 fields follows the six of the heading. Only two are filled; the
        // "450" is the model that the sheet's "12 - 450" refers to.
        std::vector<std::string> m(18);
        m[0] = "450";
        m[4] = "1.30";
        champs.insert(champs.end(), m.begin(), m.end());
        std::filesystem::create_directories(dossier.Chemin() / "Calidrome");
        EXPECT_TRUE(EnregistreFichierCatalogue(dossier.Chemin() / "Calidrome" / "Essai-Panneau.rad", champs));
        feuille.SetCols(ColonnesFeuille);
        FeuilleConstruction(feuille, 1, 0, 0);
        const PlaceRadiateur p = PlaceDuRadiateur(0);
        // Each value is placed at an offset from the radiator's base row, so the bench follows the
        // sheet's layout without fixed row numbers.
        for (const auto& [d, texte] : std::vector<std::pair<int, std::string>>{
                 {DécalageTa, "20"}, {DécalagePertes, "1 500"}, {DécalageApports, "0"}, {DécalageTo, "60"},
                 {DécalageT, "45"}, {DécalageDébit, "84"}, {DécalageRadiateur, "Essai"}, {DécalageType, série},
                 {DécalageModèle, "12 - 450"}})
            feuille.SetTextMatrix(p.ligneBase + d, p.colonne, texte);
        // The curve gets the address of this bench's own sheet through `this`, which is valid only
        // while the bench lives.
        DéfinitFeuilleCourbe({[this]() -> const Grille* { return &feuille; }, [] {}});
    }
    ~BancCourbe()
    {
        // The callback is withdrawn first, before the sheet it points to disappears. The curve's
        // windows go next and the main window they were made with last; the parameters are static,
        // so they are reset for the next test.
        DéfinitFeuilleCourbe({});
        delete Frm_CourbeRegulation::Existante();
        delete Frm_ParametresCourbeRegulation::Existante();
        Frm_ParametresCourbeRegulation::Paramètres() = ParamètresRégulation();
        Form1::détruitInstance();
    }
};

}  // namespace

TEST(Frm_CourbeRegulation, LaLectureDuPixelSousLePointeur)
{
    BancCourbe b;
    Frm_CourbeRegulation& f = Frm_CourbeRegulation::Instance(Form1::instance());
    f.show();
    f.TracéGraphique();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Courbe de régulation"));
    EXPECT_TRUE(f.isVisible());
    const QImage& image = f.Image();
    ASSERT_GT(image.width(), 900);
    // A red pixel on the first outside-temperature line (600 twips: pixel 40).
    QPoint rouge(-1, -1);
    // Scans column 40 downwards and stops at the first pure red pixel; y stays at -1 if there is
    // none, which the assertion below catches.
    for (int y = 0; y < image.height() && rouge.x() < 0; ++y)
        if (image.pixelColor(40, y) == QColor(255, 0, 0)) rouge = {40, y};
    ASSERT_GE(rouge.y(), 0) << "la courbe de départ part de la première ligne";
    const QString lecture = f.Lecture(rouge);
    EXPECT_TRUE(lecture.startsWith(QStringLiteral("Tex : -11.0°C ; To : "))) << lecture.toStdString();
    EXPECT_TRUE(lecture.endsWith(QStringLiteral("°C")));
    // The text before the value, "Tex : -11.0°C ; To : ", is 21 characters long and the closing
    // "°C" is 2, hence the 23. For a reading that ends in "60°C" the size is 25 and two digits are
    // left.
    const int θ = lecture.mid(21, lecture.size() - 23).toInt();
    // 60 is the flow temperature the bench wrote in the sheet; the value is read back from a
    // pixel's height, so one degree of rounding is accepted.
    EXPECT_NEAR(θ, 60, 1) << "la température de départ à Te";
    // Over the grid and over the background: nothing.
    for (int y = image.height() / 2; y < image.height(); ++y)
        if (image.pixelColor(40, y) == QColor(30, 127, 203)) {
            // The read-out depends on the colour under the pointer: a grid line gives an empty
            // text even in a column where the curve passes.
            EXPECT_TRUE(f.Lecture({40, y}).isEmpty());
            break;
        }
    EXPECT_TRUE(f.Lecture({5, 5}).isEmpty());
    // What the engineer sees, saved as captures/CourbeRegulation.png beside the test program.
    const QString dossier = QCoreApplication::applicationDirPath() + QStringLiteral("/captures");
    QDir().mkpath(dossier);
    EXPECT_TRUE(f.grab().save(dossier + QStringLiteral("/CourbeRegulation.png")));
}

TEST(Frm_CourbeRegulation, UnCatalogueManquantMontreLeMessageEtCacheLaFenêtre)
{
    // The sheet names a series for which no catalogue file was written, so the curve has no data
    // to be drawn from.
    BancCourbe b("Absent");
    Frm_CourbeRegulation& f = Frm_CourbeRegulation::Instance(Form1::instance());
    f.show();
    f.TracéGraphique();
    ASSERT_EQ(b.suite.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.suite.faux.dialogues.messages[0].texte, MessageErreurCourbe);
    EXPECT_EQ(b.suite.faux.dialogues.messages[0].titre, "Calorvane");
    EXPECT_FALSE(f.isVisible());
}

TEST(Frm_CourbeRegulation, ImprimerLanceScaldornEtLaFenêtreResteOuverte)
{
    BancCourbe b;
    Frm_CourbeRegulation& f = Frm_CourbeRegulation::Instance(Form1::instance());
    f.show();
    f.Mnu_Imprimer->trigger();
    // The suite's fake records the launch, so the test can check the program's name without
    // starting it.
    ASSERT_EQ(b.suite.faux.programmes.lancements.size(), 1u);
    EXPECT_EQ(b.suite.faux.programmes.lancements[0].nom, "Scaldorn");
    EXPECT_TRUE(f.isVisible());
}

TEST(Frm_CourbeRegulation, LeDialogueDesParamètres)
{
    BancCourbe b;
    Form1& principale = Form1::instance();
    // These two values of the main window feed boxes 4 and 5 when the dialog is shown; the other
    // boxes come from the kept parameters.
    principale.Variables().TempératureRetourRéseau = 47;
    principale.Variables().Réglages.TempératureDépart() = "65";
    Frm_ParametresCourbeRegulation& d = Frm_ParametresCourbeRegulation::Instance(principale);
    int validés = 0;
    d.QuandValidé([&] { ++validés; });
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Paramètrage de régulation automatique."));
    EXPECT_EQ(d.Text1[4]->text(), QStringLiteral("65"));
    EXPECT_EQ(d.Text1[5]->text(), QStringLiteral("47"));
    EXPECT_EQ(d.Text1[0]->text(), QStringLiteral("-11"));
    EXPECT_EQ(d.Label1[0]->toolTip(), QStringLiteral("Températute extérieure, base de calcul des déperditions"));
    d.Text1[2]->setFocus();
    d.Text1[2]->selectAll();
    d.Text1[2]->insert(QStringLiteral("20"));
    d.Text1[4]->selectAll();
    d.Text1[4]->insert(QStringLiteral("70"));
    // The text reaches the static parameters as soon as it is typed, before any validation.
    EXPECT_EQ(Frm_ParametresCourbeRegulation::Paramètres().Textes[ParamètreTaNch], "20");
    // The close box validates and keeps the texts; the next showing refreshes boxes 4 and 5 only.
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(validés, 1);
    d.show();
    EXPECT_EQ(d.Text1[2]->text(), QStringLiteral("20"));
    // The 70 typed earlier is lost because box 4 is read again from the main window, still at 65;
    // box 2 keeps its 20.
    EXPECT_EQ(d.Text1[4]->text(), QStringLiteral("65"));
    d.Command1->click();
    EXPECT_EQ(validés, 2);
    EXPECT_FALSE(d.isVisible());
}

// "Valider" and the close box refuse a temperature no heating system has: one French message,
// the dialog kept open on that box, the curve not redrawn; once corrected it validates.
TEST(Frm_CourbeRegulation, LeDialogueRefuseLesTempératuresHorsLimites)
{
    BancCourbe b;
    Frm_ParametresCourbeRegulation& d = Frm_ParametresCourbeRegulation::Instance(Form1::instance());
    int validés = 0;
    d.QuandValidé([&] { ++validés; });
    d.show();
    d.Text1[ParamètreTom]->selectAll();
    // "1E9" is well formed as a number, one thousand million, so it is the limits that must refuse
    // it and not the reading of the text.
    d.Text1[ParamètreTom]->insert(QStringLiteral("1E9"));
    d.Command1->click();
    d.close();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(validés, 0);
    // One message for the button and one for the close box: both ways out go through the same
    // check. The refused text is left selected so that typing replaces it.
    ASSERT_EQ(b.suite.faux.dialogues.messages.size(), 2u);
    EXPECT_NE(b.suite.faux.dialogues.messages[0].texte.find("« 1E9 »"), std::string::npos);
    EXPECT_EQ(d.Text1[ParamètreTom]->selectedText(), QStringLiteral("1E9"));
    d.Text1[ParamètreTom]->selectAll();
    d.Text1[ParamètreTom]->insert(QStringLiteral("90"));
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(validés, 1);
    EXPECT_EQ(b.suite.faux.dialogues.messages.size(), 2u);
}

TEST(Frm_CourbeRegulation, LeBouton27OuvreLaCourbeModale)
{
    BancCourbe b;
    InstalleCourbeRégulation();
    Form1& principale = Form1::instance();
    // A calculation was made: the return temperature the parameters take at their activation.
    principale.Variables().TempératureRetourRéseau = 45;
    std::vector<QString> modales;
    QTimer ferme;
    // A repeating timer is needed because two modal windows open one after the other during a
    // single click. Each is noted by name, then closed, which lets the click go on to the next and
    // finally return.
    QObject::connect(&ferme, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            modales.push_back(m->objectName());
            m->close();
        }
    });
    ferme.start(50);
    // click() does nothing on a disabled button, so it is enabled by hand here.
    principale.Command1[27]->setEnabled(true);
    principale.Command1[27]->click();
    ferme.stop();
    ASSERT_EQ(modales.size(), 2u);
    EXPECT_EQ(modales[0], QStringLiteral("Frm_ParametresCourbeRegulation")) << "les paramètres d'abord";
    EXPECT_EQ(modales[1], QStringLiteral("Frm_CourbeRegulation"));
    ASSERT_NE(Frm_CourbeRegulation::Existante(), nullptr);
    // The window was closed but still exists, so its count of drawings can show that the curve was
    // really drawn while it was open.
    EXPECT_GE(Frm_CourbeRegulation::Existante()->Tracés(), 1);
    EXPECT_TRUE(b.suite.faux.dialogues.messages.empty());
}
