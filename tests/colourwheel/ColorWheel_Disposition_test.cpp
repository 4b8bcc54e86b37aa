// The layout at 15 twips a pixel, a list 315 twips high, a slider 135 twips wide with a pointer
// of 14 pixels.
#include "colourwheel/ColorWheel.h"

#include "colourwheel/RoueDeTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int C = 315;  // height of a drop-down list

using Taille = std::pair<int, int>;
using Tailles = std::vector<Taille>;

}  // namespace

TEST(ColorWheelDisposition, LaTailleDuDialogueNeDemandeRien)
{
    RoueDeTest t;
    t.Initialisée();
    t.roue.Redimensionne(5400, 4680);
    const ColorWheel& r = t.roue;
    EXPECT_TRUE(t.demandes.empty());
    EXPECT_EQ(r.picWheel, (Cadre{0, 0, 4680, 4680, true}));
    EXPECT_EQ(r.picShades, (Cadre{4830, 105, 280, 4425 - C, true}));
    EXPECT_EQ(r.picSlider, (Cadre{5135, 0, 135, 4620 - C, true}));
    EXPECT_EQ(r.cboSelectionParameter.cadre.Left, 4210);
    EXPECT_EQ(r.cboSelectionParameter.cadre.Top, 4680 - C);
    EXPECT_TRUE(r.cboSelectionParameter.cadre.Visible);
    EXPECT_EQ(r.chkDrawFixed.cadre.Left, 90);
    EXPECT_EQ(r.chkDrawFixed.cadre.Top, 90);
    EXPECT_FALSE(r.chkDrawFixed.cadre.Visible);
    EXPECT_EQ(r.cboColorSystem.cadre.Left, 90);
    EXPECT_EQ(r.cboColorSystem.cadre.Top, 4680 - C);
    // "Mode:" 45 twips above the list, the label's size.
    EXPECT_EQ(r.picColorSystem, (Cadre{90, 4680 - C - 195 - 45, 375, 195, false}));
    EXPECT_EQ(r.lblMode.cadre, (Cadre{0, 0, 375, 195, true}));
    EXPECT_EQ(r.Champs().ResizeDepth, 0);
    // The host's read-outs.
    EXPECT_EQ(r.ParameterSelectorLeft(), 4830);
    EXPECT_EQ(r.ParameterSelectorWidth(), 280);
    EXPECT_EQ(r.SelectionParameterControlLeft(), 4210);
    EXPECT_EQ(r.SelectionParameterControlWidth(), 900);
    // One redraw for the pass: the bitmap prepared for the new size, the wheel, bar and slider.
    EXPECT_EQ(t.dessin.prépare, 1);
    EXPECT_EQ(t.dessin.roue, 1);
    EXPECT_EQ(t.dessin.barre, 1);
    EXPECT_EQ(t.dessin.curseur, 1);
}

TEST(ColorWheelDisposition, LeCentreDeLaRoueEnTwips)
{
    RoueDeTest t;
    t.Initialisée();
    t.roue.Champs().WheelCenterX = 156;
    t.roue.Champs().WheelCenterY = 155;
    EXPECT_EQ(t.roue.WheelCenterLeft(), 15 * 156);
    EXPECT_EQ(t.roue.WheelCenterTop(), 15 * 155);
}

TEST(ColorWheelDisposition, LesDemandesDeTaille)
{
    struct Cas {
        int largeur, hauteur;
        Tailles demandes;  // in order, the nested ones after
    };
    const Cas cas[] = {
        // 313 pixels high: 312, the width follows.
        {5400, 4695, {{5395, 4680}}},
        // 315 pixels: 316.
        {5400, 4725, {{5455, 4740}}},
        // Too wide: the height follows the width, the width the old height; then the width again.
        {6000, 4000, {{4715, 5285}, {6000, 5285}}},
        // Too small with an optional control: 3700 high, then an even number of pixels.
        {1000, 1000, {{1515, 3700}, {4405, 3690}}},
    };
    for (const Cas& c : cas) {
        RoueDeTest t;
        t.Initialisée();
        t.roue.Redimensionne(c.largeur, c.hauteur);
        EXPECT_EQ(t.demandes, c.demandes) << c.largeur << " x " << c.hauteur;
        EXPECT_EQ(Taille(t.roue.Champs().FixWidth, t.roue.Champs().FixHeight), c.demandes.back());
        EXPECT_TRUE(t.roue.Champs().tmrFixSizeEnabled);
        EXPECT_EQ(t.roue.Champs().ResizeDepth, 0);
        // Whatever the number of nested passes, one redraw.
        EXPECT_EQ(t.dessin.prépare, 1) << c.largeur << " x " << c.hauteur;
        EXPECT_EQ(t.dessin.curseur, 1);
        // The one-shot size fix asks the last size once more: it holds, nothing more is asked.
        t.RemetÀZéro();
        t.roue.tmrFixSize_Timer();
        EXPECT_TRUE(t.demandes.empty());
        EXPECT_FALSE(t.roue.Champs().tmrFixSizeEnabled);
    }
}

TEST(ColorWheelDisposition, LaHauteurSeStabiliseEnPixelsEntiers)
{
    // On a screen the sizes are whole pixels: every start ends with no request pending, an even
    // height of whole pixels and the width within 1.3 pixel of height + column.
    const Taille départs[] = {{1000, 1000}, {6000, 4000}, {5400, 4695}, {400, 300}, {10, 10}, {3000, 2399}};
    for (const bool option : {true, false}) {
        for (const auto& [l, h] : départs) {
            RoueDeTest t(HôteDeTest(RealisationTaille::PixelsEntiersParExces));
            t.Initialisée();
            if (!option) {
                ASSERT_TRUE(t.roue.SetSelectionParametersAvailable(0));
            }
            t.roue.Redimensionne(l, h);
            const int hauteur = t.roue.Height();
            const int largeur = t.roue.Width();
            const int côté = 135 + (hauteur >= 2400 ? 580 : 380);
            EXPECT_EQ(hauteur % 15, 0);
            EXPECT_EQ(hauteur / 15 % 2, 0) << l << " x " << h;
            EXPECT_LE(std::abs(largeur - (hauteur + côté)), 19.5) << l << " x " << h;
            EXPECT_GE(hauteur, option ? 3700 - 15 : côté + 300) << l << " x " << h;
            t.RemetÀZéro();
            t.roue.UserControl_Resize();
            EXPECT_TRUE(t.demandes.empty()) << l << " x " << h;
        }
    }
}

TEST(ColorWheelDisposition, LeMinimumSansOptionSeTermine)
{
    // Without optional controls the least height is 815 twips, 54.33 pixels: asked once, realised
    // as 55 pixels, and the passes settle.
    RoueDeTest t(HôteDeTest(RealisationTaille::PixelsEntiersParExces));
    t.Initialisée();
    ASSERT_TRUE(t.roue.SetSelectionParametersAvailable(0));
    t.RemetÀZéro();
    t.roue.Redimensionne(300, 300);
    ASSERT_FALSE(t.demandes.empty());
    EXPECT_LE(t.demandes.size(), 4u);
    EXPECT_GE(t.roue.Height(), 815);
    EXPECT_EQ(t.roue.Champs().ResizeDepth, 0);
}

TEST(ColorWheelDisposition, PetiteOuGrandeColonne)
{
    struct Cas {
        int hauteur;
        int gauche, largeurBarre;
    };
    // The widths are those the column asks for, so that nothing is requested.
    const Cas cas[] = {{2400, 2400 + 150, 280}, {2399, 2399 + 30, 200}};
    for (const Cas& c : cas) {
        RoueDeTest t;
        t.Initialisée();
        ASSERT_TRUE(t.roue.SetSelectionParametersAvailable(0));  // no least height of 3700
        t.RemetÀZéro();
        t.roue.Redimensionne(c.hauteur + (c.hauteur >= 2400 ? 715 : 515), c.hauteur);
        EXPECT_TRUE(t.demandes.empty());
        EXPECT_EQ(t.roue.picShades.Left, c.gauche) << c.hauteur;
        EXPECT_EQ(t.roue.picShades.Width, c.largeurBarre) << c.hauteur;
        EXPECT_EQ(t.roue.picSlider.Left, c.gauche + c.largeurBarre + 25);
    }
}

TEST(ColorWheelDisposition, SansListeLaBarrePlusHaute)
{
    RoueDeTest t;
    ASSERT_TRUE(t.roue.ReadProperties({{"SelectionParametersAvailable", 0}}));
    t.roue.Redimensionne(5400, 4680);
    ColorWheel& r = t.roue;
    EXPECT_TRUE(r.cboSelectionParameter.Articles().empty());
    EXPECT_FALSE(r.cboSelectionParameter.cadre.Visible);
    EXPECT_EQ(r.picShades.Height, 4680 - 210);
    // The check box was never moved.
    EXPECT_EQ(r.chkDrawFixed.cadre.Left, 96);
    EXPECT_EQ(r.chkDrawFixed.cadre.Top, 72);
    // The colour system still aligns on the hidden list.
    EXPECT_EQ(r.cboColorSystem.cadre.Top, r.cboSelectionParameter.cadre.Top);
    // Showing the optional controls moves nothing else.
    const Cadre barre = r.picShades;
    r.SetDrawFixedControlVisible(true);
    r.SetColorSystemControlVisible(true);
    EXPECT_TRUE(r.chkDrawFixed.cadre.Visible);
    EXPECT_TRUE(r.cboColorSystem.cadre.Visible);
    EXPECT_TRUE(r.picColorSystem.Visible);
    EXPECT_EQ(r.picShades, barre);
    EXPECT_EQ(t.signalées["DrawFixedControlVisible"], 1);
    EXPECT_EQ(t.signalées["ColorSystemControlVisible"], 1);
}

TEST(ColorWheelDisposition, AvantLesPropriétésRienNEstDessiné)
{
    RoueDeTest t;
    t.roue.Redimensionne(6000, 4000);
    EXPECT_FALSE(t.demandes.empty());
    EXPECT_EQ(t.roue.picWheel.Width, t.roue.Height());
    EXPECT_EQ(t.dessin.prépare + t.dessin.roue + t.dessin.barre + t.dessin.curseur, 0);
    EXPECT_EQ(t.roue.Champs().ResizeDepth, 0);
}
