#pragma once
// Scaldorn's paper list "PaperFile.dat", shipped in the suite folder and never written by the
// program: line 1 the number N of paper lines (1 to 32767), then N lines "name;code;width;height"
// (Windows-1252, CR LF), the code a Windows paper-size number, the sizes in millimetres read by
// their leading number ("297,5" is 297; a number beyond single precision reads 0). A line that is
// not four fields is skipped; the lines after the N are never read.
#include "socle/Nombres.h"
#include "socle/Resultat.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view NomFichierFormatsPapier = "PaperFile.dat";

// The text the paper list's help box shows when the printer refuses a paper.
inline constexpr std::string_view TexteFormatRefusé = "Erreur : Format non supporté par l'imprimante.";

// One paper of the list.
struct FormatPapier {
    std::string NomPapier;
    std::int16_t CodePapier = 0;  // the Windows paper-size number
    float LargeurPapier = 0;      // mm
    float HauteurPapier = 0;      // mm

    bool operator==(const FormatPapier&) const = default;
};

// What a reading gives: the papers kept (entry k is item k of the list), and, when the file is
// unreadable, the message to show (critical): the papers read before the fault are kept.
struct LectureFormats {
    std::vector<FormatPapier> formats;
    Résultat résultat;
};

// Reads "PaperFile.dat" of `dossierSuite` (its name found without regard to case). A missing file
// gives an empty list and no message.
LectureFormats LectureFormatsPapier(const std::filesystem::path& dossierSuite);

// The same reading on the file's bytes.
LectureFormats LitFormatsPapier(std::string_view octetsCp1252);

// The description the help box shows for a chosen paper: "Format: A4", "Largeur: 210. mm",
// "Hauteur: 297. mm" joined by CR LF, the sizes with the mask "0.##" and the desktop's decimal
// separator.
std::string DescriptionPapier(const FormatPapier& papier, const SéparateursNombres& séparateurs);

// The ISO A size a paper's name stands for: 0 to 6 for names exactly "A0" to "A6" (with case),
// nothing for any other name. Those papers are given to the printer as the ISO size, whatever
// their number in the file: the Windows list has no number for A0 and A1.
std::optional<int> FormatIsoA(std::string_view nomPapier);
