#include "mainwindow/EffacementResultats.h"

#include "shared/ChampsCellule.h"

namespace {

bool EffaceChamps(GrilleDonnéesCellule& d, int colonne, int ligne, int premier, int dernier)
{
    bool changé = false;
    for (int n = premier; n <= dernier; ++n) changé |= EffaceChamp(d, colonne, ligne, n);
    return changé;
}

}  // namespace

bool EffaceRésultatsCellule(GrilleDonnéesCellule& d, int colonne, int ligne, bool avecDébitRadiateur)
{
    bool changé = avecDébitRadiateur && EffaceChamp(d, colonne, ligne, DébitRadiateur);
    changé |= EffaceChamps(d, colonne, ligne, PremierChampCalculé, DernierChampCalculé);
    for (int k = 1; k <= 4; ++k) {
        if (LitChamp(d, colonne, ligne, DiamètreImposé(k)) != "00") continue;
        changé |= EffaceChamp(d, colonne, ligne, DésignationTube(k));
        changé |= EcritChamp(d, colonne, ligne, LigneTube(k), "00");
    }
    changé |= EffaceChamps(d, colonne, ligne, MarquePassage, 51);
    changé |= EffaceChamps(d, colonne, ligne, PremierChampRetour, DernierChampRetour);
    changé |= EffaceChamps(d, colonne, ligne, PressionÉquilibrage, PressionDisponible);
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
