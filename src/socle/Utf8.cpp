/*
 * Decodes, encodes and checks UTF-8 text. The decoder does the checking: it takes one code point
 * per call and moves the caller's position forward even on failure, so a loop over a text always
 * ends. The validity check is such a loop, stopped at the first fault.
 */
#include "socle/Utf8.h"

namespace {

bool EstSuite(unsigned char o) { return (o & 0xC0) == 0x80; }

}  // namespace

bool LitPointDeCode(std::string_view texte, std::size_t& position, char32_t& pointDeCode)
{
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    // The position must be inside the text: this read has no bounds check.
    const unsigned char premier = octet(position);
    if (premier < 0x80) {
        pointDeCode = premier;
        ++position;
        return true;
    }
    // Length and allowed range of the second byte (this excludes overlong forms, surrogates and
    // values above U+10FFFF, as the Unicode definition of well-formed UTF-8 does).
    std::size_t longueur = 0;
    unsigned char min2 = 0x80, max2 = 0xBF;
    char32_t valeur = 0;
    if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2;
        valeur = premier & 0x1F;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3;
        valeur = premier & 0x0F;
        if (premier == 0xE0) min2 = 0xA0;
        if (premier == 0xED) max2 = 0x9F;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4;
        valeur = premier & 0x07;
        if (premier == 0xF0) min2 = 0x90;
        if (premier == 0xF4) max2 = 0x8F;
    } else {
        // A stray continuation byte, C0, C1 or F5 and above can begin nothing, so it is skipped
        // alone.
        ++position;
        return false;
    }
    std::size_t i = position + 1;
    for (std::size_t k = 1; k < longueur; ++k, ++i) {
        // Only the second byte has a narrowed range; the bounds test comes first so that a
        // truncated sequence is not read past its end.
        const bool bon = i < texte.size() &&
                         (k == 1 ? (octet(i) >= min2 && octet(i) <= max2) : EstSuite(octet(i)));
        if (!bon) {
            // The offending byte is not consumed: after E2 82 41 fails, the next call reads 41 as
            // "A".
            position = i;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 2, 0x82, 0x20AC.
        valeur = (valeur << 6) | (octet(i) & 0x3F);
    }
    position = i;
    pointDeCode = valeur;
    return true;
}

void AjouteUtf8(std::string& texte, char32_t c)
{
    if (c < 0x80) {
        texte += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 gives C3 A9.
        texte += static_cast<char>(0xC0 | (c >> 6));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        texte += static_cast<char>(0xE0 | (c >> 12));
        texte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        texte += static_cast<char>(0xF0 | (c >> 18));
        texte += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        texte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool EstUtf8Valide(std::string_view texte)
{
    // An empty text is valid.
    std::size_t i = 0;
    char32_t c;
    while (i < texte.size())
        if (!LitPointDeCode(texte, i, c)) return false;
    return true;
}
