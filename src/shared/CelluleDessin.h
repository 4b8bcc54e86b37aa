#pragma once
// Addressing of the drawing's two grids, `Dessin` and `DonnéesCellule`: 1001 × 1001 cells, the
// column first (growing to the right), then the row (growing downward), both from 0 to 1000.
#include <cstddef>
#include <string>
#include <vector>

constexpr int DernierIndiceGrille = 1000;
constexpr int TailleGrille = DernierIndiceGrille + 1;
constexpr std::size_t NombreCellulesGrille = static_cast<std::size_t>(TailleGrille) * TailleGrille;

constexpr bool DansLaGrille(int colonne, int ligne)
{
    return colonne >= 0 && colonne <= DernierIndiceGrille && ligne >= 0 && ligne <= DernierIndiceGrille;
}

// The part of the grids the drawing uses and the project file keeps: columns and rows 1 to 1000.
// Row and column 0 only stand beside the first cells (their neighbours); nothing is placed there.
constexpr bool DansLaZoneDessin(int colonne, int ligne)
{
    return colonne >= 1 && colonne <= DernierIndiceGrille && ligne >= 1 && ligne <= DernierIndiceGrille;
}

// Position of a cell in the flat storage of both grids (column first); only for cells in the grid.
constexpr std::size_t IndexCellule(int colonne, int ligne)
{
    return static_cast<std::size_t>(colonne) * TailleGrille + static_cast<std::size_t>(ligne);
}

// One cell of the drawing. Edits of the drawing (place, erase, paste, insert, shift) return the
// cells they changed, so the window redraws just those and marks the project modified.
struct CelluleDessin {
    int colonne = 0;
    int ligne = 0;
    friend bool operator==(const CelluleDessin&, const CelluleDessin&) = default;
};
using CellulesModifiées = std::vector<CelluleDessin>;

// How the user sees a cell: "C" + column + ":" + "L" + row.
inline std::string RéférenceCellule(int colonne, int ligne)
{
    std::string référence = "C";
    référence.append(std::to_string(colonne)).append(":L").append(std::to_string(ligne));
    return référence;
}
