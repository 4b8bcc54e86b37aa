/*
 * Looks pieces up by name and changes the grid, keeping the radiator count in step with the cells.
 */
#include "shared/Dessin.h"

#include <algorithm>

std::optional<Pièce> PièceDeNom(std::string_view nom)
{
    const auto trouvé = std::find(NomsPièces.begin(), NomsPièces.end(), nom);
    if (trouvé == NomsPièces.end()) {
        return std::nullopt;
    }
    return static_cast<Pièce>(trouvé - NomsPièces.begin());
}

GrilleDessin::GrilleDessin() = default;

bool GrilleDessin::PoseDessin(int colonne, int ligne, Pièce pièce)
{
    if (!DansLaGrille(colonne, ligne) || NuméroPièce(pièce) > NombrePièces) {
        return false;
    }
    const auto ancienne = static_cast<Pièce>(pièces_.Lit(colonne, ligne));
    // Stops before `Écrit`, which would widen the kept columns just to empty an empty cell.
    if (ancienne == pièce) {
        return false;
    }
    // A radiator replaced by a pipe gives 0 - 1 = -1; one radiator replaced by another gives 0.
    nombreRadiateurs_ += (EstRadiateur(pièce) ? 1 : 0) - (EstRadiateur(ancienne) ? 1 : 0);
    pièces_.Écrit(colonne, ligne) = static_cast<std::uint8_t>(pièce);
    return true;
}

void GrilleDessin::EffaceTout()
{
    pièces_.Vide();
    nombreRadiateurs_ = 0;
}
