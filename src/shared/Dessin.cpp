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
    std::uint16_t& bloc = blocs_[BlocCellule(colonne, ligne)];
    if (bloc == 0) {
        if (pièce == Pièce::Aucune) {
            return false;
        }
        pièces_.resize(pièces_.size() + CellulesParBloc, 0);
        bloc = static_cast<std::uint16_t>(pièces_.size() / CellulesParBloc);
    }
    std::uint8_t& cellule = pièces_[(bloc - 1u) * CellulesParBloc + PlaceDansBloc(colonne, ligne)];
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
    blocs_.fill(0);
    pièces_.clear();
    nombreRadiateurs_ = 0;
}

bool operator==(const GrilleDessin& a, const GrilleDessin& b)
{
    if (a.nombreRadiateurs_ != b.nombreRadiateurs_) {
        return false;
    }
    const auto bloc = [](const GrilleDessin& g, std::size_t n) {
        return g.blocs_[n] == 0 ? nullptr : g.pièces_.data() + (g.blocs_[n] - 1u) * CellulesParBloc;
    };
    for (std::size_t n = 0; n < NombreBlocsGrille; ++n) {
        const std::uint8_t* pa = bloc(a, n);
        const std::uint8_t* pb = bloc(b, n);
        if (pa == nullptr && pb == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < CellulesParBloc; ++i) {
            if ((pa ? pa[i] : 0) != (pb ? pb[i] : 0)) {
                return false;
            }
        }
    }
    return true;
}
