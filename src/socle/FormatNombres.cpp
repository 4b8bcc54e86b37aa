// The module FormatNombres: the process's numeric locale while a program runs, and the
// reading of a typed number.
#include "socle/FormatNombres.h"

#include "socle/ChiffresDecimaux.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <clocale>
#include <optional>
#include <string>

namespace {

// The process's numeric locale before ForceSéparateurDécimal; empty when nothing is remembered.
std::optional<std::string> LocaleNumériqueAvant;

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Length of the blank at position i (blank, tab, carriage return, line feed, no-break space), 0 if none.
std::size_t LongueurBlanc(std::string_view t, std::size_t i)
{
    // The end of the text counts as no blank, which ends the first loop of SansBlancsAutour on a
    // text of blanks alone.
    if (i >= t.size()) return 0;
    if (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n') return 1;
    if (t.compare(i, EspaceInsécable.size(), EspaceInsécable) == 0) return EspaceInsécable.size();
    return 0;
}

std::string_view SansBlancsAutour(std::string_view t)
{
    std::size_t début = 0;
    while (std::size_t n = LongueurBlanc(t, début)) début += n;
    std::size_t fin = t.size();
    // Goes back byte by byte, but takes a no-break space off as its whole byte sequence. On a text
    // of blanks alone début is already at the end, so the result is empty.
    while (fin > début) {
        if (t[fin - 1] == ' ' || t[fin - 1] == '\t' || t[fin - 1] == '\r' || t[fin - 1] == '\n')
            --fin;
        else if (fin - début >= EspaceInsécable.size() && t.substr(0, fin).ends_with(EspaceInsécable))
            fin -= EspaceInsécable.size();
        else
            break;
    }
    return t.substr(début, fin - début);
}

// Length of a group separator at i: a blank or a no-break space with a digit on each side.
std::size_t LongueurSéparateurMilliers(std::string_view t, std::size_t i)
{
    // The caller passes an i inside the text. In "1 234" the blank at 1 has digits at 0 and 2 and
    // gives 1; of two blanks in a row the first has no digit after it and gives 0, so the number
    // stops there.
    if (i == 0 || !EstChiffre(t[i - 1])) return 0;
    std::size_t n = 0;
    if (t[i] == ' ')
        n = 1;
    else if (t.compare(i, EspaceInsécable.size(), EspaceInsécable) == 0)
        n = EspaceInsécable.size();
    return n > 0 && i + n < t.size() && EstChiffre(t[i + n]) ? n : 0;
}

}  // namespace

void ForceSéparateurDécimal()
{
    if (LocaleNumériqueAvant) return;
    // Copied into a string at once, since the next setlocale may overwrite the storage this
    // pointer designates.
    if (const char* actuelle = std::setlocale(LC_NUMERIC, nullptr)) LocaleNumériqueAvant = std::string(actuelle);
    std::setlocale(LC_NUMERIC, "C");
}

void RestaureSéparateurs()
{
    if (!LocaleNumériqueAvant) return;
    std::setlocale(LC_NUMERIC, LocaleNumériqueAvant->c_str());
    // Forgotten, so that a later ForceSéparateurDécimal remembers the locale afresh.
    LocaleNumériqueAvant.reset();
}

double TexteEnNombre(std::string_view texte) { return NombreTapé(SansBlancsAutour(texte)).value_or(0.0); }

std::optional<double> NombreTapé(std::string_view t)
{
    std::size_t i = 0;
    bool négatif = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        négatif = t[i] == '-';
        ++i;
    }
    ChiffresDécimaux chiffres;
    int nombreChiffres = 0;
    while (i < t.size()) {
        if (EstChiffre(t[i])) {
            chiffres.Ajoute(t[i++], false);
            ++nombreChiffres;
        } else if (std::size_t n = LongueurSéparateurMilliers(t, i)) {
            i += n;
        } else {
            break;
        }
    }
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < t.size() && EstChiffre(t[i])) {
            chiffres.Ajoute(t[i++], true);
            ++nombreChiffres;
        }
    }
    // Digits on both sides of the point count together, so "5." and ".5" are numbers and "." is
    // not.
    if (nombreChiffres == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        bool exposantNégatif = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            exposantNégatif = t[i] == '-';
            ++i;
        }
        if (i >= t.size() || !EstChiffre(t[i])) return std::nullopt;
        std::int64_t exposant = 0;
        // Capped at each digit, so a very long exponent stays bounded while all its digits are
        // still consumed.
        while (i < t.size() && EstChiffre(t[i]))
            exposant = std::min(exposant * 10 + (t[i++] - '0'), ChiffresDécimaux::ExposantMaximal);
        chiffres.AjouteExposant(exposantNégatif ? -exposant : exposant);
    }
    // Anything left over refuses the whole text: "1.234,5" takes 234 as decimals and stops at the
    // comma.
    if (i != t.size()) return std::nullopt;
    return chiffres.Valeur(négatif);
}
