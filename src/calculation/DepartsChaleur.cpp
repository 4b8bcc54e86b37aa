#include "calculation/DepartsChaleur.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/CheminsRadiateurs.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/Progression.h"
#include "calculation/TableCellules.h"
#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "shared/PerteChaleurTube.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The side of `c` through which a move from `p` enters it: 4 after a move right, 2 left, 1 down,
// 3 up; none when the two are not neighbours.
std::optional<int> CôtéEntrée(CelluleDessin p, CelluleDessin c)
{
    if (c.ligne == p.ligne && c.colonne == p.colonne + 1) return CôtéGauche;
    if (c.ligne == p.ligne && c.colonne == p.colonne - 1) return CôtéDroit;
    if (c.colonne == p.colonne && c.ligne == p.ligne + 1) return CôtéHaut;
    if (c.colonne == p.colonne && c.ligne == p.ligne - 1) return CôtéBas;
    return std::nullopt;
}

// The outlet temperature and the heat written for a run that carries no water.
const std::string& SortieNulle()
{
    static const std::string texte = Format(0.0, "00.0000");
    return texte;
}

const std::string& ChaleurNulle()
{
    static const std::string texte = Format(LitNombre(" "), "#####0");
    return texte;
}

// What the heat of a computed run is written from: none for a run left without water.
struct Chaleur {
    bool calculée = false;
    double watts = 0;
};

bool Incohérence(ContexteCalcul& c)
{
    SignaleIncohérence(c, std::nullopt);
    return false;
}

struct Tube {
    double débit = 0, longueur = 0;
};

// What a cell gave the last time water entered it: the trunk near the origin lies on every path
// and receives the same water each time, so its runs are computed once and the values the walk
// hands on are taken again.
struct Calculée {
    int tubeEntrée = 0;
    double températureEntrée = 0;
    std::array<double, 5> sorties{};
    std::array<bool, 5> transmis{};  // the sides it handed a temperature to
    // The last time a path walked through it, computed or taken again: the path and the cell's
    // place in it (a path that passes a cell twice is told by it).
    int chemin = 0;
    std::size_t place = 0;
};

// What the walk had handed on after a cell of the last path: the temperature toward each side, and
// the sides written since the path's start (bit k for side k).
struct Étape {
    std::array<double, 5> versCôté{};
    unsigned écrits = 0;
};

// A node of the tree the walked paths make from the origin: one per start of path (the cells from
// the origin to this one), with what the walk had handed on after its cell.
struct Nœud {
    CelluleDessin cellule;
    std::uint32_t premierEnfant = 0;  // 0: none (node 0, the origin, is nobody's child)
    std::uint32_t suivant = 0;        // the next child of the same parent
    bool gardé = false;               // `étape` may be taken again while the count is `version`
    std::uint64_t version = 0;
    Étape étape;
};

unsigned CôtésTransmis(const std::array<bool, 5>& transmis)
{
    unsigned bits = 0;
    for (int k = 1; k <= 4; ++k)
        if (transmis[static_cast<std::size_t>(k)]) bits |= 1u << k;
    return bits;
}

}  // namespace

std::optional<int> MarqueTracéPièce(Pièce p, int slot)
{
    switch (p) {
    case Pièce::TubesVerticaux: return slot == 1 || slot == 3 ? std::optional<int>(slot) : std::nullopt;
    case Pièce::TubesHorizontaux: return slot == 2 || slot == 4 ? std::optional<int>(slot) : std::nullopt;
    case Pièce::CoudesVersHautGauche: return slot == 1 || slot == 2 ? std::optional<int>(1) : std::nullopt;
    case Pièce::CoudesVersHautDroit: return slot == 1 || slot == 4 ? std::optional<int>(1) : std::nullopt;
    case Pièce::CoudesVersBasGauche: return slot == 2 || slot == 3 ? std::optional<int>(3) : std::nullopt;
    case Pièce::CoudesVersBasDroit: return slot == 3 || slot == 4 ? std::optional<int>(3) : std::nullopt;
    default: return std::nullopt;
    }
}

std::string TexteChaleur(double watts)
{
    // Both masks round to whole watts alike, and a whole number below 10^15 is read back as it was
    // written: the two steps give what "#####0" gives at once. They differ only where the first
    // text is no number ("Erreur" reads as 0), and past 15 digits, which keep the two steps.
    if (std::isfinite(watts) && std::fabs(watts) < 1e15) return Format(watts, "#####0");
    return Format(LitNombre(Format(watts, "####")), "#####0");
}

bool PhaseDépartsChaleur(ContexteCalcul& c, ÉtatPassage& é)
{
    VariablesCommunes& v = c.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    ÉtatCalcul& état = c.état;
    // The temperature the next cell receives after a move up, right, down or left (index = side).
    std::array<double, 5> versCôté{};
    TableCellules<Calculée> calculées;
    // The paths share their starts (the trunk, the risers). The walk of the start a path shares with
    // an earlier one is not done again where that gives the same: when, on that earlier path, every
    // cell of that start read a temperature written since the path's start (not one left toward a
    // side by an earlier path, as a junction's branch without flow leaves it), no cell was passed
    // twice, and since then no cell was computed again from other water nor met at another place
    // of its path (`changements` counts both). Then each of those cells finds again what it
    // computed, writes nothing, and hands on what it handed on that time (the same cells from the
    // same water give the same): the temperatures written since the path's start are taken from
    // that path's step, and the sides not written keep theirs. A cell of that start still stands
    // at its place there, so a path that passes it again is told by its place.
    // A node set anew sets its whole start with it: the nodes that may be taken again make a start
    // of each branch of the tree.
    std::vector<Nœud> arbre;               // arbre[0]: the origin
    std::vector<std::uint32_t> chaîne;     // chaîne[i]: the node of the path's cell i
    std::vector<Étape> étapes;             // étapes[i]: after the path's cell i
    std::uint64_t changements = 0;
    double départArbre = 0;
    // The last path: its cells and their nodes, and how many of them may be taken again; most of a
    // path's start is the last one's, found by comparing cells rather than going down the tree.
    std::vector<CelluleDessin> précédent;
    std::vector<std::uint32_t> chaînePrécédente;
    std::size_t reprisesPrécédentes = 0;
    // The progress caption's count of radiators, the same at every path.
    const std::string sur = " / " + FormatInvariant(état.NombreRadiateurs);
    for (é.IndiceRéseau = 1; é.IndiceRéseau <= état.NuméroRéseau; ++é.IndiceRéseau) {
        ÉcritBarreÉtatProgression(c, "Calcul des pertes de chaleur des réseaux de départ :" +
                                         FormatInvariant(é.IndiceRéseau) + sur);
        const std::vector<CelluleDessin>& cellules = é.Chemins.De(état.CheminsRadiateurs, é.IndiceRéseau);
        // The water leaves the origin through its top: the path must do so too.
        if (cellules.size() < 2 || v.Dessin(cellules[0].colonne, cellules[0].ligne) != Pièce::DeuxTubesVerticauxOrigine ||
            cellules[1] != CelluleDessin{cellules[0].colonne, cellules[0].ligne - 1})
            return Incohérence(c);
        é.TempératureDépartSaisie = LitRéglage(v.Réglages.TempératureDépart());
        versCôté[CôtéHaut] = é.TempératureDépartSaisie;
        unsigned écrits = 1u << CôtéHaut;
        if (arbre.empty() || arbre[0].cellule != cellules[0] || !(é.TempératureDépartSaisie == départArbre)) {
            arbre.assign(1, Nœud{cellules[0], 0, 0, false, 0, {}});
            départArbre = é.TempératureDépartSaisie;
            ++changements;
            reprisesPrécédentes = 0;
        }
        const std::uint64_t changementsAuDébut = changements;
        // The deepest node of this path's start that may be taken again: down the last path's nodes
        // while the cells are the same, then down the tree.
        std::size_t repris = 0;
        chaîne.resize(cellules.size());
        chaîne[0] = 0;
        const std::size_t commun = std::min({reprisesPrécédentes, cellules.size() - 1, précédent.size() - 1});
        while (repris < commun && cellules[repris + 1] == précédent[repris + 1]) ++repris;
        std::copy_n(chaînePrécédente.begin() + 1, repris, chaîne.begin() + 1);
        for (std::uint32_t nœud = chaîne[repris]; repris + 1 < cellules.size();) {
            std::uint32_t enfant = arbre[nœud].premierEnfant;
            while (enfant != 0 && arbre[enfant].cellule != cellules[repris + 1]) enfant = arbre[enfant].suivant;
            if (enfant == 0 || !arbre[enfant].gardé || arbre[enfant].version != changements) break;
            nœud = enfant;
            chaîne[++repris] = enfant;
        }
        if (repris > 0) {
            const Étape& étape = arbre[chaîne[repris]].étape;
            for (int k = 1; k <= 4; ++k)
                if (étape.écrits >> k & 1u) versCôté[static_cast<std::size_t>(k)] = étape.versCôté[static_cast<std::size_t>(k)];
            écrits = étape.écrits;
        }
        étapes.resize(cellules.size());
        bool pur = true, doublon = false;
        std::size_t purs = repris;
        const int chemin = é.IndiceRéseau;
        double températureEntrée = é.TempératureDépartSaisie;
        for (std::size_t i = repris + 1; i < cellules.size(); ++i) {
            const CelluleDessin cel = cellules[i];
            const int x = cel.colonne, y = cel.ligne;
            const Pièce pièce = v.Dessin(x, y);
            const std::optional<int> entrée = CôtéEntrée(cellules[i - 1], cel);
            if (!entrée) return Incohérence(c);
            int tubeEntrée = *entrée;
            // The water reaching the cell is what was handed toward it (the move's direction is the
            // opposite side of the entry).
            const int côtéLu = CôtéOpposé(*entrée);
            températureEntrée = versCôté[static_cast<std::size_t>(côtéLu)];
            pur = pur && (écrits >> côtéLu & 1u) != 0;
            const bool tubeOuCoude = EstTubeOuCoude(pièce);
            if (tubeOuCoude) tubeEntrée = 1;
            if (Calculée* déjà = calculées.Trouve(IndexCellule(x, y))) {
                // Met already on this path, or standing in the start taken from an earlier one.
                doublon = doublon || déjà->chemin == chemin ||
                          (déjà->place <= repris && cellules[déjà->place] == cel);
                if (déjà->tubeEntrée == tubeEntrée && déjà->températureEntrée == températureEntrée) {
                    for (int k = 1; k <= 4; ++k)
                        if (déjà->transmis[static_cast<std::size_t>(k)])
                            versCôté[static_cast<std::size_t>(k)] = déjà->sorties[static_cast<std::size_t>(k)];
                    écrits |= CôtésTransmis(déjà->transmis);
                    if (déjà->place != i) ++changements;
                    déjà->chemin = chemin;
                    déjà->place = i;
                    if (EstRadiateur(pièce)) break;
                    étapes[i] = {versCôté, écrits};
                    if (pur) purs = i;
                    continue;
                }
                // Computed again from other water.
                ++changements;
            }
            Calculée calculée{tubeEntrée, températureEntrée, {}, {}, chemin, i};
            ChampsEnPlace champ(d, x, y);
            std::array<Tube, 5> tubes{};
            for (int k = 1; k <= 4; ++k)
                tubes[static_cast<std::size_t>(k)] = {LitNombre(champ(DébitTube(k))), LitNombre(champ(LongueurTube(k)))};
            TubeChaleur base;
            base.Code = champ(CatégorieTube);
            base.TempératureAmbiante = LitNombre(champ(TempératureLocal));
            base.Emplacement = champ(EmplacementTube);
            base.EpaisseurIsolant = LitNombre(champ(EpaisseurIsolant));
            base.ConductivitéIsolant = LitNombre(champ(ConductivitéIsolant));
            if (tubeOuCoude) {
                for (int k = 1; k <= 4; ++k) {
                    if (tubes[static_cast<std::size_t>(k)].débit > 0) {
                        tubes[1].débit = tubes[static_cast<std::size_t>(k)].débit;
                        if (const auto marque = MarqueTracéPièce(pièce, k)) EcritChamp(d, x, y, MarqueTracé, std::to_string(*marque));
                        break;
                    }
                }
                // The write may have given the cell its record, or moved the records.
                champ = ChampsEnPlace(d, x, y);
            }
            // One run: its outlet temperature and its heat loss (a run the routine leaves alone keeps
            // its inlet temperature and loses nothing).
            auto calcule = [&](int k, double entre, double& sortie, double& chaleur) {
                TubeChaleur t = base;
                t.Débit = tubes[static_cast<std::size_t>(k)].débit;
                t.Longueur = tubes[static_cast<std::size_t>(k)].longueur;
                t.TempératureEntrée = entre;
                t.Ligne = static_cast<int>(LitNombre(champ(LigneTube(k))));
                sortie = entre;
                chaleur = 0;
                const Résultat r = PerteChaleurTube(v, c.sources, t, sortie, chaleur);
                if (!r) ArrêtSurCellule(c, x, y, r);
                return static_cast<bool>(r);
            };
            std::array<double, 5> sorties{};
            std::array<Chaleur, 5> chaleurs{};
            double sortieEntrée = 0, chaleurEntrée = 0;
            if (!calcule(tubeEntrée, températureEntrée, sortieEntrée, chaleurEntrée)) return false;
            sorties[static_cast<std::size_t>(tubeEntrée)] = sortieEntrée;
            chaleurs[static_cast<std::size_t>(tubeEntrée)] = {true, chaleurEntrée};
            if (!tubeOuCoude) {
                for (int k = 1; k <= 4; ++k) {
                    const Tube& t = tubes[static_cast<std::size_t>(k)];
                    if (k == tubeEntrée || t.débit <= 0) continue;
                    double sortie = sortieEntrée, chaleur = 0;
                    // A branch of no length keeps the junction's temperature and hands it on.
                    if (t.longueur * t.débit > 0 && !calcule(k, sortieEntrée, sortie, chaleur)) return false;
                    sorties[static_cast<std::size_t>(k)] = sortie;
                    versCôté[static_cast<std::size_t>(k)] = sortie;
                    calculée.transmis[static_cast<std::size_t>(k)] = true;
                    chaleurs[static_cast<std::size_t>(k)] = {true, chaleur};
                }
                calculée.sorties = sorties;
            } else {
                versCôté.fill(sorties[1]);
                calculée.sorties.fill(sorties[1]);
                calculée.transmis.fill(true);
            }
            calculées.Garde(IndexCellule(x, y), calculée);
            écrits |= CôtésTransmis(calculée.transmis);
            // The four outlet temperatures, then the four heats, each written as one run of fields
            // (the record is left as by the eight writes one by one). A run that carries no water
            // (most tubes of a cell) writes the same two texts everywhere: they are formatted once.
            std::array<std::string, 4> textesSorties, textesChaleurs;
            std::array<std::string_view, 4> valeursSorties, valeursChaleurs;
            for (int k = 1; k <= 4; ++k) {
                const auto i = static_cast<std::size_t>(k - 1);
                const double sortie = sorties[static_cast<std::size_t>(k)];
                const Chaleur& chaleur = chaleurs[static_cast<std::size_t>(k)];
                if (sortie == 0 && !std::signbit(sortie)) {
                    valeursSorties[i] = SortieNulle();
                } else {
                    textesSorties[i] = Format(sortie, "00.0000");
                    valeursSorties[i] = textesSorties[i];
                }
                if (!chaleur.calculée) {
                    valeursChaleurs[i] = ChaleurNulle();
                } else {
                    textesChaleurs[i] = TexteChaleur(chaleur.watts);
                    valeursChaleurs[i] = textesChaleurs[i];
                }
            }
            static_assert(TempératureSortieTube(4) - TempératureSortieTube(1) == 3 && EmissionTube(4) - EmissionTube(1) == 3);
            EcritChamps(d, x, y, TempératureSortieTube(1), valeursSorties);
            EcritChamps(d, x, y, EmissionTube(1), valeursChaleurs);
            if (EstRadiateur(pièce)) break;
            étapes[i] = {versCôté, écrits};
            if (pur) purs = i;
        }
        // The start of this path up to its last cell that read only what the path wrote may be taken
        // again from now on: its cells stand as the walk left them, each at its place.
        reprisesPrécédentes = 0;
        if (!doublon) {
            // Nodes taken again are set already when nothing changed since the path's start.
            for (std::size_t i = changements == changementsAuDébut ? repris + 1 : 1; i <= purs; ++i) {
                if (i > repris) {
                    const std::uint32_t parent = chaîne[i - 1];
                    std::uint32_t enfant = arbre[parent].premierEnfant;
                    while (enfant != 0 && arbre[enfant].cellule != cellules[i]) enfant = arbre[enfant].suivant;
                    if (enfant == 0) {
                        enfant = static_cast<std::uint32_t>(arbre.size());
                        arbre.push_back(Nœud{cellules[i], 0, arbre[parent].premierEnfant, false, 0, {}});
                        arbre[parent].premierEnfant = enfant;
                    }
                    chaîne[i] = enfant;
                    arbre[enfant].étape = étapes[i];
                    arbre[enfant].gardé = true;
                }
                arbre[chaîne[i]].version = changements;
            }
            reprisesPrécédentes = purs;
        }
        précédent.assign(cellules.begin(), cellules.end());
        std::swap(chaînePrécédente, chaîne);
    }
    c.fenêtre.EcritCellule();
    c.fenêtre.AffichageVertical();
    ConstruitFeuille(état.FeuilleRésultats, v.CouleurInactive);
    return true;
}
