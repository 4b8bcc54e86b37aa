#include "browser/CourbeRegulation.h"

#include "radiators/FeuilleRadiateurs.h"
#include "shared/FichierCatalogue.h"
#include "shared/VuesCatalogue.h"
#include "socle/ChampsFichier.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <cmath>
#include <limits>

namespace {

// The model name of a Modèle cell: from the second character after its first "-" (the "-" and the
// blank after it skipped), or from its second character when it has no "-".
std::string NomDuModèle(std::string_view modèle)
{
    const std::size_t tiret = modèle.find('-');
    std::size_t début = tiret == std::string_view::npos ? 1 : tiret + 2;
    // Characters, not bytes.
    if (tiret == std::string_view::npos && !modèle.empty())
        while (début < modèle.size() && (static_cast<unsigned char>(modèle[début]) & 0xC0) == 0x80) ++début;
    if (tiret != std::string_view::npos && tiret + 1 < modèle.size())
        while (début < modèle.size() && (static_cast<unsigned char>(modèle[début]) & 0xC0) == 0x80) ++début;
    return début < modèle.size() ? std::string(modèle.substr(début)) : std::string();
}

// A number of the sheet: its no-break spaces removed, then the number at its start.
double NombreFeuille(std::string_view texte) { return LitNombre(SansAucunBlanc(texte)); }

bool Fini(double x) { return std::isfinite(x); }

// The mean logarithmic temperature difference of water from `entrée` to `sortie` in a room at
// `ambiante`.
double ÉcartLogarithmique(double entrée, double sortie, double ambiante)
{
    return (entrée - sortie) / std::log((entrée - ambiante) / (sortie - ambiante));
}

// A legend value with its mask, left out when it cannot be computed.
std::optional<std::string> Ligne(std::string_view libellé, double valeur, std::string_view masque,
                                 std::string_view unité = {})
{
    if (!Fini(valeur)) return std::nullopt;
    return std::string(libellé) + Format(valeur, masque) + std::string(unité);
}

}  // namespace

bool ÉtendueCourbe(double te, double taNch) { return taNch > te && taNch - te <= ÉtendueCourbeMaxi; }

std::optional<double> ExposantsCatalogues::Exposant(const std::string& marque, const std::string& série,
                                                     const std::string& type)
{
    auto [entrée, nouveau] = lus_.try_emplace({marque, série});
    if (nouveau) {
        std::filesystem::path chemin;
        std::vector<std::string> champs;
        if (CheminFichierCatalogue(dossier_, TypeCatalogue::Radiateurs, marque, série, chemin) &&
            LitFichierCatalogue(chemin, champs)) {
            std::map<std::string, double> exposants;
            // In file order, so the last model of a type wins.
            for (const ModèleRadiateur& m : VueCatalogueRadiateurs(champs).Modèles) exposants[m.Type] = LitNombre(m.Exposant);
            entrée->second = std::move(exposants);
        }
    }
    if (!entrée->second) return std::nullopt;
    const auto modèle = entrée->second->find(type);
    return modèle == entrée->second->end() ? 0.0 : modèle->second;
}

std::optional<std::vector<RadiateurCourbe>> RadiateursDeLaFeuille(const Grille& feuille, ExposantsCatalogues& exposants)
{
    std::vector<RadiateurCourbe> radiateurs;
    const std::string_view titre = TitreLigne(DécalageRadiateur);
    const int dernière = std::min(DernièreColonneRadiateur, feuille.Cols() - 1);
    for (int r = 1; r <= feuille.Rows() - 1; ++r) {
        if (feuille.TexteVue(r, 1) != titre) continue;
        for (int c = PremièreColonneRadiateur; c <= dernière; ++c) {
            if (CelluleVide(feuille.TexteVue(r, c)) || CelluleVide(feuille.TexteVue(r + 1, c)) ||
                CelluleVide(feuille.TexteVue(r + 2, c)))
                continue;
            if (static_cast<int>(radiateurs.size()) >= RadiateursCourbeMaxi) return std::nullopt;
            RadiateurCourbe k;
            const auto valeur = [&](int décalage) { return NombreFeuille(feuille.TexteVue(r + décalage, c)); };
            k.Ta = valeur(-1);
            k.P = valeur(-2) - valeur(-3);
            k.To = valeur(3);
            k.T = valeur(4);
            k.Q = valeur(5);
            const std::optional<double> n = exposants.Exposant(std::string(SansBlancs(feuille.TexteVue(r, c))),
                                                               std::string(SansBlancs(feuille.TexteVue(r + 1, c))),
                                                               NomDuModèle(feuille.TexteVue(r + 2, c)));
            if (!n) return std::nullopt;
            k.n = *n;
            radiateurs.push_back(k);
        }
    }
    return radiateurs;
}

RésultatCourbe CalculeCourbe(const std::vector<RadiateurCourbe>& radiateurs, const ParamètresRégulation& p)
{
    RésultatCourbe résultat;
    if (radiateurs.empty()) return résultat;

    // The reference figures: the highest room temperature, the radiator of the largest exponent
    // (the first of equal ones), the smallest exponent below 5.
    double tRef = 0, nMax = 0, nMin = 5;
    const RadiateurCourbe* référence = nullptr;
    for (const RadiateurCourbe& k : radiateurs) {
        résultat.SommeP += k.P;
        if (k.Ta > tRef) tRef = k.Ta;
        if (k.n > nMax) {
            nMax = k.n;
            référence = &k;
        }
        if (k.n < nMin) nMin = k.n;
    }
    const double te = p.Valeur(ParamètreTe), taNch = p.Valeur(ParamètreTaNch), ts = p.Valeur(ParamètreTs);
    const double to = p.Valeur(ParamètreTo), t = p.Valeur(ParamètreT), tom = p.Valeur(ParamètreTom);
    const double pr = p.Valeur(ParamètrePr);
    if (!ÉtendueCourbe(te, taNch)) {
        résultat.issue = IssueCourbe::SansÉtendue;
        return résultat;
    }
    résultat.issue = IssueCourbe::Erreur;
    // No exponent above 0: no reference radiator, nothing can be computed.
    if (référence == nullptr) return résultat;

    const double a = (tRef - taNch) / (taNch - te);
    const double tRetourRéf = référence->T < tRef ? tRef + 0.1 : référence->T;
    const double écartBase = ÉcartLogarithmique(to, t, tRef);
    const double écartRéf = ÉcartLogarithmique(référence->To, tRetourRéf, tRef);
    const double pBase = référence->P * std::pow(écartRéf / écartBase, nMax);
    const double débit = 0.8598 * pBase / (to - t);
    if (!Fini(a) || !Fini(écartBase) || !Fini(pBase) || !Fini(débit)) return résultat;

    const double étendue = taNch - te;
    résultat.Étendue = étendue;
    double correction = 0;
    for (int i = 0; i <= étendue; ++i) {
        PointCourbe point;
        point.Tex = te + i;
        const double tAmb = tRef - a * i;
        const double charge = (tAmb - point.Tex) * pBase / (tRef - te);
        const double écart = charge > 0 ? écartBase * std::pow(10, std::log10(charge / pBase) / nMax) : 0;
        const double chute = 0.8598 * charge / débit;
        const double brute = tAmb + écart + chute / 2;
        if (i == 0) correction = to - brute;
        point.Départ = brute + (tAmb - point.Tex) * correction / (tRef - te);
        point.Retour = point.Départ - chute;
        point.calculé = Fini(point.Départ) && Fini(point.Retour);
        // Until the first segment is drawn, a value that cannot be computed stops the curve.
        if (i <= 1 && !point.calculé) {
            résultat.points.clear();
            return résultat;
        }
        if (i == 0) {
            point.Départ = to;
            point.Retour = t;
        }
        résultat.points.push_back(point);
    }
    résultat.issue = IssueCourbe::Calculée;

    // The boost after a set-back period: each radiator supplied at Tom in a room at Ts, returning
    // at Ts + m, m growing while the water's drop leaves the return below the supply.
    // Within the parameters dialog's bounds the loop takes fewer than ÉtapesRelanceMaxi steps;
    // values beyond them (the curve is drawn while a box is being typed) give no boost figure
    // rather than a loop of Tom − Ts steps.
    bool relanceBornée = true;
    for (const RadiateurCourbe& k : radiateurs) {
        double m = 1, chute = 0, rapport = 0;
        bool calculé = false;
        int étapes = 0;
        while (ts + m < tom - chute) {
            if (++étapes > ÉtapesRelanceMaxi) {
                relanceBornée = false;
                break;
            }
            const double écartRelance = (tom - ts - m) / std::log((tom - ts) / m);
            const double écartRadiateur = ÉcartLogarithmique(k.To, k.T, k.Ta);
            rapport = std::pow(écartRelance / écartRadiateur, k.n);
            chute = 0.86 * k.P * rapport / k.Q;
            calculé = true;
            m += 1;
            if (!Fini(chute)) break;
        }
        const double relance = k.P * rapport;
        if (calculé && Fini(relance)) résultat.SommeRelance += relance;
    }
    if (!relanceBornée) résultat.SommeRelance = std::numeric_limits<double>::quiet_NaN();
    résultat.Retenue = pr * résultat.SommeRelance / 100;

    résultat.légende = {
        Ligne("Température ambiante de référence : ", tRef, "###", "°C"),
        Ligne("Température de soutien : ", ts, "###", "°C"),
        Ligne("Puissance des radiateurs : ", résultat.SommeP / 1000, "####.#", " kW"),
        Ligne("Puissance maxi de relance : ", résultat.SommeRelance / 1000, "####.#", " kW"),
        Ligne("Puissance retenue de relance : ", résultat.Retenue / 1000, "####.#", " kW"),
        Ligne("Exposant radiateur (m), maxi : ", nMax, "###.00"),
        Ligne("Exposant radiateur (m), mini : ", nMin, "###.00"),
        Ligne("Température maxi de chaudière : ", tom, "###", "°C"),
        Ligne("Pente de régulation : ", (to - tRef) / (taNch - te), "#0.00"),
    };
    return résultat;
}

RésultatCourbe CourbeRégulation(const Grille& feuille, const ParamètresRégulation& p, ExposantsCatalogues& exposants)
{
    const std::optional<std::vector<RadiateurCourbe>> radiateurs = RadiateursDeLaFeuille(feuille, exposants);
    if (!radiateurs) {
        RésultatCourbe erreur;
        erreur.issue = IssueCourbe::Erreur;
        return erreur;
    }
    return CalculeCourbe(*radiateurs, p);
}
