/*
 * Copies 32-bit pixels row by row between a tightly packed vector and a QImage, in both
 * directions.
 */
#include "plateforme/ImagesQt.h"

#include <cstring>

QImage QImageDepuis(const ImagePixels& image)
{
    // Too few pixels for the stated size gives a null QImage, since memcpy would read past the
    // vector: 4 x 3 needs at least 12.
    if (image.estVide() || image.pixels.size() < static_cast<std::size_t>(image.largeur) * image.hauteur) {
        return {};
    }
    QImage q(image.largeur, image.hauteur, QImage::Format_ARGB32);
    const std::size_t octetsLigne = static_cast<std::size_t>(image.largeur) * sizeof(std::uint32_t);
    for (int y = 0; y < image.hauteur; ++y) {
        std::memcpy(q.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * image.largeur, octetsLigne);
    }
    return q;
}

ImagePixels ImagePixelsDepuis(const QImage& image)
{
    ImagePixels r;
    if (image.isNull()) {
        return r;
    }
    // The copy below assumes four bytes per pixel in ARGB order, so an 8-bit image, say, must be
    // converted first.
    const QImage q = image.convertToFormat(QImage::Format_ARGB32);
    r.largeur = q.width();
    r.hauteur = q.height();
    r.pixels.resize(static_cast<std::size_t>(r.largeur) * r.hauteur);
    const std::size_t octetsLigne = static_cast<std::size_t>(r.largeur) * sizeof(std::uint32_t);
    for (int y = 0; y < r.hauteur; ++y) {
        std::memcpy(r.pixels.data() + static_cast<std::size_t>(y) * r.largeur, q.constScanLine(y), octetsLigne);
    }
    return r;
}
