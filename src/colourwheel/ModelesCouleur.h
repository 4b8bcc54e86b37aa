#pragma once
// The colour models of the colour wheel: HSV on the 0-360 / 0-100 / 0-100 scales, and hue,
// luminance, saturation on the 0-240 integer scale of the desktop's colour dialog (its published
// integer algorithm, greys with hue 160). Qt has its own HSL with other scales and roundings, so
// the wheel keeps these.
#include "socle/Couleur.h"

#include <cmath>
#include <functional>
#include <optional>

// The translation of a colour number into a plain RGB colour: a plain colour is itself, a system
// colour (high bit set) takes the desktop's current look, and a number that names nothing
// translatable gives nothing. The Qt side gives the palette's; tests give their own table.
using TraductionCouleur = std::function<std::optional<Couleur>(Couleur)>;

// The rule every translation follows, given what the desktop makes of a system colour's index
// (0 to 30): plain colours (high byte 0) pass, a system colour with a known index goes through
// `système`, any other number (bits between the high bit and the index, an index beyond 30, a
// palette reference) cannot be translated.
std::optional<Couleur> TraduitCouleur(Couleur couleur, const std::function<Couleur(int index)>& système);

// RGB to HSV. The colour is translated first (black when it cannot be). V always receives its
// value; for black H and S keep what they held, for a grey H keeps what it held.
void RGBToHSV(Couleur couleur, double& H, double& V, double& S, const TraductionCouleur& traduction);
// HSV to a plain RGB colour, each component rounded halves to even; a hue of 360 or more gives
// black, a saturation of 0 or less a grey of value V.
Couleur HSVToRGB(double H, double V, double S);

// The red, green and blue (0 to 1) of a hue in its sixth `secteur` (0 to 5) of the HSV cone, from
// the value v and the three mixes p = (1 − s)·v, q = (1 − s·f)·v, t = (1 − (1 − f)·s)·v of the
// saturation s and the hue's fraction f within its sector.
struct RougeVertBleu {
    double rouge, vert, bleu;
};
inline RougeVertBleu CouleurDuSecteur(int secteur, double v, double p, double q, double t)
{
    switch (secteur) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

// HSVToRGB's arithmetic with the rounding of a component (0 to 255 scale, to a whole 0 to 255)
// given as `octet`: the wheel's drawing brings its own, faster one, giving the same bytes, and
// keeps the rest inline in its loop over the pixels.
template <typename Arrondi>
inline Couleur HSVVersRGB(double H, double V, double S, Arrondi octet)
{
    if (S <= 0) {
        const int gris = octet(V * 255.0 / 100.0);
        return RGB(gris, gris, gris);
    }
    const double h = H / 60.0;
    const double v = V / 100.0;
    const double s = S / 100.0;
    const double i = std::floor(h);
    const double f = h - i;
    const double p = (1 - s) * v;
    const double q = (1 - s * f) * v;
    const double t = (1 - (1 - f) * s) * v;
    if (!(i >= 0.0 && i <= 5.0)) return CouleurNoire;  // a hue of 360 or more, or below 0
    const RougeVertBleu c = CouleurDuSecteur(static_cast<int>(i), v, p, q, t);
    return RGB(octet(c.rouge * 255.0), octet(c.vert * 255.0), octet(c.bleu * 255.0));
}

// Hue, luminance and saturation, 0 to 240 each.
struct TeinteLuminanceSaturation {
    int teinte = 0;
    int luminance = 0;
    int saturation = 0;
    bool operator==(const TeinteLuminanceSaturation&) const = default;
};
// The low three bytes of `couleur` as red, green, blue (no translation).
TeinteLuminanceSaturation ColorRGBToHLS(Couleur couleur);
// Back to RGB; a saturation of 0 gives the grey of the luminance whatever the hue. Values
// beyond 240 give components held within 0 to 255.
Couleur ColorHLSToRGB(int teinte, int luminance, int saturation);
