/*
 * Draws one box per step and keeps the running step count for the caption.
 */
#include "radiators/ProgressionCases.h"

#include "socle/Nombres.h"

void ProgressionCases::Recommence()
{
    compteur_ = 0;
    position_ = 0;
    fenêtres_.ProgressionEfface(afficheur_);
}

int ProgressionCases::Pas(const std::string& légende)
{
    ++compteur_;
    // The first clearing comes at step 50, before its box: 49 boxes stand, then drawing restarts
    // at 10.
    if (++cases_ >= 50) {
        fenêtres_.ProgressionEfface(afficheur_);
        position_ = 0;
        cases_ = 0;
    }
    événements_.DoEvents();
    if (!légende.empty()) fenêtres_.ProgressionLégende(afficheur_, légende + Format(compteur_, "##0"));
    fenêtres_.ProgressionCase(afficheur_, position_ + 10, 10, position_ + 110, 2010);
    position_ += 150;
    return compteur_;
}
