/*
 * Checks the scroll bar that drives whichever quantity the option buttons select. A button click
 * gives the bar its title, range and value, taken from the quantity's box, and calculates nothing.
 * A change of the bar writes the box and runs the calculation that suits the current mode, while
 * dragging merely shows the value in a result box. Option2 holds the mode: 0 for the element
 * count, 1 for the other calculations, 2 for the curve.
 */
#include "EtatTessivarEssai.h"

#include <gtest/gtest.h>

namespace {

using Potentiomètre = ÉtatEssai;

TEST_F(Potentiomètre, AuDémarrageIlConduitLesPertes)
{
    Charge({ModèleEssai{}});
    état.Option3_Click(0);
    EXPECT_EQ(état.Frame5, "Pertes de chaleur : ");
    EXPECT_EQ(état.HScroll1Min, 50);
    EXPECT_EQ(état.HScroll1Max, 5000);
    EXPECT_EQ(état.HScroll1Value, 1500);
    EXPECT_EQ(état.Text2, "Text2");  // no calculation from a quantity button
    EXPECT_FALSE(état.CalculEnCours);
}

TEST_F(Potentiomètre, BornesEtArrondiAuPair)
{
    struct Cas {
        void (ÉtatTessivar::*bouton)(int);
        int index;
        std::string ÉtatTessivar::*boîte;
        std::string avant, après;
        int valeur;
        std::string titre;
    };
    const Cas cas[] = {
        {&ÉtatTessivar::Option5_Click, 0, &ÉtatTessivar::TextTa, "32.5", " 30", 30, "Température ambiante (Ta) : "},
        {&ÉtatTessivar::Option5_Click, 0, &ÉtatTessivar::TextTa, "20.5", "20.5", 20, "Température ambiante (Ta) : "},
        {&ÉtatTessivar::Option5_Click, 0, &ÉtatTessivar::TextTa, "21.5", "21.5", 22, "Température ambiante (Ta) : "},
        {&ÉtatTessivar::Option1_Click, 0, &ÉtatTessivar::TextTex, "-25", "-20", -20, "Température extérieure : "},
        {&ÉtatTessivar::Option4_Click, 0, &ÉtatTessivar::TextTo, "95", " 90", 90, "Température d'entrée (To) : "},
        {&ÉtatTessivar::Option4_Click, 1, &ÉtatTessivar::TextChute, "0", " 1", 1, "Chute de température : "},
        {&ÉtatTessivar::Option3_Click, 1, &ÉtatTessivar::TextTaCalcul, "", " 4", 4, "Température ambiante : "},
        {&ÉtatTessivar::Option5_Click, 2, &ÉtatTessivar::TextDébit, "1234.5", " 1000", 1000, "Débit (kg/h) : "},
    };
    for (const Cas& c : cas) {
        // Each case needs its own state, since a button clears the choice made by the one before.
        ÉtatTessivar é;
        é.*c.boîte = c.avant;
        (é.*c.bouton)(c.index);
        EXPECT_EQ(é.*c.boîte, c.après) << c.avant;
        EXPECT_EQ(é.HScroll1Value, c.valeur) << c.avant;
        EXPECT_EQ(é.Frame5, c.titre);
        EXPECT_EQ(é.Text2, "Text2");
        EXPECT_FALSE(é.CalculEnCours);
    }
}

// The buttons form four separate groups but act as one choice. The emission is a result and cannot
// be driven, so its button leaves the bar with the former title and range.
TEST_F(Potentiomètre, UnBoutonEffaceCeuxDesAutresGroupes)
{
    état.Option3_Click(0);
    état.Option5_Click(1);  // the emission: no range, the others cleared
    EXPECT_EQ(état.Frame5, "Pertes de chaleur : ");
    EXPECT_EQ(état.HScroll1Max, 5000);
    EXPECT_FALSE(état.Option3[0]);
    EXPECT_TRUE(état.Option5[1]);
    état.Option4_Click(1);
    EXPECT_FALSE(état.Option5[1]);
    EXPECT_TRUE(état.Option4[1]);
    état.Option1_Click(0);
    EXPECT_FALSE(état.Option4[1]);
    EXPECT_TRUE(état.Option1_0);
}

// Losses are an entry of the element count, whereas "Calcul divers" works from those kept in
// Conditions. The click is therefore ignored, and the bar stays on the supply temperature.
TEST_F(Potentiomètre, LesPertesNeSeConduisentPasDansCalculDivers)
{
    état.Option4_Click(0);
    état.Option2 = 1;
    état.Option3_Click(0);
    EXPECT_EQ(état.Frame5, "Température d'entrée (To) : ");
    EXPECT_TRUE(état.Option4[0]);
}

TEST_F(Potentiomètre, ChangementÉcritLaBoîteEtRecalcule)
{
    Charge({ModèleEssai{}});
    état.Option4_Click(1);
    état.HScroll1_Change(25);
    EXPECT_EQ(état.TextChute, " 25");
    EXPECT_NE(état.TextRadiateur, "Radiateur");  // the element count ran again
    // Zero until a count succeeds, so 65 confirms that the calculation ran to its end.
    EXPECT_EQ(état.Conditions.ToRetenue, 65);

    état.Option1_Click(0);
    état.HScroll1_Change(-5);
    EXPECT_EQ(état.TextTex, "-5");
}

// CalculEnCours marks a calculation under way; a change arriving meanwhile must not alter its
// entries.
TEST_F(Potentiomètre, IgnoréPendantUnCalcul)
{
    état.Option4_Click(1);
    état.CalculEnCours = true;
    état.HScroll1_Change(25);
    EXPECT_EQ(état.TextChute, "15");
}

// The same figures as calling CalculDébit and CalculTo directly. The leading space tells the value
// written by the bar, " 60", from a computed one, "51".
TEST_F(Potentiomètre, TempératureVisééeEtDébitChoisiLancentLeursCalculs)
{
    Charge({ModèleEssai{}});
    état.Conditions = {65, 50, 20, 1500, 86};
    état.ListeTaillesFaite = 1;
    état.Option2 = 1;
    état.Option5_Click(0);
    état.HScroll1_Change(18);
    EXPECT_EQ(état.TextTa, " 18");
    EXPECT_EQ(état.TextDébit, "51");
    état.Option5_Click(2);
    état.HScroll1_Change(60);
    EXPECT_EQ(état.TextDébit, " 60");
    EXPECT_EQ(état.TextTa, "18.8");
}

// Losses are mirrored in the emission box and the count's room temperature in TextTa. The supply
// temperature has no mirror, so dragging it changes neither box.
TEST_F(Potentiomètre, GlisserMontreLaValeurDansLeRésultatMiroir)
{
    état.Option3_Click(1);
    état.HScroll1_Scroll(23);
    EXPECT_EQ(état.TextTa, "23");
    EXPECT_EQ(état.TextTaCalcul, "20");  // changes only on release
    état.Option3_Click(0);
    état.HScroll1_Scroll(1800);
    EXPECT_EQ(état.TextEmission, "1800");
    état.Option4_Click(0);
    état.HScroll1_Scroll(70);
    EXPECT_EQ(état.TextTo, "65");
    EXPECT_EQ(état.TextEmission, "1800");
}

// The supply temperature is still that of the count, so the calculation must return the count's
// own room temperature and emission.
TEST_F(Potentiomètre, CalculDiversDonneLeDépartAuPotentiomètreAvantDeCalculer)
{
    Charge({ModèleEssai{}});
    état.Option2_Click(0);
    état.Option2_Click(1);
    EXPECT_EQ(état.IndiceCalcul, 1);
    EXPECT_TRUE(état.Option4[0]);
    EXPECT_EQ(état.Frame5, "Température d'entrée (To) : ");
    EXPECT_EQ(état.HScroll1Min, 15);
    EXPECT_EQ(état.HScroll1Max, 90);
    EXPECT_EQ(état.HScroll1Value, 65);
    EXPECT_EQ(état.TextTa, "20.0");
    EXPECT_EQ(état.TextEmission, "1500");
}

TEST_F(Potentiomètre, FermerSurLaCourbeRevientAuDernierCalcul)
{
    Charge({ModèleEssai{}});
    état.Option2_Click(0);
    état.Montre(ContrôleTessivar::Picture3, true);
    état.Montre(ContrôleTessivar::Frame1, false);
    // Set directly, without Option2_Click, so the last calculation on record remains the element
    // count and closing goes back to 0.
    état.Option2 = 2;
    EXPECT_TRUE(état.Form_QueryUnload());
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Picture3));
    EXPECT_TRUE(état.EstVisible(ContrôleTessivar::Frame1));
    EXPECT_EQ(état.Option2, 0);
    // With the curve gone, a second request has nothing left to go back from and lets the window
    // close.
    EXPECT_FALSE(état.Form_QueryUnload());
}

}  // namespace
