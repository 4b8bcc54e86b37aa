// The photographs of the radiator series: a radiator of the series' kind, in its proportions
// (ten elements of its first model), standing on a floor against a wall, lit from the left.
#include "MediasSuite.h"

#include "socle/Nombres.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The picture's size in pixels. The limits used for the scale in PhotoSérie are chosen against it:
// a radiator at most 380 wide leaves 50 on each side for the valves and the side panel, so they
// change together.
constexpr int LargeurPhoto = 480;
constexpr int HauteurPhoto = 360;

// White enamel lit from the left: a gradient across a part of width `largeur` starting at x.
QLinearGradient Émail(qreal x, qreal largeur, int clair = 252, int sombre = 196)
{
    // Both ends are at y = 0, so the shade varies across the part only. The sums must stay within
    // 0 to 255 for QColor to accept them, which limits `sombre` to 233.
    QLinearGradient g(x, 0, x + largeur, 0);
    g.setColorAt(0.0, QColor(sombre + 20, sombre + 20, sombre + 22));
    g.setColorAt(0.3, QColor(clair, clair, clair));
    g.setColorAt(0.75, QColor(clair - 14, clair - 14, clair - 10));
    g.setColorAt(1.0, QColor(sombre, sombre, sombre + 4));
    return g;
}

void Décor(QPainter& p, qreal sol)
{
    // `sol` is the height at which wall and floor meet. The two fills together cover the whole
    // picture, and they have to, since PhotoSérie hands over an image whose pixels are not yet
    // set.
    QLinearGradient mur(0, 0, 0, sol);
    mur.setColorAt(0, QColor(233, 226, 212));
    mur.setColorAt(1, QColor(214, 205, 188));
    p.fillRect(QRectF(0, 0, LargeurPhoto, sol), mur);
    QLinearGradient plancher(0, sol, 0, HauteurPhoto);
    plancher.setColorAt(0, QColor(150, 112, 78));
    plancher.setColorAt(1, QColor(112, 80, 54));
    p.fillRect(QRectF(0, sol, LargeurPhoto, HauteurPhoto - sol), plancher);
    p.setPen(QPen(QColor(125, 92, 62), 1));
    for (int i = 0; i < 12; ++i) {
        const qreal x = -60 + i * 52.0;
        p.drawLine(QPointF(x, HauteurPhoto), QPointF(x + (x - LargeurPhoto / 2.0) * 0.25 + 20, sol));
    }
    // The skirting board.
    p.fillRect(QRectF(0, sol - 10, LargeurPhoto, 10), QColor(245, 243, 238));
    p.setPen(QPen(QColor(200, 196, 188), 1));
    p.drawLine(QPointF(0, sol - 10), QPointF(LargeurPhoto, sol - 10));
}

void Ombre(QPainter& p, const QRectF& r, qreal sol)
{
    // The shade reaches full transparency at 0.6 of the width, just inside the ellipse's
    // half-width of 0.62, so the shadow has no visible edge at its left and right ends.
    QRadialGradient g(r.center().x(), sol + 4, r.width() * 0.6);
    g.setColorAt(0, QColor(0, 0, 0, 90));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(r.center().x(), sol + 4), r.width() * 0.62, 10);
    // The light comes from the left, so the wall shadow is a strip on the right only, fading over
    // 14 pixels and starting 8 below the top.
    QLinearGradient mur(r.right(), 0, r.right() + 14, 0);
    mur.setColorAt(0, QColor(0, 0, 0, 60));
    mur.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(r.right(), r.top() + 8, 14, r.height() - 8), mur);
}

// `pied` is the middle of the top edge of the body, not its foot: the body goes 14 pixels down
// from it, the pipe goes on from there, and the head, when asked for, rises 16 above.
void Robinet(QPainter& p, const QPointF& pied, bool tête)
{
    p.setPen(QPen(QColor(120, 120, 124), 1));
    QLinearGradient chrome(pied.x() - 5, 0, pied.x() + 5, 0);
    chrome.setColorAt(0, QColor(150, 150, 155));
    chrome.setColorAt(0.4, QColor(245, 245, 250));
    chrome.setColorAt(1, QColor(120, 120, 125));
    p.setBrush(chrome);
    p.drawRect(QRectF(pied.x() - 4, pied.y(), 8, 14));
    if (tête) {
        p.setBrush(QColor(240, 240, 240));
        p.drawRoundedRect(QRectF(pied.x() - 7, pied.y() - 16, 14, 17), 4, 4);
        p.setPen(QPen(QColor(190, 190, 190), 1));
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(pied.x() - 5, pied.y() - 13 + 4 * i), QPointF(pied.x() + 5, pied.y() - 13 + 4 * i));
    }
    // The pipe going down into the floor.
    p.setPen(Qt::NoPen);
    // The chrome is set again because drawing the head changes the brush.
    p.setBrush(chrome);
    p.drawRect(QRectF(pied.x() - 3, pied.y() + 14, 6, 60));
}

void Panneau(QPainter& p, const QRectF& r, int rangées)
{
    // The front with its vertical channels, the grille on top, the side panel.
    p.setPen(QPen(QColor(170, 170, 172), 1));
    p.setBrush(Émail(r.left(), r.width()));
    p.drawRoundedRect(r, 3, 3);
    // About one channel per 5.5 pixels, and at least six on a narrow panel: 330 pixels give 60
    // parts, hence 59 lines. Each is a grey line with a white one a pixel to its right, which
    // reads as a groove.
    const int canaux = std::max(6, static_cast<int>(r.width() / 5.5));
    for (int i = 1; i < canaux; ++i) {
        const qreal x = r.left() + r.width() * i / canaux;
        p.setPen(QPen(QColor(205, 205, 208), 1));
        p.drawLine(QPointF(x, r.top() + 6), QPointF(x, r.bottom() - 4));
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawLine(QPointF(x + 1, r.top() + 6), QPointF(x + 1, r.bottom() - 4));
    }
    // Reaches 2 pixels down into the front, so no gap shows between the two.
    QRectF grille(r.left() + 2, r.top() - 5, r.width() - 4, 7);
    p.setPen(QPen(QColor(165, 165, 168), 1));
    p.setBrush(QColor(236, 236, 238));
    p.drawRect(grille);
    p.setPen(QPen(QColor(150, 150, 154), 1));
    for (qreal x = grille.left() + 3; x < grille.right() - 2; x += 4) p.drawLine(QPointF(x, grille.top() + 1), QPointF(x, grille.bottom() - 1));
    // The depth shows on the right side as a darker strip, wider for more panels.
    const qreal côté = 4.0 + 3.0 * rangées;
    QPolygonF flanc;
    flanc << r.topRight() << QPointF(r.right() + côté, r.top() - côté * 0.6) << QPointF(r.right() + côté, r.bottom() - côté * 0.6)
          << r.bottomRight();
    p.setPen(QPen(QColor(160, 160, 162), 1));
    p.setBrush(QColor(205, 205, 207));
    p.drawPolygon(flanc);
}

void Tubulaire(QPainter& p, const QRectF& r, int éléments, int tubes)
{
    // Elements of `tubes` thin vertical tubes, between a top and a bottom header.
    const qreal pasÉlément = r.width() / éléments;
    const qreal collecteur = std::max(8.0, r.height() * 0.06);
    for (int e = 0; e < éléments; ++e) {
        const qreal x0 = r.left() + e * pasÉlément;
        // The 0.6 added to the tube count leaves the same margin at both sides of an element. For
        // 30 pixels and 3 tubes the pitch is 8.33, the centres fall at 6.67, 15 and 23.33, and
        // each tube is 6 wide.
        const qreal pasTube = pasÉlément / (tubes + 0.6);
        for (int t = 0; t < tubes; ++t) {
            const qreal x = x0 + pasTube * (0.8 + t);
            const qreal d = pasTube * 0.72;
            p.setPen(QPen(QColor(175, 175, 178), 0.8));
            p.setBrush(Émail(x - d / 2, d));
            p.drawRoundedRect(QRectF(x - d / 2, r.top() + collecteur * 0.5, d, r.height() - collecteur), d / 2, d / 2);
        }
        // The headers come after the tubes, which end halfway inside them, so that they cover the
        // tube ends.
        for (const qreal y : {r.top(), r.bottom() - collecteur}) {
            QLinearGradient g(0, y, 0, y + collecteur);
            g.setColorAt(0, QColor(250, 250, 250));
            g.setColorAt(1, QColor(205, 205, 208));
            p.setPen(QPen(QColor(170, 170, 172), 0.8));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(x0 + 0.5, y, pasÉlément - 1, collecteur), 3, 3);
        }
    }
}

void Fonte(QPainter& p, const QRectF& r, int éléments, int colonnes)
{
    // Cast-iron sections with rounded tops, a relief per column and the hubs that join them.
    const qreal pas = r.width() / éléments;
    for (int e = 0; e < éléments; ++e) {
        const qreal x = r.left() + e * pas;
        QPainterPath section;
        section.addRoundedRect(QRectF(x + 1, r.top(), pas - 2, r.height()), pas * 0.45, pas * 0.45);
        QLinearGradient g(x, 0, x + pas, 0);
        g.setColorAt(0, QColor(214, 208, 196));
        g.setColorAt(0.35, QColor(246, 242, 232));
        g.setColorAt(1, QColor(180, 174, 162));
        p.setPen(QPen(QColor(150, 144, 134), 1));
        p.setBrush(g);
        p.drawPath(section);
        // The relief of the columns: long ovals.
        p.setPen(QPen(QColor(190, 184, 172), 1));
        p.setBrush(Qt::NoBrush);
        // Each column gets an equal share of the section less 2 pixels a side, and its oval takes
        // the middle 60 % of that share.
        const qreal largeurColonne = (pas - 4) / colonnes;
        for (int c = 0; c < colonnes; ++c) {
            p.drawRoundedRect(QRectF(x + 2 + c * largeurColonne + largeurColonne * 0.2, r.top() + r.height() * 0.2,
                                     largeurColonne * 0.6, r.height() * 0.6),
                              largeurColonne * 0.3, largeurColonne * 0.3);
        }
        // The hubs at the top and the bottom.
        p.setPen(QPen(QColor(150, 144, 134), 1));
        p.setBrush(QColor(200, 194, 182));
        // Each hub is centred on the joint with the next section, which is drawn later and covers
        // part of it. At 0.6 of the pitch from the end it sits past the rounded corners, where the
        // sides are straight.
        for (const qreal y : {r.top() + pas * 0.6, r.bottom() - pas * 0.6}) p.drawEllipse(QPointF(x + pas, y), 2.5, 2.5);
    }
}

void Éléments(QPainter& p, const QRectF& r, int éléments)
{
    const qreal pas = r.width() / éléments;
    for (int e = 0; e < éléments; ++e) {
        const qreal x = r.left() + e * pas;
        p.setPen(QPen(QColor(170, 170, 172), 1));
        p.setBrush(Émail(x, pas));
        // One pixel is left free on each side, so neighbours are parted by a gap of 2 that shows
        // the wall.
        p.drawRoundedRect(QRectF(x + 1, r.top(), pas - 2, r.height()), 4, 4);
    }
}

}  // namespace

QByteArray PhotoSérie(const SérieLivrée& série)
{
    const FichierCatalogueRadiateurs& c = série.catalogue;
    const ModèleRadiateur& m = c.Modèles.front();
    const int éléments = ÉlémentsIllustrés(m);
    // Sizes are in metres. The minimum of 0.2 keeps a series with empty or zero sizes from
    // dividing by zero in the scale and from vanishing in the picture.
    const double longueur = std::max(0.2, éléments * LitNombre(c.LongueurÉlément) + LitNombre(c.LongueurFixe));
    const double hauteur = std::max(0.2, LitNombre(m.Hauteur));
    const double épaisseur = LitNombre(m.Epaisseur);

    QImage image(LargeurPhoto, HauteurPhoto, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal sol = HauteurPhoto * 0.80;
    Décor(p, sol);

    // The radiator in its proportions, 12 cm above the floor, as large as the picture allows.
    const double échelle = std::min(380.0 / longueur, (sol - 40) / (hauteur + 0.12));
    const qreal l = longueur * échelle;
    const qreal h = hauteur * échelle;
    const QRectF r((LargeurPhoto - l) / 2, sol - 0.12 * échelle - h, l, h);
    // The painting goes from back to front: shadow, brackets, radiator, then valves. Later shapes
    // hide earlier ones, so the order is part of the picture.
    Ombre(p, r, sol);
    // The wall brackets behind it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    // These lie wholly behind the radiator and show only through the gaps between tubes or
    // elements.
    p.drawRect(QRectF(r.left() + l * 0.12, r.top() + h * 0.15, 4, h * 0.7));
    p.drawRect(QRectF(r.right() - l * 0.12 - 4, r.top() + h * 0.15, 4, h * 0.7));

    switch (GenreDeSérie(c)) {
    case GenreRadiateur::Panneau: {
        // The row count is estimated from the thickness, about 4 cm a row: 0.08 m gives 2, while
        // 0.16 m gives 4 and is held to 3. A missing thickness still gives one row. The tubes and
        // columns below are found the same way with their own pitch.
        const int rangées = std::clamp(static_cast<int>(std::lround(épaisseur / 0.04)), 1, 3);
        Panneau(p, r, rangées);
        break;
    }
    case GenreRadiateur::Tubulaire: {
        const int tubes = std::clamp(static_cast<int>(std::lround(épaisseur / 0.034)), 2, 6);
        Tubulaire(p, r, éléments, tubes);
        break;
    }
    case GenreRadiateur::Fonte: {
        const int colonnes = std::clamp(static_cast<int>(std::lround(épaisseur / 0.036)), 2, 6);
        Fonte(p, r, éléments, colonnes);
        break;
    }
    case GenreRadiateur::Éléments: Éléments(p, r, éléments); break;
    }
    // The thermostatic valve at the bottom left, the return fitting at the bottom right.
    Robinet(p, QPointF(r.left() - 9, r.bottom() - 12), true);
    Robinet(p, QPointF(r.right() + 9, r.bottom() - 12), false);
    // The painter is closed before the image is saved, so that all drawing is in the pixels the
    // encoder reads.
    p.end();

    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", 88);
    return octets;
}
