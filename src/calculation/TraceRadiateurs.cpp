/*
 * Carries each radiator's flow through the drawing toward the origin piece, sizing the tubes on
 * the way. Radiators are taken row by row; each writes its flow into the neighbour's facing tube,
 * and a walk then moves from cell to cell, reading the flow there and writing it into the next.
 * The cells' flow fields are the state shared between walks: a junction stops a walk until its
 * other branches are filled, and the walk that brings the last one goes on with the sum. A sizing
 * failure or an inconsistent drawing ends the whole pass.
 */
#include "calculation/TraceRadiateurs.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/Effacement.h"
#include "calculation/LecturesCellule.h"
#include "calculation/Progression.h"
#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "shared/Hydraulique.h"
#include "socle/Nombres.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace {

// Column and row offsets by side: 1 up, 2 right, 3 down, 4 left, rows growing downward. Index 0 is
// no side and stays on the same cell.
constexpr int dc[] = {0, 0, 1, 0, -1};
constexpr int dl[] = {0, -1, 0, 1, 0};

// A junction's cases, in the order they are tried: the incoming tubes, then the outgoing one.
struct CasJonction {
    std::array<int, 3> entrées;
    // How many of entrées count: a tee uses two, and its third slot stays 0 and is not read.
    int nombre;
    int sortie;
};

// Looked up at every cell of every walk: kept in constant tables rather than built each time.
constexpr CasJonction CasPiquagesDroit[] = {{{1, 3}, 2, 4}, {{1, 4}, 2, 3}, {{4, 3}, 2, 1}};
// At most one case of a table can hold, since each wants a different tube dry and all the others
// carrying water; the order of the cases does not change the result.
constexpr CasJonction CasPiquagesGauche[] = {{{1, 2}, 2, 3}, {{1, 3}, 2, 2}, {{2, 3}, 2, 1}};
constexpr CasJonction CasPiquagesBas[] = {{{2, 4}, 2, 3}, {{2, 3}, 2, 4}, {{4, 3}, 2, 2}};
constexpr CasJonction CasPiquagesHaut[] = {{{2, 4}, 2, 1}, {{2, 1}, 2, 4}, {{4, 1}, 2, 2}};
constexpr CasJonction CasCroix[] = {{{1, 2, 3}, 3, 4}, {{1, 3, 4}, 3, 2}, {{1, 2, 4}, 3, 3}, {{4, 2, 3}, 3, 1}};

// An empty span means the piece is no junction, which is what EstJonction tests.
std::span<const CasJonction> CasDe(Pièce p)
{
    switch (p) {
    case Pièce::DeuxTubesVerticauxPiquagesDroit: return CasPiquagesDroit;
    case Pièce::DeuxTubesVerticauxPiquagesGauche: return CasPiquagesGauche;
    case Pièce::DeuxTubesHorizontauxPiquagesBas: return CasPiquagesBas;
    case Pièce::DeuxTubesHorizontauxPiquagesHaut: return CasPiquagesHaut;
    case Pièce::DeuxTubesVerticauxCroix: return CasCroix;
    default: return {};
    }
}

bool EstJonction(Pièce p) { return !CasDe(p).empty(); }

// One radiator's walk. passages_ keeps, for each cell, the mark of the last walk that entered it,
// so a cell bearing this walk's own mark means a loop. With a new mark for each walk the table
// needs no clearing in between; the mark must not be 0, the value of cells not yet entered.
class Marcheur {
public:
    Marcheur(ContexteCalcul& c, std::vector<std::uint32_t>& passages, std::uint32_t marque)
        : c_(c), v_(c.v()), passages_(passages), marque_(marque)
    {
        if (passages_.size() != NombreCellulesGrille) passages_.assign(NombreCellulesGrille, 0);
    }

    // Sizes tube k of (x, y) for the flow; false when the sizing failed (the calculation is stopped).
    bool Dimensionne(int x, int y, int k, const std::string& débit)
    {
        GrilleDonnéesCellule& d = v_.DonnéesCellule;
        SectionTube s;
        s.Débit = débit;
        // The cell's fields read from its record, found once (a cell without one reads "").
        if (const EnregistrementCellule* fiche = std::as_const(d).Enregistrement(x, y)) {
            s.Code = fiche->Valeur(CatégorieTube);
            s.Désignation = fiche->Valeur(DésignationTube(k));
            s.Ligne = fiche->Valeur(LigneTube(k));
        }
        s.Rugosité = RugositéTube(d, x, y).value_or(0);
        // The section is both input and result: its designation and size line are written back
        // below, and only when the sizing succeeds.
        const Résultat r = ChoixCalculTube(v_, c_.sources, v_.Réglages, s, x, y, DiamètreImposé(k));
        if (!r) {
            ArrêtSurCellule(c_, x, y, r);
            return false;
        }
        // Both written into the record found once (and marked, as each write would mark it).
        if (EnregistrementCellule* fiche = d.Enregistrement(x, y)) {
            fiche->ChangeValeur(DésignationTube(k), s.Désignation);
            fiche->ChangeValeur(LigneTube(k), s.Ligne);
        } else {
            EcritChamp(d, x, y, DésignationTube(k), s.Désignation);
            EcritChamp(d, x, y, LigneTube(k), s.Ligne);
        }
        return true;
    }

    // The cell a move from (x, y) by side `côté` reaches, when a walk may enter it; otherwise the
    // inconsistency is reported and there is none.
    std::optional<CelluleDessin> Suivante(int x, int y, int côté)
    {
        const CelluleDessin n{x + dc[côté], y + dl[côté]};
        // Tested before the drawing and the marks are indexed. There is no cell to point at
        // outside the grid, so the report names the cell being left.
        if (!DansLaGrille(n.colonne, n.ligne)) return Incohérence({x, y});
        const Pièce p = v_.Dessin(n.colonne, n.ligne);
        // The origin is accepted before the other tests, so neither its sides nor its mark matter,
        // and every walk may end there.
        if (p == Pièce::DeuxTubesVerticauxOrigine) return n;
        if (p == Pièce::Aucune || EstRadiateur(p) || !AtteintCôté(p, CôtéOpposé(côté)) ||
            passages_[IndexCellule(n.colonne, n.ligne)] == marque_)
            return Incohérence(n);
        return n;
    }

    // Precondition: the flow is already in tube entrée of (x, y), because the loop reads the flows
    // from the cells; débit itself only serves a pipe on which no tube shows any.
    IssueMarche Marche(int x, int y, std::string débit, int entrée)
    {
        GrilleDonnéesCellule& d = v_.DonnéesCellule;
        double porté = LitNombre(débit);
        for (;;) {
            passages_[IndexCellule(x, y)] = marque_;
            const Pièce p = v_.Dessin(x, y);
            if (p == Pièce::DeuxTubesVerticauxOrigine) return IssueMarche::Origine;
            std::array<double, 5> f{};
            {
                // Read before any write of the walk, which may move the records.
                const ChampsEnPlace champ(d, x, y);
                for (int k = 1; k <= 4; ++k) f[static_cast<std::size_t>(k)] = LitNombre(champ(DébitTube(k)));
            }
            int sortie = 0;
            std::string transmis;
            if (EstJonction(p)) {
                // The tubes that carry water are sized even when the walk then has to wait here.
                for (int k = 1; k <= 4; ++k)
                    if (f[static_cast<std::size_t>(k)] > 0 && !Dimensionne(x, y, k, FormatGénéral(f[static_cast<std::size_t>(k)])))
                        return IssueMarche::Arrêt;
                double somme = 0;
                for (const CasJonction& cas : CasDe(p)) {
                    // Example with tubes 1, 3 and 4: 300 in tube 1, 200 in tube 3 and tube 4 dry
                    // fit the case {1, 3} to 4, which sends on 500. With tube 3 still dry no case
                    // holds.
                    bool tient = f[static_cast<std::size_t>(cas.sortie)] == 0;
                    double s = 0;
                    for (int i = 0; i < cas.nombre && tient; ++i) {
                        const double fi = f[static_cast<std::size_t>(cas.entrées[static_cast<std::size_t>(i)])];
                        tient = fi > 0;
                        s += fi;
                    }
                    if (tient) {
                        sortie = cas.sortie;
                        somme = s;
                        break;
                    }
                }
                // Reached while a branch is missing, and also when all the tubes already carry
                // water.
                if (sortie == 0) return IssueMarche::Attente;
                transmis = FormatGénéral(somme);
                EcritChamp(d, x, y, DébitTube(sortie), transmis);
                if (!Dimensionne(x, y, sortie, transmis)) return IssueMarche::Arrêt;
            } else {
                for (int k = 1; k <= 4; ++k) {
                    if (f[static_cast<std::size_t>(k)] > 0) {
                        porté = f[static_cast<std::size_t>(k)];
                        break;
                    }
                }
                // A pipe or elbow has a single run, always sized under tube 1 whatever side the
                // water entered by.
                if (porté > 0 && !Dimensionne(x, y, 1, FormatGénéral(porté))) return IssueMarche::Arrêt;
                for (int côté = 1; côté <= 4 && sortie == 0; ++côté)
                    if (côté != entrée && AtteintCôté(p, côté)) sortie = côté;
                // The entry tube's text is passed on as it stands, so a flow is not formatted
                // again at each pipe.
                transmis = LitChamp(d, x, y, DébitTube(entrée));
            }
            // With sortie still 0 the move leads back to the current cell, which already bears the
            // mark, and ends as an inconsistency.
            const std::optional<CelluleDessin> n = Suivante(x, y, sortie);
            if (!n) return IssueMarche::Arrêt;
            entrée = CôtéOpposé(sortie);
            // Must come before the move: the next turn of the loop reads the flow from this field.
            EcritChamp(d, n->colonne, n->ligne, DébitTube(entrée), transmis);
            x = n->colonne;
            y = n->ligne;
        }
    }

private:
    std::optional<CelluleDessin> Incohérence(CelluleDessin cellule)
    {
        SignaleIncohérence(c_, cellule);
        v_.CalculPossible = false;
        return std::nullopt;
    }

    ContexteCalcul& c_;
    VariablesCommunes& v_;
    std::vector<std::uint32_t>& passages_;
    std::uint32_t marque_;
};

}  // namespace

// A single walk from (x, y), under the same conditions as Marche; the mark must be one that
// passages does not hold yet.
IssueMarche RechercheRéseauRadiateur(ContexteCalcul& c, int x, int y, const std::string& débit, int entrée,
                                     std::vector<std::uint32_t>& passages, std::uint32_t marque)
{
    return Marcheur(c, passages, marque).Marche(x, y, débit, entrée);
}

void LectureRadiateurs(ContexteCalcul& c)
{
    VariablesCommunes& v = c.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    // Comes before any walk: a flow left in a junction's outgoing tube would keep its case from
    // holding.
    EffacementDébit(c);
    c.état.NombreRadiateurs = 0;
    std::vector<std::uint32_t>& passages = c.état.MarquesTraçage;
    // A pass uses at most one mark per grid cell, so this margin keeps the counter from wrapping
    // round to marks still in the table. After a pass that ended on mark 3, the next one starts at
    // 4.
    if (passages.size() != NombreCellulesGrille || c.état.DernièreMarqueTraçage > UINT32_MAX - NombreCellulesGrille) {
        passages.assign(NombreCellulesGrille, 0);
        c.état.DernièreMarqueTraçage = 0;
    }
    const std::uint32_t premièreMarque = c.état.DernièreMarqueTraçage + 1;
    bool origineAtteinte = false;
    const int dernièreLigne = std::min(c.vue().VScroll1.Max, DernierIndiceGrille);
    const int dernièreColonne = std::min(c.vue().HScroll1.Max, DernierIndiceGrille);
    for (int y = 1; y <= dernièreLigne; ++y) {
        for (int x = 1; x <= dernièreColonne; ++x) {
            const Pièce p = v.Dessin(x, y);
            if (!EstRadiateur(p)) continue;
            const int nombre = ++c.état.NombreRadiateurs;
            const std::uint32_t marque = premièreMarque + static_cast<std::uint32_t>(nombre) - 1;
            // Stored at each radiator, so that the early returns below also leave the counter past
            // every mark used.
            c.état.DernièreMarqueTraçage = marque;
            const std::vector<double>& imposés = c.état.DébitsImposés;
            // Imposed flows follow the order of this scan: the first radiator found takes
            // imposés[0], and those beyond the end of the list take their nominal flow.
            const std::string débit = static_cast<std::size_t>(nombre) <= imposés.size()
                                          ? FormatGénéral(imposés[static_cast<std::size_t>(nombre) - 1])
                                          : TexteDébitNominal(d, x, y, v.Réglages);
            EcritChamp(d, x, y, DébitRadiateur, débit);
            const int t = TubeRadiateur(p);
            Marcheur marcheur(c, passages, marque);
            if (!marcheur.Dimensionne(x, y, t, débit)) return;
            EcritChamp(d, x, y, DébitTube(t), débit);
            passages[IndexCellule(x, y)] = marque;
            const std::optional<CelluleDessin> voisin = marcheur.Suivante(x, y, t);
            if (!voisin) return;
            const int u = CôtéOpposé(t);
            EcritChamp(d, voisin->colonne, voisin->ligne, DébitTube(u), débit);
            // The return flow is set only in this first neighbour; the walk itself writes supply
            // flows alone.
            EcritChamp(d, voisin->colonne, voisin->ligne, DébitRetourTube(u), débit);
            const IssueMarche issue = marcheur.Marche(voisin->colonne, voisin->ligne, débit, u);
            // Attente is no failure: the flow stays in the junction and a later radiator's walk
            // takes it on.
            if (issue == IssueMarche::Arrêt) return;
            origineAtteinte |= issue == IssueMarche::Origine;
            ÉcritBarreÉtatProgression(c, "Calculs en cours ; Comptage des radiateurs :" + FormatInvariant(nombre));
        }
    }
    // Once, rather than at every walk that reaches the origin: nothing is shown in between.
    if (origineAtteinte) c.fenêtre.AffichageVertical();
    if (c.état.NombreRadiateurs == 0) {
        c.dialogues.MsgBox("Il n'y a pas d'émetteur", BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane.");
        v.CalculPossible = false;
    }
}
