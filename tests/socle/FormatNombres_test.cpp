/*
 * Checks how a text is read as a number and how the process's numeric locale is forced to "C",
 * then given back. TexteEnNombre answers 0 for a text that is not wholly a number; NombreTapé
 * returns an optional instead, which tells a typed 0 from a text, and refuses blanks at either
 * end. The locale is shared by the whole process, so its test puts back what it found.
 */
#include "socle/FormatNombres.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace {
// Kept apart because a hex escape swallows the hex digits after it: in one literal, \xA0 would run
// on into the 234 that follows.
const std::string NBSP = "\xC2\xA0";

// A null locale only queries; the name is copied because a later setlocale may overwrite it.
std::string LocaleNumérique() { return std::setlocale(LC_NUMERIC, nullptr); }
}  // namespace

TEST(TexteEnNombre, LeTexteEntierDoitÊtreUnNombre)
{
    struct Cas {
        std::string texte;
        double attendu;
    };
    // A single blank may group digits, two may not: "1 234,5" is 1234.5, "1  234" is 0.
    const Cas cas[] = {
        {" 12,5 ", 12.5},     {"", 0},              {"   ", 0},           {"abc", 0},
        {"1e3", 1000},        {"12abc", 0},         {"-", 0},             {"+3", 3},
        {"-1,5e2", -150},     {"1D2", 100},         {"2d-1", 0.2},        {".5", 0.5},
        {",5", 0.5},          {"5.", 5},            {",", 0},             {"1e", 0},
        {"1e+", 0},           {"1e999", 0},         {"-1e999", 0},        {"12.5.3", 0},
        {"1.234,5", 0},       {"1 234,5", 1234.5},  {"1 234 567", 1234567}, {"1  234", 0},
        {"1 ", 1},            {"\t7\r\n", 7},       {"- 5", 0},           {"1,5 e3", 0},
        {"1" + NBSP + "234.50", 1234.5},            {NBSP + "1" + NBSP + "234.50" + NBSP, 1234.5},
        {"1 234.5 6", 0},     {"0x10", 0},
    };
    for (const auto& c : cas) EXPECT_EQ(TexteEnNombre(c.texte), c.attendu) << "texte: \"" << c.texte << '"';
}

TEST(NombreTapé, ZéroLuSéparéDUnTexteEtAucunBlancAutour)
{
    struct Cas {
        std::string texte;
        std::optional<double> attendu;
    };
    // -0.0 equals 0.0, so the sign goes unchecked.
    const Cas cas[] = {
        {"0", 0.0},
        {"-0,0", 0.0},
        {"1 234,5", 1234.5},
        {"1e999", 0.0},  // beyond a double: a number, read 0
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1e", std::nullopt},
        {" 12", std::nullopt},
        {"12\t", std::nullopt},
        {NBSP + "12", std::nullopt},
        {"12" + NBSP, std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(NombreTapé(c.texte), c.attendu) << "texte: \"" << c.texte << '"';
    // A long mantissa with the exponent that brings it back to a plain number.
    EXPECT_EQ(NombreTapé("7" + std::string(150000, '0') + "e-150000"), 7.0);
}

TEST(FormatNombres, LaLocaleNumériqueDuProcessusEstForcéePuisRendue)
{
    const std::string avant = LocaleNumérique();
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
    const std::string utilisateur = LocaleNumérique();

    RestaureSéparateurs();  // nothing remembered: nothing changes
    EXPECT_EQ(LocaleNumérique(), utilisateur);

    ForceSéparateurDécimal();
    EXPECT_EQ(LocaleNumérique(), "C");
    ForceSéparateurDécimal();  // the second call keeps the locale of before the first
    RestaureSéparateurs();
    EXPECT_EQ(LocaleNumérique(), utilisateur);

    RestaureSéparateurs();  // once only
    EXPECT_EQ(LocaleNumérique(), utilisateur);
    std::setlocale(LC_NUMERIC, avant.c_str());
}
