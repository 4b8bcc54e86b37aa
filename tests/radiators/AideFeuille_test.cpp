/*
 * Checks the help text the radiator sheet gives for its current cell, using one radiator column
 * over a catalogue made for the test. Each test fills cells through the fixture, moves the grid's
 * current row and column, then compares the text that comes back. That text depends on the
 * catalogue entry, the temperatures and flow in the column and the water table, so the expected
 * figures can be worked out by hand from the fixture's values. The last test goes through the
 * window's help line instead of the returned string.
 */
#include "radiators/AideFeuille.h"

#include "radiators/BancRadiateurs.h"

#include <gtest/gtest.h>

namespace {

// The leading line break belongs to the constant: where the closing text stands alone,
// AideFermeture is compared without it.
const std::string Fermeture = "\r\n" + std::string(AideFermeture);

// A series "Orbelle-Aide" of three models (element 0.08 m, fixed 0.04 m, tariff "01/2025"):
// "A" a single price per element 25.50 and a fixed 40, 0.199 l an element, 2 kg, Kv 1, ten
// elements in stock both sides; "B" sold in sizes 8, 10 and 12 with no fixed part, 0.2 l, Kv 0;
// "C" a stock code that is none.
struct AideFeuille : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so cells, catalogue files and the message
    // list start afresh.
    BancRadiateurs banc;
    PlaceRadiateur p;

    void SetUp() override
    {
        // Six heading fields come first, then 18 fields per model, appended in the order the
        // models are listed.
        std::vector<std::string> champs = {"Orbelle", "Aide", "0.08", "0.04", "50", "01/2025"};
        for (const auto& m : {ModèleRadiateurEssai("A", "0.6", "120", "1.3", "0.199", "1;25.50-", "1;40-", "2", "1", "30", "3",
                                                   "1", "10;3-"),
                              ModèleRadiateurEssai("B", "0.9", "120", "1.3", "0.2", "8;200-10;250-12;300-", "", "2", "0"),
                              ModèleRadiateurEssai("C", "0.9", "120", "1.3", "0.2", "", "", "2", "0", "30", "3", "1", "10;9-")})
            champs.insert(champs.end(), m.begin(), m.end());
        banc.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Aide", champs);
        banc.Feuille(1);
        // Supply is 70 here, not the bench's default 60. The blanks around brand and series are
        // deliberate: the catalogue was written as "Orbelle" and "Aide" and must still be found.
        p = banc.Colonne(0, "1500", "10 - A", "70", " Orbelle ", " Aide");
        Écrit(DécalageT, "50");
        Écrit(DécalageDébit, "100");
    }
    void Écrit(int décalage, const std::string& texte) { banc.f().SetTextMatrix(p.ligneBase + décalage, p.colonne, texte); }
    // The help takes no cell argument, so the grid's current row and column must be set first.
    // Column 0 stands for the radiator's own column and cannot itself be asked for.
    std::string Aide(int décalage, int colonne = 0)
    {
        banc.f().SetRow(p.ligneBase + décalage);
        banc.f().SetCol(colonne == 0 ? p.colonne : colonne);
        return TexteAideFeuille(banc.r);
    }
};

}  // namespace

TEST_F(AideFeuille, LigneRadiateurEtModèleVide)
{
    EXPECT_EQ(Aide(DécalageRadiateur),
              "Clic droit dans une cellule de la ligne Radiateur pour sélectionner, ou changer, la Marque et le Type du "
              "radiateur concerné.\r\nLe calcul du nombre d'éléments nécessaires est automatique en fonction des paramètres "
              "saisis au lancement du calcul.\r\nLes températures d'entrée et de sortie du radiateur, ainsi que le débit "
              "d'eau sont également calculés et indiqués dans le tableau de calculs.\r\nDans la ligne Modèle, la sélection "
              "permet de modifier le nombre d'éléments pour l'adapter à celui rencontré, en réhabilitation notamment.\r\n"
              "Lorsque la feuille est entièrement complétée, l'équilibrage hydraulyque peut être déterminé par la commande "
              "correspondante du menu en tête de la feuille.\r\nLes valeurs d'équilibrage, DaPa et KV, s'inscrivent dans "
              "les lignes correspondantes.");
    // Without an element count before the name there is nothing to describe, so the general text
    // is expected.
    Écrit(DécalageModèle, "A");
    EXPECT_EQ(Aide(DécalageModèle), "Modèle du radiateur. (Clic droit ou Ctrl + r)." + Fermeture);
    EXPECT_EQ(Aide(DécalageModèle, 1), "Modèle du radiateur. (Clic droit ou Ctrl + r)." + Fermeture);
    EXPECT_EQ(Aide(DécalageTa), std::string(AideFermeture)) << "les autres lignes : la fermeture seule";
}

TEST_F(AideFeuille, DescriptionDuModèle)
{
    // Ten elements of A: length 10 × 0.08 + 0.04 = 0.84 m, price 10 × 25.50 + 40 = 295, content 10
    // × 0.199 = 1.99, still singular below 2. A flow of 100 kg/h, taken as 0.1 m³/h, through Kv 1
    // loses 0.01 bar, or 100 daPa.
    EXPECT_EQ(Aide(DécalageModèle),
              " Longueur = 0.840 m ; Hauteur = 0.600 m ; Epaisseur = 0.095 m ; Prix catalogue (01/2025) = 295.00 € HT\r\n"
              " Capacité = 1.99 litre ; Poids à vide = 20.00 kg ;\r\n"
              " En stock, raccordement droite et gauche ; Perte de charge, (radiateur seul) : 100 DaPa." +
                  Fermeture);
    EXPECT_TRUE(banc.Messages().empty());

    // Sizes sold: the price of ten elements; 2.00 litres; no Kv; no stock given.
    Écrit(DécalageModèle, "10 - B");
    const std::string b = Aide(DécalageModèle);
    EXPECT_NE(b.find(" Hauteur = 0.900 m ; Epaisseur = 0.095 m ; Prix catalogue (01/2025) = 250.00 € HT\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find(" Capacité = 2.00 litres ;"), std::string::npos) << b;
    EXPECT_NE(b.find(" Stock non renseigné ; Perte de charge, (radiateur seul) : Non disponible.\r\n"), std::string::npos) << b;

    // Nine elements are not sold: the message, no price line.
    Écrit(DécalageModèle, "9 - B");
    const std::string neuf = Aide(DécalageModèle);
    EXPECT_EQ(neuf.find("Prix catalogue"), std::string::npos) << neuf;
    // Messages accumulate within a test, so a count of one also proves that the "10 - B" text
    // raised none. ASSERT stops here before an empty list is indexed.
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte, "Le radiateur n'existe pas dans le tarif.");
    EXPECT_EQ(banc.Messages()[0].titre, "Calorvane.");
    EXPECT_EQ(banc.Messages()[0].icône, IcôneMessage::Critique);

    // A stock code that is none: neither the stock text nor the pressure loss.
    Écrit(DécalageModèle, "10 - C");
    const std::string c = Aide(DécalageModèle);
    EXPECT_EQ(c.find("Perte de charge"), std::string::npos) << c;
    // The stock line stays but is empty, hence two line breaks in a row before the closing text.
    EXPECT_EQ(c.substr(c.size() - Fermeture.size() - 2), "\r\n" + Fermeture);
}

TEST_F(AideFeuille, CatalogueOuModèleIntrouvable)
{
    // The catalogue is found but not the model: the length still comes from the heading fields,
    // 0.840 m, while the model's own figures read as zero.
    Écrit(DécalageModèle, "10 - Z");
    EXPECT_EQ(Aide(DécalageModèle),
              " Longueur = 0.840 m ; Hauteur = 0.000 m ; Epaisseur = 0.000 m ;\r\n Capacité = 0.00 litre ; Poids à vide = "
              "0.00 kg ;\r\n Stock non renseigné ; Perte de charge, (radiateur seul) : Non disponible." +
                  Fermeture);
    Écrit(DécalageType, "../Aide");
    EXPECT_NE(Aide(DécalageModèle).find(" Longueur = 0.000 m"), std::string::npos) << "un nom refusé se lit comme un fichier absent";
    EXPECT_TRUE(banc.Messages().empty());
}

// The mean is (70 + 50) / 2 = 60 °C, and 100 kg/h / 983.20 kg/m³ gives 101.7 l/h.
TEST_F(AideFeuille, DébitVolumiqueParLaTableDeLEau)
{
    // 60 °C: 983.20 kg/m³ in the shipped table.
    EXPECT_EQ(Aide(DécalageDébit), "Débit massique du fluide caloporteur dans le radiateur. Température moyenne : 60°C. "
                                   "Débit volumique : 101.7 l/h." + Fermeture);
    // Outside the radiator's column, neither temperature nor volume is added.
    EXPECT_EQ(Aide(DécalageDébit, 1), "Débit massique du fluide caloporteur dans le radiateur." + Fermeture);
    // Beyond the table: no volume.
    Écrit(DécalageTo, "250");
    // The mean becomes (250 + 230) / 2 = 240 °C, which is still shown.
    Écrit(DécalageT, "230");
    EXPECT_EQ(Aide(DécalageDébit),
              "Débit massique du fluide caloporteur dans le radiateur. Température moyenne : 240°C." + Fermeture);
}

TEST_F(AideFeuille, AvecUnLaLigneResteCommeElleEst)
{
    banc.fenêtre.TextAide = "texte en cours";
    banc.f().SetRow(p.ligneBase + DécalageRadiateur);
    AideEnBasDePage(banc.r, 1);
    EXPECT_EQ(banc.fenêtre.TextAide, "texte en cours");
    AideEnBasDePage(banc.r, 0);
    EXPECT_EQ(banc.fenêtre.TextAide.substr(0, 10), "Clic droit");
    // Redrawing must be on again after the call, or the grid would stop showing changes.
    EXPECT_TRUE(banc.f().Redraw());
}
