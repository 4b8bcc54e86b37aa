/*
 * Reads a complete number text into a double and computes one arithmetic operation or comparison,
 * with failure reported in the returned value. LitFormeNombre scans from left to right, handing
 * the digits to ChiffresDécimaux while it follows the magnitude itself, and refuses the text if
 * anything is left unread. Opère passes its arithmetic results through Valeur, which refuses
 * infinities and NaN, and its comparisons through Vrai. No state is kept between calls.
 */
#include "catalogues/NombresCalcul.h"

#include "socle/ChiffresDecimaux.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<double> LitFormeNombre(std::string_view t, char séparateurDécimal)
{
    std::size_t début = 0, fin = t.size();
    while (début < fin && EstBlanc(t[début])) ++début;
    while (fin > début && EstBlanc(t[fin - 1])) --fin;
    t = t.substr(début, fin - début);

    std::size_t i = 0;
    bool négatif = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) négatif = t[i++] == '-';

    ChiffresDécimaux chiffres;
    int chiffresLus = 0;
    // Decimal order of the first significant digit, to tell a number too large for a double
    // (which must fail) from one too small (which reads 0).
    std::int64_t ordre = 0;
    bool significatif = false;
    bool séparateur = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (EstChiffre(c)) {
            ++chiffresLus;
            chiffres.Ajoute(c, séparateur);
            // "1234" ends with order 3, each digit after the first significant one adding 1.
            // "0.05" ends with -2: the zero before the separator does not count, and each digit
            // after it, up to and including the 5, subtracts 1.
            if (!séparateur && (significatif || c != '0')) {
                if (significatif) ++ordre;
                significatif = true;
            } else if (séparateur && !significatif) {
                --ordre;
                if (c != '0') significatif = true;
            }
        } else if (c == séparateurDécimal && !séparateur) {
            séparateur = true;
        } else {
            break;
        }
    }
    // A lone sign or separator stops here, while "5." and ".5" both have a digit and go on.
    if (chiffresLus == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool exposantNégatif = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) exposantNégatif = t[i++] == '-';
        if (i >= t.size() || !EstChiffre(t[i])) return std::nullopt;
        std::int64_t exposant = 0;
        // The cap is applied at each digit, so a long run of exponent digits stops growing at
        // ExposantMaximal.
        for (; i < t.size() && EstChiffre(t[i]); ++i)
            exposant = std::min(exposant * 10 + (t[i] - '0'), ChiffresDécimaux::ExposantMaximal);
        if (exposantNégatif) exposant = -exposant;
        chiffres.AjouteExposant(exposant);
        ordre += exposant;
    }
    // The scan stops at the first character it cannot use, so "1.2.3" is refused at its second
    // point.
    if (i != t.size()) return std::nullopt;
    const double valeur = chiffres.Valeur(négatif);
    // The order separates the two ways of reaching 0: "1e400" has order 400 and is refused,
    // "1e-400" has order -400 and reads 0.
    if (valeur == 0.0 && !chiffres.Vide() && ordre > 0) return std::nullopt;  // beyond a double
    return valeur;
}

namespace {

RésultatOpération Valeur(double v)
{
    if (!std::isfinite(v)) return {0, ÉchecOpération::HorsDomaine};
    // Adding 0.0 turns a negative zero, such as 0 * -5, into a plain 0, so no minus sign follows
    // it into the display.
    return {v + 0.0, std::nullopt};
}

RésultatOpération Vrai(bool condition) { return {condition ? -1.0 : 0.0, std::nullopt}; }

// A whole operand of the integer operations: rounded halves to even, within the signed 32-bit
// range.
std::optional<double> OpérandeEntier(double v)
{
    const double r = ArrondiPair(v, 0);
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return r;
}

}  // namespace

RésultatOpération Opère(Opération opération, double a, double b)
{
    switch (opération) {
    case Opération::Puissance:
        if (a == 0 && b < 0) return {0, ÉchecOpération::HorsDomaine};
        return Valeur(std::pow(a, b));
    case Opération::Division:
        // Tested before dividing, because the infinity or NaN of a division by zero would
        // otherwise come out of Valeur as HorsDomaine.
        if (b == 0) return {0, ÉchecOpération::DivisionParZéro};
        return Valeur(a / b);
    case Opération::Produit: return Valeur(a * b);
    case Opération::InférieurOuÉgal: return Vrai(a <= b);
    case Opération::SupérieurOuÉgal: return Vrai(a >= b);
    case Opération::Égal: return Vrai(a == b);
    case Opération::Supérieur: return Vrai(a > b);
    case Opération::Inférieur: return Vrai(a < b);
    case Opération::Différent: return Vrai(a != b);
    case Opération::Somme: return Valeur(a + b);
    case Opération::Différence: return Valeur(a - b);
    case Opération::DivisionEntière:
    case Opération::Modulo: {
        const auto x = OpérandeEntier(a), y = OpérandeEntier(b);
        if (!x || !y) return {0, ÉchecOpération::HorsDomaine};
        // The divisor is tested after rounding: 7 Mod 0.4 is a division by zero. An operand out of
        // range is reported first, even when the divisor is 0.
        if (*y == 0) return {0, ÉchecOpération::DivisionParZéro};
        if (opération == Opération::Modulo) return Valeur(std::fmod(*x, *y));
        return Valeur(std::trunc(*x / *y));
    }
    }
    return {0, ÉchecOpération::HorsDomaine};
}
