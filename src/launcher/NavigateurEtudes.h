#pragma once
// The study browser's rules (page "Dossiers d'études"): the filter options and their file
// patterns, the files of a folder that a pattern lets through, the start folder, and the opening
// of a study with the program associated with its type, whose failures the shell's classic codes
// number and the messages of `ShellEx` explain.
#include "socle/Ports.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int NombreOptionsFiltre = 6;
inline constexpr int OptionFiltreDépart = 0;

// The caption of filter option 0 to 5: "Ventrabel ", "Pomerast", "Hydravex", "Radiateurs",
// "Planchers chauffants", "Tous".
std::string_view LégendeOptionFiltre(int option);

// `FiltreFichiers`: the pattern option `option` sets on the file list ("*.sdv", "*.pmr", "*.hvx",
// "*.sdv;*.pmr;*.hvx"); nothing for "Radiateurs" and "Planchers chauffants", which leave the list's
// pattern as it is.
std::optional<std::string> MotifOption(int option);

// Whether a file name matches one of the patterns separated by ";" ("*" any text, "?" one
// character), without regard to case.
bool CorrespondMotif(std::string_view nom, std::string_view motifs);

// The regular files of `dossier` that match `motifs`, in the listing order of the suite.
std::vector<std::string> FichiersFiltrés(const std::filesystem::path& dossier, std::string_view motifs);

// The folder the browser starts in: "Dossiers" of the launcher's folder, found without regard to
// case; the launcher's folder itself when it has none.
std::filesystem::path DossierDépartNavigateur(const std::filesystem::path& dossierLanceur);

// The message `ShellEx` shows for a return code of the shell's document opening ("Error n°" +
// number + CR + text + " sur ouverture  : " + CR + path); nothing for a success (a code above 32
// or below 0).
std::optional<std::string> MessageShellEx(int code, const std::string& chemin);

inline constexpr std::string_view TitreMessageShellEx = "Calorvane Menu";

// `ShellEx`: opens the file with its associated program; on failure shows the message (critical,
// title "Calorvane Menu") and gives false.
bool ShellEx(const std::string& chemin, Programmes& programmes, Dialogues& dialogues);
