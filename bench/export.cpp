// The export of the results sheet of a generated building of 1 000 radiators to a workbook.
#include "calculation/CommandesCalcul.h"
#include "calculation/EnvoiExcel.h"
#include "calculation/PassageReseaux.h"
#include "reseaux/BancCalcul.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void BM_ExportMilleRadiateurs(benchmark::State& state)
{
    auto b = std::make_unique<BancCalcul>();
    RéseauGénéré r;
    if (!b->Génère({1000, 1}, r)) state.SkipWithError("génération");
    // The generator chooses no radiators for so large a building: the first Calculer writes the
    // supply sections and stops there, the radiator sheet left with its radiators to choose (as
    // its building marks it).
    b->fenêtres.construitFeuille = [&b] { b->v().ErreurFeuilleRadiateurs = true; };
    Calculer(b->contexte, PasseCalculComplète());
    if (!b->Messages().empty()) state.SkipWithError(b->Messages()[0].texte.c_str());
    const Grille& f = b->état->FeuilleRésultats;
    const std::filesystem::path chemin = b->dossier.Chemin() / "export.xlsx";
    for (auto _ : state) {
        if (!ÉcritClasseurRésultats(f, f.Rows(), f.Cols(), chemin)) state.SkipWithError("écriture");
    }
    state.counters["lignes"] = f.Rows();
    state.counters["octets"] = static_cast<double>(std::filesystem::file_size(chemin));
}
BENCHMARK(BM_ExportMilleRadiateurs)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
