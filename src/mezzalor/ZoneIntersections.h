#pragma once
// The drawing area of the intersection constructions (`Picture1`) without its widget: a white
// picture measured in pixels holding the shape and line controls of the four constructions,
// and the graphics drawn on it since it was last erased. The graphics are recorded on a surface
// in pixels; the window paints the background, replays them (`Surface::Rejoue`) and draws the
// visible controls over them. Erasing removes the graphics, never the controls.
#include "socle/Couleur.h"
#include "socle/SurfaceEnregistree.h"

// A circle shape: it draws the largest circle that fits its box. Sizes in pixels, as the
// toolkit's single-precision properties.
struct FormeCercle {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Visible = true;
    Couleur BorderColor = CouleurNoire;
    int BorderWidth = 1;
    bool Plein = false;  // filled with FillColor
    Couleur FillColor = CouleurNoire;
};

// A line control.
struct TraitDroit {
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    bool Visible = true;
    Couleur BorderColor = CouleurNoire;
    int BorderWidth = 1;
};

// Its size as the window lays it out: 15 690 × 7 990 twips at 15 twips a pixel.
constexpr int LargeurPicture1 = 1046;
constexpr int HauteurPicture1 = 533;

struct ZoneIntersections {
    ZoneIntersections();
    ZoneIntersections(const ZoneIntersections&) = delete;
    ZoneIntersections& operator=(const ZoneIntersections&) = delete;

    // Removes the graphics (Cls): the position goes back to (0, 0); colours, pen and fill stay.
    void Efface();

    // The controls at their design places (twips ÷ 15).
    FormeCercle C1{32, 192, 121, 129, true, 0xC00000u, 2};
    FormeCercle C2{0, 160, 169, 169, true, 0x0000FFu, 2};
    FormeCercle Sol1{88, 224, 17, 17, true, CouleurNoire, 1, true};
    FormeCercle Sol2{72, 216, 17, 17, true, CouleurNoire, 1, true};
    FormeCercle Circle1{80, 8, 121, 129, true, 0xC00000u, 2};
    TraitDroit Line1{0, 104, 264, 72, true, 0x0000FFu, 2};
    FormeCercle Res1{128, 32, 17, 17, true, 0x00C000u, 2};
    FormeCercle Res2{112, 56, 17, 17, true, 0x00C000u, 2};
    FormeCercle C3{424, 32, 121, 129, true, 0x0000FFu, 2};
    FormeCercle C4{400, 8, 169, 169, true, 0xC00000u, 2};
    TraitDroit Line2{336, 32, 584, 96, true, 0x00C000u, 2};
    TraitDroit Line3{344, 56, 536, 120, true, 0x000080u, 2};

    // What was drawn since the last erase.
    SurfaceEnregistrée Graphiques{LargeurPicture1, HauteurPicture1};
};
