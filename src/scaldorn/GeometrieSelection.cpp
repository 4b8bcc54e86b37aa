/*
 * Computes rectangles, pixel positions, the preview's place and the constrained drag from plain
 * numbers, with no window or stored state. Results that must be whole go through `EntierPair`,
 * while the drag's end point and the preview's place stay fractional.
 */
#include "scaldorn/GeometrieSelection.h"

#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

// A NaN in a gives b, but a NaN in b is returned.
float Min(float a, float b) { return a < b ? a : b; }

float MyAbs(float v) { return std::fabs(v); }

RectangleZone RectangleNormalisé(float x, float y, float& largeur, float& hauteur)
{
    // The far edges need the signed sizes, so they are computed before `largeur` and `hauteur`
    // lose their sign. From x = 300 with a width of -100, the right edge is 200, X becomes 200 and
    // the width 100.
    const float droite = x + largeur;
    const float bas = y + hauteur;
    RectangleZone zone;
    zone.X = EntierPair(Min(x, droite));
    zone.Y = EntierPair(Min(y, bas));
    largeur = MyAbs(largeur);
    hauteur = MyAbs(hauteur);
    zone.Largeur = EntierPair(largeur);
    zone.Hauteur = EntierPair(hauteur);
    return zone;
}

void TwipsToPixel(std::int16_t& x, std::int16_t& y, float twipsParPixelX, float twipsParPixelY)
{
    // A screen of more than 1440 pixels an inch has less than one twip a pixel.
    const float diviseurX = std::max<float>(1, EntierPair(twipsParPixelX));
    const float diviseurY = std::max<float>(1, EntierPair(twipsParPixelY));
    // With 15 twips a pixel, 3000 becomes 200. A divisor of at least 1 keeps the quotient within
    // 16 bits.
    x = EntierPair16(static_cast<float>(x) / diviseurX);
    y = EntierPair16(static_cast<float>(y) / diviseurY);
}

PlaceAperçu AjustementAperçu(const MesuresFenêtreCapture& fenêtre, float r)
{
    const std::int32_t largeurLibre = EntierPair(fenêtre.largeurIntérieure);
    // The same 700 twips are taken off again in `place.haut`; the two must stay equal.
    const std::int32_t hauteurLibre = EntierPair(fenêtre.hauteurIntérieure - fenêtre.hauteurCadre - 700);
    PlaceAperçu place;
    // With 10000 × 5000 free, r = 2 gives 8000 × 4000. At r = 1.25, 8000 would need a height of
    // 6400, so the height is held to 5000 and the width falls to 6250. A square picture takes the
    // other branch.
    if (r > 1) {
        place.ImageWidth = EntierPair(largeurLibre * 0.8);
        place.ImageHeight = EntierPair(place.ImageWidth / static_cast<double>(r));
        if (place.ImageHeight > hauteurLibre) {
            place.ImageHeight = hauteurLibre;
            place.ImageWidth = EntierPair(static_cast<double>(r) * hauteurLibre);
        }
    } else {
        place.ImageHeight = EntierPair(hauteurLibre * 0.8);
        place.ImageWidth = EntierPair(static_cast<double>(r) * place.ImageHeight);
        if (place.ImageWidth > largeurLibre) {
            place.ImageWidth = largeurLibre;
            place.ImageHeight = EntierPair(largeurLibre / static_cast<double>(r));
        }
    }
    place.gauche = (fenêtre.largeurExtérieure - static_cast<float>(place.ImageWidth)) / 2;
    place.haut = (fenêtre.hauteurExtérieure - fenêtre.hauteurCadre - 700 - static_cast<float>(place.ImageHeight)) / 2;
    return place;
}

float RapportPressePapiers(std::string_view largeur, std::string_view hauteur)
{
    // 210 by 297 gives about 1.414. A width of 0 gives an infinity or a NaN, which
    // `ContrainteProportionnelle` treats as no proportion.
    return static_cast<float>(LitNombre(hauteur)) / static_cast<float>(LitNombre(largeur));
}

PointDeplacement ContrainteProportionnelle(float debutX, float debutY, float X, float Y, float r,
                                           int sélectionProportionnelle)
{
    PointDeplacement point{X, Y, std::nullopt, std::nullopt};
    // Only a checked box (1) constrains, not a greyed one (2). A clipboard size of 0 or not a
    // number gives no proportion: the drag is free.
    if (sélectionProportionnelle != 1 || !std::isfinite(r) || !(r > 0)) return point;
    // From (100, 100) to (200, 50) with r = 1.5, the horizontal move of 100 drives and Y becomes
    // 250, below the start although the pointer went up. Equal moves let the horizontal one drive.
    const float dx = MyAbs(X - debutX);
    const float dy = MyAbs(Y - debutY);
    if (dy > dx)
        point.X = debutX + (Y - debutY) / r;
    else
        point.Y = debutY + (X - debutX) * r;
    point.curseurX = EntierPair(point.X);
    point.curseurY = EntierPair(point.Y);
    return point;
}
