/*
 * Converts colours between RGB bytes, HSV in floating point and a 0 to 240 hue, luminance and
 * saturation scale in whole numbers. RGBToHSV first resolves its input through a translation,
 * while the HLS functions read the bytes directly. The HLS pair rounds by adding half the divisor
 * before an integer division, so the order of operations affects the results.
 */
#include "colourwheel/ModelesCouleur.h"

#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxHLS = 240;
constexpr int MaxRGB = 255;
constexpr int TeinteIndéfinie = MaxHLS * 2 / 3;  // the hue of greys: 160

int Octet(double valeur) { return std::clamp<int>(EntierPair(valeur), 0, 255); }

// One component from the two magic values and a hue, integer arithmetic throughout.
int TeinteVersRGB(int n1, int n2, int teinte)
{
    // One correction is enough because the caller shifts a 0 to 240 hue by at most 80 either way.
    if (teinte < 0) teinte += MaxHLS;
    if (teinte > MaxHLS) teinte -= MaxHLS;
    // Rises from n1 to n2 over 40 hue units, the 20 added being half the divisor: n1 = 0, n2 = 240
    // and hue 20 give 120.
    if (teinte < MaxHLS / 6) return n1 + ((n2 - n1) * teinte + MaxHLS / 12) / (MaxHLS / 6);
    if (teinte < MaxHLS / 2) return n2;
    if (teinte < MaxHLS * 2 / 3)
        return n1 + ((n2 - n1) * (MaxHLS * 2 / 3 - teinte) + MaxHLS / 12) / (MaxHLS / 6);
    return n1;
}

}  // namespace

std::optional<Couleur> TraduitCouleur(Couleur couleur, const std::function<Couleur(int index)>& système)
{
    if ((couleur & 0xFF000000u) == 0) return couleur;
    // Without a `système` function, system colours are untranslatable too, and RGBToHSV then reads
    // them as black.
    if (EstCouleurSystème(couleur) && (couleur & 0x7FFFFF00u) == 0 && IndexCouleurSystème(couleur) <= 30 && système)
        return système(IndexCouleurSystème(couleur)) & 0xFFFFFFu;
    return std::nullopt;
}

void RGBToHSV(Couleur couleur, double& H, double& V, double& S, const TraductionCouleur& traduction)
{
    const Couleur rgb = (traduction ? traduction(couleur) : TraduitCouleur(couleur, {})).value_or(CouleurNoire);
    const int rouge = RougeDe(rgb);
    const int vert = VertDe(rgb);
    const int bleu = BleuDe(rgb);
    const int max = std::max({rouge, vert, bleu});
    const int min = std::min({rouge, vert, bleu});
    const int delta = max - min;
    V = static_cast<double>(100 * max) / 255.0;
    // Leaving here avoids dividing by zero and keeps the caller's S and H.
    if (max == 0) return;
    S = static_cast<double>(delta) / max * 100.0;
    if (delta == 0) return;
    double h;
    if (rouge == max)
        h = static_cast<double>(vert - bleu) / delta;
    else if (vert == max)
        h = 2.0 + static_cast<double>(bleu - rouge) / delta;
    else
        h = 4.0 + static_cast<double>(rouge - vert) / delta;
    H = 60.0 * h;
    // Red largest with more blue than green gives a negative angle: (255, 0, 128) yields about
    // −30.1, stored as 329.9.
    if (H < 0) H += 360.0;
}

Couleur HSVToRGB(double H, double V, double S)
{
    return HSVVersRGB(H, V, S, [](double x) { return Octet(x); });
}

TeinteLuminanceSaturation ColorRGBToHLS(Couleur couleur)
{
    const int r = RougeDe(couleur);
    const int g = VertDe(couleur);
    const int b = BleuDe(couleur);
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    TeinteLuminanceSaturation hls;
    hls.luminance = ((cMax + cMin) * MaxHLS + MaxRGB) / (2 * MaxRGB);
    if (cMax == cMin) {
        hls.teinte = TeinteIndéfinie;
        return hls;
    }
    const int étendue = cMax - cMin;
    // Neither divisor can be 0, as equal extremes have already returned.
    if (hls.luminance <= MaxHLS / 2)
        hls.saturation = (étendue * MaxHLS + (cMax + cMin) / 2) / (cMax + cMin);
    else
        hls.saturation = (étendue * MaxHLS + (2 * MaxRGB - cMax - cMin) / 2) / (2 * MaxRGB - cMax - cMin);
    const auto écart = [&](int c) { return ((cMax - c) * (MaxHLS / 6) + étendue / 2) / étendue; };
    const int dR = écart(r);
    const int dG = écart(g);
    const int dB = écart(b);
    int h;
    if (r == cMax)
        h = dB - dG;
    else if (g == cMax)
        h = MaxHLS / 3 + dR - dB;
    else
        h = MaxHLS * 2 / 3 + dG - dR;
    // (255, 0, 128) gives dB 20 and dG 40, so −20 becomes hue 220.
    if (h < 0) h += MaxHLS;
    if (h > MaxHLS) h -= MaxHLS;
    hls.teinte = h;
    return hls;
}

Couleur ColorHLSToRGB(int teinte, int luminance, int saturation)
{
    if (saturation == 0) {
        // The division truncates, so greys may not survive a round trip: 128 has luminance 120,
        // which comes back as 127.
        const int gris = std::clamp(luminance * MaxRGB / MaxHLS, 0, 255);
        return RGB(gris, gris, gris);
    }
    // The upper of two mixing levels; the lower mirrors it about the luminance. Luminance 120 with
    // saturation 240 gives 240 and 0, so hue 0 becomes (255, 0, 0).
    const int magique2 = luminance <= MaxHLS / 2
                             ? (luminance * (MaxHLS + saturation) + MaxHLS / 2) / MaxHLS
                             : luminance + saturation - (luminance * saturation + MaxHLS / 2) / MaxHLS;
    const int magique1 = 2 * luminance - magique2;
    const auto composante = [&](int h) {
        return std::clamp((TeinteVersRGB(magique1, magique2, h) * MaxRGB + MaxHLS / 2) / MaxHLS, 0, 255);
    };
    return RGB(composante(teinte + MaxHLS / 3), composante(teinte), composante(teinte - MaxHLS / 3));
}
