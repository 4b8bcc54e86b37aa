// The inactive-colour dialog as the main window's menu opens it, offscreen, on a suite folder of
// the test's own.
#include "colourwheel/qt/Frm_CouleurSelection.h"

#include "colourwheel/qt/RoueCouleur.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "plateforme/CouleursQt.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string Contenu(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The pointer moved over a picture of the wheel, no button down. (Offscreen, a move of the
// cursor reaches whichever window the platform finds first, not always the modal dialog.)
void Survole(QWidget* image, QPoint position)
{
    QMouseEvent é(QEvent::MouseMove, position, image->mapToGlobal(position), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(image, &é);
}

// The main window on a suite folder of its own, with the dialog reached as main() reaches it.
class ChoixCouleur : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienne_ = ancienne;
        ::setenv("CALORVANE_SUITE", suite.Chemin().c_str(), 1);
        Form1::DéfinitChoixCouleur([](Form1& fenêtre, std::function<void()> colorise) {
            Frm_CouleurSelection::Affiche(fenêtre.Variables(), std::move(colorise), &fenêtre);
        });
        Form1& f = Form1::instance();
        f.resize(1024, 720);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    void TearDown() override
    {
        Frm_CouleurSelection::détruitInstance();
        Form1::détruitInstance();
        Form1::DéfinitChoixCouleur({});
        if (ancienne_) ::setenv("CALORVANE_SUITE", ancienne_->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
    }

    // Chooses "Options" › "Choix de couleur"; `pendant` runs while the modal dialog is open.
    void Menu(const std::function<void(Frm_CouleurSelection&)>& pendant)
    {
        bool vu = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(Frm_CouleurSelection::existe());
            Frm_CouleurSelection& d = Frm_CouleurSelection::instance();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
            vu = true;
            pendant(d);
            if (Frm_CouleurSelection::existe() && d.isVisible()) d.close();
        });
        Form1::instance().Mnu_Couleurs->trigger();
        EXPECT_TRUE(vu);
        QApplication::processEvents();
    }

    QColor FondPanneau() { return Form1::instance().Frame1->Text1[0]->palette().color(QPalette::Base); }
    Couleur Inactive() { return Form1::instance().Variables().CouleurInactive; }

    DossierTemporaire suite;
    PortsFactices faux;

private:
    std::optional<std::string> ancienne_;
    InstallationPorts installation_{faux.ports()};
};

}  // namespace

TEST_F(ChoixCouleur, LeDialogueTelQuIlSOuvre)
{
    EXPECT_TRUE(Form1::instance().Mnu_Couleurs->isEnabled());
    Menu([&](Frm_CouleurSelection& d) {
        EXPECT_EQ(d.windowTitle(), " Sélection de la couleur de la fenêtre inactive.");
        EXPECT_TRUE(d.isModal());
        EXPECT_TRUE(d.windowFlags() & Qt::Tool);
        EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(d.size(), QSize(363, 364));
        EXPECT_EQ(d.ColorWheel1->geometry(), QRect(1, 0, 360, 312));
        EXPECT_EQ(d.Text1->geometry(), QRect(0, 320, 361, 41));
        EXPECT_EQ(d.Text1->toPlainText(),
                  "Déplacer le pointeur de la souris sur la cible pour choisir \n"
                  "une couleur, puis clic gauche pour la sélectionner.\n"
                  "La barre de droite permet de régler la lumière de claire, \n"
                  "haut, à sombre, en bas.");
        EXPECT_EQ(d.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Painted with the inactive colour at load; the wheel at its own default.
        EXPECT_EQ(d.Text1->palette().color(QPalette::Base), CouleurQt(CouleurSystèmeInfoFond));
        EXPECT_EQ(d.ColorWheel1->Roue().Color(), 0x808080u);
        EXPECT_TRUE(d.ColorWheel1->Roue().Champs().Ready);
    });
    // The close box: nothing written, nothing changed.
    EXPECT_FALSE(fs::exists(suite.Chemin() / "Couleur.txt"));
    EXPECT_EQ(Inactive(), CouleurSystèmeInfoFond);
    EXPECT_FALSE(Frm_CouleurSelection::existe());
}

TEST_F(ChoixCouleur, LeSurvolRecoloreLaFenêtreEtLeClicEnregistre)
{
    Couleur prévue = 0;
    Menu([&](Frm_CouleurSelection& d) {
        Survole(d.ColorWheel1->picWheel, QPoint(300, 156));
        QTest::qWait(20);  // the main window's recolouring, once the events are through
        prévue = d.ColorWheel1->Roue().Color();
        EXPECT_NE(prévue, 0x808080u);
        EXPECT_EQ(Inactive(), prévue);
        EXPECT_EQ(d.Text1->palette().color(QPalette::Base), CouleurQt(prévue));
        EXPECT_EQ(FondPanneau(), CouleurQt(prévue));
        // A press in a corner of the wheel picture neither saves nor closes.
        QTest::mousePress(d.ColorWheel1->picWheel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(fs::exists(suite.Chemin() / "Couleur.txt"));
        QTest::mouseRelease(d.ColorWheel1->picWheel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        // A release there has picked the rim and stopped the preview; the next one resumes it.
        QTest::mouseRelease(d.ColorWheel1->picWheel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        Survole(d.ColorWheel1->picWheel, QPoint(200, 150));
        prévue = d.ColorWheel1->Roue().Color();
        // A left press on the disc saves and closes.
        QTest::mousePress(d.ColorWheel1->picWheel, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    });
    EXPECT_EQ(Inactive(), prévue);
    EXPECT_EQ(Contenu(suite.Chemin() / "Couleur.txt"), std::to_string(EntierDepuisCouleur(prévue)) + "\r\n");
    EXPECT_EQ(FondPanneau(), CouleurQt(prévue));
    EXPECT_TRUE(faux.dialogues.messages.empty());
    // Opened again: a new dialog, the wheel at its default again.
    Menu([&](Frm_CouleurSelection& d) { EXPECT_EQ(d.ColorWheel1->Roue().Color(), 0x808080u); });
}

TEST_F(ChoixCouleur, LeFermerGardeLaCouleurMaisPasLeFichier)
{
    const fs::path fichier = suite.Fichier("Couleur.txt", "-2147483624\r\n");
    Couleur prévue = 0;
    Menu([&](Frm_CouleurSelection& d) {
        Survole(d.ColorWheel1->picWheel, QPoint(100, 100));
        prévue = d.ColorWheel1->Roue().Color();
    });
    EXPECT_EQ(Inactive(), prévue);
    EXPECT_EQ(Contenu(fichier), "-2147483624\r\n");
}

TEST_F(ChoixCouleur, UnFichierQuiNePeutÊtreÉcritEstSignalé)
{
    const fs::path fichier = suite.Fichier("Couleur.txt", "255\r\n");
    fs::permissions(fichier, fs::perms::owner_read);
    Couleur prévue = 0;
    Menu([&](Frm_CouleurSelection& d) {
        Survole(d.ColorWheel1->picWheel, QPoint(200, 150));
        prévue = d.ColorWheel1->Roue().Color();
        QTest::mousePress(d.ColorWheel1->picWheel, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
        EXPECT_FALSE(d.isVisible());  // closed all the same
    });
    fs::permissions(fichier, fs::perms::owner_all);
    EXPECT_EQ(Contenu(fichier), "255\r\n");
    EXPECT_EQ(Inactive(), prévue);  // kept in memory
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    const MessageAffiché& m = faux.dialogues.messages.front();
    EXPECT_EQ(m.texte, "Erreur lors de l'enregistrement de Couleur.txt.");
    EXPECT_EQ(m.icône, IcôneMessage::Critique);
    EXPECT_EQ(m.titre, "Calorvane.");
}
