#pragma once
// Lets the pending window events through (QCoreApplication::processEvents).
#include "socle/Ports.h"

class BoucleÉvénementsQt : public BoucleÉvénements {
public:
    void DoEvents() override;
    void DoEventsSansSaisie() override;
};
