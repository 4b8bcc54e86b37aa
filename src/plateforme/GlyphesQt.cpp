/*
 * Turns a glyph into a table of coverages once, then blends that table into pixel rows. A caller
 * gets a font's number from IdentifiantPolice, passes it to GlypheEnCache, which has Mélange
 * render and check a glyph not met before, and hands the result to MélangeGlyphe. Mélange uses
 * MélangeGlyphe for its check, so a change to the blend that departs from the painter makes glyphs
 * refused. Font numbers and glyphs share one table without a lock.
 */
#include "plateforme/GlyphesQt.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The colour belongs to the key because Mélange's verdict holds only for the colour it was checked
// with; the same shape in two colours is two entries.
struct CléGlyphe {
    int police;
    quint32 index;
    int fractionX;  // 1/64 of a pixel
    int fractionY;
    QRgb couleur;
    bool operator==(const CléGlyphe&) const = default;
};

struct HachageGlyphe {
    std::size_t operator()(const CléGlyphe& c) const
    {
        // The fractions, 0 to 63, take bits 20 to 25 and 26 to 31, and the glyph index the upper
        // half, so the fields stay apart while font numbers are below 2^20.
        std::uint64_t h = (static_cast<std::uint64_t>(c.index) << 32) ^ static_cast<std::uint64_t>(c.police) ^
                          (static_cast<std::uint64_t>(c.fractionX) << 20) ^ (static_cast<std::uint64_t>(c.fractionY) << 26);
        h = (h ^ c.couleur) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};

// Kept for the program's lifetime, on the GUI thread (the caller's surface sees to it); null for a
// glyph the painter does not blend as here.
struct Glyphes {
    QHash<QString, int> polices;
    std::unordered_map<CléGlyphe, std::optional<GlypheMélangé>, HachageGlyphe> glyphes;
};

Glyphes& LesGlyphes()
{
    // Never deleted, so the glyph pointers handed out stay valid until the program ends, static
    // destructors included.
    static Glyphes* glyphes = new Glyphes;
    return *glyphes;
}

// Counts refused glyphs too, and each colour and fraction of a glyph separately.
constexpr std::size_t GlyphesMaxi = 20000;

// The painter's blend of a colour over a pixel by a coverage out of 255, channel by channel.
inline QRgb Interpole(QRgb couleur, std::uint32_t couverture, QRgb pixel)
{
    const std::uint32_t reste = 255 - couverture;
    // Two channels travel in one word, 16 bits each. The sum is at most 255 × 255 = 65025, and
    // 65407 with the rounding terms of the next step, so nothing spills into the neighbour.
    std::uint32_t t = (couleur & 0xff00ffu) * couverture + (pixel & 0xff00ffu) * reste;
    // Divides by 255, rounded, without a division: colour 200 over pixel 100 at coverage 128 gives
    // 38300, then 38300 + 149 + 128 = 38577, and 38577 >> 8 = 150.
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    // Green and the top byte are shifted down first, so their results end up already in place and
    // need only the mask.
    std::uint32_t x = ((couleur >> 8) & 0xff00ffu) * couverture + ((pixel >> 8) & 0xff00ffu) * reste;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

// A background where neighbouring pixels differ in every channel.
QImage FondVarié(QSize taille)
{
    QImage fond(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(fond.scanLine(y));
        for (int x = 0; x < taille.width(); ++x) {
            ligne[x] = qRgb((x * 29 + y * 7) & 255, (x * 11 + y * 53 + 100) & 255, (x * 3 + y * 17 + 200) & 255);
        }
    }
    return fond;
}

// The painter ends with this function, so the image's pixels can be read as soon as it returns.
void DessineGlyphe(QImage& image, const QRawFont& police, quint32 index, QPointF position, QPoint base, QRgb couleur)
{
    QGlyphRun série;
    série.setRawFont(police);
    série.setGlyphIndexes({index});
    série.setPositions({position});
    QPainter p(&image);
    p.setPen(QColor::fromRgba(couleur));
    p.drawGlyphRun(QPointF(base), série);
}

std::optional<GlypheMélangé> Mélange(const QRawFont& police, quint32 index, QPointF fraction, QRgb couleur)
{
    const QRectF contour = police.boundingRect(index);
    // A null outline, as a space may have, is let through and ends as an empty glyph that blends
    // nothing.
    if (!contour.isValid() && !contour.isNull()) {
        return std::nullopt;
    }
    constexpr int Marge = 8;
    // Puts the outline's corner about Marge pixels inside the image: left -1.5 and top -10.2 give
    // base (10, 19), so the outline starts at (8.5, 8.8).
    const QPoint base(Marge - static_cast<int>(std::floor(contour.left())), Marge - static_cast<int>(std::floor(contour.top())));
    const QSize taille(static_cast<int>(std::ceil(contour.width())) + 2 * Marge + 2,
                       static_cast<int>(std::ceil(contour.height())) + 2 * Marge + 2);
    if (taille.width() > 1024 || taille.height() > 1024) {
        return std::nullopt;
    }
    // The coverage: white on black gives it in each channel, the same in all three for a glyph
    // blended in grey levels.
    QImage blanc(taille, QImage::Format_RGB32);
    blanc.fill(Qt::black);
    DessineGlyphe(blanc, police, index, fraction, base, qRgb(255, 255, 255));
    int gauche = taille.width(), haut = taille.height(), droite = -1, bas = -1;
    for (int y = 0; y < taille.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(blanc.constScanLine(y));
        for (int x = 0; x < taille.width(); ++x) {
            const QRgb c = ligne[x];
            if (qRed(c) != qGreen(c) || qRed(c) != qBlue(c)) {
                return std::nullopt;
            }
            if (qRed(c) != 0) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
        }
    }
    GlypheMélangé glyphe;
    if (droite >= 0) {
        // Nothing reaches the image's edge: the whole glyph was drawn.
        if (gauche == 0 || haut == 0 || droite == taille.width() - 1 || bas == taille.height() - 1) {
            return std::nullopt;
        }
        // Stored relative to the base pixel, so that MélangeGlyphe can place the glyph at any
        // other pixel: a first column 9 with base 10 gives -1.
        glyphe.gauche = gauche - base.x();
        glyphe.haut = haut - base.y();
        glyphe.largeur = droite - gauche + 1;
        glyphe.hauteur = bas - haut + 1;
        glyphe.couverture.reserve(static_cast<std::size_t>(glyphe.largeur * glyphe.hauteur));
        for (int y = haut; y <= bas; ++y) {
            const auto* ligne = reinterpret_cast<const QRgb*>(blanc.constScanLine(y));
            for (int x = gauche; x <= droite; ++x) {
                glyphe.couverture.push_back(static_cast<std::uint8_t>(qRed(ligne[x])));
            }
        }
    }
    // The check: the painter and this blend over the same varied background.
    QImage peint = FondVarié(taille);
    // The two images share their pixels until one is written to; the painter's write below
    // separates them.
    QImage mélangé = peint;
    DessineGlyphe(peint, police, index, fraction, base, couleur);
    MélangeGlyphe(mélangé.bits(), mélangé.bytesPerLine(), {0, 0, taille.width(), taille.height()}, glyphe, base.x(),
                  base.y(), couleur);
    // The match must be exact: one channel off by one is enough to refuse the glyph.
    if (peint != mélangé) {
        return std::nullopt;
    }
    return glyphe;
}

}  // namespace

int IdentifiantPolice(const QRawFont& police)
{
    // 17 digits tell any two different sizes apart; fewer could give two fonts one number and mix
    // up their glyphs.
    const QString clé = police.familyName() + QLatin1Char('|') + police.styleName() + QLatin1Char('|') +
                        QString::number(police.pixelSize(), 'g', 17) + QLatin1Char('|') +
                        QString::number(police.weight()) + QLatin1Char('|') + QString::number(police.style()) +
                        QLatin1Char('|') + QString::number(police.hintingPreference());
    QHash<QString, int>& polices = LesGlyphes().polices;
    const auto trouvé = polices.constFind(clé);
    if (trouvé != polices.cend()) {
        return *trouvé;
    }
    // Numbers follow the order of arrival from 0 and stay unique because no font is ever removed.
    const int identifiant = static_cast<int>(polices.size());
    polices.insert(clé, identifiant);
    return identifiant;
}

const GlypheMélangé* GlypheEnCache(const QRawFont& police, int identifiant, quint32 index, QPointF position,
                                   QRgb couleur)
{
    // Rounds to 1/64 and drops the whole pixels: 10.25 gives 656 & 63 = 16, and -0.25 gives 48,
    // counted from pixel -1. 10.995 rounds to 704 and gives 0, which belongs to pixel 11: the
    // caller's whole pixel must come from the same rounding.
    const int fx = static_cast<int>(std::lround(position.x() * 64)) & 63;
    const int fy = static_cast<int>(std::lround(position.y() * 64)) & 63;
    auto& glyphes = LesGlyphes().glyphes;
    const CléGlyphe clé{identifiant, index, fx, fy, couleur};
    auto trouvé = glyphes.find(clé);
    if (trouvé == glyphes.end()) {
        // The glyphs found are kept for good (texts hold on to them); past the bound, new ones are
        // left to the painter.
        if (glyphes.size() >= GlyphesMaxi) {
            return nullptr;
        }
        // A refusal is stored as an empty optional, so the costly check is not repeated. Later
        // insertions do not move an entry, which keeps earlier pointers good.
        trouvé = glyphes.emplace(clé, Mélange(police, index, QPointF(fx / 64.0, fy / 64.0), couleur)).first;
    }
    return trouvé->second ? &*trouvé->second : nullptr;
}

void MélangeGlyphe(std::uint8_t* pixels, std::ptrdiff_t pas, const Découpe& découpe, const GlypheMélangé& glyphe,
                   int x, int y, QRgb couleur)
{
    const int x0 = x + glyphe.gauche, y0 = y + glyphe.haut;
    // A glyph wholly outside the clip gives x1 >= x2 or y1 >= y2, and the loops do nothing.
    const int x1 = std::max(x0, découpe.gauche), x2 = std::min(x0 + glyphe.largeur, découpe.droite);
    const int y1 = std::max(y0, découpe.haut), y2 = std::min(y0 + glyphe.hauteur, découpe.bas);
#if defined(__SSE2__)
    // Four pixels at a time, each channel in 16 bits: the same arithmetic, the same results (a
    // coverage of 0 gives the pixel back, 255 the colour).
    const __m128i zéro = _mm_setzero_si128();
    const __m128i c16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(couleur)), zéro);
    const __m128i n255 = _mm_set1_epi16(255);
    const __m128i n80 = _mm_set1_epi16(0x80);
    const auto mélange2 = [&](__m128i d16, __m128i a16) {  // two pixels, their coverages in each channel
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(c16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(n255, a16)));
        // The sum reaches 65407 at most, which fits 16 bits only as unsigned: the shifts must be
        // the logical ones.
        t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), n80);
        return _mm_srli_epi16(t, 8);
    };
#endif
    for (int ly = y1; ly < y2; ++ly) {
        // Shifted back by x0 so that the image column lx indexes the coverages directly.
        const std::uint8_t* couverture = glyphe.couverture.data() + (ly - y0) * glyphe.largeur - x0;
        auto* ligne = reinterpret_cast<QRgb*>(pixels + ly * pas);
        int lx = x1;
#if defined(__SSE2__)
        for (; lx + 4 <= x2; lx += 4) {
            std::uint32_t quatre;
            std::memcpy(&quatre, couverture + lx, sizeof quatre);
            if (quatre == 0) {
                continue;
            }
            // Each coverage spread over its pixel's four channels.
            __m128i a = _mm_cvtsi32_si128(static_cast<int>(quatre));
            // Coverages a b c d become aabbccdd here, then aaaabbbbccccdddd.
            a = _mm_unpacklo_epi8(a, a);
            a = _mm_unpacklo_epi16(a, a);
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + lx));
            const __m128i bas = mélange2(_mm_unpacklo_epi8(d, zéro), _mm_unpacklo_epi8(a, zéro));
            const __m128i haut = mélange2(_mm_unpackhi_epi8(d, zéro), _mm_unpackhi_epi8(a, zéro));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + lx), _mm_packus_epi16(bas, haut));
        }
#endif
        // The last zero to three pixels of the row, or the whole row without SSE2.
        for (; lx < x2; ++lx) {
            const std::uint32_t a = couverture[lx];
            if (a != 0) {
                ligne[lx] = Interpole(couleur, a, ligne[lx]);
            }
        }
    }
}
