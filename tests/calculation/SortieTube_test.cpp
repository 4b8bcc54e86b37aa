#include "calculation/SortieTube.h"

#include "calculation/LecturesCellule.h"
#include "editor/Pieces.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "shared/PerteChaleurTube.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A vertical pipe in a room at 20 °C, black steel 20x27 (line 03) on every tube, with its
// neighbours' cells empty.
struct Sortie : ::testing::Test {
    BancCalcul b;
    const CelluleDessin cellule{50, 50};
    GrilleDonnéesCellule& d() { return b.v().DonnéesCellule; }
    std::string Champ(CelluleDessin c, int n) { return LitChamp(d(), c.colonne, c.ligne, n); }
    void SetUp() override
    {
        b.v().SaisiesValides = true;
        b.v().Dessin.PoseDessin(cellule.colonne, cellule.ligne, Pièce::TubesVerticaux);
        EcritChamp(d(), cellule.colonne, cellule.ligne, TempératureLocal, "20");
        for (int k = 1; k <= 4; ++k) EcritChamp(d(), cellule.colonne, cellule.ligne, LigneTube(k), "03");
    }
    // TSortie on the cell, the origin test's result kept.
    double Lance(double débit, double longueur, const std::string& entrée, int kOut, bool& origine)
    {
        double perte = -1;
        origine = true;
        EXPECT_TRUE(TSortie(b.contexte, cellule.colonne, cellule.ligne, débit, longueur, entrée, kOut, CôtéOpposé(kOut),
                            perte, origine));
        return perte;
    }
    // The heat-loss routine alone on the same run.
    double Perte(double débit, double longueur, double entrée)
    {
        double sortie = entrée, perte = 0;
        EXPECT_TRUE(PerteChaleurTube(b.v(), b.contexte.sources,
                                     TubeChaleurCellule(d(), cellule.colonne, cellule.ligne, 1, débit, longueur, entrée),
                                     sortie, perte));
        return perte;
    }
};

}  // namespace

TEST_F(Sortie, UnTronçonSansLongueurGardeSaTempératureEtLaTransmet)
{
    bool origine = true;
    const double perte = Lance(100, 0, "55.000", 3, origine);
    EXPECT_EQ(perte, 0);
    EXPECT_FALSE(origine);
    EXPECT_EQ(Champ(cellule, DébitRetourTube(3)), "100");
    EXPECT_EQ(Champ(cellule, TempératureEntréeRetourTube(3)), "55.000");
    EXPECT_EQ(Champ(cellule, TempératureSortieRetourTube(3)), "55.000");
    EXPECT_EQ(SansBlancs(Champ(cellule, PerteChaleurRetourTube(3))), "") << "0 W s'écrit vide";
    const CelluleDessin dessous = CelluleDuCôté(cellule, CôtéBas);
    EXPECT_EQ(Champ(dessous, DébitRetourTube(1)), "100");
    EXPECT_EQ(Champ(dessous, TempératureEntréeRetourTube(1)), "55.000");
}

TEST_F(Sortie, TempératureDeSortieÀTroisDécimalesSansZéroDevantUnNombreInférieurÀUn)
{
    // Water at or below the room's temperature loses nothing over any length: the outlet shows the
    // inlet's value under the mask, the inlet text stays as the caller wrote it.
    const struct {
        std::string entrée;
        double longueur;
        std::string sortie;
    } cas[] = {{"54.8767", 0, "54.877"}, {"5.2", 2, "5.200"}, {"0.4", 2, ".400"}, {"70", 0, "70.000"}};
    for (const auto& c : cas) {
        bool origine = false;
        Lance(80, c.longueur, c.entrée, 2, origine);
        EXPECT_EQ(Champ(cellule, TempératureEntréeRetourTube(2)), c.entrée);
        EXPECT_EQ(Champ(cellule, TempératureSortieRetourTube(2)), c.sortie) << c.entrée;
        EXPECT_EQ(Champ(CelluleDuCôté(cellule, CôtéDroit), TempératureEntréeRetourTube(4)), c.sortie);
    }
}

TEST_F(Sortie, LaPerteEnWattsEntiersVideSousUnDemiWatt)
{
    bool origine = false;
    // A real run: the water cools and the whole watts are those of the routine, rounded.
    const double perte = Lance(100, 4, "70.000", 1, origine);
    EXPECT_EQ(perte, Perte(100, 4, 70));
    EXPECT_GT(perte, 20);
    EXPECT_EQ(Champ(cellule, PerteChaleurRetourTube(1)), std::to_string(std::lround(perte)));
    EXPECT_LT(LitNombre(Champ(cellule, TempératureSortieRetourTube(1))), 70);
    // A tenth of a metre of water barely warmer than the room.
    const double petite = Lance(100, 0.1, "20.5", 1, origine);
    EXPECT_GT(petite, 0);
    EXPECT_LT(petite, 0.5);
    EXPECT_EQ(SansBlancs(Champ(cellule, PerteChaleurRetourTube(1))), "");
}

TEST_F(Sortie, LOrigineNEstAtteinteQueParLeTube3JusteAuDessus)
{
    for (int kOut = 1; kOut <= 4; ++kOut) {
        const CelluleDessin voisin = CelluleDuCôté(cellule, kOut);
        b.v().Dessin.PoseDessin(voisin.colonne, voisin.ligne, Pièce::DeuxTubesVerticauxOrigine);
        bool origine = kOut != 3;
        Lance(240, 2, "60.000", kOut, origine);
        EXPECT_EQ(origine, kOut == 3) << kOut;
        // The origin next to the run receives the water in its tube facing it, whatever the side.
        const int kIn = CôtéOpposé(kOut);
        EXPECT_EQ(Champ(voisin, DébitRetourTube(kIn)), "240") << kOut;
        EXPECT_EQ(Champ(voisin, TempératureEntréeRetourTube(kIn)), Champ(cellule, TempératureSortieRetourTube(kOut)));
        b.v().Dessin.PoseDessin(voisin.colonne, voisin.ligne, Pièce::Aucune);
    }
}

TEST_F(Sortie, UneSérieIntrouvableArrêteLeCalculSansRienÉcrireEnSortie)
{
    EcritChamp(d(), cellule.colonne, cellule.ligne, CatégorieTube, "09");
    double perte = -1;
    bool origine = true;
    EXPECT_FALSE(TSortie(b.contexte, cellule.colonne, cellule.ligne, 100, 3, "60.000", 3, 1, perte, origine));
    EXPECT_EQ(SansBlancs(Champ(cellule, TempératureSortieRetourTube(3))), "");
    EXPECT_EQ(SansBlancs(Champ(CelluleDuCôté(cellule, CôtéBas), DébitRetourTube(1))), "");
}
