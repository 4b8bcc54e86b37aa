#include "shared/EcritTexte.h"

#include "socle/Nombres.h"

#include <vector>

namespace {

// The corners of the frame: a rectangle the size of the text in the surface's own font, one twip
// wider on each side, turned with the text and centred on (x, y). The surface turns the text's
// box in device pixels, whatever the direction of its axes; that box is then moved so that its
// centre is (x, y).
std::vector<PointSurface> CoinsDuCadre(const Surface& s, const std::string& texte, double angle, double x, double y)
{
    TexteIncliné sonde;
    sonde.texte = texte;
    sonde.police = s.Font();
    sonde.angle = angle;
    sonde.x = x;
    sonde.y = y;
    sonde.cadre = CadreTexte{CouleurBlanche, CouleurNoire, s.LargeurDepuisPixels(1.0 / s.TwipsParPixelX()),
                             s.HauteurDepuisPixels(1.0 / s.TwipsParPixelY())};
    std::vector<PointSurface> coins = s.CoinsCadre(sonde);
    const double dx = x - (coins[0].x + coins[2].x) / 2;
    const double dy = y - (coins[0].y + coins[2].y) / 2;
    for (PointSurface& p : coins) {
        p.x += dx;
        p.y += dy;
    }
    return coins;
}

}  // namespace

void EcritTexteIncliné(Surface& s, const std::string& texte, const std::string& police, std::int16_t taille, bool gras,
                       bool italique, bool souligné, double angle, double x, double y, double margeX, double margeY,
                       Couleur couleurTexte, Couleur couleurFond, bool encadré, Couleur couleurCadre)
{
    TexteIncliné t;
    t.texte = texte;
    t.police = Police{police, static_cast<double>(taille), gras, italique, souligné};
    t.angle = EntierPair(angle * 10) / 10.0;
    t.couleur = couleurTexte;
    s.ForeColor(couleurTexte);

    t.x = x;
    t.y = y;
    if (x == 0 && y == 0) {
        t.x = s.CurrentX();
        t.y = s.CurrentY();
    }

    if (margeX > 0 && margeY > 0 && encadré) {
        s.Polygone(CoinsDuCadre(s, texte, t.angle, t.x, t.y), couleurFond, couleurCadre);
        // The text centred in the frame, measured as the frame was.
        const double largeur = s.TextWidth(texte);
        const double hauteur = s.TextHeight(texte);
        if (t.angle == 0) {
            t.x -= largeur / 2;
            t.y -= hauteur / 2;
        } else if (t.angle == 90) {
            t.x -= hauteur / 2;
            t.y += largeur / 2;
        }
    }

    s.CurrentX(t.x);
    s.CurrentY(t.y);
    s.Écrit(t);
}

std::int32_t TwipsToPixelX(const Surface& s, double twips) { return EntierPair(twips / s.TwipsParPixelX()); }

std::int32_t TwipsToPixelY(const Surface& s, double twips) { return EntierPair(twips / s.TwipsParPixelY()); }
