#pragma once
// The release of a mouse button over the drawing: it selects the cell under the pointer (the
// cursor), writes its status text, sets the panel's valve list and buttons for the kind of piece
// the cell holds and shows the cell's record; a right release over the cell already selected
// steps its piece down to the nearest lower piece that fits its neighbours. While an overview is
// open, a release only moves the cursor position and lets the overview select the cell's line.
// It is also how code selects a cell (SélectionneCellule).
#include "editor/FenetreEdition.h"
#include "shared/Dessin.h"

#include <optional>

// `Picture1_MouseUp(Button, Shift, X, Y)`: Button 1 left, 2 right (any other value acts as a left
// release on another cell); Shift is not read; X, Y in centimetres from the top-left corner of
// window cell (1, 1). A release over no cell of the drawing (columns and rows 1 to 1000: left of
// or above the drawing, or past the grid's edge) only resets the pointer.
void Picture1_MouseUp(FenêtreÉdition& f, int Button, int Shift, double X, double Y);

// Selects the grid cell (colonne, ligne) as a left click in its middle does, so that the window
// cell is the one the caller meant at every cell size. The cell must lie in the window's view.
void SélectionneCellule(FenêtreÉdition& f, int colonne, int ligne);

// The downward search of a right click on the selected cell: from the piece `numéro`, the first
// lower piece (15 down to 1) that the connection rules accept in the cell. Nothing when none
// fits, when the cell has no neighbour at all ("0000"), or from piece 1. Each step tried makes
// the drawing no longer fit to calculate (`calculPossible` cleared).
std::optional<Pièce> RecherchePièceInférieure(const GrilleDessin& dessin, CelluleDessin cellule, int numéro,
                                               bool& calculPossible);
