#include "shared/LectureFichierCatalogue.h"

#include "shared/FichierCatalogue.h"

#include <string>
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
