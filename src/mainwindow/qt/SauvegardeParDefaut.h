#pragma once
// The project saved to its file with the drawing window's state given as plain values, for the
// timer's autosave until the main window's Save command takes it over.
#include "shared/VariablesCommunes.h"
#include "socle/Resultat.h"

struct ÉtatVueProjet {
    int MaximumVertical = 0;
    int MaximumHorizontal = 0;
    double Largeur = 0;  // Picture1, twips
    double Hauteur = 0;
    int ValeurHorizontale = 0;
    int ValeurVerticale = 0;
};

// Writes the project to CheminFichierProjet atomically, with the four calculation settings empty
// (the settings window is not part of the program yet).
Résultat EnregistreProjetCourant(VariablesCommunes& v, const ÉtatVueProjet& vue);
