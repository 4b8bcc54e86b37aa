// The pointer, the keys, the host form's Load and the mouse wheel.
#include "colourwheel/InteractionRoue.h"

#include "colourwheel/RoueComplete.h"

#include "socle/Nombres.h"

#include <gtest/gtest.h>

namespace {

// On a host form: not ready until its Load.
RoueComplete SurFormulaire()
{
    HoteRoue h = HôteDeTest();
    h.SurFormulaire = true;
    return RoueComplete(h);
}

}  // namespace

TEST(InteractionRoue, LeChargementDuFormulaireRendPrêt)
{
    RoueComplete t = SurFormulaire();
    EXPECT_FALSE(t.roue.Champs().Ready);
    EXPECT_TRUE(t.dessin.WheelDisplayImage().size() > 0);
    EXPECT_EQ(t.Affiché(156, 156), CouleurNoire);  // nothing drawn yet
    t.interaction.mForm_Load();
    EXPECT_TRUE(t.roue.Champs().Ready);
    EXPECT_TRUE(t.roue.Champs().WheelTracking);
    EXPECT_NE(t.Affiché(156, 156), CouleurNoire);
    EXPECT_FALSE(t.dessin.Barre().couleurs.empty());
    EXPECT_FALSE(t.roue.cboSelectionParameter.cadre.Visible);
    // The next layout pass shows the list again.
    t.roue.UserControl_Resize();
    EXPECT_TRUE(t.roue.cboSelectionParameter.cadre.Visible);
}

TEST(InteractionRoue, LeSurvolPrévisualise)
{
    RoueComplete t = SurFormulaire();
    t.interaction.mForm_Load();
    int couleurs = 0;
    t.roue.Événements.ColorChange = [&] { ++couleurs; };
    const double valeur = t.roue.Champs().L;
    // Over red at three o'clock: hue and saturation from the wheel, the value kept.
    t.interaction.picWheel_MouseMove(0, 0, 300, 156);
    EXPECT_EQ(couleurs, 1);
    EXPECT_EQ(t.roue.H(), 0);
    EXPECT_EQ(t.roue.s(), 94);
    EXPECT_EQ(t.roue.Champs().L, valeur);
    EXPECT_EQ(RougeDe(t.roue.Color()), EntierPair(valeur * 255 / 100));
    // Outside the disc, the rim in that direction: full saturation.
    t.interaction.picWheel_MouseMove(0, 0, 311, 157);
    EXPECT_EQ(t.roue.s(), 100);
    EXPECT_FALSE(t.roue.Champs().RimClamped);
    EXPECT_EQ(t.enregistrements, 0);
}

TEST(InteractionRoue, LesCouleursPuresAttrapées)
{
    EXPECT_EQ(InteractionRoue::SnapPureColor(RGB(250, 3, 255)), RGB(255, 0, 255));
    EXPECT_EQ(InteractionRoue::SnapPureColor(RGB(250, 10, 255)), RGB(250, 10, 255));
    EXPECT_EQ(InteractionRoue::SnapPureColor(RGB(6, 249, 0)), RGB(0, 255, 0));
    EXPECT_EQ(InteractionRoue::SnapPureColor(RGB(7, 255, 0)), RGB(7, 255, 0));
    EXPECT_EQ(InteractionRoue::SnapPureColor(0x01FAFAFAu), 0x01FFFFFFu);  // the fourth byte kept
}

TEST(InteractionRoue, LesGestesSurLaRoue)
{
    RoueComplete t = SurFormulaire();
    t.interaction.mForm_Load();
    ChampsRoue& c = t.roue.Champs();

    // A left press on the disc: pointer kept, save and close asked.
    t.interaction.picWheel_MouseDown(BoutonGauche, 0, 200, 150);
    EXPECT_EQ(t.confinée, ZoneRoue::Roue);
    EXPECT_TRUE(c.WheelTracking);
    EXPECT_EQ(t.enregistrements, 1);

    // A right press on the disc holds the colour: no pick at the press, moves change nothing.
    RoueComplete d = SurFormulaire();
    d.interaction.mForm_Load();
    d.interaction.picWheel_MouseMove(0, 0, 200, 150);
    const Couleur tenue = d.roue.Color();
    d.interaction.picWheel_MouseDown(BoutonDroit, 0, 100, 100);
    EXPECT_EQ(d.confinée, ZoneRoue::Roue);
    EXPECT_FALSE(d.roue.Champs().WheelTracking);
    EXPECT_EQ(d.roue.Color(), tenue);
    d.interaction.picWheel_MouseMove(2, 0, 90, 200);
    EXPECT_EQ(d.roue.Color(), tenue);
    // Its release resumes the preview, without a pick.
    d.interaction.picWheel_MouseUp(BoutonDroit, 0, 90, 200);
    EXPECT_TRUE(d.roue.Champs().WheelTracking);
    EXPECT_FALSE(d.confinée);
    EXPECT_EQ(d.roue.Color(), tenue);
    d.interaction.picWheel_MouseMove(0, 0, 90, 200);
    EXPECT_NE(d.roue.Color(), tenue);
    EXPECT_EQ(d.enregistrements, 0);

    // A left press in a corner: nothing; its release picks the rim and stops the preview; the
    // next release resumes it.
    RoueComplete coin = SurFormulaire();
    coin.interaction.mForm_Load();
    coin.interaction.picWheel_MouseDown(BoutonGauche, 0, 2, 2);
    EXPECT_EQ(coin.enregistrements, 0);
    EXPECT_FALSE(coin.confinée);
    coin.interaction.picWheel_MouseUp(BoutonGauche, 0, 2, 2);
    EXPECT_FALSE(coin.roue.Champs().WheelTracking);
    EXPECT_EQ(coin.roue.s(), 100);
    const Couleur bord = coin.roue.Color();
    coin.interaction.picWheel_MouseMove(0, 0, 156, 156);
    EXPECT_EQ(coin.roue.Color(), bord);
    coin.interaction.picWheel_MouseUp(BoutonGauche, 0, 2, 2);
    EXPECT_TRUE(coin.roue.Champs().WheelTracking);
}

TEST(InteractionRoue, LaBarreEtLeCurseur)
{
    RoueComplete t = SurFormulaire();
    t.interaction.mForm_Load();
    ChampsRoue& c = t.roue.Champs();
    const double hBarre = (4425 - 315) / 15.0;   // 274 pixels
    const double hCurseur = (4620 - 315) / 15.0;  // 287 pixels
    int valeurs = 0;
    t.roue.Événements.ParameterValueChange = [&] { ++valeurs; };

    // The bar counts from its second row over h − 1 rows; a press keeps the pointer in it.
    t.interaction.picShades_MouseDown(BoutonGauche, 0, 5, 1);
    EXPECT_EQ(t.confinée, ZoneRoue::Barre);
    EXPECT_EQ(t.roue.GetSliderPosition(), 0);
    EXPECT_EQ(t.roue.V(), 100);  // position 0 is the maximum
    EXPECT_GE(valeurs, 1);
    EXPECT_TRUE(c.tmrDrawEnabled == false);  // the value with the box on: no wheel redraw owed
    t.interaction.picShades_MouseMove(BoutonGauche, 0, 5, static_cast<float>(hBarre));
    EXPECT_EQ(t.roue.GetSliderPosition(), 100);
    EXPECT_EQ(t.roue.V(), 0);
    t.interaction.picShades_MouseMove(BoutonGauche, 0, 5, 0);  // above its first row: clamped
    EXPECT_EQ(t.roue.GetSliderPosition(), 0);
    t.interaction.picShades_MouseMove(0, 0, 5, 100);  // no button: nothing
    EXPECT_EQ(t.roue.GetSliderPosition(), 0);
    t.interaction.picShades_MouseUp(BoutonGauche, 0, 5, 100);
    EXPECT_FALSE(t.confinée);
    t.interaction.picShades_MouseDown(BoutonDroit, 0, 5, 100);
    EXPECT_FALSE(t.confinée);

    // The slider counts over its whole height; it never keeps the pointer.
    t.interaction.picSlider_MouseDown(BoutonGauche, 0, 3, static_cast<float>(hCurseur / 2));
    EXPECT_EQ(t.roue.GetSliderPosition(), 50);
    EXPECT_FALSE(t.confinée);
    t.interaction.picSlider_MouseMove(BoutonGauche, 0, 3, static_cast<float>(hCurseur));
    EXPECT_EQ(t.roue.GetSliderPosition(), 100);

    // Up and Down, held at the bounds.
    t.interaction.UserControl_KeyDown(ToucheBas, 0);
    EXPECT_EQ(t.roue.GetSliderPosition(), 100);
    t.interaction.UserControl_KeyDown(ToucheHaut, 0);
    EXPECT_EQ(t.roue.GetSliderPosition(), 99);
    EXPECT_EQ(t.roue.V(), 1);
    t.roue.SetSliderPosition(0);
    t.interaction.UserControl_KeyDown(ToucheHaut, 0);
    EXPECT_EQ(t.roue.GetSliderPosition(), 0);
    t.interaction.UserControl_KeyDown(ToucheBas, 1);  // Shift plays no part
    EXPECT_EQ(t.roue.GetSliderPosition(), 1);
    t.interaction.UserControl_KeyDown(65, 0);
    EXPECT_EQ(t.roue.GetSliderPosition(), 1);
    // Hidden slider: the keys do nothing.
    t.roue.picSlider.Visible = false;
    t.interaction.UserControl_KeyDown(ToucheBas, 0);
    EXPECT_EQ(t.roue.GetSliderPosition(), 1);
}

TEST(InteractionRoue, LeCurseurDeTeinteAuSommetDonneZéro)
{
    RoueComplete t = SurFormulaire();
    t.interaction.mForm_Load();
    t.roue.SetSelectionParameter(0);
    t.roue.SetColor(RGB(0, 255, 0));
    t.roue.SetSliderPosition(0);
    EXPECT_EQ(t.roue.Champs().H, 0);
    // The hue moves the wheel: its redraw waits for the timer.
    EXPECT_TRUE(t.roue.Champs().tmrDrawEnabled);
}

TEST(InteractionRoue, LesAccesseursTiennentLesBornes)
{
    RoueComplete t;
    t.roue.SetSelectionParameter(3);  // radial blue (5), axial green (4)
    t.roue.SetSelectionParameter(5);  // radial green (4), axial red (3)
    t.roue.SetColor(RGB(10, 20, 30));
    EXPECT_EQ(t.interaction.GetRadialMax(), 255);
    EXPECT_EQ(t.interaction.GetRadialValue(), 20);
    t.interaction.SetRadialValue(-5);
    EXPECT_EQ(t.roue.G(), 0);
    t.interaction.SetRadialValue(300);
    EXPECT_EQ(t.roue.G(), 255);

    RoueComplete h;  // the value on the bar: the hue round the wheel
    h.roue.SetColor(RGB(255, 0, 0));
    EXPECT_EQ(h.interaction.GetAxialMax(), 360);
    h.interaction.SetAxialValue(400);
    EXPECT_EQ(h.roue.Champs().H, 0);
    h.interaction.SetAxialValue(120.4);
    EXPECT_EQ(h.roue.H(), 120);
    EXPECT_EQ(h.roue.Color(), RGB(0, 255, 0));
}

TEST(InteractionRoue, UnCranDeMolette)
{
    GeometrieMolette g;
    g.centreX = 156, g.centreY = 156, g.rayon = 152;
    g.barre = Cadre{4830, 105, 280, 4110, true};  // pixels 322 to 340, 7 to 281
    const ValeurEtMax teinte{0, 360};
    const ValeurEtMax saturation{0, 100};
    struct Cas {
        double x, y;
        int delta;
        bool shift, ctrl;
        ValeurEtMax axial, radial;
        int position, maxCurseur;
        PasMolette::Genre genre;
        int nouvelle;
    };
    using G = PasMolette::Genre;
    const Cas cas[] = {
        {156, 156, 120, false, false, {355, 360}, saturation, 0, 100, G::Axial, 7},
        {156, 156, -120, false, false, {5, 360}, saturation, 0, 100, G::Axial, 353},
        {156, 156, 120, false, false, {348, 360}, saturation, 0, 100, G::Axial, 360},
        {156, 156, 120, false, true, teinte, {95, 100}, 0, 100, G::Radial, 100},
        {156, 156, -120, false, true, teinte, {3, 100}, 0, 100, G::Radial, 0},
        {156, 156, 120, true, false, {355, 360}, saturation, 0, 100, G::Axial, 356},
        {156, 156, 120, true, true, teinte, {95, 100}, 0, 100, G::Radial, 96},  // Shift with Ctrl
        {156, 156, 1, false, false, {100, 360}, saturation, 0, 100, G::Axial, 88},  // +1 counts as down
        {156, 156, 0, false, false, {100, 360}, saturation, 0, 100, G::Axial, 88},
        {156, 4, 120, false, false, {100, 360}, saturation, 0, 100, G::Axial, 112},   // on the circle
        {2, 2, 120, false, false, {100, 360}, saturation, 0, 100, G::Rien, 0},        // a corner
        {330, 100, 120, false, false, teinte, saturation, 100, 255, G::Curseur, 92},
        {330, 100, -120, false, false, teinte, saturation, 100, 255, G::Curseur, 108},
        {330, 100, 120, true, false, teinte, saturation, 100, 255, G::Curseur, 99},
        {304, 7, 120, false, false, teinte, saturation, 100, 255, G::Curseur, 92},    // the column's margin
        {305, 156, 120, false, false, {100, 360}, saturation, 100, 255, G::Axial, 112},  // disc wins
        {400, 282, 120, false, false, teinte, saturation, 100, 255, G::Rien, 0},      // below the bar
    };
    for (const Cas& c : cas) {
        const PasMolette p = PasMoletteRoue(c.x, c.y, c.delta, c.shift, c.ctrl, g, c.axial, c.radial, c.position, c.maxCurseur);
        EXPECT_EQ(p.genre, c.genre) << c.x << "," << c.y << " " << c.delta;
        if (c.genre != G::Rien) {
            EXPECT_EQ(p.nouvelle, c.nouvelle) << c.x << "," << c.y << " " << c.delta;
        }
    }
}

TEST(InteractionRoue, LaMoletteSurLaRoueEtLaBarre)
{
    RoueComplete t = SurFormulaire();
    t.interaction.mForm_Load();
    std::vector<std::int32_t> navigations;
    t.roue.Événements.MouseWheelNavigation = [&](std::int32_t& genre) { navigations.push_back(genre); };
    t.roue.SetColor(HSVToRGB(355, 100, 100));
    ASSERT_EQ(t.roue.H(), 355);
    t.interaction.MouseWheel(156, 156, 120, false, false);
    EXPECT_EQ(t.roue.H(), 7);
    t.interaction.MouseWheel(156, 156, -120, false, false);
    t.interaction.MouseWheel(156, 156, -120, false, false);
    EXPECT_EQ(t.roue.H(), 343);
    ASSERT_TRUE(t.roue.Sets(95));
    t.interaction.MouseWheel(156, 156, 120, false, true);
    EXPECT_EQ(t.roue.s(), 100);
    t.interaction.MouseWheel(156, 156, 120, false, true);
    EXPECT_EQ(t.roue.s(), 100);
    // The bar's column moves the slider: a turn away raises the value.
    t.roue.SetSliderPosition(50);
    t.interaction.MouseWheel(330, 100, 120, false, false);
    EXPECT_EQ(t.roue.GetSliderPosition(), 47);
    t.interaction.MouseWheel(2, 2, 120, false, false);  // nowhere: nothing raised
    EXPECT_EQ(navigations, (std::vector<std::int32_t>{1, 1, 1, 2, 2, 0}));
}
