/*
 * Checks that reading a radiator catalogue puts one field in each grid row, adds one empty row at
 * the end and drops whatever the grid held before. The tests write a file in a temporary folder,
 * start from a grid full of stale rows and compare the whole column after the reading. A reading
 * without any field, or one that fails, must leave a single empty row. The last test keeps two
 * grids in step, one filled straight from the file and one through the memory, and expects the
 * same outcome from both.
 */
#include "shared/LectureFichierCatalogue.h"

#include "shared/FichierCatalogue.h"
#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The hidden one-column grid, holding what an earlier, longer catalogue left in it.
Grille GrilleUtilisée()
{
    Grille g;
    g.SetCols(1);
    // 80 rows are more than the test catalogues fill (43 rows for two models, 61 for three), so a
    // row that a reading fails to drop would show up as "ancien n".
    g.SetRows(80);
    for (int r = 0; r < 80; ++r) g.SetTextMatrix(r, 0, "ancien " + std::to_string(r));
    return g;
}

// Returns the whole column, so that one comparison checks the number of rows as well as their
// texts.
std::vector<std::string> Lignes(const Grille& g)
{
    std::vector<std::string> textes;
    for (int r = 0; r < g.Rows(); ++r) textes.push_back(g.TextMatrix(r, 0));
    return textes;
}

// A radiator catalogue of two models: field k (from 1) reads "k", but for a decimal comma in
// the header.
std::vector<std::string> DeuxModèles()
{
    std::vector<std::string> champs;
    // Six header fields, then 18 per model: 6 + 2 × 18 = 42 fields, which land in rows 0 to 41.
    for (int k = 1; k <= 6 + 2 * 18; ++k) champs.push_back(std::to_string(k));
    champs[2] = "0,05";
    return champs;
}

}  // namespace

TEST(LectureFichierCatalogue, DeuxModèlesRemplissentLesLignes0À41)
{
    DossierTemporaire d;
    fs::create_directory(d.Chemin() / "Calidrome");
    ASSERT_TRUE(EnregistreFichierCatalogue(d.Chemin() / "Calidrome" / "Ardental-Acier.rad", DeuxModèles()));
    Grille g = GrilleUtilisée();
    // The file was saved as ".rad" and is asked for as ".Rad": where file names are
    // case-sensitive, this passes only if the reading finds the name whatever its case.
    ASSERT_TRUE(LectureFichierCatalogue(d.Chemin() / "Calidrome" / "Ardental-Acier.Rad", g));

    std::vector<std::string> attendu = DeuxModèles();
    attendu[2] = "0.05";
    attendu.push_back("");  // row 42, the one empty last row
    EXPECT_EQ(Lignes(g), attendu);
    EXPECT_EQ(g.Rows(), 43);
    EXPECT_TRUE(g.Redraw());
}

TEST(LectureFichierCatalogue, ParMarqueEtModèleDansLeDossierDeLaSuite)
{
    DossierTemporaire d;
    fs::create_directory(d.Chemin() / "calidrome");
    ASSERT_TRUE(EnregistreFichierCatalogue(d.Chemin() / "calidrome" / "ARDENTAL-ACIER.RAD", DeuxModèles()));
    Grille g = GrilleUtilisée();
    ASSERT_TRUE(LectureFichierCatalogue(d.Chemin(), "Ardental", "Acier", g));
    EXPECT_EQ(g.Rows(), 43);
    // Fields 1 to 6 are the header, so row 6 holds the first field of the first model, "7".
    EXPECT_EQ(g.TextMatrix(6, 0), "7");
}

TEST(LectureFichierCatalogue, SansChampLaGrilleGardeUneLigneVide)
{
    DossierTemporaire d;
    ASSERT_TRUE(EnregistreAtomiquement(d.Chemin() / "Vide-Vide.rad", ""));
    // Each case wraps its call in a function, so that the overload taking a path and the one
    // taking folder, brand and model go through the same checks.
    struct Cas {
        const char* nom;
        std::function<Résultat(Grille&)> lecture;
        std::string message;
    };
    const Cas cas[] = {
        {"fichier vide", [&](Grille& g) { return LectureFichierCatalogue(d.Chemin() / "Vide-Vide.rad", g); }, ""},
        {"fichier absent", [&](Grille& g) { return LectureFichierCatalogue(d.Chemin() / "Absent-X.Rad", g); },
         "Fichier introuvable : " + (d.Chemin() / "Absent-X.Rad").string()},
        {"marque hors du dossier", [&](Grille& g) { return LectureFichierCatalogue(d.Chemin(), "../..", "x", g); },
         "Nom refusé : « ../.. » contient « / » ou « \\ »."},
    };
    for (const Cas& c : cas) {
        Grille g = GrilleUtilisée();
        // Redraw is switched off beforehand to show that the reading gives back the state it
        // found; the first test covers a grid whose redraw was on.
        g.SetRedraw(false);
        const Résultat r = c.lecture(g);
        EXPECT_EQ(r.message, c.message) << c.nom;
        EXPECT_EQ(Lignes(g), std::vector<std::string>{""}) << c.nom;
        EXPECT_FALSE(g.Redraw()) << c.nom;
    }
    // Looking for a missing catalogue must not create it.
    EXPECT_FALSE(fs::exists(d.Chemin() / "Absent-X.Rad"));
}

// The memory of the last catalogue read gives, after each change between two readings, the grid
// and the result that reading the file gives. Files are trusted as soon as they are written (no
// settling time), each state of the file differs in size from the one before it.
TEST(LectureFichierCatalogue, LaMémoireDonneCeQueDonneLaLectureDuFichier)
{
    DossierTemporaire d;
    const fs::path dossier = d.Chemin() / "Calidrome";
    fs::create_directory(dossier);
    const fs::path fichier = dossier / "Ardental-Acier.rad";
    std::vector<std::string> troisModèles = DeuxModèles();
    for (int k = 0; k < 18; ++k) troisModèles.push_back("m3-" + std::to_string(k));
    ASSERT_TRUE(EnregistreFichierCatalogue(fichier, DeuxModèles()));
    ASSERT_TRUE(EnregistreFichierCatalogue(dossier / "Orbelle-Fonte.rad", troisModèles));

    MémoireLectureCatalogue mémoire{std::chrono::nanoseconds(0)};
    // Both grids start from the same stale content and undergo the same changes, so a difference
    // between them can come only from the way they were read.
    Grille parMémoire = GrilleUtilisée(), parFichier = GrilleUtilisée();
    struct Étape {
        const char* nom;
        std::function<void()> change;
        const char* marque = "Ardental";
        const char* modèle = "Acier";
    };
    // The order matters: the steps share the files and both grids, so each one starts from what
    // the previous one left. The first catalogue goes from 42 fields to 60, disappears, then comes
    // back with 42.
    const Étape étapes[] = {
        {"première lecture", [] {}},
        {"la même, le tampon rempli par un autre entre-temps",
         [&] {
             for (Grille* g : {&parMémoire, &parFichier}) {
                 // The file has not changed here but the grid has. A memory that looked at the
                 // file alone would leave these three rows in place.
                 g->SetRows(3);
                 g->SetTextMatrix(1, 0, "autre");
             }
         }},
        {"la même, une couleur posée dans le tampon",
         [&] {
             for (Grille* g : {&parMémoire, &parFichier}) {
                 // Row and column select the cell that the colour is applied to. The texts stay
                 // right, so comparing texts alone would not reveal that the grid was touched; the
                 // colour of cell (2, 0) is compared below for that reason.
                 g->SetRow(2);
                 g->SetCol(0);
                 g->SetCellBackColor(0x123456);
             }
         }},
        {"le fichier réécrit", [&] { ASSERT_TRUE(EnregistreFichierCatalogue(fichier, troisModèles)); }},
        {"le fichier supprimé", [&] { fs::remove(fichier); }},
        {"le fichier remis", [&] { ASSERT_TRUE(EnregistreFichierCatalogue(fichier, DeuxModèles())); }},
        {"un autre catalogue", [] {}, "Orbelle", "Fonte"},
        {"le premier de nouveau", [] {}},
        {"le même encore", [] {}},
    };
    for (const Étape& é : étapes) {
        é.change();
        const Résultat attendu = LectureFichierCatalogue(d.Chemin(), é.marque, é.modèle, parFichier);
        const Résultat obtenu = LectureFichierCatalogue(d.Chemin(), é.marque, é.modèle, parMémoire, mémoire);
        EXPECT_EQ(static_cast<bool>(obtenu), static_cast<bool>(attendu)) << é.nom;
        EXPECT_EQ(obtenu.message, attendu.message) << é.nom;
        EXPECT_EQ(Lignes(parMémoire), Lignes(parFichier)) << é.nom;
        EXPECT_EQ(parMémoire.Cols(), parFichier.Cols()) << é.nom;
        EXPECT_EQ(parMémoire.Style(2, 0).fond, parFichier.Style(2, 0).fond) << é.nom;
        EXPECT_TRUE(parMémoire.Redraw()) << é.nom;
    }
}
