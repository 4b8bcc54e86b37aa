// The two segments: A–B and C–D drawn with their end points labelled, the point where their lines
// meet, and the coordinate list.
#include "mezzalor/EtatConvertisseur.h"

#include "tessivar/PictureTexte.h"

#include <cmath>

namespace {

// The crossing of the line through (xa, ya), (xb, yb) and the line through (xc, yc), (xd, yd),
// from their slopes. A vertical line counts as one of x-extent 0.00001, its start moved by as
// much; parallel lines as slopes 0.00001 apart, which puts their crossing far away.
struct Croisement {
    double x = 0;
    double y = 0;
};

Croisement CroisementDroites(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd)
{
    const auto droite = [](double& x1, double y1, double x2, double y2, double& pente, double& origine) {
        double dx = std::abs(x1 - x2);
        if (dx == 0) {
            dx = 0.00001;
            x1 += 0.00001;
        }
        const double dy = x1 < x2 ? y2 - y1 : y1 - y2;
        pente = dy / dx;
        origine = y1 - pente * x1;
    };
    double m1 = 0, b1 = 0, m2 = 0, b2 = 0;
    droite(xa, ya, xb, yb, m1, b1);
    droite(xc, yc, xd, yd, m2, b2);
    double d = m1 - m2;
    if (d == 0) d = 0.00001;
    const double x = (b2 - b1) / d;
    return {x, b1 + m1 * x};
}

StylePolice StyleÉtiquettes()
{
    StylePolice s;
    s.Taille = 8;
    s.Gras = true;
    s.Italique = true;
    s.NomPolice = "Arial";
    return s;
}

}  // namespace

void ÉtatConvertisseur::DessineDeuxSegments()
{
    if (RemplissageEnCours == 1) return;
    SSTab2 = SousOngletIntersections;
    const auto& ab = ExtrémitésSegments[1];
    const auto& cd = ExtrémitésSegments[2];
    const double points[4][2] = {{ab[1], ab[2]}, {ab[3], ab[4]}, {cd[1], cd[2]}, {cd[3], cd[4]}};
    static constexpr const char* Noms[] = {"A", "B", "C", "D"};
    Surface& s = Picture1.Graphiques;

    // The first end point in the order A, B, C, D whose x is the active one's; -1 when none.
    int marqué = -1;
    for (int i = 0; i < 4 && marqué < 0; ++i)
        if (points[i][0] == PointActifX) marqué = i;

    if (AffichageCoordonnées) {
        for (int i = 0; i < 4; ++i) {
            s.CurrentX(points[i][0]);
            s.CurrentY(points[i][1]);
            s.ForeColor(points[i][0] == PointActifX ? CouleurVerte : (i < 2 ? CouleurBleue : CouleurRouge));
            ÉcrireTextePicture(s,
                               std::string(Noms[i]) + " (X=" + FormatGénéral(points[i][0], séparateurs.décimal) +
                                   " ; Y=" + FormatGénéral(points[i][1], séparateurs.décimal) + ")",
                               StyleÉtiquettes());
        }
        Grille& g = FlexGrid1_2;
        g.SetRedraw(false);
        static constexpr const char* Libellés[] = {"A.x = ", "A.y = ", "B.x = ", "B.y = ", "C.x = ",
                                                   "C.y = ", "D.x = ", "D.y = ", "Intersection.x = ",
                                                   "Intersection.y = "};
        for (int ligne = 0; ligne < 10; ++ligne) {
            for (int colonne = 0; colonne < 2; ++colonne) {
                g.SetRow(ligne);
                g.SetCol(colonne);
                const bool actif = marqué >= 0 && ligne / 2 == marqué;
                g.SetCellForeColor(ligne >= 8 ? CouleurViolette
                                              : (actif ? CouleurVerte : (ligne < 4 ? CouleurBleue : CouleurRouge)));
                // The intersection's values stand out, its labels stay plain.
                g.SetCellFontBold(actif || (ligne >= 8 && colonne == 1));
            }
            g.SetTextMatrix(ligne, 0, Libellés[ligne]);
            g.SetRow(ligne);
            g.SetCol(0);
            g.SetCellAlignment(AlignementDroiteCentre);
            if (ligne < 8) g.SetTextMatrix(ligne, 1, Nombre(points[ligne / 2][ligne % 2], "0.00"));
        }
    }

    s.DrawWidth(2);
    s.Line(points[0][0], points[0][1], points[1][0], points[1][1], CouleurBleue);
    s.Line(points[2][0], points[2][1], points[3][0], points[3][1], CouleurRouge);

    const Croisement p = CroisementDroites(points[0][0], points[0][1], points[1][0], points[1][1], points[2][0],
                                           points[2][1], points[3][0], points[3][1]);
    IntersectionX = p.x;
    IntersectionY = p.y;
    if (AffichageCoordonnées) {
        s.CurrentX(IntersectionX + 10);
        s.CurrentY(IntersectionY - 10);
        s.ForeColor(CouleurViolette);
        ÉcrireTextePicture(s, "X=" + Nombre(IntersectionX, "0.00") + " ; Y=" + Nombre(IntersectionY, "0.00"),
                           StyleÉtiquettes());
        Grille& g = FlexGrid1_2;
        g.SetTextMatrix(8, 1, Nombre(IntersectionX, "0.00"));
        g.SetTextMatrix(9, 1, Nombre(IntersectionY, "0.00"));
        g.SetRow(20);
        g.SetRedraw(true);
    }

    s.FillStyle(StyleRemplissage::Plein);
    s.FillColor(CouleurViolette);
    s.Circle(IntersectionX, IntersectionY, 5, CouleurViolette);
    s.FillColor(CouleurVerte);
    s.Circle(PointActifX, PointActifY, 4, CouleurVerte);
}
