#pragma once
// The heat lost by the supply pipes, the second phase of the network pass: each path walked from
// the cell above the origin to its radiator, the water entering at the supply temperature and
// each cell handing its outlet temperature to the next. Each cell's runs get their outlet
// temperature (fields 18 to 21, "00.0000") and their heat loss (fields 26 to 29, whole watts);
// straight pipes and elbows get the slot mark of their flow (field 50). Then the panel and the
// drawing are refreshed and the results sheet is laid out.
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatPassage.h"

#include <optional>
#include <string>

// The slot mark of a straight pipe or an elbow whose first positive flow stands in slot k (1 to
// 4); none for a pair the table does not hold.
std::optional<int> MarqueTracéPièce(Pièce pièce, int slot);

// The heat of a run as fields 26 to 29 hold it: the watts shown to the watt ("####"), read back
// and written "#####0" (a heat that rounds to no watt writes "0").
std::string TexteChaleur(double watts);

// The phase. A path that does not leave the origin upward, or whose cells are not neighbours,
// takes the inconsistency exit ("Le schéma comporte une incohérence", results cleared, the pass
// ends, CalculPossible left as it is); a pipe that cannot be computed stops the calculation on
// its cell. Both give false.
bool PhaseDépartsChaleur(ContexteCalcul& c, ÉtatPassage& é);
