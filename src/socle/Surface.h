#pragma once
// The drawing surface of the suite's pictures and of the printer: the scale (centimetres, twips,
// pixels or user units), the current position, colours, line width and style, fill, font, and
// the primitives the drawings use (line, box, filled box, circle, polygon, text, text at an angle
// with a frame). Every position is a double in the current scale; the surface converts it to
// device pixels with the logical resolution it was given (1 cm = resolution / 2.54 pixels,
// 1 pixel = 1440 / resolution twips).
//
// The semantics live here, once: each drawing call becomes one or more `Tracé` records, already
// in pixels, handed to the implementation's `Dessine`. The painter implementation
// (plateforme/SurfaceQt) paints them; the recording one (SurfaceEnregistree) keeps them for tests.
// Only text measurement differs between the two (a font engine on the Qt side, a documented
// metric in the recording).
#include "socle/Couleur.h"
#include "socle/Resultat.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Units of the scale. The numbers are those of the stored scale modes.
enum class ModeÉchelle { Utilisateur = 0, Twips = 1, Pixels = 3, Centimètres = 7 };

// Line style (`DrawStyle`). A line wider than one pixel is always drawn solid.
enum class StyleTrait { Plein = 0, Tirets = 1, Pointillés = 2, TiretPoint = 3, TiretPointPoint = 4 };

// Fill of box outlines and circles (`FillStyle`): solid in `FillColor`, or none.
enum class StyleRemplissage { Plein = 0, Transparent = 1 };

// The three forms of `Line`: a segment, a box outline ("B"), a box filled with its own colour ("BF").
enum class FormeLigne { Trait, Boîte, BoîtePleine };

struct PointSurface {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointSurface&, const PointSurface&) = default;
};

struct Police {
    std::string nom = "Arial";
    double taille = 8;  // points
    bool gras = false;
    bool italique = false;
    bool souligné = false;
    friend bool operator==(const Police&, const Police&) = default;
};

// The frame around a text at an angle: a rectangle turned with the text, filled and outlined one
// pixel wide. It encloses the text's own box (measured in the text's font) enlarged by the margins
// on every side; the margins are in scale units.
struct CadreTexte {
    Couleur fond = CouleurBlanche;
    Couleur contour = CouleurNoire;
    double margeX = 0;
    double margeY = 0;
};

// A text at an angle. (x, y) is the corner where the text would begin if it were horizontal (its
// top-left corner); the text turns counter-clockwise on the screen around that corner by `angle`
// degrees (90 reads upward), whatever the direction of the scale's axes.
struct TexteIncliné {
    std::string texte;
    double x = 0;
    double y = 0;
    double angle = 0;
    Police police;
    Couleur couleur = CouleurNoire;
    std::optional<CadreTexte> cadre;
};

enum class GenreTracé { Effacement, Trait, Boîte, BoîtePleine, Cercle, Polygone, Texte };

// A box of the device in whole pixels, [gauche, droite) × [haut, bas).
struct RectanglePixels {
    int gauche = 0;
    int haut = 0;
    int droite = 0;
    int bas = 0;
    bool Contient(int x1, int y1, int x2, int y2) const  // the pixels [x1, x2] × [y1, y2]
    {
        return x1 >= gauche && x2 < droite && y1 >= haut && y2 < bas;
    }
};

// One primitive as the surface hands it to its implementation (and as the recording keeps it).
struct Tracé {
    GenreTracé genre = GenreTracé::Trait;
    // Trait, Boîte, BoîtePleine: the two ends or corners; Cercle: the centre; Polygone: the
    // corners in order; Texte: the anchor (top-left corner of the unturned text). Effacement: none.
    std::vector<PointSurface> points;   // in scale units, as given
    std::vector<PointSurface> pixels;   // the same points in device pixels (not rounded)
    double rayon = 0;                   // Cercle, in horizontal scale units
    double rayonPixels = 0;
    Couleur couleur = CouleurNoire;     // line, outline or text; Effacement: the back colour
    std::optional<Couleur> remplissage; // inside of a box, circle or polygon, when filled
    int largeur = 1;                    // pen width in pixels
    StyleTrait style = StyleTrait::Plein;
    std::string texte;
    Police police;
    int taillePolicePixels = 0;         // character height of the font in pixels
    double angle = 0;                   // degrees, counter-clockwise on the screen
    std::optional<RectanglePixels> découpe;  // Texte: the only pixels it may paint, when limited
};


// Size of a text in pixels, as the implementation measures it.
struct TailleTexte {
    double largeur = 0;
    double hauteur = 0;
};

class Surface {
public:
    // A surface of the given size in device pixels and logical resolution (pixels per inch).
    // It starts in twips, position (0, 0), the button-text colour on the button-face colour, line
    // width 1, solid lines, no fill, "Arial" 8 points.
    Surface(int largeurPixels, int hauteurPixels, double résolutionX = 96, double résolutionY = 96);
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // ---- Device ----
    // A new device size: a unit scale keeps its origin and unit size (its ScaleWidth and
    // ScaleHeight follow); a user scale keeps its four values and stretches.
    void Redimensionne(int largeurPixels, int hauteurPixels);
    int LargeurPixels() const { return largeurPixels_; }
    int HauteurPixels() const { return hauteurPixels_; }
    double RésolutionX() const { return résolutionX_; }
    double RésolutionY() const { return résolutionY_; }
    double TwipsParPixelX() const { return 1440.0 / résolutionX_; }
    double TwipsParPixelY() const { return 1440.0 / résolutionY_; }

    // ---- Scale ----
    // Setting a unit mode puts the origin at the top-left corner; setting the user mode keeps
    // the current mapping. Setting ScaleLeft/Top/Width/Height or Scale() switches to user units.
    // A width or height of 0 is refused and changes nothing.
    void ScaleMode(ModeÉchelle mode);
    ModeÉchelle ScaleMode() const { return mode_; }
    Résultat Scale(double x1, double y1, double x2, double y2);  // (x1, y1) top-left, (x2, y2) bottom-right
    double ScaleLeft() const { return gauche_; }
    double ScaleTop() const { return haut_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    void ScaleLeft(double x);
    void ScaleTop(double y);
    Résultat ScaleWidth(double largeur);
    Résultat ScaleHeight(double hauteur);

    // Positions: scale units ↔ device pixels (not rounded).
    double XVersPixels(double x) const;
    double YVersPixels(double y) const;
    double XDepuisPixels(double px) const;
    double YDepuisPixels(double py) const;
    // Lengths (always positive, whatever the direction of the axes).
    double LargeurVersPixels(double longueur) const;
    double HauteurVersPixels(double longueur) const;
    double LargeurDepuisPixels(double pixels) const;
    double HauteurDepuisPixels(double pixels) const;

    // ---- State ----
    double CurrentX() const { return courantX_; }
    double CurrentY() const { return courantY_; }
    void CurrentX(double x) { courantX_ = x; }
    void CurrentY(double y) { courantY_ = y; }
    Couleur ForeColor() const { return couleurTrait_; }
    void ForeColor(Couleur c) { couleurTrait_ = c; }
    Couleur BackColor() const { return couleurFond_; }
    void BackColor(Couleur c) { couleurFond_ = c; }
    Couleur FillColor() const { return couleurRemplissage_; }
    void FillColor(Couleur c) { couleurRemplissage_ = c; }
    StyleRemplissage FillStyle() const { return styleRemplissage_; }
    void FillStyle(StyleRemplissage s) { styleRemplissage_ = s; }
    int DrawWidth() const { return largeurTrait_; }
    void DrawWidth(int pixels) { largeurTrait_ = pixels < 1 ? 1 : pixels; }  // below 1 counts as 1
    StyleTrait DrawStyle() const { return styleTrait_; }
    void DrawStyle(StyleTrait s) { styleTrait_ = s; }
    const Police& Font() const { return police_; }
    void Font(const Police& p) { police_ = p; }
    void FontName(const std::string& nom) { police_.nom = nom; }
    void FontSize(double points) { police_.taille = points; }
    void FontBold(bool gras) { police_.gras = gras; }

    // Character height in pixels of a font at this surface's resolution: size × resolution / 72,
    // rounded to the nearest whole pixel (halves to even), at least 1.
    int TaillePolicePixels(const Police& police) const;

    // ---- Drawing ----
    // Fills the whole device with BackColor; the position goes back to (0, 0).
    void Cls();
    // A segment, a box outline or a filled box from (x1, y1) to (x2, y2), in ForeColor when no
    // colour is given, DrawWidth pixels wide. A box outline is filled with FillColor when
    // FillStyle is solid; a filled box is filled with its own colour. The position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Couleur couleur,
              FormeLigne forme = FormeLigne::Trait);
    // A circle of the given radius (horizontal scale units), filled with FillColor when FillStyle
    // is solid. The position moves to the centre.
    void Circle(double x, double y, double rayon);
    void Circle(double x, double y, double rayon, Couleur couleur);
    // A closed polygon, filled when a fill colour is given, outlined one pixel wide.
    void Polygone(const std::vector<PointSurface>& sommets, std::optional<Couleur> fond, Couleur contour);

    // Text in the surface's font and ForeColor, its top-left corner at (CurrentX, CurrentY).
    // Print then moves to the next line: CurrentX back to ScaleLeft, CurrentY down by TextHeight.
    // PrintSuite leaves the position just after the text: CurrentX + TextWidth, same CurrentY.
    // One line of text; the text is not split at line ends.
    void Print(const std::string& texte);
    void PrintSuite(const std::string& texte);
    // Size of a text in scale units, in the surface's font or in a given one.
    double TextWidth(const std::string& texte) const;
    double TextHeight(const std::string& texte) const;
    double TextWidth(const std::string& texte, const Police& police) const;
    double TextHeight(const std::string& texte, const Police& police) const;

    // A text at an angle in its own font and colour, with its frame (drawn first) when it has
    // one. The surface's font and ForeColor stay as they are; the position moves to the end of
    // the text's top edge. The frame corners are those of `CoinsCadre`.
    void Écrit(const TexteIncliné& texte);
    // The four corners of the frame of a text at an angle, in scale units, in the order top-left,
    // top-right, bottom-right, bottom-left of the unturned text.
    std::vector<PointSurface> CoinsCadre(const TexteIncliné& texte) const;

    // ---- Painting over ----
    // Declares boxes (two corners each, in scale units, as Line takes them) that the caller will
    // fill opaquely before anyone sees the picture, as a repaint fills the cells it has yet to
    // paint: what a primitive drawn meanwhile would leave only inside them may be left out. Each
    // call replaces the boxes declared before (at most two are kept, the others ignored); a call
    // without boxes withdraws them. The recording keeps every primitive whatever is declared.
    void Recouvrement(std::initializer_list<std::pair<PointSurface, PointSurface>> boîtes);

    // ---- Texts kept inside a box ----
    // Texts drawn from now on paint only the pixels that a filled box between these two corners
    // (scale units, as Line takes them, converted with the scale in force now) covers: a repaint
    // of one cell draws again the part of a neighbour's text that ran into it, and nothing of that
    // text outside the cell, which still shows it. Without a box, texts are painted whole.
    void DécoupeTextes(std::optional<std::pair<PointSurface, PointSurface>> boîte);

    // Paints one primitive recorded by another surface of the same device size (a drawing kept
    // as a list by the Qt-free code, painted by the window at each repaint).
    void Rejoue(const Tracé& tracé) { Dessine(tracé); }

protected:
    // Told after each declaration (the caller goes on to another part of the picture).
    virtual void RecouvrementDéclaré() {}
    // The boxes declared, as the pixels their filling is sure to cover.
    const RectanglePixels* Recouvertes() const { return recouvertes_.data(); }
    int NombreRecouvertes() const { return nombreRecouvertes_; }

    // Paints (or records) one primitive, already converted to pixels.
    virtual void Dessine(const Tracé& tracé) = 0;
    // Measures one line of text in pixels in a font of the given pixel height.
    virtual TailleTexte MesureTexte(const std::string& texte, const Police& police,
                                    int taillePixels) const = 0;

private:
    double PixelsParUnitéX() const;
    double PixelsParUnitéY() const;
    double UnitéParPixelDuMode(bool horizontal) const;
    void PasseEnUtilisateur();
    // The record of the next primitive, emptied and given its points: one record reused from call
    // to call, so that drawing allocates nothing once its buffers have grown.
    Tracé& NouveauTracé(GenreTracé genre);
    void AjoutePoint(Tracé& t, PointSurface p) const;
    PointSurface VersPixels(PointSurface p) const { return {XVersPixels(p.x), YVersPixels(p.y)}; }
    PointSurface DepuisPixels(PointSurface p) const { return {XDepuisPixels(p.x), YDepuisPixels(p.y)}; }
    std::vector<PointSurface> CoinsCadrePixels(const TexteIncliné& texte) const;
    void DessineTexte(const std::string& texte, double x, double y, double angle, const Police& police,
                      Couleur couleur);

    int largeurPixels_;
    int hauteurPixels_;
    double résolutionX_;
    double résolutionY_;
    // Pixels per centimetre, the drawings' usual scale, worked out once.
    double centimètreX_;
    double centimètreY_;

    ModeÉchelle mode_ = ModeÉchelle::Twips;
    double gauche_ = 0;
    double haut_ = 0;
    double largeurUtilisateur_ = 1;  // user mode only
    double hauteurUtilisateur_ = 1;

    double courantX_ = 0;
    double courantY_ = 0;
    Couleur couleurTrait_ = 0x80000012u;  // button text
    Couleur couleurFond_ = 0x8000000Fu;   // button face
    Couleur couleurRemplissage_ = CouleurNoire;
    StyleRemplissage styleRemplissage_ = StyleRemplissage::Transparent;
    int largeurTrait_ = 1;
    StyleTrait styleTrait_ = StyleTrait::Plein;
    Police police_;
    Tracé tracé_;
    std::optional<RectanglePixels> découpeTextes_;
    std::array<RectanglePixels, 2> recouvertes_{};
    int nombreRecouvertes_ = 0;
};
