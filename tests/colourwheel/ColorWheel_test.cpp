// The colour state: the representations kept consistent, the setters, their errors and events.
#include "colourwheel/ColorWheel.h"

#include "colourwheel/RoueDeTest.h"

#include <gtest/gtest.h>

// Checks that the colour number, its red, green and blue, and its hue, saturation and value or
// lightness stay in step whichever one is changed. The setters refuse values out of range;
// accepted ones lead to a new colour, with its events, its drawing and the slider's position.
// Several tests write straight into Champs() to plant a state or to play the slider's part, then
// call ChangeColor themselves. Flags raised there, such as ApplyingSlider and ForceColorUpdate,
// must be lowered again by the caller.
TEST(ColorWheel, LaCouleurSousSesTroisFormes)
{
    RoueDeTest t;
    t.Initialisée();
    ColorWheel& r = t.roue;
    r.SetColor(RGB(255, 0, 0));
    EXPECT_EQ(r.Color(), RGB(255, 0, 0));
    EXPECT_EQ(r.r(), 255);
    EXPECT_EQ(r.G(), 0);
    EXPECT_EQ(r.B(), 0);
    EXPECT_EQ(r.H(), 0);
    EXPECT_EQ(r.s(), 100);
    EXPECT_EQ(r.V(), 100);
    EXPECT_EQ(r.L(), r.V());
    // The slider shows the value: 0 stands for the maximum.
    EXPECT_EQ(r.GetSliderPosition(), 0);
    EXPECT_EQ(t.évènements["ColorChange"], 1);
    EXPECT_EQ(t.évènements["ParameterValueChange"], 1);
    EXPECT_EQ(t.signalées["Color"], 1);

    r.SetColor(RGB(0, 0, 255));
    EXPECT_EQ(r.H(), 240);
    r.SetColor(RGB(128, 128, 128));  // a grey: hue and saturation 0
    EXPECT_EQ(r.H(), 0);
    EXPECT_EQ(r.s(), 0);
    // 128 / 255 is 50.2 %, read as the whole number 50.
    EXPECT_EQ(r.V(), 50);
}

TEST(ColorWheel, UneCouleurInchangéeNeLèveRien)
{
    RoueDeTest t;
    t.Initialisée();
    t.roue.SetColor(0x808080u);  // the default
    EXPECT_TRUE(t.évènements.empty());
    EXPECT_EQ(t.dessin.roue + t.dessin.barre, 0);
    // −1 is ignored.
    t.roue.SetColor(0xFFFFFFFFu);
    EXPECT_EQ(t.roue.Color(), 0x808080u);
    EXPECT_TRUE(t.évènements.empty());
}

TEST(ColorWheel, LaTeinteLueArrondieAuPair)
{
    RoueDeTest t;
    t.Initialisée();
    ChampsRoue& c = t.roue.Champs();
    // Written into the field because it needs a fraction. Halves go to the even neighbour: 120.5
    // down to 120, 121.5 up to 122. Rounding halves up would give 121 for the first.
    c.H = 120.5;
    EXPECT_EQ(t.roue.H(), 120);
    c.H = 121.5;
    EXPECT_EQ(t.roue.H(), 122);
    // The maximum is stored as 0, in HSV and in HSL.
    t.roue.SetColor(RGB(255, 0, 0));
    ASSERT_TRUE(t.roue.SetH(360));
    EXPECT_EQ(c.H, 0);
    EXPECT_EQ(t.roue.H(), 0);
    ASSERT_TRUE(t.roue.SetColorSystem(1));
    // The hue is moved away from 0 first, so that reading 0 after SetH(240) shows a real change.
    ASSERT_TRUE(t.roue.SetH(100));
    ASSERT_TRUE(t.roue.SetH(240));
    EXPECT_EQ(t.roue.H(), 0);
}

TEST(ColorWheel, ValeursHorsLimitesRefuséesSansRienChanger)
{
    RoueDeTest t;
    t.Initialisée();
    ColorWheel& r = t.roue;
    r.SetColor(RGB(10, 20, 30));
    t.RemetÀZéro();
    // A copy, not a reference, so it keeps the values from before the refused calls.
    const ChampsRoue avant = r.Champs();
    // All eight calls run here, in order, before any result is examined. None may leave a trace,
    // so the state is compared once after the loop.
    const ResultatRoue refus[] = {r.SetH(-1), r.SetH(361), r.SetL(101), r.SetV(-1), r.Sets(101),
                                  r.Setr(256), r.SetG(-1), r.SetB(300)};
    for (const ResultatRoue& e : refus) {
        EXPECT_FALSE(e);
        EXPECT_EQ(e.erreur, 380);
        EXPECT_EQ(e.source, "ColorWheel");
    }
    EXPECT_EQ(r.Color(), RGB(10, 20, 30));
    EXPECT_EQ(r.Champs().H, avant.H);
    EXPECT_EQ(r.Champs().L, avant.L);
    EXPECT_EQ(r.Champs().s, avant.s);
    EXPECT_EQ(r.Champs().SliderPosition, avant.SliderPosition);
    EXPECT_TRUE(t.évènements.empty());
    EXPECT_EQ(t.dessin.roue + t.dessin.barre + t.dessin.curseur, 0);
    // HSL takes 240 where HSV stops at 100.
    ASSERT_TRUE(r.SetColorSystem(1));
    // The upper bound itself is accepted: 240 passes, 241 does not.
    EXPECT_TRUE(r.SetL(240));
    EXPECT_EQ(r.SetL(241).erreur, 380);
}

TEST(ColorWheel, UnGrisNeChangePasDeCouleurAvecUneAutreTeinte)
{
    RoueDeTest t;
    t.Initialisée();  // a grey, the selection parameter on V
    t.roue.SetColor(RGB(100, 100, 100));
    t.RemetÀZéro();
    // With a saturation of 0, every hue gives the same grey. The hue must be kept as asked and not
    // worked out again from the colour, which would bring it back to 0. The parameter event is
    // raised without a colour event.
    ASSERT_TRUE(t.roue.SetH(200));
    EXPECT_EQ(t.roue.Color(), RGB(100, 100, 100));
    EXPECT_EQ(t.roue.H(), 200);
    EXPECT_EQ(t.évènements["ColorChange"], 0);
    EXPECT_EQ(t.évènements["ParameterValueChange"], 1);
    EXPECT_EQ(t.dessin.roue, 1);
    EXPECT_EQ(t.dessin.barre, 1);
    // The same value again does nothing at all.
    t.RemetÀZéro();
    ASSERT_TRUE(t.roue.SetH(200));
    EXPECT_TRUE(t.évènements.empty());
}

TEST(ColorWheel, UnChangementParLaValeurLèveDeuxFoisLaValeur)
{
    RoueDeTest t;
    t.Initialisée();
    t.roue.SetColor(RGB(255, 0, 0));
    t.RemetÀZéro();
    ASSERT_TRUE(t.roue.SetV(50));
    // Half of 255 is 127.5, which becomes 128.
    EXPECT_EQ(t.roue.Color(), RGB(128, 0, 0));
    EXPECT_EQ(t.roue.V(), 50);
    // The position counts down from the maximum: 100 - 50 = 50, just as a value of 100 gives 0.
    EXPECT_EQ(t.roue.GetSliderPosition(), 50);
    EXPECT_EQ(t.évènements["ColorChange"], 1);
    EXPECT_EQ(t.évènements["ParameterValueChange"], 2);
    EXPECT_FALSE(t.roue.Champs().SettingL);
    EXPECT_FALSE(t.roue.Champs().FromProperty);
}

TEST(ColorWheel, UneCouleurSystèmeResteJusquÀUneComposante)
{
    RoueDeTest t;
    t.Initialisée();
    ColorWheel& r = t.roue;
    r.SetColor(0x8000000Fu);
    EXPECT_EQ(r.Color(), 0x8000000Fu);
    EXPECT_EQ(r.r(), 240);
    EXPECT_EQ(r.G(), 240);
    EXPECT_EQ(r.B(), 240);
    EXPECT_EQ(r.ColorHex(), "&H8000000F&");
    ASSERT_TRUE(r.Setr(200));
    // The other two components come from the translated colour, 240 each, and not from the bytes
    // of the system number.
    EXPECT_EQ(r.Color(), RGB(200, 240, 240));

    // A number that cannot be translated counts as black, and stays as given.
    r.SetColor(0x80000FFFu);
    EXPECT_EQ(r.Color(), 0x80000FFFu);
    EXPECT_EQ(r.r() + r.G() + r.B(), 0);
    EXPECT_EQ(r.V(), 0);
}

TEST(ColorWheel, LeCurseurRougeGardeLaValeurEnHSV)
{
    RoueDeTest t;
    t.Initialisée();
    ColorWheel& r = t.roue;
    r.SetSelectionParameter(3);
    r.SetColor(RGB(100, 50, 50));
    // 100 / 255 gives about 39.2. For RGB(200, 50, 50) the value would be about 78.4, so the exact
    // comparison below holds only if ApplyingSlider kept it from being recomputed.
    const double v = r.Champs().L;
    // The slider's own application, as the slider does it: red from the slider, V kept.
    ChampsRoue& c = r.Champs();
    c.ApplyingSlider = true;
    c.r = 200;
    r.ChangeColor(r.ColorFromValues());
    c.ApplyingSlider = false;
    EXPECT_EQ(r.Color(), RGB(200, 50, 50));
    EXPECT_EQ(c.L, v);
    EXPECT_EQ(c.r, 200);
    // In HSL the lightness follows.
    ASSERT_TRUE(r.SetColorSystem(1));
    const double l = c.L;
    c.ApplyingSlider = true;
    // Red drops from 200 to 20, so the highest and lowest components go from 200 and 50 to 50 and
    // 20, and the lightness with them.
    c.r = 20;
    r.ChangeColor(r.ColorFromValues());
    c.ApplyingSlider = false;
    EXPECT_NE(c.L, l);
}

TEST(ColorWheel, LaMiseÀJourForcéeRecalculeTout)
{
    RoueDeTest t;
    t.Initialisée();
    ColorWheel& r = t.roue;
    r.SetColor(RGB(0, 255, 0));
    ChampsRoue& c = r.Champs();
    // Deliberately wrong values: whatever ChangeColor recomputes shows up as a difference from
    // them.
    c.H = 10, c.s = 10, c.L = 10, c.ShadeBaseColor = 0;
    // Unforced, an unchanged colour changes nothing.
    r.ChangeColor(RGB(0, 255, 0));
    EXPECT_EQ(c.H, 10);
    c.ForceColorUpdate = true;
    r.ChangeColor(RGB(0, 255, 0));
    c.ForceColorUpdate = false;
    EXPECT_EQ(c.H, 120);
    EXPECT_EQ(c.s, 100);
    EXPECT_EQ(c.L, 100);
    EXPECT_EQ(c.ShadeBaseColor, RGB(0, 255, 0));  // the hue and saturation at the reference value
    EXPECT_EQ(r.GetSliderPosition(), 0);
}

TEST(ColorWheel, LaPositionDuCurseurTenueDansSesBornes)
{
    RoueDeTest t;
    t.Initialisée();
    ColorWheel& r = t.roue;
    ChampsRoue& c = r.Champs();
    EXPECT_EQ(c.SliderMax, 100);
    t.RemetÀZéro();
    // With a maximum of 100, 150 is brought back to 100 and -3 to 0, and each move draws and
    // applies the slider once.
    r.SetSliderPosition(150);
    EXPECT_EQ(r.GetSliderPosition(), 100);
    r.SetSliderPosition(-3);
    EXPECT_EQ(r.GetSliderPosition(), 0);
    EXPECT_EQ(t.dessin.curseur, 2);
    EXPECT_EQ(t.dessin.appliqueCurseur, 2);
    // -9 is brought back to 0, where the slider already is. The comparison is made after the
    // bounds are applied, so nothing is drawn.
    r.SetSliderPosition(-9);  // already at the bound
    EXPECT_EQ(t.dessin.curseur, 2);
    // Crossed bounds: the lower one wins.
    c.SliderMax = -5;
    r.SetSliderPosition(20);
    EXPECT_EQ(r.GetSliderPosition(), 0);
}

TEST(ColorWheel, SansÉvènementsAvantLesPropriétés)
{
    RoueDeTest t;
    // Initialisée is left out on purpose. The colour may change before the properties are loaded,
    // but the host hears nothing of it.
    t.roue.ChangeColor(RGB(1, 2, 3));
    EXPECT_TRUE(t.évènements.empty());
    EXPECT_TRUE(t.signalées.empty());
}
