#pragma once
// `Dessin`: the piece drawn in each cell of the network. Each cell holds one byte, the number of
// its piece (1 to 16) or 0 for an empty cell; the names are what the project file and the rest of
// the program speak. The editor owns what the pieces look like and how they join (editor/Pieces.h).
#include "shared/CelluleDessin.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class Pièce : std::uint8_t {
    Aucune = 0,
    TubesHorizontaux = 1,
    TubesVerticaux = 2,
    CoudesVersHautDroit = 3,
    CoudesVersHautGauche = 4,
    CoudesVersBasDroit = 5,
    CoudesVersBasGauche = 6,
    DeuxTubesVerticauxPiquagesDroit = 7,
    DeuxTubesVerticauxPiquagesGauche = 8,
    DeuxTubesVerticauxCroix = 9,
    DeuxTubesHorizontauxPiquagesHaut = 10,
    DeuxTubesHorizontauxPiquagesBas = 11,
    RadiateurGauche = 12,
    RadiateurDroit = 13,
    RadiateurHaut = 14,
    RadiateurBas = 15,
    DeuxTubesVerticauxOrigine = 16,
};

constexpr int NombrePièces = 16;

constexpr int NuméroPièce(Pièce p) { return static_cast<int>(p); }

// The piece of a number 1 to 16; none for any other number (0 included).
constexpr std::optional<Pièce> PièceDeNuméro(int numéro)
{
    if (numéro < 1 || numéro > NombrePièces) {
        return std::nullopt;
    }
    return static_cast<Pièce>(numéro);
}

// The pieces whose name begins with "Radiateur".
constexpr bool EstRadiateur(Pièce p) { return p >= Pièce::RadiateurGauche && p <= Pièce::RadiateurBas; }

// The pieces with a single pipe run, whose name begins with "Tubes" or "Coudes".
constexpr bool EstTubeOuCoude(Pièce p) { return p >= Pièce::TubesHorizontaux && p <= Pièce::CoudesVersBasGauche; }

// The names, indexed by piece number; entry 0 is the empty cell.
inline constexpr std::array<std::string_view, NombrePièces + 1> NomsPièces = {
    "",
    "TubesHorizontaux",
    "TubesVerticaux",
    "CoudesVersHautDroit",
    "CoudesVersHautGauche",
    "CoudesVersBasDroit",
    "CoudesVersBasGauche",
    "DeuxTubesVerticauxPiquagesDroit",
    "DeuxTubesVerticauxPiquagesGauche",
    "DeuxTubesVerticauxCroix",
    "DeuxTubesHorizontauxPiquagesHaut",
    "DeuxTubesHorizontauxPiquagesBas",
    "RadiateurGauche",
    "RadiateurDroit",
    "RadiateurHaut",
    "RadiateurBas",
    "DeuxTubesVerticauxOrigine",
};

// The name stored for a piece, "" for an empty cell.
constexpr std::string_view NomPièce(Pièce p)
{
    const auto n = static_cast<std::size_t>(p);
    return n < NomsPièces.size() ? NomsPièces[n] : std::string_view{};
}

// The piece of a name, compared exactly (case counts); "" gives `Pièce::Aucune`; any other text
// gives nothing.
std::optional<Pièce> PièceDeNom(std::string_view nom);

class GrilleDessin {
public:
    GrilleDessin();

    // The piece of a cell; a cell outside the grid reads as empty.
    Pièce operator()(int colonne, int ligne) const { return static_cast<Pièce>(pièces_.Lit(colonne, ligne)); }
    std::string_view Nom(int colonne, int ligne) const { return NomPièce((*this)(colonne, ligne)); }

    // The one way to change a cell's piece (`Pièce::Aucune` empties it). Keeps the radiator count
    // exact. Returns true when the cell changed; a cell outside the grid is left alone (false).
    bool PoseDessin(int colonne, int ligne, Pièce pièce);

    // The columns that may hold a piece (every other column is empty), with columns 1 to
    // `dernièreColonne` for a walk over the saved range.
    PlageColonnes ColonnesDessinées() const { return pièces_.Colonnes(); }
    PlageColonnes ColonnesDessinées(int premièreColonne, int dernièreColonne) const
    {
        const PlageColonnes p = pièces_.Colonnes();
        return {std::max(p.début, premièreColonne), std::min(p.fin, dernièreColonne + 1)};
    }

    // The number of radiator cells of the whole grid, always exact.
    int NombreRadiateurs() const { return nombreRadiateurs_; }

    // Empties every cell.
    void EffaceTout();

    // Memory held by the grid, in bytes.
    std::size_t OctetsOccupés() const { return sizeof(*this) + pièces_.Octets(); }

    // The same piece in every cell.
    friend bool operator==(const GrilleDessin&, const GrilleDessin&) = default;

private:
    ColonnesGrille<std::uint8_t> pièces_;
    int nombreRadiateurs_ = 0;
};
