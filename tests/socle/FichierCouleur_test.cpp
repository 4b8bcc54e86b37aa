#include "socle/FichierCouleur.h"

#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

TEST(FichierCouleur, LaCouleurDuFichierOuLeFondDesInfoBulles)
{
    struct Cas {
        const char* contenu;
        Couleur attendue;
    };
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
