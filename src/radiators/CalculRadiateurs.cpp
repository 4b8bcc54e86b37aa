#include "radiators/CalculRadiateurs.h"

#include "radiators/FeuilleRadiateurs.h"
#include "shared/ChampsCellule.h"
#include "shared/ListeTarif.h"
#include "shared/ReglagesCalcul.h"
#include "shared/VuesCatalogue.h"
#include "socle/Nombres.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The figures of the chosen model the sizing uses, read from the catalogue buffer.
struct ModèleChoisi {
    double longueurÉlément = 0, longueurFixe = 0, δnom = 0;
    double hauteur = 0, épaisseur = 0, pnom = 0, exposant = 0;
    int nMaxi = 0, nMini = 0, pas = 0;
    std::string prix;
};

enum class LectureModèle { Trouvé, Absent, SansHauteur };

// The model whose Type field (at a model's start only) equals the Modèle text, blanks removed on
// both sides; a later one replaces an earlier one.
LectureModèle LitModèle(const Grille& tampon, const std::string& type, ModèleChoisi& m)
{
    std::vector<std::string> champs;
    champs.reserve(static_cast<std::size_t>(tampon.Rows()));
    for (int k = 0; k < tampon.Rows(); ++k) champs.emplace_back(tampon.TexteVue(k, 0));
    const FichierCatalogueRadiateurs vue = VueCatalogueRadiateurs(champs);
    const ModèleRadiateur* trouvé = nullptr;
    for (const ModèleRadiateur& modèle : vue.Modèles)
        if (SansAucunBlanc(modèle.Type) == type) trouvé = &modèle;
    if (trouvé == nullptr) return LectureModèle::Absent;
    if (CelluleVide(trouvé->Hauteur)) return LectureModèle::SansHauteur;
    const auto entier = [](const std::string& texte) {
        const double n = LitNombre(texte);
        return std::abs(n) < 32768 ? static_cast<int>(n) : 0;
    };
    m.longueurÉlément = LitNombre(vue.LongueurÉlément);
    m.longueurFixe = LitNombre(vue.LongueurFixe);
    m.δnom = LitNombre(vue.DeltaTRéférence);
    m.hauteur = LitNombre(trouvé->Hauteur);
    m.épaisseur = LitNombre(trouvé->Epaisseur);
    m.pnom = LitNombre(trouvé->ÉmissionRéf);
    m.exposant = LitNombre(trouvé->Exposant);
    m.nMaxi = entier(trouvé->NbMaxiÉléments);
    m.nMini = entier(trouvé->NbMiniÉléments);
    m.pas = entier(trouvé->PasFabrication);
    m.prix = trouvé->PrixÉléments;
    return LectureModèle::Trouvé;
}

// The sold counts of a price list of several pairs, in list order; none for a list that sells
// every count.
std::vector<int> NombresVendus(std::string_view liste)
{
    const std::vector<PaireListe> paires = PairesListe(liste);
    std::vector<int> nombres;
    if (paires.size() < 2) return nombres;
    for (const PaireListe& p : paires) {
        const double n = LitNombre(p.nombre);
        if (n == std::floor(n) && std::abs(n) < 32768) nombres.push_back(static_cast<int>(n));
    }
    return nombres;
}

// The outlet temperature at which `nombre` elements give `besoin`, the mean water temperature
// being the mean of supply and outlet.
double TempératureSortie(const ModèleChoisi& m, double besoin, int nombre, double ta, double to)
{
    const double parÉlément = besoin / nombre;
    const double écart = m.δnom / std::pow(m.pnom / parÉlément, 1 / m.exposant);
    return 2 * (ta + écart) - to;
}

std::string TexteTaille(std::string_view début, const ModèleChoisi& m, int nombre)
{
    return std::string(début) + Format(m.longueurFixe + m.longueurÉlément * nombre, "###,##0.000") + " m ; H = " +
           Format(m.hauteur, "###,##0.000") + " m ; e = " + Format(m.épaisseur, "###,##0.000") + " m.";
}

class Dimensionnement {
public:
    explicit Dimensionnement(ContexteRadiateurs& r) : r_(r), v_(r.v()), f_(r.Feuille()) {}

    IssueDimensionnement Lance()
    {
        r_.fenêtre.CalculImpossibleÀRappeler = false;
        r_.Récapitulation().Clear();
        for (int passe = 0;; ++passe) {
            bool encore = false;
            const IssueDimensionnement issue = Passe(passe, encore);
            if (!encore) return issue;
        }
    }

private:
    ContexteRadiateurs& r_;
    VariablesCommunes& v_;
    Grille& f_;
    int L_ = 0;  // the table's base row
    int c_ = 0;

    std::string Cellule(int décalage) const { return f_.TextMatrix(L_ + décalage, c_); }
    IssueDimensionnement Arrêt(int décalage)
    {
        f_.SetRow(L_ + décalage);
        return IssueDimensionnement::Interrompu;
    }
    IssueDimensionnement Problème()
    {
        r_.fenêtres().FeuillePremierPlan(false);
        r_.dialogues().MsgBox(std::string(MessageProblèmeCalcul), BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane.");
        return IssueDimensionnement::ProblèmeCalcul;
    }
    IssueDimensionnement Impossible()
    {
        r_.fenêtres().FeuillePremierPlan(false);
        r_.fenêtre.TextAide = std::string(TexteCalculImpossible);
        r_.fenêtre.CalculImpossibleÀRappeler = true;
        EffaceValeursCalculées();
        return IssueDimensionnement::Impossible;
    }
    // A radiator that could not be sized shows none of the values computed for the radiator
    // chosen before it in its column.
    void EffaceValeursCalculées()
    {
        for (const int décalage : {DécalageT, DécalageDébit, DécalageEquilibrage, DécalageKV})
            f_.SetTextMatrix(L_ + décalage, c_, "");
    }

    // One pass of the sizing, with the drop reduced by 2 °C a pass before it; `encore` when the
    // engineer accepted a further pass.
    IssueDimensionnement Passe(int passe, bool& encore)
    {
        // The Modèle row of the current cell's table: never a row of a neighbouring table.
        c_ = f_.Col();
        L_ = LigneDuTableau(f_.Row(), 0);
        if (c_ < PremièreColonneRadiateur || c_ > DernièreColonneRadiateur || f_.Row() < 0 || L_ + DécalageDébit >= f_.Rows())
            return IssueDimensionnement::Interrompu;
        f_.SetRow(L_ + DécalageModèle);

        const double besoin = LitNombre(Cellule(DécalagePertes)) - LitNombre(Cellule(DécalageApports));
        const double ta = LitNombre(Cellule(DécalageTa));
        const double to = LitNombre(Cellule(DécalageTo));
        const double chute = LitRéglage(v_.Réglages.Chute());
        if (CelluleVide(Cellule(DécalageTa))) return Arrêt(DécalageTa);
        if (CelluleVide(Cellule(DécalageTo))) return Arrêt(DécalageTo);
        if (besoin <= 0) return Problème();
        double t = to - (chute - 2 * passe);
        if (to == t) return Arrêt(DécalageTo);
        if (t < ta) t = ta + 0.1;

        ModèleChoisi m;
        switch (LitModèle(r_.Catalogue(), SansAucunBlanc(Cellule(DécalageModèle)), m)) {
        case LectureModèle::SansHauteur: return IssueDimensionnement::Interrompu;
        case LectureModèle::Absent: return Problème();
        case LectureModèle::Trouvé: break;
        }
        // Figures that give no emission law: the formulas would size anything at all.
        if (!(m.δnom > 0) || !(m.pnom > 0) || !(m.exposant > 0)) return Problème();

        // The count that gives the need with the water cooling from To to T.
        const double δlm = (to - t) / std::log((to - ta) / (t - ta));
        const double parÉlément = m.pnom * std::pow(δlm / m.δnom, m.exposant);
        const double rapport = besoin / parÉlément / m.pas;
        if (!std::isfinite(δlm) || δlm <= 0 || !std::isfinite(rapport) || m.pas <= 0) return Problème();
        const std::optional<int> arrondi = NombreÉlémentsArrondi(rapport, m.pas);
        if (!arrondi) return Problème();
        int nombre = std::max(*arrondi, m.nMini);
        if (nombre > m.nMaxi) {
            r_.fenêtre.TextAide = "Nb d'éléments nécessaires : " + std::to_string(nombre) +
                                  ", supérieure au maximun disponible :" + std::to_string(m.nMaxi) + ".";
            // Offer the same sizing with the drop reduced by 2 °C more, while it stays above 5 °C.
            const double réduite = chute - 2 * (passe + 1);
            if (réduite <= 5) return Impossible();
            r_.fenêtres().FeuillePremierPlan(false);
            const RéponseMessage réponse = r_.dialogues().MsgBox(
                "Recalcul en réduisant la chute de température dans le radiateur, (" + FormatGénéral(réduite) + "°K)",
                BoutonsMessage::OKAnnuler, IcôneMessage::Aucune, "Calorvane.");
            if (réponse != RéponseMessage::OK) {
                EffaceValeursCalculées();
                return IssueDimensionnement::Annulé;
            }
            r_.fenêtres().FeuillePremierPlan(true);
            encore = true;
            return IssueDimensionnement::Interrompu;
        }
        const std::optional<int> vendu = NombreVendu(m.prix, nombre);
        if (!vendu) return Problème();
        nombre = *vendu;

        // A count that leaves the radiator short (a coarse step, a sold size below the need):
        // the next step or sold size within the maximum.
        const std::vector<int> vendus = NombresVendus(m.prix);
        double tSortie = TempératureSortie(m, besoin, nombre, ta, to);
        while (!(tSortie < to)) {
            if (!std::isfinite(tSortie)) return Problème();
            int suivant = nombre + m.pas;
            if (!vendus.empty()) {
                suivant = std::numeric_limits<int>::max();
                for (const int n : vendus)
                    if (n > nombre) suivant = std::min(suivant, n);
            }
            if (suivant > m.nMaxi) return Impossible();
            nombre = suivant;
            tSortie = TempératureSortie(m, besoin, nombre, ta, to);
        }

        // The results.
        const bool surpuissant = tSortie <= ta;
        if (surpuissant) tSortie = ta + 0.1;
        double débit = 0.8598 * besoin / (to - tSortie);
        if (débit < 1) débit = surpuissant ? 10 : 5;
        v_.CalculRadiateursFait = true;
        f_.SetTextMatrix(L_ + DécalageModèle, c_, std::to_string(nombre) + " - " + Cellule(DécalageModèle));
        r_.fenêtre.TextAide = TexteTaille(surpuissant ? "Radiateur surpuissant :  L = " : "Radiateur :  L = ", m, nombre);
        f_.SetTextMatrix(L_ + DécalageT, c_, Format(tSortie, surpuissant ? "###,###" : "###,##0"));
        f_.SetTextMatrix(L_ + DécalageDébit, c_, Format(débit, "##,###,##0"));
        f_.SetRow(L_ + DécalageModèle);

        if (const std::optional<CelluleDessin> cellule = CelluleDuRepère(Cellule(DécalageRepère))) {
            GrilleDonnéesCellule& d = v_.DonnéesCellule;
            EcritChamp(d, cellule->colonne, cellule->ligne, RadiateurChoisi,
                       Cellule(DécalageRadiateur) + " £ " + Cellule(DécalageType) + " £ " + Cellule(DécalageModèle));
            EcritChamp(d, cellule->colonne, cellule->ligne, DébitRéelRadiateur, Format(débit, "##,###,##0"));
            EcritChamp(d, cellule->colonne, cellule->ligne, TempératureRetourRadiateur, Format(tSortie, "###,##0.000"));
        }
        EffaceLignesEquilibrage(f_);
        return IssueDimensionnement::Dimensionné;
    }
};

}  // namespace

std::optional<int> NombreÉlémentsArrondi(double rapport, int pas)
{
    if (pas <= 0 || !std::isfinite(rapport) || std::abs(rapport) > 32767.5) return std::nullopt;
    const std::int32_t pasEntiers = EntierPair(rapport);
    const double nombre = static_cast<double>(pasEntiers) * pas;
    if (std::abs(nombre) > 32767) return std::nullopt;
    return static_cast<int>(nombre);
}

std::optional<int> NombreVendu(std::string_view listePrix, int nombre)
{
    const std::vector<PaireListe> paires = PairesListe(listePrix);
    if (paires.size() < 2 || PaireDuNombre(paires, nombre) != nullptr) return nombre;
    for (const int n : NombresVendus(listePrix))
        if (n >= 0.98 * nombre) return n;
    return std::nullopt;
}

IssueDimensionnement CalculRadiateurs(ContexteRadiateurs& r)
{
    if (r.fenêtre.RécapitulationEnCours) return IssueDimensionnement::Interrompu;
    return Dimensionnement(r).Lance();
}
