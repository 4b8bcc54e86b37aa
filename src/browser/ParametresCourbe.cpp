/*
 * Holds the curve's parameters as texts and converts them to numbers only on demand. The
 * constructor fills them from the table of boxes, activation overwrites three of them from the
 * calculation's state, and the limits check reads them back through Valeur, so it judges the same
 * numbers as any other caller of Valeur.
 */
#include "browser/ParametresCourbe.h"

#include "shared/ReglagesCalcul.h"
#include "shared/VariablesCommunes.h"
#include "socle/Nombres.h"

// The rows follow the indexes ParamètreTe to ParamètrePr; moving one would give a box another's
// caption and initial text.
const std::array<BoîteParamètreRégulation, NombreParamètresRégulation> BoîtesParamètresRégulation = {{
    {"Température extérieure corrigée Te (°C)  : ", "Températute extérieure, base de calcul des déperditions", "-11",
     true},
    {"Température ambiante normale Ta, pour Te (°C)  : ",
     "Température ambiante intérieure pour la température extérieure Te", "0", false},
    {"Température ambiante de non chauffage TaNch (°C)  : ",
     "Température extérieure provoquant l'arrêt automatique de chauffage", "18", true},
    {"Température ambiante de soutien Ts (°C)  : ",
     "Température ambiante minimale autorisée dans les locaux en abaissement", "15", true},
    {"Température de départ d'eau pour Te, To (°C)  : ", "Température de l'eau au départ du circuit pour Te ", "60",
     false},
    {"Température de retour d'eau pour Te, T (°C)  : ", "Température de l'eau au retour du circuit pour Te ", "45",
     false},
    {"Température maxi de départ d'eau chaude Tom (°C)  : ",
     "Température maxi de la chaudière pour la relance du chauffage normal", "80", true},
    {"Part de puissance maxi pour la relance (%)  : ", "Pourcentage de puissance réservé à la relance, (surpuissance)",
     "50", true},
}};

ParamètresRégulation::ParamètresRégulation()
{
    for (int i = 0; i < NombreParamètresRégulation; ++i)
        Textes[static_cast<std::size_t>(i)] = std::string(BoîtesParamètresRégulation[static_cast<std::size_t>(i)].texteInitial);
}

double ParamètresRégulation::Valeur(int boîte) const
{
    // An index outside the table reads as 0 rather than reaching past the array.
    if (boîte < 0 || boîte >= NombreParamètresRégulation) return 0;
    return LitRéglage(Textes[static_cast<std::size_t>(boîte)]);
}

void ActiveParamètresRégulation(ParamètresRégulation& p, const VariablesCommunes& v)
{
    // The other five boxes are left alone, so what was typed there survives each activation.
    p.Textes[ParamètreTo] = v.Réglages.TempératureDépart();
    p.Textes[ParamètreT] = FormatGénéral(v.TempératureRetourRéseau);
    p.Textes[ParamètreTa] = v.TempératureAmbianteCourbe;
}

std::optional<ParamètreRefusé> ParamètreHorsLimites(const ParamètresRégulation& p)
{
    for (int i = 0; i < NombreParamètresRégulation; ++i) {
        if (i == ParamètrePr) continue;
        // The water boxes have their own range: −11 is accepted for Te but refused for To.
        const bool eau = i == ParamètreTo || i == ParamètreT || i == ParamètreTom;
        const double mini = eau ? TempératureEauMini : TempératureAirMini;
        const double maxi = eau ? TempératureEauMaxi : TempératureAirMaxi;
        const double v = p.Valeur(i);
        // Both bounds are admitted. Written as a test of acceptance, it also refuses a NaN, for
        // which both comparisons are false.
        if (v >= mini && v <= maxi) continue;
        // The caption without its colon: "Température de retour d'eau pour Te, T (°C)".
        std::string nom(BoîtesParamètresRégulation[static_cast<std::size_t>(i)].légende);
        while (!nom.empty() && (nom.back() == ' ' || nom.back() == ':')) nom.pop_back();
        // Quotes the text as it stands in the box, not the number read from it, so "−75,5" keeps
        // its comma; the index returned tells the caller which box to correct.
        return ParamètreRefusé{i, "La valeur « " + p.Textes[static_cast<std::size_t>(i)] + " » de « " + nom +
                                      " » est hors des limites admises : de " + FormatGénéral(mini) + " à " +
                                      FormatGénéral(maxi) + " °C.\nCorrigez-la avant de valider."};
    }
    return std::nullopt;
}
