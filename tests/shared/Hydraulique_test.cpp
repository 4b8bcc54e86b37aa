/*
 * Checks pipe sizing and pressure loss from the small rules up to whole sections: flow regime,
 * friction, choice of fluid line, velocity rounding, then the automatic, imposed and named sizes
 * and the choice between them. Most tests fill a section, call one calculation with shared
 * variables, series sources and settings, and compare what it wrote back. The shared variables
 * carry the fluid table, the loaded pipe series, the supply temperature and the error flag from
 * one call to the next, so a test sets the flag to false before a call whose effect on it matters.
 * Three of the later tests look for results that leak from one call to another, by comparing a
 * section computed after others with the same section computed alone or outside a run.
 */
#include "shared/Hydraulique.h"

#include "shared/ChampsCellule.h"
#include "shared/FichiersTables.h"
#include "shared/PerteChaleurTube.h"
#include "shared/SuiteEssai.h"
#include "socle/EnregistrementAtomique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

// Reference values: tests/data/tubes/references.py, an independent calculation.

namespace {

// Settings in the "Maximale" mode: supply temperature, maximum loss per metre, maximum velocity.
RéglagesCalcul Réglages(std::string départ, std::string perteMaxi, std::string vitesseMaxi)
{
    RéglagesCalcul r;
    r.TempératureDépart() = std::move(départ);
    r.PerteChargeMaxi() = std::move(perteMaxi);
    r.VitesseMaxi() = std::move(vitesseMaxi);
    // True makes the sizing read the typed maximum velocity. With false the limit comes from the
    // flow, and the typed text serves only when the flow is 0.
    r.VitesseMaximale = true;
    return r;
}

// The series "Essai" (code "00"), water of 1 mm²/s and 1000 kg/m³, 500 kg/h.
struct Essai : ::testing::Test {
    SuiteEssai suite;
    // A snapshot of the list of series: a section's code is a position in it, "00" being the
    // first. A test that adds a series must take the sources again; one that only rewrites "Essai"
    // can keep them, since the name and its position stay.
    SourcesTables sources;
    RéglagesCalcul réglages = Réglages("70", "20", "0.5");
    SectionTube section;

    void SetUp() override
    {
        // The series has twelve sizes named "A" to "L", so line "03" is "C" and line "12" is the
        // last.
        suite.Série("Essai", OctetsSérie(TaillesEssai()));
        sources = suite.Sources();
        section.Débit = "500";
        section.Code = "00";
        // A roughness of 0 would be replaced by the default 0.0675 and written back into the
        // section, so a value is given here to keep the expected losses on 0.045.
        section.Rugosité = 0.045;
    }
    VariablesCommunes& V() { return *suite.variables; }

    // A section whose every output holds a value no computation gives.
    static SectionTube Marquée(std::string débit, std::string ligne = "99", std::string désignation = "?")
    {
        SectionTube s;
        s.Débit = std::move(débit);
        s.Code = "00";
        s.Ligne = std::move(ligne);
        s.Désignation = std::move(désignation);
        // -7 is the mark that ExpectInchangée looks for. The roughness below is an input, so it
        // gets a real value and is not among the fields checked.
        s.Diamètre = s.Contenance = s.Vitesse = s.PerteLinéaire = s.PressionDynamique = -7;
        s.Rugosité = 0.045;
        return s;
    }
    static void ExpectInchangée(const SectionTube& s, const SectionTube& avant)
    {
        // Only the two texts are compared with the earlier section; the numbers are compared with
        // the -7 written by Marquée. The check therefore fits only sections that started from
        // Marquée.
        EXPECT_EQ(s.Ligne, avant.Ligne);
        EXPECT_EQ(s.Désignation, avant.Désignation);
        EXPECT_EQ(s.Diamètre, -7);
        EXPECT_EQ(s.Contenance, -7);
        EXPECT_EQ(s.Vitesse, -7);
        EXPECT_EQ(s.PerteLinéaire, -7);
        EXPECT_EQ(s.PressionDynamique, -7);
    }
};

// Colebrook–White, 1/√λ = -2 log10(2.51 / (Re √λ) + (k/D) / 3.7), iterated until it no longer moves.
double Colebrook(double reynolds, double rugositéRelative)
{
    // The unknown is x = 1/√λ, which turns 2.51 / (Re √λ) into 2.51 x / Re and spares a root at
    // each step. The start of 8 stands for λ = 1/64, about 0.0156; the loop ends when a step moves
    // x by less than 1e-14 of itself, or after 1000 steps.
    double x = 8;
    for (int i = 0; i < 1000; ++i) {
        const double suivant = -2 * std::log10(2.51 * x / reynolds + rugositéRelative / 3.7);
        if (std::abs(suivant - x) < 1e-14 * std::abs(x)) break;
        x = suivant;
    }
    return 1 / (x * x);
}

}  // namespace

TEST(RégimeÉcoulement, BornesDe2001Et3000)
{
    // Both ends of the middle range belong to it: 2001 and 3000 are "Transitoire", 2000.999 and
    // 3000.001 are not. The labels are padded with blanks to eleven characters, and the comparison
    // is exact, so the trailing blanks count.
    const struct {
        double re;
        std::string_view régime;
    } cas[] = {{0, "Laminaire  "},     {2000.999, "Laminaire  "}, {2001, "Transitoire"},
               {2500, "Transitoire"},  {3000, "Transitoire"},     {3000.001, "Turbulent  "},
               {1e6, "Turbulent  "}};
    for (const auto& c : cas) EXPECT_EQ(RégimeÉcoulement(c.re), c.régime) << c.re;
}

TEST_F(Essai, PerteChargeLinéaireLaminaireEnDessousDe2001ColebrookÀ2001Et3000)
{
    const struct {
        double vitesse, attendu;  // in 1 mm, ν 1 mm²/s: Re = 1000 × V
    } cas[] = {{2.0009, 6526.9358}, {2.001, 18381.9690616565}, {3, 40013.5102830963}};
    V().TempératureDépart = 20;
    for (const auto& c : cas) {
        // The roughness must go back to 0 for each case, because the call writes the default into
        // it and the next case would otherwise start from 0.0675.
        double j = 0, k = 0;
        ASSERT_TRUE(PerteChargeLinéaire(V(), c.vitesse, 1, 1000, j, k));
        EXPECT_NEAR(j, c.attendu, 1e-9 * c.attendu) << c.vitesse;
        EXPECT_EQ(k, 0.0675);  // none given: the default roughness, in the caller's variable too
    }
}

TEST(LigneTableFluide, TempératureArrondieAuPair102LuComme101)
{
    // The expected lines agree with adding 1 to the temperature and then rounding halves to the
    // even number: 103.5 gives 104.5, so 104; -0.4 gives 0.6, so 1; -0.5 gives 0.5, so 0. A result
    // of 102 is read as 101, as for 101.5, which gives 102.5 and then 102. Outside 1 to 105 the
    // answer is 0, no line: 104.5 gives 105.5, so 106.
    const struct {
        double température;
        int ligne;
    } cas[] = {{0, 1},      {20, 21},    {-0.4, 1},  {-0.5, 0},   {-3, 0},      {100.4, 101}, {100.5, 101},
               {101, 101},  {101.5, 101}, {102, 103}, {103.5, 104}, {104.4, 105}, {104.5, 0},   {105, 0},
               {120, 0}};
    for (const auto& c : cas) EXPECT_EQ(LigneTableFluide(c.température), c.ligne) << c.température;
}

TEST_F(Essai, LeFluideÀ101Degrés104Virgule4EtAuDelà)
{
    // Line n holds a viscosity and a density of its own.
    for (int n = 1; n <= 110; ++n) V().TableFluide[static_cast<std::size_t>(n)] = LigneFluide(300 + n, 100000 - 10 * n);
    // The size is held at line "01", so between two calls only the fluid line can change the
    // results. The temperature is written into the fixture's own settings and stays there after
    // the call.
    const auto imposé = [&](const char* température) {
        réglages.TempératureDépart() = température;
        SectionTube s = section;
        s.Ligne = "01";
        V().ErreurCalcul = false;
        EXPECT_TRUE(PerteChargeTubeImposé(V(), sources, réglages, s)) << température;
        EXPECT_FALSE(V().ErreurCalcul);
        return s;
    };
    const auto même = [](const SectionTube& a, const SectionTube& b) {
        // The dynamic pressure is ρ V² / 20, so two neighbouring lines, whose densities differ,
        // are told apart even when their velocities round to the same two decimals.
        return a.Vitesse == b.Vitesse && a.PerteLinéaire == b.PerteLinéaire && a.PressionDynamique == b.PressionDynamique;
    };
    EXPECT_TRUE(même(imposé("101"), imposé("100")));
    EXPECT_FALSE(même(imposé("100"), imposé("99")));
    EXPECT_TRUE(même(imposé("104,4"), imposé("104")));
    EXPECT_FALSE(même(imposé("104"), imposé("103")));

    for (const char* horsTable : {"105", "-0.5", "-10"}) {
        réglages.TempératureDépart() = horsTable;
        // Line "01" exists in the series, so the fluid alone can make this section fail. The marks
        // then show that nothing was written before the failure.
        SectionTube s = Marquée("500", "01");
        V().ErreurCalcul = false;
        const Résultat r = PerteChargeTubeImposé(V(), sources, réglages, s);
        EXPECT_FALSE(r) << horsTable;
        EXPECT_TRUE(V().ErreurCalcul);
        ExpectInchangée(s, Marquée("500", "01"));
    }
    // The settings still hold "-10", the last temperature of the loop. The section has been given
    // no line, yet the message is about the fluid: the fluid is checked before the size.
    EXPECT_EQ(PerteChargeTubeImposé(V(), sources, réglages, section).message,
              "La table du fluide ne donne pas de valeurs pour -10 °C.");

    // With a roughness given, the default plays no part. The loss starts at -7 to show that a
    // failed call leaves the caller's variable alone.
    double j = -7, k = 0.045;
    V().TempératureDépart = 105;
    V().ErreurCalcul = false;
    EXPECT_FALSE(PerteChargeLinéaire(V(), 0.5, 20, 1000, j, k));
    EXPECT_TRUE(V().ErreurCalcul);
    EXPECT_EQ(j, -7);
}

TEST(VitesseMaxiOptimisée, LaLimiteCroîtAvecLeDébit)
{
    // The expected values vary as the inverse fourth power of the flow. From 1000 to 10000 kg/h
    // the limit is divided by 10⁴, from 6366 to 0.6366; from 1000 to 5000 it is divided by 625,
    // which gives 10.19; doubling 10000 divides it by 16, which gives 0.0398.
    EXPECT_NEAR(VitesseMaxiOptimisée(1000), 6366, 0.5);
    EXPECT_NEAR(VitesseMaxiOptimisée(5000), 10.19, 0.005);
    EXPECT_NEAR(VitesseMaxiOptimisée(10000), 0.6366, 0.00005);
    EXPECT_NEAR(VitesseMaxiOptimisée(20000), 0.0398, 0.00005);
}

TEST(VitesseTube, ArrondieÀDeuxDécimalesAuPair)
{
    // 1000 kg/m³ and 1 mm: the velocity is 0.3537 × Q before rounding, here exactly 0.125 and 0.135.
    EXPECT_EQ(0.3537 * (0.125 / 0.3537), 0.125);
    EXPECT_EQ(VitesseTube(0.125 / 0.3537, 1000, 1), 0.12);
    EXPECT_EQ(VitesseTube(0.135 / 0.3537, 1000, 1), 0.14);
    EXPECT_EQ(VitesseTube(500, 1000, 20), 0.44);    // 0.442125
    EXPECT_EQ(VitesseTube(500, 971.8, 21.6), 0.39);  // water at 80 °C in 20x27
}

TEST_F(Essai, DimensionnementDepuisUneTailleSousLaPremièreQuiRespecteLaVitesse)
{
    // Velocities of 500 kg/h: 16 mm 0.69 m/s, 20 mm 0.44 m/s; 20 mm is the first below 0.5 m/s.
    const struct {
        const char* perteMaxi;
        const char* ligne;
        const char* désignation;
        double diamètre, vitesse, perte;
    } cas[] = {{"50,99", "04", "D", 16, 0.69, 50.96683090298891},
               {"50,96", "05", "E", 20, 0.44, 16.957533003219492},
               {"20", "05", "E", 20, 0.44, 16.957533003219492}};
    for (const auto& c : cas) {
        réglages.PerteChargeMaxi() = c.perteMaxi;
        SectionTube s = section;
        ASSERT_TRUE(DimensionnementTube(V(), sources, réglages, s)) << c.perteMaxi;
        EXPECT_EQ(s.Ligne, c.ligne);
        EXPECT_EQ(s.Désignation, c.désignation);
        EXPECT_EQ(s.Diamètre, c.diamètre);
        EXPECT_EQ(s.Contenance, c.diamètre / 100);
        EXPECT_EQ(s.Vitesse, c.vitesse);
        EXPECT_NEAR(s.PerteLinéaire, c.perte, 1e-9 * c.perte);
        // The pressure uses the velocity already rounded to two decimals: at 0.44 m/s it is 1000 ×
        // 0.1936 / 20 = 9.68.
        EXPECT_NEAR(s.PressionDynamique, 1000 * c.vitesse * c.vitesse / 20, 1e-12);
        // The sizing itself copies the supply temperature from the text of the settings into the
        // shared variables, where the fluid lookup reads it.
        EXPECT_EQ(V().TempératureDépart, 70);
    }
}

TEST_F(Essai, NumérosDeLigneSurDeuxChiffres)
{
    // A maximum loss this high holds for each size, so the velocity limit alone decides the line.
    réglages.PerteChargeMaxi() = "1e9";
    // The limit just above the velocity of line n + 1: line n + 1 is the first to meet it, the
    // sizing steps back to line n. A limit above every velocity keeps line 1 (no step back).
    const std::vector<std::string> tailles = TaillesEssai();
    // Lines are numbered from 1 and the vector from 0, hence n - 1. The diameter is read from
    // field 5 of the size's text, as a number, and the velocity comes out rounded to two decimals.
    const auto vitesse = [&](int n) {
        return VitesseTube(500, 1000, LitNombre(ChampTube(tailles[static_cast<std::size_t>(n - 1)], 5)));
    };
    const char* attendus[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"};
    for (int n = 1; n <= 11; ++n) {
        réglages.VitesseMaxi() = FormatGénéral(vitesse(n + 1) + 0.001);
        SectionTube s = section;
        ASSERT_TRUE(DimensionnementTube(V(), sources, réglages, s));
        EXPECT_EQ(s.Ligne, attendus[n - 1]) << réglages.VitesseMaxi();
    }
    réglages.VitesseMaxi() = "100";
    SectionTube s = section;
    ASSERT_TRUE(DimensionnementTube(V(), sources, réglages, s));
    EXPECT_EQ(s.Ligne, "01");
    EXPECT_EQ(s.Désignation, "A");
}

TEST_F(Essai, QuandToutesLesTaillesDépassentJmaxLaDernièreAvecSaPropreJ)
{
    // Each size has a loss above 0, so the search runs to the end of the series. It succeeds there
    // with the last size instead of failing.
    réglages.PerteChargeMaxi() = "0";
    SectionTube s = section;
    ASSERT_TRUE(DimensionnementTube(V(), sources, réglages, s));
    EXPECT_EQ(s.Ligne, "12");
    EXPECT_EQ(s.Désignation, "L");
    SectionTube imposée = section;
    imposée.Ligne = "12";
    ASSERT_TRUE(PerteChargeTubeImposé(V(), sources, réglages, imposée));
    EXPECT_GT(s.PerteLinéaire, 0);
    EXPECT_EQ(s.PerteLinéaire, imposée.PerteLinéaire);
    EXPECT_EQ(s.Vitesse, imposée.Vitesse);
}

TEST_F(Essai, ModeOptimiséLaLimiteDuDébit)
{
    réglages.VitesseMaximale = false;
    réglages.VitesseMaxi() = "0.01";  // not read in this mode
    réglages.PerteChargeMaxi() = "1e9";
    // 10 000 kg/h: limit 0.6366 m/s; 80 mm gives 0.55 m/s, 65 mm 0.84 m/s: one size below, line 10.
    SectionTube s = section;
    s.Débit = "10000";
    ASSERT_TRUE(DimensionnementTube(V(), sources, réglages, s));
    EXPECT_EQ(s.Ligne, "10");
    // 1000 kg/h: the limit of 6366 m/s holds no size back.
    s.Débit = "1000";
    ASSERT_TRUE(DimensionnementTube(V(), sources, réglages, s));
    EXPECT_EQ(s.Ligne, "01");
    // A flow read as 0 takes the maximum velocity typed (the limit of the flow has no value at 0).
    s.Débit = "0";
    // At flow 0 the velocity is 0 in each size, so the first line already meets the limit and
    // there is no step back.
    réglages.VitesseMaxi() = "0,5";
    ASSERT_TRUE(DimensionnementTube(V(), sources, réglages, s));
    EXPECT_EQ(s.Ligne, "01");
    EXPECT_EQ(s.Vitesse, 0);
}

TEST_F(Essai, UneSectionImpossibleArrêteLeCalculEtLaisseLesRésultats)
{
    // A series file without sizes is a different case from a file that does not exist; the last
    // two rows below cover one each.
    suite.Série("Vide", OctetsSérie({}));
    sources = suite.Sources();  // "Essai" 00, "Vide" 01
    const fs::path tubes = suite.dossier.Chemin() / "Tubes";
    const auto dimensionne = [&](SectionTube& s) { return DimensionnementTube(V(), sources, réglages, s); };
    const auto imposé = [&](SectionTube& s) { return PerteChargeTubeImposé(V(), sources, réglages, s); };
    const auto nommé = [&](SectionTube& s) { return PerteChargeTubeNommé(V(), sources, réglages, s); };
    const struct {
        std::function<Résultat(SectionTube&)> calcul;
        SectionTube section;
        const char* vitesseMaxi;
        std::string message;
    } cas[] = {
        {dimensionne, Marquée("500"), "0.01", "Aucun diamètre de la série « Essai » ne respecte la vitesse maximale."},
        {imposé, Marquée("500", "13"), "0.5", "Le diamètre imposé (ligne 13) n'existe pas dans la série « Essai »."},
        {imposé, Marquée("500", "0"), "0.5", "Le diamètre imposé (ligne 0) n'existe pas dans la série « Essai »."},
        {imposé, Marquée("500", "  "), "0.5", "Le diamètre imposé n'existe pas dans la série « Essai »."},
        {nommé, Marquée("500", "01", "l"), "0.5", "Le diamètre « l » n'existe pas dans la série « Essai »."},
        {dimensionne, Marquée("500"), "0.5", "La série « Vide » ne contient aucun diamètre."},
        {dimensionne, Marquée("500"), "0.5", "Fichier introuvable : " + (tubes / "02").string()},
    };
    // The codes go with the rows above by position, so a row added or moved there needs the same
    // change here.
    const char* codes[] = {"00", "00", "00", "00", "00", "01", "02"};
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        SectionTube s = cas[i].section;
        s.Code = codes[i];
        réglages.VitesseMaxi() = cas[i].vitesseMaxi;
        V().ErreurCalcul = false;
        const Résultat r = cas[i].calcul(s);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, cas[i].message);
        EXPECT_TRUE(V().ErreurCalcul) << cas[i].message;
        // A failure must be all or nothing: the error flag and the message are set, while the
        // section keeps the results it came with.
        ExpectInchangée(s, cas[i].section);
    }
}

TEST_F(Essai, DébitBlancRienNEstCalculé)
{
    // The temperature is read before the blank flow stops the sizing, so the shared variables hold
    // 65.5 although nothing is computed.
    réglages.TempératureDépart() = "65,5";
    for (const char* blanc : {"", " ", "   "}) {
        SectionTube s = Marquée(blanc);
        ASSERT_TRUE(DimensionnementTube(V(), sources, réglages, s));
        ExpectInchangée(s, Marquée(blanc));
        EXPECT_EQ(V().TempératureDépart, 65.5);
    }
    // The imposed and named sizes stop only on exactly one blank; an empty flow computes as 0.
    SectionTube s = Marquée(" ", "03", "C");
    ASSERT_TRUE(PerteChargeTubeImposé(V(), sources, réglages, s));
    // The same section serves both calls: the first must leave its marks in place for the check
    // after the second to mean anything.
    ASSERT_TRUE(PerteChargeTubeNommé(V(), sources, réglages, s));
    ExpectInchangée(s, Marquée(" ", "03", "C"));
    s.Débit = "";
    ASSERT_TRUE(PerteChargeTubeNommé(V(), sources, réglages, s));
    // An empty flow still fills in the size, 14 mm for "C", and a velocity of 0 gives a loss of 0
    // without an error.
    EXPECT_EQ(s.Diamètre, 14);
    EXPECT_EQ(s.Vitesse, 0);
    EXPECT_EQ(s.PerteLinéaire, 0);
    EXPECT_EQ(s.Ligne, "03");
}

TEST_F(Essai, TailleNomméeLaPremièreDeCetteDésignation)
{
    suite.Série("Essai", OctetsSérie({LigneTaille("X", 10), LigneTaille("Y", 20), LigneTaille("Y", 30)}));
    SectionTube s = section;
    s.Désignation = "Y";
    // Line "01" is the size "X". The result of 20 mm shows that the name decides, and the line
    // text comes back as it was given.
    s.Ligne = "01";
    ASSERT_TRUE(PerteChargeTubeNommé(V(), sources, réglages, s));
    EXPECT_EQ(s.Diamètre, 20);
    EXPECT_EQ(s.Désignation, "Y");
    EXPECT_EQ(s.Ligne, "01");  // not used
}

// The sizing reads the sizes of the section's own series whatever series the table of the
// current series holds: loaded for another code just before (with its lines kept), with more
// lines, in a run and outside one.
TEST_F(Essai, LaTailleNomméeSeChercheDansLaSérieDuCodeQuelleQueSoitLaTableChargée)
{
    suite.Série("Essai", OctetsSérie({LigneTaille("X", 10), LigneTaille("Y", 20), LigneTaille("Z", 30)}));
    suite.Série("Autre", OctetsSérie({LigneTaille("A", 12), LigneTaille("B", 22), LigneTaille("C", 32), LigneTaille("D", 42),
                                      LigneTaille("Y", 52)}));
    sources = suite.Sources();
    // The codes used below depend on this order: "00" is "Autre" and "01" is "Essai", although
    // "Essai" was written first.
    ASSERT_EQ(sources.SériesTubes, (std::vector<std::string>{"Autre", "Essai"}));
    for (const bool enPasse : {false, true}) {
        // The run lasts as long as this object. Being declared inside the loop, it ends with each
        // turn, and it is left empty for the turn that works outside a run.
        std::optional<PasseSériesTubes> passe;
        if (enPasse) passe.emplace(V().SériesLues);
        for (const char* chargée : {"00", "01"}) {
            std::string code = chargée;
            ASSERT_TRUE(ChargementSérieTubes(V(), sources, code));
            SectionTube s = section;
            s.Code = "01";
            s.Désignation = "Y";
            ASSERT_TRUE(PerteChargeTubeNommé(V(), sources, réglages, s)) << chargée;
            EXPECT_EQ(s.Diamètre, 20) << chargée;
            s.Désignation = "D";
            const Résultat r = PerteChargeTubeNommé(V(), sources, réglages, s);
            EXPECT_FALSE(r) << chargée;
            EXPECT_EQ(r.message, "Le diamètre « D » n'existe pas dans la série « Essai ».") << chargée;
            s.Code = "00";
            s.Désignation = "D";
            ASSERT_TRUE(PerteChargeTubeNommé(V(), sources, réglages, s)) << chargée;
            EXPECT_EQ(s.Diamètre, 42) << chargée;
            // The automatic sizing of the other series, then the named size again.
            s.Code = "01";
            // The sizing writes the name of the size it chose into the section, so the name has to
            // be set again before the next named calculation.
            ASSERT_TRUE(DimensionnementTube(V(), sources, réglages, s)) << chargée;
            s.Désignation = "Z";
            ASSERT_TRUE(PerteChargeTubeNommé(V(), sources, réglages, s)) << chargée;
            EXPECT_EQ(s.Diamètre, 30) << chargée;
            // The loading for the report reads the lines of the series it is asked.
            code = chargée;
            ASSERT_TRUE(ChargementSérieTubes(V(), sources, code));
            // The table is counted from 1. After the calculations on both series, its first line
            // and its number of sizes must be those of the series just asked for: "A" and 5, or
            // "X" and 3.
            EXPECT_EQ(ChampTube(V().TableTubes[1], ChampDésignationTube), std::string(chargée) == "00" ? "A" : "X");
            EXPECT_EQ(V().NombreTubes, std::string(chargée) == "00" ? 5 : 3);
        }
    }
}

// The settings a sizing reads are those of its own call, whatever settings the sizing before it
// read: texts of the same number written otherwise give the same size, other numbers their own
// (supply temperature, loss and velocity limits, both velocity modes, automatic and imposed).
TEST_F(Essai, LesRéglagesDUneSectionSontCeuxDeSonAppelQuelsQueSoientLesRéglagesLusAvant)
{
    V().TableFluide[81] = LigneFluide(400, 97000);
    V().TableFluide[8] = LigneFluide(1400, 99990);
    struct Cas {
        const char *départ, *perteMaxi, *vitesseMaxi;
        bool maximale;
        const char* ligne;  // imposed line, or "" for the automatic sizing
    };
    // The pairs compared at the end of the test name these cases by position, so a new case
    // belongs at the end of the list.
    const Cas cas[] = {{"70", "20", "0.5", true, ""},    {"70,0", "20", "0.5", true, ""}, {" 70", "20", "0,5", true, ""},
                       {"70", "200", "0.5", true, ""},   {"70", "2", "0.5", true, ""},    {"70", "2,0", "0.5", true, ""},
                       {"70", "200", "1.5", true, ""},   {"70", "200", "0.5", false, ""},  {"80", "20", "0.5", true, ""},
                       {"7O", "20", "0.5", true, ""},    {"70", "20", "0.05", true, ""},  {"80", "20", "0.5", true, "03"},
                       {"70", "20", "0.5", true, "03"},  {"70", "20 ", "0.5", true, ""},  {"", "20", "0.5", true, ""}};
    const auto calcule = [&](const Cas& c) {
        RéglagesCalcul r = Réglages(c.départ, c.perteMaxi, c.vitesseMaxi);
        r.VitesseMaximale = c.maximale;
        SectionTube s = Marquée("500", c.ligne);
        // -1 is no supply temperature of these cases, so the temperature in the text returned can
        // only come from this call.
        V().TempératureDépart = -1;
        const Résultat résultat = *c.ligne ? PerteChargeTubeImposé(V(), sources, r, s) : DimensionnementTube(V(), sources, r, s);
        // The whole outcome goes into one text, failure message included, so that a single
        // comparison covers each output and a failing case can be compared like the others.
        return std::string(résultat ? "" : "échec " + résultat.message + " ") + FormatGénéral(V().TempératureDépart) + " " +
               s.Ligne + " " + s.Désignation + " " + FormatGénéral(s.Diamètre) + " " + FormatGénéral(s.Vitesse) + " " +
               FormatGénéral(s.PerteLinéaire) + " " + FormatGénéral(s.PressionDynamique);
    };
    // Shares no temperature, loss or velocity text with the cases. Computed just before each
    // reference, it keeps the reference from resting on settings left by the case before.
    const Cas autre = {"55", "9", "0.9", true, ""};
    std::vector<std::string> seuls;
    for (const Cas& c : cas) {
        calcule(autre);
        seuls.push_back(calcule(c));
    }
    // Runs each case after each case, itself included: 15 × 15 pairs, so that a setting kept
    // wrongly from the call before shows whichever of the settings it is.
    for (std::size_t i = 0; i < std::size(cas); ++i)
        for (std::size_t j = 0; j < std::size(cas); ++j) {
            calcule(cas[j]);
            EXPECT_EQ(calcule(cas[i]), seuls[i]) << "cas " << i << " après le cas " << j;
        }
    // The same numbers written otherwise, and numbers that give another size.
    for (const auto& [a, b] : {std::pair{0, 1}, {0, 2}, {4, 5}, {0, 13}}) EXPECT_EQ(seuls[a], seuls[b]) << a << " " << b;
    for (const auto& [a, b] : {std::pair{0, 3}, {0, 4}, {3, 6}, {3, 7}, {0, 8}, {0, 9}, {0, 10}, {11, 12}, {0, 14}})
        EXPECT_NE(seuls[a], seuls[b]) << a << " " << b;
}

// Within a run, a section sized again gives what it gives computed afresh outside a run: many
// flows (equal, near, zero, blank), roughnesses (given, 0, -0), two waters, both velocity modes,
// other limits, two series (one saved again between runs, one of another folder under the same
// name in a run of its own held at the same time), in turns and in several orders.
TEST(DimensionnementTube, UneSectionDéjàDimensionnéeDansLaPasseDonneCeQuElleDonneCalculée)
{
    // Both folders hold a series "Acier" under code "00", with different sizes. The neighbour has
    // no series for code "01"; those cases fail there, and the text of the failure is compared
    // like a result.
    SuiteEssai suite, voisine;
    suite.Série("Acier", OctetsSérie(TaillesEssai()));
    suite.Série("Cuivre", OctetsSérie({LigneTaille("c10", 10), LigneTaille("c13", 13), LigneTaille("c16", 16),
                                        LigneTaille("c20", 20), LigneTaille("c26", 26)}));
    voisine.Série("Acier", OctetsSérie({LigneTaille("v12", 12), LigneTaille("v18", 18), LigneTaille("v30", 30),
                                         LigneTaille("v60", 60)}));
    const SourcesTables sources = suite.Sources(), sourcesVoisines = voisine.Sources();
    const std::string eauFroide = LigneFluide(1300, 99970), eauChaude = LigneFluide(365, 97180);
    struct Cas {
        const char *code, *débit;
        double rugosité;
        const std::string* fluide;
        bool maximale;
        const char *perteMaxi, *vitesseMaxi;
    };
    // Two flows one apart in their last bit whose velocities round apart in a size of the series.
    std::string bas, haut;
    const double masseVolumique = 97180.0 / 100;
    for (const double d : {16.0, 20.0, 25.0}) {
        // Turns the velocity formula round to find the flow that gives 0.455, midway between 0.45
        // and 0.46; for 16 mm this is about 320.03 kg/h. The search starts 1e-13 below in relative
        // terms and climbs one representable number at a time until two neighbours round apart.
        // Seventeen digits are enough for the text to give back the same number, and the pair must
        // still differ after LitNombre has read it.
        double q = 0.455 * d * d * (masseVolumique / 1000) / 0.3537 * (1 - 1e-13);
        for (int k = 0; k < 4000 && bas.empty(); ++k, q = std::nextafter(q, 1e9)) {
            char a[40], b[40];
            std::snprintf(a, sizeof a, "%.17g", q);
            std::snprintf(b, sizeof b, "%.17g", std::nextafter(q, 1e9));
            if (LitNombre(a) != LitNombre(b) &&
                VitesseTube(LitNombre(a), masseVolumique, d) != VitesseTube(LitNombre(b), masseVolumique, d)) {
                bas = a;
                haut = b;
            }
        }
    }
    // Without such a pair the cases built from it would carry an empty flow and test nothing of
    // the kind.
    ASSERT_FALSE(bas.empty());
    std::vector<Cas> cas;
    // The order matters because the checks below use fixed positions. Nine flows, four roughnesses
    // and two modes make cases 0 to 71, eight per flow, so case 24 opens the flow "90". The next
    // loop adds seven cases for each of three flows, 72 to 92, and the last one adds 93 to 96.
    for (const char* débit : {"500", "500.0000000001", "499.9999999999", "90", "1800", "0", " ", "12345", "1e-3"})
        for (const double rugosité : {0.045, 0.0, -0.0, 0.2})
            for (const bool maximale : {true, false}) cas.push_back({"00", débit, rugosité, &eauChaude, maximale, "20", "0.5"});
    for (const char* débit : {"500", "240", "0"}) {
        cas.push_back({"01", débit, 0.045, &eauChaude, true, "20", "0.5"});
        cas.push_back({"01", débit, 0.0015, &eauChaude, true, "20", "0.5"});
        cas.push_back({"01", débit, 0.0015, &eauFroide, true, "20", "0.5"});
        cas.push_back({"00", débit, 0.045, &eauFroide, true, "20", "0.5"});
        cas.push_back({"00", débit, 0.045, &eauChaude, true, "2", "0.5"});
        cas.push_back({"00", débit, 0.045, &eauChaude, true, "20", "0.9"});
        cas.push_back({"00", débit, 0.045, &eauChaude, false, "20", "0.9"});
    }
    // The cases keep pointers to the characters of these two strings, which must therefore stay
    // alive and unchanged as long as the cases are used.
    for (const std::string* débit : {&bas, &haut})
        for (const bool maximale : {true, false}) cas.push_back({"00", débit->c_str(), 0.045, &eauChaude, maximale, "20", "0.5"});
    // Hexadecimal notation shows each bit of the number, and the sign of -0. A kept result that
    // differs from the computed one in its last bit is then seen.
    const auto exact = [](double x) {
        char t[40];
        std::snprintf(t, sizeof t, "%a", x);
        return std::string(t);
    };
    const auto calcule = [&exact](VariablesCommunes& v, const SourcesTables& s, const Cas& c) {
        v.TableFluide[71] = *c.fluide;
        RéglagesCalcul réglages = Réglages("70", c.perteMaxi, c.vitesseMaxi);
        réglages.VitesseMaximale = c.maximale;
        SectionTube section;
        section.Débit = c.débit;
        section.Code = c.code;
        section.Ligne = "77";
        section.Désignation = "?";
        section.Rugosité = c.rugosité;
        section.Diamètre = section.Contenance = section.Vitesse = section.PerteLinéaire = section.PressionDynamique = -7;
        const Résultat r = DimensionnementTube(v, s, réglages, section);
        // The temperature and the number of sizes loaded are part of the text: a section answered
        // from an earlier result must leave the shared variables as a full calculation would.
        return std::string(r ? "" : "échec " + r.message + " ") + section.Ligne + " " + section.Désignation + " " +
               exact(section.Diamètre) + " " + exact(section.Contenance) + " " + exact(section.Vitesse) + " " +
               exact(section.PerteLinéaire) + " " + exact(section.PressionDynamique) + " " + exact(section.Rugosité) + " " +
               exact(v.TempératureDépart) + " " + std::to_string(v.NombreTubes);
    };
    VariablesCommunes& v = *suite.variables;
    VariablesCommunes& vv = *voisine.variables;
    const fs::path fichierAcier = suite.dossier.Chemin() / "Tubes" / "Acier.txt";
    for (int tour = 0; tour < 2; ++tour) {
        std::vector<std::string> calculés, voisins;
        // The references are computed outside a run and taken again in each round, since the sizes
        // of "Acier" change between the rounds.
        for (const Cas& c : cas) calculés.push_back(calcule(v, sources, c));
        for (const Cas& c : cas) voisins.push_back(calcule(vv, sourcesVoisines, c));
        {
            PasseSériesTubes passe(v.SériesLues);
            for (int ordre = 0; ordre < 4; ++ordre)
                for (std::size_t k = 0; k < cas.size(); ++k) {
                    // Orders 0 and 3 go forwards and order 1 backwards. Order 2 jumps by 7, which
                    // still visits each of the 97 cases once because 7 and 97 have no common
                    // factor.
                    const std::size_t i = ordre == 1 ? cas.size() - 1 - k : ordre == 2 ? (k * 7) % cas.size() : k;
                    EXPECT_EQ(calcule(v, sources, cas[i]), calculés[i]) << "tour " << tour << " ordre " << ordre << " cas " << i;
                    if (ordre == 3 && k % 5 == 0) {
                        // The neighbour's run, held at the same time: its own series under the same name.
                        PasseSériesTubes passeVoisine(vv.SériesLues);
                        EXPECT_EQ(calcule(vv, sourcesVoisines, cas[i]), voisins[i]) << "voisine, cas " << i;
                    }
                }
        }
        // These differences give the comparisons above their worth: if the cases gave equal
        // results, a mix-up between them would go unnoticed.
        EXPECT_NE(calculés[0], voisins[0]);
        EXPECT_NE(calculés[0], calculés[24]) << "un autre débit";
        EXPECT_NE(calculés[0], calculés[72]) << "une autre série";
        EXPECT_NE(calculés[0], calculés[76]) << "une autre perte maximale";
        // The pair of close flows was searched for 16, 20 and 25 mm. The sizes saved for the
        // second round include none of these, so the two flows need not differ there.
        if (tour == 0) {
            EXPECT_NE(calculés[93], calculés[95]) << "deux débits voisins dont les vitesses s'arrondissent autrement";
        }
        // The steel series saved again with other sizes: the next run sizes with them.
        std::vector<std::string> autres;
        for (const double d : {11.0, 15.5, 19.0, 26.0, 33.5, 41.0}) autres.push_back(LigneTaille(FormatGénéral(d), d, 3.1, d / 70));
        // The file is replaced after the run above has closed, so the new sizes are first read in
        // the next round.
        ASSERT_TRUE(EnregistreAtomiquement(fichierAcier, OctetsSérie(autres)));
    }
}

TEST(RugositéTube, TableDesSériesEtDesAspects)
{
    VariablesCommunes v;
    EXPECT_EQ(RugositéTube(v.DonnéesCellule, 2, 2), std::nullopt);  // no record
    // The aspect raises the roughness within a category: 0.045 becomes 0.0675 and then 0.09 for
    // "01". For that category a blank aspect counts as "02". Codes are compared as two-character
    // texts, so "1" is not "01" and gives no value, like a blank code.
    const struct {
        const char* code;
        const char* aspect;
        std::optional<double> k;
    } cas[] = {{"00", "00", 0.15},    {"00", "01", 0.175},   {"00", "02", 0.2},     {"01", "00", 0.045},
               {"01", "01", 0.0675},  {"01", "02", 0.09},    {"01", " ", 0.09},     {"02", "00", 0.001},
               {"03", "01", 0.0015},  {"04", "02", 0.002},   {"05", "01", 0.0015},  {"06", "01", std::nullopt},
               {"07", "02", std::nullopt}, {"1", "01", std::nullopt}, {" ", "01", std::nullopt}};
    for (const auto& c : cas) {
        // The same record serves all the cases, so both fields are written each time and nothing
        // of the case before remains.
        EcritChamp(v.DonnéesCellule, 2, 2, CatégorieTube, c.code);
        EcritChamp(v.DonnéesCellule, 2, 2, AspectTube, c.aspect);
        EXPECT_EQ(RugositéTube(v.DonnéesCellule, 2, 2), c.k) << c.code << " " << c.aspect;
    }
}

TEST_F(Essai, ChoixCalculTubeSelonLeModeDuTube)
{
    réglages.PerteChargeMaxi() = "20";
    // The record of the cell holds a line and a mode for tube 2. The call receives the place of
    // the mode; with "01" it takes the line from the record, since the section itself has been
    // given none.
    EcritChamp(V().DonnéesCellule, 7, 3, LigneTube(2), "03");
    EcritChamp(V().DonnéesCellule, 7, 3, DiamètreImposé(2), "01");
    SectionTube s = section;
    ASSERT_TRUE(ChoixCalculTube(V(), sources, réglages, s, 7, 3, DiamètreImposé(2)));
    EXPECT_EQ(s.Ligne, "03");
    EXPECT_EQ(s.Désignation, "C");
    EXPECT_EQ(s.Diamètre, 14);

    // The record still holds line "03", but mode "00" sizes the tube and gives line "05". The
    // section is copied afresh because the call before filled it.
    EcritChamp(V().DonnéesCellule, 7, 3, DiamètreImposé(2), "00");
    s = section;
    ASSERT_TRUE(ChoixCalculTube(V(), sources, réglages, s, 7, 3, DiamètreImposé(2)));
    EXPECT_EQ(s.Ligne, "05");

    // Another mode is not an error: the call succeeds and computes nothing. "1" belongs here too,
    // since the text must be exactly "01".
    for (const char* autre : {" ", "02", "1"}) {
        EcritChamp(V().DonnéesCellule, 7, 3, DiamètreImposé(2), autre);
        s = Marquée("500");
        ASSERT_TRUE(ChoixCalculTube(V(), sources, réglages, s, 7, 3, DiamètreImposé(2)));
        ExpectInchangée(s, Marquée("500"));
    }
}

TEST(PerteChargeTube, EauÀ80DegrésDansUnAcierNoir20x27)
{
    const fs::path livrée = fs::path(CALORVANE_SOURCE_DIR) / "data" / "suite";
    auto v = std::make_unique<VariablesCommunes>();
    ASSERT_TRUE(ChargementFluide(*v, livrée, "Eau"));
    const SourcesTables sources{livrée, ListeSériesTubes(livrée)};
    const RéglagesCalcul réglages = Réglages("80", "15", "0.5");
    SectionTube s;
    s.Débit = "500";
    // The code is a position in the list of series found in the data folder, so a series added
    // there could shift it.
    s.Code = "01";
    s.Désignation = "20x27";
    ASSERT_TRUE(PerteChargeTubeNommé(*v, sources, réglages, s));
    EXPECT_EQ(s.Diamètre, 21.6);
    EXPECT_EQ(s.Vitesse, 0.39);
    EXPECT_EQ(s.Rugosité, 0.0675);
    // The first call, made without a roughness, left 0.0675 in the section. It must be replaced,
    // or the second call would take it as a value given by the caller.
    s.Rugosité = 0.045;
    ASSERT_TRUE(PerteChargeTubeNommé(*v, sources, réglages, s));
    // Worked out apart from the program by the rule (Re = V D 1000 / ν with the table's
    // ν 0.364 mm²/s at 80 °C, two fixed-point Colebrook steps and Aitken's extrapolation,
    // J = λ ρ V² / 2 / D / 10).
    EXPECT_NEAR(s.PerteLinéaire, 10.018808006152844, 1e-9);
    EXPECT_EQ(Format(s.PerteLinéaire, "##0.00"), "10.02");
    EXPECT_EQ(Format(s.PressionDynamique, "##0.00"), "7.39");  // 971.8 × 0.39² / 20 = 7.3905
}

TEST(CoefficientFrottement, ÀMoinsDe1PourCentDeColebrookWhiteRésolu)
{
    double écartMaxi = 0;
    for (int i = 0; i <= 60; ++i) {
        // The points are evenly spaced on a logarithmic scale: 250 is 10⁶ / 4000, so i = 0 gives
        // 4000 and i = 60 gives 10⁶. With 41 relative roughnesses for each, this makes 2501
        // comparisons.
        const double reynolds = 4000 * std::pow(250.0, i / 60.0);  // 4000 to 10⁶
        for (int j = 0; j <= 40; ++j) {
            const double rugositéRelative = std::pow(10.0, -6 + 4 * j / 40.0);  // 10⁻⁶ to 10⁻²
            const double écart = std::abs(CoefficientFrottement(reynolds, rugositéRelative) /
                                              Colebrook(reynolds, rugositéRelative) - 1);
            EXPECT_LT(écart, 0.01) << "Re " << reynolds << ", k/D " << rugositéRelative;
            écartMaxi = std::max(écartMaxi, écart);
        }
    }
    // Puts the largest gap found into the test report, where it can be read even when each point
    // passes.
    RecordProperty("EcartMaxi", FormatGénéral(écartMaxi));
}

// The sizes' numbers come read with their series, and the fluid of a line is kept while its text
// stays: a run of sections over two series (one with decimal commas), another fluid line at the
// same temperature, and a series rewritten between two runs, each section against the same one
// computed alone on fresh state.
TEST(DimensionnementTube, LesTaillesEtLeFluideSontCeuxChargésÀChaqueSection)
{
    SuiteEssai suite;
    std::vector<std::string> virgules;
    for (const double d : {13.6, 17.3, 21.7, 27.9, 36.6}) {
        std::string ligne = LigneTaille("V" + FormatGénéral(d), d, 2.3, d / 90);
        // The point is replaced in the whole line, name included: the size named from 21.7 becomes
        // "V21,7", the name used by the named case below.
        std::replace(ligne.begin(), ligne.end(), '.', ',');
        virgules.push_back(ligne);
    }
    suite.Série("Acier", OctetsSérie(TaillesEssai()));
    suite.Série("Cuivre", OctetsSérie(virgules));
    const SourcesTables sources = suite.Sources();
    // The codes of the cases rest on this order: "00" is "Acier" and "01" is "Cuivre".
    ASSERT_EQ(sources.SériesTubes, (std::vector<std::string>{"Acier", "Cuivre"}));
    const fs::path fichierAcier = suite.dossier.Chemin() / "Tubes" / "Acier.txt";
    const std::string eauFroide = LigneFluide(1300, 99970), eauChaude = LigneFluide(365, 97180);

    enum class Mode { Auto, Imposé, Nommé, Chaleur };
    struct Cas {
        const char* code;
        const char* débit;
        Mode mode;
        const char* ligne;
        const char* désignation;
        const std::string* fluide;
    };
    // What a section gives: its outputs, or the heat of a pipe, as text to compare whole.
    const auto calcule = [&](VariablesCommunes& v, const Cas& c) {
        v.SaisiesValides = true;
        v.TableFluide[71] = *c.fluide;
        RéglagesCalcul réglages = Réglages("70", "15", "0.9");
        SectionTube s;
        s.Débit = c.débit;
        s.Code = c.code;
        s.Ligne = c.ligne;
        s.Désignation = c.désignation;
        Résultat r = Résultat::Succès();
        if (c.mode == Mode::Auto) r = DimensionnementTube(v, sources, réglages, s);
        if (c.mode == Mode::Imposé) r = PerteChargeTubeImposé(v, sources, réglages, s);
        if (c.mode == Mode::Nommé) r = PerteChargeTubeNommé(v, sources, réglages, s);
        // The heat calculation reads the same series by another path. It takes the line as an
        // integer where the section takes a text, and it returns its two numbers in place of the
        // section's outputs.
        if (c.mode == Mode::Chaleur) {
            TubeChaleur t;
            t.Code = c.code;
            t.Débit = LitNombre(c.débit);
            t.Longueur = 3.4;
            t.TempératureEntrée = 70;
            t.TempératureAmbiante = 18;
            t.Emplacement = "00";
            t.Ligne = static_cast<int>(LitNombre(c.ligne));
            double sortie = 0, chaleur = 0;
            r = PerteChaleurTube(v, sources, t, sortie, chaleur);
            return std::string(r ? "" : "échec ") + FormatGénéral(sortie) + " " + FormatGénéral(chaleur);
        }
        return std::string(r ? "" : "échec ") + s.Ligne + " " + s.Désignation + " " + FormatGénéral(s.Diamètre) + " " +
               FormatGénéral(s.Contenance) + " " + FormatGénéral(s.Vitesse) + " " + FormatGénéral(s.PerteLinéaire) + " " +
               FormatGénéral(s.PressionDynamique);
    };
    // Only the variables are fresh. The sources are still those of the first folder, so the
    // reference reads the same files and follows the series when it is saved again.
    const auto seul = [&](const Cas& c) {
        SuiteEssai frais;
        return calcule(*frais.variables, c);
    };
    // The series mostly alternate, so the table loaded for one case is rarely the right one for
    // the next. The first and third cases differ only by the water.
    const Cas cas[] = {{"00", "500", Mode::Auto, "", "", &eauChaude},
                       {"01", "500", Mode::Auto, "", "", &eauChaude},
                       {"00", "500", Mode::Auto, "", "", &eauFroide},
                       {"01", "90", Mode::Imposé, "03", "", &eauFroide},
                       {"00", "90", Mode::Imposé, "03", "", &eauFroide},
                       {"01", "240", Mode::Nommé, "", "V21,7", &eauChaude},
                       {"00", "240", Mode::Nommé, "", "F", &eauChaude},
                       {"01", "240", Mode::Chaleur, "04", "", &eauChaude},
                       {"00", "240", Mode::Chaleur, "04", "", &eauChaude},
                       {"01", "1800", Mode::Auto, "", "", &eauFroide}};
    VariablesCommunes& v = *suite.variables;
    for (int tour = 0; tour < 2; ++tour) {
        {
            PasseSériesTubes passe(v.SériesLues);
            for (const Cas& c : cas) EXPECT_EQ(calcule(v, c), seul(c)) << "tour " << tour << " série " << c.code << " débit " << c.débit;
            // The fresh state reads the same kept fluid: the two waters must still give two sizes.
            for (const Cas& c : {cas[0], cas[1]}) {
                Cas froide = c;
                // The temperature stays at 70 °C and only the text of the line changes, so a fluid
                // kept by temperature alone would give the earlier result again.
                froide.fluide = &eauFroide;
                EXPECT_NE(calcule(v, c), calcule(v, froide)) << "série " << c.code;
                EXPECT_EQ(calcule(v, froide), seul(froide)) << "série " << c.code;
            }
        }
        for (const Cas& c : cas) EXPECT_EQ(calcule(v, c), seul(c)) << "hors passe, série " << c.code << " débit " << c.débit;
        // The steel series saved again with other sizes: the next run sizes with them.
        std::vector<std::string> autres;
        for (const double d : {11.0, 15.5, 19.0, 26.0, 33.5, 41.0}) autres.push_back(LigneTaille(FormatGénéral(d), d, 3.1, d / 70));
        // In the second round "Acier" has six sizes with other names. Lines "03" and "04" still
        // exist but "F" does not, so that case fails both in the sequence and alone, and the two
        // failures must match.
        ASSERT_TRUE(EnregistreAtomiquement(fichierAcier, OctetsSérie(autres)));
    }
}
