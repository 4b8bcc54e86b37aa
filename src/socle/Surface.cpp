/*
 * Turns drawing calls given in a caller-chosen scale into records holding both those coordinates
 * and their pixel equivalents, and hands each record to Dessine. Every primitive refills the same
 * record, tracé_, through NouveauTracé, and its points are converted with the scale in force at
 * that moment. The current point is kept in scale units: lines, circles and printed texts move it,
 * and Print and PrintSuite start from it. Texts are measured in pixels, then converted back, so
 * measuring and drawing must use the same pixel font size.
 */
#include "socle/Surface.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Cosine and sine of an angle in degrees, exact for the quarter turns so that a text at 90° has
// its frame exactly upright.
void CosSin(double degrés, double& c, double& s)
{
    const double quarts = degrés / 90.0;
    if (std::isfinite(quarts) && quarts == std::floor(quarts)) {
        // fmod keeps the sign, so 4 is added before the integer remainder: -90° gives -1, then 3,
        // hence cosine 0 and sine -1. It also keeps the cast in range for huge angles.
        const long long q = static_cast<long long>(std::fmod(quarts, 4.0) + 4.0) % 4;
        static constexpr double cosQ[] = {1, 0, -1, 0};
        static constexpr double sinQ[] = {0, 1, 0, -1};
        c = cosQ[q];
        s = sinQ[q];
        return;
    }
    const double a = degrés * Pi / 180.0;
    c = std::cos(a);
    s = std::sin(a);
}

// A point given along the text (u to the reading direction, v down the letters), turned
// counter-clockwise on the screen (y downward) around the anchor.
PointSurface Tourne(PointSurface ancre, double u, double v, double c, double s)
{
    // At 90° (c = 0, s = 1), 10 pixels along the text go 10 up the screen, and 10 down the letters
    // go 10 to the right.
    return {ancre.x + u * c + v * s, ancre.y - u * s + v * c};
}

// Zero, negative, infinite and NaN resolutions become 96, so the divisions by the resolution never
// meet zero.
double RésolutionValide(double r) { return r > 0 && std::isfinite(r) ? r : 96.0; }

// A negative extent is accepted: it makes the axis run backwards, for instance y growing upward.
bool ÉtendueValide(double v) { return v != 0 && std::isfinite(v); }

}  // namespace

Surface::Surface(int largeurPixels, int hauteurPixels, double résolutionX, double résolutionY)
    : largeurPixels_(std::max(0, largeurPixels)),
      hauteurPixels_(std::max(0, hauteurPixels)),
      résolutionX_(RésolutionValide(résolutionX)),
      résolutionY_(RésolutionValide(résolutionY)),
      centimètreX_(1.0 / (2.54 / résolutionX_)),
      centimètreY_(1.0 / (2.54 / résolutionY_))
{
}

// In a user scale the extents stay and the drawing stretches: 100 units over 200 pixels are 2
// pixels each, and 4 once the width is 400. In the other modes the unit keeps its size and the
// extent grows.
void Surface::Redimensionne(int largeurPixels, int hauteurPixels)
{
    largeurPixels_ = std::max(0, largeurPixels);
    hauteurPixels_ = std::max(0, hauteurPixels);
}

// ---- Scale ----

double Surface::UnitéParPixelDuMode(bool horizontal) const
{
    // At 96 pixels per inch a pixel is 15 twips. A user scale has no fixed ratio, so callers must
    // handle that mode before coming here, or they would divide by the 0 returned.
    const double résolution = horizontal ? résolutionX_ : résolutionY_;
    switch (mode_) {
    case ModeÉchelle::Twips: return 1440.0 / résolution;
    case ModeÉchelle::Centimètres: return 2.54 / résolution;
    case ModeÉchelle::Pixels: return 1.0;
    case ModeÉchelle::Utilisateur: break;
    }
    return 0;
}

double Surface::PixelsParUnitéX() const
{
    if (mode_ == ModeÉchelle::Centimètres) {
        return centimètreX_;
    }
    if (mode_ == ModeÉchelle::Utilisateur) {
        // The extent can be 0 when a surface without pixels was switched to a user scale; a factor
        // of 0 then stands for "no conversion". A negative extent gives a negative factor.
        return largeurUtilisateur_ == 0 ? 0 : largeurPixels_ / largeurUtilisateur_;
    }
    return 1.0 / UnitéParPixelDuMode(true);
}

double Surface::PixelsParUnitéY() const
{
    if (mode_ == ModeÉchelle::Centimètres) {
        return centimètreY_;
    }
    if (mode_ == ModeÉchelle::Utilisateur) {
        return hauteurUtilisateur_ == 0 ? 0 : hauteurPixels_ / hauteurUtilisateur_;
    }
    return 1.0 / UnitéParPixelDuMode(false);
}

void Surface::ScaleMode(ModeÉchelle mode)
{
    if (mode == ModeÉchelle::Utilisateur) {
        PasseEnUtilisateur();
        return;
    }
    // A fixed unit always has its origin at the top-left corner. The current point keeps its
    // numbers, so it designates another pixel after the change.
    mode_ = mode;
    gauche_ = 0;
    haut_ = 0;
}

void Surface::PasseEnUtilisateur()
{
    if (mode_ == ModeÉchelle::Utilisateur) {
        return;
    }
    // The extents must be read before the mode changes, since ScaleWidth and ScaleHeight would
    // otherwise return the old user extents. The switch moves nothing: 200 pixels at 15 twips each
    // become a user width of 3000, still 15 units per pixel.
    largeurUtilisateur_ = ScaleWidth();
    hauteurUtilisateur_ = ScaleHeight();
    mode_ = ModeÉchelle::Utilisateur;
}

double Surface::ScaleWidth() const
{
    if (mode_ == ModeÉchelle::Utilisateur) {
        return largeurUtilisateur_;
    }
    return largeurPixels_ * UnitéParPixelDuMode(true);
}

double Surface::ScaleHeight() const
{
    if (mode_ == ModeÉchelle::Utilisateur) {
        return hauteurUtilisateur_;
    }
    return hauteurPixels_ * UnitéParPixelDuMode(false);
}

Résultat Surface::Scale(double x1, double y1, double x2, double y2)
{
    // Both extents are checked before anything is stored, so a refused scale leaves the previous
    // one whole.
    if (!ÉtendueValide(x2 - x1) || !ÉtendueValide(y2 - y1)) {
        return Résultat::Échec("L'échelle du dessin ne peut pas avoir une largeur ou une hauteur nulle.");
    }
    // With Scale(0, 100, 200, 0) on 400 by 200 pixels, the factors are 2 and -2: y = 100 falls on
    // pixel row 0 and y = 0 on row 200.
    mode_ = ModeÉchelle::Utilisateur;
    gauche_ = x1;
    haut_ = y1;
    largeurUtilisateur_ = x2 - x1;
    hauteurUtilisateur_ = y2 - y1;
    return Résultat::Succès();
}

void Surface::ScaleLeft(double x)
{
    // Entering the user scale first fixes the current extents, so the origin slides without
    // stretching the drawing.
    PasseEnUtilisateur();
    gauche_ = x;
}

void Surface::ScaleTop(double y)
{
    PasseEnUtilisateur();
    haut_ = y;
}

Résultat Surface::ScaleWidth(double largeur)
{
    if (!ÉtendueValide(largeur)) {
        return Résultat::Échec("La largeur de l'échelle du dessin ne peut pas être nulle.");
    }
    // The other extent and the origin are kept; when the scale was a fixed unit, they are taken
    // over from it.
    PasseEnUtilisateur();
    largeurUtilisateur_ = largeur;
    return Résultat::Succès();
}

Résultat Surface::ScaleHeight(double hauteur)
{
    if (!ÉtendueValide(hauteur)) {
        return Résultat::Échec("La hauteur de l'échelle du dessin ne peut pas être nulle.");
    }
    PasseEnUtilisateur();
    hauteurUtilisateur_ = hauteur;
    return Résultat::Succès();
}

double Surface::XVersPixels(double x) const { return (x - gauche_) * PixelsParUnitéX(); }
double Surface::YVersPixels(double y) const { return (y - haut_) * PixelsParUnitéY(); }

double Surface::XDepuisPixels(double px) const
{
    const double f = PixelsParUnitéX();
    // A factor of 0 has no inverse, so every pixel maps to the origin rather than to an infinite
    // coordinate.
    return f == 0 ? gauche_ : gauche_ + px / f;
}

double Surface::YDepuisPixels(double py) const
{
    const double f = PixelsParUnitéY();
    return f == 0 ? haut_ : haut_ + py / f;
}

// Lengths ignore the origin and lose their sign, so they stay positive on an axis that runs
// backwards.
double Surface::LargeurVersPixels(double longueur) const { return std::abs(longueur * PixelsParUnitéX()); }
double Surface::HauteurVersPixels(double longueur) const { return std::abs(longueur * PixelsParUnitéY()); }

double Surface::LargeurDepuisPixels(double pixels) const
{
    const double f = std::abs(PixelsParUnitéX());
    return f == 0 ? 0 : std::abs(pixels) / f;
}

double Surface::HauteurDepuisPixels(double pixels) const
{
    const double f = std::abs(PixelsParUnitéY());
    return f == 0 ? 0 : std::abs(pixels) / f;
}

int Surface::TaillePolicePixels(const Police& police) const
{
    // Points are 1/72 inch, measured with the vertical resolution: 12 points at 96 pixels per inch
    // give 16 pixels.
    const double pixels = std::nearbyint(police.taille * résolutionY_ / 72.0);
    // Written as a negation so that NaN also ends up as 1 pixel; the upper limit below keeps the
    // cast within int.
    if (!(pixels >= 1)) {
        return 1;
    }
    return static_cast<int>(std::min(pixels, 100000.0));
}

// ---- Painting over ----

void Surface::Recouvrement(std::initializer_list<std::pair<PointSurface, PointSurface>> boîtes)
{
    nombreRecouvertes_ = 0;
    for (const auto& [a, b] : boîtes) {
        // The array has a fixed capacity: boxes beyond it are ignored.
        if (nombreRecouvertes_ == static_cast<int>(recouvertes_.size())) {
            break;
        }
        // A filled box covers at least the pixels from its first corner up to, not including, its
        // second, both rounded to the nearest pixel as every primitive is.
        const auto entier = [](double pixels) {
            const double v = pixels + 0.5;
            // NaN and huge values skip the cast, which would be undefined for them. Below, the
            // cast cuts toward zero, hence the correction for negatives: -1.2 is cut to -1, then
            // lowered to -2.
            if (!(v > -1e9 && v < 1e9)) {
                return v;
            }
            const auto tronqué = static_cast<double>(static_cast<long long>(v));
            return tronqué > v ? tronqué - 1 : tronqué;  // floor, without its slow general form
        };
        const double x1 = entier(XVersPixels(a.x)), x2 = entier(XVersPixels(b.x));
        const double y1 = entier(YVersPixels(a.y)), y2 = entier(YVersPixels(b.y));
        const auto borne = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
        if (!(std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2))) {
            continue;
        }
        // The corners may come in either order, and a backward axis swaps them too, so they are
        // sorted here. A skipped box takes no slot.
        recouvertes_[static_cast<std::size_t>(nombreRecouvertes_++)] = {
            borne(std::min(x1, x2)), borne(std::min(y1, y2)), borne(std::max(x1, x2)), borne(std::max(y1, y2))};
    }
    // Called even when no box was kept, since an empty list withdraws the earlier ones.
    RecouvrementDéclaré();
}

void Surface::DécoupeTextes(std::optional<std::pair<PointSurface, PointSurface>> boîte)
{
    // Without a box, later texts are no longer clipped. The box is kept in pixels, so a later
    // change of scale does not move it.
    découpeTextes_.reset();
    if (!boîte) {
        return;
    }
    // The pixels a filled box covers: from corner to corner, both rounded to the nearest pixel as
    // every primitive is, both edges included.
    const auto entier = [](double pixels) { return std::floor(pixels + 0.5); };
    const double x1 = entier(XVersPixels(boîte->first.x)), x2 = entier(XVersPixels(boîte->second.x));
    const double y1 = entier(YVersPixels(boîte->first.y)), y2 = entier(YVersPixels(boîte->second.y));
    if (!(std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2))) {
        découpeTextes_ = RectanglePixels{};  // nothing may be painted
        return;
    }
    const auto borne = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    // The added 1 makes the far edges exclusive bounds: corners on pixels 10 and 20 give 10 and
    // 21.
    découpeTextes_ = RectanglePixels{borne(std::min(x1, x2)), borne(std::min(y1, y2)), borne(std::max(x1, x2)) + 1,
                                     borne(std::max(y1, y2)) + 1};
}

// ---- Drawing ----

Tracé& Surface::NouveauTracé(GenreTracé genre)
{
    // The record is shared, so the reference holds this primitive only until the next call. Each
    // field must be reset here, or a value from the previous primitive would leak into this one.
    Tracé& t = tracé_;
    t.genre = genre;
    t.points.clear();
    t.pixels.clear();
    t.rayon = 0;
    t.rayonPixels = 0;
    t.couleur = CouleurNoire;
    t.remplissage.reset();
    t.largeur = largeurTrait_;
    // A line wider than 1 is drawn solid whatever style was chosen.
    t.style = largeurTrait_ > 1 ? StyleTrait::Plein : styleTrait_;
    t.texte.clear();
    // A primitive other than text carries the default font, as a fresh record would.
    static const Police policeParDéfaut;
    if (genre != GenreTracé::Texte && !(t.police == policeParDéfaut)) {
        t.police = policeParDéfaut;
    }
    t.taillePolicePixels = 0;
    t.angle = 0;
    t.découpe.reset();
    return t;
}

void Surface::AjoutePoint(Tracé& t, PointSurface p) const
{
    // Both lists grow together, so the same index gives a point in scale units and in pixels.
    t.points.push_back(p);
    t.pixels.push_back(VersPixels(p));
}

void Surface::Cls()
{
    Tracé& t = NouveauTracé(GenreTracé::Effacement);
    t.largeur = 1;
    t.style = StyleTrait::Plein;
    t.couleur = couleurFond_;
    Dessine(t);
    // The current point returns to the coordinates (0, 0) of the scale, which is the top-left
    // corner only if the origin is there.
    courantX_ = 0;
    courantY_ = 0;
}

void Surface::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, couleurTrait_, FormeLigne::Trait);
}

void Surface::Line(double x1, double y1, double x2, double y2, Couleur couleur, FormeLigne forme)
{
    GenreTracé genre = GenreTracé::Trait;
    if (forme == FormeLigne::Boîte) {
        genre = GenreTracé::Boîte;
    } else if (forme == FormeLigne::BoîtePleine) {
        genre = GenreTracé::BoîtePleine;
    }
    Tracé& t = NouveauTracé(genre);
    AjoutePoint(t, {x1, y1});
    AjoutePoint(t, {x2, y2});
    t.couleur = couleur;
    // A full box is filled with its outline colour and ignores the fill style; a plain box is
    // filled only when that style is solid.
    if (forme == FormeLigne::BoîtePleine) {
        t.remplissage = couleur;
    } else if (forme == FormeLigne::Boîte && styleRemplissage_ == StyleRemplissage::Plein) {
        t.remplissage = couleurRemplissage_;
    }
    Dessine(t);
    // Boxes too leave the current point on their second corner.
    courantX_ = x2;
    courantY_ = y2;
}

void Surface::Circle(double x, double y, double rayon) { Circle(x, y, rayon, couleurTrait_); }

void Surface::Circle(double x, double y, double rayon, Couleur couleur)
{
    Tracé& t = NouveauTracé(GenreTracé::Cercle);
    AjoutePoint(t, {x, y});
    t.rayon = std::abs(rayon);
    // The radius is converted with the horizontal factor alone, so the shape stays round when the
    // two axes have different scales.
    t.rayonPixels = LargeurVersPixels(rayon);
    t.couleur = couleur;
    if (styleRemplissage_ == StyleRemplissage::Plein) {
        t.remplissage = couleurRemplissage_;
    }
    Dessine(t);
    courantX_ = x;
    courantY_ = y;
}

void Surface::Polygone(const std::vector<PointSurface>& sommets, std::optional<Couleur> fond, Couleur contour)
{
    if (sommets.empty()) {
        return;
    }
    Tracé& t = NouveauTracé(GenreTracé::Polygone);
    for (const PointSurface& p : sommets) {
        AjoutePoint(t, p);
    }
    // Replaces the pen settings that NouveauTracé took over: the outline is always solid and 1
    // wide. The current point is left alone, unlike with lines and circles.
    t.largeur = 1;
    t.style = StyleTrait::Plein;
    t.couleur = contour;
    t.remplissage = fond;
    Dessine(t);
}

// Common path of Print, PrintSuite and Écrit. It does not move the current point; each caller does
// so afterwards by its own rule.
void Surface::DessineTexte(const std::string& texte, double x, double y, double angle, const Police& police,
                           Couleur couleur)
{
    Tracé& t = NouveauTracé(GenreTracé::Texte);
    AjoutePoint(t, {x, y});
    t.texte = texte;
    t.police = police;
    t.taillePolicePixels = TaillePolicePixels(police);
    t.couleur = couleur;
    t.angle = angle;
    t.découpe = découpeTextes_;
    Dessine(t);
}

void Surface::Print(const std::string& texte)
{
    DessineTexte(texte, courantX_, courantY_, 0, police_, couleurTrait_);
    const TailleTexte taille = MesureTexte(texte, police_, TaillePolicePixels(police_));
    courantX_ = gauche_;
    // The step goes through pixels so that the next line is lower on the screen even when y grows
    // upward: with a factor of -2, a text 16 pixels high takes y from 100 to 92.
    courantY_ = YDepuisPixels(YVersPixels(courantY_) + taille.hauteur);
}

void Surface::PrintSuite(const std::string& texte)
{
    DessineTexte(texte, courantX_, courantY_, 0, police_, couleurTrait_);
    const TailleTexte taille = MesureTexte(texte, police_, TaillePolicePixels(police_));
    // Stays on the same line, so the next text starts where this one ends.
    courantX_ = XDepuisPixels(XVersPixels(courantX_) + taille.largeur);
}

double Surface::TextWidth(const std::string& texte) const { return TextWidth(texte, police_); }
double Surface::TextHeight(const std::string& texte) const { return TextHeight(texte, police_); }

double Surface::TextWidth(const std::string& texte, const Police& police) const
{
    return LargeurDepuisPixels(MesureTexte(texte, police, TaillePolicePixels(police)).largeur);
}

double Surface::TextHeight(const std::string& texte, const Police& police) const
{
    return HauteurDepuisPixels(MesureTexte(texte, police, TaillePolicePixels(police)).hauteur);
}

// The corners follow the frame from the text's top left to its top right, bottom right and bottom
// left. The turn is made in pixels because unequal scales on the two axes would skew it.
std::vector<PointSurface> Surface::CoinsCadrePixels(const TexteIncliné& texte) const
{
    const TailleTexte taille = MesureTexte(texte.texte, texte.police, TaillePolicePixels(texte.police));
    const double mx = texte.cadre ? LargeurVersPixels(texte.cadre->margeX) : 0;
    const double my = texte.cadre ? HauteurVersPixels(texte.cadre->margeY) : 0;
    double c = 1;
    double s = 0;
    CosSin(texte.angle, c, s);
    const PointSurface ancre = VersPixels({texte.x, texte.y});
    return {Tourne(ancre, -mx, -my, c, s), Tourne(ancre, taille.largeur + mx, -my, c, s),
            Tourne(ancre, taille.largeur + mx, taille.hauteur + my, c, s),
            Tourne(ancre, -mx, taille.hauteur + my, c, s)};
}

std::vector<PointSurface> Surface::CoinsCadre(const TexteIncliné& texte) const
{
    std::vector<PointSurface> coins = CoinsCadrePixels(texte);
    for (PointSurface& p : coins) {
        // Back to scale units, because Polygone converts its points to pixels itself.
        p = DepuisPixels(p);
    }
    return coins;
}

void Surface::Écrit(const TexteIncliné& texte)
{
    // The frame comes first, otherwise its background would cover the text.
    if (texte.cadre) {
        Polygone(CoinsCadre(texte), texte.cadre->fond, texte.cadre->contour);
    }
    DessineTexte(texte.texte, texte.x, texte.y, texte.angle, texte.police, texte.couleur);
    const TailleTexte taille = MesureTexte(texte.texte, texte.police, TaillePolicePixels(texte.police));
    double c = 1;
    double s = 0;
    CosSin(texte.angle, c, s);
    // The current point goes to the end of the text's top edge: a text 50 pixels wide at 90°
    // leaves it 50 pixels above the anchor.
    const PointSurface fin = DepuisPixels(Tourne(VersPixels({texte.x, texte.y}), taille.largeur, 0, c, s));
    courantX_ = fin.x;
    courantY_ = fin.y;
}
