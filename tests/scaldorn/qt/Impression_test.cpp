// A capture printed for real through Qt's printer, to a PDF file: the page is read back with
// QtPdf and rendered, and the picture found on it. The rendered page is kept as
// captures/ScaldornImpression.pdf and .png beside the test program (ctest -R ImpressionPdf makes
// them again).
#include "BancScaldorn.h"

#include "plateforme/ImagesQt.h"
#include "plateforme/ImprimanteQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfDocument>
#include <QPainter>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

#include <optional>

// Prints go to a real PDF file through Qt's printer.
class ImpressionPdf : public BancScaldorn {
protected:
    // The folder beside the test program where the printed files are kept.
    static QDir Captures() { return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/captures")); }

    // Starts the program with the shipped papers, printing for real to the file `nom` of the
    // captures folder (emptied first).
    Frm_Imprimante_0& DémarreVersPdf(const QString& nom)
    {
        QDir().mkpath(Captures().path());
        pdf = Captures().filePath(nom);
        QFile::remove(pdf);
        imprimante.emplace(pdf);
        const Ports ports = faux.ports();
        PapiersLivrés();
        return Démarre(Ports{ports.dialogues, ports.programmes, ports.pressePapiers, *imprimante, ports.captureÉcran,
                             ports.http, ports.réglages, ports.événements});
    }

    QString pdf;
    std::optional<ImprimanteQt> imprimante;
};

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

// The pictures a PDF file holds, as its reader finds them: each image object's pixels, decoded
// from its stream (JPEG or deflate), in RGB. Alpha masks are left out.
std::vector<QImage> ImagesDuPdf(const QByteArray& pdf)
{
    std::vector<QImage> images;
    static const QRegularExpression image(QStringLiteral(
        R"(<<\s*/Type /XObject\s*/Subtype /Image\s*/Width (\d+)\s*/Height (\d+)\s*/BitsPerComponent 8\s*)"
        R"(/ColorSpace /DeviceRGB[^>]*?/Length (\d+) 0 R[^>]*?(?:/Filter /(\w+))?\s*>>\s*stream\n)"));
    const QString texte = QString::fromLatin1(pdf);
    for (auto m = image.globalMatch(texte); m.hasNext();) {
        const QRegularExpressionMatch trouvé = m.next();
        const int largeur = trouvé.captured(1).toInt();
        const int hauteur = trouvé.captured(2).toInt();
        // The stream's length stands in an object of its own.
        const QRegularExpression objetLongueur(QStringLiteral(R"(\n%1 0 obj\s*(\d+)\s*endobj)").arg(trouvé.captured(3)));
        const QRegularExpressionMatch longueur = objetLongueur.match(texte);
        if (!longueur.hasMatch()) continue;
        const QByteArray flux = pdf.mid(trouvé.capturedEnd(), longueur.captured(1).toInt());
        QImage lue;
        if (trouvé.captured(4) == QStringLiteral("DCTDecode")) {
            lue = QImage::fromData(flux, "JPEG");
        } else {
            QByteArray brut = flux;
            if (trouvé.captured(4) == QStringLiteral("FlateDecode")) {
                const quint32 taille = static_cast<quint32>(largeur) * static_cast<quint32>(hauteur) * 3;
                QByteArray avecTaille;
                for (int décalage : {24, 16, 8, 0}) avecTaille.append(static_cast<char>((taille >> décalage) & 0xFF));
                brut = qUncompress(avecTaille + flux);
            }
            if (brut.size() != largeur * hauteur * 3) continue;
            lue = QImage(reinterpret_cast<const uchar*>(brut.constData()), largeur, hauteur, largeur * 3,
                         QImage::Format_RGB888)
                      .copy();
        }
        if (!lue.isNull()) images.push_back(lue.convertToFormat(QImage::Format_RGB32));
    }
    return images;
}

// The peak signal-to-noise ratio of b against a, dB (infinite when they are equal).
double Psnr(const QImage& a, const QImage& b)
{
    double somme = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) somme += d * d;
        }
    const double moyenne = somme / (3.0 * a.width() * a.height());
    return moyenne == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / moyenne);
}

}  // namespace

TEST_F(ImpressionPdf, LImageImpriméeEstLaCaptureÀLOctetPrès)
{
    // A screen of small text in several colours, as the windows Hydravex prints show it.
    QImage écran(largeurÉcran, hauteurÉcran, QImage::Format_RGB32);
    écran.fill(Qt::white);
    {
        QPainter p(&écran);
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(11);
        p.setFont(police);
        const QColor couleurs[] = {Qt::black, QColor(0, 0, 160), QColor(200, 0, 0), QColor(0, 120, 0)};
        for (int ligne = 0; ligne * 14 < hauteurÉcran; ++ligne) {
            p.setPen(couleurs[ligne % 4]);
            p.drawText(4, 12 + ligne * 14, QStringLiteral("C12:L%1  Séjour  20 °C  1 250 W  DN 15  ΔP 87,4 Pa/m  ").arg(ligne).repeated(4));
        }
    }
    faux.captureÉcran.contenu = ImagePixelsDepuis(écran);
    Frm_Imprimante_0& f = DémarreVersPdf(QStringLiteral("ScaldornImpressionSansPerte.pdf"));
    Sélectionne(f, {20, 30}, {420, 330});
    f.Command2_Click();
    EXPECT_TRUE(faux.dialogues.messages.empty());

    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const std::vector<QImage> images = ImagesDuPdf(fichier.readAll());
    ASSERT_EQ(images.size(), 1u);
    const QImage gardée = QImageDepuis(f.ImageGardée()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(gardée.size(), QSize(400, 300));
    ASSERT_EQ(images[0].size(), gardée.size());
    EXPECT_EQ(images[0], gardée) << "PSNR " << Psnr(gardée, images[0]) << " dB";
}

TEST_F(ImpressionPdf, UnePageDansLOrientationDeLaZoneImageCentréeAvecUnCentimètreDeMarge)
{
    // A screen of coloured bands, so that the picture stands out on the page.
    ImagePixels écran{largeurÉcran, hauteurÉcran, {}};
    for (int y = 0; y < hauteurÉcran; ++y)
        for (int x = 0; x < largeurÉcran; ++x)
            écran.pixels.push_back((x / 20 + y / 20) % 2 ? 0xFF1F4E9Au : 0xFFE0A030u);
    faux.captureÉcran.contenu = écran;
    Frm_Imprimante_0& f = DémarreVersPdf(QStringLiteral("ScaldornImpression.pdf"));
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
    page.save(Captures().filePath(QStringLiteral("ScaldornImpression.png")));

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
