#pragma once
// The small geometry of Scaldorn's windows: the selection's rectangle, twips to pixels, the
// preview's place in the capture window and the proportional drag of the selection overlay.
// Screen areas are in pixels, window places in twips, in single precision as the windows hold
// them; a fractional value made whole goes to the nearest, halves to even.
#include <cstdint>
#include <optional>
#include <string_view>

// a when a < b, else b.
float Min(float a, float b);
float MyAbs(float v);

// An area of the screen, pixels, its width and height never negative.
struct RectangleZone {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Largeur = 0;
    std::int32_t Hauteur = 0;

    bool operator==(const RectangleZone&) const = default;
};

// The area of a corner (x, y) and a signed width and height: its left and top edges and its size,
// made whole; `largeur` and `hauteur` receive their absolute values.
RectangleZone RectangleNormalisé(float x, float y, float& largeur, float& hauteur);

// A place in twips made pixels: each divided by the screen's twips per pixel made whole (at least 1).
void TwipsToPixel(std::int16_t& x, std::int16_t& y, float twipsParPixelX, float twipsParPixelY);

// The capture window's measures the preview is fitted in, twips.
struct MesuresFenêtreCapture {
    float largeurIntérieure = 0;
    float hauteurIntérieure = 0;
    float largeurExtérieure = 0;
    float hauteurExtérieure = 0;
    float hauteurCadre = 0;  // Frame1, the controls under the preview
};

// The preview box: its size (`ImageWidth`, `ImageHeight`) and place, twips.
struct PlaceAperçu {
    std::int32_t ImageWidth = 0;
    std::int32_t ImageHeight = 0;
    float gauche = 0;
    float haut = 0;

    bool operator==(const PlaceAperçu&) const = default;
};

// The preview of a picture of ratio r (width / height): 80 % of the free width for a picture wider
// than high, else 80 % of the free height (less where the other side would not fit), centred over
// the controls.
PlaceAperçu AjustementAperçu(const MesuresFenêtreCapture& fenêtre, float r);

// The proportion a selection keeps (height over width) from the clipboard's sizes as typed, each
// read by its leading number.
float RapportPressePapiers(std::string_view largeur, std::string_view hauteur);

// One step of a drag: the end point of the selection, and where the pointer is moved to (whole
// pixels) when the proportion constrains it.
struct PointDeplacement {
    float X = 0;
    float Y = 0;
    std::optional<std::int32_t> curseurX;  // set together with curseurY when the pointer moves
    std::optional<std::int32_t> curseurY;
};

// The end point of a drag from (debutX, debutY) to the pointer (X, Y). With the proportional
// selection checked (value 1) and a proportion r above 0, the larger move drives and the other
// side follows it at r, with the driving move's sign; otherwise the end point is the pointer.
PointDeplacement ContrainteProportionnelle(float debutX, float debutY, float X, float Y, float r,
                                           int sélectionProportionnelle);
