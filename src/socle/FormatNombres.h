#pragma once
// The program's number conventions while it runs, and the tolerant reading of a typed number.
//
// The program reads and shows its numbers itself ("." as decimal separator, a no-break space
// between thousands: see Nombres.h), so it never needs to change the user's or the system's
// regional settings, and never does. What it does protect is its own process: a toolkit may
// switch the process's numeric locale to the user's one, and C library code in the process
// (printf, strtod in a library that writes a file) would then write or read "1,5". While a
// program of the suite runs, the process's numeric locale is therefore "C".
#include <optional>
#include <string_view>

// Sets the process's numeric locale (LC_NUMERIC) to "C", remembering the one in effect. Called
// by every program's start once its Qt application exists (DemarrageQt). A second call before RestaureSéparateurs keeps the
// first one remembered.
void ForceSéparateurDécimal();

// Puts back the process's numeric locale remembered by ForceSéparateurDécimal; does nothing when
// nothing was remembered. Called when the program's start window has closed.
void RestaureSéparateurs();

// The number a typed text stands for, 0 when it stands for none: blanks around it are dropped,
// "," counts as ".", and the whole text must then be a number: an optional sign, digits, at most
// one ".", an optional exponent ("E" or "D" in either case, an optional sign, at least one digit).
// Between two digits before the point a no-break space or a blank groups thousands and is
// ignored, so a displayed "1 234.50" and a typed "1 234,5" both read as 1234.5 (but "1.234,5"
// is not a number). A number beyond the range of a double reads 0, as in LitNombre. Never throws.
double TexteEnNombre(std::string_view texte);

// The number the whole text stands for by the rules of TexteEnNombre, with no blank allowed around
// it; nothing when the text is not a number. A number beyond the range of a double gives 0.
std::optional<double> NombreTapé(std::string_view texte);
