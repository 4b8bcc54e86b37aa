// The drawing view under its heaviest loads: a full repaint of a window filled with pieces and
// texts at the smallest cell size, the grid of a layout, and the look for the last drawn cells
// that every layout makes.
#include "VueDense.h"
#include "socle/SurfaceEnregistree.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AffichageVerticalDense(benchmark::State& state)
{
    VueDense d;
    SurfaceEnregistrée s(1900, 1000);
    s.ScaleMode(ModeÉchelle::Centimètres);
    const int cellules = d.vue.ColonnesVues(d.v->LargeurCellule) * d.vue.LignesVues(d.v->HauteurCellule);
    for (auto _ : state) {
        s.Oublie();
        AffichageVertical(s, *d.v, d.vue);
        benchmark::DoNotOptimize(s.Tracés().data());
    }
    state.counters["cellules"] = cellules;
    state.counters["tracés"] = static_cast<double>(s.Tracés().size());
    state.SetItemsProcessed(state.iterations() * cellules);
}
BENCHMARK(BM_AffichageVerticalDense)->Unit(benchmark::kMillisecond);

void BM_GrilleÀLaPlusPetiteTaille(benchmark::State& state)
{
    VueDense d;
    SurfaceEnregistrée s(1900, 1000);
    s.ScaleMode(ModeÉchelle::Centimètres);
    for (auto _ : state) {
        s.Oublie();
        benchmark::DoNotOptimize(TraceGrille(s, *d.v));
    }
}
BENCHMARK(BM_GrilleÀLaPlusPetiteTaille)->Unit(benchmark::kMicrosecond);

void BM_DerniersIndicesDessinés(benchmark::State& state)
{
    VueDense d;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DerniersIndicesDessinésDe(d.v->Dessin));
    }
}
BENCHMARK(BM_DerniersIndicesDessinés)->Unit(benchmark::kMillisecond);

}  // namespace
