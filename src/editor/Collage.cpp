/*
 * Copies the ticked parts of one cell into another, as they stand at the time of the call. Coller
 * works on the grid and the records alone and reports whether the target changed; CollerAuCurseur
 * supplies the cursor cell as target, then uses that report to widen the scroll range and mark the
 * drawing. The piece goes in before the fields, because the piece then standing in the target
 * decides which fields it accepts.
 */
#include "editor/Collage.h"

#include "editor/Pieces.h"
#include "editor/Raccordement.h"

#include <string>

namespace {

// Whether the piece of the target takes the field of a box: the heat loss belongs to a radiator,
// the length of tube k to a piece that has tube k; every other field goes to any cell.
bool PièceAccepteChamp(Pièce pièce, int caseCollage)
{
    if (caseCollage == CaseDéperditions) {
        return EstRadiateur(pièce);
    }
    for (int k = 1; k <= 4; ++k) {
        if (caseCollage == CaseLongueurTube(k)) {
            // A piece without a description has no tubes, so it refuses all four lengths.
            const DescriptionPièce* d = DescriptionDe(pièce);
            return d != nullptr && d->PossèdeTube(k);
        }
    }
    return true;
}

}  // namespace

void BasculeGroupe(ChoixCollage& choix, const GroupeCollage& groupe)
{
    // Read once before the loop, which overwrites this first box. With boxes 4 to 6 unticked,
    // ticked, unticked, all three end up ticked.
    const bool coche = !choix.Check1[static_cast<std::size_t>(groupe.première)];
    for (int i = groupe.première; i <= groupe.dernière; ++i) {
        choix.Check1[static_cast<std::size_t>(i)] = coche;
    }
}

CellulesModifiées Coller(VariablesCommunes& vc, const std::optional<CelluleDessin>& copiée, CelluleDessin cible,
                         const ChoixCollage& choix)
{
    if (!copiée || !DansLaGrille(copiée->colonne, copiée->ligne) || !DansLaZoneDessin(cible.colonne, cible.ligne)) {
        return {};
    }
    const CelluleDessin source = *copiée;
    bool changée = false;

    // The piece: it must fit the neighbours of the cell it was copied from.
    if (choix.Check1[CaseDessin] && vc.Dessin(cible.colonne, cible.ligne) != Pièce::DeuxTubesVerticauxOrigine) {
        const std::string code = AnalyseDessinsAutour(vc.Dessin, source.colonne, source.ligne);
        const Pièce pièce = vc.Dessin(source.colonne, source.ligne);
        if (code != "0000" && TestRaccordement(NuméroPièce(pièce), code)) {
            // The call stands left of the "||" so that it runs even when changée is already true;
            // the same holds for EcritChamp below.
            changée = vc.Dessin.PoseDessin(cible.colonne, cible.ligne, pièce) || changée;
        }
    }

    if (!vc.DonnéesCellule.PossèdeEnregistrement(cible.colonne, cible.ligne)) {
        vc.DonnéesCellule.AssureEnregistrement(cible.colonne, cible.ligne);
        changée = true;
    }

    // Read after the piece has been pasted: a radiator just placed here accepts the heat loss in
    // the same paste.
    const Pièce pièceCible = vc.Dessin(cible.colonne, cible.ligne);
    for (const int caseCollage : OrdreCollageChamps) {
        if (!choix.Check1[static_cast<std::size_t>(caseCollage)] || !PièceAccepteChamp(pièceCible, caseCollage)) {
            continue;
        }
        const int champ = CasesCollage[static_cast<std::size_t>(caseCollage)].champ;
        const std::string valeur = LitChamp(vc.DonnéesCellule, source.colonne, source.ligne, champ);
        changée = EcritChamp(vc.DonnéesCellule, cible.colonne, cible.ligne, champ, valeur) || changée;
    }

    if (!changée) {
        return {};
    }
    return {cible};
}

CellulesModifiées CollerAuCurseur(FenêtreÉdition& f, const std::optional<CelluleDessin>& copiée,
                                  const ChoixCollage& choix)
{
    VariablesCommunes& v = f.Variables();
    const VueDessin& vue = f.Vue();
    const CelluleDessin cible = vue.CelluleCurseur(v);
    CellulesModifiées modifiées = Coller(v, copiée, cible, choix);
    if (!modifiées.empty()) {
        if (const auto maxima = vue.MaximaÉlargisPour(cible, v.Dessin, v.LargeurCellule, v.HauteurCellule)) {
            f.RègleMaxima(*maxima);
        }
    }
    f.EcritCellule();
    f.DessinPicture2();
    f.AffichageVertical();
    if (!modifiées.empty()) {
        // Has to follow AffichageVertical, which clears the mark.
        v.DessinModifié = true;
    }
    return modifiées;
}
