/*
 * Paints one drawing at 16, 32 and 48 pixels and gathers the three pixmaps in a single QIcon, so
 * Qt can pick a fitting size.
 */
#include "plateforme/IconeAide.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QIcon IcôneAide()
{
    QIcon icône;
    for (const int côté : {16, 32, 48}) {
        QPixmap image(côté, côté);
        // A new QPixmap starts with undefined content; without this fill the area around the page
        // would not be transparent.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Coordinates are sixteenths of the side: at 48 pixels u is 3, so x = 13.5 falls at 40.5.
        const qreal u = côté / 16.0;
        // A page with its corner folded.
        QPolygonF page;
        page << QPointF(2.5 * u, 1 * u) << QPointF(10.5 * u, 1 * u) << QPointF(13.5 * u, 4 * u)
             << QPointF(13.5 * u, 15 * u) << QPointF(2.5 * u, 15 * u);
        p.setPen(QPen(QColor(40, 60, 120), qMax(1.0, u)));
        p.setBrush(QColor(250, 250, 240));
        p.drawPolygon(page);
        p.drawLine(QPointF(10.5 * u, 1 * u), QPointF(10.5 * u, 4 * u));
        p.drawLine(QPointF(10.5 * u, 4 * u), QPointF(13.5 * u, 4 * u));
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setBold(true);
        police.setPixelSize(static_cast<int>(10 * u));
        p.setFont(police);
        p.setPen(QColor(0, 70, 200));
        p.drawText(QRectF(2.5 * u, 3.5 * u, 11 * u, 11 * u), Qt::AlignCenter, QStringLiteral("?"));
        p.end();
        icône.addPixmap(image);
    }
    return icône;
}
