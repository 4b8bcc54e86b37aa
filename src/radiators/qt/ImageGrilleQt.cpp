#include "radiators/qt/ImageGrilleQt.h"

#include "plateforme/GrilleWidget.h"
#include "plateforme/ImagesQt.h"
#include "plateforme/ImprimanteQt.h"
#include "radiators/ImpressionFeuille.h"

#include <QPainter>
#include <QPicture>
#include <QTableView>

#include <cmath>

namespace {

// The screen's grid itself paints the copy, never shown: the print looks as the sheet does. It is
// laid out whole, at its natural size (the sum of its columns by the sum of its rows), in the
// screen's pixels; false when the copy has no size.
bool PrépareGrille(GrilleWidget& grille, const Grille& copie, int& largeur, int& hauteur)
{
    grille.setAttribute(Qt::WA_DontShowOnScreen);
    grille.RemplaceGrille(copie);
    const double pointsX = grille.vue()->logicalDpiX();
    const double pointsY = grille.vue()->logicalDpiY();
    largeur = 0;
    for (int c = 0; c < copie.Cols(); ++c) largeur += static_cast<int>(std::lround(copie.ColWidth(c) * pointsX / 1440.0));
    hauteur = 0;
    for (int r = 0; r < copie.Rows(); ++r) hauteur += static_cast<int>(std::lround(copie.RowHeight(r) * pointsY / 1440.0));
    if (largeur <= 0 || hauteur <= 0) return false;
    const int cadre = grille.vue()->frameWidth();
    grille.resize(largeur + 2 * cadre, hauteur + 2 * cadre);
    grille.show();
    grille.Actualiser();
    return true;
}

}  // namespace

ImagePixels ImageDeGrille(const Grille& copie)
{
    GrilleWidget grille;
    int largeur = 0, hauteur = 0;
    if (!PrépareGrille(grille, copie, largeur, hauteur)) return {};
    const double pointsX = grille.vue()->logicalDpiX();
    const double pointsY = grille.vue()->logicalDpiY();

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

DessinGrille DessinDeGrille(Imprimante& imprimante)
{
    auto* qt = dynamic_cast<ImprimanteQt*>(&imprimante);
    if (qt == nullptr) return {};
    return [qt](const Grille& copie, double x, double y, double largeurTwips) -> Résultat {
        QPainter* peintre = qt->PeintreDocument();
        if (peintre == nullptr) return Résultat::Échec("Aucun document n'est commencé.");
        GrilleWidget grille;
        int largeur = 0, hauteur = 0;
        if (!PrépareGrille(grille, copie, largeur, hauteur)) return Résultat::Succès();
        const double pointsX = grille.vue()->logicalDpiX();
        const double pointsY = grille.vue()->logicalDpiY();
        const double k = qt->PixelsParTwip();
        peintre->save();
        peintre->translate(x * k, y * k);
        // A screen pixel is 1440 / dpi twips on paper, as in the picture.
        peintre->scale(k * 1440.0 / pointsX, k * 1440.0 / pointsY);
        // A widget rendered on a printer goes through a picture of pixels; recorded first as
        // painting commands, it reaches the page as lines and texts. Only its leftmost
        // `largeurTwips` are recorded (the replay sets its own clipping).
        const QRect gardée(0, 0, static_cast<int>(std::lround(largeurTwips * pointsX / 1440.0)), hauteur);
        QPicture commandes;
        {
            QPainter enregistreur(&commandes);
            grille.vue()->viewport()->render(&enregistreur, QPoint(), QRegion(gardée), QWidget::DrawChildren);
        }
        // A picture replayed on a device scales itself from its own resolution to the device's:
        // the widget's pixels are already placed, so that scaling is taken back.
        peintre->scale(static_cast<double>(commandes.logicalDpiX()) / peintre->device()->logicalDpiX(),
                       static_cast<double>(commandes.logicalDpiY()) / peintre->device()->logicalDpiY());
        peintre->drawPicture(QPointF(0, 0), commandes);
        peintre->restore();
        grille.hide();
        return Résultat::Succès();
    };
}
