/*
 * Checks the readers that turn two kinds of file, an .sdv study and a .Pc1 heat-loss file, into
 * the rows of a room list. The tests of the opening functions build the bytes in memory, write
 * them into a temporary folder, open them into a ListeLocaux and compare the rows; the record
 * rules are tried on LitTableauxPertes and LitPertesChaleur directly, without a file. A file is
 * taken whole or refused whole, so the refusal tests start from ListeEnPlace and end in
 * AttendsListeInchangée. The two memory tests run the reading in a child process, which hands its
 * outcome back as one string.
 */
#include "mainwindow/ImportEtudes.h"

#include "mainwindow/EtudesFactices.h"
#include "mainwindow/MemoireEnfant.h"
#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The no-break space in UTF-8, two bytes, as the texts are held in memory; a study file stores it
// as the single byte 0xA0.
const std::string Insécable = "\xC2\xA0";

// The rooms of the list, row by row (rooms only).
std::vector<Local> Locaux(const ListeLocaux& l)
{
    std::vector<Local> v;
    // Row 0 is the heading row, so rooms start at 1; NombreLocaux leaves out the empty last row.
    for (int r = 1; r <= l.NombreLocaux(); ++r) v.push_back(l.Ligne(r).local);
    return v;
}

// Odd rooms are at 20 degrees and even ones at 18, and the heat loss is 400 + 10 × i: room 1 gets
// "410", room 12 gets "520". No two rooms are equal, so a row swapped or lost shows.
TableÉtude DouzeLocaux()
{
    TableÉtude t;
    // A heading row of the table itself: its first cell is not a room mark, so it must not become
    // a thirteenth room.
    t.push_back(RangéeÉtude("Titre", "Local"));
    for (int i = 1; i <= 12; ++i)
        AjouteLocalÉtude(t, "Chambre " + std::to_string(i), i % 2 ? "20" : "18", std::to_string(400 + 10 * i));
    return t;
}

// A list that an import must leave alone when it refuses a file: rooms, a given room, a link.
ListeLocaux ListeEnPlace()
{
    ListeLocaux l;
    // RemplaceParListe sorts by heat loss, so Bureau (600) comes before Salon (1200) and the link
    // on the next line goes to Bureau, which it also hides.
    l.RemplaceParListe({{"Salon", "20", "1200"}, {"Bureau", "19", "600"}});
    l.DonneLigne(1, "X=0012;Y=0007");
    return l;
}

// Compares with a list built afresh by ListeEnPlace, so a caller needs no copy taken beforehand.
// The row counts are asserted first, because the loop reads the same row numbers in both lists.
void AttendsListeInchangée(const ListeLocaux& l)
{
    const ListeLocaux attendue = ListeEnPlace();
    ASSERT_EQ(l.Rows(), attendue.Rows());
    for (int r = 0; r < l.Rows(); ++r) EXPECT_EQ(l.Ligne(r), attendue.Ligne(r)) << "ligne " << r;
}

// A study whose last table has `rangées` rows and no column: its row texts and its per-row
// fields are empty lines, a byte each. No row can hold a room.
std::string ÉtudeDeLignesVides(std::size_t rangées)
{
    ÉcrivainChamps é;
    // Four empty tables come first: the rooms are read from the fifth and last one, written by
    // hand below.
    for (int t = 0; t < 4; ++t) ÉcritTableÉtude(é, {});
    std::string octets = é.Octets();
    octets += std::to_string(rangées) + ",0\n1,0\n";
    // One line end for each row text and one for each row field: 12,000,000 rows make 24,000,000
    // bytes.
    octets.append(2 * rangées, '\n');
    octets += "\"\"\n0,0,0,0\n1,1\n";
    return octets;
}

// A room heat-loss file of `n` records with nothing in them, then one room.
std::string PertesDeLocauxVides(std::size_t n)
{
    std::string octets;
    // Each empty record takes three bytes, so the buffer is sized once instead of growing through
    // millions of appends.
    octets.reserve(3 * n + 20);
    for (std::size_t i = 0; i < n; ++i) octets += ",,\n";
    return octets + "\"Salon\",20,1200\n";
}

// What a reading in a child process returned: the rooms of the list, or the refusal.
std::string Issue(const Résultat& r, const ListeLocaux& liste)
{
    // DansUnEnfant carries only a string back from the child, so the outcome is flattened into
    // one: the room count on success, the message on refusal.
    return r ? "locaux " + std::to_string(liste.NombreLocaux()) : r.message;
}

}  // namespace

TEST(OuvrirFichierSdv, DouzeLocauxDonnentQuatorzeLignesDansLOrdreDeLÉtude)
{
    DossierTemporaire d;
    ListeLocaux liste;
    const Résultat r = OuvrirFichierSdv(liste, d.Fichier("maison.sdv", ÉtudeSdv(DouzeLocaux())));
    ASSERT_TRUE(r) << r.message;
    // 14 is the heading row, the twelve rooms and the empty last row.
    EXPECT_EQ(liste.Rows(), 14);
    EXPECT_EQ(liste.Ligne(1).local, (Local{"Chambre 1", "20", "410"}));
    EXPECT_EQ(liste.Ligne(2).local, (Local{"Chambre 2", "18", "420"}));
    EXPECT_EQ(liste.Ligne(12).local, (Local{"Chambre 12", "18", "520"}));
    EXPECT_EQ(liste.Ligne(13), LigneLocal{});  // the empty last row
    // An import gives no link to a cell and hides nothing; rows get both later, through DonneLigne
    // or AjoutePièce.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FALSE(liste.LigneMasquée(i));
        EXPECT_EQ(liste.Ligne(i).lien, "");
    }
    // The heat-loss column must be current after an import, since a room filed later is sorted by
    // the current column.
    EXPECT_EQ(liste.ColonneCourante(), ColonneDéperditions);
}

TEST(OuvrirFichierSdv, TextesDeLÉtude)
{
    // A double quote is "$$$" in the file; the heat loss keeps its no-break space (byte 0xA0 of
    // the file), an accented name its letters.
    TableÉtude t;
    AjouteLocalÉtude(t, "Séjour \"ouest\"", "20", "2" + Insécable + "450");
    AjouteLocalÉtude(t, "Salle d'eau", "24", "380");
    const std::string octets = ÉtudeSdv(t);
    EXPECT_NE(octets.find("$$$ouest$$$"), std::string::npos);
    // The literal is cut in two because a hexadecimal escape takes every hex digit after it:
    // written in one piece, 450 would be read as part of the escape.
    EXPECT_NE(octets.find("2\xA0"
                          "450"),
              std::string::npos);

    DossierTemporaire d;
    ListeLocaux liste;
    ASSERT_TRUE(OuvrirFichierSdv(liste, d.Fichier("e.sdv", octets)));
    // The study's order is kept: sorted by heat loss, 380 would come before 2450.
    EXPECT_EQ(Locaux(liste), (std::vector<Local>{{"Séjour \"ouest\"", "20", "2" + Insécable + "450"},
                                                 {"Salle d'eau", "24", "380"}}));
}

TEST(LitTableauxPertes, QuelsRangsFontUnLocal)
{
    struct Cas {
        const char* nom;
        TableÉtude table;
        std::vector<Local> attendus;
    };
    // A row whose first cell is exactly TableauLigne1 opens a room, and the next
    // TableauLigneRésultats row gives that room its heat loss. Case, accents and a trailing blank
    // all count in the marks. In the case with stray results, 99 is dropped because no room is
    // open yet, 500 goes to A, and 77 is dropped because A already has its value. A TableauLigne2
    // row never supplies a heat loss, so Cellier stays empty despite the 40 on its wall row.
    const std::vector<Cas> cas = {
        {"aucun local", {RangéeÉtude("Titre"), RangéeÉtude("TableauLigneRésultats", "", "", "900")}, {}},
        {"marques d'une autre casse ou sans accent",
         {RangéeÉtude("tableauligne1", "A", "20"), RangéeÉtude("TableauLigne1 ", "B", "20"),
          RangéeÉtude("TableauLigne1", "C", "19"), RangéeÉtude("TableauLigneResultats", "", "", "1"),
          RangéeÉtude("TABLEAULIGNERÉSULTATS", "", "", "2")},
         {{"C", "19", ""}}},
        {"un local juste après la ligne de résultats du précédent",
         {RangéeÉtude("TableauLigne1", "A", "20"), RangéeÉtude("TableauLigneRésultats", "", "", "500"),
          RangéeÉtude("TableauLigne1", "B", "18"), RangéeÉtude("TableauLigneRésultats", "", "", "700")},
         {{"A", "20", "500"}, {"B", "18", "700"}}},
        {"un local sans résultats suivi d'un autre garde des déperditions vides",
         {RangéeÉtude("TableauLigne1", "Cellier", "12"), RangéeÉtude("TableauLigne2", "Mur", "", "40"),
          RangéeÉtude("TableauLigne1", "Salon", "20"), RangéeÉtude("TableauLigneRésultats", "", "", "1850")},
         {{"Cellier", "12", ""}, {"Salon", "20", "1850"}}},
        {"des résultats sans local avant eux, ou après les premiers d'un local, ne donnent rien",
         {RangéeÉtude("TableauLigneRésultats", "", "", "99"), RangéeÉtude("TableauLigne1", "A", "20"),
          RangéeÉtude("TableauLigneRésultats", "", "", "500"), RangéeÉtude("TableauLigneRésultats", "", "", "77")},
         {{"A", "20", "500"}}},
        {"locaux sans résultats à la fin gardés, déperditions vides",
         {RangéeÉtude("TableauLigne1", "A", "20"), RangéeÉtude("TableauLigneRésultats", "", "", "500"),
          RangéeÉtude("TableauLigne1", "B", "18"), RangéeÉtude("TableauLigne2", "", "", "99"),
          RangéeÉtude("TableauLigne1", "C", "16")},
         {{"A", "20", "500"}, {"B", "18", ""}, {"C", "16", ""}}},
        {"table vide", {}, {}},
    };
    for (const Cas& c : cas) {
        // Starts with a leftover room, so that a reading which adds to the vector instead of
        // replacing it fails, even where no room is expected.
        std::vector<Local> locaux{{"reste", "", ""}};
        const Résultat r = LitTableauxPertes(ÉtudeSdv(c.table), "e.sdv", locaux);
        ASSERT_TRUE(r) << c.nom << " : " << r.message;
        EXPECT_EQ(locaux, c.attendus) << c.nom;
    }
}

TEST(LitTableauxPertes, CellulesComptéesSurToutLeTableau)
{
    // The cells run over the whole table: a row text with fewer cells than columns moves the
    // next row's cells back, as the sibling program's own reading does. Here row 0 holds the
    // 20 cells of two half rows, and row 1 is empty.
    TableÉtude t = {RangéeÉtude("TableauLigne1", "A", "20"), RangéeÉtude("TableauLigneRésultats", "", "", "800")};
    ÉcrivainChamps é;
    for (int i = 0; i < 4; ++i) ÉcritTableÉtude(é, {});
    // The table is announced with 2 rows and 20 columns; these counts, not the row texts, fix
    // where a row begins among the cells.
    é.Entier(2).Entier(20).FinLigne().Entier(1).Entier(0).FinLigne();
    std::string rangée0, rangée1;
    for (const auto& c : t[0]) rangée0 += c + "\t";
    for (const auto& c : t[1]) rangée1 += c + "\t";
    // All the cells go into the first row text, each followed by a tab, and the second row text is
    // left empty. The results row is still found as a row of its own, and gives A its 800.
    é.Texte(rangée0 + rangée1).FinLigne().Texte("").FinLigne();
    // The numeric fields that follow the texts, all zero. They give no room but must be present,
    // since a file that stops before its last field is refused.
    for (int i = 0; i < 20 + 2 + 1 + 4 + 2 + 2 * 20 * 10; ++i) é.Entier(0);
    std::vector<Local> locaux;
    ASSERT_TRUE(LitTableauxPertes(é.Octets(), "e.sdv", locaux));
    EXPECT_EQ(locaux, (std::vector<Local>{{"A", "20", "800"}}));
}

TEST(OuvrirFichierSdv, UneSecondeÉtudeRemplaceLaPremière)
{
    DossierTemporaire d;
    ListeLocaux liste;
    ASSERT_TRUE(OuvrirFichierSdv(liste, d.Fichier("a.sdv", ÉtudeSdv(DouzeLocaux()))));
    // Gives row 3 a link and hides it, a state that must disappear with the first study.
    liste.DonneLigne(3, "X=0004;Y=0004");
    TableÉtude t;
    AjouteLocalÉtude(t, "Atelier", "15", "2100");
    ASSERT_TRUE(OuvrirFichierSdv(liste, d.Fichier("b.sdv", ÉtudeSdv(t))));
    EXPECT_EQ(liste.Rows(), 3);
    EXPECT_EQ(Locaux(liste), (std::vector<Local>{{"Atelier", "15", "2100"}}));
    EXPECT_FALSE(liste.LigneMasquée(1));
}

TEST(OuvrirFichierSdv, FichierMalFormé_RefuséAvecLeMessage_ListeInchangée)
{
    const std::string bon = ÉtudeSdv(DouzeLocaux());
    // The counts of table 0 are its first line "3,3": variants replace them.
    const auto avecEnTête = [&](const std::string& comptes) { return comptes + bon.substr(bon.find("\r\n")); };
    // A row of the rooms table with more cells than the table holds.
    TableÉtude tropDeCellules = DouzeLocaux();
    tropDeCellules.back().push_back("en trop");
    // The table keeps 20 columns (those of its first row): the last row carries 21 cells.
    const std::string débordement = ÉtudeSdv(tropDeCellules);
    struct Cas {
        const char* nom;
        std::string octets;
    };
    // The counts must be plain whole numbers that the file can hold. "3000,3000" announces
    // 9,000,000 cells, far more than the bytes present, and the row of nines exceeds a 64-bit
    // integer; neither may lead to a huge allocation or a wrapped value. The last case keeps the
    // final comma and drops only the field after it.
    const std::vector<Cas> cas = {
        {"vide", ""},
        {"nombre négatif", avecEnTête("-3,3")},
        {"nombre non entier", avecEnTête("2.5,3")},
        {"lettres", avecEnTête("trois,3")},
        {"compte vide", avecEnTête(",3")},
        {"compte plus grand que le fichier", avecEnTête("3,999999")},
        {"compte énorme", avecEnTête("99999999999999999999999,3")},
        {"tableau plus grand que le fichier", avecEnTête("3000,3000")},
        {"plus de cellules que le tableau", débordement},
        {"coupé dans la table 0", bon.substr(0, 40)},
        {"coupé au milieu", bon.substr(0, bon.size() / 2)},
        {"coupé avant le dernier champ", bon.substr(0, bon.rfind(',') + 1)},
    };
    DossierTemporaire d;
    for (const Cas& c : cas) {
        // A fresh list for each case, so that damage done by one cannot show up in the next.
        ListeLocaux liste = ListeEnPlace();
        const Résultat r = OuvrirFichierSdv(liste, d.Fichier("Etude Lerune.sdv", c.octets));
        EXPECT_FALSE(r) << c.nom;
        // The message names the file without its folder.
        EXPECT_EQ(r.message, "Fichier illisible ou incomplet : Etude Lerune.sdv") << c.nom;
        AttendsListeInchangée(liste);
    }
    ListeLocaux liste = ListeEnPlace();
    const Résultat absent = OuvrirFichierSdv(liste, d.Chemin() / "absent.sdv");
    // A file that cannot be found is refused with the same message as a damaged one.
    EXPECT_EQ(absent.message, "Fichier illisible ou incomplet : absent.sdv");
    AttendsListeInchangée(liste);
}

TEST(LitTableauxPertes, ToutFichierCoupéAvantSonDernierChampEstRefusé)
{
    TableÉtude t;
    AjouteLocalÉtude(t, "A", "20", "500");
    const std::string bon = ÉtudeSdv(t);
    // The loop stops at the last comma: a cut inside the final field may leave a shorter number
    // that still reads as complete.
    const std::size_t dernierChamp = bon.rfind(',') + 1;
    // Shared by all the turns, so its being empty after each shows that no refused reading leaves
    // rooms behind.
    std::vector<Local> locaux;
    for (std::size_t n = 0; n < dernierChamp; ++n) {
        const Résultat r = LitTableauxPertes(std::string_view(bon).substr(0, n), "e.sdv", locaux);
        ASSERT_FALSE(r) << "coupé à " << n;
        EXPECT_EQ(r.message, "Fichier illisible ou incomplet : e.sdv");
        EXPECT_TRUE(locaux.empty());
    }
    EXPECT_TRUE(LitTableauxPertes(bon, "e.sdv", locaux));
}

TEST(OuvrirFichierPc1, LocauxTriésParDéperditionsCommeDesNombres)
{
    DossierTemporaire d;
    ListeLocaux liste;
    const auto chemin = d.Fichier("pertes.Pc1", FichierPc1({{"Salon", "20", "1200"},
                                                            {"Chambre 1", "18", "950"},
                                                            {"Cuisine, arrière", "20", "1200"},
                                                            {"Entrée", "16", "320.5"}}));
    ASSERT_TRUE(OuvrirFichierPc1(liste, chemin));
    // Sorted by value: as texts, "1200" would come before "320.5". Salon and Cuisine have equal
    // losses and keep the file's order, and the comma inside the quoted name does not split the
    // field.
    EXPECT_EQ(Locaux(liste), (std::vector<Local>{{"Entrée", "16", "320.5"},
                                                 {"Chambre 1", "18", "950"},
                                                 {"Salon", "20", "1200"},
                                                 {"Cuisine, arrière", "20", "1200"}}));
    EXPECT_EQ(liste.Rows(), 6);
}

TEST(LitPertesChaleur, EnregistrementsEtFinDeFichier)
{
    struct Cas {
        const char* nom;
        std::string octets;
        bool accepté;
        std::size_t locaux;
    };
    // A record is three fields, wherever the line ends fall: "A",20 then 500 on the next line is
    // one room. A record whose fields are all blank is skipped, one filled field is enough to keep
    // it, and a missing third field refuses the whole file, the complete rooms before it included.
    const std::vector<Cas> cas = {
        {"vide", "", true, 0},
        {"lignes vides à la fin", "\"A\",20,500\r\n\r\n\r\n", true, 1},
        {"sans fin de ligne", "\"A\",20,500", true, 1},
        {"champs sur plusieurs lignes", "\"A\",20\r\n500\r\n\"B\"\r\n18,300\n", true, 2},
        {"dernier champ vide", "\"A\",20,\r\n", true, 1},
        {"enregistrements sans rien", ",,\r\n\"A\",20,500\r\n\"\", , \r\n,,", true, 1},
        {"un seul champ rempli", ",,500\r\n\"B\",,\r\n", true, 2},
        {"enregistrement coupé", "\"A\",20,500\r\n\"B\",18\r\n", false, 0},
        {"coupé dans un texte", "\"A\",20,500\r\n\"B\",18,\"1 2", false, 0},
        {"un seul champ", "\"A\"", false, 0},
    };
    for (const Cas& c : cas) {
        std::vector<Local> locaux;
        const Résultat r = LitPertesChaleur(c.octets, "p.Pc1", locaux);
        EXPECT_EQ(static_cast<bool>(r), c.accepté) << c.nom;
        EXPECT_EQ(locaux.size(), c.locaux) << c.nom;
        if (!c.accepté) {
            EXPECT_EQ(r.message, "Fichier illisible ou incomplet : p.Pc1") << c.nom;
        }
    }
}

TEST(OuvrirFichierPc1, FichierCoupéRefuséListeInchangée)
{
    DossierTemporaire d;
    ListeLocaux liste = ListeEnPlace();
    const Résultat r = OuvrirFichierPc1(liste, d.Fichier("p.Pc1", "\"A\",20,500\r\n\"B\",18\r\n"));
    EXPECT_EQ(r.message, "Fichier illisible ou incomplet : p.Pc1");
    AttendsListeInchangée(liste);
}

TEST(OuvrirFichierLocaux, UnGrandFichierDeLocauxVidesSeLitEnPeuDeMémoire)
{
    // A study of 24 MB of empty rows, each of which cannot give a room; a room heat-loss file of
    // 6 MB of records with nothing in them, then one room. Neither keeps what gives no room: the
    // peak stays within a few times the file's size.
    const struct {
        const char* nom;
        std::string octets;
        Résultat (*ouvre)(ListeLocaux&, const std::filesystem::path&);
        const char* attendu;
    } cas[] = {
        {"Vide.sdv", ÉtudeDeLignesVides(12'000'000), &OuvrirFichierSdv, "locaux 0"},
        {"Vide.Pc1", PertesDeLocauxVides(2'000'000), &OuvrirFichierPc1, "locaux 1"},
    };
    for (const auto& c : cas) {
        DossierTemporaire d;
        const long taille = static_cast<long>(c.octets.size());
        const std::filesystem::path chemin = d.Fichier(c.nom, c.octets);
        // The child may grow by eight times the file, so a runaway reading fails there instead of
        // filling the machine; the tighter bound, four times, is checked on the peak below.
        const IssueEnfant issue = DansUnEnfant(8 * static_cast<std::size_t>(taille), [&] {
            ListeLocaux liste = ListeEnPlace();
            // Runs in the child on its own copy of the memory: the list itself is lost with the
            // process and only the string returns. "locaux 0" means the file was accepted and
            // replaced both rooms by none.
            return Issue(c.ouvre(liste, chemin), liste);
        });
        ASSERT_TRUE(issue.finNormale) << c.nom;
        EXPECT_EQ(issue.message, c.attendu) << c.nom;
        EXPECT_LE(issue.picOctets, 4 * taille) << c.nom;
    }
}

TEST(OuvrirFichierLocaux, FauteDeMémoireLeFichierEstRefuséEtLeProgrammeContinue)
{
    // Less memory left than the file takes: the file is refused with its message, the list kept.
    DossierTemporaire d;
    const std::filesystem::path étude = d.Fichier("Grande.sdv", ÉtudeDeLignesVides(12'000'000));
    const std::filesystem::path pertes = d.Fichier("Grande.Pc1", PertesDeLocauxVides(8'000'000));
    // Both entries have the same pair type, a path and a pointer to a function of one signature,
    // which the braced list needs for its type to be deduced.
    for (const auto& [chemin, ouvre] :
         {std::pair{étude, &OuvrirFichierSdv}, std::pair{pertes, &OuvrirFichierPc1}}) {
        // Both files are about 24 MB, so some 12 MB of room cannot hold the bytes of either.
        const IssueEnfant issue = DansUnEnfant(std::filesystem::file_size(chemin) / 2, [&] {
            ListeLocaux liste = ListeEnPlace();
            const Résultat r = ouvre(liste, chemin);
            const ListeLocaux attendue = ListeEnPlace();
            // The comparison is made in the child, where the list lives. The row counts come
            // first, so the loop never asks for a row that one list lacks.
            bool inchangée = liste.Rows() == attendue.Rows();
            for (int l = 0; inchangée && l < liste.Rows(); ++l) inchangée = liste.Ligne(l) == attendue.Ligne(l);
            return r.message + (inchangée ? "" : " (liste changée)");
        });
        ASSERT_TRUE(issue.finNormale) << chemin;
        // Lack of memory has its own message, so the user is not told that a sound file is
        // damaged.
        EXPECT_EQ(issue.message, "Mémoire insuffisante pour lire le fichier : " + chemin.filename().string());
    }
}

TEST(EstÉtudeDéperditions, QuatreDerniersCaractèresExacts)
{
    // The ending is compared with its case, and a text shorter than four characters is simply not
    // a study.
    EXPECT_TRUE(EstÉtudeDéperditions("/home/bet/Maison.sdv"));
    EXPECT_FALSE(EstÉtudeDéperditions("/home/bet/Maison.SDV"));
    EXPECT_FALSE(EstÉtudeDéperditions("/home/bet/Maison.hvx"));
    EXPECT_FALSE(EstÉtudeDéperditions("sdv"));
}
