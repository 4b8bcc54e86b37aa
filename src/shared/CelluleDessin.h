#pragma once
// Addressing of the drawing's two grids, `Dessin` and `DonnéesCellule`: 1001 × 1001 cells, the
// column first (growing to the right), then the row (growing downward), both from 0 to 1000.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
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

// A range of columns, [début, fin).
struct PlageColonnes {
    int début = 0;
    int fin = 0;
};

// The cells of one of the grids, kept column by column (each column's rows in a row) only over the
// range of columns that were ever given something: a drawing costs what its columns cost, not the
// whole grid, and a walk down the columns or across the rows reads memory in order as in a full
// grid. The range widens by half its width at a time, so a drawing that grows column by column
// moves its cells only now and then.
template <typename T>
class ColonnesGrille {
public:
    ColonnesGrille() = default;
    ColonnesGrille(const ColonnesGrille&) = default;
    ColonnesGrille& operator=(const ColonnesGrille&) = default;
    // What is moved from is left empty, whole.
    ColonnesGrille(ColonnesGrille&& autre) noexcept
        : première_(autre.première_), nombre_(autre.nombre_), cellules_(std::move(autre.cellules_))
    {
        autre.Vide();
    }
    ColonnesGrille& operator=(ColonnesGrille&& autre) noexcept
    {
        if (this != &autre) {
            première_ = autre.première_;
            nombre_ = autre.nombre_;
            cellules_ = std::move(autre.cellules_);
            autre.Vide();
        }
        return *this;
    }

    // The value of a cell; T{} for a cell outside the range or the grid.
    T Lit(int colonne, int ligne) const
    {
        const auto k = static_cast<unsigned>(colonne - première_);
        if (k >= static_cast<unsigned>(nombre_) || static_cast<unsigned>(ligne) > DernierIndiceGrille) {
            return T{};
        }
        return cellules_[k * static_cast<std::size_t>(TailleGrille) + static_cast<std::size_t>(ligne)];
    }

    // The cell to change, its column brought into the range first; only for cells in the grid.
    T& Écrit(int colonne, int ligne)
    {
        if (colonne < première_ || colonne >= première_ + nombre_) {
            Étend(colonne);
        }
        return cellules_[static_cast<std::size_t>(colonne - première_) * TailleGrille + static_cast<std::size_t>(ligne)];
    }

    // Every cell back to T{}, the range emptied.
    void Vide()
    {
        cellules_.clear();
        première_ = 0;
        nombre_ = 0;
    }

    // The columns kept: any other column holds T{} in every cell, so that a walk over the grid
    // may leave it out.
    PlageColonnes Colonnes() const { return {première_, première_ + nombre_}; }

    // Memory held, in bytes.
    std::size_t Octets() const { return cellules_.capacity() * sizeof(T); }

    // The same value in every cell, whatever the ranges.
    friend bool operator==(const ColonnesGrille& a, const ColonnesGrille& b)
    {
        const int début = std::min(a.première_, b.première_);
        const int fin = std::max(a.première_ + a.nombre_, b.première_ + b.nombre_);
        for (int c = début; c < fin; ++c) {
            for (int l = 0; l <= DernierIndiceGrille; ++l) {
                if (!(a.Lit(c, l) == b.Lit(c, l))) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    void Étend(int colonne)
    {
        int début = colonne, fin = colonne + 1;  // the new range, [début, fin)
        if (nombre_ > 0) {
            const int marge = std::max(1, nombre_ / 2);
            début = std::min(première_, colonne < première_ ? colonne - marge + 1 : première_);
            fin = std::max(première_ + nombre_, colonne >= première_ + nombre_ ? colonne + marge : 0);
        }
        début = std::max(début, 0);
        fin = std::min(fin, TailleGrille);
        std::vector<T> cellules(static_cast<std::size_t>(fin - début) * TailleGrille, T{});
        if (nombre_ > 0) {
            std::copy(cellules_.begin(), cellules_.end(),
                      cellules.begin() + static_cast<std::ptrdiff_t>(première_ - début) * TailleGrille);
        }
        cellules_ = std::move(cellules);
        première_ = début;
        nombre_ = fin - début;
    }

    int première_ = 0;  // the first column kept
    int nombre_ = 0;    // how many columns are kept
    std::vector<T> cellules_;
};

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
