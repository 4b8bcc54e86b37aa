#pragma once
// The end of the hydraulic phases of the network pass: the index circuit found among the circuits
// of the results sheet (EquilibrageVanne.h), then every circuit balanced against 1.1 times its
// pressure, the pressure the pump is chosen to give every circuit.
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatPassage.h"

// Phase 8: PressionCircuitIndex from EquilibrageVanne, the network balancing valves set.
bool PhaseCircuitIndex(ContexteCalcul& c, ÉtatPassage& é);

// Phase 9: PerteCircuitMaximale = 1.1 × PressionCircuitIndex; the radiator sheet's repaint off
// (the end of the pass puts it on again). Down the results sheet from row 2 to its last row: each
// row of a circuit (column 25 filled) gets its loss 34 + 35 + 36 in column 37 ("0.0"); the row
// that closes it (column 25 blank, column 35 filled, while the circuit has a loss) gets the
// circuit's total in column 37, and the circuit's first row (its radiator's) the pressure its
// balancing must absorb in column 38 (PerteCircuitMaximale − total, "0.0") and the Kv that gives
// it in column 39 (0.1 × return flow / √pressure, "0.0"; "KVS" when nothing is left to absorb).
// Both go to the radiator sheet's "Equilibrage " and "KV " rows of the column whose "Repère "
// names the circuit's radiator, and into the radiator's record: fields PressionÉquilibrage,
// KVÉquilibrage, PressionDisponible (1.1 × the index pressure, general form) and DébitCircuit (the
// return flow of the circuit's last section).
bool PhaseÉquilibrageCircuits(ContexteCalcul& c, ÉtatPassage& é);
