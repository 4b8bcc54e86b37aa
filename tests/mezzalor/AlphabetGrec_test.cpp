/*
 * Checks the Greek alphabet table that ConstruitAlphabetGrec writes into a Grille, then the fixed
 * texts shown with the tabs. The table is compared by size, style and sample rows, and is built
 * twice on one grid to show that the builder starts afresh each time.
 */
#include "mezzalor/AlphabetGrec.h"
#include "mezzalor/TextesOnglets.h"

#include <gtest/gtest.h>

namespace {

TEST(AlphabetGrec, VingtQuatreLettresEtSigmaSansSigma1)
{
    Grille g;
    ConstruitAlphabetGrec(g);
    // One heading row plus 24 letters.
    EXPECT_EQ(g.Rows(), 25);
    EXPECT_EQ(g.Cols(), 15);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.ColWidth(5), 9300);
    EXPECT_EQ(g.ColWidth(1), 1250);
    EXPECT_EQ(g.FontName(), "Calibri");
    EXPECT_EQ(g.FontSize(), 12);
    const std::vector<std::string> entêtes = {"Nom", "Majuscule", "Alt +", "Minuscule", "Alt +",
                                              "Utilisation en thermique."};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(g.TextMatrix(0, c), entêtes[static_cast<std::size_t>(c)]);
        EXPECT_TRUE(g.Style(0, c).gras);
        EXPECT_EQ(g.Style(0, c).alignement, AlignementCentreCentre);
    }
    struct Ligne {
        int ligne;
        std::vector<std::string> textes;
    };
    // The numbers are decimal Unicode code points with a leading space. Capitals are row + 912 up
    // to Rhô (17 gives 929), then row + 913 from Sigma (18 gives 931), because 930 is unassigned.
    // The small letters skip 962, the final sigma, in the same way: 961, then 963.
    const Ligne lignes[] = {
        {1, {"Alpha", "Α", " 913", "α", " 945", "Minuscule (α), diffusivité."}},
        {4, {"Delta", "Δ", " 916", "δ", " 948", "Majuscule (Δ), écart de température, en degrés KELVIN : (K)."}},
        {7, {"Eta", "Η", " 919", "η", " 951", "Minuscule (η), rendement d\u2019une transformation énergétique."}},
        {11, {"Lambda", "Λ", " 923", "λ", " 955", "Minuscule (λ), conductivité thermique)."}},
        {16, {"Pi", "Π", " 928", "π", " 960", "Minuscule, constante du cercle : 3.1416.  π = 4 . Atan(1 rad)."}},
        {17, {"Rhô", "Ρ", " 929", "ρ", " 961", ""}},
        {18, {"Sigma", "Σ", " 931", "σ", " 963", ""}},
        {19, {"Tau", "Τ", " 932", "τ", " 964", "Minuscule (τ), facteur d'affaiblissement du ΔT, (KELVIN), dû à un espace tampon."}},
        {24, {"Oméga", "Ω", " 937", "ω", " 969", "Minuscule (ω), pulsation, (ω = 2 . π . ν)."}},
    };
    for (const Ligne& l : lignes)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(g.TextMatrix(l.ligne, c), l.textes[static_cast<std::size_t>(c)]) << l.ligne;
    for (int ligne = 1; ligne <= 24; ++ligne) {
        EXPECT_NE(g.TextMatrix(ligne, 0), "Sigma1");
        EXPECT_EQ(g.Style(ligne, 2).alignement, AlignementCentreCentre);
    }
    // A letter without a use has an empty last cell; 14 of the 24 have one, which also covers the
    // rows not listed above.
    int usages = 0;
    for (int ligne = 1; ligne <= 24; ++ligne) usages += !g.TextMatrix(ligne, 5).empty();
    EXPECT_EQ(usages, 14);
}

TEST(AlphabetGrec, DeuxConstructionsÉgales)
{
    Grille g;
    ConstruitAlphabetGrec(g);
    std::vector<std::string> avant;
    // TextArray takes one flat index over 25 × 15 = 375 cells, so leftovers in the columns beyond
    // the six headed ones would be seen too.
    for (int i = 0; i < g.Rows() * g.Cols(); ++i) avant.push_back(g.TextArray(i));
    ConstruitAlphabetGrec(g);
    EXPECT_EQ(g.Rows(), 25);
    for (int i = 0; i < g.Rows() * g.Cols(); ++i) EXPECT_EQ(g.TextArray(i), avant[static_cast<std::size_t>(i)]);
}

TEST(TextesOnglets, IndicationsExactes)
{
    EXPECT_EQ(IndicationConvertisseur,
              "  Dans la colonne \" Unité à convertir \", clic et saisie de la valeur dans la cellule dont l'unité est "
              "connue.");
    // Only the beginning is compared, so the rest of this text may change without breaking the
    // test.
    EXPECT_TRUE(IndicationAlphabetGrec.starts_with(" Alt + correspond"));
    EXPECT_EQ(TexteRechercheDépart, "Recherche");
}

}  // namespace
