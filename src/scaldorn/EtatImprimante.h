#pragma once
// The state of Scaldorn's capture window `Frm_Imprimante_0`, which the selection overlay and the
// options window read and write too: the flags, the selection's two corners, the last crop, the
// preview's size, the page orientation and the paper table.
#include "scaldorn/FormatsPapier.h"

#include <cstdint>
#include <string>
#include <vector>

struct ÉtatImprimante {
    // -1 while the start-up runs (the printer list's choice then does nothing), else 0.
    std::int16_t DrapeauPassage = 0;
    // -1 from "Zone" until the selection ends (the overlay's mouse acts only then), else 0.
    std::int16_t DrapeauImprimante = 0;
    // The selection's start and end points, screen pixels, in the order dragged.
    float debutX = 0;
    float debutY = 0;
    float finX = 0;
    float finY = 0;
    // The last crop, screen pixels.
    float SourceX = 0;
    float SourceY = 0;
    float SourceWidth = 0;
    float SourceHeight = 0;
    // The preview's size, twips.
    std::int32_t ImageWidth = 0;
    std::int32_t ImageHeight = 0;
    std::string Orientation;  // "Paysage" or "Portrait"
    // Entry k describes item k of the paper list.
    std::vector<FormatPapier> FormatsPapier;

    // The selection of the start-up: the whole screen (its size in pixels, not made whole).
    void SélectionÉcranEntier(float largeurÉcran, float hauteurÉcran);
};

// The capture window's help text: ten lines joined by CR LF.
std::string TexteAideImprimante();
