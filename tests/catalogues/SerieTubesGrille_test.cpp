/*
 * Takes a pipe series from grid to file bytes and back, and checks what each direction refuses. A
 * grid holds the name in row 0 of column 1, four header values under it, then one size per column;
 * saving turns the values into quoted lines and the name into the file name. Reading fills a
 * SérieTubesLue, which PlaceSérieTubes then puts in a grid, so a failed read need not touch the
 * grid. The tests work in a DossierTemporaire and compare exact bytes and messages; the last two
 * feed random cells and random bytes from fixed seeds.
 */
#include "catalogues/SerieTubesGrille.h"

#include "socle/DossierTemporaire.h"
#include "catalogues/GrilleTubesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Writes the fields down one column from the first size row. A list shorter than eight leaves the
// rows below it as they were.
void Taille(Grille& g, int colonne, const std::vector<std::string>& champs)
{
    for (std::size_t k = 0; k < champs.size(); ++k)
        g.SetTextMatrix(PremièreLigneTailleTubes + static_cast<int>(k), colonne, champs[k]);
}

// The series' name and its four header values, in the first column.
void EnTête(Grille& g, const std::vector<std::string>& valeurs)
{
    for (std::size_t r = 0; r < valeurs.size(); ++r) g.SetTextMatrix(static_cast<int>(r), 1, valeurs[r]);
}

// The reference grid of these tests. OctetsCuivre is the exact file it must give, so a change to
// one needs the same change to the other.
Grille Cuivre()
{
    Grille g = GrilleTubes();
    EnTête(g, {"Cuivre", "0.001", "0.0015", "0.002", "380"});
    Taille(g, 1, {"10x1", "-", "10", "1", "8", "0.05", "0.252", "0.0314"});
    Taille(g, 2, {"12x1", "-", "12", "1", "10", "0.079", "0.309", "0.0377"});
    // No designation: not written, even with values.
    Taille(g, 3, {"", "-", "14"});
    // A filled column after it is written all the same.
    Taille(g, 4, {"16x1", "-", "16", "1", "14", "0.154", "0.421", "0.0503"});
    return g;
}

// Four header lines, then one line per size with a TAB after every field, the last included. The
// name "Cuivre" is not in the bytes: it lives in the file name alone, and reading takes it back
// from there.
const std::string OctetsCuivre = "\"0.001\"\r\n\"0.0015\"\r\n\"0.002\"\r\n\"380\"\r\n"
                                 "\"10x1\t-\t10\t1\t8\t0.05\t0.252\t0.0314\t\"\r\n"
                                 "\"12x1\t-\t12\t1\t10\t0.079\t0.309\t0.0377\t\"\r\n"
                                 "\"16x1\t-\t16\t1\t14\t0.154\t0.421\t0.0503\t\"\r\n";

}  // namespace

TEST(SerieTubesGrille, UneSérieEnregistréeOctetPourOctetPuisRelue)
{
    DossierTemporaire d;
    fs::path écrit;
    ASSERT_TRUE(EnregistreSérieTubes(d.Chemin(), Cuivre(), &écrit));
    EXPECT_EQ(écrit, d.Chemin() / "Tubes" / "Cuivre.txt");  // the missing folder is created
    EXPECT_EQ(ContenuFichier(écrit), OctetsCuivre);

    SérieTubesLue lue;
    ASSERT_TRUE(LitSérieTubesÉditeur(écrit, lue));
    Grille g = GrilleTubes();
    // Text left over from an earlier series, in a column the new one does not reach: placing the
    // series must clear it.
    g.SetTextMatrix(6, 50, "reste d'avant");
    PlaceSérieTubes(lue, g);
    EXPECT_EQ(g.TextMatrix(0, 1), "Cuivre");
    // Reading gives the first three header values four decimals and the fourth two, so 0.001 shows
    // as 0.0010 and 380 as 380.00.
    EXPECT_EQ(g.TextMatrix(1, 1), "0.0010");
    EXPECT_EQ(g.TextMatrix(2, 1), "0.0015");
    EXPECT_EQ(g.TextMatrix(3, 1), "0.0020");
    EXPECT_EQ(g.TextMatrix(4, 1), "380.00");
    EXPECT_EQ(g.TextMatrix(5, 1), "10x1");
    EXPECT_EQ(g.TextMatrix(12, 2), "0.0377");
    // The size saved from column 4 comes back in column 3: the column without a designation left
    // no line in the file, so the sizes close up.
    EXPECT_EQ(g.TextMatrix(5, 3), "16x1");
    EXPECT_EQ(g.TextMatrix(5, 4), "");
    EXPECT_EQ(g.TextMatrix(6, 50), "");
    EXPECT_EQ(g.Cols(), ColonnesGrilleTubes);
}

TEST(SerieTubesGrille, LaLectureMontreLEnTêteAvecSesDécimales)
{
    DossierTemporaire d;
    const fs::path f = d.Fichier("Tubes/Acier.txt", "\"0.045\"\r\n\"0.1\"\r\n\"0.2\"\r\n\"0.35\"\r\n"
                                                   "\"15x21\t1/2\t21.3\t\"\r\n\"\"\r\n\"20x27\t3/4\t26.9\t2.3\t21.3\t0.36\t1.58\t0.085\t\"");
    SérieTubesLue lue;
    ASSERT_TRUE(LitSérieTubesÉditeur(f, lue));
    EXPECT_EQ(lue.matière, "Acier");
    EXPECT_EQ(lue.enTête[0], "0.0450");
    EXPECT_EQ(lue.enTête[3], "0.35");
    ASSERT_EQ(lue.tailles.size(), 3u);
    // Fewer than eight fields fill only the first rows; an empty line leaves its column empty; the
    // last line without its line end is read.
    EXPECT_EQ(lue.tailles[0], (std::vector<std::string>{"15x21", "1/2", "21.3"}));
    EXPECT_TRUE(lue.tailles[1].empty());
    EXPECT_EQ(lue.tailles[2].back(), "0.085");
}

TEST(SerieTubesGrille, UnFichierIntrouvableOuIllisibleNeChangeRien)
{
    DossierTemporaire d;
    SérieTubesLue lue;
    // A mark to find again after each failure: a refused file must leave the caller's structure as
    // it was.
    lue.matière = "avant";
    // One missing file, then three that exist but do not fit: two header lines where four are
    // needed, no bytes at all, and a size of nine fields where a column has eight rows.
    const std::pair<fs::path, std::string> cas[] = {
        {d.Chemin() / "Tubes" / "Absent.txt", "Fichier introuvable : Absent.txt"},
        {d.Fichier("Tubes/Court.txt", "\"0.045\"\r\n\"0.1\"\r\n"), "Fichier illisible ou incomplet : Court.txt"},
        {d.Fichier("Tubes/Vide.txt", ""), "Fichier illisible ou incomplet : Vide.txt"},
        {d.Fichier("Tubes/Neuf.txt", "\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"a\tb\tc\td\te\tf\tg\th\ti\t\"\r\n"),
         "Fichier illisible ou incomplet : Neuf.txt"},
    };
    for (const auto& [chemin, message] : cas) {
        const Résultat r = LitSérieTubesÉditeur(chemin, lue);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, message);
        EXPECT_EQ(lue.matière, "avant");
    }
    // A folder bearing a series' name exists but cannot be read as a file, so the message is the
    // unreadable one and not the missing one.
    fs::create_directories(d.Chemin() / "Tubes" / "Dossier.txt");
    EXPECT_EQ(LitSérieTubesÉditeur(d.Chemin() / "Tubes" / "Dossier.txt", lue).message,
              "Fichier illisible ou incomplet : Dossier.txt");
}

TEST(SerieTubesGrille, PlusDeTaillesQueDeColonnes)
{
    DossierTemporaire d;
    std::string octets = "\"0.045\"\r\n\"0.1\"\r\n\"0.2\"\r\n\"50\"\r\n";
    // 150 sizes against a grid of 100 columns: the grid has to grow to 151, the label column plus
    // one per size.
    for (int k = 1; k <= 150; ++k) octets += "\"D" + std::to_string(k) + "\t\"\r\n";
    const fs::path f = d.Fichier("Tubes/Long.txt", octets);
    SérieTubesLue lue;
    ASSERT_TRUE(LitSérieTubesÉditeur(f, lue));
    Grille g = GrilleTubes();
    PlaceSérieTubes(lue, g);
    EXPECT_EQ(g.Cols(), 151);
    EXPECT_EQ(g.TextMatrix(5, 150), "D150");
    std::string relu;
    ASSERT_TRUE(OctetsSérieTubes(g, relu));
    // 4 header lines and 150 sizes make 154 line ends, so the columns added by the reading are
    // saved too.
    EXPECT_EQ(std::count(relu.begin(), relu.end(), '\n'), 154);
}

TEST(SerieTubesGrille, LesNomsRefusésNÉcriventRien)
{
    DossierTemporaire d;
    // The message shows the name as typed, with ".txt" and a closing full stop added, hence
    // "...txt." for the name "..".
    const std::pair<std::string, std::string> cas[] = {
        {"", "Nom de fichier incorrect : .txt."},
        {"  ", "Nom de fichier incorrect :   .txt."},
        {"../x", "Nom de fichier incorrect : ../x.txt."},
        {"a/b", "Nom de fichier incorrect : a/b.txt."},
        {"..", "Nom de fichier incorrect : ...txt."},
        {"a\tb", "Nom de fichier incorrect : a\tb.txt."},
    };
    for (const auto& [matière, message] : cas) {
        Grille g = Cuivre();
        g.SetTextMatrix(0, 1, matière);
        const Résultat r = EnregistreSérieTubes(d.Chemin(), g);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, message);
    }
    // The name is checked before the folder is made, so a refusal leaves no empty "Tubes" behind.
    // "../x" taken from "Tubes" would have landed in x.txt one level up, which the next line looks
    // for.
    EXPECT_FALSE(fs::exists(d.Chemin() / "Tubes"));
    EXPECT_FALSE(fs::exists(d.Chemin() / "x.txt"));
}

TEST(SerieTubesGrille, UneVirguleTapéeDansUnNombreEstÉcriteEnPointEtSeRelit)
{
    Grille g = GrilleTubes();
    EnTête(g, {"Cuivre", "0,001", "0,0015", "0,002", "380"});
    // The designation and the size in inches are texts: their "," stays.
    Taille(g, 1, {"16,1", "1,5", "18", "1,2", "13,6", "0,145", "0,5", "0,057"});
    std::string octets;
    ASSERT_TRUE(OctetsSérieTubes(g, octets));
    // From the third field on, "," becomes ".": "1,2" is written 1.2, while "16,1" and "1,5" in
    // the first two keep theirs.
    EXPECT_EQ(octets, "\"0.001\"\r\n\"0.0015\"\r\n\"0.002\"\r\n\"380\"\r\n"
                      "\"16,1\t1,5\t18\t1.2\t13.6\t0.145\t0.5\t0.057\t\"\r\n");

    // Saved and opened again: the roughness shows as typed, not "0.0000".
    DossierTemporaire d;
    fs::path écrit;
    ASSERT_TRUE(EnregistreSérieTubes(d.Chemin(), g, &écrit));
    SérieTubesLue lue;
    ASSERT_TRUE(LitSérieTubesÉditeur(écrit, lue));
    EXPECT_EQ(lue.enTête, (std::array<std::string, 4>{"0.0010", "0.0015", "0.0020", "380.00"}));
    EXPECT_EQ(lue.tailles[0][4], "13.6");

    // A file an older save left with "," reads the same.
    const fs::path ancien = d.Fichier("Tubes/Ancien.txt", "\"0,001\"\r\n\"0,0015\"\r\n\"0,002\"\r\n\"380,5\"\r\n");
    ASSERT_TRUE(LitSérieTubesÉditeur(ancien, lue));
    EXPECT_EQ(lue.enTête, (std::array<std::string, 4>{"0.0010", "0.0015", "0.0020", "380.50"}));
}

// A size line edited by hand may lack its last TAB: the calculation reads the text after the last
// TAB as a field, so the editor keeps it, and its save puts the TAB back. Nine fields do not fit.
TEST(SerieTubesGrille, UnChampAprèsLaDernièreTabulationEstGardé)
{
    DossierTemporaire d;
    const std::string entête = "\"0.045\"\r\n\"0.1\"\r\n\"0.2\"\r\n\"0.35\"\r\n";
    const fs::path f = d.Fichier("Tubes/Acier.txt", entête + "\"15x21\t1/2\t21.3\"\r\n");
    SérieTubesLue lue;
    ASSERT_TRUE(LitSérieTubesÉditeur(f, lue));
    ASSERT_EQ(lue.tailles.size(), 1u);
    EXPECT_EQ(lue.tailles[0], (std::vector<std::string>{"15x21", "1/2", "21.3"}));
    Grille g = GrilleTubes();
    PlaceSérieTubes(lue, g);
    std::string octets;
    ASSERT_TRUE(OctetsSérieTubes(g, octets));
    // Three fields are filled up to eight, each with its TAB: one TAB closes 21.3 and five more
    // stand for the empty fields.
    EXPECT_NE(octets.find("\"15x21\t1/2\t21.3\t\t\t\t\t\t\"\r\n"), std::string::npos) << octets;

    const fs::path neuf = d.Fichier("Tubes/Neuf.txt", entête + "\"a\tb\tc\td\te\tf\tg\th\ti\"\r\n");
    EXPECT_EQ(LitSérieTubesÉditeur(neuf, lue).message, "Fichier illisible ou incomplet : Neuf.txt");
}

TEST(SerieTubesGrille, UnGuillemetOuUneTabulationNeSontJamaisÉcrits)
{
    DossierTemporaire d;
    Grille g = Cuivre();
    // The message names the column first and the row second, both as the grid counts them: row 2,
    // column 1 is C1:L2.
    g.SetTextMatrix(2, 1, "0.0\"15");
    Résultat r = EnregistreSérieTubes(d.Chemin(), g);
    EXPECT_EQ(r.message, "Le fichier n'est pas enregistré : la cellule C1:L2 contient un guillemet.");
    // Starts again from a sound grid, so that the quote of the first case does not hide the TAB of
    // the second.
    g = Cuivre();
    g.SetTextMatrix(7, 2, "1\t2");
    r = EnregistreSérieTubes(d.Chemin(), g);
    EXPECT_EQ(r.message, "Le fichier n'est pas enregistré : la cellule C2:L7 contient une tabulation.");
    EXPECT_FALSE(fs::exists(d.Chemin() / "Tubes" / "Cuivre.txt"));
}

TEST(SerieTubesGrille, UnÉchecDÉcritureGardeLAncienFichier)
{
    DossierTemporaire d;
    const fs::path f = d.Fichier("Tubes/Cuivre.txt", "ancien");
    // No user test guards this case, unlike the folder case below: a file marked read-only must be
    // refused even to root, whom the system itself would let write.
    fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Résultat r = EnregistreSérieTubes(d.Chemin(), Cuivre());
    EXPECT_EQ(r.message, "Erreur lors de l'enregistrement de Cuivre.txt.");
    EXPECT_EQ(ContenuFichier(f), "ancien");

    // "Enregistrer Sous" to a folder that cannot be made.
    d.Fichier("Bloque", "un fichier, pas un dossier");
    r = EnregistreSérieTubesSous(d.Chemin() / "Bloque" / "Cuivre.txt", Cuivre());
    EXPECT_EQ(r.message, "Erreur lors de l'enregistrement de Cuivre.txt.");

    // Root passes over folder permissions, so this case means something for other users only. The
    // file is writable again here; what blocks the save is the folder, in which no entry can be
    // created or replaced.
    if (::geteuid() != 0) {
        fs::permissions(f, fs::perms::owner_all);
        fs::permissions(f.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        r = EnregistreSérieTubes(d.Chemin(), Cuivre());
        // The rights come back before the checks, because nothing inside the folder could be
        // removed without them.
        fs::permissions(f.parent_path(), fs::perms::owner_all);
        EXPECT_FALSE(r);
        EXPECT_EQ(ContenuFichier(f), "ancien");
    }
}

TEST(SerieTubesGrille, EnregistrerSousÉcritAuCheminChoisi)
{
    DossierTemporaire d;
    const fs::path f = d.Chemin() / "ailleurs" / "Mon cuivre.dat";
    // The folder "ailleurs" does not exist yet: saving under a chosen path creates it, and the
    // extension is kept as given.
    ASSERT_TRUE(EnregistreSérieTubesSous(f, Cuivre()));
    EXPECT_EQ(ContenuFichier(f), OctetsCuivre);
    // A name without ".txt" is the material as it stands.
    SérieTubesLue lue;
    ASSERT_TRUE(LitSérieTubesÉditeur(f, lue));
    EXPECT_EQ(lue.matière, "Mon cuivre.dat");
}

TEST(SerieTubesGrille, DesGrillesAuHasardFontLAllerRetour)
{
    // The seed is fixed, so a failing grid comes up again on the next run.
    std::mt19937 aléa(5);
    // Strings and not chars, because "é", "²" and "ç" take two bytes each in UTF-8. The quote and
    // the TAB are left out, as saving refuses them.
    const std::vector<std::string> caractères = {"0", "1", "7", ".", ",", "x", "/", "-", " ", "a", "é", "²", "ç"};
    const auto texte = [&](bool vide) {
        std::string t;
        // The designation needs at least one character: a column without one is not written, and
        // the sizes after it would shift left on reading.
        const std::size_t n = std::uniform_int_distribution<std::size_t>(vide ? 0 : 1, 8)(aléa);
        for (std::size_t i = 0; i < n; ++i)
            t += caractères[std::uniform_int_distribution<std::size_t>(0, caractères.size() - 1)(aléa)];
        return t;
    };
    DossierTemporaire d;
    for (int essai = 0; essai < 30; ++essai) {
        Grille g = GrilleTubes();
        g.SetTextMatrix(0, 1, "Série " + std::to_string(essai));
        const double entêtes[] = {0.001, 0.045, 1.5, 380};
        // std::to_string gives six decimals, and six characters of that are just the form reading
        // gives back: "0.001000" is cut to "0.0010" and "380.000000" to "380.00". The byte
        // comparison at the end of the loop depends on it.
        for (int r = 1; r <= 4; ++r) g.SetTextMatrix(r, 1, std::to_string(entêtes[r - 1]).substr(0, 6));
        // Up to 99 sizes fill the grid's 100 columns beside the labels; 0 tries a series with a
        // header only.
        const int tailles = std::uniform_int_distribution<int>(0, 99)(aléa);
        for (int c = 1; c <= tailles; ++c) {
            g.SetTextMatrix(5, c, texte(false));
            for (int r = 6; r < 13; ++r) g.SetTextMatrix(r, c, texte(true));
        }
        fs::path écrit;
        ASSERT_TRUE(EnregistreSérieTubes(d.Chemin(), g, &écrit));
        SérieTubesLue lue;
        ASSERT_TRUE(LitSérieTubesÉditeur(écrit, lue));
        Grille relue = GrilleTubes();
        PlaceSérieTubes(lue, relue);
        // The numbers (from the outer diameter, row 7, on) come back with "." where "," was typed.
        for (int c = 1; c <= tailles; ++c) {
            for (int r = 5; r < 13; ++r) {
                std::string attendu = g.TextMatrix(r, c);
                if (r >= 7) std::replace(attendu.begin(), attendu.end(), ',', '.');
                ASSERT_EQ(relue.TextMatrix(r, c), attendu) << r << "," << c;
            }
        }
        // Written again, the file is the same.
        std::string octets, premiers;
        ASSERT_TRUE(OctetsSérieTubes(relue, octets));
        ASSERT_TRUE(OctetsSérieTubes(g, premiers));
        EXPECT_EQ(octets, premiers);
    }
}

TEST(SerieTubesGrille, DesOctetsAuHasardNeFontPasTomberLaLecture)
{
    std::mt19937 aléa(9);
    DossierTemporaire d;
    for (int essai = 0; essai < 300; ++essai) {
        std::string octets(std::uniform_int_distribution<std::size_t>(0, 400)(aléa), '\0');
        for (char& c : octets) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(aléa));
        // Every other try turns about one byte in seven into a quote, so that the reading meets
        // more quoted pieces than plain noise would give.
        if (essai % 2 == 0)
            for (char& c : octets)
                if (c % 7 == 0) c = '"';
        const fs::path f = d.Fichier("Tubes/Hasard.txt", octets);
        SérieTubesLue lue;
        // Either answer is right for random bytes. When the file is accepted, though, it must go
        // into a grid, with no size longer than the eight rows of a column.
        if (LitSérieTubesÉditeur(f, lue)) {
            Grille g = GrilleTubes();
            PlaceSérieTubes(lue, g);
            for (std::size_t t = 0; t < lue.tailles.size(); ++t) EXPECT_LE(lue.tailles[t].size(), 8u);
        }
    }
}
