#include "FenetresDemarrage.h"
#include "scaldorn/qt/Frm_Imprimante_0.h"

TEST(Frm_Imprimante_0, SOuvreAvecSonTitrePuisSeFerme)
{
    VérifieOuvertureEtFermeture<Frm_Imprimante_0>(" Imprimante");
}

TEST(Frm_Imprimante_0, LeProgrammeFinitQuandLaFenêtreSeFerme)
{
    VérifieProgrammeFiniÀLaFermeture<Frm_Imprimante_0>("Scaldorn");
}

TEST(Frm_Imprimante_0, LesNombresÉcritsParLaBibliothèqueCGardentLePointSousUneLocaleFrançaise)
{
    VérifieNombresDeLaBibliothèqueCAvecLePoint<Frm_Imprimante_0>("Scaldorn");
}
