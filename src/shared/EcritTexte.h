#pragma once
// A text at any angle on any drawing surface (a picture or the printer), in a font of its own,
// optionally inside a filled and outlined frame turned by the same angle.
#include "socle/Couleur.h"
#include "socle/Surface.h"

#include <cstdint>
#include <string>

// Prints `texte` in the font (face, size in points, bold, italic, underline) turned
// counter-clockwise by `angle` degrees (0 horizontal, 90 reading upward; the angle is taken to the
// tenth of a degree). (x, y) is the top-left corner of the unturned text, in the surface's units;
// when both are 0 the text starts at the surface's current position.
//
// When margeX > 0, margeY > 0 and `encadré`, a frame is drawn first: a rectangle centred on (x, y),
// as large as the text measured in the surface's own font plus a hairline, turned with the text,
// filled with `couleurFond` and outlined one pixel wide in `couleurCadre` (the margins switch the
// frame on, they do not size it). At 0° and 90° the text is then centred in the frame; at any
// other angle it keeps its corner at (x, y).
//
// Leaves the surface's ForeColor at `couleurTexte` and its current position at the end of the
// printed text; the surface's own font is not changed.
void EcritTexteIncliné(Surface& s, const std::string& texte, const std::string& police, std::int16_t taille, bool gras,
                       bool italique, bool souligné, double angle, double x, double y, double margeX, double margeY,
                       Couleur couleurTexte, Couleur couleurFond, bool encadré, Couleur couleurCadre);

// A length in twips as whole pixels of the surface's device, halves to even.
std::int32_t TwipsToPixelX(const Surface& s, double twips);
std::int32_t TwipsToPixelY(const Surface& s, double twips);
