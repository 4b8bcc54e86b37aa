// The pipe overview built over a drawing of 10 000 record cells: every line's seven texts, the
// widths measured through the window's measure (each distinct text measured once).
#include "DixMilleCellules.h"
#include "reports/Recapitulation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_RécapitulationTuyauxDixMilleCellules(benchmark::State& state)
{
    auto v = DessinDeDixMilleCellules({{CatégorieTube, "01"}, {EmplacementTube, "02"}, {ConductivitéIsolant, "0.04"},
                                       {EpaisseurIsolant, "0.013"}, {AspectTube, "01"}});
    PanneauCellule panneau(*v, ".");
    panneau.DéfinitSéries({"Acier galvanisé", "Acier noir", "Cuivre", "Multicouche", "PER"});
    long mesures = 0;
    ActionsRécap actions;
    actions.CelluleCourante = [] { return CelluleDessin{50, 50}; };
    actions.MesureTexte = [&mesures](const std::string& t) {
        ++mesures;
        return 90.0 * static_cast<double>(t.size());
    };
    for (auto _ : state) {
        ÉtatRécapitulation r(Récapitulation::Tuyaux, *v, panneau, actions);
        r.Initialisation(CôtéBloc, CôtéBloc);
        benchmark::DoNotOptimize(r.grille.Rows());
        r.Fermeture(nullptr);
    }
    state.counters["mesures/construction"] = static_cast<double>(mesures) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RécapitulationTuyauxDixMilleCellules)->Unit(benchmark::kMillisecond);

}  // namespace
