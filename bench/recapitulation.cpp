// The priced summary of a radiator sheet of 1 000 radiators: 20 distinct radiators (two models
// in ten element counts), a valve and an outlet fitting on every radiator (four sizes each), every
// line priced from its catalogue file, the exchange file written.
#include "radiators/Recapitulation.h"
#include "radiators/BancRadiateurs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_RécapitulationMilleRadiateurs(benchmark::State& state)
{
    auto banc = std::make_unique<BancRadiateurs>();
    const std::vector<std::pair<std::string, std::string>> tailles = {{"10x17", "11.40"}, {"12x17", "12.80"},
                                                                       {"15x21", "14.20"}, {"20x27", "18.90"}};
    banc->suite.Catalogue(TypeCatalogue::Robinets, "Valvia", "Droit", CatalogueOrgane(TypeCatalogue::Robinets, "Valvia", "Droit", tailles));
    banc->suite.Catalogue(TypeCatalogue::Réglages, "Valvia", "Té", CatalogueOrgane(TypeCatalogue::Réglages, "Valvia", "Té", tailles));
    constexpr int Radiateurs = 1000;
    banc->Feuille(Radiateurs);
    for (int k = 0; k < Radiateurs; ++k) {
        const std::string modèle = std::to_string(10 + k % 10) + (k % 20 < 10 ? " - 600" : " - 900");
        const PlaceRadiateur p = banc->Colonne(k, "1500", modèle);
        banc->f().SetTextMatrix(p.ligneBase + DécalageDébit, p.colonne, "76");
        const std::string& diamètre = tailles[static_cast<std::size_t>(k % 4)].first;
        for (const auto& [décalage, type] : {std::pair{DécalageRobinet, "Droit"}, {DécalageRéglage, "Té"}}) {
            banc->f().SetTextMatrix(p.ligneBase + décalage, p.colonne, "Valvia");
            banc->f().SetTextMatrix(p.ligneBase + décalage + 1, p.colonne, type);
            banc->f().SetTextMatrix(p.ligneBase + décalage + 2, p.colonne, diamètre);
        }
    }
    for (auto _ : state)
        if (RécapitulationRadiateurs(banc->r) != FinRécapitulation::Complète) state.SkipWithError("récapitulation");
    state.counters["lignes_feuille"] = banc->f().Rows();
}
BENCHMARK(BM_RécapitulationMilleRadiateurs)->Unit(benchmark::kMillisecond);

}  // namespace
