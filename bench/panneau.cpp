// The cell data panel at its busiest: the clearing of results that every key typed in the panel
// runs over the whole drawing (10 000 drawn cells with records spread over the grid), once with
// results to clear and once with none left, and the full refresh of a cell, which reads its pipe
// series file again.
#include "DixMilleCellules.h"
#include "mainwindow/PanneauCellule.h"
#include "socle/ChampsFichier.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Every record holds the flow and the size of each of its four tubes, as a calculation leaves them.
std::unique_ptr<VariablesCommunes> GrandDessin()
{
    return DixMilleCellulesÉparpillées({{DébitTube(1), "128.5"}, {LigneTube(1), "04"}, {DébitTube(2), "128.5"},
                                         {LigneTube(2), "04"}, {DébitTube(3), "128.5"}, {LigneTube(3), "04"},
                                         {DébitTube(4), "128.5"}, {LigneTube(4), "04"}});
}

void BM_EffacementRésultatsSaisie(benchmark::State& state)
{
    auto v = GrandDessin();
    const GrilleDonnéesCellule calculé = v->DonnéesCellule;
    for (auto _ : state) {
        state.PauseTiming();
        v->DonnéesCellule = calculé;
        state.ResumeTiming();
        benchmark::DoNotOptimize(EffacementRésultatsSaisie(*v));
    }
}
BENCHMARK(BM_EffacementRésultatsSaisie)->Unit(benchmark::kMillisecond);

// The keys after the first: nothing is left to clear.
void BM_EffacementRésultatsSaisieDéjàFait(benchmark::State& state)
{
    auto v = GrandDessin();
    EffacementRésultatsSaisie(*v);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EffacementRésultatsSaisie(*v));
    }
}
BENCHMARK(BM_EffacementRésultatsSaisieDéjàFait)->Unit(benchmark::kMillisecond);

void BM_EcrisLesEnregistrements(benchmark::State& state)
{
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "calorvane-bench-panneau";
    std::filesystem::create_directories(dossier / "Tubes");
    ÉcrivainChamps é;
    for (const char* entête : {"0.02", "0.045", "0.1", "50"}) {
        é.Texte(entête).FinLigne();
    }
    for (int n = 0; n < 40; ++n) {
        é.Texte("DN " + std::to_string(10 + 5 * n) + "\t1/2\t21.3\t2.65\t16\t1.22\t0.2\t0.067\t").FinLigne();
    }
    std::ofstream(dossier / "Tubes" / "Acier noir.txt", std::ios::binary) << é.Octets();

    auto v = std::make_unique<VariablesCommunes>();
    v->Dessin.PoseDessin(10, 6, Pièce::DeuxTubesVerticauxCroix);
    EcritChamp(v->DonnéesCellule, 10, 6, CatégorieTube, "00");
    PanneauCellule panneau(*v, dossier);
    panneau.DéfinitSéries({"Acier noir"});
    for (auto _ : state) {
        panneau.EcrisLesEnregistrements({10, 6});
        benchmark::DoNotOptimize(panneau.état);
    }
    std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_EcrisLesEnregistrements)->Unit(benchmark::kMicrosecond);

}  // namespace
