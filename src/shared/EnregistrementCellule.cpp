#include "shared/EnregistrementCellule.h"

#include <atomic>
#include <cassert>

namespace {

// The field number as the record writes it: at least two digits.
std::string NuméroChamp(int champ)
{
    std::string n = std::to_string(champ);
    return n.size() < 2 ? "0" + n : n;
}

std::size_t LongueurÉtiquette(int champ)
{
    return SéparateurChamps.size() + (champ < 100 ? 2 : 3) + 1;
}

bool ChampValide(int champ) { return champ >= PremierChamp && champ <= DernierChamp; }

Résultat Illisible(const std::string& raison, std::string champ = {})
{
    return Résultat::Échec("Enregistrement de cellule illisible : " + raison, {}, 0, std::move(champ));
}

}  // namespace

const EnregistrementCellule& EnregistrementCellule::Vierge()
{
    static const EnregistrementCellule vierge = [] {
        EnregistrementCellule e{SansTexte{}};
        [[maybe_unused]] const Résultat r = DepuisTexte(EnregistrementVierge, e);
        assert(r.réussi);
        return e;
    }();
    return vierge;
}

EnregistrementCellule::EnregistrementCellule() : EnregistrementCellule(Vierge()) {}

EnregistrementCellule::EnregistrementCellule(EnregistrementCellule&& autre) noexcept
    : texte_(std::move(autre.texte_)), débuts_(autre.débuts_), révision_(autre.révision_)
{
    autre.révision_ = NouvelleRévision();
}

EnregistrementCellule& EnregistrementCellule::operator=(EnregistrementCellule&& autre) noexcept
{
    if (this != &autre) {
        texte_ = std::move(autre.texte_);
        débuts_ = autre.débuts_;
        révision_ = autre.révision_;
        autre.révision_ = NouvelleRévision();
    }
    return *this;
}

std::uint64_t EnregistrementCellule::NouvelleRévision()
{
    // From 1: a record's revision is never 0, which a reader may keep as "nothing seen yet".
    static std::atomic<std::uint64_t> dernière{0};
    return dernière.fetch_add(1, std::memory_order_relaxed) + 1;
}

Résultat EnregistrementCellule::DepuisTexte(std::string_view texte, EnregistrementCellule& enregistrement)
{
    std::array<std::uint32_t, NombreChamps> débuts{};
    std::size_t position = 0;
    for (int champ = PremierChamp; champ <= DernierChamp; ++champ) {
        // "§NN-" read in place (a project holds a million of them).
        const std::size_t longueur = LongueurÉtiquette(champ);
        bool présente = texte.size() - std::min(position, texte.size()) >= longueur &&
                        texte.compare(position, SéparateurChamps.size(), SéparateurChamps) == 0 &&
                        texte[position + longueur - 1] == '-';
        for (int n = champ, k = static_cast<int>(longueur) - 2; présente && k >= static_cast<int>(SéparateurChamps.size());
             --k, n /= 10) {
            présente = texte[position + static_cast<std::size_t>(k)] == static_cast<char>('0' + n % 10);
        }
        if (!présente) {
            return Illisible("le champ " + NuméroChamp(champ) + " est absent ou mal placé.", NuméroChamp(champ));
        }
        position += longueur;
        débuts[static_cast<std::size_t>(champ)] = static_cast<std::uint32_t>(position);
        position = texte.find(SéparateurChamps, position);
        if (position == std::string_view::npos) {
            if (champ == DernierChamp) {
                return Illisible("la marque de fin « § » est absente.");
            }
            position = texte.size();
        }
    }
    if (position + SéparateurChamps.size() != texte.size()) {
        return Illisible("du texte suit la marque de fin « § ».");
    }
    enregistrement.texte_.assign(texte);
    enregistrement.débuts_ = débuts;
    enregistrement.révision_ = NouvelleRévision();
    return Résultat::Succès();
}

std::size_t EnregistrementCellule::FinValeur(int champ) const
{
    if (champ < DernierChamp) {
        return débuts_[static_cast<std::size_t>(champ) + 1] - LongueurÉtiquette(champ + 1);
    }
    return texte_.size() - SéparateurChamps.size();
}

std::string_view EnregistrementCellule::Valeur(int champ) const
{
    if (!ChampValide(champ)) {
        return {};
    }
    const std::size_t début = débuts_[static_cast<std::size_t>(champ)];
    return std::string_view(texte_).substr(début, FinValeur(champ) - début);
}

bool EnregistrementCellule::ChangeValeur(int champ, std::string_view valeur)
{
    if (!ChampValide(champ)) {
        return false;
    }
    // A "§" would end the value early and shift every later field of the record. Its two bytes
    // may also come together once another "§" between them is gone (in text that is not UTF-8,
    // "\xC2§\xA7"): each byte kept is checked with the one before it, so none is left.
    std::string sansSéparateur;
    if (valeur.find(SéparateurChamps) != std::string_view::npos) {
        sansSéparateur.reserve(valeur.size());
        for (const char octet : valeur) {
            sansSéparateur += octet;
            if (sansSéparateur.ends_with(SéparateurChamps)) {
                sansSéparateur.resize(sansSéparateur.size() - SéparateurChamps.size());
            }
        }
        valeur = sansSéparateur;
    }
    const std::string_view propre = valeur;
    if (Valeur(champ) == propre) {
        return false;
    }
    const std::size_t début = débuts_[static_cast<std::size_t>(champ)];
    const std::size_t ancienneLongueur = FinValeur(champ) - début;
    texte_.replace(début, ancienneLongueur, propre);
    const auto écart = static_cast<std::uint32_t>(propre.size() - ancienneLongueur);  // modulo 2^32
    for (std::size_t n = static_cast<std::size_t>(champ) + 1; n < débuts_.size(); ++n) {
        débuts_[n] += écart;
    }
    révision_ = NouvelleRévision();
    return true;
}
