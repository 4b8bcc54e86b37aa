// The intersection constructions: their start state, the dispatch that shows one of them, the
// drawers of the two circles, the segment and circle and the tangents, and the drag.
#include "mezzalor/EtatConvertisseur.h"

#include "socle/Nombres.h"

#include <cmath>

namespace {

// Holds the four intersection constructions and draws the one that Option1 selects.
// DessinePicture1 hides the shapes, shows those of the chosen construction and calls its drawer.
// The three drawers here read the shapes into plane circles and segments, have the crossings or
// tangents computed, and put the results back on marker shapes and lines. Picture1_MouseMove
// changes a shape and calls the same drawer; ÉlémentDéplacé tells it what is being dragged, except
// for the two segments, where the nearest end point is taken. InitialisationFigures must come
// first, since it sets the step, the active elements and the start positions.
constexpr std::string_view CRLF = "\r\n";

// The result is an int, so the halves taken from it below are whole pixels: a rounded width of 51
// gives 25.
int ArrondiPixel(float longueur) { return EntierPair(longueur); }

// The nearest of several points to (x, y), the first on a tie: its number from 1, 0 when none.
template <typename Distance>
int PlusProche(int nombre, Distance distance)
{
    // A distance of 1e12 or more is never chosen; the strict comparison below is what keeps the
    // first point on a tie.
    double minimum = 1e12;
    int choisi = 0;
    for (int i = 1; i <= nombre; ++i) {
        const double d = distance(i);
        if (d < minimum) {
            minimum = d;
            choisi = i;
        }
    }
    return choisi;
}

}  // namespace

// The centre is the corner plus half of each rounded size, but the radius comes from the width
// alone, which is why the drawers of circles first set Height to Width. With Left 300 and a
// rounded width of 51, the centre is at 325 and the radius is 25.
CerclePlan CercleDeForme(const FormeCercle& forme)
{
    const int w = ArrondiPixel(forme.Width);
    const int h = ArrondiPixel(forme.Height);
    CerclePlan c;
    c.Centre.X = static_cast<float>(static_cast<double>(forme.Left) + w / 2);
    c.Centre.Y = static_cast<float>(static_cast<double>(forme.Top) + h / 2);
    c.Rayon = static_cast<float>(w / 2);
    return c;
}

// The inverse of CercleDeForme: it subtracts the same whole-pixel half, so that reading the shape
// again gives back the point asked for. Another rounding here would make a dragged circle drift
// from the pointer.
void CentreForme(FormeCercle& forme, float x, float y)
{
    forme.Left = static_cast<float>(static_cast<double>(x) - ArrondiPixel(forme.Width) / 2);
    forme.Top = static_cast<float>(static_cast<double>(y) - ArrondiPixel(forme.Height) / 2);
}

ÉtatConvertisseur::ÉtatConvertisseur()
{
    // The coordinate list: 32 rows of two columns, as the window lays it out.
    FlexGrid1_2.SetCols(2);
    FlexGrid1_2.SetRows(32);
    FlexGrid1_2.SetFixedRows(0);
    FlexGrid1_2.SetFixedCols(0);
    FlexGrid1_2.SetTopRow(0);
    FlexGrid1_2.SetLeftCol(0);
    // The longest label, "Intersection 1 Cx = ", fits its 1 450-twip column in 7.5 points.
    FlexGrid1_2.SetFontSize(7.5);
    FlexGrid1_2.SetColWidth(0, 1450);
    FlexGrid1_2.SetColWidth(1, 760);
    for (int ligne = 17; ligne < 32; ++ligne) FlexGrid1_2.SetRowHeight(ligne, 250);
    FlexGrid1_2.SetBackColorSel(CouleurSystèmeInfoFond);
    FlexGrid1_2.SetForeColorSel(CouleurVerte);

    // The texts are stored directly, not through ÉcritText2, so the solver does not run while the
    // object is being built.
    for (int i = 0; i < NombreBoîtesTriangles; ++i) Text2[static_cast<std::size_t>(i)] = BoîteDeTriangle(i).texteCréation;
    for (SurfaceEnregistrée* figure : {&Picture2, &Picture5}) {
        figure->BackColor(CouleurSystèmeFenêtre);
        figure->ForeColor(0x80000008u);  // window text
        figure->DepuisDernierEffacement(true);
    }
}

std::string ÉtatConvertisseur::Nombre(double valeur, std::string_view masque) const
{
    return Format(valeur, masque, séparateurs.décimal, "");
}

// Text3 serves both as the indication line and as the search text of two tabs; the flag tells
// which of the two it holds and must change together with it.
void ÉtatConvertisseur::LigneIndication(const std::string& texte)
{
    Text3Indication = true;
    Text3 = texte;
}

// The step is written into the sentence when it is built, so the line has to be set again after
// each change of Pas, as Picture1_Validate does.
std::string ÉtatConvertisseur::IndicationSegments() const
{
    return "  Déplacer les extrémités des segments pour avoir les coordonnées de l'intersection. Souris ou Flèches "
           "clavier, PAS de déplacement réglable par la touche de tabulation : " +
           Nombre(Pas, "#0.00") + ". Touche Retour Arrière pour changer le point actif.";
}

std::string ÉtatConvertisseur::IndicationCercles() const
{
    return "  Déplacer les cercles pour avoir les coordonnées d'intersections. Souris ou Flèches clavier, PAS de "
           "déplacement réglable par la touche de tabulation : " +
           Nombre(Pas, "#0.00") + ". Touche Retour Arrière pour changer de cercle." + std::string(CRLF) +
           "Touches + ou - pour faire varier respectivement le diamètre.";
}

void ÉtatConvertisseur::InitialisationFigures()
{
    // With the flag at 1, DessineDeuxSegments returns at once, leaving the sub-tab and the list
    // alone. DessineDeuxCercles does not test it and does compute its crossings here.
    RemplissageEnCours = 1;
    Pas = 1.0;
    PointActif = 1;
    CercleActif = 1;
    AffichageCoordonnées = true;
    ExtrémitésSegments = {};
    // Row 0 and column 0 are unused, and each row holds x, y, x, y from column 1. Row 1 is A (30,
    // 20) and B (700, 400); row 2 is C (50, 350) and D (600, 50).
    ExtrémitésSegments[1] = {0, 30, 20, 700, 400};
    ExtrémitésSegments[2] = {0, 50, 350, 600, 50};
    // These must be exactly the coordinates of A, because the arrow keys find the active end point
    // by equality.
    PointActifX = 30;
    PointActifY = 20;
    Picture1.C1.Left = 300;
    Picture1.C1.Top = 200;
    Picture1.C2.Left = 400;
    Picture1.C2.Top = 200;
    // A copy of the corner of C1, the active circle; Picture1_KeyUp recognises the circle to move
    // by comparing corners with it.
    GaucheCercleActif = 300;
    HautCercleActif = 200;
    DessineDeuxSegments();
    DessineDeuxCercles();
    Paramétrage();
    RemplissageEnCours = 0;
}

void ÉtatConvertisseur::DessinePicture1()
{
    ZoneIntersections& z = Picture1;
    for (FormeCercle* f : {&z.C1, &z.C2, &z.Sol1, &z.Sol2, &z.Circle1, &z.Res1, &z.Res2, &z.C3, &z.C4})
        f->Visible = false;
    for (TraitDroit* t : {&z.Line1, &z.Line2, &z.Line3}) t->Visible = false;
    switch (Option1) {
    case DeuxSegments:
        z.Efface();
        DessineDeuxSegments();
        Command1Visible = false;
        LigneIndication(IndicationSegments());
        FlexGrid1_2.SetBackColor(CouleurSystèmeInfoFond);
        break;
    case DeuxCercles:
        z.Efface();
        // Shown before the drawer runs, because DessineDeuxCercles then hides Sol1 or Sol2 when
        // its crossing is not valid. Made visible afterwards, a marker without a crossing would
        // appear.
        z.C1.Visible = z.C2.Visible = z.Sol1.Visible = z.Sol2.Visible = true;
        z.C1.Height = z.C1.Width;
        z.C2.Height = z.C2.Width;
        DessineDeuxCercles();
        LigneIndication(IndicationCercles());
        break;
    case SegmentEtCercle:
        z.Efface();
        z.Circle1.Height = z.Circle1.Width;
        // The same order matters here: DessineSegmentCercle has the last word on Res1 and Res2.
        z.Circle1.Visible = z.Line1.Visible = z.Res1.Visible = z.Res2.Visible = true;
        DessineSegmentCercle();
        break;
    case Tangentes:
        z.Efface();
        z.C3.Height = z.C3.Width;
        z.C4.Height = z.C4.Width;
        z.C3.Visible = z.C4.Visible = z.Line3.Visible = z.Line2.Visible = true;
        DessineTangentes();
        break;
    default:
        break;
    }
}

// Rebuilds everything from the two shapes: the plane circles, the crossings, their markers, the
// coordinate list, then the colours of the active circle. Cercle1 is also written by
// DessineSegmentCercle, so its content belongs to whichever construction was drawn last.
void ÉtatConvertisseur::DessineDeuxCercles()
{
    ZoneIntersections& z = Picture1;
    z.C1.Height = z.C1.Width;
    z.C2.Height = z.C2.Width;
    Cercle1 = CercleDeForme(z.C1);
    Cercle2 = CercleDeForme(z.C2);
    IntersectionCercles(Cercle1, Cercle2, Intersection1, Intersection2);

    const auto marque = [](FormeCercle& sol, const PointPlan& p, Couleur couleur) {
        if (!p.Valide) {
            sol.Visible = false;
            return;
        }
        CentreForme(sol, p.X, p.Y);
        sol.BorderColor = couleur;
        sol.FillColor = couleur;
        sol.Visible = true;
    };
    marque(z.Sol1, Intersection1, CouleurViolette);
    marque(z.Sol2, Intersection2, CouleurOrange);

    Grille& g = FlexGrid1_2;
    // Painting of the list is held back until SetRedraw(true) below, which every path of this
    // method reaches.
    g.SetRedraw(false);
    g.Clear();
    static constexpr const char* Libellés[] = {"Rayon = ",
                                               "Ax = ",
                                               "Ay = ",
                                               "Rayon = ",
                                               "Bx = ",
                                               "By = ",
                                               "Intersection 1 Cx = ",
                                               "Intersection 1 Cy = ",
                                               "Intersection 2 Dx = ",
                                               "Intersection 2 Dy = "};
    // The halves are integer divisions made before the conversion to double, so the radius listed
    // is the one CercleDeForme gives.
    const double valeurs[] = {static_cast<double>(ArrondiPixel(z.C1.Width) / 2),
                              Cercle1.Centre.X,
                              Cercle1.Centre.Y,
                              static_cast<double>(ArrondiPixel(z.C2.Width) / 2),
                              Cercle2.Centre.X,
                              Cercle2.Centre.Y,
                              Intersection1.X,
                              Intersection1.Y,
                              Intersection2.X,
                              Intersection2.Y};
    for (int ligne = 0; ligne < 10; ++ligne) {
        g.SetTextMatrix(ligne, 0, Libellés[ligne]);
        // Rows 6 to 9 get values only when the second crossing is valid; otherwise they stay empty
        // after Clear, with their labels alone.
        if (ligne < 6 || Intersection2.Valide) g.SetTextMatrix(ligne, 1, Nombre(valeurs[ligne], "##0.00"));
    }
    for (int ligne = 0; ligne < 10; ++ligne) {
        const bool premier = ligne < 3;
        // Rows 0 to 2 belong to the first circle, 3 to 5 to the second, and the crossings are
        // never active. With CercleActif at 2, row 4 has premier false and actif true, so it is
        // green and bold.
        const bool actif = ligne < 6 && CercleActif == (premier ? 1 : 2);
        Couleur couleur = ligne < 6 ? (actif ? CouleurVerte : (premier ? CouleurBleue : CouleurRouge))
                                    : (ligne < 8 ? CouleurViolette : CouleurOrange);
        for (int colonne = 0; colonne < 2; ++colonne) {
            g.SetRow(ligne);
            g.SetCol(colonne);
            g.SetCellForeColor(couleur);
            if (ligne < 6) g.SetCellFontBold(actif);
            if (colonne == 0) g.SetCellAlignment(AlignementDroiteCentre);
        }
    }
    // The loop leaves the current row on 9; it is moved just past the ten filled rows.
    g.SetRow(10);
    g.SetRedraw(true);

    z.Efface();
    const CerclePlan& actif = CercleActif == 1 ? Cercle1 : Cercle2;
    z.Graphiques.Circle(actif.Centre.X, actif.Centre.Y, 4, CouleurVerte);
    z.C1.BorderColor = CercleActif == 1 ? CouleurVerte : CouleurBleue;
    z.C2.BorderColor = CercleActif == 1 ? CouleurRouge : CouleurVerte;
}

// Cercle1 is taken from Circle1 here, not from C1. Both crossings are recomputed at each call, so
// the method can be called after any change to the circle or the line.
void ÉtatConvertisseur::DessineSegmentCercle()
{
    ZoneIntersections& z = Picture1;
    Cercle1 = CercleDeForme(z.Circle1);
    SegmentDroite.Début = {z.Line1.X1, z.Line1.Y1, false};
    SegmentDroite.Fin = {z.Line1.X2, z.Line1.Y2, false};
    PointPlan P1, P2;
    IntersectionSegmentCercle(Cercle1, SegmentDroite, P1, P2);
    const auto marque = [](FormeCercle& res, const PointPlan& p) {
        const int w = ArrondiPixel(res.Width);
        // The marker is placed even for a point that is not valid, then hidden. The width serves
        // for both directions, so the marker is centred only if it is as high as it is wide.
        res.Left = static_cast<float>(static_cast<double>(p.X) - w / 2);
        res.Top = static_cast<float>(static_cast<double>(p.Y) - w / 2);
        res.Visible = p.Valide;
    };
    marque(z.Res1, P1);
    marque(z.Res2, P2);
}

void ÉtatConvertisseur::DessineTangentes()
{
    ZoneIntersections& z = Picture1;
    Cercle3 = CercleDeForme(z.C3);
    Cercle4 = CercleDeForme(z.C4);
    TangentesCercles(Cercle3, Cercle4, Tangente1, Tangente2);
    const auto place = [](TraitDroit& ligne, const VecteurPlan& t) {
        // One valid end is enough to show a tangent; a hidden line keeps its former coordinates.
        ligne.Visible = t.Début.Valide || t.Fin.Valide;
        if (!ligne.Visible) return;
        ligne.X1 = t.Début.X;
        ligne.Y1 = t.Début.Y;
        ligne.X2 = t.Fin.X;
        ligne.Y2 = t.Fin.Y;
    };
    place(z.Line2, Tangente1);
    place(z.Line3, Tangente2);
}

void ÉtatConvertisseur::Picture1_MouseMove(int bouton, int, float x, float y)
{
    // A move with no button pressed changes nothing, so a drag needs the button held.
    if (bouton == 0) return;
    ZoneIntersections& z = Picture1;
    switch (Option1) {
    case DeuxSegments: {
        // Each move takes the end point nearest to the pointer, A, B, C, D in this order on a tie.
        const auto coordonnées = [this](int n) -> std::pair<double*, double*> {
            // The number gives the row and the first column: 3, for C, is row 2, column 1, and 4,
            // for D, is row 2, column 3. The pointers lead into the array itself, so writing
            // through them moves the end point.
            auto& ligne = ExtrémitésSegments[n <= 2 ? 1 : 2];
            const int colonne = n % 2 == 1 ? 1 : 3;
            return {&ligne[colonne], &ligne[colonne + 1]};
        };
        const int n = PlusProche(4, [&](int i) {
            const auto [px, py] = coordonnées(i);
            return std::sqrt((x - *px) * (x - *px) + (y - *py) * (y - *py));
        });
        const auto [px, py] = coordonnées(n);
        *px = x;
        *py = y;
        // The number is what Backspace goes on from, and the coordinates are what the arrow keys
        // compare, so all three follow the drag.
        PointActif = static_cast<std::int16_t>(n);
        PointActifX = x;
        PointActifY = y;
        z.Efface();
        DessineDeuxSegments();
        break;
    }
    case DeuxCercles:
        if (ÉlémentDéplacé == 0) return;
        if (ÉlémentDéplacé == 1 || ÉlémentDéplacé == 2) {
            FormeCercle& forme = ÉlémentDéplacé == 1 ? z.C1 : z.C2;
            CentreForme(forme, x, y);
            // Without this copy the arrow keys would no longer recognise the circle after a drag.
            GaucheCercleActif = forme.Left;
            HautCercleActif = forme.Top;
        }
        z.Efface();
        DessineDeuxCercles();
        break;
    case SegmentEtCercle:
        if (ÉlémentDéplacé == 0) return;
        // The numbers follow the order of the points given to PlusProcheDe in Picture1_MouseDown:
        // the circle, the start of the line, its end.
        if (ÉlémentDéplacé == 1) {
            CentreForme(z.Circle1, x, y);
        } else if (ÉlémentDéplacé == 2) {
            z.Line1.X1 = x;
            z.Line1.Y1 = y;
        } else if (ÉlémentDéplacé == 3) {
            z.Line1.X2 = x;
            z.Line1.Y2 = y;
        }
        DessineSegmentCercle();
        break;
    case Tangentes:
        if (ÉlémentDéplacé == 0) return;
        if (ÉlémentDéplacé == 1) CentreForme(z.C3, x, y);
        if (ÉlémentDéplacé == 2) CentreForme(z.C4, x, y);
        DessineTangentes();
        break;
    default:
        break;
    }
}

// The number returned counts from 1 in the order of the list, hence the i - 1; an empty list gives
// 0, which the drag takes as nothing held.
int PlusProcheDe(std::initializer_list<PointPlan> points, float x, float y)
{
    const PointPlan* début = points.begin();
    return PlusProche(static_cast<int>(points.size()), [&](int i) { return DistancePointXY(début[i - 1], x, y); });
}
