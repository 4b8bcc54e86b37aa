/*
 * Checks, from tables of inputs and expected outcomes, how text is read as a number and how an
 * operation reports its result or its failure. The decimal sign is an argument of the reading, so
 * "12.5" is a number with '.' and refused with ','.
 */
#include "catalogues/NombresCalcul.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(NombresCalcul, LaFormeDUnNombre)
{
    // A value too small for a double reads as 0, one too large is refused: "1e-400" against
    // "1e400".
    const std::pair<std::string, std::optional<double>> cas[] = {
        {"12,5", 12.5},       {" -3 ", -3.0},     {"+,5", 0.5},        {"5,", 5.0},   {"1,5e3", 1500.0},
        {"2E-2", 0.02},       {"1e+20", 1e20},    {"0,000", 0.0},      {"1e-400", 0.0},
        {"", std::nullopt},   {",", std::nullopt}, {"1,2,3", std::nullopt}, {"1e", std::nullopt},
        {"1 2", std::nullopt}, {"--1", std::nullopt}, {"12.5", std::nullopt}, {"1e400", std::nullopt},
        {std::string(400, '9'), std::nullopt}, {"0," + std::string(400, '0') + "1", 0.0},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(LitFormeNombre(texte, ','), attendu) << texte;
    EXPECT_EQ(LitFormeNombre("12.5", '.'), 12.5);
    EXPECT_EQ(LitFormeNombre("12,5", '.'), std::nullopt);
}

TEST(NombresCalcul, LesÉchecsDUneOpération)
{
    EXPECT_EQ(Opère(Opération::Division, 1, 0).échec, ÉchecOpération::DivisionParZéro);
    EXPECT_EQ(Opère(Opération::Modulo, 5, 0.4).échec, ÉchecOpération::DivisionParZéro);  // 0.4 rounds to 0
    EXPECT_EQ(Opère(Opération::Puissance, 0, -1).échec, ÉchecOpération::HorsDomaine);
    EXPECT_EQ(Opère(Opération::Puissance, -8, 1.0 / 3).échec, ÉchecOpération::HorsDomaine);
    EXPECT_EQ(Opère(Opération::Produit, 1e200, 1e200).échec, ÉchecOpération::HorsDomaine);
    EXPECT_EQ(Opère(Opération::DivisionEntière, 3e9, 2).échec, ÉchecOpération::HorsDomaine);
    // The quotient is cut towards zero (-3.5 gives -3) and the remainder keeps the sign of the
    // dividend: -7 = 3 * -2 - 1.
    EXPECT_EQ(Opère(Opération::DivisionEntière, -7, 2).valeur, -3);
    EXPECT_EQ(Opère(Opération::Modulo, -7, 3).valeur, -1);
    // A comparison yields -1 for true and 0 for false.
    EXPECT_EQ(Opère(Opération::InférieurOuÉgal, 2, 2).valeur, -1);
    EXPECT_EQ(Opère(Opération::Différent, 2, 2).valeur, 0);
}
