// The whole Calculer on the realistic generated building of 1 000 radiators (BâtimentÉquipé), under
// the window's default settings, to the end: the run after a change of the settings and the run with unchanged settings, each
// through the passes that settle the radiators' flows (paths, supply phases, the radiator sheet's
// rebuild — a no-op here, the sheet's own benchmark times it) and the pass through every phase,
// each phase timed on its own (summed over the passes); the number of passes, the results
// sheet's row count and the peak memory of the process; the same unchanged run on 5 000
// radiators beside it. The event loop's clock is the real one, as in the program: the progress is
// repainted about 30 times a second and events let through about 100 times; the unchanged run is
// also timed on the tests' clock, which moves a second at each reading so that every step is due
// and repaints (what no run of the program does), to show what the progress costs at most.
#include "calculation/CheminsRadiateurs.h"
#include "calculation/CommandesCalcul.h"
#include "calculation/EquilibrageVanne.h"
#include "calculation/PassageReseaux.h"
#include "calculation/TraceRadiateurs.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Horloge = std::chrono::steady_clock;

// The memory the process holds (MB), and what it held once the first building was generated: the
// part of the peak that the calculation adds is the peak less this.
double MémoireRésidenteMo()
{
    long pages = 0, résidentes = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &résidentes) != 2) résidentes = 0;
        std::fclose(f);
    }
    return static_cast<double>(résidentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
double mémoireBâtimentMo = 0;

std::unique_ptr<BancCalcul> Bâtiment(benchmark::State& state, bool optimisée = false, bool horlogeRéelle = true)
{
    std::string erreur;
    auto b = BâtimentÉquipé(1000, 1, erreur);
    if (!b) {
        state.SkipWithError(erreur.c_str());
        b = std::make_unique<BancCalcul>();
    }
    b->ports.événements.horlogeRéelle = horlogeRéelle;
    if (optimisée) b->v().Réglages = RéglagesCalcul{};
    if (mémoireBâtimentMo == 0) mémoireBâtimentMo = MémoireRésidenteMo();
    return b;
}

// The pass with each phase timed (ms, summed over the runs): 0 the tracing, 1 the paths with
// the save and the end (the rest of the pass), 2 and 3 the supply, 6 the return, 7 the pressure
// losses, 8 the index circuit, 9 the circuits.
struct Chronos {
    std::array<double, 10> ms{};
    int passages = 0;
    std::function<bool(ContexteCalcul&, ÉtatPassage&)> Chronomètre(int phase, std::function<bool(ContexteCalcul&, ÉtatPassage&)> f)
    {
        return [this, phase, f](ContexteCalcul& c, ÉtatPassage& é) {
            const auto t0 = Horloge::now();
            const bool suite = f(c, é);
            ms[static_cast<std::size_t>(phase)] += std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
            return suite;
        };
    }
    PasseCalcul Passe()
    {
        PhasesPassage p = PhasesCalcul();
        p.DépartsChaleur = Chronomètre(2, p.DépartsChaleur);
        p.DépartsSections = Chronomètre(3, p.DépartsSections);
        p.Retours = Chronomètre(6, p.Retours);
        p.PertesCharge = Chronomètre(7, p.PertesCharge);
        p.CircuitIndex = Chronomètre(8, p.CircuitIndex);
        p.ÉquilibrageCircuits = Chronomètre(9, p.ÉquilibrageCircuits);
        return {[this](ContexteCalcul& c) {
                    const auto t0 = Horloge::now();
                    LectureRadiateurs(c);
                    ms[0] += std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
                },
                [this, p](ContexteCalcul& c) {
                    ++passages;
                    const auto t0 = Horloge::now();
                    const std::array<double, 10> avant = ms;
                    LectureRéseauxRadiateurs(c, p);
                    double phases = 0;
                    for (std::size_t i = 2; i < ms.size(); ++i) phases += ms[i] - avant[i];
                    ms[1] += std::chrono::duration<double, std::milli>(Horloge::now() - t0).count() - phases;
                }};
    }
    void Compteurs(benchmark::State& state) const
    {
        static const char* noms[] = {"traçage_ms", "chemins_fin_ms", "départs_chaleur_ms", "départs_sections_ms", "", "",
                                     "retours_ms", "pertes_charge_ms", "circuit_indice_ms", "circuits_ms"};
        for (std::size_t i = 0; i < ms.size(); ++i)
            if (*noms[i] != '\0' && ms[i] > 0) state.counters[noms[i]] = ms[i] / static_cast<double>(state.iterations());
        state.counters["passages"] = passages / static_cast<double>(state.iterations());
    }
};

void Mémoire(benchmark::State& state, const BancCalcul& b)
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["mémoire_crête_Mo"] = static_cast<double>(u.ru_maxrss) / 1024.0;
    // What the process still holds after the last pass: its resident pages, and the part of them
    // the allocator has handed out and not been given back (the rest is free room it keeps).
    state.counters["mémoire_tenue_Mo"] = MémoireRésidenteMo();
    const struct mallinfo2 tas = mallinfo2();
    state.counters["mémoire_allouée_Mo"] = static_cast<double>(tas.uordblks + tas.hblkhd) / (1024.0 * 1024.0);
    state.counters["mémoire_bâtiment_Mo"] = mémoireBâtimentMo;
    state.counters["lignes"] = static_cast<double>(b.état->FeuilleRésultats.Rows());
}

void BM_CalculerAprèsChangementMilleRadiateurs(benchmark::State& state)
{
    auto b = Bâtiment(state);
    Chronos chronos;
    const PasseCalcul passe = chronos.Passe();
    for (auto _ : state) {
        b->v().ParamètresPrécédents = {};
        Calculer(b->contexte, passe);
        if (!b->ports.dialogues.messages.empty() || b->état->PassageInterrompu) state.SkipWithError("calcul incomplet");
    }
    chronos.Compteurs(state);
    Mémoire(state, *b);
}
BENCHMARK(BM_CalculerAprèsChangementMilleRadiateurs)->Unit(benchmark::kMillisecond);

void BM_CalculerRéglagesInchangésMilleRadiateurs(benchmark::State& state)
{
    auto b = Bâtiment(state, false, state.range(0) != 0);
    Calculer(b->contexte, PasseCalculComplète());
    Chronos chronos;
    const PasseCalcul passe = chronos.Passe();
    for (auto _ : state) {
        Calculer(b->contexte, passe);
        if (!b->ports.dialogues.messages.empty() || b->état->PassageInterrompu) {
            state.SkipWithError(b->ports.dialogues.messages.empty() ? "calcul incomplet" : b->ports.dialogues.messages[0].texte.c_str());
            break;
        }
    }
    chronos.Compteurs(state);
    Mémoire(state, *b);
}
// Argument 1: the real clock; 0: the tests' clock, every step due.
BENCHMARK(BM_CalculerRéglagesInchangésMilleRadiateurs)->ArgName("horloge_réelle")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// How the unchanged run grows with the building: the same run on 1 000 and on 5 000 radiators, their
// times (ms, the second of two runs each) and the ratio, which a linear growth keeps near 5; beside
// them the results sheet's written rows of each and their ratio.
void BM_ÉchelleCinqMilleRadiateurs(benchmark::State& state)
{
    std::array<double, 2> ms{};
    std::array<double, 2> lignes{};
    for (auto _ : state) {
        for (std::size_t i = 0; i < ms.size(); ++i) {
            std::string erreur;
            auto b = BâtimentÉquipé(i == 0 ? 1000 : 5000, 1, erreur);
            if (!b) {
                state.SkipWithError(erreur.c_str());
                return;
            }
            b->ports.événements.horlogeRéelle = true;
            Calculer(b->contexte, PasseCalculComplète());
            const auto t0 = Horloge::now();
            Calculer(b->contexte, PasseCalculComplète());
            ms[i] = std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
            lignes[i] = static_cast<double>(FinLignesÉcrites(b->état->FeuilleRésultats));
            if (!b->ports.dialogues.messages.empty() || b->état->PassageInterrompu) {
                state.SkipWithError(b->ports.dialogues.messages.empty() ? "calcul incomplet" : b->ports.dialogues.messages[0].texte.c_str());
                return;
            }
        }
    }
    state.counters["mille_ms"] = ms[0];
    state.counters["cinq_mille_ms"] = ms[1];
    state.counters["rapport"] = ms[0] > 0 ? ms[1] / ms[0] : 0;
    // The sheet's written rows (one a cell of each radiator's path): what every phase walks.
    state.counters["lignes_écrites_mille"] = lignes[0];
    state.counters["lignes_écrites_cinq_mille"] = lignes[1];
    state.counters["rapport_lignes"] = lignes[0] > 0 ? lignes[1] / lignes[0] : 0;
}
BENCHMARK(BM_ÉchelleCinqMilleRadiateurs)->Unit(benchmark::kMillisecond)->Iterations(1);

// Whether the same building finds every size under the window's default settings ("Optimisée").
void BM_CalculerOptimiséeMilleRadiateurs(benchmark::State& state)
{
    auto b = Bâtiment(state, true);
    bool complet = false;
    for (auto _ : state) {
        b->ports.dialogues.messages.clear();
        Calculer(b->contexte, PasseCalculComplète());
        Calculer(b->contexte, PasseCalculComplète());
        complet = b->ports.dialogues.messages.empty() && !b->état->PassageInterrompu;
    }
    state.counters["dimensionné_optimisée"] = complet ? 1 : 0;
}
BENCHMARK(BM_CalculerOptimiséeMilleRadiateurs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
