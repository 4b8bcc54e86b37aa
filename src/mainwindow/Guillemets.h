#pragma once
// A text field of the suite's data files lies between double quotes and has no escape, so a
// double quote typed inside a text would end the field early and shift every later field. Hydravex
// writes such a quote as "$$$" and reads "$$$" back as a quote (also in the heat-loss studies it
// imports). A text that itself held "$$$" comes back with a quote there: the convention cannot tell
// them apart.
#include <string>
#include <string_view>

// Every double quote of `texte` written "$$$".
std::string GuillemetsEnDollars(std::string_view texte);

// Every "$$$" of `champ` (from left to right) read back as a double quote; a field without one
// comes back as it is, uncopied.
std::string DollarsEnGuillemets(std::string champ);
