#pragma once
// The status-bar text of the cursor cell: its grid position and, depending on the cell and on the
// number of radiators of the drawing, the radiator chosen for it or the radiator count.
#include "shared/CelluleDessin.h"
#include "shared/VariablesCommunes.h"

#include <string>

// The two forms differ only in when the details of a radiator, or the count, are given: the
// general form (the timer, the scroll bars, the mouse move) when the drawing has more than one
// radiator; the click form (a release on the drawing) when the cell has a chosen radiator and the
// drawing has any radiator at all.
enum class FormeBarreÉtat { Générale, Clic };

// "X = " column " : Y = " row, then the tail:
// - a radiator cell with a chosen radiator (field 52): " - Radiateur : " and its sheet texts
//   joined by ";" instead of "£", " ; Débit réel : " field 53 " kg/h.", " ; Robinetterie
//   diamètre : " field 88; a radiator cell without one: nothing;
// - any other cell: " ; Nb radiateurs = " n "." and, when field 53 is not blank,
//   " Numéro référence du radiateur : " field 53;
// - when the form's first test fails: " ; Nb radiateur = 1." for a single radiator, else nothing.
// A field is blank when nothing is left of it once its spaces are removed; a cell without a
// record reads blank.
std::string TexteBarreÉtat(const VariablesCommunes& v, CelluleDessin cellule, FormeBarreÉtat forme);
