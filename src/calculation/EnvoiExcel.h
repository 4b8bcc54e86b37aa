#pragma once
// The results sheet sent to a spreadsheet program: a workbook written with its title layout (the
// group titles merged, the two title rows bold and centred, the total rows bold, the titles frozen,
// the widths fitted to the texts, the two roughness columns hidden, A3 selected), then opened with
// the program the desktop associates with ".xlsx". The engineer saves or prints it there.
#include "socle/Ports.h"
#include "socle/Resultat.h"

#include <filesystem>
#include <string>

class Grille;

// The name of the workbook in its private folder.
inline constexpr const char* NomClasseurRésultats = "Calcul des canalisations.xlsx";
// What the user sees when no program opens the workbook (three lines, critical, the program's
// title).
inline constexpr const char* MessageTableurAbsent =
    "Une erreur est survenue lors de la tentative d'ouverture d 'Excel.\r\n\r\n"
    "Microsoft Excel n'est peut-être pas installé sur votre machine.";

// Writes the workbook of the sheet's first `nombreLignes` rows and `nombreColonnes` columns at
// `chemin`, in one atomic step (rows past the first empty row that follows the last row written
// left out). Sheet "Feuil1"; sheet cell (r, c) in worksheet row r + 1, column c
// (column 1 is "A"); column 0 left out; every cell that is not only blanks written as text, as it
// stands; group titles merged over B1:F1, G1:H1, I1:O1, P1:X1, Y1:AG1, AI1:AM1; A1:AM2 bold and
// centred; A:AM bold on each later row whose column B is empty; widths from the texts; W and AF
// hidden; panes frozen below row 2; A3 selected. A failure gives the French message of the
// failed save.
Résultat ÉcritClasseurRésultats(const Grille& feuille, int nombreLignes, int nombreColonnes,
                                const std::filesystem::path& chemin);

// The export: the workbook written in a new folder that only the user may read, made in
// `dossierTemporaire`, then opened with the desktop's program (the folder goes when the program
// ends). Where no program opens it, MessageTableurAbsent is shown and the workbook is not lost: the
// user is asked where to save it (the folder and name of the project `cheminProjet` proposed), and
// asked again when that save fails; the temporary folder goes at once. A workbook that cannot be
// written shows "Erreur lors de l'enregistrement de " + the workbook's name + "." (critical,
// "Calorvane."), a save where the user said that fails the save's own message, naming the file. Gives the workbook's path when it was written and kept.
std::filesystem::path EnvoiTableauExcel(const Grille& feuille, int nombreLignes, int nombreColonnes,
                                        Dialogues& dialogues, Programmes& programmes,
                                        const std::filesystem::path& dossierTemporaire =
                                            std::filesystem::temp_directory_path(),
                                        const std::string& cheminProjet = {});

// The save dialog the export shows when no program opens the workbook.
DemandeFichier DemandeEnregistrementClasseur(const std::string& cheminProjet);
