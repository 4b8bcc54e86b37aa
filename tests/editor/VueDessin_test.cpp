#include "editor/VueDessin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A view as the window leaves it at the starting cell size: range 1…177, both values 88, a
// drawing area of 14 × 8 cells.
VueDessin VueDeDépart()
{
    VueDessin vue;
    vue.HScroll1 = {1, 177, 88};
    vue.VScroll1 = {1, 177, 88};
    vue.LargeurZone = 27.5;
    vue.HauteurZone = 15.2;
    return vue;
}

}  // namespace

TEST(VueDessin, ValeursDeDépartSelonLaTailleDesCellules)
{
    struct Cas {
        double cellule;
        int maximum;
        int valeur;
    };
    // The last grid line drawn is the last multiple of the cell size within the picture
    // (176.39 cm); the maximum is the next one less one, halves to even.
    const Cas cas[] = {
        {2.0, 177, 88},                    // 178 − 1
        {2.0 * 1.1, 177, 88},              // 178.2 − 1 = 177.2
        {2.0 / std::pow(1.1, 14), 175, 88},  // 176.43 − 1 = 175.43; 87.5 gives 88
        {7.0, 181, 90},                    // 182 − 1; 90.5 gives 90
    };
    for (const Cas& c : cas) {
        const double nx = PremierAuDelà(c.cellule, CôtéPicture1);
        EXPECT_GT(nx, CôtéPicture1);
        EXPECT_LE(nx - c.cellule, CôtéPicture1);
        const DéfilementDépart d = CalculeDéfilementDépart(nx, nx, {}, 14, 8);
        EXPECT_EQ(d.HMax, c.maximum) << c.cellule;
        EXPECT_EQ(d.VMax, c.maximum) << c.cellule;
        EXPECT_EQ(d.HValue, c.valeur) << c.cellule;
        EXPECT_EQ(d.VValue, c.valeur) << c.cellule;
    }
    EXPECT_EQ(PremierAuDelà(2.0, CôtéPicture1), 178.0);

    // The cursor's starting cell shows grid cell (97, 93) from the centred view.
    const VueDessin vue = VueDeDépart();
    EXPECT_EQ(vue.CelluleGrille(ColonneCurseurDépart, LigneCurseurDépart), (CelluleDessin{97, 93}));
    EXPECT_EQ(vue.CelluleGrille(1, 1), (CelluleDessin{88, 88}));
}

TEST(VueDessin, MiseEnPageDesContrôles)
{
    const MiseEnPage m = CalculeMiseEnPage(15360, 9000, 2.0, 2.0);
    EXPECT_EQ(m.Frame1, (RectangleTwips{50, 9000 - 2000 - 1090, 15360 - 180, 2000}));
    EXPECT_EQ(m.VScroll1, (RectangleTwips{15360 - 250 - 240, 420, 250, 9000 - 1080 - 2000 - 250 - 170}));
    EXPECT_EQ(m.HScroll1, (RectangleTwips{60, 9000 - 1080 - 2000 - 250, 15360 - 300 - 250, 250}));
    EXPECT_EQ(m.Picture1Top, 400);
    EXPECT_EQ(m.CôtéPicture2, 1800);
    // The bars meet: the horizontal one ends where the vertical one begins, and ends with it.
    EXPECT_EQ(m.HScroll1.Left + m.HScroll1.Width, m.VScroll1.Left);
    EXPECT_EQ(m.HScroll1.Top + m.HScroll1.Height, m.VScroll1.Top + m.VScroll1.Height);
    EXPECT_EQ(m.SurfaceFenêtre, static_cast<double>(14810.0f * 5500.0f));
    // Not rounded: the cursor may step onto a last column that is only partly visible.
    EXPECT_NEAR(m.ColonnesVisibles, 15360.0 / 567 / 2 - 1, 1e-12);
    EXPECT_NEAR(m.ColonnesVisibles, 12.545, 5e-4);
    EXPECT_NEAR(m.LignesVisibles, 7000.0 / 567 / 2 - 3, 1e-12);
    // Zoomed in once, fewer cells fit.
    EXPECT_NEAR(CalculeMiseEnPage(15360, 9000, 2.2, 2.2).ColonnesVisibles, 15360.0 / 567 / 2.2 - 1, 1e-12);
}

TEST(VueDessin, CelluleSousUnPointÀPlusieursZooms)
{
    struct Cas {
        double X, Y, cellule;
        CelluleFenêtre attendue;
    };
    const double petite = 2.0 / std::pow(1.1, 14);
    const Cas cas[] = {
        {0, 0, 2.0, {1, 1}},
        {1.99, 3.99, 2.0, {1, 2}},
        {2.0, 4.0, 2.0, {2, 3}},
        {19.0, 11.0, 2.0, {10, 6}},
        {-0.01, 0.5, 2.0, {0, 1}},   // left of the drawing: rounding goes down
        {-2.5, -4.1, 2.0, {-1, -2}},
        {20.9, 12.1, 2.2, {10, 6}},
        {21.0, 12.0, 2.2, {10, 6}},
        {4.99, 2.9, petite, {10, 6}},
        {19.0, 11.0, 8.0, {3, 2}},
        {1e9, -1e9, 2.0, {32767, -32768}},  // held to 16-bit cells
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CelluleSousLePoint(c.X, c.Y, c.cellule, c.cellule), c.attendue)
            << c.X << ", " << c.Y << " à " << c.cellule;
    }
}

TEST(VueDessin, LeZoomEstBornéEtRevientÀSaTaille)
{
    VariablesCommunes v;
    ASSERT_TRUE(AgranditCellules(v));
    EXPECT_DOUBLE_EQ(v.LargeurCellule, 2.2);
    EXPECT_DOUBLE_EQ(v.HauteurCellule, 2.2);
    EXPECT_DOUBLE_EQ(v.EchelleTrait, 0.11);
    ASSERT_TRUE(RéduitCellules(v));
    EXPECT_NEAR(v.LargeurCellule, 2.0, 1e-12);
    EXPECT_NEAR(v.EchelleTrait, 0.1, 1e-12);

    // Up to 2 × 1.1^14 = 7.59 cm, not to 8.35.
    int agrandissements = 0;
    while (AgranditCellules(v)) {
        ++agrandissements;
    }
    EXPECT_EQ(agrandissements, 14);
    EXPECT_LE(v.LargeurCellule, CelluleMaximale);
    const double plusGrande = v.LargeurCellule;
    EXPECT_FALSE(AgranditCellules(v));
    EXPECT_EQ(v.LargeurCellule, plusGrande);
    EXPECT_NEAR(v.EchelleTrait, v.HauteurCellule / 20, 1e-12);

    // Down to 2 / 1.1^14 = 0.53 cm, not to 0.48.
    int réductions = 0;
    while (RéduitCellules(v)) {
        ++réductions;
    }
    EXPECT_EQ(réductions, 28);
    EXPECT_NEAR(v.LargeurCellule, 2.0 / std::pow(1.1, 14), 1e-9);
    EXPECT_GE(v.LargeurCellule, CelluleMinimale);
    EXPECT_EQ(v.LargeurCellule, v.HauteurCellule);
    EXPECT_NEAR(v.EchelleTrait, v.HauteurCellule / 20, 1e-12);
}

TEST(VueDessin, GlissementParCellulesEntières)
{
    struct Cas {
        const char* nom;
        int bouton;
        CelluleFenêtre bas, déplacée;
        BarreDéfilement h, vb;
        std::optional<int> h2, v2;
        CelluleFenêtre état;  // the drag's cell afterwards
    };
    const BarreDéfilement centre{1, 177, 88};
    const Cas cas[] = {
        {"une cellule à droite", 1, {5, 5}, {6, 5}, centre, centre, 87, {}, {6, 5}},
        {"une cellule vers le bas", 1, {5, 5}, {5, 6}, centre, centre, {}, 87, {5, 6}},
        {"en diagonale, plusieurs cellules", 1, {5, 5}, {7, 4}, centre, centre, 86, 89, {7, 4}},
        {"sans changer de cellule", 1, {5, 5}, {5, 5}, centre, centre, {}, {}, {5, 5}},
        {"bouton droit", 2, {5, 5}, {7, 4}, centre, centre, {}, {}, {5, 5}},
        {"gauche et droit ensemble", 3, {5, 5}, {7, 4}, centre, centre, {}, {}, {5, 5}},
        {"sans bouton", 0, {5, 5}, {7, 4}, centre, centre, {}, {}, {5, 5}},
        {"à gauche au maximum", 1, {5, 5}, {3, 5}, {1, 177, 177}, centre, {}, {}, {3, 5}},
        {"coupé au maximum", 1, {5, 5}, {1, 5}, {1, 177, 175}, centre, 177, {}, {1, 5}},
        {"coupé au minimum", 1, {2, 2}, {9, 9}, {1, 177, 3}, {1, 177, 1}, 1, {}, {9, 9}},
        {"hors de la grille", 1, {5, 5}, {-3, 5}, {1, 177, 2}, centre, {}, {}, {5, 5}},
    };
    VariablesCommunes v;
    for (const Cas& c : cas) {
        VueDessin vue;
        vue.HScroll1 = c.h;
        vue.VScroll1 = c.vb;
        // Presses and moves in the middle of their cells.
        const auto milieu = [&](int i) { return (i - 0.5) * v.LargeurCellule; };
        vue.Picture1_MouseDown(milieu(c.bas.colonne), milieu(c.bas.ligne), v);
        const PasGlissement pas =
            vue.Picture1_MouseMove(c.bouton, milieu(c.déplacée.colonne), milieu(c.déplacée.ligne), v);
        EXPECT_EQ(pas.HScroll1, c.h2) << c.nom;
        EXPECT_EQ(pas.VScroll1, c.v2) << c.nom;
        EXPECT_EQ(vue.ColonneSourisBas, c.état.colonne) << c.nom;
        EXPECT_EQ(vue.LigneSourisBas, c.état.ligne) << c.nom;
        EXPECT_EQ(vue.ColonneSourisDéplacée, c.déplacée.colonne) << c.nom;
        EXPECT_EQ(vue.LigneSourisDéplacée, c.déplacée.ligne) << c.nom;
    }
}

TEST(VueDessin, LeGlissementSuitLaSouris)
{
    // The grid cell under the mouse when the button went down stays under it.
    VariablesCommunes v;
    VueDessin vue = VueDeDépart();
    vue.Picture1_MouseDown(9.0, 9.0, v);  // window cell (5, 5): grid (92, 92)
    const PasGlissement pas = vue.Picture1_MouseMove(1, 13.0, 7.0, v);  // window cell (7, 4)
    vue.HScroll1.Value = *pas.HScroll1;
    vue.VScroll1.Value = *pas.VScroll1;
    EXPECT_EQ(vue.CelluleGrille(7, 4), (CelluleDessin{92, 92}));
}

TEST(VueDessin, BornesDesMaxima)
{
    struct Cas {
        int maximum, dernierDessiné, cellulesVues, attendu;
    };
    const Cas cas[] = {
        {177, 0, 14, 177},
        {177, 96, 14, 177},
        {177, 300, 14, 300},   // a drawn cell past the range widens it
        {995, 0, 14, 987},     // the view stays inside 0…1000: 987 + 14 − 1 = 1000
        {995, 990, 14, 990},   // a drawn cell wins over the ceiling
        {2000, 1000, 14, 1000},
        {30000, 0, 100, 901},
        {0, 0, 14, 1},
        {-5, 0, 0, 1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(BorneMaximum(c.maximum, c.dernierDessiné, c.cellulesVues), c.attendu)
            << c.maximum << ", " << c.dernierDessiné << ", " << c.cellulesVues;
    }

    auto v = std::make_unique<VariablesCommunes>();
    EXPECT_EQ(DerniersIndicesDessinésDe(v->Dessin).colonne, 0);
    v->Dessin.PoseDessin(3, 700, Pièce::TubesVerticaux);
    v->Dessin.PoseDessin(250, 2, Pièce::TubesHorizontaux);
    v->Dessin.PoseDessin(97, 93, Pièce::DeuxTubesVerticauxOrigine);
    const DerniersIndicesDessinés d = DerniersIndicesDessinésDe(v->Dessin);
    EXPECT_EQ(d.colonne, 250);
    EXPECT_EQ(d.ligne, 700);

    VueDessin vue = VueDeDépart();
    const MaximaDéfilement m = vue.MaximaBornés(v->Dessin, 2.0, 2.0);
    EXPECT_EQ(m.H, 250);
    EXPECT_EQ(m.V, 700);
    EXPECT_EQ(vue.ColonnesVues(2.0), 14);
    EXPECT_EQ(vue.LignesVues(2.0), 8);

    // A new drawing over cells left past the usual range starts with a range that holds them.
    const DéfilementDépart départ = CalculeDéfilementDépart(178, 178, d, 14, 8);
    EXPECT_EQ(départ.HMax, 250);
    EXPECT_EQ(départ.VMax, 700);
    EXPECT_EQ(départ.HValue, 125);
    EXPECT_EQ(départ.VValue, 350);
}
