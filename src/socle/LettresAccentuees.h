#pragma once
// The accented Latin letters the suite meets in French names and Windows-1252 texts (Latin-1 and
// Latin Extended-A), with their canonical decomposition into a base letter and one combining
// accent, and their lower-case form. A small table of our own: enough for file-name comparison and
// for putting "e" + U+0301 back together as "é" before writing Windows-1252.
#include <string>
#include <string_view>

struct LettreDécomposée {
    char32_t base = 0;    // the letter without its accent, or the letter itself
    char32_t accent = 0;  // the combining accent (U+0300…U+036F), 0 when none
};

// "é" → {"e", U+0301}; a letter without a canonical decomposition comes back as it is.
LettreDécomposée DécomposeLettre(char32_t lettre);

// {"e", U+0301} → "é"; 0 when the pair has no precomposed letter in Latin-1 or Latin Extended-A.
char32_t ComposeLettre(char32_t base, char32_t accent);

// Lower case of ASCII, Latin-1 and Latin Extended-A letters; other characters are unchanged.
char32_t MinusculeLatine(char32_t c);
// A UTF-8 text with every letter so lowered, accents kept ("ÉCOLE" → "école"), for searches that
// ignore capitals. Bytes that are not valid UTF-8 are kept as they are.
std::string MinusculesLatines(std::string_view texte);

constexpr bool EstAccentCombinant(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// Canonical combining class of a combining accent, as far as the ordering of several accents on
// one letter needs it (230 for the accents above, the usual case).
int ClasseCombinaison(char32_t accent);
