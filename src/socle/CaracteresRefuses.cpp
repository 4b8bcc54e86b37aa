/*
 * Tells whether a typed text survives Windows-1252, by a trial conversion of which only the
 * replacement count is kept.
 */
#include "socle/CaracteresRefuses.h"

#include "socle/Cp1252.h"

bool HorsCp1252(std::string_view texte)
{
    std::size_t remplacements = 0;
    (void)Cp1252DepuisUtf8(texte, &remplacements);
    return remplacements != 0;
}

bool RefuséSurUneLigne(std::string_view texte)
{
    return texte.find_first_of("\r\n") != std::string_view::npos || HorsCp1252(texte);
}
