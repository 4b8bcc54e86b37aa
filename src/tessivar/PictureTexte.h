#pragma once
// One text on a picture in a font built for it alone: any face, size and style, at any angle
// (the vertical title of an axis, the letters beside a figure). Tessivar and Mezzalor both draw
// their texts with it.
#include "socle/Surface.h"

#include <cstdint>
#include <string>

// The font of one text. The caller fills every field before each call.
struct StylePolice {
    std::int16_t Taille = 8;  // points
    std::int16_t Angle = 0;   // degrees, counter-clockwise from the horizontal (90 reads upward)
    bool Gras = false;
    bool Italique = false;
    bool Souligné = false;
    std::string NomPolice = "Arial";
};

// A face name holds at most this many characters; a longer one is cut.
constexpr std::size_t LongueurMaximaleNomPolice = 31;

// The font the text is drawn in: the record's face cut to 31 characters, its size in points
// (the surface turns it into a character height of Taille × 20 ÷ its twips per pixel, halves to
// even: 8 points are 11 pixels at 15 twips a pixel, 13 at 12), bold (weight 700) or not (400),
// italic, underlined.
Police PoliceDuStyle(const StylePolice& style);

// Prints `texte` at the surface's current position (CurrentX, CurrentY: the top-left corner of
// the unturned text) in its ForeColor, turned by the record's angle around that corner. The
// surface's own font is left as it was; the position afterwards is whatever the print leaves.
void ÉcrireTextePicture(Surface& picture, const std::string& texte, const StylePolice& style);
