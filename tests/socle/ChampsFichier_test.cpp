/*
 * Checks the writing and reading of comma-separated files held in Windows-1252, while the
 * program's strings are UTF-8. The writer gathers bytes through chained calls and counts the
 * characters it had to replace; the reader takes the bytes back field by field or line by line
 * from one shared position. The remaining tests cover short printable extracts for messages and
 * loading a file's raw bytes. One test feeds the writer's output to the reader, so the two must
 * agree on quoting, separators and encoding.
 */
#include "socle/ChampsFichier.h"

#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Loops until Champ() gives nullopt, not until a field is empty, so empty fields stay in the
// result. Line ends leave no trace in it: fields of successive lines follow one another.
std::vector<std::string> TousLesChamps(std::string_view octets)
{
    LecteurChamps lecteur(octets);
    std::vector<std::string> champs;
    while (auto champ = lecteur.Champ()) champs.push_back(*champ);
    return champs;
}

std::vector<std::string> ToutesLesLignes(std::string_view octets)
{
    LecteurChamps lecteur(octets);
    std::vector<std::string> lignes;
    while (auto ligne = lecteur.Ligne()) lignes.push_back(*ligne);
    return lignes;
}

using Champs = std::vector<std::string>;

}  // namespace

TEST(ÉcrivainChamps, TextesEntreGuillemetsNombresNusCrLf)
{
    ÉcrivainChamps é;
    é.Entier(12).Entier(-7).Texte("RadiateurGauche").Texte("§00-Séjour§01-20§").FinLigne();
    é.Réel(20.5).FinLigne();
    é.FinLigne();
    é.Texte("").Texte("a,b").Nombre("0.25").FinLigne();
    // Ligne adds its own CR LF and neither quotes nor splits on the comma, but still converts the
    // encoding: the euro sign becomes byte 80.
    é.Ligne("Ligne libre, telle quelle : 5 €");
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // here the zeros of "00".
    EXPECT_EQ(é.Octets(), "12,-7,\"RadiateurGauche\",\"\xA7" "00-S\xE9jour\xA7" "01-20\xA7\"\r\n"
                          "20.5\r\n"
                          "\r\n"
                          "\"\",\"a,b\",0.25\r\n"
                          "Ligne libre, telle quelle : 5 \x80\r\n");
    EXPECT_EQ(é.Remplacements(), 0u);
}

TEST(ÉcrivainChamps, CaractèresQueLeFichierNePeutPasTenir)
{
    ÉcrivainChamps é;
    é.Texte("Salle \"bleue\"").Texte("Ω").Texte("a\xFF").FinLigne();
    // A quote would end the field early and shift every later field: it becomes an apostrophe.
    EXPECT_EQ(é.Octets(), "\"Salle 'bleue'\",\"?\",\"a?\"\r\n");
    // Two quotes, the omega and the stray byte FF make four: the count is per character replaced,
    // not per field.
    EXPECT_EQ(é.Remplacements(), 4u);
    EXPECT_EQ(TousLesChamps(é.Octets()), (Champs{"Salle 'bleue'", "?", "a?"}));
}

TEST(ÉcrivainChamps, RéelsSousLaFormeGénérale)
{
    struct Cas {
        double valeur;
        int chiffres;
        const char* texte;
    };
    // The second number is the count of significant digits. 0.1 + 0.2 is slightly above 0.3 and
    // rounds to it at 15 digits; 1e15 needs 16 digits, so it takes an exponent, as do values below
    // 0.0001. Floats use 7 digits, since 0.1f widened to double would show its error at 15. NaN
    // and infinity are written as 0, and negative zero loses its sign.
    const Cas cas[] = {
        {0.0, 15, "0"},
        {-0.0, 15, "0"},
        {5.0, 15, "5"},
        {-3.0, 15, "-3"},
        {1234.5, 15, "1234.5"},
        {0.1 + 0.2, 15, "0.3"},
        {1.0 / 3.0, 15, "0.333333333333333"},
        {-0.0625, 15, "-0.0625"},
        {123456789012345.0, 15, "123456789012345"},
        {1e15, 15, "1E+15"},
        {1e20, 15, "1E+20"},
        {0.00001, 15, "1E-05"},
        {0.0001, 15, "0.0001"},
        {static_cast<double>(0.1f), 7, "0.1"},
        {static_cast<double>(1234.567f), 7, "1234.567"},
        {static_cast<double>(2.2f), 7, "2.2"},
        {static_cast<double>(3e-7f), 7, "3E-07"},
        {std::numeric_limits<double>::quiet_NaN(), 15, "0"},
        {std::numeric_limits<double>::infinity(), 15, "0"},
    };
    for (const Cas& c : cas) EXPECT_EQ(ÉcrivainChamps().Réel(c.valeur, c.chiffres).Octets(), c.texte) << c.valeur;
}

TEST(LecteurChamps, Champs)
{
    struct Cas {
        std::string octets;
        Champs champs;
    };
    // A comma always announces another field, while a line end only closes the current one:
    // ",\r\n" gives two empty fields, but "1,2" gives the same two fields with or without a final
    // line end.
    const Cas cas[] = {
        {"\"a\",12,\"b c\"\r\n", {"a", "12", "b c"}},
        {"\"a\",12\n\"b\"\n", {"a", "12", "b"}},                    // LF only
        {"1,2", {"1", "2"}},                                        // no line end at the end
        {"  12.5  ,  abc \r\n", {"12.5", "abc"}},                   // blanks around unquoted fields
        {"\t7\t,x", {"7", "x"}},
        {"\"  x  \"", {"  x  "}},                                   // blanks inside quotes kept
        {"\"x\"   ,\"y\"  \r\n\"z\"", {"x", "y", "z"}},             // blanks after the closing quote
        {"\"a,b\",c", {"a,b", "c"}},                                // comma inside quotes
        {"1,,3\r\n", {"1", "", "3"}},                               // empty fields
        {",\r\n", {"", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},                             // an empty line is an empty field
        {"\"\"\r\n", {""}},
        {"\"ab\"cd,e", {"ab", "e"}},                                // after the closing quote: ignored
        {"ab\"c,d", {"ab\"c", "d"}},                                // a quote inside an unquoted field
        {"\"l1\r\nl2\",x", {"l1\r\nl2", "x"}},                      // a quoted field across a line end
        {"\"abc", {"abc"}},                                         // unterminated quote
        {"\"R\xE9glage \x80\",\"\x9C\"", {"Réglage €", "œ"}},       // Windows-1252 to UTF-8
        {"", {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(TousLesChamps(c.octets), c.champs) << c.octets;
}

TEST(LecteurChamps, Lignes)
{
    struct Cas {
        std::string octets;
        Champs lignes;
    };
    // CR LF counts as one line end, and CR or LF alone also counts as one. A final line end opens
    // no further line, and quotes and trailing blanks are kept as they are.
    const Cas cas[] = {
        {"l1\r\nl2\nl3\rl4", {"l1", "l2", "l3", "l4"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"\"quoted\", 1 \r\n", {"\"quoted\", 1 "}},
        {"Taux \xE0 5\xA0%", {"Taux à 5\u00A0%"}},
        {"", {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(ToutesLesLignes(c.octets), c.lignes) << c.octets;
}

TEST(LecteurChamps, ChampsPuisLigneEtNumérosDeLigne)
{
    LecteurChamps lecteur("12,\"x\"\r\nune ligne, avec virgule\r\n\"a\r\nb\",3\n", "Essai.txt");
    EXPECT_EQ(lecteur.NuméroLigne(), 1);
    EXPECT_EQ(lecteur.Champ(), "12");
    EXPECT_EQ(lecteur.Champ(), "x");
    // Reading the last field of a line also consumes its line end, so the number is already 2 and
    // Ligne() returns the whole next line rather than an empty remainder.
    EXPECT_EQ(lecteur.NuméroLigne(), 2);
    EXPECT_EQ(lecteur.Ligne(), "une ligne, avec virgule");
    EXPECT_EQ(lecteur.Champ(), "a\r\nb");
    EXPECT_EQ(lecteur.NuméroLigne(), 4);
    EXPECT_EQ(lecteur.Champ(), "3");
    EXPECT_TRUE(lecteur.FinDeFichier());
    EXPECT_EQ(lecteur.Champ(), std::nullopt);
    EXPECT_EQ(lecteur.Ligne(), std::nullopt);

    const Résultat r = lecteur.ÉchecFinDeFichier("Largeur");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Fichier incomplet : Essai.txt");
    EXPECT_EQ(r.fichier, "Essai.txt");
    EXPECT_EQ(r.ligne, 5);
    EXPECT_EQ(r.champ, "Largeur");
}

TEST(LecteurChamps, RelitCeQueLÉcrivainAÉcrit)
{
    // No text here holds a double quote, since it would come back as an apostrophe.
    const Champs textes = {"", " blancs ", "a,b", "Séjour – 1er étage", "€ œ ’ Ÿ", "§07-0.5§", "fin"};
    ÉcrivainChamps é;
    for (const std::string& t : textes) é.Texte(t);
    é.FinLigne().Entier(-42).Réel(0.1 + 0.2).FinLigne();
    Champs attendu = textes;
    attendu.insert(attendu.end(), {"-42", "0.3"});
    EXPECT_EQ(TousLesChamps(é.Octets()), attendu);
}

TEST(ExtraitLisible, CourtEtSansCaractèreDeCommande)
{
    // The limit counts characters, not bytes: "été à" is 5 characters but 8 bytes. The ellipsis
    // comes on top of the limit and only when something was cut, so "abcd" with limit 4 stays
    // whole.
    const struct {
        std::string texte;
        std::size_t caractères;
        std::string extrait;
    } cas[] = {
        {"Séjour", 24, "Séjour"},
        {"", 24, ""},
        {"abcdefghij", 4, "abcd…"},
        {"abcd", 4, "abcd"},
        {"été à l’étage", 5, "été à…"},
        {std::string("a\0b\tc\x7F", 6), 24, "a?b?c?"},
        {"\xC2\x81\xC2\x9D\xC2\xAD", 24, "???"},  // C1 controls and the soft hyphen
        {"\xFF\xC3z", 24, "??z"},                  // not UTF-8
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ExtraitLisible(c.texte, c.caractères), c.extrait) << c.texte;
    }
}

TEST(LitFichier, OctetsExactsOuMessageClair)
{
    DossierTemporaire d;
    // The explicit length 7 keeps the NUL byte, where a plain literal would stop.
    const std::string octets("\"a\"\r\n\0\xFF", 7);
    const auto chemin = d.Fichier("Fluides/Eau", octets);
    // Starts non-empty to show that reading replaces the content rather than appending to it.
    std::string lu = "reste";
    ASSERT_TRUE(LitFichier(chemin, lu));
    EXPECT_EQ(lu, octets);

    const auto absent = d.Chemin() / "Fluides" / "Glycol";
    Résultat r = LitFichier(absent, lu);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Fichier introuvable : " + absent.string());
    EXPECT_EQ(r.fichier, absent.string());
    // A failed read empties the output, so content from the earlier successful read cannot be
    // mistaken for this file's.
    EXPECT_EQ(lu, "");

    r = LitFichier(chemin / "sous", lu);  // below a file
    EXPECT_EQ(r.message, "Fichier introuvable : " + (chemin / "sous").string());

    // A folder exists but cannot be read as a file, hence a different message from that of a
    // missing path.
    r = LitFichier(d.Chemin() / "Fluides", lu);  // a folder
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Lecture impossible : " + (d.Chemin() / "Fluides").string());
}
