/*
 * Carries the return water from the radiators towards the origin, mixing it where pipes meet.
 * PhaseRetours sweeps over the radiator paths, and each walk takes cells off its path one by one,
 * handing every cell to PasRetour, which leaves plain tubes to PasRetourTubes and junctions to
 * PasJonction. A junction short of water stops the walk, and a later sweep starts that path again
 * from its radiator. MarcheRetour holds one walk's state, while BalayagesRetours tells the sweeps
 * whether any junction was passed.
 */
#include "calculation/RetoursJonctions.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/CheminsRadiateurs.h"
#include "calculation/CoefficientsSinguliers.h"
#include "calculation/Progression.h"
#include "calculation/SortieTube.h"
#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

#include <algorithm>

namespace {

IssuePas PasJonction(ContexteCalcul& c, MarcheRetour& m, BalayagesRetours& b, const ValeursSection& s)
{
    VariablesCommunes& v = c.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    const int x = m.Section.colonne, y = m.Section.ligne;
    const std::vector<int> tubes = TubesJonction(s.pièce);
    m.OrigineAtteinte = false;
    if (tubes.empty()) return IssuePas::Fin;
    const auto q = [&](int k) { return s.Q[static_cast<std::size_t>(k)]; };
    const auto avecEau = static_cast<std::size_t>(std::count_if(tubes.begin(), tubes.end(), [&](int k) { return q(k) > 0; }));
    // At most one tube may still be dry, and that one is the outlet. A three-tube junction with
    // water in one tube waits (1 + 1 < 3), with water in two it goes on.
    if (avecEau + 1 < tubes.size()) {
        b.JonctionEnAttente = m.Section;
        return IssuePas::Attente;
    }
    if (avecEau == tubes.size()) {
        // Mixed by an earlier walk: its water already went on through the largest tube.
        m.DébitSection = 0;
        for (const int k : tubes) m.DébitSection = std::max(m.DébitSection, q(k));
        return IssuePas::Fin;
    }
    // Exactly one tube is dry here, so the search always finds it.
    const int sortie = *std::find_if(tubes.begin(), tubes.end(), [&](int k) { return !(q(k) > 0); });
    double débit = 0, chaleur = 0;
    for (const int k : tubes) {
        if (k == sortie) continue;
        débit += q(k);
        chaleur += q(k) * s.T[static_cast<std::size_t>(k)];
    }
    // The mean temperature weighted by flow: 100 at 60° and 300 at 50° give 21000 / 400, "52.500".
    // At least two tubes carry water here, so the divisor is above 0.
    const std::string mélange = Format(chaleur / débit, "###.000");
    m.DzétaSection = LitChamp(d, x, y, DzétaTube(sortie));
    CelluleDzéta cellule{s.pièce, s.Q, s.Désignations, s.Catégorie};
    cellule.débits[static_cast<std::size_t>(sortie)] = débit;
    std::string dzéta;
    Résultat r = CalculDzétaRetour(c, x, y, cellule, m.DzétaSection, débit, m.DébitEntrant, débit, dzéta);
    if (r) {
        m.DzétaSection = dzéta;
        EcritChamp(d, x, y, DzétaRetourTube(sortie), dzéta);
        double perte = 0;
        r = TSortie(c, x, y, débit, s.L[static_cast<std::size_t>(sortie)], mélange, sortie, CôtéOpposé(sortie), perte,
                    m.OrigineAtteinte);
    }
    if (!r) {
        ArrêtSurCellule(c, x, y, r);
        return IssuePas::Échec;
    }
    // For this piece the cell in the next row alone decides, replacing whatever TSortie set.
    if (s.pièce == Pièce::DeuxTubesHorizontauxPiquagesBas)
        m.OrigineAtteinte = v.Dessin(x, y + 1) == Pièce::DeuxTubesVerticauxOrigine;
    m.DébitSection = débit;
    // Counts only junctions mixed now; one already mixed returns earlier, so a sweep that merely
    // repeats old walks counts 0.
    ++b.Avancées;
    return IssuePas::Fin;
}

// The end of a step: the next cell of the path, or the end of this walk when only the path's
// first entry remains (it is never walked).
void CelluleSuivante(MarcheRetour& m)
{
    // Kept before RetireEntrée puts the next cell in Section.
    m.CellulePrécédente = m.Section;
    if (m.Restant > 1) RetireEntrée(m, m.Section);
    else m.SuiteParcours = false;
    m.DébitEntrant = m.DébitSection;
}

}  // namespace

// The numbers index the section's Q, T and L. An empty list marks a piece that is no junction.
std::vector<int> TubesJonction(Pièce p)
{
    switch (p) {
    case Pièce::DeuxTubesVerticauxPiquagesGauche: return {1, 2, 3};
    case Pièce::DeuxTubesVerticauxPiquagesDroit: return {1, 3, 4};
    case Pièce::DeuxTubesHorizontauxPiquagesHaut: return {1, 2, 4};
    case Pièce::DeuxTubesHorizontauxPiquagesBas: return {2, 3, 4};
    case Pièce::DeuxTubesVerticauxCroix: return {1, 2, 3, 4};
    default: return {};
    }
}

IssuePas PasRetour(ContexteCalcul& c, MarcheRetour& m, BalayagesRetours& b)
{
    ValeursSection s = LitValeursSection(c.v(), m.Section.colonne, m.Section.ligne);
    if (s.pièce == Pièce::DeuxTubesVerticauxOrigine) {
        // A radiator joined to the origin itself: the set-up handed its water there.
        m.OrigineAtteinte = true;
        return IssuePas::Fin;
    }
    const IssuePas issue = PasRetourTubes(c, m, b, s);
    return issue == IssuePas::Jonction ? PasJonction(c, m, b, s) : issue;
}

bool PhaseRetours(ContexteCalcul& c, ÉtatPassage& é)
{
    ÉtatCalcul& état = c.état;
    VariablesCommunes& v = c.v();
    // The strip is cleared every 50 steps, so its width stops growing at 50 radiators: 150 × 50 +
    // 60 = 7560.
    PrépareProgression(c, AfficheurProgression::Feuille,
                       état.NombreRadiateurs > 50 ? 7560 : LargeurBandeau(état.NombreRadiateurs));
    RemiseProgression(c, é.Progression, false);
    if (!PréparationRetours(c, é)) return false;
    BalayagesRetours b;
    for (é.NombreBalayagesRetour = 1;; ++é.NombreBalayagesRetour) {
        RemiseProgression(c, é.Progression, true);
        b.Avancées = 0;
        bool marché = false;
        for (é.IndiceRéseau = 1; é.IndiceRéseau <= état.NuméroRéseau; ++é.IndiceRéseau) {
            PasProgression(c, é.Progression, std::nullopt, true);
            MarcheRetour m;
            m.Chemin = é.Chemins.De(état.CheminsRadiateurs, é.IndiceRéseau);
            m.Restant = m.Chemin.size();
            // A path needs two entries, the radiator's cell and a first section; a shorter one is
            // skipped.
            if (!RetireEntrée(m, m.CellulePrécédente) || !RetireEntrée(m, m.Section)) continue;
            marché = true;
            m.DébitEntrant = LitNombre(LitChamp(v.DonnéesCellule, m.CellulePrécédente.colonne, m.CellulePrécédente.ligne,
                                                DébitRéelRadiateur));
            while (m.SuiteParcours) {
                const IssuePas issue = PasRetour(c, m, b);
                if (issue == IssuePas::Échec) return false;
                if (issue == IssuePas::Attente) break;
                // The first walk to reach the origin ends the whole phase, even with paths left in
                // the sweep.
                if (m.OrigineAtteinte) return true;
                CelluleSuivante(m);
            }
        }
        if (!marché) return true;
        // Another sweep would meet the same waiting junctions, so the loop, which has no other
        // bound, stops here and reports the last one that waited.
        if (b.Avancées == 0) {
            SignaleIncohérence(c, b.JonctionEnAttente);
            v.CalculPossible = false;
            return false;
        }
    }
}
