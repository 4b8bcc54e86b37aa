/*
 * Exercises ÉquilibrageRadiateur, which takes a radiator cell and the radiator, valve and fitting
 * catalogues, writes the valve drop to sheet column 35 and the radiator-plus-fitting drop to
 * column 36, and hands the drops back in a PertesRadiateur. A test fills the bench's catalogues,
 * lays the cell down with b.Radiateur, balances, then reads the sheet, the cell fields and the
 * messages back. A missing catalogue or a price outside the tariff lets the balancing go on,
 * whereas an undetermined emitter stops it. LitRadiateurChoisi and PrixAuTarif are tested apart,
 * without the bench.
 */
#include "calculation/EquilibrageRadiateur.h"

#include "calculation/BancEquilibrage.h"
#include "calculation/FeuilleResultats.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new bench for each test, but within one test the sheet, the cell and the
// messages persist from one balancing to the next. A test that balances again after a message
// therefore clears the message list first.
struct Équilibrage : ::testing::Test {
    BancÉquilibrage b;
    static constexpr int x = 20, y = 20, ligne = 5;

    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without the
        // fluid data.
        ASSERT_TRUE(b.ChargeFluide());
        // Starts true so that a stopped calculation shows as a change to false.
        b.v().CalculPossible = true;
        ConstruitFeuille(b.état->FeuilleRésultats, 0);
        // The layout leaves three rows; ten give room for row 5 and for row 6, which the two-valve
        // test also writes.
        b.état->FeuilleRésultats.SetRows(10);
    }
    std::string Colonne(int c) { return b.état->FeuilleRésultats.TextMatrix(ligne, c); }
    std::string Champ(int n) { return LitChamp(b.v().DonnéesCellule, x, y, n); }
    // The worked example's valve and fitting for the branch of `débit`.
    void Organes(double débit, std::vector<std::string> robinet = {"0.9", "0.7", "0.5"},
                 std::vector<std::string> raccord = {"0.4", "1.5", "1.2"})
    {
        const std::string d = b.Branche(débit);
        // ASSERT returns from this helper only: the calling test still goes on, with catalogues
        // left unfilled.
        ASSERT_FALSE(d.empty());
        // The branch's column sits between two decoys: another diameter before it, and a second
        // column of the same diameter after it. Reading Kv 5.0 or 7.0 instead of 0.9 would change
        // column 35.
        b.Robinets({{"99x99", {"5.0"}}, {d, robinet}, {d, {"7.0"}}});
        b.Raccords({{d, raccord}});
    }
    // Takes the expected return value, so one helper serves both outcomes. The check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    PertesRadiateur Équilibre(bool attendu = true)
    {
        PertesRadiateur p;
        EXPECT_EQ(ÉquilibrageRadiateur(b.contexte, x, y, ligne, p), attendu);
        return p;
    }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> textes;
        for (const auto& m : b.Messages()) textes.push_back(m.texte);
        return textes;
    }
};

}  // namespace

TEST(RadiateurChoisi, LesTroisPartiesDuChamp)
{
    const struct {
        const char* champ;
        const char* marque;
        const char* série;
        const char* type;
    } cas[] = {
        {"Ardental £ Panneau Horizon £ 10 - 600", "Ardental", "Panneau Horizon", "600"},
        {"A £ B £ C", "A", "B", ""},             // no "-": the part less its first character
        {"A £ B £ 12-22", "A", "B", "2"},        // the character after "-" is skipped
        {"Éa £ Ré £ 3 - Ü", "Éa", "Ré", "Ü"},    // characters, not bytes
        {" £ B £ 4 - 5", "", "B", "5"},
    };
    for (const auto& c : cas) {
        const auto r = LitRadiateurChoisi(c.champ);
        ASSERT_TRUE(r) << c.champ;
        EXPECT_EQ(r->marque, c.marque) << c.champ;
        EXPECT_EQ(r->série, c.série) << c.champ;
        EXPECT_EQ(r->type, c.type) << c.champ;
    }
    // "A £ £ C" is refused although an empty brand is accepted above: two separators sharing one
    // space do not make three parts.
    for (const char* faux : {"", " ", "sans livre", "A £ B", "A £ £ C"})
        EXPECT_FALSE(LitRadiateurChoisi(faux)) << faux;
}

TEST(RadiateurChoisi, LaFormeDuTarif)
{
    // One filled price is enough, even after an empty one as in "4;-6;150-", and a bare number
    // passes. A text whose counts are all followed by an empty price is refused.
    for (const char* bon : {"1;120.5-", "12;80-14;90-", "120", "4;-6;150-"}) EXPECT_TRUE(PrixAuTarif(bon)) << bon;
    for (const char* mauvais : {"", "1;-", "12;-14;-"}) EXPECT_FALSE(PrixAuTarif(mauvais)) << mauvais;
}

TEST_F(Équilibrage, LExempleChiffré)
{
    b.Radiateurs({BancÉquilibrage::Modèle("600", "2.5")});
    Organes(200);
    b.Radiateur(x, y, Pièce::RadiateurBas, "200");
    const PertesRadiateur p = Équilibre();
    // The index into the messages is evaluated only when the check fails, hence never on an empty
    // list.
    EXPECT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    // The expected drops fit (flow / Kv)² / 100. At 200, the valve's largest Kv 0.9 gives 493.83;
    // the radiator at 2.5 gives 64.00 and the fitting at 1.5 gives 177.78, together 241.78 for
    // column 36. Terminale adds both columns: 735.60.
    EXPECT_EQ(Colonne(35), "493.8");
    EXPECT_EQ(Colonne(36), "241.8");
    EXPECT_NEAR(p.RadiateurEtRaccord, 241.78, 0.005);
    EXPECT_NEAR(p.Terminale, 735.60, 0.005);
    EXPECT_EQ(Champ(DiamètreRobinetterie), b.Branche(200)) << "la branche dimensionnée dans la série 01";
    EXPECT_EQ(b.état->LigneRadiateurFeuille, ligne);
    EXPECT_TRUE(b.v().CalculPossible);
}

TEST_F(Équilibrage, CasLimitesDuRadiateurEtDesOrganes)
{
    const struct {
        const char* nom;
        const char* kv;       // the model's Kv field
        const char* débit;    // field 53
        bool robinet, raccord;  // a column for the branch
        const char* col35;
        const char* col36;
    } cas[] = {
        {"Kv 0 : 2.5", "0", "200", false, false, "0.0", "64.0"},
        {"Kv vide : 2.5", "", "200", false, false, "0.0", "64.0"},
        {"Kv lu", "4", "200", false, false, "0.0", "25.0"},
        {"débit nul", "2.5", "0", true, true, "0.0", "0.0"},
        {"débit avec séparateur de milliers", "2.5", "1\xC2\xA0" "200", false, false, "0.0", "2304.0"},
        {"sans colonne de raccord", "2.5", "200", true, false, "493.8", "64.0"},
    };
    // Same formula: Kv 4 gives (200 / 4)² / 100 = 25, and a flow of 1200 at Kv 2.5 gives 480² /
    // 100 = 2304. A Kv of zero or an empty one falls back to 2.5, hence 64. The flow's literal is
    // cut in two after \xA0 because a hexadecimal escape would otherwise swallow the digits of
    // 200.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        b.Radiateurs({BancÉquilibrage::Modèle("600", c.kv)});
        const std::string d = b.Branche(LitNombre(c.débit));
        // Without a column for the branch, the catalogue still exists but holds only another
        // diameter, so the drop is zero rather than an error.
        b.Robinets({{c.robinet ? d : "99x99", {"0.9"}}});
        b.Raccords({{c.raccord ? d : "99x99", {"1.5"}}});
        b.Radiateur(x, y, Pièce::RadiateurBas, c.débit);
        Équilibre();
        EXPECT_EQ(Colonne(35), c.col35);
        EXPECT_EQ(Colonne(36), c.col36);
        // The list is not cleared between cases, so a message from one case also fails those after
        // it.
        EXPECT_TRUE(b.Messages().empty());
    }
}

TEST_F(Équilibrage, CataloguesIntrouvables)
{
    // No radiator catalogue, a valve index past the list, a fitting list naming no file: the
    // radiator at Kv 2.5, no valve nor fitting drop; the model is missing from the price list.
    b.Radiateur(x, y, Pièce::RadiateurBas, "200");
    EcritChamp(b.v().DonnéesCellule, x, y, RobinetChoisi, "01");
    b.contexte.raccords = {"Absent-Raccord"};
    Équilibre();
    EXPECT_EQ(Colonne(35), "0.0");
    EXPECT_EQ(Colonne(36), "64.0");
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(MessageRadiateurHorsTarif)}) << "once for the radiator";
    EXPECT_EQ(b.Messages()[0].titre, "Calorvane.");
    EXPECT_EQ(b.Messages()[0].icône, IcôneMessage::Critique);
    // A brand that would lead out of the folder reads as a missing catalogue.
    EcritChamp(b.v().DonnéesCellule, x, y, RadiateurChoisi, ".. £ Panneau £ 10 - 600");
    // Emptied so that the count below covers the second balancing alone.
    b.ports.dialogues.messages.clear();
    Équilibre();
    EXPECT_EQ(Colonne(36), "64.0");
    EXPECT_EQ(b.Messages().size(), 1u);
}

TEST_F(Équilibrage, UnPrixHorsTarifEstSignaléEtLeCalculContinue)
{
    b.Radiateurs({BancÉquilibrage::Modèle("600", "2.5", "", "120")});
    Organes(200);
    b.Radiateur(x, y, Pièce::RadiateurBas, "200");
    Équilibre();
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(MessageRadiateurHorsTarif)});
    EXPECT_EQ(Colonne(35), "493.8");
    // Neither of its two prices in the tariff: still one message for the radiator.
    b.Radiateurs({BancÉquilibrage::Modèle("600", "2.5", "", "")});
    b.ports.dialogues.messages.clear();
    Équilibre();
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(MessageRadiateurHorsTarif)});
}

TEST_F(Équilibrage, LeModèleSeTrouveParSonTypeSeulement)
{
    // The model "22" first, then a model whose maximum count reads "22": the second never stands
    // for the first.
    b.Radiateurs({BancÉquilibrage::Modèle("22", "2"), BancÉquilibrage::Modèle("10", "1", "1;80-", "1;20-", "22")});
    Organes(200);
    b.Radiateur(x, y, Pièce::RadiateurBas, "200", "22");
    Équilibre();
    // Kv 2 gives (200 / 2)² / 100 = 100, to which the fitting's 400 / 2.25 = 177.8 is added.
    // Taking the second model, whose Kv is 1, would give 400 instead of 100.
    EXPECT_EQ(Colonne(36), Format(100 + 400.0 / 2.25, "0.0")) << "Kv 2 du modèle 22";
    EXPECT_TRUE(b.Messages().empty());
    // Two models of one type: the last one read.
    b.Radiateurs({BancÉquilibrage::Modèle("22", "2"), BancÉquilibrage::Modèle("22", "4")});
    Équilibre();
    EXPECT_EQ(Colonne(36), Format(25 + 400.0 / 2.25, "0.0"));
}

TEST_F(Équilibrage, LeRobinetEstPrisGrandOuvertSurSaPremièreColonne)
{
    b.Radiateurs({BancÉquilibrage::Modèle("600", "2.5")});
    // The largest Kv wherever it stands in the column; the later column of the same diameter
    // (Kv 7.0) is not read.
    Organes(200, {"0.3", "", "0.5", "0.9", "0.1"}, {"1.5"});
    b.Radiateur(x, y, Pièce::RadiateurBas, "200");
    Équilibre();
    EXPECT_EQ(Colonne(35), "493.8");
}

TEST_F(Équilibrage, UnÉmetteurIndéterminéArrêteLeCalcul)
{
    b.Radiateurs({BancÉquilibrage::Modèle("600", "2.5")});
    Organes(200);
    for (const char* champ : {" ", "Essai Panneau 600", "Essai £ Panneau"}) {
        SCOPED_TRACE(champ);
        // Writes a valid cell first, so that the field overwritten next is the only thing wrong
        // with it.
        b.Radiateur(x, y, Pièce::RadiateurBas, "200");
        EcritChamp(b.v().DonnéesCellule, x, y, RadiateurChoisi, champ);
        EcritChamp(b.v().DonnéesCellule, x, y, DébitTube(1), "200");
        // These three are reset on each turn because the previous turn left CalculPossible false
        // and a message in the list. The value 3 differs from the balanced row 5, which shows
        // below that a stopped balancing leaves the recorded row alone.
        b.état->LigneRadiateurFeuille = 3;
        b.v().CalculPossible = true;
        b.ports.dialogues.messages.clear();
        Équilibre(false);
        ASSERT_EQ(b.Messages().size(), 1u);
        EXPECT_EQ(b.Messages()[0].texte, MessageÉmetteurIndéterminé);
        EXPECT_EQ(b.Messages()[0].titre, "") << "le titre du programme";
        EXPECT_EQ(b.Messages()[0].icône, IcôneMessage::Critique);
        EXPECT_FALSE(b.v().CalculPossible);
        // The flow written above is blanked to a single space, not to an empty text.
        EXPECT_EQ(Champ(DébitTube(1)), " ") << "les résultats effacés";
        EXPECT_EQ(Colonne(35), "");
        EXPECT_EQ(Colonne(36), "");
        EXPECT_EQ(b.état->LigneRadiateurFeuille, 3);
    }
}

TEST_F(Équilibrage, LesCataloguesGardésDUnePasseRestentDistinctsParMarqueEtModèle)
{
    // Two valves whose brand and model run together alike ("AB" and "C", "A" and "BC"), balanced
    // one after the other with the store of a run: each keeps its own Kv, as when each is
    // balanced alone.
    b.Radiateurs({BancÉquilibrage::Modèle("600", "2.5")});
    Organes(200);
    const std::string d = b.Branche(200);
    const struct {
        const char* nom;
        const char* marque;
        const char* modèle;
        const char* kv;
    } robinets[] = {{"AB-C", "AB", "C", "0.9"}, {"A-BC", "A", "BC", "0.6"}};
    // Emptied so that the indexes "00" and "01" written in the cells name the two valves added
    // below.
    b.contexte.robinets.clear();
    for (const auto& r : robinets) {
        std::vector<std::string> champs = {r.marque, r.modèle, "01/01/2026", "5", "110", "", "", "", "10", "Laiton"};
        // A catalogue column takes 40 fields after the ten of the header: the diameter comes first
        // and the Kv third, and the rest stay empty.
        std::vector<std::string> colonne(40);
        colonne[0] = d;
        colonne[1] = "12.00";
        colonne[2] = r.kv;
        champs.insert(champs.end(), colonne.begin(), colonne.end());
        b.Écrit(TypeCatalogue::Robinets, r.nom, champs);
        b.contexte.robinets.push_back(r.nom);
    }
    // Shared by both turns. If its key were brand and model simply joined, both valves would fall
    // under "ABC" and the second would be given the Kv 0.9 of the first.
    CataloguesÉquilibrage passe;
    for (int k = 0; k < 2; ++k) {
        // Cells (20, 20) and (22, 20) go to sheet rows 5 and 6, so neither result overwrites the
        // other.
        const int colonne = x + 2 * k;
        b.Radiateur(colonne, y, Pièce::RadiateurBas, "200");
        EcritChamp(b.v().DonnéesCellule, colonne, y, RobinetChoisi, "0" + std::to_string(k));
        PertesRadiateur p;
        ASSERT_TRUE(ÉquilibrageRadiateur(b.contexte, colonne, y, ligne + k, p, &passe));
        EXPECT_EQ(b.état->FeuilleRésultats.TextMatrix(ligne + k, 35), Format(PerteParKv(200, LitNombre(robinets[k].kv)), "0.0"))
            << robinets[k].nom;
    }
    EXPECT_EQ(passe.Robinets.size(), 2u);
    EXPECT_EQ(passe.Radiateurs.size(), 1u) << "le catalogue des deux radiateurs lu une fois";
}
