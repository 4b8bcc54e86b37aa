#pragma once
// Whether a piece may go into a cell, from what its four neighbours hold.
#include "shared/Dessin.h"

#include <span>
#include <string>
#include <string_view>

// The neighbour code of a cell: four characters for the neighbours above, right of, below and
// left of it, in that order: "0" an empty cell, "1" a piece with a branch reaching toward this
// cell, "2" any other piece. A neighbour outside the grid counts as empty, so a cell on the
// border gets a code like any other.
std::string AnalyseDessinsAutour(const GrilleDessin& dessin, int colonne, int ligne);

// Whether piece `numéro` may be put into a cell whose neighbour code is `code`. The editing
// commands refuse the code "0000" (a piece must touch a neighbour) before they ask. No code is
// accepted for the origin (16) nor for a number outside 1 to 15.
bool TestRaccordement(int numéro, std::string_view code);

// The codes accepted for a piece, in the order of the connection table; none for the origin and
// for any number outside 1 to 16.
std::span<const std::string_view> CodesAcceptés(int numéro);
