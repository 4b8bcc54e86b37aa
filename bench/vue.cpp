// The drawing view under its heaviest loads: a full repaint of a window filled with pieces and
// texts at the smallest cell size, the grid of a layout, and the look for the last drawn cells
// that every layout makes.
#include "editor/AffichageDessin.h"
#include "shared/ChampsCellule.h"
#include "socle/SurfaceEnregistree.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A full-screen window's drawing area (1900 × 1000 pixels at 96 per inch) at the smallest cell
// size, every cell of it drawn: each piece in turn, radiators with their room, pipes with the
// designations of their runs.
struct VueDense {
    std::unique_ptr<VariablesCommunes> v = std::make_unique<VariablesCommunes>();
    VueDessin vue;

    VueDense()
    {
        while (RéduitCellules(*v)) {
        }
        vue.HScroll1 = {1, 177, 88};
        vue.VScroll1 = {1, 177, 88};
        vue.VScrollAffiché = 88;
        vue.LargeurZone = 1900 * 2.54 / 96;
        vue.HauteurZone = 1000 * 2.54 / 96;
        v->ColonneCurseur = 10;
        v->LigneCurseur = 6;
        const int colonnes = vue.ColonnesVues(v->LargeurCellule);
        const int lignes = vue.LignesVues(v->HauteurCellule);
        int n = 0;
        for (int i = 1; i <= colonnes; ++i) {
            for (int j = 1; j <= lignes; ++j) {
                const CelluleDessin c = vue.CelluleGrille(i, j);
                const Pièce pièce = *PièceDeNuméro(n++ % NombrePièces + 1);
                v->Dessin.PoseDessin(c.colonne, c.ligne, pièce);
                if (EstRadiateur(pièce)) {
                    EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, NomLocal, "Chambre " + std::to_string(n));
                    EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, TempératureLocal, "20");
                    EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, DéperditionsLocal, "1250");
                } else {
                    for (int k = 1; k <= 4; ++k) {
                        EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, DésignationTube(k), "Cu 16x1");
                    }
                }
            }
        }
    }
};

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
