#pragma once
// Scaldorn's options file "Imprimante.dat" in the suite folder: seven lines (Windows-1252, CR LF),
// the screen width and height, the clipboard width and height (texts in millimetres, as typed),
// the "Sélection proportionnelle" and "Enregistrement automatique" check values (0, 1 or 2) and a
// path. Texts are written between double quotes as they stand, without escape; reading takes each
// line whole and removes one leading and one trailing double quote, so a quote typed inside a
// text comes back. The check values are written bare.
#include "socle/EnregistrementAtomique.h"
#include "socle/Resultat.h"

#include <filesystem>
#include <string>
#include <string_view>

inline constexpr std::string_view NomFichierOptionsImprimante = "Imprimante.dat";

// A check box's values.
inline constexpr int CaseNonCochée = 0;
inline constexpr int CaseCochée = 1;
inline constexpr int CaseGrisée = 2;

// The options window's seven values; the defaults are the window's own.
struct OptionsImprimante {
    std::string Ecran_Largeur = "210";
    std::string Ecran_Hauteur = "297";
    std::string Presse_Largeur = "210";
    std::string Presse_Hauteur = "297";
    int SélectionProportionnelle = CaseNonCochée;   // Check1(0)
    int EnregistrementAutomatique = CaseNonCochée;  // Check1(1)
    std::string Txt_Chemin = "Chemin";

    bool operator==(const OptionsImprimante&) const = default;
};

// The options of the file's bytes. Lines the file lacks keep their defaults; a check value other
// than 0, 1 or 2 (written bare or between quotes) reads 0.
OptionsImprimante LitOptionsImprimante(std::string_view octetsCp1252);

// The options of "Imprimante.dat" in `dossierSuite` (found without regard to case); the defaults
// when there is none or it cannot be read.
OptionsImprimante LectureOptionsImprimante(const std::filesystem::path& dossierSuite);

// The file's bytes for these options.
std::string OctetsOptionsImprimante(const OptionsImprimante& options);

// Replaces "Imprimante.dat" of `dossierSuite` (an existing file of that name in another case is the
// one replaced), atomically: on failure the old file is whole and the result says why.
Résultat ÉcritOptionsImprimante(const std::filesystem::path& dossierSuite, const OptionsImprimante& options,
                                const OpérationsEnregistrement& opérations = OpérationsEnregistrement::Système());

// The message of a save that failed (critical, title "Calorvane").
inline constexpr std::string_view MessageOptionsNonEnregistrées = "Erreur lors de l'enregistrement de Imprimante.dat.";

// The options window's help text: three sentences joined by CR LF.
std::string TexteAideOptions();
