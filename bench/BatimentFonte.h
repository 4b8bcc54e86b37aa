#pragma once
// The building the benchmarks of Calculer run on: a generated network of `radiateurs` radiators,
// each room given a cast-iron radiator of the shipped catalogue. A failed generation is reported
// on `state`, so that no figure is printed for an empty building.
#include "radiators/BancRadiateurs.h"

#include <benchmark/benchmark.h>

#include <memory>

inline std::unique_ptr<BancRadiateurs> BâtimentRadiateursFonte(benchmark::State& state, int radiateurs)
{
    auto banc = std::make_unique<BancRadiateurs>();
    RéseauGénéré réseau;
    const Résultat généré = banc->b.Génère({radiateurs, 1}, réseau);
    if (!généré) state.SkipWithError(("génération : " + généré.message).c_str());
    ÉquipeRadiateursFonte(banc->v().DonnéesCellule, réseau.Radiateurs);
    return banc;
}
