// Insertion and shifting of rows and columns at their worst: a drawing reaching over the whole
// grid (the view zoomed far out), 10 000 drawn cells with records, and the command moving
// everything right of or below the cursor.
#include "editor/Insertion.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

std::unique_ptr<VariablesCommunes> GrandDessin()
{
    auto v = std::make_unique<VariablesCommunes>();
    std::mt19937 aléa(42);
    std::uniform_int_distribution<int> position(1, DernierIndiceGrille - 1);
    std::uniform_int_distribution<int> pièce(1, NombrePièces - 1);
    for (int n = 0; n < 10'000; ++n) {
        const int c = position(aléa);
        const int l = position(aléa);
        v->Dessin.PoseDessin(c, l, *PièceDeNuméro(pièce(aléa)));
        EcritChamp(v->DonnéesCellule, c, l, NomLocal, "Chambre " + std::to_string(n));
    }
    return v;
}

ÉtatDéfilement DéfilementGrilleEntière()
{
    ÉtatDéfilement d;
    d.HScrollMax = DernierIndiceGrille;
    d.VScrollMax = DernierIndiceGrille;
    return d;
}

// Each iteration works on the same drawing, put back (untimed) after the command.
void BM_InsérerColonne(benchmark::State& state)
{
    auto v = GrandDessin();
    const auto départ = std::make_unique<VariablesCommunes>(*v);
    for (auto _ : state) {
        ÉtatDéfilement d = DéfilementGrilleEntière();
        const RésultatInsertion r = InsérerColonne(*v, {10, 500}, d);
        benchmark::DoNotOptimize(r.cellules.size());
        state.PauseTiming();
        *v = *départ;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsérerColonne)->Unit(benchmark::kMillisecond);

void BM_DécalageBas(benchmark::State& state)
{
    auto v = GrandDessin();
    const auto départ = std::make_unique<VariablesCommunes>(*v);
    for (auto _ : state) {
        ÉtatDéfilement d = DéfilementGrilleEntière();
        const RésultatInsertion r = DécalageBas(*v, d);
        benchmark::DoNotOptimize(r.cellules.size());
        state.PauseTiming();
        *v = *départ;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DécalageBas)->Unit(benchmark::kMillisecond);

}  // namespace
