#pragma once
// A progress strip painted in a label's picture: the picture made ready at a size in the window's
// inactive colour, red boxes drawn (each batch shown at once: the calculation repaints its progress
// itself, at a bounded rate), and the picture cleared. The main window's panel and the
// radiator sheet window show the calculation's two progress displays this way.
#include <QColor>
#include <QRect>
#include <QSize>

#include <vector>

class QLabel;

// Gives the label a picture of `taille` pixels filled with `fond`, and shows it.
void PrépareBandeProgression(QLabel& image, QSize taille, const QColor& fond);
// Fills the picture with `fond` again.
void EffaceBandeProgression(QLabel& image, const QColor& fond);
// A red box over `rectangle` (pixels of the picture), painted now.
void CaseBandeProgression(QLabel& image, const QRect& rectangle);
// Red boxes over `rectangles`, painted now in one repaint.
void CasesBandeProgression(QLabel& image, const std::vector<QRect>& rectangles);
