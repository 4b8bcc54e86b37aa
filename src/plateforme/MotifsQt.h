#pragma once
// The pixels QPainter covers when it draws a solid, unsmoothed line, box or circle with a cosmetic
// pen, kept for each size: the drawing surface fills them itself, which is what a repaint of the
// drawing does tens of thousands of times. A shape's ends, corners or centre are whole device
// pixels, so its pixels depend only on its size and pen: they are read once from the painter's own
// rendering and kept as rectangles. The shapes of one cell, painted one after the other, are also
// kept together as the block of pixels they leave.
#include <QPen>
#include <QRect>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <vector>

// The pen of the drawings: cosmetic, `largeur` pixels wide, round ends and joins when wider than one
// pixel (so that the two lines of an elbow join without a notch).
QPen StyloCosmétique(const QColor& couleur, int largeur, Qt::PenStyle style = Qt::SolidLine);

enum class GenreMotif : std::uint8_t { Trait, Boîte, Cercle };

// A shape by its size: a line from (0, 0) to (dx, dy); a box (filled with its own colour or only
// outlined) from (0, 0) to (dx, dy); a circle of radius dx around (0, 0).
struct CléMotif {
    GenreMotif genre = GenreMotif::Trait;
    int dx = 0;
    int dy = 0;
    int largeur = 1;  // of the pen, pixels
    bool rempli = false;
    bool operator==(const CléMotif&) const = default;
};

// The largest shape kept (pixels across or down); a larger one is drawn by the painter.
constexpr int CôtéMotifMaxi = 512;

// The rectangles of pixels the painter covers for a shape, from its first point (a line), its
// top-left corner (a box) or its centre (a circle).
const std::vector<QRect>& MotifEnCache(const CléMotif& clé);

// A shape to fill: its pixels at an anchor, in one opaque colour.
struct FormePleine {
    CléMotif clé;
    QPoint ancre;
    QRgb pixel = 0;
};

// The 32-bit pixels of an image that a painter paints straight into.
struct PixelsImage {
    std::uint8_t* pixels = nullptr;
    std::ptrdiff_t pas = 0;  // bytes from one row to the next
    int largeur = 0;
    int hauteur = 0;
};

// Fills a shape's pixels, clipped to the image.
void Remplit(const PixelsImage& image, const FormePleine& forme);

// The shapes of one part of a drawing, held back and filled together, as one block of the pixels
// they leave one over the other, kept for the same shapes at the same places from the first.
class GroupeFormes {
public:
    bool Vide() const { return formes_.empty(); }
    // Adds a shape; false (nothing added) when its place is too far from the first shape's to be
    // kept with it.
    bool Ajoute(const FormePleine& forme);
    // Fills them, clipped to the image, and empties the group.
    void Peint(const PixelsImage& image);

private:
    std::vector<FormePleine> formes_;
    std::vector<std::uint64_t> signature_;
};
