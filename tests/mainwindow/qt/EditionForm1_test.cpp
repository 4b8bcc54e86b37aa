// The editing of the drawing in Hydravex's main window, offscreen: the toolbar, a click, the keys,
// the timer's autosave and the status bar.
#include "editor/BarreOutils.h"
#include "editor/Clavier.h"
#include "editor/qt/DessinWidget.h"
#include "mainwindow/CommandesMenu.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "shared/ChampsCellule.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Contenu(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Hydravex's main window at start-up without a project: the origin at grid (97, 93) under the
// cursor on window cell (10, 6). Its timer is stopped: a test ticks it itself, one tick at a time.
class ÉditionFenêtre : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenêtre = &Form1::instance();
        fenêtre->resize(1024, 720);
        fenêtre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre));
        ASSERT_EQ(fenêtre->Timer1->interval(), 500);
        ASSERT_TRUE(fenêtre->Timer1->isActive());
        fenêtre->Timer1->stop();
        fenêtre->Timer1_Timer();  // the first layout's mark, without a file: a repaint
    }
    void TearDown() override
    {
        Form1::détruitInstance();
        EXPECT_TRUE(faux.dialogues.messages.empty());
        EXPECT_TRUE(faux.Erreurs().empty());
    }

    VariablesCommunes& v() { return fenêtre->Variables(); }
    // A click of the mouse in the middle of window cell (i, j), as the user makes it.
    void Clic(int i, int j, Qt::MouseButton bouton = Qt::LeftButton)
    {
        DessinWidget& p = *fenêtre->Picture1;
        const QPointF point(p.PixelsX((i - 0.5) * v().LargeurCellule), p.PixelsY((j - 0.5) * v().HauteurCellule));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, point, p.mapToGlobal(point), bouton,
                          type == QEvent::MouseButtonPress ? Qt::MouseButtons(bouton) : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&p, &e);
        }
    }
    QPushButton& Bouton(int k) { return *fenêtre->Command1[static_cast<std::size_t>(k)]; }

    PortsFactices faux;
    InstallationPorts installation{faux.ports()};
    Form1* fenêtre = nullptr;
};

TEST_F(ÉditionFenêtre, LaBarreDOutilsEnUneRangée)
{
    const double twipsParPixel = 1440.0 / fenêtre->logicalDpiX();
    const auto gauches = GauchesBoutonsBarre();
    for (int k = 0; k < NombreBoutonsBarre; ++k) {
        const QPushButton& b = Bouton(k);
        EXPECT_TRUE(b.isVisible()) << k;
        EXPECT_EQ(b.toolTip().toStdString(), InfoBullesBarre[static_cast<std::size_t>(k)]);
        EXPECT_TRUE(b.text().isEmpty());
        EXPECT_EQ(b.x(), std::lround(gauches[static_cast<std::size_t>(k)] / twipsParPixel)) << k;
        EXPECT_EQ(b.y(), 0);
        EXPECT_EQ(b.width(), std::lround(375 / twipsParPixel));
        EXPECT_EQ(b.cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(b.cursor().pixmap().size(), QSize(32, 32));
        const TailleImage t = TailleImageBouton(k);
        EXPECT_EQ(b.iconSize(), QSize(t.largeur, t.hauteur));
        EXPECT_FALSE(b.icon().isNull());
    }
    // A picture of the window as it starts, for the eye, when asked for.
    if (const char* dossier = std::getenv("CALORVANE_CAPTURES")) {
        v().Dessin.PoseDessin(97, 92, Pièce::DeuxTubesVerticauxCroix);
        v().Dessin.PoseDessin(96, 92, Pièce::RadiateurGauche);
        v().Dessin.PoseDessin(98, 92, Pièce::RadiateurDroit);
        fenêtre->AffichageVertical();
        ASSERT_TRUE(fenêtre->grab().save(QDir(QString::fromUtf8(dossier)).filePath(QStringLiteral("barre.png"))));
    }
    // The start-up's mask, then those of an open and of the command line, on these buttons.
    for (const std::string_view masque : {MasqueDépart, MasqueOuverture, MasqueLigneCommande}) {
        if (masque != MasqueDépart) fenêtre->CommandesMenu(masque);
        const ÉtatsBoutons états = DécodeMasque(masque);
        for (int k = 0; k < NombreBoutonsBarre; ++k) {
            EXPECT_EQ(Bouton(k).isEnabled(), états[static_cast<std::size_t>(k)].value()) << masque << " " << k;
        }
    }
    // The drawing starts below the row.
    EXPECT_GE(fenêtre->Picture1->y(), Bouton(0).y() + Bouton(0).height());
}

TEST_F(ÉditionFenêtre, LesBoutonsPosentEtLancent)
{
    // The cell above the origin, then a vertical pipe from the toolbar.
    Clic(10, 5);
    QTest::mouseClick(&Bouton(20), Qt::LeftButton);
    EXPECT_EQ(v().Dessin(97, 92), Pièce::TubesVerticaux);
    EXPECT_EQ(v().DonnéesCellule.Texte(97, 92), EnregistrementVierge);
    EXPECT_TRUE(fenêtre->Frame1->Text1[NomLocal]->hasFocus() || !fenêtre->isActiveWindow());
    // Above the pipe, the radiator takes the side of its connection below it.
    Clic(10, 4);
    QTest::mouseClick(&Bouton(OutilRadiateur), Qt::LeftButton);
    EXPECT_EQ(v().Dessin(97, 91), Pièce::RadiateurHaut);
    EXPECT_EQ(v().NombreRadiateurs(), 1);
    EXPECT_TRUE(fenêtre->Frame1->Combo2[0]->isEnabled());

    // A command first disables the result buttons; the zoom runs.
    for (const int k : {23, 25, 26, 27, 28}) Bouton(k).setEnabled(true);
    QTest::mouseClick(&Bouton(8), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(v().LargeurCellule, 2.2);
    for (const int k : {23, 25, 26, 27, 28}) EXPECT_FALSE(Bouton(k).isEnabled()) << k;

    Bouton(26).setEnabled(true);
    QTest::mouseClick(&Bouton(26), Qt::LeftButton);
    ASSERT_EQ(faux.programmes.lancements.size(), 1u);
    EXPECT_EQ(faux.programmes.lancements[0].nom, "Tessivar");
    EXPECT_TRUE(faux.programmes.lancements[0].arguments.empty());
}

TEST_F(ÉditionFenêtre, LeClicEcritLaBarreDÉtatEtRemplitLePanneau)
{
    v().Dessin.PoseDessin(97, 92, Pièce::RadiateurHaut);
    v().Dessin.PoseDessin(300, 300, Pièce::RadiateurHaut);
    EcritChamp(v().DonnéesCellule, 97, 92, NomLocal, "Séjour");
    Clic(10, 5);
    EXPECT_EQ(fenêtre->TexteStatusBar1(), "X = 97 : Y = 92");  // the click form: no radiator chosen
    EXPECT_EQ(fenêtre->Frame1->Text1[NomLocal]->text(), QStringLiteral("Séjour"));
    EXPECT_TRUE(fenêtre->Frame1->Command2->isEnabled());
    EXPECT_TRUE(fenêtre->Frame1->Combo2[0]->isEnabled());
    // A move of the mouse writes the general form of the cursor cell, which counts the radiators
    // when the cell is not a radiator.
    DessinWidget& p = *fenêtre->Picture1;
    QMouseEvent déplacement(QEvent::MouseMove, QPointF(p.PixelsX(5), p.PixelsY(5)), p.mapToGlobal(QPointF(0, 0)),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &déplacement);
    EXPECT_EQ(fenêtre->TexteStatusBar1(), "X = 97 : Y = 92");
    fenêtre->SélectionneCellule(97, 93);
    QApplication::sendEvent(&p, &déplacement);
    EXPECT_EQ(fenêtre->TexteStatusBar1(), "X = 97 : Y = 93 ; Nb radiateurs = 2.");

    // A pipe: its valve list is off; the menu "Calculs" is on.
    v().Dessin.PoseDessin(97, 91, Pièce::TubesVerticaux);
    fenêtre->MnuCalcul->menuAction()->setEnabled(false);
    Clic(10, 4);
    EXPECT_TRUE(fenêtre->MnuCalcul->menuAction()->isEnabled());
    EXPECT_FALSE(fenêtre->Frame1->Combo2[0]->isEnabled());
    EXPECT_FALSE(fenêtre->Frame1->Command2->isEnabled());

    // Code selects a cell as a click does.
    fenêtre->SélectionneCellule(97, 92);
    EXPECT_EQ(v().ColonneCurseur, 10);
    EXPECT_EQ(v().LigneCurseur, 5);
    EXPECT_EQ(fenêtre->Frame1->Logique().Cellule(), (CelluleDessin{97, 92}));
}

TEST_F(ÉditionFenêtre, LesTouchesSurLeDessin)
{
    v().Dessin.PoseDessin(96, 93, Pièce::RadiateurDroit);
    EcritChamp(v().DonnéesCellule, 96, 93, NomLocal, "Cuisine");
    Clic(9, 6);
    fenêtre->Picture1->setFocus();
    QTest::keyClick(fenêtre->Picture1, Qt::Key_Right);
    EXPECT_EQ(v().ColonneCurseur, 10);
    QTest::keyClick(fenêtre->Picture1, Qt::Key_Delete);  // the origin stays
    EXPECT_EQ(v().Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine);
    QTest::keyClick(fenêtre->Picture1, Qt::Key_Left);
    EXPECT_EQ(fenêtre->Frame1->Text1[NomLocal]->text(), QStringLiteral("Cuisine"));
    QTest::keyClick(fenêtre->Picture1, Qt::Key_Delete);
    EXPECT_EQ(v().Dessin(96, 93), Pièce::Aucune);
    EXPECT_EQ(v().NombreRadiateurs(), 0);
    EXPECT_TRUE(fenêtre->Frame1->Text1[NomLocal]->text().isEmpty());
    EXPECT_EQ(v().DonnéesCellule.Texte(96, 93), EnregistrementVierge);  // the panel wrote nothing into it
    EXPECT_TRUE(v().DessinModifié);
    // "." is not Delete, nor "$" Home.
    v().Dessin.PoseDessin(96, 93, Pièce::TubesHorizontaux);
    fenêtre->HScroll1->setValue(90);
    QTest::keyClick(fenêtre->Picture1, Qt::Key_Period);
    QTest::keyClick(fenêtre->Picture1, Qt::Key_Dollar);
    EXPECT_EQ(v().Dessin(96, 93), Pièce::TubesHorizontaux);
    EXPECT_EQ(fenêtre->HScroll1->value(), 90);
    QTest::keyClick(fenêtre->Picture1, Qt::Key_Home);
    EXPECT_EQ(fenêtre->HScroll1->value(), 88);
}

TEST_F(ÉditionFenêtre, UnProjetNomméEstEnregistréAuTicQuiSuitLeClic)
{
    DossierTemporaire d;
    const fs::path fichier = d.Chemin() / "Maison Dupont.hvx";
    v().CheminFichierProjet = fichier.string();
    fenêtre->Timer1_Timer();
    EXPECT_FALSE(fs::exists(fichier));  // nothing was marked

    // A click marks the drawing, but with nothing changed there is nothing to write.
    Clic(10, 5);
    fenêtre->Timer1_Timer();
    EXPECT_FALSE(fs::exists(fichier));
    // The toolbar places a pipe without marking the drawing; the click that follows does.
    QTest::mouseClick(&Bouton(20), Qt::LeftButton);
    fenêtre->Timer1_Timer();
    EXPECT_FALSE(fs::exists(fichier));
    Clic(4, 4);
    fenêtre->Timer1_Timer();
    ASSERT_TRUE(fs::exists(fichier));
    EXPECT_NE(Contenu(fichier).find("97,92,\"TubesVerticaux\""), std::string::npos);
    EXPECT_EQ(fenêtre->TexteStatusBar1(), "X = 91 : Y = 91");
    EXPECT_FALSE(v().DessinModifié);
    EXPECT_FALSE(fenêtre->ProjetModifié());  // closing now asks nothing

    // The running timer does the same by itself, once there is something new to write.
    fs::remove(fichier);
    Clic(10, 4);
    QTest::mouseClick(&Bouton(20), Qt::LeftButton);
    fenêtre->Timer1->start();
    Clic(5, 4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(fichier); }, 3000));
}

TEST_F(ÉditionFenêtre, UnFichierEnLectureSeuleDonneUnAvisSansBoîteNiArrêt)
{
    DossierTemporaire d;
    const fs::path fichier = d.Fichier("Maison Dupont.hvx", "ancien projet\r\n");
    fs::permissions(fichier, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    v().CheminFichierProjet = fichier.string();
    Clic(10, 5);
    QTest::mouseClick(&Bouton(20), Qt::LeftButton);
    Clic(4, 4);
    fenêtre->Timer1_Timer();
    const std::string avis = "Erreur lors de l'enregistrement de " + fichier.string() + ".";
    EXPECT_EQ(fenêtre->TexteStatusBar1(), avis);
    EXPECT_EQ(Contenu(fichier), "ancien projet\r\n");
    EXPECT_FALSE(v().DessinModifié);
    // The following ticks leave it there, and no box is shown at any tick (TearDown checks).
    fenêtre->Timer1_Timer();
    fenêtre->Timer1_Timer();
    EXPECT_EQ(fenêtre->TexteStatusBar1(), avis);
    // Once the file may be written again, the next change saves it.
    fs::permissions(fichier, fs::perms::owner_read | fs::perms::owner_write);
    Clic(5, 4);
    fenêtre->Timer1_Timer();
    EXPECT_NE(Contenu(fichier).find("97,92,\"TubesVerticaux\""), std::string::npos);
    EXPECT_EQ(fenêtre->TexteStatusBar1(), "X = 92 : Y = 91");
}

}  // namespace
