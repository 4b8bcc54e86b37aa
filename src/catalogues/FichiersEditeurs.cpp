/*
 * Turns the failures of an editor's file commands into Résultat values, and checks the cell texts
 * and file names. The messages built from a path show its last part alone, while the full path
 * goes along as a separate value. EnregistreFichierÉditeur joins the folder creation, the atomic
 * write and the save failure; nothing here keeps state.
 */
#include "catalogues/FichiersEditeurs.h"

#include "socle/CheminConfine.h"
#include "socle/Cp1252.h"
#include "socle/EnregistrementAtomique.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Nom(const fs::path& chemin) { return chemin.filename().string(); }

}  // namespace

Résultat ÉchecNomIncorrect(const std::string& nomFichier)
{
    return Résultat::Échec("Nom de fichier incorrect : " + nomFichier + ".", nomFichier);
}

Résultat ÉchecEnregistrement(const fs::path& chemin)
{
    return Résultat::Échec("Erreur lors de l'enregistrement de " + Nom(chemin) + ".", chemin.string());
}

Résultat ÉchecIntrouvable(const fs::path& chemin)
{
    return Résultat::Échec("Fichier introuvable : " + Nom(chemin), chemin.string());
}

Résultat ÉchecIllisible(const fs::path& chemin)
{
    return Résultat::Échec("Fichier illisible ou incomplet : " + Nom(chemin), chemin.string());
}

Résultat VérifieTexteÉcrit(const Grille& grille, int ligne, int colonne, std::string_view interdits)
{
    const std::string_view texte = grille.TexteVue(ligne, colonne);
    const auto refusé = [&](const char* quoi) {
        return Résultat::Échec("Le fichier n'est pas enregistré : la cellule C" + std::to_string(colonne) + ":L" +
                                   std::to_string(ligne) + " contient " + quoi + ".",
                               {}, ligne, std::to_string(colonne));
    };
    if (texte.find('"') != std::string_view::npos) return refusé("un guillemet");
    // The wording knows a tab and takes everything else for a line break, so another kind of
    // character in `interdits` needs its own wording here.
    for (const char c : interdits)
        if (texte.find(c) != std::string_view::npos) return refusé(c == '\t' ? "une tabulation" : "un saut de ligne");
    // The files are in Windows-1252: a character it lacks would come back as "?".
    std::size_t remplacements = 0;
    (void)Cp1252DepuisUtf8(texte, &remplacements);
    // The converted text is discarded; one replacement is enough to refuse the cell.
    if (remplacements > 0) return refusé("un caractère que le fichier ne peut pas garder");
    return Résultat::Succès();
}

bool CréeDossierParent(const fs::path& chemin)
{
    // A bare file name has no parent folder, so there is nothing to create.
    if (chemin.parent_path().empty()) return true;
    std::error_code erreur;
    fs::create_directories(chemin.parent_path(), erreur);
    // create_directories also returns false when the folder already exists, which is no failure,
    // so the error code decides.
    return !erreur;
}

Résultat EnregistreFichierÉditeur(const fs::path& chemin, std::string_view octets)
{
    // The || stops at a folder that cannot be created, so no write is then tried.
    if (!CréeDossierParent(chemin) || !EnregistreAtomiquement(chemin, octets)) return ÉchecEnregistrement(chemin);
    return Résultat::Succès();
}

bool NomFichierAdmis(std::string_view nom)
{
    const std::size_t fin = nom.find_last_not_of(' ');
    // An empty name and one made of spaces alone both end here; otherwise the name is checked with
    // its trailing spaces still on.
    if (fin == std::string_view::npos) return false;
    return static_cast<bool>(VérifieNomConfiné(nom));
}
