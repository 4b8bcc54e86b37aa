/*
 * Draws the heating curve of a sized radiator on a recording surface and reads the result back
 * from the recorded lines and texts. `SetUp` fills the window state for water at 65/50 °C, a room
 * at 20 °C and an outside design temperature of -11 °C; `TracéGraphique` draws from that state,
 * and the helpers pick lines by colour and texts by their beginning. Further tests cover the cases
 * without a curve, the message shown before any sizing, and the reading under the mouse.
 */
#include "EtatTessivarEssai.h"

#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The picture as the window lays it out: 15 210 × 8 730 twips at 15 twips a pixel.
class Courbe : public ÉtatEssai {
protected:
    void SetUp() override
    {
        Charge({ModèleEssai{}});
        // The first three values match the boxes below: flow 65, return 50, room 20. `Conditions`
        // left at zero means that nothing has been sized yet.
        état.Conditions = {65, 50, 20, 1500, 86};
        état.TextTex = "-11";
        état.TextTa = "20";
        état.TextTo = "65";
        état.TextT = "50";
        état.TextEmission = "1000";
        état.Text1[10] = "1.3";
        état.TextDébit = "57.333";
        état.TextRadiateur = "22 - Modèle A";
    }

    // The pointers lead into the picture's own list, so use them before the next drawing or
    // `Oublie`.
    std::vector<const Tracé*> Traits(Couleur couleur) const
    {
        std::vector<const Tracé*> t;
        for (const Tracé& tr : picture.Tracés())
            if (tr.genre == GenreTracé::Trait && tr.couleur == couleur) t.push_back(&tr);
        return t;
    }
    // Gives the first text with this beginning, or null; a short beginning such as "0" may match
    // the wrong label.
    const Tracé* Texte(const std::string& début) const
    {
        for (const Tracé& tr : picture.Tracés())
            if (tr.genre == GenreTracé::Texte && tr.texte.starts_with(début)) return &tr;
        return nullptr;
    }
    // The water temperature at the height y of the chart.
    double Température(double y) const { return (H - 600 - y) / ((H - 800) / 100); }

    SurfaceEnregistrée picture{1014, 582};
    const double H = 582 * 15;
};

TEST_F(Courbe, GrilleEtÉtiquettes)
{
    état.TracéGraphique(picture);
    EXPECT_TRUE(état.EstVisible(ContrôleTessivar::Picture3));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Frame1));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Text2));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Command1_0));
    int verticales = 0;
    // Blue also serves the return curve, so grid lines are told apart by being vertical and ending
    // at H - 500. Each degree from -11 to 20 has one: 32.
    for (const Tracé* t : Traits(CouleurBleue))
        if (t->points[0].x == t->points[1].x && t->points[1].y == H - 500) ++verticales;
    EXPECT_EQ(verticales, 32);
    ASSERT_NE(Texte("-11"), nullptr);
    EXPECT_EQ(Texte("-11")->points[0].x, 600 - 110);
    ASSERT_NE(Texte(" 20"), nullptr);
    EXPECT_EQ(Texte(" 20")->points[0].x, 600 + 31 * (15210 - 600) / 32.0 - 120);
    ASSERT_NE(Texte("100"), nullptr);
    EXPECT_EQ(Texte("100")->points[0].x, 180);
    // Looks for the exact text, as other labels may begin with "0".
    const auto zéro = std::find_if(picture.Tracés().begin(), picture.Tracés().end(),
                                   [](const Tracé& t) { return t.genre == GenreTracé::Texte && t.texte == "0"; });
    ASSERT_NE(zéro, picture.Tracés().end());
    EXPECT_EQ(zéro->points[0].x, 350);
    EXPECT_EQ(zéro->points[0].y, H - 600 - 110);
    const Tracé* titre = Texte("T e m p é r a t u r e   d ' e a u  ( ° C )");
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->angle, 90);
    EXPECT_EQ(titre->police.taille, 8);
    EXPECT_NE(Texte("T e m p é r a t u r e   e x t é r i e u r e  ( ° C )"), nullptr);
    const bool pointillés = std::any_of(picture.Tracés().begin(), picture.Tracés().end(),
                                        [](const Tracé& t) { return t.style == StyleTrait::Pointillés; });
    EXPECT_TRUE(pointillés);
}

TEST_F(Courbe, TempératuresDeDépartEtDeRetour)
{
    état.TracéGraphique(picture);
    const auto départ = Traits(CouleurRouge);
    const auto retour = Traits(CouleurBleue);
    ASSERT_EQ(départ.size(), 31u);
    // −10 °C is the first graduation after the design point, 5 °C the sixteenth.
    EXPECT_NEAR(Température(départ[0]->points[1].y), 63.331, 1e-3);
    EXPECT_NEAR(Température(départ[15]->points[1].y), 44.794, 1e-3);
    // The curve starts from the entered 65 itself; the formula above would give about 64.5 there.
    EXPECT_NEAR(Température(départ[0]->points[0].y), 65, 1e-9);
    EXPECT_NEAR(Température(départ[30]->points[1].y), 20, 1e-9);
    std::vector<const Tracé*> courbeRetour;
    // Leaves out the other blue lines: verticals, horizontals and whatever starts left of the axis
    // at 600.
    for (const Tracé* t : retour)
        if (t->points[0].x != t->points[1].x && t->points[0].x >= 600 && t->points[0].y != t->points[1].y)
            courbeRetour.push_back(t);
    ASSERT_EQ(courbeRetour.size(), 31u);
    EXPECT_NEAR(Température(courbeRetour[0]->points[1].y), 48.815, 1e-3);
    EXPECT_NEAR(Température(courbeRetour[15]->points[1].y), 37.536, 1e-3);
    EXPECT_NEAR(Température(courbeRetour[30]->points[1].y), 20, 1e-9);
}

TEST_F(Courbe, Légende)
{
    état.TracéGraphique(picture);
    ASSERT_NE(Texte("Pente de régulation : "), nullptr);
    // The slope is (65 - 20) / (20 + 11) = 45 / 31, shown as 1.45.
    EXPECT_EQ(Texte("Pente de régulation : ")->texte, "Pente de régulation : 1.45");
    EXPECT_EQ(Texte("Température ambiante de référence")->texte, "Température ambiante de référence : 20°C");
    EXPECT_EQ(Texte("Radiateur Marque")->texte, "Radiateur Marque : Ardental");
    EXPECT_EQ(Texte("Modèle : ")->texte, "Modèle : Panneau");
    EXPECT_EQ(Texte("Référence")->texte, "Référence : 22 - Modèle A");
    EXPECT_EQ(Texte("Exposant")->texte, "Exposant radiateur (m) : 1.3");
    EXPECT_EQ(Texte("Pente")->points[0].x, 15210 - 4200 + 100);
    EXPECT_EQ(Texte("Pente")->points[0].y, 1550);

    picture.Oublie();
    état.séparateurs.décimal = ",";
    état.TracéGraphique(picture);
    EXPECT_EQ(Texte("Pente de régulation : ")->texte, "Pente de régulation : 1,45");

    picture.Oublie();
    // A room temperature of 0 is written as an empty number, though the legend is still drawn.
    état.TextTa = "0";
    état.TracéGraphique(picture);
    EXPECT_EQ(Texte("Température ambiante de référence")->texte, "Température ambiante de référence : °C");
}

TEST_F(Courbe, SansPointFiniNiCourbeNiLégende)
{
    struct Cas {
        std::string ÉtatTessivar::*boîte;
        std::string texte;
    };
    // Water returning or leaving at room temperature, no water flow, and a room as cold as the
    // design outside temperature or colder: none of them gives a usable curve.
    const Cas cas[] = {{&ÉtatTessivar::TextT, "20"},    {&ÉtatTessivar::TextTo, "20"},
                       {&ÉtatTessivar::TextDébit, ""},  {&ÉtatTessivar::TextTa, "-11"},
                       {&ÉtatTessivar::TextTa, "-15"}};
    for (const Cas& c : cas) {
        // Restores the boxes, since each case spoils one and must not pass it on to the next.
        SetUp();
        picture.Oublie();
        état.*c.boîte = c.texte;
        état.TracéGraphique(picture);
        EXPECT_TRUE(Traits(CouleurRouge).empty()) << c.texte;
        EXPECT_EQ(Texte("Pente"), nullptr) << c.texte;
        EXPECT_NE(Texte("100"), nullptr) << c.texte;  // the frame and the grid are there
    }
}

TEST_F(Courbe, AvantToutDimensionnementLeMessage)
{
    // The boxes stay filled, so the empty `Conditions` alone bring the message. Option2 falls back
    // to 0 and the picture is neither drawn on nor shown.
    état.Conditions = {};
    état.Option2 = 2;
    état.TracéGraphique(picture);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte,
              "Il faut commencer par calculer le nombre d'éléments nécessaires dans le modèle choisi.");
    EXPECT_TRUE(picture.Tracés().empty());
    EXPECT_EQ(état.Option2, 0);
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Picture3));
}

TEST_F(Courbe, LectureSousLaSouris)
{
    état.séparateurs.décimal = ",";
    état.TracéGraphique(picture);
    const double sx = (15210 - 600) / 32.0;
    const double sy = (H - 800) / 100;
    // Eleven steps right of -11 is 0 °C outside, and 50 steps below the top at 100 is 50 °C of
    // water.
    EXPECT_EQ(état.Picture3_MouseMove(600 + 11 * sx, 200 + 50 * sy), "Tex : 0,0°C ; To : 50,0°C");
    EXPECT_EQ(état.Picture3_MouseMove(600 + 11 * sx, 200 + 50 * sy), std::nullopt);  // same place
    // An empty text clears the reading, whereas `nullopt` above means nothing has changed. These
    // points lie left of, above and below the plot.
    EXPECT_EQ(état.Picture3_MouseMove(540, 2000), "");
    EXPECT_EQ(état.Picture3_MouseMove(2000, 140), "");
    EXPECT_EQ(état.Picture3_MouseMove(2000, H - 540), "");
    // With the room colder than -11 °C, even a point inside the plot has no reading.
    état.TextTa = "-12";
    EXPECT_EQ(état.Picture3_MouseMove(2000, 2000), "");
}

}  // namespace
