#pragma once
// Loading a radiator catalogue into the radiator sheet's hidden one-column grid
// `FlexGridRadiateurs`, the buffer that the sizing, the sheet's help line, the summary and the
// selection read back row by row: field k of the file (from 1) in row k − 1.
#include "socle/Grille.h"
#include "socle/Resultat.h"

#include <filesystem>
#include <string_view>

// Empties the grid (one empty row), then reads the catalogue file (see LitFichierCatalogue: found
// without regard to case, unscrambled, "," turned into ".") and puts each field in its row; the
// grid ends with one row per field plus one empty last row. The grid gets at least one column.
// A file that cannot be read leaves the grid with its one empty row and the result says why.
Résultat LectureFichierCatalogue(const std::filesystem::path& chemin, Grille& FlexGridRadiateurs);

// The same for the radiator catalogue of a brand and a model in the suite folder
// ("Calidrome/" + brand + "-" + model + ".rad"); a brand or model that would lead out of the
// folder is refused (see NomFichierCatalogue), the grid emptied as for a missing file.
Résultat LectureFichierCatalogue(const std::filesystem::path& dossierSuite, std::string_view marque,
                                 std::string_view modèle, Grille& FlexGridRadiateurs);
