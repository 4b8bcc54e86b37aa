#pragma once
// `FichierCouleur`, "Couleur.txt" in the suite folder: the colour of the cells and fields that
// cannot be edited, shared by Hydravex, the launcher and Scaldorn. One line holds the colour as a
// signed 32-bit number (a system colour is negative: the info background 0x80000018 is the line
// -2147483624); the rest of the file is ignored.
#include "socle/Couleur.h"
#include "socle/EnregistrementAtomique.h"
#include "socle/Resultat.h"

#include <filesystem>
#include <string_view>

inline constexpr std::string_view NomFichierCouleur = "Couleur.txt";

// The colour of the file "Couleur.txt" of `dossierSuite` (its name found without regard to case):
// its first value, a whole number within the signed 32-bit range. A file that is missing or
// unreadable, or whose first value is not such a number, gives the info background
// (CouleurSystèmeInfoFond); the file is never created.
Couleur LitFichierCouleur(const std::filesystem::path& dossierSuite);

// Writes `couleur` as the file "Couleur.txt" of `dossierSuite` (an existing file of that name in
// another case is the one replaced): one line, the signed decimal number and CR LF. Atomic: on
// failure the old file is as it was and the result says why.
Résultat ÉcritFichierCouleur(const std::filesystem::path& dossierSuite, Couleur couleur,
                             const OpérationsEnregistrement& opérations = OpérationsEnregistrement::Système());
