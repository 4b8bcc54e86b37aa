// The module ResolutionTriangles: the formulas of the two triangle sheets, in the order the
// sheets print them.
#include "mezzalor/ResolutionTriangles.h"

#include <cmath>

namespace {

// Solves one row of a triangle sheet per call, taking angles in degrees and working in radians.
// Both solvers push their divisions and roots through a `Calcul` of their own, which lets a failed
// step run on as an infinity or NaN and remembers the failure. The results are handed out only
// after that flag has been read at the end, so a row either gives four values or nothing. No state
// outlives a call.
constexpr double π = PiTriangles;

double Radians(double degrés) { return degrés * π / 180; }
double Degrés(double radians) { return radians / π * 180; }

// The operations that can fail, each reported by a flag that stays down once lowered.
struct Calcul {
    // The flag is needed besides the values because a failure can turn finite again: with b = 0,
    // atan(a ÷ b) is a plausible 90°.
    bool ok = true;

    double Divise(double a, double b)
    {
        if (b == 0) ok = false;
        return Fini(a / b);
    }
    double Racine(double x)
    {
        // A NaN passes this comparison, but its root is NaN too and `Fini` lowers the flag.
        if (x < 0) ok = false;
        return Fini(std::sqrt(x));
    }
    double Fini(double x)
    {
        if (!std::isfinite(x)) ok = false;
        return x;
    }
    // The arcsine as the sheets build it from the arctangent: atn(x ÷ √(1 − x²)).
    double Arcsinus(double x) { return std::atan(Divise(x, Racine(1 - x * x))); }
};

}  // namespace

std::optional<std::array<double, 4>> RésoutRectangle(int ligne, double connu1, double connu2)
{
    Calcul k;
    std::array<double, 4> r{};
    if (ligne >= 1 && ligne <= 3) {
        const double Ar = Radians(connu2);
        const double A = Degrés(Ar);
        // The angle tested is the one converted to radians and back, the same value that B is
        // taken from.
        if (A > AngleMaximalRectangle) return std::nullopt;
        const double B = 90 - A;
        const double tan = std::tan(Ar), sin = std::sin(Ar), cos = std::cos(Ar);
        if (ligne == 1) {
            const double a = connu1;
            r = {k.Divise(a, tan), k.Divise(a, sin), B, k.Divise(a * a / 2, tan)};
        } else if (ligne == 2) {
            const double b = connu1;
            r = {k.Fini(tan * b), k.Divise(b, cos), B, k.Fini(b * b / 2 * tan)};
        } else {
            const double c = connu1;
            r = {k.Fini(sin * c), k.Fini(cos * c), B, k.Fini(c * c / 2 * sin * cos)};
        }
    } else if (ligne == 4) {
        const double a = connu1, b = connu2;
        // Legs 3 and 4 give c = 5, A = 36.87°, B = 53.13°, S = 6. Both quotients are taken, so a
        // zero in either leg fails the row.
        r = {k.Racine(k.Fini(b * b + a * a)), Degrés(std::atan(k.Divise(a, b))), Degrés(std::atan(k.Divise(b, a))),
             k.Fini(a * b / 2)};
    } else if (ligne == 5) {
        const double a = connu1, c = connu2;
        const double x = k.Divise(a, c);
        const double racine = k.Racine(1 - x * x);
        // For a = 3, c = 5: x = 0.6 and racine = 0.8, so A = atan(0.75) = 36.87°; B is the
        // arccosine of x, written as π/2 less its arcsine. With a = c racine is 0 and the row
        // fails.
        r = {k.Racine(k.Fini(c * c - a * a)), Degrés(std::atan(k.Divise(x, racine))),
             Degrés(std::atan(k.Divise(-x, racine)) + 2 * std::atan(1.0)),
             k.Fini(a / 2 * k.Racine(k.Fini((c - a) * (c + a))))};
    } else {
        return std::nullopt;
    }
    if (!k.ok) return std::nullopt;
    return r;
}

std::optional<std::array<double, 4>> RésoutQuelconque(int ligne, double connu1, double connu2, double connu3)
{
    Calcul k;
    std::array<double, 4> r{};
    switch (ligne) {
    case 1: {
        const double a = connu1, b = connu2, c = connu3;
        const double p = (a + b + c) / 2;
        // Each angle is twice the arcsine of √((p − x)(p − y) ÷ xy), x and y its adjacent sides.
        const auto angle = [&](double x, double y) {
            const double s = k.Racine(k.Divise((p - x) * (p - y), x * y));
            return 2 * Degrés(k.Arcsinus(s));
        };
        // Sides 3, 4, 5 give p = 6 and, for A, √(2 × 1 ÷ 20) = 0.316, whose arcsine doubled is
        // 36.87°. Sides that cannot close, such as 1, 1, 3, make a root negative and fail.
        r = {angle(b, c), angle(a, c), angle(a, b), k.Racine(p * (p - a) * (p - b) * (p - c))};
        break;
    }
    case 2: {
        const double a = connu1, A = connu2, B = connu3;
        // When A + B reaches 180° C is not above 0, and the check on the results refuses the row.
        const double C = (180 - A) - B;
        const double b = k.Divise(a * std::sin(Radians(B)), std::sin(Radians(A)));
        const double c = k.Divise(a * std::sin(Radians(C)), std::sin(Radians(A)));
        r = {b, C, c, a * b / 2 * std::sin(Radians(C))};
        break;
    }
    case 3: {
        const double a = connu1, b = connu2, A = connu3;
        // This is sin B by the law of sines. Above 1, side a is too short to reach the third side,
        // and the root inside `Arcsinus` fails. The arcsine stays within 90°, so B is the acute
        // solution.
        const double t = k.Divise(b, a) * std::sin(Radians(A));
        const double B = Degrés(k.Arcsinus(t));
        const double C = (180 - A) - B;
        const double c = k.Divise(b * std::sin(Radians(C)), std::sin(Radians(B)));
        r = {B, C, c, a * b / 2 * std::sin(Radians(C))};
        break;
    }
    case 4: {
        const double a = connu1, b = connu2, C = connu3;
        // Signed distance from corner A to the foot of the height dropped on side b; it is
        // negative when A is obtuse.
        const double d = b - a * std::cos(Radians(C));
        double A = std::fabs(Degrés(std::atan(k.Divise(a * std::sin(Radians(C)), d))));
        // Turns the acute angle into its supplement, 180 − A. For a = 10, b = 4, C = 30°: d =
        // −4.66, the arctangent gives 47.01°, and A becomes 132.99°.
        if (d < 0) A = A + 2 * (90 - A);
        const double B = (180 - C) - A;
        const double c = k.Divise(a * std::sin(Radians(C)), std::sin(Radians(A)));
        r = {A, B, c, a * b / 2 * std::sin(Radians(C))};
        break;
    }
    default:
        return std::nullopt;
    }
    // A triangle has angles, sides and an area above 0: anything else is no triangle.
    for (double v : r)
        if (!k.Fini(v) || !(v > 0)) return std::nullopt;
    if (!k.ok) return std::nullopt;
    return r;
}
