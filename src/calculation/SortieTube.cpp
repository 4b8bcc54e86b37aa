/*
 * Runs the shared heat-loss routine on one return run and records what it gives. TSortie does this
 * for the run leaving a junction: it fills the run's own return fields first, then writes the flow
 * and the outlet temperature into the facing tube of the next cell, where the following step reads
 * them.
 */
#include "calculation/SortieTube.h"

#include "calculation/LecturesCellule.h"
#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "shared/PerteChaleurTube.h"
#include "socle/Nombres.h"

Résultat PerteChaleurRetour(ContexteCalcul& c, int x, int y, int tubeLigne, double débit, double longueur,
                            double entrée, double& sortie, double& perte)
{
    VariablesCommunes& v = c.v();
    sortie = entrée;
    perte = 0;
    return PerteChaleurTube(v, c.sources, TubeChaleurCellule(v.DonnéesCellule, x, y, tubeLigne, débit, longueur, entrée),
                            sortie, perte);
}

Résultat TSortie(ContexteCalcul& c, int x, int y, double débit, double longueur, const std::string& entrée, int kOut,
                 int kIn, double& perte, bool& OrigineAtteinte)
{
    VariablesCommunes& v = c.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    const std::string texteDébit = FormatGénéral(débit);
    EcritChamp(d, x, y, DébitRetourTube(kOut), texteDébit);
    EcritChamp(d, x, y, TempératureEntréeRetourTube(kOut), entrée);
    double sortie = 0;
    // A failure leaves here with the run's flow and inlet text already written, but no outlet
    // temperature, no loss and nothing in the neighbour.
    if (Résultat r = PerteChaleurRetour(c, x, y, kOut, débit, longueur, LitNombre(entrée), sortie, perte); !r) return r;
    const std::string texteSortie = Format(sortie, "###.000");
    EcritChamp(d, x, y, TempératureSortieRetourTube(kOut), texteSortie);
    EcritChamp(d, x, y, PerteChaleurRetourTube(kOut), Format(perte, "####"));
    OrigineAtteinte = kOut == CôtéBas && v.Dessin(x, y + 1) == Pièce::DeuxTubesVerticauxOrigine;
    const CelluleDessin voisin = CelluleDuCôté({x, y}, CôtéOpposé(kIn));
    EcritChamp(d, voisin.colonne, voisin.ligne, DébitRetourTube(kIn), texteDébit);
    // The rounded text is handed on, so the next run starts from three decimals: 61.23456 goes on
    // as 61.235.
    EcritChamp(d, voisin.colonne, voisin.ligne, TempératureEntréeRetourTube(kIn), texteSortie);
    return Résultat::Succès();
}
