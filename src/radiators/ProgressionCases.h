#pragma once
// The progress the sheet's long passes show (the building of the sheet on the main window's help
// picture, the summary on the sheet's own strip): a red box 100 twips wide every 150 twips, the
// picture cleared every 50 boxes so that it never holds more, pending window events let through
// at each step, and a caption followed by the count of steps.
#include "calculation/FenetresCalcul.h"
#include "socle/Ports.h"

#include <string>

class ProgressionCases {
public:
    ProgressionCases(FenêtresCalcul& fenêtres, BoucleÉvénements& événements, AfficheurProgression afficheur)
        : fenêtres_(fenêtres), événements_(événements), afficheur_(afficheur)
    {
    }

    // A new pass: the step count and the position back to 0, the picture cleared; the count of
    // boxes toward the next clearing runs on.
    void Recommence();
    // One step: the box of this step; when `légende` is not empty, the caption becomes it
    // followed by the step count ("##0"). Returns that count.
    int Pas(const std::string& légende = {});
    int Compteur() const { return compteur_; }

private:
    FenêtresCalcul& fenêtres_;
    BoucleÉvénements& événements_;
    AfficheurProgression afficheur_;
    int compteur_ = 0;
    int cases_ = 0;
    double position_ = 0;
};
