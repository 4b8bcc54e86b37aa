#pragma once
// The index circuit and the network balancing valves, once the results sheet holds every
// section's losses: each circuit's total (the supply and return losses of its sections, its
// radiator's valve, outlet fitting and radiator), the largest of them — the index circuit, the
// pressure the pump must give — and for each balancing valve the pressure it must add so that its
// circuit needs as much as the index circuit, with the Kv that gives it.
//
// A circuit is a run of rows whose return flow (column 25) is filled, ended by the first row whose
// column 25 is blank; a row that comes while the running total is still 0 opens a circuit of its
// own. Numbers are read from the texts as the sheet shows them ("Réglage" counts 0).
class Grille;

// EquilibrageVanne: column 40 of each circuit's first row its total ("0.0"); columns 42 and 43,
// one row a circuit from row 3, its total and its first row, then sorted by decreasing total
// from row 2 (an exchange sort, so equal totals keep the order it gives). Then circuit by circuit
// in that order, each row marked "Réglage" in column 36: the first row of the same cell and tube
// (columns 1 and 41) whose column 36 is filled decides — already set, its columns 36 and 39 are
// copied; still "Réglage", the remainder largest − circuit total (both at one decimal) goes to
// column 36 ("0.0") and the Kv 0.1 × q / √remainder to column 39 ("0.0"), "KVS" when nothing
// remains. `plusGrand` (0 on entry) receives the largest total with all its decimals.
void EquilibrageVanne(Grille& feuille, double& plusGrand);

// The row after the last row of the sheet anything was written into (0 when none): every row
// from there on reads empty, so the walks of the sheet stop there instead of reading the
// hundreds of thousands of empty rows a large building's sheet ends with.
int FinLignesÉcrites(const Grille& feuille);
