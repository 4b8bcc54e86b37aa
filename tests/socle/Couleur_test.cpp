/*
 * Checks that red sits in the low byte of a colour, and that a system colour, with its high bit
 * set, survives the signed form used in files.
 */
#include "socle/Couleur.h"

#include <gtest/gtest.h>

TEST(Couleur, ComposantesDansLOrdreBGR)
{
    struct Cas { int r, g, b; Couleur attendu; };
    // In 0x563412, red 0x12 is the low byte, green 0x34 the next, blue 0x56 the third.
    for (const Cas& c : {Cas{255, 0, 0, 255u}, Cas{0, 0, 255, 16711680u}, Cas{0x12, 0x34, 0x56, 0x563412u}}) {
        EXPECT_EQ(RGB(c.r, c.g, c.b), c.attendu);
        EXPECT_EQ(RougeDe(c.attendu), c.r);
        EXPECT_EQ(VertDe(c.attendu), c.g);
        EXPECT_EQ(BleuDe(c.attendu), c.b);
    }
}

TEST(Couleur, CouleurSystèmeNégativeDansLesFichiers)
{
    // -2147483624 is 0x80000018, the info background, as a signed number in "Couleur.txt".
    const Couleur c = CouleurDepuisEntier(-2147483624LL);
    EXPECT_EQ(c, CouleurSystèmeInfoFond);
    EXPECT_TRUE(EstCouleurSystème(c));
    EXPECT_EQ(IndexCouleurSystème(c), 0x18);
    EXPECT_EQ(EntierDepuisCouleur(c), -2147483624);
    EXPECT_FALSE(EstCouleurSystème(CouleurBleue));
}
