/*
 * Paints one dense view 200 times over the same image, with a new painter and surface each pass;
 * nothing is timed or printed.
 */
#include "VueDense.h"
#include "plateforme/SurfaceQt.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <iostream>
int main(int argc, char** argv)
{
    // Must precede the application, which picks its platform when constructed; a value already set
    // is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    VueDense d;
    QImage image(1900, 1000, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); image.setDotsPerMeterY(3780);
    for (int k = 0; k < 200; ++k) {
        QPainter peintre(&image);
        SurfaceQt s(peintre);
        s.ScaleMode(ModeÉchelle::Centimètres);
        AffichageVertical(s, *d.v, d.vue);
    }
}
