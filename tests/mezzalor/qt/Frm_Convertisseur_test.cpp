#include "FenetresDemarrage.h"
#include "mezzalor/qt/Frm_Convertisseur.h"

TEST(Frm_Convertisseur, SOuvreAvecSonTitrePuisSeFerme)
{
    VérifieOuvertureEtFermeture<Frm_Convertisseur>(" Mezzalor.");
}

TEST(Frm_Convertisseur, LeProgrammeFinitQuandLaFenêtreSeFerme)
{
    VérifieProgrammeFiniÀLaFermeture<Frm_Convertisseur>("Mezzalor");
}

TEST(Frm_Convertisseur, LesNombresÉcritsParLaBibliothèqueCGardentLePointSousUneLocaleFrançaise)
{
    VérifieNombresDeLaBibliothèqueCAvecLePoint<Frm_Convertisseur>("Mezzalor");
}
