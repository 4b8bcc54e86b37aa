// Heat loss of one pipe, by a march in steps of 0.1 m.
#include "shared/PerteChaleurTube.h"

#include "shared/ChampsCellule.h"
#include "shared/FichiersTables.h"
#include "shared/VariablesCommunes.h"
#include "socle/Nombres.h"

#include <cmath>

namespace {

constexpr double Pas = 0.1;          // m
constexpr double Pi = 3.1416;        // as the reference calculation takes it
constexpr double ZéroAbsolu = 273.15;

// x⁴ and x^0.25 by products and square roots: the march takes them at every step, and these forms
// are several times quicker than pow for the same value to the last bit or so.
double PuissanceQuatre(double x)
{
    const double carré = x * x;
    return carré * carré;
}
double RacineQuatrième(double x) { return std::sqrt(std::sqrt(x)); }

}  // namespace

std::int64_t NombrePasTube(double longueur)
{
    // Counted, not accumulated: adding 0.1 twenty times falls short of 2.0 and would drop a step.
    const double pas = std::floor(longueur / Pas + 1e-9);
    if (!(pas > 0)) return 0;
    return pas < 1e15 ? static_cast<std::int64_t>(pas) : static_cast<std::int64_t>(1e15);
}

Résultat PerteChaleurTube(VariablesCommunes& variables, const SourcesTables& sources, const TubeChaleur& tube,
                          double& températureSortie, double& chaleur)
{
    const double m = tube.Débit;
    const double ta = tube.TempératureAmbiante;
    if (!variables.SaisiesValides || m * tube.Longueur == 0) return Résultat::Succès();

    double surcharge = 0;  // W/m²K
    double épaisseurIsolant = tube.EpaisseurIsolant;
    double conductivitéIsolant = tube.ConductivitéIsolant;
    if (tube.Emplacement == "01") {
        surcharge = 50;
    } else if (tube.Emplacement == "02") {
        surcharge = 40;
    } else if (tube.Emplacement == "03") {
        épaisseurIsolant = 0.01;
        conductivitéIsolant = 0.041;
    }

    std::string code = tube.Code;
    const SérieTubes* série = nullptr;
    if (Résultat r = SérieTubesDuCode(variables, sources, code, série); !r) return r;
    double diamètre = 0, paroi = 0;  // mm
    if (tube.Ligne >= 1 && tube.Ligne <= variables.NombreTubes) {
        // The numbers of line TableTubes[tube.Ligne], read with the series.
        const TailleSérieTubes& taille = série->Tailles[static_cast<std::size_t>(tube.Ligne - 1)];
        diamètre = taille.DiamètreIntérieur;
        paroi = taille.Epaisseur;
    }
    double tw = tube.TempératureEntrée;
    if (!(diamètre > 0) || !(tw > ta)) {
        températureSortie = tw;
        chaleur = 0;
        return Résultat::Succès();
    }

    // The conducting layer, mm: the insulation around the pipe, or the pipe's own wall.
    double dIntérieur, dExtérieur, conductivité;
    if (épaisseurIsolant * conductivitéIsolant > 0) {
        dIntérieur = diamètre + 2 * paroi;
        dExtérieur = dIntérieur + 2 * (épaisseurIsolant * 1000);
        conductivité = conductivitéIsolant;
    } else {
        dIntérieur = diamètre;
        dExtérieur = diamètre + 2 * paroi;
        conductivité = variables.EnTêteTubes[3];
    }
    const double r = std::log(dExtérieur / dIntérieur) / (2 * conductivité);
    const double dm = dExtérieur / 1000;  // m
    const double s = 90 + 11.1 / (r * dm);

    const double rayonnementAmbiance = PuissanceQuatre((ta + ZéroAbsolu) / 100);
    double q = 0;
    const std::int64_t pas = NombrePasTube(tube.Longueur);
    for (std::int64_t k = 0; k < pas; ++k) {
        // Surface over-temperature: conduction through the layer balanced against the surface
        // coefficient linearised as (90 + θ/2) / 11.1.
        const double θ = std::sqrt(s * s + 22.2 * (tw - ta) / (r * dm)) - s;
        if (!(θ > 0)) {
            tw = ta;
            break;
        }
        const double tsAbsolue = ta + θ + ZéroAbsolu;
        const double rayonnement = 1.64 * (PuissanceQuatre(tsAbsolue / 100) - rayonnementAmbiance) / θ;
        const double convection = RacineQuatrième(1.64 * θ);
        const double h = convection + rayonnement + surcharge;
        const double dq = Pas * Pi * (tw - ta) / (r + 1 / (h * dm));
        if (tw > ta) {
            tw = tw - 0.86 * dq / m;
        } else if (tw < ta) {
            tw = tw + 0.86 * dq / m;
        }
        q = q + dq;
    }
    températureSortie = tw;
    chaleur = q;
    return Résultat::Succès();
}

std::string PositionTube(const GrilleDonnéesCellule& données, int colonne, int ligne)
{
    const double position = LitNombre(LitChamp(données, colonne, ligne, EmplacementTube));
    if (position == 0) return "Intérieure";
    if (position == 1) return "Extérieure";
    if (position == 2) return "Caniveau";
    if (position == 3) return "Fourreau";
    return {};
}
