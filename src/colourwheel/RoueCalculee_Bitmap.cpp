// The wheel bitmap: its size, the disc mask, the rim band with its coverage, and the smoothing
// that blends the band into the background. The disc and the band are rasterised as a screen's
// filled circle and 5-pixel pen draw them around (w / 2 − 1, h / 2 − 1).
#include "colourwheel/RoueCalculee.h"

#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <deque>

// The wheel keeps this object's address, and the destructor calls the wheel again, so the wheel
// must outlive its drawing.
RoueCalculee::RoueCalculee(ColorWheel& roue) : roue_(roue) { roue_.DéfinitDessin(this); }

RoueCalculee::~RoueCalculee()
{
    // Withdraws only if still installed, so a drawing set later is left in place.
    if (roue_.Dessin() == this) roue_.DéfinitDessin(nullptr);
}

void RoueCalculee::Montre(ImageRoue image) const
{
    // Calling an empty std::function would throw, so a host that has set no callback is simply not
    // told.
    if (ImageChangée) ImageChangée(image);
}

int RoueCalculee::LargeurPixels(const Cadre& cadre) const
{
    // Twips to pixels: 5400 twips at 15 a pixel make 360. A negative size becomes 0, which the
    // buffer sizes rely on.
    return std::max(0, EntierPair(cadre.Width / roue_.Hôte().TwipsParPixelX));
}

int RoueCalculee::HauteurPixels(const Cadre& cadre) const
{
    return std::max(0, EntierPair(cadre.Height / roue_.Hôte().TwipsParPixelY));
}

void RoueCalculee::PrepareWheel()
{
    ChampsRoue& c = roue_.Champs();
    const int w = LargeurPixels(roue_.picWheel);
    const int h = HauteurPixels(roue_.picWheel);
    // The width decides whether anything is rebuilt: when it still matches the stored diameter,
    // buffers, mask and band are kept. A width of 300 gives a diameter of 292, a radius of 146 and
    // a centre of 150.
    if (w - 8 == c.WheelDiameter) return;
    c.WheelCenterX = EntierPair(w / 2.0);
    c.WheelCenterY = EntierPair(h / 2.0);
    c.WheelDiameter = w - 8;
    c.WheelRadius = EntierPair(c.WheelDiameter / 2.0);

    // The marker colour differs from the background by its blue byte: the disc is found by it.
    const std::optional<Couleur> fond = roue_.Traduit(c.BackColor);
    // If the colour has no translation the fill is black, whose blue byte is 0, so either marker
    // still differs from it.
    marqueur_ = BleuDe(fond.value_or(c.BackColor)) == 255 ? 200 : 255;
    const Couleur fondRVB = fond.value_or(CouleurNoire);

    largeur_ = w;
    hauteur_ = h;
    octetsLigne_ = w * 4;
    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    dernierOctet_ = static_cast<int>(pixels * 4) - 1;
    // The spare bytes also mean that these buffers are not empty even for a picture of 0 pixels;
    // an empty one tells the drawing methods that nothing has been prepared.
    base_.assign(pixels * 4 + 41, 0);
    affichage_.assign(pixels * 4 + 41, 0);
    masque_.assign(pixels + 11, 0);
    axiales_.assign(pixels + 11, 0.0);
    radiales_.assign(pixels + 11, 0.0);
    facteursTeinte_.clear();
    // Makes the next DrawWheel run ComputeWheel, which refills the values zeroed above.
    imageValide_ = false;

    // The disc (filled) and the ring (pen 5 wide) on the circle of radius R around (cx, cy), in
    // coordinates where pixel x spans [x, x + 1).
    const double cx = w / 2.0 - 1;
    const double cy = h / 2.0 - 1;
    const double rayon = c.WheelRadius;
    std::vector<std::uint8_t> anneau(pixels, 0);
    for (int b = 0; b < h; ++b) {
        const int y = h - 1 - b;
        const double dy = y + 0.5 - cy;
        for (int col = 0; col < w; ++col) {
            const double dx = col + 0.5 - cx;
            const double d = std::sqrt(dx * dx + dy * dy);
            const std::size_t p = static_cast<std::size_t>(b) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col);
            std::uint8_t* o = &base_[p * 4];
            if (rayon > 0 && d <= rayon) {
                o[0] = marqueur_, o[1] = 255, o[2] = 255;
            } else {
                o[0] = static_cast<std::uint8_t>(BleuDe(fondRVB));
                o[1] = static_cast<std::uint8_t>(VertDe(fondRVB));
                o[2] = static_cast<std::uint8_t>(RougeDe(fondRVB));
            }
            masque_[p] = o[0] == marqueur_ ? 1 : 0;
            // The ring covers 2.5 pixels on both sides of the circle and so overlaps the disc; the
            // search below drops that inner part.
            anneau[p] = rayon > 0 && std::fabs(d - rayon) <= 2.5 ? 1 : 0;
        }
    }

    // The start pixel: the first ring pixel on the diagonal from the lower-left corner.
    bordure_.clear();
    couverture_.clear();
    std::int64_t départ = -1;
    for (int k = 0;; ++k) {
        // Step k looks at column k of row k + 1. Leaving the picture without meeting the ring
        // returns with an empty band, and SmoothWheelRim then changes nothing.
        const std::int64_t o = (static_cast<std::int64_t>(k) + static_cast<std::int64_t>(k + 1) * w) * 4;
        if (o > dernierOctet_ || k >= w) return;
        if (anneau[static_cast<std::size_t>(o / 4)]) {
            if (k == 0) return;
            départ = o;
            break;
        }
    }

    // The band: breadth first over the ring pixels outside the disc.
    const auto couverture = [&](int col, int b) {
        const double dx = 100.0 * (c.WheelCenterX - 1 - col);
        const double dy = 100.0 * (c.WheelCenterY - b);
        const double d = std::sqrt(dx * dx + dy * dy);
        const int e = EntierPair(d - (100.0 * c.WheelRadius + 55));
        const int poids = std::clamp(EntierPair(1.5 * e), 0, 255);
        return static_cast<std::uint8_t>(255 - poids);
    };
    std::vector<std::uint8_t> vu(pixels, 0);
    std::deque<std::int64_t> file;
    const auto ajoute = [&](std::int64_t o) {
        const auto p = static_cast<std::size_t>(o / 4);
        // Marked on entering the queue, not on leaving it, so a pixel with several neighbours in
        // the band is listed once. The two lists grow together and share their index.
        vu[p] = 1;
        file.push_back(o);
        bordure_.push_back(static_cast<std::int32_t>(o));
        couverture_.push_back(couverture(static_cast<int>(p % static_cast<std::size_t>(w)),
                                         static_cast<int>(p / static_cast<std::size_t>(w))));
    };
    ajoute(départ);
    while (!file.empty()) {
        const std::int64_t o = file.front();
        file.pop_front();
        const std::int64_t p = o / 4;
        const std::int64_t col = p % w;
        const std::int64_t b = p / w;
        for (std::int64_t c2 = col - 1; c2 <= col + 1; ++c2)
            for (std::int64_t b2 = b - 1; b2 <= b + 1; ++b2) {
                const std::int64_t o2 = (c2 + b2 * w) * 4;
                if (o2 < 0 || o2 > dernierOctet_) continue;
                const auto p2 = static_cast<std::size_t>(o2 / 4);
                if (anneau[p2] && !vu[p2] && !masque_[p2]) ajoute(o2);
            }
    }
}

void RoueCalculee::SmoothWheelRim()
{
    if (affichage_.empty()) return;
    const Couleur fond = roue_.Traduit(roue_.Champs().BackColor).value_or(CouleurNoire);
    const int fondCanal[3] = {BleuDe(fond), VertDe(fond), RougeDe(fond)};
    const std::int64_t w = largeur_;
    // Works in place. The first pass reads disc pixels only, so the band's order does not matter
    // there; the next two also read band pixels, some already blended in the same pass, so their
    // result depends on the order of bordure_.
    for (int passe = 0; passe < 3; ++passe) {
        for (std::size_t i = 0; i < bordure_.size(); ++i) {
            const std::int64_t o = bordure_[i];
            const int a = couverture_[i];
            const std::int64_t col = (o / 4) % w;
            const std::int64_t b = (o / 4) / w;
            int somme[3] = {0, 0, 0};
            float n = 0;
            for (std::int64_t c2 = col - 1; c2 <= col + 1; ++c2)
                for (std::int64_t b2 = b - 1; b2 <= b + 1; ++b2) {
                    const std::int64_t o2 = (c2 + b2 * w) * 4;
                    if (!(o2 > 0 && o2 <= dernierOctet_ - 4)) continue;
                    if (passe == 0 && !masque_[static_cast<std::size_t>(o2 / 4)]) continue;
                    const std::uint8_t* octets = &affichage_[static_cast<std::size_t>(o2)];
                    // Diagonal neighbours weigh 1; the pixel itself and its four direct neighbours
                    // weigh 0.7, rounded at each addition. With all nine counted, n is about 7.5.
                    if (c2 != col && b2 != b) {
                        for (int k = 0; k < 3; ++k) somme[k] += octets[k];
                        n += 1;
                    } else {
                        n += 0.7f;
                        for (int k = 0; k < 3; ++k) somme[k] = EntierPair(somme[k] + 0.7 * octets[k]);
                    }
                }
            // In the first pass a band pixel that touches no disc pixel has nothing to average and
            // keeps its colour until the next pass.
            if (n > 0) {
                std::uint8_t* pixel = &affichage_[static_cast<std::size_t>(o)];
                for (int k = 0; k < 3; ++k) {
                    // Coverage 255 gives the neighbours' average, 0 the plain background. With a =
                    // 187, a background of 240 and an average of 100, the channel becomes 64 +
                    // 73.3, stored as 137.
                    const double mélange = (255.0 - a) * fondCanal[k] / 255.0 + (somme[k] / static_cast<double>(n)) * a / 255.0;
                    pixel[k] = static_cast<std::uint8_t>(std::clamp(EntierPair(mélange), 0, 255));
                }
            }
        }
    }
}
