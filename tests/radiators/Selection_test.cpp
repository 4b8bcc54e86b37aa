/*
 * Checks how the models of a radiator series are listed for the radiator of the sheet's current
 * column, then filtered, sorted and picked. The fixture registers a catalogue, fills one column of
 * the sheet and puts the current cell on it; CalculTransformation then fills the list held in s,
 * which BasculeVueSélection and ClicSélection work on. A test therefore calls CalculTransformation
 * before either of them. Apart from M5, the expected figures can be worked out by hand from the
 * catalogue fields.
 */
#include "radiators/Selection.h"

#include "radiators/BancRadiateurs.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

namespace {

// A series "Orbelle-Choix" (element 0.08 m, fixed 0.04 m, tariff "03/2025") whose exponent 0
// makes the emission of an element its reference emission whatever the temperatures:
//   M1  180 W, step 1, 12.50 an element and 30.00 fixed, H 0.6
//   M2  180 W, step 2, sold in sizes 4 and 6 only, 30.00 fixed, H 0.9
//   M3  10 000 W (less than one element), minimum 3, 12.50 an element, H 0.3
//   M4  0 W: no count
//   M5  the fixture's "600" (120 W, n 1.32), for a pick that sizes for real
struct Sélection : ::testing::Test {
    BancRadiateurs banc;
    ÉtatSélection s;
    PlaceRadiateur p;

    void SetUp() override
    {
        // The catalogue is one flat list: six fields for the series, then the fields of each model
        // appended whole, so a model's fields must stay together and in order.
        std::vector<std::string> champs = {"Orbelle", "Choix", "0.08", "0.04", "50", "03/2025"};
        for (const auto& m :
             {ModèleRadiateurEssai("M1", "0.6", "180", "0", "0.5", "1;12.50-", "1;30.00-", "2", "1"),
              ModèleRadiateurEssai("M2", "0.9", "180", "0", "0.5", "4;100.00-6;150.00-", "1;30.00-", "2", "1", "30", "2", "2"),
              ModèleRadiateurEssai("M3", "0.3", "10000", "0", "0.5", "1;12.50-", "", "2", "1"),
              ModèleRadiateurEssai("M4", "0.5", "0", "0", "0.5", "1;12.50-", "", "2", "1"),
              ModèleRadiateurEssai("M5", "0.6", "120", "1.32", "0.35", "1;28.50-", "1;35.00-", "1.30", "1.5")})
            champs.insert(champs.end(), m.begin(), m.end());
        banc.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Choix", champs);
        banc.Feuille(1);
        banc.v().Réglages.Chute() = "15";
        // The load is 1 500 with a no-break space in UTF-8. The literal is split because a
        // hexadecimal escape takes in every hex digit that follows: joined, \xA0 would swallow the
        // 500.
        p = banc.Colonne(0, "1\xC2\xA0" "500", "", "60", "Autre", "Série");
        banc.f().SetRow(p.ligneBase + DécalageRadiateur);
        banc.f().SetCol(p.colonne);
        s.Marque = "Orbelle";
        s.Série = "Choix";
    }
    // The line of a model, -1 when absent.
    int Ligne(const std::string& modèle)
    {
        for (int l = 1; l < s.Liste.Rows(); ++l)
            if (s.Liste.TextMatrix(l, ColonneModèleSélection) == modèle) return l;
        return -1;
    }
    // The model must be in the list, as the -1 of an absent one would go straight on as a line
    // number.
    std::string Cellule(const std::string& modèle, int colonne) { return s.Liste.TextMatrix(Ligne(modèle), colonne); }
    // Names come in the order of the grid, which depends on the sort, and the blank line gives an
    // empty string; tests that only care about membership sort the result first.
    std::vector<std::string> Montrés()
    {
        std::vector<std::string> montrés;
        for (int l = 1; l < s.Liste.Rows(); ++l)
            if (!s.Liste.LigneMasquée(l)) montrés.push_back(s.Liste.TextMatrix(l, ColonneModèleSélection));
        return montrés;
    }
};

}  // namespace

TEST_F(Sélection, NombresDÉlémentsPrixEtPremierTri)
{
    CalculTransformation(banc.r, s);
    ASSERT_TRUE(s.Listée);
    EXPECT_EQ(s.Légende, "Sélection : Orbelle - Choix");
    EXPECT_EQ(s.Liste.Rows(), 7) << "l'en-tête, cinq modèles, la ligne vide";
    EXPECT_EQ(s.Liste.Cols(), 25);
    // 1 500 W at 180 W: 8.33 elements, 8 by one, 4 steps of two.
    EXPECT_EQ(Cellule("M1", ColonneNombreSélection), "8");
    // 8 × 12.50 + 30.00 = 130.00, and the length below is 8 × 0.08 + 0.04 = 0.68 m.
    EXPECT_EQ(Cellule("M1", ColonnePrixSélection), "130.00");
    EXPECT_EQ(Cellule("M1", ColonneLongueurSélection), "0.680");
    EXPECT_EQ(Cellule("M1", 21), "16.00");
    EXPECT_EQ(Cellule("M1", 22), "4.00");
    EXPECT_EQ(Cellule("M1", 24), "03/2025");
    EXPECT_EQ(Cellule("M2", ColonneNombreSélection), "8");
    EXPECT_EQ(Cellule("M2", ColonnePrixSélection), "30.00") << "pas de taille 8 : la partie fixe seule";
    EXPECT_EQ(Cellule("M3", ColonneNombreSélection), "3") << "aucun élément : le minimum";
    EXPECT_EQ(Cellule("M3", ColonnePrixSélection), "37.50");
    EXPECT_EQ(Cellule("M4", ColonneNombreSélection), "") << "une émission nulle ne donne aucun nombre";
    EXPECT_EQ(Cellule("M4", ColonnePrixSélection), "");
    // By price, the lines without one first.
    std::vector<std::string> ordre;
    // The header is skipped, so ordre[i] is grid line i + 1. The blank line and M4 have no price
    // and may come in either order; then come M2 at 30.00 and M3 at 37.50.
    for (int l = 1; l < s.Liste.Rows(); ++l) ordre.push_back(s.Liste.TextMatrix(l, ColonneModèleSélection));
    EXPECT_EQ(ordre[2], "M2");
    EXPECT_EQ(ordre[3], "M3");
    EXPECT_TRUE(ordre[0].empty() || ordre[0] == "M4");
    EXPECT_EQ(s.Liste.TextMatrix(0, 3), "Modèle");
    EXPECT_EQ(s.Liste.TextMatrix(0, 18), "Nb élé.");
    EXPECT_EQ(s.Liste.TextMatrix(0, 24), "Date");
    EXPECT_TRUE(s.Liste.ColonneMasquée(0));
    EXPECT_TRUE(s.Liste.ColonneMasquée(7));
    EXPECT_FALSE(s.Liste.ColonneMasquée(23));
    EXPECT_TRUE(s.Liste.Style(0, 5).gras);
    EXPECT_EQ(s.Aide, std::string(AideSélectionTaille));
    EXPECT_EQ(banc.v().AppelDepuisSélection, 7 - 1) << "sans maxima tout est montré, la ligne vide comprise";
    // Listing moves the current row from the radiator's line, where the fixture left it, to the
    // model's.
    EXPECT_EQ(banc.f().Row(), p.ligneBase + DécalageModèle);
}

TEST_F(Sélection, FiltreDesTaillesEtBarreDEspace)
{
    // One maximum has a decimal comma and the other a point, and both must be read. The height
    // limit is inclusive: M1, exactly 0.6 m high, stays.
    s.LongueurMaxi = "1,2";
    s.HauteurMaxi = "0.6";
    CalculTransformation(banc.r, s);
    // M1 0.68 × 0.6, M3 0.28 × 0.3 and M4 (no count: its fixed length, 0.04 m) fit, M5 1.80 m
    // long and M2 0.9 m high do not; the blank line does.
    EXPECT_EQ(banc.v().AppelDepuisSélection, 4);
    std::vector<std::string> montrés = Montrés();
    std::sort(montrés.begin(), montrés.end());
    EXPECT_EQ(montrés, (std::vector<std::string>{"", "M1", "M3", "M4"}));

    // The first toggle drops the size limits but asks for a price, so M2 and M5 appear while M4
    // and the blank line go. The second brings the limits back and still asks for a price: it does
    // not return to the opening view, hence a third help text.
    BasculeVueSélection(s);
    montrés = Montrés();
    std::sort(montrés.begin(), montrés.end());
    EXPECT_EQ(montrés, (std::vector<std::string>{"M1", "M2", "M3", "M5"})) << "tous les modèles chiffrés";
    EXPECT_EQ(s.Aide, std::string(AideSélectionComplète));
    BasculeVueSélection(s);
    montrés = Montrés();
    std::sort(montrés.begin(), montrés.end());
    EXPECT_EQ(montrés, (std::vector<std::string>{"M1", "M3"})) << "dans les dimensions et chiffrés";
    EXPECT_EQ(s.Aide, std::string(AideSélectionRetour));
    EXPECT_EQ(banc.v().AppelDepuisSélection, 4) << "la barre d'espace ne compte rien";
}

TEST(MaximumSélection, CommeUnNombreTapé)
{
    // Text that gives zero or no number becomes 1000 m, in effect no limit, while a negative
    // number passes through unchanged.
    const struct {
        const char* texte;
        double mètres;
    } cas[] = {{"0", 1000}, {"", 1000}, {"abc", 1000}, {"1,2", 1.2}, {"1.5", 1.5}, {"-1", -1}};
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(MaximumSélection(c.texte), c.mètres) << c.texte;
}

TEST_F(Sélection, LaLigneUneTrieEtUneAutreChoisit)
{
    CalculTransformation(banc.r, s);
    EXPECT_FALSE(ClicSélection(banc.r, s, 1, ColonneModèleSélection));
    EXPECT_EQ(s.Liste.TextMatrix(1, ColonneModèleSélection), "");
    EXPECT_EQ(s.Liste.TextMatrix(2, ColonneModèleSélection), "M1");
    EXPECT_EQ(s.Liste.TextMatrix(6, ColonneModèleSélection), "M5");
    EXPECT_FALSE(ClicSélection(banc.r, s, 0, ColonneNombreSélection));

    // Cleared first so that the last check proves the pick itself set it.
    banc.b.fenêtres.feuilleDessus = false;
    EXPECT_TRUE(ClicSélection(banc.r, s, Ligne("M5"), 3));
    const auto cellule = [&](int d) { return banc.Cellule(p, d); };
    EXPECT_EQ(cellule(DécalageRadiateur), "Orbelle");
    EXPECT_EQ(cellule(DécalageType), "Choix");
    // The cell holds the count, a separator and the model. The length in the help text follows
    // from that count: 23 × 0.08 + 0.04 = 1.88 m.
    EXPECT_EQ(cellule(DécalageModèle), "23 - M5");
    EXPECT_EQ(cellule(DécalageT), "43");
    EXPECT_EQ(cellule(DécalageDébit), "76");
    EXPECT_EQ(LitChamp(banc.v().DonnéesCellule, 12, 34, RadiateurChoisi), "Orbelle £ Choix £ 23 - M5");
    EXPECT_EQ(banc.fenêtre.TextAide.substr(0, 20), " Longueur = 1.880 m ");
    EXPECT_TRUE(banc.b.fenêtres.feuilleDessus);
}

TEST_F(Sélection, ListageArrêtéSansMessage)
{
    // Each case spoils one input and gives the row the cursor must end on, which is not always the
    // row of the spoiled input.
    const struct {
        int décalage;
        const char* texte;
        int ligne;
    } cas[] = {{DécalagePertes, "0", DécalageApports}, {DécalageTa, "", DécalagePertes}, {DécalageTo, "", DécalageTo}};
    for (const auto& c : cas) {
        // The framework runs SetUp once per test, so it is repeated by hand for each case. It sets
        // p again and leaves most of s alone, which is why s is then reset and given its brand and
        // series anew.
        SetUp();
        s = ÉtatSélection{};
        s.Marque = "Orbelle";
        s.Série = "Choix";
        banc.f().SetTextMatrix(p.ligneBase + c.décalage, p.colonne, c.texte);
        // A non-zero start shows that a stopped listing resets the count.
        banc.v().AppelDepuisSélection = 9;
        CalculTransformation(banc.r, s);
        EXPECT_FALSE(s.Listée) << c.décalage;
        EXPECT_EQ(s.Légende, " Sélection");
        EXPECT_EQ(s.Aide, "");
        EXPECT_EQ(banc.v().AppelDepuisSélection, 0);
        EXPECT_EQ(banc.f().Row(), p.ligneBase + c.ligne) << c.décalage;
    }
    // A drop of 0; no series.
    SetUp();
    banc.v().Réglages.Chute() = "0";
    CalculTransformation(banc.r, s);
    EXPECT_FALSE(s.Listée);
    banc.v().Réglages.Chute() = "15";
    // A series made of a single space counts as none.
    s.Série = " ";
    CalculTransformation(banc.r, s);
    EXPECT_FALSE(s.Listée);
    EXPECT_TRUE(banc.Messages().empty());
    // A catalogue that cannot be found: the two blank lines, counted.
    s.Série = "Absente";
    CalculTransformation(banc.r, s);
    EXPECT_TRUE(s.Listée);
    EXPECT_EQ(s.Liste.Rows(), 3);
    EXPECT_EQ(banc.v().AppelDepuisSélection, 2);
}

TEST_F(Sélection, SansTarifParTaillesLOrdreDesNoms)
{
    // Plain prices, no "-" in any list: the first order is by name, each plain price being a price
    // an element.
    std::vector<std::string> champs = {"Orbelle", "Noms", "0.08", "0.04", "50", "03/2025"};
    // Given out of alphabetical order, so that the sorted result cannot be mere catalogue order.
    for (const char* type : {"Zeta", "Alpha", "Mu"}) {
        const auto m = ModèleRadiateurEssai(type, "0.6", "180", "0", "0.5", "12.5", "", "2", "1");
        champs.insert(champs.end(), m.begin(), m.end());
    }
    banc.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Noms", champs);
    s.Série = "Noms";
    CalculTransformation(banc.r, s);
    std::vector<std::string> ordre;
    for (int l = 1; l < s.Liste.Rows(); ++l) ordre.push_back(s.Liste.TextMatrix(l, ColonneModèleSélection));
    EXPECT_EQ(ordre, (std::vector<std::string>{"", "Alpha", "Mu", "Zeta"}));
    EXPECT_EQ(s.Liste.TextMatrix(2, ColonnePrixSélection), "100.00");
}
