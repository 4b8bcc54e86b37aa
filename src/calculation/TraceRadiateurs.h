#pragma once
// The count of the radiators and the tracing of each one back to the origin, which the calculation
// runs before its network pass: every radiator's design flow is handed to its neighbour and
// carried, cell by cell, toward the origin; each pipe is sized for the flow it carries, and a tee
// or the cross waits until the walks of all its incoming branches have arrived, the last of them
// carrying their sum on. When all radiators are done, the supply flow of every tube (fields 14 to
// 17) and its automatic size (fields 36 to 39 and 44 to 47) are in place for the pass.
#include "calculation/ContexteCalcul.h"

#include <string>

// How a walk ended.
enum class IssueMarche {
    Origine,  // it reached the origin
    Attente,  // it stopped at a junction whose other branches have not all arrived
    Arrêt,    // it met a cell it cannot pass or a pipe it cannot size: reported, CalculPossible false
};

// LectureRadiateurs: clears the results, then for each radiator, row by row and left to right over
// the scroll range: its design flow (field 53 when it reads other than 0, else heat loss × 0.859 /
// drop to the nearest kilogram; the k-th radiator's flow of ÉtatCalcul::DébitsImposés when it has one) into field 3 and its branch tube's flow field, its branch tube
// sized, the flow handed to its neighbour (the flow field of the tube facing the radiator, and the
// return flow field of that tube), then the walk from the neighbour (RechercheRéseauRadiateur); the
// status bar counts "Calculs en cours ; Comptage des radiateurs :" + " n". No radiator at all:
// "Il n'y a pas d'émetteur" (critical, "Calorvane.") and CalculPossible false. A walk that cannot
// go on, or a pipe the sizing cannot size, stops the count there with CalculPossible false.
void LectureRadiateurs(ContexteCalcul& c);

// The walk from cell (x, y), entered by side `entrée` (1 from above, 2 from the right, 3 from
// below, 4 from the left) with the flow text `débit`. A pipe or an elbow carries the first
// positive flow of its four flow fields (else the flow it was given), sizes its tube 1 for it and
// hands the text of its entry tube's flow field to the next cell; a tee or the cross sizes every
// tube that carries a flow, and when its incoming branches all carry a flow and its outgoing tube
// none, writes their sum into the outgoing tube, sizes it and hands the sum on; otherwise the walk
// waits there. A step into an empty cell, out of the grid, into a radiator, into a piece without a
// tube toward the walk, or into a cell this walk already passed is an inconsistency: reported
// ("Le schéma comporte une incohérence"), the cell selected, results cleared, CalculPossible
// false, and nothing is written into the cell. `passages` marks the cells of the walk (one stamp a
// cell of the grid, `marque` this walk's); the caller keeps it between walks.
IssueMarche RechercheRéseauRadiateur(ContexteCalcul& c, int x, int y, const std::string& débit, int entrée,
                                     std::vector<std::uint32_t>& passages, std::uint32_t marque);
