/*
 * Checks the pieces of the drawing and the grid that holds them. The first test takes each piece
 * from name to number and back; the second places and erases pieces in one grid and follows the
 * number of radiators after every step. That number is read from VariablesCommunes while the
 * pieces go in through its Dessin member, so the two must stay in step.
 */
#include "shared/Dessin.h"
#include "shared/VariablesCommunes.h"

#include <gtest/gtest.h>

TEST(Pièce, NomsEtNumérosDansLOrdreDeLaTable)
{
    const char* noms[] = {"TubesHorizontaux", "TubesVerticaux", "CoudesVersHautDroit", "CoudesVersHautGauche",
                          "CoudesVersBasDroit", "CoudesVersBasGauche", "DeuxTubesVerticauxPiquagesDroit",
                          "DeuxTubesVerticauxPiquagesGauche", "DeuxTubesVerticauxCroix",
                          "DeuxTubesHorizontauxPiquagesHaut", "DeuxTubesHorizontauxPiquagesBas", "RadiateurGauche",
                          "RadiateurDroit", "RadiateurHaut", "RadiateurBas", "DeuxTubesVerticauxOrigine"};
    // Numbers start at 1 and the table at 0, hence n - 1. The order of the names is therefore part
    // of the check: "RadiateurGauche", twelfth in the table, must have number 12.
    for (int n = 1; n <= NombrePièces; ++n) {
        const std::string_view nom = noms[n - 1];
        const std::optional<Pièce> p = PièceDeNom(nom);
        ASSERT_TRUE(p.has_value()) << nom;
        EXPECT_EQ(NuméroPièce(*p), n);
        EXPECT_EQ(NomPièce(*p), nom);
        EXPECT_EQ(PièceDeNuméro(n), p);
        EXPECT_EQ(EstRadiateur(*p), nom.starts_with("Radiateur")) << nom;
    }
    // The empty name is a valid one and gives Aucune, whereas an unknown name gives no value at
    // all. Case matters, and the beginning of a name is not enough.
    EXPECT_EQ(PièceDeNom(""), Pièce::Aucune);
    EXPECT_EQ(NomPièce(Pièce::Aucune), "");
    EXPECT_FALSE(PièceDeNom("tubeshorizontaux").has_value());
    EXPECT_FALSE(PièceDeNom("Radiateur").has_value());
    EXPECT_FALSE(PièceDeNuméro(0).has_value());
    EXPECT_FALSE(PièceDeNuméro(17).has_value());
}

TEST(GrilleDessin, LeNombreDeRadiateursResteExact)
{
    struct Pas {
        int colonne, ligne;
        Pièce pièce;
        bool changé;
        int radiateurs;
    };
    // The steps build on one another, so their order matters. Once cells (10, 5) and (11, 5) each
    // hold a radiator the count is 2; the pipe put at (10, 5) brings it to 1, and erasing (11, 5)
    // to 0.
    const Pas pas[] = {
        {10, 6, Pièce::DeuxTubesVerticauxOrigine, true, 0},
        {10, 5, Pièce::RadiateurBas, true, 1},
        {10, 5, Pièce::RadiateurBas, false, 1},   // the same piece again
        {10, 5, Pièce::RadiateurHaut, true, 1},   // a radiator for a radiator
        {11, 5, Pièce::RadiateurGauche, true, 2},
        {10, 5, Pièce::TubesVerticaux, true, 1},  // a pipe for a radiator
        {10, 4, Pièce::Aucune, false, 1},         // erasing an empty cell
        {11, 5, Pièce::Aucune, true, 0},
        {11, 5, Pièce::Aucune, false, 0},         // erasing twice never goes below 0
        {0, 0, Pièce::RadiateurDroit, true, 1},
        {1000, 1000, Pièce::RadiateurDroit, true, 2},
        {1001, 5, Pièce::RadiateurDroit, false, 2},  // outside the grid
        {5, -1, Pièce::RadiateurDroit, false, 2},
    };
    VariablesCommunes v;
    for (const Pas& p : pas) {
        EXPECT_EQ(v.Dessin.PoseDessin(p.colonne, p.ligne, p.pièce), p.changé)
            << p.colonne << ", " << p.ligne << " : " << NomPièce(p.pièce);
        EXPECT_EQ(v.NombreRadiateurs(), p.radiateurs) << p.colonne << ", " << p.ligne;
        // A refused piece was never placed, so there is nothing to compare outside the grid; such
        // a cell reads as Aucune, as checked after the loop.
        if (DansLaGrille(p.colonne, p.ligne)) {
            EXPECT_EQ(v.Dessin(p.colonne, p.ligne), p.pièce);
        }
    }
    EXPECT_EQ(v.Dessin.Nom(10, 6), "DeuxTubesVerticauxOrigine");
    EXPECT_EQ(v.Dessin.Nom(10, 4), "");
    EXPECT_EQ(v.Dessin(1001, 5), Pièce::Aucune);

    v.Dessin.EffaceTout();
    EXPECT_EQ(v.NombreRadiateurs(), 0);
    EXPECT_EQ(v.Dessin(0, 0), Pièce::Aucune);
}
