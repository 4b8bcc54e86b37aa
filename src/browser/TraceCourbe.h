#pragma once
// The heating curve's picture on a drawing surface in twips: the outside-temperature axis (one
// line a degree from Te to TaNch), the water-temperature grid (0 to 100 °C), the axis titles, then
// the supply curve in red and the return curve in blue, and the legend box; and the read-out the
// window shows as the pointer's tooltip.
#include "browser/CourbeRegulation.h"
#include "browser/ParametresCourbe.h"
#include "socle/Couleur.h"

#include <string>

class Grille;
class Surface;

inline constexpr double DécalageGaucheCourbe = 600;  // x of the first outside-temperature line
inline constexpr double DécalageBasCourbe = 600;     // distance of the 0 °C line from the bottom
inline constexpr double DécalageHautCourbe = 200;    // y of the 100 °C line

inline constexpr Couleur CouleurGrilleCourbe = 0x00CB7F1E;  // RGB(30, 127, 203)
inline constexpr Couleur CouleurTexteCourbe = 0x00FF0000;
inline constexpr Couleur CouleurDépartCourbe = 0x000000FF;
inline constexpr Couleur CouleurRetourCourbe = 0x00FF0000;

// The picture's size in twips in a window of that outer size (twips).
struct TaillePictureCourbe {
    double largeur = 0;
    double hauteur = 0;
};
TaillePictureCourbe TaillePicture(double largeurFenêtre, double hauteurFenêtre);

// The axes, the grid, their labels and titles, on the whole surface (cleared first in its back
// colour).
void TracéAxes(Surface& s, const ParamètresRégulation& p);

// The curves and the legend of a computed curve (nothing for another outcome); the legend box is
// filled with `fondLégende`.
void TracéCourbe(Surface& s, const RésultatCourbe& courbe, Couleur fondLégende);

// The whole picture: the axes, then the curve computed from the radiator sheet. Gives the outcome,
// for the window to show MessageErreurCourbe and hide on an error.
IssueCourbe TracéCourbeRégulation(Surface& s, const ParamètresRégulation& p, const Grille& feuilleRadiateurs,
                           ExposantsCatalogues& exposants, Couleur fondLégende);

// The tooltip of the point (x, y) (twips) of a picture of that size whose pixel there has the
// colour `pixel`: on a supply pixel "Tex : " + the outside temperature ("#0.0") + "°C ; To : " +
// the water temperature ("##0") + "°C", on a return or text pixel the same with " ; T : "; empty
// on any other colour, or when the parameters give no span.
std::string LectureCourbe(double x, double y, Couleur pixel, double largeur, double hauteur,
                          const ParamètresRégulation& p);
