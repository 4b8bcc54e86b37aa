#pragma once
// The file "NuméroPagination" of the suite folder: the number of the last page the radiator sheet's
// prints numbered, one whole number as text, so that the next print goes on from it.
#include <cstdint>
#include <string>
#include <string_view>

// The number at the start of the file's text, as the suite reads numbers back (0 when there is
// none, halves to even); a value no page could carry (beyond ±9e15) reads 0.
std::int64_t NuméroCompteurPages(std::string_view octets);

// The file's text for a page number.
std::string TexteCompteurPages(std::int32_t page);
