// Insertion and shifting of rows and columns at their worst: a drawing reaching over the whole
// grid (the view zoomed far out), 10 000 drawn cells with records, and the command moving
// everything right of or below the cursor.
#include "DixMilleCellules.h"
#include "editor/Insertion.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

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
    auto v = DixMilleCellulesÉparpillées();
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
    auto v = DixMilleCellulesÉparpillées();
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
