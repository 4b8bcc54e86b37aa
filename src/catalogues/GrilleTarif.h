#pragma once
// The tariff sub-grid of a radiator model: one of the model's lists (`ListeTarif` of its price per
// element or of its fixed part, `ListeDisponibilité`; see shared/ListeTarif.h) shown as one line
// per element count, and the list written back from those lines.
//
// The grid: row 0 the titles "Nb Elé." and "Prix HT" (or "Disponibilité"), column 0 the element
// counts, column 1 the values. A model without a stored list shows the counts it is made in (1,
// the minimum, then a step at a time up to the maximum), a stored list its own pairs in stored
// order.
#include "socle/Couleur.h"
#include "socle/Grille.h"

#include <string>
#include <string_view>

// The rows of the radiator catalogue that hold such lists.
inline constexpr int LignePrixÉléments = 15;
inline constexpr int LignePrixPartieFixe = 16;
inline constexpr int LigneDisponibilité = 20;
// The rows of the model's limits.
inline constexpr int LigneNombreMaxiÉléments = 12;
inline constexpr int LigneNombreMiniÉléments = 13;
inline constexpr int LignePasFabrication = 14;

bool EstLigneTarif(int ligneCatalogue);

// The marking colour of the tariff grid (titles and counts): the system's tooltip background.
inline constexpr Couleur CouleurMarqueTarif = CouleurSystèmeInfoFond;
// Column 1 is this wide, in twips.
inline constexpr int LargeurColonneValeursTarif = 2000;
// Rows of a grid whose maximum ÷ step is not positive, and the most a grid has.
inline constexpr int LignesTarifParDéfaut = 100;
inline constexpr int LignesTarifMaximum = 1000;

// The list a cell stands for: its text, or "1;" + text + "-" when it holds no ";" (a plain price).
std::string ListeSource(std::string_view cellule);

// What the tariff grid is built from, as the catalogue grid holds it.
struct SourceTarif {
    int ligne = LignePrixÉléments;  // the catalogue row of the cell: 15, 16 or 20
    std::string cellule;            // the cell's text
    std::string maxi, mini, pas;    // the model's rows 12, 13 and 14
};

// The number of rows: maximum ÷ step + 10, halves to even, when that quotient is positive, else
// 100; at most 1000, and always enough for every stored pair. 0 when the maximum or the step reads
// 0 (or is no number): the grid is then not built. Limits are read as their leading number.
int NombreLignesTarif(const SourceTarif& source);

// Builds the grid from the source: sizes, titles, counts or stored pairs, colours and
// alignments. False, the grid left as it is, when NombreLignesTarif is 0. The current cell
// becomes row 1, column 1.
bool ConstruitGrilleTarif(Grille& grille, const SourceTarif& source);

// The list the grid holds: for each line from 1 whose value is not empty, count, ";", value, "-",
// in line order; every "," becomes "." (the calculator writes the decimal comma).
std::string ListeDepuisGrille(const Grille& grille);

// What the closing writes back into the catalogue cell: the grid's list when it was built, else
// the cell's text unchanged (a model without maximum or step keeps its stored list).
std::string ListeRetour(const Grille& grille, bool construite, std::string_view cellule);

// The help line under the grid for the catalogue row (CR LF between lines).
std::string AideTarif(int ligneCatalogue, bool construite);
inline constexpr std::string_view AideTarifSansLimites =
    "Renseigner le nombre maxi d'éléments et le pas de fabrication.";
