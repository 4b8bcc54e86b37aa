/*
 * Converts the options between the seven lines of their file and `OptionsImprimante`. Reading
 * starts from the defaults and overwrites them line by line, so a short file leaves the rest
 * untouched. Writing builds all the bytes first and then hands them to `EnregistreAtomiquement`.
 * The reader and the writer share no table of fields: their order must be kept the same in both.
 */
#include "scaldorn/OptionsImprimante.h"

#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <optional>

namespace {

// A value line without its blanks around and one leading and one trailing double quote.
std::string SansGuillemets(std::string_view ligne)
{
    ligne = SansBlancs(ligne);
    // Each end is tested separately: after a lone quote is removed the view is empty, and `back()`
    // must not be called on it. The text a"b, written as "a"b", comes back whole.
    if (!ligne.empty() && ligne.front() == '"') ligne.remove_prefix(1);
    if (!ligne.empty() && ligne.back() == '"') ligne.remove_suffix(1);
    return std::string(ligne);
}

int ValeurCase(std::string_view ligne)
{
    const std::optional<std::int64_t> valeur = EntierÉcrit(SansGuillemets(ligne));
    // The bounds are checked on the 64-bit value, before the cast to `int`: 5 gives 0, and so does
    // a huge number.
    return valeur && *valeur >= CaseNonCochée && *valeur <= CaseGrisée ? static_cast<int>(*valeur) : CaseNonCochée;
}

// A text between double quotes. A line end (pasted into a box) would cut the value short and shift
// every later line: it is written as a blank.
std::string EntreGuillemets(std::string texte)
{
    // Each character is replaced by one blank, so a pasted CR LF leaves two. They lie inside the
    // quotes and so survive the trimming done on reading.
    std::replace_if(texte.begin(), texte.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return '"' + texte + '"';
}

}  // namespace

OptionsImprimante LitOptionsImprimante(std::string_view octetsCp1252)
{
    OptionsImprimante options;
    LecteurChamps lecteur(octetsCp1252, std::string(NomFichierOptionsImprimante));
    // This order is the file's order, and must follow that of `OctetsOptionsImprimante`.
    std::string* const textes[] = {&options.Ecran_Largeur, &options.Ecran_Hauteur, &options.Presse_Largeur,
                                   &options.Presse_Hauteur};
    for (std::string* texte : textes) {
        const auto ligne = lecteur.Ligne();
        // Values have no names in the file, only positions, so the first missing line ends the
        // reading. A line holding just two quotes is not missing: it gives an empty text, not the
        // default.
        if (!ligne) return options;
        *texte = SansGuillemets(*ligne);
    }
    for (int* valeur : {&options.SélectionProportionnelle, &options.EnregistrementAutomatique}) {
        const auto ligne = lecteur.Ligne();
        if (!ligne) return options;
        *valeur = ValeurCase(*ligne);
    }
    if (const auto ligne = lecteur.Ligne()) options.Txt_Chemin = SansGuillemets(*ligne);
    return options;
}

OptionsImprimante LectureOptionsImprimante(const std::filesystem::path& dossierSuite)
{
    const auto chemin = TrouveDansDossier(dossierSuite, NomFichierOptionsImprimante);
    std::string octets;
    // `*chemin` is reached only when a file was found. Both cases return the defaults without an
    // error.
    if (!chemin || !LitFichier(*chemin, octets)) return {};
    return LitOptionsImprimante(octets);
}

std::string OctetsOptionsImprimante(const OptionsImprimante& options)
{
    ÉcrivainChamps écrivain;
    // The two check values go out bare, the five texts between quotes; `ValeurCase` and
    // `SansGuillemets` read either form.
    écrivain.Ligne(EntreGuillemets(options.Ecran_Largeur))
        .Ligne(EntreGuillemets(options.Ecran_Hauteur))
        .Ligne(EntreGuillemets(options.Presse_Largeur))
        .Ligne(EntreGuillemets(options.Presse_Hauteur))
        .Ligne(std::to_string(options.SélectionProportionnelle))
        .Ligne(std::to_string(options.EnregistrementAutomatique))
        .Ligne(EntreGuillemets(options.Txt_Chemin));
    return écrivain.Octets();
}

Résultat ÉcritOptionsImprimante(const std::filesystem::path& dossierSuite, const OptionsImprimante& options,
                                const OpérationsEnregistrement& opérations)
{
    const auto existant = TrouveDansDossier(dossierSuite, NomFichierOptionsImprimante);
    // Reusing the path found keeps the existing file's letter case, and avoids a second file
    // beside it on a file system that tells cases apart.
    const std::filesystem::path chemin = existant ? *existant : dossierSuite / NomFichierOptionsImprimante;
    return EnregistreAtomiquement(chemin, OctetsOptionsImprimante(options), opérations);
}

std::string TexteAideOptions()
{
    return "Dans les Sections de sélections \"Ecran\" et \"Presse Papier\", Saisir les dimensions souhaitées pour la "
           "capture d'écran.\r\n"
           "Si, au dessous, \"Sélection proportionnelle\" est cochée, les dimensions s'adaptent automatiquement à "
           "partir de la dimension saisie.\r\n"
           "Si l'\"Enregistrement automatique\" est coché, celui-ci est automatique par le chemin indiqué.";
}
