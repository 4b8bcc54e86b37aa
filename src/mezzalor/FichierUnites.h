#pragma once
// Mezzalor's unit files: one file per quantity in the data folder ("Data" in Mezzalor's folder),
// named after the quantity with the extension ".txt", Windows-1252, one record per unit. A record
// is four fields, each closed by "§": the unit's name, its flag ("1…" for a unit outside the SI,
// which the sheet labels "Unité conventionnelle"), its factor (how many of this unit make one
// reference unit of the quantity, "." as decimal point; 0 for a unit that is an offset from the
// reference, as the degree Celsius is from the kelvin), its symbol. Text after the fourth "§" is
// a comment.
//
// Records are read with the suite's field reading: a record that begins with a double quote runs
// to the next one, any other ends at the first "," or at the end of the line; so an unquoted
// record must hold no comma.
#include "socle/Resultat.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Unité {
    std::string nom;
    std::string drapeau;
    double facteur = 0;
    std::string symbole;
    bool operator==(const Unité&) const = default;
};

// The units of a file's bytes, in file order. A record without its four "§" (a blank line is
// one) is skipped; every record is read, however many there are.
std::vector<Unité> LitUnités(std::string_view octetsCp1252);

// The units of a quantity's file; an empty list when the file is missing or unreadable.
std::vector<Unité> UnitésDeQuantité(const std::filesystem::path& dossierDonnées, std::string_view quantité);

// The unit named exactly `nom` (case counts); with a repeated name the last record. Nothing
// when none has that name.
const Unité* ChercheUnité(const std::vector<Unité>& unités, std::string_view nom);

// Whether the sheet labels this unit as conventional: its flag begins with "1".
bool EstConventionnelle(const Unité& unité);

// The value `v` of a unit of factor `deUnité` in a unit of factor `versUnité`: v ÷ de × vers; from
// an offset unit (factor 0, or no unit), v + vers; to an offset unit from a unit of factor above
// 0, v − de (kelvin to degree Celsius). Nothing when `deUnité` is negative: the value stays as it was.
std::optional<double> ConvertitValeur(double v, std::optional<double> deUnité, std::optional<double> versUnité);

// The data folder: "Data" in Mezzalor's folder, found without regard to case; nothing when missing.
std::optional<std::filesystem::path> DossierDonnées();

// The quantities the folder offers: its ".txt" files (extension without regard to case) but
// "Sigles-1.txt" and "Vocabulaire de la construction.txt", without their extension, in the order
// of the suite's lists. Empty when the folder cannot be read.
std::vector<std::string> ListeQuantités(const std::filesystem::path& dossierDonnées);
