/*
 * Exercises the tab strip of the converter through its state object: what start-up leaves in the
 * fields, what a change of tab does to the line under the tabs and to the search button, and where
 * a search lands. The tests call the handlers directly and read the public fields afterwards.
 * SSTab1_Click overwrites Text3, so a search text has to be set after the change of tab, never
 * before it.
 */
#include "mezzalor/EtatConvertisseur.h"
#include "mezzalor/TextesOnglets.h"

#include "socle/Cp1252.h"
#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace {

const std::string Convertisseur(IndicationConvertisseur);

TEST(Démarrage, LeConvertisseurEstPrêtSurLaLigneDeLUnité)
{
    DossierTemporaire d;
    // One unit per line, each field ended by §: name, mark of a conventional unit, factor, symbol.
    // The text is converted to code page 1252 before it is written to the file.
    d.Fichier("Essai.txt", Cp1252DepuisUtf8("u1§0§1§a§\r\nu100§0§100§b§\r\n"));
    ÉtatConvertisseur état;
    état.Conversion.dossierDonnées = d.Chemin();
    état.Form_Load();
    état.Form_Resize();
    const Grille& g = état.Conversion.FlexGrid1_0;
    EXPECT_EQ(état.SSTab1, 0);
    EXPECT_EQ(g.Row(), LigneUnité);
    EXPECT_EQ(état.Conversion.Text1, "1");
    EXPECT_EQ(état.Conversion.Combo1.Choix(), "Essai");
    EXPECT_EQ(état.Conversion.Combo2.Choix(), "u1");
    EXPECT_EQ(état.Conversion.Combo3.Choix(), "u1");
    EXPECT_EQ(g.TextMatrix(LigneUnité, 8), " 1");
    EXPECT_EQ(g.TextMatrix(LigneUnité, 10), "1");
    EXPECT_EQ(g.TextMatrix(10, 6), "kilou1");
    // The trigonometry tools are set up: the sheets hold their start-up texts, nothing computed.
    EXPECT_EQ(état.Text2[0], "4.00");
    EXPECT_EQ(état.Text2[57], "6.00");
    EXPECT_EQ(état.RemplissageEnCours, 0);
    EXPECT_TRUE(état.Text3Indication);
    EXPECT_EQ(état.Text3, Convertisseur);
    EXPECT_FALSE(état.Command1Visible);
}

TEST(Démarrage, SansDossierDeDonnéesNiFichierDUnitésLaFenêtreContinue)
{
    DossierTemporaire vide;
    // No folder at all, then a folder that exists but holds no file. Both leave the unit lists
    // empty, while the prefix names and the triangle texts are still filled in.
    for (const std::optional<std::filesystem::path>& dossier :
         {std::optional<std::filesystem::path>{}, std::optional<std::filesystem::path>{vide.Chemin()}}) {
        ÉtatConvertisseur état;
        état.Conversion.dossierDonnées = dossier;
        état.Form_Load();
        EXPECT_TRUE(état.Conversion.Combo1.articles.empty());
        EXPECT_TRUE(état.Conversion.Combo2.articles.empty());
        EXPECT_EQ(état.Conversion.FlexGrid1_0.TextMatrix(LigneUnité, 10), "");
        EXPECT_EQ(état.Conversion.FlexGrid1_0.TextMatrix(10, 1), "kilo");
        EXPECT_EQ(état.Text2[0], "4.00");
    }
}

TEST(Onglets, LaLigneSousLesOngletsEtSuivantSuiventLOnglet)
{
    ÉtatConvertisseur état;
    état.Form_Load();
    état.Form_Resize();
    struct Cas {
        int onglet;
        bool indication;
        std::string texte;
        bool suivant;
    };
    // One état goes through the whole list, so a row also checks that nothing is left over from
    // the tab before it. Tab 2 comes twice to show that its word is written again over the typed
    // text.
    const Cas cas[] = {
        {2, false, "Recherche", true},
        {0, true, Convertisseur, false},
        {3, false, "Recherche", true},
        {1, true, "", false},
        {2, false, "Recherche", true},
        {4, true, std::string(IndicationAlphabetGrec), false},
        {5, true, état.IndicationSegments(), false},
    };
    for (const Cas& c : cas) {
        état.Text3 = "tapé";  // what the user typed in the search box is not kept
        EXPECT_EQ(état.SSTab1_Click(c.onglet), c.onglet == OngletTrigonométrie) << c.onglet;
        EXPECT_EQ(état.SSTab1, c.onglet);
        EXPECT_EQ(état.Text3Indication, c.indication) << c.onglet;
        EXPECT_EQ(état.Text3, c.texte) << c.onglet;
        EXPECT_EQ(état.Command1Visible, c.suivant) << c.onglet;
    }
}

TEST(Onglets, LeTableauGrecEstLeMêmeÀChaqueVisite)
{
    ÉtatConvertisseur état;
    état.SSTab1_Click(4);
    // A copy: a reference would compare the grid with itself after the second visit.
    const Grille première = état.FlexGrid1_1;
    état.SSTab1_Click(0);
    état.SSTab1_Click(4);
    const Grille& g = état.FlexGrid1_1;
    ASSERT_EQ(g.Rows(), 25);
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(g.TextMatrix(r, c), première.TextMatrix(r, c)) << r << "," << c;
    EXPECT_EQ(g.TextMatrix(18, 0), "Sigma");
}

TEST(Onglets, SuivantNeChercheQueSurLesOngletsDeRecherche)
{
    ÉtatConvertisseur état;
    const std::string page = "aaa\nRecherche";
    for (int onglet : {0, 1, 4, 5}) {
        état.SSTab1_Click(onglet);
        état.Text3 = "aa";
        EXPECT_EQ(état.Command1_Click(page, 0, 0, 0), std::nullopt) << onglet;
    }
    état.SSTab1_Click(2);
    EXPECT_EQ(état.Command1_Click(page, 0, 0, 0), std::optional<std::size_t>(4));  // "Recherche"
    état.Text3 = "aa";
    EXPECT_EQ(état.Command1_Click(page, 0, 0, 0), std::optional<std::size_t>(0));
    // After the hit at 0 the search resumes one character further on, so the overlapping "aa" at 1
    // is found. After the hit at 1 it resumes at 2, where a single "a" is left, and it does not
    // start again from the top.
    EXPECT_EQ(état.Command1_Click(page, 0, 2, 0), std::optional<std::size_t>(1));
    EXPECT_EQ(état.Command1_Click(page, 1, 2, 1), std::nullopt);
}

}  // namespace
