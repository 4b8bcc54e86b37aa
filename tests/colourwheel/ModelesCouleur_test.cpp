/*
 * Checks the colour conversions between packed colours and two models, one a hue in degrees with
 * value and saturation in percent, the other integers on a 0 to 240 scale, and the translation of
 * system colours to plain ones. Most tests walk a table of inputs and expected results, and print
 * the failing input. The HSV conversion takes the translation as an argument, so the system
 * colours here come from the test desktop and not from the machine running the tests.
 */
#include "colourwheel/ModelesCouleur.h"

#include "colourwheel/RoueDeTest.h"

#include <gtest/gtest.h>

namespace {
const TraductionCouleur Traduction = [](Couleur c) { return TraduitCouleur(c, CouleurSystèmeDeTest); };
}

TEST(ModelesCouleur, RGBVersHSV)
{
    // Value comes before saturation, in the order of the function's output arguments. For RGB(255,
    // 0, 1) the hue falls 60/255 of a degree short of 360, hence 359.7647.
    struct Cas {
        Couleur couleur;
        double h, v, s;
    };
    const Cas cas[] = {
        {RGB(255, 0, 0), 0, 100, 100},
        {RGB(0, 255, 0), 120, 100, 100},
        {RGB(0, 0, 255), 240, 100, 100},
        {RGB(255, 0, 1), 359.76470588, 100, 100},
        {RGB(128, 0, 128), 300, 50.19607843, 100},
        {RGB(255, 255, 255), -7, 100, 0},  // a grey keeps the caller's hue
        {0x8000000Fu, -7, 94.11764706, 0},  // a system colour is translated first
    };
    for (const Cas& c : cas) {
        // No conversion yields -7, so an output left unwritten shows up as -7, which is what the
        // grey rows expect for the hue.
        double h = -7, v = -7, s = -7;
        RGBToHSV(c.couleur, h, v, s, Traduction);
        EXPECT_NEAR(h, c.h, 1e-6) << c.couleur;
        EXPECT_NEAR(v, c.v, 1e-6) << c.couleur;
        EXPECT_NEAR(s, c.s, 1e-6) << c.couleur;
    }
    // Black sets V alone; a colour that cannot be translated counts as black.
    for (const Couleur noir : {CouleurNoire, 0x80000FFFu, 0x01000005u}) {
        // Starting from 33 tells an untouched hue and saturation from ones reset to 0.
        double h = 33, v = 33, s = 33;
        RGBToHSV(noir, h, v, s, Traduction);
        EXPECT_EQ(h, 33);
        EXPECT_EQ(v, 0);
        EXPECT_EQ(s, 33);
    }
}

TEST(ModelesCouleur, HSVVersRGBArrondiAuPair)
{
    struct Cas {
        double h, v, s;
        Couleur attendue;
    };
    // Hue is valid from 0 up to but not including 360, and a negative saturation gives the same
    // grey as 0.
    const Cas cas[] = {
        {300, 50, 100, RGB(128, 0, 128)},  // 127.5 goes to the even 128
        {0, 100, 0, CouleurBlanche},
        {0, 100, 100, RGB(255, 0, 0)},
        {120, 100, 100, RGB(0, 255, 0)},
        {240, 100, 100, RGB(0, 0, 255)},
        {60, 100, 50, RGB(255, 255, 128)},
        {359.9, 100, 100, RGB(255, 0, 0)},
        {360, 100, 100, CouleurNoire},  // no sector: black
        {-1, 100, 100, CouleurNoire},
        {0, 50, -5, RGB(128, 128, 128)},
    };
    for (const Cas& c : cas) EXPECT_EQ(HSVToRGB(c.h, c.v, c.s), c.attendue) << c.h << " " << c.v << " " << c.s;
    // Pins the byte order: 128 * 65536 + 128, red in the low byte and blue in the third.
    EXPECT_EQ(HSVToRGB(300, 50, 100), 8388736u);
}

// Values worked by hand with the published integer algorithm on the 0-240 scale.
TEST(ModelesCouleur, TeinteLuminanceSaturationSur240)
{
    struct Cas {
        Couleur couleur;
        TeinteLuminanceSaturation hls;
    };
    // Greys report hue 160 with saturation 0.
    const Cas cas[] = {
        {RGB(0, 0, 0), {160, 0, 0}},
        {RGB(128, 128, 128), {160, 120, 0}},
        {RGB(255, 255, 255), {160, 240, 0}},
        {RGB(255, 0, 0), {0, 120, 240}},
        {RGB(0, 255, 0), {80, 120, 240}},
        {RGB(0, 0, 255), {160, 120, 240}},
        {RGB(255, 0, 255), {200, 120, 240}},
        {RGB(128, 0, 0), {0, 60, 240}},        // dark tint
        {RGB(200, 150, 100), {20, 141, 114}},  // light brown
        {RGB(255, 200, 200), {0, 214, 240}},   // light tint
    };
    for (const Cas& c : cas) EXPECT_EQ(ColorRGBToHLS(c.couleur), c.hls) << c.couleur;
    // Only the low three bytes count.
    EXPECT_EQ(ColorRGBToHLS(0x800000FFu), (TeinteLuminanceSaturation{0, 120, 240}));
}

TEST(ModelesCouleur, TeinteLuminanceSaturationVersRGB)
{
    struct Cas {
        int h, l, s;
        Couleur attendue;
    };
    // The round trip can lose a step: grey 128 gives luminance 120, and 120 * 255 / 240 = 127.5
    // comes back as 127, cut and not rounded to even. Hue -1 wraps to just below red: 255 / 40 =
    // 6.375, so blue is 6.
    const Cas cas[] = {
        {0, 120, 240, RGB(255, 0, 0)},
        {80, 120, 240, RGB(0, 255, 0)},
        {160, 120, 240, RGB(0, 0, 255)},
        {20, 141, 114, RGB(200, 150, 100)},
        {160, 120, 0, RGB(127, 127, 127)},  // greys: the hue plays no part
        {37, 120, 0, RGB(127, 127, 127)},
        {0, 240, 240, CouleurBlanche},
        {0, 0, 240, CouleurNoire},
        {0, 300, 240, CouleurBlanche},  // beyond the scale, held to a byte
        {-1, 120, 240, RGB(255, 0, 6)},
    };
    for (const Cas& c : cas) EXPECT_EQ(ColorHLSToRGB(c.h, c.l, c.s), c.attendue) << c.h << " " << c.l << " " << c.s;
}

TEST(ModelesCouleur, TraductionDesCouleursSystème)
{
    EXPECT_EQ(TraduitCouleur(RGB(1, 2, 3), CouleurSystèmeDeTest), RGB(1, 2, 3));
    EXPECT_EQ(TraduitCouleur(0x8000000Fu, CouleurSystèmeDeTest), RGB(240, 240, 240));
    // 0x1E is the highest index accepted; the next one is refused.
    EXPECT_EQ(TraduitCouleur(0x8000001Eu, CouleurSystèmeDeTest), RGB(128, 128, 128));
    EXPECT_EQ(TraduitCouleur(0x8000001Fu, CouleurSystèmeDeTest), std::nullopt);  // no such index
    // A bit set between the top bit and the index refuses the colour, even though index 0x0F alone
    // is valid.
    EXPECT_EQ(TraduitCouleur(0x8001000Fu, CouleurSystèmeDeTest), std::nullopt);
    EXPECT_EQ(TraduitCouleur(0x01000000u, CouleurSystèmeDeTest), std::nullopt);
    EXPECT_EQ(TraduitCouleur(0xFFFFFFFFu, CouleurSystèmeDeTest), std::nullopt);
    EXPECT_EQ(TraduitCouleur(0x8000000Fu, {}), std::nullopt);  // no desktop to ask
}
