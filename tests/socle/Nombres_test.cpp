/*
 * Checks the conversions between numbers and text: reading a number from free text, writing it
 * through a mask or in a general form, and rounding halves to even. Nearly all the tests walk a
 * table of inputs and expected results, so a new case is usually one more row. Results are
 * compared by exact equality, which makes an error in the last bit of a double fail. Two round
 * trips, through the shortest decimal form and through a mask with thousands, tie writing back to
 * reading.
 */
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace {
// The no-break space is two bytes in UTF-8. As a separate string it can stand before digits,
// whereas "\xA0234" would be read as one long hexadecimal escape.
const std::string NBSP = "\xC2\xA0";

// attendu is compared without tolerance, but -0.0 equals 0.0, so a table of these does not by
// itself check the sign of a zero.
struct CasLecture {
    std::string texte;
    double attendu;
};

// Tables for functions that take no mask leave masque empty.
struct CasFormat {
    double valeur;
    const char* masque;
    std::string attendu;
};
}  // namespace

TEST(LitNombre, LitLeNombreEnTêteEtIgnoreLesBlancs)
{
    // Blanks are dropped even between digits, so "1 23.5" gives 123.5, but a carriage return is
    // not one of them and "\r5" gives 0. Reading stops at the first character that cannot continue
    // the number: "1.2.3" gives 1.2. An exponent without digits is ignored, so "1e+" is 1, and D
    // serves as an exponent letter like E.
    const CasLecture cas[] = {
        {"12,5", 12},          {"1 23.5", 123.5},         {"", 0},
        {"   ", 0},            {"\t\n 42", 42},           {"4\t2", 42},
        {"-", 0},              {"+", 0},                  {"- 5", -5},
        {"--5", 0},            {"+7.25", 7.25},           {"-.5", -0.5},
        {"5.", 5},             {".", 0},                  {"1.2.3", 1.2},
        {"12abc", 12},         {"abc", 0},                {"0x1A", 0},
        {"1e", 1},             {"1e+", 1},                {"1e3", 1000},
        {"1E-2", 0.01},        {"1D3", 1000},             {"2d-1", 0.2},
        {"2E 3", 2000},        {"1e5e3", 1e5},            {"\r5", 0},
        {"1" + NBSP + "234.50", 1234.5},                  {NBSP + "8", 8},
        {"-1" + NBSP + "234" + NBSP + "567.5 m", -1234567.5},
        {"007", 7},            {"0.000123", 0.000123},
    };
    for (const auto& c : cas) EXPECT_EQ(LitNombre(c.texte), c.attendu) << "texte: \"" << c.texte << '"';
}

TEST(LitNombre, NombreHorsDesDoublesLuZéroEtJamaisInfini)
{
    // Both overflow and underflow read as 0, and the last two rows mark the limits that must still
    // be read. The exponents of more than twenty digits exceed a 64-bit integer, so they must not
    // wrap round into a plausible value.
    const CasLecture cas[] = {
        {"1e999", 0},
        {"-1e999", 0},
        {"1.8e308", 0},
        {"1e-999", 0},
        {"1e99999999999999999999999", 0},
        {"1e-99999999999999999999999", 0},
        {"0e99999999999999999999999", 0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const auto& c : cas) {
        const double v = LitNombre(c.texte);
        EXPECT_EQ(v, c.attendu) << c.texte;
        // EXPECT_EQ would accept -0.0 for "-1e999"; only the sign bit shows that the zero is
        // positive.
        EXPECT_FALSE(std::signbit(v)) << c.texte;
    }
}

TEST(EntierÉcrit, ChiffresSeulsAvecSigneEtBlancsAutour)
{
    // Unlike LitNombre, the whole text must be an integer, and {} (no value) keeps a refusal
    // distinct from a written 0. Blanks are accepted around the number but not inside: " -7\t" is
    // -7, "1 2" is refused. The limit lies at 18 digits: 10^18 is refused although it would fit in
    // 64 bits.
    const std::pair<std::string, std::optional<std::int64_t>> cas[] = {
        {"12", 12},   {" -7\t", -7}, {"+3", 3},           {"0", 0},
        {"", {}},     {"-", {}},      {"1.5", {}},         {"12a", {}},
        {"1 2", {}},  {"--1", {}},    {"0x10", {}},        {"32768", 32768},
        {"999999999999999999", 999999999999999999}, {"1000000000000000000", {}},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(EntierÉcrit(texte), attendu) << texte;
}

TEST(LitNombre, ArrondiCorrectJusquAuDernierChiffre)
{
    // 2^53 + 1 lies exactly between two doubles: the tie goes to even, unless a digit far
    // beyond it (past anything a short buffer would keep) tips it upward.
    EXPECT_EQ(LitNombre("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(LitNombre("9007199254740993." + std::string(900, '0') + "1"), 9007199254740994.0);
    // The digits amount to 5e-1001, which alone would underflow to 0; with the exponent 1000 they
    // give 0.5. Neither part can be judged out of range by itself.
    EXPECT_EQ(LitNombre("0." + std::string(1000, '0') + "5e1000"), 0.5);
    // A mantissa longer than any exponent of a double, brought back by its exponent: only the two
    // together give the value.
    EXPECT_EQ(LitNombre("1" + std::string(200000, '0') + "e-200000"), 1.0);
    EXPECT_EQ(LitNombre("0." + std::string(200000, '0') + "25E200001"), 2.5);
    EXPECT_EQ(LitNombre("2.675"), 2.675);
    EXPECT_EQ(LitNombre("123456789012345678901234567890"), 123456789012345678901234567890.0);

    // Any double written in its shortest form reads back as itself.
    std::mt19937_64 alea(20250101);
    // Drawing raw bit patterns instead of values from a range spreads the sample over all
    // exponents, from subnormals to the largest doubles.
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int k = 0; k < 20000; ++k) {
        const std::uint64_t b = bits(alea);
        const double x = std::bit_cast<double>(b);
        if (!std::isfinite(x)) continue;
        // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
        // room here. It writes no terminating zero, hence the length computed from fin below.
        char texte[64];
        const auto fin = std::to_chars(texte, texte + sizeof texte, x).ptr;
        const double lu = LitNombre(std::string_view(texte, static_cast<std::size_t>(fin - texte)));
        // ASSERT stops at the first mismatch, where EXPECT could report thousands.
        ASSERT_EQ(lu, x == 0 ? 0.0 : x) << std::string(texte, fin);
    }
}

TEST(Format, MasquesDeLaSuite)
{
    // The double 2.675 lies slightly below its decimal writing, so rounding its binary value would
    // give 2.67; the expected 2.68 needs rounding on the decimal digits. Rounding also comes
    // before grouping: 999.995 becomes 1000.00 and only then gains a thousands separator. An
    // optional decimal disappears without its point, so 1 under "0.##" is "1.".
    const CasFormat cas[] = {
        // halves away from zero, on the number as the engineer reads it
        {0.125, "0.00", "0.13"},     {2.5, "0", "3"},            {-2.5, "0", "-3"},
        {3.5, "0", "4"},             {2.675, "0.00", "2.68"},    {1.005, "0.00", "1.01"},
        {0.15 * 3, "0.0", "0.5"},    {-0.005, "0.00", "-0.01"},  {0.0449, "0.0", "0.0"},
        // zero, and what rounds to it, never shows a sign
        {0, "0.00", "0.00"},         {-0.004, "0.00", "0.00"},   {-1e-20, "0.00", "0.00"},
        {-0.0, "##0", "0"},          {0, "#", ""},               {0.4, "####", ""},
        {-0.3, "#", ""},             {0, "###.000", ".000"},     {0.5, "#.00", ".50"},
        // leading digits: "0" forces them, "#" drops them, integer digits are never cut
        {7, "00", "07"},             {7, "0#", "07"},            {12, "0#", "12"},
        {123, "00", "123"},          {1500, "####", "1500"},     {95.5, "####", "96"},
        {0.5, "##0.000", "0.500"},   {9.96, "#0.0", "10.0"},     {-9.96, "#0.0", "-10.0"},
        {0.96, "0.0", "1.0"},        {42.25, "###0", "42"},      {1e20, "0", "100000000000000000000"},
        // optional decimals
        {2, "###.0#", "2.0"},        {2.345, "###.0#", "2.35"},  {1, "0.##", "1."},
        {12.5, "0.##", "12.5"},      {210, "0.##", "210."},      {12.3456, "####.#", "12.3"},
        // small numbers
        {0.00012, "0.0000", "0.0001"}, {0.00005, "0.0000", "0.0001"}, {0.00004, "0.0000", "0.0000"},
        {1.5e-7, "#0.0000", "0.0000"},
        // thousands
        {1234.5, "###,##0.00", "1" + NBSP + "234.50"},
        {999.995, "###,##0.00", "1" + NBSP + "000.00"},
        {999.99, "###,##0.00", "999.99"},
        {1234567.891, "###,##0.00", "1" + NBSP + "234" + NBSP + "567.89"},
        {-1234567.891, "##,###,##0", "-1" + NBSP + "234" + NBSP + "568"},
        {12345.678, "##,##0.00", "12" + NBSP + "345.68"},
        {-0.5, "###,##0.00", "-0.50"},
        {0, "###,###", ""},
        {5, "000,000", "000" + NBSP + "005"},
        // text around the number, the empty mask, a value that is no number
        {5, "0.0 kW", "5.0 kW"},     {1234.5, "", "1234.5"},
        {std::nan(""), "0.00", "Erreur"}, {std::numeric_limits<double>::infinity(), "###,##0.00", "Erreur"},
    };
    // Without separator arguments, Format writes a point and puts NBSP between thousands.
    for (const auto& c : cas)
        EXPECT_EQ(Format(c.valeur, c.masque), c.attendu) << c.valeur << " avec \"" << c.masque << '"';
}

TEST(Format, UnNombreAfficheSeRelitÀLIdentique)
{
    // These values have at most two decimals, so the mask loses nothing. The separator it inserts
    // is one that LitNombre skips: 1234.5 is written with NBSP after the 1 and still reads back as
    // 1234.5.
    for (double v : {1234.5, -1234567.25, 0.05, 98765.43}) {
        const std::string affiché = Format(v, "###,##0.00");
        EXPECT_EQ(LitNombre(affiché), v) << affiché;
    }
}

TEST(FormatGénéral, QuinzeChiffresEtFormeExponentielle)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3. The choice of form
    // follows the rounding: 999999999999999.9 rounds up to a sixteenth digit and turns into 1E+15,
    // while 123456789012345 stays in full. On the small side 0.0001 is still plain and 3e-5 is
    // exponential.
    const CasFormat cas[] = {
        {1500, "", "1500"},
        {0.5, "", "0.5"},
        {-0.5, "", "-0.5"},
        {0, "", "0"},
        {-0.0, "", "0"},
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3, "", "0.333333333333333"},
        {2.0 / 3, "", "0.666666666666667"},
        {123456789012345, "", "123456789012345"},
        {999999999999999.9, "", "1E+15"},
        {1e15, "", "1E+15"},
        {1e20, "", "1E+20"},
        {-2.5e100, "", "-2.5E+100"},
        {0.0001, "", "0.0001"},
        {3e-5, "", "3E-05"},
        {1.5e-7, "", "1.5E-07"},
    };
    for (const auto& c : cas) EXPECT_EQ(FormatGénéral(c.valeur), c.attendu) << c.valeur;
}

TEST(Format, SéparateursDuBureau)
{
    // The desktop's separators under French settings: "," and a blank (Qt gives a narrow
    // no-break space, several bytes in UTF-8).
    struct Cas {
        double valeur;
        const char* masque;
        std::string_view décimal, milliers;
        std::string attendu;
    };
    const Cas cas[] = {
        {1234.5, "###,##0.000", ",", " ", "1 234,500"},
        {1.449, "#0.00", ",", " ", "1,45"},
        {1234567.891, "###,##0.00", ",", "\u202F", "1\u202F234\u202F567,89"},
        {-0.5, "0.0", ",", " ", "-0,5"},
        {1234, "###,###", ",", " ", "1 234"},
        {0.2, "", ",", " ", "0,2"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Format(c.valeur, c.masque, c.décimal, c.milliers), c.attendu) << c.valeur << " avec \"" << c.masque << '"';
}

TEST(FormatGénéral, SéparateurDécimalDuBureau)
{
    // The general form never groups thousands in these cases, so only the decimal separator is
    // passed and 1500 keeps its four digits together.
    const CasFormat cas[] = {
        {0.2, "", "0,2"}, {1.45, "", "1,45"}, {1500, "", "1500"}, {-2.5e100, "", "-2,5E+100"},
        {1.5e-7, "", "1,5E-07"}, {0.0001, "", "0,0001"},
    };
    for (const auto& c : cas) EXPECT_EQ(FormatGénéral(c.valeur, ","), c.attendu) << c.valeur;
}

TEST(FormatInvariant, BlancPourLeSigneEtPasDeZéroAvantLePoint)
{
    // A blank holds the place of the minus sign, and the zero before the point is dropped: 0.5
    // gives " .5" and -0.5 gives "-.5". Zero itself keeps its digit.
    const CasFormat cas[] = {
        {1500, "", " 1500"}, {0.5, "", " .5"},       {-0.5, "", "-.5"},     {0, "", " 0"},
        {-12.25, "", "-12.25"}, {1e20, "", " 1E+20"}, {-3e-5, "", "-3E-05"}, {0.0001, "", " .0001"},
    };
    for (const auto& c : cas) EXPECT_EQ(FormatInvariant(c.valeur), c.attendu) << c.valeur;
}

TEST(ArrondiPair, MoitiésVersLePair)
{
    struct Cas {
        double valeur;
        int décimales;
        double attendu;
    };
    // Unlike Format, which turns 0.125 into 0.13, a tie goes to the even digit: 0.12. Negative
    // décimales round to the left of the point: 1235 with -1 is halfway between 123 and 124 tens
    // and gives 1240. 4503599627370497 is 2^52 + 1, where doubles have no fraction left, so it
    // must come back unchanged.
    const Cas cas[] = {
        {0.125, 2, 0.12}, {0.135, 2, 0.14}, {2.5, 0, 2},     {3.5, 0, 4},       {-2.5, 0, -2},
        {-3.5, 0, -4},    {120.5, 0, 120},  {121.5, 0, 122}, {1.23456, 3, 1.235}, {2.4999, 0, 2},
        {1234.5, -1, 1230}, {1235, -1, 1240}, {1e300, 2, 1e300}, {4503599627370497.0, 0, 4503599627370497.0},
    };
    for (const auto& c : cas) EXPECT_EQ(ArrondiPair(c.valeur, c.décimales), c.attendu) << c.valeur << ", " << c.décimales;
    const double zéro = ArrondiPair(-0.004, 2);
    EXPECT_EQ(zéro, 0.0);
    EXPECT_FALSE(std::signbit(zéro));
}

TEST(EntierPair, ArrondiVersLePairDansLesBornes)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        double valeur;
        std::int32_t attendu32;
        std::int16_t attendu16;
    };
    // Rounding comes first, then the result is held within the bounds of the type: -32768.6
    // becomes -32769 in 32 bits but stops at -32768 in 16. Infinities take the nearest bound and
    // NaN gives 0. The 32-bit minimum is written as a subtraction because 2147483648 does not fit
    // in an int.
    const Cas cas[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {14.4, 14, 14},
        {32767.4, 32767, 32767},
        {40000, 40000, 32767},
        {-32768.6, -32769, -32768},
        {1e10, 2147483647, 32767},
        {-1e10, -2147483647 - 1, -32768},
        {inf, 2147483647, 32767},
        {-inf, -2147483647 - 1, -32768},
        {std::nan(""), 0, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(EntierPair(c.valeur), c.attendu32) << c.valeur;
        EXPECT_EQ(EntierPair16(c.valeur), c.attendu16) << c.valeur;
    }
}
