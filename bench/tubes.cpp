// The pipe formulas under the load of a large network: 10 000 automatic sizings and 10 000 heat
// losses of 20 m pipes, on the shipped pipe series and water table. Each call loads the section's
// series again, as the calculation pass does.
#include "shared/Hydraulique.h"
#include "shared/PerteChaleurTube.h"
#include "shared/VariablesCommunes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Sections = 10000;

// Two parent_path calls strip the file name and then its folder, so data/suite is found next to
// bench whatever the working directory, provided the compiler was given an absolute path.
const std::filesystem::path SuiteLivrée = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "suite";

// Built before the timed loop starts, so loading the water table and listing the series stay out
// of the measured times.
struct Réseau {
    std::unique_ptr<VariablesCommunes> variables = std::make_unique<VariablesCommunes>();
    SourcesTables sources{SuiteLivrée, ListeSériesTubes(SuiteLivrée)};
    RéglagesCalcul réglages{{"80", "15", "15", "0.8"}, true};
    std::vector<std::string> débits;

    explicit Réseau(benchmark::State& state)
    {
        // An error raised here, before the loop, makes the benchmark run no iterations.
        if (!ChargementFluide(*variables, SuiteLivrée, "Eau") || sources.SériesTubes.size() < 5)
            state.SkipWithError("données livrées introuvables");
        variables->SaisiesValides = true;
        // Flows run from 50 to 4049 and repeat after 4000 sections: i = 109 gives 4033 % 4000 + 50
        // = 83. Converting them to text here keeps that cost out of the timing.
        for (int i = 0; i < Sections; ++i) débits.push_back(std::to_string(50 + (i * 37) % 4000));
    }
};

void BM_DixMilleDimensionnements(benchmark::State& state)
{
    Réseau réseau(state);
    for (auto _ : state) {
        for (int i = 0; i < Sections; ++i) {
            // A fresh section each time, so no sizing starts from an earlier result.
            SectionTube section;
            section.Débit = réseau.débits[static_cast<std::size_t>(i)];
            section.Code = i % 3 == 0 ? "02" : "01";
            if (!DimensionnementTube(*réseau.variables, réseau.sources, réseau.réglages, section))
                state.SkipWithError("dimensionnement impossible");
            benchmark::DoNotOptimize(section.PerteLinéaire);
        }
    }
    // Counts single sizings, so the reported rate is per pipe, not per batch of 10000.
    state.SetItemsProcessed(state.iterations() * Sections);
}
BENCHMARK(BM_DixMilleDimensionnements)->Unit(benchmark::kMillisecond);

void BM_DixMillePertesDeChaleurSur20Mètres(benchmark::State& state)
{
    Réseau réseau(state);
    for (auto _ : state) {
        for (int i = 0; i < Sections; ++i) {
            // The remainders mix the cases: i = 5 gives flow 235, "01", 0.02 and 6. Since i % 4 ==
            // 1 implies an odd i, "01" in the sixth value never meets 0.0.
            const TubeChaleur tube{"01", 50.0 + (i * 37) % 4000, 20, 80, 18, i % 4 == 1 ? "01" : "00",
                                   i % 2 == 0 ? 0.0 : 0.02, 0.04, 1 + i % 10};
            double sortie = 0, chaleur = 0;
            if (!PerteChaleurTube(*réseau.variables, réseau.sources, tube, sortie, chaleur))
                state.SkipWithError("perte de chaleur impossible");
            benchmark::DoNotOptimize(chaleur);
        }
    }
    state.SetItemsProcessed(state.iterations() * Sections);
}
BENCHMARK(BM_DixMillePertesDeChaleurSur20Mètres)->Unit(benchmark::kMillisecond);

}  // namespace
