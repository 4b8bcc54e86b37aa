#pragma once
// The windows' side of the calculation (calculation/FenetresCalcul.h) in the program: the settings
// window, the main window's Save, the progress picture and label of the main window's panel. The
// radiator sheet window belongs to a later folder: it gives itself with DéfinitFeuilleRadiateurs,
// and until then the sheet counts as hidden and its requests do nothing.
#include "calculation/FenetresCalcul.h"

class CalculsHydravex;
class QPixmap;

class FenetresCalculQt final : public FenêtresCalcul {
public:
    explicit FenetresCalculQt(CalculsHydravex& calculs) : m_calculs(calculs) {}

    // The radiator sheet window's answers (its visibility, building, buttons, help line, strip).
    void DéfinitFeuilleRadiateurs(FenêtresCalcul* feuille) { m_feuille = feuille; }

    void CacheRéglages() override;
    void AfficheRéglages() override;
    void EnregistreProjet() override;
    bool FeuilleRadiateursVisible() override;
    void MontreFeuilleRadiateurs(bool visible) override;
    void ConstruitFeuilleRadiateurs() override;
    void ActiveBoutonFeuille(int index, bool actif) override;
    void AideEnBasDePage(int mode) override;
    void FeuillePremierPlan(bool dessus) override;
    void ProgressionPrépare(AfficheurProgression afficheur, double largeur) override;
    void ProgressionEfface(AfficheurProgression afficheur) override;
    void ProgressionCases(AfficheurProgression afficheur, const std::vector<CaseProgression>& cases) override;
    void ProgressionLégende(AfficheurProgression afficheur, const std::string& texte) override;
    void ProgressionCache(AfficheurProgression afficheur) override;

private:
    CalculsHydravex& m_calculs;
    FenêtresCalcul* m_feuille = nullptr;
};
