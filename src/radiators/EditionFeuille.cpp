#include "radiators/EditionFeuille.h"

#include "radiators/AideFeuille.h"
#include "radiators/FeuilleRadiateurs.h"
#include "radiators/Recapitulation.h"
#include "shared/ChampsCellule.h"

#include <algorithm>

namespace {

bool DansGrille(const Grille& f, int ligne, int colonne)
{
    return ligne >= 0 && ligne < f.Rows() && colonne >= 0 && colonne < f.Cols();
}

void PeintCellule(Grille& f, int ligne, int colonne, Couleur couleur)
{
    if (!DansGrille(f, ligne, colonne)) return;
    f.SetRow(ligne);
    f.SetCol(colonne);
    f.SetCellBackColor(couleur);
}

bool EstLigneRadiateur(const Grille& f, int ligne) { return f.TexteVue(ligne, 1) == TitreLigne(DécalageRadiateur); }

// The box over (ligne, colonne) with the cell's text less its one leading blank, the element
// count selected so that typing replaces it.
void OuvreBoîte(BoîteÉditionFeuille& boîte, const Grille& f, int ligne, int colonne)
{
    boîte.Ligne = ligne;
    boîte.Colonne = colonne;
    boîte.Texte = f.TextMatrix(ligne, colonne);
    if (!boîte.Texte.empty() && boîte.Texte.front() == ' ') boîte.Texte.erase(0, 1);
    const std::size_t tiret = boîte.Texte.find(" - ");
    boîte.DébutSélection = 0;
    boîte.LongueurSélection = tiret == std::string::npos ? 0 : tiret;
    boîte.Visible = true;
}

// The box's text back into the cell it lies over, the box hidden.
void RéécritBoîte(ContexteRadiateurs& r)
{
    ÉtatFenêtreRadiateurs& e = r.fenêtre;
    if (!e.Text1.Visible) return;
    r.Feuille().SetTextMatrix(e.LigneEdition, e.ColonneEdition, e.Text1.Texte);
    e.Text1.Visible = false;
}

}  // namespace

std::optional<CibleClic> CibleDuClic(const Grille& f, const ÉtatFenêtreRadiateurs& e, int ligne, int colonne)
{
    if (ligne < 0 || ligne >= f.Rows() || colonne >= f.Cols() || f.Cols() <= PremièreColonneRadiateur)
        return std::nullopt;
    colonne = std::max(colonne, PremièreColonneRadiateur);
    const bool modèle = ligne == LigneDuTableau(ligne, DécalageModèle) || ligne == LigneDuTableau(ligne, DécalageTo);
    const int cible = LigneDuTableau(ligne, modèle ? DécalageModèle : DécalageRadiateur);
    // The two rows after the last table belong to no table.
    if (cible >= f.Rows() - 2) return std::nullopt;
    while (colonne > PremièreColonneRadiateur && !e.CelluleModifiable(cible, colonne)) --colonne;
    return CibleClic{cible, colonne, modèle};
}

void FlexGrid_Click(ContexteRadiateurs& r)
{
    Grille& f = r.Feuille();
    ÉtatFenêtreRadiateurs& e = r.fenêtre;
    const VariablesCommunes& v = r.v();
    const int ligne = f.Row();
    const int colonne = f.Col();
    RéécritBoîte(r);
    const std::optional<CibleClic> cible = CibleDuClic(f, e, ligne, colonne);
    if (!cible) {
        if (DansGrille(f, e.LigneEdition, e.ColonneEdition)) {
            f.SetRow(e.LigneEdition);
            f.SetCol(e.ColonneEdition);
        }
        AideEnBasDePage(r, 0);
        return;
    }
    PeintCellule(f, e.LigneEdition, e.ColonneEdition,
                 e.CelluleModifiable(e.LigneEdition, e.ColonneEdition) ? v.CouleurActive : v.CouleurInactive);
    PeintCellule(f, cible->ligne, cible->colonne, CouleurBoîteÉdition);
    e.LigneEdition = cible->ligne;
    e.ColonneEdition = cible->colonne;
    f.SetRow(cible->ligne);
    f.SetCol(cible->colonne);
    if (cible->boîteÉdition) OuvreBoîte(e.Text1, f, cible->ligne, cible->colonne);
    AideEnBasDePage(r, 0);
}

IssueColonne Text1_Entrée(ContexteRadiateurs& r)
{
    ÉtatFenêtreRadiateurs& e = r.fenêtre;
    if (!e.Text1.Visible) return IssueColonne::Interrompue;
    Grille& f = r.Feuille();
    VariablesCommunes& v = r.v();
    // The box's own cell: after a sizing stopped on a check the current cell shows the row to
    // mend, which the count must not overwrite.
    const int ligne = e.LigneEdition;
    const int colonne = e.ColonneEdition;
    f.SetTextMatrix(ligne, colonne, e.Text1.Texte);
    v.RecalculColonne = true;
    const IssueColonne issue = CalculColonneRadiateur(r, colonne, ligne);
    v.RecalculColonne = false;
    OuvreBoîte(e.Text1, f, ligne, colonne);
    return issue;
}

void Text1_LostFocus(ContexteRadiateurs& r) { RéécritBoîte(r); }

void FlexGrid_RowColChange(ContexteRadiateurs& r) { RéécritBoîte(r); }

void FlexGrid_Scroll(ContexteRadiateurs& r) { r.fenêtre.Text1.Visible = false; }

bool FlexGrid_KeyUp(ContexteRadiateurs& r, int keyCode)
{
    Grille& f = r.Feuille();
    if (keyCode != ToucheEntrée || !EstLigneRadiateur(f, f.Row() - 2)) return false;
    CalculColonneRadiateur(r, f.Col(), f.Row());
    return true;
}

ClicDroit FlexGrid_MouseDown(ContexteRadiateurs& r, int bouton, int shift, bool chargementCatalogue)
{
    constexpr int BoutonDroit = 2;
    constexpr int Ctrl = 2;
    Grille& f = r.Feuille();
    int ligne = f.Row();
    const int colonne = f.Col();
    if (chargementCatalogue || bouton != BoutonDroit || r.fenêtre.GrilleCourante != 0 || ligne < 2) return ClicDroit::Aucun;
    // Titles, units and the empty column hold no radiator: nothing there to clear or size.
    if (colonne < PremièreColonneRadiateur || colonne > DernièreColonneRadiateur) return ClicDroit::Aucun;

    // A Type or Modèle row acts on its Radiateur row.
    if (EstLigneRadiateur(f, ligne - 2)) ligne -= 2;
    if (EstLigneRadiateur(f, ligne - 1)) ligne -= 1;
    if (ligne != f.Row()) {
        f.SetRow(ligne);
        FlexGrid_RowColChange(r);
    }
    const bool radiateur = EstLigneRadiateur(f, ligne);

    if (shift == Ctrl) {
        if (!radiateur) return ClicDroit::Aucun;
        // The radiator's choice and what was computed from it; To, valve and fitting stay.
        const int L = ligne - DécalageRadiateur;
        for (const int d : {DécalageRadiateur, DécalageType, DécalageModèle, DécalageT, DécalageDébit,
                            DécalageDiamètreRobinet, DécalageDiamètreRéglage})
            f.SetTextMatrix(L + d, colonne, "");
        // A column whose Repère names no drawing cell has no record to forget.
        if (const auto cellule = CelluleDuRepère(f.TexteVue(L + DécalageRepère, colonne))) {
            VariablesCommunes& v = r.v();
            EcritChamp(v.DonnéesCellule, cellule->colonne, cellule->ligne, RadiateurChoisi, " ");
            EcritChamp(v.DonnéesCellule, cellule->colonne, cellule->ligne, DébitRéelRadiateur, " ");
        }
        return ClicDroit::ChoixEffacé;
    }
    if ((shift & Ctrl) != 0) return ClicDroit::Aucun;
    if (radiateur) return ClicDroit::Catalogue;
    CalculColonneRadiateur(r, colonne, ligne);
    return ClicDroit::Calculé;
}

IssueColonne ClicDroitAprèsCatalogue(ContexteRadiateurs& r)
{
    Grille& f = r.Feuille();
    return CalculColonneRadiateur(r, f.Col(), f.Row());
}

void SSTab3_Click(ContexteRadiateurs& r, int onglet, const std::function<void()>& montre)
{
    const bool récapitulation = onglet == 1;
    for (const int bouton : {1, 4, 5, 2}) r.fenêtres().ActiveBoutonFeuille(bouton, !récapitulation);
    if (!récapitulation) return;
    r.fenêtre.TextAide = std::string(TexteAttenteRécapitulation);
    if (montre) montre();
    RécapitulationRadiateurs(r);
    r.fenêtre.TextAide.clear();
}
