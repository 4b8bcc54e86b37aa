#pragma once
// A catalogue file (`FichierCatalogue`, see shared/FichierCatalogue.h) between the catalogue
// editor's grid and the suite folder.
//
// The grid: column 0 the labels (left alone here); column 1 the header values in the first rows
// (brand in row 0, model in row 1) and the first entry below them; each further column one more
// entry (a radiator model, a valve size, a fitting size) in the entry rows. The file holds the
// header rows of column 1, then the entry rows of each entry column, one field a line.
#include "shared/FichierCatalogue.h"
#include "socle/Grille.h"
#include "socle/Resultat.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The rows of a kind's grid.
struct DispositionCatalogue {
    int lignes = 0;        // rows of the grid
    int lignesEnTête = 0;  // rows 0 to lignesEnTête - 1: values of the whole file, column 1 only
    int champsParEntrée() const { return lignes - lignesEnTête; }
};
DispositionCatalogue Disposition(TypeCatalogue type);

// Columns of a valve or fitting grid laid out for opening (9 entries) and of one made new (99).
inline constexpr int ColonnesCatalogueOuvert = 10;
inline constexpr int ColonnesCatalogueNouveau = 100;

// The fields of a catalogue file for the editor. A name that names no file gives no field (a new
// catalogue, laid out empty; nothing is created before it is saved); a file that cannot be read
// fails with "Fichier illisible ou incomplet : " + name, the fields left empty.
Résultat LitCatalogueÉditeur(const std::filesystem::path& chemin, std::vector<std::string>& champs);

// Puts the fields into the grid: every cell of columns 1 onwards emptied, then the header fields
// down column 1 and the entries column after column. A radiator grid gains a column each time a
// file fills its last column, so that one empty column always follows the last model; valve and
// fitting grids gain the columns their entries need. `colonneAjoutée` is told of each column
// gained (the editor marks its header cells as not editable).
void PlaceCatalogue(TypeCatalogue type, const std::vector<std::string>& champs, Grille& grille,
                    const std::function<void(int colonne)>& colonneAjoutée = {});

// The fields the grid holds, in file order: the header rows of column 1; then, for radiators,
// the entry rows of every column whose type (row 6) is not empty, in grid order; for valves and
// fittings, the entry rows of every column from 1. Fails, naming the cell, when a field holds a
// double quote.
Résultat ChampsDepuisGrille(TypeCatalogue type, const Grille& grille, std::vector<std::string>& champs);

// "Enregistrer": trailing blanks are removed from the brand and the model in their cells; the
// file brand + "-" + model + "." + extension in the kind's folder of the suite folder (created
// when missing) is replaced, scrambled, in one atomic step. A brand or model that is empty or
// would leave the folder writes nothing ("Nom de fichier incorrect : " + name + "."); a failed
// write keeps the old file ("Erreur lors de l'enregistrement de " + name + "."). `écrit`
// receives the path.
Résultat EnregistreCatalogue(const std::filesystem::path& dossierSuite, TypeCatalogue type, Grille& grille,
                             std::filesystem::path* écrit = nullptr);
