/*
 * Checks the reading of the paper list, from text in memory with LitFormatsPapier and from a
 * folder with LectureFormatsPapier, then the description shown for a format and the recognition of
 * ISO names. A reading returns its result together with the formats kept, so a failure is checked
 * on both its message and what was read before it. The first line of the text announces how many
 * lines follow, and most cases play on that number.
 */
#include "scaldorn/FormatsPapier.h"

#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Common start of the reading errors; the cases below give just the end of the message.
const std::string DébutMessage = "Erreur lors du chargement du fichier PaperFile.dat : ";

// Reduces a reading to its names, enough to check which entries were kept and in what order.
std::vector<std::string> Noms(const LectureFormats& lecture)
{
    std::vector<std::string> noms;
    for (const FormatPapier& f : lecture.formats) noms.push_back(f.NomPapier);
    return noms;
}

}  // namespace

TEST(FormatsPapier, LitLesFormatsAnnoncésEtLesTaillesParLeurNombreEnTête)
{
    const LectureFormats lecture = LitFormatsPapier("2\r\nA4;9;210;297\r\nA3;8;297,5;420\r\n");
    ASSERT_TRUE(lecture.résultat) << lecture.résultat.message;
    ASSERT_EQ(lecture.formats.size(), 2u);
    EXPECT_EQ(lecture.formats[0], (FormatPapier{"A4", 9, 210, 297}));
    // "297,5" gives 297: the number stops at the comma, while a point does start decimals, as in
    // the 215.9 of the next test.
    EXPECT_EQ(lecture.formats[1], (FormatPapier{"A3", 8, 297, 420}));
}

TEST(FormatsPapier, LignesQuiNontPasQuatreChampsSautéesSansDécalerLesSuivantes)
{
    // N counts the lines read, the table only the lines kept: entry k is item k of the list.
    const LectureFormats lecture =
        LitFormatsPapier("5\r\nA4;9;210;297\r\nFaux;1;2\r\nAussi;1;2;3;4\r\n\r\nLetter;1;215.9;279.4\r\n");
    // A skipped line is not an error: the reading still succeeds.
    ASSERT_TRUE(lecture.résultat) << lecture.résultat.message;
    // Of the five lines announced, those with three fields, five fields and none are dropped. They
    // still count towards the 5, which is why Letter, on the fifth, is reached and becomes entry
    // 1.
    ASSERT_EQ(Noms(lecture), (std::vector<std::string>{"A4", "Letter"}));
    EXPECT_EQ(lecture.formats[1], (FormatPapier{"Letter", 1, 215.9f, 279.4f}));
}

TEST(FormatsPapier, LesLignesAprèsLesNAnnoncéesNeSontJamaisLues)
{
    // The second format has a code that is not a number and would fail the reading; success shows
    // that it stops after the one line announced.
    const LectureFormats lecture = LitFormatsPapier("1\r\nA5;11;148;210\r\nA4;code;x;y\r\nn'importe quoi");
    ASSERT_TRUE(lecture.résultat) << lecture.résultat.message;
    EXPECT_EQ(Noms(lecture), (std::vector<std::string>{"A5"}));
}

TEST(FormatsPapier, FichierIllisibleDonneLeMessageEtGardeLesFormatsLusAvant)
{
    // One unreadable text, the names that must survive it and the end of its message.
    struct Cas {
        std::string octets;
        std::vector<std::string> gardés;
        std::string description;
    };
    const Cas cas[] = {
        {"", {}, "le fichier est vide."},
        {"0\r\nA4;9;210;297\r\n", {}, "la ligne 1 doit donner le nombre de formats, un nombre entier de 1 à 32767 (« 0 »)."},
        {"32768\r\nA4;9;210;297\r\n", {}, "la ligne 1 doit donner le nombre de formats, un nombre entier de 1 à 32767 (« 32768 »)."},
        {"deux\r\n", {}, "la ligne 1 doit donner le nombre de formats, un nombre entier de 1 à 32767 (« deux »)."},
        {"5\r\nA4;9;210;297\r\nA3;8;297;420\r\nA5;11;148;210\r\n", {"A4", "A3", "A5"},
         "le fichier annonce 5 formats mais n'en a que 3."},
        {"3\r\nA4;9;210;297\r\nA3;40000;297;420\r\nA5;11;148;210\r\n", {"A4"},
         "le code de papier de la ligne 3 n'est pas un nombre entier de -32768 à 32767 (« 40000 »)."},
        {"2\r\nA4;;210;297\r\n", {}, "le code de papier de la ligne 2 n'est pas un nombre entier de -32768 à 32767 («  »)."},
    };
    for (const Cas& c : cas) {
        const LectureFormats lecture = LitFormatsPapier(c.octets);
        EXPECT_FALSE(lecture.résultat) << c.octets;
        EXPECT_EQ(lecture.résultat.message, DébutMessage + c.description) << c.octets;
        EXPECT_EQ(Noms(lecture), c.gardés) << c.octets;
    }
}

TEST(FormatsPapier, CodesDesBornesDuTypeEtNomsGardésTelsQuels)
{
    // Lines end here with \n alone. Spaces around a code and a plus sign are accepted, whereas the
    // spaces of a name are kept. A size may have an exponent, 1e3 giving 1000, and one that is not
    // a number reads 0 without failing, unlike a code.
    const LectureFormats lecture =
        LitFormatsPapier("4\n  Grand format ;-32768;1e3;abc\nX; 32767 ; 12.345 ;0\n\xC9tiquette;+7;99;99\nY;0;1e39;3.4028235e38");
    ASSERT_TRUE(lecture.résultat) << lecture.résultat.message;
    ASSERT_EQ(lecture.formats.size(), 4u);
    // Beyond single precision reads 0; the largest float stays.
    EXPECT_EQ(lecture.formats[3].LargeurPapier, 0);
    EXPECT_EQ(lecture.formats[3].HauteurPapier, 3.4028235e38f);
    EXPECT_EQ(lecture.formats[0], (FormatPapier{"  Grand format ", -32768, 1000, 0}));
    EXPECT_EQ(lecture.formats[1], (FormatPapier{"X", 32767, 12.345f, 0}));
    // The byte C9 is É in Windows-1252; the name comes out in the encoding of this literal.
    EXPECT_EQ(lecture.formats[2].NomPapier, "Étiquette");
}

TEST(FormatsPapier, FichierAbsentListeVideSansMessage)
{
    DossierTemporaire dossier;
    // Nothing was written in the folder. An absent file is a success with no formats, unlike an
    // empty file, which is an error.
    const LectureFormats lecture = LectureFormatsPapier(dossier.Chemin());
    EXPECT_TRUE(lecture.résultat);
    EXPECT_TRUE(lecture.formats.empty());
}

TEST(FormatsPapier, NomDuFichierTrouvéSansÉgardÀLaCasse)
{
    DossierTemporaire dossier;
    // On a file system that tells upper from lower case, opening "PaperFile.dat" directly would
    // miss this file.
    dossier.Fichier("paperfile.DAT", "1\r\nA4;9;210;297\r\n");
    EXPECT_EQ(Noms(LectureFormatsPapier(dossier.Chemin())), (std::vector<std::string>{"A4"}));
}

TEST(FormatsPapier, UnDossierÀLaPlaceDuFichierEstIllisible)
{
    DossierTemporaire dossier;
    // Something exists under the name, so this must not pass for an absent file and give a silent
    // empty list.
    std::filesystem::create_directories(dossier.Chemin() / "PaperFile.dat");
    const LectureFormats lecture = LectureFormatsPapier(dossier.Chemin());
    EXPECT_EQ(lecture.résultat.message, DébutMessage + "le fichier ne peut pas être lu.");
}

TEST(FormatsPapier, LeFichierLivréSeLitEnEntier)
{
    const LectureFormats lecture = LectureFormatsPapier(CALORVANE_SOURCE_DIR "/data/suite");
    ASSERT_TRUE(lecture.résultat) << lecture.résultat.message;
    // The order counts: the codes and the indexes below follow it. ASSERT stops the test here if
    // an entry is missing, before any index goes past the end.
    ASSERT_EQ(Noms(lecture), (std::vector<std::string>{"A4", "A3", "A5", "A6", "A2", "A1", "A0", "Letter", "Legal"}));
    const std::vector<int> codes{9, 8, 11, 70, 66, 28, 27, 1, 5};
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(lecture.formats[i].CodePapier, codes[i]);
    // ISO sizes: each A size is the next one halved.
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 6u})
        EXPECT_NEAR(lecture.formats[i].HauteurPapier / lecture.formats[i].LargeurPapier, 1.41421f, 0.005f);
    EXPECT_EQ(lecture.formats[6], (FormatPapier{"A0", 27, 841, 1189}));
    EXPECT_EQ(lecture.formats[8], (FormatPapier{"Legal", 5, 215.9f, 355.6f}));
}

TEST(FormatsPapier, DescriptionAvecLeSéparateurDuBureau)
{
    const SéparateursNombres point;
    const SéparateursNombres virgule{",", " "};
    // The separator stays even with no decimals after it: "210." and not "210".
    EXPECT_EQ(DescriptionPapier({"A4", 9, 210, 297}, point), "Format: A4\r\nLargeur: 210. mm\r\nHauteur: 297. mm");
    EXPECT_EQ(DescriptionPapier({"Letter", 1, 215.9f, 279.4f}, point),
              "Format: Letter\r\nLargeur: 215.9 mm\r\nHauteur: 279.4 mm");
    EXPECT_EQ(DescriptionPapier({"Letter", 1, 215.9f, 279.4f}, virgule),
              "Format: Letter\r\nLargeur: 215,9 mm\r\nHauteur: 279,4 mm");
    // Two decimals at most, halves rounded up: 1000.125, exact in binary, gives 1000,13, and 0.004
    // rounds to "0,". The second separator does not appear in the thousands.
    EXPECT_EQ(DescriptionPapier({"B", 0, 1000.125f, 0.004f}, virgule), "Format: B\r\nLargeur: 1000,13 mm\r\nHauteur: 0, mm");
}

TEST(FormatsPapier, SeulsLesNomsExactsA0ÀA6SontDesFormatsIso)
{
    // 0 is a real size here, so "not an ISO name" has to be nullopt and not 0.
    EXPECT_EQ(FormatIsoA("A0"), 0);
    EXPECT_EQ(FormatIsoA("A1"), 1);
    EXPECT_EQ(FormatIsoA("A6"), 6);
    // Near misses: lower case, a number above 6 or absent, an extra digit, a space on either side.
    for (const char* nom : {"a4", "A7", "A", "A10", " A4", "A4 ", "Letter", ""}) EXPECT_EQ(FormatIsoA(nom), std::nullopt) << nom;
}
