/*
 * Checks how a text mask becomes the states of the toolbar buttons. Each pair of characters sets
 * one button: "01" turns it on, "00" turns it off, and another pair gives no value, which means
 * the button is left alone.
 */
#include "mainwindow/CommandesMenu.h"

#include <gtest/gtest.h>

namespace {

// The enabled buttons of each mask, as the window's documentation lists them.
ÉtatsBoutons Activés(std::initializer_list<int> boutons)
{
    ÉtatsBoutons états;
    // Buttons not listed must be explicitly off: an entry without a value would not compare equal
    // to false.
    états.fill(false);
    for (const int k : boutons) états[k] = true;
    return états;
}

}  // namespace

TEST(CommandesMenu, LesTroisMasquesDonnentLesÉtatsDesBoutons)
{
    const auto outilsPièces = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    ÉtatsBoutons départ = Activés(outilsPièces);
    départ[0] = départ[3] = départ[8] = départ[9] = true;
    EXPECT_EQ(DécodeMasque(MasqueDépart), départ);

    ÉtatsBoutons ouverture = départ;
    ouverture[2] = ouverture[4] = ouverture[5] = ouverture[6] = ouverture[10] = true;
    EXPECT_EQ(DécodeMasque(MasqueOuverture), ouverture);

    // From the command line, Imprimer stays off.
    ÉtatsBoutons ligneCommande = ouverture;
    ligneCommande[3] = false;
    EXPECT_EQ(DécodeMasque(MasqueLigneCommande), ligneCommande);
}

TEST(CommandesMenu, UnePaireAutreQue00Ou01LaisseLeBoutonTelQuel)
{
    // The literals join into one text, so button k is read from characters 2k and 2k + 1.
    const ÉtatsBoutons états = DécodeMasque("01" "10" "00" "01" "x1" "11");
    EXPECT_EQ(états[0], true);
    EXPECT_EQ(états[1], std::nullopt);
    EXPECT_EQ(états[2], false);
    EXPECT_EQ(états[3], true);
    EXPECT_EQ(états[4], std::nullopt);
    EXPECT_EQ(états[5], std::nullopt);
    for (int k = 6; k < NombreBoutonsBarre; ++k) EXPECT_EQ(états[k], std::nullopt) << k;

    // A last pair cut short, and characters beyond the thirtieth pair.
    EXPECT_EQ(DécodeMasque("010")[1], std::nullopt);
    const std::string long_ = std::string(MasqueDépart) + "0101";
    EXPECT_EQ(DécodeMasque(long_), DécodeMasque(MasqueDépart));
    // An empty mask sets no button at all.
    EXPECT_EQ(DécodeMasque(""), ÉtatsBoutons{});
}
