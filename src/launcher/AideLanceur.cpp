/*
 * Assembles the launcher's French help texts from a few shared sentences, for its pages, its
 * pictures and the linked applications. A text of several lines goes through JointLignes, and each
 * call builds its text afresh. TextesAideLanceur collects them all in one list.
 */
#include "launcher/AideLanceur.h"

#include "launcher/MenuProgrammes.h"

namespace {

constexpr std::string_view Version = "Calorvane 2025";
constexpr std::string_view ChoixImage = ", déplacer le pointeur de la souris sur une image pour sélectionner une application.";
constexpr std::string_view RechercheRapide = "Recherche rapide par l'inscription du texte recherché dans la fenêtre ci-dessus.";
constexpr std::string_view SensRecherche =
    "Touches du clavier : flèche vers le bas et flèche vers le haut pour diriger le sens de recherche dans la liste.";

}  // namespace

std::string JointLignes(std::initializer_list<std::string_view> lignes)
{
    std::string texte;
    for (const std::string_view l : lignes) {
        // The break goes in front of a line once there is text, so "a" and "b" are joined by one
        // break with none at the end; empty lines at the start leave no trace.
        if (!texte.empty()) texte += "\r\n";
        texte += l;
    }
    return texte;
}

std::string TexteAideMiseEnPage()
{
    // The concatenated string is a temporary that the list only views; it lives until JointLignes
    // has returned its own copy.
    return JointLignes({std::string(Version) + std::string(ChoixImage), TexteApplicationsLiées});
}

std::string TexteAideOnglet(int page)
{
    switch (page) {
    case 0: return std::string(Version) + std::string(ChoixImage);
    case 1:
        return JointLignes({std::string(Version) + ", Liste des fichiers enregistrés sur le disque. Recherche dans la liste.",
                      "Touches flèche vers le bas et flèche vers le haut pour le sens de la recherche."});
    case 2:
        return JointLignes({"Première ligne, saisir les informations dans chacune des 5 colonnes. Enregsitrement "
                      "automatique à la fermeture de l'application.",
                      "Insersion ou suppression d'une ligne par les boutons à droite de la ligne de recherche, "
                      "ci-dessus.",
                      RechercheRapide, SensRecherche});
    case 3:
        return JointLignes({"Première ligne, saisir les informations dans chacune des 4 colonnes. Enregsitrement "
                      "automatique à la fermeture de l'application.",
                      "Suppression d'une ligne par le bouton à droite de la ligne de recherche, ci-dessus, ligne "
                      "sélectionnée dans la troisième colonne.",
                      RechercheRapide, SensRecherche});
    // Pages run from 0 to 3; any other number gives an empty text.
    default: return {};
    }
}

std::string TexteAideApplicationsLiées()
{
    return JointLignes({"Calorvane 2022, déplacer le pointeur de la souris sur une image pour sélectionner une application.",
                  TexteApplicationsLiées});
}

std::vector<std::string> TextesAideLanceur()
{
    // The order fixes the positions: 0 and 1 for these two, 2 to 5 for the pages, then picture k
    // at 6 + k.
    std::vector<std::string> textes{TexteAideMiseEnPage(), TexteAideApplicationsLiées()};
    for (int page = 0; page < 4; ++page) textes.push_back(TexteAideOnglet(page));
    for (int image = 0; image < NombreImagesMenu; ++image) textes.push_back(DescriptionImage(image));
    return textes;
}
