// The "Calcul divers" calculations on the radiator of the last element count: the room
// temperature it reaches at another supply or outdoor temperature, the flow a target room
// temperature needs, and the room temperature a chosen flow gives. All three solve one balance:
// the room loses G per kelvin to the outside, the radiator gives K per kelvin of its mean water
// temperature above the room, and the water carries c per kg/h and kelvin.
//
// A balance that has no answer (a zero denominator, a value that is not finite, no flow, an
// outlet above the supply) shows "Calcul hors limites." with the emission and the flow emptied.
#include "tessivar/EtatTessivar.h"
#include "tessivar/PrixTessivar.h"

#include <cmath>

namespace {

// Heat carried by 1 kg/h of water per kelvin (W·h/(kg·K)).
constexpr double c = 1.16335885;

// The room and the radiator of the last element count.
struct Coefficients {
    double G = 0;  // heat loss of the room per kelvin (W/K), at the outdoor temperature of `TextTex`
    double K = 0;  // output of the radiator per kelvin (W/K)
    bool valides = false;
};

Coefficients CoefficientsDe(const ConditionsDimensionnement& d, double Tex)
{
    Coefficients k;
    const double écartPièce = d.TaRetenue - Tex;
    const double écartRadiateur = (d.TRetenue + d.ToRetenue) / 2 - d.TaRetenue;
    if (écartPièce == 0 || écartRadiateur == 0) return k;
    k.G = d.PertesChaleurRetenues / écartPièce;
    k.K = d.PertesChaleurRetenues / écartRadiateur;
    k.valides = std::isfinite(k.G) && std::isfinite(k.K) && k.G != 0 && k.K != 0;
    return k;
}

// The mean logarithmic difference of water at `to` in and `t` out in a room at `ta`; nothing
// when it is not defined.
std::optional<double> ÉcartLogarithmique(double to, double t, double ta)
{
    if (t == ta) return std::nullopt;
    const double rapport = (to - ta) / (t - ta);
    if (!(rapport > 0) || rapport == 1 || !std::isfinite(rapport)) return std::nullopt;
    const double écart = (to - t) / std::log(rapport);
    if (!std::isfinite(écart)) return std::nullopt;
    return écart;
}

bool Fini(std::initializer_list<double> valeurs)
{
    for (double v : valeurs)
        if (!std::isfinite(v)) return false;
    return true;
}

const std::vector<Visibilité> DispositionCalculDivers = {
    {ContrôleTessivar::Label2_0, true},   {ContrôleTessivar::Label2_6, true},  {ContrôleTessivar::TextTex, true},
    {ContrôleTessivar::Option1_0, true},  {ContrôleTessivar::Label2_5, false}, {ContrôleTessivar::TextChute, false},
    {ContrôleTessivar::Option3_0, false}, {ContrôleTessivar::Option3_1, false}, {ContrôleTessivar::Option4_1, false},
};

}  // namespace

void ÉtatTessivar::HorsLimites(bool garderTextTa)
{
    Text2 = std::string(TexteHorsLimites);
    TextEmission.clear();
    TextDébit.clear();
    TextT.clear();
    if (!garderTextTa) TextTa.clear();
    CelluleDeltaT.clear();
    CalculEnCours = false;
}

void ÉtatTessivar::RéussiteCalculDivers()
{
    // No "Calcul hors limites." of an earlier run stays above these results.
    Text2 = MessageDimensionnement;
    CalculEnCours = false;
}

bool ÉtatTessivar::OuvertureCalculDivers(bool montreSondrivel, bool optionsRésultats)
{
    CalculEnCours = true;
    AppliqueDisposition({{ContrôleTessivar::Picture3, false},
                         {ContrôleTessivar::Frame1, true},
                         {ContrôleTessivar::Frame2, true},
                         {ContrôleTessivar::Text2, true},
                         {ContrôleTessivar::Picture2, true}});
    if (montreSondrivel) Montre(ContrôleTessivar::Command1_0, true);
    if (Text1[0].empty() || Text1[6].empty()) return false;
    if (ListeTaillesFaite == 0) {
        RechercheModèle(Text1[6]);
        ListeTailles();
    }
    AppliqueDisposition(DispositionCalculDivers);
    PanneauActif = false;
    if (optionsRésultats)
        AppliqueDisposition({{ContrôleTessivar::Option5_0, true},
                             {ContrôleTessivar::Option5_2, true},
                             {ContrôleTessivar::Option5_1, false}});
    TextT = TexteBoîte(LitNombre(TextTo) - LitNombre(TextChute), "##0.0");
    Label2_7 = "Sondrivel / " + TextTex + " : ";
    return true;
}

void ÉtatTessivar::ListeTailles()
{
    Combo5.clear();
    Combo5Index = -1;
    const std::vector<PaireListe> paires = PairesTessivar(Modèle.PrixElément);
    if (paires.size() == 1) {
        Combo5.push_back(FormatGénéral(Modèle.NbMaxi));
    } else {
        int retenue = -1;
        for (const PaireListe& paire : paires) {
            Combo5.push_back(paire.nombre + " - " + Combo1);
            if (Combo5.back() == RadiateurRetenu && retenue < 0) retenue = static_cast<int>(Combo5.size()) - 1;
            ++AjoutsEnCours;
        }
        // The selection made here raises the list's click, which the count of additions silences.
        if (!Combo5.empty()) {
            Combo5Index = retenue >= 0 ? retenue : 0;
            Montre(ContrôleTessivar::Combo5, true);
            Montre(ContrôleTessivar::TextRadiateur, false);
        }
    }
    AjoutsEnCours = 0;
    ListeTaillesFaite = 1;
}

void ÉtatTessivar::CalculTa()
{
    if (Conditions.PertesChaleurRetenues == 0) {
        MessageCritique(MessageNbElémentsAbord);
        SélectionneOption2(0);
        return;
    }
    if (!OuvertureCalculDivers(true, true)) {
        CalculEnCours = false;
        return;
    }
    const ConditionsDimensionnement& d = Conditions;
    const double To = LitNombre(TextTo);
    const double Tex = LitNombre(TextTex);
    const Coefficients k = CoefficientsDe(d, Tex);
    const double flux = 2 * c * d.DébitRetenu;
    if (!k.valides || flux == 0) {
        return HorsLimites();
    }
    const double A = 1 / (k.G * (1 / k.K + 1 / flux));
    const double rapportEau = k.K / flux;
    double Ta = Tex / (1 + A) + To / (1 + 1 / A);
    double T = To * (1 - rapportEau) / (1 + rapportEau) + Ta * 2 * rapportEau / (1 + rapportEau);
    double E = c * d.DébitRetenu * (To - T);
    if (A == 0 || 1 + A == 0 || 1 + rapportEau == 0 || !Fini({A, Ta, T, E})) {
        return HorsLimites();
    }
    // At the design supply temperature the design itself is shown.
    if (To == d.ToRetenue) {
        Ta = d.TaRetenue;
        T = d.TRetenue;
        E = d.PertesChaleurRetenues;
    }
    const std::string texteTa = TexteBoîte(Ta, "##0.0");
    const std::optional<double> écart = ÉcartLogarithmique(To, T, LitNombre(texteTa));
    if (T > To || !écart) {
        return HorsLimites();
    }
    TextEmission = Format(E, "######");
    TextTa = texteTa;
    TextChute = TexteBoîte(To - T, "###0.0");
    TextT = TexteBoîte(T, "###0.0");
    CelluleDeltaT = std::string(CaractèreDelta) + "T = " + TexteBoîte(*écart, "#0.0") + " K";
    // The flow this calculation works with, that of the count, in place of any flow chosen before.
    TextDébit = TexteBoîte(d.DébitRetenu, "##,###,##0.0");
    RéussiteCalculDivers();
}

void ÉtatTessivar::CalculDébit()
{
    if (!OuvertureCalculDivers(false, false)) {
        CalculEnCours = false;
        return;
    }
    const ConditionsDimensionnement& d = Conditions;
    const double Tat = LitNombre(TextTa);
    const double Tex = LitNombre(TextTex);
    const double To = LitNombre(TextTo);
    const Coefficients k = CoefficientsDe(d, Tex);
    const double R = (Tat - Tex) / (d.ToRetenue - Tat);
    if (!k.valides || d.ToRetenue == Tat || R == 0) {
        return HorsLimites(true);
    }
    const double q = k.G * k.K / (2 * c * (k.K / R - k.G));
    // No flow, or none that a radiator can take: the target is out of the radiator's reach.
    if (!std::isfinite(q) || q <= 0) {
        return HorsLimites(true);
    }
    const double T = To - k.G * (Tat - Tex) / (1.163 * q);
    const std::optional<double> écart = ÉcartLogarithmique(To, T, Tat);
    if (!std::isfinite(T) || T < Tat || T > To || !écart) {
        return HorsLimites(true);
    }
    TextDébit = TexteBoîte(q, "####0");
    TextT = TexteBoîte(T, "###0.0");
    TextEmission = Format(1.163 * q * (To - T), "#####");
    CelluleDeltaT = std::string(CaractèreDelta) + "T = " + TexteBoîte(*écart, "#0.0") + " K";
    TextChute = TexteBoîte(To - T, "###0.0");
    RéussiteCalculDivers();
}

void ÉtatTessivar::CalculTo()
{
    if (!OuvertureCalculDivers(false, true)) {
        CalculEnCours = false;
        return;
    }
    const ConditionsDimensionnement& d = Conditions;
    const double q = LitNombre(TextDébit);
    const double To = LitNombre(TextTo);
    const double Tex = LitNombre(TextTex);
    const Coefficients k = CoefficientsDe(d, Tex);
    if (!k.valides || !std::isfinite(q) || q <= 0) {
        return HorsLimites();
    }
    const double A = k.K / (k.G + k.G * k.K / (2 * c * q));
    // The room temperature by steps of 0.1 K from the outdoor one, until the room's excess over
    // the outside reaches A times the supply's excess over the room. It must stay below the
    // supply temperature: there the ratio is infinite, beyond it meaningless.
    double Ta = Tex;
    double R = 0;
    while (R < A) {
        Ta += 0.1;
        if (Ta >= To) {
            return HorsLimites();
        }
        R = (Ta - Tex) / (To - Ta);
    }
    const double rapportEau = k.K / (2 * c * q);
    const double T = To * (1 - rapportEau) / (1 + rapportEau) + Ta * 2 * rapportEau / (1 + rapportEau);
    const std::optional<double> écart = ÉcartLogarithmique(To, T, Ta);
    if (!std::isfinite(T) || Ta > T || T > To || !écart) {
        return HorsLimites();
    }
    TextT = TexteBoîte(T, "###0.0");
    TextChute = TexteBoîte(To - T, "###0.0");
    CelluleDeltaT = std::string(CaractèreDelta) + "T = " + TexteBoîte(*écart, "#0.0") + " K";
    TextEmission = Format((To - LitNombre(TextT)) * LitNombre(TextDébit) * c, "######");
    TextTa = TexteBoîte(Ta, "##0.0");
    RéussiteCalculDivers();
}
