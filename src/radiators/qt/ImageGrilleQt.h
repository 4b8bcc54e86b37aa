#pragma once
// The print copy of the radiator sheet or summary painted as the screen's grid paints it
// (GrilleWidget: merges, alignments, fonts, colours, grid lines), whole, at its natural size: the
// sum of its column widths by the sum of its row heights, laid out at 15 twips a pixel and
// painted at TwipsParPixelImageGrille twips an image pixel (radiators/ImpressionFeuille.h).
#include "radiators/ImpressionFeuille.h"
#include "socle/Grille.h"
#include "socle/Ports.h"

ImagePixels ImageDeGrille(const Grille& copie);

// The copy painted the same way straight on the page of the Qt printer, its texts kept as texts
// (a PDF printed so can be searched and its values read back); empty for another printer, which
// then takes the picture.
DessinGrille DessinDeGrille(Imprimante& imprimante);
