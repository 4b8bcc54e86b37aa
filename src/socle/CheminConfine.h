#pragma once
// A path built from data (a brand, a model, a room, a name typed by the user or read from a
// project file) must stay in the folder it is meant for: a name such as "..\..\x" or "a/b" would
// otherwise read or overwrite files elsewhere. Such names are checked here before use.
#include "socle/Resultat.h"

#include <filesystem>
#include <optional>
#include <string_view>

// Success when `nom` can be used as one file or folder name inside a folder; else the reason in
// French, with the name quoted. Refused: the empty name, "." and "..", "/" and "\", and the
// control characters (0x00 to 0x1F and 0x7F).
Résultat VérifieNomConfiné(std::string_view nom);

// `dossier` / `nom` when the name passes VérifieNomConfiné, else nothing.
std::optional<std::filesystem::path> CheminConfiné(const std::filesystem::path& dossier, std::string_view nom);

// The same with the failure's reason: `chemin` receives `dossier` / `nom` on success.
Résultat CheminConfiné(const std::filesystem::path& dossier, std::string_view nom, std::filesystem::path& chemin);
