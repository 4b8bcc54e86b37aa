/*
 * Fixes how a list written as "count;value-" pairs is cut up and searched. The first test gives
 * the pairs drawn from regular, plain and damaged texts; the others look a count up in such a
 * list, for a price and then for a stock code.
 */
#include "shared/ListeTarif.h"

#include <gtest/gtest.h>

TEST(ListeTarif, Paires)
{
    struct Cas {
        const char* texte;
        std::vector<PaireListe> paires;
    };
    const Cas cas[] = {
        {"4;100.00-6;150.00-8;200.00-", {{"4", "100.00"}, {"6", "150.00"}, {"8", "200.00"}}},
        {"125.5", {{"1", "125.5"}}},  // a plain price: the single pair "1;125.5-"
        {"", {{"1", ""}}},
        {"1;-", {{"1", ""}}},
        {";7-", {{"", "7"}}},
        {"4;100-6;150", {{"4", "100"}, {"6", "150"}}},  // last pair without its "-"
        {"xx-5;1--", {{"5", "1"}}},
    };
    for (const Cas& c : cas) EXPECT_EQ(PairesListe(c.texte), c.paires) << c.texte;
}

TEST(ListeTarif, ValeurParPairesEntières)
{
    struct Cas {
        const char* liste;
        int nombre;
        std::optional<double> valeur;
    };
    const Cas cas[] = {
        {"5;100-15;200-", 5, 100.0},
        {"5;100-15;200-", 15, 200.0},
        {"15;100-16;110-", 5, std::nullopt},  // "5;" inside "15;" is no pair of 5
        {"12;300-2;50-", 2, 50.0},
        {"4;100.00-6;150.00-8;200.00-", 6, 150.0},
        {"4;100.00-6;150.00-8;200.00-", 5, std::nullopt},
        {"1;25.00-", 10, 25.0},  // one pair: a price per element, whatever the count
        {"10;250-", 3, 250.0},
        {"125.5", 8, 125.5},
        {"", 4, std::nullopt},
        {"4;-6;150-", 4, std::nullopt},
    };
    for (const Cas& c : cas) EXPECT_EQ(ValeurTarif(c.liste, c.nombre), c.valeur) << c.liste << " / " << c.nombre;

    // Counts are compared as numbers: " 5 " and "05" both mean 5, and the first pair wins, hence
    // "100" and not "7".
    const auto paires = PairesListe(" 5 ;100-05;7-");
    ASSERT_NE(PaireDuNombre(paires, 5), nullptr);
    EXPECT_EQ(PaireDuNombre(paires, 5)->valeur, "100");
    EXPECT_EQ(PaireDuNombre(paires, 50), nullptr);
}

TEST(ListeDisponibilité, CodesDeStock)
{
    for (int code = 0; code <= 4; ++code) EXPECT_EQ(CodeStock(std::to_string(code)), code);
    for (const char* autre : {"5", "-1", "", "12", "a", "1.0"}) EXPECT_EQ(CodeStock(autre), std::nullopt) << autre;

    struct Cas {
        const char* liste;
        int nombre;
        std::optional<int> code;
    };
    // A count missing from the list gives code 0, even with a single pair: "18;3-" asked for 8
    // gives 0, whereas a price list of one pair applies to any count. A pair that is found but
    // holds no code from 0 to 4, such as "8;7-", gives no value.
    const Cas cas[] = {
        {"6;1-8;3-10;4-", 8, 3},  {"6;1-8;3-10;4-", 10, 4}, {"6;1-8;3-10;4-", 7, 0},
        {"18;3-", 8, 0},          {"8;7-", 8, std::nullopt},  {"", 1, 0},
        {"2", 1, 2},              {"", 5, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(CodeDisponibilité(c.liste, c.nombre), c.code) << c.liste << " / " << c.nombre;
}
