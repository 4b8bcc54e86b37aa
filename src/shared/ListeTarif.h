#pragma once
// The values of a radiator model that depend on its number of elements: the two price fields
// (`ListeTarif`: "Prix / éléments", "Prix partie fixe") and the availability (`ListeDisponibilité`).
// Both are lists of pairs, each written count, ";", value, "-": "4;100.00-6;150.00-8;200.00-".
// A text without ";" is the single pair "1;" + text + "-" (a plain price typed by hand), so an
// empty text is "1;-", a pair without value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One pair, its texts as stored (a pair may have an empty count or value).
struct PaireListe {
    std::string nombre;  // the element count
    std::string valeur;  // the price, or the stock code
    bool operator==(const PaireListe&) const = default;
};

// The pairs of a list, in stored order. Each pair ends at a "-"; within it the count runs to the
// first ";", the value from there. A last pair that lacks its closing "-" still counts; text
// without ";" between two "-" is no pair.
std::vector<PaireListe> PairesListe(std::string_view texte);

// The first pair whose count is `nombre`. Counts compare as whole numbers, never as parts of a
// text: 5 does not match the pair "15;". Nothing when no pair has that count.
const PaireListe* PaireDuNombre(const std::vector<PaireListe>& paires, int nombre);

// The value a price list gives for `nombre` elements: a list of one pair gives its value whatever
// the count (a price per element, or one fixed part); a list of several pairs gives the value of
// the pair of `nombre` (the price of that many elements). Nothing when there is no such pair or
// when its value is empty.
std::optional<double> ValeurTarif(std::string_view listeTarif, int nombre);

// The stock codes of `ListeDisponibilité`: 0 "Stock non renseigné", 1 "En stock, raccordement
// droite", 2 "En stock, raccordement gauche", 3 "En stock, raccords droite et gauche", 4 to be
// ordered. The code a value stands for (blanks around it ignored), nothing for any other value.
std::optional<int> CodeStock(std::string_view valeur);

// The stock code of a model of `nombre` elements: the code of its pair; 0 (not given) when the
// list has no pair for that count or an empty value there; nothing when the pair holds a value
// that is no stock code.
std::optional<int> CodeDisponibilité(std::string_view listeDisponibilité, int nombre);
