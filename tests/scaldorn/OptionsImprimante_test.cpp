/*
 * Checks how the capture options go to and from their file of seven lines. The first tests work on
 * bytes in memory, so that writing then reading gives the same options back and damaged input
 * falls back line by line to the design values. The later ones use a temporary folder to check the
 * file's name, its replacement and a failed write. The ratio taken from the clipboard sizes and
 * the help text come last.
 */
#include "scaldorn/OptionsImprimante.h"

#include "scaldorn/GeometrieSelection.h"
#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Line order is the file's only key: screen width and height, clipboard width and height, the
// proportional and automatic boxes as bare numbers, then the path. Texts are quoted and lines end
// in CR LF.
const std::string OptionsDeConception = "\"210\"\r\n\"297\"\r\n\"210\"\r\n\"297\"\r\n0\r\n0\r\n\"Chemin\"\r\n";

}  // namespace

TEST(OptionsImprimante, ValeursDeConceptionÉcritesOctetPourOctetEtReluesÉgales)
{
    EXPECT_EQ(OctetsOptionsImprimante({}), OptionsDeConception);
    EXPECT_EQ(LitOptionsImprimante(OptionsDeConception), OptionsImprimante{});
    // The delivered file must stay equal to the built-in values, so that a folder without it
    // behaves the same.
    EXPECT_EQ(ContenuFichier(CALORVANE_SOURCE_DIR "/data/suite/Imprimante.dat"), OptionsDeConception);
}

TEST(OptionsImprimante, TextesTapésGardésTelsQuelsGuillemetsIntérieursCompris)
{
    OptionsImprimante options;
    options.Ecran_Largeur = " 210,5 ";
    options.Ecran_Hauteur = "";
    options.Presse_Largeur = "2\"1\"0";
    options.Presse_Hauteur = std::string(1, '"');
    options.SélectionProportionnelle = CaseCochée;
    options.EnregistrementAutomatique = CaseGrisée;
    options.Txt_Chemin = "/home/bureau/Études \"2025\"";
    const std::string octets = OctetsOptionsImprimante(options);
    // Quotes inside a text are not doubled; the reader takes off just the outer pair, so three
    // quotes in a row read back as one. É is the single byte C9, not UTF-8.
    EXPECT_EQ(octets, "\" 210,5 \"\r\n\"\"\r\n\"2\"1\"0\"\r\n\"\"\"\r\n1\r\n2\r\n\"/home/bureau/\xC9tudes \"2025\"\"\r\n");
    EXPECT_EQ(LitOptionsImprimante(octets), options);
}

TEST(OptionsImprimante, UnRetourÀLaLigneCopiéDansUnTexteNeDécalePasLesLignesSuivantes)
{
    OptionsImprimante options;
    options.Txt_Chemin = "a\r\nb";
    options.Presse_Largeur = "1\n2";
    // The reader counts lines, so a break inside a text would push the later values down. CR and
    // LF each become a space, which is why the path comes back with two.
    const OptionsImprimante relues = LitOptionsImprimante(OctetsOptionsImprimante(options));
    EXPECT_EQ(relues.Presse_Largeur, "1 2");
    EXPECT_EQ(relues.Presse_Hauteur, "297");
    EXPECT_EQ(relues.Txt_Chemin, "a  b");
}

TEST(OptionsImprimante, FichierCourtOuValeursDeCaseInconnues)
{
    struct Cas {
        std::string octets;
        OptionsImprimante attendues;
    };
    const OptionsImprimante troisLignes{"100", "200", "300", "297", CaseNonCochée, CaseNonCochée, "Chemin"};
    const OptionsImprimante cases{"210", "297", "210", "297", CaseCochée, CaseNonCochée, "Chemin"};
    const OptionsImprimante casesEntreGuillemets{"210", "297", "210", "297", CaseGrisée, CaseNonCochée, ""};
    const OptionsImprimante sansGuillemets{"150", "a\"b", "c", "297", CaseNonCochée, CaseNonCochée, "Chemin"};
    // In order: no line gives the design values; three lines replace the first three texts; a box
    // line may have spaces around its number, and 7 counts as unchecked; LF alone ends a line, a
    // quoted 2 is greyed, -1 is unchecked and an empty path stays empty; unquoted texts are
    // trimmed, a lone opening quote is dropped, and a box line without a number is unchecked. The
    // search for 0 and CR LF stops at the first box line, because the sizes have a quote after
    // their 0.
    const Cas cas[] = {
        {"", {}},
        {"\"100\"\r\n\"200\"\r\n\"300\"\r\n", troisLignes},
        {OptionsDeConception.substr(0, OptionsDeConception.find("0\r\n")) + " 1 \r\n7\r\n\"Chemin\"\r\n", cases},
        {"\"210\"\n\"297\"\n\"210\"\n\"297\"\n\"2\"\n-1\n\"\"", casesEntreGuillemets},
        {"150\r\n a\"b \r\n\"c\r\n\"297\"\r\nabc\r\n", sansGuillemets},
    };
    for (const Cas& c : cas) EXPECT_EQ(LitOptionsImprimante(c.octets), c.attendues) << c.octets;
}

TEST(OptionsImprimante, LectureDuDossierAbsentDonneLesValeursDeConception)
{
    DossierTemporaire dossier;
    EXPECT_EQ(LectureOptionsImprimante(dossier.Chemin()), OptionsImprimante{});
    dossier.Fichier("IMPRIMANTE.dat", "\"1\"\r\n");
    EXPECT_EQ(LectureOptionsImprimante(dossier.Chemin()).Ecran_Largeur, "1");
}

TEST(OptionsImprimante, EnregistrementRemplaceLeFichierDeMêmeNomEnAutreCasse)
{
    DossierTemporaire dossier;
    dossier.Fichier("imprimante.DAT", "ancien");
    OptionsImprimante options;
    options.Presse_Largeur = "297";
    ASSERT_TRUE(ÉcritOptionsImprimante(dossier.Chemin(), options));
    EXPECT_EQ(LectureOptionsImprimante(dossier.Chemin()), options);
    // The save goes into the file already there under another case. A second file beside it would
    // leave two candidates for the next read. This check needs a file system that tells cases
    // apart.
    EXPECT_FALSE(std::filesystem::exists(dossier.Chemin() / "Imprimante.dat"));
}

TEST(OptionsImprimante, EnregistrementManquéLaisseLAncienFichierEntier)
{
    DossierTemporaire dossier;
    const auto chemin = dossier.Fichier("Imprimante.dat", OptionsDeConception);
    OpérationsEnregistrement disquePlein = OpérationsEnregistrement::Système();
    // Stands in for a full disk: the write fails with ENOSPC before any byte is stored, and the
    // old content must survive it.
    disquePlein.écrire = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    OptionsImprimante options;
    options.Txt_Chemin = "nouveau";
    const Résultat résultat = ÉcritOptionsImprimante(dossier.Chemin(), options, disquePlein);
    EXPECT_FALSE(résultat);
    EXPECT_EQ(ContenuFichier(chemin), OptionsDeConception);
}

TEST(OptionsImprimante, RapportDesTaillesDuPressePapiers)
{
    EXPECT_NEAR(RapportPressePapiers("297", "210"), 0.7071f, 0.00005f);
    EXPECT_FLOAT_EQ(RapportPressePapiers("210", "297"), 297.0f / 210.0f);
    // A size typed with a comma counts for its whole part.
    EXPECT_FLOAT_EQ(RapportPressePapiers("200,9", " 100abc"), 0.5f);
}

TEST(OptionsImprimante, TexteDAideDeLaFenêtre)
{
    EXPECT_EQ(TexteAideOptions(),
              "Dans les Sections de sélections \"Ecran\" et \"Presse Papier\", Saisir les dimensions souhaitées pour "
              "la capture d'écran.\r\nSi, au dessous, \"Sélection proportionnelle\" est cochée, les dimensions "
              "s'adaptent automatiquement à partir de la dimension saisie.\r\nSi l'\"Enregistrement automatique\" "
              "est coché, celui-ci est automatique par le chemin indiqué.");
}
