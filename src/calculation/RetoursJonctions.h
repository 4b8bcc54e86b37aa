#pragma once
// The return networks, second half: the junctions (the four tees and the cross), where the return
// water of two or three branches meets, the end of every step of a walk, and the sweeps that walk
// every radiator's path again until the water reaches the origin piece.
//
// A junction waits until all its tubes but one carry water (every walk that reaches it before
// stops there), then the walk that brings the last branch mixes it: the outgoing tube, the one
// still dry, takes the sum of the flows at their flow-weighted mean temperature, its coefficient
// and its run (TSortie), and the walk goes on; once all its tubes carry water it is passed. In a
// tree whose radiators all carry water every junction is thus mixed within the first sweep, by
// the last walk that reaches it, and the walk that mixes the last one reaches the origin.
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatPassage.h"
#include "calculation/RetoursRadiateurs.h"

// The tubes of a junction piece (3 for a tee, 4 for the cross); none for any other piece.
std::vector<int> TubesJonction(Pièce pièce);

// One step of a walk on its current cell, up to its end: the runs (PasRetourTubes), then on a
// junction its branch count: fewer than all tubes but one carrying water, the walk stops there
// (Attente); all of them, it is passed; all but one, it is mixed. On the origin piece the water is
// there. Every step that hands nothing on leaves OrigineAtteinte false.
IssuePas PasRetour(ContexteCalcul& c, MarcheRetour& m, BalayagesRetours& b);

// The phase of the return networks: the progress strip set again (150 × radiators + 60 twips
// wide, 7560 above 50 radiators) and cleared, the set-up, then the sweeps, each from every
// radiator in the order of the paths with one progress box a walk, until a step hands its water to
// the origin or a sweep has no path to walk. A sweep that computes no new cell and mixes no
// junction ends the phase on "Le schéma comporte une incohérence" (a branch never brings its
// water: a radiator without flow, a path that never reaches its junction), the waiting junction
// selected, the results cleared and CalculPossible false. Gives false when the phase stopped the
// calculation.
bool PhaseRetours(ContexteCalcul& c, ÉtatPassage& é);
