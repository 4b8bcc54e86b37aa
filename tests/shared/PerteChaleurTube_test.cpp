/*
 * Checks the outlet temperature and the heat lost by a pipe, worked out by walking along it in
 * steps of 10 cm. The fixture writes a series of one size, lists it as a source and marks the
 * inputs as valid; the tests then alter a few fields of a base pipe and compare the outcome with
 * reference numbers or with an equivalent pipe. Further tests cover the cases where nothing is
 * lost, nothing is calculated or the series cannot be found. The last one deals only with the text
 * shown for a location.
 */
#include "shared/PerteChaleurTube.h"

#include "shared/ChampsCellule.h"
#include "shared/SuiteEssai.h"

#include <gtest/gtest.h>

// Reference values: tests/data/tubes/references.py, an independent calculation.

namespace {

// A 15x21 steel pipe (16 mm inside, 2.65 mm wall, 50 W/m.K), 100 kg/h of water at 70 °C in a room
// at 20 °C.
struct Chaleur : ::testing::Test {
    SuiteEssai suite;
    SourcesTables sources;
    TubeChaleur tube{"00", 100, 1.0, 70, 20, "00", 0, 0, 1};

    void SetUp() override
    {
        Série(50);
        suite.variables->SaisiesValides = true;
    }
    void Série(double conductivité)
    {
        // The file comes before the listing, since the sources name the series files present when
        // they are built. Calling this again replaces the series under the same name.
        suite.Série("Acier", OctetsSérie({LigneTaille("15x21", 16, 2.65)}, conductivité));
        sources = suite.Sources();
    }
    // Outlet temperature and heat, from -1 and -1 before the call.
    std::pair<double, double> Calcule(const TubeChaleur& t)
    {
        // The value -1 shows whether the outputs were written at all: a calculation that is
        // skipped still returns success and leaves both at -1.
        double sortie = -1, chaleur = -1;
        EXPECT_TRUE(PerteChaleurTube(*suite.variables, sources, t, sortie, chaleur));
        return {sortie, chaleur};
    }
    TubeChaleur Avec(std::string emplacement, double épaisseur = 0, double conductivité = 0) const
    {
        TubeChaleur t = tube;
        t.Emplacement = std::move(emplacement);
        t.EpaisseurIsolant = épaisseur;
        t.ConductivitéIsolant = conductivité;
        return t;
    }
};

}  // namespace

TEST_F(Chaleur, SurchargesDEmplacementManchonEtIsolant)
{
    // The two outputs agree with each other: for "00", 100 kg/h cooled by 70 − 69.85257 = 0.14743
    // K give 100 × 0.14743 / 0.86 = 17.143 W.
    const struct {
        TubeChaleur tube;
        double sortie, chaleur;
    } cas[] = {
        {Avec("00"), 69.85256658230887, 17.14342066175951},
        {Avec("01"), 68.44170505514256, 181.1970866113282},     // + 50 W/m²K outside
        {Avec("02"), 68.72028790103708, 148.80373243754622},    // + 40 W/m²K in a duct
        {Avec("03", 0.05, 0.03), 69.9054452553896, 10.994737745393667},  // sleeve 10 mm, 0.041 W/m.K
        {Avec("00", 0.02, 0.04), 69.9244302743433, 8.787177401944062},   // 20 mm of insulation
    };
    for (const auto& c : cas) {
        const auto [sortie, chaleur] = Calcule(c.tube);
        EXPECT_NEAR(sortie, c.sortie, 1e-11) << c.tube.Emplacement;
        EXPECT_NEAR(chaleur, c.chaleur, 1e-9 * c.chaleur) << c.tube.Emplacement;
    }
    // The sleeve replaces whatever insulation the cell gives; an unknown location adds nothing.
    EXPECT_EQ(Calcule(Avec("03", 0.05, 0.03)), Calcule(Avec("00", 0.01, 0.041)));
    EXPECT_EQ(Calcule(Avec("03")), Calcule(Avec("00", 0.01, 0.041)));
    EXPECT_EQ(Calcule(Avec("07")), Calcule(Avec("00")));
    // Here the location is matched as text: "1" is not "01" and adds nothing, while PositionTube
    // reads its field as a number.
    EXPECT_EQ(Calcule(Avec("1")), Calcule(Avec("00")));
}

TEST_F(Chaleur, UnTubeNuConduitParSaParoiAvecLaConductivitéDeLaSérie)
{
    const auto nu = Calcule(Avec("00"));
    const auto isolé = Calcule(Avec("00", 0.02, 0.04));
    // Both results at 50 W/m.K must be taken before the series is rewritten. With 15, the bare
    // pipe loses less heat, but the insulated one gives exactly the same figures: its calculation
    // does not use the wall's conductivity.
    Série(15);
    EXPECT_LT(Calcule(Avec("00")).second, nu.second);
    EXPECT_EQ(Calcule(Avec("00", 0.02, 0.04)), isolé);
    // e × λi = 0 is a bare pipe, whichever of the two is 0.
    EXPECT_EQ(Calcule(Avec("00", 0.02, 0)), Calcule(Avec("00")));
    EXPECT_EQ(Calcule(Avec("00", 0, 0.04)), Calcule(Avec("00")));
}

TEST(NombrePasTube, LesPasEntiersDe10Centimètres)
{
    // Lengths such as 0.3, 0.7 and 2.9 are here because their division by 0.1 falls just below the
    // whole number in binary (2.9999999999999996 for 0.3), and plain truncation would lose a step.
    // 0.0999 must still give none.
    const struct {
        double longueur;
        std::int64_t pas;
    } cas[] = {{0.05, 0}, {0.0999, 0}, {0.1, 1}, {0.3, 3}, {0.7, 7}, {1.0, 10}, {1.05, 10}, {2.0, 20},
               {2.9, 29}, {12.3, 123}, {0, 0}, {-1, 0}};
    for (const auto& c : cas) EXPECT_EQ(NombrePasTube(c.longueur), c.pas) << c.longueur;
}

TEST_F(Chaleur, LaMarcheComptePasÀPas)
{
    tube.Longueur = 2.0;  // twenty steps
    auto [sortie, chaleur] = Calcule(tube);
    EXPECT_NEAR(sortie, 69.70567547634647, 1e-11);
    // Slightly less than twice the heat of one metre (2 × 17.143 = 34.287), because the water
    // enters the second metre already cooler.
    EXPECT_NEAR(chaleur, 34.2237818201805, 1e-9);

    tube.Longueur = 1.05;  // the last 5 cm are not counted
    EXPECT_EQ(Calcule(tube), Calcule(Avec("00")));
    tube.Longueur = 0.05;  // no step
    // A length too short for one step still writes the outputs, inlet temperature and zero heat,
    // unlike a length of 0, which leaves them untouched.
    EXPECT_EQ(Calcule(tube), std::make_pair(70.0, 0.0));
}

TEST_F(Chaleur, LaMarcheArrêtéeÀLAmbianceGardeLaChaleurDesPasFaits)
{
    // 0.01 kg/h: the first step takes the water below the room's temperature, the second stops.
    tube.Débit = 0.01;
    const auto [sortie, chaleur] = Calcule(tube);
    EXPECT_EQ(sortie, 20);
    EXPECT_NEAR(chaleur, 1.7171881108555203, 1e-12);
}

TEST_F(Chaleur, EauÀOuSousLaTempératureAmbianteOuTailleAbsente)
{
    const struct {
        double entrée, ambiante;
        int ligne;
    } cas[] = {{20, 20, 1}, {15, 20, 1}, {-5, 20, 1}, {70, 20, 0}, {70, 20, 2}, {70, 20, -1}};
    for (const auto& c : cas) {
        TubeChaleur t = tube;
        t.TempératureEntrée = c.entrée;
        t.TempératureAmbiante = c.ambiante;
        t.Ligne = c.ligne;
        EXPECT_EQ(Calcule(t), std::make_pair(c.entrée, 0.0)) << c.entrée << " °C, ligne " << c.ligne;
    }
    EXPECT_FALSE(suite.variables->ErreurCalcul);
}

TEST_F(Chaleur, RienNEstCalculéSansSaisiesValidéesNiDébitNiLongueur)
{
    TubeChaleur sansDébit = tube, sansLongueur = tube;
    sansDébit.Débit = 0;
    sansLongueur.Longueur = 0;
    for (const TubeChaleur& t : {sansDébit, sansLongueur}) EXPECT_EQ(Calcule(t), std::make_pair(-1.0, -1.0));
    suite.variables->SaisiesValides = false;
    EXPECT_EQ(Calcule(tube), std::make_pair(-1.0, -1.0));
}

TEST_F(Chaleur, UneSérieIntrouvableArrêteLeCalcul)
{
    TubeChaleur t = tube;
    // Entry 4 of a list of one series: there is no name to build a path from, so the message shows
    // the code itself.
    t.Code = "04";
    double sortie = -1, chaleur = -1;
    const Résultat r = PerteChaleurTube(*suite.variables, sources, t, sortie, chaleur);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Fichier introuvable : " + (suite.dossier.Chemin() / "Tubes" / "04").string());
    EXPECT_TRUE(suite.variables->ErreurCalcul);
    EXPECT_EQ(sortie, -1);
    EXPECT_EQ(chaleur, -1);
}

TEST(PositionTube, TexteDeLEmplacement)
{
    VariablesCommunes v;
    EXPECT_EQ(PositionTube(v.DonnéesCellule, 4, 4), "Intérieure");  // no record: an empty field reads 0
    // The code is read as a number that must be exactly 0 to 3: "3.0" is the sleeve, "1.5" and
    // "04" give no text, and a blank reads as 0.
    const struct {
        const char* code;
        const char* texte;
    } cas[] = {{"00", "Intérieure"}, {"01", "Extérieure"}, {"02", "Caniveau"}, {"03", "Fourreau"},
               {"3.0", "Fourreau"},  {"04", ""},           {"1.5", ""},        {" ", "Intérieure"}};
    for (const auto& c : cas) {
        EcritChamp(v.DonnéesCellule, 4, 4, EmplacementTube, c.code);
        EXPECT_EQ(PositionTube(v.DonnéesCellule, 4, 4), c.texte) << c.code;
    }
}
