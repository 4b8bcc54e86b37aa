// The shade bar, the slider beside it, and the sampling of the wheel under the pointer.
#include "colourwheel/RoueCalculee.h"

#include "socle/Nombres.h"

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979;
}

// ---------------------------------------------------------------------------------------------
// The shade bar: the selection parameter from 0 at the bottom towards its maximum at the top.

void RoueCalculee::DrawShades()
{
    const ChampsRoue& c = roue_.Champs();
    // Sizes round halves to even. A bar two pixels high or less gives lignes of 0 or below: the
    // loop is skipped, nothing divides by it, and couleurs stays empty.
    barre_.lignes = EntierPair(HauteurPixels(roue_.picShades) - 2.0);
    barre_.droite = EntierPair(LargeurPixels(roue_.picShades) - 1.0);
    barre_.couleurs.clear();

    Couleur base = c.ShadeBaseColor;
    double h0 = 0, l0 = 0, s0 = 0;
    roue_.ColorToValues(base, h0, l0, s0);
    roue_.Champs().ShadeBaseColor = base;

    const int sp = c.SelectionParameter;
    const double maximum = sp == 0 ? c.HMax : sp == 1 ? c.LMax : sp == 2 ? c.SMax : 255;
    const bool hsv = c.ColorSystem == 0;
    const auto hls = [](double h, double l, double s) {
        return ColorHLSToRGB(EntierPair16(h), EntierPair16(l), EntierPair16(s));
    };
    for (int i = 0; i < barre_.lignes; ++i) {
        // The cast avoids integer division. The top row stops one step short of the maximum: with
        // 200 rows and a maximum of 100, row 0 gets 0, row 100 gets 50 and row 199 gets 99.5.
        const double t = static_cast<double>(i) / barre_.lignes * maximum;
        const int ti = EntierPair(t);
        Couleur couleur;
        switch (sp) {
            case 0:
                // Fixed mode runs the hues at LRef and SRef, otherwise at the base colour's own l0
                // and s0. In that second case, outside HSV, a base without saturation is black
                // wherever the hue rounds to 160.
                if (c.DrawFixed)
                    couleur = hsv ? HSVToRGB(t, c.LRef, c.SRef) : hls(t, c.LRef, c.SRef);
                else if (hsv)
                    couleur = HSVToRGB(t, l0, s0);
                else
                    couleur = ti == 160 && s0 == 0 ? CouleurNoire : hls(t, l0, s0);
                break;
            case 1: couleur = hsv ? HSVToRGB(h0, t, s0) : hls(h0, t, s0); break;
            case 2: couleur = hsv ? HSVToRGB(h0, l0, t) : hls(h0, l0, t); break;
            // Cases 3 to 5 vary one component. Fixed mode keeps the current colour's other two;
            // otherwise they are 0 and the bar starts from black.
            case 3: couleur = c.DrawFixed ? RGB(ti, c.G, c.B) : RGB(ti, 0, 0); break;
            case 4: couleur = c.DrawFixed ? RGB(c.r, ti, c.B) : RGB(0, ti, 0); break;
            default: couleur = c.DrawFixed ? RGB(c.r, c.G, ti) : RGB(0, 0, ti); break;
        }
        barre_.couleurs.push_back(couleur);
    }
    Montre(ImageRoue::Barre);
}

// ---------------------------------------------------------------------------------------------
// Sampling the wheel

bool RoueCalculee::WheelHitTest(float X, float Y) const
{
    const double x = std::floor(X);
    const double y = std::floor(Y);
    // Written as a negation so that a NaN coordinate, which fails every comparison, is a miss too.
    if (!(x >= 0 && y >= 0 && x < largeur_ && y < hauteur_)) return false;
    // Y counts down from the top while rows are stored from the bottom: at a height of 300, y = 0
    // reads row 299.
    const std::size_t index = static_cast<std::size_t>(x + (hauteur_ - 1 - y) * hauteur_);
    return index < masque_.size() && masque_[index] != 0;
}

std::optional<Couleur> RoueCalculee::WheelColorAt(float X, float Y) const
{
    const double x = std::floor(X);
    const double y = std::floor(Y);
    const double index = (x + EntierPair((hauteur_ - y - 1) * hauteur_)) * 4;
    // An empty base_, as before the first PrepareWheel, fails this test for every index.
    if (!(index >= 0 && index + 2 < static_cast<double>(base_.size()))) return std::nullopt;
    const std::uint8_t* o = &base_[static_cast<std::size_t>(index)];
    return RGB(o[2], o[1], o[0]);
}

void RoueCalculee::ClampToWheelRim(float& X, float& Y) const
{
    const ChampsRoue& c = roue_.Champs();
    const float cx = static_cast<float>(c.WheelCenterX);
    const float cy = static_cast<float>(c.WheelCenterY);
    const float dx = X - cx;
    const float dy = Y - cy;
    double angle;
    // A vertical ray has no quotient to take. Y grows downwards, so 270 degrees points up; a point
    // exactly on the centre goes down.
    if (dx == 0)
        angle = (Y < cy ? 270.0 : 90.0) * Pi / 180.0;
    else
        angle = std::atan(static_cast<double>(dy) / dx);
    // Starts 2 % beyond the radius, so that the first hit met on the way in is the outermost one.
    // For a radius of 90, d starts at 91.8 and shrinks by about 0.009 at first.
    float d = static_cast<float>(1.02 * c.WheelRadius);
    float x = 0, y = 0;
    const auto candidat = [&] {
        x = static_cast<float>(std::cos(angle) * d + cx);
        y = static_cast<float>(std::sin(angle) * d + cy);
        // The arc tangent only covers the right half, so a point on the left is mirrored through
        // the centre: from (100, 100) towards (70, 100) the angle is 0 and x = 100 + d becomes 100
        // − d.
        if (dx < 0) {
            x = 2 * cx - x;
            y = 2 * cy - y;
        }
    };
    candidat();
    // Inwards by 0.01 % of the distance until the disc; a ray without any disc pixel ends at the
    // centre.
    while (!WheelHitTest(x, y)) {
        d *= 0.9999f;
        // Multiplying only creeps towards 0, so this limit is what ends the loop on a ray without
        // a hit.
        if (d < 0.5f) {
            x = cx;
            y = cy;
            break;
        }
        candidat();
    }
    X = x;
    Y = y;
}

// ---------------------------------------------------------------------------------------------
// The slider

void RoueCalculee::DrawSlider()
{
    ChampsRoue& c = roue_.Champs();
    // Keeps the divisor below at 1 or more, and stores the corrected maximum for later calls.
    if (c.SliderMax <= c.SliderMin) c.SliderMax = c.SliderMin + 1;
    const double m = c.SliderPointerSize;
    const double h = HauteurPixels(roue_.picSlider);
    const double w = LargeurPixels(roue_.picSlider);
    // Half the pointer's size is kept free at both ends so the triangle stays inside. With h =
    // 200, m = 14 and a range of 0 to 100, position 0 gives 7, 50 gives 100 and 100 gives 193.
    const int y0 = EntierPair((h - m) / (c.SliderMax - c.SliderMin) * (c.SliderPosition - c.SliderMin) + m / 2);
    pointeur_.sommets = {{{0, y0}, {EntierPair(w - 2), EntierPair(y0 - m / 2)}, {EntierPair(w - 2), EntierPair(y0 + m / 2)}}};
    Montre(ImageRoue::Curseur);
}

void RoueCalculee::InitSlider()
{
    ChampsRoue& c = roue_.Champs();
    c.SliderMin = 0;
    c.SliderMax = 100;
    roue_.SetSliderPosition(50);
    roue_.picSliderBackColor = c.BackColor;
    const HoteRoue& hôte = roue_.Hôte();
    c.SliderPointerSize = EntierPair(210 / hôte.TwipsParPixelY);
    c.SliderPointerWidth = EntierPair(105 / hôte.TwipsParPixelY);
    // The two extra pixels are those DrawSlider takes off again for the triangle's base at w − 2.
    // The size and width must be set before that call, which reads them.
    roue_.picSlider.Width = EntierPair(hôte.TwipsParPixelX * (c.SliderPointerWidth + 2));
    DrawSlider();
}

void RoueCalculee::ApplySliderPosition()
{
    ChampsRoue& c = roue_.Champs();
    if (c.InColorChange || c.ChangingSelectionParameter || !c.Ready) return;
    c.ApplyingSlider = true;
    // Position and value run in opposite directions: the top of the slider is the maximum, as on
    // the shade bar.
    const int valeur = c.SliderMax - roue_.GetSliderPosition();
    bool* drapeau = nullptr;
    switch (c.SelectionParameter) {
        case 0:
            drapeau = &c.SettingH;
            c.H = valeur;
            // The hue is circular, so its maximum is stored as 0, the same point of the wheel.
            if (c.H == c.HMax) c.H = 0;
            break;
        case 1: drapeau = &c.SettingL, c.L = valeur; break;
        case 2: drapeau = &c.SettingS, c.s = valeur; break;
        case 3: c.r = valeur; break;
        case 4: c.G = valeur; break;
        case 5: c.B = valeur; break;
        default: break;
    }
    // The flag stays up through both ChangeColor and the event, so code reached from either can
    // see which value is being set. Components r, G and B have no such flag.
    if (drapeau) *drapeau = true;
    // The wheel does not depend on the value when it shows the fixed lightness or saturation.
    if (!((c.SelectionParameter == 1 || c.SelectionParameter == 2) && c.DrawFixed)) roue_.DémarreTmrDraw();
    roue_.ChangeColor(roue_.ColorFromValues());
    if (roue_.Événements.ParameterValueChange) roue_.Événements.ParameterValueChange();
    if (drapeau) *drapeau = false;
    c.ApplyingSlider = false;
}
