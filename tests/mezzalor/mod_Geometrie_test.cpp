// The plane geometry in single precision. Tolerances: exact where the routine gives an exact
// value (directions of the axes, the touching point), 2e-4 pixel on computed coordinates (a few
// units in the last place of a float of a few hundreds), 1e-6 radian on angles.
#include "mezzalor/mod_Geometrie.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

PointPlan P(float x, float y, bool valide = false) { return {x, y, valide}; }
CerclePlan Cercle(float x, float y, float r) { return {P(x, y), r}; }

TEST(AngleVecteur, LesQuatreDirectionsEtLesDiagonales)
{
    const double π = PiGéométrie;
    struct Cas {
        float dx, dy;
        double attendu;
    };
    const Cas cas[] = {
        {1, 0, 0},           {0, 1, π / 2},        {0, -1, -π / 2}, {0, 0, -π / 2},
        {-1, 0, -π},         {-1, -1, -3 * π / 4}, {-1, 1, -5 * π / 4},
    };
    for (const Cas& c : cas) {
        const float angle = AngleVecteur(c.dx, c.dy);
        EXPECT_EQ(angle, static_cast<float>(c.attendu)) << c.dx << ", " << c.dy;
    }
}

TEST(Distances, DifférencesEnSimplePrécision)
{
    EXPECT_EQ(DistancePoints(P(0, 0), P(3, 4)), 5.0f);
    EXPECT_EQ(DistancePointXY(P(1, 1), 4, 5), 5.0f);
    EXPECT_EQ(LongueurSegment({P(2, 2), P(2, 2)}), 0.0f);
    const VecteurPlan v = VecteurDeuxPoints(P(1, 1, true), P(1, 5));
    EXPECT_TRUE(v.Début.Valide);  // points are copied whole
    EXPECT_FALSE(v.Fin.Valide);
    EXPECT_EQ(v.Angle, static_cast<float>(DemiPiGéométrie));
}

TEST(PointLePlusProcheSegment, ProjectionOuExtrémité)
{
    const SegmentPlan S{P(0, 0, false), P(10, 0, true)};
    struct Cas {
        PointPlan p;
        float x, y;
        bool valide;
    };
    const Cas cas[] = {
        {P(5, 3), 5, 0, true},     // inside
        {P(0, 7), 0, 0, false},    // t = 0: A with its own flag, no projection
        {P(15, 2), 10, 0, true},   // beyond B: B with its flag
        {P(-4, 1), 0, 0, false},   // before A
        {P(10, -2), 10, 0, true},  // t = 1 counts as inside
    };
    for (const Cas& c : cas) {
        const PointPlan r = PointLePlusProcheSegment(c.p, S);
        EXPECT_EQ(r.X, c.x) << c.p.X << ", " << c.p.Y;
        EXPECT_EQ(r.Y, c.y);
        EXPECT_EQ(r.Valide, c.valide);
    }
    const PointPlan nul = PointLePlusProcheSegment(P(5, 5), {P(3, 3, true), P(3, 3, true)});
    EXPECT_EQ(nul.X, 0);
    EXPECT_EQ(nul.Y, 0);
    EXPECT_FALSE(nul.Valide);
}

TEST(IntersectionSegmentCercle, PointsSurLeSegmentSeulement)
{
    PointPlan i1, i2;
    // The start figure of the construction.
    IntersectionSegmentCercle(Cercle(140, 68, 60), {P(0, 104), P(264, 72)}, i1, i2);
    EXPECT_TRUE(i1.Valide);
    EXPECT_TRUE(i2.Valide);
    EXPECT_NEAR(i1.X, 198.81, 5e-3);
    EXPECT_NEAR(i1.Y, 79.90, 5e-3);
    EXPECT_NEAR(i2.X, 85.74, 5e-3);
    EXPECT_NEAR(i2.Y, 93.61, 5e-3);
    // Wholly inside: both parameters outside the segment.
    IntersectionSegmentCercle(Cercle(0, 0, 50), {P(-10, 0), P(10, 0)}, i1, i2);
    EXPECT_FALSE(i1.Valide);
    EXPECT_FALSE(i2.Valide);
    // Crossing once: one valid point, on the circle.
    IntersectionSegmentCercle(Cercle(0, 0, 50), {P(0, 0), P(100, 0)}, i1, i2);
    EXPECT_NE(i1.Valide, i2.Valide);
    const PointPlan& sur = i1.Valide ? i1 : i2;
    EXPECT_NEAR(sur.X, 50, 2e-4);
    // A segment of length 0 meets nothing.
    IntersectionSegmentCercle(Cercle(0, 0, 50), {P(50, 0), P(50, 0)}, i1, i2);
    EXPECT_FALSE(i1.Valide);
    EXPECT_FALSE(i2.Valide);
    // Missing the circle.
    IntersectionSegmentCercle(Cercle(0, 0, 5), {P(-10, 10), P(10, 10)}, i1, i2);
    EXPECT_FALSE(i1.Valide);
    EXPECT_FALSE(i2.Valide);
    // An intersection at the very start of the segment is not marked, one at its end is.
    IntersectionSegmentCercle(Cercle(0, 0, 10), {P(10, 0), P(30, 0)}, i1, i2);
    EXPECT_FALSE(i1.Valide || i2.Valide);
    IntersectionSegmentCercle(Cercle(0, 0, 10), {P(30, 0), P(10, 0)}, i1, i2);
    EXPECT_TRUE(i1.Valide || i2.Valide);
}

TEST(IntersectionCercles, DeuxUnOuAucunPoint)
{
    PointPlan i1, i2;
    IntersectionCercles(Cercle(360, 260, 60), Cercle(484, 284, 84), i1, i2);
    ASSERT_TRUE(i1.Valide && i2.Valide);
    EXPECT_NEAR(i1.X, 415.0196, 2e-4);
    EXPECT_NEAR(i1.Y, 236.0657, 2e-4);
    EXPECT_NEAR(i2.X, 402.1159, 2e-4);
    EXPECT_NEAR(i2.Y, 302.7347, 2e-4);

    IntersectionCercles(Cercle(0, 0, 2), Cercle(5, 0, 3), i1, i2);  // touching from outside
    EXPECT_TRUE(i1.Valide);
    EXPECT_FALSE(i2.Valide);
    EXPECT_EQ(i1.X, 2.0f);
    EXPECT_EQ(i1.Y, 0.0f);

    IntersectionCercles(Cercle(0, 0, 10), Cercle(5, 0, 5), i1, i2);  // touching from inside
    EXPECT_TRUE(i1.Valide && i2.Valide);
    EXPECT_EQ(i1.X, i2.X);
    EXPECT_EQ(i1.X, 10.0f);

    for (const auto& [a, b] : {std::pair{Cercle(0, 0, 10), Cercle(0, 0, 20)},   // concentric
                               std::pair{Cercle(0, 0, 10), Cercle(0, 0, 10)},   // the same circle
                               std::pair{Cercle(0, 0, 10), Cercle(100, 0, 10)},  // apart
                               std::pair{Cercle(0, 0, 50), Cercle(5, 0, 10)}}) {  // inside
        IntersectionCercles(a, b, i1, i2);
        EXPECT_FALSE(i1.Valide || i2.Valide) << b.Centre.X << " r " << b.Rayon;
    }
}

TEST(TangentesCercles, DeuxTangentesExtérieures)
{
    VecteurPlan t1, t2;
    TangentesCercles(Cercle(0, 0, 30), Cercle(100, 0, 10), t1, t2);
    ASSERT_TRUE(t1.Début.Valide);
    ASSERT_TRUE(t2.Début.Valide);
    EXPECT_FALSE(t1.Fin.Valide);
    for (const VecteurPlan* t : {&t1, &t2}) {
        const float signe = t == &t1 ? 1.0f : -1.0f;
        EXPECT_NEAR(t->Début.X, 6.000, 2e-4);
        EXPECT_NEAR(t->Début.Y, signe * 29.394, 5e-4);
        EXPECT_NEAR(t->Fin.X, 102.000, 2e-4);
        EXPECT_NEAR(t->Fin.Y, signe * 9.798, 5e-4);
        // Tangent to both: each end at its circle's radius.
        EXPECT_NEAR(std::hypot(t->Début.X, t->Début.Y), 30, 2e-4);
        EXPECT_NEAR(std::hypot(t->Fin.X - 100, t->Fin.Y), 10, 2e-4);
    }
}

TEST(TangentesCercles, InclusConcentriquesEtRayonsÉgaux)
{
    VecteurPlan t1, t2;
    TangentesCercles(Cercle(484, 92, 60), Cercle(484, 92, 84), t1, t2);
    EXPECT_FALSE(t1.Début.Valide || t1.Fin.Valide || t2.Début.Valide || t2.Fin.Valide);
    TangentesCercles(Cercle(0, 0, 50), Cercle(10, 0, 10), t1, t2);
    EXPECT_FALSE(t1.Début.Valide || t2.Début.Valide);
    // Equal radii: at most the first tangent.
    for (float x : {100.0f, 37.0f, 123.5f}) {
        TangentesCercles(Cercle(0, 0, 20), Cercle(x, 0, 20), t1, t2);
        EXPECT_FALSE(t2.Début.Valide || t2.Fin.Valide) << x;
        if (t1.Début.Valide) {
            EXPECT_NEAR(std::abs(t1.Début.Y), 20, 2e-4) << x;
            EXPECT_NEAR(std::abs(t1.Fin.Y), 20, 2e-4) << x;
        }
    }
}

}  // namespace
