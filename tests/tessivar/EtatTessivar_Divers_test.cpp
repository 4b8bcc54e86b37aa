/*
 * Checks the calculations that start from a radiator already sized: the room temperature for a
 * supply temperature, the flow for a wanted room temperature, and the room temperature for a given
 * flow. The calculation tests write the input boxes as text, call one method of the state and read
 * the results back as text. The starting point is Conditions, which an element count fills in
 * normal use and which SetUp fills by hand. While Conditions is empty, a calculation gives a
 * message and runs the count instead. The list of manufactured sizes and the choice made in it are
 * covered as well.
 */
#include "EtatTessivarEssai.h"

#include <gtest/gtest.h>

namespace {

// The design of the "Calcul divers" examples: 65/50/20 °C, 1 500 W, 86 kg/h, −11 °C outside.
class CalculDivers : public ÉtatEssai {
protected:
    void SetUp() override
    {
        Charge({ModèleEssai{}});
        // Supply, outlet and room temperatures, then heat losses and flow, in the order of the
        // struct's fields.
        état.Conditions = {65, 50, 20, 1500, 86};
        état.TextTo = "65";
        état.TextChute = "15";
        état.TextTex = "-11";
        // With 1 here CalculTa leaves the size list alone; a test that wants the list built sets 0
        // first.
        état.ListeTaillesFaite = 1;
        état.Option2 = 1;
    }
};

// The losses follow the gap to the outside: 1500 W over 20 − (−11) = 31 K is about 48.4 W/K, so a
// room at 15.9 °C loses about 1 300 W. At 86 kg/h the water gives that up over 13.0 K and leaves
// at 42.0 °C.
TEST_F(CalculDivers, TempératureAmbianteAtteinte)
{
    état.TextTo = " 55";
    état.CalculTa();
    EXPECT_EQ(état.TextTa, "15.9");
    EXPECT_EQ(état.TextEmission, "1303");
    EXPECT_EQ(état.TextT, "42.0");
    EXPECT_EQ(état.TextChute, "13.0");
    // The logarithmic mean: 55 − 15.9 = 39.1 K at the inlet, 42.0 − 15.9 = 26.1 K at the outlet,
    // and 13.0 / ln(39.1 / 26.1) = 32.2.
    EXPECT_EQ(état.CelluleDeltaT, "\xCE\x94T = 32.2 K");
    EXPECT_EQ(état.Label2_7, "Sondrivel / -11 : ");
    EXPECT_FALSE(état.CalculEnCours);
    EXPECT_FALSE(état.PanneauActif);
    EXPECT_TRUE(état.EstVisible(ContrôleTessivar::TextTex));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::TextChute));
    EXPECT_TRUE(état.EstVisible(ContrôleTessivar::Option5_2));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Option5_1));
}

// At the sizing's own supply temperature the outside one cancels out: the losses per kelvin are
// taken over 20 − (−5) = 25 K, then multiplied by the same 25 K.
TEST_F(CalculDivers, ÀLaTempératureDeDépartNominaleLeDimensionnementResteAffiché)
{
    état.TextTex = "-5";
    état.CalculTa();
    EXPECT_EQ(état.TextTa, "20.0");
    EXPECT_EQ(état.TextEmission, "1500");
    EXPECT_EQ(état.TextT, "50.0");
    EXPECT_EQ(état.TextChute, "15.0");
    EXPECT_EQ(état.Label2_7, "Sondrivel / -5 : ");
}

// At 18 °C the losses are 1500 × 29 / 31 = 1403 W. Less flow means a larger drop, 23.8 K instead
// of 15, hence a cooler radiator.
TEST_F(CalculDivers, DébitPourUneTempératureVisée)
{
    état.TextTa = " 18";
    état.CalculDébit();
    EXPECT_EQ(état.TextDébit, "51");
    EXPECT_EQ(état.TextT, "41.2");
    EXPECT_EQ(état.TextEmission, "1403");
    EXPECT_EQ(état.TextChute, "23.8");
    EXPECT_EQ(état.CelluleDeltaT, "\xCE\x94T = 33.7 K");

    // The sizing's own room temperature must give back the sizing's own flow.
    état.TextTa = " 20";
    état.CalculDébit();
    EXPECT_EQ(état.TextDébit, "86");
}

TEST_F(CalculDivers, TempératureViséeHorsDePortée)
{
    état.TextTa = " 25";  // the flow formula gives -211 kg/h: no flow warms the room so much
    état.CalculDébit();
    EXPECT_EQ(état.Text2, "Calcul hors limites.");
    EXPECT_EQ(état.TextEmission, "");
    EXPECT_EQ(état.TextDébit, "");
    EXPECT_EQ(état.TextT, "");  // no outlet temperature: none belongs to this target
    EXPECT_FALSE(état.CalculEnCours);
}

// CalculTo looks for the room temperature, whatever its name suggests. The results agree with each
// other: 1.163 × 60 kg/h × 20.6 K = 1438 W.
TEST_F(CalculDivers, TempératureAmbiantePourUnDébit)
{
    état.TextDébit = " 60";
    état.CalculTo();
    EXPECT_EQ(état.TextTa, "18.8");
    EXPECT_EQ(état.TextT, "44.4");
    EXPECT_EQ(état.TextChute, "20.6");
    EXPECT_EQ(état.TextEmission, "1438");
    EXPECT_EQ(état.CelluleDeltaT, "\xCE\x94T = 34.9 K");
    EXPECT_FALSE(état.CalculEnCours);
}

TEST_F(CalculDivers, CasSansRéponseNeBouclentPasEtLeDisent)
{
    struct Cas {
        const char* quoi;
        void (ÉtatTessivar::*calcul)();
        std::string ÉtatTessivar::*boîte;
        std::string texte;
    };
    const Cas cas[] = {
        {"extérieur à la température ambiante", &ÉtatTessivar::CalculTa, &ÉtatTessivar::TextTex, "20"},
        {"extérieur à la température ambiante", &ÉtatTessivar::CalculDébit, &ÉtatTessivar::TextTex, "20"},
        {"extérieur à la température ambiante", &ÉtatTessivar::CalculTo, &ÉtatTessivar::TextTex, "20"},
        {"débit vidé", &ÉtatTessivar::CalculTo, &ÉtatTessivar::TextDébit, ""},
        {"départ sous l'extérieur", &ÉtatTessivar::CalculTo, &ÉtatTessivar::TextTo, "-15"},
        {"cible à la température de départ", &ÉtatTessivar::CalculDébit, &ÉtatTessivar::TextTa, "65"},
    };
    for (const Cas& c : cas) {
        // Called again by hand, because the fixture runs it once per test and not once per case.
        // The case's own text is written last so that it replaces the common flow or target.
        SetUp();
        état.TextDébit = " 60";
        état.TextTa = " 18";
        état.*c.boîte = c.texte;
        (état.*c.calcul)();
        EXPECT_EQ(état.Text2, "Calcul hors limites.") << c.quoi;
        EXPECT_EQ(état.TextEmission, "") << c.quoi;
        EXPECT_EQ(état.TextDébit, "") << c.quoi;
        EXPECT_FALSE(état.CalculEnCours) << c.quoi;
    }
}

TEST_F(CalculDivers, SansNombreDÉlémentsLeMessagePuisLeCalculDuNombre)
{
    // Zeroed conditions mean that no count has succeeded yet. The calculation then puts Option2
    // back to 0 and runs the count itself.
    état.Conditions = {};
    état.Option2 = 1;
    état.CalculTa();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte,
              "Il faut commencer par calculer le nombre d'éléments nécessaires dans le modèle choisi.");
    EXPECT_EQ(Messages()[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(Messages()[0].titre, "Calorvane.");
    EXPECT_EQ(état.Option2, 0);
    EXPECT_EQ(état.TextRadiateur, "22 - Modèle A");  // the element count ran
}

TEST_F(CalculDivers, ListeDesTaillesFabriquées)
{
    ModèleEssai m;
    // Each pair is a count, ";", a price and a closing "-". The three counts become the list, and
    // index 1 is the radiator retained, 12.
    m.prixElément = "8;100-12;150-16;200-";
    Charge({m});
    état.ListeTaillesFaite = 0;
    état.RadiateurRetenu = "12 - Modèle A";
    état.CalculTa();
    EXPECT_EQ(état.Combo5, (std::vector<std::string>{"8 - Modèle A", "12 - Modèle A", "16 - Modèle A"}));
    EXPECT_EQ(état.Combo5Index, 1);
    EXPECT_TRUE(état.EstVisible(ContrôleTessivar::Combo5));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::TextRadiateur));
    EXPECT_EQ(état.AjoutsEnCours, 0);
    EXPECT_EQ(état.ListeTaillesFaite, 1);

    // One pair: the largest count alone, the list hidden.
    Charge({ModèleEssai{}});
    état.ListeTaillesFaite = 0;
    état.Montre(ContrôleTessivar::Combo5, false);
    état.Montre(ContrôleTessivar::TextRadiateur, true);
    état.CalculTa();
    EXPECT_EQ(état.Combo5, (std::vector<std::string>{"40"}));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Combo5));
    EXPECT_TRUE(état.EstVisible(ContrôleTessivar::TextRadiateur));
}

TEST_F(CalculDivers, ChoixDansLaListeDesTailles)
{
    état.Combo5 = {"8 - Modèle A", "12 - Modèle A"};
    // Nonzero while the list is being filled, so that a selection made by the filling is not taken
    // for the user's choice.
    état.AjoutsEnCours = 1;
    état.Combo5_Click(1);
    EXPECT_EQ(état.RadiateurRetenu, "");  // ignored while the list is filled
    état.AjoutsEnCours = 0;
    état.Combo5_Click(1);
    EXPECT_EQ(état.RadiateurRetenu, "12 - Modèle A");
    EXPECT_EQ(état.TextTa, "20.0");  // CalculTa ran
}

}  // namespace
