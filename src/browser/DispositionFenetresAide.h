#pragma once
// The sizes of the two help windows, in twips: the PDF viewer fills nearly the screen's height
// with the proportion of a portrait A4 page, in the top left corner; the video help gives its
// player what the list and the button below it leave.

// A place in twips: left, top, width, height.
struct PlaceTwips {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const PlaceTwips&) const = default;
};

// The PDF viewer: its control and the window's outer place.
struct PlacesLecteurPDF {
    PlaceTwips Contrôle;
    PlaceTwips Fenêtre;
};

// From the screen's height in twips: control at 0, 0, height = screen − 1 200, width =
// (height − 300) / (297 / 210) + 380; the window at 0, 0, 600 higher and 260 wider. A screen too
// small for the margins gives a control of no size rather than a negative one.
PlacesLecteurPDF DispositionLecteurPDF(double hauteurÉcranTwips);

// The video help: the player, the list and the close button, each as wide as the window less
// 120 twips. The player's height is the window's less 2 045; the list (1 095 high) starts 50 below
// the player; the button (495 high) starts at the list's height plus the player's, over the last
// 50 twips of the list.
struct PlacesAideVidéo {
    PlaceTwips MP1;
    PlaceTwips ListView1;
    PlaceTwips Command2;
};

// The smallest outer size of the video help window: no child ever gets a negative size.
inline constexpr double LargeurMinimaleAideVidéo = 2200;
inline constexpr double HauteurMinimaleAideVidéo = 2600;
inline constexpr double HauteurListeAideVidéo = 1095;
inline constexpr double HauteurBoutonAideVidéo = 495;

// From the window's outer width and height in twips, each taken at least at its minimum.
PlacesAideVidéo DispositionAideVidéo(double largeur, double hauteur);
