#include "socle/Grille.h"
#include "socle/EtatGrille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Every allocation of this test binary is counted, for the tests that check the grid keeps a
// row's storage instead of growing it text by text.
namespace {
std::atomic<std::size_t> allocationsFaites{0};
std::atomic<std::size_t> octetsAlloués{0};
}  // namespace

void* operator new(std::size_t taille)
{
    allocationsFaites.fetch_add(1, std::memory_order_relaxed);
    octetsAlloués.fetch_add(taille, std::memory_order_relaxed);
    if (void* p = std::malloc(taille == 0 ? 1 : taille)) return p;
    throw std::bad_alloc();
}
// Out of line, so that the compiler pairs these with the operator new above and not with free().
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The allocations made during its life.
class CompteAllocations {
public:
    std::size_t Nombre() const { return allocationsFaites.load(std::memory_order_relaxed) - départ_; }
    std::size_t Octets() const { return octetsAlloués.load(std::memory_order_relaxed) - octetsDépart_; }

private:
    std::size_t départ_ = allocationsFaites.load(std::memory_order_relaxed);
    std::size_t octetsDépart_ = octetsAlloués.load(std::memory_order_relaxed);
};

// A row of a results sheet as the calculation writes it: forty numbers, cell after cell from the left.
void ÉcritQuaranteNombres(Grille& g, int ligne)
{
    for (int c = 1; c <= 40; ++c) g.SetTextMatrix(ligne, c, "12345.678");
}

// A sheet of sixty columns whose first row is written, the width the next rows are given.
Grille FeuilleAPremièreLigneÉcrite(int lignes)
{
    Grille g;
    g.SetCols(60);
    g.SetRows(lignes);
    ÉcritQuaranteNombres(g, 1);
    return g;
}

std::string Numéro(int i, int j)
{
    std::string t = std::to_string(i);
    t += ',';
    t.append(std::to_string(j));
    return t;
}

// A grid of r × c whose cell (i, j) holds "i,j".
Grille GrilleNumérotée(int lignes, int colonnes)
{
    Grille g;
    g.SetRows(lignes);
    g.SetCols(colonnes);
    for (int i = 0; i < lignes; ++i) {
        for (int j = 0; j < colonnes; ++j) g.SetTextMatrix(i, j, Numéro(i, j));
    }
    return g;
}

std::vector<std::string> Colonne(const Grille& g, int colonne)
{
    std::vector<std::string> textes;
    for (int r = 0; r < g.Rows(); ++r) textes.push_back(g.TextMatrix(r, colonne));
    return textes;
}

}  // namespace

TEST(Grille, NouvelleGrilleCommeUnControleNeuf)
{
    const Grille g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(g.TextMatrix(1, 1), "");
}

TEST(Grille, RedimensionnerGardeLesTextesRestants)
{
    Grille g = GrilleNumérotée(3, 4);
    g.SetRows(5);
    g.SetCols(6);
    EXPECT_EQ(g.TextMatrix(2, 3), "2,3");
    EXPECT_EQ(g.TextMatrix(0, 0), "0,0");
    EXPECT_EQ(g.TextMatrix(2, 5), "");
    EXPECT_EQ(g.TextMatrix(4, 0), "");

    g.SetCols(2);
    g.SetRows(2);
    EXPECT_EQ(g.TextMatrix(1, 1), "1,1");
    EXPECT_EQ(g.TextMatrix(0, 0), "0,0");
    // What was cut off does not come back when the grid grows again.
    g.SetCols(4);
    g.SetRows(3);
    EXPECT_EQ(g.TextMatrix(1, 2), "");
    EXPECT_EQ(g.TextMatrix(2, 0), "");
    EXPECT_EQ(g.TextMatrix(1, 1), "1,1");

    // Rewriting a cell in the middle of a row leaves its neighbours alone.
    g.SetTextMatrix(1, 1, "un texte plus long, accentué");
    g.SetTextMatrix(1, 0, "");
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(g.TextMatrix(1, 1), "un texte plus long, accentué");
    EXPECT_EQ(g.TextMatrix(1, 2), "");
    EXPECT_EQ(g.TextMatrix(0, 1), "0,1");
}

TEST(Grille, IndexHorsGrilleIgnorés)
{
    Grille g = GrilleNumérotée(3, 3);
    g.SetTextMatrix(3, 0, "x");
    g.SetTextMatrix(0, -1, "x");
    g.SetRow(7);
    g.SetColWidth(9, 100);
    EXPECT_EQ(g.TextMatrix(3, 0), "");
    EXPECT_EQ(g.TextMatrix(-1, 0), "");
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.ColWidth(9), 0);
}

TEST(Grille, TextArrayParcourtLesLignes)
{
    Grille g;
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetCols(1);
    g.SetRows(1);
    // The catalogue buffer: one column, one field a row, the row count raised as fields come.
    for (int k = 0; k < 3; ++k) {
        g.SetTextArray(k, "champ " + std::to_string(k));
        g.SetRows(g.Rows() + 1);
    }
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, 0), "champ 2");
    EXPECT_EQ(g.TextArray(3), "");

    Grille large = GrilleNumérotée(3, 5);
    EXPECT_EQ(large.TextArray(2 * 5 + 4), "2,4");
    large.SetTextArray(7, "x");
    EXPECT_EQ(large.TextMatrix(1, 2), "x");
}

TEST(Grille, SeulesLesLignesOùLOnAÉcritSontÉcrites)
{
    Grille g;
    g.SetRows(1000);
    g.SetTextMatrix(500, 1, "x");
    g.SetRowHeight(700, 300);
    EXPECT_TRUE(g.LigneÉcrite(500));
    EXPECT_TRUE(g.LigneÉcrite(700)) << "une hauteur est écrite dans sa ligne";
    for (const int l : {-1, 0, 499, 501, 999, 1000}) EXPECT_FALSE(g.LigneÉcrite(l)) << l;
    g.RemoveItem(10);
    EXPECT_TRUE(g.LigneÉcrite(499)) << "les lignes suivantes remontent";
    EXPECT_FALSE(g.LigneÉcrite(500));
}

TEST(Grille, LignesEtColonnesFixes)
{
    Grille g = GrilleNumérotée(10, 6);
    g.SetFixedRows(2);
    g.SetFixedCols(2);
    EXPECT_TRUE(g.EstFixe(1, 5));
    EXPECT_TRUE(g.EstFixe(9, 1));
    EXPECT_FALSE(g.EstFixe(2, 2));

    g.SetBackColorFixed(RGB(1, 2, 3));
    g.SetBackColor(RGB(9, 9, 9));
    EXPECT_EQ(g.Style(0, 4).fond, RGB(1, 2, 3));
    EXPECT_EQ(g.Style(4, 0).fond, RGB(1, 2, 3));
    EXPECT_EQ(g.Style(4, 4).fond, RGB(9, 9, 9));

    // The first row shown under the fixed rows is never a fixed row.
    g.SetTopRow(1);
    EXPECT_EQ(g.TopRow(), 2);
    g.SetTopRow(7);
    EXPECT_EQ(g.TopRow(), 7);
    g.SetFixedRows(8);
    EXPECT_EQ(g.TopRow(), 8);

    // Fewer rows than fixed rows: the fixed rows follow.
    g.SetRows(3);
    EXPECT_EQ(g.FixedRows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 3), "2,3");
    g.SetFixedRows(5);
    EXPECT_EQ(g.FixedRows(), 3);
}

TEST(Grille, CelluleCouranteEtSélection)
{
    Grille g = GrilleNumérotée(6, 5);
    g.SetRow(2);
    g.SetCol(3);
    g.SetRowSel(4);
    g.SetColSel(1);
    EXPECT_EQ(g.Sélection(), (PlageCellules{2, 1, 4, 3}));
    EXPECT_EQ(g.Text(), "2,3");

    // Setting the current cell brings the selection back to it.
    g.SetRow(5);
    EXPECT_EQ(g.RowSel(), 5);
    EXPECT_EQ(g.ColSel(), 1);
    g.SetCol(0);
    EXPECT_EQ(g.Sélection(), (PlageCellules{5, 0, 5, 0}));

    // Rows removed under the current cell bring it back inside the grid.
    g.SetRows(3);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.RowSel(), 2);
}

TEST(Grille, FillStyleChoisitCelluleOuSélection)
{
    Grille g = GrilleNumérotée(5, 5);
    g.SetRow(1);
    g.SetCol(1);
    g.SetRowSel(2);
    g.SetColSel(3);

    g.SetFillStyle(RemplissageSimple);
    g.SetCellBackColor(CouleurRouge);
    g.SetCellFontBold(true);
    EXPECT_EQ(g.CellBackColor(), CouleurRouge);
    EXPECT_EQ(g.Style(2, 3).fond, g.BackColor());
    EXPECT_FALSE(g.Style(1, 2).gras);

    g.SetFillStyle(RemplissageRépété);
    g.SetCellBackColor(CouleurBleue);
    g.SetCellAlignment(AlignementCentreCentre);
    g.SetText("même");
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(g.Style(r, c).fond, CouleurBleue) << r << "," << c;
            EXPECT_EQ(g.Style(r, c).alignement, AlignementCentreCentre);
            EXPECT_EQ(g.TextMatrix(r, c), "même");
        }
    }
    EXPECT_EQ(g.Style(3, 1).fond, g.BackColor());
    EXPECT_EQ(g.TextMatrix(3, 3), "3,3");
    EXPECT_TRUE(g.Style(1, 1).gras);
}

TEST(Grille, ApparenceDesCellules)
{
    Grille g = GrilleNumérotée(4, 4);
    g.SetBackColor(CouleurSystèmeInfoFond);
    g.SetRow(2);
    g.SetCol(2);
    // A colour never set reads 0 (a window tells an editable cell by it) but shows the grid's.
    EXPECT_EQ(g.CellBackColor(), 0u);
    EXPECT_EQ(g.Style(2, 2).fond, CouleurSystèmeInfoFond);
    g.SetCellBackColor(16777152u);
    EXPECT_EQ(g.CellBackColor(), 16777152u);
    EXPECT_EQ(g.Style(2, 2).fond, 16777152u);

    g.SetCellForeColor(CouleurBleue);
    g.SetCellFontSize(12);
    g.SetCellFontItalic(true);
    const StyleCellule s = g.Style(2, 2);
    EXPECT_EQ(s.texte, CouleurBleue);
    EXPECT_DOUBLE_EQ(s.taille, 12.0);
    EXPECT_TRUE(s.italique);
    EXPECT_DOUBLE_EQ(g.Style(2, 1).taille, g.FontSize());

    // General alignment: numbers right, texts left; a column alignment applies to its cells.
    struct Cas { const char* texte; int attendu; };
    for (const Cas& c : {Cas{"12.5", AlignementDroiteCentre}, Cas{"-3,2", AlignementDroiteCentre},
                         Cas{" 1E3 ", AlignementDroiteCentre}, Cas{"Radiateur ", AlignementGaucheCentre},
                         Cas{"12 m", AlignementGaucheCentre}, Cas{"", AlignementGaucheCentre},
                         Cas{"5.", AlignementDroiteCentre}, Cas{"-.5", AlignementDroiteCentre},
                         Cas{"1d+3", AlignementDroiteCentre}, Cas{"1e99999", AlignementDroiteCentre},
                         Cas{"\t+7,25e-2 ", AlignementDroiteCentre}, Cas{"1e", AlignementGaucheCentre},
                         Cas{"+.", AlignementGaucheCentre}, Cas{"1.2.3", AlignementGaucheCentre},
                         Cas{"--1", AlignementGaucheCentre}, Cas{"1e+", AlignementGaucheCentre}}) {
        g.SetTextMatrix(3, 1, c.texte);
        EXPECT_EQ(g.Style(3, 1).alignement, c.attendu) << c.texte;
    }
    g.SetColAlignment(1, AlignementCentreBas);
    EXPECT_EQ(g.Style(3, 1).alignement, AlignementCentreBas);
    g.SetRow(3);
    g.SetCol(1);
    EXPECT_EQ(g.CellAlignment(), AlignementCentreBas);

    // Clear empties texts and looks, keeps the shape.
    g.SetColWidth(1, 1700);
    g.Clear();
    EXPECT_EQ(g.TextMatrix(0, 0), "");
    EXPECT_EQ(g.Style(2, 2).fond, CouleurSystèmeInfoFond);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.ColWidth(1), 1700);
}

TEST(Grille, ColonnesEtLignesMasquéesGardentLeursTextes)
{
    Grille g = GrilleNumérotée(3, 60);
    g.SetColWidth(23, 0);
    for (int c = 40; c < 60; ++c) g.SetColWidth(c, 0);
    g.SetRowHeight(1, 0);
    EXPECT_TRUE(g.ColonneMasquée(23));
    EXPECT_TRUE(g.ColonneMasquée(59));
    EXPECT_FALSE(g.ColonneMasquée(22));
    EXPECT_TRUE(g.LigneMasquée(1));
    EXPECT_EQ(g.TextMatrix(2, 23), "2,23");
    EXPECT_EQ(g.TextMatrix(1, 41), "1,41");
    g.SetTextMatrix(2, 41, "3");
    EXPECT_EQ(g.TextMatrix(2, 41), "3");

    // A negative width or height gives the default back.
    g.SetColWidth(23, -1);
    g.SetRowHeight(1, -1);
    EXPECT_EQ(g.ColWidth(23), g.LargeurColonneDéfaut());
    EXPECT_EQ(g.RowHeight(1), g.HauteurLigneDéfaut());
    EXPECT_EQ(g.RowHeight(1), 240);
    // Row 1 at 2.5 times its default height, to the nearest twip.
    g.SetRowHeight(1, static_cast<int>(2.5 * g.RowHeight(2) + 0.5));
    EXPECT_EQ(g.RowHeight(1), 600);
}

TEST(Grille, AddItemEtRemoveItem)
{
    Grille g;
    g.SetCols(4);
    g.SetTextMatrix(1, 0, "premier");
    EXPECT_TRUE(g.AddItem("a\tb\t\td\textra"));
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(Colonne(g, 0), (std::vector<std::string>{"", "premier", "a"}));
    EXPECT_EQ(g.TextMatrix(2, 1), "b");
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    EXPECT_EQ(g.TextMatrix(2, 3), "d");

    EXPECT_TRUE(g.AddItem("inséré", 1));
    EXPECT_EQ(Colonne(g, 0), (std::vector<std::string>{"", "inséré", "premier", "a"}));
    EXPECT_FALSE(g.AddItem("x", 5));
    EXPECT_FALSE(g.AddItem("x", -2));

    EXPECT_FALSE(g.RemoveItem(0));  // the fixed header row stays
    EXPECT_FALSE(g.RemoveItem(4));
    EXPECT_TRUE(g.RemoveItem(2));
    EXPECT_EQ(Colonne(g, 0), (std::vector<std::string>{"", "inséré", "a"}));
    EXPECT_EQ(g.TextMatrix(2, 3), "d");
}

TEST(Grille, RemoveItemsCommeRemoveItemDepuisLaDernière)
{
    struct Cas {
        std::vector<int> retirées;
        bool accepté;
        std::vector<std::string> reste;
    };
    const std::vector<Cas> cas = {
        {{}, true, {"", "1", "2", "3", "4", "5"}},
        {{2}, true, {"", "1", "3", "4", "5"}},
        {{1, 3, 5}, true, {"", "2", "4"}},
        {{1, 2, 3, 4, 5}, true, {""}},
        {{0, 2}, false, {"", "1", "2", "3", "4", "5"}},  // the fixed header row
        {{2, 6}, false, {"", "1", "2", "3", "4", "5"}},  // outside the grid
        {{3, 2}, false, {"", "1", "2", "3", "4", "5"}},  // not in increasing order
        {{2, 2}, false, {"", "1", "2", "3", "4", "5"}},
    };
    for (const Cas& c : cas) {
        Grille g;
        g.SetCols(2);
        g.SetRows(6);
        for (int l = 1; l < 6; ++l) g.SetTextMatrix(l, 0, std::to_string(l));
        g.SetRow(5);
        EXPECT_EQ(g.RemoveItems(c.retirées), c.accepté);
        EXPECT_EQ(Colonne(g, 0), c.reste);
        EXPECT_EQ(g.Row(), std::min(5, g.Rows() - 1));
    }
}

TEST(Grille, FusionDesTitresDeGroupe)
{
    // The results sheet: free merging enabled for row 0 only, titles written into every column
    // of their group; empty cells never merge; row 1 does not merge.
    Grille g;
    g.SetRows(3);
    g.SetCols(10);
    g.SetFixedRows(2);
    g.SetFixedCols(2);
    g.SetMergeCells(FusionLibre);
    g.SetMergeRow(0, true);
    for (int c = 2; c <= 6; ++c) g.SetTextMatrix(0, c, "Canalisation");
    for (int c = 7; c <= 8; ++c) g.SetTextMatrix(0, c, "Isolation");
    g.SetTextMatrix(0, 9, "Thermique");
    g.SetTextMatrix(1, 3, "Type");
    g.SetTextMatrix(1, 4, "Type");
    const PlageCellules tout{0, 0, g.Rows() - 1, g.Cols() - 1};
    EXPECT_EQ(g.PlagesFusionnées(tout), (std::vector<PlageCellules>{{0, 2, 0, 6}, {0, 7, 0, 8}}));

    // Clipped to the zone asked for (the columns shown after scrolling).
    EXPECT_EQ(g.PlagesFusionnées({0, 4, 1, 9}), (std::vector<PlageCellules>{{0, 4, 0, 6}, {0, 7, 0, 8}}));

    // A hidden column inside a group still belongs to it.
    g.SetColWidth(5, 0);
    EXPECT_EQ(g.PlagesFusionnées(tout).front(), (PlageCellules{0, 2, 0, 6}));

    // No merging across the edge of the fixed columns.
    g.SetTextMatrix(0, 1, "Canalisation");
    EXPECT_EQ(g.PlagesFusionnées(tout).front(), (PlageCellules{0, 2, 0, 6}));

    g.SetMergeCells(FusionJamais);
    EXPECT_TRUE(g.PlagesFusionnées(tout).empty());
}

TEST(Grille, FusionBandeDeBlancs)
{
    // A separator row of one blank per cell shows as one band.
    Grille g = GrilleNumérotée(4, 6);
    g.SetFixedCols(0);
    g.SetMergeCells(FusionLibre);
    g.SetMergeRow(2, true);
    for (int c = 0; c < 6; ++c) g.SetTextMatrix(2, c, " ");
    EXPECT_EQ(g.PlagesFusionnées({0, 0, 3, 5}), (std::vector<PlageCellules>{{2, 0, 2, 5}}));
}

TEST(Grille, FusionEnColonneRestreinteAuxLignes)
{
    // The list of links: columns 0 to 2 merge down; restricted to rows, an Objet merges only
    // inside one Désignation.
    Grille g;
    g.SetCols(4);
    g.SetFixedCols(0);
    g.SetRows(6);
    const std::vector<std::vector<std::string>> lignes{
        {"A", "x", "n1", "l1"}, {"A", "x", "n1", "l2"}, {"A", "y", "n1", "l3"},
        {"B", "y", "n2", "l4"}, {"B", "y", "n2", "l5"}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) g.SetTextMatrix(r + 1, c, lignes[r][c]);
    }
    for (int c = 0; c <= 2; ++c) g.SetMergeCol(c, true);
    const PlageCellules tout{0, 0, 5, 3};

    g.SetMergeCells(FusionLibre);
    EXPECT_EQ(g.PlagesFusionnées(tout), (std::vector<PlageCellules>{
                                            {1, 0, 3, 0}, {4, 0, 5, 0}, {1, 1, 2, 1}, {3, 1, 5, 1},
                                            {1, 2, 3, 2}, {4, 2, 5, 2}}));

    g.SetMergeCells(FusionRestreinteLignes);
    EXPECT_EQ(g.PlagesFusionnées(tout), (std::vector<PlageCellules>{
                                            {1, 0, 3, 0}, {4, 0, 5, 0}, {1, 1, 2, 1}, {4, 1, 5, 1},
                                            {1, 2, 2, 2}, {4, 2, 5, 2}}));
}

TEST(Grille, FusionEnLigneRestreinteAuxColonnes)
{
    // Headers on two rows: restricted to columns, titles of row 3 merge only where the titles of
    // row 2 above them are equal too. Restricted to rows, the rows merge freely (the summary).
    Grille g;
    g.SetRows(5);
    g.SetCols(8);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    for (int c = 1; c <= 5; ++c) g.SetTextMatrix(2, c, "Désignation");
    for (int c = 6; c <= 7; ++c) g.SetTextMatrix(2, c, "Prix € HT");
    const char* titres[] = {"Marque", "Type", "Modèle", "Quantité", "Quantité", "Unitaire", "Total"};
    for (int c = 1; c <= 7; ++c) g.SetTextMatrix(3, c, titres[c - 1]);
    g.SetTextMatrix(3, 5, "Unitaire");  // cols 5 and 6 equal, under two different groups
    g.SetMergeRow(2, true);
    g.SetMergeRow(3, true);
    const PlageCellules tout{0, 0, 4, 7};

    g.SetMergeCells(FusionRestreinteLignes);
    EXPECT_EQ(g.PlagesFusionnées(tout), (std::vector<PlageCellules>{
                                            {2, 1, 2, 5}, {2, 6, 2, 7}, {3, 5, 3, 6}}));
    g.SetMergeCells(FusionRestreinteColonnes);
    EXPECT_EQ(g.PlagesFusionnées(tout), (std::vector<PlageCellules>{{2, 1, 2, 5}, {2, 6, 2, 7}}));
}

TEST(Grille, FusionHorizontalePrioritaire)
{
    Grille g;
    g.SetRows(3);
    g.SetCols(3);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetMergeCells(FusionLibre);
    g.SetMergeRow(0, true);
    g.SetMergeCol(0, true);
    g.SetTextMatrix(0, 0, "t");
    g.SetTextMatrix(0, 1, "t");
    g.SetTextMatrix(1, 0, "t");
    g.SetTextMatrix(2, 0, "t");
    EXPECT_EQ(g.PlagesFusionnées({0, 0, 2, 2}), (std::vector<PlageCellules>{{0, 0, 0, 1}, {1, 0, 2, 0}}));
}

TEST(Grille, TriGénériqueCroissant)
{
    // Numbers by value when both keys read as numbers, texts as texts, empty keys first; equal
    // keys keep their order; rows move whole, with their looks and heights.
    Grille g;
    g.SetCols(3);
    g.SetRows(1);
    for (const char* ligne : {"x\t10\tA", "y\t9\tB", "z\t\tC", "w\tabc\tD", "v\t9\tE", "u\t1.5\tF"}) {
        g.AddItem(ligne);
    }
    g.SetRow(6);
    g.SetCol(2);
    g.SetCellBackColor(CouleurRouge);  // on row "u"
    g.SetRowHeight(2, 0);              // row "y" hidden
    g.SetRow(1);
    g.SetRowSel(6);
    g.SetCol(1);
    g.Sort(TriGénériqueCroissant);
    EXPECT_EQ(Colonne(g, 2), (std::vector<std::string>{"", "C", "F", "B", "E", "A", "D"}));
    EXPECT_EQ(g.Style(2, 2).fond, CouleurRouge);
    EXPECT_TRUE(g.LigneMasquée(3));
    EXPECT_FALSE(g.LigneMasquée(2));

    g.Sort(TriGénériqueDécroissant);
    EXPECT_EQ(Colonne(g, 2), (std::vector<std::string>{"", "D", "A", "B", "E", "F", "C"}));
}

TEST(Grille, TriSurPlusieursClésEtPlage)
{
    Grille g;
    g.SetCols(4);
    g.SetRows(1);
    for (const char* ligne : {"\tb\t2\t1", "\ta\t2\t2", "\tb\t1\t3", "\ta\t10\t4", "\tc\t0\t5"}) g.AddItem(ligne);

    // Keys from Col to ColSel, left to right; rows Row to RowSel only.
    g.SetRow(1);
    g.SetRowSel(4);
    g.SetCol(1);
    g.SetColSel(2);
    g.Sort(TriGénériqueCroissant);
    EXPECT_EQ(Colonne(g, 3), (std::vector<std::string>{"", "2", "4", "3", "1", "5"}));

    // Row equal to RowSel: every scrolling row.
    g.SetRow(3);
    g.SetCol(3);
    g.Sort(TriNumériqueDécroissant);
    EXPECT_EQ(Colonne(g, 3), (std::vector<std::string>{"", "5", "4", "3", "2", "1"}));

    g.SetTextMatrix(1, 1, "Éa");
    g.SetTextMatrix(2, 1, "éb");
    g.SetTextMatrix(3, 1, "B");
    g.SetTextMatrix(4, 1, "a");
    g.SetTextMatrix(5, 1, "c");
    g.SetCol(1);
    g.Sort(TriTexteSansCasseCroissant);
    EXPECT_EQ(Colonne(g, 1), (std::vector<std::string>{"", "a", "B", "c", "Éa", "éb"}));
    g.Sort(TriTexteCroissant);
    EXPECT_EQ(Colonne(g, 1), (std::vector<std::string>{"", "B", "a", "c", "Éa", "éb"}));
}

TEST(Grille, ChangementsRegroupés)
{
    Grille g;
    g.SetRows(25);
    g.SetCols(6);
    int appels = 0;
    g.SurChangement([&] { ++appels; });

    // Many writes: one call, the changed cells gathered in one rectangle.
    g.SetTextMatrix(3, 2, "a");
    g.SetTextMatrix(10, 4, "b");
    g.SetTextMatrix(5, 1, "c");
    EXPECT_EQ(appels, 1);
    ChangementsGrille ch = g.PrendreChangements();
    EXPECT_EQ(ch.cellules, (PlageCellules{3, 1, 10, 4}));
    EXPECT_FALSE(ch.structure);
    EXPECT_FALSE(ch.position);

    // Writing what a cell already holds changes nothing.
    const auto version = g.Version();
    g.SetTextMatrix(3, 2, "a");
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(g.Version(), version);

    // Redraw off: silence until it is switched back on.
    g.SetRedraw(false);
    EXPECT_EQ(appels, 2);
    g.PrendreChangements();
    for (int r = 0; r < 25; ++r) g.SetTextMatrix(r, 0, "x");
    g.SetRow(4);
    g.SetColWidth(0, 0);
    EXPECT_EQ(appels, 2);
    g.SetRedraw(true);
    EXPECT_EQ(appels, 3);
    ch = g.PrendreChangements();
    EXPECT_TRUE(ch.structure);
    EXPECT_TRUE(ch.position);
    EXPECT_TRUE(ch.dessin);
    EXPECT_EQ(ch.cellules, (PlageCellules{0, 0, 24, 0}));
    EXPECT_TRUE(g.PrendreChangements().Aucun());
}

TEST(Grille, GrandeGrilleIntacte)
{
    Grille g;
    g.SetRows(25000);
    g.SetCols(60);
    for (int r = 0; r < 25000; ++r) {
        for (int c = 0; c < 60; c += 7) g.SetTextMatrix(r, c, std::to_string(r * 60 + c));
    }
    g.SetCols(61);
    g.RemoveItem(1);
    EXPECT_EQ(g.TextMatrix(0, 0), "0");
    EXPECT_EQ(g.TextMatrix(1, 0), "120");
    EXPECT_EQ(g.TextMatrix(24998, 56), std::to_string(24999 * 60 + 56));
    EXPECT_EQ(g.TextMatrix(24998, 57), "");
    EXPECT_EQ(g.Rows(), 24999);
}

// A sheet of results is written row after row, each row cell after cell from its left: once a row
// has reached its width, the next rows are given that width at once (one block: the row, its texts, its cell
// ends), and neither regrow at each cell nor ask again for each of the sheet's passes.
TEST(Grille, UneLigneÉcriteCelluleParCelluleAlloueUneFois)
{
    Grille g = FeuilleAPremièreLigneÉcrite(4);
    const CompteAllocations compte;
    ÉcritQuaranteNombres(g, 2);
    EXPECT_LE(compte.Nombre(), 1u);
    // The sheet laid out again for the next pass: same row, same storage bill.
    g.Clear();
    g.SetRows(2);
    g.SetRows(4);
    const CompteAllocations encore;
    ÉcritQuaranteNombres(g, 3);
    EXPECT_LE(encore.Nombre(), 1u);
    EXPECT_EQ(g.TexteVue(3, 40), "12345.678");
    EXPECT_EQ(g.TexteVue(3, 41), "");
    EXPECT_EQ(g.TexteVue(2, 1), "");
}

// Each pass of Calculer lays the results sheet out again and writes its rows anew: the rows it
// dropped lend their storage to the new ones, which then cost no allocation at all.
TEST(Grille, LesLignesRetiréesPrêtentLeurPlace)
{
    Grille g;
    g.SetCols(60);
    g.SetRows(40);
    const auto écrireLignes = [&g] {
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 1; c <= 40; ++c) g.SetTextMatrix(r, c, std::to_string(1000 + r * 41 + c));
    };
    écrireLignes();
    g.SetRow(3);
    g.SetCol(2);
    g.SetCellFontBold(true);
    g.SetRowHeight(4, 600);
    g.SetMergeRow(5, true);
    for (const bool parClear : {true, false}) {
        if (parClear) g.Clear();
        g.SetRows(2);
        g.SetRows(40);
        // Nothing of the rows before shows through.
        EXPECT_EQ(g.TexteVue(3, 2), "");
        EXPECT_EQ(g.Style(3, 2).gras, false);
        EXPECT_EQ(g.RowHeight(4), g.HauteurLigneDéfaut());
        EXPECT_FALSE(g.MergeRow(5));
        const CompteAllocations compte;
        écrireLignes();
        EXPECT_EQ(compte.Nombre(), 0u) << (parClear ? "après Clear" : "après SetRows");
        EXPECT_EQ(g.TexteVue(39, 40), "2639");
    }
}

// Room reserved in a row's texts, before, between and after its writes, changes none of them.
TEST(Grille, LaPlaceRéservéeDesTextesDUneLigneNeChangeRien)
{
    const std::vector<std::pair<int, std::string>> écrits = {{1, "C3:L7"}, {3, "Acier noir"}, {2, ""}, {7, "0.0460"}, {5, "e"}, {3, "Cuivre"}};
    for (std::size_t quand = 0; quand <= écrits.size(); ++quand) {
        TextesLigne simple, réservée;
        for (std::size_t i = 0; i < écrits.size(); ++i) {
            if (i == quand) réservée.Réserve(static_cast<int>(i) + 3, 5 * i);
            simple.Écrit(écrits[i].first, écrits[i].second);
            réservée.Écrit(écrits[i].first, écrits[i].second);
        }
        if (quand == écrits.size()) réservée.Réserve(24, 200);
        ASSERT_EQ(réservée.Colonnes(), simple.Colonnes()) << quand;
        for (int c = 0; c < 10; ++c) EXPECT_EQ(réservée.Texte(c), simple.Texte(c)) << quand << " colonne " << c;
        Grille a, b;
        a.SetCols(10);
        a.SetRows(3);
        b.SetCols(10);
        b.SetRows(3);
        a.PoseTextes(1, simple);
        b.PoseTextes(1, réservée);
        for (int c = 0; c < 10; ++c) EXPECT_EQ(b.TexteVue(1, c), a.TexteVue(1, c)) << quand << " colonne " << c;
    }
}

// Texts laid whole on a row read as if each had been written with SetTextMatrix: on an empty row,
// over a row that already holds texts, beyond the grid's last column, on a fixed row.
TEST(Grille, PoseTextesCommeChaqueCellule)
{
    TextesLigne modèle;
    modèle.Écrit(5, "e");
    modèle.Écrit(1, "C3:L7");
    modèle.Écrit(3, "Acier noir");
    modèle.Écrit(2, "");
    modèle.Écrit(7, "0.0450");
    modèle.Écrit(7, "0.0460");
    modèle.Écrit(5, "");
    EXPECT_EQ(modèle.Colonnes(), 8);
    EXPECT_EQ(modèle.Texte(7), "0.0460");
    EXPECT_EQ(modèle.Texte(5), "");
    EXPECT_EQ(modèle.Texte(9), "");
    struct Cas {
        const char* nom;
        int colonnes;
        int ligne;
        std::vector<std::pair<int, std::string>> avant;  // what the row holds before
    };
    const std::vector<Cas> cas = {
        {"ligne vide", 10, 2, {}},
        {"ligne déjà écrite", 10, 2, {{0, "x"}, {3, "ancien"}, {9, "fin"}}},
        {"textes au-delà de la dernière colonne", 5, 2, {}},
        {"ligne fixe", 10, 0, {{2, "titre"}}},
        {"hors de la grille", 10, 6, {}},
    };
    for (const Cas& c : cas) {
        Grille posée;
        Grille écrite;
        for (Grille* g : {&posée, &écrite}) {
            g->SetCols(c.colonnes);
            g->SetRows(4);
            for (const auto& [colonne, texte] : c.avant) g->SetTextMatrix(c.ligne, colonne, texte);
        }
        posée.PrendreChangements();
        posée.PoseTextes(c.ligne, modèle);
        const ChangementsGrille changements = posée.PrendreChangements();
        for (int colonne = 0; colonne < modèle.Colonnes(); ++colonne)
            if (!modèle.Texte(colonne).empty()) écrite.SetTextMatrix(c.ligne, colonne, modèle.Texte(colonne));
        for (int r = 0; r < 4; ++r)
            for (int colonne = 0; colonne <= c.colonnes; ++colonne)
                EXPECT_EQ(posée.TexteVue(r, colonne), écrite.TexteVue(r, colonne)) << c.nom << " " << r << "," << colonne;
        EXPECT_EQ(changements.cellules.Vide(), c.ligne >= 4) << c.nom;
        if (c.ligne < 4) {
            EXPECT_TRUE(changements.cellules.Contient(c.ligne, 1)) << c.nom;
            EXPECT_TRUE(changements.cellules.Contient(c.ligne, 3)) << c.nom;
        }
    }
    // Posed then written over: the row goes on as any other.
    Grille g;
    g.SetCols(10);
    g.SetRows(3);
    g.PoseTextes(1, modèle);
    g.SetTextMatrix(1, 2, "milieu");
    g.SetTextMatrix(1, 9, "bout");
    EXPECT_EQ(g.TexteVue(1, 1), "C3:L7");
    EXPECT_EQ(g.TexteVue(1, 2), "milieu");
    EXPECT_EQ(g.TexteVue(1, 3), "Acier noir");
    EXPECT_EQ(g.TexteVue(1, 7), "0.0460");
    EXPECT_EQ(g.TexteVue(1, 9), "bout");
}

namespace {

// A grid holding a bit of everything a row stores: texts (a row of titles, numbered rows, rows
// never written), cell looks, a height, merging.
Grille GrilleVariée()
{
    Grille g = GrilleNumérotée(8, 6);
    g.SetRows(12);
    g.SetTextMatrix(10, 2, "seule");
    g.SetRow(3);
    g.SetCol(2);
    g.SetCellFontBold(true);
    g.SetCellBackColor(0x00C0FFFFu);
    g.SetRow(5);
    g.SetCol(5);
    g.SetCellAlignment(AlignementCentreCentre);
    g.SetRowHeight(6, 500);
    g.SetRowHeight(11, 700);
    g.SetMergeCells(FusionLibre);
    g.SetMergeRow(2, true);
    g.SetTextMatrix(2, 3, "2,2");
    g.PrendreChangements();
    return g;
}

}  // namespace


// A write of a table of writes, named for the failure's message.
struct Écriture {
    const char* nom;
    std::function<void(Grille&)> écrit;
};

// The cells from (ligne, colonne) to (ligneFin, colonneFin) selected, a text or a look given to
// the selection filling every cell of it.
void SélectionRemplie(Grille& g, int ligne, int colonne, int ligneFin, int colonneFin)
{
    g.SetRow(ligne);
    g.SetCol(colonne);
    g.SetRowSel(ligneFin);
    g.SetColSel(colonneFin);
    g.SetFillStyle(RemplissageRépété);
}

// A copy of a grid shares its rows until one of the two writes: whatever is written into the copy,
// by any means, never shows in the original, and the other way round; and the grid written ends
// exactly as a grid of its own would after the same writes.
TEST(Grille, UneCopieEtSonOriginalNeSeVoientJamaisÉcrire)
{
    TextesLigne posés;
    posés.Écrit(1, "posé");
    posés.Écrit(4, "aussi");
    const auto sélection = [](Grille& g) { SélectionRemplie(g, 2, 1, 4, 3); };
    const std::vector<Écriture> écritures = {
        {"SetTextMatrix", [](Grille& g) { g.SetTextMatrix(4, 2, "écrit"); }},
        {"SetTextMatrix vide", [](Grille& g) { g.SetTextMatrix(4, 5, ""); }},
        {"SetTextMatrix ligne jamais écrite", [](Grille& g) { g.SetTextMatrix(9, 1, "nouveau"); }},
        {"SetTextArray", [](Grille& g) { g.SetTextArray(3 * 6 + 1, "tableau"); }},
        {"SetText", [](Grille& g) { g.SetRow(1); g.SetCol(1); g.SetText("courante"); }},
        {"SetText sélection", [&](Grille& g) { sélection(g); g.SetText("partout"); }},
        {"PoseTextes ligne écrite", [&](Grille& g) { g.PoseTextes(3, posés); }},
        {"PoseTextes ligne vide", [&](Grille& g) { g.PoseTextes(9, posés); }},
        {"PoseTextes ligne à hauteur", [&](Grille& g) { g.PoseTextes(11, posés); }},
        {"Clear", [](Grille& g) { g.Clear(); }},
        {"AddItem", [](Grille& g) { g.AddItem("a\tb\tc", 3); }},
        {"RemoveItem", [](Grille& g) { g.RemoveItem(2); }},
        {"RemoveItems", [](Grille& g) { g.RemoveItems({1, 3, 6}); }},
        {"SetRows moins", [](Grille& g) { g.SetRows(4); }},
        {"SetRows moins puis plus", [](Grille& g) { g.SetRows(4); g.SetRows(12); g.SetTextMatrix(5, 1, "x"); }},
        {"SetCols moins", [](Grille& g) { g.SetCols(3); }},
        {"SetCols moins puis plus", [](Grille& g) { g.SetCols(2); g.SetCols(6); }},
        {"SetRowHeight", [](Grille& g) { g.SetRowHeight(3, 900); }},
        {"SetRowHeight défaut", [](Grille& g) { g.SetRowHeight(6, -1); }},
        {"SetMergeRow", [](Grille& g) { g.SetMergeRow(4, true); g.SetMergeRow(2, false); }},
        {"SetCellBackColor", [](Grille& g) { g.SetRow(4); g.SetCol(4); g.SetCellBackColor(0x00FF0000u); }},
        {"SetCellForeColor", [](Grille& g) { g.SetRow(3); g.SetCol(2); g.SetCellForeColor(0x000000FFu); }},
        {"SetCellFontBold sélection", [&](Grille& g) { sélection(g); g.SetCellFontBold(true); }},
        {"SetCellFontItalic", [](Grille& g) { g.SetRow(7); g.SetCol(1); g.SetCellFontItalic(true); }},
        {"SetCellFontSize", [](Grille& g) { g.SetRow(10); g.SetCol(2); g.SetCellFontSize(14); }},
        {"SetCellAlignment", [](Grille& g) { g.SetRow(5); g.SetCol(5); g.SetCellAlignment(AlignementDroiteBas); }},
        {"Sort", [](Grille& g) { g.SetRow(1); g.SetRowSel(1); g.SetCol(1); g.SetColSel(1); g.Sort(TriTexteDécroissant); }},
    };
    for (const Écriture& é : écritures) {
        const Grille témoin = GrilleVariée();
        const ÉtatGrille avant = ÉtatDe(témoin);
        Grille seule = GrilleVariée();
        é.écrit(seule);
        const ÉtatGrille attendu = ÉtatDe(seule);
        ASSERT_NE(attendu, avant) << é.nom << " : l'écriture doit changer la grille";

        // Written into the copy: the original stays as it was.
        {
            const Grille original = GrilleVariée();
            Grille copie = original;
            é.écrit(copie);
            EXPECT_EQ(ÉtatDe(original), avant) << é.nom << " : copie écrite";
            EXPECT_EQ(ÉtatDe(copie), attendu) << é.nom << " : copie écrite";
        }
        // Written into the original: the copy stays as it was, and so does a copy of the copy.
        {
            Grille original = GrilleVariée();
            const Grille copie = original;
            const Grille copieDeCopie = copie;
            é.écrit(original);
            EXPECT_EQ(ÉtatDe(copie), avant) << é.nom << " : original écrit";
            EXPECT_EQ(ÉtatDe(copieDeCopie), avant) << é.nom << " : original écrit";
            EXPECT_EQ(ÉtatDe(original), attendu) << é.nom << " : original écrit";
        }
        // A grid assigned over the written one: the two go their own ways again.
        {
            Grille original = GrilleVariée();
            Grille copie;
            copie = original;
            é.écrit(copie);
            é.écrit(copie);
            original.SetTextMatrix(1, 1, "après");
            Grille attenduOriginal = GrilleVariée();
            attenduOriginal.SetTextMatrix(1, 1, "après");
            EXPECT_EQ(ÉtatDe(original), ÉtatDe(attenduOriginal)) << é.nom << " : affectée";
            Grille deuxFois = GrilleVariée();
            é.écrit(deuxFois);
            é.écrit(deuxFois);
            EXPECT_EQ(ÉtatDe(copie), ÉtatDe(deuxFois)) << é.nom << " : affectée";
        }
    }
}

// Copying a long sheet costs a pointer a row, not its texts; the first write into the copy takes
// that row alone; the original's rows, given up by the copy, are not lent to the copy's new rows.
TEST(Grille, CopierUneLongueFeuilleNeCopieQueSesPointeurs)
{
    Grille g;
    g.SetCols(40);
    g.SetRows(20000);
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < 30; ++c) g.SetTextMatrix(r, c, std::to_string(r * 41 + c));
    {
        const CompteAllocations compte;
        Grille copie = g;
        EXPECT_LE(compte.Nombre(), 3u) << "la copie partage ses lignes";
        const CompteAllocations écriture;
        copie.SetTextMatrix(500, 3, "un texte plus long que le nombre");
        EXPECT_LE(écriture.Nombre(), 4u) << "seule la ligne écrite est copiée";
        EXPECT_EQ(copie.TexteVue(500, 3), "un texte plus long que le nombre");
        EXPECT_EQ(g.TexteVue(500, 3), std::to_string(500 * 41 + 3));
        EXPECT_EQ(copie.TexteVue(500, 4), std::to_string(500 * 41 + 4));
        // The copy laid out again: the rows it shares are the original's, left to it.
        copie.Clear();
        EXPECT_EQ(g.TexteVue(19999, 29), std::to_string(19999 * 41 + 29));
        EXPECT_EQ(copie.TexteVue(19999, 29), "");
    }
    // Once the copy is gone, the original holds its rows alone and writes in place again.
    const CompteAllocations seule;
    g.SetTextMatrix(700, 2, "7");
    EXPECT_EQ(seule.Nombre(), 0u);
}

// A row read in one go reads as each of its cells: stored rows, rows never written, rows cut by a
// smaller column count, rows outside the grid; and a cell's font as its look gives it.
TEST(Grille, UneLigneLueDUnCoupCommeChaqueCellule)
{
    Grille g = GrilleVariée();
    g.SetTextMatrix(4, 5, "");
    g.SetTextMatrix(7, 0, "");
    g.SetRow(8);
    g.SetCol(3);
    g.SetCellFontSize(11.5);
    g.SetCellFontItalic(true);
    for (const int colonnes : {6, 4}) {
        g.SetCols(colonnes);
        for (int r = -1; r <= g.Rows(); ++r) {
            const VueTextesLigne ligne = g.TextesDeLaLigne(r);
            EXPECT_LE(ligne.Colonnes(), g.Cols()) << r;
            for (int c = -1; c <= g.Cols() + 1; ++c) {
                EXPECT_EQ(ligne.Texte(c), g.TexteVue(r, c)) << r << "," << c;
                EXPECT_EQ(ligne.Longueur(c), g.TexteVue(r, c).size()) << r << "," << c;
                const StyleCellule s = g.Style(r, c);
                EXPECT_EQ(g.Police(r, c), (PoliceCellule{s.taille, s.gras, s.italique})) << r << "," << c;
            }
        }
    }
    // A walk over a range reads the stored rows of that range, in order, as each is read alone.
    for (const auto& [première, dernière] : {std::pair{-5, 40}, std::pair{3, 7}, std::pair{9, 9}, std::pair{8, 2}}) {
        std::vector<int> lues;
        g.LitLignesÉcrites(première, dernière, [&](int r, const VueTextesLigne& ligne) {
            lues.push_back(r);
            for (int c = 0; c <= g.Cols(); ++c) EXPECT_EQ(ligne.Texte(c), g.TexteVue(r, c)) << r << "," << c;
        });
        std::vector<int> attendues;
        for (int r = std::max(première, 0); r <= std::min(dernière, g.Rows() - 1); ++r)
            if (g.LigneÉcrite(r)) attendues.push_back(r);
        EXPECT_EQ(lues, attendues) << première << " à " << dernière;
    }
    EXPECT_EQ(g.TextesDeLaLigne(9).Colonnes(), 0);
    EXPECT_TRUE(g.Police(3, 2).gras);
    EXPECT_TRUE(g.Police(8, 3).italique);
}

// A row said to have no cell look shows every cell in the grid's own look (a walk of a long sheet
// relies on it to skip the cells' lookup), and a row given one says so, whichever way its looks
// came or went: a copy writing its own, a row removed above, columns cut off, a Clear.
TEST(Grille, UneLigneDitSiUneDeSesCellulesAUneApparence)
{
    const auto lignesAvecApparences = [](const Grille& g) {
        std::vector<int> lignes;
        for (int r = -2; r <= g.Rows() + 1; ++r) {
            if (g.LigneAvecApparences(r)) {
                lignes.push_back(r);
                continue;
            }
            for (int c = -1; c <= g.Cols(); ++c) {
                const StyleCellule s = g.Style(r, c);
                EXPECT_EQ(g.Police(r, c), (PoliceCellule{g.FontSize(), false, false})) << r << "," << c;
                EXPECT_EQ(s.fond, g.EstFixe(r, c) ? g.BackColorFixed() : g.BackColor()) << r << "," << c;
                EXPECT_EQ(s.texte, g.EstFixe(r, c) ? g.ForeColorFixed() : g.ForeColor()) << r << "," << c;
            }
        }
        return lignes;
    };
    Grille g = GrilleVariée();
    g.SetFontSize(10);
    g.SetRow(9);
    g.SetCol(4);
    g.SetCellForeColor(0x000000FFu);  // a colour alone is a look too
    EXPECT_EQ(lignesAvecApparences(g), (std::vector<int>{3, 5, 9}));

    Grille copie = g;
    copie.SetRow(7);
    copie.SetCol(1);
    copie.SetCellFontItalic(true);
    EXPECT_EQ(lignesAvecApparences(copie), (std::vector<int>{3, 5, 7, 9}));
    EXPECT_EQ(lignesAvecApparences(g), (std::vector<int>{3, 5, 9}));

    ASSERT_TRUE(g.RemoveItem(4));
    EXPECT_EQ(lignesAvecApparences(g), (std::vector<int>{3, 4, 8}));
    g.SetCols(2);  // the looks were all in columns 2 and after
    EXPECT_EQ(lignesAvecApparences(g), std::vector<int>{});
    EXPECT_TRUE(g.LigneÉcrite(3));

    copie.Clear();
    EXPECT_EQ(lignesAvecApparences(copie), std::vector<int>{});
}

// A sheet whose rows differ in width (titles, short sections, long ones) laid out again from the
// top, as each pass of Calculer does: each row takes back a block as wide as the one it had, so the
// second laying costs no allocation, however the rows were dropped.
TEST(Grille, UneFeuilleAuxLignesInégalesRéécriteReprendSesBlocs)
{
    const std::string longue(90, 'l');
    const std::string courte(3, 'c');
    const auto écrireLignes = [&](Grille& g) {
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 1; c <= 40; ++c) g.SetTextMatrix(r, c, r % 7 == 0 ? longue : courte);
    };
    for (const bool parClear : {true, false}) {
        Grille g;
        g.SetCols(60);
        g.SetRows(200);
        écrireLignes(g);
        if (parClear) g.Clear();
        g.SetRows(1);
        g.SetRows(200);
        const CompteAllocations compte;
        écrireLignes(g);
        EXPECT_EQ(compte.Nombre(), 0u) << (parClear ? "après Clear" : "après SetRows");
        EXPECT_EQ(g.TexteVue(196, 40), longue);
        EXPECT_EQ(g.TexteVue(197, 1), courte);
    }
}

// A stored row is one block (its ends and its texts with it): a row written into room it already
// has costs no allocation, a row given storage costs one, whether it is new, laid whole, taken
// from a copy that shares it or outgrowing its room.
TEST(Grille, UneLigneTientEnUnSeulBloc)
{
    Grille g = FeuilleAPremièreLigneÉcrite(6);
    {
        const CompteAllocations compte;
        ÉcritQuaranteNombres(g, 2);
        EXPECT_EQ(compte.Nombre(), 1u) << "une ligne écrite cellule après cellule";
    }
    {
        TextesLigne posés;
        for (int c = 1; c <= 40; ++c) posés.Écrit(c, "98765.432");
        const CompteAllocations compte;
        g.PoseTextes(3, posés);
        EXPECT_EQ(compte.Nombre(), 1u) << "une ligne posée d'un coup";
    }
    {
        const Grille copie = g;
        const CompteAllocations compte;
        g.SetTextMatrix(2, 5, "1");
        EXPECT_EQ(compte.Nombre(), 1u) << "la première écriture dans une ligne partagée";
        EXPECT_EQ(copie.TexteVue(2, 5), "12345.678");
    }
    const std::string long_(3000, 'x');
    {
        const CompteAllocations compte;
        g.SetTextMatrix(2, 59, long_);
        EXPECT_EQ(compte.Nombre(), 1u) << "une ligne qui dépasse sa place";
    }
    EXPECT_EQ(g.TexteVue(2, 5), "1");
    EXPECT_EQ(g.TexteVue(2, 6), "12345.678");
    EXPECT_EQ(g.TexteVue(2, 59), long_);
    EXPECT_EQ(g.TexteVue(3, 40), "98765.432");
}

// Writes drawn at random (every write method, texts that outgrow a row's room, a cell copied to
// another of its own row) on a grid whose copies are taken along the way: each copy stays as it
// was taken, a copy written alongside ends as the original, and the original ends exactly as a
// grid that never had a copy.
TEST(Grille, DesÉcrituresAuHasardNeSeVoientQueDansLaGrilleÉcrite)
{
    std::mt19937 alea(20261218);
    const auto entier = [&alea](int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(alea); };
    const auto texte = [&] {
        const int tirage = entier(0, 9);
        const int n = tirage == 0 ? 0 : (tirage == 1 ? entier(40, 1500) : entier(1, 9));
        std::string t;
        for (int k = 0; k < n; ++k) t += static_cast<char>('a' + (k * 7 + n) % 26);
        if (tirage == 2) t += "é";
        return t;
    };
    using Écriture = std::function<void(Grille&)>;
    // The row each grid kept last (GardeLigne), and whether the grids written now lay it again by
    // sharing it (PoseLigne) or by copying its texts (PoseTextes: the grids built without copies).
    std::map<const Grille*, Grille::LigneGardée> gardées;
    bool sansPartage = false;
    const auto tireÉcriture = [&]() -> Écriture {
        const int r = entier(-1, 20);
        const int c = entier(-1, 10);
        switch (entier(0, 22)) {
        case 0: case 1: case 2: case 3: case 4: case 5:
            return [r, c, t = texte()](Grille& g) { g.SetTextMatrix(r, c, t); };
        case 6: {
            const int de = entier(0, 9);
            return [r, c, de](Grille& g) { g.SetTextMatrix(r, c, g.TexteVue(r, de)); };
        }
        case 7: {
            TextesLigne posés;
            for (int k = entier(0, 4); k > 0; --k) posés.Écrit(entier(0, 11), texte());
            return [r, posés](Grille& g) { g.PoseTextes(r, posés); };
        }
        case 8:
            return [r, h = entier(-1, 3) * 300](Grille& g) { g.SetRowHeight(r, h); };
        case 9:
            return [r, f = entier(0, 1) == 1](Grille& g) { g.SetMergeRow(r, f); };
        case 10: {
            const int r2 = entier(0, 20);
            const int c2 = entier(0, 10);
            const int quoi = entier(0, 4);
            const bool répété = entier(0, 2) == 0;
            const auto v = static_cast<Couleur>(entier(1, 0xFFFFFF));
            return [=](Grille& g) {
                g.SetFillStyle(RemplissageSimple);
                g.SetRow(r);
                g.SetCol(c);
                if (répété) {
                    g.SetRowSel(r2);
                    g.SetColSel(c2);
                    g.SetFillStyle(RemplissageRépété);
                }
                switch (quoi) {
                case 0: g.SetCellBackColor(v); break;
                case 1: g.SetCellForeColor(v); break;
                case 2: g.SetCellFontBold(v % 2 == 0); break;
                case 3: g.SetCellFontSize(6 + v % 10); break;
                default: g.SetCellAlignment(static_cast<int>(v % 10)); break;
                }
                if (répété && v % 3 == 0) g.SetText("sélection");
                g.SetFillStyle(RemplissageSimple);
            };
        }
        case 11:
            return entier(0, 3) == 0 ? Écriture([](Grille& g) { g.Clear(); }) : Écriture([](Grille&) {});
        case 12:
            return [n = entier(2, 20)](Grille& g) { g.SetRows(n); };
        case 13:
            return [n = entier(2, 10)](Grille& g) { g.SetCols(n); };
        case 14:
            return [t = texte() + "\t" + texte() + "\t\t" + texte(), i = entier(-1, 12)](Grille& g) { g.AddItem(t, i); };
        case 15:
            return [r](Grille& g) { g.RemoveItem(r); };
        case 16:
            return [r](Grille& g) { g.RemoveItems({r, r + 2, r + 3}); };
        case 19:
            return [r, &gardées](Grille& g) { gardées[&g] = g.GardeLigne(r); };
        case 20:
            return [r, &gardées, &sansPartage](Grille& g) {
                const auto gardée = gardées.find(&g);
                if (gardée == gardées.end()) return;
                if (!sansPartage) {
                    g.PoseLigne(r, gardée->second);
                    return;
                }
                TextesLigne copiés;
                const VueTextesLigne vue = gardée->second.Textes();
                for (int k = 0; k < vue.Colonnes(); ++k) copiés.Écrit(k, vue.Texte(k));
                g.PoseTextes(r, copiés);
            };
        case 17:
            return [c, mode = entier(1, 8)](Grille& g) {
                g.SetRow(1);
                g.SetRowSel(1);
                g.SetCol(c);
                g.SetColSel(c);
                g.Sort(mode);
            };
        case 22:
            // Equal rows put in one block: the grids built without copies never share them.
            return [&sansPartage](Grille& g) {
                if (!sansPartage) g.PartageLignesÉgales();
            };
        case 21: {
            // A run of cells written at once, in order or not.
            std::vector<int> colonnes;
            std::vector<std::string> textes;
            for (int k = entier(0, 6), colonne = entier(-1, 3); k > 0; --k, colonne += entier(entier(0, 5) == 0 ? -2 : 1, 3)) {
                colonnes.push_back(colonne);
                textes.push_back(texte());
            }
            return [r, colonnes, textes](Grille& g) {
                const std::vector<std::string_view> vues(textes.begin(), textes.end());
                g.ÉcritTextes(r, colonnes, vues);
            };
        }
        default:
            return [r](Grille& g) {
                // A row read whole and laid again on the row after it.
                TextesLigne lue;
                const VueTextesLigne vue = g.TextesDeLaLigne(r);
                for (int k = 0; k < vue.Colonnes(); ++k) lue.Écrit(k, vue.Texte(k));
                g.PoseTextes(r + 1, lue);
            };
        }
    };
    const auto ÉtatComplet = [](const Grille& g) {
        std::pair<ÉtatGrille, std::vector<bool>> e{ÉtatDe(g), {}};
        for (int r = 0; r < g.Rows(); ++r) e.second.push_back(g.LigneÉcrite(r));
        return e;
    };
    for (int série = 0; série < 12; ++série) {
        std::vector<Écriture> écritures;
        std::vector<Écriture> autres;  // what a copy is given instead, from the middle on
        for (int i = 0; i < 300; ++i) écritures.push_back(tireÉcriture());
        for (int i = 0; i < 150; ++i) autres.push_back(tireÉcriture());

        gardées.clear();
        sansPartage = false;
        Grille g = GrilleVariée();
        std::vector<std::pair<Grille, decltype(ÉtatComplet(g))>> gelées;
        std::optional<Grille> jumelle;  // written alongside g
        std::optional<Grille> divergente;
        for (std::size_t i = 0; i < écritures.size(); ++i) {
            if (i % 23 == 0) gelées.emplace_back(g, ÉtatComplet(g));
            if (i == 150) {
                jumelle.emplace(g);
                divergente.emplace(g);
                if (const auto gardée = gardées.find(&g); gardée != gardées.end()) {
                    gardées[&*jumelle] = gardée->second;
                    gardées[&*divergente] = gardée->second;
                }
            }
            écritures[i](g);
            if (jumelle) écritures[i](*jumelle);
            if (divergente) autres[i - 150](*divergente);
            if (i % 50 == 49) {
                for (std::size_t k = 0; k < gelées.size(); ++k)
                    ASSERT_EQ(ÉtatComplet(gelées[k].first), gelées[k].second) << "série " << série << ", copie " << k << ", écriture " << i;
            }
        }
        sansPartage = true;
        Grille seule = GrilleVariée();
        for (const Écriture& é : écritures) é(seule);
        EXPECT_EQ(ÉtatComplet(g), ÉtatComplet(seule)) << "série " << série;
        EXPECT_EQ(ÉtatComplet(*jumelle), ÉtatComplet(seule)) << "série " << série;
        Grille seuleDivergente = GrilleVariée();
        for (std::size_t i = 0; i < 150; ++i) écritures[i](seuleDivergente);
        for (const Écriture& é : autres) é(seuleDivergente);
        EXPECT_EQ(ÉtatComplet(*divergente), ÉtatComplet(seuleDivergente)) << "série " << série;
    }
}

// Rows dropped with room for many cells and little text lend that room to rows that need the
// opposite: each new row holds exactly what was written into it, up to the end of its room, and
// leaves its neighbours' texts whole.
TEST(Grille, UneLigneRepriseSurUneAutreFormeGardeSesTextesEtCeuxDesAutres)
{
    Grille g;
    g.SetCols(60);
    g.SetRows(30);
    for (int r = 1; r < 30; ++r) g.SetTextMatrix(r, 59, std::to_string(r));
    g.SetRows(1);
    g.SetRows(30);
    std::vector<std::string> attendus(30);
    for (int r = 1; r < 30; ++r) {
        attendus[r] = std::string(static_cast<std::size_t>(150 + 7 * r % 110), static_cast<char>('a' + r % 26));
        g.SetTextMatrix(r, 0, attendus[r].substr(0, 60));
        g.SetTextMatrix(r, 1, attendus[r].substr(60));
        g.SetTextMatrix(r, 2, "fin");
    }
    for (int r = 1; r < 30; ++r) {
        EXPECT_EQ(std::string(g.TexteVue(r, 0)) + std::string(g.TexteVue(r, 1)), attendus[r]) << r;
        EXPECT_EQ(g.TexteVue(r, 2), "fin") << r;
        EXPECT_EQ(g.TexteVue(r, 59), "") << r;
    }
}

// Two grids tell which rows they keep in one same block, from their tables alone: a copy shares
// every row until one of the two writes one; a row written anew with the same texts is not shared;
// a row neither stores is; a row outside either grid is not. A copy written again over a copy it
// shares its rows with keeps them shared, and still never sees the other's writes.
TEST(Grille, DeuxGrillesDisentLesLignesQuEllesPartagent)
{
    Grille g;
    g.SetCols(6);
    g.SetRows(12);
    for (int r = 1; r < 10; ++r)
        for (int c = 1; c < 5; ++c) g.SetTextMatrix(r, c, std::to_string(r * 10 + c));
    const auto partagées = [](const Grille& a, const Grille& b) {
        std::vector<int> lignes;
        for (int r = -1; r <= std::max(a.Rows(), b.Rows()); ++r) {
            EXPECT_EQ(a.PartageLaLigne(b, r), b.PartageLaLigne(a, r)) << r;
            if (a.PartageLaLigne(b, r)) lignes.push_back(r);
        }
        return lignes;
    };
    const std::vector<int> toutes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

    Grille copie = g;
    EXPECT_EQ(partagées(g, copie), toutes);
    copie.SetTextMatrix(3, 2, "trente-deux");
    g.SetRow(5);
    g.SetCol(1);
    g.SetCellFontBold(true);
    copie.SetRowHeight(7, 500);
    copie.SetTextMatrix(11, 1, "x");  // a row only the copy stores
    EXPECT_EQ(partagées(g, copie), (std::vector<int>{0, 1, 2, 4, 6, 8, 9, 10}));
    EXPECT_EQ(copie.TexteVue(5, 1), "51");
    EXPECT_FALSE(copie.Style(5, 1).gras);

    // Written over with the grid it copies again: every row shared, its holders right (each
    // grid's next write still takes its own copy of the row).
    copie = g;
    EXPECT_EQ(partagées(g, copie), toutes);
    copie = g;
    EXPECT_EQ(partagées(g, copie), toutes);
    copie.SetTextMatrix(4, 4, "copie");
    g.SetTextMatrix(6, 4, "original");
    EXPECT_EQ(g.TexteVue(4, 4), "44");
    EXPECT_EQ(copie.TexteVue(6, 4), "64");
    EXPECT_EQ(partagées(g, copie), (std::vector<int>{0, 1, 2, 3, 5, 7, 8, 9, 10, 11}));

    // The same texts written anew: nothing shared but the rows neither stores.
    Grille réécrite;
    réécrite.SetCols(6);
    réécrite.SetRows(12);
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) réécrite.SetTextMatrix(r, c, g.TexteVue(r, c));
    EXPECT_EQ(partagées(g, réécrite), (std::vector<int>{0, 10, 11}));

    // A shorter grid: the rows past its end are not shared.
    copie = g;
    copie.SetRows(8);
    EXPECT_EQ(partagées(g, copie), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The block each row holds tells the rows kept in one same block from the others: the rows laid
// from one kept row share it, in the grid and in its copy, until each is written (in either); a
// row written anew with the same texts holds its own; a row not stored, or outside the grid, none.
TEST(Grille, LesLignesQuiGardentUnMêmeBlocSeReconnaissent)
{
    TextesLigne modèle;
    for (int c = 1; c <= 8; ++c) modèle.Écrit(c, std::to_string(c * 37));
    Grille g;
    g.SetCols(10);
    g.SetRows(12);
    g.PoseTextes(2, modèle);
    const Grille::LigneGardée gardée = g.GardeLigne(2);
    for (const int r : {3, 4, 5, 6, 7}) g.PoseLigne(r, gardée);
    g.PoseTextes(8, modèle);  // the same texts, copied
    g.SetTextMatrix(9, 1, "seule");
    // The rows grouped by the block they hold, and those that hold none.
    const auto groupes = [](const Grille& grille) {
        std::vector<std::vector<int>> parBloc;
        std::vector<std::uintptr_t> blocs;
        std::vector<int> sansBloc;
        for (int r = -1; r <= grille.Rows(); ++r) {
            const std::uintptr_t b = grille.BlocDeLaLigne(r);
            if (b == 0) {
                sansBloc.push_back(r);
                continue;
            }
            const auto i = static_cast<std::size_t>(std::find(blocs.begin(), blocs.end(), b) - blocs.begin());
            if (i == blocs.size()) {
                blocs.push_back(b);
                parBloc.emplace_back();
            }
            parBloc[i].push_back(r);
        }
        return std::pair(parBloc, sansBloc);
    };
    using Groupes = std::pair<std::vector<std::vector<int>>, std::vector<int>>;
    const std::vector<int> vides{-1, 0, 1, 10, 11, 12};
    EXPECT_EQ(groupes(g), (Groupes{{{2, 3, 4, 5, 6, 7}, {8}, {9}}, vides}));

    Grille copie = g;
    for (int r = 0; r < g.Rows(); ++r) EXPECT_EQ(copie.BlocDeLaLigne(r), g.BlocDeLaLigne(r)) << r;
    copie.SetTextMatrix(3, 1, "37");  // the same text: nothing written
    copie.SetTextMatrix(4, 1, "autre");
    copie.SetRowHeight(5, 600);
    copie.SetRow(6);
    copie.SetCol(2);
    copie.SetCellFontBold(true);
    g.SetMergeRow(7, true);
    EXPECT_EQ(groupes(copie), (Groupes{{{2, 3, 7}, {4}, {5}, {6}, {8}, {9}}, vides}));
    EXPECT_EQ(groupes(g), (Groupes{{{2, 3, 4, 5, 6}, {7}, {8}, {9}}, vides}));
    for (const int r : {2, 3}) EXPECT_EQ(copie.BlocDeLaLigne(r), g.BlocDeLaLigne(r)) << r;
    for (const int r : {4, 5, 6, 7}) EXPECT_NE(copie.BlocDeLaLigne(r), g.BlocDeLaLigne(r)) << r;
}

// A grid that gave up its rows keeps the room of its table: a long sheet copied into it takes no
// new memory, and reads and writes as any copy; the rows it gave up stay whole where others hold them.
TEST(Grille, UneGrilleVidéeEnGardantSaPlaceReçoitUneCopieSansAllouer)
{
    Grille g;
    g.SetCols(40);
    g.SetRows(20000);
    for (int r = 1; r < g.Rows(); r += 3)
        for (int c = 1; c < 30; c += 4) g.SetTextMatrix(r, c, std::to_string(r * 41 + c));
    Grille vidée = g;
    vidée.SetTextMatrix(2, 2, "à elle seule");  // a row it holds alone, freed with the rest
    vidée.Clear();                             // and rows kept to lend
    vidée.SetTextMatrix(1, 1, "x");
    vidée.LibèreLignesEnGardantLaPlace();
    EXPECT_EQ(vidée.Rows(), 0);
    EXPECT_EQ(vidée.FixedRows(), 0);
    EXPECT_EQ(g.TexteVue(19999, 29), std::to_string(19999 * 41 + 29));
    EXPECT_EQ(g.TexteVue(1, 1), std::to_string(41 + 1));
    {
        Grille neuve;
        const CompteAllocations compte;
        neuve = g;
        EXPECT_GE(compte.Nombre(), 1u) << "une grille neuve prend sa table";
    }
    const CompteAllocations compte;
    vidée = g;
    EXPECT_EQ(compte.Nombre(), 0u);
    ASSERT_EQ(vidée.Rows(), g.Rows());
    for (int r = 0; r < g.Rows(); r += 97)
        for (int c = 0; c < g.Cols(); ++c) ASSERT_EQ(vidée.TexteVue(r, c), g.TexteVue(r, c)) << r << "," << c;
    vidée.SetTextMatrix(19999, 29, "copie");
    EXPECT_EQ(g.TexteVue(19999, 29), std::to_string(19999 * 41 + 29));
    g.SetTextMatrix(1, 1, "original");
    EXPECT_EQ(vidée.TexteVue(1, 1), std::to_string(41 + 1));
}

// A row kept and laid on other rows is shared, not copied: each of them reads as the kept texts,
// a write into one of them (or into the row it was kept from) shows in that row alone, and the
// kept texts stay as taken, through writes of every kind, a Clear and a copy of the grid.
TEST(Grille, UneLigneGardéePoséeAilleursNeVoitQueSesPropresÉcritures)
{
    TextesLigne modèle;
    for (int c = 1; c <= 40; ++c) modèle.Écrit(c, std::to_string(c * 37) + ".25");
    Grille g = FeuilleAPremièreLigneÉcrite(12);
    g.PoseTextes(2, modèle);
    const Grille::LigneGardée gardée = g.GardeLigne(2);
    const auto lue = [](const Grille& grille, int ligne) {
        std::vector<std::string> textes;
        for (int c = 0; c < grille.Cols(); ++c) textes.emplace_back(grille.TexteVue(ligne, c));
        return textes;
    };
    const std::vector<std::string> attendue = lue(g, 2);
    g.PrendreChangements();
    {
        const CompteAllocations compte;
        for (const int r : {4, 6, 8}) g.PoseLigne(r, gardée);
        EXPECT_EQ(compte.Nombre(), 0u) << "des lignes posées sur le bloc gardé";
    }
    const ChangementsGrille changements = g.PrendreChangements();
    EXPECT_TRUE(changements.cellules.Contient(4, 1));
    EXPECT_TRUE(changements.cellules.Contient(8, 40));
    for (const int r : {4, 6, 8}) EXPECT_EQ(lue(g, r), attendue) << r;

    const std::string longue(2000, 'x');
    g.SetTextMatrix(4, 5, "écrit");
    g.SetTextMatrix(6, 40, longue);
    g.SetRowHeight(8, 600);
    g.SetRow(8);
    g.SetCol(3);
    g.SetCellFontBold(true);
    g.SetTextMatrix(2, 1, "");
    g.SetTextMatrix(8, 7, g.TexteVue(8, 9));
    std::vector<std::string> attendue4 = attendue, attendue6 = attendue, attendue8 = attendue, attendue2 = attendue;
    attendue4[5] = "écrit";
    attendue6[40] = longue;
    attendue8[7] = attendue[9];
    attendue2[1] = "";
    EXPECT_EQ(lue(g, 4), attendue4);
    EXPECT_EQ(lue(g, 6), attendue6);
    EXPECT_EQ(lue(g, 8), attendue8);
    EXPECT_EQ(lue(g, 2), attendue2);
    for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(gardée.Texte(c), attendue[static_cast<std::size_t>(c)]) << c;

    g.Clear();
    g.PoseLigne(3, gardée);
    EXPECT_EQ(lue(g, 3), attendue);
    EXPECT_EQ(g.RowHeight(3), g.HauteurLigneDéfaut());
    Grille copie = g;
    copie.SetTextMatrix(3, 7, "copie");
    g.SetTextMatrix(3, 9, "original");
    EXPECT_EQ(g.TexteVue(3, 7), attendue[7]);
    EXPECT_EQ(copie.TexteVue(3, 9), attendue[9]);
    EXPECT_EQ(copie.TexteVue(3, 7), "copie");
    EXPECT_EQ(g.TexteVue(3, 9), "original");
    for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(gardée.Texte(c), attendue[static_cast<std::size_t>(c)]) << c;
}

// Laying a kept row gives the row what PoseTextes of the same texts gives, whatever the row held
// and whatever else the kept row had (a height, merging, looks: the texts alone are laid).
TEST(Grille, UneLigneGardéeSePoseCommeSesTextes)
{
    struct Cas {
        const char* nom;
        int colonnes;  // of the grid laid on
        int ligne;
        std::function<void(Grille&)> avantCible;   // on the grid laid on
        std::function<void(Grille&)> avantSource;  // on the row kept (row 2 of its grid)
    };
    const std::vector<Cas> cas = {
        {"ligne vide", 10, 2, [](Grille&) {}, [](Grille&) {}},
        {"ligne déjà écrite", 10, 2, [](Grille& g) { g.SetTextMatrix(2, 0, "x"); g.SetTextMatrix(2, 3, "ancien"); g.SetTextMatrix(2, 9, "fin"); }, [](Grille&) {}},
        {"ligne à hauteur seule", 10, 2, [](Grille& g) { g.SetRowHeight(2, 900); }, [](Grille&) {}},
        {"ligne fusionnée", 10, 2, [](Grille& g) { g.SetMergeRow(2, true); }, [](Grille&) {}},
        {"ligne gardée avec hauteur, fusion et apparence", 10, 3, [](Grille&) {},
         [](Grille& g) { g.SetRowHeight(2, 800); g.SetMergeRow(2, true); g.SetRow(2); g.SetCol(4); g.SetCellFontBold(true); }},
        {"textes au-delà de la dernière colonne", 5, 2, [](Grille&) {}, [](Grille&) {}},
        {"ligne fixe", 10, 0, [](Grille& g) { g.SetTextMatrix(0, 2, "titre"); }, [](Grille&) {}},
        {"hors de la grille", 10, 6, [](Grille&) {}, [](Grille&) {}},
        {"ligne gardée vide", 10, 2, [](Grille&) {}, [](Grille& g) { g.SetTextMatrix(2, 1, ""); g.SetTextMatrix(2, 3, ""); g.SetTextMatrix(2, 7, ""); }},
    };
    for (const Cas& c : cas) {
        Grille source;
        source.SetCols(10);
        source.SetRows(4);
        source.SetTextMatrix(2, 1, "C3:L7");
        source.SetTextMatrix(2, 3, "Acier noir");
        source.SetTextMatrix(2, 7, "0.0460");
        c.avantSource(source);
        const Grille::LigneGardée gardée = source.GardeLigne(2);
        const std::string gardé3(source.TexteVue(2, 3));
        TextesLigne textes;
        for (int colonne = 0; colonne < source.Cols(); ++colonne) textes.Écrit(colonne, source.TexteVue(2, colonne));
        Grille posée;
        Grille écrite;
        for (Grille* g : {&posée, &écrite}) {
            g->SetCols(c.colonnes);
            g->SetRows(4);
            c.avantCible(*g);
            g->PrendreChangements();
        }
        posée.PoseLigne(c.ligne, gardée);
        écrite.PoseTextes(c.ligne, textes);
        EXPECT_EQ(ÉtatDe(posée), ÉtatDe(écrite)) << c.nom;
        for (int r = 0; r < 4; ++r) EXPECT_EQ(posée.LigneÉcrite(r), écrite.LigneÉcrite(r)) << c.nom << " " << r;
        EXPECT_EQ(posée.PrendreChangements().cellules, écrite.PrendreChangements().cellules) << c.nom;
        // The kept row is the source's as it was: a write into the grid laid on does not reach it.
        posée.SetTextMatrix(c.ligne, 3, "après");
        EXPECT_EQ(source.TexteVue(2, 3), gardé3) << c.nom;
        EXPECT_EQ(gardée.Texte(3), gardé3) << c.nom;
    }
    EXPECT_TRUE(Grille().GardeLigne(7).Vide());
    EXPECT_TRUE(Grille().GardeLigne(1).Vide());
}

// The rows of a sheet that stop at its fortieth column, of sixty, are given room for the forty cells
// the sheet's rows reach, not for the sixty of its width: each costs its ends, its texts and a
// small header, written cell by cell (one allocation a row) or laid whole. A row that goes wider
// than any before gets the grid's width, and the rows as wide after it no regrowth.
TEST(Grille, UneLigneNeReçoitQueLesColonnesQueLesLignesOntAtteintes)
{
    constexpr std::size_t Texte = 9;  // "12345.678"
    constexpr std::size_t ParLigne = 40 * (sizeof(std::uint32_t) + Texte) + 56;
    Grille g = FeuilleAPremièreLigneÉcrite(202);
    {
        const CompteAllocations compte;
        for (int r = 2; r < 102; ++r) ÉcritQuaranteNombres(g, r);
        EXPECT_EQ(compte.Nombre(), 100u) << "une allocation par ligne écrite cellule après cellule";
        EXPECT_LE(compte.Octets(), 100 * ParLigne) << "des lignes écrites cellule après cellule";
    }
    {
        TextesLigne posés;
        for (int c = 1; c <= 40; ++c) posés.Écrit(c, "98765.432");
        const CompteAllocations compte;
        for (int r = 102; r < 152; ++r) g.PoseTextes(r, posés);
        EXPECT_EQ(compte.Nombre(), 50u);
        EXPECT_LE(compte.Octets(), 50 * ParLigne) << "des lignes posées d'un coup";
    }
    {
        const CompteAllocations compte;
        for (int r = 152; r < 162; ++r)
            for (int c = 1; c <= 55; ++c) g.SetTextMatrix(r, c, "1");
        // The first of them regrows once, at its forty-second cell, to the grid's width.
        EXPECT_EQ(compte.Nombre(), 11u) << "des lignes plus larges que toutes les autres";
    }
    EXPECT_EQ(g.TexteVue(101, 40), "12345.678");
    EXPECT_EQ(g.TexteVue(151, 40), "98765.432");
    EXPECT_EQ(g.TexteVue(161, 55), "1");
}

// A run of a row's cells written at once ends exactly as the same cells written one by one in
// order: texts, how far the row goes, looks, the cells told changed and the version, on the grid
// and on a copy sharing its rows (the original never sees the write).
TEST(Grille, DesCellulesÉcritesDUnCoupCommeUneÀUne)
{
    using Paires = std::vector<std::pair<int, std::string>>;
    struct Cas {
        const char* nom;
        int ligne;
        Paires avant;     // what the row holds before
        Paires écrites;   // the run
        bool lueDansLaLigne = false;  // the last text is read from the row itself (its column 2)
        int colonneLue = 8;           // ... and written there
    };
    const std::string long1(300, 'l');
    const std::string long2(700, 'm');
    const std::vector<Cas> cas = {
        {"ligne jamais écrite", 3, {}, {{2, "a"}, {4, ""}, {5, "12.5"}, {9, "fin"}}},
        {"ligne jamais écrite, textes vides", 3, {}, {{1, ""}, {6, ""}}},
        {"ligne pleine, textes plus longs et plus courts", 3,
         {{0, "C3:L7"}, {1, "x"}, {2, "Acier"}, {3, "33.7x2.6"}, {5, "0.0450"}, {8, "bout"}},
         {{1, "beaucoup plus long"}, {2, ""}, {3, "3"}, {4, "nouveau"}, {6, long1}, {7, ""}, {8, "b"}}},
        {"mêmes textes: rien ne change", 3, {{1, "a"}, {4, "b"}}, {{1, "a"}, {3, ""}, {4, "b"}, {7, ""}}},
        {"ligne vidée", 3, {{2, "ab"}, {5, "c"}}, {{2, ""}, {5, ""}, {8, ""}}},
        {"ligne vidée puis écrite plus loin", 3, {{2, "ab"}, {7, "cd"}}, {{2, ""}, {7, ""}, {8, "e"}}},
        {"ligne vidée puis écrite plus près", 3, {{2, "ab"}, {9, "cd"}, {9, ""}}, {{2, ""}, {4, "z"}}},
        {"colonnes hors de la grille", 3, {{1, "a"}}, {{-2, "n"}, {-1, "m"}, {2, "b"}, {10, "c"}, {14, "d"}}},
        {"écrite au-delà de la fin de la ligne", 3, {{1, "a"}}, {{4, "x"}, {5, ""}, {7, "y"}}},
        {"ligne fixe", 0, {{2, "titre"}}, {{1, "x"}, {2, long2}, {3, "y"}}},
        {"ligne hors de la grille", 6, {}, {{1, "a"}}},
        {"ligne hors de la grille, négative", -1, {}, {{1, "a"}}},
        {"colonnes dans le désordre", 3, {{5, "v"}}, {{5, "a"}, {3, "b"}, {5, "c"}, {1, ""}}},
        {"texte lu dans la ligne même", 3, {{2, "source"}, {6, "x"}}, {{1, "avant"}, {7, ""}}, true},
        {"texte de la cellule même, déplacé par la précédente", 3, {{1, "a"}, {2, "source"}, {5, long1}, {5, "court"}},
         {{1, "bbbbbb"}}, true, 2},
        {"texte long qui agrandit la ligne", 3, {{1, "a"}, {9, "z"}}, {{3, long2}, {4, long1}, {9, long2}}},
    };
    for (const Cas& c : cas) {
        for (const bool surUneCopie : {false, true}) {
            const std::string nom = std::string(c.nom) + (surUneCopie ? " (copie)" : "");
            // Two grids written alike (not copies: the run writes into a row this grid holds alone).
            const auto prépare = [&c](Grille& g) {
                g.SetCols(10);
                g.SetRows(6);
                for (const auto& [colonne, texte] : c.avant) g.SetTextMatrix(c.ligne, colonne, texte);
                // A look of its own on a cell of the row, which the write leaves as it is.
                g.SetRow(std::max(c.ligne, 0));
                g.SetCol(2);
                g.SetCellFontBold(true);
                g.PrendreChangements();
            };
            Grille parCellule;
            prépare(parCellule);
            Grille dUnCoup;
            prépare(dUnCoup);
            std::optional<Grille> original;
            std::optional<ÉtatGrille> avant;
            if (surUneCopie) {
                original.emplace(dUnCoup);
                avant = ÉtatDe(*original);
            }
            std::vector<int> colonnes;
            std::vector<std::string_view> textes;
            for (const auto& [colonne, texte] : c.écrites) {
                colonnes.push_back(colonne);
                textes.push_back(texte);
            }
            if (c.lueDansLaLigne) {
                colonnes.push_back(c.colonneLue);
                textes.push_back(dUnCoup.TexteVue(c.ligne, 2));
            }
            const std::uint64_t versionAvant = dUnCoup.Version();
            const std::uint64_t versionAvantParCellule = parCellule.Version();
            dUnCoup.ÉcritTextes(c.ligne, colonnes, textes);
            // One by one, the text read from the row taken as it stood before the run.
            const std::string lue(parCellule.TexteVue(c.ligne, 2));
            for (std::size_t i = 0; i < colonnes.size(); ++i) {
                const std::string_view texte = c.lueDansLaLigne && i + 1 == colonnes.size() ? std::string_view(lue) : textes[i];
                parCellule.SetTextMatrix(c.ligne, colonnes[i], texte);
            }
            EXPECT_EQ(ÉtatDe(dUnCoup), ÉtatDe(parCellule)) << nom;
            for (int r = 0; r < 6; ++r) {
                EXPECT_EQ(dUnCoup.LigneÉcrite(r), parCellule.LigneÉcrite(r)) << nom << " " << r;
                EXPECT_EQ(dUnCoup.TextesDeLaLigne(r).Colonnes(), parCellule.TextesDeLaLigne(r).Colonnes()) << nom << " " << r;
            }
            EXPECT_EQ(dUnCoup.Version() - versionAvant, parCellule.Version() - versionAvantParCellule) << nom;
            const ChangementsGrille changements = dUnCoup.PrendreChangements();
            const ChangementsGrille attendus = parCellule.PrendreChangements();
            EXPECT_EQ(changements.cellules, attendus.cellules) << nom;
            EXPECT_EQ(changements.structure, attendus.structure) << nom;
            if (original) {
                EXPECT_EQ(ÉtatDe(*original), *avant) << nom;
            }
        }
    }
    // The run does not break the arrays it is given: the shorter one sets the count.
    Grille g;
    g.SetCols(10);
    const int colonnes[] = {1, 2, 3};
    const std::string_view textes[] = {"a", "b"};
    g.ÉcritTextes(1, colonnes, textes);
    EXPECT_EQ(g.TexteVue(1, 2), "b");
    EXPECT_EQ(g.TexteVue(1, 3), "");
}

// Runs drawn at random over rows drawn at random (texts that begin alike, empty ones, long ones,
// columns past the row's end and past the grid's): each run ends as its cells written one by one,
// the old cells between the written ones laid again in their places.
TEST(Grille, DesSuitesDeCellulesAuHasardCommeUneÀUne)
{
    const std::string long1(300, 'l');
    const std::vector<std::string> textes = {"", "", "4", "4.25", "4.250", "42", "C12:L34", "Acier noir", "0.0460",
                                             long1};
    std::mt19937 aléa(58);
    const auto unTexte = [&] { return textes[aléa() % textes.size()]; };
    for (int essai = 0; essai < 2000; ++essai) {
        std::vector<std::string> avant(aléa() % 22);
        for (std::string& t : avant) t = unTexte();
        Grille dUnCoup, parCellule;
        for (Grille* g : {&dUnCoup, &parCellule}) {
            g->SetCols(24);
            g->SetRows(4);
            for (std::size_t c = 0; c < avant.size(); ++c) g->SetTextMatrix(2, static_cast<int>(c), avant[c]);
            g->PrendreChangements();
        }
        std::vector<int> colonnes;
        std::vector<std::string_view> écrits;
        for (int c = static_cast<int>(aléa() % 4); c < 27; c += 1 + static_cast<int>(aléa() % 5)) {
            colonnes.push_back(c);
            écrits.push_back(unTexte());
        }
        const std::uint64_t version = dUnCoup.Version(), versionParCellule = parCellule.Version();
        dUnCoup.ÉcritTextes(2, colonnes, écrits);
        for (std::size_t i = 0; i < colonnes.size(); ++i) parCellule.SetTextMatrix(2, colonnes[i], écrits[i]);
        ASSERT_EQ(ÉtatDe(dUnCoup), ÉtatDe(parCellule)) << essai;
        ASSERT_EQ(dUnCoup.TextesDeLaLigne(2).Colonnes(), parCellule.TextesDeLaLigne(2).Colonnes()) << essai;
        ASSERT_EQ(dUnCoup.Version() - version, parCellule.Version() - versionParCellule) << essai;
        ASSERT_EQ(dUnCoup.PrendreChangements().cellules, parCellule.PrendreChangements().cellules) << essai;
    }
}

// A row of a results sheet written as a run makes the grid's width grow as cell by cell would: the
// next row written cell by cell is given that room at once.
TEST(Grille, UneLigneÉcriteDUnCoupDonneSaLargeurAuxSuivantes)
{
    Grille g;
    g.SetCols(60);
    g.SetRows(4);
    std::vector<int> colonnes;
    std::vector<std::string_view> textes;
    for (int c = 1; c <= 40; ++c) {
        colonnes.push_back(c);
        textes.push_back("12345.678");
    }
    g.ÉcritTextes(1, colonnes, textes);
    const CompteAllocations compte;
    ÉcritQuaranteNombres(g, 2);
    EXPECT_LE(compte.Nombre(), 1u);
    EXPECT_EQ(g.TexteVue(1, 40), "12345.678");
    EXPECT_EQ(g.TexteVue(2, 40), "12345.678");
}

// Rows whose whole content is equal end in one block; rows equal in their bytes but split into
// other cells, or differing in a look, a height or merging, stay apart. Nothing the grid shows
// changes: the same state, the same rows stored, the same version, no change told.
// Two rows of one grid kept in one same stored block.
bool EnUnBloc(const Grille& g, int a, int b) { return g.BlocDeLaLigne(a) != 0 && g.BlocDeLaLigne(a) == g.BlocDeLaLigne(b); }

TEST(Grille, LesLignesÉgalesPartagentUnBlocEtLesAutresRestentÀPart)
{
    using Paires = std::vector<std::pair<int, int>>;
    struct Cas {
        const char* nom;
        std::function<void(Grille&)> écrit;  // on 12 rows of 8 columns, one fixed row
        Paires ensemble;                     // rows that end in one block
        Paires àPart;                        // rows that stay apart
        std::size_t prises;                  // rows that take another's block
    };
    const auto section = [](Grille& g, int r) {
        g.SetTextMatrix(r, 1, "C3:L7");
        g.SetTextMatrix(r, 4, "0.0460");
    };
    const auto look = [](Grille& g, int r, int c, const std::function<void(Grille&)>& pose) {
        g.SetRow(r);
        g.SetCol(c);
        pose(g);
    };
    const auto gras = [](Grille& g) { g.SetCellFontBold(true); };
    const std::vector<Cas> cas = {
        {"mêmes textes", [&](Grille& g) { section(g, 2); section(g, 5); section(g, 9); }, {{2, 5}, {2, 9}}, {}, 2},
        {"mêmes textes écrits autrement",
         [&](Grille& g) {
             section(g, 2);
             TextesLigne t;
             t.Écrit(1, "C3:L7");
             t.Écrit(4, "0.0460");
             g.PoseTextes(5, t);
             g.SetTextMatrix(6, 4, "0.0460");
             g.SetTextMatrix(6, 1, "C3:L7");
             g.SetTextMatrix(7, 1, "C3:L7 et plus");
             g.SetTextMatrix(7, 1, "C3:L7");
             g.SetTextMatrix(7, 4, "0.0460");
         },
         {{2, 5}, {2, 6}, {2, 7}}, {}, 3},
        {"mêmes octets découpés autrement",
         [](Grille& g) {
             g.SetTextMatrix(2, 1, "1");
             g.SetTextMatrix(2, 2, "23");
             g.SetTextMatrix(3, 1, "12");
             g.SetTextMatrix(3, 2, "3");
             g.SetTextMatrix(4, 1, "123");
             g.SetTextMatrix(5, 2, "123");
         },
         {}, {{2, 3}, {2, 4}, {3, 4}, {4, 5}}, 0},
        {"une apparence",
         [&](Grille& g) {
             for (const int r : {2, 5, 7, 8}) section(g, r);
             look(g, 5, 4, gras);
             look(g, 7, 4, gras);
             look(g, 8, 3, gras);
         },
         {{5, 7}}, {{2, 5}, {5, 8}, {2, 8}}, 1},
        {"une couleur",
         [&](Grille& g) {
             for (const int r : {2, 5, 7, 8}) section(g, r);
             look(g, 5, 1, [](Grille& h) { h.SetCellBackColor(0x00C0FFFFu); });
             look(g, 7, 1, [](Grille& h) { h.SetCellBackColor(0x00C0FFFFu); });
             look(g, 8, 1, [](Grille& h) { h.SetCellBackColor(0x00C0FFFEu); });
         },
         {{5, 7}}, {{2, 5}, {5, 8}}, 1},
        {"une hauteur",
         [&](Grille& g) {
             for (const int r : {2, 5, 7, 8}) section(g, r);
             g.SetRowHeight(5, 600);
             g.SetRowHeight(7, 600);
             g.SetRowHeight(8, 900);
         },
         {{5, 7}}, {{2, 5}, {5, 8}}, 1},
        {"une hauteur seule",
         [&](Grille& g) {
             g.SetRowHeight(3, 500);
             g.SetRowHeight(4, 500);
             g.SetRowHeight(6, 500);
             section(g, 6);
         },
         {{3, 4}}, {{3, 6}}, 1},
        {"la fusion",
         [&](Grille& g) {
             for (const int r : {2, 5, 6}) section(g, r);
             g.SetMergeCells(FusionLibre);
             g.SetMergeRow(5, true);
             g.SetMergeRow(6, true);
         },
         {{5, 6}}, {{2, 5}}, 1},
        {"une apparence coupée avec sa colonne",
         [&](Grille& g) {
             section(g, 2);
             section(g, 5);
             look(g, 2, 7, gras);
             g.SetCols(6);
         },
         {{2, 5}}, {}, 1},
        {"une ligne fixe", [&](Grille& g) { section(g, 0); section(g, 4); }, {{0, 4}}, {}, 1},
        {"des lignes vidées",
         [](Grille& g) {
             g.SetTextMatrix(3, 2, "x");
             g.SetTextMatrix(3, 2, "");
             g.SetTextMatrix(6, 5, "y");
             g.SetTextMatrix(6, 5, "");
         },
         {{3, 6}}, {{3, 10}}, 1},
    };
    for (const Cas& c : cas) {
        Grille g;
        g.SetCols(8);
        g.SetRows(12);
        c.écrit(g);
        g.PrendreChangements();
        for (const auto& [a, b] : c.ensemble) ASSERT_FALSE(EnUnBloc(g, a, b)) << c.nom << " " << a << " " << b;
        const ÉtatGrille avant = ÉtatDe(g);
        std::vector<bool> écrites;
        for (int r = 0; r < g.Rows(); ++r) écrites.push_back(g.LigneÉcrite(r));
        const std::uint64_t version = g.Version();

        EXPECT_EQ(g.PartageLignesÉgales(), c.prises) << c.nom;

        for (const auto& [a, b] : c.ensemble) EXPECT_TRUE(EnUnBloc(g, a, b)) << c.nom << " " << a << " " << b;
        for (const auto& [a, b] : c.àPart) EXPECT_FALSE(EnUnBloc(g, a, b)) << c.nom << " " << a << " " << b;
        EXPECT_EQ(ÉtatDe(g), avant) << c.nom;
        for (int r = 0; r < g.Rows(); ++r) EXPECT_EQ(g.LigneÉcrite(r), écrites[static_cast<std::size_t>(r)]) << c.nom << " " << r;
        EXPECT_EQ(g.Version(), version) << c.nom;
        EXPECT_TRUE(g.PrendreChangements().Aucun()) << c.nom;
        EXPECT_EQ(g.PartageLignesÉgales(), 0u) << c.nom << " : une seconde fois";
    }
}

// A long sheet as a calculation leaves it: most rows laid from kept rows (many rows on one block,
// some kept rows from another grid, equal texts kept twice in two blocks), others laid whole or
// written cell by cell, some with a height or a look, a copy of the sheet holding its blocks too,
// enough distinct rows for the table of rows to grow. However the rows shared their blocks before,
// each stored row ends in the block of the first row of equal content, rows of other content in
// other blocks, and the count is that of the rows whose block was not already the first one's.
TEST(Grille, LesLignesÉgalesFinissentDansLeBlocDeLaPremièreQuelQueSoitLeurPartageAvant)
{
    constexpr int Colonnes = 12;
    constexpr int Lignes = 3000;
    // Content n of a row: its texts, some split into cells two ways.
    const auto textes = [](int n) {
        TextesLigne t;
        for (int c = 1; c < 1 + n % 5 + 3; ++c) t.Écrit(c, std::to_string(n * 13 + c) + (c % 2 == 0 ? ".5" : ""));
        if (n % 7 == 0) t.Écrit(Colonnes - 1, "fin");
        return t;
    };
    std::mt19937 aléa(58);
    Grille sources;
    sources.SetCols(Colonnes);
    sources.SetRows(40);
    std::vector<Grille::LigneGardée> gardées;
    for (int s = 0; s < 40; ++s) {
        sources.PoseTextes(s, textes(s % 25));  // contents 0 to 14 kept twice, in two blocks
        gardées.push_back(sources.GardeLigne(s));
    }
    Grille g;
    g.SetCols(Colonnes);
    g.SetRows(Lignes);
    for (int r = 1; r < Lignes; ++r) {
        const unsigned tirage = aléa() % 100;
        if (tirage < 10) continue;  // never written
        if (tirage < 60) {
            g.PoseLigne(r, gardées[aléa() % gardées.size()]);
        } else if (tirage < 70) {
            g.PoseLigne(r, g.GardeLigne(static_cast<int>(1 + aléa() % static_cast<unsigned>(r))));
        } else if (tirage < 85) {
            g.PoseTextes(r, textes(static_cast<int>(aléa() % 5000)));
        } else if (tirage < 90) {
            const TextesLigne t = textes(static_cast<int>(aléa() % 30));
            for (int c = 0; c < t.Colonnes(); ++c) g.SetTextMatrix(r, c, t.Texte(c));
        } else if (tirage < 95) {
            g.PoseLigne(r, gardées[aléa() % gardées.size()]);
            g.SetRowHeight(r, 480 + 120 * static_cast<int>(aléa() % 2));
        } else {
            g.PoseLigne(r, gardées[aléa() % gardées.size()]);
            g.SetRow(r);
            g.SetCol(static_cast<int>(1 + aléa() % 3));
            g.SetCellFontBold(true);
        }
    }
    const Grille copie = g;
    const ÉtatGrille étatAvant = ÉtatDe(g);
    // What sets a row apart: its texts and how they are split into cells, its height, its looks.
    using Contenu = std::tuple<std::vector<std::string>, int, std::vector<bool>>;
    std::map<Contenu, int> premières;
    std::vector<int> modèles(Lignes, -1);
    std::vector<std::uintptr_t> blocsAvant;
    for (int r = 0; r < Lignes; ++r) {
        blocsAvant.push_back(g.BlocDeLaLigne(r));
        if (!g.LigneÉcrite(r)) continue;
        Contenu contenu;
        const VueTextesLigne vue = g.TextesDeLaLigne(r);
        for (int c = 0; c < vue.Colonnes(); ++c) std::get<0>(contenu).emplace_back(vue.Texte(c));
        std::get<1>(contenu) = g.RowHeight(r);
        for (int c = 0; c < Colonnes; ++c) std::get<2>(contenu).push_back(g.Style(r, c).gras);
        modèles[static_cast<std::size_t>(r)] = premières.try_emplace(contenu, r).first->second;
    }
    ASSERT_GT(premières.size(), 520u);  // the table of rows grows
    std::size_t attendues = 0;
    for (int r = 0; r < Lignes; ++r) {
        const int m = modèles[static_cast<std::size_t>(r)];
        if (m >= 0 && blocsAvant[static_cast<std::size_t>(r)] != blocsAvant[static_cast<std::size_t>(m)]) ++attendues;
    }

    EXPECT_EQ(g.PartageLignesÉgales(), attendues);

    std::map<std::uintptr_t, int> modèleDuBloc;
    for (int r = 0; r < Lignes; ++r) {
        const int m = modèles[static_cast<std::size_t>(r)];
        if (m < 0) {
            EXPECT_FALSE(g.LigneÉcrite(r)) << r;
            continue;
        }
        EXPECT_EQ(g.BlocDeLaLigne(r), g.BlocDeLaLigne(m)) << r << " " << m;
        EXPECT_EQ(modèleDuBloc.try_emplace(g.BlocDeLaLigne(r), m).first->second, m) << r << " : deux contenus dans un bloc";
    }
    EXPECT_EQ(ÉtatDe(g), étatAvant);
    EXPECT_EQ(ÉtatDe(copie), étatAvant);
    for (int r = 0; r < Lignes; ++r) EXPECT_EQ(copie.BlocDeLaLigne(r), blocsAvant[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(g.PartageLignesÉgales(), 0u);
}
namespace {

// A sheet whose rows repeat three sections (some written cell by cell, some laid whole), a row of
// titles, two rows alike with a height, two alike with a look, a row never written: once its
// equal rows share their blocks, rows 1, 4, 7… are one block, 2, 5, 8… another.
Grille FeuilleRépétitive()
{
    Grille g;
    g.SetCols(8);
    g.SetRows(24);
    for (int c = 0; c < 8; ++c) g.SetTextMatrix(0, c, "titre " + std::to_string(c));
    for (int r = 1; r <= 15; ++r) {
        const int section = r % 3;
        if (r % 2 == 0) {
            TextesLigne t;
            for (int c = 1; c < 7; ++c) t.Écrit(c, std::to_string(section * 100 + c) + ".5");
            g.PoseTextes(r, t);
        } else {
            for (int c = 1; c < 7; ++c) g.SetTextMatrix(r, c, std::to_string(section * 100 + c) + ".5");
        }
    }
    for (const int r : {16, 17}) {
        g.SetTextMatrix(r, 2, "haute");
        g.SetRowHeight(r, 480);
    }
    for (const int r : {18, 19, 20}) {
        g.SetTextMatrix(r, 3, "grasse");
        g.SetRow(r);
        g.SetCol(3);
        g.SetCellFontBold(true);
    }
    g.SetRow(1);
    g.SetCol(1);
    g.PrendreChangements();
    return g;
}

}  // namespace

// Once equal rows share a block, a write of any kind into one of them shows in that row alone,
// exactly as in a sheet that never shared them, through copies, a Clear and the reserve of
// blocks; a copy taken before, a copy taken after and a row kept before all stay as they were.
TEST(Grille, DesLignesÉgalesMisesEnCommunNeVoientQueLeursPropresÉcritures)
{
    const std::string longue(2000, 'z');
    const auto sélection = [](Grille& g) { SélectionRemplie(g, 3, 2, 5, 4); };
    const std::vector<Écriture> écritures = {
        {"SetTextMatrix", [](Grille& g) { g.SetTextMatrix(4, 2, "écrit"); }},
        {"SetTextMatrix d'un texte plus long que le bloc", [&](Grille& g) { g.SetTextMatrix(7, 6, longue); }},
        {"SetTextMatrix vide", [](Grille& g) { g.SetTextMatrix(10, 6, ""); }},
        {"SetTextMatrix après la dernière cellule", [](Grille& g) { g.SetTextMatrix(4, 7, "fin"); }},
        {"SetTextMatrix lu d'une ligne du même bloc", [](Grille& g) { g.SetTextMatrix(4, 3, g.TexteVue(7, 5)); }},
        {"SetTextMatrix d'une ligne fixe", [](Grille& g) { g.SetTextMatrix(0, 2, "autre titre"); }},
        {"SetText sélection", [&](Grille& g) { sélection(g); g.SetText("partout"); }},
        {"ÉcritTextes",
         [](Grille& g) {
             const std::vector<int> colonnes = {1, 2, 6};
             const std::vector<std::string_view> textes = {"a", "bb", "ccc"};
             g.ÉcritTextes(13, colonnes, textes);
         }},
        {"ÉcritTextes lu d'une ligne du même bloc",
         [](Grille& g) {
             const std::vector<int> colonnes = {2, 5};
             const std::vector<std::string_view> textes = {g.TexteVue(7, 6), "x"};
             g.ÉcritTextes(4, colonnes, textes);
         }},
        {"PoseTextes",
         [](Grille& g) {
             TextesLigne t;
             t.Écrit(2, "posé");
             g.PoseTextes(5, t);
             g.PoseTextes(21, t);
         }},
        {"PoseLigne puis écriture",
         [](Grille& g) {
             g.PoseLigne(21, g.GardeLigne(4));
             g.SetTextMatrix(21, 1, "x");
             g.PoseLigne(22, g.GardeLigne(8));
         }},
        {"SetRowHeight", [](Grille& g) { g.SetRowHeight(7, 900); g.SetRowHeight(17, -1); }},
        {"SetMergeRow", [](Grille& g) { g.SetMergeCells(FusionLibre); g.SetMergeRow(10, true); }},
        {"SetCellBackColor", [](Grille& g) { g.SetRow(4); g.SetCol(2); g.SetCellBackColor(0x00FF0000u); }},
        {"SetCellFontBold enlevé", [](Grille& g) { g.SetRow(19); g.SetCol(3); g.SetCellFontBold(false); }},
        {"Clear puis écritures",
         [](Grille& g) {
             g.Clear();
             for (int r = 1; r < 20; ++r) g.SetTextMatrix(r, 1 + r % 6, "après " + std::to_string(r));
         }},
        {"SetCols moins puis plus", [](Grille& g) { g.SetCols(4); g.SetCols(8); g.SetTextMatrix(4, 6, "x"); }},
        {"SetRows moins puis plus", [](Grille& g) { g.SetRows(6); g.SetRows(24); g.SetTextMatrix(10, 3, "x"); g.SetTextMatrix(4, 3, "y"); }},
        {"Sort", [](Grille& g) { g.SetRow(1); g.SetRowSel(1); g.SetCol(2); g.SetColSel(2); g.Sort(TriTexteDécroissant); g.SetTextMatrix(1, 2, "x"); }},
        {"RemoveItem puis écriture", [](Grille& g) { g.RemoveItem(4); g.SetTextMatrix(6, 2, "x"); }},
        {"AddItem", [](Grille& g) { g.AddItem("a\tb", 4); g.SetTextMatrix(8, 2, "x"); }},
    };
    const auto ÉtatComplet = [](const Grille& g) {
        std::pair<ÉtatGrille, std::vector<bool>> e{ÉtatDe(g), {}};
        for (int r = 0; r < g.Rows(); ++r) e.second.push_back(g.LigneÉcrite(r));
        return e;
    };
    const auto avant = ÉtatComplet(FeuilleRépétitive());
    for (const Écriture& é : écritures) {
        Grille jamaisPartagée = FeuilleRépétitive();
        é.écrit(jamaisPartagée);
        const auto attendu = ÉtatComplet(jamaisPartagée);
        ASSERT_NE(attendu, avant) << é.nom << " : l'écriture doit changer la grille";

        Grille g = FeuilleRépétitive();
        const Grille copieAvant = g;
        const Grille::LigneGardée gardée = g.GardeLigne(7);
        const std::string gardé(gardée.Texte(5));
        ASSERT_EQ(g.PartageLignesÉgales(), 15u) << é.nom;
        ASSERT_TRUE(EnUnBloc(g, 4, 7)) << é.nom;
        ASSERT_TRUE(EnUnBloc(g, 17, 16)) << é.nom;
        ASSERT_TRUE(EnUnBloc(g, 18, 20)) << é.nom;
        const Grille copieAprès = g;
        é.écrit(g);
        EXPECT_EQ(ÉtatComplet(g), attendu) << é.nom;
        EXPECT_EQ(ÉtatComplet(copieAvant), avant) << é.nom << " : copie prise avant";
        EXPECT_EQ(ÉtatComplet(copieAprès), avant) << é.nom << " : copie prise après";
        EXPECT_EQ(gardée.Texte(5), gardé) << é.nom << " : ligne gardée avant";

        // Written into a copy of the shared sheet: the sheet stays as it was.
        Grille partagée = FeuilleRépétitive();
        partagée.PartageLignesÉgales();
        Grille copie = partagée;
        é.écrit(copie);
        EXPECT_EQ(ÉtatComplet(copie), attendu) << é.nom << " : copie écrite";
        EXPECT_EQ(ÉtatComplet(partagée), avant) << é.nom << " : original d'une copie écrite";
    }
}
