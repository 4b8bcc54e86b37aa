#pragma once
// The results sheet: one row a pipe section under two title rows, 60 columns whose numbers every
// writer and reader of the sheet shares (the pass, the balancing steps, the valve advice, the
// results window and the export).
//
//   0        hidden fixed column            23       roughness (hidden)
//   1        "C" + column + ":L" + row of    24       supply loss of the section
//            the drawing cell; the room on   25–31    return flow, velocity, J, J × L, V²/2g, ζ,
//            a circuit's heading row                  ζ × V²/2g
//   2, 3     location, pipe series           32       hidden, never filled
//   4, 5, 6  designation, length, roughness  33       return loss of the section
//   7, 8     insulation conductivity, thickness       34 supply + return loss
//   9        room temperature               35, 36   valve loss, outlet fitting and radiator loss
//   10–13    supply in/out, return in/out               (36 "Réglage" on a balancing valve's row)
//   14, 15   heat lost by supply and return 37–39    circuit total, pressure to balance, Kv
//   16–22    supply flow, velocity, J, J × L, 40–59   hidden work columns (41: the tube of a
//            V²/2g, ζ, ζ × V²/2g                      "Réglage" row)
//
// Numbers are written as text with "." as decimal separator.
#include "shared/CelluleDessin.h"
#include "socle/Couleur.h"
#include "socle/Grille.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VariablesCommunes;

inline constexpr int ColonnesFeuilleRésultats = 60;
inline constexpr int LignesTitresFeuilleRésultats = 2;

// The group title (row 0) and the column title (row 1, two lines joined by CR LF) of a column;
// empty for columns 0 and from 40.
std::string_view TitreGroupeRésultats(int colonne);
std::string_view TitreColonneRésultats(int colonne);

// Lays out the empty sheet: 60 columns, 2 fixed rows and 2 fixed columns, cells and fixed cells in
// the inactive colour, row 1 two and a half rows high, widths (700 twips but for columns 0, 1, 2,
// 3, 35, 36, 38 and 39; 0 hides columns 23, 32 and 40 to 59), the titles (row 0 in 10 pt bold,
// centred, equal neighbours merged; row 1 in 8 pt bold, centred, the Greek letters larger), three
// rows (the titles and one empty row). The grid's repaint is off on return: the pass switches it
// on after its last write.
void ConstruitFeuille(Grille& feuille, Couleur couleurInactive);

// Adds one row to the sheet and writes into row `ligneFeuille` the section of tube k of drawing
// cell (x, y): its reference, location, pipe series (`séries`, the panel's list), designation,
// length ("####0.00"), roughness ("#0.0000", also in column 23), insulation (plain numbers, empty
// unless the conductivity is above 0), room temperature ("##0"; a text that is not a number as it
// stands), supply outlet temperature ("##0.000") and flow as stored. A cell without a record
// reads as empty fields; a list index outside its list gives an empty text.
void EcritRéférences(Grille& feuille, const VariablesCommunes& v, const std::vector<std::string>& séries,
                     int ligneFeuille, int x, int y, int k);

// The index into its list that a cell's list field names (location, pipe series): its text read
// as a number, rounded halves to even.
std::int32_t IndexListe(std::string_view champ);

// The texts EcritRéférences writes, as one row to lay whole on the sheet.
TextesLigne TextesRéférences(const VariablesCommunes& v, const std::vector<std::string>& séries, int x, int y, int k);

// The drawing cell a row's column 1 names when the row is a section row: exactly "C", digits,
// ":L", digits. A room name such as "Bureau:Luc" names none.
std::optional<CelluleDessin> CelluleDeLaLigne(std::string_view colonne1);
inline bool EstLigneSection(std::string_view colonne1) { return CelluleDeLaLigne(colonne1).has_value(); }
