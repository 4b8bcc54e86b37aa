/*
 * Paints two pictures in code with QPainter, so no image file is loaded. The background is built
 * from back to front, each layer covering part of the one before: sky and snow, room and floor,
 * wall, radiator, pipes, rising air. Its layout follows the rectangles it is given, while the icon
 * has fixed coordinates. Both functions keep no state between calls, and both need the GUI
 * application to exist, as QPixmap requires.
 */
#include "tessivar/qt/ImagesTessivar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>

// The pixmap is not filled beforehand, and the strip between sky and room is painted by `mur`
// alone, so `mur` must span the full height.
QPixmap FondZoneCalcul(QSize taille, QRect mur, QRect radiateur)
{
    QPixmap image(taille);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Outside: a cold winter sky over snow.
    QLinearGradient ciel(0, 0, 0, taille.height());
    ciel.setColorAt(0, QColor(176, 206, 232));
    ciel.setColorAt(0.75, QColor(222, 234, 244));
    ciel.setColorAt(1, QColor(246, 248, 250));
    p.fillRect(QRect(0, 0, mur.left(), taille.height()), ciel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // Snowflakes scattered the same way at every run.
    std::uint32_t graine = 12345;
    // Unsigned arithmetic wraps, giving a repeatable sequence. The result runs from 0 to borne -
    // 1, and a bound below 1 counts as 1, which avoids a modulo by zero.
    const auto suivant = [&graine](int borne) {
        graine = graine * 1664525u + 1013904223u;
        return static_cast<int>((graine >> 8) % static_cast<std::uint32_t>(std::max(borne, 1)));
    };
    // With the wall at 100 and a height of 400, x falls in 3 to 96 and y in 8 to 307.
    for (int i = 0; i < 40; ++i) {
        const int x = suivant(mur.left() - 6) + 3;
        const int y = suivant(taille.height() * 3 / 4) + 8;
        p.drawEllipse(QPointF(x, y), 1.4 + suivant(3) * 0.4, 1.4 + suivant(3) * 0.4);
    }

    // Inside: a warm room.
    QLinearGradient pièce(mur.right(), 0, taille.width(), 0);
    pièce.setColorAt(0, QColor(252, 240, 222));
    pièce.setColorAt(1, QColor(246, 228, 204));
    p.fillRect(QRect(mur.right(), 0, taille.width() - mur.right(), taille.height()), pièce);
    // The floor.
    p.fillRect(QRect(mur.right(), taille.height() * 9 / 10, taille.width() - mur.right(), taille.height() / 10),
               QColor(196, 160, 122));

    // The wall, its insulation hatched.
    p.fillRect(mur, QColor(190, 186, 180));
    p.setPen(QPen(QColor(150, 144, 136), 1));
    // Starts one wall width above the top so that the slanted lines also fill the upper right
    // corner.
    for (int y = mur.top() - mur.width(); y < mur.bottom(); y += 8)
        p.drawLine(mur.left(), y + mur.width(), mur.right(), y);

    // The radiator: its elements, the supply pipe (red) in at the top, the return (blue) out at
    // the bottom, on the far side.
    const int éléments = 10;
    // Kept as a double so that the elements fill the whole width: 125 pixels give 12.5 each, where
    // an integer step would leave 5 over.
    const double pas = radiateur.width() / double(éléments);
    for (int i = 0; i < éléments; ++i) {
        const QRectF élément(radiateur.left() + i * pas + 1, radiateur.top(), pas - 2, radiateur.height());
        QLinearGradient g(élément.left(), 0, élément.right(), 0);
        g.setColorAt(0, QColor(214, 214, 218));
        g.setColorAt(0.5, QColor(255, 255, 255));
        g.setColorAt(1, QColor(186, 186, 192));
        p.setPen(QPen(QColor(120, 120, 128), 1));
        p.setBrush(g);
        p.drawRoundedRect(élément, 3, 3);
    }
    const int épaisseur = 6;
    // QRect::right() is the last column inside, so the pipes start one pixel further, against the
    // radiator.
    const int droite = radiateur.right() + 1;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 40, 40));
    p.drawRect(QRect(droite, radiateur.top() + 6, taille.width() - droite, épaisseur));
    p.setBrush(QColor(40, 80, 210));
    p.drawRect(QRect(droite, radiateur.bottom() - 6 - épaisseur, taille.width() - droite, épaisseur));
    // The warm air rising from the radiator.
    p.setPen(QPen(QColor(230, 120, 60, 150), 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath chaleur;
        // The plumes stand at a quarter, half and three quarters of the width: 50, 100 and 150
        // pixels in for a width of 200.
        const double x = radiateur.left() + radiateur.width() * (0.25 + 0.25 * i);
        chaleur.moveTo(x, radiateur.top() - 6);
        chaleur.cubicTo(x - 8, radiateur.top() - 16, x + 8, radiateur.top() - 26, x, radiateur.top() - 36);
        p.drawPath(chaleur);
    }
    p.end();
    return image;
}

QIcon IcôneSondrivel()
{
    // A house losing heat through its walls.
    QPixmap image(48, 48);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 60, 50), 2));
    p.setBrush(QColor(236, 214, 170));
    p.drawRect(QRectF(12, 22, 24, 20));
    p.setBrush(QColor(180, 60, 50));
    p.drawPolygon(QPolygonF({QPointF(8, 24), QPointF(24, 8), QPointF(40, 24)}));
    p.setBrush(QColor(120, 170, 220));
    p.drawRect(QRectF(17, 27, 6, 6));
    p.setPen(QPen(QColor(220, 80, 30), 2));
    // Each arrow starts 2 pixels off the wall's right side at 36, with its two head strokes
    // meeting at the tip.
    for (const double y : {26.0, 32.0, 38.0}) {
        p.drawLine(QPointF(38, y), QPointF(45, y));
        p.drawLine(QPointF(43, y - 2), QPointF(45, y));
        p.drawLine(QPointF(43, y + 2), QPointF(45, y));
    }
    p.end();
    return QIcon(image);
}
