#include "reports/ModelesPompe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <unistd.h>

TEST(HM_PompeSelonRegul, TableDesModes)
{
    struct Cas {
        int mode;
        double q, r, attendu;
    };
    // Nominal point 1 000 l/h, 1 500 DaPa.
    const Cas cas[] = {
        {0, 0, 0.5, 1470},         {0, 2000, 1, 1470},          // constant, the floor never higher
        {1, 2000, 0.5, 1762.5},    {1, 0, 0, 0},                // capped at 1.35 · Qn; r 0: nothing at Q 0
        {1, 300, 1, 1500},         {2, 700, 1, 1500},           // r 1: Hn at every flow
        {3, 0, 1, 1500},           {2, 500, 0.5, 937.5},
        {3, 1000, 0.5, 1500},      {4, 0, 0.5, 525},            // delta-T: the floor 0.35 · Hn
        {4, 1000, 0.5, 1500},      {5, 0, 0, 0},
        {5, 1000, 0.2, 1500},      {6, 2000, 0.5, 3075},        // not capped
        {6, 0, 0.5, 975},          {7, 0, 0.5, 1500},           // an unknown mode: Hn
        {-1, 500, 0, 1500},        {1, -500, 0.5, 525},        // negative x, held by the floor
    };
    for (const Cas& c : cas) {
        EXPECT_NEAR(HM_PompeSelonRegul(c.q, c.mode, c.r, 1000, 1500), c.attendu, 1e-9)
            << "mode " << c.mode << " Q " << c.q << " r " << c.r;
    }
    // Beyond 1.35 · Qn modes 1 to 5 stay where they were; mode 6 keeps rising.
    for (int mode = 1; mode <= 5; ++mode) {
        EXPECT_DOUBLE_EQ(HM_PompeSelonRegul(1350, mode, 0.3, 1000, 1500), HM_PompeSelonRegul(5000, mode, 0.3, 1000, 1500));
    }
    EXPECT_GT(HM_PompeSelonRegul(5000, 6, 0.3, 1000, 1500), HM_PompeSelonRegul(1350, 6, 0.3, 1000, 1500));
    // A nominal flow of 0 or less counts as 1 l/h.
    EXPECT_DOUBLE_EQ(HM_PompeSelonRegul(1, 1, 0, 0, 1500), 1500);
    EXPECT_DOUBLE_EQ(HM_PompeSelonRegul(1, 1, 0, -20, 1500), 1500);
}

TEST(PointsFonctionnement, PartsDeCharge)
{
    struct Cas {
        double f;
        int mode;
        double kf, qr, hr;
    };
    const Cas cas[] = {
        {1.0, 3, 0.0015, 1000, 1500},
        {0.8, 3, 0.0015 / std::pow(0.8, 1.5), 737.5, 1140.20},
        {0.4, 3, 0.0015 / std::pow(0.4, 1.5), 375, 833.80},
        {0.2, 3, 0.0015 / std::pow(0.2, 1.5), 212.5, 757.29},
        {1.0, 0, 0.0015, 987.5, 1462.73},
        {0.8, 1, 0.0015 / std::pow(0.8, 1.5), 800, 1341.64},
    };
    for (const Cas& c : cas) {
        const PointsFonctionnement p = CalculePointsFonctionnement(c.f, c.mode, 0.5, 1000, 1500);
        EXPECT_NEAR(p.kf, c.kf, 1e-12) << c.f;
        EXPECT_NEAR(p.Qr, c.qr, 1e-6) << c.f << " mode " << c.mode;
        EXPECT_NEAR(p.Hr, c.hr, 0.005) << c.f << " mode " << c.mode;
        EXPECT_NEAR(p.Qt, c.f * 1000, 1e-9);
        EXPECT_NEAR(p.Ht, 1500 * std::sqrt(c.f), 1e-9);  // the theoretical point: Hn · √f
    }
}

TEST(TrouverIntersection, PasEtLimites)
{
    // Every sample is a multiple of the step, up to 1.3 · Qn (the 104th sample included).
    EXPECT_NEAR(TrouverIntersection(6, 0.5, 0, 1000, 1500), 12.5, 1e-9);        // network flat: smallest pump head first
    EXPECT_NEAR(TrouverIntersection(0, 0.5, 1e-9, 1000, 1500), 1300, 1e-6);    // never reached: the last sample
    EXPECT_NEAR(TrouverIntersection(0, 0.5, 5, 1000, 1500), 12.5, 1e-9);     // steep network: the first sample
    // Every gap at 999 999 DaPa or more: 0.
    EXPECT_EQ(TrouverIntersection(0, 0.5, 1e12, 1000, 1500), 0);
    // A nominal flow that gives no step.
    EXPECT_EQ(TrouverIntersection(3, 0.5, 0.0015, 0, 1500), 0);
    EXPECT_EQ(TrouverIntersection(3, 0.5, 0.0015, -5, 1500), 0);
    EXPECT_EQ(TrouverIntersection(3, 0.5, 0.0015, std::nan(""), 1500), 0);
}

// Nominal flows of damaged files whose step qn / 80 is not a positive number (1E-322 underflows to
// 0) or whose limit 1.3 · qn passes the largest double: the chart is drawn without an intersection,
// and drawn at all. Each runs in a child that an alarm ends should the search never finish.
TEST(TrouverIntersectionDeathTest, DébitSansPasPositif)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const double qn : {1e-322, 4.9e-324, 1.7e308, 1.5e308}) {
        EXPECT_EXIT(
            {
                alarm(5);
                const double q = TrouverIntersection(3, 0.5, 0.0015, qn, 1500);
                std::_Exit(q == 0 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << qn;
    }
    // A tiny step that still is positive samples as usual: on a flat network, its first sample.
    EXPECT_DOUBLE_EQ(TrouverIntersection(6, 0.5, 0, 1e-300, 1500), 1e-300 / 80);
}

TEST(PointIntersectionLignes, Cas)
{
    const PointPlan a = PointIntersectionLignes(0, 0, 10, 6, 0, 6, 10, 0);  // crossing diagonals
    EXPECT_NEAR(a.x, 5, 1e-9);
    EXPECT_NEAR(a.y, 3, 1e-9);
    const PointPlan b = PointIntersectionLignes(4, 0, 4, 9, 0, 7, 8, 7);  // vertical and horizontal
    EXPECT_EQ(b.x, 4);
    EXPECT_EQ(b.y, 7);
    // Parallel lines: the denominator 0.00001.
    const PointPlan c = PointIntersectionLignes(0, 0, 1, 1, 0, 1, 1, 2);
    EXPECT_NEAR(c.x, 100000, 1e-3);
    EXPECT_NEAR(c.y, 100000, 1e-3);
    // Lines given right to left.
    const PointPlan d = PointIntersectionLignes(10, 6, 0, 0, 10, 0, 0, 6);
    EXPECT_NEAR(d.x, 5, 1e-9);
    EXPECT_NEAR(d.y, 3, 1e-9);
}

TEST(ModesRégulation, TextesEtInfoBulles)
{
    EXPECT_EQ(TexteModeRégulation(3), "Quadratique Énergétique (recommandé RT)");
    EXPECT_EQ(InfoBulleModeRégulation(5), "AutoAdapt / Intelligent.");
    EXPECT_EQ(TexteModeRégulation(6), "DPD Aval Constante");
    EXPECT_EQ(TexteModeRégulation(7), "");
    EXPECT_EQ(InfoBulleModeRégulation(-1), "");
}
