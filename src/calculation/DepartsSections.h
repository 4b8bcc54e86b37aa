#pragma once
// The supply sections, the third phase of the network pass: for each path, a title row with the
// radiator's room (bold), one row a pipe run from the radiator back to the origin (two for a
// junction: its branch, then its main tube), the origin's row with the supply temperature, and
// an empty row; each run's singular-loss coefficient in column 21; then every section row's inlet
// temperature (column 10) from the outlet temperature of the row below it.
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatPassage.h"

// The phase. A run whose size cannot be computed stops the calculation on its cell (false).
bool PhaseDépartsSections(ContexteCalcul& c, ÉtatPassage& é);
