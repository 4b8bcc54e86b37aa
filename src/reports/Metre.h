#pragma once
// The quantity take-off of the drawn pipework (`Frm_Métré`'s grid), built once from the drawing,
// the cell records and the pipe-series files, in three blocks under one another: the pipes by
// material and nominal size (length, water capacity, surface to paint, empty weight) with their
// totals; the insulated pipes by size and insulation (length, conductivity, thickness, losses)
// with their totals; the balanced circuit's pressure and flow, read on the first radiator.
#include <array>
#include <string>
#include <vector>

class Grille;
struct SourcesTables;
struct VariablesCommunes;

// One row of the cell table: location, material, the four sizes, insulation conductivity and
// thickness, the four lengths, the four emissions, as the record holds them.
using LigneCellulesMétré = std::array<std::string, 16>;

// The cell table: every cell of rows 1 to lignesMax (then columns 1 to colonnesMax within a row)
// whose piece is not the origin and whose record holds something other than blanks.
std::vector<LigneCellulesMétré> TableCellulesMétré(const VariablesCommunes& v, const std::vector<std::string>& sériesTubes,
                                                  int colonnesMax, int lignesMax);

// The take-off lines: one per tube of the table whose size is not blank, its seven texts
// (location, material, size, conductivity, thickness, length, emission) each followed by a TAB,
// sorted without regard to case (TAB below every other character), equal lines in table order.
std::vector<std::string> LignesMétré(const std::vector<LigneCellulesMétré>& table);

// Builds the take-off into `grille` (cleared first). Each material's series is loaded into the
// current pipe series of `v` as it is met (a material not in `sources.SériesTubes`, or a series
// that cannot be read, leaves its row's figures empty; ErreurCalcul is left as it was).
void Métré(VariablesCommunes& v, const SourcesTables& sources, int colonnesMax, int lignesMax, Grille& grille);

// The window: designed grid width, the window's width at opening (that width + 820), the width
// the grid then takes (its columns + 320), and the margins the grid keeps inside the window.
inline constexpr int LargeurGrilleDessinéeMétré = 9735;
inline constexpr int LargeurFenêtreMétré = LargeurGrilleDessinéeMétré + 820;
inline constexpr int LargeurGrilleMétré = 10000 + 320;
inline constexpr int MargeHauteurMétré = 400;
inline constexpr int MargeLargeurMétré = 300;
