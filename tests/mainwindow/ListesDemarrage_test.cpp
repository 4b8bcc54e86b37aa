#include "mainwindow/ListesDemarrage.h"

#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

using Noms = std::vector<std::string>;

TEST(ListesDemarrage, LesNomsDesFichiersSansExtensionDansLOrdreDuDossier)
{
    DossierTemporaire d;
    d.Fichier("RobinetsRadiateurs/B-Y.rob");
    d.Fichier("RobinetsRadiateurs/A-X.rob");
    d.Fichier("RobinetsRadiateurs/c-z.ROB");
    d.Fichier("RobinetsRadiateurs/notes.txt");
    d.Fichier("RobinetsRadiateurs/.B-Y.rob.tmp");
    d.Fichier("réglagesradiateurs/Té de réglage.reg");
    d.Fichier("Tubes/PER.txt");
    d.Fichier("Tubes/cuivre.txt");
    d.Fichier("Tubes/Acier noir.txt");

    const Noms robinets = NomsListe(d.Chemin(), ListeRobinets);
    EXPECT_EQ(robinets, (Noms{"A-X", "B-Y", "c-z"}));
    EXPECT_EQ(robinets[SélectionDépart(robinets.size())], "B-Y");
    EXPECT_EQ(NomsListe(d.Chemin(), ListeRaccords), Noms{"Té de réglage"});
    EXPECT_EQ(NomsListe(d.Chemin(), ListeSéries), (Noms{"Acier noir", "cuivre", "PER"}));
}

TEST(ListesDemarrage, UnDossierAbsentOuVideDonneUneListeVide)
{
    DossierTemporaire d;
    std::filesystem::create_directories(d.Chemin() / "Tubes");
    EXPECT_TRUE(NomsListe(d.Chemin(), ListeSéries).empty());
    EXPECT_TRUE(NomsListe(d.Chemin(), ListeRobinets).empty());
}

TEST(ListesDemarrage, LaSélectionDeDépartEstLaDeuxièmeEntréeQuandElleExiste)
{
    EXPECT_EQ(SélectionDépart(0), -1);
    EXPECT_EQ(SélectionDépart(1), 0);
    EXPECT_EQ(SélectionDépart(2), 1);
    EXPECT_EQ(SélectionDépart(7), 1);
}
