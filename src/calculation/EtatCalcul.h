#pragma once
// The calculation's own state, beside the program's shared state (VariablesCommunes): the radiator
// paths the pass traces, the row of the last radiator balanced, and the grids the calculation
// fills and reads — the results sheet and the radiator sheet's three grids — as models that the
// windows show. Qt-free code takes this object as a parameter; the program holds one, each test
// builds its own.
#include "calculation/AffichageProgression.h"
#include "socle/Grille.h"

#include <cstdint>
#include <string>
#include <vector>

struct ÉtatCalcul {
    // The radiators counted by the tracing (LectureRadiateurs), the bound of the paths.
    int NombreRadiateurs = 0;
    // The path of each radiator traced, element k (1 to NuméroRéseau) for the k-th: the cells from
    // the origin back to the radiator, each its column, "§", its row, "§". Element 0 is not used.
    std::vector<std::string> CheminsRadiateurs;
    // The number of radiators traced by the pass.
    int NuméroRéseau = 0;
    // The branch points of the last run, as written to "TestRéseaux1.txt".
    std::vector<std::string> PointsCommuns;
    // The tracing's marks of the cells each radiator's walk passed (one a cell of the grid), kept
    // from one run to the next with the last mark given, so that a run neither allocates nor
    // clears them: each walk takes a mark no earlier walk had.
    std::vector<std::uint32_t> MarquesTraçage;
    std::uint32_t DernièreMarqueTraçage = 0;
    // The results-sheet row of the last radiator balanced.
    int LigneRadiateurFeuille = 0;

    // The results sheet (FlexGrid1 of the results window): one row a pipe section.
    Grille FeuilleRésultats;
    // The radiator sheet (FlexGrid(0) of the radiator sheet window): tables of five radiators.
    Grille FeuilleRadiateurs;
    // The summary of radiators, valves and outlet fittings (FlexGrid(1)).
    Grille Récapitulation;
    // The fields of the radiator catalogue last read, one a row (FlexGridRadiateurs, never shown).
    Grille CatalogueRadiateurs;

    // A Calculer is running: it is never entered again before it ends (events are let through
    // in the middle of it).
    bool CalculEnCours = false;
    // The network pass is running: it is never entered again before it ends.
    bool PassageEnCours = false;
    // The last network pass stopped before either of its ends (the rebuild of the radiator sheet,
    // the end of the hydraulic phases): Calculer then counts the run as failed.
    bool PassageInterrompu = false;
    // Calculer's passes toward settled radiators: the flow the tracing hands on for each radiator,
    // in its order (row by row, left to right over the scroll range), in place of its design
    // flow — the first pass of a run takes the heat losses' flows, never a real flow an earlier
    // run (or the file opened) left in a record, so that what a Calculer finds depends on the
    // inputs alone; and whether the pass saves the project (only the pass a run ends with does).
    // At rest (empty, true) outside Calculer.
    std::vector<double> DébitsImposés;
    bool EnregistrementAuPassage = true;

    // What the progress displays and the status bar have still to show (repainted at a bounded
    // rate), shared by every step of a run, the radiator sheet's building within it included.
    AffichageProgression Affichage;
};
