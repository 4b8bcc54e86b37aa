#pragma once
// Glyphs blended straight into an image of 32-bit pixels exactly as QPainter blends them, without
// the painter's machinery for each glyph: what a repaint of the drawing does thousands of times.
//
// A glyph's coverage is read from the painter's own rendering (white on black), for the fraction
// of a pixel its position has; the blend is the painter's for text in grey levels (each channel
// interpolated between the text colour and the pixel by the coverage, out of 255). Each glyph is
// checked once against the painter drawing it over a varied background: a glyph the painter draws
// otherwise (coloured subpixels, a gamma, an image format with its own blend) is refused, and the
// caller lets the painter draw it.
#include <QRawFont>
#include <QRgb>
#include <QPointF>

#include <cstdint>
#include <vector>

// The coverage of one glyph, row by row, and where it lies from the whole pixel its position falls
// in.
struct GlypheMélangé {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
    std::vector<std::uint8_t> couverture;
};

// A number for a font as a run of glyphs holds it (the same font gives the same number).
int IdentifiantPolice(const QRawFont& police);

// The glyph `index` of `police` (of number `identifiant`) at `position` (its fraction of a pixel
// counts), as the painter blends it in `couleur` on an image of 32-bit pixels without alpha; null
// when the painter does not blend it so.
const GlypheMélangé* GlypheEnCache(const QRawFont& police, int identifiant, quint32 index, QPointF position,
                                   QRgb couleur);

// Blends the part inside [gauche, droite) × [haut, bas) of a glyph whose position falls in pixel
// (x, y) into the pixels of an image (rows `pas` bytes apart); the part must lie inside the image.
struct Découpe {
    int gauche, haut, droite, bas;
};
void MélangeGlyphe(std::uint8_t* pixels, std::ptrdiff_t pas, const Découpe& découpe, const GlypheMélangé& glyphe,
                   int x, int y, QRgb couleur);
