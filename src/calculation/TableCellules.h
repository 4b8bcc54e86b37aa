#pragma once
// A value per drawn cell, by the cell's place in the grid (`IndexCellule`), in a flat table
// (`TablePlate`). Few cells of the grid are kept (those of a run's paths): the table grows with
// them, not with the grid.
#include "socle/TablePlate.h"

#include <cstddef>
#include <cstdint>
#include <utility>

struct RèglesTableCellules {
    static constexpr std::uint32_t vide = UINT32_MAX;  // no cell of the grid has that place
    static bool Vide(std::uint32_t cellule) { return cellule == vide; }
    static bool Gardable(std::uint32_t cellule) { return cellule != vide; }
    static std::uint64_t Hache(std::uint32_t cellule) { return (cellule * 0x9E3779B97F4A7C15ull) >> 32; }
};

template <typename T>
class TableCellules {
public:
    // The value kept for the cell, or null.
    const T* Trouve(std::size_t cellule) const { return table_.Trouve(static_cast<std::uint32_t>(cellule)); }
    T* Trouve(std::size_t cellule)
    {
        return const_cast<T*>(std::as_const(table_).Trouve(static_cast<std::uint32_t>(cellule)));
    }
    // Keeps the value for the cell, in place of the one it had.
    void Garde(std::size_t cellule, const T& valeur) { table_.Garde(static_cast<std::uint32_t>(cellule), valeur); }
    std::size_t Nombre() const { return table_.Nombre(); }

private:
    TablePlate<std::uint32_t, T, RèglesTableCellules> table_;
};
