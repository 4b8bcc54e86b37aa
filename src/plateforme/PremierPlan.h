#pragma once
// Keeping a window above all others, or releasing it, where it stands and at its size (the
// `WindowOnTop` and `WindowNotOnTop` of the suite's windows).
class QWidget;

void MetAuPremierPlan(QWidget& fenêtre);
void RetireDuPremierPlan(QWidget& fenêtre);
