#include "shared/FichierCatalogue.h"

#include "socle/Cp1252.h"
#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>
#include <set>

namespace fs = std::filesystem;

namespace {

// A plain radiator catalogue as the editor writes it (Windows-1252, CR LF): the header and one
// model, a decimal comma, an accented text and an empty field among them.
const std::string EnClair =
    "\"Ardental\"\r\n\"Acier\"\r\n\"0,05\"\r\n\"0.012\"\r\n\"50\"\r\n\"01/01/2025\"\r\n"
    "\"3C600\"\r\n\"0.6\"\r\n\"Fonte d\xE9\x63or\xE9\x65\"\r\n\"\"\r\n";

const std::vector<std::string> ChampsEnClair = {"Ardental", "Acier", "0.05",           "0.012", "50",
                                                "01/01/2025", "3C600", "0.6", "Fonte décorée", ""};

std::string Brouillé(std::string octets, std::string_view nom)
{
    BrouilleOctets(octets, CléCatalogue(nom));
    return octets;
}

}  // namespace

TEST(CléCatalogue, LaMêmePourToutesLesGraphiesDUnNom)
{
    const std::string clé = CléCatalogue("Fondaris-Série Été.rad");
    for (const char* autre : {"Fondaris-Série Été.Rad", "FONDARIS-SÉRIE ÉTÉ.RAD",
                              "Fondaris-Se\u0301rie E\u0301te\u0301.rad",  // accents typed apart
                              "/srv/suite/Calidrome/Fondaris-Série Été.rad", "\\Calidrome\\fondaris-série été.rad"})
        EXPECT_EQ(CléCatalogue(autre), clé) << autre;
    EXPECT_NE(CléCatalogue("Fondaris-Série Eté.rad"), clé);
    EXPECT_NE(CléCatalogue("Fondaris-Série Été.rob"), clé);
}

// The keys are shared, and the last one kept for the next use of its name: whatever the order of
// the names asked for, each key handed out is the key of its own name and stays so while later keys
// are made (the same name given twice in a row, another spelling of it, a path, another name).
TEST(CléCatalogue, ChaqueCléPartagéeResteCelleDeSonNom)
{
    const std::vector<std::string> noms = {"Fondaris-Série Été.rad", "FONDARIS-SÉRIE ÉTÉ.RAD",
                                           "Calidrome/Fondaris-Se\u0301rie E\u0301te\u0301.rad",
                                           "Mirevaux-Fonte Classique.rad", "Mirevaux-Fonte Classique.rob", ""};
    // Each reference made right after a name of another key, so that nothing kept is used.
    const auto référence = [](const std::string& nom) {
        (void)CléCatalogue("Un autre nom, une autre clé.reg");
        return CléCatalogue(nom);
    };
    std::vector<std::string> références;
    for (const std::string& nom : noms) références.push_back(référence(nom));
    EXPECT_EQ(références[0], références[1]);
    EXPECT_EQ(références[0], références[2]);
    EXPECT_NE(références[0], références[3]);
    EXPECT_NE(références[3], références[4]);
    for (std::size_t a = 0; a < noms.size(); ++a) {
        for (std::size_t b = 0; b < noms.size(); ++b) {
            const std::shared_ptr<const std::string> cléA = CléCatalogueCommune(noms[a]);
            const std::shared_ptr<const std::string> cléB = CléCatalogueCommune(noms[b]);
            const std::shared_ptr<const std::string> cléA2 = CléCatalogueCommune(noms[a]);
            ASSERT_TRUE(cléA && cléB && cléA2);
            EXPECT_EQ(*cléA, références[a]) << a << " puis " << b;
            EXPECT_EQ(*cléB, références[b]) << a << " puis " << b;
            EXPECT_EQ(*cléA2, références[a]) << a << ", " << b << " puis " << a;
            EXPECT_EQ(CléCatalogue(noms[b]), références[b]) << a << ", " << b << ", " << a << " puis " << b;
        }
    }
}

// The keys of files users already have: the shipped catalogues are scrambled at build by this very
// code, so a change to the key would pass their tests and leave every existing file unreadable.
// Each key pinned by its length and a 64-bit FNV-1a of its bytes.
TEST(CléCatalogue, LesClésDesFichiersExistantsNeChangentPas)
{
    struct Cas {
        const char* nom;
        std::size_t taille;
        std::uint64_t empreinte;
    };
    const Cas cas[] = {{"Mirevaux-Fonte Classique.rad", 8078, 0xB4ECD8DDE10D640CULL},
                       {"Ardental-Acier.rob", 6595, 0x3F6151C424B6CD0BULL},
                       {"Fondaris-Série Été.reg", 5788, 0x91344218755FBABBULL}};
    for (const Cas& c : cas) {
        const std::string clé = CléCatalogue(c.nom);
        std::uint64_t h = 0xCBF29CE484222325ULL;
        for (const char o : clé) {
            h ^= static_cast<unsigned char>(o);
            h *= 0x100000001B3ULL;
        }
        EXPECT_EQ(clé.size(), c.taille) << c.nom;
        EXPECT_EQ(h, c.empreinte) << c.nom;
    }
}

TEST(CléCatalogue, LongueurBornéeEtAucunOctetNul)
{
    std::set<std::size_t> longueurs;
    for (int i = 0; i < 300; ++i) {
        const std::string clé = CléCatalogue("Marque-Modèle " + std::to_string(i) + ".rad");
        EXPECT_GE(clé.size(), 509u);
        EXPECT_LE(clé.size(), TailleMaximaleCléCatalogue);
        EXPECT_EQ(clé.find('\0'), std::string::npos);
        longueurs.insert(clé.size());
    }
    EXPECT_GT(longueurs.size(), 200u);  // the length itself depends on the name
    EXPECT_FALSE(CléCatalogue("").empty());
}

TEST(BrouillageCatalogue, LaCléRepartDeSonDébutAprèsSonDernierOctet)
{
    const std::string clé = CléCatalogue("Mirevaux-Fonte Classique.rad");
    std::string octets(clé.size() * 2 + 7, '\0');
    for (std::size_t k = 0; k < octets.size(); ++k) octets[k] = static_cast<char>(k * 7 + 3);
    const std::string brouillé = Brouillé(octets, "Mirevaux-Fonte Classique.rad");
    ASSERT_EQ(brouillé.size(), octets.size());
    for (std::size_t k = 0; k < octets.size(); ++k)
        ASSERT_EQ(static_cast<unsigned char>(brouillé[k] ^ octets[k]), static_cast<unsigned char>(clé[k % clé.size()]))
            << "octet " << k;
    EXPECT_NE(brouillé, octets);
    EXPECT_EQ(Brouillé(brouillé, "Mirevaux-Fonte Classique.rad"), octets);
}

TEST(CodageFichierCatalogue, BrouilleEnPlaceEtSeRelitAvecLeMêmeNom)
{
    DossierTemporaire d;
    const fs::path chemin = d.Fichier("Calidrome/Ardental-Acier.rad", EnClair);
    ASSERT_TRUE(CodageFichierCatalogue(chemin));

    const std::string surDisque = ContenuFichier(chemin);
    EXPECT_EQ(surDisque.size(), EnClair.size());
    EXPECT_EQ(surDisque.find("Ardental"), std::string::npos);
    EXPECT_EQ(Brouillé(surDisque, "Ardental-Acier.rad"), EnClair);

    std::vector<std::string> champs;
    ASSERT_TRUE(LitFichierCatalogue(chemin, champs));
    EXPECT_EQ(champs, ChampsEnClair);

    // Nothing else is left in the folder: no scratch file.
    EXPECT_EQ(std::distance(fs::directory_iterator(chemin.parent_path()), fs::directory_iterator()), 1);
}

TEST(CodageFichierCatalogue, UnAutreNomDonneDAutresOctets)
{
    DossierTemporaire d;
    const fs::path a = d.Fichier("Ardental-Acier.rad", EnClair);
    const fs::path b = d.Fichier("Ardental-Acier2.rad", EnClair);
    ASSERT_TRUE(CodageFichierCatalogue(a));
    ASSERT_TRUE(CodageFichierCatalogue(b));
    EXPECT_NE(ContenuFichier(a), ContenuFichier(b));

    // A file renamed after its scrambling unscrambles with the key of its new name: other fields.
    const fs::path renommé = d.Chemin() / "Ardental-Autre.rad";
    fs::rename(a, renommé);
    std::vector<std::string> champs;
    ASSERT_TRUE(LitFichierCatalogue(renommé, champs));
    EXPECT_NE(champs, ChampsEnClair);
}

TEST(CodageFichierCatalogue, UnFichierVideResteVide)
{
    DossierTemporaire d;
    const fs::path chemin = d.Fichier("Vide-Vide.rad", "");
    ASSERT_TRUE(CodageFichierCatalogue(chemin));
    EXPECT_TRUE(fs::exists(chemin));
    EXPECT_EQ(fs::file_size(chemin), 0u);
    std::vector<std::string> champs{"ancien"};
    ASSERT_TRUE(LitFichierCatalogue(chemin, champs));
    EXPECT_TRUE(champs.empty());
}

TEST(CodageFichierCatalogue, UnÉchecLaisseLeFichierEnClairEtDitPourquoi)
{
    DossierTemporaire d;
    const fs::path chemin = d.Fichier("Ardental-Acier.rad", EnClair);
    OpérationsEnregistrement opérations = OpérationsEnregistrement::Système();
    opérations.renommer = [](const char*, const char*) {
        errno = ENOSPC;
        return -1;
    };
    const Résultat r = CodageFichierCatalogue(chemin, opérations);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Enregistrement impossible : " + chemin.string() + " (disque plein).");
    EXPECT_EQ(ContenuFichier(chemin), EnClair);

    const fs::path absent = d.Chemin() / "Absent-Absent.rad";
    EXPECT_EQ(CodageFichierCatalogue(absent).message, "Fichier introuvable : " + absent.string());
    EXPECT_FALSE(fs::exists(absent));
}

TEST(LitFichierCatalogue, RègleDesChamps)
{
    struct Cas {
        const char* nom;
        std::string enClair;
        std::vector<std::string> champs;
    };
    const Cas cas[] = {
        {"virgule décimale", "\"12,5\"\r\n\"0,75\"\r\n", {"12.5", "0.75"}},
        {"virgule dans un texte", "\"Marque, fils\"\r\n", {"Marque. fils"}},
        {"virgules aux deux bouts et de suite", "\",1,,2,\"\r\n\",\"\r\n\"\xE9,\xE9\"\r\n", {".1..2.", ".", "é.é"}},
        {"dernier champ non terminé", "\"a\"\r\n\"b\"\r\n\"c", {"a", "b"}},
        {"dernier champ sans fin de ligne", "\"a\"\r\n\"b\"", {"a", "b"}},
        {"fins de ligne LF et texte hors champs ignorés", "\"a\"\nxx\"b\" ; \"\"", {"a", "b", ""}},
        {"un guillemet seul", "\"", {}},
        {"Windows-1252", "\"\x80 \xE9t\xE9\"\r\n", {"€ été"}},
    };
    DossierTemporaire d;
    for (const Cas& c : cas) {
        const fs::path chemin = d.Chemin() / "Marque-Modèle.rad";
        ASSERT_TRUE(EnregistreAtomiquement(chemin, Brouillé(c.enClair, "Marque-Modèle.rad")));
        std::vector<std::string> champs;
        ASSERT_TRUE(LitFichierCatalogue(chemin, champs)) << c.nom;
        EXPECT_EQ(champs, c.champs) << c.nom;
        EXPECT_EQ(ChampsCatalogue(c.enClair), c.champs) << c.nom;
    }
}

// The field rule a byte at a time: a quote opens a field or closes the open one, a byte of an
// open field is added converted on its own ("," as "."), any other byte is skipped. The fields
// read must be these, whatever the bytes around the quotes (the conversion copies runs of ASCII
// eight bytes at a time).
TEST(LitFichierCatalogue, LesChampsSontCeuxDeLaRègleAppliquéeUnOctetÀLaFois)
{
    const auto pasÀPas = [](std::string_view octets) {
        std::vector<std::string> champs;
        std::optional<std::string> ouvert;
        for (const char o : octets) {
            if (o == '"') {
                if (ouvert) champs.push_back(*ouvert);
                ouvert = ouvert ? std::nullopt : std::optional<std::string>(std::string());
            } else if (ouvert) {
                *ouvert += o == ',' ? std::string(".") : Utf8DepuisCp1252(std::string_view(&o, 1));
            }
        }
        return champs;
    };
    // Quotes, commas, line ends, ASCII, a NUL, bytes of two and three UTF-8 bytes and the five
    // bytes the code page leaves undefined; runs of ASCII long enough for the eight-byte copies.
    const std::string alphabet("\"\",\r\na.\0\x80\x81\x8D\x8F\x90\x9D\xE9\xFF", 16);
    std::mt19937 aléa(60);
    for (int essai = 0; essai < 3000; ++essai) {
        std::string octets;
        const int morceaux = static_cast<int>(aléa() % 12);
        for (int m = 0; m < morceaux; ++m) {
            if (aléa() % 3 == 0) octets.append(aléa() % 20, static_cast<char>('A' + aléa() % 26));
            const int n = static_cast<int>(aléa() % 6);
            for (int k = 0; k < n; ++k) octets += alphabet[aléa() % alphabet.size()];
        }
        ASSERT_EQ(ChampsCatalogue(octets), pasÀPas(octets)) << ::testing::PrintToString(octets);
    }
}

TEST(LitFichierCatalogue, LExtensionEtLaCasseDuNomNeComptentPas)
{
    DossierTemporaire d;
    fs::create_directory(d.Chemin() / "Calidrome");
    ASSERT_TRUE(EnregistreFichierCatalogue(d.Chemin() / "Calidrome" / "Ardental-Série.rad", ChampsEnClair));
    for (const char* nom : {"Ardental-Série.rad", "Ardental-Série.Rad", "ARDENTAL-SÉRIE.RAD", "Ardental-Se\u0301rie.Rad"}) {
        std::vector<std::string> champs;
        ASSERT_TRUE(LitFichierCatalogue(d.Chemin() / "Calidrome" / nom, champs)) << nom;
        EXPECT_EQ(champs, ChampsEnClair) << nom;
    }
}

TEST(LitFichierCatalogue, UnFichierAbsentÉchoueSansRienCréer)
{
    DossierTemporaire d;
    const fs::path chemin = d.Chemin() / "Calidrome" / "Absente-Série.Rad";
    std::vector<std::string> champs{"ancien"};
    const Résultat r = LitFichierCatalogue(chemin, champs);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Fichier introuvable : " + chemin.string());
    EXPECT_TRUE(champs.empty());
    EXPECT_FALSE(fs::exists(d.Chemin() / "Calidrome"));
}

TEST(EnregistreFichierCatalogue, ÉcritLesOctetsQueLÉditeurÉcriraitPuisBrouillerait)
{
    DossierTemporaire d;
    const fs::path chemin = d.Chemin() / "Ardental-Acier.rad";
    // Written with "." where the editor kept the typed ",": the fields read back the same.
    ASSERT_TRUE(EnregistreFichierCatalogue(chemin, ChampsEnClair));
    std::string octets = ContenuFichier(chemin);
    BrouilleOctets(octets, CléCatalogue("Ardental-Acier.rad"));
    EXPECT_EQ(ChampsCatalogue(octets), ChampsEnClair);
    EXPECT_EQ(octets, OctetsCatalogueEnClair(ChampsEnClair));
    EXPECT_EQ(OctetsCatalogueEnClair({"a", "", "é"}), "\"a\"\r\n\"\"\r\n\"\xE9\"\r\n");
}

TEST(CheminFichierCatalogue, NomsRefusés)
{
    struct Cas {
        const char* marque;
        const char* modèle;
        const char* champ;
        const char* message;
    };
    const Cas cas[] = {
        {"..", "Série", "Marque", "Nom refusé : « .. »."},
        {"Ardental", "..", "Modèle", "Nom refusé : « .. »."},
        {"../../Tubes", "Série", "Marque", "Nom refusé : « ../../Tubes » contient « / » ou « \\ »."},
        {"Ardental", "..\\..\\Couleur", "Modèle", "Nom refusé : « ..\\..\\Couleur » contient « / » ou « \\ »."},
        {"Arden/tal", "Série", "Marque", "Nom refusé : « Arden/tal » contient « / » ou « \\ »."},
        {"Ardental", "Série\r\n", "Modèle", "Nom refusé : « Série?? » contient un caractère de contrôle."},
        {"", "Série", "Marque", "Le nom est vide."},
        {"Ardental", "", "Modèle", "Le nom est vide."},
    };
    DossierTemporaire d;
    for (const Cas& c : cas) {
        fs::path chemin = "inchangé";
        const Résultat r = CheminFichierCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, c.marque, c.modèle, chemin);
        EXPECT_FALSE(r) << c.marque << " / " << c.modèle;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.champ, c.champ);
        EXPECT_EQ(chemin, "inchangé");
    }
}

TEST(CheminFichierCatalogue, DansLeDossierDuTypeTrouvéSansÉgardÀLaCasse)
{
    DossierTemporaire d;
    fs::path chemin;
    ASSERT_TRUE(CheminFichierCatalogue(d.Chemin(), TypeCatalogue::Réglages, "Orvanne", "Té de Réglage", chemin));
    EXPECT_EQ(chemin, d.Chemin() / "RéglagesRadiateurs" / "Orvanne-Té de Réglage.reg");

    // Existing spellings are found, so a save replaces the file rather than adding a second one.
    const fs::path existant = d.Fichier("calidrome/ARDENTAL-a..b.RAD");
    ASSERT_TRUE(CheminFichierCatalogue(d.Chemin(), TypeCatalogue::Radiateurs, "Ardental", "a..b", chemin));
    EXPECT_EQ(chemin, existant);
    ASSERT_TRUE(CheminFichierCatalogue(d.Chemin(), TypeCatalogue::Robinets, "Orvanne", "RT", chemin));
    EXPECT_EQ(chemin, d.Chemin() / "RobinetsRadiateurs" / "Orvanne-RT.rob");
}
