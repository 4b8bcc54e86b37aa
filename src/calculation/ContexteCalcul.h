#pragma once
// Everything a step of the calculation works with: the main window (through FenêtreÉdition, which
// also holds the shared state and the drawing's view), the other windows (FenêtresCalcul), the
// dialogs, the event loop, the calculation's own state, and the lists of the main window's panel
// that the calculation reads (pipe series, valves, outlet fittings).
#include "calculation/EtatCalcul.h"
#include "calculation/FenetresCalcul.h"
#include "editor/FenetreEdition.h"
#include "shared/TablesTubes.h"
#include "socle/Ports.h"

#include <string>
#include <vector>

struct ContexteCalcul {
    FenêtreÉdition& fenêtre;
    FenêtresCalcul& fenêtres;
    Dialogues& dialogues;
    BoucleÉvénements& événements;
    ÉtatCalcul& état;
    // The suite folder and the pipe series list (Combo1(0) of the panel).
    SourcesTables sources;
    // The valve and outlet-fitting lists of the panel (Combo2(0) and Combo2(1)).
    std::vector<std::string> robinets;
    std::vector<std::string> raccords;

    VariablesCommunes& v() { return fenêtre.Variables(); }
    VueDessin& vue() { return fenêtre.Vue(); }
};
