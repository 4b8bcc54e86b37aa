#pragma once
// The progress of the network pass on the radiator sheet window: a strip of red boxes 150 twips
// apart, cleared every 50 steps, and a caption that counts the steps. Each step lets pending
// window events through: these steps are where the pass lets the user's actions in.
#include "calculation/ContexteCalcul.h"

#include <optional>
#include <string>

struct CompteursProgression {
    int compteur = 0;    // steps since the counters were last reset
    int effacement = 0;  // steps since the strip was last cleared
    double position = 0; // left edge of the next box, twips
};

// The strip's width for n radiators: 150 × n + 60 twips.
inline double LargeurBandeau(int radiateurs) { return 150.0 * radiateurs + 60; }

// One step: the counters move on; at the 50th step since the last clearing the strip is cleared
// and its boxes start again at the left; pending events are let through; the caption shows
// `légende` followed by the count ("##0") when there is one; a red box from (P + 10, 10) to
// (P + 110, 2010) is drawn when `case_` is set, P being the box's position. `sansSaisie`: the
// windows repaint but no action of the user gets through (DoEventsSansSaisie).
void PasProgression(ContexteCalcul& c, CompteursProgression& compteurs, const std::optional<std::string>& légende,
                    bool case_, AfficheurProgression afficheur = AfficheurProgression::Feuille, bool sansSaisie = false);

// The counters back to 0, the strip cleared when asked.
void RemiseProgression(ContexteCalcul& c, CompteursProgression& compteurs, bool efface,
                       AfficheurProgression afficheur = AfficheurProgression::Feuille);
