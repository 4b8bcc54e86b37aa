#pragma once
// Mezzalor's plane geometry: points, segments, circles and oriented segments in single
// precision, with distances, the point of a segment nearest to a point, the intersections of a
// segment and a circle and of two circles, and the two common external tangents of two circles.
//
// Every named quantity of a computation (a difference, a coefficient, a parameter, a coordinate
// of a result) is held as a float; the expression that produces it is evaluated in double. The
// equality tests (a = 0, Δ = 0, r1 + r2 = d) compare those floats exactly, so the file is
// compiled without contraction of multiplications and additions (-ffp-contract=off): the same
// figure gives the same points on every machine.
//
// Routines never report an error: a degenerate input gives invalid or no points. A point is
// always copied whole, its `Valide` flag included; the drawing code never sets the flags of the
// centres and segment ends it passes, so they are false, and several results rely on that.

// π and π/2 as the geometry takes them.
constexpr double PiGéométrie = 3.14159265358979;
constexpr double DemiPiGéométrie = 1.5707963267949;

struct PointPlan {
    float X = 0;
    float Y = 0;
    bool Valide = false;
};

struct SegmentPlan {
    PointPlan Début;
    PointPlan Fin;
};

struct CerclePlan {
    PointPlan Centre;
    float Rayon = 0;
};

struct VecteurPlan {
    PointPlan Début;
    PointPlan Fin;
    float Angle = 0;  // radians
};

// Direction of (dx, dy): arctan(dy/dx), less π when dx < 0; π/2 or −π/2 when dx is 0 (−π/2 for (0, 0)).
float AngleVecteur(float dx, float dy);
VecteurPlan VecteurDeuxPoints(const PointPlan& P1, const PointPlan& P2);
float LongueurSegment(const SegmentPlan& S);
float DistancePoints(const PointPlan& P1, const PointPlan& P2);
float DistancePointXY(const PointPlan& P, float x, float y);

// The projection of P on S when its parameter lies in [0.00001, 1] (valid); otherwise the nearer
// end as stored (B on a tie); (0, 0) invalid for a segment shorter than 0.000001.
PointPlan PointLePlusProcheSegment(const PointPlan& P, const SegmentPlan& S);

// The intersections of the circle and the segment: valid only where they lie on the segment
// (parameter in [0.00001, 1]). Coordinates of an invalid output may hold the line's point.
void IntersectionSegmentCercle(const CerclePlan& C, const SegmentPlan& S, PointPlan& I1, PointPlan& I2);

// The intersections of two circles: none when apart, one inside the other, concentric or the
// same circle; I1 alone when they touch from outside; both otherwise.
void IntersectionCercles(const CerclePlan& C1, const CerclePlan& C2, PointPlan& I1, PointPlan& I2);

// The two common external tangents: `Début` on the larger circle (C2 for equal radii), `Fin` on
// the other. A tangent is present when either of its end flags is set. None when one circle lies
// inside the other; at most T1 for equal radii.
void TangentesCercles(const CerclePlan& C1, const CerclePlan& C2, VecteurPlan& T1, VecteurPlan& T2);
