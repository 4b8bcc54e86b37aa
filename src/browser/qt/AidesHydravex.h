#pragma once
// What main() gives Hydravex's windows of folders built before this one: the PDF viewer for the
// main window's "Aide" menu, and the video help for the radiator sheet's "Vidéo d'aide" button.
// Both help windows are owned by the main window.

// Gives the main window its way to show a PDF document (before the window is first used).
void InstalleAidesHydravex();

// Opens the video help on the videos of sheet `feuille` (the radiator sheet passes 0).
void AfficheAideVidéoHydravex(int feuille = 0);
