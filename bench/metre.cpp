// The pipe take-off of a drawing of 10 000 record cells (every one with four sized tubes of the
// shipped "Cuivre" series, half of them insulated), and the pump chart at a nominal flow of
// 1 000 and of 27 000 l/h, recorded (the count of primitives is reported beside the time).
#include "DixMilleCellules.h"
#include "reports/CourbePompe.h"
#include "reports/Metre.h"
#include "shared/TablesTubes.h"
#include "socle/Grille.h"
#include "socle/SurfaceEnregistree.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

namespace {

const std::filesystem::path SuiteLivrée = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "suite";

void BM_MétréDixMilleCellules(benchmark::State& state)
{
    auto v = DessinDeDixMilleCellules({{CatégorieTube, "02"}, {EmplacementTube, "00"}});
    static constexpr std::array<const char*, 6> tailles = {"10x1", "12x1", "14x1", "16x1", "18x1", "22x1"};
    for (int c = 1; c <= CôtéBloc; ++c) {
        for (int l = 1; l <= CôtéBloc; ++l) {
            for (int k = 1; k <= 4; ++k) {
                EcritChamp(v->DonnéesCellule, c, l, DésignationTube(k), tailles[static_cast<std::size_t>((c + l + k) % 6)]);
                EcritChamp(v->DonnéesCellule, c, l, LongueurTube(k), "2.5");
                EcritChamp(v->DonnéesCellule, c, l, EmissionTube(k), "40");
            }
            if ((c + l) % 2 == 0) EcritChamp(v->DonnéesCellule, c, l, ConductivitéIsolant, "0.04");
        }
    }
    const SourcesTables sources{SuiteLivrée, ListeSériesTubes(SuiteLivrée)};
    for (auto _ : state) {
        Grille g;
        Métré(*v, sources, CôtéBloc, CôtéBloc, g);
        benchmark::DoNotOptimize(g.Rows());
    }
}
BENCHMARK(BM_MétréDixMilleCellules)->Unit(benchmark::kMillisecond);

void BM_CourbePompe(benchmark::State& state)
{
    VariablesCommunes v;
    v.Dessin.PoseDessin(2, 2, Pièce::RadiateurDroit);
    EcritChamp(v.DonnéesCellule, 2, 2, PressionDisponible, "1500");
    EcritChamp(v.DonnéesCellule, 2, 2, DébitCircuit, std::to_string(state.range(0)));
    SurfaceEnregistrée s(867, 447);
    ÉtatCourbePompe état;
    const ParamètresCourbe p{3, 0.5, CouleurSystèmeInfoFond, 10, 10};
    for (auto _ : state) {
        s.Oublie();
        TracéGraphique(s, état, v, p);
        benchmark::DoNotOptimize(s.Tracés().size());
    }
    state.counters["primitives"] = static_cast<double>(s.Tracés().size());
}
BENCHMARK(BM_CourbePompe)->Arg(1000)->Arg(27000)->Unit(benchmark::kMillisecond);

}  // namespace
