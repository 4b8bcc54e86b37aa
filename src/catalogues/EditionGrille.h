#pragma once
// The editing of the catalogue editors' grids (pipe series, catalogues, tariff sub-grid), written
// once without widgets. The grid never edits a cell by itself: a single-line box is laid over the
// current cell, receives its text and the keyboard, and its text goes back into the cell before
// the user leaves it.
//
// A cell may not be edited when it is marked: its back colour is then the window's marking colour
// (the inactive colour in the two catalogue windows, the tooltip colour in the tariff window),
// and this object keeps the mark itself, so that a colour that happens to equal the marking one
// marks nothing. A cell never marked (a column just added) is editable.
//
// The window answers `FenetreGrille` with its controls, a test with a recording fake. The moves
// this object makes itself (the keys, the search for an editable cell) raise none of the grid's
// events: it writes the box's text and searches an editable cell where its rules say so.
#include "editor/Clavier.h"
#include "socle/Couleur.h"
#include "socle/Grille.h"
#include "socle/Ports.h"

#include <string>
#include <string_view>
#include <vector>

// The keys of the box that the editing knows, besides the arrows of editor/Clavier.h.
constexpr int ToucheEntrée = 13;
constexpr int ToucheÉchap = 27;
constexpr int ToucheCtrl = 17;
constexpr int MajCtrl = 2;  // the shift state of Ctrl alone

// The three windows, whose rules differ.
enum class GenreGrille { Tubes, Catalogue, Tarif };

// The box's offsets over its cell, in twips.
constexpr int DécalageGaucheBoîte = 20;
constexpr int DécalageLargeurBoîte = 50;
constexpr int DécalageHauteurBoîte = 60;

// The refusal of a column command on column 0 or 1 (critical icon).
inline constexpr std::string_view MessageColonneRefusée = "Cette colonne ne peut pas être modifiée.";
inline constexpr std::string_view TitreColonneRefusée = "Calorvane";

// (An unaccented name: the Qt widget that answers it declares a Q_OBJECT class, which moc skips
// when its head holds an accented name.)
class FenetreGrille {
public:
    virtual ~FenetreGrille() = default;
    // The box laid over the grid's current cell (left + 20, top + `décalageHaut`, width − 50,
    // height − 60, in twips from the grid's origin), shown with the focus and the object's text.
    virtual void PlaceBoîte(int décalageHaut) = 0;
    // The box's text or visibility changed: the control shows the object's state again.
    virtual void ActualiseBoîte() = 0;
    // The caret after the last character; the whole text selected.
    virtual void CaretÀLaFin() = 0;
    virtual void SélectionneTout() = 0;
    // The grid takes the focus (the box was hidden).
    virtual void FocusGrille() = 0;
    // The catalogue window: the tariff sub-grid of the current cell, shown modally; it writes its
    // list back through RetourTarif before it returns.
    virtual void OuvreTarif() {}
    // The tariff window: its help line.
    virtual void AideEnBasDePage() {}
};

class ÉditionGrille {
public:
    ÉditionGrille(GenreGrille genre, Grille& grille, FenetreGrille& fenêtre, Dialogues& dialogues);

    GenreGrille Genre() const { return genre_; }
    Grille& grille() { return grille_; }

    // --- The layout in use
    // Header rows 0 to lignesEnTête − 1 (typed in column 1 only); the row the search for an
    // editable cell goes to; whether rows 15, 16 and 20 open the tariff (a radiator layout); the
    // rows that column commands move (from `premièreLigneDéplacée` to the last).
    struct Disposition {
        int lignesEnTête = 0;
        int ligneCible = 0;
        bool tarif = false;
        int premièreLigneDéplacée = 0;
    };
    void DéfinitDisposition(const Disposition& d) { disposition_ = d; }
    const Disposition& DispositionCourante() const { return disposition_; }

    // --- Colours and marks
    Couleur CouleurMarque = CouleurSystèmeInfoFond;
    Couleur CouleurActive = CouleurSystèmeFenêtre;
    bool EstMarquée(int ligne, int colonne) const;
    // Marks a cell (marking colour) or frees it (active colour).
    void Marque(int ligne, int colonne, bool marquée);
    // The marks of a rectangle at once, painted in one step.
    void MarquePlage(PlageCellules plage, bool marquée);
    // Forgets every mark without painting (the grid's looks were cleared).
    void OublieMarques() { marques_.clear(); }
    // The painting rule of the catalogue layouts for every cell of the grid: marked in column 0,
    // and in the header rows (those of the layout in use, or the first `lignesEnTête`) from
    // column 2; the rest active.
    void PeintSelonLaRègle() { PeintSelonLaRègle(disposition_.lignesEnTête); }
    void PeintSelonLaRègle(int lignesEnTête);

    // --- The box
    const std::string& TexteBoîte() const { return texte_; }
    // The text, from the user's typing or a command; the control is told.
    void DéfinitTexteBoîte(std::string texte);
    // The user's typing, which the control already shows.
    void TexteTapé(std::string texte) { texte_ = std::move(texte); }
    bool BoîteVisible() const { return visible_; }
    int LigneBoîte() const { return ligneBoîte_; }
    int ColonneBoîte() const { return colonneBoîte_; }
    // Writes the box's text into its cell (nothing when the box was never placed).
    void ÉcritBoîte();
    // The box's text becomes that of its cell again.
    void RechargeBoîte();
    // Hides the box; its text stays pending for its cell.
    void MasqueBoîte();

    // Typing not yet saved: set by a character typed into the box and by every change of a
    // cell's text or of the columns that the editing makes.
    bool FichierModifié = false;

    // --- The procedures of the family
    void PositionnementText1();
    void RechercheCelluleAccessible();
    void FlexGrid1_RowColChange();
    void FlexGrid1_LeaveCell();
    void FlexGrid1_Click() { PositionnementText1(); }
    void FlexGrid1_Scroll() { MasqueBoîte(); }
    // The tariff window: a double click on a count cell (column 0, from row 1) places the box
    // there, so that a count can be typed or changed.
    void FlexGrid1_DblClick(int ligne, int colonne);
    void Text1_KeyDown(int touche, int maj);
    // A character typed into the box; true when it is swallowed (not typed).
    bool Text1_KeyPress(char32_t caractère);
    // A key released in the box, the caret where the key has left it.
    void Text1_KeyUp(int touche, int maj, int caret);
    void MnuInsérer_Click();
    void MnuSuprimer_Click();
    // The catalogue window: the tariff's list comes back into the current cell and the box.
    void RetourTarif(const std::string& liste);

    // Characters removed from a pasted text: "§", "£" and the double quote, and in the pipe
    // editor TAB, CR and LF too.
    std::string SansCaractèresRefusés(std::string_view texte) const;

private:
    bool EstCatalogue() const { return genre_ != GenreGrille::Tarif; }
    int DécalageHaut() const { return genre_ == GenreGrille::Tarif ? 5 : 30; }
    // Writes a text into a cell; a change marks the file modified.
    void ÉcritCellule(int ligne, int colonne, const std::string& texte);
    // The box over the current cell, its text from the cell, without the tariff's opening.
    void PlaceBoîteSurCellule();
    bool ColonneModifiable();
    // Whether any cell of the column holds text.
    bool ColonneRemplie(int colonne) const;

    GenreGrille genre_;
    Grille& grille_;
    FenetreGrille& fenêtre_;
    Dialogues& dialogues_;
    Disposition disposition_;
    std::vector<std::vector<char>> marques_;  // [row][column]
    std::string texte_;
    bool visible_ = false;
    int ligneBoîte_ = -1;
    int colonneBoîte_ = -1;
    // The Enter whose formula failed: its release must not write the formula and move on.
    bool entréeÀIgnorer_ = false;
};
