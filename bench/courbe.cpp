// The heating curve's computation on a sheet of 1 000 radiators spread over 20 radiator
// catalogues: every drawing reads each catalogue once, then computes the curve, the boost and the
// legend.
#include "browser/CourbeRegulation.h"
#include "radiators/FeuilleRadiateurs.h"
#include "shared/FichierCatalogue.h"
#include "socle/Grille.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Twenty catalogues "Essai-Série k" of 30 models each, in a fresh folder.
fs::path Catalogues()
{
    // mkdtemp replaces the six X in place, so the template must be a writable string; afterwards
    // it holds the path of the folder created.
    std::string modèle = (fs::temp_directory_path() / "calorvane-bench-XXXXXX").string();
    if (::mkdtemp(modèle.data()) == nullptr) std::abort();
    const fs::path dossier = fs::path(modèle) / "Calidrome";
    fs::create_directories(dossier);
    for (int k = 0; k < 20; ++k) {
        // Six header fields, then 18 for each model: 6 + 30 × 18 = 546 fields a file.
        std::vector<std::string> champs = {"Essai", "Série " + std::to_string(k), "0.05", "0.1", "50", "01/01/2026"};
        for (int m = 0; m < 30; ++m) {
            std::vector<std::string> f(18);
            f[0] = std::to_string(300 + 30 * m);
            f[3] = "80";
            // From 1.20 to 1.34, repeating after 15 models.
            f[4] = "1." + std::to_string(20 + m % 15);
            champs.insert(champs.end(), f.begin(), f.end());
        }
        // The name joins the first two header fields with a hyphen, the same texts the sheet gives
        // as radiator and type.
        if (!EnregistreFichierCatalogue(dossier / ("Essai-Série " + std::to_string(k) + ".rad"), champs)) std::abort();
    }
    // The parent of "Calidrome" is returned, so that removing it leaves nothing behind.
    return fs::path(modèle);
}

void BM_CourbeMilleRadiateurs(benchmark::State& state)
{
    const fs::path suite = Catalogues();
    Grille feuille;
    feuille.SetCols(ColonnesFeuille);
    FeuilleConstruction(feuille, 1000, 0, 0);
    for (int k = 0; k < 1000; ++k) {
        const PlaceRadiateur p = PlaceDuRadiateur(k);
        const auto écrit = [&](int d, const std::string& t) { feuille.SetTextMatrix(p.ligneBase + d, p.colonne, t); };
        écrit(DécalageTa, std::to_string(18 + k % 5));
        écrit(DécalagePertes, std::to_string(500 + k % 2000));
        écrit(DécalageApports, "0");
        écrit(DécalageTo, "60");
        écrit(DécalageT, std::to_string(40 + k % 8));
        écrit(DécalageDébit, std::to_string(30 + k % 100));
        écrit(DécalageRadiateur, "Essai");
        écrit(DécalageType, "Série " + std::to_string(k % 20));
        // The number after the dash must be a height written in the catalogue: k = 47 gives "Série
        // 7" and "11 - 810", and 810 is f[0] of model 17.
        écrit(DécalageModèle, std::to_string(4 + k % 20) + " - " + std::to_string(300 + 30 * (k % 30)));
    }
    const ParamètresRégulation p;
    for (auto _ : state) {
        // Built anew in each iteration, so that the catalogue reading is timed every time and not
        // only in the first.
        ExposantsCatalogues exposants(suite);
        const RésultatCourbe r = CourbeRégulation(feuille, p, exposants);
        if (r.issue != IssueCourbe::Calculée) state.SkipWithError("courbe");
        benchmark::DoNotOptimize(r.SommeRelance);
    }
    fs::remove_all(suite);
}
BENCHMARK(BM_CourbeMilleRadiateurs)->Unit(benchmark::kMillisecond);

}  // namespace
