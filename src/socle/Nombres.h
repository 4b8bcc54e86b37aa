#pragma once
// Numbers as the suite reads and shows them, the same on every machine: "." is the decimal
// separator, a no-break space (U+00A0) groups thousands, and nothing here depends on the C
// locale, the process locale or the user's regional settings (no strtod, stod or streams).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The no-break space in UTF-8, as it stands between thousands in a formatted number.
inline constexpr std::string_view EspaceInsécable = "\xC2\xA0";

// The separators a program shows its numbers with: the suite's own by default; Tessivar and
// Mezzalor, which leave the user's regional settings alone, take the desktop's (read by the
// window, never changed).
struct SéparateursNombres {
    std::string décimal = ".";
    std::string milliers = std::string(EspaceInsécable);
};

// The plain reading of a number ("read as a number"): leading blanks, tabs and line feeds are
// skipped; blanks inside the number are ignored (the no-break space counts as a blank, so a
// displayed "1 234.50" reads back as 1234.5); then an optional sign, digits, at most one "."
// and an optional exponent ("E" or "D" in either case, an optional sign, digits). Reading stops
// at the first character that cannot continue the number, so "12,5" reads 12 and "1.2.3" reads
// 1.2; "1e" reads 1. A text without a readable number reads 0, and so does a number beyond the
// range of a double (above about 1.8E308): a huge value would spread through a calculation
// unnoticed, a 0 is what the input checks already catch as a missing value. Correctly rounded.
// Never throws.
double LitNombre(std::string_view texte);

// A whole number written bare, as files hold counts and codes: blanks (space, TAB) around it
// ignored, an optional "+" or "-", then decimal digits only ("12", "-7", " +3 "). Nothing for any
// other text ("", "1.5", "12a", "1 2") or a value beyond 18 digits; the caller checks its range.
std::optional<std::int64_t> EntierÉcrit(std::string_view texte);

// The value 0 to 99 of a text of exactly two ASCII digits, as the cells and lists write their codes
// ("07" is 7); -1 for any other text. Each such text has its own value.
inline int DeuxChiffres(std::string_view texte)
{
    if (texte.size() != 2) return -1;
    const unsigned dizaine = static_cast<unsigned char>(texte[0]) - '0', unité = static_cast<unsigned char>(texte[1]) - '0';
    return dizaine <= 9 && unité <= 9 ? static_cast<int>(dizaine * 10 + unité) : -1;
}

// The number formatted with a mask of digit places, as the windows and the records show it:
// "0" is a digit always shown, "#" a digit shown only when significant; the "0" places from the
// first "0" before the point give the least number of integer digits ("00" shows 7 as "07", "#"
// shows 0 as an empty text); the places after the point give the number of decimals, the last
// "0" among them the decimals always shown ("###.0#" shows 2 as "2.0"; "0.##" shows 1 as "1.").
// A "," among the integer places groups the thousands with a no-break space. The point is ".".
// The value is first taken to 15 significant digits, as a spreadsheet shows it, then rounded at
// the last decimal place with halves away from zero: 2.675 and 0.15 × 3 show as "2.68" and "0.5"
// with "0.00" and "0.0", as the engineer's own calculation gives them. A negative value gets a
// "-"; one that rounds to zero shows without it. Characters other than "0", "#", "," and "." before
// the first and after the last of them are copied as they stand. An empty mask gives the general
// form (FormatGénéral). A value that is not a finite number shows as "Erreur".
// The separators are parameters so that a program that leaves the user's regional settings alone
// can show the desktop's own ("," and a blank under French settings); Hydravex keeps the defaults.
std::string Format(double valeur, std::string_view masque, std::string_view séparateurDécimal = ".",
                   std::string_view séparateurMilliers = EspaceInsécable);

// The general form of a number ("written in full" with "." as decimal separator): up to 15
// significant digits, no trailing zeros, "-" for a negative value, a 0 before the point of a
// value below 1 ("0.5"); a decimal exponent below -4 or from 15 on takes the exponent form
// (mantissa, "E", sign, at least two digits: "1E+20", "3E-05"). The decimal separator is a
// parameter for the programs that show the user's own.
std::string FormatGénéral(double valeur, std::string_view séparateurDécimal = ".");

// The language-neutral form of a number: as FormatGénéral, but with one blank in place of the
// sign of a value that is not negative and no digit before the point of a value below 1 in
// magnitude (0.5 gives " .5", -0.5 gives "-.5", 1500 gives " 1500").
std::string FormatInvariant(double valeur);

// The value rounded to the given number of decimals, halves to even, on the binary value as it
// is: the value times 10^décimales is rounded to the nearest integer (halves to even), then
// divided back. So 0.125 gives 0.12 and 0.135 gives 0.14 with two decimals, 2.5 gives 2 and
// 3.5 gives 4 with none. A value that is not finite comes back as it is.
double ArrondiPair(double valeur, int décimales = 0);

// The nearest integer, halves to even, held within the range of the type: a value beyond it
// gives the nearest end of the range, a value that is not a number gives 0 (rather than the
// overflow that would stop the program in the middle of a user's work).
std::int32_t EntierPair(double valeur);
std::int16_t EntierPair16(double valeur);
