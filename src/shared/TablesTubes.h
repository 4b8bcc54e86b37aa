#pragma once
// The current pipe series and fluid table of Hydravex (EnTêteTubes, TableTubes, NombreTubes,
// TableFluide in VariablesCommunes), loaded from the folders "Tubes" and "Fluides" of the suite
// folder, and the look-ups the calculation makes in them.
//
// A pipe series is named in a cell by a two-digit code (field CatégorieTube): the code read as a
// number is an index into the main window's list of pipe series, the names of the ".txt" files of
// "Tubes" in listing order (ListeSériesTubes).
//
// Failures come back as a Résultat whose message the caller shows in a critical message box
// titled TitreMessageTables; every failure also sets ErreurCalcul, and a failed load leaves no
// earlier table in use (NombreTubes 0 and a zero header, or an empty fluid table).
#include "socle/Resultat.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Dialogues;
struct SérieTubes;
struct VariablesCommunes;

inline constexpr std::string_view TitreMessageTables = "Calorvane.";

// Shows the message of a failed load in a critical message box titled TitreMessageTables; nothing
// for a success.
void SignaleÉchecTables(Dialogues& dialogues, const Résultat& résultat);

// Where the tables come from: the suite folder and the main window's list of pipe series.
struct SourcesTables {
    std::filesystem::path DossierSuite;
    std::vector<std::string> SériesTubes;  // entry k is the series of code k
};

// The names of the ".txt" files of the folder "Tubes" of the suite folder, without their
// extension, in listing order: the main window's list of pipe series.
std::vector<std::string> ListeSériesTubes(const std::filesystem::path& dossierSuite);

// The entry of the list of pipe series that a code names: the code read as a number, rounded
// halves to even, is its index; nothing when the index lies outside the list.
std::optional<std::string> NomSérieTubes(const std::vector<std::string>& sériesTubes, std::string_view code);

// The series file of a code (the code read as a number, rounded halves to even, indexes
// `sources.SériesTubes`). Fails with "Fichier introuvable : " + path when the index lies outside
// the list (the path then names the code) or the file is not there.
Résultat FichierSérieTubes(const SourcesTables& sources, std::string_view code, std::filesystem::path& chemin);

// Loads the series of a code into EnTêteTubes, TableTubes (lines 1 to NombreTubes; the lines after
// them keep what they held) and NombreTubes. An empty code is first replaced by "01", in
// `code` too.
Résultat ChargementSérieTubes(VariablesCommunes& variables, const SourcesTables& sources, std::string& code);
// The series of a code for the pipe formulas, which take every size from `série` (null on
// failure; valid until the series cache reads again) and never read TableTubes: EnTêteTubes,
// NombreTubes and the failures as ChargementSérieTubes, but TableTubes is left as it stands. The
// building alternates series codes along its paths: each change of code copied the lines of the
// series again, and no one read them.
Résultat SérieTubesDuCode(VariablesCommunes& variables, const SourcesTables& sources, std::string& code,
                          const SérieTubes*& série);

// The fluid list of the settings window: every file of the folder "Fluides" of the suite folder,
// in listing order, less its last four characters (the extension and its dot); empty when the
// folder is missing or holds no file.
std::vector<std::string> ListeFluides(const std::filesystem::path& dossierSuite);

// Loads the fluid file "Fluides\" + fluide + ".txt" into TableFluide (emptied first: line i is the
// fluid at i - 1 °C).
Résultat ChargementFluide(VariablesCommunes& variables, const std::filesystem::path& dossierSuite,
                          std::string_view fluide);

// The name of the pipe series of a cell: the entry of `sériesTubes` at its field CatégorieTube
// read as a number (rounded halves to even); the empty text when the cell has no record or the
// index lies outside the list.
std::string NomMatière(const VariablesCommunes& variables, const std::vector<std::string>& sériesTubes,
                       int colonne, int ligne);

// Looks up a size by its designation (exact comparison, case and blanks included) in the series of
// a code (an empty code is the entry 0 here): reads the series into EnTêteTubes and TableTubes
// (NombreTubes is left as it was) and, from the last line whose field 1 equals the designation,
// sets the inner diameter (field 5, mm) and the wall thickness (field 4, mm), and `numéroLigne` to
// that line's number (from 1). When no line matches, the diameter and thickness keep their values
// and `numéroLigne` is 0.
Résultat LitLigneTube(VariablesCommunes& variables, const SourcesTables& sources, std::string_view code,
                      std::string_view désignation, double& diamètreIntérieur, double& épaisseur,
                      int& numéroLigne);
