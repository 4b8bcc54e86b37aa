#pragma once
// What the piece drawers and the cell texts both measure from: the rectangle of one window cell on
// the drawing surface, in centimetres, and the precision the drawing operations take.
#include "shared/VariablesCommunes.h"

// The rectangle of a window cell and the half gap of its pipe lines.
struct CadreCellule {
    double x0, y0;  // top-left corner
    double L, H;    // width and height
    double E;       // half the gap between supply and return

    CadreCellule(const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
        : x0((colonneFenêtre - 1) * v.LargeurCellule),
          y0((ligneFenêtre - 1) * v.HauteurCellule),
          L(v.LargeurCellule),
          H(v.HauteurCellule),
          E(v.EchelleTrait)
    {
    }
};

// The drawing operations take single-precision coordinates.
inline double Simple(double valeur) { return static_cast<float>(valeur); }
