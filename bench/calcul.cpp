// The calculation's groundwork on a generated building of 1 000 radiators: generating it, the
// clearing of results that every run does two or three times, the check of every drawn cell, and
// the memory of a results sheet of 150 000 rows.
#include "calculation/CommandesCalcul.h"
#include "calculation/Effacement.h"
#include "calculation/FeuilleResultats.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

void BM_GénèreMilleRadiateurs(benchmark::State& state)
{
    auto b = std::make_unique<BancCalcul>();
    for (auto _ : state) {
        RéseauGénéré r;
        if (!b->Génère({1000, 1}, r)) state.SkipWithError("génération");
    }
}
BENCHMARK(BM_GénèreMilleRadiateurs)->Unit(benchmark::kMillisecond);

// A generated building whose computed fields all hold a value.
std::unique_ptr<BancCalcul> BâtimentCalculé(benchmark::State& state)
{
    auto b = std::make_unique<BancCalcul>();
    RéseauGénéré r;
    if (!b->Génère({1000, 1}, r)) state.SkipWithError("génération");
    for (const CelluleDessin& c : b->v().DonnéesCellule.CellulesEnregistrées())
        for (int n = PremierChampCalculé; n <= DernierChampCalculé; ++n) EcritChamp(b->v().DonnéesCellule, c.colonne, c.ligne, n, "12.5");
    return b;
}

void BM_EffacementDébitMilleRadiateurs(benchmark::State& state)
{
    auto b = BâtimentCalculé(state);
    const GrilleDonnéesCellule rempli = b->v().DonnéesCellule;
    for (auto _ : state) {
        state.PauseTiming();
        b->v().DonnéesCellule = rempli;
        state.ResumeTiming();
        EffacementDébit(b->contexte);
    }
    state.counters["cellules"] = static_cast<double>(rempli.NombreEnregistrements());
}
BENCHMARK(BM_EffacementDébitMilleRadiateurs)->Unit(benchmark::kMillisecond);

void BM_VérificationMilleRadiateurs(benchmark::State& state)
{
    auto b = BâtimentCalculé(state);
    b->v().SaisiesValides = true;
    for (auto _ : state)
        if (!SaisiesVérifiées(b->contexte)) state.SkipWithError("saisie refusée");
    state.counters["lignes"] = b->vue().VScroll1.Max;
    state.counters["colonnes"] = b->vue().HScroll1.Max;
}
BENCHMARK(BM_VérificationMilleRadiateurs)->Unit(benchmark::kMillisecond);

// 75 000 cells of two sections each, the whole record read for each row.
void BM_FeuilleRésultats150000Lignes(benchmark::State& state)
{
    auto b = BâtimentCalculé(state);
    const std::vector<CelluleDessin> cellules = b->v().DonnéesCellule.CellulesEnregistrées();
    std::size_t octets = 0;
    for (auto _ : state) {
        const std::size_t avant = mallinfo2().uordblks;
        auto f = std::make_unique<Grille>();
        ConstruitFeuille(*f, 0);
        int ligne = 2;
        for (int i = 0; ligne < 150'002; ++i) {
            const CelluleDessin c = cellules[static_cast<std::size_t>(i) % cellules.size()];
            EcritRéférences(*f, b->v(), b->contexte.sources.SériesTubes, ligne++, c.colonne, c.ligne, 1);
            EcritRéférences(*f, b->v(), b->contexte.sources.SériesTubes, ligne++, c.colonne, c.ligne, 3);
        }
        octets = mallinfo2().uordblks - avant;
        benchmark::DoNotOptimize(f->Rows());
    }
    state.counters["Mo"] = static_cast<double>(octets) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FeuilleRésultats150000Lignes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
