/*
 * Draws simple shapes by copying pixels that QPainter has rendered once. MotifEnCache turns a
 * shape's key into rectangles, rendering a mask the first time, and Remplit fills those rectangles
 * at an anchor. GroupeFormes collects several shapes and, when painted, looks up their signature
 * to reuse one composed block, or builds it with Compose. All the caches sit in a single Motifs
 * object without a lock, so everything here must run on one thread.
 */
#include "plateforme/MotifsQt.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

struct HachageMotif {
    std::size_t operator()(const CléMotif& c) const
    {
        // The casts to 32 bits without sign keep a negative dy in the low half: -1 would otherwise
        // set every upper bit. Fields may overlap here, since equality of the keys has the last
        // word and a collision only costs time.
        const auto mot = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.dx)) << 32) ^
                         static_cast<std::uint32_t>(c.dy) ^ (static_cast<std::uint64_t>(c.largeur) << 20) ^
                         (static_cast<std::uint64_t>(c.genre) << 56) ^ (c.rempli ? 1ull << 63 : 0);
        // The multiplication carries low bits upwards, which matters because MotifEnCache picks
        // its slot from the top byte.
        return static_cast<std::size_t>(mot * 0x9E3779B97F4A7C15ull);
    }
};

// The block of pixels a group of shapes leaves, and row by row the runs of pixels they cover, from
// the group's first anchor.
struct Composé {
    // Both x1 and x2 are included in the run.
    struct Segment {
        int y, x1, x2;
    };
    // Offset of the block's top-left corner from the first anchor; negative when a shape reaches
    // left of it or above.
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    // Stored row by row, `largeur` pixels to a row. Pixels that no shape covers hold 0 and are
    // never copied, since the segments skip them.
    std::vector<QRgb> pixels;
    std::vector<Segment> segments;
};

struct HachageSignature {
    std::size_t operator()(const std::vector<std::uint64_t>& signature) const
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (const std::uint64_t mot : signature) {
            h = (h ^ mot) * 0xFF51AFD7ED558CCDull;
            // Multiplying only pushes bits upwards; this brings the high half back down before the
            // next word.
            h ^= h >> 32;
        }
        return static_cast<std::size_t>(h);
    }
};

// Kept for the program's lifetime, used on the GUI thread only (the surface sees to it).
struct Motifs {
    std::unordered_map<CléMotif, std::vector<QRect>, HachageMotif> motifs;
    // These point at vectors inside `motifs`. Growing an unordered_map doesn't move its elements,
    // but clearing it destroys them, so both must be emptied together.
    std::array<std::pair<CléMotif, const std::vector<QRect>*>, 256> récents{};  // by the hash's top byte
    std::unordered_map<std::vector<std::uint64_t>, Composé, HachageSignature> composés;
};

// Bounds beyond which a cache starts over: a repaint needs far fewer, and a long session through
// many zoom levels must not grow without end.
constexpr std::size_t MotifsMaxi = 20000;
constexpr std::size_t ComposésMaxi = 8000;

Motifs& LesMotifs()
{
    // Never deleted, so no destructor runs at exit and the caches remain usable until the very
    // end.
    static Motifs* motifs = new Motifs;
    return *motifs;
}

// The rows of set pixels of a mask, as rectangles: each run of a row, joined with the same runs of
// the rows below.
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
            // The top byte is ignored: in a black RGB32 pixel it is still 0xFF.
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
        // With a run [2, 4] on rows 0 and 1 and [2, 5] on row 2, the result is one rectangle two
        // rows high and another of one row. A blank row after a shape differs from the previous
        // runs, so it closes the open rectangles.
        if (runs == précédents) {
            for (const std::size_t r : ouverts) {
                rectangles[r].setBottom(rectangles[r].bottom() + 1);
            }
            continue;
        }
        ouverts.clear();
        for (const auto& [début, fin] : runs) {
            ouverts.push_back(rectangles.size());
            rectangles.emplace_back(QPoint(début - origine.x(), y - origine.y()), QPoint(fin - origine.x(), y - origine.y()));
        }
        précédents = runs;
    }
    return rectangles;
}

// What the painter itself covers for a shape, drawn in white on black.
std::vector<QRect> MotifPeint(const CléMotif& c)
{
    // Room around the shape for the pen's thickness and its caps, which would otherwise be cut off
    // at the mask's edge.
    const int marge = c.largeur + 2;
    QPoint origine(marge, marge);
    QSize taille;
    switch (c.genre) {
    case GenreMotif::Trait:
        // A line going left or up starts further into the mask. With dx = -5, dy = 3 and a pen of
        // 1, the margin is 3, the origin (8, 3), the size 12 by 10, and the line ends at (3, 6).
        origine += QPoint(std::max(0, -c.dx), std::max(0, -c.dy));
        taille = QSize(std::abs(c.dx) + 2 * marge + 1, std::abs(c.dy) + 2 * marge + 1);
        break;
    case GenreMotif::Cercle:
        // For a circle dx is the radius and dy is not used; the origin is the centre.
        origine += QPoint(c.dx, c.dx);
        taille = QSize(2 * c.dx + 2 * marge + 1, 2 * c.dx + 2 * marge + 1);
        break;
    case GenreMotif::Boîte:
        taille = QSize(c.dx + 2 * marge + 1, c.dy + 2 * marge + 1);
        break;
    }
    QImage masque(taille, QImage::Format_RGB32);
    masque.fill(Qt::black);
    {
        // The inner block ends the painter before the mask's pixels are read.
        QPainter p(&masque);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(StyloCosmétique(Qt::white, c.largeur));
        p.setBrush(c.rempli ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        const QPointF o(origine);
        switch (c.genre) {
        case GenreMotif::Trait: p.drawLine(o, o + QPointF(c.dx, c.dy)); break;
        case GenreMotif::Cercle: p.drawEllipse(o, static_cast<double>(c.dx), static_cast<double>(c.dx)); break;
        case GenreMotif::Boîte: p.drawRect(QRectF(o, o + QPointF(c.dx, c.dy))); break;
        }
    }
    return Rectangles(masque, origine);
}

// A run of pixels copied: most are a cell's width or a pipe's.
inline void Copie(const QRgb* source, QRgb* destination, int nombre)
{
    int k = 0;
#if defined(__SSE2__)
    // Four pixels are 16 bytes, loaded and stored without any alignment requirement. A run of 7
    // copies 4 here and 3 in the loop below, which does all the work where SSE2 is absent.
    for (; k + 4 <= nombre; k += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + k),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + k)));
    }
#endif
    for (; k < nombre; ++k) {
        destination[k] = source[k];
    }
}

// Needs at least one shape: the first one's anchor is the origin of everything stored.
Composé Compose(const std::vector<FormePleine>& formes)
{
    const QPoint origine = formes.front().ancre;
    // The shapes filled one after the other on a block of their own: the last one over a pixel
    // gives its colour, as on the picture.
    QRect étendue;
    for (const FormePleine& f : formes) {
        // The returned rectangles are used up before the next call to MotifEnCache, which may
        // empty the cache.
        for (const QRect& r : MotifEnCache(f.clé)) {
            étendue |= r.translated(f.ancre - origine);
        }
    }
    Composé composé;
    if (étendue.isEmpty()) {
        return composé;
    }
    composé.gauche = étendue.left();
    composé.haut = étendue.top();
    composé.largeur = étendue.width();
    const auto index = [&](int x, int y) {
        return static_cast<std::size_t>((y - composé.haut) * composé.largeur + (x - composé.gauche));
    };
    composé.pixels.assign(static_cast<std::size_t>(étendue.width()) * static_cast<std::size_t>(étendue.height()), 0);
    // Kept apart from the colours, because a shape's pixel value may itself be 0.
    std::vector<bool> couvert(composé.pixels.size(), false);
    for (const FormePleine& f : formes) {
        for (const QRect& r : MotifEnCache(f.clé)) {
            const QRect d = r.translated(f.ancre - origine);
            for (int y = d.top(); y <= d.bottom(); ++y) {
                for (int x = d.left(); x <= d.right(); ++x) {
                    composé.pixels[index(x, y)] = f.pixel;
                    couvert[index(x, y)] = true;
                }
            }
        }
    }
    // Runs follow coverage, not colour: shapes covering 0 to 3 and 4 to 9 on a row give a single
    // segment, 0 to 9.
    for (int y = étendue.top(); y <= étendue.bottom(); ++y) {
        for (int x = étendue.left(); x <= étendue.right();) {
            if (!couvert[index(x, y)]) {
                ++x;
                continue;
            }
            const int début = x;
            while (x <= étendue.right() && couvert[index(x, y)]) {
                ++x;
            }
            composé.segments.push_back({y, début, x - 1});
        }
    }
    return composé;
}

}  // namespace

QPen StyloCosmétique(const QColor& couleur, int largeur, Qt::PenStyle style)
{
    QPen stylo(couleur);
    // The width stays in device pixels whatever the painter's scale, so one mask serves every zoom
    // level.
    stylo.setCosmetic(true);
    stylo.setWidth(largeur);
    stylo.setStyle(style);
    stylo.setCapStyle(largeur > 1 ? Qt::RoundCap : Qt::SquareCap);
    stylo.setJoinStyle(largeur > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return stylo;
}

const std::vector<QRect>& MotifEnCache(const CléMotif& clé)
{
    Motifs& m = LesMotifs();
    // A cell draws the same few shapes over and over: the last ones found, by a slot of their key.
    auto& récent = m.récents[HachageMotif{}(clé) >> 56];
    if (récent.second != nullptr && récent.first == clé) {
        return *récent.second;
    }
    auto trouvé = m.motifs.find(clé);
    if (trouvé == m.motifs.end()) {
        if (m.motifs.size() >= MotifsMaxi) {
            // This ends the life of every vector returned so far: a caller must not keep the
            // reference across another call.
            m.motifs.clear();
            m.récents.fill({});
        }
        trouvé = m.motifs.emplace(clé, MotifPeint(clé)).first;
    }
    récent = {clé, &trouvé->second};
    return trouvé->second;
}

void Remplit(const PixelsImage& image, const FormePleine& forme)
{
    // The row step is given in bytes and the pointers below move in pixels: 4096 bytes make 1024.
    const std::ptrdiff_t pas = image.pas / static_cast<std::ptrdiff_t>(sizeof(QRgb));
    const QRgb pixel = forme.pixel;
    const int ax = forme.ancre.x(), ay = forme.ancre.y();
    for (const QRect& r : MotifEnCache(forme.clé)) {
        // Both ends are included, hence the -1 on the image's width. An empty intersection is
        // skipped before a pointer is formed.
        const int x1 = std::max(r.left() + ax, 0), x2 = std::min(r.right() + ax, image.largeur - 1);
        const int y1 = std::max(r.top() + ay, 0), y2 = std::min(r.bottom() + ay, image.hauteur - 1);
        if (x1 > x2 || y1 > y2) {
            continue;
        }
        QRgb* ligne = reinterpret_cast<QRgb*>(image.pixels) + y1 * pas + x1;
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

bool GroupeFormes::Ajoute(const FormePleine& forme)
{
    // Each shape in two words: its key and colour, its place from the first shape's.
    const QPoint écart = formes_.empty() ? QPoint() : forme.ancre - formes_.front().ancre;
    // Offsets are stored in 16 signed bits, which end at 32767. Beyond that, two different layouts
    // could share a signature. After a refusal, a caller can call Peint and add the shape again:
    // an empty group accepts it, as its offset is then zero.
    if (std::abs(écart.x()) > 30000 || std::abs(écart.y()) > 30000) {
        return false;
    }
    const CléMotif& c = forme.clé;
    // Colour in bits 0 to 31, kind from 32, pen width from 40, fill at 48. The width keeps 8 bits,
    // so it must stay below 256 for signatures to be distinct.
    signature_.push_back(static_cast<std::uint64_t>(forme.pixel) | (static_cast<std::uint64_t>(c.genre) << 32) |
                         (static_cast<std::uint64_t>(c.largeur & 0xFF) << 40) | (c.rempli ? 1ull << 48 : 0));
    // dx and dy are cut to 16 bits as well, enough for shapes within CôtéMotifMaxi; -3 is stored
    // as 0xFFFD.
    signature_.push_back(static_cast<std::uint64_t>(static_cast<std::uint16_t>(c.dx)) |
                         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(c.dy)) << 16) |
                         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(écart.x())) << 32) |
                         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(écart.y())) << 48));
    formes_.push_back(forme);
    return true;
}

void GroupeFormes::Peint(const PixelsImage& image)
{
    if (formes_.empty()) {
        return;
    }
    if (formes_.size() == 1) {
        Remplit(image, formes_.front());
    } else {
        Motifs& m = LesMotifs();
        // The signature holds offsets, not positions, so the same group drawn elsewhere on the
        // picture finds the same block.
        auto trouvé = m.composés.find(signature_);
        if (trouvé == m.composés.end()) {
            if (m.composés.size() >= ComposésMaxi) {
                m.composés.clear();
            }
            trouvé = m.composés.emplace(signature_, Compose(formes_)).first;
        }
        const Composé& composé = trouvé->second;
        const QPoint origine = formes_.front().ancre;
        const std::ptrdiff_t pas = image.pas / static_cast<std::ptrdiff_t>(sizeof(QRgb));
        for (const Composé::Segment& segment : composé.segments) {
            const int y = origine.y() + segment.y;
            const int x1 = std::max(origine.x() + segment.x1, 0);
            const int x2 = std::min(origine.x() + segment.x2, image.largeur - 1);
            if (y < 0 || y >= image.hauteur || x1 > x2) {
                continue;
            }
            // Starts at the clipped x1. With the origin at 1 and both segment.x1 and `gauche` at
            // -2, x1 goes from -1 to 0 and the source column is 0 - 1 + 2 = 1, skipping the hidden
            // pixel.
            const QRgb* source = composé.pixels.data() + (segment.y - composé.haut) * composé.largeur +
                                 (x1 - origine.x() - composé.gauche);
            Copie(source, reinterpret_cast<QRgb*>(image.pixels) + y * pas + x1, x2 - x1 + 1);
        }
    }
    // Emptied together, since the signature must describe exactly the shapes held and the next
    // shape becomes the new origin.
    formes_.clear();
    signature_.clear();
}
