#pragma once
// The sketches of the triangle sheets, in twips on a picture of 2655 × 2415 twips (origin at the
// top-left corner, y downward): side a and the letters "a" and "A" blue, side b, "b" and "B" red,
// side c, "c" and "C" green, each vertex letter in the colour of the opposite side, the letters in
// Arial 8 bold italic.
#include "socle/Surface.h"

#include <optional>

struct SommetsTriangle {
    PointSurface A, B, C;
};

// The right-angle figure drawn to the proportions of its legs a (vertical) and b (horizontal):
// C at (500, 2000), the longer leg drawn 1 700 twips long when it is a, else b 1 500 long.
// Nothing when the leg that scales the figure reads 0 (or the figure is not finite).
std::optional<SommetsTriangle> SommetsAngleDroit(double a, double b);
// The acute figure: C at (500, 2000), A at (2200, 2000), side a at the scale of b and at the angle
// C (degrees). Nothing when b is 0 or the figure is not finite.
std::optional<SommetsTriangle> SommetsAigu(double a, double b, double angleC);

// Clear the picture and draw the figure: the three sides, the right-angle mark (right-angle
// figure only) and the six letters. A figure that cannot be scaled draws nothing and leaves the
// picture as it was, and the result says so.
bool FigureAngleDroit(Surface& picture, double a, double b);
bool FigureAigu(Surface& picture, double a, double b, double angleC);
