#pragma once
// The reports that stop a calculation on a cell: a faulty input, a pipe routine that failed on a
// cell, and a drawing the walks cannot follow. The cell is brought into view when it is not and
// selected as a click selects it (the panel shows its record), and a critical message names it.
#include "calculation/ContexteCalcul.h"
#include "socle/Resultat.h"

#include <optional>
#include <string_view>

inline constexpr std::string_view TitreErreurSaisie = "Calorvane.";
inline constexpr std::string_view MessageIncohérence = "Le schéma comporte une incohérence";
inline constexpr std::string_view TitreIncohérence = "Calorvane";

// Scrolls cell (x, y) into the drawing's window when it is not shown whole, then selects it.
void AmèneEtSélectionne(ContexteCalcul& c, int x, int y);

// The report of a faulty cell: the message "Erreur de saisie constatée sur cette cellule, C" + x
// + "; L" + y, a line break and the reason; the cell selected (AmèneEtSélectionne); the radiator
// sheet hidden; the message shown, critical, titled "Calorvane."; SaisiesValides false.
void SignaleCelluleFautive(ContexteCalcul& c, int x, int y, std::string_view raison);

// A step of the calculation that failed on cell (x, y) stops the calculation there: the cell is
// reported as a faulty input is, the reason line being the step's own message (the size
// routines name the series or the file), "Erreur dans la saisie des diamètres" when it has none;
// then the results are cleared and CalculPossible is false.
void ArrêtSurCellule(ContexteCalcul& c, int x, int y, const Résultat& échec);

// A drawing the walks cannot follow: "Le schéma comporte une incohérence" (critical, titled
// "Calorvane"), the cell where the walk stopped selected when there is one in the grid, then the
// results cleared. The caller decides what becomes of CalculPossible.
void SignaleIncohérence(ContexteCalcul& c, std::optional<CelluleDessin> cellule);
