#pragma once
// Tessivar's own pictures, painted: the background of the calculation area (outside and inside
// the wall, the radiator with its supply and return pipes) and the picture of the button that
// starts Sondrivel.
#include <QIcon>
#include <QPixmap>
#include <QRect>

// The background of a calculation area of `taille` pixels; `radiateur` is where the radiator
// stands, the wall runs from `mur.left()` to `mur.right()`.
QPixmap FondZoneCalcul(QSize taille, QRect mur, QRect radiateur);
QIcon IcôneSondrivel();
