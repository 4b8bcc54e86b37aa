/*
 * Checks how the limits and the stored text of a catalogue cell become the tariff grid, and how
 * that grid becomes a stored list again. A list is a run of "count;value-" pairs, one for each row
 * below the title. With no list the grid offers the counts that can be made; with one it shows the
 * stored pairs. When the limits allow no grid, the stored text must come back untouched.
 */
#include "catalogues/GrilleTarif.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Skips the title row, so index k of the result is grid row k + 1 and its size is Rows() - 1.
std::vector<std::string> Colonne(const Grille& g, int colonne)
{
    std::vector<std::string> textes;
    for (int r = 1; r < g.Rows(); ++r) textes.push_back(g.TextMatrix(r, colonne));
    return textes;
}

SourceTarif Source(int ligne, std::string cellule, std::string mini, std::string maxi, std::string pas)
{
    // The structure takes the maximum before the minimum, while this helper takes them in the
    // order a reader expects; the swap happens here.
    return {ligne, std::move(cellule), std::move(maxi), std::move(mini), std::move(pas)};
}

}  // namespace

TEST(GrilleTarif, UneCelluleVideMontreLesNombresFabriqués)
{
    Grille g;
    ASSERT_TRUE(ConstruitGrilleTarif(g, Source(15, "", "3", "30", "1")));
    // Rows are maximum / step + 10: 30 / 1 + 10 = 40, title included.
    EXPECT_EQ(g.Rows(), 40);
    EXPECT_EQ(g.Cols(), 2);
    // A single element comes first whatever the minimum, then the minimum and up by the step.
    std::vector<std::string> attendu = {"1"};
    for (int n = 3; n <= 30; ++n) attendu.push_back(std::to_string(n));
    // Those 29 counts leave 10 of the 39 rows blank, room for the user to add others.
    attendu.resize(39);
    EXPECT_EQ(Colonne(g, 0), attendu);
    EXPECT_EQ(Colonne(g, 1), std::vector<std::string>(39));
    // Closing without a value writes an empty list.
    EXPECT_EQ(ListeRetour(g, true, ""), "");

    // Each line's count cell is marked and centred, its value cell right-aligned on the window colour.
    EXPECT_EQ(g.Style(35, 0).fond, CouleurMarqueTarif);
    EXPECT_EQ(g.Style(35, 0).alignement, AlignementCentreCentre);
    EXPECT_EQ(g.Style(35, 1).fond, CouleurSystèmeFenêtre);
    EXPECT_EQ(g.Style(35, 1).alignement, AlignementDroiteCentre);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);

    // Rebuilt on the same grid, so the 40 rows and the old counts must give way: 20 / 2 + 10 = 20
    // rows.
    ASSERT_TRUE(ConstruitGrilleTarif(g, Source(15, "", "6", "20", "2")));
    EXPECT_EQ(g.Rows(), 20);
    attendu = {"1", "6", "8", "10", "12", "14", "16", "18", "20"};
    // Nine counts, then ten blank rows below them.
    attendu.resize(19);
    EXPECT_EQ(Colonne(g, 0), attendu);
}

TEST(GrilleTarif, LesTitresSelonLaLigneDuCatalogue)
{
    for (const auto& [ligne, titre] :
         std::vector<std::pair<int, std::string>>{{15, "Prix HT"}, {16, "Prix HT"}, {20, "Disponibilité"}}) {
        Grille g;
        // Only the catalogue row changes between the cases, so it alone decides the title of the
        // value column.
        ASSERT_TRUE(ConstruitGrilleTarif(g, Source(ligne, "", "1", "10", "1")));
        EXPECT_EQ(g.TextMatrix(0, 0), "Nb Elé.");
        EXPECT_EQ(g.TextMatrix(0, 1), titre);
        EXPECT_EQ(g.Style(0, 0).fond, CouleurMarqueTarif);
        EXPECT_EQ(g.Style(0, 1).fond, CouleurMarqueTarif);
        EXPECT_EQ(g.ColWidth(1), 2000);
        EXPECT_EQ(g.FixedRows(), 0);
        // The titles and the counts are in view from the start.
        EXPECT_EQ(g.TopRow(), 0);
        EXPECT_EQ(g.LeftCol(), 0);
    }
}

TEST(GrilleTarif, UneListeStockéeMontreSesPairesDansLeurOrdre)
{
    Grille g;
    // A bare number, without ";" or "-", is read as the price for one element and goes back as the
    // full pair "1;125.5-".
    ASSERT_TRUE(ConstruitGrilleTarif(g, Source(15, "125.5", "3", "30", "1")));
    EXPECT_EQ(g.TextMatrix(1, 0), "1");
    EXPECT_EQ(g.TextMatrix(1, 1), "125.5");
    // With a stored value the grid shows only what is stored and does not offer the counts from 3
    // to 30.
    EXPECT_EQ(g.TextMatrix(2, 0), "");
    EXPECT_EQ(ListeRetour(g, true, "125.5"), "1;125.5-");

    ASSERT_TRUE(ConstruitGrilleTarif(g, Source(15, "1;100-3;250.5-4;300-", "3", "30", "1")));
    EXPECT_EQ(Colonne(g, 0)[0], "1");
    EXPECT_EQ(Colonne(g, 0)[1], "3");
    EXPECT_EQ(Colonne(g, 0)[2], "4");
    EXPECT_EQ(Colonne(g, 0)[3], "");
    EXPECT_EQ(g.Style(3, 0).fond, CouleurMarqueTarif);
    // The calculator gives back a decimal comma: the list holds points.
    g.SetTextMatrix(2, 1, "250,5");
    // The comma has to go on the way out, so that the list keeps the form it was read in.
    EXPECT_EQ(ListeDepuisGrille(g), "1;100-3;250.5-4;300-");
    // An emptied value drops its pair; a value without a count keeps an empty count.
    g.SetTextMatrix(1, 1, "");
    // Row 5 is past the three stored pairs and has no count; its value must still survive.
    g.SetTextMatrix(5, 1, "12");
    // Row 1 is left out for want of a value, rows 2 and 3 follow as they were, and row 5 gives
    // ";12-".
    EXPECT_EQ(ListeDepuisGrille(g), "3;250.5-4;300-;12-");
}

TEST(GrilleTarif, LesListesMalFormées)
{
    // The text is cut at each "-", then at ";". So "-5;3" gives an empty piece, which is dropped,
    // and the pair 5 and 3; in "5-1;2-" the piece "5" has no ";" and is dropped.
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> cas[] = {
        {";5-", {{"", "5"}}},
        {"-5;3", {{"5", "3"}}},        // a last pair without its "-" still counts
        {"5-1;2-", {{"1", "2"}}},      // text without ";" is no pair
        {"1;-", {}},                   // the empty list: the counts are shown
    };
    for (const auto& [cellule, paires] : cas) {
        Grille g;
        ASSERT_TRUE(ConstruitGrilleTarif(g, Source(15, cellule, "2", "4", "1")));
        if (paires.empty()) {
            // No pair was found, so the counts are offered: row 1 holds 1 and row 2 the minimum,
            // 2.
            EXPECT_EQ(g.TextMatrix(2, 0), "2") << cellule;
            continue;
        }
        for (std::size_t k = 0; k < paires.size(); ++k) {
            EXPECT_EQ(g.TextMatrix(static_cast<int>(k) + 1, 0), paires[k].first) << cellule;
            EXPECT_EQ(g.TextMatrix(static_cast<int>(k) + 1, 1), paires[k].second) << cellule;
        }
        // The row after the last pair must be empty, which shows that no further pair was read and
        // no count was filled in.
        EXPECT_EQ(g.TextMatrix(static_cast<int>(paires.size()) + 1, 0), "") << cellule;
    }
}

TEST(GrilleTarif, LesLimitesQuiNeDonnentPasDeGrille)
{
    // Maximum or step 0, or no number: no grid, and the stored list goes back unchanged.
    for (const auto& [maxi, pas] : std::vector<std::pair<std::string, std::string>>{
             {"0", "1"}, {"30", "0"}, {"", "1"}, {"abc", "1"}, {"30", "x"}}) {
        Grille g;
        const SourceTarif source = Source(16, "1;35.00-", "3", maxi, pas);
        // 0 rows means that no grid can be built, and ConstruitGrilleTarif then returns false.
        EXPECT_EQ(NombreLignesTarif(source), 0) << maxi << "/" << pas;
        EXPECT_FALSE(ConstruitGrilleTarif(g, source));
        EXPECT_EQ(g.Rows(), 2);
        // The false argument says that no grid was built, so the stored text is returned and the
        // grid is not read.
        EXPECT_EQ(ListeRetour(g, false, "1;35.00-"), "1;35.00-");
        EXPECT_EQ(AideTarif(16, false), "Renseigner le nombre maxi d'éléments et le pas de fabrication.");
    }
    // A negative step gives the default 100 rows, and no count below one element.
    Grille g;
    // Counting from 6 by -2 gives 6, 4, 2 and stops before 0, after the leading 1.
    ASSERT_TRUE(ConstruitGrilleTarif(g, Source(15, "", "6", "20", "-2")));
    EXPECT_EQ(g.Rows(), 100);
    std::vector<std::string> attendu = {"1", "6", "4", "2"};
    attendu.resize(99);
    EXPECT_EQ(Colonne(g, 0), attendu);
    // Rows are bounded.
    EXPECT_EQ(NombreLignesTarif(Source(15, "", "1", "100000", "1")), 1000);
    // 995.5 + 10 is 1005.5, already over the limit of 1000.
    EXPECT_EQ(NombreLignesTarif(Source(15, "", "1", "995.5", "1")), 1000);
    // The quotient overflows to infinity, which has no int value, so the limit has to act before
    // the conversion.
    EXPECT_EQ(NombreLignesTarif(Source(15, "", "1", "1e300", "1e-300")), 1000);
    EXPECT_EQ(NombreLignesTarif(Source(15, "", "1", "2.5", "1")), 12);  // 12.5 halves to even
    // 13.5 goes up to 14, the even neighbour, where 12.5 above goes down to 12.
    EXPECT_EQ(NombreLignesTarif(Source(15, "", "1", "3.5", "1")), 14);
}

TEST(GrilleTarif, UneListePlusLongueQueLesLignesDuModèleGardeToutesSesPaires)
{
    std::string liste;
    // Builds "1;10-2;20-" and so on up to "30;300-".
    for (int n = 1; n <= 30; ++n) liste += std::to_string(n) + ";" + std::to_string(10 * n) + "-";
    Grille g;
    ASSERT_TRUE(ConstruitGrilleTarif(g, Source(15, liste, "1", "5", "1")));  // 15 rows by the limits
    // The title row plus 30 pairs. The list takes precedence over the 15 rows, or half the prices
    // would be lost at the close.
    EXPECT_EQ(g.Rows(), 31);
    EXPECT_EQ(ListeDepuisGrille(g), liste);
}

TEST(GrilleTarif, LAideSousLaGrille)
{
    // The help depends on the catalogue row: 15 may be priced by the element, 16 asks for a fixed
    // part and 20 explains the stock codes.
    EXPECT_EQ(AideTarif(15, true),
              "Si le prix est à l'élément, entrer son prix dans la ligne 1 et fermer la feuille.\r\n"
              "Sinon entrer les prix dans les lignes nb correspondants à la fabrication et fermer la feuille.\r\n"
              " Double clique dans la colonne 1 pour modifier.");
    EXPECT_EQ(AideTarif(16, true),
              "Entrer le prix de la partie fixe éventuelle et fermer la feuille.\r\n"
              " Double clique dans la colonne 1 pour modifier.");
    EXPECT_EQ(AideTarif(20, true),
              "0 = Stock non renseigné\r\n1 = En stock, raccordement droite\r\n2 = En stock, raccordement gauche\r\n"
              "3 = En stock, raccords droite et gauche\r\n Double clique dans la colonne 1 pour modifier.");
    EXPECT_EQ(ListeSource("125.5"), "1;125.5-");
    // An empty cell becomes a pair without a value, the form that LesListesMalFormées treats as an
    // empty list.
    EXPECT_EQ(ListeSource(""), "1;-");
    EXPECT_EQ(ListeSource("1;2-"), "1;2-");
}
