// The wheel bitmap, its rendering, the shade bar, the slider and the sampling of the wheel.
#include "colourwheel/RoueCalculee.h"

#include "colourwheel/RoueComplete.h"

#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

void PrépareÀLaLargeur(RoueComplete& t, int pixels)
{
    t.roue.picWheel.Width = t.roue.picWheel.Height = pixels * 15;
    t.dessin.PrepareWheel();
}

}  // namespace

TEST(RoueCalculee, CentreDiamètreEtRayonArrondisAuPair)
{
    struct Cas {
        int largeur, centre, diamètre, rayon;
    };
    const Cas cas[] = {{247, 124, 239, 120}, {246, 123, 238, 119}, {312, 156, 304, 152}, {9, 4, 1, 0}};
    for (const Cas& c : cas) {
        RoueComplete t;
        PrépareÀLaLargeur(t, c.largeur);
        const ChampsRoue& ch = t.roue.Champs();
        EXPECT_EQ(ch.WheelCenterX, c.centre) << c.largeur;
        EXPECT_EQ(ch.WheelCenterY, c.centre) << c.largeur;
        EXPECT_EQ(ch.WheelDiameter, c.diamètre) << c.largeur;
        EXPECT_EQ(ch.WheelRadius, c.rayon) << c.largeur;
        EXPECT_EQ(t.dessin.WheelBitmapWidth(), c.largeur);
        if (c.largeur != 312) {  // the size it has: nothing prepared again
            EXPECT_FALSE(t.dessin.WheelImageValid());
        }
    }
}

TEST(RoueCalculee, LeMasqueEstUnDisqueLeBordNEnFaitPasPartie)
{
    RoueComplete t;  // 312 pixels: radius 152
    const auto& masque = t.dessin.WheelMask();
    std::size_t aire = 0;
    for (std::size_t p = 0; p < 312u * 312u; ++p) aire += masque[p];
    const double attendue = std::numbers::pi * 152 * 152;
    EXPECT_NEAR(static_cast<double>(aire), attendue, 0.02 * attendue);
    // The corners are not on it, the centre is.
    EXPECT_FALSE(masque[t.Index(0, 0)]);
    EXPECT_FALSE(masque[t.Index(311, 0)]);
    EXPECT_TRUE(masque[t.Index(156, 156)]);
    // The rim band lies outside the disc, and there is one.
    ASSERT_GT(t.dessin.RimPixels().size(), 900u);
    EXPECT_EQ(t.dessin.RimPixels().size(), t.dessin.RimCoverage().size());
    for (const std::int32_t o : t.dessin.RimPixels()) EXPECT_FALSE(masque[static_cast<std::size_t>(o / 4)]);
}

TEST(RoueCalculee, LeMarqueurSelonLeFondEtLeMêmeMasque)
{
    RoueComplete gris;
    EXPECT_EQ(gris.dessin.MarkerValue(), 255);
    RoueComplete blanc;
    blanc.roue.SetBackColor(CouleurBlanche);  // prepared again in full on the new background
    EXPECT_EQ(blanc.dessin.MarkerValue(), 200);
    EXPECT_EQ(blanc.dessin.WheelMask(), gris.dessin.WheelMask());
    // Outside the disc, the new background.
    EXPECT_EQ(blanc.Affiché(0, 0), CouleurBlanche);
    EXPECT_EQ(blanc.Affiché(311, 0), CouleurBlanche);  // the last pixel of the bitmap too
    // Preparing again for the same size rebuilds nothing.
    const auto* avant = blanc.dessin.WheelBaseImage().data();
    blanc.dessin.PrepareWheel();
    EXPECT_EQ(blanc.dessin.WheelBaseImage().data(), avant);
    EXPECT_TRUE(blanc.dessin.WheelImageValid());
}

TEST(RoueCalculee, LeBordSeFondDansLeFond)
{
    RoueComplete t;
    const Couleur fond = CouleurSystèmeDeTest(0x0F);
    const ChampsRoue& c = t.roue.Champs();
    const auto& bord = t.dessin.RimPixels();
    const auto& couverture = t.dessin.RimCoverage();
    int àZéro = 0, mélangés = 0;
    for (std::size_t i = 0; i < bord.size(); ++i) {
        const int p = bord[i] / 4;
        const int col = p % 312;
        const int b = p / 312;
        const double d = std::hypot(c.WheelCenterX - 1 - col, c.WheelCenterY - b);
        const auto& image = t.dessin.WheelDisplayImage();
        const Couleur affiché = RGB(image[static_cast<std::size_t>(bord[i]) + 2], image[static_cast<std::size_t>(bord[i]) + 1],
                                    image[static_cast<std::size_t>(bord[i])]);
        if (d - c.WheelRadius >= 2.25) {
            EXPECT_EQ(couverture[i], 0);
            EXPECT_EQ(affiché, fond);
            ++àZéro;
        } else if (couverture[i] == 255) {
            EXPECT_NE(affiché, fond);
            ++mélangés;
        }
    }
    EXPECT_GT(àZéro, 0);
    EXPECT_GT(mélangés, 0);
}

TEST(RoueCalculee, LaTeinteTourneDansLeSensTrigonométrique)
{
    RoueComplete t;  // HSV, the value on the bar: the hue round the wheel, the saturation outward
    const auto& axiales = t.dessin.PixelAxialValues();
    const auto& radiales = t.dessin.PixelRadialValues();
    struct Cas {
        int x, y;
        double teinte;
    };
    const Cas cas[] = {{256, 156, 0}, {156, 56, 90}, {56, 156, 180}, {156, 256, 270}, {106, 70, 120}, {106, 243, 240}};
    for (const Cas& c : cas) EXPECT_NEAR(axiales[t.Index(c.x, c.y)], c.teinte, 0.5) << c.x << "," << c.y;
    // The centre: angle 90, radial value 1, never 0.
    EXPECT_EQ(axiales[t.Index(156, 156)], 90);
    EXPECT_EQ(radiales[t.Index(156, 156)], 1);
    // Saturation up to its maximum at the rim.
    EXPECT_EQ(radiales[t.Index(306, 156)], 98);
    EXPECT_EQ(radiales[t.Index(156, 5)], 99);
    // Red at three o'clock, green upper left, blue lower left, at full value.
    const Couleur rouge = t.Affiché(300, 156);
    EXPECT_EQ(RougeDe(rouge), 255);
    EXPECT_EQ(VertDe(rouge), BleuDe(rouge));
    const Couleur vert = t.Affiché(86, 35);
    EXPECT_EQ(VertDe(vert), 255);
    const Couleur bleu = t.Affiché(86, 277);
    EXPECT_EQ(BleuDe(bleu), 255);
    // Every axial value stays below its maximum.
    for (std::size_t p = 0; p < 312u * 312u; ++p)
        if (t.dessin.WheelMask()[p]) {
            ASSERT_LT(axiales[p], 360.0);
        }
}

TEST(RoueCalculee, LesValeursFixesSelonLaCaseFixe)
{
    const auto pixel = [](RoueComplete& t) { return t.Affiché(250, 140); };
    // Value on the bar: fixed at 100 whatever the colour; off, the current value darkens it.
    RoueComplete v;
    v.roue.SetColor(RGB(255, 0, 0));
    const Couleur clair = pixel(v);
    v.roue.SetColor(RGB(40, 0, 0));
    v.roue.DrawWheel();
    EXPECT_EQ(pixel(v), clair);
    v.roue.SetDrawFixed(false);
    EXPECT_LT(RougeDe(pixel(v)), 45);

    // Hue on the bar: the current hue whatever the check box says.
    RoueComplete h;
    h.roue.SetSelectionParameter(0);
    h.roue.SetColor(RGB(0, 0, 200));
    const Couleur avec = pixel(h);
    h.roue.SetDrawFixed(false);
    EXPECT_EQ(pixel(h), avec);
    EXPECT_GT(BleuDe(avec), RougeDe(avec));

    // Red on the bar: red 0 with the box, the current red without.
    RoueComplete r;
    r.roue.SetSelectionParameter(3);
    r.roue.SetColor(RGB(123, 4, 5));
    r.roue.DrawWheel();
    EXPECT_EQ(RougeDe(pixel(r)), 0);
    r.roue.SetDrawFixed(false);
    EXPECT_EQ(RougeDe(pixel(r)), 123);
    for (std::size_t p = 0; p < 312u * 312u; ++p)
        if (r.dessin.WheelMask()[p]) {
            ASSERT_EQ(r.dessin.WheelDisplayImage()[p * 4 + 2], 123);
        }
}

TEST(RoueCalculee, LeRayonNoirDuGrisEnHSL)
{
    RoueComplete t;
    ASSERT_TRUE(t.roue.SetColorSystem(1));
    t.roue.SetSelectionParameter(2);
    t.roue.SetDrawFixed(false);
    t.roue.SetColor(RGB(128, 128, 128));  // saturation 0
    const auto& axiales = t.dessin.PixelAxialValues();
    int noirs = 0;
    for (int y = 0; y < 312; ++y)
        for (int x = 0; x < 312; ++x) {
            const std::size_t p = t.Index(x, y);
            if (!t.dessin.WheelMask()[p] || std::hypot(x - 156, y - 156) > 145) continue;
            const double angle = axiales[p] / 240 * 360;
            if (t.Affiché(x, y) == CouleurNoire) {
                ++noirs;
                EXPECT_GE(angle, 239.25 - 1e-3);
                EXPECT_LE(angle, 240.75 + 1e-3);
            } else {
                EXPECT_EQ(RougeDe(t.Affiché(x, y)), VertDe(t.Affiché(x, y)));  // a grey
            }
        }
    EXPECT_GT(noirs, 30);
}

TEST(RoueCalculee, UnParamètreInconnuNeCalculeRien)
{
    RoueComplete t;
    t.roue.SetColor(RGB(10, 200, 30));
    const std::vector<std::uint8_t> avant = t.dessin.WheelDisplayImage();
    t.roue.SetSelectionParameter(9);
    // The base image's disc is black, the shown disc as it was.
    EXPECT_EQ(t.dessin.WheelColorAt(156, 156), CouleurNoire);
    for (std::size_t p = 0; p < 312u * 312u; ++p)
        if (t.dessin.WheelMask()[p]) {
            ASSERT_EQ(t.dessin.WheelDisplayImage()[p * 4], avant[p * 4]);
        }
}

TEST(RoueCalculee, LesLignesDeLaBarre)
{
    // Hue bar with the box: the hue circle at full value, red at the bottom.
    RoueComplete h;
    h.roue.SetSelectionParameter(0);
    const BarreNuances& b = h.dessin.Barre();
    EXPECT_EQ(b.lignes, (4425 - 315) / 15 - 2);
    EXPECT_EQ(b.droite, 18);
    ASSERT_EQ(static_cast<int>(b.couleurs.size()), b.lignes);
    EXPECT_EQ(b.couleurs.front(), RGB(255, 0, 0));
    for (int i = 0; i < b.lignes; ++i)
        EXPECT_EQ(b.couleurs[static_cast<std::size_t>(i)], HSVToRGB(static_cast<double>(i) / b.lignes * 360, 100, 100));

    // HSL, hue bar without the box, a grey: the grey everywhere but black where the hue rounds
    // to 160.
    RoueComplete g;
    ASSERT_TRUE(g.roue.SetColorSystem(1));
    g.roue.SetSelectionParameter(0);
    g.roue.SetDrawFixed(false);
    g.roue.SetColor(RGB(100, 100, 100));
    const BarreNuances& bg = g.dessin.Barre();
    int noires = 0;
    for (int i = 0; i < bg.lignes; ++i) {
        const Couleur c = bg.couleurs[static_cast<std::size_t>(i)];
        if (EntierPair(static_cast<double>(i) / bg.lignes * 240) == 160) {
            EXPECT_EQ(c, CouleurNoire);
            ++noires;
        } else {
            EXPECT_EQ(c, ColorHLSToRGB(0, ColorRGBToHLS(g.roue.Champs().ShadeBaseColor).luminance, 0)) << i;
        }
    }
    EXPECT_EQ(noires, 1);

    // Red without the box: a pure red ramp, whatever green and blue are.
    RoueComplete r;
    r.roue.SetSelectionParameter(3);
    r.roue.SetDrawFixed(false);
    r.roue.SetColor(RGB(10, 200, 30));
    const BarreNuances& br = r.dessin.Barre();
    for (int i = 0; i < br.lignes; ++i)
        EXPECT_EQ(br.couleurs[static_cast<std::size_t>(i)], RGB(EntierPair(static_cast<double>(i) / br.lignes * 255), 0, 0));
    EXPECT_LT(RougeDe(br.couleurs.back()), 255);
}

TEST(RoueCalculee, ÉchantillonEtTestDeLaRoue)
{
    RoueComplete t;
    // Bottom-up rows: y = 0 is the last row of the array.
    const auto& base = t.dessin.WheelBaseImage();
    const std::size_t dernier = static_cast<std::size_t>((311 * 312 + 5) * 4);
    EXPECT_EQ(t.dessin.WheelColorAt(5.7f, 0.2f), RGB(base[dernier + 2], base[dernier + 1], base[dernier]));
    EXPECT_EQ(t.dessin.WheelColorAt(300, 156), HSVToRGB(0, 100, 94));  // the base: value 100 fixed
    EXPECT_EQ(t.dessin.WheelColorAt(5, 313), std::nullopt);
    EXPECT_EQ(t.dessin.WheelColorAt(400, 400), std::nullopt);

    struct Cas {
        float x, y;
        bool dessus;
    };
    const Cas cas[] = {{156, 156, true}, {156.9f, 156.9f, true}, {0, 0, false}, {312, 156, false},
                       {156, 312, false}, {-0.5f, 156, false}, {156, -3, false}, {311.9f, 311.9f, false}};
    for (const Cas& c : cas) EXPECT_EQ(t.dessin.WheelHitTest(c.x, c.y), c.dessus) << c.x << "," << c.y;
}

TEST(RoueCalculee, RamenéSurLeBordLeLongDuRayon)
{
    RoueComplete t;
    struct Cas {
        float x, y;
    };
    // Straight up, straight down, left (mirrored onto its own side), a corner.
    const Cas cas[] = {{156, 0}, {156, 311}, {0, 156}, {2, 2}, {310, 300}, {200, 200}};
    for (const Cas& c : cas) {
        float x = c.x, y = c.y;
        t.dessin.ClampToWheelRim(x, y);
        EXPECT_TRUE(t.dessin.WheelHitTest(x, y)) << c.x << "," << c.y;
        EXPECT_NEAR(std::hypot(x - 156, y - 156), 152, 2.5) << c.x << "," << c.y;
        // On the same side of the centre as the point.
        EXPECT_GE((x - 156) * (c.x - 156) + (y - 156) * (c.y - 156), 0);
    }
    float x = 156, y = 0;
    t.dessin.ClampToWheelRim(x, y);
    EXPECT_NEAR(x, 156, 1e-3);
    EXPECT_LT(y, 156);
    x = 156, y = 311;
    t.dessin.ClampToWheelRim(x, y);
    EXPECT_NEAR(x, 156, 1e-3);
    EXPECT_GT(y, 156);

    // A wheel of radius 0: no disc, the clamp ends at the centre.
    RoueComplete petite;
    PrépareÀLaLargeur(petite, 9);
    x = 0, y = 0;
    petite.dessin.ClampToWheelRim(x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 4);
}

TEST(RoueCalculee, LeCurseur)
{
    RoueComplete t;
    ChampsRoue& c = t.roue.Champs();
    EXPECT_EQ(c.SliderPointerSize, 14);
    EXPECT_EQ(c.SliderPointerWidth, 7);
    EXPECT_EQ(t.roue.picSlider.Width, 135);
    // Position 0 at the top: the tip half a pointer down.
    t.roue.SetColor(RGB(255, 255, 255));
    EXPECT_EQ(t.roue.GetSliderPosition(), 0);
    const PointeurCurseur& p = t.dessin.Pointeur();
    EXPECT_EQ(p.sommets[0], (std::pair<int, int>{0, 7}));
    EXPECT_EQ(p.sommets[1], (std::pair<int, int>{7, 0}));
    EXPECT_EQ(p.sommets[2], (std::pair<int, int>{7, 14}));
    // An empty range is mended before the division, and stays mended.
    c.SliderMax = c.SliderMin = 3;
    t.dessin.DrawSlider();
    EXPECT_EQ(c.SliderMax, 4);
}

// The wheel of hues and saturations redrawn at each value, as the pointer previews colours: every
// disc pixel off the soft rim is the HSV colour of its own hue and saturation at that value, the
// greys and the darkest and brightest values included, also after a new size.
TEST(RoueCalculee, TeintesEtSaturationsÀChaqueValeur)
{
    RoueComplete t;
    t.roue.SetDrawFixed(false);
    for (const int largeur : {312, 247}) {
        if (largeur != 312) PrépareÀLaLargeur(t, largeur);
        for (const int valeur : {0, 1, 37, 50, 99, 100}) {
            t.roue.Champs().L = valeur;
            t.dessin.DrawWheel();
            const auto& image = t.dessin.WheelDisplayImage();
            const auto& masque = t.dessin.WheelMask();
            std::vector<bool> bord(masque.size(), false);
            for (const std::int32_t o : t.dessin.RimPixels()) bord[static_cast<std::size_t>(o / 4)] = true;
            int vérifiés = 0;
            for (std::size_t p = 0; p < static_cast<std::size_t>(largeur) * static_cast<std::size_t>(largeur); ++p) {
                if (!masque[p] || bord[p]) continue;
                const Couleur attendue = HSVToRGB(t.dessin.PixelAxialValues()[p], valeur, t.dessin.PixelRadialValues()[p]);
                ASSERT_EQ(RGB(image[p * 4 + 2], image[p * 4 + 1], image[p * 4]), attendue) << largeur << " " << valeur << " " << p;
                ++vérifiés;
            }
            EXPECT_GT(vérifiés, largeur * largeur / 2);
        }
    }
}

// The wheel's values and base picture for every selection parameter and both colour systems, at
// the dialog's size, an odd one and a large one: each disc pixel as its angle and distance from the
// centre give it, worked out pixel by pixel from the formulas (arc tangent of the offsets in
// degrees, as a float; distance as a float; the colour of the model, rounded halves to even).
TEST(RoueCalculee, ValeursEtImageDeBasePixelParPixel)
{
    RoueComplete t;
    for (const int largeur : {312, 247, 1000}) {
        PrépareÀLaLargeur(t, largeur);
        for (const int système : {0, 1}) {
            ASSERT_TRUE(t.roue.SetColorSystem(système));
            for (int paramètre = 0; paramètre <= 5; ++paramètre) {
                t.roue.SetSelectionParameter(paramètre);
                t.roue.SetColor(RGB(200, 120, 40));
                t.dessin.ComputeWheel();
                const ChampsRoue& c = t.roue.Champs();
                ASSERT_GT(c.WheelDiameter, 0);
                const double axialeMax = paramètre == 0 ? c.LMax : paramètre <= 2 ? c.HMax : 255;
                const double radialeMax = paramètre <= 1 ? c.SMax : paramètre == 2 ? c.LMax : 255;
                const double fixe = paramètre == 0 ? c.HRef : paramètre == 1 ? c.LRef : paramètre == 2 ? c.SRef : 0;
                const int w = t.dessin.WheelBitmapWidth();
                const int h = t.dessin.WheelBitmapHeight();
                int vérifiés = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const std::size_t p = t.Index(x, y);
                        if (!t.dessin.WheelMask()[p]) continue;
                        const float dx = static_cast<float>(x - c.WheelCenterX);
                        const float dy = static_cast<float>(c.WheelCenterY - y);
                        float angle = dy >= 0 ? 90.0f : 270.0f;
                        if (dx != 0) {
                            const float a = static_cast<float>(std::atan(static_cast<double>(dy) / dx) * (180.0 / 3.14159265358979));
                            angle = dx > 0 ? (dy >= 0 ? a : a + 360.0f) : a + 180.0f;
                        }
                        const double axiale = static_cast<float>(angle / 360.0f * static_cast<float>(axialeMax));
                        const float d = std::sqrt(dx * dx + dy * dy);
                        const double radiale =
                            std::max(1.0, std::min(std::trunc(2.0 * d / c.WheelDiameter * radialeMax), radialeMax));
                        ASSERT_EQ(t.dessin.PixelAxialValues()[p], axiale) << largeur << " " << paramètre << " " << x << "," << y;
                        ASSERT_EQ(t.dessin.PixelRadialValues()[p], radiale) << largeur << " " << paramètre << " " << x << "," << y;
                        Couleur attendue;
                        if (paramètre <= 2) {
                            const double tls[3][3] = {{fixe, axiale, radiale}, {axiale, fixe, radiale}, {axiale, radiale, fixe}};
                            const double* v = tls[paramètre];
                            attendue = système == 0 ? HSVToRGB(v[0], v[1], v[2])
                                                    : ColorHLSToRGB(EntierPair16(v[0]), EntierPair16(v[1]), EntierPair16(v[2]));
                        } else {
                            const int a = std::min(EntierPair(axiale), 255);
                            const int r = std::min(EntierPair(radiale), 255);
                            attendue = paramètre == 3 ? RGB(0, a, r) : paramètre == 4 ? RGB(a, 0, r) : RGB(a, r, 0);
                        }
                        const auto& base = t.dessin.WheelBaseImage();
                        ASSERT_EQ(RGB(base[p * 4 + 2], base[p * 4 + 1], base[p * 4]), attendue)
                            << largeur << " " << système << " " << paramètre << " " << x << "," << y;
                        ++vérifiés;
                    }
                EXPECT_GT(vérifiés, largeur * largeur / 2);
            }
        }
    }
}
