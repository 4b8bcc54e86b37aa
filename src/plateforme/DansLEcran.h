#pragma once
// Windows that grow with their content (a list of many rooms, a wide overview) stay within the
// available area of their screen: the room their content may take there, and the place that keeps
// the whole window, frame included, on screen.
#include <QRect>
#include <QSize>

class QWidget;

// The available area of the window's screen (its parent's, the primary one before it has one).
QRect ZoneDisponible(const QWidget& fenêtre);
// The client size the window may have there: the available area less its frame (the frame the
// desktop draws once the window is shown, else its parent window's).
QSize TailleClienteMaxi(const QWidget& fenêtre);
// Moves the window so that its outer rectangle lies wholly in the available area (its top left
// corner first, when it is larger).
void PlaceDansLÉcran(QWidget& fenêtre);
