#pragma once
// The editing rules of the register and links grids, on the grids themselves: the in-cell
// editor's arrow moves, the rows added, inserted and deleted, and the opening of a link.
#include "launcher/Recherches.h"
#include "socle/Grille.h"
#include "socle/Ports.h"

#include <string>

// The editor's arrow keys: left and right within the row, up never above the entry row 1, down
// to the last row. True when the current cell moved (the editor then follows it).
bool DéplaceCellule(Grille& grille, Touche touche);

// The down arrow pressed in a grid on its last row adds a blank row at the end first.
void AjouteLigneSiDernière(Grille& grille, Touche touche);

// Inserts a blank row at the current row of the register, the rows from there moving down (the
// grid grows when its last row is filled); column 0 becomes current.
void InsèreLigneRegistre(Grille& grille);
// Deletes the current row of the register, the rows below moving up and a blank row taking the
// last place; column 0 becomes current. Gives the current row's first cell, the editor's new text.
std::string SupprimeLigneRegistre(Grille& grille);

// With column 2 (Nom) current, removes the current row of the links; in every case adds a blank
// row at the end.
void SupprimeLigneLiens(Grille& grille);

// Opens a link's text as it stands: an "http://" or "https://" address in the browser, anything
// else as a document (which opens only an existing file). The outcome is not reported.
void OuvreLienListe(const std::string& lien, Programmes& programmes);
