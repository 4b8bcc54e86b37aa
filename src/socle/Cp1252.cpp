#include "socle/Cp1252.h"

#include "socle/LettresAccentuees.h"
#include "socle/Utf8.h"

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

std::string Utf8DepuisCp1252(std::string_view octets)
{
    std::string texte;
    texte.reserve(octets.size() + octets.size() / 8);
    for (const char o : octets) {
        const auto octet = static_cast<unsigned char>(o);
        if (octet < 0x80)
            texte += o;
        else
            AjouteUtf8(texte, CaractèreCp1252(octet));
    }
    return texte;
}

std::string Cp1252DepuisUtf8(std::string_view texte, std::size_t* remplacements)
{
    std::string octets;
    octets.reserve(texte.size());
    std::size_t nombre = 0;
    char32_t précédent = 0;  // the last character written, when it may take an accent
    std::size_t i = 0;
    while (i < texte.size()) {
        char32_t c = 0;
        if (!LitPointDeCode(texte, i, c)) {
            octets += '?';
            ++nombre;
            précédent = 0;
            continue;
        }
        if (EstAccentCombinant(c) && précédent != 0) {
            const char32_t composé = ComposeLettre(précédent, c);
            const auto octet = composé ? OctetCp1252(composé) : std::nullopt;
            if (octet) {
                octets.back() = static_cast<char>(*octet);
                précédent = 0;
                continue;
            }
        }
        if (const auto octet = OctetCp1252(c)) {
            octets += static_cast<char>(*octet);
            précédent = c < 0x80 ? c : 0;
        } else {
            octets += '?';
            ++nombre;
            précédent = 0;
        }
    }
    if (remplacements) *remplacements = nombre;
    return octets;
}
