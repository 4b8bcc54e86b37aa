#include "calculation/EquilibrageCircuits.h"

#include "calculation/EquilibrageVanne.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/LignesPartagees.h"
#include "socle/TablePlate.h"
#include "shared/ChampsCellule.h"
#include "socle/ChampsFichier.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Nothing but the blanks SansBlancs takes away: a number starts with no blank, so its first
// character answers (these walks ask it of every row of the sheet, several times).
bool Vide(std::string_view texte)
{
    for (const char c : texte)
        if (c != ' ' && c != '\t') return false;
    return true;
}
double Valeur(const Grille& f, int ligne, int colonne) { return LitNombre(f.TexteVue(ligne, colonne)); }

// Where a radiator's balancing goes on the radiator sheet: its column and the rows titled
// "Equilibrage " and "KV " of its table.
struct PlaceBilan {
    int colonne = 0;
    int ligneEquilibrage = -1;
    int ligneKV = -1;
};

// The places by Repère text ("C" + column + "/L" + row), read from the rows' titles.
std::unordered_map<std::string, PlaceBilan> PlacesBilans(const Grille& feuille)
{
    std::unordered_map<std::string, PlaceBilan> places;
    std::vector<std::string> tableau;
    for (int ligne = 0; ligne < feuille.Rows(); ++ligne) {
        const std::string_view titre = feuille.TexteVue(ligne, 1);
        if (titre == "Repère ") {
            tableau.clear();
            for (int colonne = 3; colonne < feuille.Cols(); ++colonne) {
                const std::string repère(SansBlancs(feuille.TexteVue(ligne, colonne)));
                if (repère.empty()) continue;
                places[repère] = {colonne, -1, -1};
                tableau.push_back(repère);
            }
        } else if (titre == "Equilibrage " || titre == "KV ") {
            for (const std::string& repère : tableau) (titre == "KV " ? places[repère].ligneKV : places[repère].ligneEquilibrage) = ligne;
        }
    }
    return places;
}

// A section row's total (columns 34 + 35 + 36, "0.0") and its value as the circuit's sum reads it
// back: they follow from the three texts alone, and a section on the paths of many radiators
// comes back on many rows with the same texts, so each distinct three is formatted once. The key
// holds each text's length before it, so that "1" and "23" is never "12" and "3".
class TotauxSections {
public:
    struct Total {
        std::string texte;
        double valeur = 0;
    };
    const Total& De(std::string_view perte, std::string_view robinet, std::string_view raccord)
    {
        clé_.clear();
        for (const std::string_view t : {perte, robinet, raccord}) {
            const auto longueur = static_cast<std::uint32_t>(t.size());
            clé_.append(reinterpret_cast<const char*>(&longueur), sizeof longueur).append(t);
        }
        if (const Total* gardé = totaux_.Trouve(clé_)) return *gardé;
        Total& total = totaux_.Ajoute(clé_);
        total.texte = Format(LitNombre(perte) + LitNombre(robinet) + LitNombre(raccord), "0.0");
        total.valeur = LitNombre(total.texte);
        return total;
    }

private:
    std::string clé_;
    TableTextes<Total> totaux_;
};

}  // namespace

bool PhaseCircuitIndex(ContexteCalcul& c, ÉtatPassage& é)
{
    é.PressionCircuitIndex = 0;
    EquilibrageVanne(c.état.FeuilleRésultats, é.PressionCircuitIndex);
    return true;
}

bool PhaseÉquilibrageCircuits(ContexteCalcul& c, ÉtatPassage& é)
{
    GrilleDonnéesCellule& d = c.v().DonnéesCellule;
    Grille& f = c.état.FeuilleRésultats;
    Grille& radiateurs = c.état.FeuilleRadiateurs;
    é.PerteCircuitMaximale = é.PressionCircuitIndex * 1.1;
    radiateurs.SetRedraw(false);
    const std::unordered_map<std::string, PlaceBilan> places = PlacesBilans(radiateurs);
    const std::string disponible = FormatGénéral(é.PressionCircuitIndex * 1.1);
    TotauxSections totaux;
    RéécrituresLignes<double> réécritures;
    double cumul = 0;
    int début = 2;
    // An empty row changes nothing: the walk stops after the last row written.
    const int dernière = std::min(f.Rows() - 1, FinLignesÉcrites(f));
    // Whether the row before has no flow (column 25 blank), as read at its turn: this walk writes
    // columns 37–39 only, and a row given a rewrite keeps its column 25.
    bool avantSansDébit = true;
    for (int ligne = 2; ligne <= dernière; ++ligne) {
        const bool sansDébit = Vide(f.TexteVue(ligne, 25));
        const bool débutPossible = avantSansDébit;
        avantSansDébit = sansDébit;
        if (!sansDébit) {
            if (débutPossible) début = ligne;
            // The total follows from the row's texts alone: a row still keeping the block of a
            // row written already is given that row, and its total's value.
            if (const double* valeur = réécritures.Remplace(f, ligne)) {
                cumul += *valeur;
                continue;
            }
            const TotauxSections::Total& total = totaux.De(f.TexteVue(ligne, 34), f.TexteVue(ligne, 35), f.TexteVue(ligne, 36));
            if (f.TexteVue(ligne, 37) != total.texte) {
                RéécrituresLignes<double>::Avant avant = RéécrituresLignes<double>::Prend(f, ligne);
                f.SetTextMatrix(ligne, 37, total.texte);
                réécritures.Garde(f, ligne, std::move(avant), total.valeur);
            }
            cumul += total.valeur;
            continue;
        }
        if (Vide(f.TexteVue(ligne, 35)) || !(cumul > 0)) continue;
        f.SetTextMatrix(ligne, 37, Format(cumul, "0.0"));
        cumul = 0;
        const std::string pression = Format(é.PerteCircuitMaximale - Valeur(f, ligne, 37), "0.0");
        const double reste = LitNombre(pression);
        const std::string kv = reste > 0 ? Format(0.1 * Valeur(f, début, 25) / std::sqrt(reste), "0.0") : "KVS";
        f.SetTextMatrix(début, 38, pression);
        f.SetTextMatrix(début, 39, kv);
        const std::optional<CelluleDessin> radiateur = CelluleDeLaLigne(f.TexteVue(début, 1));
        if (!radiateur) continue;
        // The sheet names the radiator "C12/L34" where the results sheet writes "C12:L34".
        std::string repère(f.TexteVue(début, 1));
        repère[repère.find(':')] = '/';
        if (const auto place = places.find(repère); place != places.end()) {
            if (place->second.ligneEquilibrage >= 0) radiateurs.SetTextMatrix(place->second.ligneEquilibrage, place->second.colonne, pression);
            if (place->second.ligneKV >= 0) radiateurs.SetTextMatrix(place->second.ligneKV, place->second.colonne, kv);
        }
        const int x = radiateur->colonne, y = radiateur->ligne;
        EcritChamp(d, x, y, PressionÉquilibrage, pression);
        EcritChamp(d, x, y, KVÉquilibrage, kv);
        EcritChamp(d, x, y, PressionDisponible, disponible);
        EcritChamp(d, x, y, DébitCircuit, f.TextMatrix(ligne - 1, 25));
    }
    return true;
}
