/*
 * Reads the primary screen's size, resolution and picture; without a screen, the defaults or an
 * empty result come back.
 */
#include "plateforme/CaptureEcranQt.h"

#include "plateforme/ImagesQt.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cmath>

InfosÉcran CaptureÉcranQt::Écran()
{
    InfosÉcran infos;
    const QScreen* écran = QGuiApplication::primaryScreen();
    if (écran == nullptr) {
        return infos;
    }
    const QSize taille = écran->geometry().size();
    // Qt measures in device-independent pixels: a width of 1536 at a ratio of 1.25 is 1920 real
    // pixels.
    infos.largeurPixels = static_cast<int>(std::lround(taille.width() * écran->devicePixelRatio()));
    infos.hauteurPixels = static_cast<int>(std::lround(taille.height() * écran->devicePixelRatio()));
    infos.pixelsParPouceX = écran->logicalDotsPerInchX();
    infos.pixelsParPouceY = écran->logicalDotsPerInchY();
    return infos;
}

std::optional<ImagePixels> CaptureÉcranQt::Capture()
{
    QScreen* écran = QGuiApplication::primaryScreen();
    if (écran == nullptr) {
        return std::nullopt;
    }
    const QPixmap copie = écran->grabWindow(0);
    // A grab that fails gives a null pixmap, passed on as no picture.
    if (copie.isNull()) {
        return std::nullopt;
    }
    return ImagePixelsDepuis(copie.toImage());
}
