#pragma once
// The rooms of the sibling heat-loss programs' files, read into the room list:
// - a heat-loss study (`FichierTableauxPertes`, ".sdv"), chosen with the main window's Open: five
//   tables one after the other, the rooms taken from the last one;
// - a room heat-loss file (`FichierPertesChaleur`, ".Pc1"), chosen in the room list: records of
//   room name, temperature and heat loss.
// Both are written outside the suite, so nothing in them is trusted: every count is checked
// against what the file can hold, and a file that is cut short (in a text too), holds a count that
// is not a whole number, is negative or larger than the file, or has more cells than its table, is
// refused with one message. A file is read whole before the list changes, so a refused file leaves the list
// as it was.
#include "mainwindow/ListeLocaux.h"
#include "socle/Resultat.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The message of a refused file, followed by the file's name.
inline constexpr std::string_view MessageFichierIllisible = "Fichier illisible ou incomplet : ";
// The message of a file too large for the memory left, followed by the file's name.
inline constexpr std::string_view MessageMémoireInsuffisante = "Mémoire insuffisante pour lire le fichier : ";

// The filters of the file dialogs: the main window's Open offers projects and heat-loss studies;
// the room list's "Ouvrir une liste" room heat-loss files.
inline constexpr std::string_view FiltreOuvrirDossier =
    "Hydravex (*.hvx)| *.hvx|Etudes de déperditions (*.sdv)| *.sdv";
inline constexpr std::string_view FiltrePertesChaleur = "Pertes de chaleur (*.Pc1)| *.Pc1";

// Whether Open hands a chosen file to the study import: its last four characters are exactly
// ".sdv" (case counts, as for the project's ".hvx").
bool EstÉtudeDéperditions(std::string_view nomFichier);

// The markers of the rows of a study's last table, compared character for character.
inline constexpr std::string_view MarqueLigneLocal = "TableauLigne1";
inline constexpr std::string_view MarqueLigneRésultats = "TableauLigneRésultats";

// The rooms of a heat-loss study, from the file's bytes (Windows-1252); `nom` names the file in
// the message. In the last table, a row whose column 0 is "TableauLigne1" is a room (name in
// column 2, temperature in column 17), and the first row after it whose column 0 is
// "TableauLigneRésultats", before the next room row, gives its heat loss (column 18). Every room
// row is a room of its own: one with no results row before the next room (or the end) is kept
// with an empty heat loss. "$$$" in a row stands for a double quote. Only the rooms are kept in
// memory, never the table's other rows.
Résultat LitTableauxPertes(std::string_view octets, const std::string& nom, std::vector<Local>& locaux);

// The rooms of a room heat-loss file: three fields a room (name, temperature, heat loss) up to
// the end of the file, in file order; blank lines at the end are no record, and a record whose
// three fields are empty or blank is no room.
Résultat LitPertesChaleur(std::string_view octets, const std::string& nom, std::vector<Local>& locaux);

// `OuvrirFichierSdv`: reads a study file and, when it is whole, replaces the list with its rooms
// (in the study's order). On failure the list is unchanged and the result carries the message
// "Fichier illisible ou incomplet : " + the file's name, or, when the memory runs out on the way,
// "Mémoire insuffisante pour lire le fichier : " + the file's name.
Résultat OuvrirFichierSdv(ListeLocaux& liste, const std::filesystem::path& chemin);

// The reading of "Ouvrir une liste": reads a room heat-loss file and, when it is whole, replaces
// the list with its rooms sorted by heat loss. Failure as for OuvrirFichierSdv.
Résultat OuvrirFichierPc1(ListeLocaux& liste, const std::filesystem::path& chemin);
