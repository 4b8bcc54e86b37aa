/*
 * Draws on a Surface the diagram of a variable-speed pump against its heating network, and
 * supplies the help text shown with it. TracéGraphique runs the drawing: it reads the nominal flow
 * and head from the sheet, derives both scales from them into ÉtatCourbePompe, draws the grids,
 * then has TracerPointFonctionnement draw five shares of the flow, from 100 % down to 20 %. Curves
 * and points go through XDébit and YHauteur, which are valid only once those scales are set. The
 * surface's colour, pen and fill pass from one step to the next, so the order of the calls decides
 * how the curves look.
 */
#include "reports/CourbePompe.h"

#include "reports/ModelesPompe.h"
#include "shared/ChampsCellule.h"
#include "shared/EcritTexte.h"
#include "shared/VariablesCommunes.h"
#include "socle/FormatNombres.h"
#include "socle/Nombres.h"
#include "socle/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Beyond this many samples or divisions a step is skipped: a curve or grid that fine shows
// nothing more on any screen or page, and lines closer than a thousandth of a pixel would only
// stall the window.
constexpr double CompteMaxi = 32767;

// False for NaN as well as for both infinities, so one test covers every value that has no place
// on the surface.
bool Fini(double a) { return std::isfinite(a); }

// A segment in the current colour, width and style; left out when a value is not finite.
void Trait(Surface& s, double x1, double y1, double x2, double y2)
{
    if (Fini(x1) && Fini(y1) && Fini(x2) && Fini(y2)) s.Line(x1, y1, x2, y2);
}

// An unframed label: the same call as in TexteEncadré, with zeros in place of the measured size
// and false in place of true. A position that is not finite leaves the label out.
void TexteSimple(Surface& s, const std::string& texte, double angle, double x, double y)
{
    if (!Fini(x) || !Fini(y)) return;
    EcritTexteIncliné(s, texte, "Arial", 8, false, false, false, angle, x, y, 0, 0, CouleurTracé, 0, false, 0);
}

// A boxed label centred at (x, y), its frame in the inactive colour outlined like its text.
void TexteEncadré(Surface& s, const std::string& texte, double angle, double x, double y, Couleur couleurInactive)
{
    if (!Fini(x) || !Fini(y)) return;
    // The frame takes its size from the surface's current font, not from the Arial 8 handed to the
    // writer below. PoliceMesure therefore has to run before any boxed label.
    const double w = s.TextWidth(texte);
    const double h = s.TextHeight(texte);
    EcritTexteIncliné(s, texte, "Arial", 8, false, false, false, angle, x, y, w, h, CouleurÉtiquettes,
                      couleurInactive, true, CouleurÉtiquettes);
}

// prefix + value ("0") + suffix, appended piece by piece (GCC 12 misreads the chained operator+).
std::string Étiquette(std::string_view avant, double valeur, std::string_view après)
{
    std::string t(avant);
    t += Format(valeur, "0");
    t += après;
    return t;
}

// PasDébit is the width in twips of 100 l/h, and the axis starts at 800. With 9 divisions PasDébit
// is 11500 / 9, about 1277.8, so 750 l/h falls at 800 + 7.5 × 1277.8, about 10383.
double XDébit(const ÉtatCourbePompe& é, double q) { return 800 + q * é.PasDébit / 100; }
// The surface's y grows downwards, so the head is taken off the baseline p - 800. With p = 7000
// and 1000 twips per 100 DaPa, 250 DaPa falls at 6200 - 2500 = 3700.
double YHauteur(const ÉtatCourbePompe& é, double p, double h) { return (p - 800) - h * é.PasPression / 100; }

// The measuring label's font: the surface's own, in which the frames of the labels are sized.
void PoliceMesure(Surface& s, const ÉtatCourbePompe& é) { s.Font(Police{"Arial", é.TaillePoliceMesure}); }

// VB's Int: the largest whole number not above the value.
double Int(double v) { return std::floor(v); }

}  // namespace

// Places the curve, the help text under it and the second picture for a given window size. A
// window of 15000 by 10000 gives a Picture1 of 14670 by 8000 and a Text1 at 8050, 50 below it.
// Picture1's sizes stop at 0 when the window is smaller than the margins taken off.
DispositionCourbePompe DisposeCourbePompe(double largeurFenêtre, double hauteurFenêtre, double largeurPicture2,
                                          double hauteurPicture2)
{
    DispositionCourbePompe d;
    d.Picture1 = {50, 0, std::max(0.0, largeurFenêtre - 330), std::max(0.0, hauteurFenêtre - 2000)};
    d.Text1 = {d.Picture1.gauche, hauteurFenêtre - 1950, d.Picture1.largeur, 0};
    // The right edge stays at 14210 whatever the window's width, while the bottom edge follows the
    // window, 820 above that of Picture1.
    d.Picture2 = {14210 - largeurPicture2, d.Picture1.hauteur - hauteurPicture2 - 820, largeurPicture2,
                  hauteurPicture2};
    return d;
}

// Takes the flow and head of the first radiator met, going down each column before passing to the
// next; later radiators are not read. Without a radiator it returns false and leaves both outputs
// as they were.
bool LitPointNominal(const VariablesCommunes& v, int colonnesMax, int lignesMax, double& débit, double& hauteur)
{
    // Both limits are inclusive indices, so they are brought down to the grid's last index before
    // the loops use them.
    colonnesMax = std::min(colonnesMax, DernierIndiceGrille);
    lignesMax = std::min(lignesMax, DernierIndiceGrille);
    for (int x = 1; x <= colonnesMax; ++x) {
        for (int y = 1; y <= lignesMax; ++y) {
            if (!EstRadiateur(v.Dessin(x, y))) continue;
            hauteur = TexteEnNombre(LitChamp(v.DonnéesCellule, x, y, PressionDisponible));
            débit = TexteEnNombre(LitChamp(v.DonnéesCellule, x, y, DébitCircuit));
            return true;
        }
    }
    return false;
}

// Draws one share f of the flow (1.0 for 100 %): network curve, pump curve, theoretical and real
// points, labels and pressure gap. The nominal point and both scales must already be in é. The
// network curve takes the colour found on entry, colour A goes to the theoretical point, colour B
// to the pump curve and the real point.
void TracerPointFonctionnement(Surface& s, ÉtatCourbePompe& é, double f, int mode, double r, Couleur couleurA,
                               Couleur couleurB, Couleur couleurInactive)
{
    const double qn = é.DébitNominal;
    const double hn = é.HauteurNominale;
    // Written as negations so that NaN is refused along with zero and negative values. The share
    // is then skipped whole, and the surface keeps the colour and pen it had.
    if (!(qn > 0) || !(hn > 0) || !Fini(qn) || !Fini(hn)) return;
    const PointsFonctionnement pts = CalculePointsFonctionnement(f, mode, r, qn, hn);
    const double p = s.ScaleHeight();

    // Network curve, from the origin until it leaves the top of the grid.
    const double échantillons = std::round(é.DivisionsDébit * 120);
    // The limit ends the whole share, not only this curve: 273 flow divisions make 32760 samples
    // and pass, 274 make 32880 and return. NaN returns too, before the conversion to int below.
    if (!(échantillons <= CompteMaxi)) return;
    s.DrawWidth(2);
    s.DrawStyle(StyleTrait::Plein);
    double xPréc = 800, yPréc = p - 800;
    for (int i = 0; i <= static_cast<int>(échantillons); ++i) {
        const double q = i * é.PasDébit / 100;
        const double x = XDébit(é, q);
        const double y = YHauteur(é, p, pts.kf * q * q);
        if (i >= 1) Trait(s, xPréc, yPréc, x, y);
        xPréc = x;
        yPréc = y;
        // Tested after the segment is drawn, so the curve reaches past the top line instead of
        // stopping short of it; the band painted further down covers the excess. A NaN height also
        // ends the loop.
        if (!(y > 200)) break;
    }

    // Pump curve, until its head falls to 0.
    s.ForeColor(couleurB);
    s.DrawWidth(3);
    for (int i = 0; i <= 380; ++i) {
        // 381 points from 0 to 120 % of the flow covered by the divisions: with 9 divisions, up to
        // 1080 l/h in steps of about 2.8 l/h.
        const double q = é.DivisionsDébit * 100 * 1.2 * i / 380;
        const double x = XDébit(é, q);
        const double y = YHauteur(é, p, HM_PompeSelonRegul(q, mode, r, qn, hn));
        if (i >= 1) Trait(s, xPréc, yPréc, x, y);
        xPréc = x;
        yPréc = y;
        // At p - 800 the head is 0. The segment that reaches the baseline is already drawn when
        // the loop stops.
        if (!(y < p - 800)) break;
    }

    // The top band hides what the curves drew above the grid.
    s.Line(0, 0, s.ScaleWidth(), 170, couleurInactive, FormeLigne::BoîtePleine);

    // Theoretical point.
    const double xt = XDébit(é, pts.Qt);
    const double yt = YHauteur(é, p, pts.Ht);
    s.DrawWidth(1);
    s.ForeColor(couleurA);
    // The circle needs its own test, since only Trait checks its values. It comes out hollow
    // because the fill is still transparent at this point.
    if (Fini(xt) && Fini(yt)) s.Circle(xt, yt, 55);
    Trait(s, xt - 80, yt, xt + 80, yt);
    Trait(s, xt, yt - 80, xt, yt + 80);

    // Real point: a disc in colour B, a cross and its guides.
    const double xr = XDébit(é, pts.Qr);
    const double yr = YHauteur(é, p, pts.Hr);
    s.ForeColor(couleurB);
    s.FillColor(couleurB);
    s.FillStyle(StyleRemplissage::Plein);
    if (Fini(xr) && Fini(yr)) s.Circle(xr, yr, 95);
    s.DrawWidth(2);
    Trait(s, xr - 140, yr, xr + 140, yr);
    Trait(s, xr, yr - 140, xr, yr + 140);
    s.DrawWidth(1);
    s.DrawStyle(StyleTrait::TiretPoint);
    // The guides run 60 twips past the axes, to p - 740 below the baseline and from 740 left of
    // the origin, so that they can be followed to the scales.
    Trait(s, xr, 200, xr, p - 740);
    Trait(s, 740, yr, é.FinAxeDébit, yr);
    s.DrawStyle(StyleTrait::Plein);
    s.DrawWidth(2);

    // From the first share's labels on, texts are measured at 9 points.
    é.TaillePoliceMesure = 9;
    // The size stays in the state, so the next TracéGraphique given the same é starts measuring
    // with it.
    PoliceMesure(s, é);
    const std::string hauteur = Étiquette(" ", pts.Hr, " DaPa ");
    // The label is centred on the x it is given, so half its width is added to the offset. A text
    // 800 wide is centred 550 left of the point and its frame ends 150 left of it, clear of the
    // disc and its cross.
    TexteEncadré(s, hauteur, 0, xr - (s.TextWidth(hauteur) + 100) / 2 - 100, yr - 150, couleurInactive);
    TexteEncadré(s, Étiquette(" ", pts.Qr, " l/h "), 90, xr - 150, yr - 600, couleurInactive);
    const std::string part = Étiquette(" ", f * 100, "% ");
    TexteEncadré(s, part, 0, xr + 200, yr + 200, couleurInactive);

    // The gap the help text speaks of, under the percent label: green when the pump gives less
    // than the network alone would ask.
    const double écart = pts.Hr - pts.Ht;
    const std::string texteÉcart = Étiquette("ΔP ", écart, " DaPa");
    const double wÉcart = s.TextWidth(texteÉcart);
    // The percent label is centred at yr + 200: half its height leads to its lower edge, and 45
    // more leaves a gap under the frame.
    const double yÉcart = yr + 200 + s.TextHeight(part) / 2 + 45;
    if (Fini(xr) && Fini(yÉcart)) {
        // Half the width is taken off so that the text sits centred under the percent label,
        // itself centred at xr + 200.
        EcritTexteIncliné(s, texteÉcart, "Arial", 8, false, false, false, 0, xr + 200 - wÉcart / 2, yÉcart, 0, 0,
                          écart < 0 ? CouleurÉcartNégatif : couleurB, 0, false, 0);
    }

    // The next share's network curve is drawn in colour B.
    s.ForeColor(couleurB);
    // Undoes the solid fill of the real point; otherwise the next share's theoretical circle would
    // come out as a disc.
    s.FillStyle(StyleRemplissage::Transparent);
}

// Redraws the whole diagram on a cleared surface. The nominal point gives the scales, the scales
// give the grids, and the curves come after them so as to lie on top. The fields of é written on
// the way are what TracerPointFonctionnement reads.
void TracéGraphique(Surface& s, ÉtatCourbePompe& é, const VariablesCommunes& v, const ParamètresCourbe& par)
{
    // Every fixed distance below (800, 200, 11500) is in twips, so the unit is set before
    // ScaleHeight is read.
    s.ScaleMode(ModeÉchelle::Twips);
    s.BackColor(par.couleurInactive);
    s.Cls();
    s.ForeColor(CouleurTracé);
    s.DrawWidth(2);
    s.DrawStyle(StyleTrait::Plein);
    s.FillStyle(StyleRemplissage::Transparent);
    PoliceMesure(s, é);
    const double p = s.ScaleHeight();

    // The result is not tested: without a radiator, é keeps the flow and head it already held and
    // the drawing goes on with those.
    LitPointNominal(v, par.colonnesMax, par.lignesMax, é.DébitNominal, é.HauteurNominale);
    const double qn = é.DébitNominal;
    const double hn = é.HauteurNominale;

    // Flow scale and vertical grid.
    é.DivisionsDébit = Int(qn / 100) + 2;
    // The two extra divisions keep the nominal flow away from the right edge: 750 l/h gives 7 + 2
    // = 9. A flow of 0 still gives 2, so the division has a divisor.
    é.PasDébit = 11500 / é.DivisionsDébit;
    // Also false for NaN, and it keeps the conversion to int in range.
    if (é.DivisionsDébit + 1 <= CompteMaxi) {
        const int n = static_cast<int>(é.DivisionsDébit) + 1;
        // One division more than DivisionsDébit is drawn: 9 divisions give lines labelled from 0
        // to 1000. The last line has no dotted tenths after it.
        for (int i = 0; i <= n; ++i) {
            const double x = 800 + i * é.PasDébit;
            s.DrawWidth(2);
            s.DrawStyle(StyleTrait::Plein);
            Trait(s, x, 200, x, p - 700);
            const std::string étiquette = Format(static_cast<double>(i) * 100, "0");
            TexteSimple(s, étiquette, 0, x - 2 * s.TextWidth(étiquette) / 3, p - 700);
            // Whatever colour the label's writing leaves, the lines that follow are drawn in
            // CouleurTracé.
            s.ForeColor(CouleurTracé);
            if (i < n) {
                s.DrawWidth(1);
                s.DrawStyle(StyleTrait::Pointillés);
                for (int j = 1; j <= 9; ++j) Trait(s, x + j * é.PasDébit / 10, 200, x + j * é.PasDébit / 10, p - 800);
            }
        }
    }
    // Computed outside the test above because the horizontal grid and the guides end here even
    // when the vertical grid is skipped.
    é.FinAxeDébit = 800 + (é.DivisionsDébit + 1) * é.PasDébit;

    TexteSimple(s, "D é b i t   d e   f l u i d e   c a l o p o r t e u r   ( l / h )", 0, 800, p - 500);
    TexteSimple(s, "P r e s s i o n   d e   s e r v i c e   ( D a P a )", 90, 100, p - 870);

    // Head scale and horizontal grid, from the top line down.
    é.DivisionsPression = Int(hn / 100) + 2;
    // The height between the top line at 200 and the baseline at p - 800 is shared out equally. A
    // head of 450 DaPa gives 6 divisions, 1000 twips each when p = 7000, and the nominal head lies
    // 1.5 divisions under the top.
    é.PasPression = (p - 800 - 200) / é.DivisionsPression;
    if (é.DivisionsPression <= CompteMaxi) {
        const int n = static_cast<int>(é.DivisionsPression);
        // i counts divisions down from the top line while the loop climbs from the baseline, hence
        // the label n - i: with 6 divisions, i = 6 is labelled 0 and i = 0 is labelled 600.
        for (int i = n; i >= 0; --i) {
            const double y = 200 + i * é.PasPression;
            s.DrawWidth(2);
            s.DrawStyle(StyleTrait::Plein);
            Trait(s, 700, y, é.FinAxeDébit, y);
            const std::string étiquette = Format(static_cast<double>(n - i) * 100, "0");
            TexteSimple(s, étiquette, 0, 600 - s.TextWidth(étiquette), y - 100);
            s.ForeColor(CouleurTracé);
            if (i < n) {
                s.DrawWidth(1);
                s.DrawStyle(StyleTrait::Pointillés);
                for (int j = 1; j <= 9; ++j) Trait(s, 800, y + j * é.PasPression / 10, é.FinAxeDébit, y + j * é.PasPression / 10);
            }
        }
    }

    // The full share comes first: its network curve takes the colour the grid left, and its colour
    // B then serves the nominal guides and the next network curve.
    TracerPointFonctionnement(s, é, 1.0, par.mode, par.ratio, RGB(0, 0, 255), RGB(220, 50, 50), par.couleurInactive);

    // Nominal guides, in the drawing colour the first share left.
    const double xn = XDébit(é, qn);
    const double yn = YHauteur(é, p, hn);
    s.DrawWidth(1);
    s.DrawStyle(StyleTrait::TiretPointPoint);
    Trait(s, xn, 200, xn, p - 700);
    Trait(s, 700, yn, é.FinAxeDébit, yn);

    // Each network curve takes colour B of the call before it: the 80 % one is in the full share's
    // RGB(220, 50, 50), the 60 % one in RGB(0, 100, 200). Changing the order or dropping a share
    // therefore recolours its neighbour.
    TracerPointFonctionnement(s, é, 0.8, par.mode, par.ratio, RGB(200, 100, 0), RGB(0, 100, 200), par.couleurInactive);
    TracerPointFonctionnement(s, é, 0.6, par.mode, par.ratio, RGB(180, 0, 180), RGB(0, 140, 0), par.couleurInactive);
    TracerPointFonctionnement(s, é, 0.4, par.mode, par.ratio, RGB(100, 100, 200), RGB(200, 100, 0), par.couleurInactive);
    TracerPointFonctionnement(s, é, 0.2, par.mode, par.ratio, RGB(80, 80, 80), RGB(0, 0, 180), par.couleurInactive);

    // The nominal point, where the two guides meet.
    const PointPlan n = PointIntersectionLignes(xn, 200, xn, p - 700, 700, yn, é.FinAxeDébit, yn);
    // Kept aside while the boxed labels are written in their own colour, then put back, so the
    // surface ends with the colour the last share left.
    const Couleur couleur = s.ForeColor();
    const std::string hauteur = Étiquette(" ", hn, " DaPa ");
    TexteEncadré(s, hauteur, 0, n.x - (s.TextWidth(hauteur) + 100) / 2 - 100, n.y - 150, par.couleurInactive);
    TexteEncadré(s, Étiquette(" ", qn, " l/h "), 90, n.x - 150, n.y - 600, par.couleurInactive);
    s.ForeColor(couleur);
    s.DrawStyle(StyleTrait::Plein);
}

// The text is put together on the first call and kept until the program ends, so the reference
// returned stays valid and later calls cost nothing.
const std::string& TexteAideCourbePompe()
{
    static const std::string texte = [] {
        // The size must follow the number of lines: one line too many does not compile, one too
        // few leaves an empty entry and so a line break at the end of the text.
        static constexpr std::array<std::string_view, 60> lignes = {
            "Ce graphique permet de visualiser le comportement hydraulique d'une installation de chauffage et le fonctionnement des circulateurs à vitesse variable (pompes ECM).",
            "",
            "COURBES RÉSEAU :",
            "     - La courbe blue claire, à droite, représente les variations de débit et de pression du circuit basées sur le débit nominal (100 %).",
            "     - Les courbes colorées, à gauche, correspondent aux débits foisonnés à 80 %, 60 %, 40 %, 20 %, du débit nominal (robinets thermostatiques plus ou moins fermés). ",
            "Elles sont paraboliques : la pression augmente avec le carré du débit (DeltaP = k × Q²). Lorsque les robinets thermostatiques se ferment, la résistance du réseau augmente (k plus élevé) et la courbe devient plus raide.",
            "",
            "AXES DU DIAGRAMME :",
            "     - Abscisse (horizontal) : Débit total de fluide caloporteur en litres/heure (l/h)",
            "     - Ordonnée (vertical) : Pression différentielle ou hauteur manométrique en DaPa (décaPascal)",
            "",
            "COURBES DES POMPES ECM :",
            "Pour chaque mode de régulation sélectionné, la courbe bleue représente le comportement de la pompe à vitesse variable. Le vrai point de fonctionnement de l'installation est toujours l'intersection entre la courbe du réseau (à un niveau de foisonnement donné) et la courbe de la pompe.",
            "",
            "DEUX POINTS SONT AFFICHÉS POUR CHAQUE NIVEAU DE FOISONNEMENT :",
            "     - Cercle fin (léger) = Point théorique sur la courbe réseau seule (ce que l’on obtiendrait si la pompe ne s'adaptait pas).",
            "     - Gros point coloré = Point de fonctionnement réel (intersection réelle pompe / réseau).",
            "L'écart de pression entre ces deux points (affiché en vert lorsqu'il est négatif) mesure la capacité d'adaptation de la pompe.",
            "",
            "INTERPRÉTATION DE L'ÉCART DE PRESSION :",
            "     - Écart fortement négatif (-70 à -150 DaPa) Excellente adaptation : la pompe réduit intelligemment sa pression ? très fortes économies d'énergie.",
            "     - Écart modérément négatif (-30 à -70 DaPa) Bonne adaptation.",
            "     - Écart proche de zéro Pompe rigide (typique du mode Pression Constante) surconsommation inutile.",
            "Un bon circulateur moderne doit présenter un écart négatif significatif aux charges partielles tout en garantissant un équilibre hydraulique correct.",
            "",
            "MODES DE RÉGULATION DISPONIBLES :",
            "     - Pression Constante : Maintient une pression fixe. Simple à régler mais peu économe en charge partielle.",
            "     - Proportionnelle Linéaire : La pression diminue linéairement avec le débit. Bon compromis classique.",
            "     - Proportionnelle Quadratique : La pression diminue selon une courbe quadratique. Très bien adapté aux installations avec robinets thermostatiques.",
            "     - Quadratique Énergétique (recommandé dans la plupart des cas) : Courbe plus creuse que le réseau excellent compromis entre économies d'énergie et performance.",
            "     - Delta-T : Régule en maintenant une différence de température constante. Idéal pour les planchers chauffants et systèmes à basse température.",
            "     - AutoAdapt / Intelligent : Le circulateur analyse en continu le réseau et choisit automatiquement la meilleure courbe. Mode le plus évolué.",
            "",
            "COEFFICIENT DE FOISONNEMENT (SIMULTANÉITÉ) :",
            "Tous les émetteurs ne fonctionnent jamais simultanément à pleine puissance. Le coefficient de foisonnement permet de dimensionner la pompe sur la réalité :",
            "     - Maison individuelle : 0,75 à 1,0 (faible foisonnement)",
            "     - Immeuble collectif : 0,55 à 0,80 selon le nombre de logements",
            "     - Bureaux / tertiaire : 0,45 à 0,70 (occupation très variable)",
            "     - Grands ensembles / hôpitaux / écoles : 0,30 à 0,55",
            "",
            "Le point nominal de la pompe est généralement choisi au débit foisonné. La pompe doit cependant rester performante aussi bien en sur-débit (demande exceptionnelle) qu’en très faible charge (apports gratuits : soleil, occupants, etc.).",
            "",
            "RATIO DE MODULATION :",
            "C’est la capacité de la pompe à réduire fortement sa vitesse tout en restant silencieuse et efficace. Exemples : un ratio 1:5 descend jusqu’à 20 % de la vitesse maximale ; un ratio 1:10 descend jusqu’à 10 %. Plus le ratio est élevé, plus la pompe est souple. Comme la puissance électrique consommée varie approximativement avec le cube de la vitesse, réduire la vitesse de moitié divise la consommation par environ 8 !",
            "",
            "CONSEILS DE SÉLECTION DU CIRCULATEUR :",
            "1. Choisissez le mode Quadratique Énergétique ou AutoAdapt dans la majorité des installations.",
            "2. Privilégiez un point de fonctionnement nominal dans la zone de meilleur rendement de la pompe.",
            "3. Vérifiez que l’écart de pression est significativement négatif aux charges partielles (80 % à 40 %).",
            "4. Assurez-vous d’un ratio de modulation élevé (idéalement 1:8 minimum).",
            "5. Prenez une marge raisonnable sur le débit et la hauteur, mais évitez le surdimensionnement excessif (les pompes ECM le gèrent bien grâce à leur modulation).",
            "",
            "LES POMPES ECM (Electronically Commutated Motor) :",
            "Ces circulateurs équipés d’un moteur à aimants permanents et d’une électronique intelligente sont aujourd’hui la référence. Ils modulent en permanence leur vitesse pour s’adapter aux besoins réels du réseau. Avantages :",
            "     - Réduction de la consommation électrique de 50 % à 80 % par rapport aux anciennes pompes à vitesse fixe",
            "     - Fonctionnement très silencieux",
            "     - Meilleure stabilité hydraulique de l’installation",
            "     - Conformité aux exigences européennes d’écoconception (ErP - EEI = 0,23)",
            "",
            "En résumé : un bon choix de circulateur se caractérise par une courbe qui suit intelligemment le réseau tout en réduisant fortement la pression aux charges partielles, là où l’installation fonctionne la majeure partie de l’année.",
        };
        std::string t;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            // The break goes before each line but the first, so the text does not end with one.
            if (i > 0) t += "\r\n";
            t += lignes[i];
        }
        return t;
    }();
    return texte;
}

double ValeurRatio(std::string_view texte) { return LitNombre(texte); }

// The text is shown as given, without being read as a number: "20" gives "Ratio circulateur : 20
// %."
std::string InfoBulleRatio(std::string_view texte) { return "Ratio circulateur : " + std::string(texte) + " %."; }
