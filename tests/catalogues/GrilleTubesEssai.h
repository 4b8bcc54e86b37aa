#pragma once
// A pipe-series grid as the editor lays it out (13 rows, 100 columns, no fixed row), for the tests
// and the fuzz target of the series files.
#include "catalogues/SerieTubesGrille.h"
#include "socle/Grille.h"

inline Grille GrilleTubes()
{
    Grille g;
    g.SetRows(LignesGrilleTubes);
    g.SetCols(ColonnesGrilleTubes);
    g.SetFixedRows(0);
    return g;
}
