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

}  // namespace

std::vector<PaireListe> PairesListe(std::string_view texte)
{
    std::vector<PaireListe> paires;
    if (texte.find(';') == std::string_view::npos) {
        paires.push_back({"1", std::string(texte)});
        return paires;
    }
    std::size_t début = 0;
    while (début < texte.size()) {
        std::size_t fin = texte.find('-', début);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string_view paire = texte.substr(début, fin - début);
        const std::size_t pointVirgule = paire.find(';');
        if (pointVirgule != std::string_view::npos)
            paires.push_back({std::string(paire.substr(0, pointVirgule)), std::string(paire.substr(pointVirgule + 1))});
        début = fin + 1;
    }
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
    const std::vector<PaireListe> paires = PairesListe(listeTarif);
    const PaireListe* paire = paires.size() == 1 ? &paires.front() : PaireDuNombre(paires, nombre);
    if (paire == nullptr || SansBlancs(paire->valeur).empty()) return std::nullopt;
    return LitNombre(paire->valeur);
}

std::optional<int> CodeStock(std::string_view valeur)
{
    valeur = SansBlancs(valeur);
    if (valeur.size() != 1 || valeur[0] < '0' || valeur[0] > '4') return std::nullopt;
    return valeur[0] - '0';
}

std::optional<int> CodeDisponibilité(std::string_view listeDisponibilité, int nombre)
{
    const std::vector<PaireListe> paires = PairesListe(listeDisponibilité);
    const PaireListe* paire = PaireDuNombre(paires, nombre);
    if (paire == nullptr || SansBlancs(paire->valeur).empty()) return 0;
    return CodeStock(paire->valeur);
}
