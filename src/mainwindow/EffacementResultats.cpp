#include "mainwindow/EffacementResultats.h"

#include "shared/ChampsCellule.h"

#include <array>
#include <string_view>

bool EffaceRésultatsCellule(GrilleDonnéesCellule& d, int colonne, int ligne, bool avecDébitRadiateur)
{
    // The record is taken to be changed, and so marked, as each field's clearing took it; a cell
    // without one has nothing to clear.
    EnregistrementCellule* e = d.Enregistrement(colonne, ligne);
    if (e == nullptr) return false;
    // Each run of fields blanked in one go: most are blank already, and a run found blank costs
    // one comparison.
    bool changé = avecDébitRadiateur && e->EffaceChamps(DébitRadiateur, DébitRadiateur);
    changé |= e->EffaceChamps(PremierChampCalculé, DernierChampCalculé);
    // An automatic tube's size is chosen again by the next calculation: its designation blanked
    // and its size line set to "00". Most cells size all four tubes so: their lines are then one
    // run, and their designations one with the pass's marks that follow them.
    bool automatiques = true;
    for (int k = 1; k <= 4 && automatiques; ++k) automatiques = e->Valeur(DiamètreImposé(k)) == "00";
    if (automatiques) {
        static constexpr std::array<std::string_view, 4> lignes{"00", "00", "00", "00"};
        static_assert(LigneTube(4) - LigneTube(1) == 3 && DésignationTube(4) + 1 == MarquePassage);
        changé |= e->ChangeValeurs(LigneTube(1), lignes);
        changé |= e->EffaceChamps(DésignationTube(1), 51);
    } else {
        for (int k = 1; k <= 4; ++k) {
            if (e->Valeur(DiamètreImposé(k)) != "00") continue;
            changé |= e->ChangeValeur(DésignationTube(k), " ");
            changé |= e->ChangeValeur(LigneTube(k), "00");
        }
        changé |= e->EffaceChamps(MarquePassage, 51);
    }
    changé |= e->EffaceChamps(PremierChampRetour, DernierChampRetour);
    changé |= e->EffaceChamps(PressionÉquilibrage, PressionDisponible);
    return changé;
}

CellulesModifiées EffaceRésultatsDessin(VariablesCommunes& v)
{
    CellulesModifiées cellules;
    if (v.ChargementEnCours) return cellules;
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    // Only a record changed since its results were last blanked can hold any: the others are
    // left as they are (a column recalculation of the radiator sheet clears after each column,
    // and finds one record changed). A cell without a piece keeps its mark until it gets one.
    for (const CelluleDessin& c : d.CellulesÀEffacer()) {
        if (v.Dessin(c.colonne, c.ligne) == Pièce::Aucune) continue;
        if (EffaceRésultatsCellule(d, c.colonne, c.ligne, true)) cellules.push_back(c);
        d.MarqueSansRésultats(c.colonne, c.ligne);
    }
    return cellules;
}
