#include "editor/Clavier.h"

#include "FenetreEditionFactice.h"
#include "shared/ChampsCellule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// The keys on a new drawing: 12.7 columns and 6.4 rows visible, the cursor on window cell (10, 6)
// over the origin at grid (97, 93), both scroll bars at 88 of 1…177.
class Touches : public ::testing::Test {
protected:
    CellulesModifiées Touche(int code)
    {
        f.Oublie();
        f.mnuCalcul = false;
        return Picture1_KeyDown(f, code);
    }
    FenêtreÉditionFactice f;
};

TEST_F(Touches, LesFlèchesDéplacentLeCurseurDansLaFenêtre)
{
    Touche(ToucheGauche);
    EXPECT_EQ(f.v.ColonneCurseur, 9);
    EXPECT_EQ(f.journal, (Journal{"DéplaceCurseur", "AffichageVertical", "EcritCellule", "DessinPicture2"}));
    EXPECT_FALSE(f.mnuCalcul);  // a move inside the window ends there
    Touche(ToucheHaut);
    EXPECT_EQ(f.v.LigneCurseur, 5);
    Touche(ToucheBas);
    Touche(ToucheDroite);
    EXPECT_EQ(f.Curseur(), (CelluleDessin{97, 93}));
    EXPECT_EQ(f.v.AncienneColonneCurseur, 10);
    EXPECT_EQ(f.vue.HScroll1.Value, 88);
}

TEST_F(Touches, ÀDroiteLeCurseurVaSurLaColonnePartiellementVisiblePuisLaVueDéfile)
{
    for (int i = 0; i < 3; ++i) Touche(ToucheDroite);
    EXPECT_EQ(f.v.ColonneCurseur, 13);  // 12.7 columns visible: the 13th in part
    Touche(ToucheDroite);
    EXPECT_EQ(f.v.ColonneCurseur, 13);
    EXPECT_EQ(f.vue.HScroll1.Value, 89);
    EXPECT_EQ(f.journal, (Journal{"HScroll1=89", "AffichageVertical", "EcritCellule", "DessinPicture2", "MnuCalcul"}));

    // With exactly 12 columns visible the cursor stops at the 12th.
    f.vue.ColonnesVisibles = 12.0;
    f.v.ColonneCurseur = 11;
    Touche(ToucheDroite);
    Touche(ToucheDroite);
    EXPECT_EQ(f.v.ColonneCurseur, 12);
    EXPECT_EQ(f.vue.HScroll1.Value, 90);
}

TEST_F(Touches, LesBarresSArrêtentÀUnEtÀMaxMoinsUn)
{
    // Left edge of the window and of the range: nothing moves, but the view and panel refresh.
    f.v.ColonneCurseur = 1;
    f.vue.HScroll1.Value = 1;
    Touche(ToucheGauche);
    EXPECT_EQ(f.journal, (Journal{"AffichageVertical", "EcritCellule", "DessinPicture2", "MnuCalcul"}));
    EXPECT_EQ(f.vue.HScroll1.Value, 1);
    f.vue.HScroll1.Value = 2;
    Touche(ToucheGauche);
    EXPECT_EQ(f.vue.HScroll1.Value, 1);

    // Bottom edge with the value at Max − 1: only the menu; the keys never reach Max.
    f.v.LigneCurseur = 7;
    f.vue.VScroll1.Value = 175;
    Touche(ToucheBas);
    EXPECT_EQ(f.vue.VScroll1.Value, 176);
    Touche(ToucheBas);
    EXPECT_EQ(f.journal, (Journal{"MnuCalcul"}));
    EXPECT_EQ(f.vue.VScroll1.Value, 176);
    EXPECT_EQ(f.v.LigneCurseur, 7);
}

TEST_F(Touches, OrigineRamèneLaVueDeDépart)
{
    f.vue.HScroll1.Value = 120;
    f.vue.VScroll1.Value = 40;
    Touche(ToucheOrigine);
    EXPECT_EQ(f.journal, (Journal{"VScroll1=88", "HScroll1=88", "AffichageVertical", "MnuCalcul"}));
    EXPECT_EQ(f.v.ColonneCurseur, 10);  // the cursor keeps its window position
    // Already there: no scroll, one redraw.
    Touche(ToucheOrigine);
    EXPECT_EQ(f.journal, (Journal{"AffichageVertical", "MnuCalcul"}));
    // A starting view past the range (after shifts of the drawing) is held within it.
    f.vue.HScrollDépart = 400;
    f.vue.VScrollDépart = 0;
    Touche(ToucheOrigine);
    EXPECT_EQ(f.vue.HScroll1.Value, 177);
    EXPECT_EQ(f.vue.VScroll1.Value, 1);
}

TEST_F(Touches, SupprEffaceSaufLOrigine)
{
    // The origin stays.
    f.v.DessinModifié = false;
    EXPECT_TRUE(Touche(ToucheSuppr).empty());
    EXPECT_EQ(f.journal, (Journal{"MnuCalcul"}));
    EXPECT_EQ(f.v.Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_FALSE(f.v.DessinModifié);

    // A radiator: gone, its record blank, the count exact.
    f.v.Dessin.PoseDessin(97, 92, Pièce::RadiateurHaut);
    EcritChamp(f.v.DonnéesCellule, 97, 92, NomLocal, "Séjour");
    f.v.LigneCurseur = 5;
    f.v.CalculPossible = true;
    EXPECT_EQ(Touche(ToucheSuppr), (CellulesModifiées{{97, 92}}));
    EXPECT_EQ(f.journal, (Journal{"Peint", "VidePanneau", "MnuCalcul"}));
    EXPECT_EQ(f.v.Dessin(97, 92), Pièce::Aucune);
    EXPECT_EQ(f.v.DonnéesCellule.Texte(97, 92), EnregistrementVierge);
    EXPECT_EQ(f.v.NombreRadiateurs(), 0);
    EXPECT_TRUE(f.v.DessinModifié);
    EXPECT_FALSE(f.v.CalculPossible);

    // The now empty cell again: it keeps the blank record, and the count never goes below 0.
    EXPECT_EQ(Touche(ToucheSuppr), (CellulesModifiées{{97, 92}}));
    EXPECT_EQ(f.v.NombreRadiateurs(), 0);
    // A cell that never had a record gets the blank one.
    f.v.LigneCurseur = 2;
    Touche(ToucheSuppr);
    EXPECT_EQ(f.v.DonnéesCellule.Texte(97, 89), EnregistrementVierge);

    // A pipe: the count does not move.
    f.v.Dessin.PoseDessin(300, 300, Pièce::RadiateurGauche);
    f.v.Dessin.PoseDessin(97, 89, Pièce::TubesVerticaux);
    Touche(ToucheSuppr);
    EXPECT_EQ(f.v.NombreRadiateurs(), 1);
}

TEST_F(Touches, UneAutreToucheNActiveQueLeMenu)
{
    for (const int code : {33 /* Page Up */, 35 /* End */, 45 /* Insert */, 65 /* A */, 0}) {
        Touche(code);
        EXPECT_EQ(f.journal, (Journal{"MnuCalcul"})) << code;
    }
}

TEST_F(Touches, UneSuiteDeTouches)
{
    // Up three rows, erase a pipe there, back home: the pipe is gone, the cursor is where the
    // keys left it, over the cell now shown there.
    f.v.Dessin.PoseDessin(97, 90, Pièce::TubesVerticaux);
    for (const int code : {ToucheHaut, ToucheHaut, ToucheHaut, ToucheSuppr, ToucheHaut, ToucheHaut, ToucheHaut,
                           ToucheHaut, ToucheOrigine}) {
        Picture1_KeyDown(f, code);
    }
    EXPECT_EQ(f.v.Dessin(97, 90), Pièce::Aucune);
    EXPECT_EQ(f.v.LigneCurseur, 1);
    EXPECT_EQ(f.vue.VScroll1.Value, 88);  // the two scrolls up are undone by Home
    EXPECT_EQ(f.Curseur(), (CelluleDessin{97, 88}));
}

}  // namespace
