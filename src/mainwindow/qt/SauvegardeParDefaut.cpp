/*
 * Packs the plain view values into a `VueDessin` and passes `EnregistreFichierProjet`'s result
 * back unchanged.
 */
#include "mainwindow/qt/SauvegardeParDefaut.h"

#include "mainwindow/FichierProjet.h"

Résultat EnregistreProjetCourant(VariablesCommunes& v, const ÉtatVueProjet& é)
{
    // Filled by position: the maxima go vertical first, the `Valeur` pair horizontal first.
    const VueDessin vue{é.MaximumVertical, é.MaximumHorizontal, é.Largeur, é.Hauteur, é.ValeurHorizontale,
                        é.ValeurVerticale};
    return EnregistreFichierProjet(v.CheminFichierProjet, v, vue, RéglagesCalcul{});
}
