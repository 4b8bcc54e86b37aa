#pragma once
// The paths of the radiators, the first phase of the network pass: each radiator, numbered in scan
// order, walked back to the origin by the tube of largest flow of each cell; the cells walked are
// recorded as one path text a radiator (ÉtatCalcul::CheminsRadiateurs).
//
// A path text is a run of entries, each a column, "§", a row, "§": from the cell where the walk
// stopped (the origin, or the empty cell of a dead end) back to the radiator, walked cells with
// at least two digits ("00"), the radiator's own entry in plain digits: "10§06§10§07§10§08§11§8§".
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatPassage.h"

#include <string>
#include <string_view>
#include <vector>

// The entries of a path text as they stand ("10§06§", …, "11§8§"), from its start.
std::vector<std::string_view> EntréesChemin(std::string_view chemin);
// The cells of a path text, from its start.
std::vector<CelluleDessin> CellulesChemin(std::string_view chemin);

// The next cell of a walk from a cell of piece `pièce` by its tube k (1 to 4) of largest flow.
CelluleDessin CelluleSuivanteChemin(Pièce pièce, int k, CelluleDessin cellule);

// The phase: scan over the scroll range (row by row, left to right), status text "Calculs en cours ;
// Lecture des réseaux :" + number + " / " + count, a progress step captioned "Lecture du réseau : "
// while the radiator sheet is shown, the walk with its loop check (the first 12 characters of the
// path searched again from its 13th); then RéglagesInter and the redraw of the drawing. A walk
// that circles is reported as an inconsistency ("Le schéma comporte une incohérence"), the results
// cleared and CalculPossible false; the function then gives false and the pass returns.
bool PhaseChemins(ContexteCalcul& c, ÉtatPassage& é);
