/*
 * Draws the suite's shapes and texts on a QPainter, by the quickest path that leaves the same
 * pixels. Dessine receives each Tracé and asks FormeDe whether it is a plain solid shape; if so
 * its pixels are set directly, at once or held in groupe_, and otherwise the painter draws it.
 * Texts go from cached layouts to blended glyphs, glyph runs or drawText, in that order of
 * preference. Peintre decides which paths are open for the current device. Held shapes must reach
 * the image before anything else is drawn, so groupe_ is painted out first wherever the order
 * could show.
 */
#include "plateforme/SurfaceQt.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/GlyphesQt.h"
#include "plateforme/TextesQt.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {

// The nearest whole pixel, halves up, as every position is drawn; false for a position beyond any
// device (or not a number).
inline bool PixelProche(double v, int& pixel)
{
    // The range test is written as a negation so that a NaN, which fails every comparison, is
    // refused too, and it comes before the cast because converting an out-of-range double to int
    // is undefined. The cast truncates towards zero, so negatives are stepped down: -2.3 becomes
    // -1.8, is cut to -1, and since -1 > -1.8 ends at -2, as floor would give.
    v += 0.5;
    if (!(v > -1e6 && v < 1e6)) {
        return false;
    }
    pixel = static_cast<int>(v);
    pixel -= pixel > v ? 1 : 0;
    return true;
}

// Rounds as PixelProche does, halves up, but stays in floating point and refuses nothing. The two
// must agree, or a shape would shift by a pixel when it changes path.
QPointF PixelEntier(const PointSurface& p) { return {std::floor(p.x + 0.5), std::floor(p.y + 0.5)}; }

// The pixels [gauche, droite) × [haut, bas) as the painter's rectangle.
QRect RectangleQt(const RectanglePixels& r) { return QRect(r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut); }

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

const QString FamilleDeSecours = QStringLiteral("DejaVu Sans");

// The pens, kept for the program's lifetime (on the GUI thread): a repaint draws with a handful.
QPen StyloEnCache(QRgb couleur, int largeur, StyleTrait style, bool texte)
{
    // Allocated once and never deleted, so no pen is destroyed during program exit. The map has no
    // lock, which is why callers come here only when caches_ is true.
    static auto* stylos = new std::unordered_map<std::uint64_t, QPen>;
    // Packs the pen into one integer: colour in bits 0 to 31, width in bits 32 to 47, style from
    // bit 48, and bit 63 for a text pen, so that a text and a line of the same colour keep
    // separate entries.
    const std::uint64_t clé = static_cast<std::uint64_t>(couleur) |
                              (static_cast<std::uint64_t>(static_cast<std::uint16_t>(largeur)) << 32) |
                              (static_cast<std::uint64_t>(style) << 48) | (texte ? std::uint64_t{1} << 63 : 0);
    if (const auto trouvé = stylos->find(clé); trouvé != stylos->end()) {
        return trouvé->second;
    }
    // Bounds the memory when colours vary endlessly. Dropping every pen is harmless, since callers
    // receive copies and a missing pen is simply rebuilt.
    if (stylos->size() >= 4096) {
        stylos->clear();
    }
    // A text's pen is its colour alone, as QPainter::setPen(QColor) makes it.
    const QColor c = QColor::fromRgba(couleur);
    return stylos->emplace(clé, texte ? QPen(c) : StyloCosmétique(c, largeur, StyleQt(style))).first->second;
}

}  // namespace

// A painter without a device gives a surface of 0 by 0 pixels at 96 dpi instead of dereferencing
// null.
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
    Peintre(peintre);
}

// The image behind image_ must therefore outlive the surface, as shapes may still be written into
// it here.
SurfaceQt::~SurfaceQt() { groupe_.Peint(image_); }

void SurfaceQt::Peintre(QPainter& peintre)
{
    // Held shapes belong to the previous device, so they are painted before image_ is replaced.
    groupe_.Peint(image_);
    peintre_ = &peintre;
    // The new painter has its own font and pen; forgetting the remembered ones forces the next
    // text to set them again.
    taillePoliceActive_ = -1;
    styloTexte_.reset();
    const QPaintDevice* appareil = peintre.device();
    const QCoreApplication* application = QCoreApplication::instance();
    // The shared caches are not synchronised, so they are used only on the application's thread.
    // Elsewhere peintreSimple_ is false as well, and everything goes through the painter.
    caches_ = appareil != nullptr && application != nullptr && QThread::currentThread() == application->thread();
    largeurAppareil_ = appareil ? appareil->width() : 0;
    hauteurAppareil_ = appareil ? appareil->height() : 0;
    résolutionAppareilX_ = appareil ? appareil->logicalDpiX() : 0;
    résolutionAppareilY_ = appareil ? appareil->logicalDpiY() : 0;
    // One clip, transform, blend mode or partial opacity is enough to make direct pixel writing
    // differ from the painter's result, so all of them are ruled out together.
    peintreSimple_ = caches_ && !peintre.hasClipping() && peintre.deviceTransform().type() == QTransform::TxNone &&
                     peintre.compositionMode() == QPainter::CompositionMode_SourceOver && peintre.opacity() == 1.0;
    image_ = {};
    rgb32_ = false;
    if (appareil != nullptr && appareil->devType() == QInternal::Image) {
        auto* image = static_cast<QImage*>(const_cast<QPaintDevice*>(appareil));
        // The painter paints into the image's own pixels as long as no copy shares them.
        if ((image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied) &&
            image->isDetached()) {
            // constBits is used because bits() may detach the image, which would leave the painter
            // and this surface writing to different buffers.
            image_ = {const_cast<uchar*>(image->constBits()), image->bytesPerLine(), image->width(), image->height()};
            rgb32_ = image->format() == QImage::Format_RGB32;
        }
    }
    // Grouping stays off until RecouvrementDéclaré is called for the new painter.
    groupement_ = false;
}

// Turns a requested face name into a family that can be drawn: trims it, replaces a known name
// whatever its case, then checks that the result is installed. For example " arial" becomes
// "Liberation Sans", or "DejaVu Sans" if that family is absent. The answer is stored under the
// name as requested, so a font installed later is not noticed for a name already asked.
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
    // The second family supplies characters that the first one lacks.
    f.setFamilies({FamilleInstallée(police.nom), FamilleDeSecours});
    f.setPixelSize(taillePixels);
    f.setBold(police.gras);
    f.setItalic(police.italique);
    f.setUnderline(police.souligné);
    return f;
}

// Both branches measure for the painter's device, so that the size matches what PeintTexte draws.
// Outside the GUI thread, the font and metrics are rebuilt at each call.
TailleTexte SurfaceQt::MesureTexte(const std::string& texte, const Police& police, int taillePixels) const
{
    QPaintDevice* appareil = peintre_->device();
    if (caches_) {
        return TexteEnCache(texte, police, taillePixels, appareil, résolutionAppareilX_, résolutionAppareilY_).taille;
    }
    const QFont f = PoliceQt(police, taillePixels);
    const QFontMetricsF mesure = appareil ? QFontMetricsF(f, appareil) : QFontMetricsF(f);
    return {mesure.horizontalAdvance(QString::fromStdString(texte)), mesure.height()};
}

// Ordinary colours come out fully opaque, since qRgb sets alpha to 255. System colours are looked
// up once and remembered in couleursSystème_; an index beyond its 64 places is looked up each time
// instead.
QRgb SurfaceQt::PixelDe(Couleur couleur)
{
    if (!EstCouleurSystème(couleur)) {
        return qRgb(RougeDe(couleur), VertDe(couleur), BleuDe(couleur));
    }
    const auto index = static_cast<std::size_t>(IndexCouleurSystème(couleur));
    if (index >= couleursSystème_.size()) {
        return CouleurQt(couleur).rgba();
    }
    auto& connue = couleursSystème_[index];
    if (!connue) {
        connue = CouleurQt(couleur).rgba();
    }
    return *connue;
}

// Decides whether a shape can be painted as a stored pattern, and describes it as a size (clé), a
// position (ancre) and a colour. Anything smoothed, dashed, translucent, wider than 16 pixels or
// too large is left to the painter. When it returns false, forme may be partly filled and must not
// be used.
bool SurfaceQt::FormeDe(const Tracé& t, QRgb pixel, FormePleine& forme) const
{
    if (!peintreSimple_ || lissage_ || t.style != StyleTrait::Plein || qAlpha(pixel) != 255 || t.largeur > 16) {
        return false;
    }
    // A FormePleine carries a single colour, so a fill that differs from the outline cannot be
    // expressed.
    if (t.remplissage && *t.remplissage != t.couleur) {
        return false;
    }
    int ax = 0, ay = 0, bx = 0, by = 0;
    if (!PixelProche(t.pixels[0].x, ax) || !PixelProche(t.pixels[0].y, ay)) {
        return false;
    }
    CléMotif& clé = forme.clé;
    clé.largeur = t.largeur;
    clé.rempli = t.remplissage.has_value();
    forme.ancre = QPoint(ax, ay);
    forme.pixel = pixel;
    int gauche = ax, haut = ay, droite = ax, bas = ay;  // the pixels it spans, inclusive
    switch (t.genre) {
    case GenreTracé::Trait:
    case GenreTracé::Boîte:
    case GenreTracé::BoîtePleine:
        if (!PixelProche(t.pixels[1].x, bx) || !PixelProche(t.pixels[1].y, by)) {
            return false;
        }
        gauche = std::min(ax, bx);
        droite = std::max(ax, bx);
        haut = std::min(ay, by);
        bas = std::max(ay, by);
        if (t.genre == GenreTracé::Trait) {
            // A line keeps its direction, because the anchor is its first end: from (10, 5) to (7,
            // 9), dx is -3 and dy is 4. A box between the same points is anchored at its top left
            // corner (7, 5) with 3 and 4, so every way of giving its corners shares one pattern.
            clé.genre = GenreMotif::Trait;
            clé.dx = bx - ax;
            clé.dy = by - ay;
        } else {
            // Both box forms paint the same when filled with their own colour.
            clé.genre = GenreMotif::Boîte;
            clé.dx = droite - gauche;
            clé.dy = bas - haut;
            forme.ancre = QPoint(gauche, haut);
        }
        break;
    case GenreTracé::Cercle: {
        const double rayon = std::round(t.rayonPixels);
        // The negated test also refuses a NaN radius, before the cast to int.
        if (!(rayon >= 0 && rayon <= CôtéMotifMaxi)) {
            return false;
        }
        clé.genre = GenreMotif::Cercle;
        clé.dx = clé.dy = static_cast<int>(rayon);
        gauche -= clé.dx;
        droite += clé.dx;
        haut -= clé.dx;
        bas += clé.dx;
        break;
    }
    default:
        return false;
    }
    // The bounds are inclusive, so a span equal to CôtéMotifMaxi would already be one pixel too
    // many.
    if (droite - gauche >= CôtéMotifMaxi || bas - haut >= CôtéMotifMaxi) {
        return false;
    }
    // Across the device's edge the painter clips a slanting line or a circle in its own way; a box
    // or a line along an axis keeps exactly its pixels inside.
    const int marge = t.largeur + 2;
    // The margin leaves room for the pen's thickness. With a width of 1 it is 3 pixels, so a
    // slanting line whose leftmost pixel is at x = 3 passes on that side, and one at x = 2 goes to
    // the painter.
    const bool dedans = gauche - marge >= 0 && haut - marge >= 0 && droite + marge < largeurAppareil_ &&
                        bas + marge < hauteurAppareil_;
    return dedans || clé.genre == GenreMotif::Boîte || clé.dx == 0 || clé.dy == 0;
}

// The global qualifier is needed: inside the class, the member's name hides the free function that
// writes into the image. Without direct pixels, the pattern's rectangles are moved to the anchor,
// cut to the device and filled by the painter.
void SurfaceQt::Remplit(const FormePleine& forme)
{
    if (image_.pixels != nullptr) {
        ::Remplit(image_, forme);
        return;
    }
    const QColor couleur = QColor::fromRgba(forme.pixel);
    const QRect appareil(0, 0, largeurAppareil_, hauteurAppareil_);
    for (const QRect& r : MotifEnCache(forme.clé)) {
        peintre_->fillRect(r.translated(forme.ancre) & appareil, couleur);
    }
}

void SurfaceQt::RecouvrementDéclaré()
{
    // The shapes held so far belong to the previous declaration, so they are painted before the
    // new one takes effect.
    groupe_.Peint(image_);
    // While a repaint declares what it paints over, cell by cell, the shapes of one cell are
    // painted together from what the same shapes left the last time (the image's own pixels only).
    groupement_ = NombreRecouvertes() > 0 && image_.pixels != nullptr;
}

// Draws a text whose anchor is its top left corner, which is why drawText, placing by the
// baseline, is given the ascent as y. The angle is negated because QPainter turns clockwise for
// positive values.
void SurfaceQt::PeintTexte(const Tracé& t, QRgb pixel)
{
    QPainter& p = *peintre_;
    QPaintDevice* appareil = p.device();
    if (!caches_) {
        const QFont f = PoliceQt(t.police, t.taillePolicePixels);
        const QFontMetricsF mesure = appareil ? QFontMetricsF(f, appareil) : QFontMetricsF(f);
        p.save();
        if (t.découpe) {
            p.setClipRect(RectangleQt(*t.découpe), Qt::IntersectClip);
        }
        p.translate(PixelEntier(t.pixels[0]));
        p.rotate(-t.angle);
        p.setFont(f);
        p.setPen(QColor::fromRgba(pixel));
        p.drawText(QPointF(0, mesure.ascent()), QString::fromStdString(t.texte));
        p.restore();
        return;
    }
    TexteMisEnPage& mis = TexteEnCache(t.texte, t.police, t.taillePolicePixels, appareil, résolutionAppareilX_, résolutionAppareilY_);
    // The painter keeps the font and the pen this surface gave it last.
    if (taillePoliceActive_ != t.taillePolicePixels || !(policeActive_ == t.police)) {
        // Font, pen and hint are set before any save below, so that restore does not undo them and
        // policeActive_ keeps describing the painter's real font.
        p.setFont(mis.police);
        policeActive_ = t.police;
        taillePoliceActive_ = t.taillePolicePixels;
    }
    if (!styloTexte_ || couleurStyloTexte_ != pixel) {
        styloTexte_ = StyloEnCache(pixel, 1, StyleTrait::Plein, true);
        couleurStyloTexte_ = pixel;
    }
    // Given again for each text, because shapes drawn in between replace the painter's pen; the
    // font needs no such care, as shapes leave it alone.
    p.setPen(*styloTexte_);
    // An upright text on an untransformed painter: its glyphs, laid out once, each where drawText
    // puts it, leaving out those that fall only where the caller will paint over.
    if (t.angle == 0 && mis.glyphesPossibles && peintreSimple_) {
        if (!mis.glyphesPrêts) {
            PrépareGlyphes(mis, p.font(), appareil);
        }
        // Tested again because preparing the glyphs can rule them out; the text then falls through
        // to drawText.
        if (mis.glyphesPossibles) {
            PeintGlyphes(mis, PixelEntier(t.pixels[0]), pixel, t.découpe ? &*t.découpe : nullptr);
            return;
        }
    }
    if (p.testRenderHint(QPainter::Antialiasing) != lissage_) {
        p.setRenderHint(QPainter::Antialiasing, lissage_);
    }
    p.save();
    if (t.découpe) {
        p.setClipRect(RectangleQt(*t.découpe), Qt::IntersectClip);
    }
    p.translate(PixelEntier(t.pixels[0]));
    p.rotate(-t.angle);
    p.drawText(QPointF(0, mis.ascendant), mis.texte);
    p.restore();
}

// Works in two stages: blending straight into an opaque 32-bit image when possible, otherwise
// handing the painter the glyphs that can show. The anchor is already a whole pixel, so the casts
// lose nothing.
void SurfaceQt::PeintGlyphes(TexteMisEnPage& mis, QPointF ancre, QRgb pixel, const RectanglePixels* découpe)
{
    const int dx = static_cast<int>(ancre.x()), dy = static_cast<int>(ancre.y());
    // In a plain image of 32-bit pixels, the glyphs blended as the painter would, when it would,
    // each only where it shows: on the device, outside what the caller will paint over.
    if (rgb32_ && qAlpha(pixel) == 255) {
        // Blends are prepared for one colour at a time, so the same text in another colour
        // prepares them again.
        if (!mis.mélangesPrêts || mis.couleurMélanges != pixel) {
            PrépareMélanges(mis, pixel);
        }
        if (mis.mélangesPossibles) {
            for (std::size_t g = 0; g < mis.index.size(); ++g) {
                const GlypheMélangé& glyphe = *mis.mélanges[g];
                const int x = dx + mis.entiers[g].x(), y = dy + mis.entiers[g].y();
                // The rectangle is half open and starts cut to the image: a glyph 8 pixels wide
                // starting at -2 keeps columns 0 to 5.
                Découpe d{std::max(x + glyphe.gauche, 0), std::max(y + glyphe.haut, 0),
                          std::min(x + glyphe.gauche + glyphe.largeur, image_.largeur),
                          std::min(y + glyphe.haut + glyphe.hauteur, image_.hauteur)};
                if (découpe != nullptr) {
                    d.gauche = std::max(d.gauche, découpe->gauche);
                    d.haut = std::max(d.haut, découpe->haut);
                    d.droite = std::min(d.droite, découpe->droite);
                    d.bas = std::min(d.bas, découpe->bas);
                }
                // A box painted over cuts the glyph where it covers a whole side of it.
                for (int n = 0; n < NombreRecouvertes() && d.gauche < d.droite; ++n) {
                    const RectanglePixels& r = Recouvertes()[n];
                    // Only cuts that leave a rectangle are made, on the right or at the bottom. A
                    // glyph over columns 10 to 17, under a box from 15 that spans its height and
                    // passes its right side, is cut at 15; if the box starts at 5, the glyph's own
                    // left edge is used and nothing remains.
                    if (d.haut >= r.haut && d.bas <= r.bas && d.droite <= r.droite) {
                        d.droite = std::min(d.droite, std::max(r.gauche, d.gauche));
                    } else if (d.gauche >= r.gauche && d.droite <= r.droite && d.bas <= r.bas) {
                        d.bas = std::min(d.bas, std::max(r.haut, d.haut));
                    }
                }
                if (d.gauche < d.droite && d.haut < d.bas) {
                    MélangeGlyphe(image_.pixels, image_.pas, d, glyphe, x, y, pixel);
                }
            }
            return;
        }
    }
    // Else the painter draws the glyphs, leaving out those that fall only off the device or where
    // the caller will paint over.
    gardés_.resize(mis.index.size());
    std::size_t nombreGardés = 0;
    for (std::size_t g = 0; g < mis.index.size(); ++g) {
        const QRect& r = mis.encres[g];
        // QRect's right and bottom are the last pixels inside, hence x2 < 0 on one side but x1 >=
        // the width on the other.
        const int x1 = r.left() + dx, x2 = r.right() + dx, y1 = r.top() + dy, y2 = r.bottom() + dy;
        bool inutile = x2 < 0 || y2 < 0 || x1 >= largeurAppareil_ || y1 >= hauteurAppareil_ ||
                       (découpe != nullptr &&
                        (x2 < découpe->gauche || y2 < découpe->haut || x1 >= découpe->droite || y1 >= découpe->bas));
        for (int n = 0; n < NombreRecouvertes() && !inutile; ++n) {
            inutile = Recouvertes()[n].Contient(x1, y1, x2, y2);
        }
        gardés_[g] = !inutile;
        nombreGardés += inutile ? 0 : 1;
    }
    if (nombreGardés == 0) {
        return;
    }
    if (découpe != nullptr) {
        peintre_->save();
        peintre_->setClipRect(RectangleQt(*découpe), Qt::IntersectClip);
    }
    // The whole run was laid out once and is reused as it is; a shorter run is built only when
    // some glyph is dropped.
    if (nombreGardés == mis.index.size()) {
        peintre_->drawGlyphRun(ancre, mis.glyphes);
    } else {
        PeintGlyphesGardés(mis, ancre);
    }
    if (découpe != nullptr) {
        peintre_->restore();
    }
}

// Reads gardés_, which PeintGlyphes must have just filled for this same text.
void SurfaceQt::PeintGlyphesGardés(TexteMisEnPage& mis, QPointF ancre)
{
    indexGardés_.clear();
    positionsGardées_.clear();
    for (std::size_t g = 0; g < mis.index.size(); ++g) {
        if (gardés_[g]) {
            indexGardés_.push_back(mis.index[g]);
            positionsGardées_.push_back(mis.positions[g]);
        }
    }
    série_.setRawFont(mis.policeBrute);
    série_.setFlags(mis.glyphes.flags());
    // setRawData does not copy: the run points into these two vectors, so they are members and
    // must stay unchanged until the drawing below is done.
    série_.setRawData(indexGardés_.data(), positionsGardées_.data(), static_cast<int>(indexGardés_.size()));
    peintre_->drawGlyphRun(ancre, série_);
}

// Tries the direct path first, then paints out the held shapes and turns to the painter.
void SurfaceQt::Dessine(const Tracé& t)
{
    QPainter& p = *peintre_;
    const QRgb pixel = PixelDe(t.couleur);
    switch (t.genre) {
    case GenreTracé::Trait:
    case GenreTracé::Boîte:
    case GenreTracé::BoîtePleine:
    case GenreTracé::Cercle: {
        FormePleine forme;
        if (FormeDe(t, pixel, forme)) {
            // When the group refuses the shape, what it holds is painted first, so that the new
            // shape still lands on top.
            if (!groupement_ || !groupe_.Ajoute(forme)) {
                groupe_.Peint(image_);
                Remplit(forme);
            }
            return;
        }
        break;
    }
    default:
        break;
    }
    // Whatever follows is drawn immediately, so the shapes held back must already lie beneath it.
    groupe_.Peint(image_);
    if (t.genre == GenreTracé::Texte) {
        PeintTexte(t, pixel);
        return;
    }
    if (p.testRenderHint(QPainter::Antialiasing) != lissage_) {
        p.setRenderHint(QPainter::Antialiasing, lissage_);
    }
    const QColor couleur = QColor::fromRgba(pixel);
    const auto stylo = [&] {
        return caches_ ? StyloEnCache(pixel, t.largeur, t.style, false) : StyloCosmétique(couleur, t.largeur, StyleQt(t.style));
    };
    // An unfilled shape asks for NoBrush explicitly, otherwise the brush of the previous filled
    // shape would still apply.
    const auto brosse = [&] { return t.remplissage ? QBrush(QColor::fromRgba(PixelDe(*t.remplissage))) : QBrush(Qt::NoBrush); };
    switch (t.genre) {
    case GenreTracé::Effacement:
        p.fillRect(QRect(0, 0, LargeurPixels(), HauteurPixels()), couleur);
        return;
    case GenreTracé::Trait:
        p.setPen(stylo());
        p.drawLine(PixelEntier(t.pixels[0]), PixelEntier(t.pixels[1]));
        return;
    case GenreTracé::Boîte:
    case GenreTracé::BoîtePleine:
        p.setPen(stylo());
        p.setBrush(brosse());
        // The two corners may come in any order, and normalized makes the width and height
        // positive.
        p.drawRect(QRectF(PixelEntier(t.pixels[0]), PixelEntier(t.pixels[1])).normalized());
        return;
    case GenreTracé::Cercle:
        p.setPen(stylo());
        p.setBrush(brosse());
        p.drawEllipse(PixelEntier(t.pixels[0]), std::round(t.rayonPixels), std::round(t.rayonPixels));
        return;
    case GenreTracé::Polygone: {
        QPolygonF polygone;
        for (const PointSurface& s : t.pixels) {
            polygone << PixelEntier(s);
        }
        p.setPen(stylo());
        p.setBrush(brosse());
        p.drawPolygon(polygone);
        return;
    }
    case GenreTracé::Texte:
        return;
    }
}
