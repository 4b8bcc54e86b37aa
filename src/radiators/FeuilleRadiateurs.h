#pragma once
// The layout of the radiator sheet (FlexGrid(0) of the radiator sheet window): 9 columns, the
// radiators in tables of five stacked from the top, one column a radiator. Table t has its base
// row L = 20t + 1 and its 19 rows L to L + 18; its separator is row L − 1 (the hidden row 0 for
// the first table): merged, one blank in every cell, in the editable colour. Column 1 holds the
// titles (a word and one blank), column 2 the units, columns 3 to 7 the table's radiators,
// column 8 nothing. Every part of the program reads and writes the sheet by these offsets.
#include "shared/CelluleDessin.h"
#include "socle/Couleur.h"

#include <optional>
#include <string>
#include <string_view>

class Grille;

// Offsets of the rows of a table from its base row.
inline constexpr int DécalageLocal = 0;
inline constexpr int DécalageRepère = 1;       // "C" + column + "/L" + row of the radiator's cell
inline constexpr int DécalageApports = 2;      // heat gains of the room, W
inline constexpr int DécalagePertes = 3;       // heat loss of the room, W, "###,###"
inline constexpr int DécalageTa = 4;           // room temperature, °C
inline constexpr int DécalageRadiateur = 5;    // brand
inline constexpr int DécalageType = 6;         // series (the catalogue file's model)
inline constexpr int DécalageModèle = 7;       // the model; once sized, count + " - " + model
inline constexpr int DécalageTo = 8;           // supply temperature at the radiator, °C
inline constexpr int DécalageT = 9;            // outlet temperature, °C
inline constexpr int DécalageDébit = 10;       // flow, kg/h
inline constexpr int DécalageRobinet = 11;     // valve brand
inline constexpr int DécalageTypeRobinet = 12;
inline constexpr int DécalageDiamètreRobinet = 13;
inline constexpr int DécalageRéglage = 14;     // outlet-fitting brand
inline constexpr int DécalageTypeRéglage = 15;
inline constexpr int DécalageDiamètreRéglage = 16;
inline constexpr int DécalageEquilibrage = 17;  // balancing pressure, daPa
inline constexpr int DécalageKV = 18;

inline constexpr int LignesParTableau = 20;
inline constexpr int RadiateursParTableau = 5;
inline constexpr int ColonnesFeuille = 9;
inline constexpr int PremièreColonneRadiateur = 3;
inline constexpr int DernièreColonneRadiateur = 7;

// The base row of table t.
constexpr int LigneBaseTableau(int tableau) { return LignesParTableau * tableau + 1; }

// The place of the k-th radiator of the sheet (from 0): its table's base row and its column.
struct PlaceRadiateur {
    int ligneBase = 0;
    int colonne = 0;
};
constexpr PlaceRadiateur PlaceDuRadiateur(int k)
{
    return {LigneBaseTableau(k / RadiateursParTableau), PremièreColonneRadiateur + k % RadiateursParTableau};
}

// The row of the same table at an offset from its base row, for any row of the table: the table
// of row r is r div 20, its separator row 20t included. Never a row of a neighbouring table.
constexpr int LigneDuTableau(int ligne, int décalage)
{
    return LignesParTableau * (ligne / LignesParTableau) + 1 + décalage;
}

// The tables of a sheet of n radiators, and its rows: 20 a table and the two spare rows after the
// last one; a single (hidden) row without radiators.
constexpr int TableauxFeuille(int radiateurs) { return (radiateurs + RadiateursParTableau - 1) / RadiateursParTableau; }

// The titles of the rows of a table, as column 1 holds them.
std::string_view TitreLigne(int décalage);

// A text holding nothing but blanks (ordinary or no-break) counts as empty on the sheet.
bool CelluleVide(std::string_view texte);

// The Repère text of a radiator's cell: "C" + column + "/L" + row.
std::string TexteRepère(int colonne, int ligne);
// The drawing cell a Repère text names: the column between its first character and the "/", the
// row after "/L"; nothing when the text holds no "/" or names a cell outside the drawing.
std::optional<CelluleDessin> CelluleDuRepère(std::string_view repère);

// The text without any blank (ordinary or no-break): how a Modèle cell's count and model are
// compared.
std::string SansAucunBlanc(std::string_view texte);

// Builds the empty sheet for `radiateurs` radiators: the grid in the inactive colour with free
// merging, row 0 hidden and mergeable, the column widths (10, 900, 600, then 1866), then one table
// a five radiators. The current cell ends on column 3 of the Apports row of the last table.
void FeuilleConstruction(Grille& feuille, int radiateurs, Couleur inactive, Couleur active);

// Builds one table from its base row: the titles, the alignments and colours of its rows, the
// units, its separator row; the grid grows to the table's end and two rows more.
void TableauConstruction(Grille& feuille, int ligneBase, Couleur inactive, Couleur active);

// Empties the balancing rows of every table (Equilibrage and KV, rows 18 + 20k and 19 + 20k) in
// columns 3 to 7: a sizing makes them stale.
void EffaceLignesEquilibrage(Grille& feuille);
