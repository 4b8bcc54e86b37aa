#pragma once
// The return pipe run that leaves a junction once its branches are mixed (TSortie): the heat it
// loses and the temperature of the water at its end, recorded in the cell with its flow and inlet
// temperature, then handed with the flow to the facing tube of the neighbouring cell.
#include "calculation/ContexteCalcul.h"
#include "socle/Resultat.h"

#include <string>

// The heat-loss routine on a return run of cell (x, y): the size line of tube `tubeLigne`, the
// cell's series, room temperature, location and insulation. `sortie` and `perte` are first set to
// the inlet temperature and 0 W, so a run the routine does not compute (no flow or no length,
// inputs not validated, water not above the room's temperature) keeps its inlet temperature and
// loses nothing. A series that cannot be loaded comes back as the failure, for the caller to stop
// the calculation on the cell.
Résultat PerteChaleurRetour(ContexteCalcul& c, int x, int y, int tubeLigne, double débit, double longueur,
                            double entrée, double& sortie, double& perte);

// TSortie: run kOut of cell (x, y), carrying `débit` kg/h over `longueur` m from the inlet
// temperature `entrée` (a text, "###.000"). The cell's return fields of tube kOut get the flow,
// the inlet text unchanged, the outlet temperature ("###.000", so ".400" below 1) and the heat
// loss ("####", empty below half a watt); the neighbour whose tube kIn faces the run (kIn 1: the
// cell below, 2: on the left, 3: above, 4: on the right) gets the flow and the outlet text in its
// tube kIn. `perte` receives the heat loss; `OrigineAtteinte` is true only for kOut 3 with the
// origin piece right below the cell. kOut and kIn are 1 to 4.
Résultat TSortie(ContexteCalcul& c, int x, int y, double débit, double longueur, const std::string& entrée, int kOut,
                 int kIn, double& perte, bool& OrigineAtteinte);
