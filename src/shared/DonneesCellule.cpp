#include "shared/DonneesCellule.h"

#include <algorithm>
#include <utility>

namespace {

// Cells' indexes (IndexCellule) in the drawing's order: row by row from the top, left to right
// within a row.
bool AvantParLignes(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t la = a % TailleGrille;
    const std::uint32_t lb = b % TailleGrille;
    return la != lb ? la < lb : a < b;
}

// Puts cells' indexes in that order. A clearing of the results sorts the cells marked at every
// calculation: a long list is put in order by two stable counting passes, by column and then by
// row, in a time that grows as the list; the order is the same as a sort's.
void TrieParLignes(std::vector<std::uint32_t>& index)
{
    if (index.size() < 512) {
        std::sort(index.begin(), index.end(), AvantParLignes);
        return;
    }
    std::vector<std::uint32_t> tampon(index.size());
    std::vector<std::uint32_t> compte(static_cast<std::size_t>(TailleGrille) + 1);
    const auto passe = [&compte](const std::vector<std::uint32_t>& de, std::vector<std::uint32_t>& vers, auto clé) {
        std::fill(compte.begin(), compte.end(), 0u);
        for (const std::uint32_t i : de) {
            ++compte[clé(i) + 1];
        }
        for (std::size_t k = 1; k < compte.size(); ++k) {
            compte[k] += compte[k - 1];
        }
        for (const std::uint32_t i : de) {
            vers[compte[clé(i)]++] = i;
        }
    };
    passe(index, tampon, [](std::uint32_t i) { return static_cast<std::size_t>(i / TailleGrille); });
    passe(tampon, index, [](std::uint32_t i) { return static_cast<std::size_t>(i % TailleGrille); });
}

}  // namespace

GrilleDonnéesCellule::GrilleDonnéesCellule() = default;

EnregistrementCellule* GrilleDonnéesCellule::Ajoute(int colonne, int ligne, EnregistrementCellule enregistrement)
{
    enregistrements_.push_back(std::move(enregistrement));
    cellules_.push_back(static_cast<std::uint32_t>(IndexCellule(colonne, ligne)));
    marques_.push_back(1);
    marquées_.push_back(cellules_.back());
    EmplacementÀÉcrire(colonne, ligne) = static_cast<std::uint32_t>(enregistrements_.size());
    return &enregistrements_.back();
}

void GrilleDonnéesCellule::Marque(std::size_t position)
{
    if (marques_[position] != 0) {
        return;
    }
    marques_[position] = 1;
    marquées_.push_back(cellules_[position]);
}

const EnregistrementCellule* GrilleDonnéesCellule::Enregistrement(int colonne, int ligne) const
{
    const std::uint32_t e = Emplacement(colonne, ligne);
    return e == 0 ? nullptr : &enregistrements_[e - 1];
}

EnregistrementCellule* GrilleDonnéesCellule::Enregistrement(int colonne, int ligne)
{
    // Whoever gets the record to change it may write results into it.
    const std::uint32_t e = Emplacement(colonne, ligne);
    if (e == 0) {
        return nullptr;
    }
    Marque(e - 1);
    return &enregistrements_[e - 1];
}

EnregistrementCellule* GrilleDonnéesCellule::AssureEnregistrement(int colonne, int ligne)
{
    if (!DansLaGrille(colonne, ligne)) {
        return nullptr;
    }
    if (const std::uint32_t e = Emplacement(colonne, ligne); e != 0) {
        Marque(e - 1);
        return &enregistrements_[e - 1];
    }
    return Ajoute(colonne, ligne, EnregistrementCellule());
}

std::string GrilleDonnéesCellule::Texte(int colonne, int ligne) const
{
    const EnregistrementCellule* e = Enregistrement(colonne, ligne);
    return e == nullptr ? std::string{} : e->Texte();
}

bool GrilleDonnéesCellule::PoseEnregistrement(int colonne, int ligne, EnregistrementCellule enregistrement)
{
    if (!DansLaGrille(colonne, ligne)) {
        return false;
    }
    if (const std::uint32_t e = Emplacement(colonne, ligne); e != 0) {
        EnregistrementCellule& actuel = enregistrements_[e - 1];
        if (actuel == enregistrement) {
            return false;
        }
        actuel = std::move(enregistrement);
        Marque(e - 1);
        return true;
    }
    Ajoute(colonne, ligne, std::move(enregistrement));
    return true;
}

Résultat GrilleDonnéesCellule::PoseTexte(int colonne, int ligne, std::string_view texte)
{
    if (!DansLaGrille(colonne, ligne)) {
        return Résultat::Échec("La cellule " + RéférenceCellule(colonne, ligne) + " est hors du dessin.");
    }
    if (texte.empty()) {
        EffaceEnregistrement(colonne, ligne);
        return Résultat::Succès();
    }
    EnregistrementCellule enregistrement;
    Résultat lu = EnregistrementCellule::DepuisTexte(texte, enregistrement);
    if (!lu) {
        return lu;
    }
    PoseEnregistrement(colonne, ligne, std::move(enregistrement));
    return Résultat::Succès();
}

bool GrilleDonnéesCellule::EffaceEnregistrement(int colonne, int ligne)
{
    const std::uint32_t e = Emplacement(colonne, ligne);
    if (e == 0) {
        return false;
    }
    // The last record takes the place of the removed one.
    const std::size_t trou = e - 1;
    const std::size_t dernier = enregistrements_.size() - 1;
    if (trou != dernier) {
        enregistrements_[trou] = std::move(enregistrements_[dernier]);
        cellules_[trou] = cellules_[dernier];
        marques_[trou] = marques_[dernier];
        EmplacementÀÉcrire(cellules_[trou]) = e;
    }
    enregistrements_.pop_back();
    cellules_.pop_back();
    marques_.pop_back();
    EmplacementÀÉcrire(colonne, ligne) = 0;
    // Cells removed while marked stay in the list until the next look; an editor that adds and
    // removes records without ever clearing results must not make it grow without end.
    if (marquées_.size() > 2 * cellules_.size() + 1024) {
        CellulesÀEffacer();
    }
    return true;
}

void GrilleDonnéesCellule::EffaceTout()
{
    emplacements_.Vide();
    enregistrements_.clear();
    cellules_.clear();
    marques_.clear();
    marquées_.clear();
}

void GrilleDonnéesCellule::Réserve(std::size_t enregistrements)
{
    enregistrements_.reserve(enregistrements);
    cellules_.reserve(enregistrements);
    marques_.reserve(enregistrements);
}

std::vector<CelluleDessin> GrilleDonnéesCellule::CellulesEnregistrées() const
{
    std::vector<CelluleDessin> cellules;
    cellules.reserve(cellules_.size());
    for (const std::uint32_t index : cellules_) {
        cellules.push_back({static_cast<int>(index / TailleGrille), static_cast<int>(index % TailleGrille)});
    }
    std::sort(cellules.begin(), cellules.end(), [](const CelluleDessin& a, const CelluleDessin& b) {
        return a.ligne != b.ligne ? a.ligne < b.ligne : a.colonne < b.colonne;
    });
    return cellules;
}

std::vector<CelluleDessin> GrilleDonnéesCellule::CellulesÀEffacer()
{
    // The list keeps, in the order of marking, cells since removed or unmarked, and a cell
    // removed and given a record again twice: only the cells marked now remain, once each.
    TrieParLignes(marquées_);
    marquées_.erase(std::unique(marquées_.begin(), marquées_.end()), marquées_.end());
    std::erase_if(marquées_, [this](std::uint32_t index) {
        const std::uint32_t e = Emplacement(static_cast<int>(index / TailleGrille), static_cast<int>(index % TailleGrille));
        return e == 0 || marques_[e - 1] == 0;
    });
    std::vector<CelluleDessin> cellules;
    cellules.reserve(marquées_.size());
    for (const std::uint32_t index : marquées_) {
        cellules.push_back({static_cast<int>(index / TailleGrille), static_cast<int>(index % TailleGrille)});
    }
    return cellules;
}

void GrilleDonnéesCellule::MarqueSansRésultats(int colonne, int ligne)
{
    // The cell stays in the list; the next look drops it.
    if (const std::uint32_t e = Emplacement(colonne, ligne); e != 0) {
        marques_[e - 1] = 0;
    }
}

std::size_t GrilleDonnéesCellule::OctetsOccupés() const
{
    std::size_t octets = sizeof(*this) + emplacements_.Octets() +
                         enregistrements_.capacity() * sizeof(EnregistrementCellule) +
                         cellules_.capacity() * sizeof(std::uint32_t) + marques_.capacity() +
                         marquées_.capacity() * sizeof(std::uint32_t);
    for (const EnregistrementCellule& e : enregistrements_) {
        // A text too long for the string's own buffer lives on the heap.
        if (e.Texte().capacity() > std::string().capacity()) {
            octets += e.Texte().capacity() + 1;
        }
    }
    return octets;
}

bool operator==(const GrilleDonnéesCellule& a, const GrilleDonnéesCellule& b)
{
    if (a.enregistrements_.size() != b.enregistrements_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.enregistrements_.size(); ++i) {
        const std::uint32_t cellule = a.cellules_[i];
        const std::uint32_t e = b.Emplacement(static_cast<int>(cellule / TailleGrille), static_cast<int>(cellule % TailleGrille));
        if (e == 0 || !(b.enregistrements_[e - 1] == a.enregistrements_[i])) {
            return false;
        }
    }
    return true;
}

std::string LitChamp(const GrilleDonnéesCellule& données, int colonne, int ligne, int champ)
{
    return std::string(VueChamp(données, colonne, ligne, champ));
}

std::string_view VueChamp(const GrilleDonnéesCellule& données, int colonne, int ligne, int champ)
{
    return ChampsEnPlace(données, colonne, ligne)(champ);
}

namespace {

// A write into a cell's record: a cell that has one is looked up once (and marked, as
// AssureEnregistrement would); otherwise the record is made, and the write into it is a change
// whatever the record gives back.
template <typename Écriture>
bool ÉcritDansEnregistrement(GrilleDonnéesCellule& données, int colonne, int ligne, Écriture écrit)
{
    if (EnregistrementCellule* e = données.Enregistrement(colonne, ligne)) {
        return écrit(*e);
    }
    EnregistrementCellule* e = données.AssureEnregistrement(colonne, ligne);
    if (e == nullptr) {
        return false;
    }
    écrit(*e);
    return true;
}

}  // namespace

bool EcritChamp(GrilleDonnéesCellule& données, int colonne, int ligne, int champ, std::string_view valeur)
{
    if (champ < PremierChamp || champ > DernierChamp) {
        return false;
    }
    return ÉcritDansEnregistrement(données, colonne, ligne,
                                   [&](EnregistrementCellule& e) { return e.ChangeValeur(champ, valeur); });
}

bool EcritChamps(GrilleDonnéesCellule& données, int colonne, int ligne, int premier,
                 std::span<const std::string_view> valeurs)
{
    if (valeurs.empty() || premier < PremierChamp || premier > DernierChamp) {
        bool changé = false;
        for (std::size_t i = 0; i < valeurs.size(); ++i) {
            changé |= EcritChamp(données, colonne, ligne, premier + static_cast<int>(i), valeurs[i]);
        }
        return changé;
    }
    return ÉcritDansEnregistrement(données, colonne, ligne,
                                   [&](EnregistrementCellule& e) { return e.ChangeValeurs(premier, valeurs); });
}

bool EffaceChamp(GrilleDonnéesCellule& données, int colonne, int ligne, int champ)
{
    EnregistrementCellule* e = données.Enregistrement(colonne, ligne);
    return e != nullptr && e->ChangeValeur(champ, " ");
}
