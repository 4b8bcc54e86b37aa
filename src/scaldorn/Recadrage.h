#pragma once
// From the selection to the output: the area the crop keeps (normalised, held to the screen,
// checked), its orientation and the ISO paper it sets; the cut of that area out of the picture of
// the whole screen; and where the print puts the kept picture on the page.
#include "socle/Nombres.h"
#include "socle/Ports.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view Paysage = "Paysage";
inline constexpr std::string_view Portrait = "Portrait";

// The cropped area, screen pixels (whole numbers).
struct ZoneSource {
    float SourceX = 0;
    float SourceY = 0;
    float SourceWidth = 0;
    float SourceHeight = 0;

    bool operator==(const ZoneSource&) const = default;
};

struct RésultatRecadrage {
    // The area as normalised and held to the screen; written to the window's state also when it
    // is refused (the print then refuses it in turn).
    ZoneSource zone;
    bool valide = false;
    // When valid: "Paysage" for an area wider than high, else "Portrait"; the ISO A size (0 to 6)
    // to give the printer when the paper chosen in the list is one of "A0" to "A6".
    std::string Orientation;
    std::optional<int> formatA;
    // When refused: the warning to show, its numbers with the desktop's decimal separator.
    std::string avertissement;
};

// The crop of the selection (debutX, debutY)–(finX, finY) on a screen of the given size in pixels
// (logical pixels, the selection's own), with the paper list's chosen item (nothing when none is).
RésultatRecadrage Recadrage(float debutX, float debutY, float finX, float finY, float largeurÉcran,
                            float hauteurÉcran, std::optional<std::string_view> papierChoisi,
                            const SéparateursNombres& séparateurs);

// The area cut out of the picture of the whole screen. The picture may hold more pixels than the
// screen's logical size (a scaled desktop): the area is scaled by the ratio of the two, so the cut
// keeps the picture's own pixels. Empty when the area lies outside the picture.
ImagePixels DécoupeZone(const ImagePixels& écran, const ZoneSource& zone, float largeurÉcran, float hauteurÉcran);

// Where the print puts the picture of an area w × h screen pixels: as large as the printable area
// allows less 2 cm, keeping its proportions, centred; twips from the printable area's top-left.
struct PlacementImpression {
    float k = 0;  // the scale from the area's own size in twips
    float x = 0;
    float y = 0;
    float largeur = 0;
    float hauteur = 0;
};

struct RésultatPlacement {
    std::optional<PlacementImpression> placement;
    // When nothing can be printed: the message and its icon (the refused area is a warning with
    // no title of its own; a page or resolution that gives no scale is the print failure, titled
    // "Calorvane").
    std::string message;
    IcôneMessage icône = IcôneMessage::Aucune;
    std::string titre;
};

inline constexpr std::string_view MessageÉchecImpression = "Un problème d'impression est survenu.";
inline constexpr std::string_view TitreÉchecImpression = "Calorvane";

RésultatPlacement PlacementImage(float w, float h, const PageImprimable& page, double pixelsParPouceX,
                                 double pixelsParPouceY, const SéparateursNombres& séparateurs);
