/*
 * Two stores for the catalogue read last, both filled by the shared reader: a grid with one field
 * a row in column 0, and a plain list.
 */
#include "browser/FeuilleCatalogue.h"

#include "shared/FichierCatalogue.h"
#include "shared/LectureFichierCatalogue.h"

Résultat TamponGrille::Lit(const std::filesystem::path& chemin) { return LectureFichierCatalogue(chemin, grille_); }

void TamponGrille::Vide()
{
    grille_.Clear();
    grille_.SetRows(1);
}

std::size_t TamponGrille::NombreChamps() const
{
    // Without the test, a grid of no rows would turn −1 into a huge count.
    return grille_.Rows() > 0 ? static_cast<std::size_t>(grille_.Rows() - 1) : 0;
}

std::string TamponGrille::Champ(std::size_t k) const
{
    if (k >= NombreChamps() || grille_.Cols() < 1) return {};
    return grille_.TextMatrix(static_cast<int>(k), 0);
}

Résultat TamponListe::Lit(const std::filesystem::path& chemin)
{
    champs_.clear();
    return LitFichierCatalogue(chemin, champs_);
}
