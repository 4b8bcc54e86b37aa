#pragma once
// The drawing surface on a QPainter: a window's image, a QImage or the printer. It paints in the
// coordinates of the surface (1 cm = resolution / 2.54 pixels; 1 twip = resolution / 1440
// pixels), every position rounded to the nearest device pixel, pens cosmetic and DrawWidth pixels
// wide. Shapes are not antialiased unless `Lissage` asks for it, so that a line lands on exact
// pixels; text keeps the painter's text antialiasing. Text turns with QPainter::rotate and is
// measured with QFontMetricsF. "Arial", "Times New Roman", "Courier New" and "Calibri" are drawn
// with their metric-compatible free fonts (Liberation Sans, Serif, Mono, Carlito), "MS Sans Serif"
// with Liberation Sans, and DejaVu Sans is the fallback.
//
// A repaint of the drawing draws the same few shapes and texts thousands of times, so what does
// not change from one paint to the next is kept (for the program's lifetime, on the GUI thread):
// pens, fonts, each text measured and laid out once (TextesQt), the pixels each solid, unsmoothed
// line, box or circle covers for its size (MotifsQt) and each glyph's blend (GlyphesQt). Where the
// painter paints straight into an image's pixels, with no transform, clipping, composition or
// opacity of its own, the surface sets those pixels itself, exactly as the painter would; the
// shapes of one cell of a repaint are set together, and the glyphs that fall only where the
// repaint will paint over (Surface::Recouvrement) are left out. The picture is the same as the
// painter's, pixel for pixel.
#include "plateforme/MotifsQt.h"
#include "socle/Surface.h"

#include <QFont>
#include <QGlyphRun>
#include <QPen>
#include <QPointF>
#include <QRgb>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QPainter;
struct TexteMisEnPage;

class SurfaceQt final : public Surface {
public:
    // Paints with a painter that the caller keeps active while the surface draws; the painter's
    // device gives the size in pixels and the logical resolution. The surface sets the painter's
    // pen, brush, font and antialiasing as it draws; the painter's transform, clipping,
    // composition and opacity are read when the painter is given: a caller that changes them, or
    // the device otherwise than through the painter, while the surface draws gives the painter
    // again (Peintre).
    explicit SurfaceQt(QPainter& peintre);
    SurfaceQt(QPainter& peintre, int largeurPixels, int hauteurPixels, double résolutionX, double résolutionY);
    // Paints what it still holds back (the shapes of the cell being painted).
    ~SurfaceQt() override;

    // Paints with another painter from now on (a new paint event, the next page); the scale,
    // position, colours, pen and font are kept.
    void Peintre(QPainter& peintre);
    // Antialiasing of lines, boxes, circles and polygons (off at the start).
    void Lissage(bool actif) { lissage_ = actif; }

    // The Qt font of a suite font whose characters are `taillePixels` high.
    static QFont PoliceQt(const Police& police, int taillePixels);
    // The installed family that stands for a face name.
    static QString FamilleInstallée(const std::string& nom);

protected:
    void Dessine(const Tracé& tracé) override;
    TailleTexte MesureTexte(const std::string& texte, const Police& police, int taillePixels) const override;
    void RecouvrementDéclaré() override;

private:
    QRgb PixelDe(Couleur couleur);
    bool FormeDe(const Tracé& t, QRgb pixel, FormePleine& forme) const;
    void Remplit(const FormePleine& forme);
    void PeintTexte(const Tracé& t, QRgb pixel);
    // The glyphs of an upright text; only inside `découpe` when one is given.
    void PeintGlyphes(TexteMisEnPage& texte, QPointF ancre, QRgb pixel, const RectanglePixels* découpe);
    void PeintGlyphesGardés(TexteMisEnPage& texte, QPointF ancre);

    QPainter* peintre_;
    bool lissage_ = false;
    bool caches_ = false;      // on the GUI thread, with a device
    int largeurAppareil_ = 0;  // the painter's device, in device pixels
    int hauteurAppareil_ = 0;
    int résolutionAppareilX_ = 0;  // its logical resolution, which the texts are laid out for
    int résolutionAppareilY_ = 0;
    // No transform, clipping, composition or opacity of the painter's own: what it paints lands on
    // the device's pixels as given.
    bool peintreSimple_ = false;
    // The device's pixels, when it is an image of 32-bit pixels that the painter paints straight
    // into (what an opaque fill does there is those pixels set), and whether they have no alpha.
    PixelsImage image_;
    bool rgb32_ = false;
    // The system colours met during this paint (the palette may change between two paints).
    std::array<std::optional<QRgb>, 64> couleursSystème_{};
    // The font and the text pen last given to the painter (none yet: size -1).
    Police policeActive_;
    int taillePoliceActive_ = -1;
    std::optional<QPen> styloTexte_;
    QRgb couleurStyloTexte_ = 0;
    // The glyphs of a text that are drawn, when some are left out.
    std::vector<bool> gardés_;
    std::vector<quint32> indexGardés_;
    std::vector<QPointF> positionsGardées_;
    QGlyphRun série_;
    // While a repaint declares what it will paint over, the shapes of one cell are held back and
    // painted together when something else comes (a text, the next cell).
    bool groupement_ = false;
    GroupeFormes groupe_;
};
