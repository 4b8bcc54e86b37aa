#pragma once
// The two commands of the settings window: Calculer runs one complete calculation of the drawn
// network, again with a supply temperature 5 °C higher while the radiator sizing asks for it;
// Enregistrer clears the results and hides the window.
#include "calculation/ContexteCalcul.h"

#include <functional>
#include <string_view>
#include <vector>

// The two stages of a run that follow the input check: the radiator count with the tracing of
// every radiator, and the network pass. Each reports through the shared flags (CalculPossible,
// DépartAugmenté, ErreurCalcul).
struct PasseCalcul {
    std::function<void(ContexteCalcul&)> LectureRadiateurs;
    std::function<void(ContexteCalcul&)> LectureRéseauxRadiateurs;
};

// The most passes one run of Calculer makes toward settled radiators, and what it says when their
// flows still change after the last.
inline constexpr int ToursCalculMaxi = 16;
inline constexpr std::string_view MessageDébitsInstables =
    "Les débits des radiateurs ne se stabilisent pas d'un passage du calcul à l'autre : le calcul est arrêté.";

// A command that runs the pass as Calculer does (Calculer itself, the radiator sheet's balancing):
// marked running while it lasts, and whatever way it ends the guard flags are back at rest and no
// flag carries a result into the next command (ChargementEnCours, ErreurCalcul, DépartAugmenté,
// RecalculColonne, CalculEnCours, and the pass's DébitsDesDéperditions and EnregistrementAuPassage):
// a raise asked in a stopped Calculer must not make a later sizing take the "second radiator too
// small" branch.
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

// Each radiator's flow, in the tracing's order (row by row, left to right over the scroll range):
// its heat loss's flow (`déperditions`), else its design flow (DébitNominalRadiateur: the real
// flow of field 53, as the sizing wrote it, when there is one).
std::vector<double> DébitsRadiateurs(ContexteCalcul& c, bool déperditions);

// The radiators are settled: each flow sized differs from the flow its pass took by no more than
// ÉcartDébitStable, the sizing's own rounding (it writes whole kilograms per hour, so a flow that
// lies between two of them may come back as either). Calculer also counts them settled when the
// flows its search would take next move by half that at most: the sizing then jumps across the
// flow sought (the radiator sheet writes the supply temperature in whole degrees, pipe sizes go by
// steps), and no flow comes back exactly.
inline constexpr double ÉcartDébitStable = 1;
bool DébitsStables(const std::vector<double>& pris, const std::vector<double>& dimensionnés);

// Calculer. Refused while a Calculer runs. The settings are checked first (RéglagesCalculables);
// then each run: hide the settings window; clear the results and the radiator sheet's balancing
// rows; when the settings changed, clear again, empty the sheet's stale rows and set
// RésultatsEffacés; check every drawn cell row by row over the scroll range, stopping at the
// first faulty one. Then passes (count and tracing, network pass), each rebuilding and sizing the
// radiator sheet, the first from the heat losses' flows, until the radiators' flows come back as
// the pass took them (DébitsStables; at most ToursCalculMaxi; otherwise MessageDébitsInstables, critical,
// "Calorvane.", results and the sheet's computed rows cleared). Settled: a last pass through the
// hydraulic phases (the project saved on its way) when the sheet has all its radiators, else the
// project saved; the settings remembered and the radiator sheet shown. So one Calculer leaves the
// project calculated through the balancing, and the same inputs give the same results whatever
// ran before. A run whose sizing asks for it raises the supply temperature by 5 °C (read with
// LitRéglage, written back as " 65") and runs again; a refused raise, a failure (a pass that
// stopped before its end included) or a faulty cell ends the command, and the supply temperature
// typed comes back. The guard flags are at rest when it returns (FinCalcul).
void Calculer(ContexteCalcul& c, const PasseCalcul& passe);

// Enregistrer: while ChargementEnCours is set, only clears it; otherwise clears the results,
// redraws the drawing and hides the settings window.
void Enregistrer(ContexteCalcul& c);
