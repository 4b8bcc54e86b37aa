#pragma once
// The sequential text form of the suite's data files: Windows-1252 text, CR LF line ends, fields
// separated by ",", text fields between double quotes, numbers bare with "." as decimal separator.
//
// Writing builds the file's bytes in memory (ÉcrivainChamps), so that the caller saves them in one
// atomic step (EnregistrementAtomique.h). Reading goes over the bytes of a whole file
// (LitFichier, then LecteurChamps), field by field or line by line; files with LF-only line ends
// (edited on another system) read the same.
#include "socle/Resultat.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Reads a whole file as bytes. Fails with "Fichier introuvable : " + path when it does not exist,
// "Lecture impossible : " + path when it cannot be read (a folder, no permission, read error).
Résultat LitFichier(const std::filesystem::path& chemin, std::string& octets);

// Builds the bytes of a file in the sequential text form, line by line.
class ÉcrivainChamps {
public:
    // A text field between double quotes, in Windows-1252. A character the code page lacks (and a
    // byte sequence that is not UTF-8) is written "?"; a double quote inside the text, which would
    // cut the field short and shift every later field, is written as an apostrophe "'".
    ÉcrivainChamps& Texte(std::string_view texte);
    // Bare numbers: a whole number; a real number in its general form (FormatGénéral: "."
    // as decimal separator, no trailing zeros, "1E+20" / "1E-05" for very large or small values),
    // rounded first to `chiffresSignificatifs` significant digits (7 for a single-precision
    // value); or a number already in its text form ("12.5"), written as it stands.
    // The real is finite: the callers save values read as numbers or taken from the windows. An
    // infinity or a NaN given all the same is written "0", so that the file stays readable (never
    // the "Erreur" that FormatGénéral shows, which no reader takes for a number).
    ÉcrivainChamps& Entier(std::int64_t valeur);
    ÉcrivainChamps& Réel(double valeur, int chiffresSignificatifs = 15);
    ÉcrivainChamps& Nombre(std::string_view texteNombre);
    // Ends the current line with CR LF (a line without fields is an empty line).
    ÉcrivainChamps& FinLigne();
    // Writes a text as a whole line, as it stands (no quotes), then CR LF.
    ÉcrivainChamps& Ligne(std::string_view texte);

    // Room for this many bytes of the file, so that a large file is built without moving.
    void Réserve(std::size_t octets) { octets_.reserve(octets); }

    // The file's bytes so far; taken whole from a writer that is done (no copy of a large file).
    const std::string& Octets() const& { return octets_; }
    std::string Octets() && { return std::move(octets_); }
    // How many characters were written otherwise than given ("?" or "'").
    std::size_t Remplacements() const { return remplacements_; }

private:
    void Séparateur();
    void AjouteTexte(std::string_view texte);

    std::string octets_;
    bool débutLigne_ = true;
    std::size_t remplacements_ = 0;
};

// A value read from a line or a field without the blanks (space, TAB) before and after it.
std::string_view SansBlancs(std::string_view texte);

// What a message may quote of a text read from a file: its first `caractères` characters, "…" when
// there are more, and "?" for each control character or byte that is not UTF-8, so that a binary
// or damaged file shows a short, printable excerpt.
std::string ExtraitLisible(std::string_view texte, std::size_t caractères = 24);

// Reads fields and lines back from the bytes of a file (Windows-1252), giving UTF-8 text.
class LecteurChamps {
public:
    // `nomFichier` names the file in the messages of Échec().
    explicit LecteurChamps(std::string_view octetsCp1252, std::string nomFichier = {});

    // True when everything has been read.
    bool FinDeFichier() const { return position_ >= texte_.size(); }

    // The next field, nothing at the end of the file. Blanks (space, TAB) before a field are
    // skipped. A field beginning with a double quote runs to the next double quote (line ends
    // included) and comes back without its quotes; anything after the closing quote up to the ","
    // or the line end is ignored. Any other field ends at "," or at the line end, its trailing
    // blanks dropped. The "," or line end that ends a field is consumed, so an empty line, or
    // nothing between two ",", is one empty field.
    std::optional<std::string> Champ();
    // The same, read in place: valid as long as this reader.
    std::optional<std::string_view> ChampVue();

    // The rest of the current line, without its line end (CR LF, LF or CR); nothing at the end of
    // the file. A last line without a line end is a line.
    std::optional<std::string> Ligne();

    // The 1-based line number of what is read next.
    int NuméroLigne() const { return ligne_; }
    // How many line ends (LF) the whole file holds.
    std::size_t NombreFinsDeLigne() const;

    // A failure with `message`, naming this file and the current line (and `champ` when given).
    Résultat Échec(std::string message, std::string champ = {}) const;
    // The failure of a file that ends before all its fields were read: "Fichier incomplet : " + name.
    Résultat ÉchecFinDeFichier(std::string champ = {}) const;

private:
    void PasseFinLigne();
    void CompteLignes(std::size_t début, std::size_t fin);

    std::string texte_;  // UTF-8
    std::string nomFichier_;
    std::size_t position_ = 0;
    int ligne_ = 1;
    // Where Ligne() last found the next CR and LF (the text's size when none): still the next
    // ones while not before position_.
    std::size_t prochainCR_ = 0;
    std::size_t prochainLF_ = 0;
};
