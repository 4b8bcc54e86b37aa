#pragma once
// Tessivar's reading of a model's price lists ("count;value-count;value-"): a list holds as many
// pairs as it has "-", so a text without "-" holds none (Hydravex's reading takes such a text as
// one plain price). One pair is a price per element, or the price of the fixed part; several
// give the price of each manufactured count.
#include "shared/ListeTarif.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pairs of a list, one for each "-": the text before it, cut at its first ";" into the count
// and the value (a pair without ";" is its own count and value). Text after the last "-" is no pair.
std::vector<PaireListe> PairesTessivar(std::string_view liste);

// The first pair whose count is the number `compte` stands for, compared as whole numbers
// ("5" never matches "15;"); nothing when `compte` is no whole number or no pair has it.
const PaireListe* PaireDuCompte(const std::vector<PaireListe>& paires, std::string_view compte);

// The catalogue price of a radiator of `compte` elements from its element list and its fixed-part
// list: one pair of the element list is a unit price (fixed part + unit price × count), several
// give the list price of that count (fixed part + list price); the fixed part is its one pair's
// value, or that of the count among several, or 0 without pair. A count missing from a list of
// several pairs calls `absentDuTarif` once for that list and leaves its amount out. Nothing when
// neither a unit price nor a list price above 0 remains.
std::optional<double> PrixCatalogue(std::string_view prixElément, std::string_view prixPartieFixe,
                                    std::string_view compte, const std::function<void()>& absentDuTarif);
