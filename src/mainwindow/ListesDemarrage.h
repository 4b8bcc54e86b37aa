#pragma once
// The lists the main window's start-up fills from the suite folder: radiator valves
// ("RobinetsRadiateurs", ".rob"), outlet fittings ("RéglagesRadiateurs", ".reg") and pipe series
// ("Tubes", ".txt"), each the names of its folder's files without their extension, in listing
// order (by name, without regard to case).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct DossierListe {
    std::string_view dossier;    // sub-folder of the suite folder, found without regard to case
    std::string_view extension;  // with its dot, compared without regard to case
};

inline constexpr DossierListe ListeRobinets{"RobinetsRadiateurs", ".rob"};
inline constexpr DossierListe ListeRaccords{"RéglagesRadiateurs", ".reg"};
inline constexpr DossierListe ListeSéries{"Tubes", ".txt"};

// The first entry of each size list, before the sizes of the selected series.
inline constexpr std::string_view TailleInconnue = "?";

// The names of the files of the list's folder, each less its extension; empty when the folder is
// missing or holds no such file.
std::vector<std::string> NomsListe(const std::filesystem::path& dossierSuite, const DossierListe& liste);

// The entry a start-up list selects: entry 1 (the second) as the window has always shown, the only
// entry of a list of one, none (-1) in an empty list.
int SélectionDépart(std::size_t nombreEntrées);
