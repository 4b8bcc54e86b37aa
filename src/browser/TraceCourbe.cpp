/*
 * Draws the axes and grid, then the curves and legend over them, and turns a point of the finished
 * picture back into temperatures. Drawing and reading use the same offsets and scales, so a change
 * on one side must be made on the other too. TracéAxes clears the surface and therefore has to run
 * before TracéCourbe. LectureCourbe recognises a curve by the colour TracéCourbe gave it.
 */
#include "browser/TraceCourbe.h"

#include "shared/EcritTexte.h"
#include "socle/Nombres.h"
#include "socle/Surface.h"

namespace {

// Every text of the picture: "Arial" 8 in the text colour, placed by its top-left corner.
void Texte(Surface& s, const std::string& texte, double x, double y, bool gras = false, double angle = 0)
{
    EcritTexteIncliné(s, texte, "Arial", 8, gras, false, false, angle, x, y, 10, 10, CouleurTexteCourbe,
                      CouleurTexteCourbe, false, CouleurTexteCourbe);
}

// The left shift of an outside-temperature label from its line.
double DécalageÉtiquette(double v)
{
    // The first test that holds decides: -10 is shifted by 110, -9 by 60, 0 by 80 and 10 by 120.
    if (v < -9) return 110;
    if (v < 0) return 60;
    if (v < 10) return 80;
    return 120;
}

// Twips for one degree of water: a height of 10800 gives (10800 - 600 - 200) / 100 = 100.
double ÉchelleY(double hauteur) { return (hauteur - DécalageBasCourbe - DécalageHautCourbe) / 100; }

// y grows downwards, so warmer water has a smaller y: at height 10800, 20 °C lies at 10200 - 20 *
// 100 = 8200.
double YEau(double hauteur, double θ) { return (hauteur - DécalageBasCourbe) - θ * ÉchelleY(hauteur); }

}  // namespace

TaillePictureCourbe TaillePicture(double largeurFenêtre, double hauteurFenêtre)
{
    return {largeurFenêtre - 330, hauteurFenêtre - 900};
}

void TracéAxes(Surface& s, const ParamètresRégulation& p)
{
    const double l = s.ScaleWidth(), h = s.ScaleHeight();
    s.ForeColor(CouleurGrilleCourbe);
    s.Cls();
    s.DrawWidth(2);
    s.DrawStyle(StyleTrait::Plein);
    s.Line(DécalageGaucheCourbe - 100, h - DécalageBasCourbe, l, h - DécalageBasCourbe, CouleurGrilleCourbe);

    const double te = p.Valeur(ParamètreTe), taNch = p.Valeur(ParamètreTaNch);
    // Stays at the right edge when the parameters give no span, so the grid lines then cross the
    // whole width.
    double dernierX = l;
    double yBas = h - DécalageBasCourbe;
    if (ÉtendueCourbe(te, taNch)) {
        const double étendue = taNch - te;
        // One step more than the span keeps a degree free on the right: from -10 to 20 the width
        // is cut into 31 steps and the line of 20 stands 30 steps in.
        const double échelleX = (l - DécalageGaucheCourbe) / (étendue + 1);
        for (int i = 0; i <= étendue; ++i) {
            const double x = DécalageGaucheCourbe + i * échelleX;
            s.DrawWidth(i == 0 ? 2 : 1);
            s.Line(x, i == 0 ? 0 : DécalageHautCourbe, x, h - (DécalageBasCourbe - 100), CouleurGrilleCourbe);
            dernierX = x;
            const double v = taNch - (étendue - i);
            // The two titles are placed from yBas, so they move down 100 twips once there are
            // degree labels to clear.
            yBas = h - (DécalageBasCourbe - 100);
            Texte(s, FormatInvariant(v), x - DécalageÉtiquette(v), yBas);
        }
    }
    Texte(s, "T e m p é r a t u r e   e x t é r i e u r e  ( ° C )", DécalageGaucheCourbe - 50, yBas + 200, true);
    Texte(s, "T e m p é r a t u r e   d ' e a u  ( ° C )", DécalageGaucheCourbe - 570, yBas + 70, true, 90);

    for (int j = 0; j <= 100; ++j) {
        const double y = YEau(h, j);
        const bool dizaine = j % 10 == 0;
        s.DrawWidth(dizaine ? 2 : 1);
        s.DrawStyle(dizaine ? StyleTrait::Plein : StyleTrait::Pointillés);
        // The 0 °C line runs on to the right edge; the others stop at the last degree line.
        s.Line(DécalageGaucheCourbe - 100, y, j == 0 ? l : dernierX, y, CouleurGrilleCourbe);
        if (dizaine) {
            const double x = DécalageGaucheCourbe - (j == 0 ? 250 : j < 100 ? 350 : 420);
            Texte(s, FormatGénéral(j), x, y - 110);
        }
    }
    s.DrawStyle(StyleTrait::Plein);
}

void TracéCourbe(Surface& s, const RésultatCourbe& courbe, Couleur fondLégende)
{
    // Leaves before the legend box as well, so the axes stand alone.
    if (courbe.issue != IssueCourbe::Calculée || courbe.points.empty()) return;
    const double l = s.ScaleWidth(), h = s.ScaleHeight();
    const double échelleX = (l - DécalageGaucheCourbe) / (courbe.Étendue + 1);
    s.DrawWidth(5);
    double xPrécédent = DécalageGaucheCourbe;
    double départ = YEau(h, courbe.points.front().Départ), retour = YEau(h, courbe.points.front().Retour);
    for (std::size_t i = 1; i < courbe.points.size(); ++i) {
        const PointCourbe& p = courbe.points[i];
        // An uncalculated point leaves xPrécédent and both heights as they were, so the next
        // calculated point is joined straight to the last one drawn.
        if (!p.calculé) continue;
        const double x = DécalageGaucheCourbe + static_cast<double>(i) * échelleX;
        s.Line(xPrécédent, départ, x, YEau(h, p.Départ), CouleurDépartCourbe);
        s.Line(xPrécédent, retour, x, YEau(h, p.Retour), CouleurRetourCourbe);
        xPrécédent = x;
        départ = YEau(h, p.Départ);
        retour = YEau(h, p.Retour);
    }

    const double x0 = l - 4200;
    s.Line(x0, 450, x0 + 3240, 2450, fondLégende, FormeLigne::BoîtePleine);
    s.DrawWidth(1);
    s.Line(x0, 450, x0 + 3240, 2450, CouleurTexteCourbe, FormeLigne::Boîte);
    // An absent entry still keeps its row: entry 2 is at y 950 whether or not entry 1 is there.
    for (std::size_t i = 0; i < courbe.légende.size(); ++i)
        if (courbe.légende[i]) Texte(s, *courbe.légende[i], x0 + 100, 550 + 200 * static_cast<double>(i));
}

IssueCourbe TracéCourbeRégulation(Surface& s, const ParamètresRégulation& p, const Grille& feuilleRadiateurs,
                           ExposantsCatalogues& exposants, Couleur fondLégende)
{
    TracéAxes(s, p);
    const RésultatCourbe courbe = CourbeRégulation(feuilleRadiateurs, p, exposants);
    TracéCourbe(s, courbe, fondLégende);
    return courbe.issue;
}

std::string LectureCourbe(double x, double y, Couleur pixel, double largeur, double hauteur,
                          const ParamètresRégulation& p)
{
    const double te = p.Valeur(ParamètreTe), taNch = p.Valeur(ParamètreTaNch);
    if (!ÉtendueCourbe(te, taNch)) return {};
    const char* forme = pixel == CouleurDépartCourbe ? " ; To : " : pixel == CouleurRetourCourbe ? " ; T : " : nullptr;
    if (forme == nullptr) return {};
    const double échelleX = (largeur - DécalageGaucheCourbe) / (taNch - te + 1);
    const double tex = te + (x - DécalageGaucheCourbe) / échelleX;
    // The inverse of YEau: at height 10800, y 8200 gives 100 - (8200 - 200) / 100 = 20 °C.
    const double θ = 100 - (y - DécalageHautCourbe) / ÉchelleY(hauteur);
    return "Tex : " + Format(tex, "#0.0") + "°C" + forme + Format(θ, "##0") + "°C";
}
