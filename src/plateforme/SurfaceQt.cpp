#include "plateforme/SurfaceQt.h"

#include "plateforme/CouleursQt.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace {

QPointF PixelEntier(const PointSurface& p) { return {std::floor(p.x + 0.5), std::floor(p.y + 0.5)}; }

Qt::PenStyle StyleQt(StyleTrait style)
{
    switch (style) {
    case StyleTrait::Plein: return Qt::SolidLine;
    case StyleTrait::Tirets: return Qt::DashLine;
    case StyleTrait::Pointillés: return Qt::DotLine;
    case StyleTrait::TiretPoint: return Qt::DashDotLine;
    case StyleTrait::TiretPointPoint: return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

QPen StyloDe(const Tracé& t)
{
    QPen stylo(CouleurQt(t.couleur));
    stylo.setCosmetic(true);
    stylo.setWidth(t.largeur);
    stylo.setStyle(StyleQt(t.style));
    // Wide pipe lines end round, so that the two lines of an elbow join without a notch.
    stylo.setCapStyle(t.largeur > 1 ? Qt::RoundCap : Qt::SquareCap);
    stylo.setJoinStyle(t.largeur > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return stylo;
}

const QString FamilleDeSecours = QStringLiteral("DejaVu Sans");

}  // namespace

SurfaceQt::SurfaceQt(QPainter& peintre)
    : SurfaceQt(peintre, peintre.device() ? peintre.device()->width() : 0,
                peintre.device() ? peintre.device()->height() : 0,
                peintre.device() ? peintre.device()->logicalDpiX() : 96,
                peintre.device() ? peintre.device()->logicalDpiY() : 96)
{
}

SurfaceQt::SurfaceQt(QPainter& peintre, int largeurPixels, int hauteurPixels, double résolutionX,
                     double résolutionY)
    : Surface(largeurPixels, hauteurPixels, résolutionX, résolutionY), peintre_(&peintre)
{
}

QString SurfaceQt::FamilleInstallée(const std::string& nom)
{
    // Every text of a redraw asks again; the font database is searched once a name.
    static QHash<QString, QString> connues;
    const QString demandée = QString::fromStdString(nom);
    if (const auto trouvée = connues.constFind(demandée); trouvée != connues.cend()) {
        return *trouvée;
    }
    struct Équivalent { const char* nom; const char* famille; };
    static constexpr Équivalent équivalents[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Calibri", "Carlito"},
        {"MS Sans Serif", "Liberation Sans"},
    };
    QString famille = demandée.trimmed();
    for (const Équivalent& e : équivalents) {
        if (famille.compare(QLatin1String(e.nom), Qt::CaseInsensitive) == 0) {
            famille = QString::fromLatin1(e.famille);
            break;
        }
    }
    if (!QFontDatabase::hasFamily(famille)) {
        famille = FamilleDeSecours;
    }
    connues.insert(demandée, famille);
    return famille;
}

QFont SurfaceQt::PoliceQt(const Police& police, int taillePixels)
{
    QFont f;
    f.setFamilies({FamilleInstallée(police.nom), FamilleDeSecours});
    f.setPixelSize(taillePixels);
    f.setBold(police.gras);
    f.setItalic(police.italique);
    f.setUnderline(police.souligné);
    return f;
}

TailleTexte SurfaceQt::MesureTexte(const std::string& texte, const Police& police, int taillePixels) const
{
    const QFont f = PoliceQt(police, taillePixels);
    QPaintDevice* appareil = peintre_->device();
    const QFontMetricsF mesure = appareil ? QFontMetricsF(f, appareil) : QFontMetricsF(f);
    return {mesure.horizontalAdvance(QString::fromStdString(texte)), mesure.height()};
}

void SurfaceQt::Dessine(const Tracé& t)
{
    QPainter& p = *peintre_;
    p.setRenderHint(QPainter::Antialiasing, lissage_);
    switch (t.genre) {
    case GenreTracé::Effacement:
        p.fillRect(QRect(0, 0, LargeurPixels(), HauteurPixels()), CouleurQt(t.couleur));
        return;
    case GenreTracé::Trait:
        p.setPen(StyloDe(t));
        p.drawLine(PixelEntier(t.pixels[0]), PixelEntier(t.pixels[1]));
        return;
    case GenreTracé::Boîte:
    case GenreTracé::BoîtePleine:
        p.setPen(StyloDe(t));
        p.setBrush(t.remplissage ? QBrush(CouleurQt(*t.remplissage)) : QBrush(Qt::NoBrush));
        p.drawRect(QRectF(PixelEntier(t.pixels[0]), PixelEntier(t.pixels[1])).normalized());
        return;
    case GenreTracé::Cercle:
        p.setPen(StyloDe(t));
        p.setBrush(t.remplissage ? QBrush(CouleurQt(*t.remplissage)) : QBrush(Qt::NoBrush));
        p.drawEllipse(PixelEntier(t.pixels[0]), std::round(t.rayonPixels), std::round(t.rayonPixels));
        return;
    case GenreTracé::Polygone: {
        QPolygonF polygone;
        for (const PointSurface& s : t.pixels) {
            polygone << PixelEntier(s);
        }
        p.setPen(StyloDe(t));
        p.setBrush(t.remplissage ? QBrush(CouleurQt(*t.remplissage)) : QBrush(Qt::NoBrush));
        p.drawPolygon(polygone);
        return;
    }
    case GenreTracé::Texte: {
        const QFont f = PoliceQt(t.police, t.taillePolicePixels);
        QPaintDevice* appareil = p.device();
        const QFontMetricsF mesure = appareil ? QFontMetricsF(f, appareil) : QFontMetricsF(f);
        p.save();
        p.translate(PixelEntier(t.pixels[0]));
        p.rotate(-t.angle);
        p.setFont(f);
        p.setPen(CouleurQt(t.couleur));
        p.drawText(QPointF(0, mesure.ascent()), QString::fromStdString(t.texte));
        p.restore();
        return;
    }
    }
}
