// The texts of a cell over its piece: the room of a radiator, the designations of the pipe runs.
#include "editor/DessinPieces.h"

#include "editor/CadreCellule.h"
#include "shared/ChampsCellule.h"
#include "shared/EcritTexte.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Point {
    double x, y;
};

// A designation: its text's top-left corner, its leader (a line, or two joined lines) and the two
// dots it ends in, on the run's supply and return pipes.
struct Étiquette {
    Point texte;
    std::vector<Point> renvoi;
    std::array<Point, 2> points;
};

// The offsets of one cell's labels. Every offset is a multiple of half the cell (or of a fifth for
// the pipes' axis), added from the cell's corner outward.
struct Cellule : CadreCellule {
    using CadreCellule::CadreCellule;

    // A vertical run: the text at the top, a leader across the cell to the run's two pipes.
    Étiquette Verticale() const
    {
        const double y = y0 + H / 2 * 0.3;
        return {{x0 + L / 2 * 0.1, y0},
                {{x0 + L / 2 * 0.1, y}, {x0 + L / 2 * 1.75, y}},
                {{{x0 + L / 5 * 4 - E, y}, {x0 + L / 5 * 4 + E, y}}}};
    }

    // A horizontal run: a leader across to `xCoude`, then down across the run's two pipes there.
    Étiquette Coudée(Point texte, double xDébut, double xCoude, double yRenvoi, double descente) const
    {
        return {texte,
                {{xDébut, yRenvoi}, {xCoude, yRenvoi}, {xCoude, yRenvoi + descente}},
                {{{xCoude, y0 + H / 5 * 4 - E}, {xCoude, y0 + H / 5 * 4 + E}}}};
    }

    // The run of a straight horizontal pipe, and run 4 of the tees, cross and origin.
    Étiquette Horizontale() const
    {
        return Coudée({x0 + L / 2 * 0.1, y0 + L / 2 * 1.05}, x0 + L / 2 * 0.1, x0 + L / 2, y0 + H / 2 * 1.35,
                      H / 2 * 0.5);
    }

    // The elbow from the right edge down to the bottom edge: its label stands in the right half.
    Étiquette CoudeBasGauche() const
    {
        return Coudée({x0 + L / 2, y0 + L / 2 * 1.05}, x0 + L / 2 * 0.85, x0 + L / 2 * 1.85, y0 + H / 2 * 1.35,
                      H / 2 * 0.5);
    }

    // Run 2 of the tees and cross: a leader to the right edge and down to the horizontal run.
    Étiquette Deuxième() const
    {
        return Coudée({x0 + L / 2 * 0.1, y0 + L / 2 * 0.35}, x0 + L / 2 * 0.1, x0 + L / 2 * 1.85,
                      y0 + H / 2 * 0.65, H / 2 * 1.2);
    }

    // Run 3 of the tees and cross: a leader to the middle, then a diagonal down to the run's pipes
    // below it (its drop includes a fixed 0.1 cm).
    Étiquette Troisième() const
    {
        const double milieuX = x0 + L / 2, milieuY = y0 + H / 2;
        const double niveau = milieuY + H / 2 * 0.9;
        return {{x0 + L / 2 * 0.1, y0 + L / 2 * 0.7},
                {{x0 + L / 2 * 0.1, milieuY}, {milieuX, milieuY}, {milieuX + H / 2 * 0.8, niveau + 0.1}},
                {{{x0 + L / 5 * 4 - E, niveau - H / 2 * 0.3}, {x0 + L / 5 * 4 + E, niveau - H / 2 * 0.055}}}};
    }
};

// The drawing's one font for its texts.
Police PoliceDesTextes() { return Police{"Arial", 8, false, false, false}; }

// A text in the drawing's one style: "Arial" 8 points, black, upright, without frame, its
// top-left corner at the point, which goes through the surface's current position.
void Texte(Surface& s, const VariablesCommunes& v, const std::string& texte, Point p)
{
    s.CurrentX(Simple(p.x));
    s.CurrentY(Simple(p.y));
    EcritTexteIncliné(s, texte, "Arial", 8, false, false, false, 0, s.CurrentX(), s.CurrentY(), 10, 10, CouleurNoire,
                      v.CouleurInactive, false, CouleurBleue);
}

// The leader and the two dots of a label, in the surface's foreground colour (that of the text just
// written) and the line width in force.
void Renvoi(Surface& s, const Cellule& c, const Étiquette& e)
{
    for (std::size_t i = 1; i < e.renvoi.size(); ++i) {
        s.Line(Simple(e.renvoi[i - 1].x), Simple(e.renvoi[i - 1].y), Simple(e.renvoi[i].x), Simple(e.renvoi[i].y));
    }
    for (const Point& p : e.points) {
        s.Circle(Simple(p.x), Simple(p.y), Simple(c.H / 2 * 0.05));
    }
}

// Nothing left once every blank is removed.
bool EstVide(const std::string& désignation) { return désignation.find_first_not_of(' ') == std::string::npos; }

// A value followed by its unit when it reads as a number above 0; else a single blank.
std::string AvecUnité(const std::string& valeur, const char* unité)
{
    return LitNombre(valeur) > 0 ? valeur + unité : std::string(" ");
}

// Walks the texts of a cell in the order they are drawn: `texte(text, point)` for each, and
// `renvoi(label)` after a designation whose leader and dots are drawn. A straight pipe or a tee
// with a blank designation gives nothing; an elbow gives its designation whatever it holds, and
// the leader only for a real one.
template <class FonctionTexte, class FonctionRenvoi>
void ParcourtTextes(const VariablesCommunes& v, int colonneGrille, int ligneGrille, const Cellule& c,
                    FonctionTexte&& texte, FonctionRenvoi&& renvoi)
{
    if (!v.DonnéesCellule.PossèdeEnregistrement(colonneGrille, ligneGrille)) {
        return;
    }
    const Pièce pièce = v.Dessin(colonneGrille, ligneGrille);
    auto champ = [&](int numéro) { return LitChamp(v.DonnéesCellule, colonneGrille, ligneGrille, numéro); };
    auto tube = [&](const std::string& désignation, const Étiquette& e) {
        if (EstVide(désignation)) {
            return;
        }
        texte(désignation, e.texte);
        renvoi(e);
    };
    auto coude = [&](const std::string& désignation, const Étiquette& e) {
        texte(désignation, e.texte);
        if (!EstVide(désignation)) {
            renvoi(e);
        }
    };

    if (EstRadiateur(pièce)) {
        // The radiator texts keep a fixed 0.1 cm from the cell's left edge, whatever the zoom.
        texte(champ(NomLocal), Point{c.x0 + 0.1, c.y0});
        texte(AvecUnité(champ(TempératureLocal), "°C"), Point{c.x0 + 0.1, c.y0 + c.L / 2 * 0.25});
        texte(AvecUnité(champ(DéperditionsLocal), " W"), Point{c.x0 + 0.1, c.y0 + c.L / 2 * 0.52});
        return;
    }

    switch (pièce) {
    case Pièce::TubesVerticaux:
        tube(champ(DésignationTube(1)), c.Verticale());
        return;
    case Pièce::TubesHorizontaux:
        tube(champ(DésignationTube(1)), c.Horizontale());
        return;
    case Pièce::CoudesVersHautDroit:
    case Pièce::CoudesVersHautGauche:
        coude(champ(DésignationTube(1)), c.Verticale());
        return;
    case Pièce::CoudesVersBasDroit:
        coude(champ(DésignationTube(1)), c.Horizontale());
        return;
    case Pièce::CoudesVersBasGauche:
        coude(champ(DésignationTube(1)), c.CoudeBasGauche());
        return;
    case Pièce::DeuxTubesVerticauxPiquagesDroit:
    case Pièce::DeuxTubesVerticauxPiquagesGauche:
    case Pièce::DeuxTubesVerticauxCroix:
    case Pièce::DeuxTubesHorizontauxPiquagesHaut:
    case Pièce::DeuxTubesHorizontauxPiquagesBas:
    case Pièce::DeuxTubesVerticauxOrigine: {
        // Each run's label stands on its own: a blank run leaves the others in place.
        const std::array<std::string, 4> désignations = {champ(DésignationTube(1)), champ(DésignationTube(2)),
                                                         champ(DésignationTube(3)), champ(DésignationTube(4))};
        tube(désignations[0], c.Verticale());
        tube(désignations[1], c.Deuxième());
        tube(désignations[2], c.Troisième());
        tube(désignations[3], c.Horizontale());
        return;
    }
    default:
        return;
    }
}

}  // namespace

void TexteDansCellule(Surface& s, const VariablesCommunes& v, int colonneGrille, int ligneGrille, int colonneFenêtre,
                      int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    ParcourtTextes(
        v, colonneGrille, ligneGrille, c, [&](const std::string& texte, Point p) { Texte(s, v, texte, p); },
        [&](const Étiquette& e) { Renvoi(s, c, e); });
}

void TextesSeulsDansCellule(Surface& s, const VariablesCommunes& v, int colonneGrille, int ligneGrille,
                            int colonneFenêtre, int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    ParcourtTextes(
        v, colonneGrille, ligneGrille, c, [&](const std::string& texte, Point p) { Texte(s, v, texte, p); },
        [](const Étiquette&) {});
}

double BordDroitDesTextes(const Surface& s, const VariablesCommunes& v, int colonneGrille, int ligneGrille,
                          int colonneFenêtre, int ligneFenêtre)
{
    const Cellule c(v, colonneFenêtre, ligneFenêtre);
    double bord = -std::numeric_limits<double>::infinity();
    ParcourtTextes(
        v, colonneGrille, ligneGrille, c,
        [&](const std::string& texte, Point p) {
            bord = std::max(bord, Simple(p.x) + s.TextWidth(texte, PoliceDesTextes()));
        },
        [](const Étiquette&) {});
    return bord;
}
