/*
 * Computes the head a pump gives under each regulation mode and the points where it meets a
 * network curve of the form h = kf · q². `CalculePointsFonctionnement` derives kf from the nominal
 * point and the load share, then `TrouverIntersection` samples `HM_PompeSelonRegul` to find the
 * real flow. The mode texts and a general line intersection stand apart from that path. Nothing is
 * kept between calls.
 */
#include "reports/ModelesPompe.h"

#include <array>
#include <cmath>

namespace {

struct ModeRégulation {
    std::string_view texte;
    std::string_view infoBulle;
};

// The place in this table is the mode number, so its order must follow the cases of
// `HM_PompeSelonRegul`.
constexpr std::array<ModeRégulation, NombreModesRégulation> Modes = {{
    {"Pression Constante", "Pression constante."},
    {"Proportionnelle Linéaire", "Proportionnelle linéaire."},
    {"Proportionnelle Quadratique", "Proportionnelle quadratique."},
    {"Quadratique Énergétique (recommandé RT)", "Quadratique Énergétique (recommandé RT)."},
    {"Delta-T (température différentielle)", "Delta-T (température différentielle)."},
    {"AutoAdapt / Intelligent (Grundfos/Wilo)", "AutoAdapt / Intelligent."},
    {"DPD Aval Constante", "DPD Aval Constante."},
}};

}  // namespace

std::string_view TexteModeRégulation(int mode)
{
    // A mode outside the table gives an empty text.
    return mode >= 0 && mode < NombreModesRégulation ? Modes[static_cast<std::size_t>(mode)].texte : "";
}

std::string_view InfoBulleModeRégulation(int mode)
{
    return mode >= 0 && mode < NombreModesRégulation ? Modes[static_cast<std::size_t>(mode)].infoBulle : "";
}

// q must not be negative, since some modes raise q / qn to a fractional power.
double HM_PompeSelonRegul(double q, int mode, double r, double qn, double hn)
{
    if (qn <= 0) qn = 1;
    double x = q / qn;
    // Holds the curve flat beyond 135 % of the nominal flow, except in mode 6, which takes the
    // ratio uncapped.
    if (x > 1.35) x = 1.35;
    double h = 0;
    // At q = qn every mode gives hn, save mode 0 with its constant 0.98 · hn. In mode 1, r = 0.5
    // and x = 0.8 give 0.5 + 0.5 × 0.8 = 0.9 of hn.
    switch (mode) {
    case 0: h = 0.98 * hn; break;
    case 1: h = (r + (1 - r) * x) * hn; break;
    case 2: h = (r + (1 - r) * x * x) * hn; break;
    case 3: h = (r + (1 - r) * std::pow(x, 2.2)) * hn; break;
    case 4: h = std::pow(x, 1.5) * hn; break;
    case 5: h = 0.65 * (r + (1 - r) * std::pow(x, 2.1)) * hn + 0.35 * std::pow(x, 1.6) * hn; break;
    case 6: {
        const double rapport = q / qn;
        h = 0.65 * hn + 0.35 * hn * rapport * rapport;
        break;
    }
    default: h = hn; break;
    }
    // Keeps the head up at low flow: in mode 4 with r = 0.5, x = 0.2 gives about 0.09 · hn, raised
    // to 0.35 · hn.
    const double plancher = 0.7 * r * hn;
    if (plancher > h) h = plancher;
    return h;
}

// Returns the sampled flow with the smallest gap between the curves, so the result is a multiple
// of qn / 80 and not an exact root. In mode 0 with qn = 800 and kf = hn / qn², the curves cross
// near 792 and the result is 790.
double TrouverIntersection(int mode, double r, double kf, double qn, double hn)
{
    // A step that is not a positive number (a flow so small that qn / 80 underflows to 0, as a
    // damaged file gives) or a limit beyond the doubles would never be reached: no intersection.
    if (!(qn > 0) || !std::isfinite(qn)) return 0;
    const double pas = qn / 80;
    const double limite = 1.3 * qn;
    // The repeated addition may land a hair above 1.3 · qn at its 104th sample: that sample counts.
    const double tolérance = 1e-9 * qn;
    if (!(pas > 0) || !std::isfinite(limite + tolérance)) return 0;
    double meilleurÉcart = 999999;
    double meilleurDébit = 0;
    // 104 samples; the count bounds the loop whatever rounding does to the sum.
    int échantillons = 0;
    for (double q = pas; q <= limite + tolérance && échantillons < 105; q += pas, ++échantillons) {
        const double hp = HM_PompeSelonRegul(q, mode, r, qn, hn);
        const double écart = std::fabs(hp - kf * q * q);
        // Strict, so the lower flow wins a tie; a gap that is not a number is never retained, and
        // 0 is returned if no sample qualifies.
        if (écart < meilleurÉcart) {
            meilleurÉcart = écart;
            meilleurDébit = q;
        }
    }
    return meilleurDébit;
}

// Treats both pairs of points as endless lines, so the result may lie outside the segments.
PointPlan PointIntersectionLignes(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4)
{
    if (static_cast<float>(x1) == static_cast<float>(x2) && static_cast<float>(y3) == static_cast<float>(y4)) {
        return {x1, y4};
    }
    const auto droite = [](double& xa, double ya, double xb, double yb, double& pente, double& ordonnée) {
        double d = std::fabs(xa - xb);
        if (d == 0) {
            // A vertical line is tilted slightly to have a finite slope; `xa` is a reference so
            // that the ordinate uses the shifted point.
            d = 0.00001;
            xa += 0.00001;
        }
        pente = xa < xb ? (yb - ya) / d : (ya - yb) / d;
        ordonnée = ya - pente * xa;
    };
    double m1 = 0, b1 = 0, m2 = 0, b2 = 0;
    droite(x1, y1, x2, y2, m1, b1);
    droite(x3, y3, x4, y4, m2, b2);
    double dénominateur = m1 - m2;
    // Parallel lines give a very distant point instead of a division by zero.
    if (dénominateur == 0) dénominateur = 0.00001;
    const double x = (b2 - b1) / dénominateur;
    return {x, m1 * x + b1};
}

PointsFonctionnement CalculePointsFonctionnement(double f, int mode, double r, double qn, double hn)
{
    PointsFonctionnement p;
    p.k = hn / (qn * qn);
    p.kf = (1 / std::pow(f, 1.5)) * p.k;
    p.Qt = f * qn;
    p.Ht = p.kf * p.Qt * p.Qt;
    p.Qr = TrouverIntersection(mode, r, p.kf, qn, hn);
    // Taken on the network curve at the sampled flow, so it can differ slightly from the pump's
    // own head there.
    p.Hr = p.kf * p.Qr * p.Qr;
    return p;
}
