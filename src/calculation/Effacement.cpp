/*
 * Erases computed results from the drawing's cell records and from the radiator sheet. The drawing
 * clearings disable the result buttons, erase, then refresh the picture and the panel, one of them
 * redrawing only on need. The sheet clearings find their rows by title or by a fixed step of 20,
 * and write nothing left of column 3.
 */
#include "calculation/Effacement.h"

#include "mainwindow/EffacementResultats.h"
#include "socle/Grille.h"

void EffacementDébit(ContexteCalcul& c)
{
    VariablesCommunes& v = c.v();
    if (v.ChargementEnCours) return;
    for (const int bouton : BoutonsRésultats) c.fenêtre.ActiveBouton(bouton, false);
    EffaceRésultatsDessin(v);
    c.fenêtre.AffichageVertical();
    c.fenêtre.EcritCellule();
}

void EffacementDébitDessinÀJour(ContexteCalcul& c)
{
    VariablesCommunes& v = c.v();
    if (v.ChargementEnCours) return;
    for (const int bouton : BoutonsRésultats) c.fenêtre.ActiveBouton(bouton, false);
    const bool effacé = !EffaceRésultatsDessin(v).empty();
    // The drawing shows what it showed after its last redraw unless a record changed, a repaint
    // is pending or it scrolled since: repainting it would only paint the same picture again.
    const VueDessin& vue = c.vue();
    if (effacé || v.DessinModifié || vue.VScroll1.Value != vue.VScrollAffiché) c.fenêtre.AffichageVertical();
    c.fenêtre.EcritCellule();
}

void EffacementRadiateursCalculs(Grille& f)
{
    f.SetRedraw(false);
    for (int ligne = 1; ligne <= f.Rows() - 1; ++ligne) {
        // The match is exact, trailing space included; titles in column 1 are never erased, so a
        // second pass finds the same rows.
        if (f.TexteVue(ligne, 1) != "Equilibrage ") continue;
        for (int colonne = 3; colonne <= f.Cols() - 1; ++colonne) {
            f.SetTextMatrix(ligne, colonne, "");
            f.SetTextMatrix(ligne + 1, colonne, "");
        }
    }
    f.SetRedraw(true);
}

void EffaceLignesRéglagesModifiés(Grille& f)
{
    for (int r = 9; r <= f.Rows() - 1; r += 20) {
        // For r = 9 these are rows 9, 10, 14 and 17.
        for (const int ligne : {r, r + 1, r + 5, r + 8}) {
            for (int colonne = 3; colonne <= 7; ++colonne) f.SetTextMatrix(ligne, colonne, "");
        }
    }
}

void EffaceValeursCalculéesFeuille(Grille& f)
{
    EffaceLignesRéglagesModifiés(f);
    // The row r + 2 has its own bound: with 11 rows, r = 9 passes the loop test but row 11 is
    // skipped.
    for (int r = 9; r <= f.Rows() - 1; r += 20)
        if (r + 2 <= f.Rows() - 1)
            for (int colonne = 3; colonne <= 7; ++colonne) f.SetTextMatrix(r + 2, colonne, "");
    EffacementRadiateursCalculs(f);
}
