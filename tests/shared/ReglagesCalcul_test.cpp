/*
 * Checks the settings a new window starts with and the reading of a typed setting as a number.
 */
#include "shared/ReglagesCalcul.h"

#include <gtest/gtest.h>

TEST(RéglagesCalcul, UneFenêtreNeuveMontreLesValeursDeConceptionEnModeOptimisé)
{
    const RéglagesCalcul r;
    EXPECT_EQ(r.Textes, (TextesRéglages{"60", "15", "7", "0.7"}));
    EXPECT_FALSE(r.VitesseMaximale) << "« Optimisée » est choisi à l'ouverture";
    EXPECT_EQ(r.Fluide, "Eau");
    EXPECT_EQ(r.TempératureDépart(), "60");
    EXPECT_EQ(r.Chute(), "15");
    EXPECT_EQ(r.PerteChargeMaxi(), "7");
    EXPECT_EQ(r.VitesseMaxi(), "0.7");
}

TEST(RéglagesCalcul, UnRéglageSeLitAvecLaVirguleCommeUnPoint)
{
    // Reading keeps the number at the start and stops where it ends: "7 K" gives 7 and "1,2,3"
    // gives 1.2. Text that starts with no number gives 0.
    const struct {
        const char* texte;
        double valeur;
    } cas[] = {{"60", 60}, {"60,5", 60.5}, {"60.5", 60.5}, {" 65", 65}, {" 65.5", 65.5},
               {"", 0},    {"abc", 0},     {"7 K", 7},     {"-3", -3}, {"1,2,3", 1.2}};
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(LitRéglage(c.texte), c.valeur) << c.texte;
}
