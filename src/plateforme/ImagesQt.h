#pragma once
// Pictures between the Qt-free code (ImagePixels, 0xAARRGGBB) and Qt (QImage).
#include "socle/Ports.h"

#include <QImage>

QImage QImageDepuis(const ImagePixels& image);
ImagePixels ImagePixelsDepuis(const QImage& image);
