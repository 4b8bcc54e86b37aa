#pragma once
// The lists the main window's start-up fills from the suite folder besides the pipe series
// (ListeSériesTubes): the radiator valves and the outlet fittings, each the names of its
// catalogue files without their extension, in listing order (by name, without regard to case).
#include "shared/FichierCatalogue.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The first entry of each size list, before the sizes of the selected series.
inline constexpr std::string_view TailleInconnue = "?";

// The names of the catalogues of a kind: the files of its folder (found without regard to case)
// with its extension (compared without regard to case), each less its extension; empty when the
// folder is missing or holds no such file.
std::vector<std::string> NomsCatalogues(const std::filesystem::path& dossierSuite, TypeCatalogue type);

// The entry a start-up list selects: entry 1 (the second) as the window has always shown, the only
// entry of a list of one, none (-1) in an empty list.
int SélectionDépart(std::size_t nombreEntrées);
