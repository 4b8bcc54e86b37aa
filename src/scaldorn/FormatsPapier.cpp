/*
 * Turns the bytes of the paper file into the list of papers, and a paper into the text or ISO size
 * the printer commands need. `LectureFormatsPapier` finds and loads the file, then hands its bytes
 * to `LitFormatsPapier`, which reads the count and cuts each announced line with `QuatreChamps`.
 * Faults are returned through `Illisible` in the result, beside the papers already read.
 */
#include "scaldorn/FormatsPapier.h"

#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"

#include <array>
#include <cmath>

namespace {

// The message for a bad first line spells this bound out as text, so the two must change together.
constexpr int NombreMaxiFormats = 32767;

Résultat Illisible(const std::string& description, int ligne = 0)
{
    return Résultat::Échec("Erreur lors du chargement du fichier " + std::string(NomFichierFormatsPapier) + " : " +
                               description,
                           std::string(NomFichierFormatsPapier), ligne);
}

// A paper line cut at its ";": exactly four fields, or nothing.
std::optional<std::array<std::string_view, 4>> QuatreChamps(std::string_view ligne)
{
    // The fields are views into the caller's line, which must outlive them.
    std::array<std::string_view, 4> champs;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const std::size_t fin = ligne.find(';');
        // A ";" must be found for the first three fields and must not be found for the fourth.
        // "A4;9;210;297" passes; "A4;9;210" fails at the third field and "A4;9;210;297;x" at the
        // fourth.
        if ((fin == std::string_view::npos) != (i == champs.size() - 1)) return std::nullopt;
        champs[i] = ligne.substr(0, fin);
        if (fin != std::string_view::npos) ligne.remove_prefix(fin + 1);
    }
    return champs;
}

// A size read as a number, held in single precision: a number beyond its range (which would round
// to no float) reads 0, as a number beyond a double's does.
float Taille(std::string_view champ)
{
    const double valeur = LitNombre(champ);
    // Half a step above the largest float: what lies below rounds to a float.
    constexpr double limite = 0x1.ffffffp127;
    // The comparison is strict because a value exactly on the limit would round up out of range.
    // It also keeps the cast defined: 1e39 gives 0 instead of an out-of-range conversion.
    return std::fabs(valeur) < limite ? static_cast<float>(valeur) : 0.0f;
}

}  // namespace

LectureFormats LitFormatsPapier(std::string_view octetsCp1252)
{
    LectureFormats lecture;
    LecteurChamps lecteur(octetsCp1252, std::string(NomFichierFormatsPapier));
    const std::optional<std::string> première = lecteur.Ligne();
    if (!première) {
        lecture.résultat = Illisible("le fichier est vide.", 1);
        return lecture;
    }
    const std::optional<std::int64_t> nombre = EntierÉcrit(*première);
    if (!nombre || *nombre < 1 || *nombre > NombreMaxiFormats) {
        lecture.résultat = Illisible("la ligne 1 doit donner le nombre de formats, un nombre entier de 1 à 32767 (« " +
                                         *première + " »).",
                                     1);
        return lecture;
    }
    for (std::int64_t i = 0; i < *nombre; ++i) {
        // Taken before the line is read, so that an error names the line about to be read.
        const int numéroLigne = lecteur.NuméroLigne();
        const std::optional<std::string> ligne = lecteur.Ligne();
        if (!ligne) {
            lecture.résultat = Illisible("le fichier annonce " + std::to_string(*nombre) + " formats mais n'en a que " +
                                             std::to_string(i) + ".",
                                         numéroLigne);
            return lecture;
        }
        const auto champs = QuatreChamps(*ligne);
        // A skipped line still counts among the N: with 3 announced and one malformed, two papers
        // are kept. Entry k is therefore not always the paper of line k + 2.
        if (!champs) continue;
        const std::optional<std::int64_t> code = EntierÉcrit((*champs)[1]);
        // The range of `std::int16_t`, checked here so that the cast below cannot change the code.
        // Unlike a wrong number of fields, a bad code stops the reading.
        if (!code || *code < -32768 || *code > 32767) {
            lecture.résultat = Illisible("le code de papier de la ligne " + std::to_string(numéroLigne) +
                                             " n'est pas un nombre entier de -32768 à 32767 (« " +
                                             std::string((*champs)[1]) + " »).",
                                         numéroLigne);
            return lecture;
        }
        lecture.formats.push_back({std::string((*champs)[0]), static_cast<std::int16_t>(*code), Taille((*champs)[2]),
                                   Taille((*champs)[3])});
    }
    return lecture;
}

LectureFormats LectureFormatsPapier(const std::filesystem::path& dossierSuite)
{
    const auto chemin = TrouveDansDossier(dossierSuite, NomFichierFormatsPapier);
    if (!chemin) return {};
    std::string octets;
    if (!LitFichier(*chemin, octets)) {
        LectureFormats lecture;
        lecture.résultat = Illisible("le fichier ne peut pas être lu.");
        return lecture;
    }
    return LitFormatsPapier(octets);
}

std::string DescriptionPapier(const FormatPapier& papier, const SéparateursNombres& séparateurs)
{
    return "Format: " + papier.NomPapier + "\r\nLargeur: " + Format(papier.LargeurPapier, "0.##", séparateurs.décimal) +
           " mm\r\nHauteur: " + Format(papier.HauteurPapier, "0.##", séparateurs.décimal) + " mm";
}

std::optional<int> FormatIsoA(std::string_view nomPapier)
{
    // The length is tested first, so both characters exist when they are read. "A4" gives 4; "a4",
    // "A7" and "A10" give nothing.
    if (nomPapier.size() == 2 && nomPapier[0] == 'A' && nomPapier[1] >= '0' && nomPapier[1] <= '6')
        return nomPapier[1] - '0';
    return std::nullopt;
}
