#pragma once
// The prices of the summary's rows from the catalogues: a radiator row from its radiator
// catalogue (the model found by its type), a valve or outlet-fitting row from its catalogue (the
// column of its diameter). Every call reads its catalogue again. Also the removal of a duplicate
// row while identical items are counted.
#include "radiators/ContexteRadiateurs.h"
#include "shared/FichierCatalogue.h"
#include "shared/VuesCatalogue.h"

#include <string>
#include <string_view>
#include <vector>

// The running totals of one summary that the radiator prices feed.
struct TotauxRécapitulation {
    int radiateurs = 0;         // the radiators collected from the sheet
    double chaleur = 0;         // W, the sheet's heat losses
    double débit = 0;           // kg/h, the sheet's flows
    double capacité = 0;        // l
    double exposantMini = 10;
    double exposantMaxi = 0;
};

// The fields of a catalogue of the suite folder; none when the names are refused or the file
// cannot be read (a missing catalogue reads as an empty one).
std::vector<std::string> ChampsDuCatalogue(ContexteRadiateurs& r, TypeCatalogue type, std::string_view marque,
                                           std::string_view modèle);

// The two parts of the price of a radiator of `nombre` elements of a model, each price list read
// on its own: one pair gives its price × the count (elements) or its value (fixed part), several
// the value of the count's pair ("Le radiateur n'existe pas dans le tarif." when it has none,
// that part 0).
struct PrixRadiateur {
    double éléments = 0;
    double fixe = 0;
};
PrixRadiateur PrixDuRadiateur(ContexteRadiateurs& r, const ModèleRadiateur& modèle, double nombre);

// Prices radiator row `ligne` of the summary: brand (column 1), series (2), count and model
// joined by " - " (3), quantity (5). Writes the unit price (6), the line total (7), the tariff date
// (8) and the weight of one radiator (0), and adds to the capacity and exponent totals. Each price
// list is read on its own: one pair gives its price × the count (elements) or its value (fixed
// part), several the value of the count's pair ("Le radiateur n'existe pas dans le tarif." when
// it has none, that part 0); the unit price is their sum. A model absent from its catalogue (or a
// catalogue missing) ends the summary: false, after the message naming brand and series and the
// radiator selected on the sheet.
bool TarifRadiateur(ContexteRadiateurs& r, int ligne, TotauxRécapitulation& totaux);

// Prices valve row `ligne` (brand, model, diameter in columns 1 to 3, count in 5): unit price (6),
// total (7), "Tarif : " and the date (8). A catalogue or diameter not found prices 0, silently.
void TarifRobinet(ContexteRadiateurs& r, int ligne);
// The same for an outlet-fitting row.
void TarifRéglage(ContexteRadiateurs& r, int ligne);

// Removes row `ligne` of the summary grid: the rows below move up, the grid ends one row longer
// with its last two rows empty.
void SuppressionLigneRécapitulation(Grille& grille, int ligne);

inline constexpr std::string_view MessageAbsentDuTarif = "Le radiateur n'existe pas dans le tarif.";
