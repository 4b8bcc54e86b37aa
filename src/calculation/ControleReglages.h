#pragma once
// The check of the calculation settings that Calculer makes before it clears anything: a
// temperature drop above 0 (every flow divides by it), the fluid's table (loaded afresh, so that
// a fluid chosen since the last run counts) and a supply temperature that table covers.
#include "calculation/ContexteCalcul.h"

#include <string_view>

inline constexpr std::string_view MessageChute = "Erreur dans la saisie de la chute de température.";
inline constexpr std::string_view MessageTempératureDépart = "Erreur dans la saisie de la température de départ.";

// True when the settings can be calculated with; otherwise shows the reason, critical, titled
// "Calorvane.", and gives false. The fluid file's own message ("Fichier introuvable : " + path)
// when it cannot be loaded.
bool RéglagesCalculables(ContexteCalcul& c);
