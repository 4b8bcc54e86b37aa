#pragma once
// The selection overlay's mouse, without the window: a left press starts the selection, a drag
// with the left button alone moves its end point (in the clipboard's proportion when asked), the
// left button's release ends it. Nothing happens unless a selection is awaited
// (`DrapeauImprimante` non-zero). Coordinates are screen pixels.
#include "scaldorn/EtatImprimante.h"
#include "scaldorn/GeometrieSelection.h"

#include <optional>

// Mouse buttons, as a set.
inline constexpr int BoutonGauche = 1;
inline constexpr int BoutonDroit = 2;
inline constexpr int BoutonMilieu = 4;

// A press of `bouton`: true when it starts the selection at (X, Y) (the overlay's drawing is then
// cleared).
bool AppuiSélection(ÉtatImprimante& état, int bouton, float X, float Y);

// The outline drawn during a drag, pixels.
struct ContourSélection {
    float gauche = 0;
    float haut = 0;
    float largeur = 0;
    float hauteur = 0;
};

struct PasSélection {
    bool agit = false;  // false: the step changed nothing (the drawing stays as it is)
    // Where the pointer is moved to, under the proportional constraint.
    std::optional<std::int32_t> curseurX;
    std::optional<std::int32_t> curseurY;
    // The outline to draw after clearing the drawing; nothing for a zero width or height.
    std::optional<ContourSélection> contour;
};

// A move with `boutons` held; `r` and `sélectionProportionnelle` are read from the options at
// this very step.
PasSélection DéplacementSélection(ÉtatImprimante& état, int boutons, float X, float Y, float r,
                                  int sélectionProportionnelle);

// A release of `bouton`: true when it ends the selection at (X, Y); `DrapeauImprimante` is then
// 0, and the overlay is cleared and hidden, the crop run and the capture window shown.
bool RelâchementSélection(ÉtatImprimante& état, int bouton, float X, float Y);
