#pragma once
// The branch points of the radiator paths: for every pair of paths, the place where they part,
// written once each to "TestRéseaux1.txt" in the suite folder (one quoted point a line,
// Windows-1252, CR LF). Nothing in the suite reads the file; the points also stay in
// ÉtatCalcul::PointsCommuns.
#include "calculation/ContexteCalcul.h"

#include <string_view>

inline constexpr std::string_view FichierPointsCommuns = "TestRéseaux1.txt";

// For each path i from the first to the last but one, for each of its cells in order, for each
// path k in order that leaves path i there (it shares the cells of path i before that one, not
// that one): the entry of k's last shared cell followed by the entry of k's first own cell, as
// they stand in the path texts, unless that point was already found. Paths sharing no cell give
// none. A file that cannot be written does not stop the calculation.
void RéglagesInter(ContexteCalcul& c);
