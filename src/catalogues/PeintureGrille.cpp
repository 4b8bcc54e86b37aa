/*
 * Applies a background colour or an alignment to a whole rectangle by selecting it, setting the
 * fill style to repeat, writing one cell property, and then restoring the grid's position and fill
 * style.
 */
#include "catalogues/PeintureGrille.h"

#include <algorithm>

namespace {

// Runs `écrire` with the plage selected and FillStyle repeated, then puts the grid's position back.
template <typename Écrire> void SurPlage(Grille& g, PlageCellules p, Écrire écrire)
{
    // Only the far corner is clipped to the grid, on a local copy of the range; a negative start
    // is refused below.
    p.ligne2 = std::min(p.ligne2, g.Rows() - 1);
    p.colonne2 = std::min(p.colonne2, g.Cols() - 1);
    if (p.Vide() || p.ligne1 < 0 || p.colonne1 < 0) return;
    // Read before the selection moves, since the calls below overwrite all of these settings.
    const int ligne = g.Row(), colonne = g.Col(), ligneSél = g.RowSel(), colonneSél = g.ColSel();
    const int remplissage = g.FillStyle();
    g.SetFillStyle(RemplissageRépété);
    g.SetRow(p.ligne1);
    g.SetCol(p.colonne1);
    g.SetRowSel(p.ligne2);
    g.SetColSel(p.colonne2);
    écrire();
    g.SetFillStyle(remplissage);
    g.SetRow(ligne);
    g.SetCol(colonne);
    g.SetRowSel(ligneSél);
    g.SetColSel(colonneSél);
}

}  // namespace

void PeintCellules(Grille& grille, PlageCellules plage, Couleur fond)
{
    SurPlage(grille, plage, [&] { grille.SetCellBackColor(fond); });
}

void AligneCellules(Grille& grille, PlageCellules plage, int alignement)
{
    SurPlage(grille, plage, [&] { grille.SetCellAlignment(alignement); });
}
