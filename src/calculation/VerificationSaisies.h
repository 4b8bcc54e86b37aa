#pragma once
// The check of a drawn cell's inputs before a calculation.
#include "calculation/ContexteCalcul.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view MotifTempératureAmbiante = "Erreur dans la saisie de la température ambiante.";
inline constexpr std::string_view MotifDéperditions = "Erreur dans la saisie des déperditions de chaleur.";
inline constexpr std::string_view MotifLongueur = "Erreur dans la saisie de longueur du tube.";
inline constexpr std::string_view MotifDiamètres = "Erreur dans la saisie des diamètres";
inline constexpr std::string_view MotifRobinet = "Erreur dans le choix du robinet.";
inline constexpr std::string_view MotifRaccord = "Erreur dans le choix du raccord de sortie.";

// The reason why the inputs of cell (x, y) cannot be calculated, or nothing when they can. In this
// order: a radiator needs a heat loss above 0 whose design flow is not 0 kg/h, a branch length
// above 0, and a valve and an outlet fitting (fields 76 and 77) that name a non-blank entry of
// their lists; another piece needs the length of each of its tubes above 0; the origin is then
// accepted; every other piece needs, for each of the four tubes whose size is imposed, a
// designation and a size line; and a room temperature above 0. Numbers are read as plain numbers;
// a cell without a record reads as empty fields.
std::optional<std::string_view> MotifRejetSaisies(const VariablesCommunes& v, int x, int y,
                                                  const std::vector<std::string>& robinets,
                                                  const std::vector<std::string>& raccords);

// Checks a drawn cell for the Calculer command: a rejected cell is reported (SignaleCelluleFautive,
// ArretsCalcul.h) and SaisiesValides set false; an accepted one leaves it as it was.
void VérificationSaisies(ContexteCalcul& c, int x, int y);
