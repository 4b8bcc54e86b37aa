#include "FenetresDemarrage.h"
#include "launcher/qt/Form1.h"

TEST(Lanceur_Form1, SOuvreAvecSonTitrePuisSeFerme)
{
    VérifieOuvertureEtFermeture<Lanceur_Form1>(
        "Calorvane 2025, Calcul et mise au point des installations de chauffage à eau chaude.");
}

TEST(Lanceur_Form1, LeProgrammeFinitQuandLaFenêtreSeFerme)
{
    VérifieProgrammeFiniÀLaFermeture<Lanceur_Form1>("Calorvane Menu");
}

TEST(Lanceur_Form1, LesNombresÉcritsParLaBibliothèqueCGardentLePointSousUneLocaleFrançaise)
{
    VérifieNombresDeLaBibliothèqueCAvecLePoint<Lanceur_Form1>("Calorvane Menu");
}
