// What the result boxes, the message area and the curve show when one calculation follows
// another: the current calculation's values, or nothing, and a word on what failed; never a
// value or a message left by an earlier run.
#include "EtatTessivarEssai.h"

#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

namespace {

const std::string CRLF = "\r\n";

class RésultatsCourants : public ÉtatEssai {
protected:
    void SetUp() override
    {
        Charge({ModèleEssai{}});
        état.Option2_Click(0);
        ASSERT_EQ(état.TextRadiateur, "22 - Modèle A");
        ASSERT_EQ(état.TextDébit, "88.9");
    }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (const Tracé& tr : courbe.Tracés())
            if (tr.genre == GenreTracé::Texte) t.push_back(tr.texte);
        return t;
    }
    bool ContientTexte(const std::string& texte) const
    {
        for (const std::string& t : Textes())
            if (t == texte) return true;
        return false;
    }
    SurfaceEnregistrée courbe{1014, 582};
};

// "Calcul divers" after a flow chosen on the potentiometer: the flow box shows the flow the
// room temperature is computed with, the count's, not the one chosen before.
TEST_F(RésultatsCourants, CalculDiversAprèsUnDébitChoisiMontreLeDébitDuCalcul)
{
    état.Option2_Click(1);
    état.Option5 = {false, false, true};
    état.Option5_Click(2);
    état.HScroll1_Change(57);
    ASSERT_EQ(état.TextDébit, " 57");
    ASSERT_EQ(état.Text2.find("Calcul hors limites."), std::string::npos);

    état.Option4 = {true, false};
    état.Option4_Click(0);
    état.HScroll1_Change(60);  // the supply temperature: the room temperature is computed again
    EXPECT_EQ(état.TextDébit, "88.9");
    EXPECT_NEAR(LitNombre(état.TextEmission), 1.16335885 * 88.9 * (60 - LitNombre(état.TextT)), 6);
}

// After "Calcul hors limites." a calculation that succeeds leaves no word of the failure, and the
// failure itself leaves no result of the run before beside its message.
TEST_F(RésultatsCourants, HorsLimitesPuisCalculValide)
{
    état.Option2_Click(1);
    état.Option5 = {true, false, false};
    état.Option5_Click(0);
    état.HScroll1_Change(30);  // a room at 30 °C: out of the radiator's reach
    ASSERT_EQ(état.Text2, "Calcul hors limites.");
    EXPECT_EQ(état.TextT, "");
    EXPECT_EQ(état.TextEmission, "");
    EXPECT_EQ(état.TextDébit, "");
    EXPECT_EQ(état.CelluleDeltaT, "");
    EXPECT_EQ(état.TextTa, " 30");  // the target typed stays

    état.HScroll1_Change(18);
    EXPECT_EQ(état.Text2.find("Calcul hors limites."), std::string::npos) << état.Text2;
    EXPECT_TRUE(état.Text2.starts_with("Radiateur :  L = ")) << état.Text2;
    EXPECT_FALSE(état.TextDébit.empty());

    // The flow of the same failure through the room temperature for a flow.
    état.Option5 = {false, false, true};
    état.Option5_Click(2);
    état.HScroll1_Change(5);
    ASSERT_EQ(état.Text2, "Calcul hors limites.");
    EXPECT_EQ(état.TextTa, "");
    EXPECT_EQ(état.TextT, "");
    état.HScroll1_Change(60);
    EXPECT_EQ(état.Text2.find("Calcul hors limites."), std::string::npos) << état.Text2;
    EXPECT_EQ(état.TextTa.empty(), false);
}

// A count that fails, however it fails, empties the results of the count before and says why;
// the next count that succeeds shows its own.
TEST_F(RésultatsCourants, UnComptageQuiÉchoueNeLaissePasLesRésultatsDuPrécédent)
{
    const std::string tropBasse = "Température d'entrée trop basse." + CRLF +
                                  "     - Augmenter la température d'entrée ;" + CRLF +
                                  "     - Modifier le radiateur sélectionné.";
    struct Cas {
        const char* to;
        const char* chute;
        std::string message;
    };
    const Cas cas[] = {
        {"15", "15", tropBasse},  // water out at 0 °C
        {"15", "40", tropBasse},  // below 0 °C
        {"30", "15", tropBasse},  // out below the room
        {"65", "1", tropBasse},   // no outlet temperature within the drop
    };
    for (const Cas& c : cas) {
        état.TextTo = c.to;
        état.TextChute = c.chute;
        état.CalculNbEléments();
        EXPECT_EQ(état.Text2, c.message) << c.to << " " << c.chute;
        EXPECT_EQ(état.TextT, "") << c.to << " " << c.chute;
        EXPECT_EQ(état.TextTa, "") << c.to << " " << c.chute;
        EXPECT_EQ(état.TextEmission, "") << c.to << " " << c.chute;
        EXPECT_EQ(état.TextDébit, "") << c.to << " " << c.chute;
        EXPECT_EQ(état.TextRadiateur, "Radiateur") << c.to << " " << c.chute;
        EXPECT_EQ(état.CelluleDeltaT, "") << c.to << " " << c.chute;
        // The last success stays the starting point of the other calculations.
        EXPECT_EQ(état.Conditions.DébitRetenu, 88.9);

        état.TextTo = "65";
        état.TextChute = "15";
        état.CalculNbEléments();
        EXPECT_EQ(état.TextT, "50.5");
        EXPECT_EQ(état.TextRadiateur, "22 - Modèle A");
    }
}

// The curve after a failed count: the frame and grid, and in place of the curves the reason.
TEST_F(RésultatsCourants, LaCourbeAprèsUnComptageÉchouéDitPourquoiElleEstVide)
{
    état.TextTo = "15";
    état.TextChute = "15";
    état.CalculNbEléments();
    état.Option2_Click(2, &courbe);
    ASSERT_TRUE(état.EstVisible(ContrôleTessivar::Picture3));
    EXPECT_TRUE(ContientTexte("100"));  // the grid is drawn
    EXPECT_FALSE(ContientTexte("Pente de régulation : "));
    EXPECT_TRUE(ContientTexte("Aucune courbe : le dernier calcul n'a pas donné de résultat."));
    EXPECT_TRUE(ContientTexte("Température d'entrée trop basse."));

    // A room no warmer than the outside.
    courbe.Oublie();
    état.TextTo = "65";
    état.CalculNbEléments();
    état.TextTex = "25";
    état.Option2_Click(2, &courbe);
    EXPECT_TRUE(
        ContientTexte("Aucune courbe : la température ambiante n'est pas au-dessus de la température extérieure."));

    // A curve that can be drawn carries no such word.
    courbe.Oublie();
    état.TextTex = "-11";
    état.Option2_Click(2, &courbe);
    EXPECT_TRUE(ContientTexte("Pente de régulation : 1.45"));
    for (const std::string& t : Textes()) EXPECT_FALSE(t.starts_with("Aucune courbe")) << t;
}

}  // namespace
