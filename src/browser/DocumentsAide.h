#pragma once
// The PDF documents the suite shows: the general help and the technical sheets of the radiator
// series, all inside the suite folder. The viewer opens only a file found there: the folder it is
// given must lie in the suite folder, the file name must be one name that stays in it, and both
// are found without regard to case.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* DossierAide = "Aide";
inline constexpr const char* FichierAideGénérale = "HV - Aide générale.pdf";
// Hydravex's technical sheets, and Tessivar's copy of them.
inline constexpr const char* DossierCahiersTechniques = "Cahiers Techniques";
inline constexpr const char* DossierCahiersTechniquesTessivar = "CahiersTechniques";
inline constexpr const char* DossierPhotos = "Photos";

// The viewer's caption before any document.
inline constexpr const char* TitreLecteurPDFVide = "Form2";

// The caption for a file name argument: the name without any folder before it.
std::string TitreDocument(std::string_view fichier);

// The file to show: `dossier` (as spelled, or else its last name looked up without regard to case
// in its parent) inside `dossierSuite`, and in it the file `fichier` (one confined name, found
// without regard to case), a regular file. Nothing otherwise.
std::optional<std::filesystem::path> DocumentÀAfficher(const std::filesystem::path& dossierSuite,
                                                       const std::filesystem::path& dossier,
                                                       std::string_view fichier);

// The name of a series' file: brand + "-" + series + extension (".pdf", ".jpg"); nothing when it
// is not one name that stays in its folder.
std::optional<std::string> NomFichierSérie(std::string_view marque, std::string_view série,
                                           std::string_view extension);
