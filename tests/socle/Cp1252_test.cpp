#include "socle/Cp1252.h"
#include "socle/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The characters of bytes 0x80 to 0x9F as the code page defines them, written as UTF-8 literals;
// the five undefined bytes stand for the C1 control of the same number.
const char* const Plage80[32] = {
    "€", "\u0081", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "\u008D", "Ž", "\u008F",
    "\u0090", "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "\u009D", "ž", "Ÿ",
};

std::string Latin1EnUtf8(unsigned char octet)
{
    std::string s;
    AjouteUtf8(s, octet);
    return s;
}

}  // namespace

TEST(Cp1252, ChaqueOctetVersUtf8EtRetour)
{
    for (int b = 0; b < 256; ++b) {
        const std::string octet(1, static_cast<char>(b));
        const std::string attendu = (b >= 0x80 && b <= 0x9F) ? Plage80[b - 0x80] : Latin1EnUtf8(static_cast<unsigned char>(b));
        const std::string texte = Utf8DepuisCp1252(octet);
        EXPECT_EQ(texte, attendu) << "octet " << b;
        std::size_t remplacements = 99;
        EXPECT_EQ(Cp1252DepuisUtf8(texte, &remplacements), octet) << "octet " << b;
        EXPECT_EQ(remplacements, 0u);
    }
}

TEST(Cp1252, LesDeuxCentCinquanteSixOctetsEnUnTexte)
{
    std::string tous;
    for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
    const std::string texte = Utf8DepuisCp1252(tous);
    EXPECT_TRUE(EstUtf8Valide(texte));
    EXPECT_EQ(Cp1252DepuisUtf8(texte), tous);
}

TEST(Cp1252, TexteVersOctets)
{
    struct Cas {
        std::string texte;
        std::string octets;
        std::size_t remplacements;
    };
    const Cas cas[] = {
        {"Réglage 0.25 : ", "R\xE9glage 0.25 : ", 0},
        {"Prix (€ HT)", "Prix (\x80 HT)", 0},
        {"l’œuvre", "l\x92\x9Cuvre", 0},
        {"1\u00A0234.50", "1\xA0" "234.50", 0},
        {"Re\u0301glages", "R\xE9glages", 0},         // decomposed accent put together
        {"S\u030Cko E\u0308", "\x8Ako \xCB", 0},      // Š and Ë from their parts
        {"x\u0301", "x?", 1},                          // no such letter in the code page
        {"\u0301a", "?a", 1},                          // an accent with nothing before it
        {"Ω = 2 → 3", "? = 2 ? 3", 2},
        {"tube 🔥", "tube ?", 1},
        {"\u0080", "?", 1},                            // the control under "€" has no byte
        {"a\xFFz", "a?z", 1},                          // not UTF-8
        {"\xC3", "?", 1},                              // truncated "é"
        {"\xE2\x82 fin", "? fin", 1},                  // truncated "€": one fault
        {"\xC0\xAF", "??", 2},                         // overlong "/"
        {"\xED\xA0\x80", "???", 3},                    // a surrogate
        {"\xF4\x90\x80\x80", "????", 4},               // above U+10FFFF
    };
    for (const Cas& c : cas) {
        std::size_t remplacements = 99;
        EXPECT_EQ(Cp1252DepuisUtf8(c.texte, &remplacements), c.octets) << c.texte;
        EXPECT_EQ(remplacements, c.remplacements) << c.texte;
    }
}
