/*
 * Applies the shared start-up checks to Frm_Tessivar; each test supplies only the window type and
 * the expected title or program name.
 */
#include "FenetresDemarrage.h"
#include "tessivar/qt/Frm_Tessivar.h"

TEST(Frm_Tessivar, SOuvreAvecSonTitrePuisSeFerme)
{
    VérifieOuvertureEtFermeture<Frm_Tessivar>("Fichiers radiateurs.");
}

TEST(Frm_Tessivar, LeProgrammeFinitQuandLaFenêtreSeFerme)
{
    VérifieProgrammeFiniÀLaFermeture<Frm_Tessivar>("Tessivar");
}

TEST(Frm_Tessivar, LesNombresÉcritsParLaBibliothèqueCGardentLePointSousUneLocaleFrançaise)
{
    VérifieNombresDeLaBibliothèqueCAvecLePoint<Frm_Tessivar>("Tessivar");
}
