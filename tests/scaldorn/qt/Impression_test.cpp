// A capture printed for real through Qt's printer, to a PDF file: the page is read back with
// QtPdf and rendered, and the picture found on it. The rendered page is kept as
// captures/ScaldornImpression.pdf and .png beside the test program (ctest -R ImpressionPdf makes
// them again).
#include "BancScaldorn.h"

#include "plateforme/ImprimanteQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfDocument>
#include <QPainter>
#include <QFile>

using ImpressionPdf = BancScaldorn;

namespace {

// The bounds of what is not white on the page.
QRect Encre(const QImage& page)
{
    QRect r;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).lightness() < 250) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

TEST_F(ImpressionPdf, UnePageDansLOrientationDeLaZoneImageCentréeAvecUnCentimètreDeMarge)
{
    // A screen of coloured bands, so that the picture stands out on the page.
    ImagePixels écran{largeurÉcran, hauteurÉcran, {}};
    for (int y = 0; y < hauteurÉcran; ++y)
        for (int x = 0; x < largeurÉcran; ++x)
            écran.pixels.push_back((x / 20 + y / 20) % 2 ? 0xFF1F4E9Au : 0xFFE0A030u);
    faux.captureÉcran.contenu = écran;
    const QDir captures(QCoreApplication::applicationDirPath() + QStringLiteral("/captures"));
    QDir().mkpath(captures.path());
    const QString pdf = captures.filePath(QStringLiteral("ScaldornImpression.pdf"));
    QFile::remove(pdf);
    ImprimanteQt imprimante(pdf);
    Ports ports = faux.ports();
    Ports avecPdf{ports.dialogues, ports.programmes, ports.pressePapiers, imprimante, ports.captureÉcran,
                  ports.http,      ports.réglages,   ports.événements};
    PapiersLivrés();
    Frm_Imprimante_0& f = Démarre(avecPdf);
    EXPECT_EQ(f.Combo1->currentText(), "PDF");
    f.Combo2->setCurrentIndex(f.Combo2->findText("A5"));
    f.Combo2_Click();
    // A landscape area, 300 × 200 pixels at 96 pixels an inch.
    Sélectionne(f, {40, 60}, {340, 260});
    f.Command2_Click();
    EXPECT_TRUE(faux.dialogues.messages.empty());

    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    const QSizeF points = document.pagePointSize(0);
    // A5 landscape: 210 × 148 mm.
    EXPECT_NEAR(points.width(), 210 / 25.4 * 72, 1);
    EXPECT_NEAR(points.height(), 148 / 25.4 * 72, 1);

    const double pixelsParMm = 4;  // about 100 pixels an inch
    // The page on white paper (QtPdf leaves what is not printed transparent).
    QImage page((points * pixelsParMm * 25.4 / 72).toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, document.render(0, page.size()));
    page.save(captures.filePath(QStringLiteral("ScaldornImpression.png")));

    const QRect encre = Encre(page);
    ASSERT_TRUE(encre.isValid());
    const double gauche = encre.left() / pixelsParMm;
    const double droite = (page.width() - 1 - encre.right()) / pixelsParMm;
    const double haut = encre.top() / pixelsParMm;
    const double bas = (page.height() - 1 - encre.bottom()) / pixelsParMm;
    EXPECT_GE(std::min({gauche, droite, haut, bas}), 10) << gauche << " " << droite << " " << haut << " " << bas;
    EXPECT_NEAR(gauche, droite, 0.75);
    EXPECT_NEAR(haut, bas, 0.75);
    // As large as the page allows: the height fills all but 2 cm of the printable height.
    EXPECT_NEAR(static_cast<double>(encre.width()) / encre.height(), 1.5, 0.02);
}
