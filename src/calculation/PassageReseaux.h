#pragma once
// The network pass (LectureRéseauxRadiateurs): one run over the whole drawn network after the
// tracing, phase by phase —
//   1  the radiator paths, then the branch points and the redraw        (CheminsRadiateurs.h)
//   2  the heat losses of the supply pipes, then the results sheet's titles; the pass stops at the
//      first radiator the water reaches no warmer than its room (EauPlusChaudeQueLesLocaux)
//   3  the supply sections written into the results sheet
//   4  the project saved (Save with its dialog), unless Calculer's pass toward settled radiators
//      asks otherwise (ÉtatCalcul::EnregistrementAuPassage)
//   5  when the results were cleared since the last run (RésultatsEffacés): the radiator sheet
//      rebuilt from the cells, and the pass ends there; otherwise phases 6 to 10
//   6  the return networks           7  pressure losses and radiator balancing
//   8  the index circuit             9  the balancing of every circuit      10 the end (the
//   results sheet's equal rows then kept in one block each, Grille::PartageLignesÉgales)
// The progress strip of the radiator sheet counts the steps of phases 1, 3, 6 and 7; those steps
// are the only places where the pass lets window events through. The pass reports through the
// shared flags: CalculPossible false after an inconsistency of the paths; RésultatsEffacés false
// after a rebuild of the radiator sheet.
#include "calculation/CommandesCalcul.h"
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatPassage.h"

#include <functional>

// The phases after the paths, each given the pass's state; a phase that gives false ends the pass
// (it has reported and set the flags). A phase not built yet does nothing.
struct PhasesPassage {
    std::function<bool(ContexteCalcul&, ÉtatPassage&)> DépartsChaleur;     // 2
    std::function<bool(ContexteCalcul&, ÉtatPassage&)> DépartsSections;    // 3
    std::function<bool(ContexteCalcul&, ÉtatPassage&)> Retours;            // 6
    std::function<bool(ContexteCalcul&, ÉtatPassage&)> PertesCharge;       // 7
    std::function<bool(ContexteCalcul&, ÉtatPassage&)> CircuitIndex;       // 8
    std::function<bool(ContexteCalcul&, ÉtatPassage&)> ÉquilibrageCircuits; // 9
};

// After the supply heat losses: every radiator gets water warmer than its room (the temperature
// phase 2 left in the field of its tube against field 1). Otherwise the first one met row by row,
// left to right, stops the calculation as a faulty input does (selected, "C…; L…" and the reason,
// critical, results cleared, CalculPossible false) and the radiator sheet loses every value an
// earlier run computed (EffaceValeursCalculéesFeuille): no return colder than its supply, no
// balancing of such water, no radiator sized for it is shown.
bool EauPlusChaudeQueLesLocaux(ContexteCalcul& c);

// The phases built so far.
PhasesPassage PhasesCalcul();

// The pass. Never entered again while it runs (a second call returns at once).
void LectureRéseauxRadiateurs(ContexteCalcul& c, const PhasesPassage& phases = PhasesCalcul());

// Calculer's stages: the tracing (TraceRadiateurs.h) and this pass.
PasseCalcul PasseCalculComplète();
