#include "editor/DessinPieces.h"

#include "editor/CadreCellule.h"

#include <array>
#include <initializer_list>

namespace {

constexpr Couleur GrisGrille = 14737632;  // E0E0E0, the outline of every cell

// The rectangle of a window cell and the offsets of its pipe lines, in centimetres.
struct Cellule : CadreCellule {
    using CadreCellule::CadreCellule;
    double XA() const { return 0.8 * L - E; }  // supply of a vertical run
    double XR() const { return 0.8 * L + E; }  // return of a vertical run
    double YA() const { return 0.8 * H - E; }  // supply of a horizontal run
    double YR() const { return 0.8 * H + E; }  // return of a horizontal run
};

// One line, its ends given as offsets from the cell's corner.
struct Segment {
    Couleur couleur;
    double dx1, dy1, dx2, dy2;
};

void Trace(Surface& s, const Cellule& c, std::initializer_list<Segment> segments)
{
    for (const Segment& g : segments) {
        s.Line(Simple(c.x0 + g.dx1), Simple(c.y0 + g.dy1), Simple(c.x0 + g.dx2), Simple(c.y0 + g.dy2), g.couleur);
    }
}

// The pipe pairs of the straight pipes, elbows, tees and the cross: each piece is made of these
// pieces of run, each a supply line then its return line.
enum class Tronçon {
    Horizontal,     // across the cell, left to right
    Vertical,       // through the cell, bottom to top
    VersGauche,     // from the left edge to the vertical run
    VersDroite,     // from the vertical run to the right edge
    VersHaut,       // from the horizontal run up to the top edge
    VersBas,        // from the horizontal run down to the bottom edge
    DepuisLeBas,    // from the bottom edge up to the horizontal run
};

void TraceTronçon(Surface& s, const Cellule& c, Tronçon t)
{
    const double XA = c.XA(), XR = c.XR(), YA = c.YA(), YR = c.YR(), L = c.L, H = c.H;
    switch (t) {
    case Tronçon::Horizontal:
        Trace(s, c, {{CouleurRouge, 0, YA, L, YA}, {CouleurBleue, 0, YR, L, YR}});
        break;
    case Tronçon::Vertical:
        Trace(s, c, {{CouleurRouge, XA, H, XA, 0}, {CouleurBleue, XR, H, XR, 0}});
        break;
    case Tronçon::VersGauche:
        Trace(s, c, {{CouleurRouge, 0, YA, XA, YA}, {CouleurBleue, 0, YR, XR, YR}});
        break;
    case Tronçon::VersDroite:
        Trace(s, c, {{CouleurRouge, XA, YA, L, YA}, {CouleurBleue, XR, YR, L, YR}});
        break;
    case Tronçon::VersHaut:
        Trace(s, c, {{CouleurRouge, XA, YA, XA, 0}, {CouleurBleue, XR, YR, XR, 0}});
        break;
    case Tronçon::VersBas:
        Trace(s, c, {{CouleurRouge, XA, YA, XA, H}, {CouleurBleue, XR, YR, XR, H}});
        break;
    case Tronçon::DepuisLeBas:
        Trace(s, c, {{CouleurRouge, XA, H, XA, YA}, {CouleurBleue, XR, H, XR, YR}});
        break;
    }
}

// A pipe piece: its runs EpaisseurTrait pixels wide, then the line width back to 1.
void Canalisation(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre,
                  std::initializer_list<Tronçon> tronçons)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    s.DrawWidth(v.EpaisseurTrait);
    for (const Tronçon t : tronçons) {
        TraceTronçon(s, c, t);
    }
    s.DrawWidth(1);
}

// The radiator's box, four red lines in the line width in force: top, bottom, left, right edges.
void CorpsRadiateur(Surface& s, const Cellule& c, double droite)
{
    const double gauche = 0.25 * c.L, haut = 0.3 * c.H - c.E, bas = 0.82 * c.H - c.E;
    Trace(s, c,
          {{CouleurRouge, gauche, haut, droite, haut},
           {CouleurRouge, gauche, bas, droite, bas},
           {CouleurRouge, gauche, haut, gauche, bas},
           {CouleurRouge, droite, haut, droite, bas}});
}

// A radiator: its box, then its connections EpaisseurTrait pixels wide, then the width back to 1.
void Radiateur(Surface& s, const VariablesCommunes& v, const Cellule& c, double droite,
               std::initializer_list<Segment> raccordements)
{
    CorpsRadiateur(s, c, droite);
    s.DrawWidth(v.EpaisseurTrait);
    Trace(s, c, raccordements);
    s.DrawWidth(1);
}

using Dessinateur = void (*)(Surface&, const VariablesCommunes&, int, int);

// The drawer of each piece, by piece number; entry 0 is the empty cell.
constexpr std::array<Dessinateur, NombrePièces + 1> Dessinateurs = {
    nullptr,
    DeuxTubesHorizontaux,
    DeuxTubesVerticaux,
    CoudesVersHautDroit,
    CoudesVersHautGauche,
    CoudesVersBasDroit,
    CoudesVersBasGauche,
    DeuxTubesVerticauxPiquagesDroit,
    DeuxTubesVerticauxPiquagesGauche,
    DeuxTubesVerticauxCroix,
    DeuxTubesHorizontauxPiquagesHaut,
    DeuxTubesHorizontauxPiquagesBas,
    RadiateurGauche,
    RadiateurDroit,
    RadiateurHaut,
    RadiateurBas,
    DeuxTubesVerticauxOrigine,
};

}  // namespace

void ChercheDessin(Surface& s, const VariablesCommunes& v, int colonneGrille, int ligneGrille, int colonneFenêtre,
                   int ligneFenêtre)
{
    const auto numéro = static_cast<std::size_t>(NuméroPièce(v.Dessin(colonneGrille, ligneGrille)));
    if (numéro < Dessinateurs.size() && Dessinateurs[numéro] != nullptr) {
        Dessinateurs[numéro](s, v, colonneFenêtre, ligneFenêtre);
    }
}

void CelluleVideBlanche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    const double x1 = Simple(c.x0), y1 = Simple(c.y0), x2 = Simple(c.x0 + c.L), y2 = Simple(c.y0 + c.H);
    s.Line(x1, y1, x2, y2, CouleurSystèmeFenêtre, FormeLigne::BoîtePleine);
    s.Line(x1, y1, x2, y2, GrisGrille, FormeLigne::Boîte);
}

void CelluleVideSélection(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    s.Line(Simple(c.x0), Simple(c.y0), Simple(c.x0 + c.L), Simple(c.y0 + c.H), v.CouleurCurseur,
           FormeLigne::BoîtePleine);
}

void DeuxTubesHorizontaux(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::Horizontal});
}

void DeuxTubesVerticaux(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::Vertical});
}

void CoudesVersHautDroit(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::VersGauche, Tronçon::VersHaut});
}

void CoudesVersHautGauche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::VersDroite, Tronçon::VersHaut});
}

void CoudesVersBasDroit(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::VersGauche, Tronçon::VersBas});
}

void CoudesVersBasGauche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::VersDroite, Tronçon::DepuisLeBas});
}

void DeuxTubesVerticauxPiquagesDroit(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::VersGauche, Tronçon::Vertical});
}

void DeuxTubesVerticauxPiquagesGauche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::VersDroite, Tronçon::Vertical});
}

void DeuxTubesVerticauxCroix(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    // The vertical run drawn last lies over the horizontal one.
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::Horizontal, Tronçon::Vertical});
}

void DeuxTubesHorizontauxPiquagesHaut(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::Horizontal, Tronçon::VersHaut});
}

void DeuxTubesHorizontauxPiquagesBas(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    Canalisation(s, v, colonneFenêtre, ligneFenêtre, {Tronçon::Horizontal, Tronçon::DepuisLeBas});
}

// The radiator left of its pipe: supply in high on the right, return out low on the left and
// back under the box to the pipe on the right edge.
void RadiateurGauche(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    const double L = c.L, H = c.H, E = c.E, YA = c.YA(), YR = c.YR();
    Radiateur(s, v, c, 0.75 * L,
              {{CouleurRouge, 0.75 * L, 0.35 * H - E, 0.9 * L, 0.35 * H - E},
               {CouleurRouge, 0.9 * L, 0.35 * H - E, 0.9 * L, YA},
               {CouleurBleue, 0.1 * L, 0.75 * H - E, 0.25 * L, 0.75 * H - E},
               {CouleurBleue, 0.1 * L, 0.75 * H - E, 0.1 * L, YR},
               {CouleurRouge, 0.9 * L, YA, L, YA},
               {CouleurBleue, 0.1 * L, YR, L, YR}});
}

// The radiator right of its pipe: supply in high on the left, return out low on the right and
// back under the box to the pipe on the left edge.
void RadiateurDroit(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    const double L = c.L, H = c.H, E = c.E, YA = c.YA(), YR = c.YR();
    Radiateur(s, v, c, 0.75 * L,
              {{CouleurRouge, 0.1 * L, 0.35 * H - E, 0.25 * L, 0.35 * H - E},
               {CouleurRouge, 0.1 * L, 0.35 * H - E, 0.1 * L, YA},
               {CouleurRouge, 0, YA, 0.1 * L, YA},
               {CouleurBleue, 0.75 * L, 0.75 * H - E, 0.9 * L, 0.75 * H - E},
               {CouleurBleue, 0.9 * L, 0.75 * H - E, 0.9 * L, YR},
               {CouleurBleue, 0, YR, 0.9 * L, YR}});
}

// The radiator above its pipe: the return leaves low on the right down to its riser, the supply
// enters high on the left, runs down the left and under the box to the supply riser.
void RadiateurHaut(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    const double L = c.L, H = c.H, E = c.E, XA = c.XA(), XR = c.XR();
    Radiateur(s, v, c, 0.65 * L,
              {{CouleurBleue, 0.65 * L, 0.75 * H - E, XR, 0.75 * H - E},
               {CouleurBleue, XR, 0.75 * H - E, XR, H},
               {CouleurRouge, 0.15 * L, 0.3 * H, 0.25 * L, 0.3 * H},
               {CouleurRouge, 0.15 * L, 0.3 * H, 0.15 * L, 0.82 * H},
               {CouleurRouge, 0.15 * L, 0.82 * H, XA, 0.82 * H},
               {CouleurRouge, XA, 0.82 * H, XA, H}});
}

// The radiator below its pipe: supply and return both leave on the right and rise to the top
// edge. The risers end on the top edge itself (0.05 × H − E, E being H / 20), whatever the zoom
// has made of the two values.
void RadiateurBas(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    const double L = c.L, H = c.H, E = c.E, XA = c.XA(), XR = c.XR();
    constexpr double BordHaut = 0;
    Radiateur(s, v, c, 0.65 * L,
              {{CouleurBleue, 0.65 * L, 0.75 * H - E, XR, 0.75 * H - E},
               {CouleurBleue, XR, 0.75 * H - E, XR, BordHaut},
               {CouleurRouge, 0.65 * L, 0.35 * H - E, XA, 0.35 * H - E},
               {CouleurRouge, XA, 0.35 * H - E, XA, BordHaut}});
}

// The origin, the heat source: a vertical run with, on its supply line, a circle enclosing a
// triangle pointing up (the pump). The supply stops at the circle; the return leaves a gap level
// with it.
void DeuxTubesVerticauxOrigine(Surface& s, const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    const double H = c.H, XA = c.XA(), XR = c.XR();
    const double R = c.L / 8;
    const double yC = 0.4 * H;
    // The circle sits a fixed 0.0125 cm left of the supply line, whatever the zoom.
    s.Circle(Simple(c.x0 + XA - 0.0125), Simple(c.y0 + yC), Simple(R), CouleurRouge);
    Trace(s, c,
          {{CouleurRouge, XA, yC - R, XA - 0.8 * R, yC + 0.52 * R},
           {CouleurRouge, XA, yC - R, XA + 0.8 * R, yC + 0.52 * R},
           {CouleurRouge, XA - 0.8 * R, yC + 0.52 * R, XA + 0.8 * R, yC + 0.52 * R}});
    s.DrawWidth(v.EpaisseurTrait);
    Trace(s, c,
          {{CouleurRouge, XA, H, XA, yC + R},
           {CouleurRouge, XA, yC - R, XA, 0},
           {CouleurBleue, XR, H, XR, yC + R / 2},
           {CouleurBleue, XR, yC - R / 2, XR, 0}});
    s.DrawWidth(1);
}
