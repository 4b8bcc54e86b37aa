/*
 * Turns pointer, key and mouse-wheel events into changes of the wheel's colour fields and slider
 * position. While tracking is on, pointer moves sample the drawing; the sample replaces the two
 * components other than the selection parameter, and the colour is rebuilt from the fields. The
 * shade bar, the slider, the arrow keys and a notch beside the disc end in SetSliderPosition. A
 * notch is first worked out by a function that touches no state, then applied. WheelTracking links
 * the press, move and release handlers, and mForm_Load turns it on before the first drawing.
 */
#include "colourwheel/InteractionRoue.h"

#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

InteractionRoue::InteractionRoue(ColorWheel& roue, RoueCalculee& dessin) : roue_(roue), dessin_(dessin) {}

void InteractionRoue::Confine(ZoneRoue zone) const
{
    // Calling an empty std::function throws, so a host may leave this callback unset.
    if (Rappels.Confine) Rappels.Confine(zone);
}

void InteractionRoue::Libère() const
{
    if (Rappels.Libère) Rappels.Libère();
}

// ---------------------------------------------------------------------------------------------
// The wheel

Couleur InteractionRoue::SnapPureColor(Couleur couleur)
{
    // The snap is all or nothing: (252, 3, 250) becomes (255, 0, 255), while (252, 128, 3) is
    // returned unchanged because 128 is near neither end.
    const auto pur = [](int octet) { return octet >= 249 || octet < 7; };
    if (!pur(RougeDe(couleur)) || !pur(VertDe(couleur)) || !pur(BleuDe(couleur))) return couleur;
    const auto net = [](int octet) { return octet >= 249 ? 255 : 0; };
    return (couleur & 0xFF000000u) | RGB(net(RougeDe(couleur)), net(VertDe(couleur)), net(BleuDe(couleur)));
}

void InteractionRoue::PickColor(float& X, float& Y)
{
    ChampsRoue& c = roue_.Champs();
    // Moves pick without any button held, so this flag alone decides whether the pointer changes
    // the colour.
    if (!c.WheelTracking) return;
    bool ramené = false;
    if (!dessin_.WheelHitTest(X, Y)) {
        c.RimClamped = true;
        ramené = true;
        dessin_.ClampToWheelRim(X, Y);
    }
    // A point the rim clamp could not bring onto a disc (none drawn yet) picks nothing.
    const std::optional<Couleur> échantillon = dessin_.WheelColorAt(X, Y);
    if (échantillon) {
        c.ShadeBaseColor = SnapPureColor(*échantillon);
        // Receives the selection parameter's component and drops it: with parameter 0, H keeps its
        // value while L and s follow the sample. Cases 3 to 5 get the same result by copying two
        // bytes.
        double ignorée = 0;
        switch (c.SelectionParameter) {
            case 0: roue_.ColorToValues(c.ShadeBaseColor, ignorée, c.L, c.s); break;
            case 1: roue_.ColorToValues(c.ShadeBaseColor, c.H, ignorée, c.s); break;
            case 2: roue_.ColorToValues(c.ShadeBaseColor, c.H, c.L, ignorée); break;
            case 3: c.G = VertDe(c.ShadeBaseColor), c.B = BleuDe(c.ShadeBaseColor); break;
            case 4: c.r = RougeDe(c.ShadeBaseColor), c.B = BleuDe(c.ShadeBaseColor); break;
            case 5: c.r = RougeDe(c.ShadeBaseColor), c.G = VertDe(c.ShadeBaseColor); break;
            default: break;
        }
        // The colour is rebuilt from the fields because the kept component may differ from the
        // sample's. This flag, and RimClamped for a point off the disc, must stay up until
        // ChangeColor returns.
        c.WheelPicking = true;
        roue_.ChangeColor(roue_.ColorFromValues());
        c.WheelPicking = false;
    }
    if (ramené) c.RimClamped = false;
}

void InteractionRoue::picWheel_MouseDown(int Button, int, float X, float Y)
{
    if (!dessin_.WheelHitTest(X, Y)) return;
    ChampsRoue& c = roue_.Champs();
    // A right press suspends picking, so the pointer can cross the disc without changing the
    // colour; the release turns tracking on again.
    if (Button == BoutonDroit) {
        Confine(ZoneRoue::Roue);
        c.WheelTracking = false;
    } else if (Button == BoutonGauche) {
        Confine(ZoneRoue::Roue);
        c.WheelTracking = true;
        if (Rappels.EnregistreEtFerme) Rappels.EnregistreEtFerme();
    }
}

void InteractionRoue::picWheel_MouseMove(int, int, float X, float Y) { PickColor(X, Y); }

void InteractionRoue::picWheel_MouseUp(int, int, float X, float Y)
{
    ChampsRoue& c = roue_.Champs();
    if (c.WheelTracking) {
        // The last pick comes before tracking is cleared, since PickColor does nothing once the
        // flag is down.
        PickColor(X, Y);
        Libère();
        c.WheelTracking = false;
    } else {
        c.WheelTracking = true;
        Libère();
    }
}

// ---------------------------------------------------------------------------------------------
// The shade bar and the slider

void InteractionRoue::picShades_MouseDown(int Button, int Shift, float X, float Y)
{
    if (Button != BoutonGauche) return;
    Confine(ZoneRoue::Barre);
    picShades_MouseMove(Button, Shift, X, Y);
}

void InteractionRoue::picShades_MouseMove(int Button, int, float, float Y)
{
    if (Button != BoutonGauche) return;
    const double h = dessin_.HauteurPixels(roue_.picShades);
    // Row 1 gives 0 and row h gives SliderMax: with h = 101 and SliderMax = 100, Y = 51 gives 50.
    // Since h is a double, the division keeps its fraction.
    roue_.SetSliderPosition(EntierPair(roue_.Champs().SliderMax / (h - 1) * (Y - 1)));
}

void InteractionRoue::picShades_MouseUp(int, int, float, float) { Libère(); }

void InteractionRoue::picSlider_MouseDown(int Button, int Shift, float X, float Y) { picSlider_MouseMove(Button, Shift, X, Y); }

void InteractionRoue::picSlider_MouseMove(int Button, int, float, float Y)
{
    if (Button != BoutonGauche) return;
    const ChampsRoue& c = roue_.Champs();
    const double h = dessin_.HauteurPixels(roue_.picSlider);
    // Unlike the shade bar, this scale starts at Y = 0 and at SliderMin: with h = 200 and a range
    // of 0 to 100, Y = 50 gives 25.
    roue_.SetSliderPosition(EntierPair(Y / h * (c.SliderMax - c.SliderMin) + c.SliderMin));
}

void InteractionRoue::UserControl_KeyDown(int KeyCode, int)
{
    if (!roue_.picSlider.Visible) return;
    const ChampsRoue& c = roue_.Champs();
    const int position = roue_.GetSliderPosition();
    // Up lowers the position, matching the mouse, where a smaller Y gives a smaller position. At
    // either end the key does nothing.
    if (KeyCode == ToucheHaut && position > c.SliderMin) roue_.SetSliderPosition(position - 1);
    if (KeyCode == ToucheBas && position < c.SliderMax) roue_.SetSliderPosition(position + 1);
}

void InteractionRoue::mForm_Load()
{
    ChampsRoue& c = roue_.Champs();
    c.WheelTracking = true;
    // Ready has to be set before ComputeWheel, which is reserved for a ready control, and the
    // values must exist before DrawWheel composes them.
    c.Ready = true;
    roue_.ComputeWheel();
    roue_.DrawWheel();
    roue_.DrawShades();
    roue_.cboSelectionParameter.cadre.Visible = false;
}

// ---------------------------------------------------------------------------------------------
// Along and around the wheel

double InteractionRoue::Valeur(int code) const
{
    // The codes are numbered like SelectionParameter in PickColor, and Maximum and DéfinitValeur
    // must keep the same numbering.
    const ChampsRoue& c = roue_.Champs();
    switch (code) {
        case 0: return c.H;
        case 1: return c.L;
        case 2: return c.s;
        case 3: return c.r;
        case 4: return c.G;
        case 5: return c.B;
        default: return 0;
    }
}

int InteractionRoue::Maximum(int code) const
{
    const ChampsRoue& c = roue_.Champs();
    switch (code) {
        case 0: return c.HMax;
        case 1: return c.LMax;
        case 2: return c.SMax;
        case 3: case 4: case 5: return 255;
        default: return 0;
    }
}

void InteractionRoue::DéfinitValeur(int code, double valeur)
{
    if (code < 0 || code > 5) return;
    // Clamping before rounding keeps the result within range, as both bounds are whole: 263.5 for
    // a byte component becomes 255.
    const int v = EntierPair16(std::clamp(valeur, 0.0, static_cast<double>(Maximum(code))));
    // Held within the range first, so the property accepts it.
    switch (code) {
        case 0: (void)roue_.SetH(v); break;
        case 1: (void)roue_.SetL(v); break;
        case 2: (void)roue_.Sets(v); break;
        case 3: (void)roue_.Setr(v); break;
        case 4: (void)roue_.SetG(v); break;
        default: (void)roue_.SetB(v); break;
    }
}

// The code is asked for at each call, so these accessors follow whichever parameters currently lie
// along and around the wheel.
void InteractionRoue::SetRadialValue(double valeur) { DéfinitValeur(roue_.RadialParameter(), valeur); }
double InteractionRoue::GetRadialValue() const { return Valeur(roue_.RadialParameter()); }
int InteractionRoue::GetRadialMax() const { return Maximum(roue_.RadialParameter()); }
void InteractionRoue::SetAxialValue(double valeur) { DéfinitValeur(roue_.AxialParameter(), valeur); }
double InteractionRoue::GetAxialValue() const { return Valeur(roue_.AxialParameter()); }
int InteractionRoue::GetAxialMax() const { return Maximum(roue_.AxialParameter()); }

// ---------------------------------------------------------------------------------------------
// The mouse wheel

PasMolette PasMoletteRoue(double x, double y, int delta, bool shift, bool ctrl, const GeometrieMolette& g,
                          ValeurEtMax axial, ValeurEtMax radial, int positionCurseur, int maxCurseur)
{
    const bool versLeHaut = delta > 1;
    const double dx = x - g.centreX;
    const double dy = y - g.centreY;
    PasMolette pas;
    // The disc is tested first, so it wins wherever the shade-bar column would overlap it.
    if (std::sqrt(dx * dx + dy * dy) <= g.rayon) {
        const ValeurEtMax v = ctrl ? radial : axial;
        // A turn takes 30 notches and a radius 15: a maximum of 360 gives steps of 12 around, a
        // maximum of 100 gives about 6.67 along the radius.
        const double étape = shift ? 1.0 : v.maximum / (ctrl ? 15.0 : 30.0);
        int nouvelle = EntierPair(versLeHaut ? v.valeur + étape : v.valeur - étape);
        if (ctrl) {
            // std::clamp needs its upper bound not to be below the lower one, hence the floor of 0
            // on the maximum.
            nouvelle = std::clamp(nouvelle, 0, std::max(0, v.maximum));
        } else {
            // With a maximum of 360, 350 + 12 wraps to 2 and 0 − 12 to 348, but exactly 360 is
            // kept.
            if (nouvelle > v.maximum) nouvelle -= v.maximum;
            if (nouvelle < 0) nouvelle += v.maximum;
        }
        pas.genre = ctrl ? PasMolette::Genre::Radial : PasMolette::Genre::Axial;
        pas.nouvelle = nouvelle;
        return pas;
    }
    const Cadre& b = g.barre;
    // The bar is in twips and the pointer in pixels: Left 3000 and Width 300 at 15 twips per pixel
    // start the column at pixel 180.
    const bool colonne = x >= (b.Left - b.Width) / g.twipsParPixelX && y >= b.Top / g.twipsParPixelY &&
                         y <= (b.Top + b.Height) / g.twipsParPixelY;
    if (!colonne) return pas;
    const double étape = shift ? 1.0 : maxCurseur / 30.0;
    pas.genre = PasMolette::Genre::Curseur;
    // Turning away lowers the position, as the Up key does, whereas on the disc it raises the
    // value. No limit is applied here, so the result can be below 0 or above maxCurseur.
    pas.nouvelle = EntierPair(versLeHaut ? positionCurseur - étape : positionCurseur + étape);
    return pas;
}

void InteractionRoue::MouseWheel(double x, double y, int delta, bool shift, bool ctrl)
{
    const ChampsRoue& c = roue_.Champs();
    const GeometrieMolette g{c.WheelCenterX, c.WheelCenterY, c.WheelRadius, roue_.picShades,
                             roue_.Hôte().TwipsParPixelX, roue_.Hôte().TwipsParPixelY};
    const PasMolette pas = PasMoletteRoue(x, y, delta, shift, ctrl, g, {GetAxialValue(), GetAxialMax()},
                                          {GetRadialValue(), GetRadialMax()}, roue_.GetSliderPosition(), c.SliderMax);
    switch (pas.genre) {
        case PasMolette::Genre::Rien: return;
        case PasMolette::Genre::Axial: SetAxialValue(pas.nouvelle); break;
        case PasMolette::Genre::Radial: SetRadialValue(pas.nouvelle); break;
        case PasMolette::Genre::Curseur: roue_.SetSliderPosition(pas.nouvelle); break;
    }
    // The event follows the change, so a listener finds the new value already handed to the wheel;
    // a notch that hit nothing has returned without one.
    std::int32_t genre = pas.Évènement();
    if (roue_.Événements.MouseWheelNavigation) roue_.Événements.MouseWheelNavigation(genre);
}
