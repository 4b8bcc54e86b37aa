// The video help's list: its items, its header and the tick that hands a video to the player.
#include "browser/AideVideo.h"

#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Stands in for the player: it keeps the paths it is handed in call order and opens nothing, so a
// test can check which videos were started, how often and in what order.
struct LecteurÉcouté : LecteurMedia {
    std::vector<fs::path> joués;
    void Joue(const fs::path& fichier) override { joués.push_back(fichier); }
};

// The three properties of an item that a tick can change. The defaulted comparison lets a whole
// list be checked in one expectation, which also catches a change on the item that was not ticked.
struct Apparence {
    bool coché;
    std::optional<Couleur> couleur;
    bool gras;
    bool operator==(const Apparence&) const = default;
};
// Copies the values out, so the result is a snapshot and does not follow later ticks.
std::vector<Apparence> Apparences(const ÉtatAideVidéo& é)
{
    std::vector<Apparence> a;
    for (const ÉlémentVidéo& v : é.Éléments()) a.push_back({v.Coché, v.CouleurTexte, v.Gras});
    return a;
}

}  // namespace

// Sheet 3 has its folder one level deeper, under Hydravex. Numbers outside the range, below as
// well as above, give no folder rather than a made-up path.
TEST(AideVidéo, LesDossiersDesQuatreFeuilles)
{
    EXPECT_EQ(DossierVidéosFeuille(0), "Vidéos de présentation/Feuille 0");
    EXPECT_EQ(DossierVidéosFeuille(2), "Vidéos de présentation/Feuille 2");
    EXPECT_EQ(DossierVidéosFeuille(3), "Vidéos de présentation/Hydravex/Feuille 3");
    EXPECT_EQ(DossierVidéosFeuille(4), std::nullopt);
    EXPECT_EQ(DossierVidéosFeuille(-1), std::nullopt);
}

// The folders are spelled here in another case than DossierVidéosFeuille gives, and are still
// found. b.wmv is created first yet listed second. The hidden file and the subfolder take no
// number, so the keys run Clé1, Clé2 without a gap.
TEST(AideVidéo, UnÉlémentParFichierOrdinaireAvecSaClé)
{
    DossierTemporaire suite;
    suite.Fichier("vidéos de PRÉSENTATION/feuille 0/b.wmv", "x");
    suite.Fichier("vidéos de PRÉSENTATION/feuille 0/a.mp4", "x");
    suite.Fichier("vidéos de PRÉSENTATION/feuille 0/.cachée.avi", "x");
    fs::create_directories(suite.Chemin() / "vidéos de PRÉSENTATION/feuille 0/Sous-dossier");
    ÉtatAideVidéo état;
    état.Charge(suite.Chemin(), 0);
    ASSERT_EQ(état.Éléments().size(), 2u);
    EXPECT_EQ(état.Éléments()[0].Index, 1);
    EXPECT_EQ(état.Éléments()[0].Clé, "Clé1");
    EXPECT_EQ(état.Éléments()[0].Texte, "a.mp4");
    EXPECT_EQ(état.Éléments()[1].Clé, "Clé2");
    EXPECT_EQ(état.Éléments()[1].Texte, "b.wmv");
    EXPECT_EQ(état.EnTête(), "Sélectionner puis lancer la vidéo à visionner");
    // Nothing ticked before the engineer ticks.
    for (const Apparence& a : Apparences(état)) EXPECT_EQ(a, (Apparence{false, std::nullopt, false}));
}

// Four ways to have nothing to show: no folder for sheet 0, an empty one for sheet 1, a hidden
// file alone for sheet 2, and sheet 7, for which nothing was made. The header must then be absent,
// not an empty text.
TEST(AideVidéo, SansFichierNiDossierRienNestListéNiTitré)
{
    DossierTemporaire suite;
    fs::create_directories(suite.Chemin() / "Vidéos de présentation" / "Feuille 1");
    suite.Fichier("Vidéos de présentation/Feuille 2/.seule-cachée", "x");
    for (int feuille : {0, 1, 2, 7}) {
        ÉtatAideVidéo état;
        état.Charge(suite.Chemin(), feuille);
        EXPECT_TRUE(état.Éléments().empty()) << feuille;
        EXPECT_EQ(état.EnTête(), std::nullopt) << feuille;
    }
}

// ItemCheck takes the item's Index, which starts at 1, while the vector of items starts at 0:
// ItemCheck(2) ticks b.wmv, the element at position 1.
TEST(AideVidéo, LaDernièreCocheSeuleResteCochéeEnBleuEtGras)
{
    DossierTemporaire suite;
    suite.Fichier("Vidéos de présentation/Feuille 0/a.mp4", "x");
    suite.Fichier("Vidéos de présentation/Feuille 0/b.wmv", "x");
    ÉtatAideVidéo état;
    état.Charge(suite.Chemin(), 0);
    LecteurÉcouté lecteur;
    const fs::path dossier = suite.Chemin() / "Vidéos de présentation" / "Feuille 0";

    ASSERT_TRUE(état.ItemCheck(2, lecteur));
    // Item 1 was never ticked, yet its colour goes from none to RGB(1, 0, 0): a tick restyles the
    // other items too, not just the one it lands on.
    EXPECT_EQ(Apparences(état), (std::vector<Apparence>{{false, RGB(1, 0, 0), false}, {true, RGB(0, 0, 255), true}}));
    ASSERT_TRUE(état.ItemCheck(1, lecteur));
    EXPECT_EQ(Apparences(état), (std::vector<Apparence>{{true, RGB(0, 0, 255), true}, {false, RGB(1, 0, 0), false}}));
    EXPECT_EQ(lecteur.joués, (std::vector<fs::path>{dossier / "b.wmv", dossier / "a.mp4"}));

    // Clearing the tick of a.mp4 ticks it again and plays it again.
    ASSERT_TRUE(état.ItemCheck(1, lecteur));
    EXPECT_EQ(Apparences(état), (std::vector<Apparence>{{true, RGB(0, 0, 255), true}, {false, RGB(1, 0, 0), false}}));
    EXPECT_EQ(lecteur.joués.size(), 3u);
    EXPECT_EQ(lecteur.joués.back(), dossier / "a.mp4");

    // No such item: nothing changes, nothing plays.
    EXPECT_FALSE(état.ItemCheck(3, lecteur));
    // With two items, 3 is one past the end and 0 is just below the first Index; both bounds must
    // be refused before the player is reached.
    EXPECT_FALSE(état.ItemCheck(0, lecteur));
    EXPECT_EQ(lecteur.joués.size(), 3u);
}
