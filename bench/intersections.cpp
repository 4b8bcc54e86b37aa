// Dragging a circle of "Deux cercles": each move of the mouse recomputes both circles and their
// intersections, rewrites the coordinate list and redraws the marks. A drag across the drawing
// area is some hundreds of moves; the user must see the circle follow the pointer.
#include "mezzalor/EtatConvertisseur.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MilleDéplacementsDeuxCercles(benchmark::State& state)
{
    ÉtatConvertisseur état;
    état.InitialisationFigures();
    état.SSTab1 = OngletTrigonométrie;
    état.Option1_Click(DeuxCercles);
    for (auto _ : state) {
        état.Picture1_MouseDown(1, 0, 360, 260);
        for (int i = 0; i < 1000; ++i) état.Picture1_MouseMove(1, 0, 200.0f + i % 400, 150.0f + (i * 7) % 300);
        état.Picture1_MouseUp(1, 0, 360, 260);
        benchmark::DoNotOptimize(état.Intersection1);
    }
    state.counters["déplacements"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MilleDéplacementsDeuxCercles)->Unit(benchmark::kMillisecond);

}  // namespace
