#include "calculation/DepartsSections.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/CheminsRadiateurs.h"
#include "calculation/CoefficientsSinguliers.h"
#include "calculation/EquilibrageVanne.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/LecturesCellule.h"
#include "calculation/Progression.h"
#include "socle/TablePlate.h"
#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// What a drawn cell puts on the sheet when a path goes through it: its row (a junction two, its
// branch first), the coefficients of column 21 (empty when not written), and what the walk hands
// to the next cell.
struct SectionÉcrite {
    bool jonction = false;
    bool brancheAvecEntrée = false;  // the branch row holds its inlet temperature (column 10)
    TextesLigne branche, principale;  // each with its coefficient in column 21, when written
    std::string dzétaBranche, dzétaPrincipal;
    double débitSortant = 0;
};

// A drawn cell lies on the paths of many radiators (the trunk on all of them) and gives the same
// rows each time the same water enters it from the same side while its record is the same: its
// sections are computed once and laid again. The key is the cell, the side the walk came from
// (a junction's branch is that side) and the flow entering; the record's revision is checked.
struct CléSection {
    std::uint32_t cellule = 0;
    int côté = 0;  // TubeVers toward the cell before, 0 for none
    double débitEntrant = 0;
    bool operator==(const CléSection&) const = default;
};
struct SectionGardée {
    std::uint64_t révision = 0;  // of the cell's record, unchanged by the computation
    Pièce pièce = Pièce::Aucune;
    SectionÉcrite section;
    // The rows as laid on the sheet, shared by the rows that lay the section again instead of a
    // copy of its texts each: the branch's as soon as it is laid (its inlet temperature is laid
    // with it), the main row's once its inlet temperature is written (from the row laid after it).
    // Empty until then: the section's texts are laid.
    mutable Grille::LigneGardée brancheLaissée, principaleLaissée;
    mutable bool principaleAvecEntrée = false;  // principaleLaissée holds its inlet temperature
    // Where the walk went on from this section the last time: the next cell and the kept section
    // of the key it made there. That key is the next cell's, the side toward this cell, and this
    // section's outgoing flow: the same next cell makes the same key again, whose section is then
    // taken without its look-up (a section laid in its place, made again, starts with none).
    mutable std::uint32_t celluleSuivante = UINT32_MAX;
    mutable SectionGardée* sectionSuivante = nullptr;
};

// The kept sections in their order, in blocks of 1 024 places: each keeps its place (the links
// between sections hold it), none is moved as the list grows, and a place is built only when a
// section is kept in it (the rest of a block is left as it comes).
class SuiteSections {
public:
    SuiteSections() = default;
    SuiteSections(const SuiteSections&) = delete;
    SuiteSections& operator=(const SuiteSections&) = delete;
    ~SuiteSections()
    {
        for (std::size_t i = 0; i < nombre_; ++i) std::destroy_at(&(*this)[i]);
        for (SectionGardée* bloc : blocs_) std::allocator<SectionGardée>().deallocate(bloc, Bloc);
    }
    std::size_t size() const { return nombre_; }
    SectionGardée& operator[](std::size_t i) { return blocs_[i / Bloc][i % Bloc]; }
    // The next place, an empty section.
    SectionGardée& emplace_back()
    {
        if (nombre_ % Bloc == 0) {
            blocs_.reserve(blocs_.size() + 1);
            blocs_.push_back(std::allocator<SectionGardée>().allocate(Bloc));
        }
        SectionGardée* place = &blocs_[nombre_ / Bloc][nombre_ % Bloc];
        std::construct_at(place);
        ++nombre_;
        return *place;
    }

private:
    static constexpr std::size_t Bloc = 1024;
    std::vector<SectionGardée*> blocs_;
    std::size_t nombre_ = 0;
};

// The kept sections by their key: a flat table (`TablePlate`) of keys and places in the list of
// sections. A flow that is not a number never finds its entry again: nothing is kept for it.
class SectionsGardées {
public:
    SectionGardée* Trouve(const CléSection& clé)
    {
        const std::size_t* numéro = places_.Trouve(clé);
        return numéro == nullptr ? nullptr : &sections_[*numéro];
    }
    // The place of the key's section, emptied (its links too) for the section the caller keeps
    // in it, built there; null for a key never found again. The place is the key's for as long
    // as the table lasts, whatever section is kept there after.
    SectionGardée* Place(const CléSection& clé)
    {
        if (!Règles::Gardable(clé)) return nullptr;
        auto [numéro, nouvelle] = places_.Place(clé);
        if (!nouvelle) {
            sections_[*numéro] = SectionGardée{};
            return &sections_[*numéro];
        }
        *numéro = sections_.size();
        return &sections_.emplace_back();
    }

private:
    struct Règles {
        static constexpr CléSection vide{0, INT_MIN, 0};
        static bool Vide(const CléSection& c) { return c.côté == INT_MIN; }
        static bool Gardable(const CléSection& c) { return c.côté != INT_MIN && !std::isnan(c.débitEntrant); }
        static std::uint64_t Hache(const CléSection& c) { return HacheCelluleDébit(c.cellule, c.côté, c.débitEntrant); }
    };
    TablePlate<CléSection, std::size_t, Règles> places_;
    SuiteSections sections_;
};

// The sheet grows by the rows it has always grown by for a cell's rows (one a row and two more),
// owed until the path's end (Solde) and given in one go then: the rows written lie well above the
// sheet's end, and a row that would not is given them before it is written. A stop gives them
// before it is told: the sheet is then as long as ever.
class CroissanceFeuille {
public:
    explicit CroissanceFeuille(Grille& f) : f_(f) {}
    void Doit(int lignes, int dernièreÉcrite)
    {
        dues_ += lignes;
        if (dernièreÉcrite >= f_.Rows()) Solde();
    }
    void Solde()
    {
        if (dues_ != 0) f_.SetRows(f_.Rows() + std::exchange(dues_, 0));
    }

private:
    Grille& f_;
    int dues_ = 0;
};

// The rows given their inlet temperature (column 10) before the closing walk, in the order given,
// for a stop to clear it from them: one a row laid, so noted without a call.
class LignesNotées {
public:
    void Note(int ligne)
    {
        if (nombre_ == place_) Agrandit();
        lignes_[nombre_++] = ligne;
    }
    bool Vide() const { return nombre_ == 0; }
    int Dernière() const { return lignes_[nombre_ - 1]; }
    void RetireDernière() { --nombre_; }
    template <typename F>
    void PourChacune(F f) const
    {
        for (std::size_t i = 0; i < nombre_; ++i) f(lignes_[i]);
    }

private:
    // Twice the room, the rows noted copied and the rest left as it comes (written before read).
    [[gnu::noinline]] void Agrandit()
    {
        const std::size_t place = std::max<std::size_t>(1024, place_ * 2);
        auto lignes = std::make_unique_for_overwrite<int[]>(place);
        std::copy_n(lignes_.get(), nombre_, lignes.get());
        lignes_ = std::move(lignes);
        place_ = place;
    }
    std::unique_ptr<int[]> lignes_;
    std::size_t nombre_ = 0, place_ = 0;
};

// The rows of a cell, in their order, the sheet's growth for them owed. The rows laid with their
// inlet temperature (column 10) are noted: a stop clears it from them.
void ÉcritSection(Grille& f, CroissanceFeuille& croissance, ÉtatPassage& é, const SectionÉcrite& s,
                  const SectionGardée* gardée, LignesNotées& lignesAvecEntrée)
{
    croissance.Doit(s.jonction ? 4 : 3, é.LigneFeuille + (s.jonction ? 1 : 0));
    if (s.jonction) {
        if (gardée != nullptr && !gardée->brancheLaissée.Vide())
            f.PoseLigne(é.LigneFeuille, gardée->brancheLaissée);
        else
            f.PoseTextes(é.LigneFeuille, s.branche);
        if (s.brancheAvecEntrée) lignesAvecEntrée.Note(é.LigneFeuille);
        ++é.LigneFeuille;
    }
    if (gardée != nullptr && !gardée->principaleLaissée.Vide()) {
        f.PoseLigne(é.LigneFeuille, gardée->principaleLaissée);
        if (gardée->principaleAvecEntrée) lignesAvecEntrée.Note(é.LigneFeuille);
    } else {
        f.PoseTextes(é.LigneFeuille, s.principale);
    }
    é.DébitEntrant = s.débitSortant;
}

// The main row laid last from its section's texts, its inlet temperature not written yet, and the
// place of its kept section (when kept): once that temperature is written, the row is kept whole.
struct PrincipaleÀCompléter {
    int ligne = -1;
    SectionGardée* gardée = nullptr;
};

std::uint64_t RévisionCellule(const GrilleDonnéesCellule& d, int x, int y)
{
    const EnregistrementCellule* e = d.Enregistrement(x, y);
    return e == nullptr ? 0 : e->Révision();
}

// A straight pipe or an elbow, read with the flows `lus`, has just written the largest of them,
// `débitMaxi`, into its first tube: the record is no longer the one it was read from. A later
// visit reads it again, and takes as its largest flow the one written, read back, beside the
// other tubes' flows. When that is `débitMaxi` to the bit, the visit has this one's inputs (only
// that field changed) and lays what this one laid: the revision of the record as written, under
// which the section may be kept; 0 otherwise (a flow whose text does not read back to itself).
std::uint64_t RévisionÀLaRelecture(const GrilleDonnéesCellule& d, int x, int y, std::array<double, 5> lus, double débitMaxi)
{
    lus[1] = LitNombre(VueChamp(d, x, y, DébitTube(1)));
    const double relu = *std::max_element(lus.begin() + 1, lus.end());
    if (std::bit_cast<std::uint64_t>(relu) != std::bit_cast<std::uint64_t>(débitMaxi)) return 0;
    return RévisionCellule(d, x, y);
}

}  // namespace

bool PhaseDépartsSections(ContexteCalcul& c, ÉtatPassage& é)
{
    VariablesCommunes& v = c.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    ÉtatCalcul& état = c.état;
    Grille& f = état.FeuilleRésultats;
    const std::vector<std::string>& séries = c.sources.SériesTubes;
    constexpr std::string_view légende = "Lecture du réseau : ";
    é.LigneFeuille = 2;
    TaillesCalculées tailles;
    CroissanceFeuille croissance(f);
    SectionsGardées gardées;
    // A row enters at the outlet of the row after it (the closing walk copies the next row's
    // column 11 into a section row's column 10). A junction's branch row is laid with it, and a main
    // row is given it as soon as the row after it is laid, then kept so, so that the rows laying
    // that section again and the walk find it written. A stop comes before that walk, and leaves
    // those rows without it, as ever: the rows given it before the walk are noted.
    LignesNotées lignesAvecEntrée;
    PrincipaleÀCompléter àCompléter;
    // A main row given its inlet temperature: its section, when kept, keeps the row whole.
    const auto gardeLaPrincipale = [&](const PrincipaleÀCompléter& p) {
        if (SectionGardée* g = p.gardée) {
            g->principaleLaissée = f.GardeLigne(p.ligne);
            g->principaleAvecEntrée = !g->principaleLaissée.Texte(10).empty();
            // The row kept whole is what is laid from now on: the section's own texts go.
            if (!g->principaleLaissée.Vide()) g->section.principale = TextesLigne();
        }
    };
    // The inlet temperature of the main row laid before the row `suivante`, from that row's
    // outlet, as the closing walk would write it; its section, when kept, keeps the row whole.
    // Mostly there is none (the row before laid a kept row whole): not called then.
    const auto complète = [&](int suivante) {
        const PrincipaleÀCompléter p = std::exchange(àCompléter, PrincipaleÀCompléter{});
        if (p.ligne != suivante - 1 || !EstLigneSection(f.TexteVue(p.ligne, 1))) return;
        f.SetTextMatrix(p.ligne, 10, f.TexteVue(suivante, 11));
        lignesAvecEntrée.Note(p.ligne);
        gardeLaPrincipale(p);
    };
    for (é.IndiceRéseau = 1; é.IndiceRéseau <= état.NuméroRéseau; ++é.IndiceRéseau) {
        ÉcritBarreÉtatProgression(c, "Calculs en cours ; Ecriture des données des réseaux de départ :" +
                                         FormatInvariant(é.IndiceRéseau) + " / " + FormatInvariant(état.NombreRadiateurs));
        const std::vector<CelluleDessin>& lu = é.Chemins.De(état.CheminsRadiateurs, é.IndiceRéseau);
        const std::vector<CelluleDessin> chemin(lu.rbegin(), lu.rend());
        if (chemin.empty()) continue;
        f.SetTextMatrix(é.LigneFeuille, 1, VueChamp(d, chemin[0].colonne, chemin[0].ligne, NomLocal));
        f.SetRow(é.LigneFeuille);
        f.SetCol(1);
        f.SetCellFontBold(true);
        ++é.LigneFeuille;
        RemiseProgression(c, é.Progression, false);
        àCompléter = {};
        std::optional<CelluleDessin> précédente, origine;
        // The kept section laid at the step before, when there is one: where it went on to
        // stands for the look-up of the next key when the walk goes to the same cell again.
        SectionGardée* avant = nullptr;
        for (const CelluleDessin cel : chemin) {
            PasProgression(c, é.Progression, légende, true);
            const int x = cel.colonne, y = cel.ligne;
            const Pièce pièce = v.Dessin(x, y);
            if (pièce == Pièce::DeuxTubesVerticauxOrigine) {
                origine = cel;
                break;
            }
            const auto index = static_cast<std::uint32_t>(IndexCellule(x, y));
            // The tube toward the cell before (1 to 4), 0 for none.
            const auto clé = [&] {
                const int côté = précédente ? TubeVers(cel, *précédente).value_or(0) : 0;
                return CléSection{index, côté, é.DébitEntrant};
            };
            SectionGardée* g = nullptr;
            if (avant != nullptr && avant->celluleSuivante == index) {
                g = avant->sectionSuivante;
            } else if ((g = gardées.Trouve(clé())) != nullptr && avant != nullptr) {
                avant->celluleSuivante = index;
                avant->sectionSuivante = g;
            }
            const std::uint64_t révision = RévisionCellule(d, x, y);
            if (g != nullptr && révision != 0 && g->révision == révision && g->pièce == pièce) {
                const int première = é.LigneFeuille;
                ÉcritSection(f, croissance, é, g->section, g, lignesAvecEntrée);
                if (àCompléter.ligne >= 0) complète(première);
                if (g->principaleLaissée.Vide()) àCompléter = {é.LigneFeuille, g};
                précédente = cel;
                avant = g;
                ++é.LigneFeuille;
                continue;
            }
            const CléSection cléSection = clé();
            const int côté = cléSection.côté;
            CelluleDzéta cellule = LitCelluleDzéta(v, x, y);
            const double débitMaxi = *std::max_element(cellule.débits.begin() + 1, cellule.débits.end());
            SectionÉcrite section;
            section.débitSortant = é.DébitEntrant;
            int tubePrincipal = 1, branche = 0;
            // A straight pipe or an elbow writes its flow into its record first (see below).
            std::uint64_t révisionÉcrite = 0;
            const auto coefficient = [&](int tube, double évalué, std::string& texte) {
                DzétaAller dzéta;
                const Résultat r = CalculDzétaAller(c, x, y, cellule, évalué, section.débitSortant, tube, dzéta, &tailles);
                if (!r) {
                    croissance.Solde();
                    é.DébitEntrant = section.débitSortant;
                    lignesAvecEntrée.PourChacune([&](int ligne) { f.SetTextMatrix(ligne, 10, ""); });
                    ArrêtSurCellule(c, x, y, r);
                }
                texte = dzéta.Coefficient();
                if (!(LitNombre(texte) > 0)) texte.clear();
                return static_cast<bool>(r);
            };
            if (EstRadiateur(pièce)) {
                const int k = TubeRadiateur(pièce);
                section.débitSortant = cellule.débits[static_cast<std::size_t>(k)];
                tubePrincipal = k;
                if (!coefficient(k, section.débitSortant, section.dzétaPrincipal)) return false;
            } else if (pièce >= Pièce::TubesHorizontaux && pièce <= Pièce::CoudesVersBasGauche) {
                EcritChamp(d, x, y, DébitTube(1), FormatGénéral(débitMaxi));
                révisionÉcrite = RévisionÀLaRelecture(d, x, y, cellule.débits, débitMaxi);
                cellule.débits[1] = débitMaxi;
                if (!coefficient(1, débitMaxi, section.dzétaPrincipal)) return false;
            } else {
                // A junction: its branch toward the radiator, then its main tube toward the origin.
                int principal = 1;
                while (principal < 4 && cellule.débits[static_cast<std::size_t>(principal)] != débitMaxi) ++principal;
                branche = côté != 0 ? côté : CôtéOpposé(principal);
                tubePrincipal = principal;
                if (branche == principal) tubePrincipal = CôtéOpposé(principal);
                if (!coefficient(branche, cellule.débits[static_cast<std::size_t>(branche)], section.dzétaBranche) ||
                    !coefficient(tubePrincipal, cellule.débits[static_cast<std::size_t>(tubePrincipal)], section.dzétaPrincipal))
                    return false;
                section.débitSortant = débitMaxi;
                section.jonction = true;
                section.branche = TextesRéférences(v, séries, x, y, branche);
                section.branche.Écrit(21, section.dzétaBranche);
            }
            section.principale = TextesRéférences(v, séries, x, y, tubePrincipal);
            section.principale.Écrit(21, section.dzétaPrincipal);
            // The main row is laid right after the branch, on a row of its own: its column 11 is
            // what that row keeps (an empty one is left to the walk).
            if (section.jonction) {
                section.branche.Écrit(10, section.principale.Texte(11));
                section.brancheAvecEntrée = !section.branche.Texte(10).empty();
            }
            const int première = é.LigneFeuille;
            ÉcritSection(f, croissance, é, section, nullptr, lignesAvecEntrée);
            if (àCompléter.ligne >= 0) complète(première);
            // A flow that is not a number never finds its entry again: nothing is kept for it.
            // Kept under the record read, or under the record as this step wrote it when read
            // again it gives this step's inputs, as a later visit would read it.
            SectionGardée* gardée = nullptr;
            const std::uint64_t après = RévisionCellule(d, x, y);
            const std::uint64_t révisionGardée = révision == 0 ? 0 : après == révision ? révision : après == révisionÉcrite ? après : 0;
            if (SectionGardée* place = révisionGardée != 0 ? gardées.Place(cléSection) : nullptr) {
                place->révision = révisionGardée;
                place->pièce = pièce;
                place->section = std::move(section);
                if (place->section.jonction) {
                    place->brancheLaissée = f.GardeLigne(première);
                    if (!place->brancheLaissée.Vide()) place->section.branche = TextesLigne();
                }
                gardée = place;
                if (avant != nullptr) {
                    avant->celluleSuivante = index;
                    avant->sectionSuivante = gardée;
                }
            }
            àCompléter = {é.LigneFeuille, gardée};
            précédente = cel;
            avant = gardée;
            ++é.LigneFeuille;
        }
        croissance.Solde();
        if (origine) {
            const std::string départ = Format(é.TempératureDépartSaisie, "##0.000");
            EcritChamp(d, origine->colonne, origine->ligne, TempératureDépartOrigine, FormatGénéral(é.TempératureDépartSaisie));
            f.SetTextMatrix(é.LigneFeuille, 1, RéférenceCellule(origine->colonne, origine->ligne));
            f.SetTextMatrix(é.LigneFeuille, 11, départ);
            f.SetTextMatrix(é.LigneFeuille - 1, 10, départ);
            // That row keeps it whatever comes after, as ever; its section keeps the row whole.
            if (!lignesAvecEntrée.Vide() && lignesAvecEntrée.Dernière() == é.LigneFeuille - 1) lignesAvecEntrée.RetireDernière();
            if (àCompléter.ligne == é.LigneFeuille - 1) gardeLaPrincipale(àCompléter);
            àCompléter = {};
        }
        é.LigneFeuille += 2;
    }
    // The rows after the last one written hold no cell. Nearly every row holds its inlet
    // temperature already (laid with it, or given it as the next row was laid): an equal text is
    // no write, so the texts are compared before the row's cell is read.
    // Each row is read once, as the next row and then as the row, again after any write; a cell
    // reads as TexteVue reads it (nothing beyond the sheet's columns).
    const int dernière = std::min(f.Rows() - 2, FinLignesÉcrites(f));
    const auto texte = [&](const VueTextesLigne& l, int colonne) { return colonne < f.Cols() ? l.Texte(colonne) : std::string_view(); };
    VueTextesLigne suivante = f.TextesDeLaLigne(1);
    for (int ligne = 1; ligne <= dernière; ++ligne) {
        const VueTextesLigne courante = suivante;
        suivante = f.TextesDeLaLigne(ligne + 1);
        const std::string_view sortieSuivante = texte(suivante, 11);
        if (texte(courante, 10) != sortieSuivante && EstLigneSection(texte(courante, 1))) {
            f.SetTextMatrix(ligne, 10, sortieSuivante);
            suivante = f.TextesDeLaLigne(ligne + 1);
        }
    }
    return true;
}
