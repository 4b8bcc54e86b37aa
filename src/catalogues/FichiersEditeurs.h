#pragma once
// What the two file editors (pipe series, catalogues) share when they move a grid to a file and
// back: the messages of their failures, and the check of the texts they write.
#include "socle/Grille.h"
#include "socle/Resultat.h"

#include <filesystem>
#include <string>
#include <string_view>

// Title of the editors' file messages (critical icon).
inline constexpr std::string_view TitreMessagesÉditeurs = "Calorvane.";

// "Nom de fichier incorrect : " + nom + ".": a name built from the grid that is empty, or that
// would leave its folder ("/", "\", "..", a control character). Nothing is written.
Résultat ÉchecNomIncorrect(const std::string& nomFichier);
// "Erreur lors de l'enregistrement de " + nom + ".": the old file is kept.
Résultat ÉchecEnregistrement(const std::filesystem::path& chemin);
// "Fichier introuvable : " + nom and "Fichier illisible ou incomplet : " + nom: the grid is kept.
Résultat ÉchecIntrouvable(const std::filesystem::path& chemin);
Résultat ÉchecIllisible(const std::filesystem::path& chemin);

// A cell's text about to be written as a quoted field: a double quote would end the field early
// when the file is read again, a character that Windows-1252 lacks would come back as "?" (and
// `interdits` names further characters the format cannot hold). Fails with the cell named
// "C" + column + ":L" + row.
Résultat VérifieTexteÉcrit(const Grille& grille, int ligne, int colonne, std::string_view interdits = {});

// Creates the folder of `chemin` when it is missing; false when it cannot be created.
bool CréeDossierParent(const std::filesystem::path& chemin);

// Writes the bytes at `chemin` in one atomic step, its folder created when missing; a failure is
// ÉchecEnregistrement.
Résultat EnregistreFichierÉditeur(const std::filesystem::path& chemin, std::string_view octets);

// A name the user typed for a file: not empty once its trailing blanks are removed, and one that
// stays in its folder.
bool NomFichierAdmis(std::string_view nom);
