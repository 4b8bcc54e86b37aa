#include "editor/EditionSouris.h"

#include "FenetreEditionFactice.h"
#include "shared/ChampsCellule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Releases of the mouse on a new drawing: the origin at grid (97, 93) under the cursor painted
// on window cell (10, 6). Window cell (i, j) shows grid (87 + i, 87 + j).
class Relâchement : public ::testing::Test {
protected:
    // A release in the middle of window cell (i, j).
    void Clic(int bouton, int i, int j)
    {
        f.Oublie();
        Picture1_MouseUp(f, bouton, 0, (i - 0.5) * f.v.LargeurCellule, (j - 0.5) * f.v.HauteurCellule);
    }
    void Pose(int colonne, int ligne, Pièce p) { f.v.Dessin.PoseDessin(colonne, ligne, p); }

    FenêtreÉditionFactice f;
};

TEST_F(Relâchement, UnClicGaucheSurLeCurseurPeintNeFaitQueMarquerLeDessin)
{
    f.v.DessinModifié = false;
    Clic(1, 10, 6);
    EXPECT_EQ(f.journal, (Journal{"PointeurParDéfaut"}));
    EXPECT_TRUE(f.v.DessinModifié);
}

TEST_F(Relâchement, LaCelluleChoisieRègleLePanneauSelonSaPièce)
{
    Pose(98, 92, Pièce::TubesVerticaux);  // window (11, 5)
    Clic(1, 11, 5);
    EXPECT_EQ(f.journal, (Journal{"PointeurParDéfaut", "BarreÉtat:X = 98 : Y = 92", "Peint", "Command2=non",
                                  "Command3=non", "Combo2(0)=non", "EcrisLesEnregistrements", "MnuCalcul"}));
    EXPECT_EQ(f.v.ColonneCurseur, 11);
    EXPECT_EQ(f.v.LigneCurseur, 5);
    EXPECT_EQ(f.v.AncienneColonneCurseur, 11);

    // A radiator: its valve list and the two panel buttons are enabled.
    Pose(99, 92, Pièce::RadiateurDroit);
    Clic(1, 12, 5);
    EXPECT_EQ(f.journal, (Journal{"PointeurParDéfaut", "BarreÉtat:X = 99 : Y = 92 ; Nb radiateur = 1.", "Peint",
                                  "Command2=non", "Command3=non", "Combo2(0)=oui", "Command2=oui", "Command3=oui",
                                  "EcrisLesEnregistrements", "MnuCalcul"}));

    // An empty cell leaves the valve list as it was.
    Clic(1, 3, 3);
    EXPECT_EQ(f.journal, (Journal{"PointeurParDéfaut", "BarreÉtat:X = 90 : Y = 90 ; Nb radiateur = 1.", "Peint",
                                  "Command2=non", "Command3=non", "EcrisLesEnregistrements", "MnuCalcul"}));

    // The origin: its record through EcritCellule, its painted position set at once, and neither
    // the full panel refresh nor the menu.
    Clic(1, 10, 6);
    EXPECT_EQ(f.journal, (Journal{"PointeurParDéfaut", "BarreÉtat:X = 97 : Y = 93 ; Nb radiateur = 1.", "Peint",
                                  "Command2=non", "Command3=non", "EcritCellule", "Combo2(0)=non"}));
    EXPECT_EQ(f.v.AncienneColonneCurseur, 10);
    EXPECT_EQ(f.v.AncienneLigneCurseur, 6);
}

TEST_F(Relâchement, LeClicMontreLeRadiateurChoisiQueLaFormeGénéraleCompte)
{
    Pose(98, 92, Pièce::RadiateurGauche);
    Pose(99, 92, Pièce::TubesHorizontaux);
    Pose(300, 300, Pièce::RadiateurGauche);
    EcritChamp(f.v.DonnéesCellule, 98, 92, RadiateurChoisi, "Acier £ 600");
    Clic(1, 11, 5);
    EXPECT_EQ(f.barreÉtat, "X = 98 : Y = 92 - Radiateur : Acier ; 600 ; Débit réel :   kg/h. ; Robinetterie diamètre :  ");
    // A pipe cell without a chosen radiator: the click form gives no count.
    Clic(1, 12, 5);
    EXPECT_EQ(f.barreÉtat, "X = 99 : Y = 92");
}

TEST_F(Relâchement, UneRécapitulationOuverteSélectionneSaLigneSansRepeindre)
{
    f.récapTuyaux = true;
    f.récapRobinets = true;
    Clic(1, 4, 2);
    EXPECT_EQ(f.journal, (Journal{"PointeurParDéfaut", "BarreÉtat:X = 91 : Y = 89", "SélectionLigne1:Tuyaux"}));
    EXPECT_EQ(f.v.ColonneCurseur, 4);
    EXPECT_EQ(f.v.AncienneColonneCurseur, 10);  // the cursor is still painted where it was
    f.récapTuyaux = false;
    Clic(1, 5, 2);
    EXPECT_EQ(f.journal.back(), "SélectionLigne1:Robinets");
    EXPECT_TRUE(f.surface.Tracés().empty());
}

TEST_F(Relâchement, LeClicDroitSurLaCelluleChoisieDescendLaPièce)
{
    // A cross at (99, 93) between a vertical pipe above and one below: code "1010".
    f.Voisins({99, 93}, "1010");
    Pose(99, 93, Pièce::DeuxTubesVerticauxCroix);  // window (12, 6)
    // A right release on another cell only selects it.
    Clic(2, 12, 6);
    EXPECT_EQ(f.v.Dessin(99, 93), Pièce::DeuxTubesVerticauxCroix);
    f.v.CalculPossible = true;
    // Again on the selected cell: the first lower piece that fits, "Piquage 1.", takes its place.
    Clic(2, 12, 6);
    EXPECT_EQ(f.v.Dessin(99, 93), Pièce::DeuxTubesVerticauxPiquagesGauche);
    EXPECT_FALSE(f.v.CalculPossible);
    EXPECT_EQ(f.journal.back(), "MnuCalcul");
    EXPECT_TRUE(f.AAppelé("EcrisLesEnregistrements"));
    // Then the tee on the right, then the vertical pipe; from there nothing lower fits.
    Clic(2, 12, 6);
    EXPECT_EQ(f.v.Dessin(99, 93), Pièce::DeuxTubesVerticauxPiquagesDroit);
    Clic(2, 12, 6);
    EXPECT_EQ(f.v.Dessin(99, 93), Pièce::TubesVerticaux);
    Clic(2, 12, 6);
    EXPECT_EQ(f.v.Dessin(99, 93), Pièce::TubesVerticaux);
    EXPECT_FALSE(f.AAppelé("EcrisLesEnregistrements"));
}

TEST_F(Relâchement, UnRadiateurDescendVersUnPiquageEtLeCompteResteJuste)
{
    f.Voisins({99, 93}, "1000");
    Pose(99, 93, Pièce::RadiateurBas);
    EcritChamp(f.v.DonnéesCellule, 99, 93, NomLocal, "Séjour");
    Clic(1, 12, 6);
    ASSERT_EQ(f.v.NombreRadiateurs(), 1);
    Clic(2, 12, 6);
    EXPECT_EQ(f.v.Dessin(99, 93), Pièce::DeuxTubesHorizontauxPiquagesHaut);
    EXPECT_EQ(f.v.NombreRadiateurs(), 0);
    EXPECT_EQ(LitChamp(f.v.DonnéesCellule, 99, 93, NomLocal), "Séjour");  // the record stays
}

TEST_F(Relâchement, PasDeRechercheSansVoisinSurLOrigineNiSurUneCelluleVide)
{
    Pose(120, 120, Pièce::DeuxTubesVerticauxCroix);
    f.vue.HScroll1.Value = f.vue.VScroll1.Value = 115;  // (120, 120) in window (6, 6)
    Clic(1, 6, 6);
    Clic(2, 6, 6);
    EXPECT_EQ(f.v.Dessin(120, 120), Pièce::DeuxTubesVerticauxCroix);
    EXPECT_FALSE(f.AAppelé("EcrisLesEnregistrements"));

    f.vue.HScroll1.Value = f.vue.VScroll1.Value = 88;
    f.Voisins({97, 93}, "1000");
    Clic(1, 10, 6);
    Clic(2, 10, 6);
    EXPECT_EQ(f.v.Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine);
    Clic(1, 2, 2);
    Clic(2, 2, 2);
    EXPECT_EQ(f.v.Dessin(89, 89), Pièce::Aucune);
    EXPECT_TRUE(f.AAppelé("EcrisLesEnregistrements"));
}

TEST_F(Relâchement, LeBoutonDuMilieuSurLaCelluleChoisieLaSélectionneÀNouveau)
{
    Clic(4, 10, 6);
    EXPECT_TRUE(f.AAppelé("Peint"));
    EXPECT_TRUE(f.AAppelé("EcritCellule"));
}

TEST_F(Relâchement, UnPointHorsDuDessinEstIgnoré)
{
    // A press in the drawing, then a release left of it, above it or past the grid's edge: no
    // cell of row or column 0 (which no save writes) and none past 1000 becomes the cursor.
    const struct {
        const char* nom;
        int hValeur, vValeur;
        double x, y;
    } cas[] = {
        {"colonne 0", 1, 50, -1.0, 5.0},
        {"ligne 0", 50, 1, 5.0, -0.5},
        {"colonne -1", 1, 50, -3.0, 5.0},
        {"colonne 1001", 990, 50, 11 * 2.0 + 1.0, 5.0},
        {"ligne 1001", 50, 990, 5.0, 11 * 2.0 + 1.0},
    };
    for (const auto& c : cas) {
        f.vue.HScroll1 = {1, 995, c.hValeur};
        f.vue.VScroll1 = {1, 995, c.vValeur};
        f.v.DessinModifié = false;
        f.Oublie();
        Picture1_MouseUp(f, 1, 0, c.x, c.y);
        EXPECT_EQ(f.journal, (Journal{"PointeurParDéfaut"})) << c.nom;
        EXPECT_FALSE(f.v.DessinModifié) << c.nom;
        EXPECT_EQ(f.v.ColonneCurseur, 10) << c.nom;
        EXPECT_EQ(f.v.LigneCurseur, 6) << c.nom;
    }
    // The first and the last cell of the drawing are selected.
    f.vue.HScroll1.Value = f.vue.VScroll1.Value = 1;
    Clic(1, 1, 1);
    EXPECT_EQ(f.Curseur(), (CelluleDessin{1, 1}));
    f.vue.HScroll1.Value = f.vue.VScroll1.Value = 990;
    Clic(1, 11, 11);
    EXPECT_EQ(f.Curseur(), (CelluleDessin{1000, 1000}));
}

TEST_F(Relâchement, LeCodeSélectionneLaCelluleVouluÀChaqueZoom)
{
    // The corner of a cell computed in single precision can fall a hair before the cell at some
    // sizes; the selection by cell never misses it.
    for (int zoom = -14; zoom <= 14; ++zoom) {
        f.v.LargeurCellule = f.v.HauteurCellule = 2.0 * std::pow(1.1, zoom);
        for (int décalage = 0; décalage < 40; ++décalage) {
            SélectionneCellule(f, 88 + décalage, 88 + décalage / 2);
            ASSERT_EQ(f.Curseur(), (CelluleDessin{88 + décalage, 88 + décalage / 2})) << zoom << " " << décalage;
        }
    }
}

}  // namespace
