// The same full repaint as bench/vue.cpp, painted for real: QPainter on an image of the window's
// drawing area, with the fonts the program uses, as the window paints it (a painter and a surface
// for each paint). Also what a user waits for on that view: a step of the vertical scroll bar
// (every visible cell shows another grid cell) and a key typed in the cell data panel (the record
// changed, the computed results cleared, the view repainted).
#include "VueDense.h"
#include "mainwindow/PanneauCellule.h"
#include "plateforme/SurfaceQt.h"

#include "PrincipalQt.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

struct VueDenseImage : VueDense {
    QImage image{1900, 1000, QImage::Format_RGB32};
    int cellules = 0;

    VueDenseImage()
    {
        image.setDotsPerMeterX(3780);  // 96 per inch
        image.setDotsPerMeterY(3780);
        cellules = vue.ColonnesVues(v->LargeurCellule) * vue.LignesVues(v->HauteurCellule);
    }

    void Peint(const std::function<void(Surface&)>& dessine)
    {
        QPainter peintre(&image);
        SurfaceQt s(peintre);
        s.ScaleMode(ModeÉchelle::Centimètres);
        dessine(s);
    }
};

void BM_AffichageVerticalDenseImage(benchmark::State& state)
{
    VueDenseImage d;
    for (auto _ : state) {
        d.Peint([&](Surface& s) { AffichageVertical(s, *d.v, d.vue); });
    }
    state.counters["cellules"] = d.cellules;
    state.SetItemsProcessed(state.iterations() * d.cellules);
}
BENCHMARK(BM_AffichageVerticalDenseImage)->Unit(benchmark::kMillisecond);

// One row down, then back up: the repaint after a move and the cursor over the new grid cell.
void BM_PasDeDéfilementDenseImage(benchmark::State& state)
{
    VueDenseImage d;
    int pas = 1;
    for (auto _ : state) {
        d.vue.VScroll1.Value += pas;
        pas = -pas;
        d.Peint([&](Surface& s) {
            AffichageVertical(s, *d.v, d.vue);
            PeintCurseur(s, *d.v, d.vue);
        });
    }
    state.counters["cellules"] = d.cellules;
}
BENCHMARK(BM_PasDeDéfilementDenseImage)->Unit(benchmark::kMillisecond);

// A length typed into the panel: its handler, then the repaint it asks for.
void BM_FrappeDansLePanneauDenseImage(benchmark::State& state)
{
    VueDenseImage d;
    PanneauCellule panneau(*d.v, {});
    int n = 0;
    for (auto _ : state) {
        const SuiteÉdition suite = panneau.Text1_Change(LongueurTube(1), std::to_string(n++ % 10));
        if (!suite.affichageVertical) {
            state.SkipWithError("pas de réaffichage");
        }
        d.Peint([&](Surface& s) { AffichageVertical(s, *d.v, d.vue); });
    }
    state.counters["cellules"] = d.cellules;
}
BENCHMARK(BM_FrappeDansLePanneauDenseImage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ExécuteBancsQt(argc, argv); }
