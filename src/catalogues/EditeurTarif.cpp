/*
 * Runs the tariff grid from opening to closing around an ÉditionGrille, which handles the typing;
 * Form_Load comes first, since the closing only collects the box text of a grid that was built.
 */
#include "catalogues/EditeurTarif.h"

#include "catalogues/Calculatrice.h"

ÉditeurTarif::ÉditeurTarif(Grille& grille, FenetreGrille& fenêtre, Dialogues& dialogues, SourceTarif source)
    : Édition(GenreGrille::Tarif, grille, fenêtre, dialogues), grille_(grille), dialogues_(dialogues),
      source_(std::move(source))
{
    Édition.CouleurMarque = CouleurMarqueTarif;
    Édition.CouleurActive = CouleurSystèmeFenêtre;
}

void ÉditeurTarif::Form_Load()
{
    construite_ = ConstruitGrilleTarif(grille_, source_);
    if (!construite_) return;
    // The titles and the counts carry the marking colour: they are the cells not to be typed.
    for (int r = 0; r < grille_.Rows(); ++r)
        for (int c = 0; c < grille_.Cols(); ++c)
            if (grille_.Style(r, c).fond == CouleurMarqueTarif) Édition.Marque(r, c, true);
    grille_.SetRow(1);
    grille_.SetCol(1);
    // Comes after the marking, because PositionnementText1 consults the marks to leave a forbidden
    // cell.
    Édition.PositionnementText1();
}

std::string ÉditeurTarif::Form_QueryUnload()
{
    // A box text equal to its cell is not calculated again, so closing shows no calculator message
    // for it.
    if (construite_ && Édition.LigneBoîte() >= 0 &&
        grille_.TexteVue(Édition.LigneBoîte(), Édition.ColonneBoîte()) != Édition.TexteBoîte()) {
        Édition.DéfinitTexteBoîte(Calcule(Édition.TexteBoîte(), dialogues_));
        Édition.ÉcritBoîte();
    }
    return ListeRetour(grille_, construite_, source_.cellule);
}
