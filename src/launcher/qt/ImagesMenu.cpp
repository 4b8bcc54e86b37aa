/*
 * Paints the launcher's pictures in code, with no image files. A tile is built in layers: a
 * rounded ground shaded from the program's colour, then a small drawing chosen by index, then the
 * program's name in a band at the bottom. The index selects both the table entry and the drawing,
 * so the order of the table and the cases of the switch must be kept in step. The helpers share
 * one painter and leave their pen, brush and font in it, so a later step must set what it needs.
 * The row button icons come from the desktop theme, with a painted sign as fallback.
 */
#include "launcher/qt/ImagesMenu.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

// The name is decoded as Latin-1 when drawn, so it should stay plain ASCII: an accented letter
// saved as UTF-8 would show as two characters.
struct Tuile {
    const char* nom;
    QColor fond;
};

// Linked programs in warm colours, independent ones in cool colours.
const std::array<Tuile, 12> Tuiles = {{
    {"Ventrabel", QColor(196, 92, 40)},
    {"Hydravex", QColor(178, 34, 52)},
    {"Brumalia", QColor(46, 112, 160)},
    {"Mezzalor", QColor(60, 120, 90)},
    {"Pomerast", QColor(204, 120, 30)},
    {"Calidrome", QColor(150, 50, 90)},
    {"Mutavel", QColor(70, 90, 150)},
    {"Fabrinova", QColor(90, 110, 60)},
    {"Numerandi", QColor(40, 130, 120)},
    {"Chaufferie", QColor(110, 110, 118)},
    {"Tessivar", QColor(120, 70, 150)},
    {"Archavel", QColor(140, 100, 60)},
}};

const QColor Aller(230, 40, 40);
const QColor Retour(40, 90, 230);

// A radiator of `éléments` columns in the rectangle.
void Radiateur(QPainter& p, const QRectF& r, int éléments)
{
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(255, 255, 255, 60));
    // Width of one column, gap included. With 70 pixels and 7 columns it is 10, and the bars are 8
    // wide, from 1 to 9, 11 to 19 and so on.
    const double l = r.width() / éléments;
    for (int i = 0; i < éléments; ++i) p.drawRoundedRect(QRectF(r.left() + i * l + 1, r.top(), l - 2, r.height()), 2, 2);
}

// A supply and return pair, the supply above.
void Tubes(QPainter& p, const QPointF& a, const QPointF& b, double écart)
{
    p.setPen(QPen(Aller, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(Retour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a + QPointF(0, écart), b + QPointF(0, écart));
}

void Maison(QPainter& p, const QRectF& r)
{
    QPainterPath toit;
    // The roof is an open line from eave to ridge to eave. The walls take the middle 76 % of the
    // width, so the roof overhangs them by 12 % on both sides.
    toit.moveTo(r.left(), r.top() + r.height() * 0.45);
    toit.lineTo(r.center().x(), r.top());
    toit.lineTo(r.right(), r.top() + r.height() * 0.45);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(toit);
    p.drawRect(QRectF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.42, r.width() * 0.76, r.height() * 0.58));
}

// Draws the emblem inside `r`, mixing fractions of its size with fixed pixel offsets. The cases
// set their own pen and brush, directly or through a helper, because the painter arrives with
// those used for the ground of the tile.
void Emblème(QPainter& p, int index, const QRectF& r)
{
    const QPointF c = r.center();
    switch (index) {
    case 0: {  // heat losses by spreadsheet, with the sun's gains
        Maison(p, QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.2, r.width() * 0.5, r.height() * 0.75));
        p.setBrush(QColor(255, 210, 60));
        p.setPen(Qt::NoPen);
        // Both radii come from the height, so the sun stays round whatever the shape of the area.
        p.drawEllipse(QPointF(r.right() - r.width() * 0.18, r.top() + r.height() * 0.25), r.height() * 0.16, r.height() * 0.16);
        break;
    }
    case 1: {  // a two-pipe network to two radiators
        Tubes(p, QPointF(r.left() + 4, r.bottom() - 10), QPointF(r.right() - 4, r.bottom() - 10), 6);
        for (int k = 0; k < 2; ++k) {
            // The risers stand at 25 % and 70 % of the width. A radiator is 30 % wide and starts 4
            // pixels left of its riser, so the second one ends 4 pixels inside the right edge.
            const double x = r.left() + r.width() * (0.25 + 0.45 * k);
            Tubes(p, QPointF(x, r.bottom() - 10), QPointF(x, r.top() + r.height() * 0.55), 0);
            // Drawn after the riser, so it lies over the pipe where they meet.
            Radiateur(p, QRectF(x - 4, r.top() + 2, r.width() * 0.3, r.height() * 0.5), 5);
        }
        break;
    }
    case 2: {  // the humid-air chart: curves of relative humidity
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        for (int k = 1; k <= 4; ++k) {
            QPainterPath courbe;
            courbe.moveTo(r.left(), r.bottom());
            // The curves share the bottom left corner and end on the right edge at 25, 50, 75 and
            // 100 % of the height. The control point moves left as `k` grows, from 78 % to 42 % of
            // the width, so the higher curves leave the base line sooner.
            courbe.quadTo(QPointF(r.left() + r.width() * (0.9 - 0.12 * k), r.bottom()),
                          QPointF(r.right(), r.bottom() - r.height() * (0.25 * k)));
            p.drawPath(courbe);
        }
        p.drawLine(r.bottomLeft(), r.bottomRight());
        break;
    }
    case 3: {  // a right triangle and a ruler
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255, 50));
        // The right angle is at the bottom left, where the small 8 pixel square marks it.
        const QPolygonF triangle({QPointF(r.left() + 6, r.bottom()), QPointF(r.right() - 6, r.bottom()),
                                  QPointF(r.left() + 6, r.top() + 2)});
        p.drawPolygon(triangle);
        p.drawRect(QRectF(r.left() + 6, r.bottom() - 8, 8, 8));
        p.setFont(QFont(p.font().family(), 9, QFont::Bold));
        p.drawText(QRectF(c.x(), r.top(), r.width() / 2, r.height() / 2), Qt::AlignCenter, QStringLiteral("a²+b²"));
        break;
    }
    case 4: {  // heating floor: a plan with a coil
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(4, 2, -4, -2));
        QPainterPath serpentin;
        const QRectF z = r.adjusted(10, 8, -10, -8);
        const int passes = 5;
        serpentin.moveTo(z.left(), z.top());
        for (int k = 0; k < passes; ++k) {
            // Dividing by passes - 1 puts the first pass on the top edge and the last on the
            // bottom one: with 5 passes they lie at 0, 25, 50, 75 and 100 %.
            const double y = z.top() + k * z.height() / (passes - 1);
            // Even passes run to the right and odd ones to the left, so the coil is one unbroken
            // line.
            const double x1 = k % 2 == 0 ? z.right() : z.left();
            serpentin.lineTo(x1, y);
            // The drop to the next pass is made on the side just reached; the last pass has none.
            if (k + 1 < passes) serpentin.lineTo(x1, z.top() + (k + 1) * z.height() / (passes - 1));
        }
        p.setPen(QPen(Aller, 2));
        p.drawPath(serpentin);
        break;
    }
    case 5: {  // a radiator and its water flow
        Radiateur(p, QRectF(r.left() + r.width() * 0.15, r.top() + 2, r.width() * 0.55, r.height() * 0.8), 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 200, 255));
        for (int k = 0; k < 3; ++k) {
            const QPointF g(r.right() - 10, r.top() + 8 + k * r.height() * 0.3);
            QPainterPath goutte;
            goutte.moveTo(g + QPointF(0, -6));
            // Two curves mirrored about the vertical axis: down the right side from the tip to the
            // base, then back up the left side.
            goutte.quadTo(g + QPointF(5, 2), g + QPointF(0, 4));
            goutte.quadTo(g + QPointF(-5, 2), g + QPointF(0, -6));
            p.drawPath(goutte);
        }
        break;
    }
    case 6: {  // one radiator for another
        Radiateur(p, QRectF(r.left() + 4, r.top() + 6, r.width() * 0.3, r.height() * 0.7), 4);
        // Both radiators take 30 % of the width, so the one with 6 columns has narrower columns
        // than the one with 4.
        Radiateur(p, QRectF(r.right() - 4 - r.width() * 0.3, r.top() + 6, r.width() * 0.3, r.height() * 0.7), 6);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - 8, c.y()), QPointF(c.x() + 8, c.y()));
        p.drawLine(QPointF(c.x() + 3, c.y() - 5), QPointF(c.x() + 8, c.y()));
        p.drawLine(QPointF(c.x() + 3, c.y() + 5), QPointF(c.x() + 8, c.y()));
        break;
    }
    case 7: {  // catalogue pages brought up to date
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(QColor(255, 255, 255, 60));
        // Counts down so that the rearmost page is drawn first and the front one, at the top left,
        // covers the others.
        for (int k = 2; k >= 0; --k) p.drawRect(QRectF(r.left() + 8 + k * 5, r.top() + 2 + k * 4, r.width() * 0.45, r.height() * 0.7));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        const QRectF cercle(r.right() - r.height() * 0.65, r.top() + r.height() * 0.25, r.height() * 0.55, r.height() * 0.55);
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc runs from 30° to 310°, which leaves an opening of 80° on the right.
        p.drawArc(cercle, 30 * 16, 280 * 16);
        break;
    }
    case 8: {  // a priced table
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(Qt::NoBrush);
        // The table leaves the right 35 % of the area free for the currency sign.
        const QRectF t = r.adjusted(6, 2, -r.width() * 0.35, -2);
        p.drawRect(t);
        for (int k = 1; k < 4; ++k) p.drawLine(QPointF(t.left(), t.top() + k * t.height() / 4), QPointF(t.right(), t.top() + k * t.height() / 4));
        p.drawLine(QPointF(t.center().x(), t.top()), QPointF(t.center().x(), t.bottom()));
        p.setFont(QFont(p.font().family(), 16, QFont::Bold));
        p.drawText(QRectF(t.right(), r.top(), r.right() - t.right(), r.height()), Qt::AlignCenter, QStringLiteral("€"));
        break;
    }
    case 9: {  // a boiler and its flame
        p.setPen(QPen(Qt::white, 1.8));
        p.setBrush(QColor(255, 255, 255, 40));
        const QRectF chaudière(c.x() - r.width() * 0.2, r.top() + 2, r.width() * 0.4, r.height() - 4);
        p.drawRoundedRect(chaudière, 3, 3);
        QPainterPath flamme;
        const QPointF f(chaudière.center().x(), chaudière.bottom() - 6);
        flamme.moveTo(f);
        // A quadratic curve goes half as far sideways as its control point here: 10 pixels give a
        // bulge of 5, so the flame is about 10 wide and 22 high.
        flamme.quadTo(f + QPointF(10, -8), f + QPointF(0, -22));
        flamme.quadTo(f + QPointF(-10, -8), f);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 170, 40));
        p.drawPath(flamme);
        Tubes(p, QPointF(chaudière.right(), r.top() + 10), QPointF(r.right() - 4, r.top() + 10), 8);
        break;
    }
    case 10: {  // one radiator and its room
        p.setPen(QPen(Qt::white, 1.2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(4, 0, -4, 0));
        Radiateur(p, QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.35, r.width() * 0.5, r.height() * 0.5), 8);
        // Radiateur has replaced the dashed pen with its own, so the pen for the text is set
        // afresh.
        p.setPen(QPen(Qt::white, 1.5));
        p.setFont(QFont(p.font().family(), 8, QFont::Bold));
        p.drawText(QRectF(r.left(), r.top() + 2, r.width(), r.height() * 0.3), Qt::AlignCenter, QStringLiteral("20 °C"));
        break;
    }
    // Index 11 comes here. The lid is 70 % of the width and the box 60 %, so the lid juts out 5 %
    // on both sides.
    default: {  // an archive box
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.3, r.width() * 0.6, r.height() * 0.68));
        p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.1, r.width() * 0.7, r.height() * 0.2));
        p.drawLine(QPointF(c.x() - 8, r.top() + r.height() * 0.55), QPointF(c.x() + 8, r.top() + r.height() * 0.55));
        break;
    }
    }
}

QPixmap SigneBouton(bool ajout)
{
    QPixmap image(32, 32);
    // A new pixmap has undefined contents, so it must be cleared before painting; the corners
    // around the disc stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(ajout ? QColor(90, 170, 80) : QColor(210, 70, 60));
    // The disc is centred on (16, 16), the point where the two strokes of the plus cross.
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 16), QPointF(23, 16));
    if (ajout) p.drawLine(QPointF(16, 9), QPointF(16, 23));
    return image;
}

}  // namespace

QPixmap ImageProgrammeMenu(int index, QSize taille)
{
    // at() throws std::out_of_range for an index outside the table; a negative one becomes a huge
    // unsigned value and is caught too.
    const Tuile& t = Tuiles.at(static_cast<std::size_t>(index));
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawn in by one pixel so that the outline is not cut off at the edge of the pixmap.
    const QRectF cadre = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient dégradé(cadre.topLeft(), cadre.bottomLeft());
    dégradé.setColorAt(0, t.fond.lighter(125));
    dégradé.setColorAt(1, t.fond.darker(115));
    p.setPen(QPen(t.fond.darker(150), 1));
    p.setBrush(dégradé);
    p.drawRoundedRect(cadre, 8, 8);

    const double bandeau = cadre.height() * 0.3;
    // Margins of 12 % at the sides and 10 % above, with the name band and 4 pixels more kept free
    // below. For a tile of 136 by 118, `cadre` is 134 by 116, the band 34.8 high and the drawing
    // area about 101.8 by 65.6.
    const QRectF zoneDessin = cadre.adjusted(cadre.width() * 0.12, cadre.height() * 0.1, -cadre.width() * 0.12, -bandeau - 4);
    Emblème(p, index, zoneDessin);

    QFont police = p.font();
    police.setBold(true);
    // About half the band, but at least 10 pixels so that small tiles stay readable: a band of
    // 34.8 gives 19. Set after Emblème, which may have changed the font.
    police.setPixelSize(std::max(10, static_cast<int>(std::lround(bandeau * 0.55))));
    p.setFont(police);
    p.setPen(QColor(0, 0, 0, 90));
    const QRectF zoneNom(cadre.left(), cadre.bottom() - bandeau, cadre.width(), bandeau);
    // A translucent black copy, one pixel down and right, goes first as a shadow to set the white
    // name off from the ground.
    p.drawText(zoneNom.translated(1, 1), Qt::AlignCenter, QString::fromLatin1(t.nom));
    p.setPen(Qt::white);
    p.drawText(zoneNom, Qt::AlignCenter, QString::fromLatin1(t.nom));
    return image;
}

QIcon IconeBoutonLigne(bool ajout)
{
    const QString nom = ajout ? QStringLiteral("list-add") : QStringLiteral("list-remove");
    // The theme is asked first, because fromTheme would give an empty icon for a name it lacks.
    if (QIcon::hasThemeIcon(nom)) return QIcon::fromTheme(nom);
    return QIcon(SigneBouton(ajout));
}
