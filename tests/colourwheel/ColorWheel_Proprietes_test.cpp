// The control as its host sees it: defaults, the parameter list and its selections, the colour
// system, the display options, captions, the store.
#include "colourwheel/ColorWheel.h"

#include "colourwheel/RoueDeTest.h"

#include <gtest/gtest.h>

using Textes = std::vector<std::string>;

// Drives the control as a host would, through its properties, its two lists, its check box and its
// store, and compares what can be read back with what was raised, reported and drawn. Each test
// builds its own RoueDeTest, brings it up with ReadProperties, InitProperties or Initialisée, then
// acts. The fixture counts events in évènements, property reports in signalées and drawing calls
// in dessin. RemetÀZéro separates the set-up from the step under test, so a count asserted after
// it belongs to that step. Setters that can refuse a value return a ResultatRoue, true on success
// and carrying an error number otherwise.
TEST(ColorWheelProprietes, LesValeursParDéfaut)
{
    RoueDeTest t;
    t.roue.ReadProperties({});  // the suite's case: nothing stored
    const ColorWheel& r = t.roue;
    EXPECT_EQ(r.ColorSystem(), 0);
    EXPECT_EQ(t.TextesListe(), (Textes{"Value", "Sat."}));
    EXPECT_EQ(t.TexteSélectionné(), "Value");
    // Codes 0, 1 and 2 are the hue, the value or lightness, and the saturation; 3, 4 and 5 are
    // red, green and blue. The two codes of the same triple that are not selected go to the wheel:
    // the higher is radial, the lower axial. Selecting 1 therefore leaves 2 and 0.
    EXPECT_EQ(r.SelectionParameter(), 1);
    EXPECT_EQ(r.RadialParameter(), 2);
    EXPECT_EQ(r.AxialParameter(), 0);
    EXPECT_EQ(r.Champs().SliderMax, 100);
    EXPECT_TRUE(r.DrawFixed());
    EXPECT_EQ(r.chkDrawFixed.Value(), 1);
    EXPECT_FALSE(r.chkDrawFixed.cadre.Visible);
    EXPECT_FALSE(r.cboColorSystem.cadre.Visible);
    EXPECT_FALSE(r.picColorSystem.Visible);
    EXPECT_EQ(r.cboColorSystem.ListIndex(), 0);
    // The default grey has three equal bytes, so this says nothing about byte order; the
    // hexadecimal test further down covers that with pure red.
    EXPECT_EQ(r.ColorHex(), "&H808080&");
    EXPECT_EQ(r.BackColor(), 0x8000000Fu);
    EXPECT_EQ(r.HMax(), 360);
    EXPECT_EQ(r.LMax(), 100);
    EXPECT_EQ(r.SMax(), 100);
    // Ready at once without a host form; events and reports from now on.
    EXPECT_TRUE(r.Champs().Ready);
    EXPECT_TRUE(r.Champs().EventsEnabled);
    EXPECT_TRUE(r.Champs().NotifyChanges);
    // Nothing raised nor reported during the set-up.
    EXPECT_TRUE(t.évènements.empty());
    EXPECT_TRUE(t.signalées.empty());
    // The grey as it is: the slider at value 50.2.
    EXPECT_EQ(r.GetSliderPosition(), 50);
}

TEST(ColorWheelProprietes, SurUnFormulairePrêtSeulementAuChargement)
{
    HoteRoue h = HôteDeTest();
    // The host is changed before the fixture is built from it, so the control is already on a form
    // when InitProperties runs.
    h.SurFormulaire = true;
    RoueDeTest t(h);
    t.roue.InitProperties();
    EXPECT_FALSE(t.roue.Champs().Ready);
    // A sum of counters is zero only if every one of them is, so one assertion covers the wheel,
    // the bar and the computation. The slider set-up and the bitmap preparation still happen once
    // before the form loads.
    EXPECT_EQ(t.dessin.roue + t.dessin.barre + t.dessin.calcule, 0);
    EXPECT_EQ(t.dessin.initCurseur, 1);
    EXPECT_EQ(t.dessin.prépare, 1);
}

TEST(ColorWheelProprietes, ParamètreZéroAvecDeuxDisponibles)
{
    RoueDeTest t;
    t.Initialisée();
    // Hue is not among the two items offered at level 1. Selecting it raises the level to 2, which
    // adds the item, and both properties are reported although the host set just one.
    t.roue.SetSelectionParameter(0);
    EXPECT_EQ(t.roue.SelectionParameter(), 0);
    EXPECT_EQ(t.roue.SelectionParametersAvailable(), 2);
    EXPECT_EQ(t.TextesListe(), (Textes{"Hue", "Value", "Sat."}));
    EXPECT_EQ(t.TexteSélectionné(), "Hue");
    EXPECT_EQ(t.roue.RadialParameter(), 2);
    EXPECT_EQ(t.roue.AxialParameter(), 1);
    EXPECT_EQ(t.roue.Champs().SliderMax, 360);
    EXPECT_EQ(t.évènements["SelectionParameterChange"], 1);
    EXPECT_EQ(t.signalées["SelectionParameter"], 1);
    EXPECT_EQ(t.signalées["SelectionParametersAvailable"], 1);
}

TEST(ColorWheelProprietes, LesParamètresÉtendentLaListe)
{
    struct Cas {
        int disponibles, paramètre;
        int disponiblesAttendus, maxCurseur, radial, axial;
        const char* sélection;
    };
    // A level of 2 is enough for codes 0 to 2, while 3 and above need level 3. So {2, 4} goes up
    // to 3 and {2, 2} stays at 2. The slider's maximum follows the selected parameter: 100 for the
    // saturation, 255 for a colour component.
    const Cas cas[] = {
        {2, 4, 3, 255, 5, 3, "Green"},
        {2, 2, 2, 100, 1, 0, "Sat."},
        {1, 3, 3, 255, 5, 4, "Red"},
        {1, 5, 3, 255, 4, 3, "Blue"},
        // No item has code 9: the list keeps its selection, the rest behaves as for blue.
        {1, 9, 3, 255, 4, 3, "Value"},
    };
    for (const Cas& c : cas) {
        RoueDeTest t;
        t.Initialisée();
        ASSERT_TRUE(t.roue.SetSelectionParametersAvailable(c.disponibles));
        // Clears what the change of level may have raised, so the single event expected below
        // comes from SetSelectionParameter alone, even when it has to extend the list as well.
        t.RemetÀZéro();
        t.roue.SetSelectionParameter(c.paramètre);
        // The code is kept as given, even 9, which matches no item.
        EXPECT_EQ(t.roue.SelectionParameter(), c.paramètre);
        EXPECT_EQ(t.roue.SelectionParametersAvailable(), c.disponiblesAttendus) << c.paramètre;
        EXPECT_EQ(t.roue.Champs().SliderMax, c.maxCurseur) << c.paramètre;
        EXPECT_EQ(t.roue.RadialParameter(), c.radial) << c.paramètre;
        EXPECT_EQ(t.roue.AxialParameter(), c.axial) << c.paramètre;
        EXPECT_EQ(t.TexteSélectionné(), c.sélection) << c.paramètre;
        EXPECT_EQ(t.évènements["SelectionParameterChange"], 1) << c.paramètre;
    }
}

TEST(ColorWheelProprietes, MoinsDeParamètresDisponiblesSélectionneLePremier)
{
    RoueDeTest t;
    t.Initialisée();
    ASSERT_TRUE(t.roue.SetSelectionParametersAvailable(3));
    t.roue.SetSelectionParameter(0);
    t.RemetÀZéro();
    // Level 1 offers codes 1 and 2, and the selected code 0 is no longer among them. The selection
    // falls to the first item, Value, and SelectionParameter follows it to 1 with one event.
    ASSERT_TRUE(t.roue.SetSelectionParametersAvailable(1));
    EXPECT_EQ(t.TextesListe(), (Textes{"Value", "Sat."}));
    EXPECT_EQ(t.TexteSélectionné(), "Value");
    EXPECT_EQ(t.roue.SelectionParameter(), 1);
    EXPECT_EQ(t.évènements["SelectionParameterChange"], 1);

    // Hidden: the list keeps its items; shown again, it keeps the selected code.
    ASSERT_TRUE(t.roue.SetSelectionParametersAvailable(0));
    EXPECT_FALSE(t.roue.cboSelectionParameter.cadre.Visible);
    EXPECT_EQ(t.TextesListe(), (Textes{"Value", "Sat."}));
    ASSERT_TRUE(t.roue.SetSelectionParametersAvailable(3));
    EXPECT_TRUE(t.roue.cboSelectionParameter.cadre.Visible);
    // Six items: the three of the colour system, then red, green and blue. The selection is
    // compared by its text because an item's position can change with the level: Value is first at
    // level 1 but second at level 2.
    EXPECT_EQ(t.TextesListe().size(), 6u);
    EXPECT_EQ(t.TexteSélectionné(), "Value");
}

TEST(ColorWheelProprietes, DisponiblesHorsLimitesRefusés)
{
    RoueDeTest t;
    t.Initialisée();
    // The nearest values outside the accepted range of 0 to 3. A refusal leaves the level and the
    // list as they were and reports nothing to the host.
    for (const int v : {4, -1}) {
        const ResultatRoue e = t.roue.SetSelectionParametersAvailable(v);
        EXPECT_EQ(e.erreur, 380);
        EXPECT_EQ(e.source, "ColorWheel");
    }
    EXPECT_EQ(t.roue.SelectionParametersAvailable(), 1);
    EXPECT_EQ(t.TextesListe(), (Textes{"Value", "Sat."}));
    EXPECT_TRUE(t.roue.SetSelectionParametersAvailable(1));  // the same value: nothing
    EXPECT_TRUE(t.signalées.empty());

    // Through the store any number is taken: 7 offers the hue alone.
    RoueDeTest stocké;
    stocké.roue.ReadProperties({{"SelectionParametersAvailable", 7}});
    EXPECT_EQ(stocké.TextesListe(), (Textes{"Hue"}));
    // The default parameter is 1, which a list holding just Hue cannot show, so the selection
    // moves to code 0.
    EXPECT_EQ(stocké.roue.SelectionParameter(), 0);  // the one item's code
}

TEST(ColorWheelProprietes, RougePurDeHSVÀHSL)
{
    RoueDeTest t;
    t.Initialisée();
    ColorWheel& r = t.roue;
    r.SetColor(RGB(255, 0, 0));
    EXPECT_EQ(r.H(), 0);
    // Under HSV, L() reads the value, hence 100 for pure red. Under HSL the same getter reads the
    // lightness.
    EXPECT_EQ(r.L(), 100);
    EXPECT_EQ(r.s(), 100);
    t.RemetÀZéro();
    // The RGB colour is what survives the switch; the other three numbers are worked out again on
    // the new scales. Pure red has half the lightness, 120 of 240, and full saturation, 240 of
    // 240.
    ASSERT_TRUE(r.SetColorSystem(1));
    EXPECT_EQ(r.Color(), RGB(255, 0, 0));
    EXPECT_EQ(r.r(), 255);
    EXPECT_EQ(r.G(), 0);
    EXPECT_EQ(r.B(), 0);
    EXPECT_EQ(r.H(), 0);
    EXPECT_EQ(r.L(), 120);
    EXPECT_EQ(r.s(), 240);
    EXPECT_EQ(r.HMax(), 240);
    EXPECT_EQ(r.LMax(), 240);
    EXPECT_EQ(r.SMax(), 240);
    EXPECT_EQ(t.TextesListe(), (Textes{"Lum.", "Sat."}));
    EXPECT_EQ(r.cboColorSystem.ListIndex(), 1);
    EXPECT_EQ(r.Champs().SliderMax, 240);
    // Code 1 stays selected, so the slider now shows the lightness: 240 - 120 = 120.
    EXPECT_EQ(r.GetSliderPosition(), 120);
    // The RGB colour does not change here, and ChangeColor does nothing for an unchanged colour
    // unless this flag is up. It has to be down again afterwards, or later calls with the same
    // colour would recompute everything.
    EXPECT_FALSE(r.Champs().ForceColorUpdate);
    EXPECT_EQ(t.évènements["ColorSystemChange"], 1);
    EXPECT_EQ(t.signalées["ColorSystem"], 1);
    // The wheel computed for the new system, drawn once the forced update is over.
    EXPECT_GE(t.dessin.calcule, 1);
    EXPECT_GE(t.dessin.roue, 1);

    // Back to HSV through the list, as a click on it does.
    r.cboColorSystem.Sélectionne(0);
    EXPECT_EQ(r.ColorSystem(), 0);
    EXPECT_EQ(r.s(), 100);
    EXPECT_EQ(t.TextesListe(), (Textes{"Value", "Sat."}));
}

TEST(ColorWheelProprietes, SystèmeDeCouleurInconnuRefusé)
{
    RoueDeTest t;
    t.Initialisée();
    t.roue.SetColor(RGB(255, 0, 0));
    t.RemetÀZéro();
    const ResultatRoue e = t.roue.SetColorSystem(2);
    EXPECT_EQ(e.erreur, 380);
    EXPECT_EQ(t.roue.ColorSystem(), 0);
    EXPECT_EQ(t.roue.Color(), RGB(255, 0, 0));
    EXPECT_EQ(t.roue.HMax(), 360);
    EXPECT_EQ(t.roue.s(), 100);
    // The number is checked before anything is converted, so a refusal costs no event and no
    // computation of the wheel.
    EXPECT_TRUE(t.évènements.empty());
    EXPECT_EQ(t.dessin.calcule, 0);

    // Stored, it stops the reading there.
    RoueDeTest stocké;
    const ResultatRoue lu = stocké.roue.ReadProperties({{"ColorSystem", 2}});
    EXPECT_EQ(lu.erreur, 380);
    EXPECT_EQ(lu.source, "ColorWheel");
    EXPECT_EQ(stocké.roue.ColorSystem(), 0);
    // The flag stays down because the reading ended early; the control is not considered loaded.
    EXPECT_FALSE(stocké.roue.Champs().PropertiesLoaded);
}

TEST(ColorWheelProprietes, CouleurEnHexadécimal)
{
    struct Cas {
        Couleur couleur;
        const char* texte;
    };
    const Cas cas[] = {{0x808080u, "&H808080&"}, {255, "&H0000FF&"},          {0, "&H000000&"},
                       {0x1000000u, "&H1000000&"}, {0x8000000Fu, "&H8000000F&"}};
    for (const Cas& c : cas) {
        RoueDeTest t;
        t.roue.ReadProperties({{"Color", EntierDepuisCouleur(c.couleur)}});
        t.roue.SetColor(c.couleur);  // a system colour read is stored as its RGB value
        // Shorter numbers are padded with zeros to six digits and longer ones keep all of theirs:
        // 0x1000000 gives seven, a system colour eight. Red is the low byte, so 255 reads 0000FF.
        EXPECT_EQ(t.roue.ColorHex(), c.texte);
    }
}

TEST(ColorWheelProprietes, LeTexteDuModeSelonLaLuminanceDuFond)
{
    struct Cas {
        Couleur fond;
        Couleur texte;
    };
    // The text colour switches between luminance 170 and 171. Up to 170 the background counts as
    // dark and takes the same text as black; from 171 it takes the same text as white.
    const Cas cas[] = {
        {RGB(0, 0, 0), 0x80000005u},       {RGB(255, 255, 255), 0x80000008u},
        {RGB(170, 170, 170), 0x80000005u}, {RGB(171, 171, 171), 0x80000008u},
        {0x8000000Fu, 0x80000008u},        // the button face of the tests: 240
        {0x80000FFFu, 0x80000005u},        // cannot be translated: black
    };
    for (const Cas& c : cas) {
        RoueDeTest t;
        t.Initialisée();
        t.roue.SetBackColor(c.fond);
        EXPECT_EQ(t.roue.lblMode.ForeColor, c.texte) << c.fond;
        // The slider's background receives the number as given, not its translation, even for the
        // one that cannot be translated.
        EXPECT_EQ(t.roue.picSliderBackColor, c.fond);
    }
    RoueDeTest t;
    t.Initialisée();
    // A grey keeps its own level, so the three weights add up to 1. Red alone weighs about 54.19 /
    // 255 = 0.2125.
    EXPECT_EQ(t.roue.ColorLuminance(RGB(170, 170, 170)), 170);
    EXPECT_EQ(t.roue.ColorLuminance(RGB(255, 0, 0)), 54);  // 54.19
    // A new background rebuilds the wheel bitmap.
    t.roue.SetBackColor(CouleurBlanche);
    EXPECT_EQ(t.dessin.prépare, 1);
    // The diameter returns to 0 along with the new bitmap, so the size of the previous wheel is
    // not kept.
    EXPECT_EQ(t.roue.Champs().WheelDiameter, 0);
}

TEST(ColorWheelProprietes, RedessinRetenuPuisFaitUneFois)
{
    RoueDeTest t;
    t.Initialisée();
    // With the hue selected, the wheel shows the other two parameters for that hue, so a colour
    // change alters its whole picture and not just a marker.
    t.roue.SetSelectionParameter(0);  // the wheel follows every colour
    t.RemetÀZéro();
    t.roue.SetRedraw(false);
    t.roue.SetColor(RGB(10, 200, 30));
    t.roue.SetColor(RGB(10, 20, 200));
    EXPECT_EQ(t.dessin.roue, 0);
    EXPECT_TRUE(t.roue.Champs().RedrawPending);
    // Once a redraw is owed the bar waits too.
    const int barres = t.dessin.barre;
    t.roue.SetColor(RGB(10, 20, 100));
    EXPECT_EQ(t.dessin.barre, barres);
    t.roue.SetRedraw(true);
    EXPECT_EQ(t.dessin.roue, 1);
    // Three colours were set while drawing was held, yet the release draws one wheel and one bar,
    // for the last colour.
    EXPECT_EQ(t.dessin.barre, barres + 1);
    // Off and on again with nothing owed: nothing drawn.
    t.RemetÀZéro();
    t.roue.SetRedraw(false);
    t.roue.SetRedraw(true);
    EXPECT_EQ(t.dessin.roue + t.dessin.barre, 0);
}

TEST(ColorWheelProprietes, LeRedessinDifféréAnnuléParUnDessin)
{
    RoueDeTest t;
    int démarrages = 0;
    // The host's callback is replaced by a counter, so no real timer runs and the test plays the
    // tick itself by calling tmrDraw_Timer.
    t.roue.Hôte().DémarreTmrDraw = [&] { ++démarrages; };
    t.Initialisée();
    t.roue.DémarreTmrDraw();
    EXPECT_EQ(démarrages, 1);
    // While it is pending, a colour change leaves the wheel to it.
    t.roue.SetSelectionParameter(0);
    t.RemetÀZéro();
    t.roue.DémarreTmrDraw();
    t.roue.SetColor(RGB(1, 2, 3));
    EXPECT_EQ(t.dessin.roue, 0);
    t.roue.tmrDraw_Timer();
    EXPECT_EQ(t.dessin.roue, 1);
    t.roue.tmrDraw_Timer();  // one-shot
    EXPECT_EQ(t.dessin.roue, 1);
    // A direct redraw cancels it.
    t.roue.DémarreTmrDraw();
    t.roue.DrawWheel();
    // DrawWheel has already brought the count to 2. The tick that follows finds nothing pending
    // and must not make it 3.
    t.roue.tmrDraw_Timer();
    EXPECT_EQ(t.dessin.roue, 2);
}

TEST(ColorWheelProprietes, LaCaseFixeEtSonÉvènement)
{
    RoueDeTest t;
    t.Initialisée();
    t.roue.SetDrawFixed(false);
    EXPECT_EQ(t.roue.chkDrawFixed.Value(), 0);
    // The setter also updates the check box, and the box's own change must not raise the event a
    // second time.
    EXPECT_EQ(t.évènements["DrawFixedChange"], 1);
    EXPECT_EQ(t.signalées["DrawFixed"], 1);
    EXPECT_EQ(t.dessin.roue, 1);
    EXPECT_EQ(t.dessin.barre, 1);
    // A click on the box: checked is true, grayed counts as false.
    t.roue.chkDrawFixed.DéfinitValeur(1);
    EXPECT_TRUE(t.roue.DrawFixed());
    t.roue.chkDrawFixed.DéfinitValeur(2);
    EXPECT_FALSE(t.roue.DrawFixed());
    // One event from the setter and one from each of the two changes of the box.
    EXPECT_EQ(t.évènements["DrawFixedChange"], 3);
}

TEST(ColorWheelProprietes, Légendes)
{
    RoueDeTest t;
    t.Initialisée();
    ColorWheel& r = t.roue;
    std::string texte = "inchangé";
    EXPECT_EQ(r.SetCaption(11, "x").erreur, 9);
    EXPECT_EQ(r.SetCaption(-1, "x").erreur, 9);
    EXPECT_EQ(r.GetCaption(-1, texte).erreur, 9);
    EXPECT_EQ(r.GetCaption(11, texte).erreur, 9);
    // A refused read leaves the caller's string untouched.
    EXPECT_EQ(texte, "inchangé");

    // The first six captions follow the parameter codes, except that code 1 has two: index 1, the
    // lightness, under HSL and index 6, the value, under HSV. That is why changing caption 1 under
    // HSV leaves the list as it is.
    const char* attendus[] = {"Hue", "Lum.", "Sat.", "Red", "Green", "Blue", "Value", "Fixed",
                              "Reflects color changes visually or not", "Select parameter", "Mode:"};
    for (int i = 0; i <= 10; ++i) {
        ASSERT_TRUE(r.GetCaption(i, texte));
        EXPECT_EQ(texte, attendus[i]);
    }
    // The lightness's caption under HSV: the list does not show it until HSL.
    ASSERT_TRUE(r.SetCaption(1, "Clarté"));
    EXPECT_EQ(t.TextesListe(), (Textes{"Value", "Sat."}));
    ASSERT_TRUE(r.GetCaption(1, texte));
    EXPECT_EQ(texte, "Clarté");
    ASSERT_TRUE(r.SetColorSystem(1));
    EXPECT_EQ(t.TextesListe(), (Textes{"Clarté", "Sat."}));
    ASSERT_TRUE(r.SetCaption(2, "Saturation"));
    EXPECT_EQ(t.TextesListe(), (Textes{"Clarté", "Saturation"}));
    // A new caption refreshes the list's texts without losing the selected item.
    EXPECT_EQ(t.TexteSélectionné(), "Clarté");
    ASSERT_TRUE(r.SetCaption(10, "Système :"));
    EXPECT_EQ(r.lblMode.Caption, "Système :");
}

TEST(ColorWheelProprietes, LeMagasinRelitCeQuIlAÉcrit)
{
    RoueDeTest t;
    t.Initialisée();
    MagasinProprietes vide;
    t.roue.WriteProperties(vide);
    EXPECT_TRUE(vide.empty());  // every value at its default

    ColorWheel& r = t.roue;
    r.SetColor(0x8000000Fu);
    ASSERT_TRUE(r.SetSelectionParametersAvailable(3));
    r.SetDrawFixedControlVisible(true);
    r.SetColorSystemControlVisible(true);
    r.SetDrawFixed(false);
    r.SetSelectionParameter(4);
    ASSERT_TRUE(r.SetColorSystem(1));
    r.SetBackColor(RGB(1, 2, 3));
    MagasinProprietes magasin;
    r.WriteProperties(magasin);
    // Eight properties were moved away from their defaults, and one entry is written for each.
    EXPECT_EQ(magasin.size(), 8u);

    RoueDeTest relu;
    ASSERT_TRUE(relu.roue.ReadProperties(magasin));
    const ColorWheel& l = relu.roue;
    EXPECT_EQ(l.SelectionParametersAvailable(), 3);
    EXPECT_TRUE(l.DrawFixedControlVisible());
    EXPECT_TRUE(l.ColorSystemControlVisible());
    EXPECT_TRUE(l.chkDrawFixed.cadre.Visible);
    EXPECT_TRUE(l.cboColorSystem.cadre.Visible);
    EXPECT_FALSE(l.DrawFixed());
    EXPECT_EQ(l.SelectionParameter(), 4);
    EXPECT_EQ(l.ColorSystem(), 1);
    EXPECT_EQ(l.BackColor(), RGB(1, 2, 3));
    // The item for code 4 exists only at level 3, so finding it selected shows that the stored
    // level and the stored parameter were applied together.
    EXPECT_EQ(relu.TexteSélectionné(), "Green");
    // A system colour is applied as its RGB value.
    EXPECT_EQ(l.Color(), RGB(240, 240, 240));
}
