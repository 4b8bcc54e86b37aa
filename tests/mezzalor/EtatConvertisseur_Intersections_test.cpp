/*
 * Runs the converter's trigonometry tab without a window: segments, circles, a segment with a
 * circle, and tangents. Each test starts from the initial figures, changes coordinates or sends
 * mouse events, then has the state redrawn. Results are read from three places that must agree:
 * the recorded drawing strokes, the visible shapes of Picture1 and the ten value rows of
 * FlexGrid1_2.
 */
#include "mezzalor/EtatConvertisseur.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The window after its start, on the trigonometry tab.
class Intersections : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets the default figures without drawing the segments, so a test that needs them calls
        // DessinePicture1 itself.
        état.InitialisationFigures();
        état.SSTab1 = OngletTrigonométrie;
    }

    // Finds the first text stroke starting with the given prefix, or null. "X=" finds the
    // intersection alone, as the end points' labels start with their letter. Look the stroke up
    // again after a redraw.
    const Tracé* Texte(const std::string& début) const
    {
        for (const Tracé& t : état.Picture1.Graphiques.Tracés())
            if (t.genre == GenreTracé::Texte && t.texte.starts_with(début)) return &t;
        return nullptr;
    }
    // The second column of the first ten rows, as displayed, so rounding and the decimal separator
    // are part of the comparison.
    std::vector<std::string> Valeurs() const
    {
        std::vector<std::string> v;
        for (int ligne = 0; ligne < 10; ++ligne) v.push_back(état.FlexGrid1_2.TextMatrix(ligne, 1));
        return v;
    }
    // The centre of a small marker shape (17 pixels wide).
    static std::pair<float, float> Centre(const FormeCercle& f) { return {f.Left + 8, f.Top + 8}; }

    ÉtatConvertisseur état;
};

TEST_F(Intersections, ÉtatDeDépart)
{
    EXPECT_EQ(état.RemplissageEnCours, 0);
    EXPECT_EQ(état.Pas, 1.0);
    EXPECT_EQ(état.PointActif, 1);
    EXPECT_EQ(état.CercleActif, 1);
    EXPECT_EQ(état.GaucheCercleActif, 300);
    EXPECT_EQ(état.HautCercleActif, 200);
    EXPECT_EQ(Texte("A (X="), nullptr);  // the segments wait for the tab
}

TEST_F(Intersections, DeuxSegmentsAuDépart)
{
    état.DessinePicture1();
    const Tracé* croisement = Texte("X=");
    ASSERT_NE(croisement, nullptr);
    // From A(30, 20) to B(700, 400) the slope is 380/670 = 0.5672; from C(50, 350) to D(600, 50)
    // it is -300/550 = -0.5455. The lines meet at x = 336.40 and y = 20 + 0.5672 × 306.40 =
    // 193.78.
    EXPECT_EQ(croisement->texte, "X=336.40 ; Y=193.78");
    EXPECT_EQ(croisement->couleur, CouleurViolette);
    // The label starts 10 units to the right of the point, so that it does not cover the crossing.
    EXPECT_NEAR(croisement->points[0].x, 336.40 + 10, 5e-3);
    ASSERT_NE(Texte("A (X="), nullptr);
    EXPECT_EQ(Texte("A (X=")->texte, "A (X=30 ; Y=20)");
    EXPECT_EQ(Texte("A (X=")->couleur, CouleurVerte);
    EXPECT_EQ(Texte("B (X=")->couleur, CouleurBleue);
    EXPECT_EQ(Texte("D (X=")->couleur, CouleurRouge);
    EXPECT_TRUE(Texte("A (X=")->police.gras && Texte("A (X=")->police.italique);
    EXPECT_EQ(Valeurs(), (std::vector<std::string>{"30.00", "20.00", "700.00", "400.00", "50.00", "350.00", "600.00",
                                                   "50.00", "336.40", "193.78"}));
    EXPECT_EQ(état.FlexGrid1_2.TextMatrix(8, 0), "Intersection.x = ");
    EXPECT_EQ(état.FlexGrid1_2.Style(0, 1).texte, CouleurVerte);
    EXPECT_TRUE(état.FlexGrid1_2.Style(1, 0).gras);
    EXPECT_EQ(état.FlexGrid1_2.Style(2, 0).texte, CouleurBleue);
    EXPECT_EQ(état.FlexGrid1_2.Style(9, 1).texte, CouleurViolette);
    // The intersection's values bold, their labels not.
    for (int ligne : {8, 9}) {
        EXPECT_TRUE(état.FlexGrid1_2.Style(ligne, 1).gras) << ligne;
        EXPECT_FALSE(état.FlexGrid1_2.Style(ligne, 0).gras) << ligne;
    }
    EXPECT_EQ(état.FlexGrid1_2.Row(), 20);
    EXPECT_FALSE(état.Command1Visible);
    EXPECT_TRUE(état.Text3Indication);
    EXPECT_EQ(état.Text3, état.IndicationSegments());
    EXPECT_NE(état.Text3.find("tabulation : 1.00. Touche"), std::string::npos);
    // The active point's mark leaves the drawing area's fill solid green.
    EXPECT_EQ(état.Picture1.Graphiques.FillStyle(), StyleRemplissage::Plein);
    EXPECT_EQ(état.Picture1.Graphiques.FillColor(), CouleurVerte);

    // The separator is read at each redraw, and applies to the labels in the drawing as well as to
    // the table.
    état.séparateurs.décimal = ",";
    état.DessinePicture1();
    EXPECT_EQ(Texte("X=")->texte, "X=336,40 ; Y=193,78");
    EXPECT_EQ(état.FlexGrid1_2.TextMatrix(9, 1), "193,78");
}

TEST_F(Intersections, CroisementDesDroites)
{
    // Each segment is x1, y1, x2, y2, followed by the displayed texts and the stored values.
    struct Cas {
        std::array<double, 4> ab, cd;
        std::string x, y;
        double ix, iy;
    };
    // Parallel lines give a huge but finite result. The expected values match a slope difference
    // of 0.00001: intercepts 100 apart give 100 / 0.00001 = 10000000, and 5 apart give 500000,
    // with y taken on the first line. The last pair meets at (0, 0), outside the second segment:
    // the lines are extended without limit.
    const Cas cas[] = {
        {{100, 0, 100, 200}, {0, 100, 200, 100}, "100.00", "100.00", 100.000005, 100},  // vertical and horizontal
        {{0, 0, 100, 100}, {0, 100, 100, 200}, "10000000.00", "10000000.00", 1e7, 1e7},  // parallel
        {{0, 0, 10, 0}, {0, 5, 10, 5}, "500000.00", "0.00", 500000, 0},                  // parallel, horizontal
        {{0, 0, 10, 10}, {20, 0, 30, 0}, "0.00", "0.00", 0, 0},                         // beyond the segments
    };
    for (const Cas& c : cas) {
        // Coordinates are stored from index 1, so the leading 0 just fills the first slot.
        état.ExtrémitésSegments[1] = {0, c.ab[0], c.ab[1], c.ab[2], c.ab[3]};
        état.ExtrémitésSegments[2] = {0, c.cd[0], c.cd[1], c.cd[2], c.cd[3]};
        état.DessinePicture1();
        EXPECT_EQ(état.FlexGrid1_2.TextMatrix(8, 1), c.x);
        EXPECT_EQ(état.FlexGrid1_2.TextMatrix(9, 1), c.y);
        // The tolerance is relative for large values and absolute below 1, since 1e7 cannot be
        // held to the same margin as 0.
        EXPECT_NEAR(état.IntersectionX, c.ix, 1e-6 * std::max(1.0, c.ix));
        EXPECT_NEAR(état.IntersectionY, c.iy, 1e-6 * std::max(1.0, c.iy));
        // The table keeps the stored value, not the one shifted for the computation.
        EXPECT_EQ(état.ExtrémitésSegments[1][1], c.ab[0]);
    }
}

TEST_F(Intersections, UnPointDeMêmeXQueLePointActifEnVert)
{
    // Index 3 is the x of the segment's second end, here changed from 600 to A's 30. The label's
    // colour follows the x value, while the table's colour follows the point itself.
    état.ExtrémitésSegments[2][3] = 30;  // D shares A's x
    état.DessinePicture1();
    EXPECT_EQ(Texte("D (X=")->couleur, CouleurVerte);
    EXPECT_EQ(Texte("C (X=")->couleur, CouleurRouge);
    EXPECT_EQ(état.FlexGrid1_2.Style(6, 0).texte, CouleurRouge);  // only A's rows are marked
    EXPECT_EQ(état.FlexGrid1_2.Style(0, 0).texte, CouleurVerte);
}

TEST_F(Intersections, RienPendantLeRemplissage)
{
    état.RemplissageEnCours = 1;
    état.SSTab2 = 2;
    // Emptied first, so that an empty list of strokes proves that nothing was drawn while the
    // filling flag was set.
    état.Picture1.Efface();
    état.DessineDeuxSegments();
    EXPECT_TRUE(état.Picture1.Graphiques.Tracés().empty());
    EXPECT_EQ(état.SSTab2, 2);
}

TEST_F(Intersections, DeuxCerclesAuDépart)
{
    EXPECT_TRUE(état.Option1_Click(DeuxCercles));
    // Radius and centre of each circle, then both intersections. The first lies 55.02 and 23.93
    // from the centre (360, 260), and the root of the sum of squares is 60, the radius.
    EXPECT_EQ(Valeurs(), (std::vector<std::string>{"60.00", "360.00", "260.00", "84.00", "484.00", "284.00", "415.02",
                                                   "236.07", "402.12", "302.73"}));
    EXPECT_EQ(état.FlexGrid1_2.TextMatrix(0, 0), "Rayon = ");
    EXPECT_EQ(état.FlexGrid1_2.TextMatrix(9, 0), "Intersection 2 Dy = ");
    for (int ligne = 0; ligne < 3; ++ligne) {
        EXPECT_EQ(état.FlexGrid1_2.Style(ligne, 1).texte, CouleurVerte);
        EXPECT_TRUE(état.FlexGrid1_2.Style(ligne, 0).gras);
    }
    EXPECT_EQ(état.FlexGrid1_2.Style(3, 0).texte, CouleurRouge);
    EXPECT_EQ(état.FlexGrid1_2.Style(7, 0).texte, CouleurViolette);
    EXPECT_EQ(état.FlexGrid1_2.Style(8, 0).texte, CouleurOrange);
    EXPECT_EQ(état.FlexGrid1_2.Row(), 10);
    const ZoneIntersections& z = état.Picture1;
    EXPECT_EQ(z.C1.BorderColor, CouleurVerte);
    EXPECT_EQ(z.C2.BorderColor, CouleurRouge);
    EXPECT_EQ(z.C1.Height, z.C1.Width);
    EXPECT_TRUE(z.Sol1.Visible && z.Sol2.Visible);
    EXPECT_FALSE(z.Circle1.Visible || z.Line1.Visible || z.C3.Visible);
    // The marker may sit on a whole pixel, so its centre is allowed to be half a pixel from the
    // exact value.
    EXPECT_NEAR(Centre(z.Sol1).first, 415.02, 0.51);
    // The active circle's centre is marked.
    ASSERT_EQ(z.Graphiques.Tracés().size(), 1u);
    EXPECT_EQ(z.Graphiques.Tracés()[0].genre, GenreTracé::Cercle);
    EXPECT_EQ(z.Graphiques.Tracés()[0].points[0], (PointSurface{360, 260}));
    EXPECT_EQ(z.Graphiques.Tracés()[0].rayon, 4);
    EXPECT_EQ(état.Text3, état.IndicationCercles());
}

TEST_F(Intersections, CerclesSansPointCommun)
{
    état.Option1_Click(DeuxCercles);
    // Left is the edge, not the centre: with a radius of 84 the centre moves to 784, as the table
    // shows. The first circle ends at x = 420, so they no longer touch, and the old results must
    // be blanked, not kept.
    état.Picture1.C2.Left = 700;  // apart
    état.DessineDeuxCercles();
    EXPECT_FALSE(état.Picture1.Sol1.Visible);
    EXPECT_FALSE(état.Picture1.Sol2.Visible);
    EXPECT_EQ(état.FlexGrid1_2.TextMatrix(6, 1), "");
    EXPECT_EQ(état.FlexGrid1_2.TextMatrix(9, 1), "");
    EXPECT_EQ(état.FlexGrid1_2.TextMatrix(4, 1), "784.00");
}

TEST_F(Intersections, SegmentEtCercleAuDépart)
{
    état.Option1_Click(SegmentEtCercle);
    const ZoneIntersections& z = état.Picture1;
    EXPECT_EQ(état.Cercle1.Centre.X, 140);
    EXPECT_EQ(état.Cercle1.Centre.Y, 68);
    EXPECT_EQ(état.Cercle1.Rayon, 60);
    ASSERT_TRUE(z.Res1.Visible && z.Res2.Visible);
    // Both points lie on the circle: 58.81 and 11.90 from the centre (140, 68) give a distance of
    // 60.
    EXPECT_NEAR(Centre(z.Res1).first, 198.81, 5e-3);
    EXPECT_NEAR(Centre(z.Res1).second, 79.90, 5e-3);
    EXPECT_NEAR(Centre(z.Res2).first, 85.74, 5e-3);
    EXPECT_NEAR(Centre(z.Res2).second, 93.61, 5e-3);
    EXPECT_FALSE(z.C1.Visible);
}

TEST_F(Intersections, TangentesAprèsAvoirSortiC3DeC4)
{
    état.Option1_Click(Tangentes);
    // One circle starts inside the other, where no common tangent exists, so both lines are
    // hidden.
    EXPECT_FALSE(état.Picture1.Line2.Visible);
    EXPECT_FALSE(état.Picture1.Line3.Visible);
    // The centres coincide: the press picks C3, the lower number.
    état.Picture1_MouseDown(1, 0, 484, 92);
    EXPECT_EQ(état.ÉlémentDéplacé, 1);
    état.Picture1_MouseMove(1, 0, 600, 300);
    // The release point decides the final place: the centre ends at 700, not at the 600 of the
    // last move. Releasing also sets ÉlémentDéplacé back to 0, so later moves drag nothing.
    état.Picture1_MouseUp(1, 0, 700, 300);
    EXPECT_TRUE(état.Picture1.Line2.Visible);
    EXPECT_TRUE(état.Picture1.Line3.Visible);
    EXPECT_EQ(état.Cercle3.Centre.X, 700);
    EXPECT_EQ(état.ÉlémentDéplacé, 0);
    // Back inside: both hidden.
    état.Picture1_MouseDown(1, 0, 700, 300);
    // No move is sent this time; the release alone must place the circle and update the tangents.
    état.Picture1_MouseUp(1, 0, 484, 92);
    EXPECT_FALSE(état.Picture1.Line2.Visible);
    EXPECT_FALSE(état.Picture1.Line3.Visible);
}

}  // namespace
