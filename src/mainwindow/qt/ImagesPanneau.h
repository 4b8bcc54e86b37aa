#pragma once
// The two fixed pictures of the cell data panel, drawn by the program itself in the manner of the
// toolbar's pictures: beside the four boxes of complementary singular losses, a supply and return
// pair passing through a valve and a narrowing under the letter ζ (Picture3); beside the room's
// total heat, the sign Σ with an arrow toward its box (Picture4).
#include <QPixmap>
#include <QSize>

QPixmap ImageRésistancesParticulières(QSize taille);
QPixmap ImageTotalChaleur(QSize taille);
