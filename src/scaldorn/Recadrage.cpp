/*
 * Takes a dragged selection to a cropped picture and then to a place on the printed page.
 * `Recadrage` normalises the drag and holds it to the screen, `DécoupeZone` copies that area out
 * of the screen's picture, and `PlacementImage` scales the area's size to the page. The three
 * share no state: the caller carries the zone from one to the next. Refusals come back as values,
 * be it a warning text, an empty picture or a message without placement.
 */
#include "scaldorn/Recadrage.h"

#include "scaldorn/FormatsPapier.h"
#include "scaldorn/GeometrieSelection.h"

#include <algorithm>
#include <cmath>
#include <cstring>

RésultatRecadrage Recadrage(float debutX, float debutY, float finX, float finY, float largeurÉcran,
                            float hauteurÉcran, std::optional<std::string_view> papierChoisi,
                            const SéparateursNombres& séparateurs)
{
    RésultatRecadrage résultat;
    // Signed, since the drag may go left or up. From (500, 400) to (300, 100) the sizes are -200
    // and -300, and the zone becomes X 300, Y 100, 200 wide and 300 high, in portrait.
    float largeur = finX - debutX;
    float hauteur = finY - debutY;
    const RectangleZone rectangle = RectangleNormalisé(debutX, debutY, largeur, hauteur);
    ZoneSource& zone = résultat.zone;
    zone = {static_cast<float>(rectangle.X), static_cast<float>(rectangle.Y), static_cast<float>(rectangle.Largeur),
            static_cast<float>(rectangle.Hauteur)};

    // Held to the screen; moving the left or top edge to 0 keeps the size.
    if (zone.SourceX < 0) zone.SourceX = 0;
    if (zone.SourceY < 0) zone.SourceY = 0;
    // Comes after the left edge is held to 0, because the width left depends on it. A zone
    // starting at 2000 on a 1920-pixel screen gets a width of -80, which the next test refuses.
    if (zone.SourceX + zone.SourceWidth > largeurÉcran) zone.SourceWidth = largeurÉcran - zone.SourceX;
    if (zone.SourceY + zone.SourceHeight > hauteurÉcran) zone.SourceHeight = hauteurÉcran - zone.SourceY;

    // Written as a negation so that a NaN is refused too. The zone stays in the result, but
    // `valide` is not set.
    if (!(zone.SourceWidth > 0 && zone.SourceHeight > 0)) {
        résultat.avertissement = "La zone source est invalide ou hors limites. SourceWidth: " +
                                 FormatGénéral(zone.SourceWidth, séparateurs.décimal) +
                                 ", SourceHeight: " + FormatGénéral(zone.SourceHeight, séparateurs.décimal);
        return résultat;
    }
    résultat.valide = true;
    // A square area counts as portrait.
    résultat.Orientation = zone.SourceWidth > zone.SourceHeight ? Paysage : Portrait;
    if (papierChoisi) résultat.formatA = FormatIsoA(*papierChoisi);
    return résultat;
}

ImagePixels DécoupeZone(const ImagePixels& écran, const ZoneSource& zone, float largeurÉcran, float hauteurÉcran)
{
    if (écran.estVide() || !(largeurÉcran > 0) || !(hauteurÉcran > 0)) return {};
    // The picture may hold more or fewer pixels than the screen's stated size. With 3840 pixels
    // for a width of 1920 the scale is 2, and a zone from 100 to 300 is cut from 200 to 600.
    const double échelleX = écran.largeur / static_cast<double>(largeurÉcran);
    const double échelleY = écran.hauteur / static_cast<double>(hauteurÉcran);
    // The edges are scaled, not the size, so that two areas side by side stay side by side.
    const auto Bord = [](double pixels, double échelle, int maxi) {
        return std::clamp(EntierPair(pixels * échelle), 0, maxi);
    };
    const int gauche = Bord(zone.SourceX, échelleX, écran.largeur);
    const int haut = Bord(zone.SourceY, échelleY, écran.hauteur);
    const int droite = Bord(static_cast<double>(zone.SourceX) + zone.SourceWidth, échelleX, écran.largeur);
    const int bas = Bord(static_cast<double>(zone.SourceY) + zone.SourceHeight, échelleY, écran.hauteur);
    // Rounding can bring two edges together: at a scale of 0.25, a zone from 0 to 1 ends at 0 and
    // gives an empty picture.
    if (droite <= gauche || bas <= haut) return {};

    ImagePixels découpe;
    découpe.largeur = droite - gauche;
    découpe.hauteur = bas - haut;
    découpe.pixels.resize(static_cast<std::size_t>(découpe.largeur) * static_cast<std::size_t>(découpe.hauteur));
    for (int y = 0; y < découpe.hauteur; ++y) {
        // Rows follow one another without padding. The source advances by the whole screen's width
        // and the copy by its own, so each row is copied separately.
        const std::uint32_t* source =
            écran.pixels.data() + static_cast<std::size_t>(haut + y) * static_cast<std::size_t>(écran.largeur) + gauche;
        std::memcpy(découpe.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(découpe.largeur),
                    source, static_cast<std::size_t>(découpe.largeur) * sizeof(std::uint32_t));
    }
    return découpe;
}

RésultatPlacement PlacementImage(float w, float h, const PageImprimable& page, double pixelsParPouceX,
                                 double pixelsParPouceY, const SéparateursNombres& séparateurs)
{
    RésultatPlacement résultat;
    if (!(w > 0 && h > 0)) {
        résultat.message = "La zone source est invalide. Largeur: " + FormatGénéral(w, séparateurs.décimal) +
                           ", Hauteur: " + FormatGénéral(h, séparateurs.décimal);
        résultat.icône = IcôneMessage::Exclamation;
        return résultat;
    }
    const float pageW = static_cast<float>(page.largeurTwips);
    const float pageH = static_cast<float>(page.hauteurTwips);
    // Pixels become twips, 1440 to the inch: 800 pixels at 96 an inch make 12000. A resolution of
    // 0 gives an infinite size, hence a k of 0, which is refused below.
    const float imgW = w * 1440 / static_cast<float>(pixelsParPouceX);
    const float imgH = h * 1440 / static_cast<float>(pixelsParPouceY);
    // 1134 twips (2 cm) leave at least 1 cm on each side once the picture is centred.
    const float k = Min((pageW - 1134) / imgW, (pageH - 1134) / imgH);
    // A printer without resolution, a screen without one or a printable area under 2 cm give no
    // scale to print at.
    if (page.pointsParPouceX <= 0 || page.pointsParPouceY <= 0 || !std::isfinite(k) || !(k > 0)) {
        résultat.message = MessageÉchecImpression;
        résultat.icône = IcôneMessage::Critique;
        résultat.titre = TitreÉchecImpression;
        return résultat;
    }
    // For a picture of 12000 × 6000 twips on a page of 7134 × 10134, k is the smaller of 0.5 and
    // 1.5. The print is 6000 × 3000, placed at x = 567 and y = 3567. A k above 1 enlarges a small
    // picture.
    PlacementImpression placement;
    placement.k = k;
    placement.largeur = k * imgW;
    placement.hauteur = k * imgH;
    placement.x = (pageW - placement.largeur) / 2;
    placement.y = (pageH - placement.hauteur) / 2;
    résultat.placement = placement;
    return résultat;
}
