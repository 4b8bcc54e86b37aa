/*
 * Checks, on files made in a temporary folder, how the start-up lists take their names from a
 * catalogue folder and which entry is selected first.
 */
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
    // A hidden temporary file must not be listed although .rob occurs in its name; c-z.ROB is,
    // whatever the case of its extension.
    d.Fichier("RobinetsRadiateurs/.B-Y.rob.tmp");
    d.Fichier("réglagesradiateurs/Té de réglage.reg");

    const Noms robinets = NomsCatalogues(d.Chemin(), TypeCatalogue::Robinets);
    EXPECT_EQ(robinets, (Noms{"A-X", "B-Y", "c-z"}));
    // Three names give index 1, the second entry.
    EXPECT_EQ(robinets[SélectionDépart(robinets.size())], "B-Y");
    EXPECT_EQ(NomsCatalogues(d.Chemin(), TypeCatalogue::Réglages), Noms{"Té de réglage"});
}

TEST(ListesDemarrage, UnDossierAbsentOuVideDonneUneListeVide)
{
    DossierTemporaire d;
    std::filesystem::create_directories(d.Chemin() / "RobinetsRadiateurs");
    EXPECT_TRUE(NomsCatalogues(d.Chemin(), TypeCatalogue::Robinets).empty());
    // The Réglages folder was never created: absent and empty give the same result.
    EXPECT_TRUE(NomsCatalogues(d.Chemin(), TypeCatalogue::Réglages).empty());
}

TEST(ListesDemarrage, LaSélectionDeDépartEstLaDeuxièmeEntréeQuandElleExiste)
{
    EXPECT_EQ(SélectionDépart(0), -1);
    EXPECT_EQ(SélectionDépart(1), 0);
    EXPECT_EQ(SélectionDépart(2), 1);
    EXPECT_EQ(SélectionDépart(7), 1);
}
