#include "editor/qt/ImagesBarreOutils.h"

#include "editor/BarreOutils.h"
#include "editor/Pieces.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace {

const QColor Contour(40, 40, 40);
const QColor Départ(255, 0, 0);  // the supply pipe, as in the drawing
const QColor Retour(0, 0, 255);  // the return pipe
const QColor Jaune(240, 200, 60);
const QColor Papier(255, 255, 255);
const QColor Gris(160, 160, 160);
const QColor Vert(40, 150, 60);

// A piece tool shows its pipe pair, the supply (red) above and left of the return (blue), running
// from the middle of the picture to each side the piece reaches.
void PairesDeTubes(QPainter& p, Pièce pièce)
{
    constexpr double Départ = 5.5;  // the supply's axis, across and down
    constexpr double Retour = 9.5;
    constexpr double Bord = 16;
    for (const auto& [axe, couleur] : {std::pair{Départ, ::Départ}, std::pair{Retour, ::Retour}}) {
        p.setPen(QPen(couleur, 1.5));
        if (AtteintCôté(pièce, CôtéHaut)) p.drawLine(QPointF(axe, 0), QPointF(axe, axe));
        if (AtteintCôté(pièce, CôtéBas)) p.drawLine(QPointF(axe, axe), QPointF(axe, Bord));
        if (AtteintCôté(pièce, CôtéGauche)) p.drawLine(QPointF(0, axe), QPointF(axe, axe));
        if (AtteintCôté(pièce, CôtéDroit)) p.drawLine(QPointF(axe, axe), QPointF(Bord, axe));
    }
}

QPixmap ImagePièce(std::optional<Pièce> pièce)
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (pièce) {
        PairesDeTubes(p, *pièce);
    } else {
        // The radiator tool: a radiator fed from below.
        p.setPen(QPen(Départ, 1.5));
        p.drawLine(QPointF(5.5, 9), QPointF(5.5, 16));
        p.setPen(QPen(Retour, 1.5));
        p.drawLine(QPointF(9.5, 9), QPointF(9.5, 16));
        p.setPen(Contour);
        p.setBrush(QColor(235, 235, 235));
        for (int i = 0; i < 5; ++i) p.drawRect(QRectF(0.5 + 3 * i, 1.5, 3, 8));
    }
    p.end();
    return image;
}

void Page(QPainter& p, const QRectF& r)
{
    p.setPen(Contour);
    p.setBrush(Papier);
    p.drawRect(r);
}

void Loupe(QPainter& p, bool plus)
{
    p.setPen(QPen(Contour, 1.5));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QRectF(2.5, 1.5, 12, 12));
    p.setPen(QPen(Contour, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 12), QPointF(19, 18));
    p.setPen(QPen(Contour, 1.5));
    p.drawLine(QPointF(5.5, 7.5), QPointF(11.5, 7.5));
    if (plus) {
        p.drawLine(QPointF(8.5, 4.5), QPointF(8.5, 10.5));
    }
}

// A small grid of three by three cells, one row or one column of it new, and a green "+".
void Insertion(QPainter& p, bool ligne)
{
    p.setPen(Gris);
    p.setBrush(Papier);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const bool nouvelle = ligne ? j == 1 : i == 1;
            p.setBrush(nouvelle ? QColor(255, 235, 150) : Papier);
            p.drawRect(QRectF(1.5 + 5 * i, 4.5 + 5 * j, 5, 5));
        }
    }
    p.setPen(QPen(Vert, 2));
    p.drawLine(QPointF(19, 2), QPointF(19, 10));
    p.drawLine(QPointF(15, 6), QPointF(23, 6));
}

// A sheet of figures: a grid under a coloured heading.
void Feuille(QPainter& p, const QColor& entête)
{
    Page(p, QRectF(2.5, 1.5, 17, 19));
    p.fillRect(QRectF(3, 2, 16, 4), entête);
    p.setPen(Gris);
    for (double y = 9.5; y < 20; y += 3.5) p.drawLine(QPointF(3, y), QPointF(19, y));
    for (double x = 8.5; x < 19; x += 5) p.drawLine(QPointF(x, 6), QPointF(x, 20));
}

// The body of a radiator: columns between a supply header above and a return header below.
void Radiateur(QPainter& p, const QRectF& r)
{
    p.setPen(Contour);
    p.setBrush(QColor(235, 235, 235));
    const double largeur = r.width() / 5;
    for (int i = 0; i < 5; ++i) {
        p.drawRoundedRect(QRectF(r.left() + i * largeur, r.top(), largeur, r.height()), 1, 1);
    }
    p.setPen(QPen(Départ, 1.5));
    p.drawLine(QPointF(r.left() - 2, r.top() + 1.5), QPointF(r.left(), r.top() + 1.5));
    p.setPen(QPen(Retour, 1.5));
    p.drawLine(QPointF(r.right(), r.bottom() - 1.5), QPointF(r.right() + 2, r.bottom() - 1.5));
}

void Dessine(QPainter& p, int index)
{
    switch (index) {
    case 0: {  // open: a folder, open
        p.setPen(Contour);
        p.setBrush(QColor(210, 165, 40));
        p.drawRect(QRectF(1.5, 5.5, 16, 13));
        p.drawRect(QRectF(1.5, 3.5, 6, 2));
        p.setBrush(Jaune);
        p.drawPolygon(QPolygonF({QPointF(4.5, 9.5), QPointF(21.5, 9.5), QPointF(17.5, 18.5), QPointF(1.5, 18.5)}));
        break;
    }
    case 1: {  // new: a blank page with its corner folded
        p.setPen(Contour);
        p.setBrush(Papier);
        p.drawPolygon(QPolygonF({QPointF(5.5, 1.5), QPointF(13.5, 1.5), QPointF(17.5, 5.5), QPointF(17.5, 20.5),
                                 QPointF(5.5, 20.5)}));
        p.drawPolyline(QPolygonF({QPointF(13.5, 1.5), QPointF(13.5, 5.5), QPointF(17.5, 5.5)}));
        break;
    }
    case 2: {  // save: a disk
        p.setPen(Contour);
        p.setBrush(QColor(50, 90, 170));
        p.drawRect(QRectF(2.5, 1.5, 17, 18));
        p.setBrush(Papier);
        p.drawRect(QRectF(5.5, 1.5, 11, 7));
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(QRectF(6.5, 12.5, 9, 7));
        p.fillRect(QRectF(12, 14, 2, 4), QColor(50, 90, 170));
        break;
    }
    case 3: {  // print: a printer with its sheet
        Page(p, QRectF(6.5, 1.5, 10, 7));
        p.setBrush(QColor(180, 180, 180));
        p.drawRoundedRect(QRectF(1.5, 8.5, 20, 8), 2, 2);
        Page(p, QRectF(5.5, 13.5, 12, 7));
        p.setPen(Gris);
        p.drawLine(QPointF(7.5, 16.5), QPointF(15.5, 16.5));
        p.fillRect(QRectF(17, 10, 2, 2), Vert);
        break;
    }
    case 4: Insertion(p, true); break;
    case 5: Insertion(p, false); break;
    case 6: {  // copy: two pages, one over the other
        Page(p, QRectF(2.5, 1.5, 11, 14));
        Page(p, QRectF(8.5, 6.5, 11, 14));
        p.setPen(Gris);
        for (double y = 10.5; y < 19; y += 3) p.drawLine(QPointF(10.5, y), QPointF(17.5, y));
        break;
    }
    case 7: {  // paste: a page on a clipboard
        p.setPen(Contour);
        p.setBrush(QColor(170, 120, 60));
        p.drawRoundedRect(QRectF(2.5, 2.5, 14, 18), 1.5, 1.5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6.5, 1.5, 6, 3));
        Page(p, QRectF(9.5, 7.5, 11, 13));
        break;
    }
    case 8: Loupe(p, true); break;
    case 9: Loupe(p, false); break;
    case 10: {  // calculation settings: a calculator
        p.setPen(Contour);
        p.setBrush(QColor(90, 90, 100));
        p.drawRoundedRect(QRectF(2.5, 0.5, 11, 14), 1.5, 1.5);
        p.fillRect(QRectF(4, 2, 8, 3), QColor(190, 225, 190));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) p.fillRect(QRectF(4 + 3 * i, 6.5 + 2.6 * j, 2, 1.6), Papier);
        break;
    }
    case 23: {  // take-off: a ruler
        p.setPen(Contour);
        p.setBrush(Jaune);
        p.drawPolygon(QPolygonF({QPointF(0.5, 11.5), QPointF(11.5, 0.5), QPointF(15.5, 4.5), QPointF(4.5, 15.5)}));
        for (int k = 1; k <= 5; ++k) {
            const QPointF a(0.5 + 2 * k, 11.5 - 2 * k);
            p.drawLine(a, a + QPointF(k % 2 ? 1.5 : 2.5, k % 2 ? 1.5 : 2.5));
        }
        break;
    }
    case 24: {  // clear the diameters: "Ø" crossed out in red
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Contour, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, 10, 10));
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(QPointF(9, 9), QPointF(15, 15));
        p.drawLine(QPointF(15, 9), QPointF(9, 15));
        break;
    }
    case 25: Feuille(p, QColor(120, 170, 220)); break;
    case 26: Radiateur(p, QRectF(4, 4, 15, 14)); break;
    case 27: {  // heating curve: the supply temperature falling as the outdoor one rises
        p.setPen(Contour);
        p.drawLine(QPointF(3.5, 1.5), QPointF(3.5, 19.5));
        p.drawLine(QPointF(3.5, 19.5), QPointF(21.5, 19.5));
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath courbe(QPointF(5, 4));
        courbe.cubicTo(QPointF(11, 8), QPointF(15, 13), QPointF(21, 16));
        p.setPen(QPen(Départ, 1.5));
        p.drawPath(courbe);
        break;
    }
    case 28: {  // radiator sheet: a sheet with a radiator on it
        Feuille(p, QColor(230, 150, 90));
        Radiateur(p, QRectF(7, 10, 10, 8));
        break;
    }
    case 29: {  // pump: a circle with its triangle pointing the way of the flow
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Départ, 2));
        p.drawLine(QPointF(0, 11), QPointF(5, 11));
        p.drawLine(QPointF(18, 11), QPointF(23, 11));
        p.setPen(QPen(Contour, 1.5));
        p.setBrush(Papier);
        p.drawEllipse(QPointF(11.5, 11), 7, 7);
        p.setBrush(Contour);
        p.drawPolygon(QPolygonF({QPointF(8, 6.5), QPointF(17.5, 11), QPointF(8, 15.5)}));
        break;
    }
    default: break;
    }
}

}  // namespace

QPixmap ImageBoutonBarre(int index)
{
    if (index >= PremierOutilPièce && index <= DernierOutilPièce) {
        return ImagePièce(PièceDeLOutil(index));
    }
    const TailleImage taille = TailleImageBouton(index);
    QPixmap image(taille.largeur, taille.hauteur);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Dessine(p, index);
    p.end();
    return image;
}

QCursor PointeurBarre()
{
    QPixmap image(CôtéPointeurBarre, CôtéPointeurBarre);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(1, 18), QPointF(5.5, 14), QPointF(8.5, 21), QPointF(11.5, 19.5),
                             QPointF(8.5, 13), QPointF(14, 13)}));
    p.setPen(QPen(Départ, 2));
    p.drawLine(QPointF(14, 24), QPointF(30, 24));
    p.setPen(QPen(Retour, 2));
    p.drawLine(QPointF(14, 29), QPointF(30, 29));
    p.end();
    return QCursor(image, 1, 1);
}
