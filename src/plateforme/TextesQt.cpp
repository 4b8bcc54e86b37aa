/*
 * Measures each text once and keeps the result in one process-wide table, reached first through
 * the last entry found, then through a slot array, then by a full search. TexteEnCache fills the
 * measures and a first verdict on glyph drawing. PrépareGlyphes can withdraw that verdict and
 * fills the index and positions that PrépareMélanges reads, so it must run before it. Slots and
 * last entry point into the table, so they live and die with its contents.
 */
#include "plateforme/TextesQt.h"

#include "plateforme/SurfaceQt.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>

#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace {

// A text in a font at a size on a device of a resolution.
struct CléTexte {
    std::string texte;
    Police police;
    int taille = 0;
    int résolutionX = 0;
    int résolutionY = 0;
    bool operator==(const CléTexte&) const = default;
};

// Takes the fields one by one so that TexteEnCache can try its quick lookups without copying the
// text into a key; the table hashes through it too, so both agree.
std::size_t Hachage(const std::string& texte, const Police& police, int taille, int résolutionX, int résolutionY)
{
    std::size_t h = std::hash<std::string>{}(texte);
    // The final shift brings high bits down, because the slot is chosen by the low bits of the
    // hash.
    const auto mêle = [&h](std::size_t v) { h = (h ^ v) * 0x9E3779B97F4A7C15ull; h ^= h >> 29; };
    mêle(std::hash<std::string>{}(police.nom));
    mêle(std::hash<double>{}(police.taille));
    // The size leaves three low bits for the styles: size 12, bold and underlined, gives 96 + 4 +
    // 1 = 101.
    mêle(static_cast<std::size_t>(taille) << 3 | (police.gras ? 4u : 0u) | (police.italique ? 2u : 0u) |
         (police.souligné ? 1u : 0u));
    mêle(static_cast<std::size_t>(résolutionX) << 16 ^ static_cast<std::size_t>(résolutionY));
    return h;
}

struct HachageTexte {
    std::size_t operator()(const CléTexte& c) const
    {
        return Hachage(c.texte, c.police, c.taille, c.résolutionX, c.résolutionY);
    }
};

using TableTextes = std::unordered_map<CléTexte, TexteMisEnPage, HachageTexte>;

struct Textes {
    TableTextes textes;
    // A repaint writes the same few texts again and again: the last ones found, by a slot of their
    // hash, and the very last (a text is drawn, then measured for where the next one starts).
    std::array<std::pair<std::size_t, TableTextes::value_type*>, 4096> récents{};
    TableTextes::value_type* dernier = nullptr;
};

// Bound beyond which the texts start over: a long session must not grow without end.
constexpr std::size_t TextesMaxi = 50000;

Textes& LesTextes()
{
    // Never deleted, so no Qt font is destroyed during static destruction, when the application
    // object may be gone.
    static Textes* textes = new Textes;
    return *textes;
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

TexteMisEnPage MiseEnPage(const CléTexte& clé, QPaintDevice* appareil)
{
    TexteMisEnPage t;
    t.texte = QString::fromStdString(clé.texte);
    t.police = SurfaceQt::PoliceQt(clé.police, clé.taille);
    // The key holds the device's resolution, not the device: two devices of equal resolution share
    // the entry measured on the first.
    const QFontMetricsF mesure = appareil ? QFontMetricsF(t.police, appareil) : QFontMetricsF(t.police);
    t.ascendant = mesure.ascent();
    t.taille = {mesure.horizontalAdvance(t.texte), mesure.height()};
    t.glyphesPossibles = SansCaractèreDeContrôle(t.texte) && !clé.police.souligné;
    return t;
}

bool MêmeTexte(const CléTexte& c, const std::string& texte, const Police& police, int taille, int résolutionX,
               int résolutionY)
{
    // The integers come first, so most mismatches end before the texts are compared.
    return c.taille == taille && c.résolutionX == résolutionX && c.résolutionY == résolutionY && c.texte == texte &&
           c.police == police;
}

}  // namespace

// The reference stays good until a later call empties the full table, so callers must not keep it
// across calls.
TexteMisEnPage& TexteEnCache(const std::string& texte, const Police& police, int taille, QPaintDevice* appareil,
                             int résolutionX, int résolutionY)
{
    Textes& t = LesTextes();
    if (t.dernier != nullptr && MêmeTexte(t.dernier->first, texte, police, taille, résolutionX, résolutionY)) {
        return t.dernier->second;
    }
    const std::size_t h = Hachage(texte, police, taille, résolutionX, résolutionY);
    // Texts sharing a slot merely displace each other; the table still finds them.
    auto& récent = t.récents[h % t.récents.size()];
    if (récent.second != nullptr && récent.first == h &&
        MêmeTexte(récent.second->first, texte, police, taille, résolutionX, résolutionY)) {
        t.dernier = récent.second;
        return récent.second->second;
    }
    CléTexte clé{texte, police, taille, résolutionX, résolutionY};
    auto trouvé = t.textes.find(clé);
    if (trouvé == t.textes.end()) {
        if (t.textes.size() >= TextesMaxi) {
            // The slots point into the table and must be emptied with it; `dernier` is replaced
            // below.
            t.textes.clear();
            t.récents.fill({});
        }
        TexteMisEnPage mis = MiseEnPage(clé, appareil);
        // Table entries keep their address when it grows, so the stored pointers survive later
        // insertions.
        trouvé = t.textes.emplace(std::move(clé), std::move(mis)).first;
    }
    récent = {h, &*trouvé};
    t.dernier = &*trouvé;
    return trouvé->second;
}

void PrépareGlyphes(TexteMisEnPage& t, const QFont& police, QPaintDevice* appareil)
{
    // Set before the early returns, so a text refused here counts as prepared too.
    t.glyphesPrêts = true;
    QTextLayout miseEnPage(t.texte, police, appareil);
    // Keeps the shaping that endLayout would otherwise largely discard before glyphRuns reads it.
    miseEnPage.setCacheEnabled(true);
    miseEnPage.beginLayout();
    miseEnPage.createLine();
    miseEnPage.endLayout();
    const QList<QGlyphRun> séries = miseEnPage.glyphRuns();
    // An empty text yields no run and is refused here as well.
    if (séries.size() != 1 ||
        (séries.front().flags() & (QGlyphRun::Overline | QGlyphRun::Underline | QGlyphRun::StrikeOut)) != 0) {
        t.glyphesPossibles = false;
        return;
    }
    t.glyphes = séries.front();
    const QList<quint32> index = t.glyphes.glyphIndexes();
    const QList<QPointF> positions = t.glyphes.positions();
    t.policeBrute = t.glyphes.rawFont();
    if (index.size() != positions.size()) {
        t.glyphesPossibles = false;
        return;
    }
    t.identifiantPolice = IdentifiantPolice(t.policeBrute);
    // The vectors are appended to without being cleared, so an entry must come through here once
    // only.
    for (qsizetype g = 0; g < index.size(); ++g) {
        t.index.push_back(index[g]);
        t.positions.push_back(positions[g]);
        // Floor, not a plain cast: a position of -0.3 lies in pixel -1, where a cast would give 0.
        t.entiers.emplace_back(static_cast<int>(std::floor(positions[g].x())),
                               static_cast<int>(std::floor(positions[g].y())));
        // The glyph's outline, widened by two pixels on every side for its smoothing and its
        // placement to the nearest pixel or fraction of one.
        const QRectF encre = t.policeBrute.boundingRect(index[g]).translated(positions[g]);
        // Both corners are inclusive: ink from 3.4 to 9.2 across gives pixels 1 to 12.
        t.encres.emplace_back(QPoint(static_cast<int>(std::floor(encre.left())) - 2,
                                     static_cast<int>(std::floor(encre.top())) - 2),
                              QPoint(static_cast<int>(std::ceil(encre.right())) + 2,
                                     static_cast<int>(std::ceil(encre.bottom())) + 2));
    }
}

void PrépareMélanges(TexteMisEnPage& t, QRgb couleur)
{
    t.mélangesPrêts = true;
    t.couleurMélanges = couleur;
    // An entry holds the blends of one colour; another colour replaces them.
    t.mélanges.clear();
    t.mélangesPossibles = true;
    // Stops at the first glyph without a blend, leaving a null last and the list possibly short:
    // read it only while `mélangesPossibles` holds.
    for (std::size_t g = 0; g < t.index.size() && t.mélangesPossibles; ++g) {
        const GlypheMélangé* glyphe = GlypheEnCache(t.policeBrute, t.identifiantPolice, t.index[g], t.positions[g], couleur);
        t.mélanges.push_back(glyphe);
        t.mélangesPossibles = glyphe != nullptr;
    }
}
