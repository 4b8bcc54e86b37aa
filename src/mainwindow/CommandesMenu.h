#pragma once
// The enabled states of the main window's button bar `Command1(0..29)`, given as a mask: 30 pairs
// of characters, pair k for button k, "00" disabled, "01" enabled, any other pair leaving the
// button as it is. The window applies the states to the buttons that exist.
#include "editor/BarreOutils.h"

#include <array>
#include <optional>
#include <string_view>

// At start and after New.
inline constexpr std::string_view MasqueDépart = "010000010000000001010001010101010101010101010100000000000000";
// After a project is opened with the Open command.
inline constexpr std::string_view MasqueOuverture = "010001010101010001010101010101010101010101010100000000000000";
// After a project named on the command line is opened at start.
inline constexpr std::string_view MasqueLigneCommande = "010001000101010001010101010101010101010101010100000000000000";

// The state the mask gives each button: true enabled, false disabled, nothing for a pair that
// leaves it unchanged (a pair other than "00" and "01", a pair cut short at the end of the mask,
// or a button the mask does not reach). Characters past the 30th pair name no button.
using ÉtatsBoutons = std::array<std::optional<bool>, NombreBoutonsBarre>;
ÉtatsBoutons DécodeMasque(std::string_view masque);
