// The solvers' formulas; results compared to 1e-9 of hand-checked values, or to two decimals
// where the sheets show them so.
#include "mezzalor/ResolutionTriangles.h"

#include <gtest/gtest.h>

namespace {

using Résultats = std::array<double, 4>;

// The margin is half a unit of the second decimal, so 7.4999 passes for 7.50. It also means a tiny
// expected value such as 0.0007 only proves that the result is close to zero. `quoi` and the index
// k tell which solver and which of the four results failed.
void ProcheÀDeuxDécimales(const Résultats& r, const Résultats& attendu, const char* quoi)
{
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(r[k], attendu[k], 0.005) << quoi << " résultat " << k;
}

TEST(RésoutRectangle, LesCinqLignes)
{
    struct Cas {
        int ligne;
        double v1, v2;
        Résultats attendu;
    };
    // In row 1, a leg of 10 facing an angle of 53.13 gives 10 ÷ tan 53.13 = 7.50, 10 ÷ sin 53.13 =
    // 12.50, the other angle 36.87 and the area 10 × 7.50 ÷ 2 = 37.50. Row 4 takes both legs and
    // row 5 a leg with the hypotenuse.
    const Cas cas[] = {
        {1, 10, 53.13, {7.50, 12.50, 36.87, 37.50}}, {1, 10, 30, {17.32, 20.00, 60.00, 86.60}},
        {2, 3, 53.13, {4.00, 5.00, 36.87, 6.00}},    {3, 5, 53.13, {4.00, 3.00, 36.87, 6.00}},
        {4, 4, 3, {5.00, 53.13, 36.87, 6.00}},       {4, 1, 1, {1.41, 45.00, 45.00, 0.50}},
        {5, 3, 5, {4.00, 36.87, 53.13, 6.00}},       {1, 4, 89.99, {0.0007, 4.00, 0.01, 0.0014}},
    };
    for (const Cas& c : cas) {
        const auto r = RésoutRectangle(c.ligne, c.v1, c.v2);
        // The check must be fatal, because the next statement dereferences the optional.
        ASSERT_TRUE(r) << c.ligne << " " << c.v1 << " " << c.v2;
        ProcheÀDeuxDécimales(*r, c.attendu, "rectangle");
    }
}

TEST(RésoutRectangle, ValeursImpossibles)
{
    struct Cas {
        int ligne;
        double v1, v2;
    };
    // The upper limit of an angle lies between 89.99, which the test above accepts, and 89.991.
    const Cas cas[] = {
        {1, 4, 89.991}, {2, 4, 90},   {3, 4, 120},  // angles of no right triangle
        {5, 5, 5},      {5, 5, 3},                  // hypotenuse not above the leg
        {4, 1e308, 1},                              // a square beyond doubles
        {1, 1e308, 1},                              // a⋅a ÷ 2 overflows
    };
    for (const Cas& c : cas) EXPECT_FALSE(RésoutRectangle(c.ligne, c.v1, c.v2)) << c.ligne << " " << c.v1;
}

TEST(RésoutQuelconque, LesQuatreLignes)
{
    struct Cas {
        int ligne;
        double v1, v2, v3;
        Résultats attendu;
    };
    // In the last case b − a cos C is 1 − 3.46, below zero. A plain arctangent would give −39.06
    // there, and the angle A has to come out as 140.94.
    const Cas cas[] = {
        {1, 3, 4, 5, {36.87, 53.13, 90.00, 6.00}},       {1, 2, 2, 2, {60.00, 60.00, 60.00, 1.73}},
        {2, 4, 53.13, 36.87, {3.00, 90.00, 5.00, 6.00}}, {3, 4, 3, 53.13, {36.87, 90.00, 5.00, 6.00}},
        {3, 3, 4, 30, {41.81, 108.19, 5.70, 5.70}},      {4, 4, 3, 90, {53.13, 36.87, 5.00, 6.00}},
        {4, 4, 1, 30, {140.94, 9.06, 3.17, 1.00}},
    };
    for (const Cas& c : cas) {
        const auto r = RésoutQuelconque(c.ligne, c.v1, c.v2, c.v3);
        ASSERT_TRUE(r) << c.ligne << " " << c.v1 << " " << c.v2 << " " << c.v3;
        ProcheÀDeuxDécimales(*r, c.attendu, "quelconque");
    }
    // The angles of row 2 given as 53.13 and 36.87 leave exactly 90.
    EXPECT_EQ((*RésoutQuelconque(2, 4, 53.13, 36.87))[1], 90);
}

TEST(RésoutQuelconque, PasDeTriangle)
{
    struct Cas {
        int ligne;
        double v1, v2, v3;
        const char* pourquoi;
    };
    // For row 3 the sine of B is b sin A ÷ a: 3 × 1 ÷ 2 = 1.5 has no angle, and 3 × 1 ÷ 3 = 1
    // makes B a second right angle, which leaves nothing for C.
    const Cas cas[] = {
        {1, 1, 1, 5, "un côté plus long que les deux autres"},
        {1, 1, 2, 3, "triangle plat"},
        {2, 4, 100, 100, "A + B au-delà de 180"},
        {2, 4, 90, 90, "A + B égal à 180"},
        {3, 2, 3, 90, "sinus de B au-dessus de 1"},
        {3, 3, 3, 90, "sinus de B égal à 1"},
        {4, 2, 2, 1e-9, "b − a cos C nul"},
        {4, 4, 3, 180, "angle plat"},
        {1, 1e308, 1e308, 1e308, "périmètre au-delà des doubles"},
    };
    for (const Cas& c : cas) EXPECT_FALSE(RésoutQuelconque(c.ligne, c.v1, c.v2, c.v3).has_value()) << c.pourquoi;
}

}  // namespace
