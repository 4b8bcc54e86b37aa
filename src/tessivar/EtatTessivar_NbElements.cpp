// The number of elements of the chosen model for a room's heat loss: the model lookup, the raw
// and the manufactured count, the outlet temperature that count really gives, the flow, the
// emission, and the radiator's dimensions, price, water content and weight.
#include "tessivar/EtatTessivar.h"
#include "tessivar/PrixTessivar.h"

#include "socle/Nombres.h"

#include <cmath>

namespace {

constexpr std::string_view CRLF = "\r\n";

const std::vector<Visibilité> DispositionNbEléments = {
    {ContrôleTessivar::Picture3, false},     {ContrôleTessivar::Frame1, true},
    {ContrôleTessivar::Frame2, true},        {ContrôleTessivar::Text2, true},
    {ContrôleTessivar::Picture2, true},      {ContrôleTessivar::Command1_0, true},
    {ContrôleTessivar::Combo5, false},       {ContrôleTessivar::TextRadiateur, true},
    {ContrôleTessivar::Label2_0, false},     {ContrôleTessivar::TextTex, false},
    {ContrôleTessivar::Label2_5, true},      {ContrôleTessivar::Label2_6, true},
    {ContrôleTessivar::TextChute, true},     {ContrôleTessivar::Option1_0, false},
    {ContrôleTessivar::Option3_0, true},     {ContrôleTessivar::Option3_1, true},
    {ContrôleTessivar::Option4_1, true},     {ContrôleTessivar::Option5_0, false},
    {ContrôleTessivar::Option5_1, false},    {ContrôleTessivar::Option5_2, false},
};

std::string TempératureTropBasse()
{
    return std::string("Température d'entrée trop basse.") + std::string(CRLF) +
           "     - Augmenter la température d'entrée ;" + std::string(CRLF) +
           "     - Modifier le radiateur sélectionné.";
}

std::string PertesTropImportantes()
{
    return std::string("Pertes de chaleur trop importantes pour être couvertes par le modèle de radiateur "
                       "sélectionné.") +
           std::string(CRLF) +
           "     - Diminuer les pertes de chaleur dans la fenêtre correspondante, (Local. thermique théorique) ;" +
           std::string(CRLF) +
           "     - Modifier le radiateur sélectionné, (nb d'éléments ou modèle si le nb d'éléments est supérieur à "
           "celui disponible).";
}

// The mean logarithmic temperature difference of a radiator fed at `to`, leaving at `t`, in a
// room at `ta`.
double ÉcartLogarithmique(double to, double t, double ta) { return (to - t) / std::log((to - ta) / (t - ta)); }

}  // namespace

std::string NombreBrut(double rapport, double nbMini)
{
    std::string N = Format(rapport, "###");
    if (LitNombre(N) < nbMini) N = FormatGénéral(nbMini);
    return N;
}

std::string NombreFabriqué(std::string N, std::string_view prixElément)
{
    // From the second pair of the list, the first count that reaches 98 % of N. A list whose
    // counts all stay below keeps N (its price is then missing from the list, as the price says).
    const std::vector<PaireListe> paires = PairesTessivar(prixElément);
    if (paires.size() <= 1 || PaireDuCompte(paires, N) != nullptr) return N;
    const double n = LitNombre(N);
    for (std::size_t k = 1; k < paires.size(); ++k)
        if (LitNombre(paires[k].nombre) >= 0.98 * n) return paires[k].nombre;
    return N;
}

void ÉtatTessivar::RechercheModèle(std::string_view nomModèle)
{
    const auto champ = [this](std::size_t k) -> const std::string& {
        static const std::string vide;
        return k < FlexGridRadiateurs.size() ? FlexGridRadiateurs[k] : vide;
    };
    Modèle.LongueurElément = LitNombre(champ(2));
    Modèle.LongueurFixe = LitNombre(champ(3));
    Modèle.DeltaTRéférence = LitNombre(champ(4));
    Modèle.DateTarif = champ(5);
    // Complete blocks only: a catalogue cut short in its last model offers no model there.
    for (std::size_t i = 6; i + NbCellulesModèle <= FlexGridRadiateurs.size(); i += NbCellulesModèle) {
        if (champ(i) != nomModèle) continue;
        Modèle.Hauteur = LitNombre(champ(i + 1));
        Modèle.Epaisseur = LitNombre(champ(i + 2));
        Modèle.EmissionRéférence = LitNombre(champ(i + 3));
        Modèle.Exposant = LitNombre(champ(i + 4));
        Modèle.Capacité = LitNombre(champ(i + 5));
        Modèle.NbMaxi = LitNombre(champ(i + 6));
        Modèle.NbMini = LitNombre(champ(i + 7));
        Modèle.PasFabrication = champ(i + 8);
        Modèle.PrixElément = champ(i + 9);
        Modèle.PrixPartieFixe = champ(i + 10);
        Modèle.Surface = champ(i + 11);
        Modèle.Poids = champ(i + 12);
        Modèle.CoefficientKV = champ(i + 13);
        Modèle.Disponibilité = champ(i + 14);
        break;
    }
}

void ÉtatTessivar::CalculNbEléments()
{
    AppliqueDisposition(DispositionNbEléments);
    ListeTaillesFaite = 0;
    PanneauActif = true;

    if (ChargementCatalogue) return;
    // A count that cannot be made leaves no result of an earlier one on screen: the boxes are
    // emptied and the message area says why (nothing when an input is missing).
    const auto échec = [this](std::string message) {
        Text2 = std::move(message);
        TextT.clear();
        TextTa.clear();
        TextEmission.clear();
        TextDébit.clear();
        TextRadiateur = "Radiateur";
        CelluleDeltaT.clear();
    };
    const double Φ = LitNombre(TextDéper);
    if (Φ <= 0) return échec({});
    if (Combo2.empty() || Combo1.empty()) return échec({});
    const double Ta = LitNombre(TextTaCalcul);
    if (Ta == 0) return échec({});
    const double To = LitNombre(TextTo);
    if (To == 0) return échec({});
    double T = To - LitNombre(TextChute);
    // Water that leaves at 0 °C or below: the inlet temperature is too low for this drop.
    if (T <= 0) return échec(TempératureTropBasse());

    RechercheModèle(Combo1);
    const CaractéristiquesModèle& m = Modèle;
    // A model without its reference values cannot be sized; as read they would divide by zero.
    if (!(m.DeltaTRéférence > 0) || !(m.EmissionRéférence > 0) || !(m.Exposant > 0))
        return échec(std::string(TexteCatalogueIncomplet));

    if (T <= Ta) return échec(TempératureTropBasse());

    const double écart = ÉcartLogarithmique(To, T, Ta);
    const double émissionElément = m.EmissionRéférence * std::pow(écart / m.DeltaTRéférence, m.Exposant);
    std::string N = NombreBrut(Φ / émissionElément, m.NbMini);
    if (LitNombre(N) > m.NbMaxi) return échec(PertesTropImportantes());
    N = NombreFabriqué(N, m.PrixElément);
    const double nombre = LitNombre(N);

    // The outlet temperature this count gives, by steps of 0.1 K from the room temperature. The
    // search stops short of the supply temperature: beyond it the difference turns meaningless.
    const double écartRequis = m.DeltaTRéférence * std::pow(Φ / nombre / m.EmissionRéférence, 1.0 / m.Exposant);
    T = Ta + 0.1;
    while (!(ÉcartLogarithmique(To, T, Ta) >= écartRequis)) {
        T += 0.1;
        if (To - T < 0.05 || !std::isfinite(écartRequis)) return échec(TempératureTropBasse());
    }

    TextRadiateur = N + " - " + Combo1;
    Text2 = "Radiateur :  L = " + TexteRégional(nombre * m.LongueurElément + m.LongueurFixe, "###,##0.000") + " m" +
            " ; H = " + TexteRégional(m.Hauteur, "###,##0.000") + " m" + " ; e = " +
            TexteRégional(m.Epaisseur, "###,##0.000") + " m.";

    TextT = TexteBoîte(T, "###,##0.0");
    const double q = 0.8598 * Φ / (To - T);
    TextDébit = TexteBoîte(q, "##,###,##0.0");
    TextEmission = FormatInvariant(1.163 * q * (To - T));
    TextTa = FormatInvariant(Ta);

    if (const std::optional<double> prix = PrixCatalogue(m.PrixElément, m.PrixPartieFixe, N,
                                                         [this] { MessageCritique(MessageAbsentDuTarif); }))
        Text2 += " Prix catalogue (" + m.DateTarif + ") = " + TexteRégional(*prix, "###,##0.00") + " € HT." +
                 std::string(CRLF);

    const double capacité = m.Capacité * nombre;
    Text2 += "Capacité = " + TexteRégional(capacité, "##,##0.00") +
             (LitNombre(TexteBoîte(capacité, "##,##0.00")) > 1.99 ? " litres ;" : " litre ;");
    Text2 += " Poids = " + TexteRégional(LitNombre(m.Poids) * nombre, "##,##0.00") + " kg ;" + std::string(CRLF) +
             "Sélectionner le calcul à effectuer.";
    CelluleDeltaT = std::string(CaractèreDelta) + "T = " + TexteRégional(écartRequis, "#0.0") + " K";

    RadiateurRetenu = TextRadiateur;
    MessageDimensionnement = Text2;
    Conditions.ToRetenue = LitNombre(TextTo);
    Conditions.TRetenue = LitNombre(TextT);
    Conditions.TaRetenue = LitNombre(TextTaCalcul);
    Conditions.PertesChaleurRetenues = LitNombre(TextDéper);
    Conditions.DébitRetenu = LitNombre(TextDébit);
}
