#pragma once
// The heating curve as the other windows reach it: main() calls InstalleCourbeRégulation() once,
// which gives the main window its toolbar button 27 (the curve shown modally); the radiator
// sheet's "Courbe de régulation " button calls MontreCourbeRégulation without modality.
//
// The radiator sheet window belongs to another folder: what the curve needs of it goes through
// `RappelsFeuilleCourbe`, which that folder fills once its window exists. Until then the curve
// finds no radiator and shows its axes only.
#include "socle/Grille.h"

#include <functional>

class Form1;

struct RappelsFeuilleCourbe {
    // The sheet's grid when its window exists, else null (the curve never creates the window).
    std::function<const Grille*()> Feuille;
    // The sheet's window leaves the topmost layer (the curve's load).
    std::function<void()> QuittePremierPlan;
};
void DéfinitFeuilleCourbe(RappelsFeuilleCourbe rappels);
const RappelsFeuilleCourbe& FeuilleCourbe();

void InstalleCourbeRégulation();

// Loads the curve window (the parameters dialog shown modally first, as its load does), then
// shows it, modally or not; an open window is only brought to the front.
void MontreCourbeRégulation(Form1& fenêtre, bool modale);
