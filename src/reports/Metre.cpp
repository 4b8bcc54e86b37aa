/*
 * Builds the pipework take-off in a grid from the drawing's cell records. A recorded cell yields
 * up to four text lines, one per tube; `CollecteLignes` keeps each distinct text once and sorts
 * the lines, and the groups are then read as runs of neighbouring lines, so they depend on that
 * order. `Métré` fills its blocks from top to bottom, adding rows once a block's size is known and
 * deriving its row numbers from the block above. On the way it replaces the pipe series held in
 * `v`, which it uses for the capacity, surface and weight of each group.
 */
#include "reports/Metre.h"

#include "shared/ChampsCellule.h"
#include "shared/Dessin.h"
#include "shared/FichiersTables.h"
#include "shared/PerteChaleurTube.h"
#include "shared/TablesTubes.h"
#include "shared/VariablesCommunes.h"
#include "socle/ComparaisonNoms.h"
#include "socle/FormatNombres.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string_view>

namespace {

constexpr std::string_view FormatQuantité = "###,##0.00";
constexpr std::string_view FormatEntier = "###,##0";

// Columns of the cell table.
constexpr int ColPosition = 0, ColMatière = 1, ColDiamètre = 2, ColIsolation = 6, ColEpaisseur = 7,
              ColLongueur = 8, ColEmission = 12;

// An empty text counts as blank; a TAB does not.
bool Blanc(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// A line's seven texts.
struct LigneMétré {
    // Views into the line that was cut: they are valid only while that line's string lives
    // unchanged.
    std::string_view position, matière, diamètre, isolation, epaisseur, longueur, emission;
};

// Takes the text before each TAB in turn. The lines built here end every field with a TAB, so the
// seventh field stops cleanly; a line with fewer TABs would give empty fields at the end.
LigneMétré Découpe(std::string_view ligne)
{
    std::array<std::string_view, 7> champs{};
    for (std::string_view& c : champs) {
        const std::size_t tab = ligne.find('\t');
        c = ligne.substr(0, tab);
        ligne = tab == std::string_view::npos ? std::string_view{} : ligne.substr(tab + 1);
    }
    return {champs[0], champs[1], champs[2], champs[3], champs[4], champs[5], champs[6]};
}

// A value as the grid shows it, read back: what the totals add.
double Affichée(double valeur) { return TexteEnNombre(Format(valeur, "0.00")); }

// A run of neighbouring lines with one material and size. The texts are copies, the length is the
// running sum.
struct GroupeTubes {
    std::string matière, diamètre;
    double longueur = 0;
};

// A run of insulated lines with one size and conductivity; the thickness is that of the line that
// opened the group.
struct GroupeIsolation {
    std::string diamètre, isolation, epaisseur;
    double longueur = 0, pertes = 0;
};

// Alignment and bold act on the grid's current cell, so each column is selected before it is
// styled; the current cell is left on the last title.
void Titres(Grille& g, int ligne, const std::array<std::string_view, 6>& titres)
{
    g.SetRowHeight(ligne, 500);
    for (int c = 0; c < 6; ++c) {
        g.SetTextMatrix(ligne, c, titres[static_cast<std::size_t>(c)]);
        g.SetRow(ligne);
        g.SetCol(c);
        g.SetCellAlignment(AlignementCentreCentre);
        g.SetCellFontBold(true);
    }
}

void LigneEnGras(Grille& g, int ligne)
{
    for (int c = 0; c < g.Cols(); ++c) {
        g.SetRow(ligne);
        g.SetCol(c);
        g.SetCellFontBold(true);
    }
}

void Totaux(Grille& g, int ligne)
{
    g.SetTextMatrix(ligne, 0, "Totaux");
    g.SetRow(ligne);
    g.SetCol(0);
    g.SetCellAlignment(AlignementDroiteCentre);
}

void Bande(Grille& g, int ligne, std::string_view texte)
{
    // Every cell of the row gets the same text, so that the merged row shows it as one band across
    // the grid.
    g.SetMergeRow(ligne, true);
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(ligne, c, texte);
}

}  // namespace

namespace {

// Calls `f(cellule, enregistrement)` for every cell of the cell table, in its order.
template <typename F>
void PourChaqueCelluleMétré(const VariablesCommunes& v, int colonnesMax, int lignesMax, F f)
{
    // A requested extent beyond the grid's last index is cut down to it, so that `Dessin` is never
    // asked for a cell outside.
    colonnesMax = std::min(colonnesMax, DernierIndiceGrille);
    lignesMax = std::min(lignesMax, DernierIndiceGrille);
    // The records in row-major order, without visiting the million cells.
    for (const CelluleDessin& c : v.DonnéesCellule.CellulesEnregistrées()) {
        if (c.colonne < 1 || c.ligne < 1 || c.colonne > colonnesMax || c.ligne > lignesMax) continue;
        if (v.Dessin(c.colonne, c.ligne) == Pièce::DeuxTubesVerticauxOrigine) continue;
        // The record read in place: copying its whole text for every cell cost more than the rest.
        const EnregistrementCellule* e = v.DonnéesCellule.Enregistrement(c.colonne, c.ligne);
        if (e == nullptr || Blanc(e->Texte())) continue;
        f(c, *e);
    }
}

// The take-off lines, each distinct text kept once: a drawing repeats the same few lines (one
// location, material, size, insulation, length and emission) on thousands of cells, and a line is
// sorted, cut and read once however often it comes.
struct LignesTriées {
    std::vector<std::string> textes;   // each distinct line: its seven texts, each followed by a TAB
    std::vector<std::uint32_t> ordre;  // every line, sorted, as its index in textes
};

// Gathers lines in table order as indices into a list of distinct texts, found again through an
// open-addressing hash table. `Trie` empties the collector, hence its call on an rvalue: nothing
// may be added afterwards.
class CollecteLignes {
public:
    // The expected count only reserves room; more lines than that can still be added.
    explicit CollecteLignes(std::size_t prévues) { suite_.reserve(prévues); }

    // One line of the seven texts, in table order.
    void Ajoute(const std::array<std::string_view, 7>& champs)
    {
        // One TAB per field, then the fields themselves: seven empty fields make a line of 7
        // bytes.
        std::size_t taille = champs.size();
        for (const std::string_view champ : champs) taille += champ.size();
        // The buffer only grows, to twice the need, so most lines are assembled without an
        // allocation. Its tail may hold bytes of an earlier line, which is why the length is
        // passed on with it.
        if (tampon_.size() < taille) tampon_.resize(2 * taille);
        char* o = tampon_.data();
        for (const std::string_view champ : champs) {
            std::memcpy(o, champ.data(), champ.size());
            o += champ.size();
            *o++ = '\t';
        }
        // `Indice` copies the text if it is new, so the buffer can be reused by the next line.
        suite_.push_back(Indice({tampon_.data(), taille}));
    }

    // Sorted without regard to case (TAB below every other character), equal lines in table
    // order: each distinct line's key computed once, the keys ranked (the key ends with the exact
    // bytes, so two distinct lines never tie), then the lines placed by rank in table order (a
    // counting sort).
    LignesTriées Trie() &&
    {
        std::vector<std::string> clés;
        clés.reserve(textes_.size());
        for (const std::string& t : textes_) clés.push_back(CléTriListe(t));
        // Indices are sorted rather than texts, which leaves the numbering used by `suite_`
        // intact. `rang` is then the inverse: the sorted place of each distinct text.
        std::vector<std::uint32_t> parClé(clés.size());
        std::iota(parClé.begin(), parClé.end(), 0u);
        std::sort(parClé.begin(), parClé.end(), [&](std::uint32_t a, std::uint32_t b) { return clés[a] < clés[b]; });
        std::vector<std::uint32_t> rang(clés.size());
        for (std::size_t r = 0; r < parClé.size(); ++r) rang[parClé[r]] = static_cast<std::uint32_t>(r);
        std::vector<std::size_t> début(clés.size() + 1, 0);
        for (const std::uint32_t n : suite_) ++début[rang[n] + 1];
        for (std::size_t r = 1; r < début.size(); ++r) début[r] += début[r - 1];
        LignesTriées triées;
        triées.ordre.resize(suite_.size());
        // Each placement moves its rank's start forward by one, which keeps equal lines in table
        // order. The example above gives 1, 0, 0: "a" first, then both "b".
        for (const std::uint32_t n : suite_) triées.ordre[début[rang[n]]++] = n;
        triées.textes = std::move(textes_);
        return triées;
    }

private:
    // Marks an empty slot, so no distinct text may ever receive this index.
    static constexpr std::uint32_t Libre = 0xFFFFFFFFu;
    struct Case {
        // The full hash is kept to reject most different texts without comparing them and to move
        // the slot when the table grows.
        std::uint64_t empreinte = 0;
        std::uint32_t indice = Libre;
    };

    // Only a filter: two texts with the same hash are still told apart by the comparison in
    // `Indice`. The value depends on the machine's byte order and is used only in memory.
    static std::uint64_t Empreinte(std::string_view t)
    {
        // The length goes into the start value because the last bytes are padded with zeros: a
        // text and the same text followed by a zero byte would otherwise hash alike.
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ t.size();
        std::size_t i = 0;
        for (; i + 8 <= t.size(); i += 8) {
            std::uint64_t mot;
            std::memcpy(&mot, t.data() + i, 8);
            h = (h ^ mot) * 0xD6E8FEB86659FD93ull;
            // Folds the high bits down, since the slot is chosen from the low bits alone.
            h ^= h >> 32;
        }
        // The 0 to 7 bytes left over, in a word cleared first so that the unused bytes have a
        // fixed value.
        std::uint64_t reste = 0;
        std::memcpy(&reste, t.data() + i, t.size() - i);
        h = (h ^ reste) * 0xD6E8FEB86659FD93ull;
        return h ^ (h >> 29);
    }

    std::uint32_t Indice(std::string_view ligne)
    {
        // Grows before searching, so at most half the slots are taken and the probe below always
        // meets a free one. With 64 slots, 32 texts fit; the next call sees 2 × 33 > 64 and
        // doubles the table.
        if (2 * (textes_.size() + 1) > cases_.size()) Agrandit();
        const std::uint64_t h = Empreinte(ligne);
        // The slot count is a power of two, so this mask replaces a modulo and lets the probe wrap
        // from the last slot to the first.
        const std::size_t masque = cases_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(h) & masque;; i = (i + 1) & masque) {
            Case& c = cases_[i];
            if (c.indice == Libre) {
                // The index is taken before the text is appended, so it is the place the text is
                // about to occupy.
                c = {h, static_cast<std::uint32_t>(textes_.size())};
                textes_.emplace_back(ligne);
                return c.indice;
            }
            if (c.empreinte == h && textes_[c.indice] == ligne) return c.indice;
        }
    }

    // Doubles the table, or creates its first 64 slots, and places each used slot again because
    // its position depends on the mask. The stored texts and their indices do not move.
    void Agrandit()
    {
        std::vector<Case> anciennes = std::move(cases_);
        cases_.assign(std::max<std::size_t>(64, 2 * anciennes.size()), Case{});
        const std::size_t masque = cases_.size() - 1;
        for (const Case& c : anciennes) {
            if (c.indice == Libre) continue;
            // The texts are already known to be distinct, so the search stops at the first free
            // slot without comparing anything.
            std::size_t i = static_cast<std::size_t>(c.empreinte) & masque;
            while (cases_[i].indice != Libre) i = (i + 1) & masque;
            cases_[i] = c;
        }
    }

    std::string tampon_;
    std::vector<std::string> textes_;
    std::vector<Case> cases_;
    // One entry per line added, repeats included, in the order of the calls.
    std::vector<std::uint32_t> suite_;
};

// The take-off lines straight from the records, as LignesMétré(TableCellulesMétré(...)) gives them
// without the table's copies.
LignesTriées LignesDuDessin(const VariablesCommunes& v, const std::vector<std::string>& sériesTubes, int colonnesMax,
                            int lignesMax)
{
    // Four tubes per record is the upper bound of the lines to come.
    CollecteLignes lignes(4 * v.DonnéesCellule.NombreEnregistrements());
    PourChaqueCelluleMétré(v, colonnesMax, lignesMax, [&](const CelluleDessin& c, const EnregistrementCellule& e) {
        // Location and material belong to the cell, so they are worked out once for its four
        // tubes. Both strings must live until the calls to `Ajoute` below, which receives views of
        // them.
        const std::string position = PositionTube(v.DonnéesCellule, c.colonne, c.ligne);
        const std::string matière = NomMatière(v, sériesTubes, c.colonne, c.ligne);
        for (int k = 1; k <= 4; ++k) {
            const std::string_view diamètre = e.Valeur(DésignationTube(k));
            if (Blanc(diamètre)) continue;
            lignes.Ajoute({position, matière, diamètre, e.Valeur(ConductivitéIsolant), e.Valeur(EpaisseurIsolant),
                           e.Valeur(LongueurTube(k)), e.Valeur(EmissionTube(k))});
        }
    });
    return std::move(lignes).Trie();
}

}  // namespace

// Copies the texts of each retained cell into 16 columns: sizes in 2 to 5, lengths in 8 to 11,
// emissions in 12 to 15. Tube k = 3 thus has its size in column 4, its length in 10 and its
// emission in 14.
std::vector<LigneCellulesMétré> TableCellulesMétré(const VariablesCommunes& v, const std::vector<std::string>& sériesTubes,
                                                  int colonnesMax, int lignesMax)
{
    std::vector<LigneCellulesMétré> table;
    table.reserve(v.DonnéesCellule.NombreEnregistrements());
    PourChaqueCelluleMétré(v, colonnesMax, lignesMax, [&](const CelluleDessin& c, const EnregistrementCellule& e) {
        const auto champ = [&](int n) { return std::string(e.Valeur(n)); };
        LigneCellulesMétré l;
        l[ColPosition] = PositionTube(v.DonnéesCellule, c.colonne, c.ligne);
        l[ColMatière] = NomMatière(v, sériesTubes, c.colonne, c.ligne);
        for (int k = 1; k <= 4; ++k) {
            l[static_cast<std::size_t>(ColDiamètre + k - 1)] = champ(DésignationTube(k));
            l[static_cast<std::size_t>(ColLongueur + k - 1)] = champ(LongueurTube(k));
            l[static_cast<std::size_t>(ColEmission + k - 1)] = champ(EmissionTube(k));
        }
        l[ColIsolation] = champ(ConductivitéIsolant);
        l[ColEpaisseur] = champ(EpaisseurIsolant);
        table.push_back(std::move(l));
    });
    return table;
}

// Turns each row into as many lines as it has sizes, then writes out one full copy per line,
// repeats included, where the sorted form holds only indices.
std::vector<std::string> LignesMétré(const std::vector<LigneCellulesMétré>& table)
{
    CollecteLignes collecte(4 * table.size());
    for (const LigneCellulesMétré& l : table) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (Blanc(l[ColDiamètre + k])) continue;
            collecte.Ajoute({l[ColPosition], l[ColMatière], l[ColDiamètre + k], l[ColIsolation], l[ColEpaisseur],
                             l[ColLongueur + k], l[ColEmission + k]});
        }
    }
    const LignesTriées triées = std::move(collecte).Trie();
    std::vector<std::string> lignes;
    lignes.reserve(triées.ordre.size());
    for (const std::uint32_t n : triées.ordre) lignes.push_back(triées.textes[n]);
    return lignes;
}

void Métré(VariablesCommunes& v, const SourcesTables& sources, int colonnesMax, int lignesMax, Grille& g)
{
    // Must stay alive and unchanged to the end: the cut fields kept below are views into its
    // texts.
    const LignesTriées lignes = LignesDuDessin(v, sources.SériesTubes, colonnesMax, lignesMax);

    g.Clear();
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetMergeCells(FusionLibre);
    g.SetBackColor(v.CouleurInactive);
    g.SetWordWrap(true);
    g.SetFontName("MS Sans Serif");
    g.SetFontSize(8);
    g.SetRows(3);
    g.SetCols(6);
    for (int l = 0; l < g.Rows(); ++l) g.SetMergeRow(l, false);
    static constexpr std::array<int, 6> largeurs = {2500, 1500, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 6; ++c) g.SetColWidth(c, largeurs[static_cast<std::size_t>(c)]);
    g.SetRow(0);
    g.SetCol(0);
    Titres(g, 0, {"Désignation", "Diamètre nominal", "Longueur (m)", "Capacité (l)", "Surface à peindre (m²)",
                  "Poids à vide\r\n(kg)"});

    // Each distinct line cut once, its length and emission read once.
    struct Distincte {
        LigneMétré champs;
        double longueur = 0, emission = 0;
        bool isolée = false;
    };
    // Has the same indices as `lignes.textes`, so an entry of `ordre` serves for both.
    std::vector<Distincte> distinctes;
    distinctes.reserve(lignes.textes.size());
    for (const std::string& texte : lignes.textes) {
        const LigneMétré l = Découpe(texte);
        distinctes.push_back({l, TexteEnNombre(l.longueur), TexteEnNombre(l.emission), !Blanc(l.isolation)});
    }

    // Pipe groups: consecutive lines of one material and size (a line the same as the one before
    // is in its group), their lengths added in the lines' order.
    std::vector<GroupeTubes> tubes(1);
    // Index 0 is a real line, so this start value cannot mean "none"; the test `i == 0` below
    // covers the first line.
    std::uint32_t précédente = 0;
    for (std::size_t i = 0; i < lignes.ordre.size(); ++i) {
        const std::uint32_t id = lignes.ordre[i];
        const Distincte& d = distinctes[id];
        if (i == 0 || id != précédente) {
            const LigneMétré& l = d.champs;
            // Location leads the sort, so a group is a run and not a unique pair: sizes 12 and 14
            // at one place, then 12 again at the next, give three rows. Location itself does not
            // split a group.
            if (i > 0 && (l.diamètre != tubes.back().diamètre || l.matière != tubes.back().matière)) tubes.emplace_back();
            GroupeTubes& groupe = tubes.back();
            if (groupe.matière != l.matière) groupe.matière = l.matière;
            if (groupe.diamètre != l.diamètre) groupe.diamètre = l.diamètre;
            précédente = id;
        }
        // Each line counts for twice its length, here and in the insulation block: a length of 3.5
        // adds 7 m.
        tubes.back().longueur += 2 * d.longueur;
    }
    const int n = static_cast<int>(tubes.size());
    // The title row, n groups and the totals row. The list starts with one group, so n is at least
    // 1 and an empty drawing still gets one row, with a length of zero.
    g.SetRows(n + 2);

    const bool erreurCalcul = v.ErreurCalcul;
    double totalLongueur = 0, totalCapacité = 0, totalSurface = 0, totalPoids = 0;
    for (int r = 1; r <= n; ++r) {
        const GroupeTubes& groupe = tubes[static_cast<std::size_t>(r - 1)];
        g.SetTextMatrix(r, 0, groupe.matière);
        g.SetTextMatrix(r, 1, groupe.diamètre);
        g.SetTextMatrix(r, 2, Format(groupe.longueur, FormatQuantité));
        // The place of the material in the list is also the number of its series, written with two
        // digits: place 3 gives "03".
        const auto entrée = std::find(sources.SériesTubes.begin(), sources.SériesTubes.end(), groupe.matière);
        if (entrée == sources.SériesTubes.end()) continue;
        std::string code = Format(static_cast<double>(entrée - sources.SériesTubes.begin()), "00");
        if (!ChargementSérieTubes(v, sources, code)) continue;
        for (int t = 1; t <= v.NombreTubes; ++t) {
            const std::string_view ligne = v.TableTubes[static_cast<std::size_t>(t)];
            if (ChampTube(ligne, ChampDésignationTube) != groupe.diamètre) continue;
            // The figures start from the rounded length shown in the row, so that they can be
            // checked by hand against the grid.
            const double longueur = Affichée(groupe.longueur);
            const double capacité = TexteEnNombre(ChampTube(ligne, ChampContenanceTube)) * longueur;
            const double surface = TexteEnNombre(ChampTube(ligne, ChampSurfaceTube)) * longueur;
            const double poids = TexteEnNombre(ChampTube(ligne, ChampPoidsTube)) * longueur;
            g.SetTextMatrix(r, 3, Format(capacité, FormatQuantité));
            g.SetTextMatrix(r, 4, Format(surface, FormatQuantité));
            g.SetTextMatrix(r, 5, Format(poids, FormatQuantité));
            // Reached only when the size is found in the series, so the rows without figures stay
            // out of the length total too.
            totalLongueur += groupe.longueur;
            // Adds what the row shows: two capacities of 0.204 appear as 0.20 each and total 0.40,
            // where the unrounded sum would show 0.41.
            totalCapacité += Affichée(capacité);
            totalSurface += Affichée(surface);
            totalPoids += Affichée(poids);
            // A size named twice in a series counts once.
            break;
        }
    }
    // Reading the series is no calculation: its failures leave the calculation's flag alone.
    v.ErreurCalcul = erreurCalcul;

    // Row 0 holds the titles and rows 1 to n the groups. With n = 3, the totals are in row 4, the
    // separator in 5 and the insulation titles in 6.
    const int lignesTotaux = n + 1;
    Totaux(g, lignesTotaux);
    g.SetTextMatrix(lignesTotaux, 2, Format(totalLongueur, FormatQuantité));
    g.SetTextMatrix(lignesTotaux, 3, Format(totalCapacité, FormatQuantité));
    g.SetTextMatrix(lignesTotaux, 4, Format(totalSurface, FormatQuantité));
    g.SetTextMatrix(lignesTotaux, 5, Format(totalPoids, FormatQuantité));
    LigneEnGras(g, lignesTotaux);

    // Separator band, then the insulation titles.
    g.SetRows(g.Rows() + 2);
    Bande(g, lignesTotaux + 1, " ");
    const int h = lignesTotaux + 2;
    Titres(g, h, {"Désignation", "Diamètre nominal", "Longueur (m)", "Conductivité\r\n(W/m.K)", "Epaisseur (m)",
                  "Pertes (W/h)"});

    // Insulation groups: consecutive insulated lines of one size and conductivity (an insulated line
    // the same as the insulated one before is in its group).
    std::vector<GroupeIsolation> isolations;
    // `précédente` still holds the last line of the pipe loop, which may be the first insulated
    // one. Without this flag that line would open no group and the sums below would use the back
    // of an empty list.
    bool premièreIsolée = true;
    for (const std::uint32_t id : lignes.ordre) {
        const Distincte& d = distinctes[id];
        if (!d.isolée) continue;
        if (premièreIsolée || id != précédente) {
            const LigneMétré& l = d.champs;
            if (isolations.empty() || l.diamètre != isolations.back().diamètre ||
                l.isolation != isolations.back().isolation) {
                // Thickness is not part of the test, so a line of another thickness joins the
                // group and the row keeps the first one.
                isolations.push_back({std::string(l.diamètre), std::string(l.isolation), std::string(l.epaisseur), 0, 0});
            }
            premièreIsolée = false;
            précédente = id;
        }
        isolations.back().longueur += 2 * d.longueur;
        // Emission is added once per line, unlike the length.
        isolations.back().pertes += d.emission;
    }
    const int m = static_cast<int>(isolations.size());
    // One row per group and one for the totals, which exists even when nothing is insulated.
    g.SetRows(g.Rows() + m + 1);
    double longueurIsolée = 0, pertes = 0;
    for (int i = 0; i < m; ++i) {
        const GroupeIsolation& groupe = isolations[static_cast<std::size_t>(i)];
        const int r = h + 1 + i;
        g.SetTextMatrix(r, 0, "Calorifuge");
        g.SetTextMatrix(r, 1, groupe.diamètre);
        g.SetTextMatrix(r, 2, Format(groupe.longueur, FormatQuantité));
        g.SetTextMatrix(r, 3, groupe.isolation);
        g.SetTextMatrix(r, 4, groupe.epaisseur);
        g.SetTextMatrix(r, 5, FormatGénéral(groupe.pertes));
        // These totals add the unrounded values, unlike the capacity, surface and weight above.
        longueurIsolée += groupe.longueur;
        pertes += groupe.pertes;
    }
    // With h = 6 and two insulation groups in rows 7 and 8, the totals fall in row 9 and the
    // hydraulic block starts at row 10.
    const int t = h + m + 1;
    Totaux(g, t);
    g.SetTextMatrix(t, 2, Format(longueurIsolée, FormatQuantité));
    g.SetTextMatrix(t, 5, Format(pertes, FormatEntier));
    LigneEnGras(g, t);

    // The hydraulic characteristics, read on the first radiator met column by column.
    g.SetRows(g.Rows() + 8);
    Bande(g, t + 1, " ");
    Bande(g, t + 2, "Caractéristiques hydrauliques du circuit, hors chaufferie et éventuelle vanne 3 voies de régulation :");
    LigneEnGras(g, t + 2);
    g.SetTextMatrix(t + 3, 0, "ΔP du circuit équilibré (DaPa) : ");
    g.SetTextMatrix(t + 4, 0, "Débit du circuit (kg/h) : ");
    const int cMax = std::min(colonnesMax, DernierIndiceGrille);
    const int lMax = std::min(lignesMax, DernierIndiceGrille);
    bool trouvé = false;
    // Columns are the outer loop, so the leftmost radiator wins, and within its column the one
    // with the smallest row. Without a radiator both values stay empty.
    for (int x = 1; x <= cMax && !trouvé; ++x) {
        for (int y = 1; y <= lMax; ++y) {
            if (!EstRadiateur(v.Dessin(x, y))) continue;
            g.SetTextMatrix(t + 3, 1, Format(TexteEnNombre(LitChamp(v.DonnéesCellule, x, y, PressionDisponible)), FormatEntier));
            g.SetTextMatrix(t + 4, 1, Format(TexteEnNombre(LitChamp(v.DonnéesCellule, x, y, DébitCircuit)), FormatEntier));
            // The `break` leaves only the row loop; this flag ends the column loop.
            trouvé = true;
            break;
        }
    }
    // The styling helpers have moved the current cell, so it is put back at the top left.
    g.SetRow(0);
    g.SetCol(0);
}
