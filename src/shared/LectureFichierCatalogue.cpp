/*
 * Copies the fields of a radiator catalogue into a one-column grid, by path, by brand and model,
 * or by brand and model with a memory of the last read. The first two read the file at each call.
 * The third first compares the request, then the identities on disk of the file and its folder,
 * with what the memory holds, and reads the file only when one of them differs. Whichever way is
 * taken, a failed read still refills the grid, so no rows of an earlier catalogue stay behind.
 */
#include "shared/LectureFichierCatalogue.h"

#include "shared/FichierCatalogue.h"

#include <sys/stat.h>

#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The grid emptied, then one row a field and one empty last row. Drawing stays off while it
// fills, so that an observer is told once, and comes back as it was.
void Remplit(Grille& grille, const std::vector<std::string>& champs)
{
    const bool dessin = grille.Redraw();
    grille.SetRedraw(false);
    grille.Clear();
    if (grille.Cols() < 1) grille.SetCols(1);
    // Three fields make four rows: the fields in rows 0 to 2, row 3 empty. No field at all leaves
    // the single empty row.
    grille.SetRows(static_cast<int>(champs.size()) + 1);
    for (std::size_t k = 0; k < champs.size(); ++k) grille.SetTextMatrix(static_cast<int>(k), 0, champs[k]);
    grille.SetRedraw(dessin);
}

}  // namespace

Résultat LectureFichierCatalogue(const std::filesystem::path& chemin, Grille& FlexGridRadiateurs)
{
    std::vector<std::string> champs;
    const Résultat résultat = LitFichierCatalogue(chemin, champs);
    Remplit(FlexGridRadiateurs, champs);
    return résultat;
}

Résultat LectureFichierCatalogue(const std::filesystem::path& dossierSuite, std::string_view marque,
                                 std::string_view modèle, Grille& FlexGridRadiateurs)
{
    std::filesystem::path chemin;
    if (Résultat r = CheminFichierCatalogue(dossierSuite, TypeCatalogue::Radiateurs, marque, modèle, chemin); !r) {
        Remplit(FlexGridRadiateurs, {});
        return r;
    }
    return LectureFichierCatalogue(chemin, FlexGridRadiateurs);
}

namespace {

std::optional<MémoireLectureCatalogue::Identité> IdentitéSurDisque(const std::filesystem::path& chemin, timespec& modif,
                                                             timespec& change)
{
    struct stat état {};
    // On failure `modif` and `change` keep what the caller put there.
    if (::stat(chemin.c_str(), &état) != 0) return std::nullopt;
    modif = état.st_mtim;
    change = état.st_ctim;
    return IdentitéDeFichier(état);
}

}  // namespace

Résultat LectureFichierCatalogue(const std::filesystem::path& dossierSuite, std::string_view marque,
                                 std::string_view modèle, Grille& FlexGridRadiateurs, MémoireLectureCatalogue& mémoire)
{
    // The file and its folder.
    struct Identités {
        std::optional<MémoireLectureCatalogue::Identité> fichier, dossier;
        // In order: the file's modification and change times, then the folder's. They stay zero
        // where stat failed, so they mean something only once Complètes() holds.
        timespec temps[4]{};
        bool Complètes() const { return fichier && dossier; }
    };
    const auto identités = [&](const std::filesystem::path& chemin) {
        Identités i;
        i.fichier = IdentitéSurDisque(chemin, i.temps[0], i.temps[1]);
        i.dossier = IdentitéSurDisque(chemin.parent_path(), i.temps[2], i.temps[3]);
        return i;
    };
    if (mémoire.valide_ && mémoire.marque_ == marque && mémoire.modèle_ == modèle && mémoire.dossierSuite_ == dossierSuite) {
        const Identités i = identités(mémoire.fichier_);
        if (i.Complètes() && *i.fichier == mémoire.identitéFichier_ && *i.dossier == mémoire.identitéDossier_) {
            // Another grid, or this one altered since, is filled again from the kept fields
            // without reading the file.
            if (mémoire.tampon_ != &FlexGridRadiateurs || FlexGridRadiateurs.Version() != mémoire.versionTampon_) {
                Remplit(FlexGridRadiateurs, mémoire.champs_);
                mémoire.tampon_ = &FlexGridRadiateurs;
                mémoire.versionTampon_ = FlexGridRadiateurs.Version();
            }
            return Résultat::Succès();
        }
    }
    // Cleared before any step that can return early, so a failed or too recent read leaves nothing
    // to reuse; the old fields stay but are not consulted.
    mémoire.valide_ = false;

    std::filesystem::path chemin;
    if (Résultat r = CheminFichierCatalogue(dossierSuite, TypeCatalogue::Radiateurs, marque, modèle, chemin); !r) {
        Remplit(FlexGridRadiateurs, {});
        return r;
    }
    // The identities are taken before the file is read: a file replaced in between is read in its
    // new state and found different at the next use, so an old content is never kept.
    const Identités i = identités(chemin);
    std::vector<std::string> champs;
    const Résultat résultat = LitFichierCatalogue(chemin, champs);
    Remplit(FlexGridRadiateurs, champs);
    if (!résultat || !i.Complètes()) return résultat;

    timespec maintenant{};
    ::clock_gettime(CLOCK_REALTIME, &maintenant);
    // The nanosecond part may be negative and the sum still holds: from 8.9 s to 10.1 s gives 2 s
    // − 0.8 s = 1.2 s.
    const auto âge = [&](const timespec& t) {
        return std::chrono::seconds(maintenant.tv_sec - t.tv_sec) + std::chrono::nanoseconds(maintenant.tv_nsec - t.tv_nsec);
    };
    // All four times must be strictly older than the threshold: at the default, exactly 2 s is
    // still too recent. A time in the future has a negative age and is refused too.
    for (const timespec& t : i.temps)
        if (âge(t) <= mémoire.stabilité_) return résultat;
    mémoire.valide_ = true;
    mémoire.dossierSuite_ = dossierSuite;
    mémoire.marque_ = std::string(marque);
    mémoire.modèle_ = std::string(modèle);
    mémoire.fichier_ = chemin;
    mémoire.identitéFichier_ = *i.fichier;
    mémoire.identitéDossier_ = *i.dossier;
    mémoire.champs_ = std::move(champs);
    mémoire.tampon_ = &FlexGridRadiateurs;
    mémoire.versionTampon_ = FlexGridRadiateurs.Version();
    return résultat;
}
