#pragma once
// The print copy of the radiator sheet or summary painted as the screen's grid paints it
// (GrilleWidget: merges, alignments, fonts, colours, grid lines), whole, at its natural size: the
// sum of its column widths by the sum of its row heights, laid out at 15 twips a pixel and
// painted at TwipsParPixelImageGrille twips an image pixel (radiators/ImpressionFeuille.h).
#include "socle/Grille.h"
#include "socle/Ports.h"

ImagePixels ImageDeGrille(const Grille& copie);
