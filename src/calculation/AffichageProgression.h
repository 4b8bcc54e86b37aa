#pragma once
// What the calculation's progress is to show and has not shown yet: the two progress displays
// (strip and caption) and the status bar's progress text. A pass takes hundreds of thousands of
// steps; the windows are repainted from this at a bounded rate (Progression.h), never at every
// step, and what a step changes waits here until then. Pending events are let through at a
// bounded rate as well, often enough for the windows to answer at once.
#include "calculation/FenetresCalcul.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct AffichageProgression {
    using Instant = std::chrono::steady_clock::time_point;
    // About 30 repaints a second at most: the eye sees no more.
    static constexpr std::chrono::milliseconds IntervalleAffichage{33};
    // The pending events let through about 100 times a second: a click or a key is answered
    // within a hundredth of a second, and a step that has nothing to show costs nothing.
    static constexpr std::chrono::milliseconds IntervalleÉvénements{10};

    // The clock is read at every step while steps are slow; while `foulée` steps take less than
    // this, it is read every `foulée` steps only (doubled up to FouléeMaximale): a step that has
    // nothing to show then costs a few counters, and a repaint or the events wait at most that
    // many steps more. Any longer gap between two readings brings the reading back to every step.
    static constexpr std::chrono::microseconds ÉcartLecturesCourt{1000};
    static constexpr int FouléeMaximale = 16;
    int foulée = 1;
    int pasSansLecture = 0;
    std::optional<Instant> dernièreLecture;

    // One display's changes since its last repaint.
    struct Afficheur {
        bool effacé = false;                 // cleared since, before the boxes below
        std::vector<CaseProgression> cases;  // the boxes drawn since, each once
        // The left edge of the right-most of `cases`: a box further right is not among them.
        double droiteCases = -1;
        bool légende = false;                // a caption was written since: `préfixe` + `compteur`
        std::string préfixe;
        int compteur = 0;
        // The room the caption's text is built in at a repaint, kept from one repaint to the next
        // (with the tests' clock every step repaints).
        std::string texteLégende;
    };
    std::array<Afficheur, 2> afficheurs;
    // The status bar's progress text written since the last repaint, and what the status bar
    // showed then: a text written there since by someone else (the cell a stop selects) is newer,
    // and the waiting text is dropped.
    std::optional<std::string> barreÉtat;
    std::string barreÉtatAvant;
    // The last progress text the status bar was given: the end of a run takes it away when the
    // status bar still shows it.
    std::optional<std::string> barreÉtatMontrée;

    std::optional<Instant> dernierAffichage;
    std::optional<Instant> derniersÉvénements;

    Afficheur& De(AfficheurProgression a) { return afficheurs[a == AfficheurProgression::Feuille ? 0 : 1]; }
};
