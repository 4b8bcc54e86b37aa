/*
 * Decides whether a name taken from data may stand as one entry of a folder, and joins it to that
 * folder when it may. Both path builders go through the same check first, so a refused name never
 * reaches the join.
 */
#include "socle/CheminConfine.h"

#include <string>

namespace {

// The name as the message shows it: control characters, which would not show, as "?".
std::string NomAffiché(std::string_view nom)
{
    std::string affiché(nom);
    // The cast keeps the bytes of accented UTF-8 letters, from 0x80 up, out of the test; as
    // negative chars they would become "?".
    for (char& c : affiché)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return "« " + affiché + " »";
}

}  // namespace

Résultat VérifieNomConfiné(std::string_view nom)
{
    if (nom.empty()) return Résultat::Échec("Le nom est vide.");
    if (nom == "." || nom == "..") return Résultat::Échec("Nom refusé : " + NomAffiché(nom) + ".");
    if (nom.find_first_of("/\\") != std::string_view::npos)
        return Résultat::Échec("Nom refusé : " + NomAffiché(nom) + " contient « / » ou « \\ ».");
    for (const char c : nom)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return Résultat::Échec("Nom refusé : " + NomAffiché(nom) + " contient un caractère de contrôle.");
    return Résultat::Succès();
}

std::optional<std::filesystem::path> CheminConfiné(const std::filesystem::path& dossier, std::string_view nom)
{
    if (!VérifieNomConfiné(nom)) return std::nullopt;
    return dossier / std::filesystem::path(nom);
}

Résultat CheminConfiné(const std::filesystem::path& dossier, std::string_view nom, std::filesystem::path& chemin)
{
    Résultat résultat = VérifieNomConfiné(nom);
    // On refusal the caller's path keeps its former value.
    if (résultat) chemin = dossier / std::filesystem::path(nom);
    return résultat;
}
