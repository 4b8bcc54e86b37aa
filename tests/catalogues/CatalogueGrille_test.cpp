/*
 * Checks saving a catalogue grid to a scrambled file and reading it back, for three catalogue
 * types. EnregistreCatalogue turns the grid into fields, names the file after rows 0 and 1 of
 * column 1 and writes it. LitCatalogueÉditeur returns those fields, and PlaceCatalogue lays them
 * into a second grid that the tests compare with the first. The scrambling key comes from the file
 * name, so a file reads back properly only under its own name. Other tests cover refused names and
 * cells, a failed write, damaged files and random content.
 */
#include "catalogues/CatalogueGrille.h"

#include "shared/ListeTarif.h"
#include "shared/VuesCatalogue.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives an empty grid with the row count of the catalogue type. With no fixed rows, row 0 holds
// data like the others; the tests put their data in columns from 1 on.
Grille GrilleCatalogue(TypeCatalogue type, int colonnes)
{
    Grille g;
    g.SetRows(Disposition(type).lignes);
    g.SetCols(colonnes);
    g.SetFixedRows(0);
    return g;
}

// The plain bytes of a saved catalogue.
std::string EnClair(const fs::path& chemin)
{
    // BrouilleOctets works in place and is its own inverse: the same call with the same key
    // scrambles in one test and unscrambles here. The key is taken from the bare file name,
    // without its folder.
    std::string octets = ContenuFichier(chemin);
    BrouilleOctets(octets, CléCatalogue(chemin.filename().string()));
    return octets;
}

// Each field is saved on a line of its own, so the number of line ends is the number of fields.
std::size_t Lignes(const std::string& octets) { return static_cast<std::size_t>(std::count(octets.begin(), octets.end(), '\n')); }

// A radiator model in column c: type, height, ..., availability (18 rows from row 6).
void Modèle(Grille& g, int c, const std::string& type, const std::string& prix = "1;28.50-")
{
    // Index k lands in row 6 + k: the element price at index 9 is row 15, the fixed-part price at
    // index 10 is row 16, and the availability at index 14 is row 20.
    const std::string valeurs[18] = {type, "0.600", "0.08", "62", "1.3", "0.35", "30", "3", "1",
                                     prix, "1;35.00-", "0.18", "1.30", "3.2", "6;1-8;3-", "", "", ""};
    for (int k = 0; k < 18; ++k) g.SetTextMatrix(6 + k, c, valeurs[k]);
}

Grille Radiateurs(int colonnes = 10)
{
    // Fills only the header, rows 0 to 5 of column 1. The brand carries two trailing blanks on
    // purpose, so a file named Acme-X1.rad shows that saving trimmed them.
    Grille g = GrilleCatalogue(TypeCatalogue::Radiateurs, colonnes);
    const std::string entête[6] = {"Acme  ", "X1", "0.05", "0.012", "50", "01/2025"};
    for (int r = 0; r < 6; ++r) g.SetTextMatrix(r, 1, entête[r]);
    return g;
}

}  // namespace

TEST(CatalogueGrille, LesValvesEnregistrentChaqueColonne)
{
    DossierTemporaire d;
    Grille ouverte = GrilleCatalogue(TypeCatalogue::Robinets, ColonnesCatalogueOuvert);
    ouverte.SetTextMatrix(0, 1, "A");
    ouverte.SetTextMatrix(1, 1, "B");
    fs::path écrit;
    ASSERT_TRUE(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Robinets, ouverte, &écrit));
    EXPECT_EQ(écrit, d.Chemin() / "RobinetsRadiateurs" / "A-B.rob");
    std::string clair = EnClair(écrit);
    // Ten header fields from column 1, then 40 rows for each of columns 1 to 9: 10 + 9 * 40 = 370.
    // Empty cells are written too.
    EXPECT_EQ(Lignes(clair), 370u);
    // An empty field takes four bytes, two quotes and a two-byte line end: 370 * 4 = 1480, plus
    // one byte each for "A" and "B".
    EXPECT_EQ(clair.size(), 1482u);
    EXPECT_NE(ContenuFichier(écrit), clair);  // never plain on disk

    Grille nouvelle = GrilleCatalogue(TypeCatalogue::Robinets, ColonnesCatalogueNouveau);
    nouvelle.SetTextMatrix(0, 1, "A");
    nouvelle.SetTextMatrix(1, 1, "B");
    ASSERT_TRUE(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Robinets, nouvelle, &écrit));
    clair = EnClair(écrit);
    // The same count with 99 entry columns: 10 + 99 * 40 = 3970 fields, and 3970 * 4 + 2 = 15882
    // bytes.
    EXPECT_EQ(Lignes(clair), 3970u);
    EXPECT_EQ(clair.size(), 15882u);

    // 99 entries read into a grid laid out for opening: it widens, and saving gives the same file.
    nouvelle.SetTextMatrix(10, 99, "15x21");
    // Rows 10 and 49 are the first and last entry rows, so the widest column is tested at both
    // ends.
    nouvelle.SetTextMatrix(49, 99, "dernier");
    ASSERT_TRUE(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Robinets, nouvelle, &écrit));
    const std::string avant = ContenuFichier(écrit);
    std::vector<std::string> champs;
    ASSERT_TRUE(LitCatalogueÉditeur(écrit, champs));
    Grille relue = GrilleCatalogue(TypeCatalogue::Robinets, ColonnesCatalogueOuvert);
    std::vector<int> ajoutées;
    PlaceCatalogue(TypeCatalogue::Robinets, champs, relue, [&](int c) { ajoutées.push_back(c); });
    EXPECT_EQ(relue.Cols(), 100);
    // The callback receives the index of each column added. The grid starts with columns 0 to 9,
    // so columns 10 to 99 make 90 calls, the first with 10.
    EXPECT_EQ(ajoutées.size(), 90u);
    EXPECT_EQ(ajoutées.front(), 10);
    EXPECT_EQ(relue.TextMatrix(49, 99), "dernier");
    ASSERT_TRUE(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Robinets, relue, &écrit));
    // The scrambled bytes can be compared directly because brand and model are unchanged, which
    // gives the same file name and so the same key.
    EXPECT_EQ(ContenuFichier(écrit), avant);
}

TEST(CatalogueGrille, LesRadiateursÔtentLesBlancsDeDroiteEtLaVirguleRevientEnPoint)
{
    DossierTemporaire d;
    Grille g = Radiateurs();
    g.SetTextMatrix(0, 1, " Acme  ");
    Modèle(g, 1, "600", "1;12,5-");
    fs::path écrit;
    ASSERT_TRUE(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, g, &écrit));
    EXPECT_EQ(écrit.filename(), " Acme-X1.rad");  // leading blanks stay
    // Saving writes the trimmed text back into the caller's grid, so the cell and the file name
    // agree afterwards.
    EXPECT_EQ(g.TextMatrix(0, 1), " Acme");
    g.SetTextMatrix(0, 1, "Acme  ");
    ASSERT_TRUE(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, g, &écrit));
    EXPECT_EQ(écrit, d.Chemin() / "Calidrome" / "Acme-X1.rad");
    EXPECT_EQ(g.TextMatrix(0, 1), "Acme");

    std::vector<std::string> champs;
    ASSERT_TRUE(LitCatalogueÉditeur(écrit, champs));
    EXPECT_EQ(champs.size(), 6u + 18u);
    Grille relue = GrilleCatalogue(TypeCatalogue::Radiateurs, 10);
    PlaceCatalogue(TypeCatalogue::Radiateurs, champs, relue);
    // Row 15 was entered as "1;12,5-". A comma comes back from the file as a point, inside a price
    // list as well as in a plain number.
    EXPECT_EQ(relue.TextMatrix(15, 1), "1;12.5-");
    EXPECT_EQ(relue.TextMatrix(0, 1), "Acme");
    EXPECT_EQ(relue.Cols(), 10);
}

TEST(CatalogueGrille, AucuneColonneDeModèleNEstPerdue)
{
    DossierTemporaire d;
    Grille g = Radiateurs();
    Modèle(g, 1, "600");
    Modèle(g, 3, "900");  // column 2 has no type: skipped, column 3 kept
    std::vector<std::string> champs;
    ASSERT_TRUE(ChampsDepuisGrille(TypeCatalogue::Radiateurs, g, champs));
    EXPECT_EQ(champs.size(), 6u + 2 * 18u);
    Grille relue = GrilleCatalogue(TypeCatalogue::Radiateurs, 10);
    PlaceCatalogue(TypeCatalogue::Radiateurs, champs, relue);
    EXPECT_EQ(relue.TextMatrix(6, 1), "600");
    // Only columns with a type are saved, one after the other, so the model from column 3 comes
    // back in column 2. Positions are not kept, but no model is lost.
    EXPECT_EQ(relue.TextMatrix(6, 2), "900");
}

TEST(CatalogueGrille, NeufModèlesDonnentOnzeColonnesEtLaDernièreEstMarquée)
{
    Grille g = Radiateurs(10);
    for (int c = 1; c <= 9; ++c) Modèle(g, c, std::string("T") += std::to_string(c));
    std::vector<std::string> champs;
    ASSERT_TRUE(ChampsDepuisGrille(TypeCatalogue::Radiateurs, g, champs));
    Grille relue = GrilleCatalogue(TypeCatalogue::Radiateurs, 10);
    std::vector<int> ajoutées;
    PlaceCatalogue(TypeCatalogue::Radiateurs, champs, relue, [&](int c) { ajoutées.push_back(c); });
    // Nine models fill columns 1 to 9 of a ten-column grid. A radiator grid keeps an empty column
    // after its last model, so column 10 is added and reported. Valves get no such spare: their 99
    // entries gave exactly 100 columns.
    EXPECT_EQ(relue.Cols(), 11);
    EXPECT_EQ(ajoutées, std::vector<int>{10});
    EXPECT_EQ(relue.TextMatrix(6, 9), "T9");
    EXPECT_EQ(relue.TextMatrix(6, 10), "");

    // Fewer models than columns: the width stays.
    champs.resize(6 + 3 * 18 + 5);  // the last model cut short fills only its rows
    Grille courte = GrilleCatalogue(TypeCatalogue::Radiateurs, 10);
    PlaceCatalogue(TypeCatalogue::Radiateurs, champs, courte);
    EXPECT_EQ(courte.Cols(), 10);
    // The 65 fields are 6 of header, three whole models of 18 and 5 more. Those 5 fill rows 6 to
    // 10 of column 4, so row 10 is the last one set and row 11 stays empty.
    EXPECT_EQ(courte.TextMatrix(10, 4), "1.3");
    EXPECT_EQ(courte.TextMatrix(11, 4), "");
}

TEST(CatalogueGrille, UnCatalogueEnregistréEstLuEtTarifé)
{
    DossierTemporaire d;
    Grille g = Radiateurs();
    Modèle(g, 1, "600", "4;100.00-6;150.00-8;200.00-");
    Modèle(g, 2, "900", "39,00");
    fs::path écrit;
    ASSERT_TRUE(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, g, &écrit));

    std::vector<std::string> champs;
    // Read as the sizing reads it, under another case of its name.
    ASSERT_TRUE(LitFichierCatalogue(d.Chemin() / "Calidrome" / "ACME-x1.RAD", champs));
    // The fields were saved from a grid, and the view must find the same meaning in them by
    // position alone. A change to the row order has to be made on both sides.
    const FichierCatalogueRadiateurs vue = VueCatalogueRadiateurs(champs);
    EXPECT_EQ(vue.Marque, "Acme");
    ASSERT_EQ(vue.Modèles.size(), 2u);
    // In "4;100.00-6;150.00-8;200.00-" each pair is a quantity and its price, so 6 gives 150.
    EXPECT_EQ(ValeurTarif(vue.Modèles[0].PrixÉléments, 6), 150.0);
    // "39,00" has no pairs: it is one price for any quantity asked, here 10. The next line covers
    // a list whose only step is 1 and which still answers 35 for 10.
    EXPECT_EQ(ValeurTarif(vue.Modèles[1].PrixÉléments, 10), 39.0);
    EXPECT_EQ(ValeurTarif(vue.Modèles[1].PrixPartieFixe, 10), 35.0);
    EXPECT_EQ(CodeDisponibilité(vue.Modèles[0].Disponibilité, 8), 3);
}

TEST(CatalogueGrille, LesNomsRefusésEtLesGuillemets)
{
    DossierTemporaire d;
    // Each case is brand, model and expected message. The brand of two blanks is trimmed before
    // the check, so it gives the same message as the empty one. Separators are refused in either
    // part, which keeps the file inside its catalogue folder.
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cas = {
        {{"", "X1"}, "Nom de fichier incorrect : -X1.rad."},
        {{"  ", "X1"}, "Nom de fichier incorrect : -X1.rad."},
        {{"Acme", ""}, "Nom de fichier incorrect : Acme-.rad."},
        {{"../x", "X1"}, "Nom de fichier incorrect : ../x-X1.rad."},
        {{"Acme", "a\\b"}, "Nom de fichier incorrect : Acme-a\\b.rad."},
    };
    for (const auto& [nom, message] : cas) {
        Grille g = Radiateurs();
        g.SetTextMatrix(0, 1, nom.first);
        g.SetTextMatrix(1, 1, nom.second);
        const Résultat r = EnregistreCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, g);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, message);
    }
    Grille g = Radiateurs();
    Modèle(g, 2, "T\"2");
    // The message gives the cell as column then row, both counted from 0: C2:L6 is the type of the
    // model in column 2. A quote is refused because fields are delimited by quotes in the file.
    EXPECT_EQ(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, g).message,
              "Le fichier n'est pas enregistré : la cellule C2:L6 contient un guillemet.");
    Modèle(g, 2, "T2");
    g.SetTextMatrix(4, 1, "θ 5");
    EXPECT_EQ(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, g).message,
              "Le fichier n'est pas enregistré : la cellule C1:L4 contient un caractère que le fichier ne peut pas "
              "garder.");
    // None of the refusals above created the catalogue folder: the checks come before anything is
    // touched on disk.
    EXPECT_FALSE(fs::exists(d.Chemin() / "Calidrome"));
}

TEST(CatalogueGrille, UnÉchecDÉcritureGardeLAncienFichier)
{
    DossierTemporaire d;
    Grille g = Radiateurs();
    Modèle(g, 1, "600");
    fs::path écrit;
    ASSERT_TRUE(EnregistreCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, g, &écrit));
    const std::string avant = ContenuFichier(écrit);
    fs::permissions(écrit, fs::perms::owner_read);
    // The type is not part of the file name, so this second save aims at the same file, now
    // read-only. It must fail and leave the earlier bytes as they were.
    Modèle(g, 1, "700");
    const Résultat r = EnregistreCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, g);
    EXPECT_EQ(r.message, "Erreur lors de l'enregistrement de Acme-X1.rad.");
    EXPECT_EQ(ContenuFichier(écrit), avant);
}

TEST(CatalogueGrille, LesFichiersAbsentsIllisiblesOuAbîmés)
{
    DossierTemporaire d;
    // Starts non-empty so that the next checks show the reader clears old fields when the file
    // does not exist.
    std::vector<std::string> champs = {"avant"};
    // A name that names no file: a new catalogue, nothing created.
    ASSERT_TRUE(LitCatalogueÉditeur(d.Chemin() / "Calidrome" / "Nouveau-Modèle.rad", champs));
    EXPECT_TRUE(champs.empty());
    EXPECT_FALSE(fs::exists(d.Chemin() / "Calidrome"));
    fs::create_directories(d.Chemin() / "Calidrome" / "Dossier-X.rad");
    const Résultat r = LitCatalogueÉditeur(d.Chemin() / "Calidrome" / "Dossier-X.rad", champs);
    // A folder in place of the file is an error, unlike a missing file, which counts as a new
    // catalogue.
    EXPECT_EQ(r.message, "Fichier illisible ou incomplet : Dossier-X.rad");

    // A file ending inside a field drops it; a last field without its line end is kept.
    const auto écrit = [&](const std::string& nom, std::string clair) {
        // The text is taken by value since it is scrambled in place. The key must come from the
        // same name the file is stored under, or the reader would get other bytes.
        BrouilleOctets(clair, CléCatalogue(nom));
        return d.Fichier("RéglagesRadiateurs/" + nom, clair);
    };
    ASSERT_TRUE(LitCatalogueÉditeur(écrit("A-B.reg", "\"A\"\r\n\"B\"\r\n\"1,5\"\r\n\"coupé"), champs));
    // "coupé" has no closing quote and is dropped, while the three whole fields before it are kept
    // and "1,5" is read with a point.
    EXPECT_EQ(champs, (std::vector<std::string>{"A", "B", "1.5"}));
    ASSERT_TRUE(LitCatalogueÉditeur(écrit("A-C.reg", "\"A\"\r\n\"C\""), champs));
    EXPECT_EQ(champs, (std::vector<std::string>{"A", "C"}));
    ASSERT_TRUE(LitCatalogueÉditeur(écrit("Vide-X.reg", ""), champs));
    EXPECT_TRUE(champs.empty());

    // A renamed file unscrambles with the wrong key: whatever the scanner finds, without harm.
    fs::copy_file(d.Chemin() / "RéglagesRadiateurs" / "A-B.reg", d.Chemin() / "RéglagesRadiateurs" / "Autre-Nom.reg");
    ASSERT_TRUE(LitCatalogueÉditeur(d.Chemin() / "RéglagesRadiateurs" / "Autre-Nom.reg", champs));
    Grille g = GrilleCatalogue(TypeCatalogue::Réglages, ColonnesCatalogueOuvert);
    PlaceCatalogue(TypeCatalogue::Réglages, champs, g);
}

TEST(CatalogueGrille, DesGrillesAuHasardFontLAllerRetour)
{
    // The fixed seed repeats the same grids on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 aléa(22);
    // These are strings and not single chars because "é" or "€" takes several bytes in UTF-8. The
    // quote is left out, as saving would refuse it.
    const std::vector<std::string> caractères = {"0", "5", "9", ".", ",", ";", "-", " ", "x", "é", "€", "²", "Ø"};
    const auto texte = [&](std::size_t mini) {
        std::string t;
        const std::size_t n = std::uniform_int_distribution<std::size_t>(mini, 6)(aléa);
        for (std::size_t i = 0; i < n; ++i)
            t += caractères[std::uniform_int_distribution<std::size_t>(0, caractères.size() - 1)(aléa)];
        return t;
    };
    DossierTemporaire d;
    for (const TypeCatalogue type : {TypeCatalogue::Radiateurs, TypeCatalogue::Robinets, TypeCatalogue::Réglages}) {
        const DispositionCatalogue disposition = Disposition(type);
        for (int essai = 0; essai < 10; ++essai) {
            const int colonnes = std::uniform_int_distribution<int>(2, 40)(aléa);
            Grille g = GrilleCatalogue(type, colonnes);
            g.SetTextMatrix(0, 1, std::string("Marque") += std::to_string(essai));
            g.SetTextMatrix(1, 1, "Modèle");
            for (int r = 2; r < disposition.lignesEnTête; ++r) g.SetTextMatrix(r, 1, texte(0));
            for (int c = 1; c < colonnes; ++c) {
                // A radiator column is a model when it has a type.
                for (int r = disposition.lignesEnTête; r < disposition.lignes; ++r) g.SetTextMatrix(r, c, texte(0));
                // The leading "T" keeps the type from being empty. Without it a column could be
                // skipped, later models would move left, and the comparison by column would fail.
                if (type == TypeCatalogue::Radiateurs) g.SetTextMatrix(6, c, std::string("T") += texte(0));
            }
            fs::path écrit;
            ASSERT_TRUE(EnregistreCatalogue(d.Chemin(), type, g, &écrit));
            std::vector<std::string> champs;
            ASSERT_TRUE(LitCatalogueÉditeur(écrit, champs));
            Grille relue = GrilleCatalogue(type, ColonnesCatalogueOuvert);
            PlaceCatalogue(type, champs, relue);
            for (int c = 1; c < colonnes; ++c) {
                for (int r = 0; r < disposition.lignes; ++r) {
                    // Header rows are saved from column 1 only, so they are not compared in the
                    // other columns.
                    if (c > 1 && r < disposition.lignesEnTête) continue;
                    // Read from the grid after the save, so any trimming that saving wrote back
                    // into it is already part of the expected text.
                    std::string attendu = g.TextMatrix(r, c);
                    std::replace(attendu.begin(), attendu.end(), ',', '.');
                    ASSERT_EQ(relue.TextMatrix(r, c), attendu) << r << "," << c;
                }
            }
        }
    }
}

TEST(CatalogueGrille, DesOctetsAuHasardNeFontPasTomberLaLecture)
{
    std::mt19937 aléa(3);
    DossierTemporaire d;
    for (int essai = 0; essai < 300; ++essai) {
        std::string octets(std::uniform_int_distribution<std::size_t>(0, 3000)(aléa), '\0');
        // Drawn as int and then cast, because the standard does not allow char as the type of
        // uniform_int_distribution.
        for (char& c : octets) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(aléa));
        const fs::path f = d.Fichier("Calidrome/Hasard-X.rad", octets);
        std::vector<std::string> champs;
        // Unreadable content is not a reading error: the call succeeds with whatever fields the
        // scanner finds, possibly none.
        ASSERT_TRUE(LitCatalogueÉditeur(f, champs));
        for (const TypeCatalogue type : {TypeCatalogue::Radiateurs, TypeCatalogue::Robinets, TypeCatalogue::Réglages}) {
            Grille g = GrilleCatalogue(type, ColonnesCatalogueOuvert);
            // The same fields go through all three layouts, so their number need not fit any of
            // them. The grid may grow but must not end up narrower than it started.
            PlaceCatalogue(type, champs, g);
            EXPECT_GE(g.Cols(), ColonnesCatalogueOuvert);
        }
    }
}
