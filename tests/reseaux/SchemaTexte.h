#pragma once
// Small networks drawn from a few lines of text, for the tests of the calculation. One character a
// cell, the first line at the top:
//
//   O  the origin                     -  horizontal pipe      |  vertical pipe
//   L  elbow up and right             J  elbow up and left    r  elbow right and down
//   7  elbow down and left            T  tee right, down, left ^  tee up, right, left
//   >  tee up, right, down            <  tee up, down, left   +  cross
//   G  radiator joined on its right   D  radiator joined on its left
//   H  radiator joined below it       B  radiator joined above it
//   space or "."  an empty cell
//
// The drawing is placed so that "O" lands on the cell given (the origin of a new drawing by
// default). Each drawn cell but the origin gets a record filled as the panel would (RemplitFiches).
#include "shared/CelluleDessin.h"
#include "shared/Dessin.h"
#include "socle/Resultat.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VariablesCommunes;

// The piece whose branches reach exactly these sides (bit k − 1 for side k: 1 top, 2 right,
// 3 bottom, 4 left), the origin and the radiators aside; nothing for a set no piece has.
std::optional<Pièce> PièceDesCôtés(std::uint8_t côtés);

// The piece a character stands for; nothing for an empty cell or an unknown character.
std::optional<Pièce> PièceDuCaractère(char c);

struct SchémaDessiné {
    CelluleDessin Origine;
    std::vector<CelluleDessin> Radiateurs;  // row by row, left to right
    // Every drawn cell by the character it was drawn with, in reading order.
    std::vector<std::pair<CelluleDessin, char>> Cellules;
    // The cell of the k-th occurrence (from 0) of a character.
    CelluleDessin Cellule(char c, int occurrence = 0) const;
};

// Draws the lines into an emptied drawing (both grids emptied first), the origin "O" at
// `origine`. Fails on an unknown character, a drawing without exactly one "O", or a cell outside
// the grid.
Résultat DessineSchéma(VariablesCommunes& v, const std::vector<std::string_view>& lignes, SchémaDessiné& schéma,
                       CelluleDessin origine = {97, 93});

// The record the fixtures give every drawn cell but the origin: room "Local", 20 °C, 1 000 W for a
// radiator, 2 m on each tube the piece keeps, black steel ("01"), indoor, medium aspect, sizes
// automatic, valve and outlet fitting "00". Fields can then be changed one by one.
void RemplitFiches(VariablesCommunes& v, const SchémaDessiné& schéma);
