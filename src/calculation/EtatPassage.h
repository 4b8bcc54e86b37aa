#pragma once
// The values of one run of the network pass that live from one phase to the next.
#include "calculation/CataloguesEquilibrage.h"
#include "calculation/Progression.h"
#include "shared/CelluleDessin.h"

#include <map>
#include <string>
#include <vector>

// The cells of each radiator's path text (CellulesChemin), read once a pass: the supply phases and
// every sweep of the returns walk every path. Each is kept with the text it was read from and read
// again only when that text is no longer the same.
class CellulesChemins {
public:
    // The cells of chemins[indice] (none for an index outside the list).
    const std::vector<CelluleDessin>& De(const std::vector<std::string>& chemins, int indice);
    // The cells of the path text `texte` of index `indice` as the walk that wrote it knows them
    // (those CellulesChemin reads from it): the text is not read.
    void Garde(int indice, const std::string& texte, std::vector<CelluleDessin> cellules);
    // How many path texts had their cells read or kept so far.
    int Lectures() const { return lectures_; }

private:
    struct Lu {
        bool lu = false;
        std::string texte;
        std::vector<CelluleDessin> cellules;
    };
    std::vector<Lu> lus_;
    int lectures_ = 0;
};

struct ÉtatPassage {
    // The radiator of the phase's loop, 1 to NuméroRéseau.
    int IndiceRéseau = 0;
    // The cells of the paths, read once a pass.
    CellulesChemins Chemins;
    // The walk of the paths: the tube of the current cell with the largest flow, its designation
    // and length (the supply rows reuse them), the loop check's state.
    double DébitMaxi = 0;
    std::string DésignationMaxi;
    double LongueurMaxi = 0;
    int RéseauPrécédent = 0;
    std::string ExtraitChemin;
    int CompteurPas = 0;
    // The supply temperature of the settings, read at the start of each path of the supply phases.
    double TempératureDépartSaisie = 0;
    // The supply rows: the results-sheet row being written and the flow of the section before (the
    // radiator's, then each junction's).
    int LigneFeuille = 2;
    double DébitEntrant = 0;
    // The drawn cells met by the scan: no walk of a tree is longer.
    int CellulesDessinées = 0;
    CompteursProgression Progression;
    // The sweeps of the return walks (one when every branch brings its water).
    int NombreBalayagesRetour = 0;
    // The balancing: the largest circuit pressure, the pressure every circuit is balanced
    // against, and the radiator-sheet cell of the next circuit's values.
    double PressionCircuitIndex = 0;
    double PerteCircuitMaximale = 0;
    int ColonneBilan = 0;
    int LigneBilan = 0;
    // The catalogues the balancing of the radiators read in this run, with their views.
    CataloguesÉquilibrage CataloguesLus;
};
