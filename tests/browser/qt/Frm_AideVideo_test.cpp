// The video help: the list of a sheet's videos, the tick that plays one, the shipped video played
// to its end, the layout, and the opening the radiator sheet's button is given.
#include "SuiteDeTest.h"

#include "browser/qt/AidesHydravex.h"
#include "browser/qt/Frm_AideVideo.h"
#include "browser/qt/LecteurMediaQt.h"
#include "mainwindow/qt/Form1.h"
#include "socle/DossierTemporaire.h"

#include <QHeaderView>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The real video from the suite's folder; the first test copies it under a short name into a
// temporary suite so that it controls the exact list of files.
const fs::path VidéoLivrée = fs::path(CALORVANE_SUITE_DIR) / "Vidéos de présentation" / "Feuille 0" / "La feuille des radiateurs.webm";

// Destroys the help window when the scope ends, including when an ASSERT leaves the test early.
// Declared after the suite and the folder, it runs before them, so the player lets go of the file
// before the folder is removed.
struct Fermeture {
    ~Fermeture() { Frm_AideVideo::détruitInstance(); }
};

// The engineer clicks the check box of item `i` (from 0).
void Coche(QTreeWidget* liste, int i)
{
    QTreeWidgetItem* élément = liste->topLevelItem(i);
    // Toggles the box rather than setting it, as a click does: on an item already ticked it clears
    // the tick, which the first test uses to check the replay.
    élément->setCheckState(0, élément->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

}  // namespace

TEST(Frm_AideVideo, LaListeDesVidéosEtLaCocheQuiEnJoueUne)
{
    DossierTemporaire dossier;
    const fs::path feuille = dossier.Chemin() / "Vidéos de présentation" / "Feuille 0";
    fs::create_directories(feuille);
    fs::copy_file(VidéoLivrée, feuille / "a.webm");
    dossier.Fichier("Vidéos de présentation/Feuille 0/b.avi", "un texte, pas une vidéo");
    // A name starting with a dot must not be listed: the count of two expected below depends on
    // it.
    dossier.Fichier("Vidéos de présentation/Feuille 0/.cachée.webm", "x");
    SuiteDeTest suite(dossier.Chemin());
    Fermeture fermeture;

    Frm_AideVideo& f = Frm_AideVideo::Affiche();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Calorvane - Aide vidéo"));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.windowIcon().isNull());
    EXPECT_EQ(f.Command2->text(), QStringLiteral("Fermer la fenêtre"));
    EXPECT_EQ(f.Command2->cursor().shape(), Qt::PointingHandCursor);
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), QStringLiteral("a.webm"));
    EXPECT_EQ(f.ListView1->topLevelItem(1)->text(0), QStringLiteral("b.avi"));
    // The keys are numbered from 1 although the items are numbered from 0, so the item at index 1
    // carries "Clé2".
    EXPECT_EQ(f.ListView1->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("Clé2"));
    EXPECT_FALSE(f.ListView1->isHeaderHidden());
    EXPECT_EQ(f.ListView1->headerItem()->text(0), QStringLiteral("Sélectionner puis lancer la vidéo à visionner"));
    // At 15 twips to the pixel, the 70 twips become 70 / 15 = 4 in integer division: the column is
    // 4 pixels narrower than the list, within one pixel.
    EXPECT_NEAR(f.ListView1->columnWidth(0), f.ListView1->width() - 70 / 15, 1);
    EXPECT_EQ(f.ListView1->currentItem(), nullptr);
    EXPECT_TRUE(f.ListView1->selectedItems().isEmpty());

    // A text named ".avi" fails in the player without a word; then a.webm plays.
    Coche(f.ListView1, 1);
    EXPECT_EQ(f.ListView1->topLevelItem(1)->checkState(0), Qt::Checked);
    Coche(f.ListView1, 0);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->checkState(0), Qt::Checked);
    // Only one video can be ticked: ticking the first item cleared the second, whose bold and
    // colour went with the tick.
    EXPECT_EQ(f.ListView1->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(f.ListView1->topLevelItem(0)->font(0).bold());
    EXPECT_FALSE(f.ListView1->topLevelItem(1)->font(0).bold());
    EXPECT_EQ(f.ListView1->topLevelItem(0)->foreground(0).color(), QColor(0, 0, 255));
    EXPECT_EQ(f.ListView1->topLevelItem(1)->foreground(0).color(), QColor(1, 0, 0));
    EXPECT_EQ(f.MP1->Lecteur()->source().toLocalFile().toStdString(), (feuille / "a.webm").string());
    EXPECT_EQ(f.MP1->Lecteur()->playbackState(), QMediaPlayer::PlayingState);

    // Clearing the tick of the ticked item ticks it again and plays it from the start.
    Coche(f.ListView1, 0);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(f.MP1->Lecteur()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(suite.faux.dialogues.messages.empty());

    // The window is loaded afresh at its next opening: nothing ticked.
    f.Command2->click();
    // The closed window is only queued for deletion; the deferred deletes must be run here, or the
    // next opening could find the old window with its tick.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Frm_AideVideo::existe());
    Frm_AideVideo& g = Frm_AideVideo::Affiche();
    ASSERT_EQ(g.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(g.ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
}

TEST(Frm_AideVideo, UnDossierVideOuAbsentNeListeRienSansEnTête)
{
    DossierTemporaire dossier;
    SuiteDeTest suite(dossier.Chemin());
    for (int feuille : {0, 9}) {
        // Declared inside the loop so that the window of sheet 0 is destroyed before the one for
        // sheet 9 is made, and each pass tests a window loaded from nothing.
        Fermeture fermeture;
        Frm_AideVideo& f = Frm_AideVideo::Affiche(feuille);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
        EXPECT_TRUE(f.ListView1->isHeaderHidden());
    }
    EXPECT_TRUE(suite.faux.dialogues.messages.empty());
}

TEST(Frm_AideVideo, LaVidéoLivréeSeJoueJusquÀSaFin)
{
    SuiteDeTest suite(SuiteLivrée());
    Fermeture fermeture;
    Frm_AideVideo& f = Frm_AideVideo::Affiche(0);
    ASSERT_GE(f.ListView1->topLevelItemCount(), 1);
    int images = 0;
    QSize taille;
    // Connected before the tick so that the first images are counted too. The sink may also signal
    // an invalid frame, which is no picture and would spoil both the count and the size.
    QObject::connect(f.MP1->Image()->videoSink(), &QVideoSink::videoFrameChanged, [&](const QVideoFrame& image) {
        if (!image.isValid()) return;
        ++images;
        taille = image.size();
    });
    Coche(f.ListView1, 0);
    QMediaPlayer* lecteur = f.MP1->Lecteur();
    // The wait keeps the event loop running, which playback needs. Its limit of 40 seconds leaves
    // ample room for a 15 second video, and a failure prints the player's status and error.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lecteur->mediaStatus() == QMediaPlayer::EndOfMedia; }, 40000))
        << "état : " << int(lecteur->mediaStatus()) << ", erreur : " << lecteur->errorString().toStdString();
    EXPECT_NEAR(lecteur->duration(), 15000, 150);
    EXPECT_EQ(taille, QSize(360, 480));
    // 10 images a second for 15 seconds; a few may be dropped on a busy machine.
    EXPECT_GE(images, 120);
    // 10 x 15 gives 150 images; one more is allowed at the ends of the playback.
    EXPECT_LE(images, 151);
    EXPECT_TRUE(f.MP1->BoutonLecture()->isEnabled());
    // The position slider counts in milliseconds like the player, so its maximum is the duration
    // itself.
    EXPECT_EQ(f.MP1->Position()->maximum(), lecteur->duration());
}

TEST(Frm_AideVideo, LaDispositionSuitLaFenêtreSansTailleNégative)
{
    DossierTemporaire dossier;
    SuiteDeTest suite(dossier.Chemin());
    Fermeture fermeture;
    Frm_AideVideo& f = Frm_AideVideo::Affiche();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.resize(600, 700);
    QCoreApplication::processEvents();
    // Some platforms draw no window frame and report a difference of 0; 8 pixels are then assumed.
    // A window 600 wide without a frame thus expects a player of 600 + 8 - 8 = 600 pixels.
    const int cadreL = (f.frameGeometry().width() - f.width()) > 0 ? f.frameGeometry().width() - f.width() : 8;
    EXPECT_EQ(f.MP1->geometry().topLeft(), QPoint(0, 0));
    EXPECT_NEAR(f.MP1->width(), f.width() + cadreL - 8, 1);
    EXPECT_EQ(f.ListView1->y(), f.MP1->height() + 3);
    // The button's position leaves out the 3 pixel gap above the list, so it starts at 73 pixels
    // below the player while the list ends at 76.
    EXPECT_EQ(f.Command2->y(), f.MP1->height() + f.ListView1->height());
    EXPECT_EQ(f.ListView1->height(), 73);
    // Smaller than its margins: the window keeps its minimum size.
    f.resize(10, 10);
    QCoreApplication::processEvents();
    EXPECT_GE(f.MP1->height(), 0);
    EXPECT_GE(f.width(), f.minimumWidth());
    // Minimizing is the other case in which the height left for the player could fall below zero
    // when the margins are subtracted.
    f.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_GE(f.MP1->height(), 0);
    EXPECT_GE(f.MP1->width(), 0);
}

TEST(Frm_AideVideo, LOuvertureDonnéeÀLaFeuilleDesRadiateursMontreLaFeuille0)
{
    SuiteDeTest suite(SuiteLivrée());
    {
        // The inner scope destroys the help window first: it is a child of the main window, which
        // is destroyed only after the block.
        Fermeture fermeture;
        Form1& principale = Form1::instance();
        AfficheAideVidéoHydravex(0);
        ASSERT_TRUE(Frm_AideVideo::existe());
        Frm_AideVideo& f = Frm_AideVideo::instance();
        EXPECT_EQ(f.parentWidget(), &principale);
        ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
        EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), QStringLiteral("La feuille des radiateurs.webm"));
        // A second opening brings the same window back.
        AfficheAideVidéoHydravex(0);
        EXPECT_EQ(&Frm_AideVideo::instance(), &f);
    }
    Form1::détruitInstance();
}
