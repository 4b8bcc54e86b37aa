#pragma once
// The enlarged piece of the panel's preview (`Picture2`): the piece in a square of 2.9 cm, each of
// its pipe runs numbered as the record numbers its tubes (1 top, 2 right, 3 bottom, 4 left; the
// one run of a straight pipe or an elbow is 1; a radiator shows the number of the side it is
// connected on), so that the engineer sees which "Tuy." row of the panel is which run.
#include "shared/Dessin.h"
#include "socle/Couleur.h"
#include "socle/Surface.h"

// Whether the preview draws this piece: every piece but the origin.
bool ApercuDessinePièce(Pièce pièce);

// Clears the surface to `fond` and draws the piece on it, the surface's scale being centimetres
// from its top-left corner: each number in "Arial" 12 points, black, with a black circle of radius
// 0.3 around it, one pixel wide; then the runs `épaisseurTrait` pixels wide, supply in red and
// return in blue, pair by pair; a radiator as a red box. The origin, an empty cell and any other
// value leave the surface cleared.
void DessineApercuPièce(Surface& s, Pièce pièce, Couleur fond, int épaisseurTrait);
