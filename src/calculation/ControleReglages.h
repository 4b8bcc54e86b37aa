#pragma once
// The check of the calculation settings that Calculer makes before it clears anything: each of
// the four settings holds a number (a blank setting, or a word, would read 0 and calculate
// silently with it), a temperature drop, a maximum loss per metre and a maximum velocity above 0
// (every flow divides by the drop; a limit of 0 sizes nothing), the fluid's table (loaded afresh,
// so that a fluid chosen since the last run counts) and a supply temperature that table covers.
#include "calculation/ContexteCalcul.h"

#include <string_view>

inline constexpr std::string_view MessageChute = "Erreur dans la saisie de la chute de température.";
inline constexpr std::string_view MessageTempératureDépart = "Erreur dans la saisie de la température de départ.";
inline constexpr std::string_view MessagePerteChargeMaxi = "Erreur dans la saisie de la perte de charge maximale.";
inline constexpr std::string_view MessageVitesseMaxi = "Erreur dans la saisie de la vitesse maximale.";

// A setting that holds a number: after blanks, an optional sign, then digits with at most one
// decimal separator ("," counts as "."), at least one digit, and a value a double holds ("1e400"
// does not). What follows the number is left to the readers, which stop there ("7abc" reads 7).
bool RéglageNumérique(std::string_view texte);

// True when the settings can be calculated with; otherwise shows the reason, critical, titled
// "Calorvane.", and gives false: the supply temperature, the drop, the maximum loss and the
// maximum velocity checked in that order (the velocity in both modes: the "Optimisée" mode still
// reads it for a pipe without flow), then the fluid file (its own message, "Fichier introuvable : "
// + path, when it cannot be loaded) and the supply temperature within its table.
bool RéglagesCalculables(ContexteCalcul& c);
