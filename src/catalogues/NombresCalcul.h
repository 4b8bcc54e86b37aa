#pragma once
// What the tariff's calculator (Calculatrice) and the catalogue's formula cells (Formule) share:
// the strict reading of a number written in full, and the arithmetic of one operation with the
// reasons it can fail. The writing of a value is FormatGénéral (socle/Nombres.h), with the
// decimal comma for the calculator and the point for the formulas.
#include <optional>
#include <string_view>

// The number a whole text stands for: blanks (space, TAB) around it, an optional sign, digits
// with at most one `séparateurDécimal` (a digit on at least one side of it), an optional exponent
// ("e" or "E", an optional sign, at least one digit). Nothing for any other text (the empty text
// included), and nothing for a number beyond the range of a double: an operand of 400 digits must
// fail, not count as 0. A number too small for a double reads 0.
std::optional<double> LitFormeNombre(std::string_view texte, char séparateurDécimal);

enum class Opération {
    Puissance,
    Division,
    Produit,
    InférieurOuÉgal,
    SupérieurOuÉgal,
    Égal,
    Supérieur,
    Inférieur,
    Différent,
    Somme,
    Différence,
    DivisionEntière,  // the operands rounded to whole numbers first (halves to even)
    Modulo,           // likewise; the remainder takes the sign of the dividend
};

// Why an operation has no value.
enum class ÉchecOpération {
    DivisionParZéro,
    HorsDomaine,  // undefined (0 to a negative power, a negative number to a fractional power)
                  // or beyond the range of a double; for DivisionEntière and Modulo, an operand
                  // beyond the signed 32-bit range
};

struct RésultatOpération {
    double valeur = 0;
    std::optional<ÉchecOpération> échec;
};

// The value of `gauche` op `droite`; a comparison gives -1 when true and 0 when false.
RésultatOpération Opère(Opération opération, double gauche, double droite);
