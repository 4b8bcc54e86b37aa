/*
 * Sets the start-up selection in the state shared by the capture windows, and supplies the capture
 * window's help text.
 */
#include "scaldorn/EtatImprimante.h"

void ÉtatImprimante::SélectionÉcranEntier(float largeurÉcran, float hauteurÉcran)
{
    // With the flag at 0 the overlay's mouse stays inactive. A 1920 × 1080 screen gives the
    // corners (0, 0) and (1920, 1080), whose difference `Recadrage` takes as the size; the last
    // crop is left as it was.
    DrapeauImprimante = 0;
    debutX = 0;
    debutY = 0;
    finX = largeurÉcran;
    finY = hauteurÉcran;
}

std::string TexteAideImprimante()
{
    // Adjacent literals form one string: only a CR LF ends a line of the help.
    return "Sélectionner l'imprimante dans la première liste déroulante à gauche.\r\n"
           "Sélectionner le format de papier dans la deuxième liste déroulante, (le format doit être compatible "
           "avec l'imprimante sélectionnée, la vérification n'est pas automatique).\r\n"
           "Sélectionner la zone à imprimer par le bouton : Zone.\r\n"
           "La feuille se cache pour laisser accès à la capture de l'image :\r\n"
           "     - Clic en haut et à gauche de la zone ;\r\n"
           "     - Sans relâcher, déplacer le pointeur de la souris en bas, à droite de la zone ;\r\n"
           "     - La zone sélectionnée est à l'intérieur du rectangle qui s'affiche ;\r\n"
           "     - Relâcher le bouton de la souris.\r\n"
           "La feuille s'affiche à nouveau. L'image représente la capture adaptée au format de papier.\r\n"
           "Lancer l'impression par le bouton : Imprimer.";
}
