/*
 * Paints both icons on a transparent 32-pixel pixmap: `Icône` draws the shared printer first, then
 * the mark that tells the two windows apart.
 */
#include "scaldorn/qt/IconesScaldorn.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A printer seen from the front on a 32-pixel square: paper in, body, paper out.
void DessineImprimante(QPainter& p)
{
    // Coordinates end in .5 so that a 1-pixel pen, centred on the line, fills whole pixels: an
    // edge at x = 9.5 covers 9 to 10. The order matters too, the body hiding the foot of the upper
    // sheet and the lower sheet covering the body.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 10.5, 13, 8));
    p.setBrush(QColor(120, 128, 140));
    p.drawRoundedRect(QRectF(3.5, 16.5, 25, 9), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 22.5, 15, 7));
    p.setPen(QPen(QColor(60, 110, 200), 1));
    p.drawLine(QPointF(10.5, 25.5), QPointF(21.5, 25.5));
    p.drawLine(QPointF(10.5, 27.5), QPointF(18.5, 27.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPointF(24.5, 19.5), 1.3, 1.3);
}

QIcon Icône(bool options)
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DessineImprimante(p);
    if (options) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(18.5, 1.5, 11, 11));
        p.setPen(QPen(QColor(20, 120, 40), 2));
        p.drawPolyline(QPolygonF({QPointF(20.5, 7), QPointF(23, 10), QPointF(28, 3.5)}));
    } else {
        QPen tirets(QColor(220, 30, 30), 1.5, Qt::DashLine);
        p.setPen(tirets);
        // The brush is still the green of the printer's light; left in place, it would fill the
        // dashed frame.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 1.5, 29, 14));
    }
    return QIcon(image);
}

}  // namespace

QIcon IcôneCapture() { return Icône(false); }
QIcon IcôneOptions() { return Icône(true); }
