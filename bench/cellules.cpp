// The cell grids under the loads the program puts on them: field reads and writes all over a
// large drawing, the clearing of computed results before a calculation, and the memory of an
// empty drawing.
#include "DixMilleCellules.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

void BM_LitEcritChamp(benchmark::State& state)
{
    auto v = DessinDeDixMilleCellules();
    struct Accès {
        int colonne, ligne, champ;
        bool écriture;
        int valeur;
    };
    const std::string valeurs[] = {" ", "0", "65.4321", "1 234.50", "Séjour", "0;0;2.5;1", "Acier £ 600 £ 12"};
    std::mt19937 aléa(7);
    std::uniform_int_distribution<int> cellule(1, CôtéBloc);
    std::uniform_int_distribution<int> champ(PremierChamp, DernierChamp);
    std::uniform_int_distribution<int> valeur(0, static_cast<int>(std::size(valeurs)) - 1);
    std::bernoulli_distribution écriture(0.5);
    std::vector<Accès> accès(1'000'000);
    for (Accès& a : accès) {
        a = {cellule(aléa), cellule(aléa), champ(aléa), écriture(aléa), valeur(aléa)};
    }

    for (auto _ : state) {
        std::size_t lus = 0;
        for (const Accès& a : accès) {
            if (a.écriture) {
                EcritChamp(v->DonnéesCellule, a.colonne, a.ligne, a.champ, valeurs[a.valeur]);
            } else {
                lus += LitChamp(v->DonnéesCellule, a.colonne, a.ligne, a.champ).size();
            }
        }
        benchmark::DoNotOptimize(lus);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(accès.size()));
}
BENCHMARK(BM_LitEcritChamp)->Unit(benchmark::kMillisecond);

// Fields 14 to 32 of every drawn cell that has a record, as the clearing of results does.
void BM_EffaceChampsCalculés(benchmark::State& state)
{
    const auto rempli = DessinDeDixMilleCellules();
    auto v = std::make_unique<VariablesCommunes>();
    for (auto _ : state) {
        state.PauseTiming();
        *v = *rempli;
        state.ResumeTiming();
        for (int c = 1; c <= CôtéBloc; ++c) {
            for (int l = 1; l <= CôtéBloc; ++l) {
                if (v->Dessin(c, l) != Pièce::Aucune && v->DonnéesCellule.PossèdeEnregistrement(c, l)) {
                    for (int champ = PremierChampCalculé; champ <= DernierChampCalculé; ++champ) {
                        EffaceChamp(v->DonnéesCellule, c, l, champ);
                    }
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * CôtéBloc * CôtéBloc);
}
BENCHMARK(BM_EffaceChampsCalculés)->Unit(benchmark::kMillisecond);

// An empty drawing: built from nothing (start-up), with the memory its grids hold.
void BM_GrillesVides(benchmark::State& state)
{
    std::size_t octets = 0;
    for (auto _ : state) {
        auto v = std::make_unique<VariablesCommunes>();
        octets = v->Dessin.OctetsOccupés() + v->DonnéesCellule.OctetsOccupés();
        benchmark::DoNotOptimize(v.get());
    }
    state.counters["octets_grilles_vides"] = static_cast<double>(octets);
    state.counters["Mo_grilles_vides"] = static_cast<double>(octets) / 1e6;

    const auto plein = DessinDeDixMilleCellules();
    const std::size_t octetsPlein = plein->Dessin.OctetsOccupés() + plein->DonnéesCellule.OctetsOccupés();
    state.counters["Mo_avec_10000_enregistrements"] = static_cast<double>(octetsPlein) / 1e6;
}
BENCHMARK(BM_GrillesVides)->Unit(benchmark::kMillisecond);

}  // namespace
