#pragma once
// The one place where the suite's colour numbers become Qt colours. A number 0x00BBGGRR is a
// plain colour; a number with the high bit set names a system colour by the index in its low
// byte (5 window background, 8 window text, 0x0F button face, 0x18 info background, ...), which
// takes its look from a Qt palette: the application's, or the one given.
#include "socle/Couleur.h"

#include <QColor>
#include <QPalette>

QColor CouleurQt(Couleur couleur);
QColor CouleurQt(Couleur couleur, const QPalette& palette);

// A Qt colour as the suite's number (its red, green and blue; the alpha is ignored).
Couleur CouleurDepuisQt(const QColor& couleur);
