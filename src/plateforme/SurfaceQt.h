#pragma once
// The drawing surface on a QPainter: a window's image, a QImage or the printer. It paints in the
// coordinates of the surface (1 cm = resolution / 2.54 pixels; 1 twip = resolution / 1440
// pixels), every position rounded to the nearest device pixel, pens cosmetic and DrawWidth pixels
// wide. Shapes are not antialiased unless `Lissage` asks for it, so that a line lands on exact
// pixels; text keeps the painter's text antialiasing. Text turns with QPainter::rotate and is
// measured with QFontMetricsF. "Arial", "Times New Roman", "Courier New" and "Calibri" are drawn
// with their metric-compatible free fonts (Liberation Sans, Serif, Mono, Carlito), "MS Sans Serif"
// with Liberation Sans, and DejaVu Sans is the fallback.
#include "socle/Surface.h"

#include <QFont>
#include <QString>

class QPainter;

class SurfaceQt final : public Surface {
public:
    // Paints with a painter that the caller keeps active while the surface draws; the painter's
    // device gives the size in pixels and the logical resolution. The surface sets the painter's
    // pen, brush and antialiasing as it draws; text leaves the painter's state as it found it.
    explicit SurfaceQt(QPainter& peintre);
    SurfaceQt(QPainter& peintre, int largeurPixels, int hauteurPixels, double résolutionX, double résolutionY);

    // Paints with another painter from now on (a new paint event, the next page); the scale,
    // position, colours, pen and font are kept.
    void Peintre(QPainter& peintre) { peintre_ = &peintre; }
    // Antialiasing of lines, boxes, circles and polygons (off at the start).
    void Lissage(bool actif) { lissage_ = actif; }

    // The Qt font of a suite font whose characters are `taillePixels` high.
    static QFont PoliceQt(const Police& police, int taillePixels);
    // The installed family that stands for a face name.
    static QString FamilleInstallée(const std::string& nom);

protected:
    void Dessine(const Tracé& tracé) override;
    TailleTexte MesureTexte(const std::string& texte, const Police& police, int taillePixels) const override;

private:
    QPainter* peintre_;
    bool lissage_ = false;
};
