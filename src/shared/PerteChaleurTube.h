#pragma once
// Heat given off by one pipe: a march along the pipe in steps of 0.1 m through the pipe wall or
// its insulation, and a surface coefficient of natural convection, radiation and a surcharge for
// the pipe's location; the water cools by the heat of each step over its mass flow.
#include "shared/TablesTubes.h"
#include "socle/Resultat.h"

#include <cstdint>
#include <string>

class GrilleDonnéesCellule;
struct VariablesCommunes;

// The pipe whose heat loss is asked.
struct TubeChaleur {
    std::string Code;                  // pipe-series code of the cell (CatégorieTube)
    double Débit = 0;                  // m, mass flow, kg/h
    double Longueur = 0;               // L, m
    double TempératureEntrée = 0;      // water at the inlet, °C
    double TempératureAmbiante = 0;    // Ta, the room's temperature, °C
    std::string Emplacement;           // location code (EmplacementTube): "00" to "03"
    double EpaisseurIsolant = 0;       // e, m
    double ConductivitéIsolant = 0;    // λi, W/m.K
    int Ligne = 0;                     // line number of the pipe's size in its series
};

// The number of 0.1 m steps of a length: the whole steps it holds (a remainder shorter than a step
// is not counted), counted so that 2.0 m makes 20 steps.
std::int64_t NombrePasTube(double longueur);

// Sets the water temperature at the outlet (°C) and the heat given off (W) of a pipe. Nothing at
// all (both outputs keep their values) while SaisiesValides is false or when m × L is 0. The
// location "01" adds 50 W/m²K to the surface coefficient, "02" 40; "03" computes with a sleeve
// of 10 mm at 0.041 W/m.K in place of the insulation. A bare pipe (e × λi = 0) conducts through
// its wall with the conductivity of the series header. The march stops where the water reaches
// the ambient temperature (the heat of the earlier steps is kept). A size line that is not in the
// series, and water that enters at or below the ambient temperature, give the inlet temperature
// and no heat. A series that cannot be loaded fails (ErreurCalcul set), outputs unchanged.
Résultat PerteChaleurTube(VariablesCommunes& variables, const SourcesTables& sources, const TubeChaleur& tube,
                          double& températureSortie, double& chaleur);

// The text of a cell's pipe location (EmplacementTube read as a number): "Intérieure" for 0 (a
// cell without a record too), "Extérieure" for 1, "Caniveau" for 2, "Fourreau" for 3, else "".
std::string PositionTube(const GrilleDonnéesCellule& données, int colonne, int ligne);
