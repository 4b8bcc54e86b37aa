#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

// Readable colours in the failure messages.
void PrintTo(const QColor& c, std::ostream* os)
{
    *os << "RGB(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

namespace {

// A white image of the given size at 96 pixels per inch, painted through a SurfaceQt.
QImage Dessin(int largeur, int hauteur, const std::function<void(SurfaceQt&)>& dessine)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    SurfaceQt surface(peintre, largeur, hauteur, 96, 96);
    dessine(surface);
    peintre.end();
    return image;
}

// Near black: the text, not the coloured lines or fills around it.
bool EstFoncé(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 128; }

// The smallest rectangle holding every dark pixel (empty when there is none).
QRect CadreDesPixelsFoncés(const QImage& image)
{
    QRect cadre;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (EstFoncé(image.pixel(x, y))) {
                cadre |= QRect(x, y, 1, 1);
            }
        }
    }
    return cadre;
}

int PixelsDeCouleur(const QImage& image, QColor couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == couleur.rgb() ? 1 : 0;
        }
    }
    return n;
}

const QColor Rouge(255, 0, 0);

}  // namespace

TEST(CouleursQt, NombresEtCouleursSystème)
{
    const QPalette palette = QApplication::palette();
    struct Cas { Couleur couleur; QColor attendue; };
    const Cas cas[] = {
        {255, Rouge},
        {16711680, QColor(0, 0, 255)},
        {14737632, QColor(0xE0, 0xE0, 0xE0)},
        {0x80000005u, palette.color(QPalette::Active, QPalette::Base)},
        {0x80000008u, palette.color(QPalette::Active, QPalette::Text)},
        {0x8000000Fu, palette.color(QPalette::Active, QPalette::Button)},
        {0x80000012u, palette.color(QPalette::Active, QPalette::ButtonText)},
        {0x80000018u, palette.color(QPalette::Active, QPalette::ToolTipBase)},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CouleurQt(c.couleur), c.attendue) << std::hex << c.couleur;
    }
    EXPECT_EQ(CouleurDepuisQt(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

TEST(CouleursQt, CouleurSystèmeDUnePaletteDonnée)
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    EXPECT_EQ(CouleurQt(CouleurSystèmeFenêtre, palette), QColor(1, 2, 3));
    EXPECT_EQ(CouleurQt(CouleurSystèmeInfoFond, palette), QColor(255, 255, 225));
    EXPECT_EQ(CouleurQt(0x80000005u, palette), CouleurQt(0x800000FFu, palette));  // unknown index
}

TEST(SurfaceQt, TraitRougeEnCentimètresSurLesPixelsExacts)
{
    // 96 pixels per inch: 0.5 cm = 18.9 → 19, 2 cm = 75.6 → 76, 1 cm = 37.8 → 38.
    const QImage image = Dessin(120, 80, [](SurfaceQt& s) {
        s.ScaleMode(ModeÉchelle::Centimètres);
        s.Line(0.5, 1.0, 2.0, 1.0, CouleurRouge);
    });
    for (int x = 19; x <= 76; ++x) {
        EXPECT_EQ(image.pixelColor(x, 38), Rouge) << x;
    }
    EXPECT_EQ(PixelsDeCouleur(image, Rouge), 76 - 19 + 1);
}

TEST(SurfaceQt, TraitDeDeuxPixelsEtRetourÀUn)
{
    // A pipe line 2 pixels wide at 1.5 cm (56.7 → 57) covers rows 56 and 57; then 1 pixel again.
    const QImage image = Dessin(120, 100, [](SurfaceQt& s) {
        s.ScaleMode(ModeÉchelle::Centimètres);
        s.DrawWidth(2);
        s.Line(0.5, 1.5, 2.0, 1.5, CouleurRouge);
        s.DrawWidth(1);
        s.Line(0.5, 2.5, 2.0, 2.5, CouleurBleue);  // 94.49 → 94
    });
    for (int x = 19; x <= 76; ++x) {
        EXPECT_EQ(image.pixelColor(x, 56), Rouge) << x;
        EXPECT_EQ(image.pixelColor(x, 57), Rouge) << x;
        EXPECT_EQ(image.pixelColor(x, 94), QColor(0, 0, 255)) << x;
    }
    EXPECT_EQ(image.pixelColor(40, 55), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(40, 58), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(40, 93), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(40, 95), QColor(Qt::white));
}

TEST(SurfaceQt, CelluleVideFondSystèmeEtContourGris)
{
    // The empty cell of the network drawing: a filled box in the window colour, a grey outline.
    const QColor fond = CouleurQt(CouleurSystèmeFenêtre);
    const QColor gris(0xE0, 0xE0, 0xE0);
    const QImage image = Dessin(100, 100, [](SurfaceQt& s) {
        s.BackColor(CouleurNoire);
        s.Cls();
        s.ScaleMode(ModeÉchelle::Centimètres);
        s.Line(0, 0, 2, 2, CouleurSystèmeFenêtre, FormeLigne::BoîtePleine);
        s.Line(0, 0, 2, 2, 14737632, FormeLigne::Boîte);
    });
    for (int i = 0; i <= 76; ++i) {
        EXPECT_EQ(image.pixelColor(i, 0), gris) << i;
        EXPECT_EQ(image.pixelColor(76, i), gris) << i;
    }
    EXPECT_EQ(image.pixelColor(1, 1), fond);
    EXPECT_EQ(image.pixelColor(75, 75), fond);
    EXPECT_EQ(image.pixelColor(77, 77), QColor(Qt::black));
}

TEST(SurfaceQt, CercleRempli)
{
    const QImage image = Dessin(60, 60, [](SurfaceQt& s) {
        s.ScaleMode(ModeÉchelle::Pixels);
        s.FillStyle(StyleRemplissage::Plein);
        s.FillColor(CouleurBleue);
        s.Circle(30, 30, 10, CouleurRouge);
    });
    EXPECT_EQ(image.pixelColor(30, 30), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(20, 30), Rouge);
    EXPECT_EQ(image.pixelColor(40, 30), Rouge);
    EXPECT_EQ(image.pixelColor(30, 19), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(18, 18), QColor(Qt::white));
}

TEST(SurfaceQt, TexteHorizontalDansSonCadreDeMesure)
{
    double largeur = 0;
    double hauteur = 0;
    const QImage image = Dessin(200, 80, [&](SurfaceQt& s) {
        s.ScaleMode(ModeÉchelle::Pixels);
        s.ForeColor(CouleurNoire);
        s.FontSize(12);
        s.CurrentX(10);
        s.CurrentY(20);
        s.Print("Hydravex");
        largeur = s.TextWidth("Hydravex");
        hauteur = s.TextHeight("Hydravex");
    });
    const QRect foncé = CadreDesPixelsFoncés(image);
    ASSERT_FALSE(foncé.isEmpty());
    EXPECT_GT(largeur, 40);
    EXPECT_GT(hauteur, 12);
    EXPECT_GE(foncé.left(), 10);
    EXPECT_GE(foncé.top(), 20);
    EXPECT_LE(foncé.right(), 10 + largeur);
    EXPECT_LE(foncé.bottom(), 20 + hauteur);
    EXPECT_GT(foncé.width(), largeur * 0.8);  // the whole word is there, left to right
}

TEST(SurfaceQt, TexteÀ90DegrésMonteDepuisSonAncreDansSonCadre)
{
    double largeur = 0;
    double hauteur = 0;
    const QColor fond(255, 255, 225);
    const QImage image = Dessin(200, 200, [&](SurfaceQt& s) {
        s.ScaleMode(ModeÉchelle::Pixels);
        TexteIncliné t;
        t.texte = "Hydravex";
        t.x = 100;
        t.y = 180;
        t.angle = 90;
        t.police.taille = 12;
        t.couleur = CouleurNoire;
        t.cadre = CadreTexte{RGB(255, 255, 225), CouleurBleue, 4, 4};
        s.Écrit(t);
        largeur = s.TextWidth("Hydravex", t.police);
        hauteur = s.TextHeight("Hydravex", t.police);
    });
    // Reading upward from (100, 180): the letters stand right of x = 100 and above y = 180.
    const QRect foncé = CadreDesPixelsFoncés(image);
    ASSERT_FALSE(foncé.isEmpty());
    EXPECT_GE(foncé.left(), 100);
    EXPECT_LE(foncé.right(), 100 + hauteur);
    EXPECT_LE(foncé.bottom(), 180);
    EXPECT_GE(foncé.top(), 180 - largeur - 1);
    EXPECT_GT(foncé.height(), foncé.width() * 2);
    // The frame turned with the text: filled in its margins, outlined at 4 pixels around.
    EXPECT_EQ(image.pixelColor(98, 182), fond);
    EXPECT_EQ(image.pixelColor(98, static_cast<int>(180 - largeur) - 2), fond);
    EXPECT_EQ(image.pixelColor(96, 170), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(98, 184), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(94, 170), QColor(Qt::white));
}

TEST(SurfaceQt, ArialEstUnePoliceInstalléeAvecDeVraisCaractères)
{
    const QString famille = SurfaceQt::FamilleInstallée("Arial");
    EXPECT_TRUE(famille == "Liberation Sans" || famille == "DejaVu Sans") << famille.toStdString();
    EXPECT_TRUE(QFontDatabase::hasFamily(famille));
    EXPECT_EQ(QFontInfo(SurfaceQt::PoliceQt(Police{}, 11)).family(), famille);
    EXPECT_EQ(SurfaceQt::FamilleInstallée("Police qui n'existe pas"), "DejaVu Sans");
    // Mezzalor's sheets are in Calibri: Carlito has its metrics (scripts/deps.sh installs it).
    EXPECT_EQ(SurfaceQt::FamilleInstallée("Calibri"), "Carlito");
    EXPECT_EQ(QFontInfo(SurfaceQt::PoliceQt(Police{"Calibri", 11}, 15)).family(), "Carlito");

    // Missing glyphs would all be drawn as the same empty box: two letters must differ.
    auto lettre = [](const char* texte) {
        return Dessin(40, 40, [texte](SurfaceQt& s) {
            s.ScaleMode(ModeÉchelle::Pixels);
            s.ForeColor(CouleurNoire);
            s.FontSize(20);
            s.CurrentX(5);
            s.CurrentY(5);
            s.Print(texte);
        });
    };
    const QImage a = lettre("A");
    const QImage b = lettre("B");
    EXPECT_FALSE(CadreDesPixelsFoncés(a).isEmpty());
    EXPECT_FALSE(CadreDesPixelsFoncés(b).isEmpty());
    EXPECT_NE(a, b);
    Dessin(10, 10, [](SurfaceQt& s) { EXPECT_GT(s.TextWidth("WWWW"), 2 * s.TextWidth("iiii")); });
}

TEST(SurfaceQt, TailleEtRésolutionPriseSurLAppareil)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(4724);  // 120 pixels per inch
    image.setDotsPerMeterY(4724);
    image.fill(Qt::white);
    QPainter peintre(&image);
    SurfaceQt s(peintre);
    EXPECT_EQ(s.LargeurPixels(), 300);
    EXPECT_EQ(s.HauteurPixels(), 200);
    EXPECT_DOUBLE_EQ(s.RésolutionX(), 120);
    EXPECT_DOUBLE_EQ(s.TwipsParPixelY(), 12);
    s.BackColor(CouleurRouge);
    s.Cls();
    peintre.end();
    EXPECT_EQ(PixelsDeCouleur(image, Rouge), 300 * 200);
}

// A text kept inside a box: inside it, the very pixels of the whole text; outside, nothing drawn.
// The same through each way the surface paints text: its own blend into a plain image, the
// painter's glyphs into an image with alpha, the painter's text where the painter clips already,
// and a text at an angle.
TEST(SurfaceQt, UnTexteDécoupéPeintDansSaBoîteLesPixelsDuTexteEntierEtRienAilleurs)
{
    const struct {
        const char* cas;
        QImage::Format format;
        bool peintreDécoupé;
        double angle;
    } cas[] = {
        {"image simple", QImage::Format_RGB32, false, 0},
        {"image avec alpha", QImage::Format_ARGB32_Premultiplied, false, 0},
        {"peintre qui découpe déjà", QImage::Format_RGB32, true, 0},
        {"texte incliné", QImage::Format_RGB32, false, 20},
    };
    // The box: from 1 cm to 2 cm across, the whole height; at 96 pixels an inch, the pixels 38 to 76.
    const QRect boîte(38, 0, 39, 60);
    for (const auto& c : cas) {
        const auto peint = [&](bool découpé) {
            QImage image(200, 60, c.format);
            image.fill(Qt::white);
            QPainter peintre(&image);
            if (c.peintreDécoupé) peintre.setClipRect(image.rect());
            SurfaceQt s(peintre, image.width(), image.height(), 96, 96);
            s.ScaleMode(ModeÉchelle::Centimètres);
            if (découpé) s.DécoupeTextes(std::pair<PointSurface, PointSurface>{{1, 0}, {2, 60 * 2.54 / 96}});
            TexteIncliné t;
            t.texte = "Chambre parents";
            t.x = 0.1;
            t.y = 0.3;
            t.angle = c.angle;
            s.Écrit(t);
            peintre.end();
            return image;
        };
        const QImage entier = peint(false);
        const QImage découpé = peint(true);
        int dedans = 0, dehors = 0, encre = 0;
        for (int y = 0; y < entier.height(); ++y) {
            for (int x = 0; x < entier.width(); ++x) {
                if (boîte.contains(x, y)) {
                    dedans += découpé.pixel(x, y) != entier.pixel(x, y) ? 1 : 0;
                    encre += EstFoncé(entier.pixel(x, y)) ? 1 : 0;
                } else {
                    dehors += découpé.pixel(x, y) != QColor(Qt::white).rgba() ? 1 : 0;
                }
            }
        }
        EXPECT_GT(encre, 10) << c.cas << " : le texte n'atteint pas la boîte";
        EXPECT_EQ(dedans, 0) << c.cas;
        EXPECT_EQ(dehors, 0) << c.cas;
    }
}
