#include "radiators/qt/ImageGrilleQt.h"

#include "plateforme/GrilleWidget.h"
#include "plateforme/ImagesQt.h"
#include "radiators/ImpressionFeuille.h"

#include <QPainter>
#include <QTableView>

#include <cmath>

ImagePixels ImageDeGrille(const Grille& copie)
{
    // The screen's grid itself paints the copy, never shown: the print looks as the sheet does.
    GrilleWidget grille;
    grille.setAttribute(Qt::WA_DontShowOnScreen);
    grille.RemplaceGrille(copie);
    const double pointsX = grille.vue()->logicalDpiX();
    const double pointsY = grille.vue()->logicalDpiY();
    int largeur = 0;
    for (int c = 0; c < copie.Cols(); ++c) largeur += static_cast<int>(std::lround(copie.ColWidth(c) * pointsX / 1440.0));
    int hauteur = 0;
    for (int r = 0; r < copie.Rows(); ++r) hauteur += static_cast<int>(std::lround(copie.RowHeight(r) * pointsY / 1440.0));
    if (largeur <= 0 || hauteur <= 0) return {};
    const int cadre = grille.vue()->frameWidth();
    grille.resize(largeur + 2 * cadre, hauteur + 2 * cadre);
    grille.show();
    grille.Actualiser();

    // The screen's pixels scaled to the image's density (whatever the screen's logical resolution).
    const double échelleX = 1440.0 / TwipsParPixelImageGrille / pointsX;
    const double échelleY = 1440.0 / TwipsParPixelImageGrille / pointsY;
    QImage image(static_cast<int>(std::lround(largeur * échelleX)), static_cast<int>(std::lround(hauteur * échelleY)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::TextAntialiasing);
        peintre.scale(échelleX, échelleY);
        grille.vue()->viewport()->render(&peintre, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    grille.hide();
    return ImagePixelsDepuis(image.convertToFormat(QImage::Format_ARGB32));
}
