#include "mainwindow/qt/ImagesPanneau.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor Trait(40, 40, 40);
const QColor Aller(255, 0, 0);   // the supply pipe, as in the drawing
const QColor Retour(0, 0, 255);  // the return pipe

QPixmap Transparente(QSize taille)
{
    QPixmap image(taille.expandedTo(QSize(1, 1)));
    image.fill(Qt::transparent);
    return image;
}

// A Greek letter set in the free space of a picture.
void Lettre(QPainter& p, const QRectF& place, const QString& lettre)
{
    QFont police = p.font();
    police.setPixelSize(std::max(6, static_cast<int>(place.height())));
    police.setBold(true);
    p.setFont(police);
    p.setPen(Trait);
    p.drawText(place, Qt::AlignCenter, lettre);
}

}  // namespace

QPixmap ImageRésistancesParticulières(QSize taille)
{
    QPixmap image = Transparente(taille);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double l = image.width();
    const double h = image.height();
    const double haut = std::min(h * 0.22, l * 0.7);  // the letter's band
    Lettre(p, QRectF(0, 0, l, haut), QString(QChar(0x03B6)));  // ζ

    const double épaisseur = std::max(1.5, l / 14);
    const double valve = h * 0.45;     // a valve across each pipe
    const double rétrécie = h * 0.78;  // a narrowing of each pipe
    const double demi = std::max(2.5, l * 0.14);
    for (const auto& [x, couleur] : {std::pair{l * 0.32, Aller}, std::pair{l * 0.68, Retour}}) {
        p.setPen(QPen(couleur, épaisseur, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, haut + 2), QPointF(x, valve - demi));
        p.drawLine(QPointF(x, valve + demi), QPointF(x, h));
        // The valve: two triangles point to point on the pipe's axis.
        QPainterPath corps;
        corps.moveTo(x - demi, valve - demi);
        corps.lineTo(x + demi, valve - demi);
        corps.lineTo(x - demi, valve + demi);
        corps.lineTo(x + demi, valve + demi);
        corps.closeSubpath();
        p.setPen(QPen(Trait, 1));
        p.setBrush(couleur.lighter(160));
        p.drawPath(corps);
        // The narrowing: two short bars closing in on the pipe.
        p.setPen(QPen(Trait, std::max(1.0, épaisseur * 0.8), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x - demi, rétrécie), QPointF(x - épaisseur * 0.6, rétrécie));
        p.drawLine(QPointF(x + épaisseur * 0.6, rétrécie), QPointF(x + demi, rétrécie));
    }
    p.end();
    return image;
}

QPixmap ImageTotalChaleur(QSize taille)
{
    QPixmap image = Transparente(taille);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double l = image.width();
    const double h = image.height();
    Lettre(p, QRectF(0, 0, h * 1.1, h), QString(QChar(0x03A3)));  // Σ
    // The arrow toward the total box on the right.
    const double y = h / 2;
    const double pointe = std::max(3.0, h * 0.35);
    p.setPen(QPen(Trait, std::max(1.5, h / 9), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(h * 1.3, y), QPointF(l - pointe, y));
    QPainterPath flèche;
    flèche.moveTo(l - 0.5, y);
    flèche.lineTo(l - pointe - 1, y - pointe);
    flèche.lineTo(l - pointe - 1, y + pointe);
    flèche.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Trait);
    p.drawPath(flèche);
    p.end();
    return image;
}
