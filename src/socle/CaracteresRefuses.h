#pragma once
// The refusal of a typed text that a data file would not give back as it was typed. Hydravex's
// cell panel gave the words; every box of the suite whose text goes into a Windows-1252 file
// refuses with the same message, title and exclamation icon.
#include <string_view>

inline constexpr std::string_view MessageCaractèresRefusés =
    "Les caractères §, £ et \" ne sont pas autorisés dans cette saisie.";
inline constexpr std::string_view TitreCaractèresRefusés = " Calorvane.";

// Whether the text holds a character that Windows-1252, the files' code page, lacks ("Ω", "日本",
// Cyrillic, emoji), or is not well-formed UTF-8: the file would give it back as "?".
bool HorsCp1252(std::string_view texte);

// The same for a text that its file keeps on one line of its own (the launcher's lists, Scaldorn's
// options): a line break would also come back otherwise (as a blank).
bool RefuséSurUneLigne(std::string_view texte);
