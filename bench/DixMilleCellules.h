#pragma once
// The large drawings the benchmarks load: 10 000 drawn cells, each with a random piece and a
// record, in a block of 100 × 100 from column 1, row 1, or scattered over the whole grid.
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

// 10 000 cells drawn at random places over the whole grid, as a drawing looks with the view zoomed
// far out: each record holds its room name and the fields given (number, text). A place drawn
// twice keeps the later piece. The same seed gives the same drawing every time.
inline std::unique_ptr<VariablesCommunes> DixMilleCellulesÉparpillées(
    std::initializer_list<std::pair<int, const char*>> champs = {})
{
    auto v = std::make_unique<VariablesCommunes>();
    std::mt19937 aléa(42);
    std::uniform_int_distribution<int> position(1, DernierIndiceGrille - 1);
    std::uniform_int_distribution<int> pièce(1, NombrePièces - 1);
    for (int n = 0; n < 10'000; ++n) {
        const int c = position(aléa);
        const int l = position(aléa);
        v->Dessin.PoseDessin(c, l, *PièceDeNuméro(pièce(aléa)));
        EcritChamp(v->DonnéesCellule, c, l, NomLocal, "Chambre " + std::to_string(n));
        for (const auto& [champ, texte] : champs) EcritChamp(v->DonnéesCellule, c, l, champ, texte);
    }
    return v;
}
