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

// Both grids keep their cells by blocks of 32 × 32, each allocated when a cell of it is first
// given something: a drawing costs what its cells cost, not the whole grid.
constexpr int CôtéBlocGrille = 32;
constexpr int BlocsParCôté = (TailleGrille + CôtéBlocGrille - 1) / CôtéBlocGrille;
constexpr std::size_t NombreBlocsGrille = static_cast<std::size_t>(BlocsParCôté) * BlocsParCôté;
constexpr std::size_t CellulesParBloc = static_cast<std::size_t>(CôtéBlocGrille) * CôtéBlocGrille;

// The block of a cell and the cell's place in it; only for cells in the grid.
constexpr std::size_t BlocCellule(int colonne, int ligne)
{
    return static_cast<std::size_t>(colonne / CôtéBlocGrille) * BlocsParCôté + static_cast<std::size_t>(ligne / CôtéBlocGrille);
}
constexpr std::size_t PlaceDansBloc(int colonne, int ligne)
{
    return static_cast<std::size_t>(colonne % CôtéBlocGrille) * CôtéBlocGrille + static_cast<std::size_t>(ligne % CôtéBlocGrille);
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
