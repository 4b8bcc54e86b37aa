#pragma once
// Clearing the computed results of the whole drawing, when an input changes: what the
// calculation wrote into the cell records is no longer true of the inputs.
#include "shared/CelluleDessin.h"
#include "shared/VariablesCommunes.h"

// Blanks the computed fields of every cell that has both a piece and a record: the radiator flow
// (3), the tube results 14 to 32, the size of each tube sized automatically (designation blank,
// size index "00" when its `DiamètreImposé` is "00"; an imposed size stays), the pass's marks 48
// to 51, the return results 55 to 75 and the balancing results 78 to 80. The inputs, the imposed
// sizes, the chosen radiator (52 to 54), the valve and the outlet fitting stay. Nothing is done
// while `ChargementEnCours` is set (a calculation is filling the cells). Returns the cells whose
// record changed, row by row.
CellulesModifiées EffaceRésultatsDessin(VariablesCommunes& v);

// The same clearing for one cell's record, the radiator flow (3) included only when asked (a
// typed input leaves it). True when the record changed.
bool EffaceRésultatsCellule(GrilleDonnéesCellule& d, int colonne, int ligne, bool avecDébitRadiateur);
