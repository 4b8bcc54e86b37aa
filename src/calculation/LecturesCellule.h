#pragma once
// Readings of a cell's inputs that several steps of the calculation share: the design flow of a
// radiator, the tube through which a radiator joins its neighbour, and the entry of a panel list
// that a cell's choice field names.
#include "shared/Dessin.h"
#include "shared/PerteChaleurTube.h"
#include "shared/ReglagesCalcul.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GrilleDonnéesCellule;

// The flow a radiator's heat loss asks for, kg/h: field 2 × 0.859 / the drop of the settings, to
// the nearest kilogram, halves to even.
double DébitDéperditionsRadiateur(const GrilleDonnéesCellule& données, int colonne, int ligne,
                                  const RéglagesCalcul& réglages);

// The design flow of a radiator, kg/h: its real flow of an earlier run (field 53) when that reads
// other than 0, else its heat loss (field 2) × 0.859 / the drop of the settings, to the nearest
// kilogram, halves to even. Both fields are read as plain numbers ("1 500" with a no-break space
// is 1500).
double DébitNominalRadiateur(const GrilleDonnéesCellule& données, int colonne, int ligne,
                             const RéglagesCalcul& réglages);

// The same as the text the tracing hands on: field 53 as stored (so "1 653" with its no-break
// space) when it reads other than 0, else the computed flow in plain digits.
std::string TexteDébitNominal(const GrilleDonnéesCellule& données, int colonne, int ligne,
                              const RéglagesCalcul& réglages);

// The tube of a radiator piece, toward its neighbour: 1 "RadiateurBas", 2 "RadiateurGauche",
// 3 "RadiateurHaut", 4 "RadiateurDroit"; 0 for any other piece.
int TubeRadiateur(Pièce pièce);

// The tube of cell `c` that faces cell `p` (1 above, 2 right, 3 below, 4 left); none when the
// two are not neighbours.
std::optional<int> TubeVers(CelluleDessin c, CelluleDessin p);

// The index that a choice field holds ("07" or "7" alike): its text, without the blanks around
// it, read as a whole number; nothing when the text is blank, is not a whole number, or lies
// outside 0 to taille − 1.
std::optional<std::size_t> IndexChoisi(std::string_view champ, std::size_t taille);

// The entry of a list that a choice field names; nothing when IndexChoisi gives nothing.
std::optional<std::string> ÉlémentChoisi(const std::vector<std::string>& liste, std::string_view champ);

// The run of a cell as the heat-loss routine takes it: the cell's pipe series, room temperature,
// location and insulation, the size line of tube `tubeLigne`, and the flow, length and inlet
// temperature given. A cell without a record reads every input as 0 or an empty text.
TubeChaleur TubeChaleurCellule(const GrilleDonnéesCellule& données, int colonne, int ligne, int tubeLigne,
                               double débit, double longueur, double entrée);
