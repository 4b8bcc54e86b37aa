/*
 * Drives cell editing for several kinds of grid through one floating text box. The box remembers
 * its own cell, apart from the grid's current one, so the handlers write the box back first, then
 * move the grid, then call PositionnementText1 to reload the box. A table of marks says which
 * cells refuse typing; moves that land on one are turned back or redirected. The kind of grid and
 * its layout select the variations, such as calculation on Enter, added columns or the opening of
 * the tariff window.
 */
#include "catalogues/EditionGrille.h"

#include "catalogues/Calculatrice.h"
#include "catalogues/Formule.h"
#include "catalogues/GrilleTarif.h"
#include "catalogues/PeintureGrille.h"
#include "mainwindow/PanneauCellule.h"

#include <algorithm>
#include <variant>

ÉditionGrille::ÉditionGrille(GenreGrille genre, Grille& grille, FenetreGrille& fenêtre, Dialogues& dialogues)
    : genre_(genre), grille_(grille), fenêtre_(fenêtre), dialogues_(dialogues)
{
}

// ------------------------------------------------------------------------------------------------
// Marks

bool ÉditionGrille::EstMarquée(int ligne, int colonne) const
{
    // The table grows only as far as cells have been marked or unmarked; a cell beyond it counts
    // as unmarked.
    if (ligne < 0 || colonne < 0 || ligne >= static_cast<int>(marques_.size())) return false;
    const auto& l = marques_[static_cast<std::size_t>(ligne)];
    return colonne < static_cast<int>(l.size()) && l[static_cast<std::size_t>(colonne)] != 0;
}

void ÉditionGrille::MarquePlage(PlageCellules p, bool marquée)
{
    // Clamping to the grid lets callers pass ranges that come out empty, such as columns from 2 on
    // in a grid of two columns.
    p.ligne2 = std::min(p.ligne2, grille_.Rows() - 1);
    p.colonne2 = std::min(p.colonne2, grille_.Cols() - 1);
    p.ligne1 = std::max(p.ligne1, 0);
    p.colonne1 = std::max(p.colonne1, 0);
    if (p.Vide()) return;
    if (static_cast<int>(marques_.size()) <= p.ligne2) marques_.resize(static_cast<std::size_t>(p.ligne2) + 1);
    for (int r = p.ligne1; r <= p.ligne2; ++r) {
        auto& l = marques_[static_cast<std::size_t>(r)];
        if (static_cast<int>(l.size()) <= p.colonne2) l.resize(static_cast<std::size_t>(p.colonne2) + 1, 0);
        std::fill(l.begin() + p.colonne1, l.begin() + p.colonne2 + 1, marquée ? 1 : 0);
    }
    PeintCellules(grille_, p, marquée ? CouleurMarque : CouleurActive);
}

void ÉditionGrille::Marque(int ligne, int colonne, bool marquée) { MarquePlage({ligne, colonne, ligne, colonne}, marquée); }

void ÉditionGrille::PeintSelonLaRègle(int lignesEnTête)
{
    const int lignes = grille_.Rows(), colonnes = grille_.Cols();
    // The order matters, as each call overrides the one before: everything is freed, then the
    // labels are closed, then the header rows from column 2 on. With 6 header rows, row 3 stays
    // editable in column 1 but not in column 2, while row 6 is editable in both.
    MarquePlage({0, 0, lignes - 1, colonnes - 1}, false);
    MarquePlage({0, 0, lignes - 1, 0}, true);
    MarquePlage({0, 2, lignesEnTête - 1, colonnes - 1}, true);
}

// ------------------------------------------------------------------------------------------------
// The box

void ÉditionGrille::DéfinitTexteBoîte(std::string texte)
{
    texte_ = std::move(texte);
    fenêtre_.ActualiseBoîte();
}

void ÉditionGrille::ÉcritCellule(int ligne, int colonne, const std::string& texte)
{
    if (ligne < 0 || colonne < 0 || ligne >= grille_.Rows() || colonne >= grille_.Cols()) return;
    // Rewriting the same text must not flag the file as modified, since moving through the grid
    // writes the box back at each step.
    if (grille_.TexteVue(ligne, colonne) == texte) return;
    grille_.SetTextMatrix(ligne, colonne, texte);
    FichierModifié = true;
}

void ÉditionGrille::ÉcritBoîte() { ÉcritCellule(ligneBoîte_, colonneBoîte_, texte_); }

void ÉditionGrille::RechargeBoîte() { DéfinitTexteBoîte(grille_.TextMatrix(ligneBoîte_, colonneBoîte_)); }

void ÉditionGrille::MasqueBoîte()
{
    visible_ = false;
    fenêtre_.ActualiseBoîte();
    fenêtre_.FocusGrille();
}

void ÉditionGrille::PlaceBoîteSurCellule()
{
    // The box text is replaced by the cell's, so typing that is to be kept must go through
    // ÉcritBoîte before this call.
    ligneBoîte_ = grille_.Row();
    colonneBoîte_ = grille_.Col();
    texte_ = grille_.TextMatrix(ligneBoîte_, colonneBoîte_);
    visible_ = true;
    fenêtre_.PlaceBoîte(DécalageHaut());
}

// ------------------------------------------------------------------------------------------------
// Placing the box and the grid's events

void ÉditionGrille::PositionnementText1()
{
    if (EstMarquée(grille_.Row(), grille_.Col())) {
        if (EstCatalogue())
            RechercheCelluleAccessible();
        else
            grille_.SetCol(1);
    }
    PlaceBoîteSurCellule();
    if (genre_ == GenreGrille::Tarif) {
        fenêtre_.SélectionneTout();
        fenêtre_.AideEnBasDePage();
    }
    // Done last, once the box is on the cell: RetourTarif later writes the list into the grid's
    // current cell.
    if (genre_ == GenreGrille::Catalogue && disposition_.tarif && EstLigneTarif(grille_.Row()) && grille_.Col() >= 1)
        fenêtre_.OuvreTarif();
}

void ÉditionGrille::RechercheCelluleAccessible()
{
    // A marked header cell keeps its column and moves down to ligneCible; a label moves to column
    // 1 and changes row only if it lies above ligneCible.
    if (grille_.Col() == 0) grille_.SetCol(1);
    if (grille_.Row() < disposition_.ligneCible) grille_.SetRow(disposition_.ligneCible);
}

void ÉditionGrille::FlexGrid1_RowColChange()
{
    if (genre_ == GenreGrille::Tarif) {
        grille_.SetCol(1);
        return;
    }
    if (EstMarquée(grille_.Row(), grille_.Col())) RechercheCelluleAccessible();
}

void ÉditionGrille::FlexGrid1_LeaveCell()
{
    // Once the box or the grid has moved elsewhere, the text no longer belongs to the cell being
    // left and is not written.
    if (grille_.Row() == ligneBoîte_ && grille_.Col() == colonneBoîte_) ÉcritBoîte();
}

void ÉditionGrille::FlexGrid1_DblClick(int ligne, int colonne)
{
    if (genre_ != GenreGrille::Tarif || colonne != 0 || ligne < 1 || ligne >= grille_.Rows()) return;
    // Saves the pending text before the box changes cell. PositionnementText1 is not used here
    // because it would send a marked count cell back to column 1.
    ÉcritBoîte();
    grille_.SetRow(ligne);
    grille_.SetCol(0);
    PlaceBoîteSurCellule();
    fenêtre_.SélectionneTout();
    fenêtre_.AideEnBasDePage();
}

// ------------------------------------------------------------------------------------------------
// The keys of the box

void ÉditionGrille::Text1_KeyDown(int touche, int maj)
{
    // Each key press starts afresh, so that a refused formula cannot swallow a later Enter.
    entréeÀIgnorer_ = false;
    if (!EstCatalogue() || touche != ToucheCtrl || maj != MajCtrl) return;
    // The left neighbour's text (on column 1, the row's label); the user's clipboard is left
    // alone, so that Ctrl+C and Ctrl+V keep working.
    if (grille_.Col() >= 1) DéfinitTexteBoîte(grille_.TextMatrix(grille_.Row(), grille_.Col() - 1));
}

bool ÉditionGrille::Text1_KeyPress(char32_t caractère)
{
    // A valid formula only replaces the box text; the release of Enter then writes it and moves
    // down. After an error, entréeÀIgnorer_ makes Text1_KeyUp skip that release, so the formula
    // stays in the box for correction.
    if (genre_ == GenreGrille::Catalogue && caractère == ToucheEntrée && texte_.starts_with('=')) {
        const auto valeur = ÉvalueFormule(texte_);
        if (const auto* texte = std::get_if<std::string>(&valeur)) {
            DéfinitTexteBoîte(*texte);
        } else {
            const MessageFormule m = MessageErreurFormule(std::get<ErreurFormule>(valeur));
            dialogues_.MsgBox(m.texte, BoutonsMessage::OK, IcôneMessage::Exclamation, m.titre);
            entréeÀIgnorer_ = true;
        }
        return true;
    }
    if (caractère == U'§' || caractère == U'£' || caractère == U'"') {
        dialogues_.MsgBox(std::string(MessageCaractèresRefusés), BoutonsMessage::OK, IcôneMessage::Exclamation,
                          std::string(TitreCaractèresRefusés));
        return true;
    }
    if (EstCatalogue()) FichierModifié = true;
    return caractère == ToucheEntrée || caractère == ToucheÉchap;
}

void ÉditionGrille::Text1_KeyUp(int touche, int /*maj*/, int caret)
{
    if (touche == ToucheEntrée && entréeÀIgnorer_) {
        entréeÀIgnorer_ = false;
        return;
    }
    const bool tarif = genre_ == GenreGrille::Tarif;
    if (touche == ToucheÉchap) {
        MasqueBoîte();
    } else if (touche == ToucheHaut && grille_.Row() > 0) {
        ÉcritBoîte();
        grille_.SetRow(grille_.Row() - 1);
        // A marked cell above sends the selection back to the row it came from.
        if (EstMarquée(grille_.Row(), grille_.Col())) grille_.SetRow(grille_.Row() + 1);
        PositionnementText1();
        fenêtre_.CaretÀLaFin();
    } else if (touche == ToucheDroite) {
        ÉcritBoîte();
        if (!tarif) {
            // Going right from the last column creates one: with 5 columns, column 4 leads to a
            // new column 5.
            if (grille_.Col() == grille_.Cols() - 1) {
                grille_.SetCols(grille_.Cols() + 1);
                FichierModifié = true;
            }
            grille_.SetCol(grille_.Col() + 1);
            // The header cells of the column reached are marked before the test below, so a move
            // along a header row returns to its starting column.
            MarquePlage({0, grille_.Col(), disposition_.lignesEnTête - 1, grille_.Col()}, true);
            if (EstMarquée(grille_.Row(), grille_.Col())) grille_.SetCol(grille_.Col() - 1);
        }
        PositionnementText1();
        fenêtre_.CaretÀLaFin();
    } else if (touche == ToucheGauche) {
        // Elsewhere than at the start of the text, the left arrow only moves the caret.
        if (!tarif && grille_.Col() > 0 && caret == 0) {
            ÉcritBoîte();
            grille_.SetCol(grille_.Col() - 1);
            if (EstMarquée(grille_.Row(), grille_.Col())) grille_.SetCol(grille_.Col() + 1);
            PositionnementText1();
            fenêtre_.CaretÀLaFin();
        }
    } else if (touche == ToucheEntrée || touche == ToucheBas) {
        // In a tariff grid only Enter calculates; the down arrow writes the text as typed.
        if (tarif && touche == ToucheEntrée) DéfinitTexteBoîte(Calcule(texte_, dialogues_));
        ÉcritBoîte();
        // With 10 rows the limit is 8 for a tariff, so row 9 is not entered by these keys; the
        // other grids go down to row 9.
        const int limite = grille_.Rows() - (tarif ? 2 : 1);
        if (grille_.Row() < limite) grille_.SetRow(grille_.Row() + 1);
        PositionnementText1();
        if (!tarif) fenêtre_.CaretÀLaFin();
    }
    if (tarif) fenêtre_.AideEnBasDePage();
}

// ------------------------------------------------------------------------------------------------
// Column commands

bool ÉditionGrille::ColonneModifiable()
{
    if (grille_.Col() > 1) return true;
    dialogues_.MsgBox(std::string(MessageColonneRefusée), BoutonsMessage::OK, IcôneMessage::Critique,
                      std::string(TitreColonneRefusée));
    return false;
}

bool ÉditionGrille::ColonneRemplie(int colonne) const
{
    for (int r = 0; r < grille_.Rows(); ++r)
        if (!grille_.TexteVue(r, colonne).empty()) return true;
    return false;
}

void ÉditionGrille::MnuInsérer_Click()
{
    if (genre_ == GenreGrille::Tarif || !ColonneModifiable()) return;
    const bool tubes = genre_ == GenreGrille::Tubes;
    const bool dessin = grille_.Redraw();
    if (tubes) grille_.SetRedraw(false);
    // The shift overwrites the last column, so room is added when it holds text. Outside the tube
    // grid one more column is added in either case, which leaves an empty one at the end.
    const bool remplie = ColonneRemplie(grille_.Cols() - 1);
    if (tubes) {
        if (remplie) grille_.SetCols(grille_.Cols() + 1);
    } else {
        grille_.SetCols(grille_.Cols() + (remplie ? 2 : 1));
    }
    const int courante = grille_.Col();
    // Runs from right to left so that each column is copied before it is overwritten. With 6
    // columns and column 2 current, 5 takes 4, 4 takes 3, 3 takes 2, then column 2 is emptied.
    for (int c = grille_.Cols() - 1; c > courante; --c)
        for (int r = disposition_.premièreLigneDéplacée; r < grille_.Rows(); ++r)
            grille_.SetTextMatrix(r, c, grille_.TexteVue(r, c - 1));
    for (int r = disposition_.premièreLigneDéplacée; r < grille_.Rows(); ++r) grille_.SetTextMatrix(r, courante, "");
    FichierModifié = true;
    // The box would otherwise keep the text of the shifted cell and write it back into the emptied
    // one.
    DéfinitTexteBoîte({});
    if (tubes) grille_.SetRedraw(dessin);
}

void ÉditionGrille::MnuSuprimer_Click()
{
    if (genre_ == GenreGrille::Tarif || !ColonneModifiable()) return;
    const bool tubes = genre_ == GenreGrille::Tubes;
    const bool dessin = grille_.Redraw();
    if (tubes) {
        grille_.SetRedraw(false);
        MasqueBoîte();
    }
    const int dernière = grille_.Cols() - 1;
    // Runs from left to right, the reverse of an insertion: with 5 columns and column 2 current, 2
    // takes 3, 3 takes 4, and column 4 is emptied. The grid keeps its width.
    for (int c = grille_.Col(); c < dernière; ++c)
        for (int r = disposition_.premièreLigneDéplacée; r < grille_.Rows(); ++r)
            grille_.SetTextMatrix(r, c, grille_.TexteVue(r, c + 1));
    for (int r = disposition_.premièreLigneDéplacée; r < grille_.Rows(); ++r) grille_.SetTextMatrix(r, dernière, "");
    FichierModifié = true;
    if (tubes) {
        // Reloads the text, as the current cell now holds its right neighbour's content; the box
        // stays hidden.
        DéfinitTexteBoîte(grille_.Text());
        grille_.SetRedraw(dessin);
    } else {
        PlaceBoîteSurCellule();
    }
}

void ÉditionGrille::RetourTarif(const std::string& liste)
{
    ÉcritCellule(grille_.Row(), grille_.Col(), liste);
    // Keeps the box equal to its cell, so that a later ÉcritBoîte does not put the former list
    // back.
    DéfinitTexteBoîte(liste);
}

std::string ÉditionGrille::SansCaractèresRefusés(std::string_view texte) const
{
    std::string r(texte);
    for (const std::string_view refusé : {std::string_view("§"), std::string_view("£"), std::string_view("\"")}) {
        // Erases whole sequences, since "§" and "£" take two bytes each in UTF-8 and a lone byte
        // left behind would spoil the text.
        for (std::size_t p; (p = r.find(refusé)) != std::string::npos;) r.erase(p, refusé.size());
    }
    if (genre_ == GenreGrille::Tubes)
        std::erase_if(r, [](char c) { return c == '\t' || c == '\r' || c == '\n'; });
    return r;
}
