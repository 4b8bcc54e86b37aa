/*
 * Checks how names are compared and sorted, how the suite's folder is chosen, and how files are
 * found in it whatever the case or Unicode form typed. Lookups rest on the same idea of equality
 * as MêmeNom, and listings on the order of AvantDansListe, so the comparison tests come first. The
 * file tests each work in their own temporary folder, and mostly expect the spelling on disk
 * rather than the one asked for. The environment variable is shared by the whole process, hence
 * the guard class that changes it for one block only.
 */
#include "socle/ComparaisonNoms.h"
#include "socle/LettresAccentuees.h"
#include "socle/DossierSuite.h"

#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// Sets CALORVANE_SUITE for one test and puts the previous state back.
class VariableSuite {
public:
    // Null removes the variable, while "" would set it to an empty value. The old value is copied
    // into a string before the change, since setenv may invalidate the pointer getenv gave.
    explicit VariableSuite(const char* valeur)
    {
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienne_ = ancienne;
        if (valeur) ::setenv("CALORVANE_SUITE", valeur, 1);
        else ::unsetenv("CALORVANE_SUITE");
    }
    ~VariableSuite()
    {
        if (ancienne_) ::setenv("CALORVANE_SUITE", ancienne_->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
    }

private:
    // Empty when the variable did not exist, which is not the same as holding "": the destructor
    // then removes it instead of restoring an empty value.
    std::optional<std::string> ancienne_;
};

// The two look alike but differ in bytes: "é" is C3 A9 in the first and 65 CC 81 in the second, so
// a plain byte comparison would separate them.
const char* const NFC = "R\u00E9glagesRadiateurs";   // "é" as one character
const char* const NFD = "Re\u0301glagesRadiateurs";  // "e" + combining acute

}  // namespace

TEST(ComparaisonNoms, MêmeNom)
{
    struct Cas {
        const char* a;
        const char* b;
        bool même;
    };
    const Cas cas[] = {
        {"RéglagesRadiateurs", "réglagesradiateurs", true},
        {"RÉGLAGESRADIATEURS", "réglagesradiateurs", true},
        {NFC, NFD, true},
        {"CAHIERS TECHNIQUES", "Cahiers Techniques", true},
        {"Œuvre ÀÇÑÖØÞ", "œuvre àçñöøþ", true},
        {"ŠKODA Łódź ĲŸ", "škoda łódź ĳÿ", true},
        {"MARQUE-MODÈLE.REG", "Marque-Mode\u0300le.reg", true},
        {"o\u0323\u0302", "o\u0302\u0323", true},  // two accents, either order
        {"Reglages", "Réglages", false},           // an accent is part of the name
        {"Cahiers Techniques", "CahiersTechniques", false},
        {"a.rad", "a.rad ", false},
        {"x\xFF", "X\xFF", true},                  // bytes that are not UTF-8 still compare
        {"x\xFF", "x\xFE", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(MêmeNom(c.a, c.b), c.même) << c.a << " / " << c.b;
}

TEST(ComparaisonNoms, OrdreDesListes)
{
    // Base letters decide first: "Ébène" comes before "Ecole" because b precedes c. Accents only
    // settle a tie, "Ecole" before "École", then capitals, "A.rad" before "a.rad". Digits are
    // compared as characters, not as numbers, so "10" precedes "2".
    std::vector<std::string> noms = {"b.rad", "Zinc.RAD", "École.rad", "A.rad", "eau.rad", "Ecole.rad",
                                     "éléments.rad", "a.rad", "10.rad", "2.rad", "Ébène.rad"};
    std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) { return AvantDansListe(a, b); });
    EXPECT_EQ(noms, (std::vector<std::string>{"10.rad", "2.rad", "A.rad", "a.rad", "b.rad", "eau.rad", "Ébène.rad",
                                              "Ecole.rad", "École.rad", "éléments.rad", "Zinc.RAD"}));
}

TEST(ComparaisonNoms, OrdreAlphabétiqueSansCasseNiAccents)
{
    EXPECT_EQ(CléAlphabétique("École"), CléAlphabétique("ecole"));
    EXPECT_EQ(CléAlphabétique("ABC"), "abc");
    EXPECT_EQ(CléAlphabétique("Œuvre"), "oeuvre");
    EXPECT_EQ(CléAlphabétique("Lætitia"), "laetitia");
    EXPECT_EQ(CléAlphabétique("e\u0301te\u0301"), "ete");
    EXPECT_LT(CléAlphabétique("dalle"), CléAlphabétique("école"));
    // In raw bytes "é" starts with C3 and would sort after every ASCII letter, so "école" would
    // follow "fenêtre".
    EXPECT_LT(CléAlphabétique("école"), CléAlphabétique("fenêtre"));
    EXPECT_LT(CléAlphabétique("odeur"), CléAlphabétique("Œuvre"));
    // Search without capitals keeps the accents.
    EXPECT_EQ(MinusculesLatines("ÉCOLE Ÿ 12"), "école ÿ 12");
    // The literal is cut in two because "\xFFB" would be read as a single, longer hexadecimal
    // escape.
    EXPECT_EQ(MinusculesLatines("a\xFF" "B"), "a\xFF" "b");
}

TEST(DossierSuite, DepuisLaVariableOuLExécutable)
{
    struct Cas {
        const char* variable;
        fs::path exécutable;
        fs::path suite;
    };
    // A variable that is neither null nor empty wins over the executable's folder. Otherwise that
    // folder is used, less a last part equal to "Convertisseur" in whatever case; "Convertisseurs"
    // is another name and stays. A relative value is completed from the current directory.
    const Cas cas[] = {
        {"/srv/calorvane", "/opt/calorvane", "/srv/calorvane"},
        {"/srv/calorvane", "/opt/calorvane/Convertisseur", "/srv/calorvane"},
        {nullptr, "/opt/calorvane", "/opt/calorvane"},
        {"", "/opt/calorvane", "/opt/calorvane"},
        {nullptr, "/opt/calorvane/Convertisseur", "/opt/calorvane"},
        {nullptr, "/opt/calorvane/CONVERTISSEUR", "/opt/calorvane"},
        {nullptr, "/opt/Convertisseurs", "/opt/Convertisseurs"},
        {"suite", "/opt/calorvane", fs::current_path() / "suite"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DossierSuiteDepuis(c.variable, c.exécutable), c.suite) << (c.variable ? c.variable : "(null)") << " " << c.exécutable;
}

TEST(DossierSuite, DuProcessus)
{
    const fs::path exécutable = DossierExécutable();
    // The running test program serves as the witness: it must lie in the folder found, under this
    // name.
    EXPECT_TRUE(fs::is_regular_file(exécutable / "test_socle")) << exécutable;

    DossierTemporaire d;
    // Made in small letters, and DossierConvertisseur must return this spelling.
    fs::create_directories(d.Chemin() / "convertisseur" / "Data");
    {
        VariableSuite variable(d.Chemin().c_str());
        EXPECT_EQ(DossierSuite(), d.Chemin());
        EXPECT_EQ(DossierConvertisseur(), d.Chemin() / "convertisseur");
    }
    {
        VariableSuite variable(nullptr);
        // Holds as long as the test program's own folder is not named "Convertisseur", since that
        // part would be removed.
        EXPECT_EQ(DossierSuite(), exécutable);
    }
}

TEST(DossierSuite, TrouveSansRegarderLaCasseNiLaNormalisation)
{
    for (const char* surDisque : {NFC, NFD}) {
        // A new folder on each turn keeps the two forms of the name from lying side by side, where
        // an exact match could hide a failed comparison.
        DossierTemporaire d;
        const fs::path dossier = d.Chemin() / surDisque;
        const fs::path fichier = d.Fichier(fs::path(surDisque) / "Marque-Modèle.reg", "x");
        for (const char* cherché : {"réglagesradiateurs", "RÉGLAGESRADIATEURS", NFC, NFD, "Re\u0301GLAGESradiateurs"})
            EXPECT_EQ(TrouveDansDossier(d.Chemin(), cherché), dossier) << surDisque << " / " << cherché;
        EXPECT_EQ(TrouveDansDossier(d.Chemin(), "ReglagesRadiateurs"), std::nullopt);
        // Both separators are accepted, and a leading one does not make the path absolute: it is
        // still searched from the folder given.
        EXPECT_EQ(TrouveChemin(d.Chemin(), "\\réglagesradiateurs\\MARQUE-MODÈLE.REG"), fichier);
        EXPECT_EQ(TrouveChemin(d.Chemin(), "réglagesradiateurs/marque-mode\u0300le.reg"), fichier);
        EXPECT_EQ(TrouveChemin(d.Chemin(), "réglagesradiateurs"), dossier);
        EXPECT_EQ(TrouveChemin(d.Chemin(), "réglagesradiateurs\\Autre.reg"), std::nullopt);
        EXPECT_EQ(TrouveChemin(d.Chemin(), "Absent\\Marque-Modèle.reg"), std::nullopt);
    }
}

TEST(DossierSuite, NomsRefusésPourLaRecherche)
{
    DossierTemporaire d;
    // This file exists so that the refusals below come from the form of the name and not from
    // absence: "Tubes\..\Tubes\Cuivre.txt" would reach it if ".." were followed.
    d.Fichier("Tubes/Cuivre.txt", "x");
    for (const char* nom : {"", ".", "..", "Tubes/Cuivre.txt", "Tubes\\Cuivre.txt", "Tu\nbes"})
        EXPECT_EQ(TrouveDansDossier(d.Chemin(), nom), std::nullopt) << nom;
    for (const char* chemin : {"", "\\", "Tubes\\..\\Tubes\\Cuivre.txt", "..\\x", ".\\Tubes"})
        EXPECT_EQ(TrouveChemin(d.Chemin(), chemin), std::nullopt) << chemin;
    // A missing folder gives no result, not an exception.
    EXPECT_EQ(TrouveDansDossier(d.Chemin() / "Absent", "x"), std::nullopt);
}

TEST(DossierSuite, LeNomExactPasseDAbord)
{
    DossierTemporaire d;
    // Needs a file system that tells capitals apart, or the three would be one file. Their names
    // are equal without case, so for "eAU" the bytes decide, and capitals come first: "EAU",
    // "Eau", "eau".
    d.Fichier("eau", "1");
    d.Fichier("EAU", "2");
    d.Fichier("Eau", "3");
    EXPECT_EQ(TrouveDansDossier(d.Chemin(), "Eau"), d.Chemin() / "Eau");
    EXPECT_EQ(TrouveDansDossier(d.Chemin(), "eau"), d.Chemin() / "eau");
    // No exact name: the first in listing order, the same on every run.
    EXPECT_EQ(TrouveDansDossier(d.Chemin(), "eAU"), d.Chemin() / "EAU");
}

TEST(DossierSuite, CheminPourÉcrire)
{
    DossierTemporaire d;
    const fs::path existant = d.Fichier("Dossiers/Étude.hvx", "x");
    struct Cas {
        const char* relatif;
        fs::path attendu;
    };
    // Parts that exist take their spelling from the disk, and those that do not are kept as typed:
    // "\DOSSIERS\Nouvelle.hvx" gives "Dossiers", then "Nouvelle.hvx".
    const Cas cas[] = {
        {"dossiers\\ÉTUDE.HVX", existant},
        {"\\DOSSIERS\\Nouvelle.hvx", d.Chemin() / "Dossiers" / "Nouvelle.hvx"},
        {"Absent/sous/x.hvx", d.Chemin() / "Absent" / "sous" / "x.hvx"},
    };
    for (const Cas& c : cas) EXPECT_EQ(RésoutChemin(d.Chemin(), c.relatif), c.attendu) << c.relatif;
    // An absent target is a normal answer here, so nullopt means the path itself is refused, for a
    // ".." part or for being empty.
    EXPECT_EQ(RésoutChemin(d.Chemin(), "Dossiers\\..\\..\\x"), std::nullopt);
    EXPECT_EQ(RésoutChemin(d.Chemin(), ""), std::nullopt);
}

TEST(DossierSuite, ListesTriéesSansRegarderLaCasse)
{
    DossierTemporaire d;
    for (const char* nom : {"b.rad", "Zinc.RAD", "A.rad", "éléments.Rad", "eau.rad", "notes.txt", "sans extension", ".cache.rad"})
        d.Fichier(fs::path("Calidrome") / nom, "x");
    // A folder with the extension of a file: it must appear among the folders and stay out of the
    // "rad" list.
    fs::create_directories(d.Chemin() / "Calidrome" / "dossier.rad");
    fs::create_directories(d.Chemin() / "Calidrome" / "Anciens");
    const fs::path calidrome = d.Chemin() / "Calidrome";

    const std::vector<std::string> radiateurs = {"A.rad", "b.rad", "eau.rad", "éléments.Rad", "Zinc.RAD"};
    // The extension is matched without regard to case, with or without its dot. ".cache.rad" is
    // missing from the lists because hidden names are left out, even when their extension fits.
    EXPECT_EQ(ListeFichiers(calidrome, "rad"), radiateurs);
    EXPECT_EQ(ListeFichiers(calidrome, ".RAD"), radiateurs);
    EXPECT_EQ(ListeFichiers(calidrome),
              (std::vector<std::string>{"A.rad", "b.rad", "eau.rad", "éléments.Rad", "notes.txt", "sans extension", "Zinc.RAD"}));
    EXPECT_EQ(ListeFichiers(calidrome, "txt"), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(ListeDossiers(calidrome), (std::vector<std::string>{"Anciens", "dossier.rad"}));
    EXPECT_TRUE(ListeFichiers(d.Chemin() / "Absent").empty());
}
