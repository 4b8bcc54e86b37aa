#pragma once
// The primary screen: its size and resolution, and a copy of what it shows (QScreen).
#include "socle/Ports.h"

class CaptureÉcranQt : public CaptureÉcran {
public:
    InfosÉcran Écran() override;
    std::optional<ImagePixels> Capture() override;
};
