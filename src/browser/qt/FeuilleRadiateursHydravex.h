#pragma once
// The radiator sheet window joined to the windows of this folder and of the calculation, for
// Hydravex's main(): the sheet's answers to the calculation and the main window's hooks
// (toolbar button 28, the hidings), the catalogue browser's three openers on the sheet (the sheet
// as `FeuilleRadiateursCatalogue`: the sizing of its current column, its place, its refresh), the
// heating curve (not modal, its reading of the sheet), the video help; and the pump curves, which
// belong to a later folder and which main() gives.
#include <functional>

void InstalleFeuilleRadiateurs(std::function<void()> courbePompe);
