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

GrilleDessin::GrilleDessin() : pièces_(NombreCellulesGrille, 0) {}

bool GrilleDessin::PoseDessin(int colonne, int ligne, Pièce pièce)
{
    if (!DansLaGrille(colonne, ligne) || NuméroPièce(pièce) > NombrePièces) {
        return false;
    }
    std::uint8_t& cellule = pièces_[IndexCellule(colonne, ligne)];
    const auto ancienne = static_cast<Pièce>(cellule);
    if (ancienne == pièce) {
        return false;
    }
    nombreRadiateurs_ += (EstRadiateur(pièce) ? 1 : 0) - (EstRadiateur(ancienne) ? 1 : 0);
    cellule = static_cast<std::uint8_t>(pièce);
    return true;
}

void GrilleDessin::EffaceTout()
{
    std::fill(pièces_.begin(), pièces_.end(), std::uint8_t{0});
    nombreRadiateurs_ = 0;
}
