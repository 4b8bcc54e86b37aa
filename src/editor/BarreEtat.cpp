/*
 * Builds the status bar text of one cell: its coordinates, then a tail about radiators chosen by
 * their total number, the piece in the cell and the form asked for.
 */
#include "editor/BarreEtat.h"

#include "shared/ChampsCellule.h"

#include <algorithm>

namespace {

// An empty text counts as blank too; a tab does not.
bool EstBlanc(const std::string& valeur)
{
    return std::all_of(valeur.begin(), valeur.end(), [](char c) { return c == ' '; });
}

// The text with every `ancien` replaced by `nouveau`.
std::string RemplaceTout(std::string_view texte, std::string_view ancien, std::string_view nouveau)
{
    // The search resumes after each match, so inserted text is never searched again. `ancien` must
    // not be empty, or the search would never advance.
    std::string résultat;
    std::size_t début = 0;
    for (std::size_t p = texte.find(ancien); p != std::string_view::npos; p = texte.find(ancien, début)) {
        résultat.append(texte.substr(début, p - début)).append(nouveau);
        début = p + ancien.size();
    }
    résultat.append(texte.substr(début));
    return résultat;
}

}  // namespace

std::string TexteBarreÉtat(const VariablesCommunes& v, CelluleDessin cellule, FormeBarreÉtat forme)
{
    const auto champ = [&](int n) { return LitChamp(v.DonnéesCellule, cellule.colonne, cellule.ligne, n); };
    const int n = v.NombreRadiateurs();
    const std::string radiateur = champ(RadiateurChoisi);
    const std::string débit = champ(DébitRéelRadiateur);
    // With a single radiator the general form therefore gives only the count, while the other form
    // gives the details if the cell names one.
    const bool premierTest =
        forme == FormeBarreÉtat::Générale ? n > 1 : (!EstBlanc(radiateur) && n > 0);

    std::string queue;
    if (premierTest) {
        if (EstRadiateur(v.Dessin(cellule.colonne, cellule.ligne))) {
            // Matters for the general form only; the other has already required this field.
            if (!EstBlanc(radiateur)) {
                // A stored "a£b" is shown as "a;b".
                queue = " - Radiateur : " + RemplaceTout(radiateur, "£", ";");
                queue += " ; Débit réel : " + débit + " kg/h.";
                queue += " ; Robinetterie diamètre : " + champ(DiamètreRobinetterie);
            }
        } else {
            queue = " ; Nb radiateurs = " + std::to_string(n) + ".";
            if (!EstBlanc(débit)) {
                queue += " Numéro référence du radiateur : " + débit;
            }
        }
    } else if (n == 1) {
        queue = " ; Nb radiateur = 1.";
    }
    return "X = " + std::to_string(cellule.colonne) + " : Y = " + std::to_string(cellule.ligne) + queue;
}
