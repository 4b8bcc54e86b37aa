/*
 * Checks the calculation of one radiator column of the sheet, where the element count is already
 * part of the model text and the outlet temperature, flow and pipe diameters must follow from it.
 * Each case places a radiator on a bench, runs CalculColonneRadiateur on a row of its block, then
 * compares the returned issue with the sheet cells, the radiator's record, the messages and the
 * run flags. The bench carries these from one call to the next, so a second call sees what the
 * first left behind; cases that must start clean build another bench. Settings, flags and seeded
 * values have to be in place before the call, which reads them at once.
 */
#include "radiators/CalculColonne.h"

#include "radiators/BancRadiateurs.h"
#include "shared/Hydraulique.h"

#include <gtest/gtest.h>

namespace {

// UTF-8 bytes of the no-break space, the thousands separator accepted in the heat losses and
// written in the flow. Wrap it in std::string before joining it to a literal, since two character
// pointers cannot be added.
constexpr const char* Nbsp = "\xC2\xA0";

// GoogleTest builds a new fixture for each test, so messages and flags start fresh. Cellule
// depends on p, which Calcule or the test itself must set first.
struct Colonne : ::testing::Test {
    BancRadiateurs banc;
    PlaceRadiateur p;

    void SetUp() override { banc.Feuille(1); }
    // Rewrites the first radiator and calculates it from its model row. A second call in the same
    // test reuses that place, but keeps the messages and flags of the first.
    IssueColonne Calcule(const std::string& pertes, const std::string& modèle, const std::string& to = "60")
    {
        p = banc.Colonne(0, pertes, modèle, to);
        return CalculColonneRadiateur(banc.r, p.colonne, p.ligneBase + DécalageModèle);
    }
    std::string Cellule(int d) { return banc.Cellule(p, d); }
    // Reads the record at column 12, row 34, whatever p holds; a radiator placed at another
    // drawing cell needs LitChamp directly.
    std::string Champ(int champ) { return LitChamp(banc.v().DonnéesCellule, 12, 34, champ); }
};

}  // namespace

// The fixture: 1 500 W, a room at 20 °C, supply 60 °C, drop 15 K; model "600" of 120 W at 50 K,
// n 1.32. For N elements the outlet T' = 2 (20 + 50 / (120 N / 1500)^(1/1.32)) − 60 and the flow
// 0.8598 × 1500 / (60 − T'): 23 → 43.006 °C, 75.9 kg/h; 30 → 31.51 °C, 45.3 kg/h; 17 → 59.22 °C,
// 1 653 kg/h; 16 → 62.95 °C, above the supply.
TEST_F(Colonne, LeNombreDÉlémentsLuSansSesBlancs)
{
    // Blanks around the count and the dash are free on input, but the cell is rewritten in the
    // single form "23 - 600". 23 × 120 / 1500 = 1.84 gives 43.006 °C and 75.9 kg/h, shown as 43
    // and 76.
    for (const char* modèle : {"23 - 600", "23-600", " 23 -600 "}) {
        EXPECT_EQ(Calcule("1" + std::string(Nbsp) + "500", modèle), IssueColonne::Calculée) << modèle;
        EXPECT_EQ(Cellule(DécalageModèle), "23 - 600") << modèle;
        EXPECT_EQ(Cellule(DécalageT), "43");
        EXPECT_EQ(Cellule(DécalageDébit), "76");
        EXPECT_EQ(Champ(RadiateurChoisi), "Orbelle £ Essai £ 23 - 600");
    }
    EXPECT_TRUE(banc.Messages().empty());
    EXPECT_EQ(banc.f().Row(), p.ligneBase + DécalageModèle);
    EXPECT_TRUE(banc.f().Redraw());
    EXPECT_TRUE(banc.b.fenêtres.AAppelé("Aide0"));
}

TEST_F(Colonne, LeNombreRetenuEntreLeMiniEtLeMaxi)
{
    // 40 is brought down to the model's maximum of 30 before the outlet is worked out: 31.51 °C
    // and 45.3 kg/h show as 32 and 45. The results are those of the count kept, not of the count
    // typed.
    EXPECT_EQ(Calcule("1500", "40 - 600"), IssueColonne::Calculée);
    EXPECT_EQ(Cellule(DécalageModèle), "30 - 600");
    EXPECT_EQ(Cellule(DécalageT), "32");
    EXPECT_EQ(Cellule(DécalageDébit), "45");
    EXPECT_EQ(Calcule("100", "1 - 600"), IssueColonne::Calculée);
    EXPECT_EQ(Cellule(DécalageModèle), "3 - 600") << "le minimum du modèle";
    EXPECT_TRUE(banc.Messages().empty());
}

TEST_F(Colonne, UnGrosDébitAvecSonSéparateurEtLeTubeQuiLuiConvient)
{
    // With 17 elements the outlet is only 0.78 K below the supply, so the flow climbs to 0.8598 ×
    // 1500 / 0.78, about 1 653 kg/h, enough to need the separator.
    EXPECT_EQ(Calcule("1500", "17 - 600"), IssueColonne::Calculée);
    EXPECT_EQ(Cellule(DécalageT), "59");
    EXPECT_EQ(Cellule(DécalageDébit), "1" + std::string(Nbsp) + "653");
    // The pipe sized for the flow as the sheet shows it.
    SectionTube tube;
    tube.Débit = "1653";
    tube.Code = "01";
    tube.Rugosité = 0.0675;
    ASSERT_TRUE(DimensionnementTube(banc.v(), banc.b.contexte.sources, banc.v().Réglages, tube));
    // Without this check, an empty designation would let the two cell comparisons below pass on
    // empty cells.
    EXPECT_FALSE(tube.Désignation.empty());
    EXPECT_EQ(Cellule(DécalageDiamètreRobinet), tube.Désignation);
    EXPECT_EQ(Cellule(DécalageDiamètreRéglage), tube.Désignation);
    // Without a confirmed edit only field 52 goes to the record.
    EXPECT_EQ(Champ(DébitRéelRadiateur), " ");
    EXPECT_EQ(Champ(TempératureRetourRadiateur), " ");
}

TEST_F(Colonne, TropPetitLeDépartEstRelevé)
{
    // Set beforehand so that finding it false afterwards proves the call lowered it.
    banc.b.fenêtres.feuilleDessus = true;
    EXPECT_EQ(Calcule("1500", "16 - 600"), IssueColonne::TropPetit);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte,
              "Séjour, Radiateur trop petit.\r\nLa température de départ est augmentée de 5°C , soit :  65°C.\r\n"
              "Le calcul est relancé avec cette nouvelle température de départ.");
    EXPECT_EQ(banc.Messages()[0].titre, "Calorvane");
    EXPECT_EQ(banc.Messages()[0].boutons, BoutonsMessage::OK);
    EXPECT_FALSE(banc.b.fenêtres.feuilleDessus) << "la feuille laisse passer le message devant elle";
    // A radiator too small loses its model text as well as its results, whereas an interrupted
    // calculation leaves the model as typed.
    for (int d : {DécalageModèle, DécalageT, DécalageDébit}) EXPECT_EQ(Cellule(d), "") << d;
    EXPECT_TRUE(banc.v().DépartAugmenté);
    EXPECT_FALSE(banc.v().ErreurCalcul);
    EXPECT_FALSE(banc.v().ErreurFeuilleRadiateurs);
    // The call only reports the raise through its issue and DépartAugmenté; the setting still
    // reads 60, so the 65 °C of the message has yet to be applied by the caller.
    EXPECT_EQ(banc.v().Réglages.TempératureDépart(), "60") << "la hausse revient au calcul";
}

TEST_F(Colonne, LaLimiteDeCentDegrés)
{
    // The limit is judged on the setting, not on the To cell, which stays at 60 here. 95 + 5 = 100
    // is still accepted, while 96 + 5 = 101 below stops the calculation.
    banc.v().Réglages.TempératureDépart() = "95";
    EXPECT_EQ(Calcule("1500", "16 - 600"), IssueColonne::TropPetit);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_NE(banc.Messages()[0].texte.find("soit :  100°C."), std::string::npos);
    EXPECT_FALSE(banc.v().ErreurCalcul);

    BancRadiateurs autre;
    autre.Feuille(1);
    autre.v().Réglages.TempératureDépart() = "96";
    // All buttons start enabled so that the two found disabled at the end were changed by the
    // stop.
    autre.b.fenêtre.boutons.fill(true);
    autre.b.fenêtres.boutonsFeuille.fill(true);
    const PlaceRadiateur q = autre.Colonne(0, "1500", "16 - 600");
    EXPECT_EQ(CalculColonneRadiateur(autre.r, q.colonne, q.ligneBase), IssueColonne::DépartMaximal);
    ASSERT_EQ(autre.Messages().size(), 1u) << "l'arrêt seul, sans annoncer une hausse refusée";
    EXPECT_EQ(autre.Messages()[0].texte, "Température de départ trop élevée. Le calcul est arrêté.");
    EXPECT_EQ(autre.Messages()[0].titre, "") << "le titre du programme";
    EXPECT_TRUE(autre.v().ErreurCalcul);
    EXPECT_TRUE(autre.v().DépartAugmenté);
    EXPECT_FALSE(autre.b.fenêtres.boutonsFeuille[4]);
    EXPECT_FALSE(autre.b.fenêtre.boutons[10]);
    EXPECT_TRUE(autre.f().Redraw());
}

TEST_F(Colonne, UnSecondRadiateurTropPetitFaitÉchouerLaFeuille)
{
    banc.Feuille(2);
    // A result seeded in a neighbouring tube cell, to show that a failed sheet also clears the
    // drawing's results outside the radiators.
    EcritChamp(banc.v().DonnéesCellule, 13, 34, DébitTube(1), "777");
    banc.v().Dessin.PoseDessin(13, 34, Pièce::TubesVerticaux);
    EXPECT_EQ(Calcule("1500", "16 - 600"), IssueColonne::TropPetit);
    const PlaceRadiateur q = banc.Colonne(1, "1500", "10 - 600", "60", "Orbelle", "Essai", {14, 34});
    // Ten elements are too few as well: 10 × 120 / 1500 = 0.8 gives an outlet near 98 °C. Since
    // the first radiator has already raised the supply, this second shortfall fails the sheet
    // instead of asking for another raise.
    EXPECT_EQ(CalculColonneRadiateur(banc.r, q.colonne, q.ligneBase + DécalageTo), IssueColonne::FeuilleÉchouée);
    EXPECT_EQ(banc.Messages().size(), 1u) << "le second ne relève rien";
    EXPECT_TRUE(banc.v().ErreurFeuilleRadiateurs);
    EXPECT_EQ(LitChamp(banc.v().DonnéesCellule, 13, 34, DébitTube(1)), " ") << "les résultats du dessin effacés";
}

TEST_F(Colonne, LesContrôlesMontrentLaLigneÀCorriger)
{
    // One thing is wrong per case, so the selected row identifies the check that stopped. The need
    // is losses less gains: 1500 − 1500 leaves nothing and points to the gains. A model without a
    // count, "600", points to the model row, but a count of zero points to the radiator row.
    const struct {
        const char* pertes;
        const char* apports;
        const char* ta;
        const char* marque;
        const char* modèle;
        const char* to;
        int ligne;  // offset of the row selected
    } cas[] = {
        {"0", "", "20", "Orbelle", "23 - 600", "60", DécalageApports},
        {"1500", "1500", "20", "Orbelle", "23 - 600", "60", DécalageApports},
        {"1500", "", "", "Orbelle", "23 - 600", "60", DécalagePertes},
        {"1500", "", "20", " ", "23 - 600", "60", DécalageRadiateur},
        {"1500", "", "20", "Orbelle", "  ", "60", DécalageRadiateur},
        {"1500", "", "20", "Orbelle", "600", "60", DécalageModèle},
        {"1500", "", "20", "Orbelle", "0 - 600", "60", DécalageRadiateur},
        {"1500", "", "20", "Orbelle", "23 - 600", "", DécalageTo},
    };
    for (const auto& c : cas) {
        BancRadiateurs b;
        b.Feuille(1);
        const PlaceRadiateur q = b.Colonne(0, c.pertes, c.modèle, c.to, c.marque);
        // Gains and room temperature are not arguments of Colonne, so they are written once the
        // radiator is placed.
        b.f().SetTextMatrix(q.ligneBase + DécalageApports, q.colonne, c.apports);
        b.f().SetTextMatrix(q.ligneBase + DécalageTa, q.colonne, c.ta);
        // Starts from the Repère row, so the row found afterwards is the one the call selected.
        EXPECT_EQ(CalculColonneRadiateur(b.r, q.colonne, q.ligneBase + DécalageRepère), IssueColonne::Interrompue) << c.modèle;
        EXPECT_EQ(b.f().Row(), q.ligneBase + c.ligne) << c.pertes << " " << c.modèle << " " << c.to;
        EXPECT_EQ(b.Cellule(q, DécalageModèle), c.modèle);
        EXPECT_EQ(b.Cellule(q, DécalageT), "");
        EXPECT_EQ(LitChamp(b.v().DonnéesCellule, 12, 34, RadiateurChoisi), " ");
        EXPECT_TRUE(b.Messages().empty());
        // Drawing must be back on after an early exit too, or the sheet would stay frozen.
        EXPECT_TRUE(b.f().Redraw());
    }
    // No drop: the supply equals the outlet.
    BancRadiateurs b;
    b.Feuille(1);
    b.v().Réglages.Chute() = "0";
    const PlaceRadiateur q = b.Colonne(0, "1500", "23 - 600");
    EXPECT_EQ(CalculColonneRadiateur(b.r, q.colonne, q.ligneBase), IssueColonne::Interrompue);
    EXPECT_EQ(b.f().Row(), q.ligneBase + DécalageTo);
}

TEST_F(Colonne, CatalogueOuModèleIntrouvableNÉcritRien)
{
    // The first element is spelled std::pair to fix the list's type; the braced ones cannot be
    // deduced alone. The cases are an absent series, a model absent from an existing series, and a
    // series name holding a path step.
    for (const auto& [série, modèle] : {std::pair{"Absente", "23 - 600"}, {"Essai", "23 - 700"}, {"../Essai", "23 - 600"}}) {
        BancRadiateurs b;
        b.Feuille(1);
        const PlaceRadiateur q = b.Colonne(0, "1500", modèle, "60", "Orbelle", série);
        EXPECT_EQ(CalculColonneRadiateur(b.r, q.colonne, q.ligneBase), IssueColonne::Interrompue) << série;
        EXPECT_EQ(b.Cellule(q, DécalageModèle), modèle);
        EXPECT_EQ(b.Cellule(q, DécalageT), "");
        EXPECT_EQ(b.Cellule(q, DécalageDébit), "");
        EXPECT_TRUE(b.Messages().empty());
    }
}

TEST_F(Colonne, DesCaractéristiquesSansSensSontSignalées)
{
    // A reference difference, an emission or an exponent that is not positive gives no outlet
    // temperature: the engineer is told, nothing is written.
    for (const auto& c : CaractéristiquesSansSens) {
        BancRadiateurs b;
        b.Feuille(1);
        // Six header fields, the reference difference fifth, followed by the model's own. The same
        // series is written again for each case, so it must be in place before the call.
        std::vector<std::string> champs = {"Orbelle", "Tailles", "0.08", "0.04", c.δnom, "01/2025"};
        const auto m = ModèleRadiateurEssai("P", "0.6", c.pnom, c.exposant, "0.35", "1;28.50-", "1;35.00-", "1.30", "1.5");
        champs.insert(champs.end(), m.begin(), m.end());
        b.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Tailles", champs);
        b.b.fenêtres.feuilleDessus = true;
        const PlaceRadiateur q = b.Colonne(0, "1500", "23 - P", "60", "Orbelle", "Tailles");
        const std::string où = std::string(c.δnom) + " " + c.pnom + " " + c.exposant;
        EXPECT_EQ(CalculColonneRadiateur(b.r, q.colonne, q.ligneBase), IssueColonne::ProblèmeCalcul) << où;
        ASSERT_EQ(b.Messages().size(), 1u) << où;
        EXPECT_EQ(b.Messages()[0].texte, "Problème de calcul, vérifier les données");
        EXPECT_EQ(b.Messages()[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(b.Messages()[0].titre, "Calorvane.");
        EXPECT_FALSE(b.b.fenêtres.feuilleDessus) << "the sheet lets the message show above it";
        EXPECT_EQ(b.Cellule(q, DécalageModèle), "23 - P") << où;
        for (const int d : {DécalageT, DécalageDébit, DécalageDiamètreRobinet}) EXPECT_EQ(b.Cellule(q, d), "") << où;
        EXPECT_EQ(LitChamp(b.v().DonnéesCellule, 12, 34, RadiateurChoisi), " ") << où;
        EXPECT_TRUE(b.f().Redraw()) << où;
        EXPECT_FALSE(b.v().DépartAugmenté) << où;
    }
}

TEST_F(Colonne, UnTypeÀBlancsSeReconnaîtEtGardeSonNom)
{
    // The name holds a blank and digits of its own: only the number before the dash is the count.
    // The model has the 120 W and 1.32 of "600", hence the same 43 °C.
    std::vector<std::string> champs = {"Orbelle", "Panneau", "0.08", "0.04", "50", "01/2025"};
    const auto m = ModèleRadiateurEssai("Type 22", "0.6", "120", "1.32", "0.35", "1;28.50-", "1;35.00-", "1.30", "1.5");
    champs.insert(champs.end(), m.begin(), m.end());
    banc.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Panneau", champs);
    p = banc.Colonne(0, "1500", "23 - Type 22", "60", "Orbelle", "Panneau");
    EXPECT_EQ(CalculColonneRadiateur(banc.r, p.colonne, p.ligneBase), IssueColonne::Calculée);
    EXPECT_EQ(Cellule(DécalageModèle), "23 - Type 22");
    EXPECT_EQ(Cellule(DécalageT), "43");
}

TEST_F(Colonne, AprèsUneSaisieConfirméeLaFicheEtLEquilibrageSuivent)
{
    banc.Feuille(6);
    // This flag makes the flow and return temperature reach the record; the same 17 elements
    // without it leave both fields blank. It must be set before Calcule, which runs the
    // calculation immediately.
    banc.v().RecalculColonne = true;
    // Seeded so that their emptying shows: values balanced for the former flow no longer hold once
    // it changes.
    for (int ligne : {18, 19, 38, 39}) banc.f().SetTextMatrix(ligne, 5, "12");
    EcritChamp(banc.v().DonnéesCellule, 13, 34, DébitTube(1), "777");
    banc.v().Dessin.PoseDessin(13, 34, Pièce::TubesVerticaux);
    EXPECT_EQ(Calcule("1500", "17 - 600"), IssueColonne::Calculée);
    EXPECT_EQ(Champ(DébitRéelRadiateur), "1" + std::string(Nbsp) + "653") << "le texte de la cellule Débit";
    EXPECT_EQ(Champ(TempératureRetourRadiateur), "59");
    for (int ligne : {18, 19, 38, 39}) EXPECT_EQ(banc.f().TextMatrix(ligne, 5), "") << ligne;
    EXPECT_EQ(LitChamp(banc.v().DonnéesCellule, 13, 34, DébitTube(1)), " ");
}

TEST(MessageRadiateurTropPetit, DépartRelevéÉcritCommeLaHausse)
{
    // A whole temperature is written without decimals, 60 + 5 as 65, and a fractional one with a
    // point, 62.5 + 5 as 67.5. An empty room name is accepted.
    EXPECT_EQ(MessageRadiateurTropPetit("Chambre", 60),
              "Chambre, Radiateur trop petit.\r\nLa température de départ est augmentée de 5°C , soit :  65°C.\r\n"
              "Le calcul est relancé avec cette nouvelle température de départ.");
    EXPECT_NE(MessageRadiateurTropPetit("", 62.5).find("soit :  67.5°C."), std::string::npos);
}
