#pragma once
// The triangle solvers: a right triangle from two known values of one row of its sheet, any
// triangle from three. Angles in degrees, π taken as 3.14159265358979 as the sheets print it.
//
// C++ arithmetic gives an infinity or NaN where the sheets' formulas meet a division by zero or
// the root of a negative number; every such case, and every value that is not finite, is a
// failure here (nothing), as is a value the user could not have meant: an angle above 89.99°
// in a right triangle, or a computed angle, side or area of any triangle that is not above 0.
#include <array>
#include <optional>

constexpr double PiTriangles = 3.14159265358979;

// The largest angle a right triangle's row accepts, in degrees.
constexpr double AngleMaximalRectangle = 89.99;

// The rows of the right-triangle sheet: 1 (a, A), 2 (b, A), 3 (c, A), 4 (a, b), 5 (a, c).
// The four results in the order of the row's boxes: 1 b, c, B, S; 2 a, c, B, S; 3 a, b, B, S;
// 4 c, A, B, S; 5 b, A, B, S.
std::optional<std::array<double, 4>> RésoutRectangle(int ligne, double connu1, double connu2);

// The rows of the any-triangle sheet: 1 (a, b, c), 2 (a, A, B), 3 (a, b, A), 4 (a, b, C).
// The four results in the order of the row's boxes: 1 A, B, C, S; 2 b, C, c, S; 3 B, C, c, S;
// 4 A, B, c, S.
std::optional<std::array<double, 4>> RésoutQuelconque(int ligne, double connu1, double connu2, double connu3);
