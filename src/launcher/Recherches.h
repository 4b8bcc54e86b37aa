#pragma once
// The launcher's quick searches: in the register and links grids, and in the study browser's file
// list. The text searched for is the search box's text when the key goes down, before the key's
// own character is entered; a cell or a name matches when it contains that text, capitals and
// small letters alike. The arrow keys go on from the current place; any other key restarts.
#include "socle/Grille.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Touche { Gauche, Haut, Droite, Bas, Autre };

// Whether `texte` contains `cherché`, without regard to case (accented letters included).
bool ContientSansCasse(std::string_view texte, std::string_view cherché);
// The number of characters of a UTF-8 text.
std::size_t NombreCaractères(std::string_view texte);

// The grid search. The down arrow acts only from row 2 while two rows follow, the up arrow only
// from row 2; each first moves the current row by one. Then, the box not empty, a one-character
// text restarts at row 1 (the last row for the up arrow), and the rows are scanned from the
// current one down (up, back to row 1), each row from left to right. Any other key: nothing with
// an empty box, else the scan down from the current row (row 1 for a one-character text). The
// matching cell becomes current and its row the first row shown: true. Without a match the
// current row stays where the key's move put it: false.
bool RechercheGrille(Grille& grille, std::string_view texte, Touche touche);

// The file list's selection after a key in the browser's search box: entries from 0, -1 when none
// is selected; `premièreVisible`, the entry to scroll to the top of the list, when one was chosen.
struct SélectionFichier {
    int sélection = -1;
    std::optional<int> premièreVisible;
};

// The file search. Down arrow: only from entry 1 and not on the last one; one entry down, then
// (box not empty; entry 1 for a one-character text) the first match from there to the end. Up
// arrow: only above entry 0; one entry up, then (box not empty) the last match of the list, never
// entry 0. Any other key: nothing with an empty box, else the first match from the selected entry
// (from the first when none is).
SélectionFichier RechercheFichier(const std::vector<std::string>& noms, int sélection, std::string_view texte,
                                  Touche touche);
