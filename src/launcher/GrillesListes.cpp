#include "launcher/GrillesListes.h"

#include "socle/ChampsFichier.h"
#include "socle/ComparaisonNoms.h"
#include "socle/Cp1252.h"
#include "socle/FormatNombres.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Lignes = std::vector<LigneListe>;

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

// The rows 1 to the last, as texts, and back.
Lignes LignesDeGrille(const Grille& grille)
{
    Lignes lignes(static_cast<std::size_t>(std::max(grille.Rows() - 1, 0)));
    for (int l = 1; l < grille.Rows(); ++l) {
        LigneListe& ligne = lignes[static_cast<std::size_t>(l - 1)];
        ligne.reserve(static_cast<std::size_t>(grille.Cols()));
        for (int c = 0; c < grille.Cols(); ++c) ligne.emplace_back(grille.TexteVue(l, c));
    }
    return lignes;
}

void ÉcritLignes(Grille& grille, const Lignes& lignes)
{
    grille.SetRows(static_cast<int>(lignes.size()) + 1);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const int l = static_cast<int>(i) + 1;
        for (int c = 0; c < grille.Cols() && c < static_cast<int>(lignes[i].size()); ++c) {
            if (grille.TexteVue(l, c) != lignes[i][static_cast<std::size_t>(c)])
                grille.SetTextMatrix(l, c, lignes[i][static_cast<std::size_t>(c)]);
        }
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

// The key of an Objet or a Nom in the links' order; nothing for an empty one, which comes last.
std::optional<std::string> CléGroupe(std::string_view texte)
{
    const std::string_view net = SansEspaces(texte);
    if (net.empty()) return std::nullopt;
    return CléAlphabétique(net);
}

bool GroupeAvant(const std::optional<std::string>& a, const std::optional<std::string>& b)
{
    if (!a || !b) return a.has_value() && !b.has_value();
    return *a < *b;
}

// Sorts each run [début, fin) of rows with equal `mêmeGroupe` by the cell of column `colonne`, the
// cells from that column on moving together; a run of two rows or more has that cell written back
// without its surrounding blanks.
template <typename MêmeGroupe>
void TrieParGroupes(Lignes& lignes, std::size_t colonne, MêmeGroupe mêmeGroupe)
{
    std::size_t début = 0;
    while (début < lignes.size()) {
        std::size_t fin = début + 1;
        while (fin < lignes.size() && mêmeGroupe(lignes[début], lignes[fin])) ++fin;
        if (fin - début >= 2) {
            std::vector<std::pair<std::optional<std::string>, std::size_t>> clés;
            clés.reserve(fin - début);
            for (std::size_t i = début; i < fin; ++i) clés.emplace_back(CléGroupe(lignes[i][colonne]), i);
            std::stable_sort(clés.begin(), clés.end(),
                             [](const auto& a, const auto& b) { return GroupeAvant(a.first, b.first); });
            // The cells from the column on, moved out of their rows once each, then back in order.
            Lignes queues;
            queues.reserve(fin - début);
            for (const auto& [clé, i] : clés) {
                LigneListe& source = lignes[i];
                queues.emplace_back(std::make_move_iterator(source.begin() + static_cast<std::ptrdiff_t>(colonne)),
                                    std::make_move_iterator(source.end()));
            }
            for (std::size_t i = début; i < fin; ++i) {
                LigneListe& ligne = lignes[i];
                LigneListe& queue = queues[i - début];
                for (std::size_t c = colonne; c < ligne.size(); ++c) ligne[c] = std::move(queue[c - colonne]);
                ligne[colonne] = std::string(SansEspaces(ligne[colonne]));
            }
        }
        début = fin;
    }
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
    // The grid grows as the classic loading made it grow: one row when a study reaches the last
    // row, and one more for each study beyond the 49th.
    int rangées = grille.Rows();
    for (int j = 1; j <= static_cast<int>(lignes.size()); ++j) {
        if (j == rangées - 1) ++rangées;
        if (j > LignesGrilleListe - 1) ++rangées;
    }
    grille.SetRows(std::max(rangées, static_cast<int>(lignes.size()) + 1));
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        for (int c = 0; c < grille.Cols() && c < static_cast<int>(lignes[i].size()); ++c)
            grille.SetTextMatrix(static_cast<int>(i) + 1, c, lignes[i][static_cast<std::size_t>(c)]);
    }
}

void OrdonneRegistre(Grille& grille)
{
    std::vector<std::pair<CléRéférence, std::size_t>> clés;
    clés.reserve(static_cast<std::size_t>(std::max(grille.Rows() - 1, 0)));
    for (int l = 1; l < grille.Rows(); ++l) clés.emplace_back(CléDeRéférence(grille.TexteVue(l, 0)), l - 1);
    std::stable_sort(clés.begin(), clés.end(), [](const auto& a, const auto& b) { return RéférenceAvant(a.first, b.first); });
    // A register saved by the launcher comes back in order: nothing to move.
    bool enOrdre = true;
    for (std::size_t i = 0; i < clés.size() && enOrdre; ++i) enOrdre = clés[i].second == i;
    if (enOrdre) return;
    Lignes lignes = LignesDeGrille(grille);
    Lignes triées;
    triées.reserve(lignes.size());
    for (const auto& [clé, i] : clés) triées.push_back(std::move(lignes[i]));
    ÉcritLignes(grille, triées);
}

void TriLiensInternet(Grille& grille)
{
    DessinSuspendu suspendu(grille);
    Lignes lignes = LignesDeGrille(grille);
    if (grille.Cols() < ChampsLiens) return;
    // Désignation by the code of each character in the files' code page, capitals counting.
    std::vector<std::pair<std::string, std::size_t>> clés;
    clés.reserve(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) clés.emplace_back(Cp1252DepuisUtf8(lignes[i][ColonneDésignation]), i);
    std::stable_sort(clés.begin(), clés.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Lignes triées;
    triées.reserve(lignes.size());
    for (const auto& [clé, i] : clés) triées.push_back(std::move(lignes[i]));

    TrieParGroupes(triées, ColonneObjet, [](const LigneListe& a, const LigneListe& b) {
        return a[ColonneDésignation] == b[ColonneDésignation];
    });
    TrieParGroupes(triées, ColonneNom, [](const LigneListe& a, const LigneListe& b) {
        return a[ColonneDésignation] == b[ColonneDésignation] && a[ColonneObjet] == b[ColonneObjet];
    });
    ÉcritLignes(grille, triées);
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
    Lignes lignes = LignesDeGrille(grille);
    if (lignes.size() < 2) return;
    std::stable_partition(lignes.begin() + 1, lignes.end(), [](const LigneListe& l) {
        return !std::all_of(l.begin(), l.end(), [](const std::string& t) { return EstBlanc(t); });
    });
    ÉcritLignes(grille, lignes);
    grille.SetRow(1);
}

void MasqueLiensZZZZ(Grille& grille)
{
    for (int l = 1; l < grille.Rows(); ++l) {
        grille.SetRowHeight(l, grille.TexteVue(l, ColonneLien) == LienMasqué ? 0 : -1);
    }
}

void ChargeRegistre(Grille& grille, const std::vector<LigneListe>& lignes)
{
    DessinSuspendu suspendu(grille);
    RemplitGrille(grille, lignes);
    OrdonneRegistre(grille);
    OuvreLigneSaisie(grille);
}

void ChargeLiens(Grille& grille, const std::vector<LigneListe>& lignes)
{
    DessinSuspendu suspendu(grille);
    RemplitGrille(grille, lignes);
    TriLiensInternet(grille);
    OuvreLigneSaisie(grille);
    LignesBlanchesÀLaFin(grille);
    MasqueLiensZZZZ(grille);
}
