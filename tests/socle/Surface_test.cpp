/*
 * Draws on `SurfaceEnregistrée`, which records each primitive instead of painting it, then
 * compares the recorded list with positions worked out by hand. A `Tracé` carries its points both
 * in scale units and in device pixels, so a test can check the conversion as well as the drawing.
 * The first tests cover scales, lines, circles and clearing; the `SurfaceTexte` fixture then fixes
 * a simple text metric so that widths, frames and turned corners have exact values. Scale,
 * colours, font and current position persist on a surface, so the order of calls within a test
 * matters.
 */
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Absolute tolerance, in whichever unit is compared: the conversions divide by 2.54 or 72 and
// seldom land on an exact double.
constexpr double Précision = 1e-9;

void ExpectPoint(const PointSurface& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, Précision);
    EXPECT_NEAR(p.y, y, Précision);
}

}  // namespace

TEST(Surface, CentimètresEtTwipsVersPixelsSelonLaRésolution)
{
    // `valeur` is a length in the units of `mode`, and `pixels` the same length on the device: 1.5
    // cm at 96 pixels per inch is 1.5 × 96 / 2.54, about 56.69 pixels.
    struct Cas { ModeÉchelle mode; double résolution; double valeur; double pixels; };
    const Cas cas[] = {
        {ModeÉchelle::Centimètres, 96, 2.54, 96},
        {ModeÉchelle::Centimètres, 96, 1.5, 1.5 * 96 / 2.54},   // supply line of the first cell
        {ModeÉchelle::Centimètres, 120, 2.0, 2.0 * 120 / 2.54},
        {ModeÉchelle::Centimètres, 600, 0.1, 0.1 * 600 / 2.54},
        {ModeÉchelle::Twips, 96, 1440, 96},
        {ModeÉchelle::Twips, 120, 1200, 100},                   // 12 twips a pixel
        {ModeÉchelle::Pixels, 300, 17, 17},
    };
    for (const Cas& c : cas) {
        SurfaceEnregistrée s(1000, 800, c.résolution, c.résolution);
        s.ScaleMode(c.mode);
        // The end point differs from the start on both axes, so swapped coordinates or swapped
        // ends would show.
        s.Line(c.valeur, c.valeur, 2 * c.valeur, 0, CouleurRouge);
        ASSERT_EQ(s.Tracés().size(), 1u);
        const Tracé& t = s.Tracés()[0];
        EXPECT_EQ(t.genre, GenreTracé::Trait);
        ExpectPoint(t.points[0], c.valeur, c.valeur);
        ExpectPoint(t.pixels[0], c.pixels, c.pixels);
        ExpectPoint(t.pixels[1], 2 * c.pixels, 0);
        EXPECT_NEAR(s.XDepuisPixels(c.pixels), c.valeur, Précision);
        // The whole width is 1000 pixels turned back into units: in the first case 1000 × 2.54 /
        // 96, about 26.46 cm.
        EXPECT_NEAR(s.ScaleWidth(), 1000 * c.valeur / c.pixels, Précision);
    }
}

TEST(Surface, UneÉchelleEnUnitésGardeSonUnitéAuRedimensionnement)
{
    SurfaceEnregistrée s(254, 100, 96, 96);
    s.ScaleMode(ModeÉchelle::Centimètres);
    s.Redimensionne(508, 100);
    // Twice the pixels give twice the centimetres, 508 × 2.54 / 96 or about 13.44, while one inch
    // still takes 96 pixels.
    EXPECT_NEAR(s.ScaleWidth(), 2 * 254 * 2.54 / 96, Précision);
    EXPECT_NEAR(s.XVersPixels(2.54), 96, Précision);
}

TEST(Surface, ÉchelleUtilisateur)
{
    // A chart scale with y upward: (0, 100) at the top-left corner, (200, 0) at the bottom-right.
    SurfaceEnregistrée s(400, 300);
    ASSERT_TRUE(s.Scale(0, 100, 200, 0));
    EXPECT_EQ(s.ScaleMode(), ModeÉchelle::Utilisateur);
    // The height is bottom minus top, 0 - 100, and its sign is what turns the y axis upward.
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -100);
    EXPECT_NEAR(s.XVersPixels(50), 100, Précision);
    // (25 - 100) × 300 / -100 = 225 pixels from the top.
    EXPECT_NEAR(s.YVersPixels(25), 225, Précision);
    EXPECT_NEAR(s.YDepuisPixels(225), 25, Précision);
    EXPECT_NEAR(s.HauteurVersPixels(10), 30, Précision);  // a length stays positive

    // Circles keep their shape: the radius is measured on the horizontal axis.
    s.Circle(100, 50, 10);
    // 400 pixels for 200 units make 2 pixels a unit across, hence 20; the vertical axis, at 3
    // pixels a unit, would have given 30.
    EXPECT_NEAR(s.Tracés().back().rayonPixels, 20, Précision);

    // The user scale stretches with the device.
    s.Redimensionne(800, 300);
    // Here the 200 units are kept and each grows to 4 pixels, the opposite of a scale in
    // centimetres, which keeps its unit and gains width.
    EXPECT_NEAR(s.XVersPixels(50), 200, Précision);

    // A flat scale is refused and changes nothing.
    const Résultat r = s.Scale(0, 0, 0, 10);
    // Left and right are both 0. The width and height read below are still those of the earlier
    // scale.
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "L'échelle du dessin ne peut pas avoir une largeur ou une hauteur nulle.");
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 200);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -100);
    EXPECT_EQ(s.ScaleWidth(0).message, "La largeur de l'échelle du dessin ne peut pas être nulle.");
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 200);
}

TEST(Surface, ScaleLeftPasseEnUnitésUtilisateurEnGardantLUnité)
{
    SurfaceEnregistrée s(400, 300, 96, 96);
    s.ScaleMode(ModeÉchelle::Centimètres);
    // Moving the left edge makes the scale a user one but keeps the centimetre: 1.54 lies 2.54 cm
    // from the new edge at -1, so 96 pixels.
    s.ScaleLeft(-1);
    EXPECT_EQ(s.ScaleMode(), ModeÉchelle::Utilisateur);
    EXPECT_NEAR(s.XVersPixels(-1), 0, Précision);
    EXPECT_NEAR(s.XVersPixels(1.54), 96, Précision);
    // Choosing a unit again drops the moved origin, so 1440 twips count from 0.
    s.ScaleMode(ModeÉchelle::Twips);
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), 0);
    EXPECT_NEAR(s.XVersPixels(1440), 96, Précision);
}

TEST(Surface, FormesDeLine)
{
    // An outlined box takes `FillColor` inside only when the fill style is Plein; a BoîtePleine is
    // filled with the line's own colour whatever the fill style; a plain line has no interior.
    struct Cas {
        FormeLigne forme;
        StyleRemplissage remplissage;
        GenreTracé genre;
        std::optional<Couleur> intérieur;
    };
    const Couleur gris = 14737632;
    const Couleur jaune = RGB(255, 255, 0);
    const Cas cas[] = {
        {FormeLigne::Trait, StyleRemplissage::Plein, GenreTracé::Trait, std::nullopt},
        {FormeLigne::Boîte, StyleRemplissage::Transparent, GenreTracé::Boîte, std::nullopt},
        {FormeLigne::Boîte, StyleRemplissage::Plein, GenreTracé::Boîte, jaune},
        {FormeLigne::BoîtePleine, StyleRemplissage::Transparent, GenreTracé::BoîtePleine, gris},
        {FormeLigne::BoîtePleine, StyleRemplissage::Plein, GenreTracé::BoîtePleine, gris},
    };
    for (const Cas& c : cas) {
        SurfaceEnregistrée s;
        s.ScaleMode(ModeÉchelle::Centimètres);
        s.FillColor(jaune);
        s.FillStyle(c.remplissage);
        s.Line(0, 0, 2, 2, gris, c.forme);
        ASSERT_EQ(s.Tracés().size(), 1u);
        const Tracé& t = s.Tracés()[0];
        EXPECT_EQ(t.genre, c.genre);
        EXPECT_EQ(t.couleur, gris);
        EXPECT_EQ(t.remplissage, c.intérieur);
        // The current position ends at the second point given, for boxes as for lines.
        EXPECT_DOUBLE_EQ(s.CurrentX(), 2);
        EXPECT_DOUBLE_EQ(s.CurrentY(), 2);
    }
}

TEST(Surface, LargeurEtStyleDuTrait)
{
    SurfaceEnregistrée s;
    s.ForeColor(CouleurBleue);
    s.DrawStyle(StyleTrait::Pointillés);
    s.Line(0, 0, 100, 0);
    s.DrawWidth(2);
    s.Line(0, 0, 100, 0);  // a wide line is solid
    // A width of 0 reads back as 1, not as the previous 2: it is raised to the minimum rather than
    // ignored.
    s.DrawWidth(0);
    ASSERT_EQ(s.Tracés().size(), 2u);
    EXPECT_EQ(s.Tracés()[0].couleur, CouleurBleue);
    EXPECT_EQ(s.Tracés()[0].largeur, 1);
    EXPECT_EQ(s.Tracés()[0].style, StyleTrait::Pointillés);
    EXPECT_EQ(s.Tracés()[1].largeur, 2);
    // The dotted style is still the one set on the surface; only the recorded line falls back to
    // solid because of its width.
    EXPECT_EQ(s.Tracés()[1].style, StyleTrait::Plein);
    EXPECT_EQ(s.DrawWidth(), 1);
}

TEST(Surface, CercleRempliSelonFillStyle)
{
    SurfaceEnregistrée s;
    s.FillColor(CouleurBleue);
    // `FillColor` alone fills nothing: the style must also be Plein, which it is not on a new
    // surface.
    s.Circle(1500, 3000, 95, CouleurRouge);
    s.FillStyle(StyleRemplissage::Plein);
    s.Circle(1500, 3000, 95, CouleurRouge);
    ASSERT_EQ(s.Tracés().size(), 2u);
    EXPECT_EQ(s.Tracés()[0].remplissage, std::nullopt);
    EXPECT_EQ(s.Tracés()[1].remplissage, CouleurBleue);
    // A new surface works in twips at 15 a pixel, so (1500, 3000) falls on pixel (100, 200).
    ExpectPoint(s.Tracés()[1].pixels[0], 100, 200);
    EXPECT_NEAR(s.Tracés()[1].rayonPixels, 95.0 / 15, Précision);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 1500);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 3000);
}

TEST(Surface, ClsEffaceAvecLaCouleurDeFondEtRevientÀLOrigine)
{
    SurfaceEnregistrée s;
    s.BackColor(CouleurSystèmeInfoFond);
    // Moved away from the origin first, as otherwise the return to (0, 0) would prove nothing.
    s.CurrentX(400);
    s.CurrentY(300);
    s.Cls();
    ASSERT_EQ(s.Tracés().size(), 1u);
    EXPECT_EQ(s.Tracés()[0].genre, GenreTracé::Effacement);
    EXPECT_EQ(s.Tracés()[0].couleur, CouleurSystèmeInfoFond);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 0);
}

TEST(SurfaceEnregistrée, DessinCourantSeulementAprèsUnEffacement)
{
    SurfaceEnregistrée s;
    s.Line(0, 0, 100, 100);
    s.Cls();
    EXPECT_EQ(s.Tracés().size(), 2u);  // every primitive, by default
    // From here a clearing discards what was recorded before it and stays as the first entry, so
    // the list holds only what is still visible.
    s.DepuisDernierEffacement(true);
    s.Line(0, 0, 200, 200);
    s.Cls();
    s.Line(0, 0, 300, 300);
    ASSERT_EQ(s.Tracés().size(), 2u);
    EXPECT_EQ(s.Tracés()[0].genre, GenreTracé::Effacement);
    EXPECT_EQ(s.Tracés()[1].points[1].x, 300);
}

TEST(Surface, HauteurDePoliceEnPixels)
{
    // Points × resolution / 72, rounded to the nearest pixel, halves to even.
    struct Cas { double points; double résolution; int pixels; };
    // 8 points at 96 give 10.67, so 11. The two halves are 2.5, which goes down to 2, and 3.5,
    // which goes up to 4. A size of 0 still gives 1 pixel.
    const Cas cas[] = {{8, 96, 11}, {8, 120, 13}, {9, 96, 12}, {1.875, 96, 2}, {2.625, 96, 4}, {0, 96, 1}};
    for (const Cas& c : cas) {
        SurfaceEnregistrée s(100, 100, c.résolution, c.résolution);
        Police p;
        p.taille = c.points;
        EXPECT_EQ(s.TaillePolicePixels(p), c.pixels) << c.points << " pt à " << c.résolution;
    }
}

// Metric of these tests: a character is half the font's pixel height wide, a line is that height.
// 12 points at 96 pixels per inch are 16 pixels: each character 8 pixels wide, a line 16 high.
class SurfaceTexte : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.MétriqueTexte(0.5, 1.0);
        s.ScaleMode(ModeÉchelle::Twips);  // 15 twips a pixel
        Police p;
        p.taille = 12;
        s.Font(p);
        s.ForeColor(CouleurBleue);
    }
    SurfaceEnregistrée s{800, 600, 96, 96};
};

TEST_F(SurfaceTexte, MesureEnUnitésDeLÉchelle)
{
    EXPECT_DOUBLE_EQ(s.TextWidth("Débit"), 5 * 8 * 15);  // "é" is one character
    EXPECT_DOUBLE_EQ(s.TextHeight("Débit"), 16 * 15);
    s.ScaleMode(ModeÉchelle::Centimètres);
    EXPECT_NEAR(s.TextWidth("Débit"), 40 * 2.54 / 96, Précision);
    Police petite;
    petite.taille = 6;  // 8 pixels
    EXPECT_NEAR(s.TextHeight("x", petite), 8 * 2.54 / 96, Précision);
}

TEST_F(SurfaceTexte, PrintPasseÀLaLigneEtPrintSuiteResteSurLaLigne)
{
    s.CurrentX(1800);
    s.CurrentY(500);
    s.Print("Calcul");
    ASSERT_EQ(s.Tracés().size(), 1u);
    const Tracé& t = s.Tracés()[0];
    EXPECT_EQ(t.genre, GenreTracé::Texte);
    EXPECT_EQ(t.texte, "Calcul");
    EXPECT_EQ(t.couleur, CouleurBleue);
    EXPECT_EQ(t.taillePolicePixels, 16);
    EXPECT_DOUBLE_EQ(t.angle, 0);
    ExpectPoint(t.points[0], 1800, 500);
    ExpectPoint(t.pixels[0], 120, 500.0 / 15);
    // `Print` returns to the left edge of the scale, not to the column where the text began, and
    // goes down one line: 16 pixels of 15 twips, or 240.
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_NEAR(s.CurrentY(), 500 + 240, Précision);

    s.CurrentX(1800);
    s.PrintSuite("Projet");
    s.PrintSuite(" - Page 2");
    // `PrintSuite` advances by the width of its text and keeps the line: 6 then 9 characters of
    // 120 twips lead from 1800 to 3600.
    EXPECT_NEAR(s.CurrentX(), 1800 + (6 + 9) * 8 * 15, Précision);
    EXPECT_NEAR(s.CurrentY(), 740, Précision);
    ExpectPoint(s.Tracés()[2].points[0], 1800 + 6 * 8 * 15, 740);
}

TEST_F(SurfaceTexte, PrintSurUneÉchelleMontanteDescendQuandMême)
{
    ASSERT_TRUE(s.Scale(0, 100, 800, 0));  // 8 pixels a unit across, 6 pixels a unit upward
    s.CurrentX(10);
    s.CurrentY(50);
    s.Print("ab");
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    // Going down the screen means a smaller y here: 600 pixels over 100 units are 6 a unit, so a
    // 16 pixel line takes 50 to about 47.33.
    EXPECT_NEAR(s.CurrentY(), 50 - 16.0 / 6, Précision);
}

TEST_F(SurfaceTexte, TexteÀ90DegrésAvecCadreTournéAvecLui)
{
    // "ABCD": 32 × 16 pixels; margins of 30 twips are 2 pixels. Anchor (1500, 3000) = pixel (100, 200).
    TexteIncliné texte;
    texte.texte = "ABCD";
    texte.x = 1500;
    texte.y = 3000;
    texte.angle = 90;
    texte.police.taille = 12;
    texte.police.gras = true;
    texte.couleur = CouleurRouge;
    texte.cadre = CadreTexte{CouleurSystèmeInfoFond, RGB(0, 0, 255), 30, 30};
    s.Écrit(texte);

    // The frame is recorded before the text, since its filled polygon would otherwise cover the
    // letters.
    ASSERT_EQ(s.Tracés().size(), 2u);
    const Tracé& cadre = s.Tracés()[0];
    EXPECT_EQ(cadre.genre, GenreTracé::Polygone);
    EXPECT_EQ(cadre.remplissage, CouleurSystèmeInfoFond);
    EXPECT_EQ(cadre.couleur, RGB(0, 0, 255));
    EXPECT_EQ(cadre.largeur, 1);
    ASSERT_EQ(cadre.pixels.size(), 4u);
    // Reading upward, the text's top edge is its left side on the screen: the unturned
    // top-left, top-right, bottom-right, bottom-left corners become bottom-left, top-left,
    // top-right, bottom-right.
    ExpectPoint(cadre.pixels[0], 98, 202);
    ExpectPoint(cadre.pixels[1], 98, 166);
    ExpectPoint(cadre.pixels[2], 118, 166);
    ExpectPoint(cadre.pixels[3], 118, 202);
    ExpectPoint(cadre.points[0], 1470, 3030);
    ExpectPoint(cadre.points[2], 1770, 2490);

    const Tracé& t = s.Tracés()[1];
    EXPECT_EQ(t.genre, GenreTracé::Texte);
    EXPECT_DOUBLE_EQ(t.angle, 90);
    EXPECT_TRUE(t.police.gras);
    EXPECT_EQ(t.couleur, CouleurRouge);
    ExpectPoint(t.pixels[0], 100, 200);

    // The position is left at the end of the text, 32 pixels up; font and colour are untouched.
    EXPECT_NEAR(s.CurrentX(), 1500, Précision);
    EXPECT_NEAR(s.CurrentY(), 3000 - 32 * 15, Précision);
    EXPECT_FALSE(s.Font().gras);
    EXPECT_EQ(s.ForeColor(), CouleurBleue);
}

TEST_F(SurfaceTexte, CoinsDuCadreSelonLAngle)
{
    TexteIncliné texte;
    texte.texte = "ABCD";  // 32 × 16 pixels
    texte.police.taille = 12;
    texte.x = 1500;  // pixel (100, 200)
    texte.y = 3000;
    texte.cadre = CadreTexte{CouleurBlanche, CouleurNoire, 0, 0};
    struct Cas { double angle; PointSurface coins[4]; };
    // Sine and cosine of 45°. The bottom-right corner (32, 16) turns to (32r + 16r, 16r - 32r),
    // that is (48r, -16r) from the anchor.
    const double r = std::sqrt(0.5);
    const Cas cas[] = {
        {0, {{100, 200}, {132, 200}, {132, 216}, {100, 216}}},
        {180, {{100, 200}, {68, 200}, {68, 184}, {100, 184}}},
        {-90, {{100, 200}, {100, 232}, {84, 232}, {84, 200}}},
        {45, {{100, 200}, {100 + 32 * r, 200 - 32 * r}, {100 + 48 * r, 200 - 16 * r}, {100 + 16 * r, 200 + 16 * r}}},
    };
    for (const Cas& c : cas) {
        texte.angle = c.angle;
        const std::vector<PointSurface> coins = s.CoinsCadre(texte);
        ASSERT_EQ(coins.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // `CoinsCadre` answers in scale units, so the expected pixels are multiplied by 15
            // twips.
            EXPECT_NEAR(coins[i].x, c.coins[i].x * 15, 1e-6) << c.angle << "° coin " << i;
            EXPECT_NEAR(coins[i].y, c.coins[i].y * 15, 1e-6) << c.angle << "° coin " << i;
        }
    }
}

TEST_F(SurfaceTexte, SansCadreSeulLeTexte)
{
    TexteIncliné texte;
    texte.texte = "DN 20";
    s.Écrit(texte);
    ASSERT_EQ(s.Tracés().size(), 1u);
    EXPECT_EQ(s.Tracés()[0].genre, GenreTracé::Texte);
    // The text brings its own default font: 11 pixels high, not the 16 of the font the fixture set
    // on the surface.
    EXPECT_EQ(s.Tracés()[0].police.nom, "Arial");
    EXPECT_EQ(s.Tracés()[0].taillePolicePixels, 11);
}
