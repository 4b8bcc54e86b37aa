#include "socle/Cp1252.h"
#include "socle/LettresAccentuees.h"
#include "socle/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

namespace {

// The conversions a character at a time, as they were before the runs of ASCII were copied eight
// bytes at a time: what the codec must still give, byte for byte.
std::string Utf8OctetParOctet(std::string_view octets)
{
    std::string texte;
    for (const char o : octets) AjouteUtf8(texte, CaractèreCp1252(static_cast<unsigned char>(o)));
    return texte;
}

// The text cut before each ASCII byte and each piece converted apart: no piece holds two ASCII
// bytes, so the eight-byte copy never runs, and an accent never joins an ASCII letter of another
// piece, since a piece ends where an ASCII character begins, which resets what an accent joins.
void Cp1252CaractèreParCaractère(std::string& octets, std::string_view texte, std::size_t* remplacements)
{
    std::size_t total = 0;
    std::size_t début = 0;
    for (std::size_t i = 1; i <= texte.size(); ++i) {
        if (i < texte.size() && static_cast<unsigned char>(texte[i]) >= 0x80) continue;
        std::size_t n = 0;
        AjouteCp1252DepuisUtf8(octets, texte.substr(début, i - début), &n);
        total += n;
        début = i;
    }
    if (remplacements) *remplacements = total;
}

}  // namespace

// Texts of ASCII runs of every length around the other forms (an accented letter in one or two
// bytes, a letter then its combining accent, a character of three bytes, one outside the code page,
// lone lead and continuation bytes, a control), so that every form falls at every place of an
// eight-byte block, an accent just after a block included; both ways, against the conversions a
// character at a time.
TEST(Cp1252, LesSuitesAsciiCopiéesDonnentLesOctetsDUnCaractèreÀLaFois)
{
    const std::vector<std::string> formes{"é", "e\xCC\x81", "\xCC\x81", "€", "\xF0\x9F\x98\x80", "\xC3", "\x80",
                                          "\xE9", "\x9F", "\x01", "\"", "\r\n", "\xC3\xA9\xCC\x81"};
    std::uint32_t graine = 2024;
    const auto tire = [&](std::uint32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return (graine >> 8) % n;
    };
    for (int tirage = 0; tirage < 3000; ++tirage) {
        std::string texte;
        for (std::uint32_t morceaux = tire(6); morceaux > 0; --morceaux) {
            for (std::uint32_t n = tire(20); n > 0; --n) texte += static_cast<char>('a' + tire(26));
            texte += formes[tire(static_cast<std::uint32_t>(formes.size()))];
        }
        for (std::uint32_t n = tire(12); n > 0; --n) texte += static_cast<char>('A' + tire(26));

        ASSERT_EQ(Utf8DepuisCp1252(texte), Utf8OctetParOctet(texte)) << tirage;
        std::string attendu = "début";
        std::size_t remplacementsAttendus = 0;
        Cp1252CaractèreParCaractère(attendu, texte, &remplacementsAttendus);
        std::string obtenu = "début";
        std::size_t remplacements = 0;
        AjouteCp1252DepuisUtf8(obtenu, texte, &remplacements);
        ASSERT_EQ(obtenu, attendu) << tirage;
        ASSERT_EQ(remplacements, remplacementsAttendus) << tirage;
    }
}
