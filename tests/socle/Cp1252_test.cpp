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

void Cp1252CaractèreParCaractère(std::string& octets, std::string_view texte, std::size_t* remplacements)
{
    // Never more bytes than the text has: each character or fault gives one byte.
    const std::size_t début = octets.size();
    octets.resize(début + texte.size());
    char* const base = octets.data() + début;
    char* sortie = base;
    std::size_t nombre = 0;
    char32_t précédent = 0;  // the last character written, when it may take an accent
    std::size_t i = 0;
    while (i < texte.size()) {
        const auto premier = static_cast<unsigned char>(texte[i]);
        if (premier < 0x80) {
            *sortie++ = static_cast<char>(premier);
            précédent = premier;
            ++i;
            continue;
        }
        // U+00A0 to U+00FF, the accented letters and "§", are the byte of the same number.
        if ((premier == 0xC2 || premier == 0xC3) && i + 1 < texte.size()) {
            const auto second = static_cast<unsigned char>(texte[i + 1]);
            const unsigned valeur = ((premier & 0x1Fu) << 6) | (second & 0x3Fu);
            if ((second & 0xC0) == 0x80 && valeur >= 0xA0) {
                *sortie++ = static_cast<char>(valeur);
                précédent = 0;
                i += 2;
                continue;
            }
        }
        char32_t c = 0;
        if (!LitPointDeCode(texte, i, c)) {
            *sortie++ = '?';
            ++nombre;
            précédent = 0;
            continue;
        }
        if (EstAccentCombinant(c) && précédent != 0) {
            const char32_t composé = ComposeLettre(précédent, c);
            const auto octet = composé ? OctetCp1252(composé) : std::nullopt;
            if (octet) {
                sortie[-1] = static_cast<char>(*octet);
                précédent = 0;
                continue;
            }
        }
        if (const auto octet = OctetCp1252(c)) {
            *sortie++ = static_cast<char>(*octet);
            précédent = c < 0x80 ? c : 0;
        } else {
            *sortie++ = '?';
            ++nombre;
            précédent = 0;
        }
    }
    octets.resize(début + static_cast<std::size_t>(sortie - base));
    if (remplacements) *remplacements = nombre;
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
