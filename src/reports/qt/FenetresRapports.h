#pragma once
// The windows of the reports folder as the main window reaches them: main() calls
// InstalleRapports() once, which gives Form1 the way to show the two input overviews (panel
// buttons), the take-off (toolbar button 23) and the pump curve (toolbar button 29, modal), and
// sends the drawing's clicks to the open overview.
//
// The radiator sheet is a later window: what the overviews and the pump curve need of it goes
// through `RappelsFeuilleRadiateurs`, which its folder fills once it exists; until then the sheet
// is rebuilt from the records when it is next shown.
#include "socle/Grille.h"

#include <functional>

class Form1;

struct RappelsFeuilleRadiateurs {
    // The sheet's grid when its window exists, else null.
    std::function<Grille*()> Feuille;
    // The sheet's grid was changed from outside: it shows it again.
    std::function<void()> FeuilleModifiée;
    // The sheet's window leaves the topmost layer (the pump curve's load).
    std::function<void()> QuittePremierPlan;
};
void DéfinitFeuilleRadiateurs(RappelsFeuilleRadiateurs rappels);
const RappelsFeuilleRadiateurs& FeuilleRadiateurs();

void InstalleRapports();

// The pump curve shown without being modal, for the radiator sheet's button 2.
void MontreCourbePompe(Form1& fenêtre, bool modale);
