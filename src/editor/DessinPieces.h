#pragma once
// What one cell of the network drawing shows: its background (the ordinary cell with its grid
// outline, or the cursor's fill), its piece (the pipe pairs and, for the radiators and the origin,
// their symbol) and the texts of its record (room of a radiator, designations of the pipe runs).
//
// Every procedure draws inside the rectangle of one window cell (colonneFenêtre, ligneFenêtre),
// counted from 1 at the top-left visible cell, on a surface in centimetres: the cell covers x from
// (colonneFenêtre − 1) × LargeurCellule to colonneFenêtre × LargeurCellule and y likewise with
// HauteurCellule. Which grid cell is shown there is the caller's business. A procedure draws over
// what the cell already shows; the caller stacks background, piece, then texts.
//
// A pipe run is a pair of lines EchelleTrait on either side of an axis at 0.8 of the cell: the
// supply in red (255) left of or above the axis, the return in blue (16711680) right of or below
// it. Pipes are EpaisseurTrait pixels wide; every piece drawer leaves the surface's DrawWidth at 1,
// so the backgrounds and the symbols drawn later are one pixel wide.
#include "shared/VariablesCommunes.h"
#include "socle/Surface.h"

// Draws the piece that `Dessin` holds for the grid cell (colonneGrille, ligneGrille) at the window
// cell given; an empty cell, or one outside the grid, draws nothing and leaves DrawWidth alone.
void ChercheDessin(Surface& s, const VariablesCommunes& v, int colonneGrille, int ligneGrille, int colonneFenêtre,
                   int ligneFenêtre);

// The ordinary background: the whole cell in the system window colour, outlined in light grey
// (the outlines of neighbouring cells form the grid). Uses the line width in force.
void CelluleVideBlanche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);

// The cursor's background: the whole cell filled with CouleurCurseur, no outline.
void CelluleVideSélection(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);

// The texts of the record of the grid cell (colonneGrille, ligneGrille), drawn at the window cell
// given: for a radiator its room name, temperature and heat loss; for a pipe piece the
// designation of each run with its leader lines and the two dots that mark the run's pipes. A
// cell without a record, or without a piece, draws nothing.
void TexteDansCellule(Surface& s, const VariablesCommunes& v, int colonneGrille, int ligneGrille, int colonneFenêtre,
                      int ligneFenêtre);

// The same texts alone, without leader lines or dots (what a repaint of a neighbouring cell draws
// again of them, inside that cell).
void TextesSeulsDansCellule(Surface& s, const VariablesCommunes& v, int colonneGrille, int ligneGrille,
                            int colonneFenêtre, int ligneFenêtre);

// How far right, in the surface's units, the texts of that cell reach when drawn at the window
// cell given (their point plus their width in the drawing's font); minus infinity when it shows
// none. A room name wider than its cell runs into the cells on its right.
double BordDroitDesTextes(const Surface& s, const VariablesCommunes& v, int colonneGrille, int ligneGrille,
                          int colonneFenêtre, int ligneFenêtre);

// The sixteen piece drawers, in the order of the piece numbers. Each draws its piece at the window
// cell given without looking at `Dessin`.
void DeuxTubesHorizontaux(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void DeuxTubesVerticaux(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void CoudesVersHautDroit(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void CoudesVersHautGauche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void CoudesVersBasDroit(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void CoudesVersBasGauche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void DeuxTubesVerticauxPiquagesDroit(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void DeuxTubesVerticauxPiquagesGauche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void DeuxTubesVerticauxCroix(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void DeuxTubesHorizontauxPiquagesHaut(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void DeuxTubesHorizontauxPiquagesBas(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void RadiateurGauche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void RadiateurDroit(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void RadiateurHaut(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void RadiateurBas(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
void DeuxTubesVerticauxOrigine(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre);
