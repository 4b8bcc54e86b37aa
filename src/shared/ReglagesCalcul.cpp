#include "shared/ReglagesCalcul.h"

#include "socle/Nombres.h"

#include <algorithm>

double LitRéglage(std::string_view texte)
{
    std::string t(texte);
    std::replace(t.begin(), t.end(), ',', '.');
    return LitNombre(t);
}
