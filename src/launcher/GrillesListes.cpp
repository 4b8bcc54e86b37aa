#include "launcher/GrillesListes.h"

#include "socle/ChampsFichier.h"
#include "socle/ComparaisonNoms.h"
#include "socle/Cp1252.h"
#include "socle/FormatNombres.h"

#include <algorithm>
#include <array>
#include <forward_list>
#include <optional>
#include <span>

namespace {

void PrépareGrille(Grille& grille, const std::vector<std::string_view>& entêtes, const std::vector<int>& largeurs)
{
    grille.SetRedraw(false);
    grille.SetCols(static_cast<int>(entêtes.size()));
    grille.SetRows(LignesGrilleListe);
    grille.SetFixedRows(1);
    grille.SetFixedCols(0);
    grille.SetRow(0);
    for (int c = 0; c < grille.Cols(); ++c) {
        grille.SetTextMatrix(0, c, entêtes[static_cast<std::size_t>(c)]);
        grille.SetCol(c);
        grille.SetCellAlignment(AlignementCentreBas);
        grille.SetCellFontBold(true);
        grille.SetColWidth(c, largeurs[static_cast<std::size_t>(c)]);
    }
    grille.SetRow(1);
    grille.SetCol(0);
    grille.SetRedraw(true);
}

// The texts of rows, `colonnes` a row: what the orders move around instead of the texts. Each
// view points into the grid, the file's rows or a kept copy; the views into the grid are read
// before anything is written to it.
struct Rangées {
    std::size_t nombre = 0;
    std::size_t colonnes = 0;
    std::vector<std::string_view> cellules;

    std::string_view operator()(std::size_t r, std::size_t c) const { return cellules[r * colonnes + c]; }
    std::string_view& operator()(std::size_t r, std::size_t c) { return cellules[r * colonnes + c]; }
    // Every cell empty (not only of blanks).
    bool Vide(std::size_t r) const
    {
        for (std::size_t c = 0; c < colonnes; ++c)
            if (!(*this)(r, c).empty()) return false;
        return true;
    }
    bool Blanche(std::size_t r) const
    {
        for (std::size_t c = 0; c < colonnes; ++c)
            if (!EstBlanc((*this)(r, c))) return false;
        return true;
    }
    // Rows début, début + 1… take the cells from `colonne` on of the rows `ordre` names (taken
    // before any is replaced): `ordre` is a permutation of those rows, used up (each entry is
    // marked once its row is placed). The rows move in place, cycle after cycle of the
    // permutation, one row kept aside: nothing is allocated for a row of a few cells.
    void Ordonne(std::size_t début, std::vector<std::size_t>& ordre, std::size_t colonne = 0)
    {
        const std::size_t largeur = colonnes - colonne;
        static constexpr std::size_t Placée = static_cast<std::size_t>(-1);
        std::array<std::string_view, 8> rangéeCourte;
        std::vector<std::string_view> rangéeLongue;
        std::string_view* àPart = rangéeCourte.data();
        if (largeur > rangéeCourte.size()) {
            rangéeLongue.resize(largeur);
            àPart = rangéeLongue.data();
        }
        const auto cellule = [&](std::size_t rangée) { return cellules.begin() + static_cast<std::ptrdiff_t>(rangée * colonnes + colonne); };
        for (std::size_t k = 0; k < ordre.size(); ++k) {
            if (ordre[k] == Placée) continue;
            if (ordre[k] == début + k) {
                ordre[k] = Placée;
                continue;
            }
            // The cycle through k: the row of k aside, each place of the cycle takes the row it
            // names, and the last place the row set aside.
            std::copy_n(cellule(début + k), largeur, àPart);
            std::size_t j = k;
            while (ordre[j] != début + k) {
                const std::size_t source = ordre[j];
                std::copy_n(cellule(source), largeur, cellule(début + j));
                ordre[j] = Placée;
                j = source - début;
            }
            std::copy_n(àPart, largeur, cellule(début + j));
            ordre[j] = Placée;
        }
    }
};

// The rows 1 to the last of a grid, as views into it.
Rangées RangéesDeGrille(const Grille& grille)
{
    Rangées t;
    t.nombre = static_cast<std::size_t>(std::max(grille.Rows() - 1, 0));
    t.colonnes = static_cast<std::size_t>(grille.Cols());
    t.cellules.reserve(t.nombre * t.colonnes);
    for (int l = 1; l < grille.Rows(); ++l)
        for (int c = 0; c < grille.Cols(); ++c) t.cellules.push_back(grille.TexteVue(l, c));
    return t;
}

// Writes the rows into the grid from row 1 (the grid has their number of rows, plus the header),
// only the cells that change. The views point into the grid itself: they are copied first, as a
// write moves the texts of its row.
void ÉcritRangées(Grille& grille, const Rangées& t)
{
    const auto ligne = [&](std::size_t i) { return static_cast<int>(i / t.colonnes) + 1; };
    const auto colonne = [&](std::size_t i) { return static_cast<int>(i % t.colonnes); };
    std::vector<std::pair<std::size_t, std::string>> changées;
    for (std::size_t i = 0; i < t.cellules.size(); ++i)
        if (grille.TexteVue(ligne(i), colonne(i)) != t.cellules[i]) changées.emplace_back(i, t.cellules[i]);
    for (const auto& [i, texte] : changées) grille.SetTextMatrix(ligne(i), colonne(i), texte);
}

// A loading's rows into the grid from row 1, none of the views pointing into the grid: the rows
// of `t`, with `vides` rows of empty cells before the row `videsAvant` of `t` (rows that are not in
// the table: see ChargeEnUneFois). The grid has their number of rows, plus the header. Each row in
// one write of its cells (the grid lays the row once, in one block, instead of growing it cell
// after cell); a row the grid never stored is empty, so a row of empty cells needs no writing there.
void ÉcritChargement(Grille& grille, const Rangées& t, std::size_t videsAvant, std::size_t vides)
{
    static constexpr std::array<int, 8> colonnes{0, 1, 2, 3, 4, 5, 6, 7};
    static constexpr std::array<std::string_view, colonnes.size()> videsCourtes{};
    const auto écrit = [&](int l, const std::string_view* textes) {
        if (t.colonnes <= colonnes.size()) {
            grille.ÉcritTextes(l, std::span<const int>(colonnes.data(), t.colonnes),
                               std::span<const std::string_view>(textes, t.colonnes));
        } else {
            for (std::size_t c = 0; c < t.colonnes; ++c) grille.SetTextMatrix(l, static_cast<int>(c), textes[c]);
        }
    };
    // The empty rows from the grid's row `première` on: only those the grid stored hold texts.
    const auto écritVides = [&](std::size_t première) {
        const std::vector<std::string_view> rangéeVide(t.colonnes > colonnes.size() ? t.colonnes : 0);
        for (std::size_t k = 0; k < vides; ++k) {
            const int l = static_cast<int>(première + k);
            if (grille.LigneÉcrite(l)) écrit(l, t.colonnes <= colonnes.size() ? videsCourtes.data() : rangéeVide.data());
        }
    };
    for (std::size_t r = 0; r < t.nombre; ++r) {
        if (r == videsAvant) écritVides(r + 1);
        const int l = static_cast<int>(r + (r >= videsAvant ? vides : 0)) + 1;
        if (!grille.LigneÉcrite(l) && t.Vide(r)) continue;
        écrit(l, t.cellules.data() + r * t.colonnes);
    }
    if (videsAvant >= t.nombre) écritVides(t.nombre + 1);
}

// The rows a loading takes, as read by LitListe or given as vectors (tests, older callers).
std::size_t NombreRangées(const std::vector<LigneListe>& lignes) { return lignes.size(); }
std::size_t NombreRangées(const ListeLue& liste) { return liste.Rangées(); }
std::size_t ChampsRangée(const std::vector<LigneListe>& lignes, std::size_t r) { return lignes[r].size(); }
std::size_t ChampsRangée(const ListeLue& liste, std::size_t) { return static_cast<std::size_t>(liste.Champs()); }
std::string_view ChampRangée(const std::vector<LigneListe>& lignes, std::size_t r, std::size_t c) { return lignes[r][c]; }
std::string_view ChampRangée(const ListeLue& liste, std::size_t r, std::size_t c) { return liste.Champ(r, c); }

// The rows of a file into the grid from row 1, the grid growing as the rows need.
template <typename Lignes>
void RemplitGrilleDe(Grille& grille, const Lignes& lignes)
{
    // The grid grows as the classic loading made it grow: one row when a study reaches the last
    // row, and one more for each study beyond the 49th.
    const int nombre = static_cast<int>(NombreRangées(lignes));
    int rangées = grille.Rows();
    for (int j = 1; j <= nombre; ++j) {
        if (j == rangées - 1) ++rangées;
        if (j > LignesGrilleListe - 1) ++rangées;
    }
    grille.SetRows(std::max(rangées, nombre + 1));
    for (std::size_t i = 0; i < NombreRangées(lignes); ++i) {
        for (int c = 0; c < grille.Cols() && c < static_cast<int>(ChampsRangée(lignes, i)); ++c)
            grille.SetTextMatrix(static_cast<int>(i) + 1, c, ChampRangée(lignes, i, static_cast<std::size_t>(c)));
    }
}

// Redraw off for the length of one bulk change.
class DessinSuspendu {
public:
    explicit DessinSuspendu(Grille& grille) : grille_(grille), avant_(grille.Redraw()) { grille_.SetRedraw(false); }
    ~DessinSuspendu() { grille_.SetRedraw(avant_); }
    DessinSuspendu(const DessinSuspendu&) = delete;
    DessinSuspendu& operator=(const DessinSuspendu&) = delete;

private:
    Grille& grille_;
    bool avant_;
};

// The register's key of a reference: its rank class (0 a number, 1 a text, 2 blank), then the
// number or the alphabetical key.
struct CléRéférence {
    int classe = 2;
    double nombre = 0;
    std::string texte;
};

CléRéférence CléDeRéférence(std::string_view référence)
{
    CléRéférence clé;
    const std::string_view nette = SansBlancs(référence);
    if (EstBlanc(référence) || nette.empty()) return clé;
    if (const std::optional<double> n = NombreTapé(nette)) {
        clé.classe = 0;
        clé.nombre = *n;
    } else {
        clé.classe = 1;
        clé.texte = CléAlphabétique(nette);
    }
    return clé;
}

bool RéférenceAvant(const CléRéférence& a, const CléRéférence& b)
{
    if (a.classe != b.classe) return a.classe < b.classe;
    if (a.classe == 0) return a.nombre > b.nombre;
    if (a.classe == 1) return a.texte > b.texte;
    return false;
}

// A cell without its leading and trailing blanks " ": the links' trimming takes only those, as a
// blank cell is one of blanks only; a TAB stays, so that a cell holding one is never emptied (and
// its row then lost at the next save).
std::string_view SansEspaces(std::string_view texte)
{
    const std::size_t début = texte.find_first_not_of(' ');
    if (début == std::string_view::npos) return {};
    return texte.substr(début, texte.find_last_not_of(' ') + 1 - début);
}

// Sorts the rows début to fin (excluded) of `t` by `avant(i, j)` over their positions from début,
// equal ones keeping their order, the cells from `colonne` on moving together. Rows already in order
// (often: a list saved by the launcher, the blank rows of a new grid) are left as they are.
// False when nothing moved.
template <typename Avant>
bool TrieRangées(Rangées& t, std::size_t début, std::size_t fin, std::size_t colonne, Avant avant)
{
    bool enOrdre = true;
    for (std::size_t k = 1; k < fin - début && enOrdre; ++k) enOrdre = !avant(k, k - 1);
    if (enOrdre) return false;
    std::vector<std::size_t> ordre(fin - début);
    for (std::size_t k = 0; k < ordre.size(); ++k) ordre[k] = k;
    std::stable_sort(ordre.begin(), ordre.end(), avant);
    for (std::size_t& r : ordre) r += début;
    t.Ordonne(début, ordre, colonne);
    return true;
}

// Sorts each run [début, fin) of rows with equal `mêmeGroupe` by the cell of column `colonne`, the
// cells from that column on moving together; a run of two rows or more has that cell written back
// without its surrounding blanks. The key of an Objet or a Nom is its alphabetical key once trimmed;
// an empty one comes last.
template <typename MêmeGroupe>
void TrieParGroupes(Rangées& t, std::size_t colonne, MêmeGroupe mêmeGroupe)
{
    std::size_t début = 0;
    std::vector<std::string> clés;
    // For each row of the group, its key among `clés`, or Vide: a row whose trimmed text is its
    // upper neighbour's takes that row's key, so a run of equal texts makes one key, and a group of
    // one text throughout one key only (then in order as it is: the sort is stable).
    static constexpr std::size_t Vide = static_cast<std::size_t>(-1);
    std::vector<std::size_t> rangs;
    while (début < t.nombre) {
        std::size_t fin = début + 1;
        while (fin < t.nombre && mêmeGroupe(début, fin)) ++fin;
        if (fin - début >= 2) {
            clés.clear();
            rangs.assign(fin - début, Vide);
            for (std::size_t i = début; i < fin; ++i) {
                const std::string_view texte = t(i, colonne) = SansEspaces(t(i, colonne));
                if (texte.empty()) continue;
                if (i > début && texte == t(i - 1, colonne)) {
                    rangs[i - début] = rangs[i - 1 - début];
                } else {
                    rangs[i - début] = clés.size();
                    clés.push_back(CléAlphabétique(texte));
                }
            }
            TrieRangées(t, début, fin, colonne, [&](std::size_t a, std::size_t b) {
                if (rangs[a] == rangs[b]) return false;
                if (rangs[a] == Vide || rangs[b] == Vide) return rangs[b] == Vide;
                return clés[rangs[a]] < clés[rangs[b]];
            });
        }
        début = fin;
    }
}

// The register's order of the rows; false when they were in order already.
bool OrdonneRéférences(Rangées& t)
{
    if (t.colonnes == 0) return false;
    std::vector<CléRéférence> clés;
    clés.reserve(t.nombre);
    for (std::size_t r = 0; r < t.nombre; ++r) clés.push_back(CléDeRéférence(t(r, 0)));
    return TrieRangées(t, 0, t.nombre, 0, [&clés](std::size_t a, std::size_t b) { return RéférenceAvant(clés[a], clés[b]); });
}

// The links' order of the rows (at least the four columns of a link), Objet and Nom of the groups
// sorted trimmed.
void OrdonneLiens(Rangées& t)
{
    // Désignation by the code of each character in the files' code page, capitals counting: a text
    // in ASCII is its own key.
    std::vector<std::string_view> clés(t.nombre);
    // Kept where they are made (the keys view them); nothing allocated when every Désignation is ASCII.
    std::forward_list<std::string> converties;
    for (std::size_t r = 0; r < t.nombre; ++r) {
        const std::string_view d = t(r, ColonneDésignation);
        if (std::all_of(d.begin(), d.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            clés[r] = d;
        else
            clés[r] = converties.emplace_front(Cp1252DepuisUtf8(d));
    }
    TrieRangées(t, 0, t.nombre, 0, [&clés](std::size_t a, std::size_t b) { return clés[a] < clés[b]; });

    TrieParGroupes(t, ColonneObjet, [&t](std::size_t a, std::size_t b) {
        return t(a, ColonneDésignation) == t(b, ColonneDésignation);
    });
    TrieParGroupes(t, ColonneNom, [&t](std::size_t a, std::size_t b) {
        return t(a, ColonneDésignation) == t(b, ColonneDésignation) && t(a, ColonneObjet) == t(b, ColonneObjet);
    });
}

// The filled rows from the second on before the blank ones, each keeping its order.
void BlanchesÀLaFin(Rangées& t)
{
    if (t.nombre < 2) return;
    // One table: the filled rows from its start, the blank ones from its end (then turned round).
    std::vector<std::size_t> ordre(t.nombre - 1);
    std::size_t remplies = 0;
    std::size_t blanches = ordre.size();
    for (std::size_t r = 1; r < t.nombre; ++r) {
        if (t.Blanche(r))
            ordre[--blanches] = r;
        else
            ordre[remplies++] = r;
    }
    if (blanches == ordre.size() || remplies == 0 || ordre[remplies - 1] < ordre.back()) return;
    std::reverse(ordre.begin() + static_cast<std::ptrdiff_t>(blanches), ordre.end());
    t.Ordonne(1, ordre);
}

// The loading in one writing of the grid: the rows as RemplitGrille leaves them (the file's rows,
// the grid's own texts beyond them, kept as copies), put in order by `ordonne`, the entry row
// opened as OuvreLigneSaisie does (the same rows inserted and removed) and, for the links, the blank
// rows moved to the end; then only the cells whose text changes are written. Small grids (under
// three rows) go step by step.
template <typename Lignes, typename Ordonne>
bool ChargeEnUneFois(Grille& grille, const Lignes& lignes, Ordonne ordonne, bool blanchesÀLaFin)
{
    const std::size_t nombre = NombreRangées(lignes);
    int rangées = grille.Rows();
    for (int j = 1; j <= static_cast<int>(nombre); ++j) {
        if (j == rangées - 1) ++rangées;
        if (j > LignesGrilleListe - 1) ++rangées;
    }
    rangées = std::max(rangées, static_cast<int>(nombre) + 1);
    if (rangées < 3) return false;
    const int avant = grille.Rows();
    grille.SetRows(rangées);

    // The texts the grid's rows hold after RemplitGrille: the file's fields, or the grid's own
    // texts beyond them.
    const std::size_t toutes = static_cast<std::size_t>(rangées - 1);
    const std::size_t colonnes = static_cast<std::size_t>(grille.Cols());
    const auto texte = [&](std::size_t r, std::size_t c) {
        if (r < nombre && c < ChampsRangée(lignes, r)) return ChampRangée(lignes, r, c);
        const int l = static_cast<int>(r) + 1;
        return l < avant ? grille.TexteVue(l, static_cast<int>(c)) : std::string_view();
    };
    const auto vide = [&](std::size_t r) {
        for (std::size_t c = 0; c < colonnes; ++c)
            if (!texte(r, c).empty()) return false;
        return true;
    };
    // The rows at the end whose cells are all empty (the grid's rows past the file's, never written)
    // are alike: they are ordered as one row, marked by its last cell (no order rewrites that
    // column: the links trim only their Objet and Nom), then given back their number next to it.
    // Each order is stable and moves whole rows among rows of equal keys, so alike rows side by side
    // stay side by side: the rows come out as if each had been ordered, and a short list in the
    // grid of 50 rows orders only its own rows. The others are not put in the table: they are
    // written as the empty rows they are (the table holds the rows a file brought, not the grid's
    // fifty).
    std::size_t vides = 0;
    while (vides < toutes && vide(toutes - 1 - vides)) ++vides;
    static constexpr char marque = '\0';
    const bool regroupées = vides >= 2 && colonnes > static_cast<std::size_t>(ColonneNom) + 1;
    Rangées t;
    t.nombre = regroupées ? toutes - (vides - 1) : toutes;
    t.colonnes = colonnes;
    // Room for the entry row too, which comes in front of them: the table is taken once.
    t.cellules.reserve((t.nombre + 1) * t.colonnes);
    t.cellules.resize(t.nombre * t.colonnes);
    std::forward_list<std::string> copies;  // nothing allocated for a new grid
    for (std::size_t r = 0; r < t.nombre; ++r) {
        const bool deLaGrille = static_cast<int>(r) + 1 < avant && grille.LigneÉcrite(static_cast<int>(r) + 1);
        for (std::size_t c = 0; c < t.colonnes; ++c) {
            if (r < nombre && c < ChampsRangée(lignes, r)) {
                t(r, c) = ChampRangée(lignes, r, c);
            } else if (deLaGrille && !texte(r, c).empty()) {
                t(r, c) = copies.emplace_front(texte(r, c));  // a write into the grid moves its texts
            }
        }
    }
    if (regroupées) t(t.nombre - 1, t.colonnes - 1) = std::string_view(&marque, 0);
    ordonne(t);
    // The empty rows given back stand before the row `videsAvant` of the table.
    std::size_t videsAvant = t.nombre;
    std::size_t enPlus = 0;
    if (regroupées) {
        std::size_t r = 0;
        while (r + 1 < t.nombre && t(r, t.colonnes - 1).data() != &marque) ++r;
        t(r, t.colonnes - 1) = std::string_view();
        videsAvant = r + 1;
        enPlus = vides - 1;
    }

    if (!t.Blanche(0)) {
        // When the empty rows come last, the table's last row is the empty one they stand for:
        // the last row is blank either way, and one of those empty rows goes as well as another.
        const bool dernièreBlanche = t.Blanche(t.nombre - 1);
        grille.AddItem("", 1);
        t.cellules.insert(t.cellules.begin(), t.colonnes, std::string_view());
        ++t.nombre;
        ++videsAvant;
        if (dernièreBlanche) {
            grille.RemoveItem(grille.Rows() - 1);
            t.cellules.resize(t.cellules.size() - t.colonnes);
            --t.nombre;
            videsAvant = std::min(videsAvant, t.nombre);
        }
    }
    if (blanchesÀLaFin) {
        // The empty rows are blank: they follow the filled rows, among the blank ones where they
        // stood (from the row 1 on, as BlanchesÀLaFin moves them).
        if (enPlus > 0) {
            std::size_t remplies = 0;
            std::size_t blanchesAvant = 0;
            for (std::size_t r = 1; r < t.nombre; ++r) {
                if (!t.Blanche(r))
                    ++remplies;
                else if (r < videsAvant)
                    ++blanchesAvant;
            }
            videsAvant = 1 + remplies + blanchesAvant;
        }
        BlanchesÀLaFin(t);
    }
    ÉcritChargement(grille, t, videsAvant, enPlus);
    grille.SetRow(1);
    return true;
}

}  // namespace

void PrépareGrilleRegistre(Grille& grille)
{
    PrépareGrille(grille, {"Référence", "Client", "Affaire", "Mission", "Date"}, {980, 1880, 3750, 1430, 780});
}

void PrépareGrilleLiens(Grille& grille)
{
    PrépareGrille(grille, {"Désignation", "Objet", "Nom", "Lien"}, {1300, 1300, 3000, 3230});
    grille.SetMergeCells(FusionRestreinteLignes);
    for (int c = ColonneDésignation; c <= ColonneNom; ++c) grille.SetMergeCol(c, true);
}

void RemplitGrille(Grille& grille, const std::vector<LigneListe>& lignes)
{
    RemplitGrilleDe(grille, lignes);
}

void OrdonneRegistre(Grille& grille)
{
    Rangées t = RangéesDeGrille(grille);
    // A register saved by the launcher comes back in order: nothing to move.
    if (OrdonneRéférences(t)) ÉcritRangées(grille, t);
}

void TriLiensInternet(Grille& grille)
{
    DessinSuspendu suspendu(grille);
    if (grille.Cols() < ChampsLiens) return;
    Rangées t = RangéesDeGrille(grille);
    OrdonneLiens(t);
    ÉcritRangées(grille, t);
}

void OuvreLigneSaisie(Grille& grille)
{
    if (grille.Rows() < 2) grille.SetRows(2);
    if (!LigneBlanche(grille, 1)) {
        const bool dernièreBlanche = LigneBlanche(grille, grille.Rows() - 1);
        grille.AddItem("", 1);
        if (dernièreBlanche) grille.RemoveItem(grille.Rows() - 1);
    }
    grille.SetRow(1);
}

void LignesBlanchesÀLaFin(Grille& grille)
{
    if (grille.Rows() < 3) return;
    // Nothing to move when no blank row from row 2 on comes before a filled one.
    bool blancheAvant = false;
    bool àDéplacer = false;
    for (int l = 2; l < grille.Rows() && !àDéplacer; ++l) {
        const bool blanche = LigneBlanche(grille, l);
        àDéplacer = blancheAvant && !blanche;
        blancheAvant = blancheAvant || blanche;
    }
    if (!àDéplacer) {
        grille.SetRow(1);
        return;
    }
    Rangées t = RangéesDeGrille(grille);
    BlanchesÀLaFin(t);
    ÉcritRangées(grille, t);
    grille.SetRow(1);
}

void MasqueLiensZZZZ(Grille& grille)
{
    for (int l = 1; l < grille.Rows(); ++l) {
        grille.SetRowHeight(l, grille.TexteVue(l, ColonneLien) == LienMasqué ? 0 : -1);
    }
}

namespace {

template <typename Lignes>
void ChargeRegistreDe(Grille& grille, const Lignes& lignes)
{
    DessinSuspendu suspendu(grille);
    if (ChargeEnUneFois(grille, lignes, OrdonneRéférences, false)) return;
    RemplitGrilleDe(grille, lignes);
    OrdonneRegistre(grille);
    OuvreLigneSaisie(grille);
}

template <typename Lignes>
void ChargeLiensDe(Grille& grille, const Lignes& lignes)
{
    DessinSuspendu suspendu(grille);
    const auto ordonne = [](Rangées& t) {
        if (t.colonnes >= static_cast<std::size_t>(ChampsLiens)) OrdonneLiens(t);
    };
    if (!ChargeEnUneFois(grille, lignes, ordonne, true)) {
        RemplitGrilleDe(grille, lignes);
        TriLiensInternet(grille);
        OuvreLigneSaisie(grille);
        LignesBlanchesÀLaFin(grille);
    }
    MasqueLiensZZZZ(grille);
}

}  // namespace

void ChargeRegistre(Grille& grille, const std::vector<LigneListe>& lignes) { ChargeRegistreDe(grille, lignes); }
void ChargeRegistre(Grille& grille, const ListeLue& liste) { ChargeRegistreDe(grille, liste); }
void ChargeLiens(Grille& grille, const std::vector<LigneListe>& lignes) { ChargeLiensDe(grille, lignes); }
void ChargeLiens(Grille& grille, const ListeLue& liste) { ChargeLiensDe(grille, liste); }
