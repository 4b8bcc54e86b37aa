#pragma once
// The room list of `Frm_ListeLocaux`: the rooms read from a heat-loss file or a heat-loss study,
// or typed in the panel, each with its temperature and heat loss, from which the engineer gives a
// room to a radiator cell. A room given to a cell is hidden from the list and remembers the cell
// by its link text.
//
// The list is numbered as the window's grid shows it: row 0 is the header, rows 1 and up the
// rooms, and the last row is always an empty row (all four texts empty) below the last room.
// Columns: 0 room name, 1 temperature (°C), 2 heat loss (W), 3 the link text, never shown.
// Texts are kept as read or typed; a heat loss imported with no-break spaces between its
// thousands keeps them here and loses them only when it is compared with or copied into the panel.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A room as the list and the panel's first three fields hold it.
struct Local {
    std::string nom;           // "Local"
    std::string température;   // "Température", °C
    std::string déperditions;  // "Sondrivel", W
    friend bool operator==(const Local&, const Local&) = default;
};

// A room row of the list.
struct LigneLocal {
    Local local;
    std::string lien;      // the cell the room was last given to, "" when never given
    bool masquée = false;  // given to a cell: the row shows with height 0
    friend bool operator==(const LigneLocal&, const LigneLocal&) = default;
};

constexpr int ColonneLocal = 0;
constexpr int ColonneTempérature = 1;
constexpr int ColonneDéperditions = 2;
constexpr int ColonneLien = 3;
constexpr int NombreColonnesListe = 4;

// The header row.
inline constexpr std::array<std::string_view, 3> EntêtesListeLocaux = {"Local", "Température", "Sondrivel"};

// The link text of a cell: "X=" + its column on four digits + ";Y=" + its row on four digits
// (column 12, row 7 gives "X=0012;Y=0007").
std::string LienCellule(int colonne, int ligne);

// The text without its no-break spaces (U+00A0).
std::string SansEspacesInsécables(std::string_view texte);

// Whether a text reads as a number for the sort: blanks around it, a sign, digits (thousands may
// be grouped by a no-break space or a blank), a "." or "," and an exponent; nothing else.
bool EstNombreTri(std::string_view texte);

// The order of the list's sort: two texts that read as numbers compare by value, any other two
// as texts (by character). True when `a` comes before `b`.
bool AvantDansListeLocaux(std::string_view a, std::string_view b);

class ListeLocaux {
public:
    // A fresh list: the header row and the empty last row.
    ListeLocaux();

    // --- What the grid shows
    int Rows() const { return static_cast<int>(lignes_.size()) + 1; }
    // The text of a cell: the header texts in row 0 (column 3 has none); "" outside the list.
    std::string TextMatrix(int ligne, int colonne) const;
    // Rows 1 and up; row 0 and rows outside the list read as an empty visible row.
    const LigneLocal& Ligne(int ligne) const;
    bool LigneMasquée(int ligne) const { return Ligne(ligne).masquée; }
    // The room rows, the empty last row not included.
    int NombreLocaux() const { return Rows() - 2; }
    // Whether a row is one of rows 1 to the last (the empty last row included): a row a click
    // may give to a cell.
    bool EstLigneDeLocal(int ligne) const { return ligne >= 1 && ligne < Rows(); }

    // The column the list is sorted by when the panel files a room: the grid's current column,
    // column 2 after a list is read or imported; a click on the list makes the clicked column
    // current.
    int ColonneCourante() const { return colonneCourante_; }
    void ChoisitColonneCourante(int colonne);

    // --- Filling
    // Every row dropped: the header and the empty last row remain.
    void Efface();
    // The rooms of a heat-loss study, in the study's order, visible, without link.
    void RemplaceParÉtude(std::vector<Local> locaux);
    // The rooms of a heat-loss file: visible, without link, sorted by heat loss (AvantDansListeLocaux),
    // rooms of equal heat loss in file order.
    void RemplaceParListe(std::vector<Local> locaux);

    // --- Matching with the panel and the current cell
    // The first row (from 1, the empty last row included) whose three texts equal the panel's,
    // the heat loss taken without its no-break spaces, and, when `lien` is given, whose link
    // text equals it; 0 when there is none.
    int ChercheLocal(const Local& panneau, const std::string* lien = nullptr) const;
    // When the window becomes active for a cell: the row of the room the cell holds (its panel
    // texts and its link text) shows again. Returns the row shown, 0 when none matched.
    int MontreLocalDeCellule(const Local& panneau, const std::string& lien);
    // `AjoutePièce`: files the panel's room under the current cell. Nothing when one of the
    // three texts is blank. The row of that room and cell, when there is one, is hidden;
    // otherwise the room is written into the empty last row with the link, hidden, the rooms are
    // sorted by the current column and a new empty last row is added. Returns true when the
    // list changed.
    bool AjoutePièce(const Local& panneau, const std::string& lien);
    // Shows a row again (a room taken back from a cell); false when it was visible already.
    bool MontreLigne(int ligne);
    // Gives row `ligne` to the cell of `lien`: writes the link and hides the row.
    void DonneLigne(int ligne, const std::string& lien);

private:
    void Trie(int colonne);

    std::vector<LigneLocal> lignes_;  // rows 1 and up, the empty last row included
    int colonneCourante_ = ColonneDéperditions;
};

// --- Sizes of the window, in twips

// Measures a text in the room list's font, in twips; `gras` for the header's bold texts.
using MesureTexte = std::function<int(std::string_view texte, bool gras)>;

struct TaillesListeLocaux {
    std::array<int, NombreColonnesListe> largeurColonnes = {2340, 1200, 1200, 0};
    int largeurGrille = 4800;
    int hauteurGrille = 1500;
    int largeurFenêtre = 4900;
    int hauteurFenêtre = 3000;
    bool margeDéfilement = false;  // the room of a vertical scroll bar was added
};

// The widths set by a study import: columns 1 and 2 get 1200; column 0 the larger of its width
// and 1.07 × its widest text (the header included), rounded to a twip; the grid the sum of the
// three columns + 60; the window the grid + 100.
void LargeursAprèsImport(const ListeLocaux& liste, const MesureTexte& mesure, TaillesListeLocaux& tailles);

// `Dimensionnement`, given the height of a visible row and the tallest the grid may be (the
// screen's room): the grid's height is the rows' heights (hidden rows count 0) + one row, at most
// `hauteurMax`, the window's 1500 more. Columns 0 to 2 widen to fit their texts (+300 for the
// header's, +100 for a room's) and never shrink here. A list taller than the grid makes the grid
// 300 wider, once, for its scroll bar. Column 0 then fills the grid beside columns 1 and 2 (+60)
// and the scroll bar; the grid widens instead when column 0 would be narrower than its texts. The
// window is the grid + 100 wide.
void Dimensionnement(const ListeLocaux& liste, const MesureTexte& mesure, int hauteurLigne, int hauteurMax,
                     TaillesListeLocaux& tailles);
