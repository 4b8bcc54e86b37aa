#include "browser/CourbeRegulation.h"

#include "radiators/FeuilleRadiateurs.h"
#include "shared/FichierCatalogue.h"
#include "shared/VariablesCommunes.h"
#include "socle/DossierTemporaire.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// A radiator of the sheet, as its column shows it.
struct Colonne {
    std::string ta = "20", pertes = "1 500", apports = "0", to = "60", t = "45", débit = "84";
    std::string marque = "Essai", série = "Panneau", modèle = "12 - 450";
};

struct Courbe : ::testing::Test {
    DossierTemporaire dossier;
    Grille feuille;
    ParamètresRégulation p;

    // The catalogue "Essai-Panneau" with models (type, exponent).
    void Catalogue(const std::vector<std::pair<std::string, std::string>>& modèles, const std::string& série = "Panneau")
    {
        std::vector<std::string> champs = {"Essai", série, "0.05", "0.1", "50", "01/01/2026"};
        for (const auto& [type, n] : modèles) {
            std::vector<std::string> m(18);
            m[0] = type;
            m[3] = "80";
            m[4] = n;
            champs.insert(champs.end(), m.begin(), m.end());
        }
        std::filesystem::create_directories(dossier.Chemin() / "Calidrome");
        ASSERT_TRUE(EnregistreFichierCatalogue(dossier.Chemin() / "Calidrome" / ("Essai-" + série + ".rad"), champs));
    }
    void SetUp() override { Catalogue({{"450", "1.30"}, {"600", "1.25"}, {"Fort", "6"}}); }

    void Feuille(const std::vector<Colonne>& colonnes)
    {
        feuille = Grille();
        feuille.SetCols(ColonnesFeuille);
        FeuilleConstruction(feuille, static_cast<int>(colonnes.size()), 0, 0);
        for (std::size_t k = 0; k < colonnes.size(); ++k) {
            const PlaceRadiateur place = PlaceDuRadiateur(static_cast<int>(k));
            const Colonne& c = colonnes[k];
            const auto écrit = [&](int décalage, const std::string& texte) {
                feuille.SetTextMatrix(place.ligneBase + décalage, place.colonne, texte);
            };
            écrit(DécalageTa, c.ta);
            écrit(DécalagePertes, c.pertes);
            écrit(DécalageApports, c.apports);
            écrit(DécalageTo, c.to);
            écrit(DécalageT, c.t);
            écrit(DécalageDébit, c.débit);
            écrit(DécalageRadiateur, c.marque);
            écrit(DécalageType, c.série);
            écrit(DécalageModèle, c.modèle);
        }
    }
    RésultatCourbe Calcule()
    {
        ExposantsCatalogues exposants(dossier.Chemin());
        return CourbeRégulation(feuille, p, exposants);
    }
    static std::string Deux(double x) { return Format(x, "0.00"); }
};

}  // namespace

TEST(ParamètresRégulation, TextesInitiauxLectureEtActivation)
{
    ParamètresRégulation p;
    const std::vector<std::string> initiaux = {"-11", "0", "18", "15", "60", "45", "80", "50"};
    for (int i = 0; i < NombreParamètresRégulation; ++i) EXPECT_EQ(p.Textes[static_cast<std::size_t>(i)], initiaux[static_cast<std::size_t>(i)]);
    EXPECT_DOUBLE_EQ(p.Valeur(ParamètreTe), -11);
    for (const auto& [texte, valeur] : std::vector<std::pair<std::string, double>>{
             {"60,5", 60.5}, {"60.5", 60.5}, {"abc", 0}, {"", 0}, {" 65", 65}}) {
        p.Textes[ParamètreTo] = texte;
        EXPECT_DOUBLE_EQ(p.Valeur(ParamètreTo), valeur) << texte;
    }
    EXPECT_EQ(BoîtesParamètresRégulation[0].infobulle, "Températute extérieure, base de calcul des déperditions");
    EXPECT_EQ(BoîtesParamètresRégulation[4].légende, "Température de départ d'eau pour Te, To (°C)  : ");
    for (const int i : {1, 4, 5}) EXPECT_FALSE(BoîtesParamètresRégulation[static_cast<std::size_t>(i)].saisie) << i;

    // Each activation: the settings' supply text, the return temperature at the origin ("0"
    // before any calculation), the highest room temperature of the sheet; the typed texts of
    // boxes 4 and 5 are replaced, the others kept.
    VariablesCommunes v;
    v.Réglages.TempératureDépart() = "65,5";
    p.Textes[ParamètreT] = "typé";
    p.Textes[ParamètreTs] = "16";
    ActiveParamètresRégulation(p, v);
    EXPECT_EQ(p.Textes[ParamètreTo], "65,5");
    EXPECT_EQ(p.Textes[ParamètreT], "0");
    EXPECT_EQ(p.Textes[ParamètreTa], "0");
    EXPECT_EQ(p.Textes[ParamètreTs], "16");
    v.TempératureRetourRéseau = 47;
    v.TempératureAmbianteCourbe = "22";
    ActiveParamètresRégulation(p, v);
    EXPECT_EQ(p.Textes[ParamètreT], "47");
    EXPECT_EQ(p.Textes[ParamètreTa], "22");
}

TEST_F(Courbe, UnRadiateurLesTempératuresEtLaLégende)
{
    Feuille({Colonne{}});
    const RésultatCourbe r = Calcule();
    ASSERT_EQ(r.issue, IssueCourbe::Calculée);
    ASSERT_EQ(r.points.size(), 30u);
    const std::map<int, std::pair<std::string, std::string>> attendus = {
        {-11, {"60.00", "45.00"}}, {0, {"46.37", "37.06"}}, {10, {"32.63", "28.50"}}, {18, {"18.00", "18.00"}}};
    for (const auto& [tex, eau] : attendus) {
        const PointCourbe& pt = r.points[static_cast<std::size_t>(tex + 11)];
        EXPECT_DOUBLE_EQ(pt.Tex, tex);
        EXPECT_EQ(Deux(pt.Départ), eau.first) << tex;
        EXPECT_EQ(Deux(pt.Retour), eau.second) << tex;
    }
    EXPECT_NEAR(r.SommeRelance, 2667.3, 0.05);
    const std::vector<std::string> légende = {
        "Température ambiante de référence : 20°C", "Température de soutien : 15°C",
        "Puissance des radiateurs : 1.5 kW",         "Puissance maxi de relance : 2.7 kW",
        "Puissance retenue de relance : 1.3 kW",     "Exposant radiateur (m), maxi : 1.30",
        "Exposant radiateur (m), mini : 1.30",       "Température maxi de chaudière : 80°C",
        "Pente de régulation : 1.38"};
    for (std::size_t i = 0; i < légende.size(); ++i) EXPECT_EQ(r.légende[i].value_or("(absente)"), légende[i]);
}

TEST_F(Courbe, LaRelanceDeDeuxRadiateursEstLaSommeDeChacun)
{
    Colonne a, b;
    b.ta = "18";
    b.pertes = "2 400";
    b.apports = "200";
    b.to = "70";
    b.t = "52";
    b.débit = "110";
    b.modèle = "8 - 600";
    double seuls = 0;
    for (const Colonne& c : {a, b}) {
        Feuille({c});
        seuls += Calcule().SommeRelance;
    }
    Feuille({a, b});
    const RésultatCourbe r = Calcule();
    EXPECT_NEAR(r.SommeRelance, seuls, 1e-6);
    EXPECT_DOUBLE_EQ(r.SommeP, 1500 + 2200);
    EXPECT_DOUBLE_EQ(r.Retenue, r.SommeRelance / 2);
    EXPECT_EQ(r.légende[5], "Exposant radiateur (m), maxi : 1.30");
    EXPECT_EQ(r.légende[6], "Exposant radiateur (m), mini : 1.25");
}

TEST_F(Courbe, CasDesExposantsEtDeLaRéférence)
{
    // Exponents of 5 and above leave the smallest at 5.
    Colonne fort;
    fort.modèle = "10 - Fort";
    Feuille({fort});
    RésultatCourbe r = Calcule();
    ASSERT_EQ(r.issue, IssueCourbe::Calculée);
    EXPECT_EQ(r.légende[6], "Exposant radiateur (m), mini : 5.00");
    EXPECT_EQ(r.légende[5], "Exposant radiateur (m), maxi : 6.00");

    // Of two equal exponents the first is the reference: a second one that could not serve as
    // reference (its supply below the room temperature) changes nothing...
    Colonne froid;
    froid.to = "15";
    Feuille({Colonne{}, froid});
    EXPECT_EQ(Calcule().issue, IssueCourbe::Calculée);
    // ... while first, it is the reference and nothing can be computed.
    Feuille({froid, Colonne{}});
    EXPECT_EQ(Calcule().issue, IssueCourbe::Erreur);

    // A reference returning below the highest room temperature is taken 0.1 °C above it.
    Colonne bas;
    bas.t = "18";
    Feuille({bas});
    r = Calcule();
    EXPECT_EQ(r.issue, IssueCourbe::Calculée);
    EXPECT_EQ(Deux(r.points.front().Départ), "60.00");

    // A model missing from its catalogue: exponent 0, the smallest, its boost power its own heat.
    Colonne absent;
    absent.modèle = "3 - 999";
    absent.pertes = "700";
    Feuille({Colonne{}, absent});
    r = Calcule();
    EXPECT_EQ(r.légende[6], "Exposant radiateur (m), mini : .00");
    Feuille({Colonne{}});
    EXPECT_NEAR(r.SommeRelance, Calcule().SommeRelance + 700, 1e-6);
}

TEST_F(Courbe, LectureDesCasesEtDesBoîtes)
{
    Colonne c;
    c.pertes = "1\xC2\xA0" "250";
    c.modèle = "450";  // no "-": the model from its second character, so "50", not in the catalogue
    Colonne d;
    d.débit = "0";  // a flow of 0 computes a boost all the same
    Feuille({c, d});
    RésultatCourbe r = Calcule();
    ASSERT_EQ(r.issue, IssueCourbe::Calculée);
    EXPECT_DOUBLE_EQ(r.SommeP, 1250 + 1500);
    EXPECT_EQ(r.légende[6], "Exposant radiateur (m), mini : .00");
    EXPECT_TRUE(std::isfinite(r.SommeRelance));

    Feuille({Colonne{}});
    p.Textes[ParamètreTo] = "60,5";
    r = Calcule();
    EXPECT_EQ(Deux(r.points.front().Départ), "60.50");
    EXPECT_EQ(r.légende[8], "Pente de régulation : 1.40");
}

TEST_F(Courbe, FeuillesSansRadiateurEtColonnesIncomplètes)
{
    Feuille({});
    EXPECT_EQ(Calcule().issue, IssueCourbe::SansRadiateur);
    Colonne sansSérie;
    sansSérie.série = "  ";
    Colonne sansModèle;
    sansModèle.modèle = "\xC2\xA0";
    Feuille({sansSérie, sansModèle});
    const RésultatCourbe r = Calcule();
    EXPECT_EQ(r.issue, IssueCourbe::SansRadiateur);
    EXPECT_TRUE(r.points.empty());
    for (const auto& ligne : r.légende) EXPECT_FALSE(ligne);
}

TEST_F(Courbe, LesErreurs)
{
    // A missing catalogue.
    Colonne autre;
    autre.série = "Absent";
    Feuille({Colonne{}, autre});
    EXPECT_EQ(Calcule().issue, IssueCourbe::Erreur);
    // A brand that would lead out of the folder reads as a missing catalogue.
    autre.série = "Panneau";
    autre.marque = "..";
    Feuille({autre});
    EXPECT_EQ(Calcule().issue, IssueCourbe::Erreur);
    // More than 1 000 radiators.
    Feuille(std::vector<Colonne>(1000));
    EXPECT_EQ(Calcule().issue, IssueCourbe::Calculée);
    Feuille(std::vector<Colonne>(1001));
    EXPECT_EQ(Calcule().issue, IssueCourbe::Erreur);
    // No span: axes only, no error.
    Feuille({Colonne{}});
    for (const char* taNch : {"-11", "-20", "2000"}) {
        p.Textes[ParamètreTaNch] = taNch;
        EXPECT_EQ(Calcule().issue, IssueCourbe::SansÉtendue) << taNch;
    }
    p.Textes[ParamètreTaNch] = "18";
    // T ≤ Tref in the boxes: the design mean difference cannot be computed.
    p.Textes[ParamètreT] = "20";
    EXPECT_EQ(Calcule().issue, IssueCourbe::Erreur);
}

TEST_F(Courbe, UnCatalogueEstLuUneFoisParTracé)
{
    ExposantsCatalogues exposants(dossier.Chemin());
    EXPECT_EQ(exposants.Exposant("Essai", "Panneau", "450"), 1.30);
    std::filesystem::remove(dossier.Chemin() / "Calidrome" / "Essai-Panneau.rad");
    EXPECT_EQ(exposants.Exposant("Essai", "Panneau", "600"), 1.25) << "déjà lu";
    EXPECT_EQ(exposants.Exposant("Essai", "Panneau", "999"), 0.0);
    EXPECT_FALSE(ExposantsCatalogues(dossier.Chemin()).Exposant("Essai", "Panneau", "450")) << "un nouveau tracé relit";
}

// Temperatures no heating system has are refused by the dialog, by the first box out of bounds,
// with a French message naming the box, its value and the bounds; the share of the boost is not a
// temperature, and a text that is not a number counts as 0, as the curve reads it.
TEST(ParamètresRégulation, LesTempératuresHorsLimitesSontRefusées)
{
    struct Cas {
        int boîte;
        std::string texte;
        std::optional<int> refusée;
    };
    for (const Cas& c : std::vector<Cas>{{ParamètreTom, "1E9", ParamètreTom},
                                          {ParamètreTe, "-1E8", ParamètreTe},
                                          {ParamètreTe, "-60", std::nullopt},
                                          {ParamètreTaNch, "60,5", ParamètreTaNch},
                                          {ParamètreTs, "-61", ParamètreTs},
                                          {ParamètreTo, "150", std::nullopt},
                                          {ParamètreT, "-0.5", ParamètreT},
                                          {ParamètreTom, "150.1", ParamètreTom},
                                          {ParamètreTom, "", std::nullopt},
                                          {ParamètreTom, "abc", std::nullopt},
                                          {ParamètreTa, "1E300", ParamètreTa},
                                          {ParamètrePr, "1E9", std::nullopt}}) {
        ParamètresRégulation p;
        p.Textes[static_cast<std::size_t>(c.boîte)] = c.texte;
        const std::optional<ParamètreRefusé> refus = ParamètreHorsLimites(p);
        ASSERT_EQ(refus.has_value(), c.refusée.has_value()) << c.texte;
        if (!refus) continue;
        EXPECT_EQ(refus->boîte, *c.refusée);
        EXPECT_NE(refus->message.find("« " + c.texte + " »"), std::string::npos) << refus->message;
        const bool eau = c.boîte == ParamètreTo || c.boîte == ParamètreT || c.boîte == ParamètreTom;
        EXPECT_NE(refus->message.find(eau ? "de 0 à 150 °C" : "de -60 à 60 °C"), std::string::npos) << refus->message;
    }
    ParamètresRégulation p;
    p.Textes[ParamètreTom] = "1E9";
    EXPECT_EQ(ParamètreHorsLimites(p)->message,
              "La valeur « 1E9 » de « Température maxi de départ d'eau chaude Tom (°C) » est hors des limites "
              "admises : de 0 à 150 °C.\nCorrigez-la avant de valider.");
}

// The boost steps 1 °C at a time from Ts to Tom: far beyond the dialog's bounds (the curve is
// drawn while a box is being typed) it gives no boost figure instead of millions of steps, and
// the legend leaves the two boost lines out. At the bounds' ends it is computed.
TEST_F(Courbe, LaRelanceHorsLimitesNeSeCalculePas)
{
    Feuille({Colonne{}});
    for (const auto& [ts, tom] : std::vector<std::pair<std::string, std::string>>{{"15", "1E6"}, {"-1E6", "80"}}) {
        p = ParamètresRégulation();
        p.Textes[ParamètreTs] = ts;
        p.Textes[ParamètreTom] = tom;
        const RésultatCourbe r = Calcule();
        ASSERT_EQ(r.issue, IssueCourbe::Calculée) << ts << " " << tom;
        EXPECT_FALSE(std::isfinite(r.SommeRelance)) << ts << " " << tom;
        EXPECT_FALSE(r.légende[3].has_value());
        EXPECT_FALSE(r.légende[4].has_value());
        EXPECT_TRUE(r.légende[2].has_value());
    }
    p = ParamètresRégulation();
    p.Textes[ParamètreTs] = "-60";
    p.Textes[ParamètreTom] = "150";
    const RésultatCourbe r = Calcule();
    EXPECT_TRUE(std::isfinite(r.SommeRelance));
    EXPECT_GT(r.SommeRelance, 0);
}
