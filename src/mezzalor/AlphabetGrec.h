#pragma once
// The Greek alphabet table of Mezzalor's memento: each letter's name, capital and small letter
// with the decimal codes to type with Alt, and its use in thermal engineering.
#include "socle/Grille.h"

// Builds the table in `grille` (15 columns, the header row and 24 letter rows); a second build
// rewrites the same cells, so every visit of the tab shows the same table.
void ConstruitAlphabetGrec(Grille& grille);
