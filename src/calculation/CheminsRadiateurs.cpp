#include "calculation/CheminsRadiateurs.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/Progression.h"
#include "calculation/ReglagesInter.h"
#include "socle/TablePlate.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <cstdint>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view Paragraphe = "§";

// The byte length of the first n characters of a UTF-8 text (all of it when shorter).
std::size_t OctetsDesCaractères(std::string_view texte, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t caractères = 0; i < texte.size() && caractères < n; ++caractères) {
        ++i;
        while (i < texte.size() && (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

std::size_t NombreCaractères(std::string_view texte)
{
    std::size_t n = 0;
    for (const char c : texte) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The loop check: the extract (12 characters taken two steps back) found again in the path text
// beyond its 13th character.
bool BoucleTrouvée(std::string_view chemin, std::string_view extrait)
{
    if (extrait.empty() || NombreCaractères(chemin) < 13) return false;
    const std::size_t début = OctetsDesCaractères(chemin, 12);
    const std::size_t trouvé = chemin.find(extrait, début);
    return trouvé != std::string_view::npos && trouvé > début;
}

// An entry of a path: the cell's column and row written "00", each followed by "§".
void AjouteEntrée(std::string& chemin, CelluleDessin c)
{
    for (const int n : {c.colonne, c.ligne}) {
        if (n >= 0) {
            // Written in place: a path of a large building has hundreds of thousands of entries.
            char chiffres[16];
            char* fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr;
            if (n < 10) chemin += '0';
            chemin.append(chiffres, fin);
        } else {
            chemin += Format(n, "00");
        }
        chemin += Paragraphe;
    }
}

}  // namespace

namespace {

// The first mark "§" from `depuis` on, or npos. A path's entries are a few bytes each: a loop
// over the bytes finds the next mark sooner than a general search for a two-byte needle.
std::size_t Marque(std::string_view chemin, std::size_t depuis)
{
    static_assert(Paragraphe.size() == 2);
    for (std::size_t i = depuis; i + 1 < chemin.size(); ++i)
        if (chemin[i] == Paragraphe[0] && chemin[i + 1] == Paragraphe[1]) return i;
    return std::string_view::npos;
}

}  // namespace

std::vector<std::string_view> EntréesChemin(std::string_view chemin)
{
    std::vector<std::string_view> entrées;
    entrées.reserve(chemin.size() / 8 + 1);
    std::size_t début = 0;
    while (début < chemin.size()) {
        const std::size_t premier = Marque(chemin, début);
        if (premier == std::string_view::npos) break;
        const std::size_t second = Marque(chemin, premier + Paragraphe.size());
        if (second == std::string_view::npos) break;
        const std::size_t fin = second + Paragraphe.size();
        entrées.push_back(chemin.substr(début, fin - début));
        début = fin;
    }
    return entrées;
}

namespace {

// A path text as the walk writes it: each number an optional "-" and one to nine digits, each
// followed by "§". The cells it names, in order; none when the text is written otherwise.
std::optional<std::vector<CelluleDessin>> CellulesCheminÉcrit(std::string_view chemin)
{
    std::vector<CelluleDessin> cellules;
    cellules.reserve(chemin.size() / 8 + 1);
    std::size_t i = 0;
    const auto nombre = [&](int& valeur) {
        const bool négatif = i < chemin.size() && chemin[i] == '-';
        if (négatif) ++i;
        const std::size_t début = i;
        valeur = 0;
        while (i < chemin.size() && chemin[i] >= '0' && chemin[i] <= '9' && i - début < 9) valeur = valeur * 10 + (chemin[i++] - '0');
        if (i == début || chemin.substr(i, Paragraphe.size()) != Paragraphe) return false;
        i += Paragraphe.size();
        if (négatif) valeur = -valeur;
        return true;
    };
    while (i < chemin.size()) {
        CelluleDessin c{};
        if (!nombre(c.colonne) || !nombre(c.ligne)) return std::nullopt;
        cellules.push_back(c);
    }
    return cellules;
}

}  // namespace

std::vector<CelluleDessin> CellulesChemin(std::string_view chemin)
{
    // Every phase after the walk reads every path: the walk's own texts are read digit by digit.
    if (std::optional<std::vector<CelluleDessin>> écrit = CellulesCheminÉcrit(chemin)) return std::move(*écrit);
    std::vector<CelluleDessin> cellules;
    for (const std::string_view e : EntréesChemin(chemin)) {
        const std::size_t p = e.find(Paragraphe);
        cellules.push_back({static_cast<int>(LitNombre(e.substr(0, p))), static_cast<int>(LitNombre(e.substr(p + Paragraphe.size())))});
    }
    return cellules;
}

const std::vector<CelluleDessin>& CellulesChemins::De(const std::vector<std::string>& chemins, int indice)
{
    static const std::vector<CelluleDessin> aucune;
    if (indice < 0 || static_cast<std::size_t>(indice) >= chemins.size()) return aucune;
    const auto i = static_cast<std::size_t>(indice);
    if (lus_.size() < chemins.size()) lus_.resize(chemins.size());
    Lu& lu = lus_[i];
    if (!lu.lu || lu.texte != chemins[i]) {
        lu.cellules = CellulesChemin(chemins[i]);
        lu.texte = chemins[i];
        lu.lu = true;
        ++lectures_;
    }
    return lu.cellules;
}

void CellulesChemins::Garde(int indice, const std::string& texte, std::vector<CelluleDessin> cellules)
{
    if (indice < 0) return;
    const auto i = static_cast<std::size_t>(indice);
    if (lus_.size() <= i) lus_.resize(i + 1);
    lus_[i] = {true, texte, std::move(cellules)};
    ++lectures_;
}

CelluleDessin CelluleSuivanteChemin(Pièce p, int k, CelluleDessin c)
{
    using P = Pièce;
    const auto colonne = [&](int d) { return CelluleDessin{c.colonne + d, c.ligne}; };
    const auto ligne = [&](int d) { return CelluleDessin{c.colonne, c.ligne + d}; };
    switch (k) {
    case 2:
        if (p == P::CoudesVersBasGauche) return ligne(1);
        if (p == P::CoudesVersHautGauche) return ligne(-1);
        if (p == P::TubesHorizontaux) return colonne(-1);
        return colonne(1);
    case 3:
        if (p == P::CoudesVersBasDroit || p == P::CoudesVersHautDroit) return colonne(-1);
        if (p == P::CoudesVersBasGauche || p == P::CoudesVersHautGauche) return colonne(1);
        if (p == P::TubesVerticaux) return ligne(-1);
        return ligne(1);
    case 4:
        if (p == P::CoudesVersHautDroit) return ligne(-1);
        if (p == P::CoudesVersBasDroit) return ligne(1);
        if (p == P::TubesHorizontaux) return colonne(1);
        return colonne(-1);
    default:
        if (p == P::CoudesVersHautDroit) return colonne(-1);
        if (p == P::CoudesVersHautGauche) return colonne(1);
        if (p == P::TubesVerticaux) return ligne(1);
        return ligne(-1);
    }
}

namespace {

// A step's entry in a path text, kept as its bytes: at most "1001§1001§", 12 bytes, with room to
// copy it as one block of 16.
struct EntréeÉcrite {
    std::array<char, 16> octets{};
    std::uint8_t taille = 0;
};

EntréeÉcrite ÉcritEntrée(CelluleDessin c)
{
    std::string texte;
    AjouteEntrée(texte, c);
    EntréeÉcrite e;
    e.taille = static_cast<std::uint8_t>(std::min(texte.size(), e.octets.size()));
    std::copy_n(texte.data(), e.taille, e.octets.data());
    return e;
}

// Each cell walked, with what the walk reads of it: the cells' fields and pieces do not change in
// this phase, and a cell on the path of many radiators is read once. A walk from a cell always goes
// on to the same cell: once found, it is kept (`après`).
struct CelluleMarchée {
    int vue = 0;  // the radiator whose walk passed it last
    double débitMaxi = 0;
    std::string désignation;
    double longueur = 0;
    CelluleDessin suivante;  // the cell the walk goes on to, and its entry in a path text
    EntréeÉcrite entrée;
    bool finit = false;  // the walk stops there: out of the grid, the origin or an empty cell
    CelluleMarchée* après = nullptr;
};

// The cells walked by their key (positive): a flat table (`TablePlate`) of keys and places, the
// cells themselves where they stay while the walks keep pointers to them.
class CellulesMarchées {
public:
    // The cell of the key, and whether it was made now.
    std::pair<CelluleMarchée*, bool> Place(int clé)
    {
        auto [numéro, nouvelle] = places_.Place(clé);
        if (!nouvelle) return {&cellules_[*numéro], false};
        *numéro = static_cast<std::uint32_t>(cellules_.size());
        return {&cellules_.emplace_back(), true};
    }

private:
    struct Règles {
        static constexpr int vide = 0;
        static bool Vide(int clé) { return clé == 0; }
        static bool Gardable(int clé) { return clé != 0; }
        static std::uint64_t Hache(int clé) { return static_cast<std::uint32_t>(clé) * 0x9E3779B1u >> 7; }
    };
    TablePlate<int, std::uint32_t, Règles> places_;
    std::deque<CelluleMarchée> cellules_;
};

}  // namespace

bool PhaseChemins(ContexteCalcul& c, ÉtatPassage& é)
{
    VariablesCommunes& v = c.v();
    const GrilleDonnéesCellule& d = v.DonnéesCellule;
    ÉtatCalcul& état = c.état;
    const int dernièreLigne = std::min(c.vue().VScroll1.Max, DernierIndiceGrille);
    const int dernièreColonne = std::min(c.vue().HScroll1.Max, DernierIndiceGrille);
    // The cells the current walk has passed, marked with the radiator's number. The path text
    // and its loop check (the extract found again further on) are what they always were, but the
    // check is made once a walk has come back to a cell it passed: a walk of a tree is never
    // stopped by it (its extract can be found again out of step with the entries, e.g. the row of
    // one cell and the entry of the next). Until then the cells are gathered, the extract written
    // only when a check or the walk's end needs it, and the text written once at the end.
    const int côté = DernierIndiceGrille + 3;
    CellulesMarchées marchées;
    const auto marchée = [&](CelluleDessin cel) -> CelluleMarchée& {
        auto [place, nouvelle] = marchées.Place((cel.colonne + 1) * côté + (cel.ligne + 1));
        CelluleMarchée& m = *place;
        if (nouvelle) {
            const ChampsEnPlace champ(d, cel.colonne, cel.ligne);
            std::array<double, 5> débits{};
            for (int k = 1; k <= 4; ++k) débits[static_cast<std::size_t>(k)] = LitNombre(champ(DébitTube(k)));
            int maxi = débits[1] > débits[2] ? 1 : 2;
            for (const int k : {3, 4})
                if (débits[static_cast<std::size_t>(k)] > débits[static_cast<std::size_t>(maxi)]) maxi = k;
            m.débitMaxi = débits[static_cast<std::size_t>(maxi)];
            m.désignation = champ(DésignationTube(maxi));
            m.longueur = LitNombre(champ(LongueurTube(maxi)));
            int tube = 1;
            while (tube < 4 && débits[static_cast<std::size_t>(tube)] != m.débitMaxi) ++tube;
            m.suivante = CelluleSuivanteChemin(v.Dessin(cel.colonne, cel.ligne), tube, cel);
            m.entrée = ÉcritEntrée(m.suivante);
            const CelluleDessin s = m.suivante;
            m.finit = !DansLaGrille(s.colonne, s.ligne) || v.Dessin(s.colonne, s.ligne) == Pièce::DeuxTubesVerticauxOrigine ||
                      v.Dessin(s.colonne, s.ligne) == Pièce::Aucune;
        }
        return m;
    };
    std::vector<const CelluleMarchée*> pasFaits;  // the cells walked from, their steps' entries
    std::string début;  // the start of the path the loop check takes its extract from
    for (int y = 1; y <= dernièreLigne; ++y) {
        for (int x = 1; x <= dernièreColonne; ++x) {
            if (!EstRadiateur(v.Dessin(x, y))) continue;
            const int n = ++état.NuméroRéseau;
            if (static_cast<int>(état.CheminsRadiateurs.size()) <= n) état.CheminsRadiateurs.resize(static_cast<std::size_t>(n) + 1);
            ÉcritBarreÉtatProgression(c, "Calculs en cours ; Lecture des réseaux :" + std::to_string(n) + " / " +
                                             std::to_string(état.NombreRadiateurs));
            if (c.fenêtres.FeuilleRadiateursVisible()) PasProgression(c, é.Progression, "Lecture du réseau : ", false);
            const std::string départ = std::to_string(x).append(Paragraphe).append(std::to_string(y)).append(Paragraphe);
            pasFaits.clear();
            std::size_t octets = départ.size();  // the path text's length
            // The path's text from the origin back to the radiator: its last `nombre` steps and the
            // radiator (all of them when nombre is -1), up to the step `dernier` (its index in
            // pasFaits).
            const auto texteChemin = [&](std::string& t, int nombre, std::size_t dernier) {
                t.clear();
                int écrits = 0;
                for (std::size_t i = dernier + 1; i-- > 0 && écrits != nombre; ++écrits)
                    t.append(pasFaits[i]->entrée.octets.data(), pasFaits[i]->entrée.taille);
                if (nombre < 0 || écrits < nombre) t += départ;
            };
            // The whole path text, each entry copied as one block.
            const auto texteEntier = [&](std::string& t) {
                t.clear();
                t.resize(octets + 16);
                char* p = t.data();
                for (auto i = pasFaits.rbegin(); i != pasFaits.rend(); ++i) {
                    std::memcpy(p, (*i)->entrée.octets.data(), 16);
                    p += (*i)->entrée.taille;
                }
                std::memcpy(p, départ.data(), départ.size());
                t.resize(octets);
            };
            // The loop check's extract: the first 12 characters of the path text as it stood after
            // the step `extraitPas`, written when asked for.
            bool extraitÀÉcrire = false;
            std::size_t extraitPas = 0;
            const auto écritExtrait = [&] {
                if (!extraitÀÉcrire) return;
                texteChemin(début, 3, extraitPas);
                é.ExtraitChemin.assign(début, 0, OctetsDesCaractères(début, 12));
                extraitÀÉcrire = false;
            };
            // What the last step read: the largest flow's values, and the radiator of the last step.
            const auto derniersRelevés = [&] {
                if (pasFaits.empty()) return;
                const CelluleMarchée& l = *pasFaits.back();
                é.RéseauPrécédent = n;
                é.DébitMaxi = l.débitMaxi;
                é.DésignationMaxi = l.désignation;
                é.LongueurMaxi = l.longueur;
            };
            std::string& chemin = état.CheminsRadiateurs[static_cast<std::size_t>(n)];
            bool revenu = false;  // the walk came back to a cell: the text is kept from then on
            CelluleMarchée* lue = &marchée({x, y});
            for (int pas = 0;; ++pas) {
                if (lue->vue == n && !revenu) {
                    revenu = true;
                    écritExtrait();
                    texteEntier(chemin);
                }
                lue->vue = n;
                // A walk of a tree never passes more cells than are drawn.
                if ((revenu && !pasFaits.empty() && BoucleTrouvée(chemin, é.ExtraitChemin)) || pas > é.CellulesDessinées) {
                    if (!revenu) texteEntier(chemin);
                    écritExtrait();
                    derniersRelevés();
                    SignaleIncohérence(c, std::nullopt);
                    v.CalculPossible = false;
                    return false;
                }
                pasFaits.push_back(lue);
                octets += lue->entrée.taille;
                if (revenu) chemin.insert(0, lue->entrée.octets.data(), lue->entrée.taille);
                if (++é.CompteurPas == 2) {
                    // The first 12 characters of the path: three entries hold them.
                    if (revenu) {
                        é.ExtraitChemin.assign(chemin, 0, OctetsDesCaractères(chemin, 12));
                        extraitÀÉcrire = false;
                    } else {
                        extraitÀÉcrire = true;
                        extraitPas = pasFaits.size() - 1;
                    }
                    é.CompteurPas = 0;
                }
                if (lue->finit) break;
                if (!lue->après) lue->après = &marchée(lue->suivante);
                lue = lue->après;
            }
            if (!revenu) texteEntier(chemin);
            écritExtrait();
            derniersRelevés();
            // The path's cells for the next phases, as its text names them: where the walk
            // stopped, each cell walked back to the radiator, the radiator.
            std::vector<CelluleDessin> cellules;
            cellules.reserve(pasFaits.size() + 1);
            for (auto i = pasFaits.rbegin(); i != pasFaits.rend(); ++i) cellules.push_back((*i)->suivante);
            cellules.push_back({x, y});
            é.Chemins.Garde(n, chemin, std::move(cellules));
        }
    }
    RéglagesInter(c);
    c.fenêtre.AffichageVertical();
    return true;
}
