// The sizes of the PDF viewer and of the video help, in twips.
#include "browser/DispositionFenetresAide.h"

#include <gtest/gtest.h>

TEST(DispositionLecteurPDF, UnÉcranDe11520TwipsDonneLaPageA4PresqueEntière)
{
    const PlacesLecteurPDF d = DispositionLecteurPDF(11520);
    EXPECT_EQ(d.Contrôle.Left, 0);
    EXPECT_EQ(d.Contrôle.Top, 0);
    EXPECT_EQ(d.Contrôle.Height, 10320);
    // (10 320 − 300) / (297 / 210) + 380 = 7 464.8…
    EXPECT_NEAR(d.Contrôle.Width, 7464.85, 0.01);
    EXPECT_EQ(d.Fenêtre.Left, 0);
    EXPECT_EQ(d.Fenêtre.Top, 0);
    EXPECT_EQ(d.Fenêtre.Height, 10920);
    EXPECT_NEAR(d.Fenêtre.Width, 7724.85, 0.01);
}

TEST(DispositionLecteurPDF, UnÉcranTropBasNeDonneAucuneTailleNégative)
{
    // 768 pixels: 11 520 twips, as above; 40 pixels leave nothing for the control.
    EXPECT_EQ(DispositionLecteurPDF(768 * 15).Contrôle.Height, 10320);
    const PlacesLecteurPDF d = DispositionLecteurPDF(600);
    EXPECT_EQ(d.Contrôle.Height, 0);
    EXPECT_NEAR(d.Contrôle.Width, -300 / (297.0 / 210.0) + 380, 1e-9);
    EXPECT_EQ(d.Fenêtre.Height, 600);
}

TEST(DispositionAideVidéo, LeLecteurPrendCeQueLaListeEtLeBoutonLaissent)
{
    const PlacesAideVidéo d = DispositionAideVidéo(4830, 9720);
    EXPECT_EQ(d.MP1, (PlaceTwips{0, 0, 4710, 7675}));
    EXPECT_EQ(d.ListView1, (PlaceTwips{0, 7725, 4710, 1095}));
    // The button covers the last 50 twips of the list.
    EXPECT_EQ(d.Command2, (PlaceTwips{0, 8770, 4710, 495}));
}

TEST(DispositionAideVidéo, UneFenêtreRéduiteGardeSaTailleMinimale)
{
    // Minimised: the window reports almost no size; no child gets a negative one.
    for (const auto& [l, h] : {std::pair{0.0, 0.0}, {100.0, 1500.0}, {2200.0, 2600.0}}) {
        const PlacesAideVidéo d = DispositionAideVidéo(l, h);
        EXPECT_EQ(d.MP1, (PlaceTwips{0, 0, 2080, 555})) << l << " × " << h;
        EXPECT_EQ(d.ListView1.Top, 605);
        EXPECT_EQ(d.Command2.Top, 1650);
    }
}
