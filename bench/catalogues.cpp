// Reading catalogue files as the radiator summary does: every priced row reads its catalogue
// again from the disk (key built from the name, every byte unscrambled, fields collected), so a
// summary of a hundred radiators reads a hundred files.
#include "shared/FichierCatalogue.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A valve catalogue saved from a new editor grid: 10 header fields and 99 columns of 40.
fs::path GrosCatalogue()
{
    std::string modèle = (fs::temp_directory_path() / "calorvane-bench-XXXXXX").string();
    if (::mkdtemp(modèle.data()) == nullptr) std::abort();
    std::vector<std::string> champs(10, "Orvanne");
    for (int colonne = 0; colonne < 99; ++colonne)
        for (int ligne = 0; ligne < 40; ++ligne) champs.push_back(ligne < 12 ? "0,86" : "");
    const fs::path chemin = fs::path(modèle) / "Orvanne-Thermostatique RT.rob";
    if (!EnregistreFichierCatalogue(chemin, champs)) std::abort();
    return chemin;
}

void BM_LitFichierCatalogue(benchmark::State& state)
{
    const fs::path chemin = GrosCatalogue();
    std::vector<std::string> champs;
    for (auto _ : state) {
        if (!LitFichierCatalogue(chemin, champs)) state.SkipWithError("lecture");
        benchmark::DoNotOptimize(champs.data());
    }
    state.counters["champs"] = static_cast<double>(champs.size());
    fs::remove_all(chemin.parent_path());
}
BENCHMARK(BM_LitFichierCatalogue)->Unit(benchmark::kMicrosecond);

void BM_CléCatalogue(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(CléCatalogue("Mirevaux-Fonte Classique.Rad"));
}
BENCHMARK(BM_CléCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
