#pragma once
// The texts of the drawings as the Qt surface keeps them: each text in one font at one size on a
// device of one resolution, measured once, its glyphs laid out once, for the program's lifetime
// (on the GUI thread; the surface sees to it).
#include "plateforme/GlyphesQt.h"
#include "socle/Surface.h"

#include <QFont>
#include <QGlyphRun>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QPaintDevice;

struct TexteMisEnPage {
    QString texte;
    QFont police;
    double ascendant = 0;
    TailleTexte taille;
    // Its glyphs, laid out on first use in the painter's font, drawn glyph by glyph where drawText
    // would draw them: one run of glyphs of one font, without decoration. A text holding a control
    // character (drawText draws it on one line), a text that needs several fonts or an underlined
    // one is left to drawText.
    bool glyphesPossibles = false;
    bool glyphesPrêts = false;
    QGlyphRun glyphes;
    QRawFont policeBrute;
    std::vector<quint32> index;
    std::vector<QPointF> positions;  // from the text's anchor (its top-left corner)
    std::vector<QRect> encres;       // the pixels each glyph may touch, from the anchor
    std::vector<QPoint> entiers;     // the whole pixel each glyph's position falls in, from the anchor
    // The glyphs as blended straight into an image, for one colour; when the painter must draw one
    // of them, it draws the whole text.
    int identifiantPolice = -1;
    QRgb couleurMélanges = 0;
    bool mélangesPrêts = false;
    bool mélangesPossibles = false;
    std::vector<const GlypheMélangé*> mélanges;
};

// The text in that font (Qt font from SurfaceQt::PoliceQt, `taille` pixels high) on a device of that
// resolution (dots per inch).
TexteMisEnPage& TexteEnCache(const std::string& texte, const Police& police, int taille, QPaintDevice* appareil,
                             int résolutionX, int résolutionY);

// Lays its glyphs out as the painter would draw them in `police` (the painter's font) on `appareil`.
void PrépareGlyphes(TexteMisEnPage& t, const QFont& police, QPaintDevice* appareil);

// Finds each glyph's blend into an image for this colour (GlypheEnCache).
void PrépareMélanges(TexteMisEnPage& t, QRgb couleur);
