#pragma once
// The keys on the drawing: the arrows move the cursor (the view when the cursor stands at an
// edge of the window), Home goes back to the drawing's starting view, Delete erases the cursor
// cell's piece. The keys never place a piece.
#include "editor/FenetreEdition.h"

// The key codes the handler knows; the window gives any other key a code of its own.
constexpr int ToucheOrigine = 36;  // Home
constexpr int ToucheGauche = 37;
constexpr int ToucheHaut = 38;
constexpr int ToucheDroite = 39;
constexpr int ToucheBas = 40;
constexpr int ToucheSuppr = 46;

// `Picture1_KeyDown(KeyCode, Shift)` (Shift is not read):
// - an arrow moves the cursor one cell inside the window (onto a last column or row only partly
//   visible too) and ends there; at the window's edge it scrolls the view one cell instead,
//   never below 1 nor up to the scroll maximum itself, and then redraws and refreshes the panel;
// - Home sets the vertical, then the horizontal scroll value back to the starting view (held
//   within the bars' range) and redraws; the cursor keeps its window position;
// - Delete erases the cursor cell unless it holds the network's origin: its piece goes, it keeps
//   the blank record, the panel is emptied, the drawing is marked modified and no longer fit to
//   calculate; the timer's redraw repaints it;
// - after every key but an arrow that moved the cursor, the menu "Calculs" is enabled.
// Returns the cell Delete changed, nothing otherwise.
CellulesModifiées Picture1_KeyDown(FenêtreÉdition& f, int KeyCode, int Shift = 0);
