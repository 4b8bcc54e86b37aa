/*
 * Finds the suite's folders and matches names written in data with what is really on disk,
 * whatever their case or accent form. The suite folder comes from an environment variable or else
 * from the place of the executable. Relative paths are cut into names and followed one folder at a
 * time through the same single-name search, while listings share one filter and one sort order.
 * Disk errors are not reported: a search then finds nothing, and a listing holds what was read
 * until then.
 */
#include "socle/DossierSuite.h"

#include "socle/CheminConfine.h"
#include "socle/ComparaisonNoms.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Splits "a\b/c" into its names; nothing when a name is "." or "..", or when there is none.
std::optional<std::vector<std::string_view>> Composants(std::string_view chemin)
{
    std::vector<std::string_view> noms;
    std::size_t début = 0;
    // With "<=" the loop also ends cleanly after a trailing separator: "a/" gives "a", then an
    // empty piece that is dropped, then a start beyond the size. Leading and doubled separators
    // vanish the same way, so "/a//b" gives "a" and "b", relative to the base. The views point
    // into the caller's text.
    while (début <= chemin.size()) {
        std::size_t fin = chemin.find_first_of("/\\", début);
        if (fin == std::string_view::npos) fin = chemin.size();
        const std::string_view nom = chemin.substr(début, fin - début);
        if (nom == "." || nom == "..") return std::nullopt;
        if (!nom.empty()) noms.push_back(nom);
        début = fin + 1;
    }
    if (noms.empty()) return std::nullopt;
    return noms;
}

enum class Sorte { Fichier, Dossier };

std::vector<std::string> Liste(const fs::path& dossier, Sorte sorte, std::string_view extension)
{
    if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
    const std::string cléExtension = CléNom(extension);
    std::vector<std::pair<std::string, std::string>> entrées;  // sort key, name
    std::error_code erreur;
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        std::string nom = it->path().filename().string();
        if (nom.empty() || nom.front() == '.') continue;
        // An error code of its own: an entry whose type cannot be read is skipped without ending
        // the loop. Both tests follow symbolic links.
        std::error_code e;
        const bool bonneSorte = sorte == Sorte::Fichier ? it->is_regular_file(e) : it->is_directory(e);
        if (!bonneSorte) continue;
        if (!extension.empty()) {
            const std::size_t point = nom.rfind('.');
            // What follows the last point counts: "a.tar.gz" matches "gz", not "tar.gz".
            if (point == std::string::npos || CléNom(std::string_view(nom).substr(point + 1)) != cléExtension)
                continue;
        }
        // The key is computed before the name is moved, since the move takes place when the pair
        // is built inside the call.
        entrées.emplace_back(CléTriListe(nom), std::move(nom));
    }
    std::sort(entrées.begin(), entrées.end());
    std::vector<std::string> noms;
    noms.reserve(entrées.size());
    for (auto& e : entrées) noms.push_back(std::move(e.second));
    return noms;
}

}  // namespace

fs::path DossierExécutable()
{
    std::error_code erreur;
    const fs::path exécutable = fs::read_symlink("/proc/self/exe", erreur);
    // Without a readable link, the current folder stands in for the executable's.
    if (erreur) return fs::current_path(erreur);
    return exécutable.parent_path();
}

fs::path DossierSuiteDepuis(const char* variableSuite, const fs::path& dossierExécutable)
{
    // A variable set to an empty text counts as not set.
    if (variableSuite != nullptr && *variableSuite != '\0') {
        std::error_code erreur;
        fs::path dossier = fs::absolute(fs::path(variableSuite), erreur);
        return erreur ? fs::path(variableSuite) : dossier;
    }
    // A program started from the "Convertisseur" subfolder belongs to the suite one level up.
    if (MêmeNom(dossierExécutable.filename().string(), "Convertisseur")) return dossierExécutable.parent_path();
    return dossierExécutable;
}

fs::path DossierSuite() { return DossierSuiteDepuis(std::getenv("CALORVANE_SUITE"), DossierExécutable()); }

fs::path DossierConvertisseur()
{
    const fs::path suite = DossierSuite();
    return TrouveDansDossier(suite, "Convertisseur").value_or(suite / "Convertisseur");
}

std::optional<fs::path> TrouveDansDossier(const fs::path& dossier, std::string_view nom)
{
    if (!VérifieNomConfiné(nom)) return std::nullopt;
    std::error_code erreur;
    const fs::path exact = dossier / fs::path(nom);
    // The exact spelling wins and spares reading the folder. The link itself is tested, so one
    // whose target is gone still counts as found.
    if (fs::exists(fs::symlink_status(exact, erreur))) return exact;

    const std::string clé = CléNom(nom);
    std::optional<std::pair<std::string, fs::path>> meilleur;  // listing key, path
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        const std::string candidat = it->path().filename().string();
        if (CléNom(candidat) != clé) continue;
        std::string cléTri = CléTriListe(candidat);
        // Several entries may share the name's key, and the folder's own order is arbitrary, so
        // the first in listing order is kept: for "plan", "PLAN" comes before "Plan", as the exact
        // bytes decide.
        if (!meilleur || cléTri < meilleur->first) meilleur.emplace(std::move(cléTri), it->path());
    }
    if (!meilleur) return std::nullopt;
    return meilleur->second;
}

std::optional<fs::path> TrouveChemin(const fs::path& base, std::string_view cheminRelatif)
{
    const auto noms = Composants(cheminRelatif);
    if (!noms) return std::nullopt;
    fs::path chemin = base;
    for (const std::string_view nom : *noms) {
        auto trouvé = TrouveDansDossier(chemin, nom);
        if (!trouvé) return std::nullopt;
        chemin = std::move(*trouvé);
    }
    return chemin;
}

// Unlike TrouveChemin, this goes on past a missing name: existing folders take their spelling on
// disk, the rest stays as written. If only "Projets" exists, "projets/Neuf/a.txt" becomes
// "Projets/Neuf/a.txt" under the base.
std::optional<fs::path> RésoutChemin(const fs::path& base, std::string_view cheminRelatif)
{
    const auto noms = Composants(cheminRelatif);
    if (!noms) return std::nullopt;
    fs::path chemin = base;
    bool cherche = true;
    for (const std::string_view nom : *noms) {
        std::optional<fs::path> trouvé;
        if (cherche) trouvé = TrouveDansDossier(chemin, nom);
        if (trouvé) {
            chemin = std::move(*trouvé);
        } else {
            cherche = false;  // below a folder that does not exist, nothing else can
            chemin /= fs::path(nom);
        }
    }
    return chemin;
}

std::vector<std::string> ListeFichiers(const fs::path& dossier, std::string_view extension)
{
    return Liste(dossier, Sorte::Fichier, extension);
}

std::vector<std::string> ListeDossiers(const fs::path& dossier) { return Liste(dossier, Sorte::Dossier, {}); }
