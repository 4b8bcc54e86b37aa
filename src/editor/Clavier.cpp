#include "editor/Clavier.h"

#include "editor/AffichageDessin.h"
#include "editor/DessinPieces.h"
#include "shared/EnregistrementCellule.h"

namespace {

// The cursor's window position along one axis, the number of cells visible along it and the
// scroll bar that moves the view along it.
struct Axe {
    int& curseur;
    double visibles;
    const BarreDéfilement& barre;
    void (FenêtreÉdition::*règle)(int);
};

void RafraîchitVueEtPanneau(FenêtreÉdition& f)
{
    f.AffichageVertical();
    f.EcritCellule();
    f.DessinPicture2();
}

// An arrow toward the start of the axis. True when the cursor moved inside the window.
bool VersLeDébut(FenêtreÉdition& f, const Axe& a)
{
    if (a.curseur > 1) {
        --a.curseur;
        f.DéplaceCurseur();
        RafraîchitVueEtPanneau(f);
        return true;
    }
    if (a.barre.Value > 1) {
        (f.*a.règle)(a.barre.Value - 1);
    }
    RafraîchitVueEtPanneau(f);
    return false;
}

// An arrow toward the end of the axis. True when the cursor moved inside the window.
bool VersLaFin(FenêtreÉdition& f, const Axe& a)
{
    if (a.curseur < a.visibles) {
        ++a.curseur;
        f.DéplaceCurseur();
        RafraîchitVueEtPanneau(f);
        return true;
    }
    if (a.barre.Value + 1 < a.barre.Max) {
        (f.*a.règle)(a.barre.Value + 1);
        RafraîchitVueEtPanneau(f);
    }
    return false;
}

CellulesModifiées Efface(FenêtreÉdition& f)
{
    VariablesCommunes& v = f.Variables();
    const CelluleDessin c = f.Vue().CelluleCurseur(v);
    if (!DansLaGrille(c.colonne, c.ligne) || v.Dessin(c.colonne, c.ligne) == Pièce::DeuxTubesVerticauxOrigine) {
        return {};
    }
    f.Peint([&](Surface& s) {
        CelluleVideSélection(s, v, v.ColonneCurseur, v.LigneCurseur);
        TextesVenusDeGauche(s, v, f.Vue(), v.ColonneCurseur, v.LigneCurseur);
    });
    v.Dessin.PoseDessin(c.colonne, c.ligne, Pièce::Aucune);
    v.DonnéesCellule.PoseEnregistrement(c.colonne, c.ligne, EnregistrementCellule{});
    f.VidePanneau();
    v.DessinModifié = true;
    v.CalculPossible = false;
    return {c};
}

}  // namespace

CellulesModifiées Picture1_KeyDown(FenêtreÉdition& f, int KeyCode, int)
{
    VariablesCommunes& v = f.Variables();
    VueDessin& vue = f.Vue();
    const Axe colonnes{v.ColonneCurseur, vue.ColonnesVisibles, vue.HScroll1, &FenêtreÉdition::RègleHScroll1};
    const Axe lignes{v.LigneCurseur, vue.LignesVisibles, vue.VScroll1, &FenêtreÉdition::RègleVScroll1};
    CellulesModifiées modifiées;
    switch (KeyCode) {
    case ToucheOrigine:
        // A starting view moved past the range by the shifts of the drawing is brought back into it.
        f.RègleVScroll1(vue.VScroll1.Borne(vue.VScrollDépart));
        f.RègleHScroll1(vue.HScroll1.Borne(vue.HScrollDépart));
        f.AffichageVertical();
        break;
    case ToucheGauche:
        if (VersLeDébut(f, colonnes)) return {};
        break;
    case ToucheHaut:
        if (VersLeDébut(f, lignes)) return {};
        break;
    case ToucheDroite:
        if (VersLaFin(f, colonnes)) return {};
        break;
    case ToucheBas:
        if (VersLaFin(f, lignes)) return {};
        break;
    case ToucheSuppr:
        modifiées = Efface(f);
        break;
    default:
        break;
    }
    f.ActiveMnuCalcul();
    return modifiées;
}
