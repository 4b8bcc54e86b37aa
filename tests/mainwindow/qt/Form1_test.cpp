#include "FenetresDemarrage.h"
#include "mainwindow/qt/Form1.h"

TEST(Form1, SOuvreAvecSonTitreEtSaVersionPuisSeFerme)
{
    VérifieOuvertureEtFermeture<Form1>(" Hydravex - Installations bitube et radiateurs. : Version : 2025.01");
}

TEST(Form1, GardeLaLigneDeCommandeCommeCheminDeProjet)
{
    PortsFactices faux;
    InstallationPorts installation(faux.ports());
    Form1::DéfinitLigneCommande("/home/bureau/Dossiers/Maison Dupont.hvx");
    EXPECT_EQ(Form1::instance().CheminLigneCommande(), "/home/bureau/Dossiers/Maison Dupont.hvx");
    Form1::détruitInstance();
    Form1::DéfinitLigneCommande("");
    EXPECT_EQ(Form1::instance().CheminLigneCommande(), "");
    Form1::détruitInstance();
}

TEST(Form1, LeProgrammeFinitQuandLaFenêtreSeFerme)
{
    VérifieProgrammeFiniÀLaFermeture<Form1>("Hydravex");
}
