#pragma once
// The pump curve window's drawing without its window: the nominal point of the calculated
// network, the flow and head scales with their grids and labels, the network curves at full load
// and at 80, 60, 40 and 20 % of it, the pump curve of the chosen regulation mode, the theoretical
// and real operating points of each share, and the help text under the drawing. Everything is
// drawn on a `Surface` in twips whose size is the picture's; y grows downwards.
#include "socle/Couleur.h"

#include <string>
#include <string_view>

class Surface;
struct VariablesCommunes;

// Grid, scales and the full-load network curve.
inline constexpr Couleur CouleurTracé = RGB(30, 127, 203);
// Boxed labels: text and outline.
inline constexpr Couleur CouleurÉtiquettes = RGB(0, 0, 255);
// The gap between the real and the theoretical head when it is negative.
inline constexpr Couleur CouleurÉcartNégatif = RGB(0, 140, 0);

// The window's state, kept while the program runs (0 before the first drawing).
struct ÉtatCourbePompe {
    double DébitNominal = 0;       // Qn, l/h
    double HauteurNominale = 0;    // Hn, DaPa
    double DivisionsDébit = 0;     // 100 l/h divisions of the flow axis
    double PasDébit = 0;           // twips per 100 l/h
    double DivisionsPression = 0;  // 100 DaPa divisions of the head axis
    double PasPression = 0;        // twips per 100 DaPa
    double FinAxeDébit = 0;        // x of the right end of the grid
    // The font in which the labels are measured: 8 points until the first share labels its
    // points, 9 from then on, for as long as the window lives.
    double TaillePoliceMesure = 8;
};

// What one drawing needs besides the state: the regulation mode (position in the list), the
// modulation ratio (the box's value / 100), the colour of inactive fields, and the extent of the
// drawing to scan (columns 1 to colonnesMax, rows 1 to lignesMax).
struct ParamètresCourbe {
    int mode = 3;
    double ratio = 0.5;
    Couleur couleurInactive = CouleurSystèmeInfoFond;
    int colonnesMax = 1;
    int lignesMax = 1;
};

// Places in twips of the window's three moving controls for a window (outer size) of the given
// size: `Picture1` at the top left, the help box under it, `Picture2` at the lower right of the
// drawing area (its own size kept).
struct RectangleTw {
    double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};
struct DispositionCourbePompe {
    RectangleTw Picture1;
    RectangleTw Text1;  // top, left and width; its height is the window's choice
    RectangleTw Picture2;
};
DispositionCourbePompe DisposeCourbePompe(double largeurFenêtre, double hauteurFenêtre, double largeurPicture2,
                                          double hauteurPicture2);

// The nominal point: of the first radiator cell met scanning columns 1 to colonnesMax and, within
// each, rows 1 to lignesMax, the network pressure available to every circuit (field 80, DaPa) as
// the head and the circuit flow (field 32, kg/h, taken as l/h) as the flow; a blank or unreadable
// field reads 0. False, and both left as they are, when the drawing has no radiator.
bool LitPointNominal(const VariablesCommunes& v, int colonnesMax, int lignesMax, double& débit, double& hauteur);

// Draws everything on `s` (cleared first, in twips; its size is the picture's): reads the nominal
// point (the previous one is kept when there is no radiator), the scales, grids, axis titles, the
// five load shares and the nominal point's labels. Never fails: a primitive with a value that is
// not a finite number is left out; a share that cannot be drawn (nominal flow or head not
// positive, a network curve of more than 32 767 samples, from a nominal flow of 27 200 l/h on)
// draws nothing.
void TracéGraphique(Surface& s, ÉtatCourbePompe& état, const VariablesCommunes& v, const ParamètresCourbe& p);

// One load share f (1.0, 0.8 ...): its network curve in the drawing colour in force, the pump
// curve, the top band, the theoretical point in colour A and the real point in colour B with its
// guides and labels, the gap between the two heads under the percent label. Leaves the drawing
// colour at colour B.
void TracerPointFonctionnement(Surface& s, ÉtatCourbePompe& état, double f, int mode, double r, Couleur couleurA,
                               Couleur couleurB, Couleur couleurInactive);

// The help text under the drawing: 60 lines joined by CR LF, none after the last.
const std::string& TexteAideCourbePompe();

// The ratio box: its text read as a leading number ("12,5" reads 12, "" reads 0), the tooltip it
// gets, and the refusal of a value above 100.
double ValeurRatio(std::string_view texte);
std::string InfoBulleRatio(std::string_view texte);
inline constexpr std::string_view MessageRatioTropGrand = "La valeur ne peut pas dépasser 100";
inline constexpr std::string_view RatioParDéfaut = "50";
