#include "shared/ReglagesCalcul.h"

#include "socle/Nombres.h"

#include <algorithm>

double LitRéglage(std::string_view texte)
{
    // Read at every section sized: a text without "," is read as it stands, with no copy.
    if (texte.find(',') == std::string_view::npos) return LitNombre(texte);
    std::string t(texte);
    std::replace(t.begin(), t.end(), ',', '.');
    return LitNombre(t);
}
