/*
 * Keeps the progress strip as the label's own pixmap, which the boxes are painted into. Boxes sent
 * before the label has a pixmap are dropped.
 */
#include "plateforme/BandeProgression.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

void PrépareBandeProgression(QLabel& image, QSize taille, const QColor& fond)
{
    // An empty size would give a null pixmap, and every later box would be ignored.
    taille = taille.expandedTo(QSize(1, 1));
    image.resize(taille);
    QPixmap dessin(taille);
    dessin.fill(fond);
    image.setPixmap(dessin);
    image.show();
    image.repaint();
}

void EffaceBandeProgression(QLabel& image, const QColor& fond)
{
    QPixmap dessin(image.size().expandedTo(QSize(1, 1)));
    dessin.fill(fond);
    image.setPixmap(dessin);
}

void CaseBandeProgression(QLabel& image, const QRect& rectangle) { CasesBandeProgression(image, {rectangle}); }

void CasesBandeProgression(QLabel& image, const std::vector<QRect>& rectangles)
{
    if (rectangles.empty()) return;
    QPixmap dessin = image.pixmap();
    if (dessin.isNull()) return;
    {
        // The inner block ends the painter before the pixmap goes back to the label.
        QPainter peintre(&dessin);
        for (const QRect& rectangle : rectangles) peintre.fillRect(rectangle, Qt::red);
    }
    image.setPixmap(dessin);
    image.repaint();
}
