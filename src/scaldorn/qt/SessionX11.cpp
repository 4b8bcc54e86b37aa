/*
 * Steers Qt to X11 through the process environment.
 */
#include "scaldorn/qt/SessionX11.h"

#include <cstdlib>

namespace {

// A variable set to an empty text counts as not set.
bool Défini(const char* nom)
{
    const char* valeur = std::getenv(nom);
    return valeur != nullptr && *valeur != '\0';
}

}  // namespace

void DemandeX11SousWayland()
{
    if (Défini("WAYLAND_DISPLAY") && Défini("DISPLAY") && !Défini("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
}
