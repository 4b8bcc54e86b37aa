// Save and open of a large project: 10 000 drawn cells, each with a full record, in the saved
// range of a new window (177 × 177 cells). The save builds the bytes and replaces the file
// atomically (fsync included); the open reads and checks the whole file into a new drawing.
//
// Each is also measured against its floor in the same run, turn about: for the save, the atomic
// replacement of a file by as many bytes (fsync included); for the open, the reading of the file
// and its decoding from Windows-1252. The counters give both times and their ratio.
#include "DixMilleCellules.h"
#include "mainwindow/FichierProjet.h"
#include "socle/ChampsFichier.h"
#include "socle/Cp1252.h"
#include "socle/EnregistrementAtomique.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

using Horloge = std::chrono::steady_clock;

double Millisecondes(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Rapport(benchmark::State& state, double plancher, double projet)
{
    const auto n = static_cast<double>(state.iterations());
    state.counters["plancher_ms"] = plancher / n;
    state.counters["projet_ms"] = projet / n;
    state.counters["rapport"] = plancher > 0 ? projet / plancher : 0;
}

void BM_EnregistrementContrePlancher(benchmark::State& state)
{
    auto v = ProjetDeDixMilleCellules();
    Dossier d;
    const fs::path chemin = d.chemin / "Grand projet.hvx";
    const fs::path cheminPlancher = d.chemin / "Plancher.hvx";
    const std::string mêmeTaille(OctetsFichierProjet(*v, Vue, Réglages).size(), 'x');
    double plancher = 0, projet = 0;
    for (auto _ : state) {
        const auto t0 = Horloge::now();
        if (!EnregistreAtomiquement(cheminPlancher, mêmeTaille)) state.SkipWithError("plancher");
        const auto t1 = Horloge::now();
        if (!EnregistreFichierProjet(chemin, *v, Vue, Réglages)) state.SkipWithError("enregistrement");
        const auto t2 = Horloge::now();
        plancher += Millisecondes(t1 - t0);
        projet += Millisecondes(t2 - t1);
    }
    Rapport(state, plancher, projet);
}
BENCHMARK(BM_EnregistrementContrePlancher)->Unit(benchmark::kMillisecond);

void BM_OuvertureContrePlancher(benchmark::State& state)
{
    auto v = ProjetDeDixMilleCellules();
    Dossier d;
    const fs::path chemin = d.chemin / "Grand projet.hvx";
    if (!EnregistreFichierProjet(chemin, *v, Vue, Réglages)) state.SkipWithError("enregistrement");
    double plancher = 0, projet = 0;
    for (auto _ : state) {
        const auto t0 = Horloge::now();
        std::string octets;
        if (!LitFichier(chemin, octets)) state.SkipWithError("plancher");
        benchmark::DoNotOptimize(Utf8DepuisCp1252(octets).size());
        const auto t1 = Horloge::now();
        auto lu = std::make_unique<ProjetLu>();
        if (!LitFichierProjet(chemin, *lu)) state.SkipWithError("lecture");
        benchmark::DoNotOptimize(lu->NombreRadiateurs);
        lu.reset();
        const auto t2 = Horloge::now();
        plancher += Millisecondes(t1 - t0);
        projet += Millisecondes(t2 - t1);
    }
    Rapport(state, plancher, projet);
}
BENCHMARK(BM_OuvertureContrePlancher)->Unit(benchmark::kMillisecond);

// A small project (the origin and a radiator), opened from its bytes into a new drawing and saved
// again, as a check or a test that opens many files does: what its few cells cost, not the grid.
void BM_PetitProjetOuvertEtRéécrit(benchmark::State& state)
{
    auto v = std::make_unique<VariablesCommunes>();
    v->Dessin.PoseDessin(97, 93, Pièce::DeuxTubesVerticauxOrigine);
    v->Dessin.PoseDessin(97, 92, Pièce::RadiateurBas);
    EcritChamp(v->DonnéesCellule, 97, 92, NomLocal, "Séjour");
    const std::string octets = OctetsFichierProjet(*v, Vue, Réglages);
    for (auto _ : state) {
        auto lu = std::make_unique<ProjetLu>();
        if (!LitOctetsProjet(octets, "Petit.hvx", *lu)) state.SkipWithError("lecture");
        auto relu = std::make_unique<VariablesCommunes>();
        const VueProjet vue = lu->Vue;
        const RéglagesCalcul réglages = lu->Réglages;
        AdopteProjet(*relu, std::move(*lu), "Petit.hvx");
        benchmark::DoNotOptimize(OctetsFichierProjet(*relu, vue, réglages).size());
    }
}
BENCHMARK(BM_PetitProjetOuvertEtRéécrit)->Unit(benchmark::kMicrosecond);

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
