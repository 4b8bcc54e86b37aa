// The wheel's picture: the angle and distance of each disc pixel turned once into the two wheel
// parameters (ComputeWheel), then every redraw only converts those kept values with the value the
// selection parameter is held at (DrawWheel).
#include "colourwheel/ModelesCouleur.h"
#include "colourwheel/RoueCalculee.h"

#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979;

struct Axes {
    double maxAxial = 0;
    double maxRadial = 0;
};

// What runs round the wheel and along its radius for a selection parameter.
std::optional<Axes> AxesDe(const ChampsRoue& c)
{
    switch (c.SelectionParameter) {
        case 0: return Axes{static_cast<double>(c.LMax), static_cast<double>(c.SMax)};
        case 1: return Axes{static_cast<double>(c.HMax), static_cast<double>(c.SMax)};
        case 2: return Axes{static_cast<double>(c.HMax), static_cast<double>(c.LMax)};
        case 3: case 4: case 5: return Axes{255, 255};
        default: return std::nullopt;
    }
}

// std::clamp(EntierPair(x), 0, 255) inline: between 0 and 255, adding and taking off 1.5 × 2^52
// rounds to the nearest whole number, halves to even, in the processor's default rounding.
int OctetArrondi(double x)
{
    constexpr double Arrondi = 6755399441055744.0;
    if (!(x >= 0)) return 0;
    if (x >= 255) return 255;
    volatile double arrondi = x + Arrondi;  // kept as a double, so the rounding happens here
    return static_cast<int>(arrondi - Arrondi);
}

// HSVToRGB(teinte, valeur, saturation), its rounding inline.
Couleur CouleurHSV(double teinte, double valeur, double saturation)
{
    return HSVVersRGB(teinte, valeur, saturation, [](double x) { return OctetArrondi(x); });
}

}  // namespace

// The colour of a disc pixel: the fixed value in the selection parameter's place, the axial and
// radial values in the other two.
Couleur RoueCalculee::CouleurBaseOuAffichage(int paramètre, double fixe, double axiale, double radiale,
                                             bool affichage) const
{
    const ChampsRoue& c = roue_.Champs();
    if (paramètre <= 2) {
        double h, l, s;
        switch (paramètre) {
            case 0: h = fixe, l = axiale, s = radiale; break;
            case 1: h = axiale, l = fixe, s = radiale; break;
            default: h = axiale, l = radiale, s = fixe; break;
        }
        if (c.ColorSystem == 0) return HSVToRGB(h, l, s);
        return ColorHLSToRGB(EntierPair16(h), EntierPair16(l), EntierPair16(s));
    }
    const auto composante = [affichage](double v) {
        return affichage ? std::clamp<int>(EntierPair(v), 0, 255) : std::min(EntierPair(v), 255);
    };
    const int f = composante(fixe);
    const int a = composante(axiale);
    const int r = composante(radiale);
    switch (paramètre) {
        case 3: return RGB(f, a, r);
        case 4: return RGB(a, f, r);
        default: return RGB(a, r, f);
    }
}

void RoueCalculee::ComputeWheel()
{
    ChampsRoue& c = roue_.Champs();
    if (base_.empty()) return;
    facteursTeinte_.clear();
    const std::optional<Axes> axes = AxesDe(c);
    double fixe = 0;
    switch (c.SelectionParameter) {
        case 0: fixe = c.HRef; break;
        case 1: fixe = c.LRef; break;
        case 2: fixe = c.SRef; break;
        default: break;  // r, G, B at 0
    }
    const int w = largeur_;
    const int h = hauteur_;
    // The angle's arc tangent and the distance depend on the pixel's offsets from the centre only
    // by their sizes: atan(−x) is −atan(x) and the squares lose the signs, so each pair of sizes is
    // worked out once for the four quarters (the disc's pixels cost a look-up and a sign). The
    // table lives for this call only: a new size or centre starts afresh.
    const int demiLargeur = std::max(c.WheelCenterX, w - 1 - c.WheelCenterX) + 1;
    const int demiHauteur = std::max(c.WheelCenterY, h - 1 - c.WheelCenterY) + 1;
    struct Polaire {
        float tangente;        // atan(|dy| / |dx|) in degrees, as a float
        std::int32_t radiale;  // the radial value of the distance (whole, 1 or more); 0: not worked out yet
    };
    std::vector<Polaire> polaires;
    if (axes && demiLargeur > 0 && demiHauteur > 0)
        polaires.assign(static_cast<std::size_t>(demiLargeur) * static_cast<std::size_t>(demiHauteur), Polaire{0, 0});
    const float axialeMax = axes ? static_cast<float>(axes->maxAxial) : 0.0f;
    const bool hsvValeur = c.SelectionParameter == 1 && c.ColorSystem == 0;
    for (int b = 0; b < h; ++b) {
        const int y = h - 1 - b;
        const float dy = static_cast<float>(c.WheelCenterY - y);
        const int ady = std::abs(c.WheelCenterY - y);
        for (int col = 0; col < w; ++col) {
            const std::size_t p = static_cast<std::size_t>(b) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col);
            std::uint8_t* o = &base_[p * 4];
            if (!masque_[p]) {
                std::copy(o, o + 3, &affichage_[p * 4]);
                continue;
            }
            Couleur couleur = CouleurNoire;
            if (axes) {
                const int adx = std::abs(col - c.WheelCenterX);
                Polaire& polaire = polaires[static_cast<std::size_t>(ady) * static_cast<std::size_t>(demiLargeur) +
                                            static_cast<std::size_t>(adx)];
                if (polaire.radiale == 0) {
                    const float fx = static_cast<float>(adx);
                    const float fy = static_cast<float>(ady);
                    if (adx != 0)
                        polaire.tangente = static_cast<float>(std::atan(static_cast<double>(fy) / fx) * (180.0 / Pi));
                    const float d = std::sqrt(fx * fx + fy * fy);
                    const double radiale =
                        c.WheelDiameter > 0 ? std::trunc(2.0 * d / c.WheelDiameter * axes->maxRadial) : 1;
                    polaire.radiale = static_cast<std::int32_t>(std::max(1.0, std::min(radiale, axes->maxRadial)));
                }
                const int dx = col - c.WheelCenterX;
                float angle;
                if (dx == 0) {
                    angle = dy >= 0 ? 90.0f : 270.0f;
                } else {
                    // The signed quotient's arc tangent: the size's, with the quotient's sign (a
                    // zero keeps its sign, which adding 180 or 360 does not show).
                    const float t = (dx < 0) != (dy < 0) ? -polaire.tangente : polaire.tangente;
                    angle = dx > 0 ? (dy >= 0 ? t : t + 360.0f) : t + 180.0f;
                }
                const double axiale = static_cast<float>(angle / 360.0f * axialeMax);
                const double radiale = polaire.radiale;
                axiales_[p] = axiale;
                radiales_[p] = radiale;
                couleur = hsvValeur ? CouleurHSV(axiale, fixe, radiale)
                                    : CouleurBaseOuAffichage(c.SelectionParameter, fixe, axiale, radiale, false);
            }
            o[2] = static_cast<std::uint8_t>(RougeDe(couleur));
            o[1] = static_cast<std::uint8_t>(VertDe(couleur));
            o[0] = static_cast<std::uint8_t>(BleuDe(couleur));
        }
    }
    imageValide_ = true;
}

void RoueCalculee::DrawWheel()
{
    const ChampsRoue& c = roue_.Champs();
    if (base_.empty()) return;
    if (!imageValide_) ComputeWheel();
    const int sp = c.SelectionParameter;
    if (sp >= 0 && sp <= 5) {
        double fixe;
        switch (sp) {
            case 0: fixe = c.H; break;
            case 1: fixe = c.DrawFixed ? c.LRef : c.L; break;
            case 2: fixe = c.DrawFixed ? c.SRef : c.s; break;
            case 3: fixe = c.DrawFixed ? 0 : c.r; break;
            case 4: fixe = c.DrawFixed ? 0 : c.G; break;
            default: fixe = c.DrawFixed ? 0 : c.B; break;
        }
        const bool hsl = c.ColorSystem != 0;
        if (hsl && sp <= 2) fixe = EntierPair(fixe);
        // HSL grey wheel: the hue of greys draws as a black ray, not as the grey it converts to.
        const bool rayonNoir = hsl && sp == 2 && EntierPair(fixe) == 0;
        const std::size_t pixels = static_cast<std::size_t>(largeur_) * static_cast<std::size_t>(hauteur_);
        if (sp == 1 && !hsl) {
            DessineTeintesSaturations(fixe);
            SmoothWheelRim();
            Montre(ImageRoue::Roue);
            return;
        }
        for (std::size_t p = 0; p < pixels; ++p) {
            if (!masque_[p]) continue;
            const Couleur couleur = rayonNoir && EntierPair(axiales_[p]) == 160
                                        ? CouleurNoire
                                        : CouleurBaseOuAffichage(sp, fixe, axiales_[p], radiales_[p], true);
            std::uint8_t* o = &affichage_[p * 4];
            o[2] = static_cast<std::uint8_t>(RougeDe(couleur));
            o[1] = static_cast<std::uint8_t>(VertDe(couleur));
            o[0] = static_cast<std::uint8_t>(BleuDe(couleur));
        }
    }
    SmoothWheelRim();
    Montre(ImageRoue::Roue);
}

// HSVToRGB(axiale, valeur, radiale) for every disc pixel, the same operations in the same order,
// with what depends on the pixel alone worked out once: a redraw at 1 000 pixels stays within a
// frame.
void RoueCalculee::DessineTeintesSaturations(double valeur)
{
    const std::size_t pixels = static_cast<std::size_t>(largeur_) * static_cast<std::size_t>(hauteur_);
    if (facteursTeinte_.size() != pixels) {
        facteursTeinte_.assign(pixels, FacteursTeinte{0, 0, 0, -1});
        for (std::size_t p = 0; p < pixels; ++p) {
            if (!masque_[p]) continue;
            FacteursTeinte& f = facteursTeinte_[p];
            const double S = radiales_[p];
            if (S <= 0) {
                f.secteur = 6;
                continue;
            }
            const double h = axiales_[p] / 60.0;
            const double s = S / 100.0;
            const double i = std::floor(h);
            const double fr = h - i;
            f.unMoinsS = 1 - s;
            f.unMoinsSF = 1 - s * fr;
            f.unMoinsUnMoinsFS = 1 - (1 - fr) * s;
            f.secteur = i >= 0.0 && i <= 5.0 ? static_cast<std::int8_t>(i) : std::int8_t{-1};
        }
    }
    const double v = valeur / 100.0;
    const int gris = OctetArrondi(valeur * 255.0 / 100.0);
    for (std::size_t p = 0; p < pixels; ++p) {
        if (!masque_[p]) continue;
        const FacteursTeinte& f = facteursTeinte_[p];
        int rouge = 0, vert = 0, bleu = 0;
        if (f.secteur == 6) {
            rouge = vert = bleu = gris;
        } else if (f.secteur >= 0) {
            const RougeVertBleu c =
                CouleurDuSecteur(f.secteur, v, f.unMoinsS * v, f.unMoinsSF * v, f.unMoinsUnMoinsFS * v);
            rouge = OctetArrondi(c.rouge * 255.0);
            vert = OctetArrondi(c.vert * 255.0);
            bleu = OctetArrondi(c.bleu * 255.0);
        }
        std::uint8_t* o = &affichage_[p * 4];
        o[2] = static_cast<std::uint8_t>(rouge);
        o[1] = static_cast<std::uint8_t>(vert);
        o[0] = static_cast<std::uint8_t>(bleu);
    }
}
