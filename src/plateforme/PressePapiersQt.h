/*
 * Gives the PressePapiers port a desktop implementation that holds no state: each call asks the
 * clipboard anew.
 */
#pragma once
// The system clipboard (QClipboard).
#include "socle/Ports.h"

class PressePapiersQt : public PressePapiers {
public:
    void Efface() override;
    std::optional<std::string> Texte() override;
    void MetTexte(const std::string& texte) override;
    std::optional<ImagePixels> Image() override;
    void MetImage(const ImagePixels& image) override;
};
