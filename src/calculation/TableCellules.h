#pragma once
// A value per drawn cell, by the cell's place in the grid (`IndexCellule`): one flat table (open
// addressing) of places and values, so that a look-up reads one or two neighbouring entries instead
// of a node of a map. Few cells of the grid are kept (those of a run's paths): the table grows with
// them, not with the grid.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename T>
class TableCellules {
public:
    // The value kept for the cell, or null.
    const T* Trouve(std::size_t cellule) const
    {
        if (places_.empty()) return nullptr;
        const Place& p = places_[Cherche(cellule)];
        return p.cellule == Vide ? nullptr : &p.valeur;
    }
    // Keeps the value for the cell, in place of the one it had.
    void Garde(std::size_t cellule, const T& valeur)
    {
        if ((nombre_ + 1) * 2 > places_.size()) Agrandit();
        Place& p = places_[Cherche(cellule)];
        if (p.cellule == Vide) {
            p.cellule = static_cast<std::uint32_t>(cellule);
            ++nombre_;
        }
        p.valeur = valeur;
    }
    std::size_t Nombre() const { return nombre_; }

private:
    static constexpr std::uint32_t Vide = UINT32_MAX;  // no cell of the grid has that place
    struct Place {
        std::uint32_t cellule = Vide;
        T valeur{};
    };
    std::size_t Cherche(std::size_t cellule) const
    {
        const std::size_t masque = places_.size() - 1;
        const std::uint64_t h = static_cast<std::uint64_t>(cellule) * 0x9E3779B97F4A7C15ull;
        for (std::size_t i = static_cast<std::size_t>(h >> 32) & masque;; i = (i + 1) & masque)
            if (places_[i].cellule == Vide || places_[i].cellule == cellule) return i;
    }
    void Agrandit()
    {
        std::vector<Place> anciennes(std::max<std::size_t>(1024, places_.size() * 2));
        anciennes.swap(places_);
        for (const Place& a : anciennes)
            if (a.cellule != Vide) places_[Cherche(a.cellule)] = a;
    }
    std::vector<Place> places_;
    std::size_t nombre_ = 0;
};
