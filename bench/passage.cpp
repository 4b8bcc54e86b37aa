// The tracing of a generated building of 1 000 radiators, the paths phase of the pass and the
// branch points among them (which must stay a small share of the phase), and the supply phases.
#include "calculation/CheminsRadiateurs.h"
#include "calculation/PassageReseaux.h"
#include "calculation/PertesSections.h"
#include "calculation/ReglagesInter.h"
#include "calculation/TraceRadiateurs.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<BancCalcul> Bâtiment(benchmark::State& state, bool tracé)
{
    auto b = std::make_unique<BancCalcul>();
    RéseauGénéré r;
    if (!b->Génère({1000, 1}, r) || !b->ChargeFluide()) state.SkipWithError("génération");
    if (tracé) {
        b->v().CalculPossible = true;
        LectureRadiateurs(b->contexte);
        if (!b->v().CalculPossible) state.SkipWithError("traçage");
    }
    return b;
}

void BM_TraçageMilleRadiateurs(benchmark::State& state)
{
    auto b = Bâtiment(state, false);
    for (auto _ : state) {
        b->v().CalculPossible = true;
        LectureRadiateurs(b->contexte);
    }
}
BENCHMARK(BM_TraçageMilleRadiateurs)->Unit(benchmark::kMillisecond);

void BM_CheminsMilleRadiateurs(benchmark::State& state)
{
    auto b = Bâtiment(state, true);
    std::size_t longueur = 0;
    for (auto _ : state) {
        ÉtatPassage é;
        é.CellulesDessinées = 1'000'000;
        b->état->NuméroRéseau = 0;
        b->état->CheminsRadiateurs.assign(1001, "");
        if (!PhaseChemins(b->contexte, é)) state.SkipWithError("chemins");
        longueur = b->état->CheminsRadiateurs[1000].size();
    }
    state.counters["octets_dernier_chemin"] = static_cast<double>(longueur);
    state.counters["points"] = static_cast<double>(b->état->PointsCommuns.size());
}
BENCHMARK(BM_CheminsMilleRadiateurs)->Unit(benchmark::kMillisecond);

// Phases 1 to 3 after the tracing, as a first run after a change of the settings runs them.
void BM_PhasesDépartsMilleRadiateurs(benchmark::State& state)
{
    auto b = Bâtiment(state, false);
    std::int64_t lignes = 0;
    for (auto _ : state) {
        b->v().CalculPossible = b->v().SaisiesValides = b->v().RésultatsEffacés = true;
        LectureRadiateurs(b->contexte);
        LectureRéseauxRadiateurs(b->contexte);
        lignes = b->état->FeuilleRésultats.Rows();
    }
    state.counters["lignes"] = static_cast<double>(lignes);
}
BENCHMARK(BM_PhasesDépartsMilleRadiateurs)->Unit(benchmark::kMillisecond);

void BM_RéglagesInterMilleRadiateurs(benchmark::State& state)
{
    auto b = Bâtiment(state, true);
    ÉtatPassage é;
    é.CellulesDessinées = 1'000'000;
    b->état->CheminsRadiateurs.assign(1001, "");
    PhaseChemins(b->contexte, é);
    for (auto _ : state) RéglagesInter(b->contexte);
}
BENCHMARK(BM_RéglagesInterMilleRadiateurs)->Unit(benchmark::kMillisecond);

}  // namespace

// The pressure losses of the sections with the balancing of every radiator, on the sheet the
// supply phases leave (radiators chosen from the shipped catalogues).
void BM_PertesChargeMilleRadiateurs(benchmark::State& state)
{
    // A radiator of the shipped catalogues, as a small generated network chooses one, for all.
    std::string choisi;
    {
        BancCalcul petit;
        RéseauGénéré r;
        OptionsRéseau o{40, 7};
        o.RadiateursChoisis = true;
        if (!petit.Génère(o, r)) state.SkipWithError("génération du modèle");
        else choisi = LitChamp(petit.v().DonnéesCellule, r.Radiateurs[0].colonne, r.Radiateurs[0].ligne, RadiateurChoisi);
    }
    auto b = std::make_unique<BancCalcul>();
    RéseauGénéré r;
    OptionsRéseau o{1000, 1};
    o.DébitsRéels = true;
    if (!b->Génère(o, r) || !b->ChargeFluide()) state.SkipWithError("génération");
    for (const CelluleDessin& c : r.Radiateurs) EcritChamp(b->v().DonnéesCellule, c.colonne, c.ligne, RadiateurChoisi, choisi);
    b->v().CalculPossible = b->v().SaisiesValides = b->v().RésultatsEffacés = true;
    LectureRadiateurs(b->contexte);
    LectureRéseauxRadiateurs(b->contexte);
    for (auto _ : state) {
        ÉtatPassage é;
        if (!PhasePertesCharge(b->contexte, é)) state.SkipWithError("pertes de charge");
    }
    state.counters["lignes"] = static_cast<double>(b->état->FeuilleRésultats.Rows());
}
BENCHMARK(BM_PertesChargeMilleRadiateurs)->Unit(benchmark::kMillisecond);
