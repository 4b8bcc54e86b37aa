#pragma once
// Generated networks for the tests and the benchmarks of the calculation: from a number of
// radiators and a seed, a building drawn from the origin of a new drawing (column 97, row 93, so
// the coordinates cross 100): a distribution header along the row above the origin, risers going
// up and down from it, and on each riser floors whose tees and crosses feed one or two radiators
// each, directly, through a pipe or through an elbow, with a radiator at the riser's end. Every
// piece kind appears once the network is large enough (a hundred radiators). Every cell but the
// origin gets a record filled as the panel would: rooms at 18 to 22 °C, heat losses of 300 to
// 2 500 W, 0.5 to 15 m on each tube, some insulation, several pipe series and locations, a few
// extra elbows, Kv and balancing-valve flags, valves and outlet fittings from the shipped lists.
// Each pipe takes a series in which its flow finds a size under the settings returned.
#include "shared/CelluleDessin.h"
#include "shared/ReglagesCalcul.h"
#include "socle/Resultat.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct VariablesCommunes;

inline constexpr int RadiateursGénérésMaxi = 5000;

struct OptionsRéseau {
    int Radiateurs = 1;        // 1 to RadiateursGénérésMaxi
    std::uint32_t Graine = 1;
    // Field 52 of every radiator: a radiator of the shipped catalogues with an element count that
    // delivers its heat loss...
    bool RadiateursChoisis = false;
    // ... but for this many, whose count is too small even with the water leaving at the supply
    // temperature.
    int SousDimensionnés = 0;
    // Fields 53 and 54 of every radiator: a real flow about its design flow (written "###,##0",
    // so with a no-break space from 1 000 kg/h) and a return temperature.
    bool DébitsRéels = false;
    // The largest room heat loss drawn (W, from 300): a large building whose every room the
    // shipped catalogues must equip holds its rooms smaller.
    int DéperditionsMaxi = 2500;
    // How far below the supply temperature the water reaches the radiators they are sized for
    // (°C): the far radiators of a large building get water cooled by the pipes on the way.
    double RefroidissementAmont = 3;
    // A building as a heating engineer draws it, which Calculer takes to the end under the window's
    // defaults in both velocity modes: of the options above, only Radiateurs, Graine and
    // DébitsRéels are read.
    // Rooms of 300 to 1 200 W (less from about 3 200 radiators, so that the plant passes no more
    // than about 2.4 MW), each with a cast-iron radiator of the shipped catalogue whose element count
    // delivers its heat loss with water 2 °C below the supply; the header and the risers in black
    // steel, insulated, in lengths of a storey or a bay (header 0.5 to 2 m a tube, risers 0.5 to
    // 1.5 m); the branches and the radiators' tubes in copper, multilayer or PER. Where a section
    // carries more than the automatic sizing of the steel series can take under the "Optimisée"
    // mode or under "Maximale" at 0.7 m/s (with a quarter of its flow to spare), its size is
    // imposed: the smallest steel size that carries it under 1.2 m/s.
    bool Réaliste = false;
};

struct RéseauGénéré {
    CelluleDessin Origine;
    std::vector<CelluleDessin> Radiateurs;  // in the order they were placed
    // The sum of the radiators' design flows (kg/h) under the settings returned.
    double SommeDébits = 0;
    // The settings under which every pipe finds a size: the window's defaults ("Optimisée") for a
    // small network and for the realistic building, the "Maximale" mode with a velocity that the
    // largest steel size allows for the trunk of a large one.
    RéglagesCalcul Réglages;
    // The largest column and row drawn, for the scroll range.
    int DernièreColonne = 0;
    int DernièreLigne = 0;
};

// Draws the network into `v` (both grids emptied first) and fills the records. `dossierSuite` is
// the built suite folder (pipe series, catalogues, valve and fitting lists). A number of
// radiators outside 1 to RadiateursGénérésMaxi is refused, never clipped.
Résultat GénèreRéseau(VariablesCommunes& v, const OptionsRéseau& options, const std::filesystem::path& dossierSuite,
                      RéseauGénéré& réseau);

// The flow of every tube of a drawn tree, from the radiators' design flows, walking from the
// origin: the flow that enters each drawn cell from the side of the origin (kg/h). Cells that the
// walk from the origin does not reach are left out.
struct DébitCellule {
    CelluleDessin cellule;
    double débit = 0;
    int entrée = 0;  // the side the flow enters by (that of the origin)
};
std::vector<DébitCellule> DébitsArbre(const VariablesCommunes& v, CelluleDessin origine);

// The built suite folder the tests and benchmarks read.
std::filesystem::path DossierSuiteConstruite();
