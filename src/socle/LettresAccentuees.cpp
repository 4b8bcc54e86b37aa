/*
 * Splits accented letters from U+00C0 to U+017F into base and accent, joins them back, lowers
 * capitals and ranks combining accents. Decomposition reads two parallel constant tables;
 * composition searches through decomposition, so a table edit reaches both directions. Lowering
 * relies on code-point arithmetic instead. No state is kept between calls.
 */
#include "socle/LettresAccentuees.h"

#include "socle/Utf8.h"

#include <string_view>

namespace {

// One row per 16 code points from U+00C0 to U+017F: the base letter of each code point ("." when
// it has no decomposition) and its accent, coded by a letter (see CodeAccent).
constexpr std::string_view Bases[12] = {
    "AAAAAA.CEEEEIIII", ".NOOOOO..UUUUY..", "aaaaaa.ceeeeiiii", ".nooooo..uuuuy.y",  // U+00C0
    "AaAaAaCcCcCcCcDd", "..EeEeEeEeEeGgGg", "GgGgHh..IiIiIiIi", "I...JjKk.LlLlLl.",  // U+0100
    "...NnNnNn...OoOo", "Oo..RrRrRrSsSsSs", "SsTtTt..UuUuUuUu", "UuUuWwYyYZzZzZz.",  // U+0140
};
// Must stay aligned with Bases, cell for cell. U+00E9 has offset 41, hence row 2, column 9: 'e'
// there and 'b' here, giving U+0301.
constexpr std::string_view Accents[12] = {
    "abcdhi.labchabch", ".dabcdh..abchb..", "abcdhi.labchabch", ".dabcdh..abchb.h",
    "eeffmmbbccggkkkk", "..eeffggmmkkccff", "ggllcc..ddeeffmm", "g...ccll.bbllkk.",
    "...bbllkk...eeff", "jj..bbllkkbbccll", "kkllkk..ddeeffii", "jjmmcccchbbggkk.",
};

char32_t CodeAccent(char code)
{
    switch (code) {
    case 'a': return 0x300;  // grave
    case 'b': return 0x301;  // acute
    case 'c': return 0x302;  // circumflex
    case 'd': return 0x303;  // tilde
    case 'e': return 0x304;  // macron
    case 'f': return 0x306;  // breve
    case 'g': return 0x307;  // dot above
    case 'h': return 0x308;  // diaeresis
    case 'i': return 0x30A;  // ring above
    case 'j': return 0x30B;  // double acute
    case 'k': return 0x30C;  // caron
    case 'l': return 0x327;  // cedilla
    case 'm': return 0x328;  // ogonek
    default: return 0;
    }
}

constexpr char32_t PremièreLettre = 0xC0;
constexpr char32_t DernièreLettre = 0x17F;

}  // namespace

LettreDécomposée DécomposeLettre(char32_t lettre)
{
    // Tested before the subtraction, which would wrap below U+00C0 and index outside the tables.
    if (lettre < PremièreLettre || lettre > DernièreLettre) return {lettre, 0};
    const char32_t i = lettre - PremièreLettre;
    const char base = Bases[i / 16][i % 16];
    if (base == '.') return {lettre, 0};
    return {static_cast<char32_t>(base), CodeAccent(Accents[i / 16][i % 16])};
}

char32_t ComposeLettre(char32_t base, char32_t accent)
{
    // Letters without decomposition carry accent 0; refusing it here keeps the scan from matching
    // such a letter with itself.
    if (base >= 0x80 || accent == 0) return 0;
    for (char32_t c = PremièreLettre; c <= DernièreLettre; ++c) {
        const LettreDécomposée d = DécomposeLettre(c);
        if (d.base == base && d.accent == accent) return c;
    }
    return 0;
}

char32_t MinusculeLatine(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    // U+00D7 is the multiplication sign; adding 0x20 would turn it into the division sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Must precede the parity rule, which would give U+0131, the dotless i.
    if (c == 0x130) return 'i';
    if (c == 0x178) return 0xFF;
    // Capitals sit on even code points in these ranges and on odd ones in the next: U+0152 gives
    // U+0153, U+0141 gives U+0142.
    const bool pairMajuscule = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool impairMajuscule = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((pairMajuscule && c % 2 == 0) || (impairMajuscule && c % 2 == 1)) return c + 1;
    return c;
}

std::string MinusculesLatines(std::string_view texte)
{
    std::string résultat;
    résultat.reserve(texte.size());
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::size_t début = i;
        char32_t c = 0;
        if (LitPointDeCode(texte, i, c)) {
            AjouteUtf8(résultat, MinusculeLatine(c));
        } else {
            // Copies the bytes the failed read stepped over; the loop needs i to advance even
            // then.
            résultat.append(texte.substr(début, i - début));
        }
    }
    return résultat;
}

int ClasseCombinaison(char32_t a)
{
    // Canonical ordering sorts by ascending class: a cedilla (202) goes before an acute (230),
    // whichever was typed first.
    if (a == 0x327 || a == 0x328) return 202;  // attached below
    if (a == 0x31B) return 216;                 // horn
    if ((a >= 0x316 && a <= 0x319) || (a >= 0x31C && a <= 0x320) || (a >= 0x323 && a <= 0x326) ||
        (a >= 0x329 && a <= 0x333))
        return 220;  // below
    if (a >= 0x334 && a <= 0x338) return 1;  // overlays
    if (a == 0x345) return 240;
    return 230;  // above
}
