#include "shared/ListeTarif.h"

#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

namespace {

// The count as a whole number: digits only (blanks around them ignored), nothing otherwise.
std::optional<long long> NombreEntier(std::string_view texte)
{
    texte = SansBlancs(texte);
    if (texte.empty() || texte.size() > 15) return std::nullopt;
    long long valeur = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9') return std::nullopt;
        valeur = valeur * 10 + (c - '0');
    }
    return valeur;
}

// The pairs of a list read one by one as views of its text (the one cutting of the format;
// PairesListe copies them out): the look-ups of the sizing and the price summaries stop at the
// pair they need and copy nothing.
class ParcoursPaires {
public:
    explicit ParcoursPaires(std::string_view texte) : texte_(texte), seul_(texte.find(';') == std::string_view::npos) {}

    // The next pair, false after the last.
    bool Suivante(std::string_view& nombre, std::string_view& valeur)
    {
        if (seul_) {
            if (fini_) return false;
            fini_ = true;
            nombre = "1";
            valeur = texte_;
            return true;
        }
        while (début_ < texte_.size()) {
            std::size_t fin = texte_.find('-', début_);
            if (fin == std::string_view::npos) fin = texte_.size();
            const std::string_view paire = texte_.substr(début_, fin - début_);
            début_ = fin + 1;
            const std::size_t pointVirgule = paire.find(';');
            if (pointVirgule != std::string_view::npos) {
                nombre = paire.substr(0, pointVirgule);
                valeur = paire.substr(pointVirgule + 1);
                return true;
            }
        }
        return false;
    }

private:
    std::string_view texte_;
    bool seul_;
    bool fini_ = false;
    std::size_t début_ = 0;
};

// The value of the first pair of `nombre`; with `seulePaire`, the value of a list's only pair
// whatever its count. Nothing when no pair gives one.
std::optional<std::string_view> ValeurDuNombre(std::string_view liste, int nombre, bool seulePaire)
{
    ParcoursPaires parcours(liste);
    std::string_view compte;
    std::string_view valeur;
    std::string_view première;
    std::size_t paires = 0;
    while (parcours.Suivante(compte, valeur)) {
        if (++paires == 1) première = valeur;
        // The first pair of the count is the answer, and also when it is the only pair.
        const auto n = NombreEntier(compte);
        if (n && *n == nombre) return valeur;
    }
    if (seulePaire && paires == 1) return première;
    return std::nullopt;
}

}  // namespace

std::vector<PaireListe> PairesListe(std::string_view texte)
{
    std::vector<PaireListe> paires;
    ParcoursPaires parcours(texte);
    std::string_view nombre, valeur;
    while (parcours.Suivante(nombre, valeur)) paires.push_back({std::string(nombre), std::string(valeur)});
    return paires;
}

const PaireListe* PaireDuNombre(const std::vector<PaireListe>& paires, int nombre)
{
    for (const PaireListe& paire : paires) {
        const auto compte = NombreEntier(paire.nombre);
        if (compte && *compte == nombre) return &paire;
    }
    return nullptr;
}

std::optional<double> ValeurTarif(std::string_view listeTarif, int nombre)
{
    const std::optional<std::string_view> valeur = ValeurDuNombre(listeTarif, nombre, true);
    if (!valeur || SansBlancs(*valeur).empty()) return std::nullopt;
    return LitNombre(*valeur);
}

std::optional<int> CodeStock(std::string_view valeur)
{
    valeur = SansBlancs(valeur);
    if (valeur.size() != 1 || valeur[0] < '0' || valeur[0] > '4') return std::nullopt;
    return valeur[0] - '0';
}

std::optional<int> CodeDisponibilité(std::string_view listeDisponibilité, int nombre)
{
    const std::optional<std::string_view> valeur = ValeurDuNombre(listeDisponibilité, nombre, false);
    if (!valeur || SansBlancs(*valeur).empty()) return 0;
    return CodeStock(*valeur);
}
