#include "calculation/PertesSections.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/EquilibrageVanne.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/LignesEquilibrage.h"
#include "calculation/LignesPartagees.h"
#include "calculation/Progression.h"
#include "socle/TablePlate.h"
#include "shared/Hydraulique.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <string>

namespace {

double Nombre(const Grille& f, int ligne, int colonne) { return LitNombre(f.TexteVue(ligne, colonne)); }

bool EstJonction(Pièce p)
{
    return (p >= Pièce::DeuxTubesVerticauxPiquagesDroit && p <= Pièce::DeuxTubesHorizontauxPiquagesBas) ||
           p == Pièce::DeuxTubesVerticauxOrigine;
}

// The columns of a circuit total shown in bold.
constexpr int ColonnesGrasTotal[] = {11, 12, 24, 33, 34, 35, 36, 37, 38, 39};

}  // namespace

const TextesNombres::Texte& TextesNombres::De(double valeur, std::string_view masque, std::uint8_t sorte)
{
    const auto fait = [&](Texte& t) -> Texte& {
        t.texte = sorte == SorteGénéral ? ::FormatGénéral(valeur) : ::Format(valeur, masque);
        t.valeur = LitNombre(t.texte);
        return t;
    };
    if (masque.size() > sizeof(std::uint64_t)) return fait(horsTable_);
    Clé clé{std::bit_cast<std::uint64_t>(valeur), 0, static_cast<std::uint8_t>(masque.size()), sorte};
    std::memcpy(&clé.masque, masque.data(), masque.size());
    auto [numéro, nouveau] = places_.Place(clé);
    if (!nouveau) return textes_[*numéro];
    *numéro = static_cast<std::uint32_t>(textes_.size());
    return fait(textes_.emplace_back());
}

// The columns each side writes, in increasing order.
constexpr int ColonnesAller[] = {14, 17, 18, 19, 20, 22, 24};
constexpr int ColonnesRetour[] = {26, 27, 28, 29, 31, 33, 34};

namespace {

// One side of a section row, its texts made in column order. A product or a sum reads the value its
// column then holds: the text made for it, all written at the end in one run (Grille::ÉcritTextes,
// as one by one would). On a sheet too narrow for the side's columns (never the results sheet), or
// a row outside it, each cell is written at once and read back from the sheet, as it then shows.
template <std::size_t N>
class CôtéLigne {
public:
    CôtéLigne(Grille& f, int ligne, const int (&colonnes)[N], TextesNombres* nombres)
        : f_(f), ligne_(ligne), colonnes_(colonnes), enUneFois_(f.Cols() > colonnes[N - 1] && ligne >= 0 && ligne < f.Rows()),
          nombres_(enUneFois_ ? nombres : nullptr)
    {
    }

    // The i-th column given the value with its mask: Pose(i, Format(valeur, masque)).
    double PoseFormat(std::size_t i, double valeur, std::string_view masque)
    {
        if (nombres_ == nullptr) return Pose(i, Format(valeur, masque));
        return Garde(i, nombres_->Format(valeur, masque));
    }
    // Pose(i, FormatGénéral(valeur)).
    double PoseGénéral(std::size_t i, double valeur)
    {
        if (nombres_ == nullptr) return Pose(i, FormatGénéral(valeur));
        return Garde(i, nombres_->FormatGénéral(valeur));
    }
    // A product or a sum written with its mask, or an empty text when it is not positive.
    double PosePositif(std::size_t i, double valeur, std::string_view masque)
    {
        return valeur > 0 ? PoseFormat(i, valeur, masque) : Pose(i, std::string());
    }

    // The side's i-th column given `texte`; the value the column then holds.
    double Pose(std::size_t i, std::string texte)
    {
        if (!enUneFois_) {
            f_.SetTextMatrix(ligne_, colonnes_[i], texte);
            return Nombre(f_, ligne_, colonnes_[i]);
        }
        textes_[i] = std::move(texte);
        return LitNombre(textes_[i]);
    }

    // The texts made, written in one run.
    void Écrit()
    {
        if (!enUneFois_) return;
        std::array<std::string_view, N> vues;
        std::copy(textes_.begin(), textes_.end(), vues.begin());
        f_.ÉcritTextes(ligne_, colonnes_, vues);
    }

private:
    double Garde(std::size_t i, const TextesNombres::Texte& t)
    {
        textes_[i] = t.texte;
        return t.valeur;
    }
    Grille& f_;
    int ligne_;
    const int (&colonnes_)[N];
    bool enUneFois_;
    TextesNombres* nombres_;  // only for a side written in one run: the other reads back the sheet
    std::array<std::string, N> textes_;
};

}  // namespace

void ÉcritPertesAller(Grille& f, int ligne, const ÉcoulementSection& e, SommesCircuit& sommes, TextesNombres* textes)
{
    // Columns 5, 10, 11, 16 and 21 are read, none of them written here.
    CôtéLigne côté(f, ligne, ColonnesAller, textes);
    const double débit = Nombre(f, ligne, 16);
    // The heat lost depends on the row's temperatures, which differ from one cell to the next:
    // made each time (three rows in four have their own).
    côté.Pose(0, Format(1.163 * débit * (Nombre(f, ligne, 10) - Nombre(f, ligne, 11)), "#####"));
    côté.PoseGénéral(1, e.Vitesse);
    const double linéaire = côté.PoseFormat(2, e.PerteLinéaire, "##0.00");
    const double longueur = côté.PoseFormat(3, linéaire * Nombre(f, ligne, 5), "##0.00");
    const double dynamique = côté.PoseFormat(4, e.PressionDynamique, "##0.0");
    const double singulière = côté.PosePositif(5, dynamique * Nombre(f, ligne, 21), "##0.0");
    sommes.Aller += côté.PosePositif(6, longueur + singulière, "##0.0");
    côté.Écrit();
    sommes.Sections = true;
}

void ÉcritPertesRetour(Grille& f, int ligne, const ÉcoulementSection& e, SommesCircuit& sommes, TextesNombres* textes)
{
    // Columns 5, 24 and 30 are read, none of them written here.
    CôtéLigne côté(f, ligne, ColonnesRetour, textes);
    côté.PoseFormat(0, e.Vitesse, "###0.00");
    const double linéaire = côté.PoseFormat(1, e.PerteLinéaire, "###0.00");
    const double longueur = côté.PoseFormat(2, linéaire * Nombre(f, ligne, 5), "###0.00");
    const double dynamique = côté.PoseFormat(3, e.PressionDynamique, "###0.0");
    const double singulière = côté.PosePositif(4, dynamique * Nombre(f, ligne, 30), "###0.0");
    const double retour = côté.PoseFormat(5, longueur + singulière, "###0.0");
    sommes.Retour += retour;
    sommes.Circuit += côté.PoseFormat(6, Nombre(f, ligne, 24) + retour, "###0.0");
    côté.Écrit();
}

double ÉcritTotalCircuit(Grille& f, int ligne, SommesCircuit& sommes, int ligneRadiateur)
{
    f.SetTextMatrix(ligne, 11, Format(Nombre(f, ligne, 11), "####"));
    f.SetTextMatrix(ligne, 12, Format(Nombre(f, ligne, 12), "####"));
    f.SetTextMatrix(ligne, 15, "");
    f.SetTextMatrix(ligne, 24, Format(sommes.Aller, "####"));
    f.SetTextMatrix(ligne, 33, Format(sommes.Retour, "####"));
    f.SetTextMatrix(ligne, 34, Format(sommes.Circuit, "####"));
    const bool ligneDeDonnées = ligneRadiateur >= LignesTitresFeuilleRésultats && ligneRadiateur < f.Rows();
    f.SetTextMatrix(ligne, 35, ligneDeDonnées ? f.TextMatrix(ligneRadiateur, 35) : std::string());
    f.SetRow(ligne);
    for (const int colonne : ColonnesGrasTotal) {
        f.SetCol(colonne);
        f.SetCellFontBold(true);
    }
    sommes = {};
    return Nombre(f, ligne, 12);
}

namespace {

// ÉcoulementDeLaLigne, the cell's roughness given: the one thing of the cell the routine reads.
Résultat ÉcoulementDeLaLigneRugueuse(ContexteCalcul& c, int ligne, double rugosité, double débit, ÉcoulementSection& e)
{
    VariablesCommunes& v = c.v();
    const Grille& f = c.état.FeuilleRésultats;
    const std::vector<std::string>& séries = c.sources.SériesTubes;
    const std::string_view matière = f.TexteVue(ligne, 3);
    const auto série = std::find(séries.begin(), séries.end(), matière);
    if (série == séries.end())
        return Résultat::Échec("La série de tubes « " + std::string(matière) + " » n'est pas dans la liste des séries.");
    SectionTube s;
    s.Débit = FormatGénéral(débit);
    s.Code = Format(static_cast<double>(série - séries.begin()), "00");
    s.Désignation = f.TextMatrix(ligne, 4);
    s.Rugosité = rugosité;
    if (Résultat r = PerteChargeTubeNommé(v, c.sources, v.Réglages, s); !r) return r;
    e = {s.Vitesse, s.PerteLinéaire, s.PressionDynamique};
    return Résultat::Succès();
}

double RugositéDeLaCellule(ContexteCalcul& c, CelluleDessin cellule)
{
    return RugositéTube(c.v().DonnéesCellule, cellule.colonne, cellule.ligne).value_or(0);
}

}  // namespace

Résultat ÉcoulementDeLaLigne(ContexteCalcul& c, int ligne, CelluleDessin cellule, double débit, ÉcoulementSection& e)
{
    return ÉcoulementDeLaLigneRugueuse(c, ligne, RugositéDeLaCellule(c, cellule), débit, e);
}

namespace {

// The flow of a section depends only on its cell's roughness, its series, its size and its flow:
// a drawn cell lies on the path of many radiators, and the cells of a building share a handful of
// pipes, sizes and flows (746 distinct flows for 6 021 sides on the generated building of 1 000
// radiators), so each is computed once. The key is those four end to end: the two numbers' bits
// (a key equal to another is the very same input) and the series' length before it, so that no
// two inputs give one key.
class ÉcoulementsCalculés {
public:
    const std::string& Clé(double rugosité, double débit, std::string_view matière, std::string_view désignation)
    {
        clé_.clear();
        const std::uint64_t nombres[] = {std::bit_cast<std::uint64_t>(rugosité), std::bit_cast<std::uint64_t>(débit)};
        const auto longueur = static_cast<std::uint32_t>(matière.size());
        clé_.append(reinterpret_cast<const char*>(nombres), sizeof nombres)
            .append(reinterpret_cast<const char*>(&longueur), sizeof longueur)
            .append(matière)
            .append(désignation);
        return clé_;
    }
    const ÉcoulementSection* Trouve(const std::string& clé) const { return calculés_.Trouve(clé); }
    void Garde(const std::string& clé, const ÉcoulementSection& e) { calculés_.Ajoute(clé) = e; }

private:
    std::string clé_;
    TableTextes<ÉcoulementSection> calculés_;
};

}  // namespace

namespace {

// A pipe, elbow or junction row reads only its cell's fields (unchanged through the phase), the
// tube its circuit uses there and columns 3, 4, 5, 10, 11, 16 and 21 of its own row: a cell on the
// path of many radiators comes back on many rows with the same texts, and the texts its row
// receives are those of its first such row, laid again without being computed and formatted.
constexpr int ColonnesLuesSection[] = {3, 4, 5, 10, 11, 16, 21};
constexpr int ColonnesÉcritesSection[] = {12, 13, 14, 15, 17, 18, 19, 20, 22, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 36};
constexpr int ColonneRéglage = 41;
// The columns a row laid again receives, in order.
constexpr std::array<int, std::size(ColonnesÉcritesSection) + 1> ColonnesAvecRéglage = [] {
    std::array<int, std::size(ColonnesÉcritesSection) + 1> colonnes{};
    for (std::size_t i = 0; i < std::size(ColonnesÉcritesSection); ++i) colonnes[i] = ColonnesÉcritesSection[i];
    colonnes.back() = ColonneRéglage;
    return colonnes;
}();
static_assert(std::is_sorted(ColonnesAvecRéglage.begin(), ColonnesAvecRéglage.end()) &&
                  std::adjacent_find(ColonnesAvecRéglage.begin(), ColonnesAvecRéglage.end()) == ColonnesAvecRéglage.end(),
              "a run is written at once only with its columns in increasing order");

// What a section row adds to its circuit's sums: columns 24, 33 and 34 as the sums read them.
struct SommesLigne {
    double aller = 0, retour = 0, circuit = 0;
    void AjouteAux(SommesCircuit& sommes) const
    {
        sommes.Aller += aller;
        sommes.Sections = true;
        sommes.Retour += retour;
        sommes.Circuit += circuit;
    }
};

// The texts end to end in one string (a row laid again reads a few lines of memory, not a string
// object a column), each column's end after them.
struct LigneSectionFaite {
    std::string textes;
    std::array<std::uint32_t, std::size(ColonnesÉcritesSection)> fins{};
    std::optional<std::string> réglage;  // column 41, written only with a "Réglage"
    SommesLigne sommes;  // columns 24, 33 and 34 as the sums read them
    std::string_view Texte(std::size_t i) const
    {
        const std::uint32_t début = i == 0 ? 0 : fins[i - 1];
        return {textes.data() + début, fins[i] - début};
    }
};

class LignesSectionsFaites {
public:
    // The row's key: its cell, its tube and the texts it reads.
    const std::string& Clé(const Grille& f, int ligne, CelluleDessin cellule, int tube)
    {
        clé_.clear();
        const int entiers[] = {cellule.colonne, cellule.ligne, tube};
        clé_.append(reinterpret_cast<const char*>(entiers), sizeof entiers);
        const VueTextesLigne textes = f.TextesDeLaLigne(ligne);
        for (const int colonne : ColonnesLuesSection) {
            const std::string_view texte = textes.Texte(colonne);
            const auto longueur = static_cast<std::uint32_t>(texte.size());
            clé_.append(reinterpret_cast<const char*>(&longueur), sizeof longueur).append(texte);
        }
        return clé_;
    }
    const LigneSectionFaite* Trouve(const std::string& clé) const { return faites_.Trouve(clé); }
    // Keeps the row's texts for a key not kept yet.
    const LigneSectionFaite& Garde(const std::string& clé, const Grille& f, int ligne)
    {
        LigneSectionFaite& faite = faites_.Ajoute(clé);
        // The row read in one go, its texts' room taken once.
        const VueTextesLigne textes = f.TextesDeLaLigne(ligne);
        std::size_t longueur = 0;
        for (const int colonne : ColonnesÉcritesSection) longueur += textes.Longueur(colonne);
        faite.textes.reserve(longueur);
        for (std::size_t i = 0; i < std::size(ColonnesÉcritesSection); ++i) {
            faite.textes.append(textes.Texte(ColonnesÉcritesSection[i]));
            faite.fins[i] = static_cast<std::uint32_t>(faite.textes.size());
        }
        if (textes.Texte(36) == "Réglage") faite.réglage = std::string(textes.Texte(ColonneRéglage));
        faite.sommes = {LitNombre(textes.Texte(24)), LitNombre(textes.Texte(33)), LitNombre(textes.Texte(34))};
        return faite;
    }
    static void Pose(Grille& f, int ligne, const LigneSectionFaite& faite, SommesCircuit& sommes)
    {
        // The row's cells in one run (the columns in order, the setting's last), as one by one.
        std::array<std::string_view, std::size(ColonnesAvecRéglage)> textes;
        for (std::size_t i = 0; i < std::size(ColonnesÉcritesSection); ++i) textes[i] = faite.Texte(i);
        std::size_t nombre = std::size(ColonnesÉcritesSection);
        if (faite.réglage) textes[nombre++] = *faite.réglage;
        f.ÉcritTextes(ligne, std::span(ColonnesAvecRéglage).first(nombre), std::span(textes).first(nombre));
        faite.sommes.AjouteAux(sommes);
    }

private:
    std::string clé_;
    TableTextes<LigneSectionFaite> faites_;
};

// The cell a row names (column 1), for the rows whose block a kept rewrite holds as its "before"
// (RéécrituresLignes): that block is held for the whole phase, so its texts, column 1 among them,
// never change, and a row keeping it names the cell the first one named. Any other row's text is
// read. A row given a rewrite is most rows of the sheet: its cell is not read again.
class CellulesGardées {
public:
    std::optional<CelluleDessin> De(const Grille& f, int ligne) const
    {
        if (const CelluleDessin* gardée = gardées_.Trouve(f.BlocDeLaLigne(ligne))) return *gardée;
        return CelluleDeLaLigne(f.TexteVue(ligne, 1));
    }
    // `bloc`: one the rewrites hold (nothing kept for 0, a row not stored).
    void Garde(std::uintptr_t bloc, CelluleDessin cellule) { gardées_.Garde(bloc, cellule); }

private:
    TablePlate<std::uintptr_t, CelluleDessin, RèglesBlocLigne> gardées_;
};

}  // namespace

bool PhasePertesCharge(ContexteCalcul& c, ÉtatPassage& é)
{
    VariablesCommunes& v = c.v();
    Grille& f = c.état.FeuilleRésultats;
    RemiseProgression(c, é.Progression, true);
    é.LigneBilan = 19;
    é.ColonneBilan = 2;

    // A section computed leaves the fluid temperature at the supply setting: so does one found.
    // The setting's text is read again only when it is not the one last read; and once the
    // temperature is set, only a step that runs the pipe routines (a section computed, a radiator
    // balanced) can change it or the setting: until then the rows found leave it as it stands.
    std::string départLu;
    double départ = 0;
    bool départPosé = false;
    const auto températureDépart = [&] {
        if (départPosé) return;
        const std::string& texte = v.Réglages.TempératureDépart();
        if (départLu.empty() || texte != départLu) {
            départ = LitRéglage(texte);
            départLu = texte;
        }
        v.TempératureDépart = départ;
        départPosé = true;
    };
    ÉcoulementsCalculés calculées;
    const auto côté = [&](int ligne, CelluleDessin cellule, int colonneDébit, ÉcoulementSection& e) {
        const double débit = Nombre(f, ligne, colonneDébit);
        const double rugosité = RugositéDeLaCellule(c, cellule);
        const std::string& clé = calculées.Clé(rugosité, débit, f.TexteVue(ligne, 3), f.TexteVue(ligne, 4));
        if (const ÉcoulementSection* trouvée = calculées.Trouve(clé)) {
            e = *trouvée;
            températureDépart();
            return true;
        }
        départPosé = false;
        const Résultat r = ÉcoulementDeLaLigneRugueuse(c, ligne, rugosité, débit, e);
        if (!r) ArrêtSurCellule(c, cellule.colonne, cellule.ligne, r);
        else calculées.Garde(clé, e);
        return static_cast<bool>(r);
    };
    TextesNombres nombres;
    LignesSectionsFaites faites;
    // The rows written so far by the block they kept before and their tube: the rows the supply
    // laid as one block are given the first one's result and stay one block.
    RéécrituresLignes<SommesLigne> réécrites;

    SommesCircuit sommes;
    std::optional<CelluleDessin> précédente;
    // Past the first empty row after the last one written, a row only empties sums already empty.
    const int dernière = std::min(f.Rows() - 2, FinLignesÉcrites(f));
    // Each row's cell is read once, as the next row's then its own: no step of this phase writes
    // column 1.
    CellulesGardées cellules;
    std::optional<CelluleDessin> suivante;
    if (LignesTitresFeuilleRésultats <= dernière) suivante = cellules.De(f, LignesTitresFeuilleRésultats);
    for (int ligne = LignesTitresFeuilleRésultats; ligne <= dernière; ++ligne) {
        const std::optional<CelluleDessin> cellule = suivante;
        suivante = cellules.De(f, ligne + 1);
        if (!cellule) {
            if (sommes.Sections)
                v.TempératureRetourRéseau = ÉcritTotalCircuit(f, ligne - 1, sommes, c.état.LigneRadiateurFeuille);
            sommes = {};
            continue;
        }
        const Pièce pièce = v.Dessin(cellule->colonne, cellule->ligne);
        if (suivante) {
            // The tube whose return values the row takes; none for a radiator or a junction row
            // that keeps its columns (those read more than the key holds).
            std::optional<int> tube;
            if (EstTubeOuCoude(pièce)) tube = 1;
            else if (EstJonction(pièce)) tube = TubeLigneJonction(*cellule, *suivante, précédente);
            // A row still keeping the block of a row written already with the same tube (so with
            // the same cell and read texts, the same key): that row whole, without its key.
            if (const SommesLigne* s = tube ? réécrites.Remplace(f, ligne, *tube) : nullptr) {
                s->AjouteAux(sommes);
                températureDépart();
                précédente = cellule;
                LigneOrigine(f, pièce, ligne);
                continue;
            }
            const std::string* clé = tube ? &faites.Clé(f, ligne, *cellule, *tube) : nullptr;
            const LigneSectionFaite* faite = clé != nullptr ? faites.Trouve(*clé) : nullptr;
            RéécrituresLignes<SommesLigne>::Avant avant;
            if (clé != nullptr) avant = RéécrituresLignes<SommesLigne>::Prend(f, ligne);
            f.SetTextMatrix(ligne, 6, f.TextMatrix(ligne, 23));
            const std::uintptr_t blocAvant = avant.identité;
            if (faite != nullptr) {
                LignesSectionsFaites::Pose(f, ligne, *faite, sommes);
                réécrites.Garde(f, ligne, std::move(avant), faite->sommes, *tube);
                cellules.Garde(blocAvant, *cellule);
                températureDépart();
            } else {
                ÉcoulementSection aller, retour;
                if (!côté(ligne, *cellule, 16, aller)) return false;
                ÉcritPertesAller(f, ligne, aller, sommes, &nombres);
                if (tube) CopieRetourTube(f, v.DonnéesCellule, ligne, cellule->colonne, cellule->ligne, *tube);
                else if (!EstJonction(pièce)) {
                    départPosé = false;
                    if (!LigneRadiateur(c, é, ligne, *cellule)) return false;
                }
                if (!côté(ligne, *cellule, 25, retour)) return false;
                ÉcritPertesRetour(f, ligne, retour, sommes, &nombres);
                if (clé != nullptr) {
                    réécrites.Garde(f, ligne, std::move(avant), faites.Garde(*clé, f, ligne).sommes, *tube);
                    cellules.Garde(blocAvant, *cellule);
                }
            }
            précédente = cellule;
        }
        LigneOrigine(f, pièce, ligne);
    }
    return true;
}
