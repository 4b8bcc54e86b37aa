#pragma once
// The looks of a rectangle of cells set in one step, the current cell and the selection left as
// they were (the grid's Cell properties write the current cell or the selection only).
#include "socle/Grille.h"

void PeintCellules(Grille& grille, PlageCellules plage, Couleur fond);
void AligneCellules(Grille& grille, PlageCellules plage, int alignement);
