/*
 * Checks the arithmetic of a screen selection on bare numbers, with no window open. Typed
 * clipboard sizes become a ratio, and that ratio with the box value decides whether a drag is
 * constrained or left free. The same 9330 by 6375 twips serve the pixel conversion and the
 * preview's place. The last test resets the selection state to the whole screen and checks the
 * help text.
 */
#include "scaldorn/GeometrieSelection.h"

#include "scaldorn/EtatImprimante.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

TEST(GeometrieSelection, RectangleNormaliséArrondiAuPairEtTaillesÉcritesEnValeurAbsolue)
{
    struct Cas {
        float x, y, largeur, hauteur;
        RectangleZone attendu;
    };
    // Halves round to the even neighbour: 1.5 and 2.5 both give 2, 10.5 gives 10 and 11.5 gives
    // 12. A negative size moves the corner, so x 500 with width -400 starts at 100. A negative
    // corner stays as it is.
    const Cas cas[] = {
        {100.5f, 200.5f, -50, 100, {50, 200, 50, 100}},
        {500, 400, -400, -300, {100, 100, 400, 300}},
        {0, 0, 0, 0, {0, 0, 0, 0}},
        {1.5f, 2.5f, 10.5f, 11.5f, {2, 2, 10, 12}},
        {-20, -30, 10, 10, {-20, -30, 10, 10}},
    };
    for (const Cas& c : cas) {
        // The sizes go in as variables because the call writes their absolute values back into
        // them; the case keeps the signed ones.
        float largeur = c.largeur;
        float hauteur = c.hauteur;
        EXPECT_EQ(RectangleNormalisé(c.x, c.y, largeur, hauteur), c.attendu) << c.x << " " << c.y;
        EXPECT_EQ(largeur, std::fabs(c.largeur));
        EXPECT_EQ(hauteur, std::fabs(c.hauteur));
    }
}

TEST(GeometrieSelection, MinEtMyAbs)
{
    EXPECT_EQ(Min(1, 2), 1);
    EXPECT_EQ(Min(2, 1), 1);
    EXPECT_EQ(Min(-3.5f, -3.5f), -3.5f);
    EXPECT_EQ(MyAbs(-2.25f), 2.25f);
    EXPECT_EQ(MyAbs(7), 7);
}

TEST(GeometrieSelection, TwipsToPixelDiviseParLesTwipsParPixelArrondis)
{
    std::int16_t x = 9330;
    std::int16_t y = 6375;
    TwipsToPixel(x, y, 15, 15);
    EXPECT_EQ(x, 622);
    EXPECT_EQ(y, 425);
    // 12 twips a pixel (120 pixels an inch); 30 / 12 = 2.5 goes to 2, 42 / 12 = 3.5 to 4.
    x = 30;
    y = 42;
    TwipsToPixel(x, y, 12, 12);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 4);
    // 14.4 twips a pixel (100 pixels an inch) counts as 14.
    x = 1440;
    y = -1440;
    TwipsToPixel(x, y, 14.4f, 14.4f);
    // 1440 / 14 is 102.86, hence 103; dividing by 14.4 itself would give 100.
    EXPECT_EQ(x, 103);
    EXPECT_EQ(y, -103);
    // Beyond 1440 pixels an inch a pixel has less than one twip: no division by 0.
    x = 100;
    y = 100;
    TwipsToPixel(x, y, 0.5f, 0.4f);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
}

TEST(GeometrieSelection, AperçuDansLaFenêtreDeCapture)
{
    const MesuresFenêtreCapture fenêtre{9210, 5955, 9330, 6375, 1700};
    struct Cas {
        float r;
        PlaceAperçu attendue;
    };
    // Above a ratio of 1 the width starts at 80 % of 9210, which is 7368, and the height is capped
    // at 3555: 16/9 would need 4144.5, so it ends at 6320 by 3555. At 1 or below the height is 80
    // % of 3555, 2844. The left edge is (9330 - width) / 2, and the top is 210 plus half of what
    // the height leaves of 3555.
    const Cas cas[] = {
        {16.0f / 9.0f, {6320, 3555, 1505, 210}},
        {4.0f / 3.0f, {4740, 3555, 2295, 210}},
        {3.0f / 4.0f, {2133, 2844, 3598.5f, 565.5f}},
        // A square takes the height's branch; a very wide strip keeps 80 % of the width.
        {1, {2844, 2844, 3243, 565.5f}},
        {10, {7368, 737, 981, 1619}},
    };
    for (const Cas& c : cas) EXPECT_EQ(AjustementAperçu(fenêtre, c.r), c.attendue) << c.r;
    // A very tall strip is held to the free width.
    const PlaceAperçu haute = AjustementAperçu({100, 5955, 220, 6375, 1700}, 0.05f);
    // A height of 2844 would make it 142.2 wide, more than the 100 free; at 100 wide the height is
    // 100 / 0.05 = 2000.
    EXPECT_EQ(haute.ImageWidth, 100);
    EXPECT_EQ(haute.ImageHeight, 2000);
}

TEST(GeometrieSelection, ContrainteProportionnelleAuxTaillesDuPressePapiers)
{
    const float r = RapportPressePapiers("210", "297");
    const float dx = 500, dy = 400;  // the start point
    struct Cas {
        float X, Y;
        float finX, finY;
        std::int32_t curseurX, curseurY;
    };
    // The longer move, sign aside, drives, and the other follows from the height over width ratio,
    // 297 / 210 = 1.4142857: 100 across gives 141.43 down, 200 down gives 141.41 across. The
    // cursor gets the end point rounded, so 400 + 141.43 becomes 541.
    const Cas cas[] = {
        {dx + 100, dy + 30, dx + 100, dy + 141.42857f, 600, 541},
        {dx + 50, dy + 200, dx + 141.41414f, dy + 200, 641, 600},
        // The driving move's sign: right and up still gives an end point below.
        {dx + 100, dy - 30, dx + 100, dy + 141.42857f, 600, 541},
        {dx - 100, dy + 30, dx - 100, dy - 141.42857f, 400, 259},
        {dx - 10, dy - 200, dx - 141.41414f, dy - 200, 359, 200},
        // A tie: the horizontal move drives.
        {dx + 50, dy + 50, dx + 50, dy + 70.714285f, 550, 471},
    };
    for (const Cas& c : cas) {
        const PointDeplacement p = ContrainteProportionnelle(dx, dy, c.X, c.Y, r, 1);
        EXPECT_FLOAT_EQ(p.X, c.finX) << c.X << " " << c.Y;
        EXPECT_FLOAT_EQ(p.Y, c.finY) << c.X << " " << c.Y;
        EXPECT_EQ(p.curseurX, c.curseurX);
        EXPECT_EQ(p.curseurY, c.curseurY);
    }
}

TEST(GeometrieSelection, DéplacementLibreSansCaseCochéeOuSansProportion)
{
    // A size of 0 or without a number, a NaN and a negative ratio leave the end point under the
    // mouse. With a usable 1.4 the same move of 100 would end at Y 150, not 40.
    const float libre[] = {RapportPressePapiers("0", "297"), RapportPressePapiers("abc", "297"),
                           RapportPressePapiers("210", "0"), RapportPressePapiers("0", "0"),
                           std::numeric_limits<float>::quiet_NaN(), -1.5f};
    for (const float r : libre) {
        const PointDeplacement p = ContrainteProportionnelle(10, 10, 110, 40, r, 1);
        EXPECT_EQ(p.X, 110) << r;
        EXPECT_EQ(p.Y, 40) << r;
        EXPECT_FALSE(p.curseurX.has_value()) << r;
    }
    // A box value of 0, unchecked, or 2, greyed, leaves the move free even with a good ratio.
    for (const int valeur : {0, 2}) {
        const PointDeplacement p = ContrainteProportionnelle(10, 10, 110, 40, 1.4f, valeur);
        EXPECT_EQ(p.Y, 40) << valeur;
        EXPECT_FALSE(p.curseurY.has_value()) << valeur;
    }
}

TEST(EtatImprimante, SélectionDeDépartÉcranEntierEtTexteDAide)
{
    ÉtatImprimante état;
    état.DrapeauImprimante = -1;
    état.debutX = 3;
    état.SélectionÉcranEntier(1920, 1080);
    EXPECT_EQ(état.DrapeauImprimante, 0);
    EXPECT_EQ(état.debutX, 0);
    EXPECT_EQ(état.debutY, 0);
    EXPECT_EQ(état.finX, 1920);
    EXPECT_EQ(état.finY, 1080);
    const std::string aide = TexteAideImprimante();
    EXPECT_EQ(std::count(aide.begin(), aide.end(), '\n'), 9);
    EXPECT_EQ(aide.rfind("Sélectionner l'imprimante dans la première liste déroulante à gauche.\r\n", 0), 0u);
    EXPECT_NE(aide.find("\r\n     - Clic en haut et à gauche de la zone ;\r\n"), std::string::npos);
    EXPECT_NE(aide.find("\r\n     - Relâcher le bouton de la souris.\r\n"), std::string::npos);
    EXPECT_TRUE(aide.ends_with("format de papier.\r\nLancer l'impression par le bouton : Imprimer."));
}
