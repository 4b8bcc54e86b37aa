#pragma once
// The painting of the drawing view on a surface in centimetres: the cell grid of a fresh layout,
// the repaint of every visible cell, the cursor, and the cursor's move from one cell to another.
// Each cell is painted by the cell painters of editor/DessinPieces (background, piece, texts);
// what is painted here is always the whole final picture of a cell, never a patch that relies on
// what the picture already showed.
#include "editor/VueDessin.h"
#include "shared/VariablesCommunes.h"
#include "socle/Surface.h"

// The first grid line beyond the picture, across (NX, from the vertical lines) and down (NY).
struct BordsGrille {
    double NX = 0;
    double NY = 0;
};

// Clears the picture to the window colour and draws the light-grey lines of the cell grid over
// the whole picture (176.39 cm square), one every cell width across and every cell height down.
BordsGrille TraceGrille(Surface& s, const VariablesCommunes& v);

// Repaints every cell of the visible area: its background (the cursor's fill for the cursor cell
// when `sélection`, else the ordinary cell) and its piece; then, over them all, the texts of each
// cell, so that a text wider than its cell shows whole over its neighbours. The origin piece gets
// its texts only with `texteOrigine`.
void PeintCellulesVisibles(Surface& s, const VariablesCommunes& v, const VueDessin& vue, bool sélection,
                           bool texteOrigine);

// The general redraw: every visible cell, the cursor in its fill colour when the vertical scroll
// value is the one of the last redraw (a redraw that follows a vertical scroll paints no cursor:
// the scroll handler paints it after). Records the vertical value and clears DessinModifié.
void AffichageVertical(Surface& s, VariablesCommunes& v, VueDessin& vue);

// The redraw after a horizontal scroll: every visible cell, without the cursor, when the
// horizontal value has changed since the last such redraw (and records it); nothing otherwise.
// DessinModifié is left as it is.
void AffichageHorizontal(Surface& s, const VariablesCommunes& v, VueDessin& vue);

// After a repaint of one window cell (its background, its piece): draws again, inside that cell
// only, the texts of the cells on its left in the same row that run into it (a long room name), as
// the general redraw shows them; the cell's own texts are not drawn.
void TextesVenusDeGauche(Surface& s, const VariablesCommunes& v, const VueDessin& vue, int colonneFenêtre,
                         int ligneFenêtre);

// The cursor cell: the cursor's fill, and over it the piece of the grid cell now under the cursor
// (without its texts) and what the texts of the cells on its left put there.
void PeintCurseur(Surface& s, const VariablesCommunes& v, const VueDessin& vue);

// Moves the painted cursor to (ColonneCurseur, LigneCurseur): the cell where it was last painted
// (when it was) gets the window colour, an outline in CouleurCurseur and the piece of the grid
// cell now shown there, without its texts; the cursor cell gets the cursor's fill and its piece.
// Both get back what the texts of the cells on their left put there (TextesVenusDeGauche).
// The painted position then follows the cursor. Returns true when the cursor cell holds the
// origin piece: the caller then shows that cell's record in the panel.
bool DéplaceCurseur(Surface& s, VariablesCommunes& v, const VueDessin& vue);
