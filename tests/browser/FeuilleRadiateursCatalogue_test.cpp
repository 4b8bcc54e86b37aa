// The browser on Hydravex's own radiator sheet (the calculation's grids and help line): the block
// rule of the sheet's layout, the pick written on the sheet and the sizing asked through its hook.
#include "browser/CatalogueBrowserModel.h"
#include "browser/FeuilleRadiateursCatalogue.h"
#include "radiators/BancRadiateurs.h"

#include <gtest/gtest.h>

namespace {

struct Banc {
    BancRadiateurs r;
    std::vector<int> calculs;
    FeuilleRadiateursCatalogue feuille{r.r, {[this] { calculs.push_back(r.f().Col()); }, [] { return PlaceFeuille{6000, 900, 9000}; }, {}}};
    MémoireCatalogue mémoire;
    CatalogueBrowserModel Modèle()
    {
        CatalogueBrowserModel::Options options;
        options.feuille = &feuille;
        return CatalogueBrowserModel(r.suite.dossier.Chemin(), feuille.Tampon(), mémoire, options);
    }
};

}  // namespace

TEST(FeuilleRadiateursCatalogue, LeBlocDeLaLigneCouranteSelonLaRègleDeLaFeuille)
{
    Banc b;
    b.r.Feuille(7);  // two tables: rows 1–19 and 21–39, two spare rows
    struct Cas {
        int ligne, colonne;
        std::optional<int> radiateur;
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {1, 3, 6},               // the room's row
             {8, 7, 6},               // the "Modèle " row
             {19, 4, 6},              // the last row of the first table
             {20, 3, 26},             // the separator belongs to the table below it
             {0, 3, 6},               // the hidden row 0 is the first table's separator
             {33, 5, 26},
             {40, 3, std::nullopt},   // a spare row after the last table
             {41, 3, std::nullopt},
             {500, 3, std::nullopt},  // far below the sheet
             {6, 1, std::nullopt},    // the titles
             {6, 2, std::nullopt},    // the units
             {6, 8, std::nullopt},
             {-1, 3, std::nullopt},
         })
        EXPECT_EQ(b.feuille.LigneRadiateur(c.ligne, c.colonne), c.radiateur) << c.ligne << "," << c.colonne;
}

TEST(FeuilleRadiateursCatalogue, LeChoixÉcritLaFeuilleEtDemandeLeDimensionnement)
{
    Banc b;
    b.r.Feuille(2);
    const PlaceRadiateur p = b.r.Colonne(1, "1 200", "");
    b.r.f().SetRow(p.ligneBase + DécalageModèle);
    b.r.f().SetCol(p.colonne);
    b.r.v().CalculRadiateursFait = true;

    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    EXPECT_EQ(b.r.f().Row(), p.ligneBase + DécalageRadiateur);
    EXPECT_EQ(m.Marque(), "Orbelle");
    EXPECT_EQ(m.Série(), "Essai");
    EXPECT_TRUE(m.Frame3Visible);
    EXPECT_EQ(b.r.fenêtre.TextAide, "Sélection d'un radiateur dans les catalogues.");
    // The buffer the sizing reads is the sheet's catalogue grid.
    EXPECT_EQ(b.r.r.Catalogue().TextMatrix(0, 0), "Orbelle");

    m.ChoisitCombo1(1);
    EXPECT_EQ(m.CommandSélectionner_Click(), SuiteSélection::Fermer);
    EXPECT_EQ(b.r.Cellule(p, DécalageRadiateur), "Orbelle");
    EXPECT_EQ(b.r.Cellule(p, DécalageType), "Essai");
    EXPECT_EQ(b.r.Cellule(p, DécalageModèle), "900");
    EXPECT_EQ(b.r.fenêtre.Text1.Texte, "Orbelle");
    EXPECT_EQ(b.calculs, std::vector<int>{p.colonne});
    EXPECT_TRUE(b.r.b.fenêtres.AAppelé("Aide0"));

    // "Annuler" on a later opening: the sizing is marked undone.
    CatalogueBrowserModel n = b.Modèle();
    n.Form_Load();
    n.Command6_Click();
    EXPECT_FALSE(b.r.v().CalculRadiateursFait);
    EXPECT_EQ(b.r.b.fenêtres.Compte("Aide0"), 2);
}

TEST(FeuilleRadiateursCatalogue, HorsDeToutRadiateurRienNEstÉcrit)
{
    Banc b;
    b.r.Feuille(2);
    b.r.f().SetRow(b.r.f().Rows() - 1);  // a spare row after the table
    b.r.f().SetCol(3);
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    EXPECT_FALSE(m.Frame3Visible);
    const Grille avant = b.r.f();
    EXPECT_EQ(m.CommandSélectionner_Click(), SuiteSélection::Fermer);
    for (int l = 0; l < avant.Rows(); ++l)
        for (int c = 0; c < avant.Cols(); ++c) EXPECT_EQ(b.r.f().TextMatrix(l, c), avant.TextMatrix(l, c));
    EXPECT_TRUE(b.calculs.empty());
}
