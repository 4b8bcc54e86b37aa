#pragma once
// Loading a radiator catalogue into the radiator sheet's hidden one-column grid
// `FlexGridRadiateurs`, the buffer that the sizing, the sheet's help line, the summary and the
// selection read back row by row: field k of the file (from 1) in row k − 1.
#include "shared/IdentiteFichier.h"
#include "socle/Grille.h"
#include "socle/Resultat.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// The last radiator catalogue read through it, with the identity on disk of its file and of the
// file's folder (device, inode, size, change times) when it was read. A column recalculation of
// the radiator sheet reads its radiator's catalogue each time, and a sheet of a thousand
// radiators often names the same one: while neither the file nor its folder changed (a file of the
// same name in another case, added or removed, changes the folder), the buffer is filled again
// from here, without looking the file up nor unscrambling it. A file changed shortly before it
// was read (file times are too coarse to tell two quick changes apart) is read again at each use.
class MémoireLectureCatalogue {
public:
    explicit MémoireLectureCatalogue(std::chrono::nanoseconds stabilité = std::chrono::seconds(2)) : stabilité_(stabilité) {}

    using Identité = IdentitéFichier;

private:
    friend Résultat LectureFichierCatalogue(const std::filesystem::path&, std::string_view, std::string_view, Grille&,
                                            MémoireLectureCatalogue&);
    std::chrono::nanoseconds stabilité_;
    bool valide_ = false;
    std::filesystem::path dossierSuite_;
    std::string marque_, modèle_;
    std::filesystem::path fichier_;
    Identité identitéFichier_, identitéDossier_;
    std::vector<std::string> champs_;
    // The buffer filled last and its version then: while it has not changed since, it holds
    // what filling it again would give.
    const Grille* tampon_ = nullptr;
    std::uint64_t versionTampon_ = 0;
};

// LectureFichierCatalogue of a brand and a model through the memory: the same grid and the same
// result as reading the file, the file read only when the memory cannot vouch for it, and the
// grid left untouched when nothing changed it since the memory filled it with the same catalogue.
Résultat LectureFichierCatalogue(const std::filesystem::path& dossierSuite, std::string_view marque,
                                 std::string_view modèle, Grille& FlexGridRadiateurs, MémoireLectureCatalogue& mémoire);
