/*
 * Runs the radiator summary on sheets filled by hand and checks the grid it produces, the mailbox
 * file it writes, its messages and the way it ends. A run groups identical radiators, prices each
 * group from the catalogues, adds the totals, then lists valves and outlet fittings below them.
 * RécapPrix drives whole runs through RécapitulationRadiateurs, while Tarif prices a single row
 * through TarifRadiateur. Catalogues and sheet cells must be in place before the run, since it
 * reads both. Later tests cover the row removal and compare two ways of counting copies, which
 * must give the same grid.
 */
#include "radiators/Recapitulation.h"

#include "radiators/BancRadiateurs.h"
#include "radiators/BoiteAuxLettres.h"
#include "radiators/CalculColonne.h"
#include "radiators/RecapitulationInterne.h"
#include "radiators/TarifsRecapitulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace {

// The UTF-8 no-break space that groups thousands in the grid's texts; in the Windows-1252 file the
// same character is the single byte A0.
constexpr const char* Nbsp = "\xC2\xA0";

// The bench with one valve and one outlet-fitting catalogue added. The tests fill the sheet
// through Radiateur and Organe, run the summary, then read its grid through g() and Ligne.
struct RécapPrix : ::testing::Test {
    BancRadiateurs banc;
    std::filesystem::path fichier;

    void SetUp() override
    {
        // The diameters are listed out of order, so an ascending order in the summary has to come
        // from its own sort and not from the catalogue.
        banc.suite.Catalogue(TypeCatalogue::Robinets, "Valvia", "Droit",
                             CatalogueOrgane(TypeCatalogue::Robinets, "Valvia", "Droit",
                                             {{"15", "14.20"}, {"8", "9.50"}, {"20", "1234.5"}}));
        banc.suite.Catalogue(TypeCatalogue::Réglages, "Valvia", "Té",
                             CatalogueOrgane(TypeCatalogue::Réglages, "Valvia", "Té", {{"15", "6.00"}}));
        fichier = banc.b.contexte.sources.DossierSuite / "BoîteAuxLettresRadiateurs.txt";
    }
    Grille& g() { return banc.r.Récapitulation(); }
    // A radiator column of the sheet as a sizing leaves it.
    void Radiateur(int k, const std::string& modèle, const std::string& débit, const std::string& pertes = "1\xC2\xA0" "500",
                   const std::string& série = "Essai")
    {
        // Colonne gives back the radiator's place, which is needed to add the flow: the summary
        // sums the flows found on the sheet.
        const PlaceRadiateur p = banc.Colonne(k, pertes, modèle, "60", "Orbelle", série);
        banc.f().SetTextMatrix(p.ligneBase + DécalageDébit, p.colonne, débit);
    }
    void Organe(int k, int décalage, const std::string& marque, const std::string& modèle, const std::string& diamètre)
    {
        // Brand, type and diameter lie in three consecutive rows, so the same helper serves valves
        // and outlet fittings; `décalage` is the offset of the brand row.
        const PlaceRadiateur p = PlaceDuRadiateur(k);
        banc.f().SetTextMatrix(p.ligneBase + décalage, p.colonne, marque);
        banc.f().SetTextMatrix(p.ligneBase + décalage + 1, p.colonne, modèle);
        banc.f().SetTextMatrix(p.ligneBase + décalage + 2, p.colonne, diamètre);
    }
    std::vector<std::string> Ligne(int ligne)
    {
        // Starts at the hidden column 0, which holds the weight of one radiator, so a comparison
        // covers that value as well.
        std::vector<std::string> l;
        for (int c = 0; c <= 8; ++c) l.push_back(g().TextMatrix(ligne, c));
        return l;
    }
    // The three radiators of the example: "23 - 600" twice (76 kg/h) and "17 - 900" (75 kg/h).
    void Exemple()
    {
        banc.Feuille(3);
        Radiateur(0, "23 - 600", "76");
        Radiateur(1, "17 - 900", "75");
        Radiateur(2, "23 - 600", "76");
    }
};

// The file of the example, byte for byte (Windows-1252): 600 elements at 28.50 + 35.00 fixed,
// 900 at 39.00 + 35.00; weights 1.30 and 1.90 kg an element; capacity 2 × 0.35 × 23 + 0.50 × 17.
const std::string FichierExemple =
    "\"Orbelle Essai 17 - 900\"\r\n\"nb\"\r\n\"1\"\r\n\"698.00\"\r\n\"32.30\"\r\n\" Tarif : 01/2025\"\r\n"
    "\"Orbelle Essai 23 - 600\"\r\n\"nb\"\r\n\"2\"\r\n\"690.50\"\r\n\"29.90\"\r\n\" Tarif : 01/2025\"\r\n"
    "\"Nombre de radiateurs :\"\r\n\"3\"\r\n"
    "\"Capacit\xE9 en eau (litre) : \"\r\n\"25\"\r\n"
    "\"Exposant caract\xE9ristique mini (m) :\"\r\n\"1.32\"\r\n"
    "\"Exposant caract\xE9ristique maxi (m) :\"\r\n\"1.35\"\r\n"
    "\"Chaleur \xE9mise (W/h) :\"\r\n\"4\xA0" "500\"\r\n"
    "\"D\xE9" "bit d'eau du circuit (kg/h) :\"\r\n\"227\"\r\n";

}  // namespace

TEST_F(RécapPrix, LesRadiateursIdentiquesSurUneLignePrixEtTotaux)
{
    Exemple();
    Organe(1, DécalageRéglage, "Valvia", "Té", "15");  // a fitting without any valve lists nothing
    // SansRobinet is a normal end: the radiator list, the totals and the file are all complete,
    // and just the valve and fitting parts are left out.
    EXPECT_EQ(RécapitulationRadiateurs(banc.r), FinRécapitulation::SansRobinet);
    EXPECT_EQ(g().TextMatrix(0, 4), "Récapitulation des radiateurs à eau chaude");
    EXPECT_TRUE(g().LigneMasquée(1));
    EXPECT_EQ(g().RowHeight(0), 550);
    EXPECT_TRUE(g().ColonneMasquée(0));
    EXPECT_EQ(g().TextMatrix(2, 1), "Désignation");
    EXPECT_EQ(g().TextMatrix(2, 6), "Prix € HT");
    EXPECT_EQ(g().TextMatrix(3, 4), "Quantité");
    EXPECT_EQ(g().TextMatrix(3, 7), "Total");
    // 17 elements × 39.00 + 35.00 = 698.00, and 17 × 1.90 = 32.30 kg. This radiator is second on
    // the sheet but comes first here because the lines are sorted.
    EXPECT_EQ(Ligne(4), (std::vector<std::string>{"32.30", "Orbelle", "Essai", "17 - 900", "nb", "1", "698.00", "698.00",
                                                  " Tarif : 01/2025"}));
    // One radiator costs 23 × 28.50 + 35.00 = 690.50. The line total multiplies it by the quantity
    // 2, while the weight in column 0 remains that of one radiator.
    EXPECT_EQ(Ligne(5), (std::vector<std::string>{"29.90", "Orbelle", "Essai", "23 - 600", "nb", "2", "690.50",
                                                  "1" + std::string(Nbsp) + "381.00", " Tarif : 01/2025"}));
    // The total sits in the row right after the last radiator line: 698.00 + 1 381.00 = 2 079.00.
    EXPECT_EQ(g().TextMatrix(6, 7), "2" + std::string(Nbsp) + "079.00");
    EXPECT_TRUE(g().Style(6, 7).gras);
    const char* libellés[] = {"Nombre de radiateurs :", "Capacité en eau (litre) : ", "Exposant caractéristique mini (m) :",
                              "Exposant caractéristique maxi (m) :", "Chaleur émise (W/h) :", "Débit d'eau du circuit (kg/h) :"};
    // The capacity is 16.1 + 8.5 = 24.6, shown as 25; the heat is 3 × 1 500 and the flow 76 + 75 +
    // 76 = 227.
    const std::string valeurs[] = {"3", "25", "1.32", "1.35", "4" + std::string(Nbsp) + "500", "227"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g().TextMatrix(7 + i, 1), libellés[i]);
        EXPECT_EQ(g().TextMatrix(7 + i, 2), valeurs[i]);
    }
    // Compared as bytes, because the file's accents are in Windows-1252 whereas the grid holds
    // UTF-8. The amount total of row 6 is not part of the file.
    EXPECT_EQ(ContenuFichier(fichier), FichierExemple);
    EXPECT_TRUE(banc.Messages().empty());
    EXPECT_TRUE(g().Redraw());
    // The flag must be down again at the end, or the next request would be ignored and column
    // calculations would be interrupted.
    EXPECT_FALSE(banc.fenêtre.RécapitulationEnCours);
    EXPECT_EQ(banc.v().NombreRadiateurs(), 0) << "le compte du dessin n'est pas touché";
    // Progress: the windows repaint, the user's actions wait.
    EXPECT_GT(banc.b.ports.événements.appelsSansSaisie, 0);
    EXPECT_EQ(banc.b.ports.événements.appels, 0);
    // Without valves the run ends leaving the strip as it was.
    EXPECT_TRUE(banc.b.fenêtres.Feuille().visible);
}

TEST_F(RécapPrix, UnRobinetSurChaqueRadiateur)
{
    Exemple();
    for (int k = 0; k < 3; ++k) Organe(k, DécalageRobinet, "Valvia", "Droit", "15");
    // With E the row of the radiators' total, the valves' heading is at E + 8. The fittings'
    // heading follows at H + valve lines + 2, and the grand total at F + fitting lines + 3.
    EXPECT_EQ(RécapitulationRadiateurs(banc.r), FinRécapitulation::Complète);
    // E = 6, the totals in rows 7 to 12, the valves' heading H = 14.
    EXPECT_EQ(g().TextMatrix(14, 1), "Récapitulation des robinets.");
    EXPECT_TRUE(g().Style(14, 3).gras);
    EXPECT_TRUE(g().MergeRow(14));
    EXPECT_EQ(Ligne(15), (std::vector<std::string>{"", "Valvia", "Droit", "15", "nb", "3", "14.20", "42.60", "Tarif : 02/2025"}));
    EXPECT_EQ(g().TextMatrix(16, 1), "");
    // No outlet fitting: its heading F = 17, the grand total three rows below.
    EXPECT_EQ(g().TextMatrix(17, 1), "Récapitulation des organes de réglage.");
    // 3 × 14.20: this total covers valves and fittings and leaves out the radiators, which have
    // their own in row 6.
    EXPECT_EQ(g().TextMatrix(20, 7), "42.60");
    EXPECT_TRUE(g().Style(20, 7).gras);
    // The valve part is appended after the radiators' totals. The heading of the outlet fittings
    // is written even when none follows it.
    EXPECT_EQ(ContenuFichier(fichier), FichierExemple + "\"Robinetterie d'entr\xE9" "e :\"\r\n\"Valvia Droit 15\"\r\n\"nb\"\r\n\"3\"\r\n"
                                                       "\"14.20\"\r\n\"Tarif : 02/2025\"\r\n\"Robinetterie de sortie :\"\r\n");
}

TEST_F(RécapPrix, RobinetsEtRaccordsTriésComptésEtTotalisés)
{
    banc.Feuille(4);
    for (int k = 0; k < 4; ++k) Radiateur(k, "23 - 600", "76");
    Organe(0, DécalageRobinet, "Valvia", "Droit", "15");
    Organe(1, DécalageRobinet, "Valvia", "Droit", "8");
    // Grouping respects case while the catalogue lookup does not, so this valve gets its own line
    // and still finds the price 14.20.
    Organe(2, DécalageRobinet, "valvia", "Droit", "15");  // another item, the same catalogue file
    Organe(3, DécalageRobinet, "Valvia", "Droit", "20");
    Organe(0, DécalageRéglage, "Valvia", "Té", "15");
    Organe(2, DécalageRéglage, "Valvia", "Té", "15");
    Organe(3, DécalageRéglage, "  ", "Té", "15");  // blanks: no fitting
    EXPECT_EQ(RécapitulationRadiateurs(banc.r), FinRécapitulation::Complète);
    // One radiator line: E = 5, H = 13.
    EXPECT_EQ(g().TextMatrix(13, 1), "Récapitulation des robinets.");
    // As texts, "15" and "20" would come before "8".
    EXPECT_EQ(g().TextMatrix(14, 3), "8") << "les diamètres se comparent en nombres";
    EXPECT_EQ(g().TextMatrix(15, 3), "15");
    EXPECT_EQ(g().TextMatrix(16, 3), "20");
    EXPECT_EQ(g().TextMatrix(16, 6), "1" + std::string(Nbsp) + "234.50");
    EXPECT_EQ(g().TextMatrix(17, 1), "valvia");
    EXPECT_EQ(g().TextMatrix(17, 5), "1") << "la casse distingue les articles";
    EXPECT_EQ(g().TextMatrix(17, 6), "14.20") << "le fichier se trouve sans égard à la casse";
    EXPECT_EQ(g().TextMatrix(18, 1), "");
    // F = 19; two fittings of one kind.
    EXPECT_EQ(g().TextMatrix(19, 1), "Récapitulation des organes de réglage.");
    // Two fittings counted, not three: the one on radiator 3 has a blank brand and is dropped,
    // although its type and diameter are filled in.
    EXPECT_EQ(Ligne(20), (std::vector<std::string>{"", "Valvia", "Té", "15", "nb", "2", "6.00", "12.00", "Tarif : 02/2025"}));
    // 9.50 + 14.20 + 1 234.50 + 14.20 + 12.00
    EXPECT_EQ(g().TextMatrix(23, 7), "1" + std::string(Nbsp) + "284.40");
    const std::string contenu = ContenuFichier(fichier);
    EXPECT_NE(contenu.find("\"Robinetterie de sortie :\"\r\n\"Valvia T\xE9 15\"\r\n\"nb\"\r\n\"2\"\r\n\"6.00\"\r\n"),
              std::string::npos);
    EXPECT_NE(contenu.find("\"1\xA0" "234.50\""), std::string::npos);
}

TEST_F(RécapPrix, PlusDeRobinetsQueDeLignes)
{
    banc.Feuille(30);
    for (int k = 0; k < 30; ++k) {
        Radiateur(k, "23 - 600", "76");
        // Thirty distinct diameters, 100 to 129, make thirty lines out of radiators that all share
        // one line. None of them is in the catalogues, and the run still ends Complète.
        Organe(k, DécalageRobinet, "Valvia", "Droit", std::to_string(100 + k));
        Organe(k, DécalageRéglage, "Valvia", "Té", std::to_string(100 + k));
    }
    EXPECT_EQ(RécapitulationRadiateurs(banc.r), FinRécapitulation::Complète);
    // One radiator line puts the total in row 5, and the valves' heading comes 8 rows further. The
    // valves then fill H + 1 to H + 30, so the fittings' heading falls at H + 32.
    const int H = 5 + 8;
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(g().TextMatrix(H + 1 + k, 3), std::to_string(100 + k));
        EXPECT_EQ(g().TextMatrix(H + 33 + k, 3), std::to_string(100 + k));
    }
    EXPECT_EQ(g().TextMatrix(H + 32, 1), "Récapitulation des organes de réglage.");
}

TEST_F(RécapPrix, GroupesEtTableauxMêlés)
{
    // A, B, A, B on two tables, one of them beyond the first five columns.
    banc.Feuille(7);
    Radiateur(0, "23 - 900", "75");
    Radiateur(1, "23 - 600", "76");
    Radiateur(5, "23 - 900", "75");
    Radiateur(6, "23 - 600", "1" + std::string(Nbsp) + "234");
    const PlaceRadiateur vide = PlaceDuRadiateur(3);
    // A column whose radiator name is made of blanks counts as empty, so the 900 written as its
    // losses must not reach the heat total.
    banc.f().SetTextMatrix(vide.ligneBase + DécalageRadiateur, vide.colonne, "   ");
    banc.f().SetTextMatrix(vide.ligneBase + DécalagePertes, vide.colonne, "900");
    EXPECT_EQ(RécapitulationRadiateurs(banc.r), FinRécapitulation::SansRobinet);
    // Identical radiators are brought together although they alternate on the sheet and lie in two
    // tables; the 600 line comes before the 900 one.
    EXPECT_EQ(g().TextMatrix(4, 3), "23 - 600");
    EXPECT_EQ(g().TextMatrix(4, 5), "2");
    EXPECT_EQ(g().TextMatrix(5, 3), "23 - 900");
    EXPECT_EQ(g().TextMatrix(5, 5), "2");
    EXPECT_EQ(g().TextMatrix(6, 1), "");
    EXPECT_EQ(g().TextMatrix(7, 2), "4");
    // Four radiators at 1 500 each; the 900 of the blank column would have made it 6 900.
    EXPECT_EQ(g().TextMatrix(11, 2), "6" + std::string(Nbsp) + "000") << "les blancs ne sont pas un radiateur";
    // 75 + 76 + 75 + 1 234 = 1 460. The last flow carries a thousands separator, and reading it as
    // 1 would give 227.
    EXPECT_EQ(g().TextMatrix(12, 2), "1" + std::string(Nbsp) + "460");
}

TEST_F(RécapPrix, QuatreRadiateursSurVingtDeuxLignes)
{
    banc.Feuille(4);
    const char* modèles[] = {"3 - 600", "4 - 600", "5 - 600", "6 - 600"};
    for (int k = 0; k < 4; ++k) Radiateur(k, modèles[k], "10");
    // An exponent below 1 and no capacity.
    std::vector<std::string> champs = {"Orbelle", "Essai", "0.08", "0.04", "50", "01/2025"};
    // The exponent is 0.95, the capacity and the fixed price are empty, and an element costs
    // 10.00. The catalogue is stored under the names the radiators carry, before the run reads it.
    const auto m = ModèleRadiateurEssai("600", "0.6", "120", "0.95", "", "1;10.00-", "", "1", "1");
    champs.insert(champs.end(), m.begin(), m.end());
    banc.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Essai", champs);
    EXPECT_EQ(RécapitulationRadiateurs(banc.r), FinRécapitulation::SansRobinet);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g().TextMatrix(4 + k, 3), modèles[k]);
    // (3 + 4 + 5 + 6) × 10.00 = 180.00. Four radiator lines move the total to row 8 and the six
    // figures to rows 9 to 14.
    EXPECT_EQ(g().TextMatrix(8, 7), "180.00");
    EXPECT_EQ(g().TextMatrix(9, 1), "Nombre de radiateurs :");
    EXPECT_EQ(g().TextMatrix(10, 2), "") << "une capacité nulle";
    // A value below 1 is written without its leading zero, in the grid and in the file alike.
    EXPECT_EQ(g().TextMatrix(11, 2), ".95");
    EXPECT_EQ(g().TextMatrix(14, 1), "Débit d'eau du circuit (kg/h) :");
    EXPECT_NE(ContenuFichier(fichier).find("\"Capacit\xE9 en eau (litre) : \"\r\n\"\"\r\n\"Exposant caract\xE9ristique mini (m) :\"\r\n\".95\""),
              std::string::npos);
}

TEST_F(RécapPrix, MoinsDeDeuxRadiateursLaisseLeFichier)
{
    banc.b.dossier.Fichier("BoîteAuxLettresRadiateurs.txt", "ancien");
    banc.Feuille(1);
    Radiateur(0, "23 - 600", "76");
    // The minimum applies to radiators and not to summary lines: four identical radiators share
    // one line and still give a complete summary. Here the line is shown, but the run stops before
    // writing the file.
    EXPECT_EQ(RécapitulationRadiateurs(banc.r), FinRécapitulation::Minimum);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte, "Pas de récapitulation possible en dessous de 2 radiateurs calculés.");
    EXPECT_EQ(banc.Messages()[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(banc.Messages()[0].titre, "Calorvane");
    EXPECT_EQ(g().TextMatrix(0, 1), "Récapitulation des radiateurs à eau chaude");
    EXPECT_EQ(g().TextMatrix(4, 3), "23 - 600");
    EXPECT_EQ(ContenuFichier(fichier), "ancien");
    EXPECT_TRUE(g().Redraw());
}

TEST_F(RécapPrix, RadiateurAbsentDuCatalogueAbandonne)
{
    banc.b.dossier.Fichier("BoîteAuxLettresRadiateurs.txt", "ancien");
    banc.Feuille(7);
    Radiateur(0, "23 - 600", "76");
    // Placed in the second table on purpose: radiator 6 has base row 21 and column 3 + 1 = 4, so
    // the checks below can tell that the sheet was scrolled and the right cell selected.
    Radiateur(6, "23 - 600", "76", "1500", "Inconnue");
    banc.b.fenêtres.feuilleDessus = true;
    EXPECT_EQ(RécapitulationRadiateurs(banc.r), FinRécapitulation::Abandonnée);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte, "Le radiateur Orbelle-Inconnue n'est pas en fichier.\r\nLa récapitulation est abandonnée.");
    EXPECT_EQ(banc.Messages()[0].titre, "Calorvane");
    // The sheet was set on top before the run; an abandoned run must have released it.
    EXPECT_FALSE(banc.b.fenêtres.feuilleDessus);
    EXPECT_EQ(banc.f().Row(), 21 + DécalageRadiateur) << "le radiateur choisi sur la feuille";
    EXPECT_EQ(banc.f().Col(), 4);
    // Row 20 is the separator above the second table, so the table holding the faulty radiator is
    // shown from its top.
    EXPECT_EQ(banc.f().TopRow(), 20);
    EXPECT_EQ(ContenuFichier(fichier), "ancien");
    // Looking for an absent catalogue must not create an empty one.
    EXPECT_FALSE(std::filesystem::exists(banc.suite.dossier.Chemin() / "Calidrome" / "Orbelle-Inconnue.rad"));
}

TEST_F(RécapPrix, FichierImpossibleÀÉcrire)
{
    banc.b.dossier.Fichier("BoîteAuxLettresRadiateurs.txt", "ancien");
    Exemple();
    OpérationsEnregistrement refus = OpérationsEnregistrement::Système();
    // Just the creation step is made to fail, with EACCES; the other operations are the system's
    // own.
    refus.créer = [](const char*, int, mode_t) {
        errno = EACCES;
        return -1;
    };
    // A failed write doesn't change the way the run ends: the result is still SansRobinet, and the
    // failure is told by a message alone. The previous file must survive untouched.
    EXPECT_EQ(RécapitulationRadiateurs(banc.r, refus), FinRécapitulation::SansRobinet);
    EXPECT_EQ(g().TextMatrix(6, 7), "2" + std::string(Nbsp) + "079.00") << "la récapitulation est complète";
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte, "Erreur lors de l'enregistrement de BoîteAuxLettresRadiateurs.txt.");
    EXPECT_EQ(banc.Messages()[0].titre, "Calorvane.");
    EXPECT_EQ(banc.Messages()[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(ContenuFichier(fichier), "ancien");
}

TEST_F(RécapPrix, UneSecondeDemandeEtLesCalculsAttendent)
{
    Exemple();
    // Stands for a summary already running. A second request has to return before it touches the
    // grid, which the marker text in row 1 proves.
    banc.fenêtre.RécapitulationEnCours = true;
    g().SetTextMatrix(1, 1, "inchangé");
    EXPECT_EQ(RécapitulationRadiateurs(banc.r), FinRécapitulation::Ignorée);
    EXPECT_EQ(g().TextMatrix(1, 1), "inchangé");
    const PlaceRadiateur p = PlaceDuRadiateur(0);
    // Emptied so that a calculation that ran in spite of the flag would show by filling the cell
    // again.
    banc.f().SetTextMatrix(p.ligneBase + DécalageT, p.colonne, "");
    EXPECT_EQ(CalculColonneRadiateur(banc.r, p.colonne, p.ligneBase), IssueColonne::Interrompue);
    EXPECT_EQ(banc.Cellule(p, DécalageT), "");
}

// --- The price of one radiator row ---

struct Tarif : ::testing::Test {
    BancRadiateurs banc;
    // Filled by TarifRadiateur beside the grid row: the water capacity and the lowest and highest
    // exponents, which have no column of their own.
    TotauxRécapitulation totaux;

    void SetUp() override
    {
        std::vector<std::string> champs = {"Orbelle", "Tarifs", "0.08", "0.04", "50", "03/2025"};
        // A list is a run of "count;price-" pairs. With several pairs each price is that of a
        // whole radiator of that size; with a single pair it is the price of one element, whatever
        // its count.
        const char* tailles = "4;100.00-6;150.00-8;200.00-";
        // The models differ in the form of their two price lists: single pairs (A), sold sizes in
        // both (B), sold sizes with a single fixed part (C), plain numbers (D), and for E two
        // sizes where one count ends with the other's digit.
        for (const auto& m : {ModèleRadiateurEssai("A", "0.6", "120", "1.3", "0.2", "1;25.00-", "1;30.00-", "2", "1"),
                              ModèleRadiateurEssai("B", "0.6", "120", "1.3", "0.2", tailles, "4;20.00-6;20.00-8;20.00-", "2", "1"),
                              ModèleRadiateurEssai("C", "0.6", "120", "1.3", "0.2", tailles, "1;30.00-", "2", "1"),
                              ModèleRadiateurEssai("D", "0.6", "120", "1.3", "0.2", "25", "30", "2", "1"),
                              ModèleRadiateurEssai("E", "0.6", "120", "1.3", "0.2", "12;300.00-2;50.00-", "", "2", "1")})
            champs.insert(champs.end(), m.begin(), m.end());
        banc.suite.Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Tarifs", champs);
        banc.r.Récapitulation().SetCols(9);
        banc.r.Récapitulation().SetRows(6);
    }
    std::string Prix(const std::string& modèle, const std::string& quantité = "1")
    {
        Grille& g = banc.r.Récapitulation();
        g.SetTextMatrix(4, 1, "Orbelle");
        // The leading blank does not keep the catalogue from being found.
        g.SetTextMatrix(4, 2, " Tarifs");
        g.SetTextMatrix(4, 3, modèle);
        g.SetTextMatrix(4, 5, quantité);
        // The result is true even when no price is found: a missing size gives 0.00 and messages,
        // and is not a failure of the call.
        EXPECT_TRUE(TarifRadiateur(banc.r, 4, totaux));
        return g.TextMatrix(4, 6);
    }
};

TEST_F(Tarif, ChaqueListeLueÀPart)
{
    const struct {
        const char* modèle;
        const char* prix;
        std::size_t messages;
    } cas[] = {
        {"10 - A", "280.00", 0},  // 10 × 25.00 + 30.00, whatever count the single pair names
        {"6 - B", "170.00", 0},   // the price of six elements, not multiplied, and its fixed part
        {"5 - B", "0.00", 2},     // no pair of five, in either list
        {"6 - C", "180.00", 0},   // sold sizes with a one-pair fixed part
        {"10 - D", "280.00", 0},  // plain numbers read as one pair
        {"2 - E", "50.00", 0},    // 2 never found inside "12;"
        {"A", "30.00", 0},        // no " - ": no count, the fixed part alone
    };
    for (const auto& c : cas) {
        // Messages pile up over the cases, so each case is judged by the difference. The checks
        // after the loop still see the last message of "5 - B", since the later cases add none.
        const std::size_t avant = banc.Messages().size();
        EXPECT_EQ(Prix(c.modèle), c.prix) << c.modèle;
        EXPECT_EQ(banc.Messages().size() - avant, c.messages) << c.modèle;
    }
    EXPECT_EQ(banc.Messages().back().texte, "Le radiateur n'existe pas dans le tarif.");
    EXPECT_EQ(banc.Messages().back().titre, "Calorvane.");
    EXPECT_EQ(banc.Messages().back().icône, IcôneMessage::Critique);
}

TEST_F(Tarif, QuantitéPoidsCapacitéEtExposants)
{
    // 10 × 25.00 + 30.00 = 280.00 is the price of one radiator. The quantity 3 enters the row
    // total, 840.00, and the capacity, but neither this price nor the weight of 10 × 2 = 20.00.
    EXPECT_EQ(Prix("10 - A", "3"), "280.00");
    Grille& g = banc.r.Récapitulation();
    EXPECT_EQ(g.TextMatrix(4, 7), "840.00");
    EXPECT_EQ(g.TextMatrix(4, 8), " Tarif : 03/2025");
    EXPECT_EQ(g.TextMatrix(4, 0), "20.00");
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 8);
    EXPECT_DOUBLE_EQ(totaux.capacité, 3 * 0.2 * 10);
    EXPECT_DOUBLE_EQ(totaux.exposantMini, 1.3);
    EXPECT_DOUBLE_EQ(totaux.exposantMaxi, 1.3);
    // A weight of a thousand kilograms and more has no thousands separator.
    EXPECT_EQ(Prix("600 - A"), "15" + std::string(Nbsp) + "030.00");
    EXPECT_EQ(g.TextMatrix(4, 0), "1200.00");
}

TEST(SuppressionLigneRécapitulation, LesLignesRemontentEtLaGrilleGrandit)
{
    Grille g;
    g.SetCols(3);
    g.SetRows(8);
    for (int l = 0; l < 8; ++l)
        for (int c = 0; c < 3; ++c) g.SetTextMatrix(l, c, std::to_string(l) + "," + std::to_string(c));
    // Rows 5 to 7 move up to 4 to 6 and row 7 is emptied. One more blank row is added at the end,
    // so the grid grows from 8 to 9 rows although a line has gone.
    SuppressionLigneRécapitulation(g, 4);
    EXPECT_EQ(g.Rows(), 9);
    EXPECT_EQ(g.TextMatrix(3, 0), "3,0");
    EXPECT_EQ(g.TextMatrix(4, 0), "5,0");
    EXPECT_EQ(g.TextMatrix(6, 2), "7,2");
    for (int l : {7, 8})
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g.TextMatrix(l, c), "");
}

// The copies counted at once give the summary row by row: same texts, same rows, same top row,
// also where the items run past the counted rows, where keys join alike from different columns
// and past a thousand copies (whose count reads back as 1).
TEST_F(RécapPrix, CopiesComptéesDUnCoupCommeLigneÀLigne)
{
    Exemple();
    // Rebuilds the same starting grid for both ways of counting, because each of them changes the
    // grid it works on.
    const auto remplit = [](Grille& g) {
        g.Clear();
        g.SetCols(9);
        g.SetRows(1300);
        const char* marques[] = {"Orbelle", "Orb", "Valvia", " ", ""};
        const char* types[] = {"elle", "Essai", "Droit", "Té"};
        for (int l = 4; l < 1290; ++l) {
            const int k = (l * 7) % 13;
            // Rows 101 to 1199 are 1099 copies of one item, enough to pass a thousand; the rows
            // around them mix repeated and blank keys.
            if (l > 100 && l < 1200) {
                g.SetTextMatrix(l, 1, "Valvia");
                g.SetTextMatrix(l, 2, "Droit");
                g.SetTextMatrix(l, 3, "15");
                continue;
            }
            g.SetTextMatrix(l, 1, marques[k % 5]);
            g.SetTextMatrix(l, 2, types[k % 4]);
            g.SetTextMatrix(l, 3, std::to_string(k % 3));
            g.SetTextMatrix(l, 6, std::to_string(l));
        }
        g.SetTopRow(1250);
    };
    // The ranges cover nearly the whole list, a part before the long run of copies, one that
    // starts and ends outside that run, and the smallest case of two neighbouring rows.
    for (const auto& [première, dernière] : {std::pair{4, 1280}, {4, 60}, {50, 1250}, {5, 6}}) {
        Grille& g = banc.r.Récapitulation();
        remplit(g);
        {
            // The inner block destroys the execution object before the grid is copied, so both
            // results are taken in the same state.
            ExécutionRécapitulation x(banc.r);
            x.CompteLigneÀLigne(première, dernière, nullptr);
        }
        // Has to be a copy: `g` is the very grid that is refilled and counted again below.
        Grille attendue = g;
        remplit(g);
        std::vector<int> pricées;
        {
            ExécutionRécapitulation x(banc.r);
            // The callback receives the rows to be priced. Here it just records them, so that the
            // loop below can check that each one was given its unit "nb".
            x.Compte(première, dernière, [&](int ligne) { pricées.push_back(ligne); });
        }
        // Must stop the test on a difference, because the loops below use the size of `g` to read
        // both grids.
        ASSERT_EQ(g.Rows(), attendue.Rows()) << première << "-" << dernière;
        EXPECT_EQ(g.TopRow(), attendue.TopRow());
        for (int l = 0; l < g.Rows(); ++l)
            for (int c = 0; c < g.Cols(); ++c)
                ASSERT_EQ(g.TextMatrix(l, c), attendue.TextMatrix(l, c)) << l << "," << c << " (" << première << "-" << dernière << ")";
        for (const int l : pricées) EXPECT_EQ(g.TextMatrix(l, 4), "nb");
        EXPECT_FALSE(pricées.empty());
    }
}

// The run's ends and the sheet's progress strip: the normal end hides it; the end without valves
// leaves it as the run left it (shown, its last caption kept).
TEST_F(RécapPrix, SansRobinetLeBandeauResteCommeLaissé)
{
    for (const bool robinet : {false, true}) {
        SCOPED_TRACE(robinet);
        Exemple();
        // A valve on one radiator out of three is enough for the run to take the Complète end.
        if (robinet) Organe(0, DécalageRobinet, "Valvia", "Droit", "15");
        FenêtresCalculFactices& fenêtres = banc.b.fenêtres;
        // Emptied on each pass, so the count of "BandeauCache" belongs to this run alone.
        fenêtres.journal.clear();
        const FinRécapitulation fin = RécapitulationRadiateurs(banc.r);
        EXPECT_EQ(fin, robinet ? FinRécapitulation::Complète : FinRécapitulation::SansRobinet);
        EXPECT_EQ(fenêtres.Feuille().visible, !robinet);
        EXPECT_EQ(std::count(fenêtres.journal.begin(), fenêtres.journal.end(), "BandeauCache"), robinet ? 1 : 0);
    }
}
