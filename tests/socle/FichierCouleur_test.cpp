/*
 * Checks that a folder's Couleur.txt carries one colour as a signed 32-bit decimal on its first
 * line, and that reading and writing agree on that form. Reading has no failure to report:
 * whatever it cannot use gives CouleurSystèmeInfoFond. Writing returns a Résultat and either
 * replaces the file or leaves the former one intact. Each case gets its own DossierTemporaire, so
 * a file from one case cannot feed the next.
 */
#include "socle/FichierCouleur.h"

#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

TEST(FichierCouleur, LaCouleurDuFichierOuLeFondDesInfoBulles)
{
    struct Cas {
        const char* contenu;
        Couleur attendue;
    };
    // The bounds are those of a signed 32-bit integer: 2147483647 is taken, 2147483648 gives the
    // default although an unsigned colour could hold it. A negative number is the same 32 bits
    // read as signed: -2147483643 is 0x80000005.
    const Cas cas[] = {
        {"-2147483624\r\n", CouleurSystèmeInfoFond},
        {"255\r\n", RGB(255, 0, 0)},
        {"  12632256 \r\n-1\r\n", RGB(192, 192, 192)},  // the rest of the file is ignored
        {"16777215", CouleurBlanche},                    // no line end
        {"-2147483643\n", CouleurSystèmeFenêtre},        // LF alone
        {"2147483647\r\n", 0x7FFFFFFFu},
        // Unreadable: the default.
        {"", CouleurSystèmeInfoFond},
        {"rouge\r\n", CouleurSystèmeInfoFond},
        {"12abc\r\n", CouleurSystèmeInfoFond},
        {"12.5\r\n", CouleurSystèmeInfoFond},
        {"2147483648\r\n", CouleurSystèmeInfoFond},
        {"-2147483649\r\n", CouleurSystèmeInfoFond},
        {"99999999999999999999\r\n", CouleurSystèmeInfoFond},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        d.Fichier("Couleur.txt", c.contenu);
        EXPECT_EQ(LitFichierCouleur(d.Chemin()), c.attendue) << c.contenu;
    }
}

TEST(FichierCouleur, TrouvéSansÉgardÀLaCasseEtJamaisCréé)
{
    DossierTemporaire d;
    d.Fichier("COULEUR.TXT", "255\r\n");
    EXPECT_EQ(LitFichierCouleur(d.Chemin()), RGB(255, 0, 0));

    DossierTemporaire vide;
    EXPECT_EQ(LitFichierCouleur(vide.Chemin()), CouleurSystèmeInfoFond);
    EXPECT_FALSE(std::filesystem::exists(vide.Chemin() / "Couleur.txt"));
    // A folder where the file should be cannot be read.
    std::filesystem::create_directory(vide.Chemin() / "Couleur.txt");
    EXPECT_EQ(LitFichierCouleur(vide.Chemin()), CouleurSystèmeInfoFond);
}

namespace {
std::string Contenu(const std::filesystem::path& p)
{
    // Binary mode keeps CR LF as stored, so the comparisons see the exact bytes.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
}  // namespace

TEST(FichierCouleur, ÉcritUneLigneQueLaLectureRetrouve)
{
    struct Cas {
        Couleur couleur;
        const char* octets;
    };
    // Colours with the top bit set come out negative: 0x8000000F lies 15 above -2147483648, hence
    // -2147483633.
    const Cas cas[] = {
        {CouleurSystèmeInfoFond, "-2147483624\r\n"},
        {RGB(255, 0, 0), "255\r\n"},
        {0, "0\r\n"},
        {0x7FFFFFFFu, "2147483647\r\n"},
        {0x8000000Fu, "-2147483633\r\n"},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        ASSERT_TRUE(ÉcritFichierCouleur(d.Chemin(), c.couleur));
        EXPECT_EQ(Contenu(d.Chemin() / "Couleur.txt"), c.octets);
        EXPECT_EQ(LitFichierCouleur(d.Chemin()), c.couleur);
    }
    DossierTemporaire d;
    ASSERT_TRUE(ÉcritFichierCouleur(d.Chemin(), CouleurSystèmeInfoFond));
    // Eleven characters for -2147483624, then CR and LF.
    EXPECT_EQ(Contenu(d.Chemin() / "Couleur.txt").size(), 13u);
    // The file already there, in another case, is the one replaced.
    DossierTemporaire casse;
    casse.Fichier("COULEUR.TXT", "12\r\n");
    ASSERT_TRUE(ÉcritFichierCouleur(casse.Chemin(), RGB(0, 255, 0)));
    // RGB puts green in the second byte: 255 × 256 = 65280.
    EXPECT_EQ(Contenu(casse.Chemin() / "COULEUR.TXT"), "65280\r\n");
    EXPECT_FALSE(std::filesystem::exists(casse.Chemin() / "Couleur.txt"));
}

TEST(FichierCouleur, UnÉchecGardeLAncienFichier)
{
    DossierTemporaire d;
    const auto chemin = d.Fichier("Couleur.txt", "255\r\n");
    // The disk refuses the rename.
    OpérationsEnregistrement refus = OpérationsEnregistrement::Système();
    // Stands in for the system's rename alone and sets errno as a real refusal would; the other
    // operations stay those of Système().
    refus.renommer = [](const char*, const char*) {
        errno = EACCES;
        return -1;
    };
    const Résultat r = ÉcritFichierCouleur(d.Chemin(), RGB(0, 0, 255), refus);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(Contenu(chemin), "255\r\n");
    // A file nobody may write stays as it is.
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_read);
    // On POSIX, a rename asks for rights on the folder, not on the file it replaces, so the file's
    // own mode has to count for this to fail.
    EXPECT_FALSE(ÉcritFichierCouleur(d.Chemin(), RGB(0, 0, 255)));
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_all);
    EXPECT_EQ(Contenu(chemin), "255\r\n");
}
