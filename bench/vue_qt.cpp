// The same full repaint as bench/vue.cpp, painted for real: QPainter on an image of the window's
// drawing area, with the fonts the program uses.
#include "VueDense.h"
#include "plateforme/SurfaceQt.h"

#include "PrincipalQt.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void BM_AffichageVerticalDenseImage(benchmark::State& state)
{
    VueDense d;
    QImage image(1900, 1000, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 per inch
    image.setDotsPerMeterY(3780);
    const int cellules = d.vue.ColonnesVues(d.v->LargeurCellule) * d.vue.LignesVues(d.v->HauteurCellule);
    for (auto _ : state) {
        QPainter peintre(&image);
        SurfaceQt s(peintre);
        s.ScaleMode(ModeÉchelle::Centimètres);
        AffichageVertical(s, *d.v, d.vue);
    }
    state.counters["cellules"] = cellules;
    state.SetItemsProcessed(state.iterations() * cellules);
}
BENCHMARK(BM_AffichageVerticalDenseImage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ExécuteBancsQt(argc, argv); }
