/*
 * Draws the axes, the curves and the legend on a surface that records each stroke, then checks the
 * strokes' places in twips, and the text read back from a position and a colour. The fixture holds
 * the surface and the settings, and its helpers sort the recording by kind, colour and direction.
 * Strokes add up on the surface, so a test that draws twice calls Oublie in between.
 */
#include "browser/TraceCourbe.h"

#include "socle/Nombres.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The picture of the window's design size: 14 940 × 9 120 twips, 996 × 608 pixels.
struct Tracé_ : ::testing::Test {
    SurfaceEnregistrée s{996, 608};
    ParamètresRégulation p;
    double L() const { return s.ScaleWidth(); }
    double H() const { return s.ScaleHeight(); }

    std::vector<const Tracé*> Traits(Couleur couleur) const
    {
        // The pointers lead into the surface's own recording: use them before Oublie or any
        // further drawing, and ask again afterwards.
        std::vector<const Tracé*> traits;
        for (const Tracé& t : s.Tracés())
            if (t.genre == GenreTracé::Trait && t.couleur == couleur) traits.push_back(&t);
        return traits;
    }
    // The vertical lines of the outside temperatures.
    std::vector<const Tracé*> Verticales() const
    {
        // The horizontal lines share this colour; equal x at both ends tells the vertical ones
        // apart.
        std::vector<const Tracé*> v;
        for (const Tracé* t : Traits(CouleurGrilleCourbe))
            if (t->points[0].x == t->points[1].x) v.push_back(t);
        return v;
    }
    std::map<std::string, PointSurface> Textes() const
    {
        // A text written twice keeps its first position, since emplace does not replace an
        // existing key.
        std::map<std::string, PointSurface> textes;
        for (const Tracé& t : s.Tracés())
            if (t.genre == GenreTracé::Texte) textes.emplace(t.texte, t.points[0]);
        return textes;
    }
};

}  // namespace

TEST(TaillePictureCourbe, DepuisLaFenêtre)
{
    // The window loses 330 twips in width and 900 in height: 15 270 − 330 = 14 940 and 10 020 −
    // 900 = 9 120.
    const TaillePictureCourbe t = TaillePicture(15270, 10020);
    EXPECT_DOUBLE_EQ(t.largeur, 14940);
    EXPECT_DOUBLE_EQ(t.hauteur, 9120);
}

TEST_F(Tracé_, LAxeExtérieurUneLigneParDegré)
{
    TracéAxes(s, p);
    const auto verticales = Verticales();
    ASSERT_EQ(verticales.size(), 30u);
    // From -11 to 18 there are 29 degrees but 30 lines, and the width is shared by 30: (14 940 −
    // 600) / 30 = 478 twips, which leaves one free step right of the last line.
    const double échelle = (L() - 600) / 30;
    for (std::size_t i = 0; i < verticales.size(); ++i) {
        EXPECT_NEAR(verticales[i]->points[0].x, 600 + static_cast<double>(i) * échelle, 1e-9) << i;
        EXPECT_DOUBLE_EQ(verticales[i]->points[0].y, i == 0 ? 0 : 200) << i;
        EXPECT_DOUBLE_EQ(verticales[i]->points[1].y, H() - 500) << i;
        EXPECT_EQ(verticales[i]->largeur, i == 0 ? 2 : 1) << i;
    }
    const auto textes = Textes();
    for (const auto& [v, décalage] : std::vector<std::pair<int, double>>{{-11, 110}, {-5, 60}, {0, 80}, {5, 80}, {-9, 60}, {15, 120}, {18, 120}}) {
        std::string texte = std::to_string(v);
        // Labels from 0 up carry a leading space, which also keeps the outside " 0" apart from the
        // water axis's "0" among the recorded texts.
        if (v >= 0) texte.insert(texte.begin(), ' ');
        ASSERT_TRUE(textes.contains(texte)) << texte;
        EXPECT_NEAR(textes.at(texte).x, 600 + (v + 11) * échelle - décalage, 1e-9) << texte;
        EXPECT_DOUBLE_EQ(textes.at(texte).y, H() - 500) << texte;
    }
    EXPECT_TRUE(textes.contains("T e m p é r a t u r e   e x t é r i e u r e  ( ° C )"));
    EXPECT_TRUE(textes.contains("T e m p é r a t u r e   d ' e a u  ( ° C )"));

    s.Oublie();
    // Two degrees more at the warm end add two lines: -11 to 20 makes 32.
    p.Textes[ParamètreTaNch] = "20";
    TracéAxes(s, p);
    EXPECT_EQ(Verticales().size(), 32u);
}

TEST_F(Tracé_, LaGrilleDesTempératuresDEau)
{
    TracéAxes(s, p);
    // 100 °C take the height less 800 twips: 8 320 / 100 = 83.2 twips per degree, so 60 °C lies at
    // 9 120 − 600 − 4 992 = 3 528.
    const double échelleY = (H() - 800) / 100;
    const double dernierX = Verticales().back()->points[0].x;
    int pleines = 0, pointillées = 0;
    for (const Tracé* t : Traits(CouleurGrilleCourbe)) {
        // Water lines are horizontal and start at 500; the others are passed over.
        if (t->points[0].y != t->points[1].y || t->points[0].x != 500) continue;
        const double j = std::round((H() - 600 - t->points[0].y) / échelleY);
        EXPECT_DOUBLE_EQ(t->points[1].x, j == 0 ? L() : dernierX) << j;
        const bool dizaine = static_cast<int>(j) % 10 == 0;
        EXPECT_EQ(t->largeur, dizaine ? 2 : 1) << j;
        EXPECT_EQ(t->style, dizaine ? StyleTrait::Plein : StyleTrait::Pointillés) << j;
        ++(dizaine ? pleines : pointillées);
    }
    // The axis lies at 0 °C like the first ten's line, so both count there; 0 to 100 then gives 11
    // tens and 90 dotted lines.
    EXPECT_EQ(pleines, 1 + 11) << "l'axe, puis les dizaines";
    EXPECT_EQ(pointillées, 90);
    const auto textes = Textes();
    for (const auto& [étiquette, x] : std::vector<std::pair<std::string, double>>{{"0", 350}, {"10", 250}, {"90", 250}, {"100", 180}}) {
        ASSERT_TRUE(textes.contains(étiquette)) << étiquette;
        EXPECT_DOUBLE_EQ(textes.at(étiquette).x, x) << étiquette;
        EXPECT_NEAR(textes.at(étiquette).y, H() - 600 - LitNombre(étiquette) * échelleY - 110, 1e-9) << étiquette;
    }
}

TEST_F(Tracé_, SansÉtendueRienQueLesAxes)
{
    // The far end equals the outside base temperature, so the span is 0 and reading a position
    // gives an empty text.
    p.Textes[ParamètreTaNch] = "-11";
    TracéAxes(s, p);
    EXPECT_TRUE(Verticales().empty());
    EXPECT_EQ(Traits(CouleurGrilleCourbe).size(), 1u + 101u) << "l'axe et les lignes d'eau";
    EXPECT_EQ(LectureCourbe(700, 1000, CouleurDépartCourbe, L(), H(), p), "");
}

TEST_F(Tracé_, LesCourbesEtLaLégende)
{
    RésultatCourbe r;
    r.issue = IssueCourbe::Calculée;
    r.Étendue = 3;
    // The third point is marked as not computed: the second stroke runs straight from -10 to -8.
    r.points = {{-11, 60, 45, true}, {-10, 58, 44, true}, {-9, 56, 43, false}, {-8, 54, 42, true}};
    r.légende[0] = "Température ambiante de référence : 20°C";
    r.légende[8] = "Pente de régulation : 1.38";
    TracéCourbe(s, r, 0x00E0E0E0);
    const auto départ = Traits(CouleurDépartCourbe);
    ASSERT_EQ(départ.size(), 2u) << "le pas non calculé est sauté";
    // A span of 3 has four points, so the width is shared by 4: 14 340 / 4 = 3 585 twips a degree.
    const double échelleY = (H() - 800) / 100, échelleX = (L() - 600) / 4;
    EXPECT_DOUBLE_EQ(départ[0]->points[0].x, 600);
    EXPECT_NEAR(départ[0]->points[0].y, H() - 600 - 60 * échelleY, 1e-9);
    EXPECT_NEAR(départ[1]->points[0].x, 600 + échelleX, 1e-9);
    EXPECT_NEAR(départ[1]->points[1].x, 600 + 3 * échelleX, 1e-9);
    EXPECT_EQ(départ[0]->largeur, 5);
    EXPECT_EQ(Traits(CouleurRetourCourbe).size(), 2u);
    const auto textes = Textes();
    EXPECT_EQ(textes.size(), 2u) << "les lignes absentes ne sont pas écrites";
    EXPECT_DOUBLE_EQ(textes.at("Pente de régulation : 1.38").y, 2150);
    EXPECT_DOUBLE_EQ(textes.at("Pente de régulation : 1.38").x, L() - 4100);
    const auto boîte = std::find_if(s.Tracés().begin(), s.Tracés().end(), [](const Tracé& t) { return t.genre == GenreTracé::BoîtePleine; });
    ASSERT_NE(boîte, s.Tracés().end());
    EXPECT_EQ(boîte->couleur, 0x00E0E0E0u);

    // The points and the legend are still filled in; the outcome alone stops the drawing.
    s.Oublie();
    r.issue = IssueCourbe::SansRadiateur;
    TracéCourbe(s, r, 0);
    EXPECT_TRUE(s.Tracés().empty());
}

TEST_F(Tracé_, LaLectureSousLePointeur)
{
    const double échelleY = (H() - 800) / 100;
    const double y60 = H() - 600 - 60 * échelleY;
    EXPECT_EQ(LectureCourbe(600, y60, CouleurDépartCourbe, L(), H(), p), "Tex : -11.0°C ; To : 60°C");
    // Lower on the picture means colder: two degrees below the 60 °C line reads 58, and the colour
    // chooses "T" instead of "To".
    EXPECT_EQ(LectureCourbe(600, y60 + 2 * échelleY, 0x00FF0000, L(), H(), p), "Tex : -11.0°C ; T : 58°C");
    const double échelleX = (L() - 600) / 30;
    // 11.5 steps of 478 twips from the origin: -11 + 11.5 = 0.5, so positions between two lines
    // are read too.
    EXPECT_EQ(LectureCourbe(600 + 11.5 * échelleX, y60, CouleurDépartCourbe, L(), H(), p), "Tex : 0.5°C ; To : 60°C");
    EXPECT_EQ(LectureCourbe(600, y60, CouleurGrilleCourbe, L(), H(), p), "");
    EXPECT_EQ(LectureCourbe(600, y60, 0x00FFFFFF, L(), H(), p), "");
}
