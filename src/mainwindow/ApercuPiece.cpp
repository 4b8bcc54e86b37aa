/*
 * Draws one piece enlarged, from fixed coordinates in centimetres with y growing downward. A
 * radiator is recognised first and drawn as a number in a box; a pipe piece is looked up in a
 * constant table whose row gives its numbers and its supply and return lines. The numbers are
 * drawn while the pen is thin, and the pen is widened only for the runs, so the order of the
 * surface calls matters.
 */
#include "mainwindow/ApercuPiece.h"

#include "shared/EcritTexte.h"

#include <array>
#include <optional>
#include <vector>

namespace {

struct NuméroTube {
    const char* texte;
    double x, y;    // top-left corner of the number
    double cx, cy;  // centre of its circle
};

struct Segment {
    double x1, y1, x2, y2;
};

// The numbers of the branches of the tees and the cross sit at fixed places.
constexpr NuméroTube N1{"1", 1.85, 0.03, 1.95, 0.25};
constexpr NuméroTube N2{"2", 2.22, 1.3, 2.3, 1.55};
constexpr NuméroTube N3{"3", 0.82, 2.05, 0.92, 2.25};
constexpr NuméroTube N4{"4", 0.2, 0.35, 0.3, 0.55};

constexpr NuméroTube NuméroCoude{"1", 0.55, 1.5, 0.65, 1.75};

// A pipe piece: its numbers, then its runs as two pairs of supply and return lines (a straight
// pipe has one pair).
struct AperçuCanalisation {
    Pièce pièce;
    std::vector<NuméroTube> numéros;
    std::vector<Segment> aller;   // red
    std::vector<Segment> retour;  // blue, one for each supply line
};

// Built on the first call and shared by the later ones. A new pipe piece needs the array size
// raised along with its row.
const std::array<AperçuCanalisation, 11>& Canalisations()
{
    // The two lines of a pair run 0.4 cm apart, and those of an elbow stop where they meet. For
    // CoudesVersBasDroit the supply goes from (0, 1.25) to (1.25, 1.25) and down to (1.25, 2.9),
    // while the return takes the outer corner at (1.65, 0.85).
    static const std::array<AperçuCanalisation, 11> table = {{
        {Pièce::TubesHorizontaux, {{"1", 1.15, 0.55, 1.25, 0.75}}, {{0, 1.25, 2.9, 1.25}}, {{0, 1.65, 2.9, 1.65}}},
        {Pièce::TubesVerticaux, {{"1", 0.55, 1.15, 0.65, 1.35}}, {{1.25, 0, 1.25, 2.9}}, {{1.65, 0, 1.65, 2.9}}},
        {Pièce::CoudesVersBasDroit,
         {NuméroCoude},
         {{1.25, 1.25, 1.25, 2.9}, {0, 1.25, 1.25, 1.25}},
         {{1.65, 0.85, 1.65, 2.9}, {0, 0.85, 1.65, 0.85}}},
        {Pièce::CoudesVersHautDroit,
         {NuméroCoude},
         {{0, 0.85, 1.25, 0.85}, {1.25, 0, 1.25, 0.85}},
         {{0, 1.25, 1.65, 1.25}, {1.65, 0, 1.65, 1.25}}},
        {Pièce::CoudesVersHautGauche,
         {NuméroCoude},
         {{2.9, 0.85, 1.25, 0.85}, {1.25, 0, 1.25, 0.85}},
         {{2.9, 1.25, 1.65, 1.25}, {1.65, 0, 1.65, 1.25}}},
        {Pièce::CoudesVersBasGauche,
         {NuméroCoude},
         {{1.25, 0.85, 1.25, 2.9}, {2.9, 0.85, 1.25, 0.85}},
         {{1.65, 1.25, 1.65, 2.9}, {2.9, 1.25, 1.65, 1.25}}},
        {Pièce::DeuxTubesVerticauxPiquagesGauche,
         {N1, N2, N3},
         {{1.25, 0, 1.25, 2.9}, {2.9, 0.85, 1.25, 0.85}},
         {{1.65, 0, 1.65, 2.9}, {2.9, 1.25, 1.65, 1.25}}},
        {Pièce::DeuxTubesVerticauxPiquagesDroit,
         {N1, N4, N3},
         {{1.25, 0, 1.25, 2.9}, {0, 0.85, 1.25, 0.85}},
         {{1.65, 0, 1.65, 2.9}, {0, 1.25, 1.65, 1.25}}},
        {Pièce::DeuxTubesHorizontauxPiquagesBas,
         {N2, N4, N3},
         {{1.25, 0.85, 1.25, 2.9}, {0, 0.85, 2.9, 0.85}},
         {{1.65, 1.25, 1.65, 2.9}, {0, 1.25, 2.9, 1.25}}},
        {Pièce::DeuxTubesHorizontauxPiquagesHaut,
         {N2, N4, N1},
         {{1.25, 0.85, 1.25, 0}, {0, 0.85, 2.9, 0.85}},
         {{1.65, 1.25, 1.65, 0}, {0, 1.25, 2.9, 1.25}}},
        {Pièce::DeuxTubesVerticauxCroix,
         {N2, N4, N1, N3},
         {{1.25, 2.9, 1.25, 0}, {0, 0.85, 2.9, 0.85}},
         {{1.65, 2.9, 1.65, 0}, {0, 1.25, 2.9, 1.25}}},
    }};
    return table;
}

// The number of a radiator: the tube toward its neighbour.
std::optional<const char*> NuméroRadiateur(Pièce pièce)
{
    // The number is that of the side opposite to the one in the piece's name: RadiateurHaut is
    // connected at its bottom, hence 3. An empty result sends the caller on to the pipe table.
    switch (pièce) {
    case Pièce::RadiateurHaut: return "3";
    case Pièce::RadiateurBas: return "1";
    case Pièce::RadiateurGauche: return "2";
    case Pièce::RadiateurDroit: return "4";
    default: return std::nullopt;
    }
}

// The circle takes the surface's current pen width and fill style, so the caller must set a thin
// pen and a transparent fill first; a filled circle would cover the digit drawn before it.
void DessineNuméro(Surface& s, const NuméroTube& n)
{
    EcritTexteIncliné(s, n.texte, "Arial", 12, false, false, false, 0, n.x, n.y, 0, 0, CouleurNoire, CouleurBlanche,
                      false, CouleurNoire);
    s.Circle(n.cx, n.cy, 0.3, CouleurNoire);
}

}  // namespace

bool ApercuDessinePièce(Pièce pièce)
{
    // The piece's number is turned back into a piece, so a value outside the known pieces gives
    // false.
    return pièce != Pièce::DeuxTubesVerticauxOrigine && PièceDeNuméro(NuméroPièce(pièce)).has_value();
}

void DessineApercuPièce(Surface& s, Pièce pièce, Couleur fond, int épaisseurTrait)
{
    s.BackColor(fond);
    s.Cls();
    s.DrawWidth(1);
    s.FillStyle(StyleRemplissage::Transparent);

    if (const auto numéro = NuméroRadiateur(pièce)) {
        DessineNuméro(s, {*numéro, 1.25, 1.05, 1.35, 1.25});
        s.DrawWidth(épaisseurTrait);
        s.Line(0.6, 0.5, 2.0, 2.0, CouleurRouge, FormeLigne::Boîte);
        return;
    }
    for (const AperçuCanalisation& a : Canalisations()) {
        if (a.pièce != pièce) {
            continue;
        }
        for (const NuméroTube& n : a.numéros) {
            DessineNuméro(s, n);
        }
        s.DrawWidth(épaisseurTrait);
        // One index serves both lists, so a table row must hold as many return lines as supply
        // lines. Later pairs are drawn over earlier ones: in DeuxTubesVerticauxPiquagesGauche the
        // red branch at y 0.85 crosses over the blue vertical at x 1.65.
        for (std::size_t k = 0; k < a.aller.size(); ++k) {
            s.Line(a.aller[k].x1, a.aller[k].y1, a.aller[k].x2, a.aller[k].y2, CouleurRouge);
            s.Line(a.retour[k].x1, a.retour[k].y1, a.retour[k].x2, a.retour[k].y2, CouleurBleue);
        }
        return;
    }
}
