/*
 * Checks the mouse steps of a selection as plain functions on the shared state, with no overlay
 * window. A flag of -1 means a selection is awaited; a left press sets the start, moves set the
 * end and give the outline to draw, and the left release sets the final end and puts the flag back
 * to 0. Outside that order, or with other buttons, a step reports that it did nothing.
 */
#include "scaldorn/SelectionZone.h"

#include <gtest/gtest.h>

namespace {

ÉtatImprimante SélectionAttendue()
{
    ÉtatImprimante état;
    état.DrapeauImprimante = -1;
    return état;
}

}  // namespace

TEST(SelectionZone, GlisserVersLeHautÀGaucheGardeLesPointsDansLOrdre)
{
    ÉtatImprimante état = SélectionAttendue();
    ASSERT_TRUE(AppuiSélection(état, BoutonGauche, 500, 400));
    const PasSélection pas = DéplacementSélection(état, BoutonGauche, 100, 100, 1.4f, 0);
    ASSERT_TRUE(pas.agit);
    ASSERT_TRUE(pas.contour.has_value());
    // The outline is normalised to its top left corner, while the state keeps the start and end in
    // the order they were dragged.
    EXPECT_EQ(pas.contour->gauche, 100);
    EXPECT_EQ(pas.contour->haut, 100);
    EXPECT_EQ(pas.contour->largeur, 400);
    EXPECT_EQ(pas.contour->hauteur, 300);
    EXPECT_FALSE(pas.curseurX.has_value());
    // The release point replaces the end of the last move, 100, 100.
    ASSERT_TRUE(RelâchementSélection(état, BoutonGauche, 90, 95));
    EXPECT_EQ(état.debutX, 500);
    EXPECT_EQ(état.debutY, 400);
    EXPECT_EQ(état.finX, 90);
    EXPECT_EQ(état.finY, 95);
    EXPECT_EQ(état.DrapeauImprimante, 0);
}

TEST(SelectionZone, ClicSansGlisserNeDessineRien)
{
    ÉtatImprimante état = SélectionAttendue();
    ASSERT_TRUE(AppuiSélection(état, BoutonGauche, 30, 40));
    const PasSélection pas = DéplacementSélection(état, BoutonGauche, 30, 40, 1, 0);
    EXPECT_TRUE(pas.agit);
    EXPECT_FALSE(pas.contour.has_value());
    // Width 0 is enough for no outline, even with a height of 50.
    EXPECT_FALSE(DéplacementSélection(état, BoutonGauche, 30, 90, 1, 0).contour.has_value());
    EXPECT_TRUE(RelâchementSélection(état, BoutonGauche, 30, 40));
    EXPECT_EQ(état.finX - état.debutX, 0);
}

TEST(SelectionZone, AutresBoutonsEtSélectionNonAttendueIgnorés)
{
    ÉtatImprimante état = SélectionAttendue();
    EXPECT_FALSE(AppuiSélection(état, BoutonDroit, 1, 1));
    EXPECT_FALSE(AppuiSélection(état, BoutonMilieu, 1, 1));
    ASSERT_TRUE(AppuiSélection(état, BoutonGauche, 10, 10));
    EXPECT_TRUE(DéplacementSélection(état, BoutonGauche, 50, 50, 1, 0).agit);
    // Two buttons held freeze the outline; the right button alone moves nothing.
    for (const int boutons : {BoutonGauche | BoutonDroit, BoutonGauche | BoutonMilieu, BoutonDroit, 0}) {
        EXPECT_FALSE(DéplacementSélection(état, boutons, 200, 200, 1, 0).agit) << boutons;
        EXPECT_EQ(état.finX, 50);
    }
    EXPECT_FALSE(RelâchementSélection(état, BoutonDroit, 70, 70));
    // The right button's release neither ends the selection nor moves its end.
    EXPECT_EQ(état.DrapeauImprimante, -1);
    ASSERT_TRUE(RelâchementSélection(état, BoutonGauche, 60, 60));
    // Once the selection is over, the mouse changes nothing.
    EXPECT_FALSE(AppuiSélection(état, BoutonGauche, 5, 5));
    EXPECT_FALSE(DéplacementSélection(état, BoutonGauche, 6, 6, 1, 0).agit);
    EXPECT_FALSE(RelâchementSélection(état, BoutonGauche, 7, 7));
    EXPECT_EQ(état.debutX, 10);
    EXPECT_EQ(état.finX, 60);
}

TEST(SelectionZone, ProportionDesOptionsLueÀChaquePas)
{
    ÉtatImprimante état = SélectionAttendue();
    ASSERT_TRUE(AppuiSélection(état, BoutonGauche, 100, 100));
    PasSélection pas = DéplacementSélection(état, BoutonGauche, 200, 130, RapportPressePapiers("210", "297"), 1);
    EXPECT_NEAR(état.finY, 241.43f, 0.01f);
    EXPECT_EQ(pas.curseurX, 200);
    EXPECT_EQ(pas.curseurY, 241);
    // The ratio is given anew at each step and applied from the start point, not from the last
    // end: 100 across at 50 / 100 gives 50 down, hence 150.
    pas = DéplacementSélection(état, BoutonGauche, 200, 130, RapportPressePapiers("100", "50"), 1);
    EXPECT_EQ(état.finY, 150);
    EXPECT_EQ(pas.contour->hauteur, 50);
    // The box is now greyed, so the end goes back under the mouse and the cursor is not moved.
    pas = DéplacementSélection(état, BoutonGauche, 200, 130, RapportPressePapiers("100", "50"), 2);
    EXPECT_EQ(état.finY, 130);
    EXPECT_FALSE(pas.curseurY.has_value());
}
