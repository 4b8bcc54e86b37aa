// Calculer after a change of the settings on the realistic generated building of 1 000 radiators
// (BâtimentRadiateursFonte), to the end: the passes that settle the radiators' flows (the tracing,
// the supply phases, the radiator sheet rebuilt with every column recalculated), then the pass
// through every phase, the project saved into a temporary folder by the real project writer. Then the
// 1 000 column recalculations alone, as the sheet's own recalculation runs them.
#include "BatimentFonte.h"
#include "calculation/CommandesCalcul.h"
#include "calculation/PassageReseaux.h"
#include "mainwindow/FichierProjet.h"
#include "radiators/BancRadiateurs.h"
#include "radiators/CalculColonne.h"
#include "radiators/ConstructionFeuille.h"
#include "socle/Nombres.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int Radiateurs = 1000;

std::unique_ptr<BancRadiateurs> Bâtiment(benchmark::State& state)
{
    auto banc = BâtimentRadiateursFonte(state, Radiateurs);
    BancRadiateurs* p = banc.get();
    p->b.fenêtres.construitFeuille = [p] { ConstruitFeuilleRadiateurs(p->r); };
    p->b.fenêtres.enregistre = [p, &state] {
        const VueProjet vue{p->b.vue().VScroll1.Max, p->b.vue().HScroll1.Max, 10000, 8000, 1, 1};
        if (!EnregistreFichierProjet(p->b.dossier.Chemin() / "Bâtiment.hvx", p->v(), vue, p->v().Réglages))
            state.SkipWithError("enregistrement");
    };
    return banc;
}

void BM_CalculerAprèsChangementMilleRadiateurs(benchmark::State& state)
{
    auto banc = Bâtiment(state);
    for (auto _ : state) {
        banc->v().ParamètresPrécédents = {};
        Calculer(banc->b.contexte, PasseCalculComplète());
        if (!banc->Messages().empty() || banc->v().ErreurFeuilleRadiateurs || banc->v().RésultatsEffacés)
            state.SkipWithError(("calcul : " + (banc->Messages().empty() ? std::string("feuille") : banc->Messages().front().texte)).c_str());
    }
    state.counters["lignes_feuille"] = banc->f().Rows();
    state.counters["enregistrements"] = banc->b.fenêtres.enregistrements;
}
BENCHMARK(BM_CalculerAprèsChangementMilleRadiateurs)->Unit(benchmark::kMillisecond);

void BM_MilleRecalculsDeColonne(benchmark::State& state)
{
    auto banc = Bâtiment(state);
    Calculer(banc->b.contexte, PasseCalculComplète());
    banc->v().RecalculColonne = true;
    for (auto _ : state)
        for (int k = 0; k < Radiateurs; ++k) {
            const PlaceRadiateur p = PlaceDuRadiateur(k);
            if (CalculColonneRadiateur(banc->r, p.colonne, p.ligneBase) != IssueColonne::Calculée) {
                state.SkipWithError("recalcul");
                return;
            }
        }
}
BENCHMARK(BM_MilleRecalculsDeColonne)->Unit(benchmark::kMillisecond);

}  // namespace
