// Save and open of a large project: 10 000 drawn cells, each with a full record, in the saved
// range of a new window (177 × 177 cells). The save builds the bytes and replaces the file
// atomically (fsync included); the open reads and checks the whole file into a new drawing.
#include "DixMilleCellules.h"
#include "mainwindow/FichierProjet.h"
#include "socle/ChampsFichier.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const VueProjet Vue{177, 177, 176.3889, 176.3889, 88, 88};
const RéglagesCalcul Réglages{"60", "15", "7", "0.7"};

// Every record also holds a room temperature, a heat loss and the length of each tube.
std::unique_ptr<VariablesCommunes> ProjetDeDixMilleCellules()
{
    return DessinDeDixMilleCellules({{TempératureLocal, "20"},
                                     {DéperditionsLocal, "1250.5"},
                                     {LongueurTube(1), "2.75"},
                                     {LongueurTube(2), "2.75"},
                                     {LongueurTube(3), "2.75"},
                                     {LongueurTube(4), "2.75"}});
}

struct Dossier {
    Dossier()
    {
        std::string modèle = (fs::temp_directory_path() / "calorvane-bench-XXXXXX").string();
        if (::mkdtemp(modèle.data()) == nullptr) std::abort();
        chemin = modèle;
    }
    ~Dossier() { fs::remove_all(chemin); }
    fs::path chemin;
};

void BM_OctetsProjet(benchmark::State& state)
{
    auto v = ProjetDeDixMilleCellules();
    std::size_t taille = 0;
    for (auto _ : state) {
        const std::string octets = OctetsFichierProjet(*v, Vue, Réglages);
        taille = octets.size();
        benchmark::DoNotOptimize(octets.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * taille));
}
BENCHMARK(BM_OctetsProjet)->Unit(benchmark::kMillisecond);

void BM_EnregistreProjet(benchmark::State& state)
{
    auto v = ProjetDeDixMilleCellules();
    Dossier d;
    const fs::path chemin = d.chemin / "Grand projet.hvx";
    for (auto _ : state) {
        if (!EnregistreFichierProjet(chemin, *v, Vue, Réglages)) state.SkipWithError("enregistrement");
    }
}
BENCHMARK(BM_EnregistreProjet)->Unit(benchmark::kMillisecond);

void BM_OuvreProjet(benchmark::State& state)
{
    auto v = ProjetDeDixMilleCellules();
    Dossier d;
    const fs::path chemin = d.chemin / "Grand projet.hvx";
    if (!EnregistreFichierProjet(chemin, *v, Vue, Réglages)) state.SkipWithError("enregistrement");
    for (auto _ : state) {
        auto lu = std::make_unique<ProjetLu>();
        if (!LitFichierProjet(chemin, *lu)) state.SkipWithError("lecture");
        benchmark::DoNotOptimize(lu->NombreRadiateurs);
    }
}
BENCHMARK(BM_OuvreProjet)->Unit(benchmark::kMillisecond);

// The question on closing: is there anything unsaved?
void BM_ModificationsNonEnregistrées(benchmark::State& state)
{
    auto v = ProjetDeDixMilleCellules();
    SuiviModifications suivi;
    suivi.MarqueEnregistré(*v, Vue, Réglages);
    for (auto _ : state) benchmark::DoNotOptimize(suivi.Modifié(*v, Vue, Réglages));
}
BENCHMARK(BM_ModificationsNonEnregistrées)->Unit(benchmark::kMillisecond);

}  // namespace
