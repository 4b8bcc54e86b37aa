// The colour state of the wheel control: the colour in its three forms and the setters that keep
// them consistent.
#include "colourwheel/ColorWheel.h"

#include "socle/Nombres.h"

ColorWheel::ColorWheel(HoteRoue hôte) : hôte_(std::move(hôte))
{
    // Redraw starts on but Ready off: until Ready is set, the gated methods ComputeWheel,
    // DrawWheel and DrawShades pass nothing to the drawing object.
    c_.Redraw = true;
    c_.RadialParameter = 2;
    c_.Ready = false;
    c_.AxialParameter = 0;

    // The constituent controls as designed.
    cboSelectionParameter.cadre.Width = 900;
    cboSelectionParameter.cadre.Height = hôte_.HauteurListe;
    cboSelectionParameter.ToolTipText = "Select parameter";
    cboColorSystem.cadre.Width = 700;
    cboColorSystem.cadre.Height = hôte_.HauteurListe;
    // The positions must stay 0 for HSV and 1 for HSL: the Click handler passes the list index
    // straight to SetColorSystem, and the conversions test ColorSystem against these numbers.
    cboColorSystem.AddItem("HSV", 0);
    cboColorSystem.AddItem("HSL", 1);
    chkDrawFixed.cadre = {96, 72, 600, 348, true};
    chkDrawFixed.Caption = "Fixed";
    chkDrawFixed.ToolTipText = "Reflects color changes visually or not";
    lblMode.Caption = "Mode:";
    picSlider.Width = 135;

    // The Click handling of the three small controls.
    cboSelectionParameter.Click = [this] {
        // While this flag is set, a change of the list's selection is not taken as the user's
        // choice.
        if (refusClicListe_) return;
        const int index = cboSelectionParameter.ListIndex();
        // The parameter is read from the row's item data, so it need not equal the row's position;
        // a negative index means no row is selected.
        if (index >= 0) SetSelectionParameter(cboSelectionParameter.ItemData(index));
    };
    cboColorSystem.Click = [this] { (void)SetColorSystem(cboColorSystem.ListIndex()); };
    chkDrawFixed.Click = [this] { SetDrawFixed(chkDrawFixed.Value() == 1); };
}

// The host's translation, if it gave one, replaces the default. The result can be empty, and
// ChangeColor then works with black.
std::optional<Couleur> ColorWheel::Traduit(Couleur couleur) const
{
    return hôte_.Traduction ? hôte_.Traduction(couleur) : TraduitCouleur(couleur, {});
}

void ColorWheel::Lève(const std::function<void()>& évènement) const
{
    // Calling an empty std::function throws, so an event without a handler is passed over.
    if (évènement) évènement();
}

void ColorWheel::Signale(std::string_view clé) const
{
    if (c_.NotifyChanges && hôte_.PropertyChanged) hôte_.PropertyChanged(clé);
}

// ---------------------------------------------------------------------------------------------
// Conversions

void ColorWheel::ColorToValues(Couleur& couleur, double& h, double& l, double& s) const
{
    if (c_.ColorSystem == 1) {
        const TeinteLuminanceSaturation hls = ColorRGBToHLS(couleur);
        h = hls.teinte;
        l = hls.luminance;
        s = hls.saturation;
        if (c_.RimClamped && c_.SelectionParameter == 2) {
            l = 240;
            couleur = ColorHLSToRGB(EntierPair16(h), 240, EntierPair16(s));
        }
        return;
    }
    // In HSV the field named l carries the value V, which is why the order here is h, l, s.
    RGBToHSV(couleur, h, l, s, hôte_.Traduction);
    if (!c_.RimClamped) return;
    // With the rim clamped, parameters 0 and 1 force the saturation to 100, and 2 to 5 force the
    // value. For parameter 0, h 120, l 80, s 40 becomes 120, 80, 100, and `couleur` is rewritten
    // to match.
    if (c_.SelectionParameter == 0 || c_.SelectionParameter == 1) {
        if (s != 100) {
            s = 100;
            couleur = HSVToRGB(h, l, 100);
        }
    } else if (c_.SelectionParameter >= 2 && c_.SelectionParameter <= 5) {
        if (l != 100) {
            l = 100;
            couleur = HSVToRGB(h, 100, s);
        }
    }
}

Couleur ColorWheel::ValuesToColor(double h, double l, double s) const
{
    // The HLS conversion takes 16-bit integers, so fractions are lost on this path; the HSV one
    // receives the doubles as they are.
    if (c_.ColorSystem == 1) return ColorHLSToRGB(EntierPair16(h), EntierPair16(l), EntierPair16(s));
    return HSVToRGB(h, l, s);
}

Couleur ColorWheel::ColorFromValues() const
{
    // Parameters 0 to 2 rebuild the colour from H, L and s, the others from the red, green and
    // blue fields.
    if (c_.SelectionParameter >= 0 && c_.SelectionParameter <= 2) return ValuesToColor(c_.H, c_.L, c_.s);
    return RGB(c_.r, c_.G, c_.B);
}

void ColorWheel::SetScales()
{
    // The maxima bound the setters and turn the slider's scale around; the references replace the
    // selected component in the shades' base colour. H, L and s are not converted here, so after a
    // change of system they must be computed anew.
    if (c_.ColorSystem == 0) {
        c_.HMax = 360, c_.LMax = 100, c_.SMax = 100;
        c_.HRef = 240, c_.LRef = 100, c_.SRef = 100;
    } else {
        c_.HMax = 240, c_.LMax = 240, c_.SMax = 240;
        c_.HRef = 160, c_.LRef = 120, c_.SRef = 240;
    }
}

// ---------------------------------------------------------------------------------------------
// ChangeColor

void ColorWheel::ChangeColor(Couleur nouvelle)
{
    // This value is turned away before any state is touched.
    if (nouvelle == 0xFFFFFFFFu) return;
    const Couleur ancienne = c_.Color;
    c_.Color = nouvelle;
    // An unchanged colour ends here, with no drawing and no event, unless ForceColorUpdate asks
    // for the whole pass.
    if (nouvelle == ancienne && !c_.ForceColorUpdate) return;
    c_.InColorChange = true;

    Couleur rgb = Traduit(c_.Color).value_or(CouleurNoire);
    const int sp = c_.SelectionParameter;
    // A pick on the wheel or a slider move leaves the selected component as it is.
    if (!(sp == 3 && !c_.FromProperty)) c_.r = RougeDe(rgb);
    if (!(sp == 4 && !c_.FromProperty)) c_.G = VertDe(rgb);
    if (!(sp == 5 && !c_.FromProperty)) c_.B = BleuDe(rgb);

    double h = 0, l = 0, s = 0;
    ColorToValues(rgb, h, l, s);
    // The colour is rebuilt from its own components. If the result equals the previous colour, the
    // stored H, L and s, the slider and the shades are left alone.
    const Couleur vérification = ValuesToColor(h, l, s);

    if (vérification != ancienne || c_.ForceColorUpdate) {
        // During SetH, SetL or Sets the three values are the source and must not be overwritten by
        // the conversion: a grey carries no hue, so the hue just set would be lost.
        if (!c_.SettingH && !c_.SettingL && !c_.SettingS) {
            // True for a change made on the wheel or slider: the selected component then keeps its
            // stored value instead of the converted one.
            const bool garde = !c_.ForceColorUpdate && !c_.FromProperty;
            if (!(sp == 2 && garde)) c_.s = s;
            if (!(sp == 0 && garde)) c_.H = h;
            if (c_.H == c_.HMax) c_.H = 0;
            // In HSV a move of the red, green or blue slider keeps the value V.
            const bool curseurRVB = c_.ApplyingSlider && sp >= 3 && sp <= 5 && c_.ColorSystem == 0;
            if (!(sp == 1 && garde) && !curseurRVB) c_.L = l;
        }
        // A slider move or a wheel pick must not move the slider in return. Otherwise it is placed
        // from the top, maximum first: a saturation of 30 out of 100 gives position 70, a red of
        // 200 gives 55.
        if (!c_.ApplyingSlider && !c_.WheelPicking) {
            switch (sp) {
                case 0:
                    SetSliderPosition(EntierPair(c_.HMax - c_.H));
                    c_.ShadeBaseColor = ValuesToColor(c_.HRef, c_.L, c_.s);
                    break;
                case 1:
                    SetSliderPosition(EntierPair(c_.LMax - c_.L));
                    c_.ShadeBaseColor = ValuesToColor(c_.H, c_.LRef, c_.s);
                    break;
                case 2:
                    SetSliderPosition(EntierPair(c_.SMax - c_.s));
                    c_.ShadeBaseColor = ValuesToColor(c_.H, c_.L, c_.SRef);
                    break;
                case 3:
                    SetSliderPosition(255 - c_.r);
                    c_.ShadeBaseColor = RGB(0, c_.G, c_.B);
                    break;
                case 4:
                    SetSliderPosition(255 - c_.G);
                    c_.ShadeBaseColor = RGB(c_.r, 0, c_.B);
                    break;
                case 5:
                    SetSliderPosition(255 - c_.B);
                    c_.ShadeBaseColor = RGB(c_.r, c_.G, 0);
                    break;
                default: break;
            }
        }
        DrawShades();
    }

    // The wheel is not redrawn when a timer tick is due to do it, during a pick on it, or for
    // parameters 1 and 2 when DrawFixed holds its look.
    if (!c_.tmrDrawEnabled && !c_.WheelPicking && ((sp != 1 && sp != 2) || !c_.DrawFixed)) DrawWheel();
    // Cleared before the events are raised, so a handler finds the change finished.
    c_.InColorChange = false;
    if (c_.EventsEnabled) {
        Lève(Événements.ColorChange);
        Lève(Événements.ParameterValueChange);
    }
    Signale("Color");
}

// ---------------------------------------------------------------------------------------------
// Properties of the colour

void ColorWheel::SetColor(Couleur couleur)
{
    // The flag makes ChangeColor refresh the selected component too, which a wheel or slider
    // change would leave as it is.
    c_.FromProperty = true;
    ChangeColor(couleur);
    c_.FromProperty = false;
}

std::int16_t ColorWheel::H() const { return EntierPair16(c_.H); }
std::int16_t ColorWheel::L() const { return EntierPair16(c_.L); }
std::int16_t ColorWheel::s() const { return EntierPair16(c_.s); }

// Common path of SetH, SetL and Sets: `champ` refers to the state field itself and `drapeau` to
// the flag that protects it in ChangeColor. An equal value succeeds without any work, and one
// outside 0 to `maximum` is refused before anything changes. In HSV, SetH(360) is stored as 0 and
// puts the slider, if it shows the hue, at 360.
ResultatRoue ColorWheel::SetValeur(double& champ, bool& drapeau, int maximum, int valeur, int paramètreCurseur)
{
    if (static_cast<double>(valeur) == champ) return ResultatRoue::Succès();
    if (valeur < 0 || valeur > maximum) return ResultatRoue::Échec(ErreurValeurPropriétéInvalide);
    champ = valeur;
    // The hue's maximum is the same colour as 0.
    if (&champ == &c_.H && champ == c_.HMax) champ = 0;
    drapeau = true;
    c_.FromProperty = true;
    ChangeColor(ValuesToColor(c_.H, c_.L, c_.s));
    // ChangeColor returns early when the colour stays the same, as for a new hue on a grey, so the
    // slider, wheel and shades are brought up to date here.
    if (c_.SelectionParameter == paramètreCurseur) SetSliderPosition(EntierPair(maximum - champ));
    DrawWheel();
    DrawShades();
    Lève(Événements.ParameterValueChange);
    c_.FromProperty = false;
    drapeau = false;
    return ResultatRoue::Succès();
}

ResultatRoue ColorWheel::SetH(int valeur) { return SetValeur(c_.H, c_.SettingH, c_.HMax, valeur, 0); }
ResultatRoue ColorWheel::SetL(int valeur) { return SetValeur(c_.L, c_.SettingL, c_.LMax, valeur, 1); }
ResultatRoue ColorWheel::Sets(int valeur) { return SetValeur(c_.s, c_.SettingS, c_.SMax, valeur, 2); }

// The field is written first, then the colour is built from all three, so the other two components
// keep their values. Setting 300 returns the error and leaves the state alone.
ResultatRoue ColorWheel::SetComposante(int& champ, int valeur)
{
    if (valeur == champ) return ResultatRoue::Succès();
    if (valeur < 0 || valeur > 255) return ResultatRoue::Échec(ErreurValeurPropriétéInvalide);
    champ = valeur;
    c_.FromProperty = true;
    ChangeColor(RGB(c_.r, c_.G, c_.B));
    c_.FromProperty = false;
    DrawShades();
    return ResultatRoue::Succès();
}

ResultatRoue ColorWheel::Setr(int valeur) { return SetComposante(c_.r, valeur); }
ResultatRoue ColorWheel::SetG(int valeur) { return SetComposante(c_.G, valeur); }
ResultatRoue ColorWheel::SetB(int valeur) { return SetComposante(c_.B, valeur); }

void ColorWheel::SetSliderPosition(int position)
{
    if (position == c_.SliderPosition) return;
    // Clamping comes between two comparisons: with a maximum of 255 and the slider already there,
    // a request for 300 becomes 255 and draws nothing.
    if (position > c_.SliderMax) position = c_.SliderMax;
    if (position < c_.SliderMin) position = c_.SliderMin;
    if (position == c_.SliderPosition) return;
    c_.SliderPosition = position;
    if (dessin_) {
        dessin_->DrawSlider();
        dessin_->ApplySliderPosition();
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing, gated

void ColorWheel::ComputeWheel()
{
    if (!c_.Ready) return;
    if (dessin_) dessin_->ComputeWheel();
}

void ColorWheel::DrawWheel()
{
    if (!c_.Redraw) {
        // The request is remembered, and DrawShades also holds back while it is pending.
        c_.RedrawPending = true;
        return;
    }
    if (!c_.Ready) return;
    // Past the first two gates the draw counts as done: a waiting timer tick and the pending mark
    // are both cleared, even if ForceColorUpdate then stops the painting.
    c_.tmrDrawEnabled = false;
    c_.RedrawPending = false;
    if (c_.ForceColorUpdate) return;
    if (dessin_) dessin_->DrawWheel();
}

void ColorWheel::DrawShades()
{
    if (c_.RedrawPending || !c_.Ready || c_.ForceColorUpdate) return;
    if (dessin_) dessin_->DrawShades();
}

void ColorWheel::DémarreTmrDraw()
{
    // While this is set ChangeColor leaves the wheel to the timer, so a run of changes can share
    // one redraw.
    c_.tmrDrawEnabled = true;
    if (hôte_.DémarreTmrDraw) hôte_.DémarreTmrDraw();
}

void ColorWheel::tmrDraw_Timer()
{
    // A direct DrawWheel may have cleared the flag since the timer was started; the late tick then
    // does nothing.
    if (!c_.tmrDrawEnabled) return;
    c_.tmrDrawEnabled = false;
    DrawWheel();
}

void ColorWheel::tmrFixSize_Timer()
{
    if (!c_.tmrFixSizeEnabled) return;
    // Cleared before the size is requested, so a new request made during that call is not wiped
    // out.
    c_.tmrFixSizeEnabled = false;
    DemandeTaille(c_.FixWidth, c_.FixHeight);
}
