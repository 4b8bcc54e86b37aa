#pragma once
// A pipe-series file (`FichierSérieTubes`, see shared/FichiersTables.h) between the pipe-series
// editor's grid and the folder "Tubes".
//
// The grid: row 0 the material (column 1), rows 1 to 4 the three roughnesses (mm) and the
// conductivity in column 1; rows 5 to 12 one pipe size a column from column 1 (designation, size in
// inches, outer diameter, wall thickness, inner diameter, water capacity, weight, outer surface).
// Column 0 holds the labels, which these functions leave alone.
#include "socle/Grille.h"
#include "socle/Resultat.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr int LignesGrilleTubes = 13;
inline constexpr int LignesEnTêteTubes = 5;     // rows 0 to 4, typed in column 1 only
inline constexpr int PremièreLigneTailleTubes = 5;
inline constexpr int ChampsTailleTubes = 8;
inline constexpr int ColonnesGrilleTubes = 100;  // a new grid: 99 sizes

// A series file read for the editor: every size of the file (not only the 100 the calculation
// reads), each as its fields.
struct SérieTubesLue {
    std::string matière;                          // the file's name without ".txt"
    std::array<std::string, 4> enTête;            // as shown: "0.0450" (roughness), "380.00"
    std::vector<std::vector<std::string>> tailles;  // the fields of each size line, at most 8
};

// Reads the whole file before anything is shown: "Fichier introuvable : " + name for a missing
// file, "Fichier illisible ou incomplet : " + name for an unreadable one, one without its four
// header lines, or a size line of more than eight fields (a text after the last TAB is a field).
Résultat LitSérieTubesÉditeur(const std::filesystem::path& chemin, SérieTubesLue& lue);

// Puts a series read into the grid: every cell of columns 1 onwards emptied, the material in
// row 0, the header in rows 1 to 4, size k in column k (the grid gains columns for sizes past its
// last column).
void PlaceSérieTubes(const SérieTubesLue& lue, Grille& grille);

// The bytes of the file the grid holds: rows 1 to 4 of column 1 as one quoted line each, then one
// quoted line for each column whose designation (row 5) is not empty, in grid order, made of
// rows 5 to 12 each followed by a TAB; the numbers (the header, and the sizes from their outer
// diameter on) with "." as decimal separator, a typed "," written ".". Fails, naming the cell,
// when a written cell holds a double quote or a TAB (which would break the file).
Résultat OctetsSérieTubes(const Grille& grille, std::string& octets);

// "Enregistrer": the file "Tubes/" + material + ".txt" of the suite folder (the material in row 0,
// column 1), its folder created when missing. A material that is empty or would leave the folder
// writes nothing ("Nom de fichier incorrect : " + name + "."); a failed write keeps the old
// file ("Erreur lors de l'enregistrement de " + name + "."). `écrit` receives the path.
Résultat EnregistreSérieTubes(const std::filesystem::path& dossierSuite, const Grille& grille,
                              std::filesystem::path* écrit = nullptr);

// "Enregistrer Sous": the same bytes at the chosen path, used as it is.
Résultat EnregistreSérieTubesSous(const std::filesystem::path& chemin, const Grille& grille);
