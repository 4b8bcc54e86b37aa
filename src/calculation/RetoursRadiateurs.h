#pragma once
// The return networks, first half: the water leaves each radiator at the radiator's outlet
// temperature and cools on its way back to the origin.
//  - The set-up, one pass down the results sheet: every section row takes its supply inlet
//    temperature from the row below; every radiator row starts its radiator's return water (its
//    connection pipe computed, the water handed to the neighbour).
//  - The walks, from each radiator toward the origin along its path, cell by cell: on a straight
//    pipe or an elbow a step computes the run (results under tube 1, whatever the tube the water
//    entered by), hands the water to the next cell and takes the run's return coefficient; on any
//    other cell it computes every run that carries water, and the junctions are mixed
//    (RetoursJonctions.h).
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatPassage.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// One radiator's walk (the pass's locals of the same names).
struct MarcheRetour {
    // The path's cells from its first entry (the origin) to the radiator; the walk takes entries
    // off the end: Chemin[0] to Chemin[Restant − 1] are still to be taken (CheminRestant). A
    // view of the pass's cells of the path (ÉtatPassage::Chemins), read once a pass.
    std::span<const CelluleDessin> Chemin;
    std::size_t Restant = 0;
    CelluleDessin CellulePrécédente;
    CelluleDessin Section;           // the current cell (ColonneSection, LigneSection)
    double DébitEntrant = 0;         // kg/h arriving from the previous cell
    double DébitSection = 0;         // kg/h leaving the current cell
    std::string DzétaSection;
    std::string CatégorieSection;
    bool OrigineAtteinte = true;     // the water just computed went into the origin piece
    bool SuiteParcours = true;
};

// What the sweeps keep from one walk to the next.
struct BalayagesRetours {
    // The straight pipes and elbows computed in this pass, with the flow they carry: a later
    // sweep passes them as they are (computing them again would send their water on as if it had
    // come in from the top).
    std::unordered_map<std::size_t, double> TubesCalculés;
    // Cells computed and junctions mixed by the current sweep: a sweep without any leaves the
    // water where it is, and every further sweep would do the same.
    int Avancées = 0;
    // The last junction a walk stopped at, waiting for a branch.
    std::optional<CelluleDessin> JonctionEnAttente;
};

// The current cell's values read at the start of a step, tubes 1 to 4 (index 0 unused).
struct ValeursSection {
    Pièce pièce = Pièce::Aucune;
    std::array<double, 5> Q{};   // return flow entering by tube k (DébitRetourTube), kg/h
    std::array<double, 5> L{};   // length (LongueurTube), m
    std::array<double, 5> Te{};  // return inlet temperature (TempératureEntréeRetourTube), °C
    // Outlet temperature of run k: as computed in the step, else its inlet temperature (a run of
    // no length loses nothing).
    std::array<double, 5> T{};
    std::array<std::string, 5> Désignations{};
    std::string Catégorie;
};

// How a step goes on.
enum class IssuePas {
    Fin,        // to the end of the step: the origin test, then the next cell of the path
    Jonction,   // the cell's runs are computed; the junction's part follows
    Attente,    // the walk of this radiator stops here, the junction waits for a branch
    Échec       // the calculation was stopped on the cell (reported, results cleared)
};

// The return set-up over rows 1 to the row count − 2 of the results sheet, one progress step a
// row (no caption, no box). On a radiator row: column 12 the radiator's outlet temperature as
// stored (field 54), the connection pipe computed from it with the radiator's real flow (field
// 53, "1 653" read as 1653, blank as 0), column 13 and the next row's column 12 its outlet
// temperature ("###.000"), column 25 the flow ("###0"), column 15 and the radiator's heat-loss
// field its loss ("####"), the radiator's coefficient field "2.0", and the neighbour's receiving
// tube the flow and the outlet temperature. A heat-loss routine that fails stops the calculation
// on the radiator (false).
bool PréparationRetours(ContexteCalcul& c, ÉtatPassage& é);

// Takes the last entry off what remains of the path; false when nothing remains.
bool RetireEntrée(MarcheRetour& m, CelluleDessin& cellule);

// The values of cell (x, y) at the start of a step.
ValeursSection LitValeursSection(const VariablesCommunes& v, int x, int y);

// The first part of a step on the current cell: a straight pipe or an elbow carrying water is
// computed from its entry tube, the first of 1 to 4 that carries water (or passed when this pass
// computed it already), and the step goes to its end (Fin); any other cell has each run k, in the
// order 4, 2, 1, 3, whose inlet temperature, flow and length are all above 0 computed into its
// return fields (Jonction). A failed heat-loss or sizing routine stops the calculation (Échec).
IssuePas PasRetourTubes(ContexteCalcul& c, MarcheRetour& m, BalayagesRetours& b, ValeursSection& s);
