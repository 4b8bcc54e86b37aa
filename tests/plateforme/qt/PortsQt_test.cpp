/*
 * Drives the Qt clipboard, screen capture, printer and settings classes through their public calls
 * and checks what comes back or what lands on disk. Each test that needs files makes its own
 * temporary folder, which is deleted with it, so no file passes from one test to the next. The
 * printing tests follow the order the class expects: choose paper and orientation, measure the
 * page, start a document, draw, finish it, and only then read the PDF. A small generated
 * checkerboard is the picture for both the clipboard and the printer.
 */
#include "plateforme/ImprimanteQt.h"
#include "plateforme/PortsQt.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Pixels are appended row after row, so pixel (x, y) sits at index y * largeur + x. Damier(3, 2)
// starts with 0xFF0000FF, 0xFFFF0000, 0xFF0000FF and its second row starts with 0xFFFF0000, so
// swapped rows or swapped colour bytes break the equality.
ImagePixels Damier(int largeur, int hauteur)
{
    ImagePixels image{largeur, hauteur, {}};
    for (int y = 0; y < hauteur; ++y) {
        for (int x = 0; x < largeur; ++x) {
            image.pixels.push_back((x + y) % 2 ? 0xFFFF0000u : 0xFF0000FFu);
        }
    }
    return image;
}

// Looks at the first five bytes only: a file that is absent fails at open, and one that is too
// short gives a shorter read that cannot match.
bool EstUnPdf(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

}  // namespace

TEST(PressePapiersQt, TexteEtImageAllerRetour)
{
    PressePapiersQt pp;
    pp.MetTexte("Tubes acier – DN 20");
    EXPECT_EQ(pp.Texte(), std::optional<std::string>("Tubes acier – DN 20"));
    const ImagePixels image = Damier(3, 2);
    pp.MetImage(image);
    // The image replaces the text instead of joining it, and an absent content reads as nullopt,
    // not as an empty string.
    EXPECT_EQ(pp.Texte(), std::nullopt);
    EXPECT_EQ(pp.Image(), image);
    pp.Efface();
    EXPECT_EQ(pp.Texte(), std::nullopt);
    EXPECT_EQ(pp.Image(), std::nullopt);
}

TEST(CaptureÉcranQt, LaCaptureALaTailleDeLÉcran)
{
    CaptureÉcranQt capture;
    const InfosÉcran écran = capture.Écran();
    ASSERT_GT(écran.largeurPixels, 0);
    EXPECT_GT(écran.pixelsParPouceX, 0);
    const auto image = capture.Capture();
    // Fatal on purpose: the next lines dereference the optional.
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->largeur, écran.largeurPixels);
    EXPECT_EQ(image->hauteur, écran.hauteurPixels);
}

TEST(ImprimanteQt, UnDocumentImprimeUneImageDansUnPdf)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath("capture.pdf");
    ImprimanteQt imprimante(pdf);
    EXPECT_EQ(imprimante.ImprimanteCourante(), "PDF");
    EXPECT_TRUE(imprimante.ChoisitPapier(8));  // A3
    EXPECT_EQ(imprimante.PapierCourant(), 8);
    // A refused number leaves the earlier choice in place, hence paper 8 again below.
    EXPECT_FALSE(imprimante.ChoisitPapier(0));
    EXPECT_FALSE(imprimante.ChoisitPapier(-3));
    EXPECT_EQ(imprimante.PapierCourant(), 8);
    EXPECT_TRUE(imprimante.ChoisitPapier(9));  // A4

    imprimante.ChoisitOrientation(OrientationPapier::Portrait);
    const PageImprimable portrait = imprimante.Page();
    imprimante.ChoisitOrientation(OrientationPapier::Paysage);
    const PageImprimable paysage = imprimante.Page();
    EXPECT_LT(portrait.largeurTwips, portrait.hauteurTwips);
    EXPECT_GT(paysage.largeurTwips, paysage.hauteurTwips);
    // A4 is 210 mm wide: 11906 twips, less the margins.
    EXPECT_GT(portrait.largeurTwips, 10000);
    EXPECT_LE(portrait.largeurTwips, 11906);

    // No document has been started yet, so drawing must report failure.
    EXPECT_FALSE(imprimante.DessineImage(Damier(2, 2), 0, 0, 100, 100));
    ASSERT_TRUE(imprimante.DébutDocument("Capture"));
    ASSERT_TRUE(imprimante.DessineImage(Damier(40, 30), 567, 567, 8000, 6000));
    ASSERT_TRUE(imprimante.FinDocument());
    EXPECT_TRUE(EstUnPdf(pdf));
}

TEST(ImprimanteQt, LesFormatsIsoAParLeurNuméroSansNuméroDePapier)
{
    QTemporaryDir dossier;
    ImprimanteQt imprimante(dossier.filePath("iso.pdf"));
    imprimante.ChoisitOrientation(OrientationPapier::Portrait);
    // A0 and A1 have no paper number; the page is their ISO size all the same.
    struct Cas {
        int numéroA;
        double largeurMm;
    };
    // The 30 mm leave room for both side margins together and the +1 twip absorbs rounding. For A4
    // the width must lie above 10204 and at most at 11906 twips; the ranges of the four sizes do
    // not overlap, so a wrong format cannot pass for another.
    for (const Cas c : {Cas{0, 841}, Cas{1, 594}, Cas{4, 210}, Cas{6, 105}}) {
        ASSERT_TRUE(imprimante.ChoisitFormatIsoA(c.numéroA)) << c.numéroA;
        const PageImprimable page = imprimante.Page();
        EXPECT_LE(page.largeurTwips, c.largeurMm / 25.4 * 1440 + 1) << c.numéroA;
        EXPECT_GT(page.largeurTwips, (c.largeurMm - 30) / 25.4 * 1440) << c.numéroA;
    }
    // A6 was the last format of the loop and, unlike A0 and A1, it has a paper number. The refused
    // formats 7 and -1 must not disturb it.
    EXPECT_EQ(imprimante.PapierCourant(), 70);  // A6
    EXPECT_FALSE(imprimante.ChoisitFormatIsoA(7));
    EXPECT_FALSE(imprimante.ChoisitFormatIsoA(-1));
    EXPECT_EQ(imprimante.PapierCourant(), 70);
}

TEST(PortsQt, LesRéglagesViennentDuFichierDeLaSuiteTrouvéSansÉgardÀLaCasse)
{
    QTemporaryDir dossier;
    QFile f(dossier.filePath("calorvane.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TelephoneAssistance = 01 02 03 04 05\n");
    // Closing flushes the buffered line to disk before PortsQt can look for it.
    f.close();
    PortsQt ports("Hydravex", dossier.path());
    // The key is asked for in lower case although the file has capitals; the blanks around the
    // equals sign are dropped while those inside the value stay.
    EXPECT_EQ(ports.ports().réglages.Lit("telephoneassistance"), std::optional<std::string>("01 02 03 04 05"));

    QTemporaryDir vide;
    // A folder without a settings file still gives a usable object, whose lookups find nothing.
    EXPECT_EQ(LitRéglagesSuite(vide.path()).Lit("TelephoneAssistance"), std::nullopt);
}

// Without any installed printer the printer dialog offers a file: once chosen there, the document
// prints into it instead of failing for want of a printer.
TEST(ImprimanteQt, UnFichierChoisiDansLeDialogueTientLieuDImprimante)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath("feuille.pdf");
    ImprimanteQt imprimante;
    if (!imprimante.Imprimantes().empty()) GTEST_SKIP() << "une imprimante est installée";
    EXPECT_EQ(imprimante.ImprimanteCourante(), "");
    EXPECT_FALSE(imprimante.DébutDocument("Sans imprimante"));

    // Queued before the dialog opens, because DialogueImpression does not return until the dialog
    // is closed: the timer fires inside the dialog's own event loop and validates it from there.
    QTimer::singleShot(0, [pdf] {
        auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        // What the dialog's file box gives the printer once validated.
        if (auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
        dialogue->printer()->setOutputFileName(pdf);
        dialogue->accept();
    });
    ASSERT_TRUE(imprimante.DialogueImpression());
    // The chosen path now serves as the printer's name, where it was empty before the dialog.
    EXPECT_EQ(imprimante.ImprimanteCourante(), pdf.toStdString());
    ASSERT_TRUE(imprimante.DébutDocument("Feuille"));
    ASSERT_TRUE(imprimante.DessineImage(Damier(4, 4), 567, 567, 1000, 1000));
    ASSERT_TRUE(imprimante.FinDocument());
    EXPECT_TRUE(EstUnPdf(pdf));
}
