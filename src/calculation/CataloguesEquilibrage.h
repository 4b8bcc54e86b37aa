#pragma once
// The catalogues the balancing of the radiators uses in one run of the network pass, kept with
// their views by the names the cells give: each file is found, read and laid out once a run,
// not once a radiator (a building equips hundreds of radiators from a handful of catalogues).
#include "shared/VuesCatalogue.h"

#include <functional>
#include <map>
#include <string>

struct CataloguesÉquilibrage {
    // By brand and model as the cell or the list names them (a refused name or a file that
    // cannot be read keeps the view of a missing catalogue, as it gave before).
    std::map<std::string, FichierCatalogueRadiateurs, std::less<>> Radiateurs;
    std::map<std::string, FichierCatalogueRobinets, std::less<>> Robinets;
    std::map<std::string, FichierCatalogueRéglages, std::less<>> Réglages;
};
