/*
 * Turns a mouse release over the drawing into a cell selection, and a right release on the
 * selected cell into a change of piece. The release handler converts the point to a window cell,
 * then to a grid cell, and stores the window position in the shared state before the cursor is
 * repainted and the panel filled. The downward search only reads the grid and returns a candidate;
 * the handler places it.
 */
#include "editor/EditionSouris.h"

#include "editor/AffichageDessin.h"
#include "editor/BarreEtat.h"
#include "editor/DessinPieces.h"
#include "editor/Raccordement.h"

std::optional<Pièce> RecherchePièceInférieure(const GrilleDessin& dessin, CelluleDessin cellule, int numéro,
                                               bool& calculPossible)
{
    bool accepté = false;
    // Decrementing before the test leaves the starting piece out: from 3, the loop tries 2, then
    // 1. From 1 it never runs, so the result is empty.
    while (numéro > 1 && !accepté) {
        --numéro;
        const std::string code = AnalyseDessinsAutour(dessin, cellule.colonne, cellule.ligne);
        if (code == "0000") {
            return std::nullopt;
        }
        accepté = TestRaccordement(numéro, code);
        calculPossible = false;
    }
    if (!accepté) {
        return std::nullopt;
    }
    return PièceDeNuméro(numéro);
}

void Picture1_MouseUp(FenêtreÉdition& f, int Button, int, double X, double Y)
{
    VariablesCommunes& v = f.Variables();
    VueDessin& vue = f.Vue();
    f.PointeurParDéfaut();
    const CelluleFenêtre point = CelluleSousLePoint(X, Y, v.LargeurCellule, v.HauteurCellule);
    const CelluleDessin cellule = vue.CelluleGrille(point.colonne, point.ligne);
    // A release outside the drawing (after a press inside it) selects nothing: a cell of row or
    // column 0, or past the grid's edge, would take pieces that no save writes.
    if (!DansLaZoneDessin(cellule.colonne, cellule.ligne)) {
        return;
    }
    v.DessinModifié = true;
    v.ColonneCurseur = point.colonne;
    v.LigneCurseur = point.ligne;
    // Taken before the cursor is repainted, and compared in window cells, not grid cells.
    const bool surLeCurseurPeint =
        v.ColonneCurseur == v.AncienneColonneCurseur && v.LigneCurseur == v.AncienneLigneCurseur;
    if (Button == 1 && surLeCurseurPeint) {
        return;
    }

    f.ÉcritBarreÉtat(TexteBarreÉtat(v, cellule, FormeBarreÉtat::Clic));
    for (const Récapitulation r : {Récapitulation::Tuyaux, Récapitulation::Robinets}) {
        if (f.RécapitulationOuverte(r)) {
            f.SélectionLigne1(r);
            return;
        }
    }

    // The cursor leaves its painted place for the cell, drawn over its fill with its piece.
    f.Peint([&](Surface& s) { ::DéplaceCurseur(s, v, vue); });
    // Both buttons go off first, so the early return for the origin leaves them off and only a
    // radiator turns them on again.
    f.ActiveCommand2(false);
    f.ActiveCommand3(false);
    const Pièce pièce = v.Dessin(cellule.colonne, cellule.ligne);
    if (pièce == Pièce::DeuxTubesVerticauxOrigine) {
        f.EcritCellule();
        f.ActiveCombo2(0, false);
        return;
    }
    if (EstRadiateur(pièce)) {
        f.ActiveCombo2(0, true);
        f.ActiveCommand2(true);
        f.ActiveCommand3(true);
    } else if (pièce != Pièce::Aucune) {
        f.ActiveCombo2(0, false);
    }

    // A right release on another cell only selects it.
    if (Button == 2 && surLeCurseurPeint && pièce != Pièce::Aucune) {
        const std::optional<Pièce> inférieure =
            RecherchePièceInférieure(v.Dessin, cellule, NuméroPièce(pièce), v.CalculPossible);
        if (!inférieure) {
            return;
        }
        v.Dessin.PoseDessin(cellule.colonne, cellule.ligne, *inférieure);
        f.Peint([&](Surface& s) { PeintCurseur(s, v, vue); });
    }
    // Comes after any replacement, so the panel is filled for the new piece.
    f.EcrisLesEnregistrements();
    f.ActiveMnuCalcul();
}

void SélectionneCellule(FenêtreÉdition& f, int colonne, int ligne)
{
    const VariablesCommunes& v = f.Variables();
    const VueDessin& vue = f.Vue();
    // The half cell aims at the middle: with a scroll value of 10, column 12 gives 2.5 widths,
    // inside window column 3.
    Picture1_MouseUp(f, 1, 0, (colonne - vue.HScroll1.Value + 0.5) * v.LargeurCellule,
                     (ligne - vue.VScroll1.Value + 0.5) * v.HauteurCellule);
}
