#include "shared/EcritTexte.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Précision = 1e-9;
constexpr double CmParPixel = 2.54 / 96;

// A surface in centimetres at 96 pixels per inch (15 twips a pixel), its own font "Arial" 8 points
// (11 pixels). Metric: a character is half the font's pixel height wide, a line that height; so
// "ABCD" is 22 × 11 pixels in the surface's font and 32 × 16 pixels in a 12-point font.
class TexteIncliné_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.MétriqueTexte(0.5, 1.0);
        s.ScaleMode(ModeÉchelle::Centimètres);
        s.ForeColor(CouleurRouge);
    }

    // "ABCD" in 12-point bold at (x, y), with or without its frame.
    void Écrit(double angle, double x, double y, double margeX, double margeY, bool encadré)
    {
        EcritTexteIncliné(s, "ABCD", "Arial", 12, true, false, false, angle, x, y, margeX, margeY, CouleurBleue,
                          CouleurSystèmeInfoFond, encadré, CouleurNoire);
    }

    SurfaceEnregistrée s{800, 600, 96, 96};
};

struct Boîte {
    double gauche, haut, droite, bas;
};

Boîte BoîteDesPixels(const Tracé& t)
{
    Boîte b{1e9, 1e9, -1e9, -1e9};
    for (const PointSurface& p : t.pixels) {
        b = {std::min(b.gauche, p.x), std::min(b.haut, p.y), std::max(b.droite, p.x), std::max(b.bas, p.y)};
    }
    return b;
}

}  // namespace

// The point (2.54, 2.54) cm is pixel (96, 96). The frame is the text's box in the surface's own
// font (22 × 11 pixels) plus 2 twips (2/15 pixel), centred on the point.
TEST_F(TexteIncliné_, OùSePlacentTexteEtCadreSelonLAngle)
{
    const double demiLarge = (22 + 2.0 / 15) / 2, demiHaut = (11 + 2.0 / 15) / 2;
    struct Cas {
        double angle;
        bool encadré;
        double texteX, texteY;  // the text's anchor, pixels
        double cadreDemiX, cadreDemiY;  // half sizes of the upright frame on the screen, pixels
    };
    const Cas cas[] = {
        {0, false, 96, 96, 0, 0},
        {90, false, 96, 96, 0, 0},
        {270, false, 96, 96, 0, 0},
        // Centred in the frame: up-left by half the surface-measured text.
        {0, true, 96 - 11, 96 - 5.5, demiLarge, demiHaut},
        // Reading upward: the frame stands upright; the text starts half its width below the point.
        {90, true, 96 - 5.5, 96 + 11, demiHaut, demiLarge},
        // Reading downward: the frame stands upright around the point, the text starts at the point.
        {270, true, 96, 96, demiHaut, demiLarge},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.angle << "°, cadre " << c.encadré);
        s.Oublie();
        Écrit(c.angle, 2.54, 2.54, 10, 10, c.encadré);
        ASSERT_EQ(s.Tracés().size(), c.encadré ? 2u : 1u);
        const Tracé& texte = s.Tracés().back();
        EXPECT_EQ(texte.genre, GenreTracé::Texte);
        EXPECT_EQ(texte.texte, "ABCD");
        EXPECT_DOUBLE_EQ(texte.angle, c.angle);
        EXPECT_EQ(texte.couleur, CouleurBleue);
        EXPECT_NEAR(texte.pixels[0].x, c.texteX, 1e-6);
        EXPECT_NEAR(texte.pixels[0].y, c.texteY, 1e-6);
        if (c.encadré) {
            const Tracé& cadre = s.Tracés()[0];
            EXPECT_EQ(cadre.genre, GenreTracé::Polygone);
            EXPECT_EQ(cadre.remplissage, CouleurSystèmeInfoFond);
            EXPECT_EQ(cadre.couleur, CouleurNoire);
            EXPECT_EQ(cadre.largeur, 1);
            ASSERT_EQ(cadre.pixels.size(), 4u);
            const Boîte b = BoîteDesPixels(cadre);
            EXPECT_NEAR(b.gauche, 96 - c.cadreDemiX, 1e-6);
            EXPECT_NEAR(b.droite, 96 + c.cadreDemiX, 1e-6);
            EXPECT_NEAR(b.haut, 96 - c.cadreDemiY, 1e-6);
            EXPECT_NEAR(b.bas, 96 + c.cadreDemiY, 1e-6);
        }
    }
}

TEST_F(TexteIncliné_, LeCadreNApparaîtQueSiLesDeuxMargesEtLIndicateurLeDemandent)
{
    struct Cas {
        double margeX, margeY;
        bool encadré;
        bool cadre;
    };
    const Cas cas[] = {
        {10, 10, true, true},   {0.01, 0.01, true, true}, {0, 10, true, false},
        {10, 0, true, false},   {-1, 10, true, false},    {10, 10, false, false},
    };
    for (const Cas& c : cas) {
        s.Oublie();
        Écrit(0, 1, 1, c.margeX, c.margeY, c.encadré);
        EXPECT_EQ(s.Tracés().size(), c.cadre ? 2u : 1u) << c.margeX << ", " << c.margeY << ", " << c.encadré;
    }
}

TEST_F(TexteIncliné_, PolicePropreEtÉtatLaisséÀLaSurface)
{
    s.CurrentX(5);
    s.CurrentY(4);
    EcritTexteIncliné(s, "DN 20", "Times New Roman", 8, true, true, true, 45.04, 1, 2, 0, 0, CouleurBleue, 0, false, 0);
    ASSERT_EQ(s.Tracés().size(), 1u);
    const Tracé& t = s.Tracés()[0];
    EXPECT_EQ(t.police, (Police{"Times New Roman", 8, true, true, true}));
    EXPECT_EQ(t.taillePolicePixels, 11);  // 160 twips at 15 twips a pixel, 10.67 rounded
    EXPECT_DOUBLE_EQ(t.angle, 45);        // tenths of a degree
    EXPECT_NEAR(t.points[0].x, 1, Précision);
    EXPECT_NEAR(t.points[0].y, 2, Précision);

    // The surface's own font is kept; its foreground colour is now the text's; the position is
    // at the end of the text (5 characters of 5.5 pixels, turned 45° upward).
    EXPECT_EQ(s.Font(), Police{});
    EXPECT_EQ(s.ForeColor(), CouleurBleue);
    const double longueur = 27.5 * CmParPixel;
    EXPECT_NEAR(s.CurrentX(), 1 + longueur * std::cos(45 * std::numbers::pi / 180), 1e-6);
    EXPECT_NEAR(s.CurrentY(), 2 - longueur * std::sin(45 * std::numbers::pi / 180), 1e-6);
}

TEST_F(TexteIncliné_, SansPositionLeTexteSuitLaPositionCourante)
{
    s.CurrentX(3);
    s.CurrentY(1.5);
    Écrit(0, 0, 0, 0, 0, false);
    EXPECT_NEAR(s.Tracés().back().points[0].x, 3, Précision);
    EXPECT_NEAR(s.Tracés().back().points[0].y, 1.5, Précision);
    // It continues where the text ended: 32 pixels to the right.
    EXPECT_NEAR(s.CurrentX(), 3 + 32 * CmParPixel, 1e-9);

    // x = 0 alone is a position like any other.
    s.CurrentX(3);
    Écrit(0, 0, 0.5, 0, 0, false);
    EXPECT_NEAR(s.Tracés().back().points[0].x, 0, Précision);
    EXPECT_NEAR(s.Tracés().back().points[0].y, 0.5, Précision);
}

TEST(TwipsToPixel, ArrondiAuPixelLePlusProcheMoitiésAuPair)
{
    SurfaceEnregistrée s(100, 100, 96, 120);  // 15 twips a pixel across, 12 down
    EXPECT_EQ(TwipsToPixelX(s, 1440), 96);
    EXPECT_EQ(TwipsToPixelX(s, 22.5), 2);   // 1.5
    EXPECT_EQ(TwipsToPixelX(s, 37.5), 2);   // 2.5
    EXPECT_EQ(TwipsToPixelX(s, 40), 3);     // 2.67
    EXPECT_EQ(TwipsToPixelY(s, 1440), 120);
    EXPECT_EQ(TwipsToPixelY(s, 18), 2);     // 1.5
    EXPECT_EQ(TwipsToPixelY(s, -30), -2);   // -2.5
}
