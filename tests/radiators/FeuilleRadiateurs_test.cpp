/*
 * Pins down the layout of the radiator sheet: how many rows a given number of radiators needs,
 * where each radiator sits, and which titles, units, widths, colours and merges the grid receives.
 * Feuille sets the column count, then lets FeuilleConstruction fill the grid, and the tests read
 * the result back cell by cell. The last two tests need no grid: they cover the text form of a
 * drawing cell and the handling of blanks in cell texts.
 */
#include "radiators/FeuilleRadiateurs.h"

#include "socle/Grille.h"

#include <gtest/gtest.h>

namespace {

constexpr Couleur Inactive = 0xE0FFFF;
constexpr Couleur Active = 0xFFFFFF;

Grille Feuille(int radiateurs)
{
    Grille f;
    f.SetCols(ColonnesFeuille);
    FeuilleConstruction(f, radiateurs, Inactive, Active);
    return f;
}

Couleur Fond(Grille& f, int ligne, int colonne) { return f.Style(ligne, colonne).fond; }

}  // namespace

TEST(FeuilleRadiateurs, UnTableauParCinqRadiateursEtDeuxLignesDeRéserve)
{
    // Each started group of five radiators takes 20 rows and two spare rows close the sheet, so 6
    // radiators give 2 × 20 + 2 = 42. Without radiators the single row 0 remains.
    const struct {
        int radiateurs, lignes;
    } cas[] = {{0, 1}, {1, 22}, {5, 22}, {6, 42}, {10, 42}, {11, 62}};
    for (const auto& c : cas) EXPECT_EQ(Feuille(c.radiateurs).Rows(), c.lignes) << c.radiateurs << " radiateurs";
}

TEST(FeuilleRadiateurs, PlaceDesRadiateursEtTableauDUneLigne)
{
    // The base row is 1 + 20 × (k / 5) and the column 3 + k % 5: radiator 12 falls in the third
    // table, at row 41, column 5.
    EXPECT_EQ(PlaceDuRadiateur(0).ligneBase, 1);
    EXPECT_EQ(PlaceDuRadiateur(0).colonne, 3);
    EXPECT_EQ(PlaceDuRadiateur(4).ligneBase, 1);
    EXPECT_EQ(PlaceDuRadiateur(4).colonne, 7);
    EXPECT_EQ(PlaceDuRadiateur(5).ligneBase, 21);
    EXPECT_EQ(PlaceDuRadiateur(5).colonne, 3);
    EXPECT_EQ(PlaceDuRadiateur(12).ligneBase, 41);
    EXPECT_EQ(PlaceDuRadiateur(12).colonne, 5);
    // The Modèle row of the table that holds a row: its separator, its titles and its spare rows
    // alike; never the neighbouring table's.
    const struct {
        int ligne, modèle;
    } lignes[] = {{0, 8}, {1, 8}, {19, 8}, {20, 28}, {21, 28}, {40, 48}, {41, 48}, {48, 48}, {49, 48}, {59, 48}, {60, 68}, {181, 188}};
    // Row 181 belongs to the table opened by separator 180, whose Modèle row is 180 + 8 = 188.
    for (const auto& l : lignes) EXPECT_EQ(LigneDuTableau(l.ligne, DécalageModèle), l.modèle) << "ligne " << l.ligne;
}

TEST(FeuilleRadiateurs, TitresUnitésLargeursEtCouleurs)
{
    Grille f = Feuille(6);
    // The index is the row offset inside a table, and "Type " and "Diamètre " recur, so a title is
    // identified by its position and not by its text.
    const char* titres[] = {"Local ", "Repère ", "Apports ", "Pertes ", "Ta ", "Radiateur ", "Type ", "Modèle ", "To ", "T ",
                            "Débit ", "Robinet ", "Type ", "Diamètre ", "Réglage ", "Type ", "Diamètre ", "Equilibrage ", "KV "};
    for (int base : {1, 21})
        for (int d = 0; d < 19; ++d) EXPECT_EQ(f.TextMatrix(base + d, 1), titres[d]) << "ligne " << base + d;
    const struct {
        int décalage;
        const char* unité;
    } unités[] = {{0, ""},     {2, "(W/h)"},  {3, "(W/h)"}, {4, "(°C)"}, {5, ""},
                  {8, "(°C)"}, {9, "(°C)"},   {10, "(kg/h)"}, {17, "(DaPa)"}, {18, ""}};
    for (const auto& u : unités) EXPECT_EQ(f.TextMatrix(21 + u.décalage, 2), u.unité) << u.décalage;

    EXPECT_EQ(f.ColWidth(0), 10);
    EXPECT_EQ(f.ColWidth(1), 900);
    EXPECT_EQ(f.ColWidth(2), 600);
    for (int c = 3; c <= 8; ++c) EXPECT_EQ(f.ColWidth(c), 1866);
    EXPECT_TRUE(f.LigneMasquée(0));
    EXPECT_EQ(f.BackColor(), Inactive);
    EXPECT_EQ(f.MergeCells(), FusionLibre);

    // Separators: the hidden row 0 (its heading overwritten) and row 20.
    for (int ligne : {0, 20}) {
        EXPECT_TRUE(f.MergeRow(ligne));
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(f.TextMatrix(ligne, c), " ") << ligne << "," << c;
            EXPECT_EQ(Fond(f, ligne, c), Active) << ligne << "," << c;
        }
    }
    EXPECT_FALSE(f.MergeRow(21));
    // Titles and units inactive, radiator cells in the grid's inactive colour, alignments.
    EXPECT_EQ(Fond(f, 26, 1), Inactive);
    EXPECT_EQ(Fond(f, 26, 3), Inactive);
    EXPECT_EQ(f.Style(30, 2).alignement, AlignementCentreCentre);
    EXPECT_EQ(f.Style(30, 1).alignement, AlignementDroiteCentre);
    EXPECT_EQ(f.Style(30, 5).alignement, AlignementDroiteCentre);
    // Six radiators fill rows 1 to 39; 40 and 41 are the spare rows, and row 40 is no separator
    // here because no third table follows.
    EXPECT_TRUE(f.TextMatrix(40, 1).empty()) << "les deux lignes de réserve restent vides";
    EXPECT_TRUE(f.TextMatrix(41, 1).empty());
    EXPECT_TRUE(f.Redraw());
}

TEST(FeuilleRadiateurs, CelluleCouranteSurLesApportsDuDernierTableau)
{
    // The row is the last table's base plus 2: 11 radiators end in the table based at 41, hence
    // 43.
    for (const auto& [radiateurs, ligne] : {std::pair{5, 3}, {6, 23}, {11, 43}}) {
        Grille f = Feuille(radiateurs);
        EXPECT_EQ(f.Row(), ligne) << radiateurs;
        EXPECT_EQ(f.Col(), 3);
        EXPECT_EQ(f.TextMatrix(ligne, 1), "Apports ");
    }
}

TEST(FeuilleRadiateurs, RepèreDUneCellule)
{
    EXPECT_EQ(TexteRepère(12, 34), "C12/L34");
    EXPECT_EQ(TexteRepère(100, 7), "C100/L7");
    const auto c = CelluleDuRepère("C12/L34");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, (CelluleDessin{12, 34}));
    EXPECT_FALSE(CelluleDuRepère(""));
    EXPECT_FALSE(CelluleDuRepère("C12L34"));
    EXPECT_FALSE(CelluleDuRepère("C12/34"));
    EXPECT_FALSE(CelluleDuRepère("C1200/L34")) << "hors du dessin";
}

TEST(FeuilleRadiateurs, CellulesVidesEtBlancs)
{
    EXPECT_TRUE(CelluleVide(""));
    EXPECT_TRUE(CelluleVide("   "));
    EXPECT_TRUE(CelluleVide("\xC2\xA0 "));
    EXPECT_FALSE(CelluleVide(" a "));
    EXPECT_EQ(SansAucunBlanc(" 23 -600 "), "23-600");
    // The no-break space is two bytes in UTF-8 and both must go. The literal is split so that the
    // hex escape doesn't swallow the digits after it.
    EXPECT_EQ(SansAucunBlanc("1\xC2\xA0" "653"), "1653");
}
