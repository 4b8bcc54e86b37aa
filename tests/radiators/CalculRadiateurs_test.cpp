#include "radiators/CalculRadiateurs.h"

#include "radiators/AideFeuille.h"
#include "radiators/BancRadiateurs.h"
#include "shared/LectureFichierCatalogue.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

namespace {

const std::string Nbsp = "\xC2\xA0";

// The fixture series, the radiator of room "Séjour" (C12/L34) in the first column, its model
// chosen, supply 60 °C, room 20 °C, the settings' drop 15 K.
struct Dimensionnement : ::testing::Test {
    BancRadiateurs banc;
    PlaceRadiateur p;

    void SetUp() override
    {
        banc.Feuille(1);
        banc.v().Réglages.Chute() = "15";
        Choisit("1" + Nbsp + "500", "600");
    }
    void Choisit(const std::string& pertes, const std::string& modèle, const std::string& série = "Essai")
    {
        p = banc.Colonne(0, pertes, modèle, "60", "Orbelle", série);
        banc.f().SetRow(p.ligneBase + DécalageRadiateur);
        banc.f().SetCol(p.colonne);
        ASSERT_TRUE(LectureFichierCatalogue(banc.suite.dossier.Chemin(), "Orbelle", série, banc.r.Catalogue()));
    }
    std::string Cellule(int décalage) { return banc.Cellule(p, décalage); }
    std::string Champ(int champ) { return LitChamp(banc.v().DonnéesCellule, 12, 34, champ); }
    std::string& Aide() { return banc.fenêtre.TextAide; }
    // A series of one model "P" of 120 W an element (as "600") with its own step, range and
    // price per element.
    void SérieÀPart(const std::string& pas, const std::string& prix, const std::string& mini = "3", const std::string& maxi = "30")
    {
        std::vector<std::string> champs = {"Orbelle", "Tailles", "0.08", "0.04", "50", "01/2025"};
        const auto m = ModèleRadiateurEssai("P", "0.6", "120", "1.32", "0.35", prix, "1;35.00-", "1.30", "1.5", maxi, mini, pas);
        champs.insert(champs.end(), m.begin(), m.end());
        banc.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Tailles", champs);
    }
};

}  // namespace

TEST_F(Dimensionnement, LeNombreDÉlémentsLaSortieLeDébitEtLaFiche)
{
    banc.r.Récapitulation().SetRows(8);
    banc.r.Récapitulation().SetTextMatrix(4, 1, "ancienne récapitulation");
    banc.f().SetTextMatrix(p.ligneBase + DécalageEquilibrage, p.colonne, "120");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Dimensionné);
    EXPECT_EQ(Cellule(DécalageModèle), "23 - 600");
    EXPECT_EQ(Cellule(DécalageT), "43");
    EXPECT_EQ(Cellule(DécalageDébit), "76");
    EXPECT_EQ(Champ(RadiateurChoisi), "Orbelle £ Essai £ 23 - 600");
    EXPECT_EQ(Champ(DébitRéelRadiateur), "76");
    EXPECT_EQ(Champ(TempératureRetourRadiateur), "43.006");
    EXPECT_EQ(Aide(), "Radiateur :  L = 1.880 m ; H = 0.600 m ; e = 0.095 m.");
    EXPECT_TRUE(banc.v().CalculRadiateursFait);
    EXPECT_EQ(banc.f().Row(), p.ligneBase + DécalageModèle);
    EXPECT_EQ(Cellule(DécalageEquilibrage), "");
    EXPECT_EQ(banc.r.Récapitulation().TextMatrix(4, 1), "");
    EXPECT_TRUE(banc.Messages().empty());

    // Sized again, the cell no longer names a type: the engineer is told, nothing changes.
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::ProblèmeCalcul);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte, "Problème de calcul, vérifier les données");
    EXPECT_EQ(banc.Messages()[0].titre, "Calorvane.");
    EXPECT_EQ(banc.Messages()[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(Cellule(DécalageModèle), "23 - 600");
}

TEST_F(Dimensionnement, TropDÉlémentsLaChuteRéduiteEstProposée)
{
    Choisit("5" + Nbsp + "000", "600");
    banc.b.ports.dialogues.réponsesMessages = {RéponseMessage::Annuler};
    banc.b.fenêtres.feuilleDessus = true;
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Annulé);
    EXPECT_EQ(Aide(), "Nb d'éléments nécessaires : 75, supérieure au maximun disponible :30.");
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte, "Recalcul en réduisant la chute de température dans le radiateur, (13°K)");
    EXPECT_EQ(banc.Messages()[0].boutons, BoutonsMessage::OKAnnuler);
    EXPECT_EQ(banc.Messages()[0].titre, "Calorvane.");
    EXPECT_FALSE(banc.b.fenêtres.feuilleDessus);
    EXPECT_EQ(Cellule(DécalageModèle), "600");
    EXPECT_EQ(Cellule(DécalageT), "");
    EXPECT_TRUE(CelluleVide(Champ(RadiateurChoisi)));
    EXPECT_FALSE(banc.v().CalculRadiateursFait);

    // Each OK tries a drop 2 K smaller, down to 7 K; the settings keep theirs.
    banc.b.ports.dialogues.messages.clear();
    banc.b.ports.dialogues.réponsesMessages.assign(4, RéponseMessage::OK);
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Impossible);
    std::vector<std::string> questions;
    for (const MessageAffiché& m : banc.Messages()) questions.push_back(m.texte.substr(m.texte.find('(')));
    EXPECT_EQ(questions, (std::vector<std::string>{"(13°K)", "(11°K)", "(9°K)", "(7°K)"}));
    EXPECT_EQ(Aide(), "Calcul impossible, il faut augmenter la température de départ ou prévoir un radiateur plus important.");
    EXPECT_EQ(banc.v().Réglages.Chute(), "15");
    EXPECT_EQ(Cellule(DécalageModèle), "600");
    EXPECT_EQ(Cellule(DécalageT), "");
}

TEST_F(Dimensionnement, UneChuteRéduiteAcceptéeDimensionne)
{
    // 31 elements at 15 K, within the 30 of the model once the drop is 13 K.
    Choisit("2" + Nbsp + "050", "600");
    banc.b.ports.dialogues.réponsesMessages = {RéponseMessage::OK};
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Dimensionné);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_NE(banc.Messages()[0].texte.find("(13°K)"), std::string::npos);
    EXPECT_EQ(Cellule(DécalageModèle), "29 - 600");
    EXPECT_LT(LitNombre(Cellule(DécalageT)), 60);
    EXPECT_TRUE(banc.b.fenêtres.feuilleDessus) << "la feuille reprend le premier plan pour la nouvelle passe";
}

TEST_F(Dimensionnement, RadiateurSurpuissant)
{
    const struct {
        const char* pertes;
        const char* débit;
    } cas[] = {{"100", "2"}, {"40", "10"}};  // below 1 kg/h, 10 for a radiator too powerful
    for (const auto& c : cas) {
        Choisit(c.pertes, "600");
        EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Dimensionné) << c.pertes;
        EXPECT_EQ(Cellule(DécalageModèle), "3 - 600") << "the minimum";
        EXPECT_EQ(Aide(), "Radiateur surpuissant :  L = 0.280 m ; H = 0.600 m ; e = 0.095 m.");
        EXPECT_EQ(Cellule(DécalageT), "20");
        EXPECT_EQ(Champ(TempératureRetourRadiateur), "20.100");
        EXPECT_EQ(Cellule(DécalageDébit), c.débit) << c.pertes;
    }
}

TEST_F(Dimensionnement, TaillesVendues)
{
    // 9 elements asked (600 W at 66 W an element), sizes 4, 6 and 8 sold.
    SérieÀPart("1", "4;100.00-6;150.00-8;200.00-");
    Choisit("600", "P", "Tailles");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::ProblèmeCalcul);
    EXPECT_EQ(banc.Messages().back().texte, "Problème de calcul, vérifier les données");
    EXPECT_EQ(Cellule(DécalageModèle), "P");
    // 7 elements asked: 8 sold.
    Choisit("470", "P", "Tailles");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Dimensionné);
    EXPECT_EQ(Cellule(DécalageModèle), "8 - P");
}

TEST_F(Dimensionnement, UnNombreTropJusteEstRelevéDUnPas)
{
    // 14.9 elements at 15 K make one step of 10: ten elements give less than the need even with
    // the water leaving at the supply temperature, so twenty.
    SérieÀPart("10", "1;28.50-");
    Choisit("990", "P", "Tailles");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Dimensionné);
    EXPECT_EQ(Cellule(DécalageModèle), "20 - P");
    EXPECT_LT(LitNombre(Cellule(DécalageT)), 60);
    EXPECT_GT(LitNombre(Cellule(DécalageDébit)), 0);
    // No step left within the maximum: impossible, nothing written.
    SérieÀPart("10", "1;28.50-", "3", "15");
    Choisit("990", "P", "Tailles");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Impossible);
    EXPECT_EQ(Aide(), std::string(TexteCalculImpossible));
    EXPECT_EQ(Cellule(DécalageModèle), "P");
}

TEST_F(Dimensionnement, DonnéesQuiNePermettentPasLeCalcul)
{
    // A drop of 0: the To row to mend.
    banc.v().Réglages.Chute() = "0";
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Interrompu);
    EXPECT_EQ(banc.f().Row(), p.ligneBase + DécalageTo);
    EXPECT_TRUE(banc.Messages().empty());
    // An outlet at the room temperature exactly: no mean temperature difference.
    banc.v().Réglages.Chute() = "40";
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::ProblèmeCalcul);
    EXPECT_EQ(banc.Messages().size(), 1u);
    banc.v().Réglages.Chute() = "15";
    // No room or supply temperature, no heat need, a model unknown to the catalogue.
    banc.f().SetTextMatrix(p.ligneBase + DécalageTa, p.colonne, "");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Interrompu);
    EXPECT_EQ(banc.f().Row(), p.ligneBase + DécalageTa);
    banc.f().SetTextMatrix(p.ligneBase + DécalageTa, p.colonne, "20");
    banc.f().SetTextMatrix(p.ligneBase + DécalageTo, p.colonne, " ");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Interrompu);
    EXPECT_EQ(banc.f().Row(), p.ligneBase + DécalageTo);
    Choisit("0", "600");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::ProblèmeCalcul);
    Choisit("1500", "700");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::ProblèmeCalcul);
    EXPECT_EQ(banc.Messages().size(), 3u);
    // A step of 0.
    SérieÀPart("0", "1;28.50-");
    Choisit("1500", "P", "Tailles");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::ProblèmeCalcul);
    EXPECT_EQ(Cellule(DécalageT), "");
    EXPECT_TRUE(CelluleVide(Champ(RadiateurChoisi)));
    // A model without height: silently nothing.
    std::vector<std::string> champs = {"Orbelle", "Tailles", "0.08", "0.04", "50", "01/2025"};
    const auto m = ModèleRadiateurEssai("P", "", "120", "1.32", "0.35", "1;28.50-", "1;35.00-", "1.30", "1.5");
    champs.insert(champs.end(), m.begin(), m.end());
    banc.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Tailles", champs);
    const std::size_t messages = banc.Messages().size();
    Choisit("1500", "P", "Tailles");
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Interrompu);
    EXPECT_EQ(banc.Messages().size(), messages);
    EXPECT_EQ(Cellule(DécalageT), "");
    // During a summary the sizing waits.
    Choisit("1500", "600");
    banc.fenêtre.RécapitulationEnCours = true;
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Interrompu);
    EXPECT_EQ(Cellule(DécalageModèle), "600");
}

TEST_F(Dimensionnement, DesCaractéristiquesSansSensSontSignalées)
{
    // A reference difference, an emission or an exponent that is not positive gives no element
    // count: the engineer is told, nothing is written.
    for (const auto& c : CaractéristiquesSansSens) {
        std::vector<std::string> champs = {"Orbelle", "Tailles", "0.08", "0.04", c.δnom, "01/2025"};
        const auto m = ModèleRadiateurEssai("P", "0.6", c.pnom, c.exposant, "0.35", "1;28.50-", "1;35.00-", "1.30", "1.5");
        champs.insert(champs.end(), m.begin(), m.end());
        banc.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Tailles", champs);
        banc.b.ports.dialogues.messages.clear();
        Choisit("1500", "P", "Tailles");
        const std::string où = std::string(c.δnom) + " " + c.pnom + " " + c.exposant;
        EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::ProblèmeCalcul) << où;
        ASSERT_EQ(banc.Messages().size(), 1u) << où;
        EXPECT_EQ(banc.Messages()[0].texte, "Problème de calcul, vérifier les données");
        EXPECT_EQ(banc.Messages()[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(banc.Messages()[0].titre, "Calorvane.");
        EXPECT_EQ(Cellule(DécalageModèle), "P") << où;
        EXPECT_EQ(Cellule(DécalageT), "") << où;
        EXPECT_EQ(Cellule(DécalageDébit), "") << où;
        EXPECT_TRUE(CelluleVide(Champ(RadiateurChoisi))) << où;
        EXPECT_FALSE(banc.v().CalculRadiateursFait) << où;
    }
}

TEST_F(Dimensionnement, UnRadiateurImpossibleNeGardePasLesValeursDUnAutre)
{
    // The column carries the results of the radiator chosen before; the new model needs 75
    // elements and has 30 at most, even with every reduced drop accepted.
    banc.Feuille(6);
    const PlaceRadiateur voisin = banc.Colonne(1, "1500", "23 - 600");
    for (const PlaceRadiateur q : {p, voisin}) {
        banc.f().SetTextMatrix(q.ligneBase + DécalageT, q.colonne, "43");
        banc.f().SetTextMatrix(q.ligneBase + DécalageDébit, q.colonne, "76");
        banc.f().SetTextMatrix(q.ligneBase + DécalageEquilibrage, q.colonne, "120.3");
        banc.f().SetTextMatrix(q.ligneBase + DécalageKV, q.colonne, "0.4");
    }
    p = banc.Colonne(0, "5" + Nbsp + "000", "600");
    banc.f().SetRow(p.ligneBase + DécalageRadiateur);
    banc.f().SetCol(p.colonne);
    banc.b.ports.dialogues.réponsesMessages.assign(4, RéponseMessage::OK);
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Impossible);
    EXPECT_EQ(Cellule(DécalageModèle), "600");
    for (const int d : {DécalageT, DécalageDébit, DécalageEquilibrage, DécalageKV}) EXPECT_EQ(Cellule(d), "") << d;
    EXPECT_EQ(banc.Cellule(voisin, DécalageT), "43") << "the other radiators keep theirs";
    EXPECT_EQ(banc.Cellule(voisin, DécalageEquilibrage), "120.3");
    EXPECT_TRUE(CelluleVide(Champ(RadiateurChoisi)));

    // The pick's refresh of the help line leaves the reason in view; the next action's refresh
    // writes the current cell's help again.
    const std::string impossible(TexteCalculImpossible);
    AideEnBasDePage(banc.r, 0);
    EXPECT_EQ(Aide(), impossible);
    AideEnBasDePage(banc.r, 0);
    EXPECT_EQ(Aide().substr(0, AideModèleVide.size()), AideModèleVide);
    EXPECT_EQ(Aide().find(impossible), std::string::npos);

    // The shipped cast-iron C3 H600 for a room of 1 850 W: too small at every reduced drop.
    p = banc.Colonne(0, "1" + Nbsp + "850", "C3 H600", "60", "Mirevaux", "Fonte Classique");
    banc.f().SetTextMatrix(p.ligneBase + DécalageT, p.colonne, "43");
    banc.f().SetTextMatrix(p.ligneBase + DécalageDébit, p.colonne, "76");
    banc.f().SetRow(p.ligneBase + DécalageRadiateur);
    ASSERT_TRUE(LectureFichierCatalogue(banc.suite.dossier.Chemin(), "Mirevaux", "Fonte Classique", banc.r.Catalogue()));
    banc.b.ports.dialogues.réponsesMessages.assign(4, RéponseMessage::OK);
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Impossible);
    EXPECT_EQ(Cellule(DécalageModèle), "C3 H600");
    EXPECT_EQ(Cellule(DécalageT), "");
    EXPECT_EQ(Cellule(DécalageDébit), "");
    AideEnBasDePage(banc.r, 0);
    EXPECT_EQ(Aide(), impossible);

    // A model the engineer declines to size with a reduced drop keeps no other's values either.
    Choisit("5" + Nbsp + "000", "600");
    banc.f().SetTextMatrix(p.ligneBase + DécalageT, p.colonne, "43");
    banc.f().SetTextMatrix(p.ligneBase + DécalageDébit, p.colonne, "76");
    banc.b.ports.dialogues.réponsesMessages = {RéponseMessage::Annuler};
    EXPECT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Annulé);
    EXPECT_EQ(Cellule(DécalageT), "");
    EXPECT_EQ(Cellule(DécalageDébit), "");
    AideEnBasDePage(banc.r, 0);
    EXPECT_EQ(Aide().find(impossible), std::string::npos);
}

TEST(NombreÉlémentsArrondi, DemisVersLePairPuisFoisLePas)
{
    const struct {
        double rapport;
        int pas;
        std::optional<int> nombre;
    } cas[] = {{3.5, 2, 8}, {2.5, 2, 4}, {8.5, 1, 8}, {9.5, 1, 10}, {22.6, 1, 23}, {0.4, 1, 0}, {0.5, 3, 0}, {1.5, 3, 6},
               {40000, 1, std::nullopt}, {20000, 2, std::nullopt}, {3, 0, std::nullopt}};
    for (const auto& c : cas) EXPECT_EQ(NombreÉlémentsArrondi(c.rapport, c.pas), c.nombre) << c.rapport << " " << c.pas;
}

TEST(NombreVendu, PairesEntièresDepuisLaPremière)
{
    const char* tailles = "4;100.00-6;150.00-8;200.00-";
    const struct {
        const char* liste;
        int nombre;
        std::optional<int> vendu;
    } cas[] = {{tailles, 4, 4},   {tailles, 3, 4},    {tailles, 5, 6}, {tailles, 7, 8}, {tailles, 9, std::nullopt},
               {"15;100.00-16;110.00-", 5, 15},   {"10;250.00-", 7, 7}, {"25", 7, 7}, {"", 7, 7}};
    for (const auto& c : cas) EXPECT_EQ(NombreVendu(c.liste, c.nombre), c.vendu) << c.liste << " " << c.nombre;
}
