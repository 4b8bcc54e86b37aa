#pragma once
// The rows of the pressure-loss phase that are not plain pipe runs, between their supply and
// their return losses: a radiator row is balanced with its valve and outlet fitting, a junction
// row takes the return values of the junction's tube that the circuit's path uses; and every row
// naming the origin receives the return temperature of the row above it. A pipe or an elbow takes
// the return values of its tube 1 the same way as a junction its tube.
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatPassage.h"
#include "shared/CelluleDessin.h"

#include <optional>

class Grille;
class GrilleDonnéesCellule;

// The caption of the progress step of a radiator row.
inline constexpr std::string_view LégendeÉquilibrage = "Equilibrage radiateur : ";

// Copies into results-sheet row `ligne` the return values of tube k of cell (x, y), texts as
// stored: column 12 its inlet temperature, 13 its outlet temperature, 15 its heat loss, 25 its
// flow, 30 its coefficient. Then the network balancing valve: when the tube's list of extra
// losses (DzétaTube) ends in "1", column 36 "Réglage" and column 41 k; otherwise column 36
// emptied and column 41 left as it is.
void CopieRetourTube(Grille& f, const GrilleDonnéesCellule& d, int ligne, int x, int y, int k);

// The tube whose return coefficient field a radiator piece uses, the side its name says:
// "RadiateurHaut" 1, "RadiateurDroit" 2, "RadiateurBas" 3, "RadiateurGauche" 4; 0 for any other
// piece.
int TubeCoefficientRadiateur(Pièce pièce);

// A radiator row: one progress step with its caption and box; for a radiator piece, column 30
// takes the radiator's return coefficient and the radiator is balanced (EquilibrageRadiateur.h).
// False when the balancing stopped the calculation.
bool LigneRadiateur(ContexteCalcul& c, ÉtatPassage& é, int ligne, CelluleDessin cellule);

// A junction row: the tube facing the next row's cell when it is a neighbour; when the next row
// names this same cell (a junction on two rows), the tube facing the cell of the row before, when
// that one is a neighbour; otherwise the row keeps its columns.
void LigneJonction(Grille& f, const GrilleDonnéesCellule& d, int ligne, CelluleDessin cellule, CelluleDessin suivante,
                   std::optional<CelluleDessin> précédente);
// The tube of that choice; none when the row keeps its columns.
std::optional<int> TubeLigneJonction(CelluleDessin cellule, CelluleDessin suivante, std::optional<CelluleDessin> précédente);

// The end of every row naming a cell, `pièce` its cell's piece: on the origin's row, column 12
// takes the text of column 13 of the row above (RetourÀLOrigine). Inline: nearly every row of the
// sheet asks, and only the origin's writes.
void RetourÀLOrigine(Grille& f, int ligne);
inline void LigneOrigine(Grille& f, Pièce pièce, int ligne)
{
    if (pièce == Pièce::DeuxTubesVerticauxOrigine) RetourÀLOrigine(f, ligne);
}
