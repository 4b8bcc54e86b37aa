// A row that still keeps the block another row held before that row was written takes that row's
// result (Grille::RemplaceLigne): it must end exactly as the cells that differ written one by one,
// and share the result's block whenever that is the same thing.
#include "socle/Grille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// What a row shows and how far its cells go, and the grid's other rows' texts.
struct ÉtatLignes {
    std::vector<std::string> textes;
    std::vector<int> colonnes;  // TextesDeLaLigne(r).Colonnes() of each row
    std::vector<bool> écrites;
    std::vector<int> hauteurs;
    std::vector<bool> gras;
    bool operator==(const ÉtatLignes&) const = default;
};

ÉtatLignes État(const Grille& g)
{
    ÉtatLignes e;
    for (int r = 0; r < g.Rows(); ++r) {
        e.colonnes.push_back(g.TextesDeLaLigne(r).Colonnes());
        e.écrites.push_back(g.LigneÉcrite(r));
        e.hauteurs.push_back(g.RowHeight(r));
        for (int c = 0; c < g.Cols(); ++c) {
            e.textes.emplace_back(g.TexteVue(r, c));
            e.gras.push_back(g.Style(r, c).gras);
        }
    }
    return e;
}

// A section row as the supply lays it: a cell, a series, a size, a flow, a coefficient.
void ÉcritSection(Grille& g, int ligne)
{
    g.SetTextMatrix(ligne, 1, "C12:L34");
    g.SetTextMatrix(ligne, 3, "Acier noir");
    g.SetTextMatrix(ligne, 4, "20x27");
    g.SetTextMatrix(ligne, 5, "4.25");
    g.SetTextMatrix(ligne, 16, "312");
    g.SetTextMatrix(ligne, 21, "1.5");
}

}  // namespace

TEST(GrilleRemplaceLigne, UneLigneQuiGardeLeBlocDAvantFinitCommeSesCellulesÉcritesUneÀUne)
{
    struct Cas {
        const char* nom;
        int ligne;                                 // the row written (0: a fixed row)
        std::function<void(Grille&, int)> avant;   // the row, before it is kept as "before"
        std::function<void(Grille&, int)> écrit;   // what turns "before" into "after"
        bool partagée;                             // the row given the result shares its block
        int colonnesCible = 45;                    // of the grids given the result
    };
    const auto rien = [](Grille&, int) {};
    const std::vector<Cas> cas = {
        {"des cellules changées, ajoutées et vidées", 2, rien,
         [](Grille& g, int l) {
             g.SetTextMatrix(l, 5, "4.250");
             g.SetTextMatrix(l, 17, "0.61");
             g.SetTextMatrix(l, 21, "");
             g.SetTextMatrix(l, 34, "125.5");
         },
         true},
        {"les mêmes textes dans un autre bloc", 2, rien,
         [](Grille& g, int l) {
             g.SetTextMatrix(l, 5, "x");
             g.SetTextMatrix(l, 5, "4.25");
         },
         true},
        {"sa dernière cellule vidée", 2, rien, [](Grille& g, int l) { g.SetTextMatrix(l, 21, ""); }, true},
        {"une ligne coupée plus courte", 2, rien,
         [](Grille& g, int l) {
             g.SetCols(20);
             g.SetCols(45);
             g.SetTextMatrix(l, 3, "Cuivre");
         },
         false},
        {"une ligne vidée", 2, rien,
         [](Grille& g, int l) {
             for (const int c : {1, 3, 4, 5, 16, 21}) g.SetTextMatrix(l, c, "");
         },
         false},
        {"une ligne à hauteur", 2, [](Grille& g, int l) { g.SetRowHeight(l, 700); },
         [](Grille& g, int l) { g.SetTextMatrix(l, 30, "2.1"); }, false},
        {"un résultat en gras", 2, rien,
         [](Grille& g, int l) {
             g.SetTextMatrix(l, 30, "2.1");
             g.SetRow(l);
             g.SetCol(30);
             g.SetCellFontBold(true);
         },
         false},
        {"un résultat au-delà des colonnes", 2, rien,
         [](Grille& g, int l) {
             g.SetTextMatrix(l, 30, "2.1");
             g.SetTextMatrix(l, 42, "fin");
         },
         false, 40},
        {"une ligne fixe", 0, rien, [](Grille& g, int l) { g.SetTextMatrix(l, 24, "9.5"); }, true},
    };
    for (const Cas& c : cas) {
        Grille source;
        source.SetCols(45);
        source.SetRows(6);
        ÉcritSection(source, c.ligne);
        ÉcritSection(source, 4);
        c.avant(source, c.ligne);
        const Grille::LigneGardée avant = source.GardeLigne(c.ligne);
        // Two copies whose row keeps the block "before": one is given the result, the other the
        // cells that differ, one by one.
        Grille remplacée = source, écrite = source, préparée = source;
        for (Grille* g : {&remplacée, &écrite}) {
            g->SetCols(c.colonnesCible);
            g->PrendreChangements();
        }
        ASSERT_EQ(remplacée.BlocDeLaLigne(c.ligne), source.BlocDeLaLigne(c.ligne)) << c.nom;
        c.écrit(source, c.ligne);
        const Grille::LigneGardée après = source.GardeLigne(c.ligne);
        // A third copy given the result prepared once, on the grid's former columns.
        const Grille::Réécriture réécriture = préparée.PrépareRéécriture(avant, après);
        préparée.SetCols(c.colonnesCible);
        EXPECT_TRUE(préparée.RemplaceLigne(c.ligne, réécriture)) << c.nom;
        const std::uint64_t version = remplacée.Version();
        EXPECT_TRUE(remplacée.RemplaceLigne(c.ligne, avant, après)) << c.nom;
        const VueTextesLigne vieux = avant.Textes(), neufs = après.Textes();
        for (int colonne = 0; colonne < std::max(vieux.Colonnes(), neufs.Colonnes()); ++colonne)
            écrite.SetTextMatrix(c.ligne, colonne, std::string(neufs.Texte(colonne)));
        EXPECT_EQ(État(remplacée), État(écrite)) << c.nom;
        EXPECT_EQ(État(préparée), État(écrite)) << c.nom;
        EXPECT_EQ(préparée.BlocDeLaLigne(c.ligne) == source.BlocDeLaLigne(c.ligne), c.partagée) << c.nom;
        const ChangementsGrille changements = remplacée.PrendreChangements();
        EXPECT_EQ(changements.cellules, écrite.PrendreChangements().cellules) << c.nom;
        EXPECT_EQ(remplacée.Version() != version, !changements.cellules.Vide()) << c.nom;
        EXPECT_EQ(remplacée.BlocDeLaLigne(c.ligne) == source.BlocDeLaLigne(c.ligne), c.partagée) << c.nom;
        // Shared or not, a write into either row shows in that row alone.
        remplacée.SetTextMatrix(c.ligne, 38, "après");
        EXPECT_EQ(source.TexteVue(c.ligne, 38), "") << c.nom;
        EXPECT_EQ(après.Texte(38), "") << c.nom;
        source.SetTextMatrix(c.ligne, 39, "source");
        EXPECT_EQ(remplacée.TexteVue(c.ligne, 39), "") << c.nom;
        // A row that no longer keeps the block "before" is left as it is.
        const ÉtatLignes état = État(remplacée);
        EXPECT_FALSE(remplacée.RemplaceLigne(c.ligne, avant, après)) << c.nom;
        EXPECT_FALSE(remplacée.RemplaceLigne(4, avant, après)) << c.nom;
        EXPECT_FALSE(remplacée.RemplaceLigne(9, avant, après)) << c.nom;
        EXPECT_EQ(État(remplacée), état) << c.nom;
    }
}

// Rows of texts drawn at random from a few that begin alike ("4", "4.25", "4.250", "42"), so that
// two rows often hold the same bytes up to a point with their cells split apart, then written at
// random cells: given the result prepared once, each ends as its cells written one by one.
TEST(GrilleRemplaceLigne, DesLignesAuHasardFinissentCommeLeursCellulesÉcritesUneÀUne)
{
    const std::vector<std::string> textes = {"", "4", "4.25", "4.250", "42", "25", "C12:L34", "Acier noir",
                                             "0.0460", "x", "12345678", "123456789"};
    std::mt19937 aléa(58);
    const auto unTexte = [&] { return textes[aléa() % textes.size()]; };
    for (int essai = 0; essai < 600; ++essai) {
        Grille source;
        source.SetCols(30);
        source.SetRows(3);
        const int cellules = 1 + static_cast<int>(aléa() % 24);
        for (int c = 0; c < cellules; ++c) source.SetTextMatrix(1, c, unTexte());
        if (!source.LigneÉcrite(1)) source.SetTextMatrix(1, 2, "4");
        const Grille::LigneGardée avant = source.GardeLigne(1);
        Grille remplacée = source, écrite = source;
        const int écritures = 1 + static_cast<int>(aléa() % 6);
        for (int k = 0; k < écritures; ++k) source.SetTextMatrix(1, static_cast<int>(aléa() % 30), unTexte());
        const Grille::LigneGardée après = source.GardeLigne(1);
        remplacée.PrendreChangements();
        écrite.PrendreChangements();
        EXPECT_TRUE(remplacée.RemplaceLigne(1, remplacée.PrépareRéécriture(avant, après))) << essai;
        const VueTextesLigne vieux = avant.Textes(), neufs = après.Textes();
        for (int colonne = 0; colonne < std::max(vieux.Colonnes(), neufs.Colonnes()); ++colonne)
            écrite.SetTextMatrix(1, colonne, std::string(neufs.Texte(colonne)));
        // How far the row's cells go is left aside: a result whose last cells were written empty
        // keeps them, as the row it shares its block with does, where the writes one by one
        // would not add them (the texts read are the same).
        const auto lignes = [](const Grille& g) {
            ÉtatLignes e = État(g);
            e.colonnes.clear();
            return e;
        };
        ASSERT_EQ(lignes(remplacée), lignes(écrite)) << essai;
        ASSERT_EQ(remplacée.PrendreChangements().cellules, écrite.PrendreChangements().cellules) << essai;
    }
}
