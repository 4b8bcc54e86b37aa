#pragma once
// The building the benchmarks of Calculer run on: the realistic generated building of `radiateurs`
// radiators (cast-iron radiators of the shipped catalogue, steel mains), which Calculer takes to
// the end under the window's defaults. A failed generation is reported on `state`, so that no
// figure is printed for an empty building. The event loop's clock is the real one: the progress
// is repainted and events let through as often as in the program, not at every step.
#include "radiators/BancRadiateurs.h"

#include <benchmark/benchmark.h>

#include <memory>

inline std::unique_ptr<BancRadiateurs> BâtimentRadiateursFonte(benchmark::State& state, int radiateurs)
{
    auto banc = std::make_unique<BancRadiateurs>();
    banc->b.ports.événements.horlogeRéelle = true;
    RéseauGénéré réseau;
    const Résultat généré = banc->b.Génère({.Radiateurs = radiateurs, .Graine = 1, .Réaliste = true}, réseau);
    if (!généré) state.SkipWithError(("génération : " + généré.message).c_str());
    return banc;
}
