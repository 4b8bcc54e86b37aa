#include "shared/EnregistrementCellule.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <functional>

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

// Whether a text holds "§": looked for byte by byte in the short values that fields hold (a few
// digits), a library search in the long ones.
bool ContientSéparateur(std::string_view valeur)
{
    static_assert(SéparateurChamps.size() == 2);
    if (valeur.size() > 32) {
        return valeur.find(SéparateurChamps) != std::string_view::npos;
    }
    for (std::size_t i = 1; i < valeur.size(); ++i) {
        if (valeur[i] == SéparateurChamps[1] && valeur[i - 1] == SéparateurChamps[0]) {
            return true;
        }
    }
    return false;
}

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

std::string_view EnregistrementCellule::SansSéparateur(std::string_view valeur, std::string& tampon)
{
    // A "§" would end the value early and shift every later field of the record. Its two bytes
    // may also come together once another "§" between them is gone (in text that is not UTF-8,
    // "\xC2§\xA7"): each byte kept is checked with the one before it, so none is left.
    if (!ContientSéparateur(valeur)) {
        return valeur;
    }
    tampon.clear();
    tampon.reserve(valeur.size());
    for (const char octet : valeur) {
        tampon += octet;
        if (tampon.ends_with(SéparateurChamps)) {
            tampon.resize(tampon.size() - SéparateurChamps.size());
        }
    }
    return tampon;
}

bool EnregistrementCellule::ChangeValeur(int champ, std::string_view valeur)
{
    if (!ChampValide(champ)) {
        return false;
    }
    const std::size_t début = débuts_[static_cast<std::size_t>(champ)];
    const std::size_t ancienneLongueur = FinValeur(champ) - début;
    // A value the record holds has no "§": the same text needs no look for one.
    if (std::string_view(texte_).substr(début, ancienneLongueur) == valeur) {
        return false;
    }
    std::string tampon;
    const std::string_view propre = SansSéparateur(valeur, tampon);
    if (propre.data() != valeur.data() && std::string_view(texte_).substr(début, ancienneLongueur) == propre) {
        return false;
    }
    révision_ = NouvelleRévision();
    texte_.replace(début, ancienneLongueur, propre);
    // A value of the same length (a number to the same digits, most of the results written again)
    // leaves the later fields where they are.
    if (propre.size() == ancienneLongueur) {
        return true;
    }
    const auto écart = static_cast<std::uint32_t>(propre.size() - ancienneLongueur);  // modulo 2^32
    for (std::size_t n = static_cast<std::size_t>(champ) + 1; n < débuts_.size(); ++n) {
        débuts_[n] += écart;
    }
    return true;
}

const EnregistrementCellule& EnregistrementCellule::ToutBlanc()
{
    static const EnregistrementCellule blanc = [] {
        std::string texte;
        for (int champ = PremierChamp; champ <= DernierChamp; ++champ) {
            texte.append(SéparateurChamps).append(NuméroChamp(champ)).append("- ");
        }
        texte.append(SéparateurChamps);
        EnregistrementCellule e{SansTexte{}};
        [[maybe_unused]] const Résultat r = DepuisTexte(texte, e);
        assert(r.réussi);
        return e;
    }();
    return blanc;
}

bool EnregistrementCellule::EffaceChamps(int premier, int dernier)
{
    premier = std::max(premier, PremierChamp);
    dernier = std::min(dernier, DernierChamp);
    if (premier > dernier) {
        return false;
    }
    // From the first field's value to the last one's, the record blanked holds the same labels as
    // the blank one over the same fields, with one space for each value: that whole stretch is
    // compared, and given, at once.
    const EnregistrementCellule& blanc = ToutBlanc();
    const std::size_t débutBlanc = blanc.débuts_[static_cast<std::size_t>(premier)];
    const std::string_view blancs =
        std::string_view(blanc.texte_).substr(débutBlanc, blanc.FinValeur(dernier) - débutBlanc);
    const std::size_t début = débuts_[static_cast<std::size_t>(premier)];
    const std::size_t ancienneLongueur = FinValeur(dernier) - début;
    if (std::string_view(texte_).substr(début, ancienneLongueur) == blancs) {
        return false;
    }
    texte_.replace(début, ancienneLongueur, blancs);
    for (auto n = static_cast<std::size_t>(premier); n <= static_cast<std::size_t>(dernier); ++n) {
        débuts_[n] = static_cast<std::uint32_t>(début + (blanc.débuts_[n] - débutBlanc));
    }
    const auto écart = static_cast<std::uint32_t>(blancs.size() - ancienneLongueur);  // modulo 2^32
    for (auto n = static_cast<std::size_t>(dernier) + 1; n < débuts_.size(); ++n) {
        débuts_[n] += écart;
    }
    révision_ = NouvelleRévision();
    return true;
}

bool EnregistrementCellule::ChangeValeurs(int premier, std::span<const std::string_view> valeurs)
{
    if (valeurs.empty()) {
        return false;
    }
    const auto nombre = static_cast<int>(valeurs.size());
    // A value with "§" is cleaned field by field; so is one read from this very record, which the
    // rewrite below would overwrite before it is copied; and a range that leaves the record.
    bool unParUn = premier < PremierChamp || nombre - 1 > DernierChamp - premier;
    const std::less<const char*> avant;
    const char* const bas = texte_.data();
    const char* const haut = bas + texte_.capacity() + 1;
    for (std::size_t i = 0; i < valeurs.size() && !unParUn; ++i) {
        const std::string_view v = valeurs[i];
        unParUn = ContientSéparateur(v) || (!v.empty() && !avant(v.data(), bas) && avant(v.data(), haut));
    }
    if (unParUn) {
        bool changé = false;
        for (std::size_t i = 0; i < valeurs.size(); ++i) {
            changé |= ChangeValeur(premier + static_cast<int>(i), valeurs[i]);
        }
        return changé;
    }
    bool mêmes = true, mêmesLongueurs = true;
    std::size_t longueurValeurs = 0;
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        const std::string_view ancienne = Valeur(premier + static_cast<int>(i));
        mêmes = mêmes && ancienne == valeurs[i];
        mêmesLongueurs = mêmesLongueurs && ancienne.size() == valeurs[i].size();
        longueurValeurs += valeurs[i].size();
    }
    if (mêmes) {
        return false;
    }
    révision_ = NouvelleRévision();
    if (mêmesLongueurs) {
        // Every field keeps its place: the values are copied over the old ones.
        for (std::size_t i = 0; i < valeurs.size(); ++i) {
            std::copy(valeurs[i].begin(), valeurs[i].end(),
                      texte_.begin() + débuts_[static_cast<std::size_t>(premier) + i]);
        }
        return true;
    }
    // The stretch from the first value to the last one is given its new length once (one shift of
    // the rest of the text), then filled: values, and between them the labels as they were.
    const int dernier = premier + nombre - 1;
    const std::size_t début = débuts_[static_cast<std::size_t>(premier)];
    const std::size_t ancienneLongueur = FinValeur(dernier) - début;
    std::size_t longueur = longueurValeurs;
    for (int n = premier + 1; n <= dernier; ++n) {
        longueur += LongueurÉtiquette(n);
    }
    texte_.replace(début, ancienneLongueur, longueur, ' ');
    // Every record writes a field's label alike: the labels are those of the blank record.
    const EnregistrementCellule& blanc = ToutBlanc();
    std::size_t position = début;
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        const int champ = premier + static_cast<int>(i);
        if (i > 0) {
            const std::size_t étiquette = LongueurÉtiquette(champ);
            const std::size_t finÉtiquette = blanc.débuts_[static_cast<std::size_t>(champ)];
            std::copy_n(blanc.texte_.begin() + static_cast<std::ptrdiff_t>(finÉtiquette - étiquette), étiquette,
                        texte_.begin() + static_cast<std::ptrdiff_t>(position));
            position += étiquette;
        }
        débuts_[static_cast<std::size_t>(champ)] = static_cast<std::uint32_t>(position);
        std::copy(valeurs[i].begin(), valeurs[i].end(), texte_.begin() + static_cast<std::ptrdiff_t>(position));
        position += valeurs[i].size();
    }
    const auto écart = static_cast<std::uint32_t>(longueur - ancienneLongueur);  // modulo 2^32
    for (auto n = static_cast<std::size_t>(dernier) + 1; n < débuts_.size(); ++n) {
        débuts_[n] += écart;
    }
    return true;
}
