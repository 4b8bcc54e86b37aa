#pragma once
// The main window's timer, every 500 ms: it notices a change of the drawing area's size or of the
// window's position, and when the drawing is marked modified it repaints the visible drawing and,
// when the project has a file, saves it through the Save command — at most once a tick however
// many clicks, keys or resizes came before.
#include "editor/FenetreEdition.h"

#include <string_view>

constexpr int IntervalleMinuterieMs = 500;
inline constexpr std::string_view TexteEnregistrementEnCours = "Enregistrement en cours";

// What the window measures at each tick, in twips²: HScroll1.Width × VScroll1.Height, and the
// window's Left × Top.
struct MesuresFenêtre {
    double SurfaceBarres = 0;
    double SurfacePosition = 0;
};

class Minuterie {
public:
    // `Timer1_Timer`:
    // 1. a product that differs, in single precision, from the one last seen is kept and marks
    //    the drawing modified;
    // 2. a marked drawing is repainted; when the project has a file and changes that the file
    //    does not hold yet (so that opening a project, scrolling or resizing writes nothing), the
    //    status bar shows "Enregistrement en cours" while it is saved, then the cursor cell's text
    //    (general form);
    //    a save that fails leaves one notice, its message, on the status bar and is tried again
    //    at the next change, not at every tick;
    //    the mark is cleared before the save, so that a change made while it runs is saved by
    //    a later tick.
    // While the window is busy (a modal window open, a guarded command running) or this save is
    // running, a tick only notices the measures: the marked work waits for a free tick.
    void Timer1_Timer(FenêtreÉdition& f, MesuresFenêtre mesures);

    bool EnregistrementEnCours() const { return m_enregistrementEnCours; }

private:
    bool m_enregistrementEnCours = false;
};
