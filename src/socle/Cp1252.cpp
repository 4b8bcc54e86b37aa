#include "socle/Cp1252.h"

#include "socle/LettresAccentuees.h"
#include "socle/Utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Bytes 0x80 to 0x9F; every other byte is the character of the same number (ISO 8859-1).
constexpr char32_t Plage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // € . ‚ ƒ „ … † ‡
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // ˆ ‰ Š ‹ Œ . Ž .
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // . ‘ ’ “ ” • – —
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // ˜ ™ š › œ . ž Ÿ
};

}  // namespace

char32_t CaractèreCp1252(unsigned char octet)
{
    if (octet >= 0x80 && octet <= 0x9F) return Plage80[octet - 0x80];
    return octet;
}

std::optional<unsigned char> OctetCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (Plage80[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

namespace {

// The UTF-8 form of each byte: its length, then its bytes.
struct FormeUtf8 {
    unsigned char longueur;
    char octets[3];
};

constexpr std::array<FormeUtf8, 256> FormesUtf8 = [] {
    std::array<FormeUtf8, 256> formes{};
    for (int b = 0; b < 256; ++b) {
        const char32_t c = b >= 0x80 && b <= 0x9F ? Plage80[b - 0x80] : static_cast<char32_t>(b);
        FormeUtf8& f = formes[static_cast<std::size_t>(b)];
        if (c < 0x80) {
            f = {1, {static_cast<char>(c), 0, 0}};
        } else if (c < 0x800) {
            f = {2, {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}};
        } else {
            f = {3,
                 {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (c & 0x3F))}};
        }
    }
    return formes;
}();

// Whether the eight bytes from `p` are all ASCII. Most of a file is: its runs are copied eight bytes
// at a time, one test for eight bytes instead of a look-up and a test for each.
bool HuitAscii(const char* p)
{
    std::uint64_t mot = 0;
    std::memcpy(&mot, p, sizeof mot);
    return (mot & 0x8080808080808080ULL) == 0;
}

}  // namespace

std::string Utf8DepuisCp1252(std::string_view octets)
{
    // The exact size first, then each byte's form written in place: a file of tens of megabytes
    // decodes in one pass over a buffer allocated once.
    const std::size_t n = octets.size();
    const char* const entrée = octets.data();
    std::size_t taille = n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        if (!HuitAscii(entrée + i))
            for (std::size_t k = i; k < i + 8; ++k) taille += FormesUtf8[static_cast<unsigned char>(entrée[k])].longueur - 1u;
    for (; i < n; ++i) taille += FormesUtf8[static_cast<unsigned char>(entrée[i])].longueur - 1u;
    std::string texte(taille, '\0');
    char* sortie = texte.data();
    const auto forme = [&sortie](char o) {
        const FormeUtf8& f = FormesUtf8[static_cast<unsigned char>(o)];
        sortie[0] = f.octets[0];
        if (f.longueur > 1) {
            sortie[1] = f.octets[1];
            if (f.longueur > 2) sortie[2] = f.octets[2];
        }
        sortie += f.longueur;
    };
    for (i = 0; i + 8 <= n; i += 8) {
        if (HuitAscii(entrée + i)) {
            std::memcpy(sortie, entrée + i, 8);
            sortie += 8;
        } else {
            for (std::size_t k = i; k < i + 8; ++k) forme(entrée[k]);
        }
    }
    for (; i < n; ++i) forme(entrée[i]);
    return texte;
}

void AjouteCp1252DepuisUtf8(std::string& octets, std::string_view texte, std::size_t* remplacements)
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
            if (i + 8 <= texte.size() && HuitAscii(texte.data() + i)) {
                std::memcpy(sortie, texte.data() + i, 8);
                sortie += 8;
                précédent = static_cast<unsigned char>(texte[i + 7]);
                i += 8;
                continue;
            }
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

std::string Cp1252DepuisUtf8(std::string_view texte, std::size_t* remplacements)
{
    std::string octets;
    AjouteCp1252DepuisUtf8(octets, texte, remplacements);
    return octets;
}
