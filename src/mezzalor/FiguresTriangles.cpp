// The module FiguresTriangles: the sketches beside the two triangle sheets.
#include "mezzalor/FiguresTriangles.h"

#include "mezzalor/ResolutionTriangles.h"
#include "tessivar/PictureTexte.h"

#include <cmath>

namespace {

// A Couleur keeps red in its low byte and blue in its high one: 16711680 is 0xFF0000, 65280 is
// 0x00FF00.
constexpr Couleur Bleu = 16711680;
constexpr Couleur Rouge = 255;
constexpr Couleur Vert = 65280;

// Testing the computed points catches in one place an infinite or NaN input, a division by zero
// and an overflow.
bool Fini(const SommetsTriangle& s)
{
    for (const PointSurface& p : {s.A, s.B, s.C})
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

std::optional<SommetsTriangle> SiFini(const SommetsTriangle& s)
{
    if (!Fini(s)) return std::nullopt;
    return s;
}

struct Lettre {
    const char* texte;
    PointSurface position;
    Couleur couleur;
};

void Trace(Surface& p, const SommetsTriangle& s, bool angleDroit, const Lettre (&lettres)[6])
{
    p.Line(s.B.x, s.B.y, s.C.x, s.C.y, Bleu);
    p.Line(s.C.x, s.C.y, s.A.x, s.A.y, Rouge);
    p.Line(s.A.x, s.A.y, s.B.x, s.B.y, Vert);
    if (angleDroit) {
        // Two strokes that close a square of 150 twips on the corner C, which both figures fix at
        // (500, 2000).
        p.Line(500, 1850, 650, 1850, CouleurNoire);
        p.Line(650, 1850, 650, 2000, CouleurNoire);
    }
    StylePolice style;
    style.Taille = 8;
    style.Gras = true;
    style.Italique = true;
    style.NomPolice = "Arial";
    for (const Lettre& l : lettres) {
        p.CurrentX(l.position.x);
        p.CurrentY(l.position.y);
        p.ForeColor(l.couleur);
        ÉcrireTextePicture(p, l.texte, style);
    }
}

}  // namespace

std::optional<SommetsTriangle> SommetsAngleDroit(double a, double b)
{
    SommetsTriangle s;
    s.C = {500, 2000};
    if (a > b) {
        s.B = {500, 300};
        // Both legs share the scale 1700 / a. With a = 4 and b = 3 it is 425, so A lies at x = 500
        // + 1275 = 1775.
        s.A = {500 + b * (1700 / a), 2000};
    } else {
        // Equal legs come here too. As a is not above b, b = 0 leaves no leg to scale by.
        if (b == 0) return std::nullopt;
        s.A = {2000, 2000};
        // With a = 3 and b = 4 the scale is 375, so B lies at y = 2000 - 1125 = 875.
        s.B = {500, 2000 - a * (1500 / b)};
    }
    return SiFini(s);
}

std::optional<SommetsTriangle> SommetsAigu(double a, double b, double angleC)
{
    if (b == 0) return std::nullopt;
    const double C = angleC * PiTriangles / 180;
    // The horizontal reach of side a from C, at the scale that makes b 1700 twips long (500 to
    // 2200). With a = b = 2 and C = 60°, e = 2 * 0.5 * 850 = 850, and B lies at x = 1350, about
    // 1472 twips above C.
    const double e = a * std::cos(C) * 1700 / b;
    SommetsTriangle s;
    s.C = {500, 2000};
    s.A = {2200, 2000};
    s.B = {500 + e, 2000 - e * std::tan(C)};
    return SiFini(s);
}

bool FigureAngleDroit(Surface& picture, double a, double b)
{
    // The vertices are found before Cls, so a refused figure does not wipe the sketch already
    // shown.
    const std::optional<SommetsTriangle> s = SommetsAngleDroit(a, b);
    if (!s) return false;
    const double xA = s->A.x, yB = s->B.y;
    picture.Cls();
    Trace(picture, *s, true,
          {{"B", {350, yB - 150}, Rouge},
           {"C", {350, 2000}, Vert},
           {"A", {xA, 2000}, Bleu},
           {"a", {350, (2000 + yB) / 2 - 50}, Bleu},
           {"b", {(500 + xA) / 2, 2000}, Rouge},
           {"c", {(500 + xA) / 2, (2000 + yB) / 2 - 200}, Vert}});
    return true;
}

bool FigureAigu(Surface& picture, double a, double b, double angleC)
{
    const std::optional<SommetsTriangle> s = SommetsAigu(a, b, angleC);
    if (!s) return false;
    // Side letters start from the midpoint of their side, then shift clear of the line; that of b
    // is constant, (500 + 2200) / 2 = 1350.
    const double xB = s->B.x, yB = s->B.y;
    picture.Cls();
    Trace(picture, *s, false,
          {{"B", {xB - 150, yB - 150}, Rouge},
           {"C", {350, 2000}, Vert},
           {"A", {2200, 2000}, Bleu},
           {"a", {(xB + 500) / 2 - 150, (yB + 2000) / 2 - 150}, Bleu},
           {"b", {1350, 2000}, Rouge},
           {"c", {(xB + 2200) / 2 + 100, (yB + 2000) / 2}, Vert}});
    return true;
}
