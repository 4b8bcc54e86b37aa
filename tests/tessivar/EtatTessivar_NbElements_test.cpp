/*
 * Checks the sizing of a radiator, from the entry boxes and one catalogue model to the number of
 * elements, the price and the texts shown. CalculNbEléments looks up the model, divides the losses
 * by the output of one element, rounds to a count that can be had, then finds the outlet
 * temperature and flow of that count. A success fills the result boxes and Conditions, the
 * starting point of the other calculations. A failure empties the boxes and says why, but leaves
 * Conditions as the last success set it. The helpers for rounding, manufactured counts and prices
 * are also tested alone, through tables of cases.
 */
#include "EtatTessivarEssai.h"

#include "tessivar/PrixTessivar.h"

#include <gtest/gtest.h>

namespace {

using NbEléments = ÉtatEssai;

const std::string CRLF = "\r\n";

// 1500 W at about 67.6 W an element is 22.2, so 22 elements: 22 × 0.08 = 1.760 m, 22 × 25.50 =
// 561.00 €, 22 × 0.5 = 11 litres. Being slightly fewer than 22.2, they must run a little hotter,
// so the outlet settles at 50.5 °C and not at the 50 °C asked for.
TEST_F(NbEléments, RadiateurDimensionnéAvecSesTextes)
{
    Charge({ModèleEssai{}});
    état.CalculNbEléments();
    EXPECT_EQ(état.TextRadiateur, "22 - Modèle A");
    EXPECT_EQ(état.TextT, "50.5");
    EXPECT_EQ(état.TextDébit, "88.9");
    EXPECT_EQ(état.TextEmission, " 1499.9211");
    EXPECT_EQ(état.TextTa, " 20");
    EXPECT_EQ(état.CelluleDeltaT, "\xCE\x94T = 37.2 K");
    EXPECT_EQ(état.Text2, "Radiateur :  L = 1.760 m ; H = 0.600 m ; e = 0.100 m. Prix catalogue (01/2025) = 561.00 € HT." +
                              CRLF + "Capacité = 11.00 litres ; Poids = 26.40 kg ;" + CRLF +
                              "Sélectionner le calcul à effectuer.");
    EXPECT_EQ(état.RadiateurRetenu, "22 - Modèle A");
    EXPECT_EQ(état.Conditions.ToRetenue, 65);
    EXPECT_EQ(état.Conditions.TRetenue, 50.5);
    EXPECT_EQ(état.Conditions.TaRetenue, 20);
    EXPECT_EQ(état.Conditions.PertesChaleurRetenues, 1500);
    EXPECT_EQ(état.Conditions.DébitRetenu, 88.9);
    // The sizes belong to the former radiator, so the list has to be built again by the next
    // calculation that needs it.
    EXPECT_EQ(état.ListeTaillesFaite, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(NbEléments, LeMessageGardeLesSéparateursDuBureau)
{
    ModèleEssai m;
    // Raised so that the 1 331 elements are not refused as more than the model offers.
    m.nbMaxi = "2000";
    Charge({m});
    état.séparateurs = {",", " "};
    état.TextDéper = "90000";
    état.CalculNbEléments();
    // The boxes read back keep "." and no grouping; the message shows the user's own form.
    // 90 000 W at 67.6 W an element: 1 331 elements, 106.48 m, 33 940.50 €.
    EXPECT_EQ(état.TextRadiateur, "1331 - Modèle A");
    EXPECT_TRUE(état.Text2.starts_with("Radiateur :  L = 106,480 m ; H = 0,600 m")) << état.Text2;
    EXPECT_NE(état.Text2.find("= 33 940,50 € HT."), std::string::npos) << état.Text2;
    EXPECT_EQ(état.TextDébit.find(','), std::string::npos);
    EXPECT_EQ(état.TextDébit.find(' '), std::string::npos);
}

// 5 000 W carried by a drop of about 3 K needs 5000 / (1.163 × 3), some 1 400 kg/h. The box is
// read again by later calculations, so its text must give back exactly the number kept in
// Conditions, with no thousands separator in the way.
TEST_F(NbEléments, UnDébitAuDessusDeMilleSeRelitEntier)
{
    ModèleEssai m;
    m.nbMaxi = "200";
    Charge({m});
    état.TextDéper = "5000";
    état.TextChute = "3";
    état.CalculNbEléments();
    EXPECT_GT(état.Conditions.DébitRetenu, 1000) << état.TextDébit;
    EXPECT_EQ(LitNombre(état.TextDébit), état.Conditions.DébitRetenu);
}

// 8.5 and 40.5 tell this rounding from rounding to even, which would give 8 and 40. The minimum is
// applied after the rounding and is not rounded itself: 0.3 with a minimum of 2.5 gives "2.5", and
// 2.49 becomes 2, then 3.
TEST(NombreBrut, ArrondiEtMinimum)
{
    struct Cas {
        double rapport, nbMini;
        std::string attendu;
    };
    const Cas cas[] = {
        {8.5, 3, "9"},     // halves away from zero
        {9.01, 3, "9"},   {0.3, 3, "3"},  // below 0.5 the text is empty, then the minimum
        {0.3, 2.5, "2.5"}, {2.49, 3, "3"}, {40.5, 3, "41"},
    };
    for (const Cas& c : cas) EXPECT_EQ(NombreBrut(c.rapport, c.nbMini), c.attendu) << c.rapport;
}

// A count found in the list is kept as it is, even in the first pair. Otherwise the search starts
// at the second pair and takes the first count that reaches 98 % of N. For 6 that is 5.88, so 8 is
// chosen.
TEST(NombreFabriqué, DuDeuxièmeCompteÀ98PourCent)
{
    struct Cas {
        std::string N, liste, attendu;
    };
    const Cas cas[] = {
        {"10", "8;100-12;150-16;200-", "12"},  // 12 reaches 9.8
        {"50", "49;500-52;520-", "52"},        // 49 would reach 49, but the first pair is not examined
        {"6", "4;40-8;80-16;160-", "8"},       // 16 does not count as 6
        {"5", "5;100-15;200-", "5"},           // 5 is a count of the list
        {"12", "8;100-12;150-16;200-", "12"},
        {"30", "8;100-12;150-16;200-", "30"},  // no count reaches it: N stays
        {"7", "1;25.50-", "7"},                // one pair: a unit price
        {"7", "25.50", "7"},                   // no "-": no pair
        {"7", "", "7"},
    };
    for (const Cas& c : cas) EXPECT_EQ(NombreFabriqué(c.N, c.liste), c.attendu) << c.N << " dans " << c.liste;
}

// A list starting with count 1 holds a unit price, multiplied by the number of elements; the fixed
// part is added once: 22 × 25.50 + 40 = 601. Other lists hold the price of each complete size: 150
// + 20 = 170 for 12 elements. The count must match whole, so 5 is not found inside 15.
TEST(PrixCatalogue, UnitaireParListeOuAbsent)
{
    struct Cas {
        std::string élément, fixe, compte;
        std::optional<double> attendu;
        int messages;
    };
    const Cas cas[] = {
        {"1;25.50-", "", "22", 561, 0},
        {"1;25.50-", "1;40-", "22", 601, 0},
        {"8;100-12;150-", "", "12", 150, 0},
        {"8;100-12;150-", "8;10-12;20-", "12", 170, 0},
        {"8;100-12;150-", "", "10", std::nullopt, 1},
        {"8;100-12;150-", "8;10-12;20-", "10", std::nullopt, 2},
        {"5;100-15;200-", "", "5", 100, 0},
        {"25.50", "", "5", std::nullopt, 0},  // a text without "-" holds no pair
        {"", "1;40-", "5", std::nullopt, 0},
    };
    for (const Cas& c : cas) {
        int messages = 0;
        EXPECT_EQ(PrixCatalogue(c.élément, c.fixe, c.compte, [&] { ++messages; }), c.attendu) << c.élément;
        // The callback runs once for each list that lacks the count, so a count absent from both
        // the element list and the fixed list reports twice. A list without any pair reports
        // nothing.
        EXPECT_EQ(messages, c.messages) << c.élément;
    }
}

TEST_F(NbEléments, CompteAbsentDuTarifDonneLeMessageEtPasDePrix)
{
    ModèleEssai m;
    m.prixElément = "8;100-12;150-16;200-";
    Charge({m});
    // 1150 / 67.6 is 17.0, and 98 % of 17 is 16.66, which the largest count, 16, does not reach.
    état.TextDéper = "1150";  // about 17 elements: beyond every count, so N stays
    état.CalculNbEléments();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte, "Le radiateur n'existe pas dans le tarif.");
    EXPECT_EQ(Messages()[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(Messages()[0].titre, "Calorvane.");
    EXPECT_EQ(état.Text2.find("Prix catalogue"), std::string::npos);
}

// The wording turns plural at 2 litres: 22 elements × 0.0904545 give 1.99, and 22 × 0.0909091 give
// 2.00.
TEST_F(NbEléments, ContenanceAuSingulierJusquÀ199Litres)
{
    for (const auto& [capacité, suffixe] : {std::pair{"0.0904545", " litre ;"}, std::pair{"0.0909091", " litres ;"}}) {
        ModèleEssai m;
        m.capacité = capacité;
        Charge({m});
        état.CalculNbEléments();
        // One side is made a std::string because comparing two char pointers would compare
        // addresses, not texts.
        EXPECT_NE(état.Text2.find(std::string(capacité == std::string("0.0904545") ? "1.99" : "2.00") + suffixe),
                  std::string::npos)
            << état.Text2;
    }
}

TEST_F(NbEléments, ChuteDeUnKelvinNeTrouvePasDeSortieEtNeBouclePas)
{
    Charge({ModèleEssai{}});
    état.CalculNbEléments();
    // Taken after a successful count, so that the last check compares with a real outlet
    // temperature and not with zero.
    const ConditionsDimensionnement avant = état.Conditions;
    état.TextChute = "1";
    état.CalculNbEléments();
    EXPECT_EQ(état.Text2, "Température d'entrée trop basse." + CRLF + "     - Augmenter la température d'entrée ;" + CRLF +
                              "     - Modifier le radiateur sélectionné.");
    EXPECT_EQ(état.CelluleDeltaT, "");
    EXPECT_EQ(état.TextT, "");  // no outlet temperature of the count before
    EXPECT_EQ(état.TextRadiateur, "Radiateur");
    EXPECT_EQ(état.Conditions.TRetenue, avant.TRetenue);
}

TEST_F(NbEléments, EntréeTropBasseOuPertesTropFortes)
{
    Charge({ModèleEssai{}});
    état.CalculNbEléments();
    état.TextTo = "35";  // outlet 20 °C: the room's temperature
    état.CalculNbEléments();
    EXPECT_TRUE(état.Text2.starts_with("Température d'entrée trop basse.")) << état.Text2;
    EXPECT_EQ(état.TextEmission, "");  // no result of the count before stays beside the message

    état.TextTo = "65";
    // 5000 / 67.6 is about 74 elements, and the model stops at 40. The losses kept stay at the
    // 1500 W of the first count.
    état.TextDéper = "5000";
    état.CalculNbEléments();
    EXPECT_EQ(état.Text2, "Pertes de chaleur trop importantes pour être couvertes par le modèle de radiateur sélectionné." +
                              CRLF +
                              "     - Diminuer les pertes de chaleur dans la fenêtre correspondante, (Local. thermique "
                              "théorique) ;" +
                              CRLF +
                              "     - Modifier le radiateur sélectionné, (nb d'éléments ou modèle si le nb d'éléments est "
                              "supérieur à celui disponible).");
    EXPECT_EQ(état.TextRadiateur, "Radiateur");
    EXPECT_EQ(état.TextTa, "");
    EXPECT_EQ(état.TextEmission, "");
    EXPECT_EQ(état.TextDébit, "");
    EXPECT_EQ(état.CelluleDeltaT, "");
    EXPECT_EQ(état.Conditions.PertesChaleurRetenues, 1500);
}

// A zero, negative or unreadable entry, or no brand or model chosen, ends the count before
// anything is computed. No message explains it, but the message area is still emptied of its
// initial text.
TEST_F(NbEléments, EntréeManquanteRetourSilencieux)
{
    Charge({ModèleEssai{}});
    struct Cas {
        std::string ÉtatTessivar::*boîte;
        std::string texte;
    };
    const Cas cas[] = {{&ÉtatTessivar::TextDéper, "0"},  {&ÉtatTessivar::TextDéper, "-5"},
                       {&ÉtatTessivar::TextTaCalcul, "0"}, {&ÉtatTessivar::TextTo, "x"},
                       {&ÉtatTessivar::Combo1, ""},      {&ÉtatTessivar::Combo2, ""}};
    for (const Cas& c : cas) {
        // A fresh copy for each case keeps one bad entry from spoiling the next.
        ÉtatTessivar copie = état;
        copie.*c.boîte = c.texte;
        copie.CalculNbEléments();
        EXPECT_EQ(copie.Text2, "") << c.texte;
        EXPECT_EQ(copie.TextRadiateur, "Radiateur");
        EXPECT_EQ(copie.Conditions.PertesChaleurRetenues, 0);
    }
}

// The emission, the exponent and the value given to Charge beside the models all enter the sizing
// formula. A zero in one of them has to stop the count with a message before it is used.
TEST_F(NbEléments, ValeurDeCatalogueNulle)
{
    for (int champ : {3, 4}) {  // reference emission, exponent
        ModèleEssai m;
        (champ == 3 ? m.émission : m.exposant) = "0";
        Charge({m});
        état.CalculNbEléments();
        EXPECT_EQ(état.Text2, "Données du catalogue incomplètes pour ce modèle.");
        EXPECT_EQ(état.TextRadiateur, "Radiateur");
    }
    Charge({ModèleEssai{}}, "0");
    état.CalculNbEléments();
    EXPECT_EQ(état.Text2, "Données du catalogue incomplètes pour ce modèle.");
}

// The grid is one flat list of texts: the catalogue's own fields, then one block of fixed length
// per model. The price date comes from the common part, so it is the same for both models.
TEST_F(NbEléments, RechercheDuModèleParBlocsComplets)
{
    ModèleEssai a;
    ModèleEssai b;
    b.nom = "Modèle B";
    b.hauteur = "0.9";
    Charge({a, b});
    état.RechercheModèle("Modèle B");
    EXPECT_EQ(état.Modèle.Hauteur, 0.9);
    EXPECT_EQ(état.Modèle.DateTarif, "01/2025");
    EXPECT_EQ(état.Modèle.PrixElément, "1;25.50-");
    // An unknown model keeps the former values.
    état.RechercheModèle("Modèle Z");
    EXPECT_EQ(état.Modèle.Hauteur, 0.9);
    // A last model cut short is no model.
    état.FlexGridRadiateurs.resize(état.FlexGridRadiateurs.size() - 1);
    // Model A is loaded first so that the height becomes 0.6. If the shortened model B were still
    // accepted, the next search would bring back 0.9.
    état.RechercheModèle("Modèle A");
    état.RechercheModèle("Modèle B");
    EXPECT_EQ(état.Modèle.Hauteur, 0.6);
}

TEST_F(NbEléments, DispositionDuNombreDÉléments)
{
    Charge({ModèleEssai{}});
    // These start as the opposite of what the count must leave, so a control the method forgets to
    // set shows up.
    état.Montre(ContrôleTessivar::Picture3, true);
    état.Montre(ContrôleTessivar::Combo5, true);
    état.PanneauActif = false;
    // While the catalogue loads, the method arranges the controls and stops there.
    état.ChargementCatalogue = true;
    état.CalculNbEléments();
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Picture3));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Combo5));
    EXPECT_TRUE(état.EstVisible(ContrôleTessivar::TextRadiateur));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::TextTex));
    EXPECT_TRUE(état.EstVisible(ContrôleTessivar::TextChute));
    EXPECT_FALSE(état.EstVisible(ContrôleTessivar::Option5_1));
    EXPECT_TRUE(état.PanneauActif);
    EXPECT_EQ(état.Text2, "Text2");  // nothing calculated while the catalogue loads
}

}  // namespace
