#include "plateforme/PremierPlan.h"

#include <QWidget>

namespace {

void PremierPlan(QWidget& fenêtre, bool dessus)
{
    if (fenêtre.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == dessus) return;
    // Changing the flag hides a shown window: it is shown again where it was.
    const bool visible = fenêtre.isVisible();
    const QRect géométrie = fenêtre.geometry();
    fenêtre.setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
    if (visible) {
        fenêtre.setGeometry(géométrie);
        fenêtre.show();
    }
}

}  // namespace

void MetAuPremierPlan(QWidget& fenêtre) { PremierPlan(fenêtre, true); }
void RetireDuPremierPlan(QWidget& fenêtre) { PremierPlan(fenêtre, false); }
