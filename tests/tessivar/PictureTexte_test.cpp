/*
 * Draws text on a recording surface and reads back the recorded strokes, so font, angle, colour
 * and position are checked without a screen. Each test builds its own surface, sets its state,
 * calls ÉcrireTextePicture, then inspects Tracés() or the surface's current position and font.
 */
#include "tessivar/PictureTexte.h"

#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

namespace {

StylePolice Style(std::int16_t taille, std::int16_t angle = 0)
{
    StylePolice s;
    s.Taille = taille;
    s.Angle = angle;
    // Bold and italic are on but underline is left alone, so the rotation test can tell the flags
    // apart.
    s.Gras = true;
    s.Italique = true;
    s.NomPolice = "Arial";
    return s;
}

TEST(ÉcrireTextePicture, HauteurDesCaractèresSelonLÉcran)
{
    struct Cas {
        double résolution;  // pixels an inch: 96 is 15 twips a pixel, 120 is 12
        std::int16_t taille;
        int pixels;
    };
    // Pixels are points * resolution / 72, rounded: 8 pt at 96 gives 10.67, so 11; at 120 it gives
    // 13.33, so 13.
    const Cas cas[] = {{96, 8, 11}, {120, 8, 13}, {96, 10, 13}, {96, 12, 16}, {96, 6, 8}};
    for (const Cas& c : cas) {
        SurfaceEnregistrée s(200, 200, c.résolution, c.résolution);
        s.ScaleMode(ModeÉchelle::Pixels);  // whatever the picture's own scale
        ÉcrireTextePicture(s, "a", Style(c.taille));
        ASSERT_EQ(s.Tracés().size(), 1u);
        EXPECT_EQ(s.Tracés()[0].taillePolicePixels, c.pixels) << c.taille << " pt à " << c.résolution;
    }
}

TEST(ÉcrireTextePicture, À90DegrésLeTexteMonteDepuisLaPosition)
{
    SurfaceEnregistrée s;
    s.CurrentX(30);
    s.CurrentY(5000);
    s.ForeColor(CouleurRouge);
    ÉcrireTextePicture(s, "Titre", Style(8, 90));
    const Tracé& t = s.Tracés().at(0);
    EXPECT_EQ(t.genre, GenreTracé::Texte);
    EXPECT_EQ(t.points[0].x, 30);
    EXPECT_EQ(t.points[0].y, 5000);
    EXPECT_EQ(t.angle, 90);
    EXPECT_EQ(t.couleur, CouleurRouge);
    EXPECT_TRUE(t.police.gras);
    EXPECT_TRUE(t.police.italique);
    EXPECT_FALSE(t.police.souligné);
    // The text ends above its start: it reads upward.
    EXPECT_LT(s.CurrentY(), 5000);
    EXPECT_NEAR(s.CurrentX(), 30, 1e-9);
}

TEST(ÉcrireTextePicture, NomDePoliceCoupéÀ31Caractères)
{
    SurfaceEnregistrée s;
    StylePolice style = Style(8);
    style.NomPolice = std::string(31, 'x');
    ÉcrireTextePicture(s, "a", style);
    EXPECT_EQ(s.Tracés().back().police.nom, std::string(31, 'x'));
    style.NomPolice = "Ééééééééééééééééééééééééééééééééééé";  // 35 characters, two bytes each
    ÉcrireTextePicture(s, "a", style);
    EXPECT_EQ(s.Tracés().back().police.nom, "Éééééééééééééééééééééééééééééé" "é");
    // The limit counts characters, not bytes: 31 two-byte letters make 62 bytes, while a cut at 31
    // bytes would split a letter.
    EXPECT_EQ(s.Tracés().back().police.nom.size(), 62u);
}

TEST(ÉcrireTextePicture, LaPoliceDuDessinResteLaSienne)
{
    SurfaceEnregistrée s;
    Police propre;
    propre.nom = "Courier New";
    propre.taille = 12;
    s.Font(propre);
    ÉcrireTextePicture(s, "", Style(8));
    ÉcrireTextePicture(s, "texte", Style(20, 45));
    EXPECT_EQ(s.Font(), propre);
    // Printing afterwards proves that the restored font is the one really drawn with, not just the
    // one Font() reports.
    s.Print("suite");
    EXPECT_EQ(s.Tracés().back().police, propre);
}

}  // namespace
