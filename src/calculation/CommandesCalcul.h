#pragma once
// The two commands of the settings window: Calculer runs one complete calculation of the drawn
// network, again with a supply temperature 5 °C higher while the radiator sizing asks for it;
// Enregistrer clears the results and hides the window.
#include "calculation/ContexteCalcul.h"

#include <functional>

// The two stages of a run that follow the input check: the radiator count with the tracing of
// every radiator, and the network pass. Each reports through the shared flags (CalculPossible,
// DépartAugmenté, ErreurCalcul).
struct PasseCalcul {
    std::function<void(ContexteCalcul&)> LectureRadiateurs;
    std::function<void(ContexteCalcul&)> LectureRéseauxRadiateurs;
};

// A command that runs the pass as Calculer does (Calculer itself, the radiator sheet's balancing):
// marked running while it lasts, and whatever way it ends the guard flags are back at rest and no
// flag carries a result into the next command (ChargementEnCours, ErreurCalcul, CalculEnCours).
class FinCalcul {
public:
    FinCalcul(VariablesCommunes& v, ÉtatCalcul& état);
    ~FinCalcul();
    FinCalcul(const FinCalcul&) = delete;
    FinCalcul& operator=(const FinCalcul&) = delete;

private:
    VariablesCommunes& v_;
    ÉtatCalcul& état_;
};

// The settings differ from those of the last complete run: a text (exact comparison), the fluid
// chosen, or the velocity mode.
bool RéglagesChangés(const VariablesCommunes& v);

// The input check of every drawn cell, row by row from the top, left to right, over the scroll
// range (columns 1 to HScroll1.Max, rows 1 to VScroll1.Max); false at the first faulty cell, which
// has been reported (VérificationSaisies).
bool SaisiesVérifiées(ContexteCalcul& c);

// Calculer. Refused while a Calculer runs. The settings are checked first (RéglagesCalculables);
// then each run: hide the settings window; clear the results and the radiator sheet's balancing
// rows; when the settings changed, clear again, empty the sheet's stale rows and set
// RésultatsEffacés; check every drawn cell row by row over the scroll range, stopping at the
// first faulty one; count and trace the radiators; run the pass. A complete run remembers the
// settings and shows the radiator sheet; a run whose sizing asks for it raises the supply
// temperature by 5 °C (read with LitRéglage, written back as " 65") and runs again; a refused
// raise, a failure (a pass that stopped before its end included) or a faulty cell ends the
// command. ChargementEnCours and ErreurCalcul are
// false when it returns.
void Calculer(ContexteCalcul& c, const PasseCalcul& passe);

// Enregistrer: while ChargementEnCours is set, only clears it; otherwise clears the results,
// redraws the drawing and hides the settings window.
void Enregistrer(ContexteCalcul& c);
