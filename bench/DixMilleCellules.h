#pragma once
// The large drawing the benchmarks load: 10 000 drawn cells, a block of 100 × 100 from column 1,
// row 1, each with a random piece and a record.
#include "shared/ChampsCellule.h"
#include "shared/VariablesCommunes.h"

#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <utility>

inline constexpr int CôtéBloc = 100;

// Every record holds, written in this order, its room name, the fields given (number, text) and
// "1234.56" in every computed field. The same seed gives the same drawing every time.
inline std::unique_ptr<VariablesCommunes> DessinDeDixMilleCellules(
    std::initializer_list<std::pair<int, const char*>> champs = {})
{
    auto v = std::make_unique<VariablesCommunes>();
    std::mt19937 aléa(42);
    std::uniform_int_distribution<int> pièce(1, NombrePièces - 1);
    for (int c = 1; c <= CôtéBloc; ++c) {
        for (int l = 1; l <= CôtéBloc; ++l) {
            v->Dessin.PoseDessin(c, l, *PièceDeNuméro(pièce(aléa)));
            EcritChamp(v->DonnéesCellule, c, l, NomLocal, "Chambre " + std::to_string(c * 1000 + l));
            for (const auto& [champ, texte] : champs) EcritChamp(v->DonnéesCellule, c, l, champ, texte);
            for (int champ = PremierChampCalculé; champ <= DernierChampCalculé; ++champ) {
                EcritChamp(v->DonnéesCellule, c, l, champ, "1234.56");
            }
        }
    }
    return v;
}
