/*
 * Turns a piece name into its number, treating the empty cell as unknown.
 */
#include "editor/Pieces.h"

std::optional<int> RechercheNuméroDessin(std::string_view nom)
{
    const std::optional<Pièce> p = PièceDeNom(nom);
    if (!p || *p == Pièce::Aucune) {
        return std::nullopt;
    }
    return NuméroPièce(*p);
}
