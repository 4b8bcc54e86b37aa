/*
 * Stands in for the calculation's windows: a command first appends its text to one shared journal,
 * then updates a plain public field or runs a replaceable hook. A test sets fields and hooks
 * beforehand, runs the calculation, then reads the fields or searches the journal. Visibility
 * queries, box drawing and captions leave no journal entry, so their effect shows only in the
 * fields. The two progress displays share the same code, told apart by an index and a journal
 * prefix.
 */
#pragma once
// The windows of the calculation without widgets, for the tests: each call is written into a
// journal, in order, and the state the windows would show is kept (the settings window's and the
// radiator sheet's visibility, the sheet's buttons, the progress displays). The radiator sheet's
// building runs what the test installs (nothing by default).
#include "calculation/FenetresCalcul.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

class FenêtresCalculFactices : public FenêtresCalcul {
public:
    bool réglagesVisibles = true;
    bool feuilleVisible = false;
    std::array<bool, 7> boutonsFeuille{};
    int enregistrements = 0;
    // The hooks default to empty lambdas because calling an empty std::function throws; a test
    // that replaces one must install something callable.
    std::function<void()> enregistre = [] {};
    std::function<void()> construitFeuille = [] {};
    std::function<void(int)> aide = [](int) {};
    bool feuilleDessus = false;

    struct Progression {
        bool visible = false;
        double largeur = 0;
        int cases = 0;  // boxes drawn since the last clearing
        std::string légende;
    };
    std::array<Progression, 2> progressions;

    std::vector<std::string> journal;
    // Matches the whole entry, suffix included: "BoutonFeuille3" does not find
    // "BoutonFeuille3=oui".
    bool AAppelé(const std::string& appel) const
    {
        return std::find(journal.begin(), journal.end(), appel) != journal.end();
    }
    int Compte(const std::string& appel) const
    {
        return static_cast<int>(std::count(journal.begin(), journal.end(), appel));
    }

    void CacheRéglages() override
    {
        journal.emplace_back("CacheRéglages");
        réglagesVisibles = false;
    }
    void AfficheRéglages() override { journal.emplace_back("AfficheRéglages"); }
    void EnregistreProjet() override
    {
        journal.emplace_back("EnregistreProjet");
        ++enregistrements;
        // Runs after the entry and the count, so the hook already sees its own call recorded.
        enregistre();
    }
    bool FeuilleRadiateursVisible() override { return feuilleVisible; }
    void MontreFeuilleRadiateurs(bool visible) override
    {
        journal.push_back(visible ? "MontreFeuille" : "CacheFeuille");
        feuilleVisible = visible;
    }
    void ConstruitFeuilleRadiateurs() override
    {
        journal.emplace_back("ConstruitFeuille");
        construitFeuille();
    }
    // The index must be 0 to 6, as the array access is unchecked. Index 3 with true gives
    // "BoutonFeuille3=oui".
    void ActiveBoutonFeuille(int index, bool actif) override
    {
        journal.push_back("BoutonFeuille" + std::to_string(index) + (actif ? "=oui" : "=non"));
        boutonsFeuille[static_cast<std::size_t>(index)] = actif;
    }
    void AideEnBasDePage(int mode) override
    {
        journal.push_back("Aide" + std::to_string(mode));
        aide(mode);
    }
    void FeuillePremierPlan(bool dessus) override
    {
        journal.push_back(dessus ? "FeuilleDessus" : "FeuilleLibérée");
        feuilleDessus = dessus;
    }

    void ProgressionPrépare(AfficheurProgression a, double largeur) override
    {
        Progression& p = progressions[Index(a)];
        p.visible = true;
        p.largeur = largeur;
        p.cases = 0;
        // The journal drops the decimals, so 199.9 on the sheet's display reads
        // "BandeauPrépare199", while largeur keeps the exact value.
        journal.push_back(Nom(a) + "Prépare" + std::to_string(static_cast<int>(largeur)));
    }
    void ProgressionEfface(AfficheurProgression a) override
    {
        progressions[Index(a)].cases = 0;
        journal.push_back(Nom(a) + "Efface");
    }
    // Adds to the count across calls until a prepare or clear resets it; an empty list changes
    // nothing.
    void ProgressionCases(AfficheurProgression a, const std::vector<CaseProgression>& cases) override
    {
        for (const CaseProgression& k : cases) {
            ++progressions[Index(a)].cases;
            dernièreCase = {k.x1, k.y1, k.x2, k.y2};
        }
    }
    void ProgressionLégende(AfficheurProgression a, const std::string& texte) override { progressions[Index(a)].légende = texte; }
    void ProgressionCache(AfficheurProgression a) override
    {
        progressions[Index(a)].visible = false;
        journal.push_back(Nom(a) + "Cache");
    }
    // Corners x1, y1, x2, y2 of the latest box, whichever display drew it.
    std::array<double, 4> dernièreCase{};

    // These fixed positions must agree with Index below.
    Progression& Feuille() { return progressions[0]; }
    Progression& Principal() { return progressions[1]; }

private:
    static std::size_t Index(AfficheurProgression a) { return a == AfficheurProgression::Feuille ? 0 : 1; }
    static std::string Nom(AfficheurProgression a) { return a == AfficheurProgression::Feuille ? "Bandeau" : "Aide"; }
};
