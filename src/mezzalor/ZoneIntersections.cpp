// The module ZoneIntersections: the drawing area of the intersection constructions.
#include "mezzalor/ZoneIntersections.h"

ZoneIntersections::ZoneIntersections()
{
    Graphiques.ScaleMode(ModeÉchelle::Pixels);
    Graphiques.BackColor(CouleurBlanche);
}

void ZoneIntersections::Efface()
{
    // The window paints the white background itself: the list only loses what was drawn.
    Graphiques.Oublie();
    Graphiques.CurrentX(0);
    Graphiques.CurrentY(0);
}
