// Save and open of a large project: 10 000 drawn cells, each with a full record, in the saved
// range of a new window (177 × 177 cells). The save builds the bytes and replaces the file
// atomically (fsync included); the open reads and checks the whole file into a new drawing.
#include "mainwindow/FichierProjet.h"

#include "shared/ChampsCellule.h"
#include "socle/ChampsFichier.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int CôtéBloc = 100;
const VueProjet Vue{177, 177, 176.3889, 176.3889, 88, 88};
const RéglagesCalcul Réglages{"60", "15", "7", "0.7"};

std::unique_ptr<VariablesCommunes> ProjetDeDixMilleCellules()
{
    auto v = std::make_unique<VariablesCommunes>();
    std::mt19937 aléa(42);
    std::uniform_int_distribution<int> pièce(1, NombrePièces - 1);
    for (int c = 1; c <= CôtéBloc; ++c) {
        for (int l = 1; l <= CôtéBloc; ++l) {
            v->Dessin.PoseDessin(c, l, *PièceDeNuméro(pièce(aléa)));
            EcritChamp(v->DonnéesCellule, c, l, NomLocal, "Chambre " + std::to_string(c * 1000 + l));
            EcritChamp(v->DonnéesCellule, c, l, TempératureLocal, "20");
            EcritChamp(v->DonnéesCellule, c, l, DéperditionsLocal, "1250.5");
            for (int tube = 1; tube <= 4; ++tube) EcritChamp(v->DonnéesCellule, c, l, LongueurTube(tube), "2.75");
            for (int champ = PremierChampCalculé; champ <= DernierChampCalculé; ++champ)
                EcritChamp(v->DonnéesCellule, c, l, champ, "1234.56");
        }
    }
    return v;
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
