#pragma once
// The sixteen pieces of the network drawing: the sides of the cell their branches reach and the
// tubes whose data the cell record keeps for them. Sides are numbered as the tubes: 1 top
// (row − 1), 2 right (column + 1), 3 bottom (row + 1), 4 left (column − 1).
#include "shared/Dessin.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

constexpr int CôtéHaut = 1;
constexpr int CôtéDroit = 2;
constexpr int CôtéBas = 3;
constexpr int CôtéGauche = 4;

// 1 and 3, 2 and 4.
constexpr int CôtéOpposé(int côté) { return (côté + 1) % 4 + 1; }

// The neighbour of a cell on a side (1 to 4).
constexpr CelluleDessin CelluleDuCôté(CelluleDessin c, int côté)
{
    switch (côté) {
    case CôtéHaut: return {c.colonne, c.ligne - 1};
    case CôtéDroit: return {c.colonne + 1, c.ligne};
    case CôtéBas: return {c.colonne, c.ligne + 1};
    default: return {c.colonne - 1, c.ligne};
    }
}

// A set of sides or tubes: bit k − 1 for side or tube k.
constexpr std::uint8_t EnsembleNuméros(std::initializer_list<int> numéros)
{
    std::uint8_t bits = 0;
    for (const int k : numéros) {
        bits = static_cast<std::uint8_t>(bits | (1u << (k - 1)));
    }
    return bits;
}

struct DescriptionPièce {
    Pièce pièce;
    std::uint8_t côtés;  // the sides its branches reach
    // The tubes whose fields the record keeps: tube 1 for a straight pipe or an elbow, the tube
    // of each branch for a tee, the cross and a radiator, none for the origin.
    std::uint8_t tubes;

    constexpr int Numéro() const { return NuméroPièce(pièce); }
    constexpr std::string_view Nom() const { return NomPièce(pièce); }
    constexpr bool AtteintCôté(int côté) const { return côté >= 1 && côté <= 4 && (côtés >> (côté - 1)) & 1u; }
    constexpr bool PossèdeTube(int tube) const { return tube >= 1 && tube <= 4 && (tubes >> (tube - 1)) & 1u; }
};

// In the order of the piece numbers, 1 to 16.
inline constexpr std::array<DescriptionPièce, NombrePièces> TablePièces = {{
    {Pièce::TubesHorizontaux, EnsembleNuméros({CôtéDroit, CôtéGauche}), EnsembleNuméros({1})},
    {Pièce::TubesVerticaux, EnsembleNuméros({CôtéHaut, CôtéBas}), EnsembleNuméros({1})},
    {Pièce::CoudesVersHautDroit, EnsembleNuméros({CôtéHaut, CôtéGauche}), EnsembleNuméros({1})},
    {Pièce::CoudesVersHautGauche, EnsembleNuméros({CôtéHaut, CôtéDroit}), EnsembleNuméros({1})},
    {Pièce::CoudesVersBasDroit, EnsembleNuméros({CôtéBas, CôtéGauche}), EnsembleNuméros({1})},
    {Pièce::CoudesVersBasGauche, EnsembleNuméros({CôtéDroit, CôtéBas}), EnsembleNuméros({1})},
    {Pièce::DeuxTubesVerticauxPiquagesDroit, EnsembleNuméros({CôtéHaut, CôtéBas, CôtéGauche}), EnsembleNuméros({1, 3, 4})},
    {Pièce::DeuxTubesVerticauxPiquagesGauche, EnsembleNuméros({CôtéHaut, CôtéDroit, CôtéBas}), EnsembleNuméros({1, 2, 3})},
    {Pièce::DeuxTubesVerticauxCroix, EnsembleNuméros({CôtéHaut, CôtéDroit, CôtéBas, CôtéGauche}), EnsembleNuméros({1, 2, 3, 4})},
    {Pièce::DeuxTubesHorizontauxPiquagesHaut, EnsembleNuméros({CôtéHaut, CôtéDroit, CôtéGauche}), EnsembleNuméros({1, 2, 4})},
    {Pièce::DeuxTubesHorizontauxPiquagesBas, EnsembleNuméros({CôtéDroit, CôtéBas, CôtéGauche}), EnsembleNuméros({2, 3, 4})},
    {Pièce::RadiateurGauche, EnsembleNuméros({CôtéDroit}), EnsembleNuméros({2})},
    {Pièce::RadiateurDroit, EnsembleNuméros({CôtéGauche}), EnsembleNuméros({4})},
    {Pièce::RadiateurHaut, EnsembleNuméros({CôtéBas}), EnsembleNuméros({3})},
    {Pièce::RadiateurBas, EnsembleNuméros({CôtéHaut}), EnsembleNuméros({1})},
    // The origin of the network, the heat source: the network grows upward from it.
    {Pièce::DeuxTubesVerticauxOrigine, EnsembleNuméros({CôtéHaut}), EnsembleNuméros({})},
}};

// The description of a piece; none for an empty cell.
constexpr const DescriptionPièce* DescriptionDe(Pièce p)
{
    const int n = NuméroPièce(p);
    return n >= 1 && n <= NombrePièces ? &TablePièces[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Whether the piece has a branch reaching that side (never for an empty cell).
constexpr bool AtteintCôté(Pièce p, int côté)
{
    const DescriptionPièce* d = DescriptionDe(p);
    return d != nullptr && d->AtteintCôté(côté);
}

// The number (1 to 16) of a piece name, compared exactly, case included; nothing for any other
// text, the empty text included.
std::optional<int> RechercheNuméroDessin(std::string_view nom);
