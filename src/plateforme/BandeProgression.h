#pragma once
// A progress strip painted in a label's picture: the picture made ready at a size in the window's
// inactive colour, red boxes drawn one by one (each shown at once, since the calculation lets
// events through only at its steps), and the picture cleared. The main window's panel and the
// radiator sheet window show the calculation's two progress displays this way.
#include <QColor>
#include <QRect>
#include <QSize>

class QLabel;

// Gives the label a picture of `taille` pixels filled with `fond`, and shows it.
void PrépareBandeProgression(QLabel& image, QSize taille, const QColor& fond);
// Fills the picture with `fond` again.
void EffaceBandeProgression(QLabel& image, const QColor& fond);
// A red box over `rectangle` (pixels of the picture), painted now.
void CaseBandeProgression(QLabel& image, const QRect& rectangle);
