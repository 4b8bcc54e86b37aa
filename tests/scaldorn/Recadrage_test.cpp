/*
 * Checks the way from a dragged selection to a printed picture, with no window or printer. The two
 * drag points become an area held to the screen, with an orientation and an ISO paper number; that
 * area is cut out of the screen's picture; its size is then fitted to the page. An area without
 * surface stops at the first step with a warning, and the placement refuses such sizes again by
 * itself. Test pictures carry their own coordinates in each pixel, so a crop shifted by one pixel
 * fails.
 */
#include "scaldorn/Recadrage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const SéparateursNombres Point;
// The comma here is the decimal mark that the messages must show, as in -34,5.
const SéparateursNombres Virgule{",", " "};

// A picture whose every pixel tells where it is: 0xFF, then x and y on 12 bits each.
ImagePixels ImageRepérée(int largeur, int hauteur)
{
    ImagePixels image{largeur, hauteur, {}};
    // The width is widened before the product, so the count is computed in size_t rather than int.
    image.pixels.resize(static_cast<std::size_t>(largeur) * hauteur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.pixels[static_cast<std::size_t>(y) * largeur + x] =
                0xFF000000u | (static_cast<std::uint32_t>(x) << 12) | static_cast<std::uint32_t>(y);
    return image;
}

// Must pack x and y exactly as the picture above does. Twelve bits hold 0 to 4095, enough for the
// 3840 wide picture; a larger y would run into the bits of x.
std::uint32_t Repère(int x, int y) { return 0xFF000000u | (static_cast<std::uint32_t>(x) << 12) | static_cast<std::uint32_t>(y); }

}  // namespace

TEST(Recadrage, ZoneTenueÀLÉcranEtOrientation)
{
    struct Cas {
        float debutX, debutY, finX, finY;
        ZoneSource zone;
        const char* orientation;
    };
    // The far edge is cut at the screen: 1800 to 2000 keeps 1920 - 1800 = 120, and 1000 to 1200
    // keeps 80. Either drag direction gives the same area. Landscape needs a width strictly
    // greater than the height, so 300 by 300 is Portrait and 301 by 300 is Paysage.
    const Cas cas[] = {
        {1800, 1000, 2000, 1200, {1800, 1000, 120, 80}, "Paysage"},
        {2000, 1200, 1800, 1000, {1800, 1000, 120, 80}, "Paysage"},
        {0, 0, 1920, 1080, {0, 0, 1920, 1080}, "Paysage"},
        {10, 10, 310, 310, {10, 10, 300, 300}, "Portrait"},
        {10, 10, 311, 310, {10, 10, 301, 300}, "Paysage"},
        {310, 310, 10, 10, {10, 10, 300, 300}, "Portrait"},
        // Moving the left or top edge to 0 keeps the size.
        {-100, -50, 50, 60, {0, 0, 150, 110}, "Paysage"},
    };
    for (const Cas& c : cas) {
        const RésultatRecadrage r = Recadrage(c.debutX, c.debutY, c.finX, c.finY, 1920, 1080, std::nullopt, Point);
        EXPECT_TRUE(r.valide) << c.debutX << " " << c.debutY;
        EXPECT_EQ(r.zone, c.zone) << c.debutX << " " << c.debutY;
        EXPECT_EQ(r.Orientation, c.orientation) << c.debutX << " " << c.debutY;
        EXPECT_TRUE(r.avertissement.empty());
        EXPECT_EQ(r.formatA, std::nullopt);
    }
}

TEST(Recadrage, ZoneSansSurfaceOuHorsDeLÉcranRefuséeAvecSesNombres)
{
    struct Cas {
        float debutX, debutY, finX, finY;
        // A reference, so the separators must outlive the table; both are constants of this
        // namespace.
        const SéparateursNombres& séparateurs;
        std::string avertissement;
    };
    // A start beyond the screen makes the size negative once the far edge is cut: 1920 - 2000 =
    // -80. A start right on the edge gives 1080 - 1080 = 0. One size at 0 or below is enough to
    // refuse the area, and 2000.4 is rounded before the subtraction.
    const Cas cas[] = {
        {700, 500, 700, 500, Point, "SourceWidth: 0, SourceHeight: 0"},
        {700, 500, 900, 500, Point, "SourceWidth: 200, SourceHeight: 0"},
        {2000, 100, 2100, 200, Point, "SourceWidth: -80, SourceHeight: 100"},
        {100, 1080, 200, 1200, Point, "SourceWidth: 100, SourceHeight: 0"},
        {2000.4f, 100, 2100, 200, Virgule, "SourceWidth: -80, SourceHeight: 100"},
    };
    for (const Cas& c : cas) {
        // A4 is passed on purpose: a refused area must give no paper number even for a valid name.
        const RésultatRecadrage r = Recadrage(c.debutX, c.debutY, c.finX, c.finY, 1920, 1080, "A4", c.séparateurs);
        EXPECT_FALSE(r.valide);
        EXPECT_EQ(r.avertissement, "La zone source est invalide ou hors limites. " + c.avertissement);
        EXPECT_TRUE(r.Orientation.empty());
        EXPECT_EQ(r.formatA, std::nullopt);
    }
    // A fractional screen size shows its decimals with the desktop's separator.
    EXPECT_EQ(Recadrage(1400, 10, 1500, 20, 1365.5f, 768, std::nullopt, Virgule).avertissement,
              "La zone source est invalide ou hors limites. SourceWidth: -34,5, SourceHeight: 10");
}

TEST(Recadrage, PapierIsoSeulementPourLesNomsExactsA0ÀA6)
{
    // The area is the same valid one for each name, so only the name decides the result.
    const auto Papier = [](std::optional<std::string_view> nom) {
        return Recadrage(0, 0, 100, 100, 1920, 1080, nom, Point).formatA;
    };
    EXPECT_EQ(Papier("A1"), 1);
    EXPECT_EQ(Papier("A0"), 0);
    EXPECT_EQ(Papier("A4"), 4);
    EXPECT_EQ(Papier("a4"), std::nullopt);
    EXPECT_EQ(Papier("Letter"), std::nullopt);
    EXPECT_EQ(Papier(std::nullopt), std::nullopt);
}

TEST(Recadrage, DécoupeGardeLesPixelsMêmeSurUnÉcranÀLÉchelle2)
{
    // This area touches the bottom right corner: 1800 + 120 = 1920 and 1000 + 80 = 1080. An error
    // of one pixel in the far edge would show in the last pixel.
    const ZoneSource zone{1800, 1000, 120, 80};
    const ImagePixels simple = DécoupeZone(ImageRepérée(1920, 1080), zone, 1920, 1080);
    ASSERT_EQ(simple.largeur, 120);
    ASSERT_EQ(simple.hauteur, 80);
    EXPECT_EQ(simple.pixel(0, 0), Repère(1800, 1000));
    EXPECT_EQ(simple.pixel(119, 79), Repère(1919, 1079));
    EXPECT_EQ(simple.pixel(37, 5), Repère(1837, 1005));

    // The picture is twice the logical screen, so the area doubles to 3600, 2000 and 240 by 160.
    // The device pixels are copied as they are, not scaled down to 120 by 80.
    const ImagePixels double_ = DécoupeZone(ImageRepérée(3840, 2160), zone, 1920, 1080);
    ASSERT_EQ(double_.largeur, 240);
    ASSERT_EQ(double_.hauteur, 160);
    EXPECT_EQ(double_.pixel(0, 0), Repère(3600, 2000));
    EXPECT_EQ(double_.pixel(239, 159), Repère(3839, 2159));
}

TEST(Recadrage, DécoupeHorsDeLImageVide)
{
    const ImagePixels écran = ImageRepérée(64, 48);
    // The area starts at x 64, one past the last column. The next two have a logical width of 0,
    // which gives no scale, and a picture without pixels.
    EXPECT_TRUE(DécoupeZone(écran, {64, 0, 10, 10}, 64, 48).estVide());
    EXPECT_TRUE(DécoupeZone(écran, {0, 0, 10, 10}, 0, 48).estVide());
    EXPECT_TRUE(DécoupeZone({}, {0, 0, 10, 10}, 64, 48).estVide());
    // An area that runs past the picture is cut at its edge.
    const ImagePixels bord = DécoupeZone(écran, {60, 40, 10, 10}, 64, 48);
    EXPECT_EQ(bord.largeur, 4);
    EXPECT_EQ(bord.hauteur, 8);
    EXPECT_EQ(bord.pixel(3, 7), Repère(63, 47));
}

TEST(Recadrage, PlacementSurLaPageCentréAvecUnCentimètreDeMarge)
{
    // 4800 × 6800 dots at 600 dots an inch.
    const PageImprimable page{11520, 16320, 600, 600};
    const RésultatPlacement r = PlacementImage(400, 300, page, 96, 96, Point);
    ASSERT_TRUE(r.placement.has_value()) << r.message;
    // Sizes are in twips, 1440 an inch. At 96 pixels an inch a pixel is 15 twips, so 400 by 300 is
    // 6000 by 4500. Two margins of 567 leave 11520 - 1134 = 10386 across, and 10386 / 6000 =
    // 1.731. The height becomes 4500 × 1.731 = 7789.5, centred at (16320 - 7789.5) / 2 = 4265.25.
    EXPECT_NEAR(r.placement->k, 1.731f, 0.0005f);
    EXPECT_FLOAT_EQ(r.placement->largeur, 10386);
    EXPECT_FLOAT_EQ(r.placement->hauteur, 7789.5f);
    EXPECT_FLOAT_EQ(r.placement->x, 567);
    EXPECT_FLOAT_EQ(r.placement->y, 4265.25f);
    EXPECT_TRUE(r.message.empty());

    // An area dragged up and left crops to the same size, so it prints the same.
    const RésultatRecadrage remontée = Recadrage(500, 400, 100, 100, 1920, 1080, std::nullopt, Point);
    const RésultatPlacement r2 =
        PlacementImage(remontée.zone.SourceWidth, remontée.zone.SourceHeight, page, 96, 96, Point);
    ASSERT_TRUE(r2.placement.has_value());
    EXPECT_FLOAT_EQ(r2.placement->x, 567);
    EXPECT_FLOAT_EQ(r2.placement->y, 4265.25f);

    // An upright area is limited by the height and enlarged.
    const RésultatPlacement haute = PlacementImage(10, 100, page, 96, 96, Point);
    ASSERT_TRUE(haute.placement.has_value());
    // 100 pixels are 1500 twips, and the height left between the margins is 15186, so the picture
    // grows about ten times and its top sits on the margin.
    EXPECT_NEAR(haute.placement->hauteur, 16320 - 1134, 0.01);
    EXPECT_NEAR(haute.placement->y, 567, 0.01);
}

TEST(Recadrage, ImpressionRefuséeOuImpossible)
{
    const PageImprimable page{11520, 16320, 600, 600};
    const RésultatPlacement vide = PlacementImage(0, 0, page, 96, 96, Point);
    EXPECT_FALSE(vide.placement.has_value());
    EXPECT_EQ(vide.message, "La zone source est invalide. Largeur: 0, Hauteur: 0");
    EXPECT_EQ(vide.icône, IcôneMessage::Exclamation);
    EXPECT_EQ(vide.titre, "");
    EXPECT_EQ(PlacementImage(-80.5f, 10, page, 96, 96, Virgule).message,
              "La zone source est invalide. Largeur: -80,5, Hauteur: 10");

    // 1000 twips is less than the two margins together, 1134, so no width is left for the picture.
    const PageImprimable petite{1000, 16320, 600, 600};
    const PageImprimable sansRésolution{11520, 16320, 0, 0};
    struct Cas {
        PageImprimable page;
        double ppp;
    };
    // A page too narrow, a page without resolution, a screen of 0 pixels an inch and a blank page
    // give the same critical message, while a bad area gets the exclamation and its numbers.
    for (const Cas& c : {Cas{petite, 96}, Cas{sansRésolution, 96}, Cas{page, 0}, Cas{PageImprimable{}, 96}}) {
        const RésultatPlacement r = PlacementImage(400, 300, c.page, c.ppp, c.ppp, Point);
        EXPECT_FALSE(r.placement.has_value());
        EXPECT_EQ(r.message, "Un problème d'impression est survenu.");
        EXPECT_EQ(r.icône, IcôneMessage::Critique);
        EXPECT_EQ(r.titre, "Calorvane");
    }
}
