/*
 * Has the triangle sheets and figures draw onto a SurfaceEnregistrée, then reads back the strokes
 * and texts it recorded. Helpers filter or search that record, and the tests compare positions,
 * fonts and colours with fixed values. The record keeps the order of drawing and several checks
 * index into it, so reordering draw calls can fail a test even when the picture stays the same.
 * The box table is checked without a surface, by index.
 */
#include "mezzalor/FeuillesTriangles.h"
#include "mezzalor/FiguresTriangles.h"

#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The full-width rules (y) and the vertical rule of a sheet.
struct Règles {
    std::vector<double> horizontales;
    std::vector<std::pair<PointSurface, PointSurface>> verticales;
};

// Comparisons are exact and follow the direction of drawing: a full-width rule must start at x = 0
// and end at largeur, and a vertical one must start at y = 0. Fraction bars and root strokes
// therefore drop out. Both lists keep the order of drawing.
Règles RèglesDe(const SurfaceEnregistrée& s, double largeur)
{
    Règles r;
    for (const Tracé& t : s.Tracés()) {
        if (t.genre != GenreTracé::Trait) continue;
        if (t.points[0].x == 0 && t.points[1].x == largeur && t.points[0].y == t.points[1].y)
            r.horizontales.push_back(t.points[0].y);
        if (t.points[0].x == t.points[1].x && t.points[0].y == 0) r.verticales.push_back({t.points[0], t.points[1]});
    }
    return r;
}

// Matches the whole string and returns the first hit in drawing order, or null. The pointer leads
// into the surface's record, so use it before anything else is drawn or forgotten there.
const Tracé* Texte(const SurfaceEnregistrée& s, const std::string& texte)
{
    for (const Tracé& t : s.Tracés())
        if (t.genre == GenreTracé::Texte && t.texte == texte) return &t;
    return nullptr;
}

// Every closing ":" of a formula stands after what its formula draws on the line, clear of the
// end of its fraction bar or root by at least 30 twips: never over them.
void ÉcartDesDeuxPoints(const SurfaceEnregistrée& s)
{
    int vus = 0;
    for (const Tracé& t : s.Tracés()) {
        if (t.genre != GenreTracé::Texte || t.texte != ":") continue;
        ++vus;
        const PointSurface p = t.points[0];
        for (const Tracé& trait : s.Tracés()) {
            if (trait.genre != GenreTracé::Trait || trait.points.size() < 2) continue;
            // Strokes may be drawn in either direction, so both axes are put in order before the
            // window test.
            const double haut = std::min(trait.points[0].y, trait.points[1].y);
            const double bas = std::max(trait.points[0].y, trait.points[1].y);
            const double début = std::min(trait.points[0].x, trait.points[1].x);
            const double fin = std::max(trait.points[0].x, trait.points[1].x);
            // The bars and root strokes of the ":"'s own line that start before it.
            if (haut > p.y + 300 || bas < p.y - 60 || début >= p.x || fin < p.x - 600) continue;
            // For a ":" at x = 5000, a stroke ending at 4970 just passes and one ending at 4980
            // fails. A stroke running on past the ":" fails too, because the window sets no upper
            // limit on its end.
            EXPECT_LE(fin + 30, p.x) << "\":\" at " << p.x << ", " << p.y;
        }
    }
    // Without this count, a sheet that drew no ":" at all would pass, since the loop would have
    // compared nothing.
    EXPECT_GT(vus, 5);
}

TEST(FeuillesTriangles, FeuilleDesTrianglesRectangles)
{
    SurfaceEnregistrée s(827, 284);
    DessineFeuilleRectangle(s);
    const Règles r = RèglesDe(s, LargeurPicture3);
    EXPECT_EQ(r.horizontales, (std::vector<double>{250, 1000, 1800, 2600, 3400}));
    ASSERT_EQ(r.verticales.size(), 1u);
    EXPECT_EQ(r.verticales[0].first, (PointSurface{2650, 0}));
    // The vertical rule runs on to 4250, below the last horizontal one at 3400, so this sheet has
    // a fifth row that no rule closes.
    EXPECT_EQ(r.verticales[0].second, (PointSurface{2650, 4250}));
    const Tracé* données = Texte(s, "Données");
    ASSERT_NE(données, nullptr);
    EXPECT_TRUE(données->police.gras && données->police.italique);
    EXPECT_EQ(données->police.taille, 10);
    const Tracé* ligne1 = Texte(s, "; S =");
    ASSERT_NE(ligne1, nullptr);
    EXPECT_FALSE(ligne1->police.gras);
    EXPECT_EQ(ligne1->points[0], (PointSurface{9200, 500}));
    // The exponents are 6 points, raised over their numerator or the line, each over its own
    // letter, clear of the signs between them.
    std::vector<PointSurface> exposantsLigne4;
    for (const Tracé& t : s.Tracés())
        if (t.genre == GenreTracé::Texte && t.texte == "2" && t.points[0].y == 2880) {
            EXPECT_EQ(t.police.taille, 6);
            exposantsLigne4.push_back(t.points[0]);
        }
    // Compares the order of drawing as well as the places: the exponent at 3415 must be recorded
    // before the one at 3770.
    EXPECT_EQ(exposantsLigne4, (std::vector<PointSurface>{{3415, 2880}, {3770, 2880}}));
    ÉcartDesDeuxPoints(s);
    // The six leading spaces are part of the drawn text, and they keep this search from finding
    // the plain "2" exponents.
    EXPECT_EQ(Texte(s, "      2")->points[0].y, 1100);
    // The denominators come before the exponents: still 10 points.
    EXPECT_EQ(Texte(s, "cos A")->police.taille, 10);
    EXPECT_EQ(Texte(s, "cos A")->points[0], (PointSurface{5550, 1450}));
}

TEST(FeuillesTriangles, FeuilleDesTrianglesQuelconques)
{
    SurfaceEnregistrée s(810, 300);
    DessineFeuilleQuelconque(s);
    const Règles r = RèglesDe(s, LargeurPicture4);
    EXPECT_EQ(r.horizontales, (std::vector<double>{250, 1400, 2100, 2800, 3500}));
    ASSERT_EQ(r.verticales.size(), 1u);
    // Here the vertical rule stops on the last horizontal one, at 3500, so the sheet has four
    // closed rows.
    EXPECT_EQ(r.verticales[0].second, (PointSurface{2930, 3500}));
    ASSERT_NE(Texte(s, "(formule de Héron)."), nullptr);
    EXPECT_EQ(Texte(s, "(formule de Héron).")->points[0], (PointSurface{6000, 1000}));
    ASSERT_NE(Texte(s, "S ="), nullptr);
    EXPECT_EQ(Texte(s, "S =")->points[0], (PointSurface{3200, 1050}));
    ÉcartDesDeuxPoints(s);
    // The root of A: five lines around its fraction.
    const auto& t = s.Tracés();
    // The genre is tested first, so points are read only from strokes. The checks below use
    // offsets from this hit, which means the five lines of the root must be recorded one after the
    // other.
    const auto racine = std::find_if(t.begin(), t.end(), [](const Tracé& tr) {
        return tr.genre == GenreTracé::Trait && tr.points[0] == PointSurface{3900, 500};
    });
    ASSERT_NE(racine, t.end());
    EXPECT_EQ(racine[1].points[1], (PointSurface{4025, 850}));
    EXPECT_EQ(racine[4].points[0], (PointSurface{4100, 650}));
    EXPECT_EQ(racine[4].points[1], (PointSurface{5150, 650}));
    for (const Tracé& tr : t) {
        if (tr.genre == GenreTracé::Texte) {
            EXPECT_EQ(tr.police.taille, 10) << tr.texte;
        }
    }
}

TEST(FeuillesTriangles, TableDesBoîtes)
{
    EXPECT_EQ(BoîteDeTriangle(17).Left, 11280);
    EXPECT_EQ(BoîteDeTriangle(29).Left, 11380);
    EXPECT_EQ(BoîteDeTriangle(23).Left, 10980);
    EXPECT_EQ(BoîteDeTriangle(36).Top, 1000);
    EXPECT_EQ(BoîteDeTriangle(36).Left, 5280);
    EXPECT_EQ(BoîteDeTriangle(35).Top, 480);
    EXPECT_EQ(BoîteDeTriangle(18).Top, 2900);
    EXPECT_EQ(BoîteDeTriangle(0).Width, 855);
    EXPECT_EQ(BoîteDeTriangle(30).Width, 555);
    int connues = 0;
    for (int i = 0; i < NombreBoîtesTriangles; ++i) {
        const BoîteTriangle& b = BoîteDeTriangle(i);
        EXPECT_EQ(b.BackColor, b.connue ? CouleurSystèmeFenêtre : CouleurSystèmeInfoFond) << i;
        connues += b.connue;
        // Only boxes 0 to 2 and 30 to 32 start with real values; they agree with a 3-4-5 triangle,
        // as the arctangent of 4/3 is 53.13 degrees.
        EXPECT_EQ(b.texteCréation, i % 30 == 0 ? "4.00" : i % 30 == 1 ? "53.13" : i % 30 == 2 ? "3.00" : "99999999")
            << i;
    }
    // Only the total of 22 is compared, so a known box moved from one sheet to the other would not
    // show here.
    EXPECT_EQ(connues, 10 + 12);
    // Every row of a sheet holds each quantity once.
    for (int première : {0, 6, 12, 18, 24, 30, 37, 44, 51}) {
        std::set<Grandeur> vues;
        const int taille = première < 30 ? 6 : 7;
        for (int i = première; i < première + taille; ++i) vues.insert(BoîteDeTriangle(i).grandeur);
        EXPECT_EQ(static_cast<int>(vues.size()), taille) << première;
    }
}

TEST(FiguresTriangles, AngleDroitEtAigu)
{
    struct Cas {
        double a, b;
        PointSurface A, B;
    };
    // The expected points fit a scale that is the smaller of 1700 / a and 1500 / b, with C fixed.
    // For a = 4 and b = 3 that is 425, so B lies 1700 above C and A lies 1275 to its right.
    const Cas cas[] = {{4, 3, {1775, 2000}, {500, 300}}, {3, 4, {2000, 2000}, {500, 875}}, {2, 2, {2000, 2000}, {500, 500}}};
    for (const Cas& c : cas) {
        const auto s = SommetsAngleDroit(c.a, c.b);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->A, c.A);
        EXPECT_EQ(s->B, c.B);
        EXPECT_EQ(s->C, (PointSurface{500, 2000}));
    }
    EXPECT_FALSE(SommetsAngleDroit(0, 0));
    EXPECT_FALSE(SommetsAngleDroit(-1, 0));

    SurfaceEnregistrée p(177, 161);
    ASSERT_TRUE(FigureAngleDroit(p, 4, 3));
    const auto& t = p.Tracés();
    // In order of recording: one entry, the three sides, the two strokes of the right-angle mark,
    // then six letters. The indexes 1, 4, 6 and 11 below depend on this.
    ASSERT_EQ(t.size(), 1u + 3 + 2 + 6);
    EXPECT_EQ(t[1].couleur, 16711680u);  // side a, B to C
    EXPECT_EQ(t[1].points[0], (PointSurface{500, 300}));
    EXPECT_EQ(t[4].points[0], (PointSurface{500, 1850}));
    const Tracé& lettreB = t[6];
    EXPECT_EQ(lettreB.texte, "B");
    EXPECT_EQ(lettreB.points[0], (PointSurface{350, 150}));
    EXPECT_EQ(lettreB.couleur, 255u);
    EXPECT_EQ(t[11].texte, "c");
    EXPECT_EQ(t[11].points[0], (PointSurface{(500 + 1775) / 2.0, (2000 + 300) / 2.0 - 200}));
    EXPECT_EQ(t[11].couleur, 65280u);
    EXPECT_TRUE(lettreB.police.gras && lettreB.police.italique);
    EXPECT_EQ(lettreB.police.taille, 8);

    const auto aigu = SommetsAigu(2, 2, 60);
    ASSERT_TRUE(aigu);
    // With b = 2 spread over 1700 the scale is 850. From C at (500, 2000), B is then at 500 + 2 ×
    // 850 × cos 60° = 1350 and 2000 − 2 × 850 × sin 60° = 527.76.
    EXPECT_NEAR(aigu->B.x, 1350.00, 0.005);
    EXPECT_NEAR(aigu->B.y, 527.76, 0.005);
    EXPECT_EQ(aigu->A, (PointSurface{2200, 2000}));
    EXPECT_FALSE(SommetsAigu(2, 0, 60));
    // Empties the record; otherwise the twelve entries of the first figure would be counted with
    // the second.
    p.Oublie();
    ASSERT_TRUE(FigureAigu(p, 2, 2, 60));
    EXPECT_EQ(p.Tracés().size(), 1u + 3 + 6);  // no right-angle mark
}

}  // namespace
