#pragma once
// The building of the radiator sheet from the drawing, as the sheet window's loading does it: the
// empty tables for the drawing's radiators, then, for every radiator cell that has a record (row by
// row over the scroll range, left to right), a column with its room, its heat loss, the radiator
// chosen (field 52), its supply temperature and pipe, its valve and outlet fitting; each radiator
// whose Radiateur, Type and Modèle are filled is recalculated (CalculColonneRadiateur) and its
// flow and outlet temperature go back to fields 53 and 54. The progress shows on the main window's
// help picture and status bar.
#include "radiators/ContexteRadiateurs.h"
#include "shared/FichierCatalogue.h"

#include <string>
#include <string_view>

// Builds the sheet. ErreurFeuilleRadiateurs tells the caller that a column lacks its radiator,
// type, model, supply or outlet temperature, flow, valve or valve model, or that the sizing failed
// (the sheet window is then hidden and the building stops at that radiator). A completed building
// sets FeuilleRadiateursChargée.
void ConstruitFeuilleRadiateurs(ContexteRadiateurs& r);

// Field 52 cut into the Radiateur, Type and Modèle cells: the texts joined by " £ ". A part the
// text lacks stays empty ("A £ B £ C" gives "A", "B", " C"; a text without "£" goes whole, its
// leading blanks dropped, to the Modèle cell).
struct RadiateurChoisiDécoupé {
    std::string marque;
    std::string type;
    std::string modèle;
};
RadiateurChoisiDécoupé DécoupeRadiateurChoisi(std::string_view champ52);

