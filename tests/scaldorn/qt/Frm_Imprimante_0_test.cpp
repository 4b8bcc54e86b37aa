/*
 * Runs the capture window with the fake screen, printer, clipboard and dialogues. Showing the
 * selection overlay hides the window; the mouse events sent to the overlay change the window's
 * state, and the release crops a fresh grab into the kept picture, the clipboard and the preview.
 * Printing then works from the last selection. Files in the suite folder and settings of the fakes
 * must come before the start, which reads them, and the start returns only after two grabs have
 * been counted.
 */
#include "FenetresDemarrage.h"
#include "BancScaldorn.h"

#include "scaldorn/EtatImprimante.h"
#include "scaldorn/GeometrieSelection.h"
#include "scaldorn/OptionsImprimante.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

TEST(Frm_Imprimante_0, SOuvreAvecSonTitrePuisSeFerme)
{
    VérifieOuvertureEtFermeture<Frm_Imprimante_0>(" Imprimante");
}

TEST(Frm_Imprimante_0, LeProgrammeFinitQuandLaFenêtreSeFerme)
{
    VérifieProgrammeFiniÀLaFermeture<Frm_Imprimante_0>("Scaldorn");
}

TEST(Frm_Imprimante_0, LesNombresÉcritsParLaBibliothèqueCGardentLePointSousUneLocaleFrançaise)
{
    VérifieNombresDeLaBibliothèqueCAvecLePoint<Frm_Imprimante_0>("Scaldorn");
}

using Capture = BancScaldorn;

namespace {

// A text as a text box holds it: its CR LF line breaks are paragraphs.
QString EnBoîte(const std::string& texte) { return QString::fromStdString(texte).replace("\r\n", "\n"); }

}  // namespace

TEST_F(Capture, DémarrageListesPapierDeLImprimanteEtÉcranEntierDansLePressePapiers)
{
    // Without this copy the paper list stays empty, since the start reads it from the suite
    // folder.
    PapiersLivrés();
    faux.imprimante.imprimantes = {"Bureau", "Atelier", "Traceur"};
    faux.imprimante.courante = "Atelier";
    faux.imprimante.papier = 8;  // A3
    Frm_Imprimante_0& f = Démarre();

    ASSERT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.Combo1->currentText(), "Atelier");
    EXPECT_EQ(faux.imprimante.courante, "Atelier");
    ASSERT_EQ(f.Combo2->count(), 9);
    EXPECT_EQ(f.Combo2->itemText(8), "Legal");
    EXPECT_EQ(f.Combo2->currentText(), "A3");
    // The printer's own paper number is 8, while the ISO size is 3, the digit of the name A3; the
    // two numberings must not be mixed.
    EXPECT_EQ(faux.imprimante.formatIsoA, 3);

    EXPECT_EQ(f.État.DrapeauPassage, 0);
    EXPECT_EQ(f.État.DrapeauImprimante, 0);
    EXPECT_EQ(f.État.debutX, 0);
    EXPECT_EQ(f.État.debutY, 0);
    EXPECT_EQ(f.État.finX, largeurÉcran);
    EXPECT_EQ(f.État.finY, hauteurÉcran);
    // The first crop covers the whole screen, so its size in the state equals the screen's logical
    // size.
    EXPECT_EQ(f.État.SourceWidth, largeurÉcran);
    EXPECT_EQ(f.État.Orientation, largeurÉcran > hauteurÉcran ? "Paysage" : "Portrait");
    ASSERT_TRUE(faux.pressePapiers.image.has_value());
    EXPECT_EQ(*faux.pressePapiers.image, *faux.captureÉcran.contenu);
    EXPECT_EQ(f.ImageGardée(), *faux.captureÉcran.contenu);
    EXPECT_FALSE(f.Image1->pixmap().isNull());
    // The preview fitted to the screen's proportion, centred.
    const PlaceAperçu aperçu =
        AjustementAperçu({9210, 5955, 9330, 6375, 1700}, static_cast<float>(largeurÉcran) / hauteurÉcran);
    EXPECT_EQ(f.État.ImageWidth, aperçu.ImageWidth);
    EXPECT_EQ(f.État.ImageHeight, aperçu.ImageHeight);
    // Widgets count in pixels, 15 twips each. For a 16/9 screen, 6320 / 15 gives 421 pixels wide
    // and 1505 / 15 gives 100 from the left.
    EXPECT_EQ(f.Image1->width(), std::lround(aperçu.ImageWidth / 15.0));
    EXPECT_EQ(f.Image1->x(), std::lround(aperçu.gauche / 15.0));
    EXPECT_EQ(f.Text1->toPlainText(), EnBoîte(TexteAideImprimante()));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST_F(Capture, LePapierDeLImprimanteEstChoisiParSonNuméro)
{
    PapiersLivrés();
    // Number 5 is the printer's name for this paper, not its place: Legal is entry 8 of the list.
    // An index taken for a number would pick another paper.
    faux.imprimante.papier = 5;  // Legal, the list's last
    faux.imprimante.papiersAcceptés = {1, 5, 9};
    Frm_Imprimante_0& f = Démarre();
    EXPECT_EQ(f.Combo2->currentText(), "Legal");
    // The choice made at the start leaves the help text alone; a click on the list would replace
    // it with the paper's sizes.
    EXPECT_EQ(f.Text1->toPlainText(), EnBoîte(TexteAideImprimante()));
}

TEST_F(Capture, AucunPapierCorrespondantLePremierEstChoisi)
{
    PapiersLivrés();
    // A number that none of the delivered papers has, so the search fails and the first entry is
    // taken.
    faux.imprimante.papier = 42;
    Frm_Imprimante_0& f = Démarre();
    EXPECT_EQ(f.Combo2->currentIndex(), 0);
    EXPECT_EQ(faux.imprimante.formatIsoA, 4);  // "A4", the first, as the ISO size
}

TEST_F(Capture, A1DansLaListeDonneLeFormatIsoA1EtLeRefusSÉcritDansLAide)
{
    PapiersLivrés();
    // Size 0 is left out, so that choosing A0 is refused further on.
    faux.imprimante.formatsIsoAcceptés = {1, 3, 4, 5};
    Frm_Imprimante_0& f = Démarre();
    f.Combo2->setCurrentIndex(f.Combo2->findText("A1"));
    // The tests move the list's index, then call the click handler themselves.
    f.Combo2_Click();
    EXPECT_EQ(faux.imprimante.formatIsoA, 1);
    EXPECT_EQ(f.Text1->toPlainText(), EnBoîte("Format: A1\r\nLargeur: 594. mm\r\nHauteur: 841. mm"));

    f.Combo2->setCurrentIndex(f.Combo2->findText("A0"));
    f.Combo2_Click();
    EXPECT_EQ(f.Text1->toPlainText(), "Erreur : Format non supporté par l'imprimante.");
    // The refusal leaves the printer on the last accepted size, A1, although the list shows A0.
    EXPECT_EQ(faux.imprimante.formatIsoA, 1);

    // Each crop gives the printer the chosen A size again.
    f.Combo2->setCurrentIndex(f.Combo2->findText("A1"));
    // Changes the printer behind the window's back; if the crop did not send the size again, 4
    // would remain.
    faux.imprimante.ChoisitFormatIsoA(4);
    Sélectionne(f, {10, 10}, {110, 60});
    EXPECT_EQ(faux.imprimante.formatIsoA, 1);
}

TEST_F(Capture, ChangementDImprimanteRelitLesPapiersSansEnChoisir)
{
    PapiersLivrés();
    faux.imprimante.imprimantes = {"Bureau", "Atelier"};
    faux.imprimante.courante = "Bureau";
    Frm_Imprimante_0& f = Démarre();
    f.Combo2->setCurrentIndex(1);
    f.Combo2_Click();
    // The text and paper left by the click serve as marks: rereading the list must touch neither.
    const QString aide = f.Text1->toPlainText();
    const int papier = faux.imprimante.papier;

    f.Combo1->setCurrentIndex(1);
    f.Combo1_Click();
    EXPECT_EQ(faux.imprimante.courante, "Atelier");
    EXPECT_EQ(f.Combo2->count(), 9);
    // The papers are back in the list but none is chosen, so the printer keeps its paper until the
    // user picks one.
    EXPECT_EQ(f.Combo2->currentIndex(), -1);
    EXPECT_EQ(f.Text1->toPlainText(), aide);
    EXPECT_EQ(faux.imprimante.papier, papier);

    // A printer removed since the start-up: its entry changes nothing.
    faux.imprimante.imprimantes = {"Bureau"};
    // Entry 2 is a mark: if the list were read again, the index would go back to -1 as it did
    // above.
    f.Combo2->setCurrentIndex(2);
    f.Combo1->setCurrentIndex(1);
    f.Combo1_Click();
    EXPECT_EQ(faux.imprimante.courante, "Atelier");
    EXPECT_EQ(f.Combo2->currentIndex(), 2);
}

TEST_F(Capture, SansImprimanteLaCaptureMarcheEtImprimerDitLÉchec)
{
    faux.imprimante.imprimantes.clear();
    faux.imprimante.courante.clear();
    Frm_Imprimante_0& f = Démarre();
    EXPECT_EQ(f.Combo1->count(), 0);
    EXPECT_EQ(f.Combo2->count(), 0);
    EXPECT_TRUE(faux.pressePapiers.image.has_value());
    EXPECT_FALSE(f.Image1->pixmap().isNull());
    // The capture worked without a printer, so this is the first message, and the window must come
    // back after the failure.
    f.Command2_Click();
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Un problème d'impression est survenu.");
    EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(faux.dialogues.messages[0].titre, "Calorvane");
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Capture, FichiersAbsentsAucunMessageEtCouleurDeFondInfo)
{
    // Neither the paper file nor the colour file is in the folder; both are optional, and the help
    // box takes the system's tooltip colour.
    Frm_Imprimante_0& f = Démarre();
    EXPECT_TRUE(faux.dialogues.messages.empty());
    EXPECT_EQ(f.Combo2->count(), 0);
    EXPECT_EQ(f.Text1->palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));
}

TEST_F(Capture, FichierDePapiersIllisibleLeMessageEtLesPapiersLusAvant)
{
    // The first line announces four papers and only two follow. The error is shown, but the two
    // already read stay in the list.
    suite.Fichier("PaperFile.dat", "4\r\nA4;9;210;297\r\nA3;8;297;420\r\n");
    // The low byte of the number is red, so 255 is pure red and not blue.
    suite.Fichier("Couleur.txt", "255\r\n");
    Frm_Imprimante_0& f = Démarre();
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte,
              "Erreur lors du chargement du fichier PaperFile.dat : le fichier annonce 4 formats mais n'en a que 2.");
    EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(f.Combo2->count(), 2);
    EXPECT_EQ(f.Text1->palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(Capture, CaptureManquéeAuDémarrageEtÀUnRecadrage)
{
    faux.captureÉcran.échoue = true;
    Frm_Imprimante_0& f = Démarre();
    // Two failures, two texts: the first comes from the grab made at the start, the second from
    // the first crop. A failed grab counts as a grab, or the start would wait in vain for the
    // second.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Échec de la capture de l'image de l'écran.",
                                                    "Échec de la capture de l'image."}));
    EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Exclamation);
    EXPECT_FALSE(faux.pressePapiers.image.has_value());
    // With no grab that worked there is no picture to keep, and the window still opens with its
    // printer list filled.
    EXPECT_TRUE(f.ImageGardée().estVide());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Combo1->count(), 1);
}

TEST_F(Capture, ClicSansGlisserAvertitPuisImprimerRefuse)
{
    Frm_Imprimante_0& f = Démarre();
    const ImagePixels avant = f.ImageGardée();
    // Start and end are the same point, so the area is 0 by 0 and the crop is refused.
    Sélectionne(f, {300, 200}, {300, 200});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"La zone source est invalide ou hors limites. SourceWidth: 0, "
                                                    "SourceHeight: 0"}));
    EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Exclamation);
    EXPECT_TRUE(f.isVisible());
    // A refused crop leaves the picture kept from the start in place.
    EXPECT_EQ(f.ImageGardée(), avant);
    EXPECT_EQ(f.État.DrapeauImprimante, 0);
    EXPECT_FALSE(Frm_Imprimante_1::instance().isVisible());

    f.Command2_Click();
    ASSERT_EQ(faux.dialogues.messages.size(), 2u);
    // Printing looks at the size of the last selection, 0 by 0, and not at the older picture still
    // kept, so nothing reaches the printer.
    EXPECT_EQ(faux.dialogues.messages[1].texte, "La zone source est invalide. Largeur: 0, Hauteur: 0");
    EXPECT_TRUE(faux.imprimante.actions.empty());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Capture, SélectionVersLeHautÀGaucheRecadréeEtImpriméeCommeLAutreSens)
{
    Frm_Imprimante_0& f = Démarre();
    Sélectionne(f, {100, 50}, {500, 350});
    // Read with no wait: the crop is finished by the time the release event returns.
    const ImagePixels descendante = f.ImageGardée();
    f.Command2_Click();
    Sélectionne(f, {500, 350}, {100, 50});
    // The state keeps the points as they were dragged; only the area worked out from them is put
    // in order.
    EXPECT_EQ(f.État.debutX, 500);
    EXPECT_EQ(f.État.finX, 100);
    EXPECT_EQ(f.ImageGardée(), descendante);
    EXPECT_EQ(*faux.pressePapiers.image, descendante);
    f.Command2_Click();

    ASSERT_EQ(descendante.largeur, 400);
    ASSERT_EQ(descendante.hauteur, 300);
    EXPECT_EQ(descendante.pixel(0, 0), Repère(100, 50));
    // The end point itself is outside the crop: 100 to 500 is 400 columns, the last one being 499.
    EXPECT_EQ(descendante.pixel(399, 299), Repère(499, 349));
    EXPECT_EQ(f.État.Orientation, "Paysage");
    EXPECT_TRUE(faux.dialogues.messages.empty());
    std::vector<ActionImpression> images;
    // The printer records other kinds of action too, so only the pictures are kept, one for each
    // of the two prints.
    for (const ActionImpression& a : faux.imprimante.actions)
        if (a.genre == ActionImpression::Genre::Image) images.push_back(a);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].image, images[1].image);
    EXPECT_EQ(images[0].x, images[1].x);
    EXPECT_EQ(images[0].y, images[1].y);
    EXPECT_EQ(images[0].largeur, images[1].largeur);
    EXPECT_EQ(images[0].orientation, OrientationPapier::Paysage);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Capture, SélectionAuDelàDuBordCoupéeEtÉcranÀLÉchelle2)
{
    // Replaces the screen set up at scale 1 and must come before the start, which takes the first
    // grabs.
    ÉcranÀLÉchelle(2);
    Frm_Imprimante_0& f = Démarre();
    // The whole screen at start-up keeps the device pixels.
    EXPECT_EQ(f.ImageGardée().largeur, 2 * largeurÉcran);
    // Starts 120 by 80 from the bottom right corner and ends past both edges, so the drag is 200
    // by 200 before the cut.
    Sélectionne(f, {static_cast<double>(largeurÉcran - 120), static_cast<double>(hauteurÉcran - 80)},
                {static_cast<double>(largeurÉcran + 80), static_cast<double>(hauteurÉcran + 120)});
    // The state counts logical pixels, 120 by 80, while the kept picture counts device pixels,
    // twice as many each way.
    EXPECT_EQ(f.État.SourceWidth, 120);
    EXPECT_EQ(f.État.SourceHeight, 80);
    ASSERT_EQ(f.ImageGardée().largeur, 240);
    ASSERT_EQ(f.ImageGardée().hauteur, 160);
    EXPECT_EQ(f.ImageGardée().pixel(239, 159), Repère(2 * largeurÉcran - 1, 2 * hauteurÉcran - 1));
}

TEST_F(Capture, AutresBoutonsIgnorésEtAltF4RameneLaFenêtreSansRecadrage)
{
    Frm_Imprimante_0& f = Démarre();
    // The picture kept at the start, to show later that leaving the overlay crops nothing.
    const ImagePixels avant = f.ImageGardée();
    f.Command1_Click();
    Frm_Imprimante_1& zone = Frm_Imprimante_1::instance();
    EXPECT_FALSE(f.isVisible());
    Souris(&zone, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    Souris(&zone, QEvent::MouseButtonRelease, {50, 50}, Qt::RightButton, Qt::NoButton);
    Souris(&zone, QEvent::MouseButtonPress, {10, 10}, Qt::MiddleButton, Qt::MiddleButton);
    Souris(&zone, QEvent::MouseButtonRelease, {50, 50}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_TRUE(zone.isVisible());
    // The selection is still awaited after a whole press and release of the right and middle
    // buttons.
    EXPECT_EQ(f.État.DrapeauImprimante, -1);

    // Two buttons held freeze the outline.
    Souris(&zone, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    Souris(&zone, QEvent::MouseMove, {60, 40}, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(zone.Contour().has_value());
    Souris(&zone, QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    // Still 60 - 10 = 50: the move to 90 with two buttons held would have made it 80.
    EXPECT_EQ(zone.Contour()->largeur, 50);

    // Counted before the overlay closes, so that any grab caused by the window's return would
    // show.
    const int captures = faux.captureÉcran.nombreCaptures;
    zone.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.État.DrapeauImprimante, 0);
    EXPECT_EQ(faux.captureÉcran.nombreCaptures, captures);
    EXPECT_EQ(f.ImageGardée(), avant);
    // Lets the event loop run, since a crop asked for by the window's return could come a little
    // later.
    QTest::qWait(50);
    EXPECT_EQ(faux.captureÉcran.nombreCaptures, captures);
}

TEST_F(Capture, RetourDeLUtilisateurRecadreMaisPasLesAffichagesDeLaFenêtre)
{
    Frm_Imprimante_0& f = Démarre();
    const int captures = faux.captureÉcran.nombreCaptures;
    QEvent activation(QEvent::WindowActivate);
    QEvent désactivation(QEvent::WindowDeactivate);
    // Right after a crop, the window's own comings and goings.
    QApplication::sendEvent(&f, &désactivation);
    QApplication::sendEvent(&f, &activation);
    // The events are delivered at once, but the crop they might cause comes through the event
    // loop, so the loop must run before the count is checked.
    QTest::qWait(20);
    EXPECT_EQ(faux.captureÉcran.nombreCaptures, captures);
    // The user leaves it and comes back.
    QTest::qWait(350);
    // The 350 ms wait above puts this return well after the last crop, so it counts as the user's
    // own and not as the window reappearing.
    QApplication::sendEvent(&f, &désactivation);
    QApplication::sendEvent(&f, &activation);
    EXPECT_TRUE(QTest::qWaitFor([&] { return faux.captureÉcran.nombreCaptures == captures + 1; }, 3000));
    QTest::qWait(50);
    // An activation right after that crop, with no departure before it, must not start another
    // one, or each crop could call the next.
    QApplication::sendEvent(&f, &activation);
    QTest::qWait(50);
    EXPECT_EQ(faux.captureÉcran.nombreCaptures, captures + 1);
}

TEST_F(Capture, FermerLeProgrammeAvecLesOptionsOuvertesLesEnregistre)
{
    // The design values, so that the two fields changed below are the only differences in the
    // saved file.
    suite.Fichier("Imprimante.dat", "\"210\"\r\n\"297\"\r\n\"210\"\r\n\"297\"\r\n0\r\n0\r\n\"Chemin\"\r\n");
    Frm_Imprimante_0& f = Démarre();
    f.Command3_Click();
    Frm_Imprimante_2& options = Frm_Imprimante_2::instance();
    EXPECT_TRUE(options.isVisible());
    options.Txt_Chemin->setText(QStringLiteral("/srv/études"));
    options.Presse_Largeur->setText(QStringLiteral("100"));
    // Closes the main window and not the options; what was typed there must still reach the file.
    f.close();
    EXPECT_EQ(ContenuFichier(suite.Chemin() / "Imprimante.dat"),
              "\"210\"\r\n\"297\"\r\n\"100\"\r\n\"297\"\r\n0\r\n0\r\n\"/srv/\xE9tudes\"\r\n");
}

TEST_F(Capture, LesTaillesDuPressePapiersTapéesDonnentLaProportionAvantToutEnregistrement)
{
    Frm_Imprimante_0& f = Démarre();
    f.Command3_Click();
    Frm_Imprimante_2& options = Frm_Imprimante_2::instance();
    // The first box is the proportional selection; it is checked on screen only, with nothing
    // saved.
    options.Check1[0]->setCheckState(Qt::Checked);
    options.Presse_Largeur->setText(QStringLiteral("100"));
    options.Presse_Hauteur->setText(QStringLiteral("50"));
    Sélectionne(f, {100, 100}, {300, 120});
    // The ratio 50 / 100 would put the end at 200, but the release takes the mouse's point without
    // constraining it.
    EXPECT_EQ(f.État.finY, 120);  // the release point as reported
    EXPECT_EQ(f.État.debutY, 100);
    // A second drag, stopped before the release, to see the constrained end point.
    f.Command1_Click();
    Frm_Imprimante_1& zone = Frm_Imprimante_1::instance();
    Souris(&zone, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    Souris(&zone, QEvent::MouseMove, {300, 120}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.État.finX, 300);
    // 200 across at 50 / 100 gives 100 down from 100.
    EXPECT_EQ(f.État.finY, 200);
    ASSERT_TRUE(zone.Contour().has_value());
    EXPECT_EQ(zone.Contour()->hauteur, 100);
    // Greyed counts as unchecked.
    options.Check1[0]->setCheckState(Qt::PartiallyChecked);
    // The same mouse point as before, so the change of the box alone explains the new end.
    Souris(&zone, QEvent::MouseMove, {300, 120}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.État.finY, 120);
    // Ends the selection, so the crop has run before the file is looked for.
    Souris(&zone, QEvent::MouseButtonRelease, {300, 120}, Qt::LeftButton, Qt::NoButton);
    // Neither typing in the options nor cropping writes the file.
    EXPECT_FALSE(std::filesystem::exists(suite.Chemin() / "Imprimante.dat"));
}

TEST_F(Capture, LOverlayLitLesOptionsEnregistréesSansQueLaFenêtreSoitOuverte)
{
    // The fifth line is 1: the proportional box is checked in the file, with sizes 210 and 297.
    suite.Fichier("Imprimante.dat", "\"210\"\r\n\"297\"\r\n\"210\"\r\n\"297\"\r\n1\r\n0\r\n\"Chemin\"\r\n");
    Frm_Imprimante_0& f = Démarre();
    EXPECT_FALSE(Frm_Imprimante_2::existe());
    f.Command1_Click();
    Frm_Imprimante_1& zone = Frm_Imprimante_1::instance();
    Souris(&zone, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    Souris(&zone, QEvent::MouseMove, {200, 130}, Qt::NoButton, Qt::LeftButton);
    // 100 across at 297 / 210 gives 141.43 down from 100, so the saved options were read.
    EXPECT_NEAR(f.État.finY, 241.43f, 0.01f);
    // The move created the options window to read its values, but did not show it.
    ASSERT_TRUE(Frm_Imprimante_2::existe());
    EXPECT_FALSE(Frm_Imprimante_2::instance().isVisible());
    // Released at 241, the rounded point to which the constrained move sends the cursor; the crop
    // is then 241 - 100 = 141 high.
    Souris(&zone, QEvent::MouseButtonRelease, {200, 241}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.ImageGardée().hauteur, 141);
}
