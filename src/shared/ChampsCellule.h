#pragma once
// The fields of a cell record (EnregistrementCellule.h), by name, so that no code writes a bare
// field number. k = 1 to 4 numbers the tube (pipe run) of a piece: tube k joins side k of the cell
// (1 top, 2 right, 3 bottom, 4 left); straight pipes and elbows keep their run in tube 1. A pipe
// run is a supply pipe and its return pipe; its lengths and flows are those of one pipe.
// Units: °C, kg/h, W, m, daPa. Numbers are stored with "." as decimal separator; choices from
// lists as two-digit codes ("00", "01", ...). The value in brackets is the blank record's.

constexpr int PremierChamp = 0;
constexpr int DernierChamp = 100;
constexpr int NombreChamps = DernierChamp + 1;

// --- The room a radiator serves (radiator cells) ---
constexpr int NomLocal = 0;            // room name, text
constexpr int TempératureLocal = 1;    // room temperature, °C
constexpr int DéperditionsLocal = 2;   // heat loss of the room at design conditions, W
constexpr int DébitRadiateur = 3;      // water flow of the radiator, kg/h (calculation command)

// --- Pipe data typed in the panel (pipe cells) ---
constexpr int ConductivitéIsolant = 4;  // thermal conductivity of the insulation, W/m.K
constexpr int EpaisseurIsolant = 5;     // thickness of the insulation, m
// Length of tube k (one pipe), m.
constexpr int LongueurTube(int k) { return 5 + k; }  // 6 to 9
// Extra singular losses of tube k, edited in the singular-loss dialog: four values joined by ";",
// in this order: number of extra long-radius 90° elbows (R = 1.5 D), number of extra short-radius
// 90° elbows (R = 1.0 D), Kv of any other fitting (m³/h at 1 bar), and "1" when a network
// balancing valve is present, "0" when not (always the last character). ["0;0;0;0"]
constexpr int DzétaTube(int k) { return 9 + k; }  // 10 to 13

// --- Results of the calculation, tube by tube ---
// Mass flow in the supply pipe of tube k, kg/h.
constexpr int DébitTube(int k) { return 13 + k; }  // 14 to 17
// Outlet temperature of the supply pipe of tube k, °C.
constexpr int TempératureSortieTube(int k) { return 17 + k; }  // 18 to 21
// Values of tube k typed in the panel (its "(DaPa)" column); no calculation reads them.
constexpr int ValeurPanneauTube(int k) { return 21 + k; }  // 22 to 25
// Heat given off by tube k, supply and return together, W.
constexpr int EmissionTube(int k) { return 25 + k; }  // 26 to 29
// Shown by the panel as the total heat given off in the room ("Total de l'émission de chaleur dans
// le local"); the calculation does not write it.
constexpr int EmissionTotaleLocal = 30;
// Shown by the panel's radiator balancing box ("Equilibrage du radiateur"); nothing computes it.
constexpr int EquilibrageRadiateur = 31;
// Flow of a radiator's circuit where it leaves the origin (the return flow of the circuit's last
// section), kg/h: written by the balancing of the circuits on the radiator's cell.
constexpr int DébitCircuit = 32;

// The computed fields that clearing the results blanks on every drawn cell (with DébitRadiateur
// for the calculation command).
constexpr int PremierChampCalculé = DébitTube(1);  // 14
constexpr int DernierChampCalculé = DébitCircuit;  // 32

// --- Pipe choices ---
// Pipe series: two-digit index into the list of pipe-series files. ["01"]
constexpr int CatégorieTube = 33;
// Location: "00" "Intérieure", "01" "Extérieure", "02" "Caniveau", "03" "Incorporée, sous
// fourreau". ["00"]
constexpr int EmplacementTube = 34;
// Inner aspect (roughness class): "00" "Faible", "01" "Moyenne", "02" "Forte". ["01"]
constexpr int AspectTube = 35;
// Chosen size of tube k: two-digit line number in the pipe-series table.
constexpr int LigneTube(int k) { return 35 + k; }  // 36 to 39
// On the origin cell, the supply temperature the supply sections were calculated with, °C
// (written by the calculation pass; the origin has no tube 2).
constexpr int TempératureDépartOrigine = LigneTube(2);  // 37
// Sizing mode of tube k: "00" automatic, "01" the size of LigneTube(k) is imposed. ["00"]
constexpr int DiamètreImposé(int k) { return 39 + k; }  // 40 to 43
// Designation of the size of tube k (first column of its pipe-series line), text.
constexpr int DésignationTube(int k) { return 43 + k; }  // 44 to 47

// --- Marks of the calculation pass ---
constexpr int MarquePassage = 48;  // work mark of the pass
// Fields 49 and 51 are reserved.
constexpr int MarqueTracé = 50;    // slot mark set while the pass walks the pipes ["00"]

// --- The radiator ---
// Radiator chosen in the radiator sheet: its sheet cells joined by " £ ", text.
constexpr int RadiateurChoisi = 52;
constexpr int DébitRéelRadiateur = 53;          // real water flow of the radiator, kg/h
constexpr int TempératureRetourRadiateur = 54;  // water temperature leaving the radiator, °C

// --- Results of the return network, tube by tube ---
constexpr int DzétaRetourTube(int k) { return 54 + k; }               // 55 to 58, coefficient
constexpr int DébitRetourTube(int k) { return 58 + k; }               // 59 to 62, kg/h
constexpr int TempératureEntréeRetourTube(int k) { return 62 + k; }   // 63 to 66, mixed inlet, °C
constexpr int TempératureSortieRetourTube(int k) { return 66 + k; }   // 67 to 70, °C
// Field 71 is written by the calculation pass and read by nobody.
constexpr int PerteChaleurRetourTube(int k) { return 71 + k; }        // 72 to 75, W
constexpr int PremierChampRetour = DzétaRetourTube(1);        // 55
constexpr int DernierChampRetour = PerteChaleurRetourTube(4);  // 75

// --- Valve, outlet fitting and balancing (radiator cells) ---
// Radiator valve: two-digit index into the list of valve catalogues. ["00"]
constexpr int RobinetChoisi = 76;
// Outlet fitting: two-digit index into the list of outlet-fitting catalogues. ["00"]
constexpr int RaccordChoisi = 77;
// Pressure that the balancing of the radiator's circuit must absorb, daPa.
constexpr int PressionÉquilibrage = 78;
// Kv of that balancing setting; "KVS" means fully open.
constexpr int KVÉquilibrage = 79;
// Pressure available to every circuit (1.1 × the pressure of the index circuit), daPa: written by
// the balancing of the circuits.
constexpr int PressionDisponible = 80;
// Fields 81 to 87 are reserved.
// Diameter of the valve branch found by the radiator balancing.
constexpr int DiamètreRobinetterie = 88;
// Fields 89 to 100 are reserved.
