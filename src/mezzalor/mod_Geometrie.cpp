// The module mod_Géométrie. Each `float` below is a quantity stored in single precision; the
// right-hand sides are computed in double.
#include "mezzalor/mod_Geometrie.h"

#include <cmath>

namespace {

// Finds nearest points, intersections and common tangents by rounding each intermediate quantity
// to single precision and widening it again for the next expression. The routines build on one
// another: the segment and circle case filters its points through the nearest-point routine, and
// the tangents come from intersecting two auxiliary circles. Outputs passed by reference have
// their `Valide` flags cleared first, so an early return means no point. Removing a rounding step
// can change which branch an exact comparison takes.
float Simple(double x) { return static_cast<float>(x); }
double D(float x) { return static_cast<double>(x); }

}  // namespace

float AngleVecteur(float dx, float dy)
{
    // The arctangent covers only half a turn, so the left half is reached by taking π off: (−1, 1)
    // gives −π/4 − π = −5π/4, the same direction as 3π/4. Results therefore run from −3π/2 to π/2,
    // which suits sines and cosines but not a direct comparison of angles.
    if (dx != 0) {
        const double θ = std::atan(D(dy) / D(dx));
        return Simple(dx < 0 ? θ - PiGéométrie : θ);
    }
    return Simple(dy > 0 ? DemiPiGéométrie : -DemiPiGéométrie);
}

VecteurPlan VecteurDeuxPoints(const PointPlan& P1, const PointPlan& P2)
{
    VecteurPlan v;
    v.Début = P1;
    v.Fin = P2;
    const float dx = Simple(D(P2.X) - D(P1.X));
    const float dy = Simple(D(P2.Y) - D(P1.Y));
    v.Angle = AngleVecteur(dx, dy);
    return v;
}

float DistancePointXY(const PointPlan& P, float x, float y)
{
    const float dy = Simple(D(y) - D(P.Y));
    const float dx = Simple(D(x) - D(P.X));
    return Simple(std::sqrt(D(dy) * D(dy) + D(dx) * D(dx)));
}

float DistancePoints(const PointPlan& P1, const PointPlan& P2) { return DistancePointXY(P1, P2.X, P2.Y); }

float LongueurSegment(const SegmentPlan& S) { return DistancePoints(S.Début, S.Fin); }

PointPlan PointLePlusProcheSegment(const PointPlan& P, const SegmentPlan& S)
{
    const PointPlan& A = S.Début;
    const PointPlan& B = S.Fin;
    const float L = LongueurSegment(S);
    // Keeps the division by L² below away from zero.
    if (L < 0.000001f) return {0, 0, false};
    const float abx = Simple(D(B.X) - D(A.X));
    const float aby = Simple(D(B.Y) - D(A.Y));
    const float apx = Simple(D(P.X) - D(A.X));
    const float apy = Simple(D(P.Y) - D(A.Y));
    const float numérateur = Simple(D(apy) * D(aby) + D(apx) * D(abx));
    const float t = Simple(D(numérateur) / (D(L) * D(L)));
    // For A (0, 0), B (10, 0) and P (3, 4): t = 30 ÷ 100 = 0.3, giving (3, 0). A point at the very
    // start of the segment falls below the lower bound and gets A itself, while t = 1 still counts
    // as inside.
    if (t >= 0.00001f && t <= 1.0f)
        return {Simple(D(A.X) + D(t) * D(abx)), Simple(D(A.Y) + D(t) * D(aby)), true};
    // The end keeps its own flag. `IntersectionSegmentCercle` reads that flag as "on the segment",
    // so its filter depends on ends stored with a false one.
    return DistancePoints(P, A) < DistancePoints(P, B) ? A : B;
}

void IntersectionSegmentCercle(const CerclePlan& C, const SegmentPlan& S, PointPlan& I1, PointPlan& I2)
{
    const PointPlan& A = S.Début;
    const double cx = C.Centre.X;
    const double cy = C.Centre.Y;
    const double r = C.Rayon;
    I1.Valide = false;
    I2.Valide = false;
    const float dx = Simple(D(S.Fin.X) - D(A.X));
    const float dy = Simple(D(S.Fin.Y) - D(A.Y));
    const float a = Simple(D(dx) * D(dx) + D(dy) * D(dy));
    // A segment of no length has no direction, and a divides the roots below.
    if (a == 0) return;
    const float acx = Simple(D(A.X) - cx);
    const float acy = Simple(D(A.Y) - cy);
    // Putting A + t·(dx, dy) into the circle's equation gives a·t² + b·t + c = 0. For centre (5,
    // 0), radius 3 and the segment (0, 0) to (10, 0): a = 100, b = −100, c = 16, Δ = 3600, so t is
    // 0.8 and 0.2 and the points are (8, 0) and (2, 0).
    const float b = Simple(2 * (D(acx) * D(dx) + D(acy) * D(dy)));
    const float c = Simple(cy * cy + cx * cx + D(A.X) * D(A.X) + D(A.Y) * D(A.Y) - 2 * (cy * D(A.Y) + cx * D(A.X)) -
                           r * r);
    const float Δ = Simple(D(b) * D(b) - 4 * D(a) * D(c));
    if (Δ < 0) return;
    if (Δ == 0) {
        const float t = Simple(-D(b) / (2 * D(a)));
        I1 = {Simple(D(A.X) + D(t) * D(dx)), Simple(D(A.Y) + D(t) * D(dy)), true};
    } else {
        const double racine = std::sqrt(D(Δ));
        const float t1 = Simple((-D(b) + racine) / (2 * D(a)));
        const float t2 = Simple((-D(b) - racine) / (2 * D(a)));
        I1 = {Simple(D(A.X) + D(t1) * D(dx)), Simple(D(A.Y) + D(t1) * D(dy)), true};
        I2 = {Simple(D(A.X) + D(t2) * D(dx)), Simple(D(A.Y) + D(t2) * D(dy)), true};
    }
    // Only the points that lie on the segment count.
    if (!PointLePlusProcheSegment(I1, S).Valide) I1.Valide = false;
    // After a tangency I2 was never computed; its flag is already false and stays so.
    if (!PointLePlusProcheSegment(I2, S).Valide) I2.Valide = false;
}

void IntersectionCercles(const CerclePlan& C1, const CerclePlan& C2, PointPlan& I1, PointPlan& I2)
{
    const double x1 = C1.Centre.X, y1 = C1.Centre.Y, r1 = C1.Rayon;
    const double x2 = C2.Centre.X, y2 = C2.Centre.Y, r2 = C2.Rayon;
    const float d = DistancePoints(C1.Centre, C2.Centre);
    const float s = Simple(r1 + r2);
    const float e = Simple(std::fabs(r1 - r2));
    I1.Valide = false;
    I2.Valide = false;
    // The last test catches identical circles, where d and e are both 0 and neither comparison
    // fires; without it the next line would divide by 0.
    if (d > s || d < e || (d == 0 && r1 == r2)) return;
    // a runs from C1's centre along the centre line to the common chord, and h is half that chord.
    // Two radii of 5 with centres (0, 0) and (6, 0) give a = 3, h = 4 and the points (3, −4) and
    // (3, 4).
    const float a = Simple((r1 * r1 - r2 * r2 + D(d) * D(d)) / (2 * D(d)));
    // At a tangency the square can round a hair below 0: the point is then on the centre line.
    const float h = Simple(std::sqrt(std::fmax(0.0, r1 * r1 - D(a) * D(a))));
    const float dx = Simple(x2 - x1);
    const float dy = Simple(y2 - y1);
    const PointPlan P{Simple(x1 + D(dx) * D(a) / D(d)), Simple(y1 + D(dy) * D(a) / D(d)), false};
    if (s == d) {
        I1 = {P.X, P.Y, true};
        return;
    }
    const float k = Simple(D(h) / D(d));
    I1 = {Simple(D(P.X) + D(k) * D(dy)), Simple(D(P.Y) - D(k) * D(dx)), true};
    I2 = {Simple(D(P.X) - D(k) * D(dy)), Simple(D(P.Y) + D(k) * D(dx)), true};
}

void TangentesCercles(const CerclePlan& C1, const CerclePlan& C2, VecteurPlan& T1, VecteurPlan& T2)
{
    T1.Début.Valide = false;
    T1.Fin.Valide = false;
    T2.Début.Valide = false;
    T2.Fin.Valide = false;

    // Every point of the middle circle sees the two centres at a right angle.
    CerclePlan M;
    M.Centre = {Simple((D(C1.Centre.X) + D(C2.Centre.X)) * 0.5), Simple((D(C1.Centre.Y) + D(C2.Centre.Y)) * 0.5),
                false};
    M.Rayon = Simple(D(DistancePoints(C1.Centre, C2.Centre)) * 0.5);

    // The auxiliary circle on the larger circle's centre, of the difference of the radii; O is
    // the centre of the smaller circle, r its radius.
    const float dr = Simple(D(C1.Rayon) - D(C2.Rayon));
    CerclePlan K;
    PointPlan O;
    float r = 0;
    if (dr > 0) {
        K = {C1.Centre, dr};
        O = C2.Centre;
        r = C2.Rayon;
    } else {
        // The sign is turned so that K's radius is not negative. Equal radii come here too, with a
        // K reduced to a point.
        K = {C2.Centre, -dr};
        O = C1.Centre;
        r = C1.Rayon;
    }

    PointPlan P1, P2;
    IntersectionCercles(M, K, P1, P2);
    // K and M meet only while the difference of the radii does not exceed the distance of the
    // centres.
    if (!P1.Valide) return;
    T1 = VecteurDeuxPoints(P1, O);
    T2 = VecteurDeuxPoints(P2, O);
    // The line from P1 to O touches K, and moving it outward by r makes it touch both circles. P1
    // and P2 lie on opposite sides of the centre line, hence the opposite quarter turns. Radii 5
    // at (0, 0) and 2 at (5, 0) give P1 (1.8, 2.4) and a tangent from (3, 4) to (6.2, 1.6).
    const float e1 = Simple(D(T1.Angle) + DemiPiGéométrie);
    const float e2 = Simple(D(T2.Angle) - DemiPiGéométrie);
    const auto décale = [r](PointPlan& p, float e) {
        p.X = Simple(D(p.X) + D(r) * std::cos(D(e)));
        p.Y = Simple(D(p.Y) + D(r) * std::sin(D(e)));
    };
    décale(T1.Début, e1);
    décale(T1.Fin, e1);
    décale(T2.Début, e2);
    décale(T2.Fin, e2);
}
