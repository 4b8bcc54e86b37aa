/*
 * Turns the left button's press, drag and release into the start and end points kept in the shared
 * state. A press sets both points, a drag step moves the end one, and the release fixes it and
 * puts `DrapeauImprimante` back to 0, after which further events change nothing.
 */
#include "scaldorn/SelectionZone.h"

bool AppuiSélection(ÉtatImprimante& état, int bouton, float X, float Y)
{
    if (bouton != BoutonGauche || état.DrapeauImprimante == 0) return false;
    état.debutX = X;
    état.debutY = Y;
    état.finX = X;
    état.finY = Y;
    return true;
}

PasSélection DéplacementSélection(ÉtatImprimante& état, int boutons, float X, float Y, float r,
                                  int sélectionProportionnelle)
{
    PasSélection pas;
    // The left button together with another one freezes the outline.
    if (boutons != BoutonGauche || état.DrapeauImprimante == 0) return pas;
    pas.agit = true;
    const PointDeplacement point = ContrainteProportionnelle(état.debutX, état.debutY, X, Y, r, sélectionProportionnelle);
    pas.curseurX = point.curseurX;
    pas.curseurY = point.curseurY;
    état.finX = point.X;
    état.finY = point.Y;
    // The drag may go up or left: from (300, 200) to (100, 50) the outline starts at (100, 50),
    // 200 wide and 150 high.
    const ContourSélection contour{Min(état.debutX, état.finX), Min(état.debutY, état.finY),
                                   MyAbs(état.finX - état.debutX), MyAbs(état.finY - état.debutY)};
    if (contour.largeur > 0 && contour.hauteur > 0) pas.contour = contour;
    return pas;
}

bool RelâchementSélection(ÉtatImprimante& état, int bouton, float X, float Y)
{
    if (bouton != BoutonGauche || état.DrapeauImprimante == 0) return false;
    état.finX = X;
    état.finY = Y;
    état.DrapeauImprimante = 0;
    return true;
}
