#pragma once
// The insulation class that a section's computed heat losses correspond to, as the results
// window's tooltip tells it over the two "Isolation" columns, and the heat loss of an insulated
// pipe per metre.
#include <functional>
#include <string>
#include <utility>

class Grille;

// The pointer's band, in twips from the left of the grid's cells (over columns 7 and 8 unscrolled,
// 10 twips inside their outer edges): the tooltip changes only strictly inside it.
inline constexpr int DébutBandeIsolation = 5610;
inline constexpr int FinBandeIsolation = 6990;
// The first of the two "Isolation" columns of the results sheet.
inline constexpr int PremièreColonneIsolation = 7;

// How far inside the outer edges of the two "Isolation" columns the band starts and ends.
inline constexpr int MargeBandeIsolation = 10;

// The band's edges, in twips from the left of the grid's cells, where the grid shows the two
// "Isolation" columns at its present sideways scroll (`LeftCol`) and with its present widths:
// MargeBandeIsolation inside their outer edges. With the sheet's own widths, unscrolled, it is
// DébutBandeIsolation…FinBandeIsolation; a window that widens its columns to their texts moves it.
std::pair<int, int> BandeIsolation(const Grille& feuille);

// Whether `x` (twips from the left of the grid's cells) lies strictly inside that band; never
// when the grid is scrolled past the first "Isolation" column.
bool DansBandeIsolation(const Grille& feuille, int x);

// The class of a heat loss per metre and per kelvin `u` (W/(m·K)) for a pipe of outer diameter
// `d` (m): 4 when u ≤ 1.5 d + 0.16, else 3 when u < 2.0 d + 0.18, else 2 when u < 2.6 d + 0.20,
// else 0 (losses too high).
int ClasseIsolation(double u, double d);

// The tooltip for the sheet's row `ligne` (0 when no row lies under the pointer): the supply
// side's class, then " ; Retour = …" for the return side; "" when either side has no loss, no
// length, no diameter or no room temperature (the product of the five figures not above 0), or
// when its mean temperature equals the room's.
std::string InfoBulleIsolation(const Grille& feuille, int ligne);

// The row whose top edge lies strictly above `y` and whose bottom edge strictly below it, from the
// first scrolling row shown to the last row; 0 when there is none. `haut(i)` gives the top edge of
// row i at the present scroll, in the same unit as `y` (twips). The search has its own counter: it
// may run in the middle of a calculation.
int LigneSousPointeur(const Grille& feuille, int y, const std::function<int(int)>& haut);

// The heat loss of an insulated pipe per metre: 2π λ (T1 − T2) / ln((d + 2e) / d), d the pipe's
// outer diameter and e the insulation's thickness in the same unit; 999999 when d + 2e is not
// above d.
double PerteChaleurMètre(double d, double t1, double t2, double lambda, double e);
