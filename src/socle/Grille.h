#pragma once
// The grid of the suite's windows (results sheet, radiator sheet, summaries, overviews, room
// list, catalogue editors, the lists of Tessivar, Mezzalor and the launcher): the semantics of the
// classic data grid those windows were written for, kept apart from any widget so that what a
// window writes into its grid can be checked without a screen.
//
// - Rows and columns are numbered from 0; the first FixedRows rows and FixedCols columns are
//   fixed: they stay in view when the rest scrolls and the user cannot select them.
// - Every cell holds a text. Resizing keeps the texts of the cells that remain.
// - The current cell (Row, Col) and the selection, from the current cell to (RowSel, ColSel).
//   Setting Row (Col) brings RowSel (ColSel) along, as the control does: set Row and Col first,
//   then RowSel and ColSel to select a range.
// - The "Cell" properties read the current cell and write the current cell, or every selected
//   cell when FillStyle is RemplissageRépété.
// - Column widths and row heights in twips; 0 hides the column or the row, which keeps its texts.
// - Merging: with MergeCells other than FusionJamais, equal, non-empty neighbouring texts of a
//   row allowed to merge (MergeRow) show as one cell, and likewise down a column allowed to merge
//   (MergeCol). Merges never cross the edge between fixed and scrolling cells; a cell merged
//   across a row is not merged down its column.
// - Indexes outside the grid are ignored by the setters and read as an empty text or a default.
//
// Storage is compact: each stored row is one block (a small header, the end offset of each cell,
// then the row's texts end to end; a cell's look is kept apart, only when a window set one), and a
// row that holds nothing (no text, look, height or merging) is not stored at all: a sheet grown to
// half a million rows pays a pointer for each empty one. A write that fits its row's block touches
// that block alone; one that does not takes a larger block once (the room doubles). A row's block
// is given at its first growth room for as many cells as the grid's scrolling rows have reached
// (the grid's width for a row wider than any yet) and the text width they have reached (up to
// 1 KiB), so that rows written cell by cell do not regrow at each cell; the rows a Clear or a smaller row count drops lend their blocks to the rows written
// next (a sheet laid out again at each pass of a calculation allocates nothing the second time).
// A copy of a grid shares its stored rows with the original until one of the two writes into a
// row: that one then takes its own copy of that row alone, so copying a sheet of half a million
// rows costs a pointer for each and neither grid ever sees the other's writes. A row kept apart
// (GardeLigne) is shared the same way by the rows it is laid on (PoseLigne): a section that comes
// back on many rows of a sheet is stored once until one of its rows is written. The grid sends no
// per-cell notification: it gathers what changed and tells its observer once per batch (see
// SurChangement), so a widget over 25 000 rows is refreshed once, not once per write.
#include "socle/Couleur.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// CellAlignment, ColAlignment: the codes the windows write.
constexpr int AlignementGaucheHaut = 0;
constexpr int AlignementGaucheCentre = 1;
constexpr int AlignementGaucheBas = 2;
constexpr int AlignementCentreHaut = 3;
constexpr int AlignementCentreCentre = 4;
constexpr int AlignementCentreBas = 5;
constexpr int AlignementDroiteHaut = 6;
constexpr int AlignementDroiteCentre = 7;
constexpr int AlignementDroiteBas = 8;
constexpr int AlignementGénéral = 9;  // texts left, numbers right, centred vertically

// MergeCells.
constexpr int FusionJamais = 0;
constexpr int FusionLibre = 1;
constexpr int FusionRestreinteLignes = 2;    // down a column only where the cells to the left are equal too
constexpr int FusionRestreinteColonnes = 3;  // across a row only where the cells above are equal too
constexpr int FusionRestreinteTout = 4;      // both restrictions

// FillStyle.
constexpr int RemplissageSimple = 0;   // the Cell properties write the current cell
constexpr int RemplissageRépété = 1;   // ... every cell of the selection

// Sort: rows Row to RowSel (every scrolling row when they are equal), keys Col to ColSel taken
// left to right; rows move whole, looks included; equal keys keep their order.
constexpr int TriAucun = 0;
constexpr int TriGénériqueCroissant = 1;   // numbers by value when both keys read as numbers, else
constexpr int TriGénériqueDécroissant = 2; // as texts; an empty key before any other (ascending)
constexpr int TriNumériqueCroissant = 3;   // the leading number of each key (0 when none)
constexpr int TriNumériqueDécroissant = 4;
constexpr int TriTexteSansCasseCroissant = 5;
constexpr int TriTexteSansCasseDécroissant = 6;
constexpr int TriTexteCroissant = 7;
constexpr int TriTexteDécroissant = 8;

// GridLines.
constexpr int LignesGrilleAucunes = 0;
constexpr int LignesGrillePlates = 1;

// A rectangle of cells, bounds included.
struct PlageCellules {
    int ligne1 = 0;
    int colonne1 = 0;
    int ligne2 = -1;
    int colonne2 = -1;

    bool Vide() const { return ligne2 < ligne1 || colonne2 < colonne1; }
    bool Contient(int ligne, int colonne) const
    {
        return ligne >= ligne1 && ligne <= ligne2 && colonne >= colonne1 && colonne <= colonne2;
    }
    // Grown to hold the other range too (an empty one becomes the other).
    // Always inline: the grid widens its changed range at every row it lays.
    [[gnu::always_inline]] void Étend(const PlageCellules& autre)
    {
        if (Vide()) {
            *this = autre;
            return;
        }
        *this = {std::min(ligne1, autre.ligne1), std::min(colonne1, autre.colonne1), std::max(ligne2, autre.ligne2),
                 std::max(colonne2, autre.colonne2)};
    }
    bool operator==(const PlageCellules&) const = default;
};

// The look a cell shows: its own settings, else the grid's.
struct StyleCellule {
    Couleur fond = 0;
    Couleur texte = 0;
    bool gras = false;
    bool italique = false;
    double taille = 0;   // points
    int alignement = 0;  // never AlignementGénéral: resolved from the text
};

// What changed since the observer last took the changes.
struct ChangementsGrille {
    bool structure = false;  // rows, columns, fixed parts, sizes, merging, grid-wide looks
    PlageCellules cellules;  // cells whose text or look changed (empty when none)
    bool position = false;   // current cell, selection, TopRow or LeftCol
    bool dessin = false;     // Redraw was switched

    bool Aucun() const { return !structure && cellules.Vide() && !position && !dessin; }
};

// The texts of one row, built once and laid whole on other rows (Grille::PoseTextes): a section
// that comes back on many rows of a sheet is formatted once and copied.
class TextesLigne {
public:
    void Écrit(int colonne, std::string_view texte);  // a negative column is ignored
    // Room for `colonnes` columns and `octets` bytes of text, so that a row built column after
    // column is not moved as it grows; the texts are unchanged.
    void Réserve(int colonnes, std::size_t octets);
    // The row made of textes[i] in column colonnes[i], the columns increasing, in one piece: what
    // was there is dropped, and the texts are those that Réserve(colonnesRéservées, octets +
    // octetsEnPlus) and then Écrit of each in turn on an empty row give (`octets` the texts' bytes).
    void Remplit(std::span<const int> colonnes, std::span<const std::string_view> textes, int colonnesRéservées,
                 std::size_t octetsEnPlus);
    std::string_view Texte(int colonne) const;
    int Colonnes() const { return static_cast<int>(fins_.size()); }  // up to the last written

private:
    friend class Grille;
    std::string textes_;                // end to end, as a row of the grid keeps them
    std::vector<std::uint32_t> fins_;
};

// The texts of one stored row of a grid, read in one go (Grille::TextesDeLaLigne): a walk over a
// long sheet reads each row once instead of looking each cell up. Valid until the grid's next
// change, as TexteVue.
class VueTextesLigne {
public:
    // Up to the last cell written: the cells after it are empty.
    int Colonnes() const { return static_cast<int>(nombre_); }
    std::size_t Longueur(int colonne) const
    {
        if (colonne < 0 || static_cast<std::size_t>(colonne) >= nombre_) return 0;
        const auto c = static_cast<std::size_t>(colonne);
        return fins_[c] - (c == 0 ? 0 : fins_[c - 1]);
    }
    std::string_view Texte(int colonne) const
    {
        if (colonne < 0 || static_cast<std::size_t>(colonne) >= nombre_) return {};
        const auto c = static_cast<std::size_t>(colonne);
        const std::uint32_t début = c == 0 ? 0 : fins_[c - 1];
        return {textes_ + début, fins_[c] - début};
    }

private:
    friend class Grille;
    const char* textes_ = nullptr;
    const std::uint32_t* fins_ = nullptr;
    std::size_t nombre_ = 0;
};

// The font a cell shows (the part of its look a measure of its text needs).
struct PoliceCellule {
    double taille = 0;  // points
    bool gras = false;
    bool italique = false;
    bool operator==(const PoliceCellule&) const = default;
};

class Grille {
public:
    // A new grid: 2 rows and 2 columns, one fixed row and one fixed column, like a new control.
    Grille();

    // --- Rows and columns
    int Rows() const { return static_cast<int>(lignes_.size()); }
    void SetRows(int n);  // keeps the texts of the rows that remain; FixedRows follows if larger
    int Cols() const { return static_cast<int>(colonnes_.size()); }
    void SetCols(int n);
    int FixedRows() const { return lignesFixes_; }
    void SetFixedRows(int n);  // 0 to Rows
    int FixedCols() const { return colonnesFixes_; }
    void SetFixedCols(int n);

    // --- Texts
    std::string TextMatrix(int ligne, int colonne) const;
    void SetTextMatrix(int ligne, int colonne, std::string_view texte);
    // Valid until the next change. Inline: the calculation's phases read millions of cells.
    std::string_view TexteVue(int ligne, int colonne) const
    {
        if (!Dedans(ligne, colonne)) return {};
        const BlocLigne* l = lignes_[static_cast<std::size_t>(ligne)].n;
        const auto c = static_cast<std::uint32_t>(colonne);
        if (l == nullptr || c >= l->nombre) return {};
        const std::uint32_t* fins = l->Fins();
        const std::uint32_t début = c == 0 ? 0 : fins[c - 1];
        return {l->Textes() + début, fins[c] - début};
    }
    // False for a row nothing was written into (no text, look or height: a row not stored), so
    // that a walk of a long sheet passes it without reading its cells one by one.
    bool LigneÉcrite(int ligne) const
    {
        return ligne >= 0 && ligne < Rows() && lignes_[static_cast<std::size_t>(ligne)].n != nullptr;
    }
    // One past the last stored row (0 when none is): every row from there on is one LigneÉcrite
    // tells false. Told from the table of rows alone, several entries a step: a results sheet is
    // given hundreds of thousands of rows past its last result.
    int FinLignesStockées() const;
    // Whether both grids keep the row in one same stored block (copies sharing it, neither having
    // written it since) or neither stores it: it then holds the same texts, looks, height and
    // merging in both. Told from the two tables of rows alone, without reading the row (false for
    // a row outside either grid).
    bool PartageLaLigne(const Grille& autre, int ligne) const
    {
        return ligne >= 0 && ligne < Rows() && ligne < autre.Rows() &&
               lignes_[static_cast<std::size_t>(ligne)].n == autre.lignes_[static_cast<std::size_t>(ligne)].n;
    }
    // The stored block a row holds, as a number (its address, which a long walk may ask the
    // processor to fetch ahead): two rows (of this grid, or of grids sharing their rows) give the
    // same number exactly when they keep one same block, and then hold the same texts, looks,
    // height and merging; 0 for a row not stored or outside the grid. Told from the table of rows
    // alone. Valid until the next change (a block given up may be taken again), or for as long as a
    // LigneGardée of that block holds it (no other block then takes its address).
    std::uintptr_t BlocDeLaLigne(int ligne) const
    {
        if (ligne < 0 || ligne >= Rows()) return 0;
        return reinterpret_cast<std::uintptr_t>(lignes_[static_cast<std::size_t>(ligne)].n);
    }
    // The texts of a row in one go, each as TexteVue reads it (a row outside the grid holds none).
    // Always inline: the supply reads a row at each section it lays, from a function too long for
    // the compiler to inline it there of its own accord.
    [[gnu::always_inline]] VueTextesLigne TextesDeLaLigne(int ligne) const
    {
        if (ligne < 0 || ligne >= Rows()) return {};
        return Vue(LigneLue(ligne));
    }
    // Calls lire(ligne, textes) for each stored row from première to dernière, in order, the
    // storage of the next rows fetched meanwhile: the way to read a long sheet whole, row by row
    // (rows never written are passed: they hold no text).
    template <typename Lire> void LitLignesÉcrites(int première, int dernière, Lire&& lire) const
    {
        première = std::max(première, 0);
        dernière = std::min(dernière, Rows() - 1);
        // A row is one block: its header is asked for well ahead, the rest of it (its ends, then
        // its texts) a few rows ahead, once the header has come.
        constexpr int AvanceLigne = 32;
        constexpr int AvanceTextes = 10;
        for (int r = première; r <= dernière; ++r) {
            if (r + AvanceLigne <= dernière) {
                if (const BlocLigne* n = lignes_[static_cast<std::size_t>(r + AvanceLigne)].n) __builtin_prefetch(n);
            }
            if (r + AvanceTextes <= dernière) {
                if (const BlocLigne* n = lignes_[static_cast<std::size_t>(r + AvanceTextes)].n) {
                    __builtin_prefetch(n->Fins() + 8);
                    __builtin_prefetch(n->Textes());
                }
            }
            const BlocLigne* n = lignes_[static_cast<std::size_t>(r)].n;
            if (n == nullptr) continue;
            lire(r, Vue(n));
        }
    }
    // Writes each non-empty text of textes at its column of the row, as SetTextMatrix on each
    // would; on a row that holds no text yet, in one copy.
    void PoseTextes(int ligne, const TextesLigne& textes);
    // A row's texts kept as they stand (see LigneGardée; empty for a row outside the grid).
    class LigneGardée;
    LigneGardée GardeLigne(int ligne) const;
    // Lays the kept texts on the row as PoseTextes would. On a row not stored yet, when the kept
    // row holds nothing but texts that fit the grid's columns, the row shares the kept block: no
    // copy, no allocation; the first write into either copies it (as between copies of a grid).
    void PoseLigne(int ligne, const LigneGardée& gardée);
    // When the row keeps the very block `avant` holds (BlocDeLaLigne), it is given the texts of
    // `après` as SetTextMatrix of each cell whose text differs would give them, in column order
    // (texts, the cells told changed, the grid's width), and true; false, and nothing done, when
    // it keeps another block. A row written the same way as another that held the same block
    // takes that row's result so: when both blocks hold texts alone that fit the grid's columns
    // (and `après` reaches as far as `avant`), the row shares `après`'s block, with no copy and no
    // allocation, as PoseLigne shares it; else its cells are written one by one.
    bool RemplaceLigne(int ligne, const LigneGardée& avant, const LigneGardée& après);
    // The same, the two kept rows compared once for all the rows given the result (see
    // Réécriture); a grid whose columns changed since compares them again.
    class Réécriture;
    Réécriture PrépareRéécriture(LigneGardée avant, LigneGardée après) const;
    bool RemplaceLigne(int ligne, const Réécriture& réécriture);
    // Makes the stored rows whose whole content is equal (texts and how they are split into
    // cells, cell looks, height, merging; never the spare room of their blocks) share one block,
    // the blocks only they held freed (not kept to lend): a finished sheet that repeats a
    // section's row on every path through it keeps each distinct row once. Each row's texts are
    // hashed once and rows of equal hashes compared whole. Nothing the grid shows changes, so the
    // version does not grow and no cell is told changed (an observer's copy stays right; a copy
    // taken before keeps its own blocks). The first write into one of those rows copies that row
    // alone. Rows not stored stay so, and a stored row emptied stays stored. Gives the number of
    // rows that took another's block.
    std::size_t PartageLignesÉgales();
    std::string TextArray(int index) const;                   // index = row × Cols + column
    void SetTextArray(int index, std::string_view texte);
    std::string Text() const;                 // the current cell
    void SetText(std::string_view texte);     // the current cell, or the selection (FillStyle)
    void Clear();                             // every text and every cell look; sizes stay
    // Gives up every row (a row the grid held alone is freed, and so are the rows it kept to lend)
    // and leaves no row, keeping the room of its table of rows: a grid copied into this one next
    // takes no new memory for that table, which for a long sheet is megabytes the system would
    // hand out page by page.
    void LibèreLignesEnGardantLaPlace();
    // Inserts a row at index (at the end when index is -1) whose columns from 0 take the parts
    // of texte split at each TAB. False when index is outside 0 to Rows.
    bool AddItem(std::string_view texte, int index = -1);
    // Removes a scrolling row. False for a fixed row or an index outside the grid.
    bool RemoveItem(int index);
    // Removes these scrolling rows (indices in increasing order) in one pass, as RemoveItem on each
    // from the last would. False, and nothing removed, when one is fixed or outside the grid.
    bool RemoveItems(const std::vector<int>& indices);

    // --- A run of a row's cells written at once
    // Writes textes[i] at colonnes[i] of the row, each text as it stands at the call (one read
    // from this very row included), as SetTextMatrix on each in order would (texts,
    // the cells told changed, the grid's width, a row shared with a copy or not stored yet, columns
    // outside the grid ignored), the row rebuilt once instead of moved cell by cell. The pairs
    // beyond the shorter of the two are ignored; columns not in strictly increasing order, or a
    // text read from this very row, are written cell by cell. The observer is called after the
    // whole run, not after its first cell.
    void ÉcritTextes(int ligne, std::span<const int> colonnes, std::span<const std::string_view> textes);

    // --- Current cell and selection
    int Row() const { return ligne_; }
    void SetRow(int ligne);  // RowSel follows
    int Col() const { return colonne_; }
    void SetCol(int colonne);  // ColSel follows
    int RowSel() const { return ligneSél_; }
    void SetRowSel(int ligne);
    int ColSel() const { return colonneSél_; }
    void SetColSel(int colonne);
    PlageCellules Sélection() const;  // from the current cell to (RowSel, ColSel), ordered
    int TopRow() const { return ligneHaut_; }
    void SetTopRow(int ligne);  // first scrolling row shown
    int LeftCol() const { return colonneGauche_; }
    void SetLeftCol(int colonne);

    // --- Sizes, in twips. A negative value gives back the default size.
    int ColWidth(int colonne) const;
    void SetColWidth(int colonne, int twips);
    int RowHeight(int ligne) const;
    void SetRowHeight(int ligne, int twips);
    int LargeurColonneDéfaut() const;  // follow the grid's font size
    int HauteurLigneDéfaut() const;
    bool ColonneMasquée(int colonne) const { return ColWidth(colonne) == 0; }
    bool LigneMasquée(int ligne) const { return RowHeight(ligne) == 0; }

    // --- Looks of the current cell (or of the selection, FillStyle). A colour never set reads 0,
    // as the control answers; Style() gives what the cell shows.
    int FillStyle() const { return remplissage_; }
    void SetFillStyle(int style);
    Couleur CellBackColor() const;
    void SetCellBackColor(Couleur couleur);
    Couleur CellForeColor() const;
    void SetCellForeColor(Couleur couleur);
    bool CellFontBold() const;
    void SetCellFontBold(bool gras);
    bool CellFontItalic() const;
    void SetCellFontItalic(bool italique);
    double CellFontSize() const;  // points
    void SetCellFontSize(double points);
    int CellAlignment() const;  // the cell's, else its column's
    void SetCellAlignment(int alignement);
    int ColAlignment(int colonne) const;
    void SetColAlignment(int colonne, int alignement);
    StyleCellule Style(int ligne, int colonne) const;
    // The font part of Style, without reading the text for the alignment.
    PoliceCellule Police(int ligne, int colonne) const;
    // Whether a cell of the row was given a look of its own (a row outside the grid has none): a
    // walk over a long sheet takes the grid's look for every cell of a row without any, instead of
    // looking each cell up.
    bool LigneAvecApparences(int ligne) const
    {
        if (ligne < 0 || ligne >= Rows()) return false;
        const BlocLigne* l = LigneLue(ligne);
        return l != nullptr && !l->SansFormats();
    }
    bool EstFixe(int ligne, int colonne) const { return ligne < lignesFixes_ || colonne < colonnesFixes_; }

    // --- Looks of the whole grid
    Couleur BackColor() const { return fond_; }
    void SetBackColor(Couleur c);
    Couleur ForeColor() const { return texte_; }
    void SetForeColor(Couleur c);
    Couleur BackColorFixed() const { return fondFixe_; }
    void SetBackColorFixed(Couleur c);
    Couleur ForeColorFixed() const { return texteFixe_; }
    void SetForeColorFixed(Couleur c);
    Couleur BackColorSel() const { return fondSél_; }
    void SetBackColorSel(Couleur c);
    Couleur ForeColorSel() const { return texteSél_; }
    void SetForeColorSel(Couleur c);
    Couleur BackColorBkg() const { return fondVide_; }  // the area beyond the last cells
    void SetBackColorBkg(Couleur c);
    int GridLines() const { return lignesGrille_; }
    void SetGridLines(int style);
    bool FocusRect() const { return cadreCourant_; }  // frame around the current cell
    void SetFocusRect(bool montré);
    bool WordWrap() const { return retourLigne_; }
    void SetWordWrap(bool actif);
    const std::string& FontName() const { return police_; }  // empty: the desktop's font
    void SetFontName(std::string_view nom);
    double FontSize() const { return taillePolice_; }
    void SetFontSize(double points);

    // --- Merging
    int MergeCells() const { return modeFusion_; }
    void SetMergeCells(int mode);
    bool MergeRow(int ligne) const;
    void SetMergeRow(int ligne, bool fusion);
    bool MergeCol(int colonne) const;
    void SetMergeCol(int colonne, bool fusion);
    // The merged cells that lie in zone, each clipped to it (single cells are not listed).
    std::vector<PlageCellules> PlagesFusionnées(PlageCellules zone) const;

    void Sort(int mode);

    // --- Drawing and observers
    bool Redraw() const { return redessin_; }
    void SetRedraw(bool actif);
    // rappel is called once when changes start to gather (and when Redraw is switched), never
    // while Redraw is off; the observer then takes them with PrendreChangements, typically on the
    // next pass of its event loop. One observer, which starts from the grid as it stands (what
    // was gathered before is dropped); an empty function removes it.
    void SurChangement(std::function<void()> rappel);
    ChangementsGrille PrendreChangements();
    std::uint64_t Version() const { return version_; }  // grows at every change

private:
    struct FormatCellule {
        std::uint32_t colonne = 0;
        std::uint8_t présents = 0;  // which of the fields below were set
        std::uint8_t alignement = 0;
        bool gras = false;
        bool italique = false;
        float taille = 0;
        Couleur fond = 0;
        Couleur texte = 0;
        bool operator==(const FormatCellule&) const = default;
    };
    struct Colonne {
        std::int32_t largeur = -1;
        std::uint8_t alignement = AlignementGénéral;
        bool fusion = false;
    };

    // A stored row in one block: this header, then the end of each cell's text (room for
    // placeFins), then the texts end to end (room for placeTextes). The ends go up to the last cell
    // written: the cells after it are empty (a row of titles in its first columns costs nothing for
    // the sixty columns of a sheet). A write that fits the room touches this block alone; one that
    // does not takes a larger block once. The count of holders comes first, in the cache line the
    // row's writes touch (copies of a grid share their rows).
    struct BlocLigne {
        std::atomic<std::uint32_t> détenteurs{1};
        std::uint32_t nombre = 0;       // cells up to the last written (0 when the row holds no text)
        std::uint32_t longueur = 0;     // bytes of text
        std::uint32_t placeFins = 0;
        std::uint32_t placeTextes = 0;
        std::int32_t hauteur = -1;      // twips, -1: default
        bool fusion = false;
        std::vector<FormatCellule>* formats = nullptr;  // by column, only cells whose look was set (rare)

        std::uint32_t* Fins() { return reinterpret_cast<std::uint32_t*>(this + 1); }
        const std::uint32_t* Fins() const { return reinterpret_cast<const std::uint32_t*>(this + 1); }
        char* Textes() { return reinterpret_cast<char*>(Fins() + placeFins); }
        const char* Textes() const { return reinterpret_cast<const char*>(Fins() + placeFins); }
        bool SansFormats() const { return formats == nullptr || formats->empty(); }
    };
    static_assert(alignof(BlocLigne) >= alignof(std::uint32_t));
    // A block of that room, its header as a new row's (its formats none).
    static BlocLigne* NouveauBloc(std::uint32_t placeFins, std::uint32_t placeTextes);
    static void LibèreBloc(BlocLigne* bloc);
    struct LibèreBlocLigne {
        void operator()(BlocLigne* bloc) const { LibèreBloc(bloc); }
    };
    using BlocPossédé = std::unique_ptr<BlocLigne, LibèreBlocLigne>;

    // A stored row (null: a row that holds nothing). Copied with the grid, it is shared, not
    // duplicated: a grid writes only into a row it holds alone (LigneÀÉcrire sees to it).
    struct LigneStockée {
        BlocLigne* n = nullptr;
        LigneStockée() = default;
        explicit LigneStockée(BlocPossédé bloc) : n(bloc.release()) {}
        LigneStockée(const LigneStockée& o) noexcept : n(o.n)
        {
            if (n != nullptr) n->détenteurs.fetch_add(1, std::memory_order_relaxed);
        }
        LigneStockée& operator=(const LigneStockée& o) noexcept
        {
            // The same row already (a copy written over a copy it shares its rows with): neither
            // its block nor its count of holders is touched.
            if (n == o.n) return *this;
            LigneStockée copie(o);
            std::swap(n, copie.n);
            return *this;
        }
        LigneStockée(LigneStockée&& o) noexcept : n(o.n) { o.n = nullptr; }
        LigneStockée& operator=(LigneStockée&& o) noexcept
        {
            std::swap(n, o.n);
            return *this;
        }
        // A row not stored costs one test (a shrinking results sheet drops hundreds of thousands).
        ~LigneStockée()
        {
            if (n != nullptr) Retire();
        }
        // Another grid holds this row too.
        bool Partagée() const { return n != nullptr && n->détenteurs.load(std::memory_order_acquire) > 1; }
        // Given up by this grid: the block, whole, when this grid held it alone (null when the
        // row was empty or other grids keep it).
        BlocPossédé Retire()
        {
            BlocLigne* bloc = n;
            n = nullptr;
            if (bloc == nullptr || bloc->détenteurs.fetch_sub(1, std::memory_order_acq_rel) != 1) return nullptr;
            bloc->détenteurs.store(1, std::memory_order_relaxed);
            return BlocPossédé(bloc);
        }
    };
    // The rows the grid dropped (cleared or cut off), emptied, their room kept: a row written
    // after takes one before asking for new storage. Not copied with the grid.
    struct RéserveLignes {
        std::vector<BlocPossédé> lignes;
        RéserveLignes() = default;
        RéserveLignes(const RéserveLignes&) {}
        RéserveLignes& operator=(const RéserveLignes&) { return *this; }
        RéserveLignes(RéserveLignes&&) noexcept = default;
        RéserveLignes& operator=(RéserveLignes&&) noexcept = default;
    };
    void Range(LigneStockée& ligne);
    // A block given up by every row, emptied and kept to lend (null: nothing to keep).
    void RangeBloc(BlocPossédé bloc);
    // The whole content of a stored row, its spare room aside; the hash of its texts.
    static bool MêmeContenu(const BlocLigne& a, const BlocLigne& b);
    // A count of cells from the first whose texts are the same in both rows (those in front of
    // the first cell whose place or bytes differ: the first cell that differs comes after them).
    static int CellulesÉgalesEnTête(const BlocLigne& a, const BlocLigne& b);
    static std::uint64_t HacheContenu(const BlocLigne& l);
    // An empty row's block with at least that room: one the grid dropped, else a new one.
    BlocPossédé BlocVide(std::uint32_t placeFins, std::uint32_t placeTextes);
    // The row made ready for placeFins ends and placeTextes bytes of text, held by this grid alone:
    // its block when it has the room, else a block with the room a growing row is given.
    void Agrandit(LigneStockée& stockée, std::uint32_t placeFins, std::uint32_t placeTextes);
    // The room the ends of a row growing to `nombre` cells are given: the grid's width at once.
    std::uint32_t PlaceFinsPour(std::size_t nombre) const;
    // The room the texts of a row growing to `taille` bytes are given, from `place`.
    std::uint32_t PlaceTextesPour(std::size_t taille, std::uint32_t place) const;
    // A row as stored (null for a row never written).
    const BlocLigne* LigneLue(int ligne) const { return lignes_[static_cast<std::size_t>(ligne)].n; }
    [[gnu::always_inline]] VueTextesLigne Vue(const BlocLigne* l) const
    {
        VueTextesLigne vue;
        if (l == nullptr) return vue;
        vue.textes_ = l->Textes();
        vue.fins_ = l->Fins();
        // A row keeps no text past the grid's last column (SetCols cuts them off).
        vue.nombre_ = std::min<std::size_t>(l->nombre, colonnes_.size());
        return vue;
    }
    // The row to write into, held by this grid alone (a row shared with a copy is copied first,
    // a row never written is given a block).
    LigneStockée& LigneÀÉcrire(int ligne);
    // PoseTextes of texts read in one go (a TextesLigne's or a kept row's).
    void PoseVue(int ligne, const VueTextesLigne& t);

    bool Dedans(int ligne, int colonne) const
    {
        return ligne >= 0 && ligne < Rows() && colonne >= 0 && colonne < Cols();
    }
    // Writes a cell's text into a row held by this grid alone, or not stored yet (a row given
    // nothing but an empty text stays unstored).
    void ÉcrireTexte(LigneStockée& l, int colonne, std::string_view texte, bool fixe);
    template <typename Formats> static auto ChercheFormat(Formats& formats, int colonne);
    const FormatCellule* Format(int ligne, int colonne) const;
    FormatCellule& FormatÀÉcrire(int ligne, int colonne);
    template <typename Écrire> void ÉcrireFormat(Écrire écrire);
    bool FusionneÀDroite(int ligne, int colonne) const;
    bool FusionneEnBas(int ligne, int colonne) const;
    bool DansFusionHorizontale(int ligne, int colonne) const;
    void RamenerPosition();

    void Changé(bool structure);
    // Always inline, with the count of changes: a pass of a calculation lays a million rows.
    [[gnu::always_inline]] void CellulesChangées(int ligne1, int colonne1, int ligne2, int colonne2)
    {
        enAttente_.cellules.Étend({ligne1, colonne1, ligne2, colonne2});
        Avertir();
    }
    void PositionChangée();
    [[gnu::always_inline]] void Avertir()
    {
        ++version_;
        if (rappel_ && redessin_ && !averti_) AvertitObservateur();
    }
    void AvertitObservateur();

    std::vector<LigneStockée> lignes_;
    RéserveLignes réserve_;
    std::size_t largeurLignes_ = 0;  // the longest text a scrolling row held, whatever it holds now
    std::size_t colonnesLignes_ = 0;  // the most cells a scrolling row reached, likewise
    // A scrolling row written: the widest yet, in text and in cells, is the room the next rows
    // are given at their first growth.
    void RetientLargeur(std::size_t longueur, std::size_t nombre)
    {
        largeurLignes_ = std::max(largeurLignes_, longueur);
        colonnesLignes_ = std::max(colonnesLignes_, nombre);
    }
    std::vector<Colonne> colonnes_;
    int lignesFixes_ = 1;
    int colonnesFixes_ = 1;
    int ligne_ = 1;
    int colonne_ = 1;
    int ligneSél_ = 1;
    int colonneSél_ = 1;
    int ligneHaut_ = 1;
    int colonneGauche_ = 1;
    int remplissage_ = RemplissageSimple;
    int modeFusion_ = FusionJamais;
    Couleur fond_;
    Couleur texte_;
    Couleur fondFixe_;
    Couleur texteFixe_;
    Couleur fondSél_;
    Couleur texteSél_;
    Couleur fondVide_;
    int lignesGrille_ = LignesGrillePlates;
    bool cadreCourant_ = true;
    bool retourLigne_ = false;
    std::string police_;
    double taillePolice_ = 8.25;
    bool redessin_ = true;

    std::function<void()> rappel_;
    ChangementsGrille enAttente_;
    bool averti_ = false;
    std::uint64_t version_ = 0;
};

// The texts of a stored row as they stood when the grid was asked for them (Grille::GardeLigne),
// held with the row's block itself: a section that comes back on many rows of a sheet is laid
// once and its row shared by the others (Grille::PoseLigne) until one of them is written. Writes
// into the grid never show here: a written row that a kept one shares is copied first.
class Grille::LigneGardée {
public:
    // Empty when the row held no text.
    bool Vide() const { return ligne_.n == nullptr || ligne_.n->longueur == 0; }
    VueTextesLigne Textes() const
    {
        VueTextesLigne vue;
        if (Vide()) return vue;
        vue.textes_ = ligne_.n->Textes();
        vue.fins_ = ligne_.n->Fins();
        vue.nombre_ = ligne_.n->nombre;
        return vue;
    }
    std::string_view Texte(int colonne) const { return Textes().Texte(colonne); }

private:
    friend class Grille;
    LigneStockée ligne_;
    // Found once when the row is kept (a kept block never changes: a grid copies a block others
    // hold before writing into it), for each row it is laid on: its first cell holding a text,
    // and whether it holds texts alone (no height, merging or look), which alone are shared.
    std::int32_t première_ = 0;
    bool textesSeuls_ = false;
};

// A row kept before its writes and the same row after them, compared once (Grille::
// PrépareRéécriture): what writing each cell that differs would tell and leave, so that each row
// still keeping the first block is given the second without comparing them again.
class Grille::Réécriture {
public:
    const LigneGardée& Avant() const { return avant_; }
    const LigneGardée& Après() const { return après_; }

private:
    friend class Grille;
    LigneGardée avant_, après_;
    std::size_t colonnes_ = 0;  // of the grid it was prepared for
    bool partageable_ = false;  // the result's block can be shared (else cell by cell)
    int première_ = -1, dernière_ = -1;  // the cells that differ (none: -1)
    std::size_t longueurMaxi_ = 0, nombreMaxi_ = 0;  // the longest the row grows through the writes
};
