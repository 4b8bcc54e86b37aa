#pragma once
// The suite folder and the lookup of files and folders in it. Every program finds its data
// relative to the suite folder: the folder named by the environment variable CALORVANE_SUITE when
// it is set, else the folder of the running executable. Mezzalor lives in the sub-folder
// "Convertisseur" and reaches the suite folder from there.
//
// Names are matched without regard to case or Unicode normalisation (see ComparaisonNoms.h), as
// the data files and the programs spell them freely ("\Calidrome\" + name + ".Rad" finds "x.rad").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder of the running executable (from /proc/self/exe).
std::filesystem::path DossierExécutable();

// The suite folder given the value of CALORVANE_SUITE (null or empty when unset) and the
// executable's folder: the variable's folder, made absolute; else the executable's folder, or its
// parent when the executable's folder is "Convertisseur" (any case), Mezzalor's place.
std::filesystem::path DossierSuiteDepuis(const char* variableSuite,
                                         const std::filesystem::path& dossierExécutable);

// The suite folder of this process.
std::filesystem::path DossierSuite();

// Mezzalor's own folder: "Convertisseur" in the suite folder (found without regard to case).
std::filesystem::path DossierConvertisseur();

// The entry of `dossier` (file or folder) named `nom` without regard to case and normalisation:
// the exact name when it exists, else the first match in listing order. Nothing when there is no
// such entry, when `dossier` cannot be read, or when `nom` is not a single
// name that VérifieNomConfiné accepts (empty, ".", "..", "/", "\", control characters).
std::optional<std::filesystem::path> TrouveDansDossier(const std::filesystem::path& dossier,
                                                       std::string_view nom);

// A relative path of several names separated by "\" or "/" ("RéglagesRadiateurs\x.reg"), each
// looked up as TrouveDansDossier does, from `base`. Empty names (a leading "\") are skipped; "."
// and ".." are refused. Nothing when a name is not found.
std::optional<std::filesystem::path> TrouveChemin(const std::filesystem::path& base,
                                                  std::string_view cheminRelatif);

// The path to write a file at: like TrouveChemin, but the names not found are kept as written,
// so that saving "dossiers\étude.hvx" replaces "Dossiers/Étude.hvx" when it exists and creates
// "Dossiers/étude.hvx" otherwise. Nothing for an empty path or a "." or ".." name.
std::optional<std::filesystem::path> RésoutChemin(const std::filesystem::path& base,
                                                  std::string_view cheminRelatif);

// The regular files of a folder (names only), those with the given extension (without regard to
// case, with or without its "."; all files when empty), sorted by name without regard to case
// (AvantDansListe). Hidden names (beginning with ".", such as the temporary files of a save in
// progress) are left out. Empty when the folder cannot be read.
std::vector<std::string> ListeFichiers(const std::filesystem::path& dossier,
                                       std::string_view extension = {});

// The sub-folders of a folder (names only), in the same order, hidden ones left out.
std::vector<std::string> ListeDossiers(const std::filesystem::path& dossier);
