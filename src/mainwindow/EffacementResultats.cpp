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
    for (int ligne = 0; ligne <= DernierIndiceGrille; ++ligne) {
        for (int colonne = 0; colonne <= DernierIndiceGrille; ++colonne) {
            if (v.Dessin(colonne, ligne) == Pièce::Aucune || !d.PossèdeEnregistrement(colonne, ligne)) continue;
            if (EffaceRésultatsCellule(d, colonne, ligne, true)) cellules.push_back({colonne, ligne});
        }
    }
    return cellules;
}
