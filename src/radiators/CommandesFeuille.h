#pragma once
// The commands of the radiator sheet's button bar that run without the window: the check of the
// sheet before the hydraulic balancing, the balancing itself (the network calculation run again),
// what follows the catalogue browser opened by its button, and the closing step shared by the
// catalogue, balancing, curve and video buttons (the valve advice on the results sheet).
#include "calculation/CommandesCalcul.h"
#include "radiators/ContexteRadiateurs.h"

#include <string_view>

// Sets ErreurFeuilleRadiateurs (never clears it) when a radiator column of the sheet lacks its
// Radiateur, Type, Modèle or To: over every Radiateur row, columns 3 to the last, a column whose
// Repère is blank ends that table's columns.
void VérificationTableaux(ContexteRadiateurs& r);

enum class IssueÉquilibrage {
    SaisieErronée,    // a drawn cell's input was refused (reported by the input check)
    SaisiesRefusées,  // the sheet is incomplete: MessageSaisieErronée shown
    SansÉmetteur,     // the count or the tracing of the radiators stopped (reported)
    Interrompue,      // a calculation already running, or the pass stopped before its end
    Terminée,         // the pass ran to its end; the toolbar's buttons 23 to 29 enabled
};

// The balancing button. The sheet checked (VérificationTableaux); an incomplete one gives
// MessageSaisieErronée (critical, "Hydravex") with the sheet released from the top around the
// box, ErreurFeuilleRadiateurs left false. Otherwise, with the sheet released from the top until
// the end: CalculRadiateursFait and SaisiesValides set, every drawn cell's input checked as
// Calculer does, the radiators counted and traced, then the network pass. Refused (Interrompue,
// nothing run) while a Calculer or a pass runs. The window runs ÉtapeFinale after Terminée.
IssueÉquilibrage ÉquilibrageHydraulique(ContexteRadiateurs& r, const PasseCalcul& passe);

// After the browser opened by the catalogue button has closed. When the browser sized the
// radiators itself (CalculRadiateursFait): the flag cleared, false (the command ends). Otherwise
// the current column is sized again from its own catalogue when its Modèle holds an element
// count, nothing is done when it holds none; true (the command goes on to the closing step).
bool AprèsCatalogueBouton(ContexteRadiateurs& r);

// The closing step: the advice of differential-pressure and pressure-independent valves on the
// results sheet.
void ÉtapeFinale(ContexteRadiateurs& r);

inline constexpr std::string_view MessageSaisieErronée =
    "Une saisie erronée dans le tableau ne permet pas de lancer le calcul";
// A window or program the sheet must open cannot be found (its hook is not installed): critical,
// titled "Calorvane".
inline constexpr std::string_view MessageApplicationAbsente = "L'application n'existe pas dans le répertoire.";
inline constexpr std::string_view TitreApplicationAbsente = "Calorvane";
