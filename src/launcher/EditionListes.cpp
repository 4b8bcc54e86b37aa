/*
 * Moves, adds and shifts rows directly in a grid, with the grid's current row and column as the
 * only state shared between calls. The register shifts its rows by copying cell texts, while the
 * links drop the row itself. A link's text is handed to the browser or to the document opener by
 * its form.
 */
#include "launcher/EditionListes.h"

#include "launcher/FichiersListes.h"
#include "launcher/GrillesListes.h"

bool DéplaceCellule(Grille& grille, Touche touche)
{
    switch (touche) {
    case Touche::Gauche:
        if (grille.Col() <= 0) return false;
        grille.SetCol(grille.Col() - 1);
        return true;
    case Touche::Haut:
        if (grille.Row() <= 1) return false;
        grille.SetRow(grille.Row() - 1);
        return true;
    case Touche::Droite:
        if (grille.Col() >= grille.Cols() - 1) return false;
        grille.SetCol(grille.Col() + 1);
        return true;
    case Touche::Bas:
        if (grille.Row() >= grille.Rows() - 1) return false;
        grille.SetRow(grille.Row() + 1);
        return true;
    case Touche::Autre: break;
    }
    return false;
}

void AjouteLigneSiDernière(Grille& grille, Touche touche)
{
    // Called before DéplaceCellule, this lets the move succeed: with 5 rows and row 4 current, the
    // grid grows to 6 and row 5 becomes reachable.
    if (touche == Touche::Bas && grille.Row() == grille.Rows() - 1) grille.AddItem("");
}

void InsèreLigneRegistre(Grille& grille)
{
    const bool avant = grille.Redraw();
    grille.SetRedraw(false);
    const int courante = grille.Row();
    if (courante >= grille.FixedRows()) {
        // The shift overwrites the last row, so a filled one needs a spare row after it.
        if (!LigneBlanche(grille, grille.Rows() - 1)) grille.AddItem("");
        // From the bottom up, so that each row is copied before it is overwritten.
        for (int l = grille.Rows() - 1; l > courante; --l) {
            for (int c = 0; c < grille.Cols(); ++c) grille.SetTextMatrix(l, c, grille.TexteVue(l - 1, c));
        }
        for (int c = 0; c < grille.Cols(); ++c) grille.SetTextMatrix(courante, c, "");
        grille.SetRow(courante);
    }
    grille.SetCol(0);
    grille.SetRedraw(avant);
}

std::string SupprimeLigneRegistre(Grille& grille)
{
    const bool avant = grille.Redraw();
    grille.SetRedraw(false);
    const int courante = grille.Row();
    if (courante >= grille.FixedRows()) {
        // From the top down, the reverse of the insertion; on the last row nothing shifts and it
        // is only cleared.
        for (int l = courante; l < grille.Rows() - 1; ++l) {
            for (int c = 0; c < grille.Cols(); ++c) grille.SetTextMatrix(l, c, grille.TexteVue(l + 1, c));
        }
        for (int c = 0; c < grille.Cols(); ++c) grille.SetTextMatrix(grille.Rows() - 1, c, "");
    }
    grille.SetCol(0);
    grille.SetRedraw(avant);
    return grille.TextMatrix(grille.Row(), 0);
}

void SupprimeLigneLiens(Grille& grille)
{
    // The row count stays the same here; from another column the grid just gains a row.
    if (grille.Col() == ColonneNom) grille.RemoveItem(grille.Row());
    grille.AddItem("");
}

void OuvreLienListe(const std::string& lien, Programmes& programmes)
{
    if (EstAdresseWeb(lien)) {
        programmes.OuvreLien(lien);
    } else {
        programmes.OuvreDocument(lien);
    }
}
