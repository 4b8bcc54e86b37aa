/*
 * Converts the page counter between file text and number, ending the written line with CR LF.
 */
#include "shared/CompteurPages.h"

#include "socle/Nombres.h"

#include <cmath>

std::int64_t NuméroCompteurPages(std::string_view octets)
{
    // The bounds are checked before the cast, which is undefined for NaN, infinities and values
    // too large for the integer.
    const double valeur = ArrondiPair(LitNombre(octets));
    return std::isfinite(valeur) && std::abs(valeur) < 9.0e15 ? static_cast<std::int64_t>(valeur) : 0;
}

std::string TexteCompteurPages(std::int32_t page) { return std::to_string(page) + "\r\n"; }
