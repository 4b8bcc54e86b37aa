// The colour wheel's pictures: the preparation of the bitmap for a size, the per-pixel values,
// the redraw that follows every colour the pointer previews, and one pick of a colour under the
// pointer, on the disc and outside it. The dialog's wheel is 312 pixels; 1000 shows how it grows.
#include "colourwheel/InteractionRoue.h"
#include "colourwheel/RoueCalculee.h"

#include <benchmark/benchmark.h>

namespace {

HoteRoue Hôte()
{
    HoteRoue h;
    h.Réalisation = RealisationTaille::Exacte;
    h.Traduction = [](Couleur c) { return TraduitCouleur(c, [](int) { return RGB(240, 240, 240); }); };
    return h;
}

// A wheel control `pixels` high, ready and drawn once.
struct Roue {
    explicit Roue(int pixels) : roue(Hôte())
    {
        roue.Redimensionne(pixels * 15 + 715, pixels * 15);
        roue.InitProperties();
    }
    ColorWheel roue;
    RoueCalculee dessin{roue};
    InteractionRoue interaction{roue, dessin};
};

void BM_PrepareWheel(benchmark::State& état)
{
    Roue r(static_cast<int>(état.range(0)));
    for (auto _ : état) {
        r.roue.Champs().WheelDiameter = 0;  // a new size, or a new background
        r.dessin.PrepareWheel();
        benchmark::DoNotOptimize(r.dessin.RimPixels().data());
    }
}

void BM_ComputeWheel(benchmark::State& état)
{
    Roue r(static_cast<int>(état.range(0)));
    for (auto _ : état) {
        r.dessin.ComputeWheel();
        benchmark::DoNotOptimize(r.dessin.WheelBaseImage().data());
    }
}

void BM_DrawWheel(benchmark::State& état)
{
    Roue r(static_cast<int>(état.range(0)));
    r.roue.SetDrawFixed(false);  // the wheel follows the value: every colour redraws it
    int v = 0;
    for (auto _ : état) {
        r.roue.Champs().L = 20 + (v++ % 80);
        r.dessin.DrawWheel();
        benchmark::DoNotOptimize(r.dessin.WheelDisplayImage().data());
    }
}

// One preview as the pointer moves: the pick, the colour change, the shade bar.
void BM_Pick(benchmark::State& état, bool surLeDisque)
{
    Roue r(312);
    r.interaction.mForm_Load();
    int i = 0;
    for (auto _ : état) {
        float x = surLeDisque ? 100.0f + static_cast<float>(i++ % 100) : 2.0f + static_cast<float>(i++ % 3);
        float y = surLeDisque ? 150.0f : 2.0f;
        r.interaction.picWheel_MouseMove(0, 0, x, y);
        benchmark::DoNotOptimize(r.roue.Color());
    }
}

}  // namespace

BENCHMARK(BM_PrepareWheel)->Arg(312)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeWheel)->Arg(312)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawWheel)->Arg(312)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pick, SurLeDisque, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pick, HorsDuDisque, false)->Unit(benchmark::kMicrosecond);
