#pragma once
// The priced summary of the radiator sheet (the sheet window's "Récapitulation" tab), rebuilt from
// nothing at each request: identical radiators as one line with their quantity, each line priced
// from its catalogue with its weight and tariff date, the grand total and the six totals of the
// installation; then, when the sheet has valves, the valves and the outlet fittings counted,
// priced and totalled. The exchange file (BoiteAuxLettres.h) is rewritten by every summary that
// gets past the pricing of its radiators. Progress on the sheet's strip ("Lecture des tableaux : ").
#include "radiators/ContexteRadiateurs.h"
#include "socle/EnregistrementAtomique.h"

enum class FinRécapitulation {
    Ignorée,     // a summary was already running
    Minimum,     // fewer than two radiators on the sheet: the message, the file untouched
    Abandonnée,  // a radiator absent from its catalogue: the message, the file untouched
    SansRobinet, // complete, the sheet has no valve: no valve or fitting block
    Complète,
};

FinRécapitulation RécapitulationRadiateurs(ContexteRadiateurs& r,
                                           const OpérationsEnregistrement& opérations = OpérationsEnregistrement::Système());

inline constexpr std::string_view MessageMinimumRécapitulation =
    "Pas de récapitulation possible en dessous de 2 radiateurs calculés.";
