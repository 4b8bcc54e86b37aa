/*
 * Gives the editor windows their common steps around a grid: colours and fixed column at loading,
 * row and column sizes, the question before typing is dropped, and the failure box. It keeps no
 * state of its own: the unsaved mark and the colours live in the ÉditionGrille passed in, and the
 * dialogs go through Dialogues.
 */
#include "catalogues/FenetresEditeurs.h"

#include "shared/VariablesCommunes.h"
#include "socle/FichierCouleur.h"

#include <algorithm>
#include <string>

bool AbandonAccepté(ÉditionGrille& édition, Dialogues& dialogues, std::string_view titre,
                    const std::function<bool()>& enregistre)
{
    if (!édition.FichierModifié) return true;
    const RéponseMessage réponse = dialogues.MsgBox(std::string(QuestionEnregistrement), BoutonsMessage::OuiNon,
                                                    IcôneMessage::Question, std::string(titre));
    if (réponse == RéponseMessage::Oui && !enregistre()) return false;
    // Reached after No as well as after a successful save, so a second call asks nothing until new
    // typing sets the mark.
    édition.FichierModifié = false;
    return true;
}

void DimensionsÉditeur(Grille& grille, int depuis)
{
    for (int r = 0; r < grille.Rows(); ++r) grille.SetRowHeight(r, HauteurLigneÉditeur);
    grille.SetColWidth(0, LargeurColonneLibellés);
    // std::max protects the label width just set: with depuis = 0 the loop still starts at 1. With
    // depuis = 3, columns 1 and 2 keep their width.
    for (int c = std::max(depuis, 1); c < grille.Cols(); ++c) grille.SetColWidth(c, LargeurColonneÉditeur);
}

void SignaleÉchec(Dialogues& dialogues, const std::string& message)
{
    dialogues.MsgBox(message, BoutonsMessage::OK, IcôneMessage::Critique, std::string(TitreÉchecsÉditeurs));
}

void ChargementÉditeur(ÉditionGrille& édition, const std::filesystem::path& dossierSuite,
                       VariablesCommunes* variables)
{
    édition.CouleurMarque = LitFichierCouleur(dossierSuite);
    édition.CouleurActive = CouleurSystèmeFenêtre;
    if (variables != nullptr) {
        variables->CouleurInactive = édition.CouleurMarque;
        variables->CouleurActive = édition.CouleurActive;
    }
    Grille& g = édition.grille();
    g.SetFixedRows(0);
    g.SetFixedCols(1);
    g.SetTopRow(0);
}
