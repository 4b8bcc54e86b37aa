/*
 * Checks that the launcher's window opens and closes, that the program ends with it, and that the
 * C library keeps the decimal point under a French locale. The fixture points CALORVANE_SUITE at a
 * temporary folder before each test and restores the environment after it.
 */
#include "FenetresDemarrage.h"
#include "launcher/qt/Form1.h"
#include "socle/DossierTemporaire.h"

#include <optional>

namespace {

// The launcher writes its lists in its folder: a folder of its own for each test.
class DémarrageLanceur : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienne_ = ancienne;
        ::setenv("CALORVANE_SUITE", dossier_.Chemin().c_str(), 1);
    }
    void TearDown() override
    {
        if (ancienne_) ::setenv("CALORVANE_SUITE", ancienne_->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
    }

private:
    DossierTemporaire dossier_;
    // Stays without a value when the variable was not set, so TearDown removes it instead of
    // setting an empty text.
    std::optional<std::string> ancienne_;
};

}  // namespace

TEST_F(DémarrageLanceur, SOuvreAvecSonTitrePuisSeFerme)
{
    VérifieOuvertureEtFermeture<::Lanceur_Form1>(
        "Calorvane 2025, Calcul et mise au point des installations de chauffage à eau chaude.");
}

TEST_F(DémarrageLanceur, LeProgrammeFinitQuandLaFenêtreSeFerme)
{
    VérifieProgrammeFiniÀLaFermeture<::Lanceur_Form1>("Calorvane Menu");
}

TEST_F(DémarrageLanceur, LesNombresÉcritsParLaBibliothèqueCGardentLePointSousUneLocaleFrançaise)
{
    VérifieNombresDeLaBibliothèqueCAvecLePoint<::Lanceur_Form1>("Calorvane Menu");
}
