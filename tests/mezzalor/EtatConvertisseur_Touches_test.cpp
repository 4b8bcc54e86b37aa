/*
 * Drives the geometry picture by keyboard and mouse and checks which point or circle is active,
 * where it goes and what is redrawn. The fixture starts on the construction with segments AB and
 * CD; Option1_Click switches to the circle constructions. Tab changes the step Pas, Backspace
 * changes the active element, and the arrows and keypad signs apply the step to that element. The
 * handlers share this state, so a test depends on the order of its calls, and PointActifX,
 * PointActifY and GaucheCercleActif must follow each move.
 */
#include "mezzalor/EtatConvertisseur.h"

#include <gtest/gtest.h>

namespace {

class Touches : public ::testing::Test {
protected:
    void SetUp() override
    {
        état.InitialisationFigures();
        // The key handlers answer false unless this tab and inner tab 0 are current, so the tab is
        // set by hand before the first drawing.
        état.SSTab1 = OngletTrigonométrie;
        état.DessinePicture1();
    }
    // Indices count from 1: the first picks the segment, the second its coordinates in the order
    // x1, y1, x2, y2. So [2][1] is the x of C and [2][3] the x of D.
    std::pair<double, double> A() const { return {état.ExtrémitésSegments[1][1], état.ExtrémitésSegments[1][2]}; }

    ÉtatConvertisseur état;
};

TEST_F(Touches, TabulationFaitTournerLePas)
{
    const char* attendus[] = {"10.00", "100.00", "0.01", "0.10", "1.00"};
    for (const char* pas : attendus) {
        // True keeps the focus in the picture, which lets Tab serve as a command. The step starts
        // at 1, so five presses bring it back there.
        EXPECT_TRUE(état.Picture1_Validate(true));
        EXPECT_NE(état.Text3.find(std::string("tabulation : ") + pas + ". Touche"), std::string::npos) << pas;
    }
    EXPECT_EQ(état.Pas, 1.0);
    EXPECT_FALSE(état.Picture1_Validate(false));  // leaving by a click elsewhere is let through

    état.séparateurs.décimal = ",";
    état.Option1_Click(DeuxCercles);
    état.Picture1_Validate(true);
    EXPECT_NE(état.Text3.find("tabulation : 10,00. Touche Retour Arrière pour changer de cercle.\r\nTouches + ou -"),
              std::string::npos);
}

TEST_F(Touches, FlèchesDéplacentLePointActif)
{
    état.Picture1_KeyUp(ToucheDroite, 0);
    état.Picture1_KeyUp(ToucheBas, 0);
    EXPECT_EQ(A(), (std::pair<double, double>{31, 21}));
    état.Picture1_KeyUp(ToucheHaut, 0);  // up decreases y
    EXPECT_EQ(A().second, 20);
    // After a step of 0.1 the point still follows the keys.
    for (int i = 0; i < 4; ++i) état.Picture1_Validate(true);  // 10, 100, 0.01, 0.1
    EXPECT_EQ(état.Pas, 0.1);
    for (int i = 0; i < 3; ++i) état.Picture1_KeyUp(ToucheHaut, 0);
    // 20 less three steps of 0.1. The step has no exact binary form, hence a tolerance here and an
    // exact comparison for the whole steps above.
    EXPECT_NEAR(A().second, 19.7, 1e-12);
    état.Picture1_KeyUp(ToucheGauche, 0);
    EXPECT_NEAR(A().first, 30.9, 1e-12);
    EXPECT_EQ(état.PointActifX, A().first);
}

TEST_F(Touches, DixMillePasDeCentième)
{
    état.Pas = 0.01;
    for (int i = 0; i < 10000; ++i) ASSERT_TRUE(état.Picture1_KeyUp(ToucheBas, 0));
    // 20 + 10000 × 0.01. The tolerance absorbs the rounding of ten thousand double additions, but
    // coordinates kept in single precision would miss it.
    EXPECT_NEAR(A().second, 120, 1e-9);
    EXPECT_EQ(état.PointActifY, A().second);
}

TEST_F(Touches, RienSousUnOngletDeTriangles)
{
    état.SSTab2 = 1;
    EXPECT_FALSE(état.Picture1_KeyUp(ToucheDroite, 0));
    EXPECT_FALSE(état.Picture1_KeyPress(ToucheRetourArrière));
    EXPECT_EQ(A(), (std::pair<double, double>{30, 20}));
    EXPECT_EQ(état.PointActif, 1);
    état.SSTab2 = 0;
    état.SSTab1 = 0;
    EXPECT_FALSE(état.Picture1_KeyUp(ToucheDroite, 0));
}

TEST_F(Touches, RetourArrièreVisiteACBDPuisA)
{
    const std::pair<double, double> attendus[] = {{50, 350}, {700, 400}, {600, 50}, {30, 20}};
    // The points are numbered A 1, B 2, C 3, D 4, but are visited as 3, 2, 4, 1, which alternates
    // between the two segments.
    const std::int16_t numéros[] = {3, 2, 4, 1};
    const std::size_t avant = état.Picture1.Graphiques.Tracés().size();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(état.Picture1_KeyPress(ToucheRetourArrière));
        EXPECT_EQ(état.PointActif, numéros[i]);
        EXPECT_EQ((std::pair{état.PointActifX, état.PointActifY}), attendus[i]);
    }
    // Each press adds a green dot; nothing is erased until the next full drawing.
    const auto& tracés = état.Picture1.Graphiques.Tracés();
    ASSERT_EQ(tracés.size(), avant + 4);
    EXPECT_EQ(tracés.back().remplissage, CouleurVerte);
    EXPECT_EQ(tracés[avant].points[0], (PointSurface{50, 350}));
    // The arrows move the point chosen by Backspace.
    état.Picture1_KeyPress(ToucheRetourArrière);  // C
    état.Picture1_KeyUp(ToucheDroite, 0);
    EXPECT_EQ(état.ExtrémitésSegments[2][1], 51);
}

TEST_F(Touches, GlisserPrendLePointLePlusProche)
{
    // No press comes first: on the segments, a move with the button down is enough to choose the
    // nearest point and put it under the mouse.
    état.Picture1_MouseMove(1, 0, 650, 60);  // nearest to D
    EXPECT_EQ(état.PointActif, 4);
    EXPECT_EQ(état.ExtrémitésSegments[2][3], 650);
    EXPECT_EQ(état.ExtrémitésSegments[2][4], 60);
    EXPECT_EQ(état.PointActifX, 650);
    état.Picture1_MouseMove(0, 0, 0, 0);  // no button: nothing
    EXPECT_EQ(état.PointActif, 4);
    // Backspace after a drag goes on from the point dragged.
    état.Picture1_KeyPress(ToucheRetourArrière);
    EXPECT_EQ(état.PointActif, 1);
}

TEST_F(Touches, PavéPlusEtMoinsGardentLeCentre)
{
    état.Option1_Click(DeuxCercles);
    FormeCercle& c1 = état.Picture1.C1;
    c1.Width = c1.Height = 100;
    état.Pas = 10;
    EXPECT_TRUE(état.Picture1_KeyUp(TouchePlusPavé, 0));
    EXPECT_EQ(c1.Width, 110);
    EXPECT_EQ(c1.Height, 110);
    // Growing by 10 moves the left and top edges back by 5, from 300 to 295 and from 200 to 195,
    // which leaves the centre in place.
    EXPECT_EQ(c1.Left, 295);
    EXPECT_EQ(c1.Top, 195);
    état.Picture1_KeyUp(ToucheMoinsPavé, 0);
    EXPECT_EQ(c1.Width, 100);
    EXPECT_EQ(c1.Left, 300);
    // A width that would fall below one pixel: the key is ignored.
    c1.Width = c1.Height = 5;
    état.Picture1_KeyUp(ToucheMoinsPavé, 0);
    EXPECT_EQ(c1.Width, 5);
    état.Picture1_KeyUp(ToucheDroite, 0);
    EXPECT_EQ(c1.Left, 310);
    EXPECT_EQ(état.GaucheCercleActif, 310);
}

TEST_F(Touches, RetourArrièreChangeDeCercle)
{
    état.Option1_Click(DeuxCercles);
    état.Picture1_KeyPress(ToucheRetourArrière);
    EXPECT_EQ(état.CercleActif, 2);
    EXPECT_EQ(état.GaucheCercleActif, 400);
    EXPECT_EQ(état.Picture1.C2.BorderColor, CouleurVerte);
    état.Picture1_KeyUp(ToucheBas, 0);
    EXPECT_EQ(état.Picture1.C2.Top, 201);
    EXPECT_EQ(état.Picture1.C1.Top, 200);
}

TEST_F(Touches, PressionÀMiCheminPrendLeCercle1)
{
    état.Option1_Click(DeuxCercles);
    état.Picture1_KeyPress(ToucheRetourArrière);  // circle 2 active
    // Halfway between (360, 260) and (484, 284).
    EXPECT_TRUE(état.Picture1_MouseDown(1, 0, 422, 272));
    EXPECT_EQ(état.ÉlémentDéplacé, 1);
    EXPECT_EQ(état.CercleActif, 1);
}

TEST_F(Touches, PressionEtRelâcheSansMouvementCentrentLeCercle)
{
    état.Option1_Click(DeuxCercles);
    état.Picture1_MouseDown(1, 0, 370, 250);
    // The release alone places the centre at the mouse. It also resets ÉlémentDéplacé to 0,
    // without which a later move would go on dragging the circle.
    état.Picture1_MouseUp(1, 0, 370, 250);
    EXPECT_EQ(état.Cercle1.Centre.X, 370);
    EXPECT_EQ(état.Cercle1.Centre.Y, 250);
    EXPECT_EQ(état.GaucheCercleActif, état.Picture1.C1.Left);
    EXPECT_EQ(état.ÉlémentDéplacé, 0);
    état.Picture1_MouseMove(1, 0, 10, 10);  // later moves without a press move nothing
    EXPECT_EQ(état.Cercle1.Centre.X, 370);

    état.Option1_Click(SegmentEtCercle);
    état.Picture1_MouseDown(1, 0, 264, 70);  // nearest to the end of Line1
    EXPECT_EQ(état.ÉlémentDéplacé, 3);
    état.Picture1_MouseUp(1, 0, 250, 60);
    EXPECT_EQ(état.Picture1.Line1.X2, 250);
    EXPECT_EQ(état.Picture1.Line1.Y2, 60);
}

TEST_F(Touches, ConstructionsDeuxEtTroisIgnorentLesTouches)
{
    for (int construction : {SegmentEtCercle, Tangentes}) {
        état.Option1_Click(construction);
        const float gauche = état.Picture1.C3.Left;
        EXPECT_FALSE(état.Picture1_KeyUp(ToucheDroite, 0));
        EXPECT_FALSE(état.Picture1_KeyPress(ToucheRetourArrière));
        EXPECT_EQ(état.Picture1.C3.Left, gauche);
    }
}

}  // namespace
