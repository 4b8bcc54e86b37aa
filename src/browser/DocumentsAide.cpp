/*
 * Turns a request for a help document into a path on disk, or into nothing. The folder is found
 * first, then tested against the suite folder, and only then is the file looked up in it. Names of
 * series files are built apart and kept only if they pass the confinement check.
 */
#include "browser/DocumentsAide.h"

#include "socle/CheminConfine.h"
#include "socle/DossierSuite.h"

#include <system_error>

namespace fs = std::filesystem;

std::string TitreDocument(std::string_view fichier)
{
    const std::size_t séparateur = fichier.find_last_of("/\\");
    return std::string(séparateur == std::string_view::npos ? fichier : fichier.substr(séparateur + 1));
}

namespace {

// Whether `chemin` is `dossier` or lies below it, once both are made canonical.
bool EstDans(const fs::path& chemin, const fs::path& dossier)
{
    std::error_code erreur;
    // canonical resolves links and ".." but needs an existing path; a failure counts as outside.
    const fs::path c = fs::canonical(chemin, erreur);
    if (erreur) return false;
    const fs::path d = fs::canonical(dossier, erreur);
    if (erreur) return false;
    auto i = c.begin();
    // Compared component by component, so "/suite2" does not pass for a folder below "/suite", as
    // a text prefix would.
    for (auto j = d.begin(); j != d.end(); ++j, ++i) {
        if (i == c.end() || *i != *j) return false;
    }
    return true;
}

}  // namespace

std::optional<fs::path> DocumentÀAfficher(const fs::path& dossierSuite, const fs::path& dossier,
                                          std::string_view fichier)
{
    // A folder passed with its closing separator ("…/Aide/") names its last component.
    fs::path rangé = dossier;
    if (!rangé.has_filename()) rangé = rangé.parent_path();
    std::error_code erreur;
    std::optional<fs::path> trouvé;
    if (fs::is_directory(rangé, erreur)) {
        trouvé = rangé;
    } else if (auto d = TrouveDansDossier(rangé.parent_path(), rangé.filename().string());
               d && fs::is_directory(*d, erreur)) {
        trouvé = *d;
    }
    // Tested after both ways of finding the folder, so neither skips it.
    if (!trouvé || !EstDans(*trouvé, dossierSuite)) return std::nullopt;
    const std::optional<fs::path> document = TrouveDansDossier(*trouvé, fichier);
    // A folder bearing the requested name gives nothing.
    if (!document || !fs::is_regular_file(*document, erreur)) return std::nullopt;
    return document;
}

std::optional<std::string> NomFichierSérie(std::string_view marque, std::string_view série,
                                           std::string_view extension)
{
    std::string nom = std::string(marque) + "-" + std::string(série) + std::string(extension);
    if (!VérifieNomConfiné(nom)) return std::nullopt;
    return nom;
}
