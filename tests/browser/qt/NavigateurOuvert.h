#pragma once
// For the browser's window tests: steps run while the modal catalogue browser is up.
#include "browser/qt/Frm_RadiateurFichierAcces.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs `étapes` once the modal window given by `ouvre` is up, then lets `ouvre` return.
inline void PendantQueLaFenêtreEstOuverte(const std::function<void()>& ouvre, const std::function<void()>& étapes)
{
    bool fait = false;
    QTimer::singleShot(0, [&] {
        étapes();
        fait = true;
        // A window still open at the end of the steps is closed, so the test never hangs.
        if (Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance()) f->close();
    });
    ouvre();
    EXPECT_TRUE(fait);
}
