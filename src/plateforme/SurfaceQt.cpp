#include "plateforme/SurfaceQt.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/GlyphesQt.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

// A text in one font at one size, as the caches keep it.
struct TexteSurfaceQt {
    QString texte;
    QFont police;
    double ascendant = 0;
    TailleTexte taille;
    // Its glyphs, laid out on first use in the painter's font: one run of glyphs of one font,
    // without decoration, drawn glyph by glyph where drawText would draw them. A text holding a
    // control character (drawText draws it on one line), a text that needs several fonts, or an
    // underlined one, is drawn by drawText.
    bool glyphesPossibles = false;
    bool glyphesPrêts = false;
    QGlyphRun glyphes;
    QRawFont policeBrute;
    std::vector<quint32> index;
    std::vector<QPointF> positions;  // from the text's anchor (its top-left corner)
    std::vector<QRect> encres;       // the pixels each glyph may touch, from the anchor
    // The glyphs as blended straight into an image, for one colour; when the painter must draw one
    // of them, it draws the whole text.
    int identifiantPolice = -1;
    std::vector<QPoint> entiers;  // the whole pixel each glyph's position falls in, from the anchor
    QRgb couleurMélanges = 0;
    bool mélangesPrêts = false;
    bool mélangesPossibles = false;
    std::vector<const GlypheMélangé*> mélanges;
};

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

QPen NouveauStylo(const QColor& couleur, int largeur, StyleTrait style)
{
    QPen stylo(couleur);
    stylo.setCosmetic(true);
    stylo.setWidth(largeur);
    stylo.setStyle(StyleQt(style));
    // Wide pipe lines end round, so that the two lines of an elbow join without a notch.
    stylo.setCapStyle(largeur > 1 ? Qt::RoundCap : Qt::SquareCap);
    stylo.setJoinStyle(largeur > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return stylo;
}

const QString FamilleDeSecours = QStringLiteral("DejaVu Sans");

// ---- What the repaints draw again and again, kept from one paint to the next ----

// The pixels a solid, unsmoothed shape covers depend only on its size (its ends, corners or centre
// are whole device pixels): kept as rectangles relative to its first point (a line), its top-left
// corner (a box) or its centre (a circle).
struct CléMotif {
    GenreTracé genre;
    int dx;
    int dy;
    int largeur;
    bool rempli;
    bool operator==(const CléMotif&) const = default;
};

struct HachageMotif {
    std::size_t operator()(const CléMotif& c) const
    {
        const auto mot = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.dx)) << 32) ^
                         static_cast<std::uint32_t>(c.dy) ^
                         (static_cast<std::uint64_t>(c.largeur) << 20) ^
                         (static_cast<std::uint64_t>(c.genre) << 56) ^ (c.rempli ? 1ull << 63 : 0);
        return std::hash<std::uint64_t>{}(mot * 0x9E3779B97F4A7C15ull);
    }
};

// A text in a font at a size on a device of a resolution: laid out once, measured once.
struct CléTexte {
    std::string texte;
    Police police;
    int taille;
    int résolutionX;
    int résolutionY;
    bool operator==(const CléTexte&) const = default;
};

struct HachageTexte {
    std::size_t operator()(const CléTexte& c) const
    {
        std::size_t h = std::hash<std::string>{}(c.texte);
        const auto mêle = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
        mêle(std::hash<std::string>{}(c.police.nom));
        mêle(std::hash<double>{}(c.police.taille));
        mêle(static_cast<std::size_t>(c.taille) << 3 | (c.police.gras ? 4u : 0u) | (c.police.italique ? 2u : 0u) |
             (c.police.souligné ? 1u : 0u));
        mêle(static_cast<std::size_t>(c.résolutionX) << 16 ^ static_cast<std::size_t>(c.résolutionY));
        return h;
    }
};

}  // namespace

// A solid shape ready to fill: the pixels of its key, at its anchor, in one colour.
struct FormeSurfaceQt {
    CléMotif clé;
    QPoint ancre;
    QRgb pixel;
};

// The shapes of a group filled one after the other, as the rows of pixels they leave: a block of
// the final colours and, row by row, the runs of pixels covered, from the group's first anchor.
struct ComposéSurfaceQt {
    struct Segment {
        int y, x1, x2;
    };
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    std::vector<QRgb> pixels;
    std::vector<Segment> segments;
};

namespace {

struct HachageSignature {
    std::size_t operator()(const std::vector<int>& v) const
    {
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (const int n : v) {
            h = (h ^ static_cast<std::uint32_t>(n)) * 0x100000001B3ull;
        }
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

struct Caches {
    std::unordered_map<CléMotif, std::vector<QRect>, HachageMotif> motifs;
    std::array<std::pair<CléMotif, const std::vector<QRect>*>, 256> motifsRécents{};  // by the hash's top byte
    std::unordered_map<std::vector<int>, ComposéSurfaceQt, HachageSignature> composés;
    std::unordered_map<CléTexte, TexteSurfaceQt, HachageTexte> textes;
    std::unordered_map<std::uint64_t, QPen> stylos;
    CléTexte clé;  // the key being looked up, its buffers reused
    // The text found last: a text is drawn, then measured for where the next one starts.
    CléTexte cléDernierTexte;
    TexteSurfaceQt* dernierTexte = nullptr;
};

// Bounds beyond which a cache starts over: a redraw needs far fewer, and a long session with many
// zoom levels and texts must not grow without end.
constexpr std::size_t MotifsMaxi = 20000;
constexpr std::size_t TextesMaxi = 50000;
constexpr std::size_t StylosMaxi = 4096;
constexpr std::size_t ComposésMaxi = 8000;
// A shape larger than this (pixels, across or down) is drawn by the painter itself.
constexpr int CôtéMotifMaxi = 512;

// The caches live as long as the program and are used on the GUI thread only; they are never
// destroyed, so no font outlives the application's font database at exit.
Caches& LesCaches()
{
    static Caches* caches = new Caches;
    return *caches;
}

QPen StyloEnCache(const QColor& couleur, int largeur, StyleTrait style)
{
    auto& stylos = LesCaches().stylos;
    const std::uint64_t clé = static_cast<std::uint64_t>(couleur.rgba()) |
                              (static_cast<std::uint64_t>(static_cast<std::uint16_t>(largeur)) << 32) |
                              (static_cast<std::uint64_t>(style) << 48);
    if (const auto trouvé = stylos.find(clé); trouvé != stylos.end()) {
        return trouvé->second;
    }
    if (stylos.size() >= StylosMaxi) {
        stylos.clear();
    }
    return stylos.emplace(clé, NouveauStylo(couleur, largeur, style)).first->second;
}

// The pen of a text: its colour alone, as QPainter::setPen(QColor) makes it.
QPen StyloDeTexte(const QColor& couleur)
{
    auto& stylos = LesCaches().stylos;
    const std::uint64_t clé = static_cast<std::uint64_t>(couleur.rgba()) | (std::uint64_t{1} << 63);
    if (const auto trouvé = stylos.find(clé); trouvé != stylos.end()) {
        return trouvé->second;
    }
    if (stylos.size() >= StylosMaxi) {
        stylos.clear();
    }
    return stylos.emplace(clé, QPen(couleur)).first->second;
}

// The rows of set pixels of a mask, merged into rectangles: each run of a row, joined with the
// same runs of the rows below.
std::vector<QRect> Rectangles(const QImage& masque, QPoint origine)
{
    std::vector<QRect> rectangles;
    std::vector<std::pair<int, int>> précédents;  // runs [début, fin] of the previous row
    std::vector<std::size_t> ouverts;             // their rectangles
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < masque.height(); ++y) {
        runs.clear();
        const auto* ligne = reinterpret_cast<const QRgb*>(masque.constScanLine(y));
        for (int x = 0; x < masque.width();) {
            if ((ligne[x] & 0xFFFFFFu) == 0) {
                ++x;
                continue;
            }
            const int début = x;
            while (x < masque.width() && (ligne[x] & 0xFFFFFFu) != 0) {
                ++x;
            }
            runs.emplace_back(début, x - 1);
        }
        if (runs == précédents) {
            for (const std::size_t r : ouverts) {
                rectangles[r].setBottom(rectangles[r].bottom() + 1);
            }
            continue;
        }
        ouverts.clear();
        for (const auto& [début, fin] : runs) {
            ouverts.push_back(rectangles.size());
            rectangles.emplace_back(QPoint(début - origine.x(), y - origine.y()),
                                    QPoint(fin - origine.x(), y - origine.y()));
        }
        précédents = runs;
    }
    return rectangles;
}

// What the painter itself covers for a shape of this key, drawn in white on black.
std::vector<QRect> MotifPeint(const CléMotif& c)
{
    const int marge = c.largeur + 2;
    QPoint origine(marge, marge);
    QSize taille;
    switch (c.genre) {
    case GenreTracé::Trait:
        origine += QPoint(std::max(0, -c.dx), std::max(0, -c.dy));
        taille = QSize(std::abs(c.dx) + 2 * marge + 1, std::abs(c.dy) + 2 * marge + 1);
        break;
    case GenreTracé::Cercle:
        origine += QPoint(c.dx, c.dx);
        taille = QSize(2 * c.dx + 2 * marge + 1, 2 * c.dx + 2 * marge + 1);
        break;
    default:
        taille = QSize(c.dx + 2 * marge + 1, c.dy + 2 * marge + 1);
        break;
    }
    QImage masque(taille, QImage::Format_RGB32);
    masque.fill(Qt::black);
    {
        QPainter p(&masque);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(NouveauStylo(Qt::white, c.largeur, StyleTrait::Plein));
        p.setBrush(c.rempli ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        const QPointF o(origine);
        switch (c.genre) {
        case GenreTracé::Trait: p.drawLine(o, o + QPointF(c.dx, c.dy)); break;
        case GenreTracé::Cercle: p.drawEllipse(o, static_cast<double>(c.dx), static_cast<double>(c.dx)); break;
        default: p.drawRect(QRectF(o, o + QPointF(c.dx, c.dy))); break;
        }
    }
    return Rectangles(masque, origine);
}

const std::vector<QRect>& MotifEnCache(const CléMotif& clé)
{
    Caches& caches = LesCaches();
    // A cell draws the same few shapes over and over: the last ones found, by a slot of their key.
    auto& récent = caches.motifsRécents[HachageMotif{}(clé) >> 56];
    if (récent.second != nullptr && récent.first == clé) {
        return *récent.second;
    }
    auto& motifs = caches.motifs;
    auto trouvé = motifs.find(clé);
    if (trouvé == motifs.end()) {
        if (motifs.size() >= MotifsMaxi) {
            motifs.clear();
            caches.motifsRécents.fill({});
        }
        trouvé = motifs.emplace(clé, MotifPeint(clé)).first;
    }
    récent = {clé, &trouvé->second};
    return trouvé->second;
}

bool SansCaractèreDeContrôle(const QString& texte)
{
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029) {
            return false;
        }
    }
    return true;
}

TexteSurfaceQt MiseEnForme(const CléTexte& clé, QPaintDevice* appareil)
{
    TexteSurfaceQt t;
    t.texte = QString::fromStdString(clé.texte);
    t.police = SurfaceQt::PoliceQt(clé.police, clé.taille);
    const QFontMetricsF mesure = appareil ? QFontMetricsF(t.police, appareil) : QFontMetricsF(t.police);
    t.ascendant = mesure.ascent();
    t.taille = {mesure.horizontalAdvance(t.texte), mesure.height()};
    t.glyphesPossibles = SansCaractèreDeContrôle(t.texte) && !clé.police.souligné;
    return t;
}

// Lays a text out as the painter would draw it, glyph by glyph.
void PrépareGlyphes(TexteSurfaceQt& t, const QFont& police, QPaintDevice* appareil)
{
    t.glyphesPrêts = true;
    QTextLayout miseEnPage(t.texte, police, appareil);
    miseEnPage.setCacheEnabled(true);
    miseEnPage.beginLayout();
    miseEnPage.createLine();
    miseEnPage.endLayout();
    const QList<QGlyphRun> séries = miseEnPage.glyphRuns();
    if (séries.size() != 1 ||
        (séries.front().flags() & (QGlyphRun::Overline | QGlyphRun::Underline | QGlyphRun::StrikeOut)) != 0) {
        t.glyphesPossibles = false;
        return;
    }
    t.glyphes = séries.front();
    const QList<quint32> index = t.glyphes.glyphIndexes();
    const QList<QPointF> positions = t.glyphes.positions();
    t.policeBrute = t.glyphes.rawFont();
    const QRawFont& brute = t.policeBrute;
    if (index.size() != positions.size()) {
        t.glyphesPossibles = false;
        return;
    }
    t.identifiantPolice = IdentifiantPolice(brute);
    for (qsizetype g = 0; g < index.size(); ++g) {
        t.index.push_back(index[g]);
        t.positions.push_back(positions[g]);
        t.entiers.emplace_back(static_cast<int>(std::floor(positions[g].x())), static_cast<int>(std::floor(positions[g].y())));
        // The glyph's outline, widened by two pixels on every side for its smoothing and its
        // placement to the nearest pixel or fraction of one.
        const QRectF encre = brute.boundingRect(index[g]).translated(positions[g]);
        t.encres.push_back(QRect(QPoint(static_cast<int>(std::floor(encre.left())) - 2,
                                        static_cast<int>(std::floor(encre.top())) - 2),
                                 QPoint(static_cast<int>(std::ceil(encre.right())) + 2,
                                        static_cast<int>(std::ceil(encre.bottom())) + 2)));
    }
}

TexteSurfaceQt& TexteEnCache(const std::string& texte, const Police& police, int taille, QPaintDevice* appareil,
                             int résolutionX, int résolutionY)
{
    Caches& caches = LesCaches();
    const CléTexte& dernière = caches.cléDernierTexte;
    if (caches.dernierTexte != nullptr && dernière.taille == taille && dernière.résolutionX == résolutionX &&
        dernière.résolutionY == résolutionY && dernière.texte == texte && dernière.police == police) {
        return *caches.dernierTexte;
    }
    CléTexte& clé = caches.clé;
    clé.texte = texte;
    clé.police = police;
    clé.taille = taille;
    clé.résolutionX = résolutionX;
    clé.résolutionY = résolutionY;
    auto trouvé = caches.textes.find(clé);
    if (trouvé == caches.textes.end()) {
        if (caches.textes.size() >= TextesMaxi) {
            caches.textes.clear();
        }
        trouvé = caches.textes.emplace(clé, MiseEnForme(clé, appareil)).first;
    }
    caches.cléDernierTexte = clé;
    caches.dernierTexte = &trouvé->second;
    return trouvé->second;
}

}  // namespace

SurfaceQt::SurfaceQt(QPainter& peintre)
    : SurfaceQt(peintre, peintre.device() ? peintre.device()->width() : 0,
                peintre.device() ? peintre.device()->height() : 0,
                peintre.device() ? peintre.device()->logicalDpiX() : 96,
                peintre.device() ? peintre.device()->logicalDpiY() : 96)
{
}

SurfaceQt::~SurfaceQt() { VideGroupe(); }

SurfaceQt::SurfaceQt(QPainter& peintre, int largeurPixels, int hauteurPixels, double résolutionX,
                     double résolutionY)
    : Surface(largeurPixels, hauteurPixels, résolutionX, résolutionY), peintre_(&peintre)
{
    Peintre(peintre);
}

void SurfaceQt::Peintre(QPainter& peintre)
{
    peintre_ = &peintre;
    taillePoliceActive_ = -1;
    const QPaintDevice* appareil = peintre.device();
    const QCoreApplication* application = QCoreApplication::instance();
    caches_ = appareil != nullptr && application != nullptr && QThread::currentThread() == application->thread();
    largeurAppareil_ = appareil ? appareil->width() : 0;
    hauteurAppareil_ = appareil ? appareil->height() : 0;
    résolutionAppareilX_ = appareil ? appareil->logicalDpiX() : 0;
    résolutionAppareilY_ = appareil ? appareil->logicalDpiY() : 0;
    peintreSimple_ = caches_ && !peintre.hasClipping() && peintre.deviceTransform().type() == QTransform::TxNone &&
                     peintre.compositionMode() == QPainter::CompositionMode_SourceOver && peintre.opacity() == 1.0;
    pixels_ = nullptr;
    pas_ = 0;
    rgb32_ = false;
    if (appareil != nullptr && appareil->devType() == QInternal::Image) {
        auto* image = static_cast<QImage*>(const_cast<QPaintDevice*>(appareil));
        // The painter paints into the image's own pixels as long as no copy shares them.
        if ((image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied) &&
            image->isDetached()) {
            pixels_ = const_cast<uchar*>(image->constBits());
            pas_ = image->bytesPerLine();
            rgb32_ = image->format() == QImage::Format_RGB32;
        }
    }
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
    QPaintDevice* appareil = peintre_->device();
    if (caches_) {
        return TexteEnCache(texte, police, taillePixels, appareil, résolutionAppareilX_, résolutionAppareilY_).taille;
    }
    const QFont f = PoliceQt(police, taillePixels);
    const QFontMetricsF mesure = appareil ? QFontMetricsF(f, appareil) : QFontMetricsF(f);
    return {mesure.horizontalAdvance(QString::fromStdString(texte)), mesure.height()};
}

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

// A solid, unsmoothed line, box or circle of one colour, filled as the rectangles of the pixels the
// painter would cover, when that is sure to be exactly what the painter would paint. False when
// the painter must draw it itself.
// The pixels a solid, unsmoothed line, box or circle of one colour covers, when filling them is
// sure to paint exactly what the painter would: false when the painter must draw it itself.
bool SurfaceQt::FormeDe(const Tracé& t, QRgb pixel, FormeSurfaceQt& forme) const
{
    if (!peintreSimple_ || lissage_ || t.style != StyleTrait::Plein || qAlpha(pixel) != 255) {
        return false;
    }
    if (t.remplissage && *t.remplissage != t.couleur) {
        return false;
    }
    const auto entier = [](const PointSurface& p, QPoint& q) {
        const double x = std::floor(p.x + 0.5), y = std::floor(p.y + 0.5);
        if (!(std::abs(x) < 1e6 && std::abs(y) < 1e6)) {
            return false;
        }
        q = QPoint(static_cast<int>(x), static_cast<int>(y));
        return true;
    };
    QPoint a, b;
    if (!entier(t.pixels[0], a)) {
        return false;
    }
    CléMotif& clé = forme.clé;
    clé = {t.genre, 0, 0, t.largeur, t.remplissage.has_value()};
    forme.ancre = a;
    forme.pixel = pixel;
    int gauche = 0, haut = 0, droite = 0, bas = 0;  // the pixels it spans, inclusive
    switch (t.genre) {
    case GenreTracé::Trait:
        if (!entier(t.pixels[1], b)) {
            return false;
        }
        clé.dx = b.x() - a.x();
        clé.dy = b.y() - a.y();
        gauche = std::min(a.x(), b.x());
        droite = std::max(a.x(), b.x());
        haut = std::min(a.y(), b.y());
        bas = std::max(a.y(), b.y());
        break;
    case GenreTracé::Boîte:
    case GenreTracé::BoîtePleine:
        if (!entier(t.pixels[1], b)) {
            return false;
        }
        // Both box forms paint the same when filled with their own colour.
        clé.genre = GenreTracé::Boîte;
        gauche = std::min(a.x(), b.x());
        droite = std::max(a.x(), b.x());
        haut = std::min(a.y(), b.y());
        bas = std::max(a.y(), b.y());
        forme.ancre = QPoint(gauche, haut);
        clé.dx = droite - gauche;
        clé.dy = bas - haut;
        break;
    case GenreTracé::Cercle: {
        const double rayon = std::round(t.rayonPixels);
        if (!(rayon >= 0 && rayon <= CôtéMotifMaxi)) {
            return false;
        }
        clé.dx = clé.dy = static_cast<int>(rayon);
        gauche = a.x() - clé.dx;
        droite = a.x() + clé.dx;
        haut = a.y() - clé.dx;
        bas = a.y() + clé.dx;
        break;
    }
    default:
        return false;
    }
    if (droite - gauche >= CôtéMotifMaxi || bas - haut >= CôtéMotifMaxi || t.largeur > 16) {
        return false;
    }
    // Across the device's edge the painter clips a slanting line or a circle in its own way; a box
    // or a line along an axis keeps exactly its pixels inside.
    const int marge = t.largeur + 2;
    const bool dedans = gauche - marge >= 0 && haut - marge >= 0 && droite + marge < largeurAppareil_ &&
                        bas + marge < hauteurAppareil_;
    const bool alignée = clé.genre == GenreTracé::Boîte || (clé.genre == GenreTracé::Trait && (clé.dx == 0 || clé.dy == 0));
    return dedans || alignée;
}

void SurfaceQt::Remplit(const FormeSurfaceQt& forme)
{
    const std::vector<QRect>& motif = MotifEnCache(forme.clé);
    const int ax = forme.ancre.x(), ay = forme.ancre.y();
    if (pixels_ == nullptr) {
        const QColor couleur = QColor::fromRgba(forme.pixel);
        const QRect appareil(0, 0, largeurAppareil_, hauteurAppareil_);
        for (const QRect& r : motif) {
            peintre_->fillRect(r.translated(ax, ay) & appareil, couleur);
        }
        return;
    }
    // The painter paints straight into this image's pixels, where an opaque fill sets them to the
    // colour: set here without the painter's machinery for each small rectangle.
    const qsizetype pas = pas_ / static_cast<qsizetype>(sizeof(QRgb));
    const QRgb pixel = forme.pixel;
    for (const QRect& r : motif) {
        const int x1 = std::max(r.left() + ax, 0), x2 = std::min(r.right() + ax, largeurAppareil_ - 1);
        const int y1 = std::max(r.top() + ay, 0), y2 = std::min(r.bottom() + ay, hauteurAppareil_ - 1);
        if (x1 > x2 || y1 > y2) {
            continue;
        }
        QRgb* ligne = reinterpret_cast<QRgb*>(pixels_) + y1 * pas + x1;
        const int largeur = x2 - x1 + 1;
        // Pipe lines are one or two pixels wide: written pixel by pixel down their rows.
        switch (largeur) {
        case 1:
            for (int y = y1; y <= y2; ++y, ligne += pas) {
                ligne[0] = pixel;
            }
            break;
        case 2:
            for (int y = y1; y <= y2; ++y, ligne += pas) {
                ligne[0] = pixel;
                ligne[1] = pixel;
            }
            break;
        default:
            for (int y = y1; y <= y2; ++y, ligne += pas) {
                std::fill_n(ligne, largeur, pixel);
            }
            break;
        }
    }
}

void SurfaceQt::RecouvrementDéclaré()
{
    VideGroupe();
    // The cells of a repaint are grouped: the shapes of one cell are painted together from what
    // the same shapes left the last time (the image's own pixels only).
    groupement_ = NombreRecouvertes() > 0 && pixels_ != nullptr;
}

void SurfaceQt::VideGroupe()
{
    if (groupe_.empty()) {
        return;
    }
    if (groupe_.size() == 1) {
        Remplit(groupe_.front());
        groupe_.clear();
        return;
    }
    // The group's key: each shape, its colour and its place from the first one.
    const QPoint origine = groupe_.front().ancre;
    std::vector<int>& clé = signature_;
    clé.clear();
    for (const FormeSurfaceQt& f : groupe_) {
        clé.insert(clé.end(), {static_cast<int>(f.clé.genre), f.clé.dx, f.clé.dy, f.clé.largeur, f.clé.rempli ? 1 : 0,
                               static_cast<int>(f.pixel), f.ancre.x() - origine.x(), f.ancre.y() - origine.y()});
    }
    const ComposéSurfaceQt& composé = ComposéEnCache(origine);
    groupe_.clear();
    const qsizetype pas = pas_ / static_cast<qsizetype>(sizeof(QRgb));
    for (const ComposéSurfaceQt::Segment& segment : composé.segments) {
        const int y = origine.y() + segment.y;
        const int x1 = std::max(origine.x() + segment.x1, 0);
        const int x2 = std::min(origine.x() + segment.x2, largeurAppareil_ - 1);
        if (y < 0 || y >= hauteurAppareil_ || x1 > x2) {
            continue;
        }
        const QRgb* source = composé.pixels.data() + (segment.y - composé.haut) * composé.largeur +
                             (x1 - origine.x() - composé.gauche);
        std::copy_n(source, x2 - x1 + 1, reinterpret_cast<QRgb*>(pixels_) + y * pas + x1);
    }
}

const ComposéSurfaceQt& SurfaceQt::ComposéEnCache(QPoint origine)
{
    Caches& caches = LesCaches();
    if (const auto trouvé = caches.composés.find(signature_); trouvé != caches.composés.end()) {
        return trouvé->second;
    }
    if (caches.composés.size() >= ComposésMaxi) {
        caches.composés.clear();
    }
    // The shapes filled one after the other on a block of their own: the last one over each pixel
    // gives its colour, as on the picture.
    int gauche = 0, haut = 0, droite = -1, bas = -1;
    bool premier = true;
    for (const FormeSurfaceQt& f : groupe_) {
        for (const QRect& r : MotifEnCache(f.clé)) {
            const QRect d = r.translated(f.ancre - origine);
            gauche = premier ? d.left() : std::min(gauche, d.left());
            haut = premier ? d.top() : std::min(haut, d.top());
            droite = premier ? d.right() : std::max(droite, d.right());
            bas = premier ? d.bottom() : std::max(bas, d.bottom());
            premier = false;
        }
    }
    ComposéSurfaceQt composé;
    composé.gauche = gauche;
    composé.haut = haut;
    composé.largeur = droite - gauche + 1;
    const int hauteur = bas - haut + 1;
    if (premier) {
        composé.largeur = 0;
    } else {
        composé.pixels.assign(static_cast<std::size_t>(composé.largeur) * static_cast<std::size_t>(hauteur), 0);
        std::vector<bool> couvert(composé.pixels.size(), false);
        for (const FormeSurfaceQt& f : groupe_) {
            for (const QRect& r : MotifEnCache(f.clé)) {
                const QRect d = r.translated(f.ancre - origine);
                for (int y = d.top(); y <= d.bottom(); ++y) {
                    for (int x = d.left(); x <= d.right(); ++x) {
                        const auto i = static_cast<std::size_t>((y - haut) * composé.largeur + (x - gauche));
                        composé.pixels[i] = f.pixel;
                        couvert[i] = true;
                    }
                }
            }
        }
        for (int y = 0; y < hauteur; ++y) {
            for (int x = 0; x < composé.largeur;) {
                if (!couvert[static_cast<std::size_t>(y * composé.largeur + x)]) {
                    ++x;
                    continue;
                }
                const int début = x;
                while (x < composé.largeur && couvert[static_cast<std::size_t>(y * composé.largeur + x)]) {
                    ++x;
                }
                composé.segments.push_back({y + haut, début + gauche, x - 1 + gauche});
            }
        }
    }
    return caches.composés.emplace(signature_, std::move(composé)).first->second;
}

void SurfaceQt::PeintTexte(const Tracé& t, const QColor& couleur)
{
    QPainter& p = *peintre_;
    QPaintDevice* appareil = p.device();
    if (!caches_) {
        const QFont f = PoliceQt(t.police, t.taillePolicePixels);
        const QFontMetricsF mesure = appareil ? QFontMetricsF(f, appareil) : QFontMetricsF(f);
        p.save();
        p.translate(PixelEntier(t.pixels[0]));
        p.rotate(-t.angle);
        p.setFont(f);
        p.setPen(couleur);
        p.drawText(QPointF(0, mesure.ascent()), QString::fromStdString(t.texte));
        p.restore();
        return;
    }
    TexteSurfaceQt& mis = TexteEnCache(t.texte, t.police, t.taillePolicePixels, appareil, résolutionAppareilX_, résolutionAppareilY_);
    // The painter keeps the font this surface gave it last.
    if (taillePoliceActive_ != t.taillePolicePixels || !(policeActive_ == t.police)) {
        p.setFont(mis.police);
        policeActive_ = t.police;
        taillePoliceActive_ = t.taillePolicePixels;
    }
    if (!styloTexte_ || styloTexte_->color() != couleur) {
        styloTexte_ = StyloDeTexte(couleur);
    }
    p.setPen(*styloTexte_);
    // An upright text on an untransformed painter: its glyphs, laid out once, each where drawText
    // puts it, leaving out those that fall only where the caller will paint over.
    if (t.angle == 0 && mis.glyphesPossibles && p.deviceTransform().type() == QTransform::TxNone) {
        if (!mis.glyphesPrêts) {
            PrépareGlyphes(mis, p.font(), appareil);
        }
        if (mis.glyphesPossibles) {
            PeintGlyphes(mis, PixelEntier(t.pixels[0]), couleur.rgba());
            return;
        }
    }
    p.save();
    p.translate(PixelEntier(t.pixels[0]));
    p.rotate(-t.angle);
    p.drawText(QPointF(0, mis.ascendant), mis.texte);
    p.restore();
}

void SurfaceQt::PeintGlyphes(TexteSurfaceQt& mis, QPointF ancre, QRgb pixel)
{
    const int dx = static_cast<int>(ancre.x()), dy = static_cast<int>(ancre.y());
    // A glyph is left out when all it may touch lies off the device or where the caller will paint
    // over.
    const auto inutile = [&](const QRect& r) {
        const int x1 = r.left() + dx, x2 = r.right() + dx, y1 = r.top() + dy, y2 = r.bottom() + dy;
        if (x2 < 0 || y2 < 0 || x1 >= largeurAppareil_ || y1 >= hauteurAppareil_) {
            return true;
        }
        for (int n = 0; n < NombreRecouvertes(); ++n) {
            if (Recouvertes()[n].Contient(x1, y1, x2, y2)) {
                return true;
            }
        }
        return false;
    };
    indexGardés_.clear();
    positionsGardées_.clear();
    gardés_.assign(mis.index.size(), false);
    for (std::size_t g = 0; g < mis.index.size(); ++g) {
        if (!inutile(mis.encres[g])) {
            gardés_[g] = true;
            indexGardés_.push_back(mis.index[g]);
            positionsGardées_.push_back(mis.positions[g]);
        }
    }
    if (indexGardés_.empty()) {
        return;
    }
    // In a plain image of 32-bit pixels, the glyphs blended as the painter would, when it would.
    if (rgb32_ && qAlpha(pixel) == 255) {
        if (!mis.mélangesPrêts || mis.couleurMélanges != pixel) {
            mis.mélangesPrêts = true;
            mis.couleurMélanges = pixel;
            mis.mélanges.clear();
            mis.mélangesPossibles = true;
            for (std::size_t g = 0; g < mis.index.size() && mis.mélangesPossibles; ++g) {
                const GlypheMélangé* glyphe =
                    GlypheEnCache(mis.policeBrute, mis.identifiantPolice, mis.index[g], mis.positions[g], pixel);
                mis.mélanges.push_back(glyphe);
                mis.mélangesPossibles = glyphe != nullptr;
            }
        }
        if (mis.mélangesPossibles) {
            for (std::size_t g = 0; g < mis.index.size(); ++g) {
                if (gardés_[g]) {
                    MélangeGlyphe(pixels_, pas_, largeurAppareil_, hauteurAppareil_, *mis.mélanges[g],
                                  dx + mis.entiers[g].x(), dy + mis.entiers[g].y(), pixel);
                }
            }
            return;
        }
    }
    if (indexGardés_.size() == mis.index.size()) {
        peintre_->drawGlyphRun(ancre, mis.glyphes);
        return;
    }
    série_.setRawFont(mis.policeBrute);
    série_.setFlags(mis.glyphes.flags());
    série_.setRawData(indexGardés_.data(), positionsGardées_.data(), static_cast<int>(indexGardés_.size()));
    peintre_->drawGlyphRun(ancre, série_);
}

void SurfaceQt::Dessine(const Tracé& t)
{
    QPainter& p = *peintre_;
    const QRgb pixel = PixelDe(t.couleur);
    switch (t.genre) {
    case GenreTracé::Trait:
    case GenreTracé::Boîte:
    case GenreTracé::BoîtePleine:
    case GenreTracé::Cercle: {
        FormeSurfaceQt forme;
        if (FormeDe(t, pixel, forme)) {
            if (groupement_) {
                groupe_.push_back(forme);
            } else {
                Remplit(forme);
            }
            return;
        }
        break;
    }
    default:
        break;
    }
    VideGroupe();
    if (p.testRenderHint(QPainter::Antialiasing) != lissage_) {
        p.setRenderHint(QPainter::Antialiasing, lissage_);
    }
    const QColor couleur = QColor::fromRgba(pixel);
    const auto stylo = [&] { return caches_ ? StyloEnCache(couleur, t.largeur, t.style) : NouveauStylo(couleur, t.largeur, t.style); };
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
        PeintTexte(t, couleur);
        return;
    }
}
