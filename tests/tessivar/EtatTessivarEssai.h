#pragma once
// A Tessivar window state on a small plain catalogue: one brand's type with two models, the
// first sized at ΔTref 50 K, 100 W an element, n 1.3.
#include "socle/PortsFactices.h"
#include <gtest/gtest.h>
#include "tessivar/EtatTessivar.h"

#include <string>
#include <vector>

struct ModèleEssai {
    std::string nom = "Modèle A";
    std::string hauteur = "0.6", épaisseur = "0.1", émission = "100", exposant = "1.3", capacité = "0.5";
    std::string nbMaxi = "40", nbMini = "3", pas = "1";
    std::string prixElément = "1;25.50-", prixFixe = "";
    std::string surface = "0.2", poids = "1.2", kv = "0.5", disponibilité = "";
};

inline std::vector<std::string> CatalogueEssai(const std::vector<ModèleEssai>& modèles,
                                               std::string deltaTRéférence = "50")
{
    std::vector<std::string> champs = {"Ardental", "Panneau", "0.08", "0", deltaTRéférence, "01/2025"};
    for (const ModèleEssai& m : modèles) {
        const std::vector<std::string> bloc = {m.nom, m.hauteur, m.épaisseur, m.émission, m.exposant, m.capacité,
                                               m.nbMaxi, m.nbMini, m.pas, m.prixElément, m.prixFixe, m.surface,
                                               m.poids, m.kv, m.disponibilité, "", "", ""};
        champs.insert(champs.end(), bloc.begin(), bloc.end());
    }
    return champs;
}

// The state after the panel showed `modèle` of the catalogue, ports installed for the test.
class ÉtatEssai : public ::testing::Test {
protected:
    void Charge(const std::vector<ModèleEssai>& modèles, std::string deltaTRéférence = "50")
    {
        état.FlexGridRadiateurs = CatalogueEssai(modèles, std::move(deltaTRéférence));
        Choisit(modèles.front().nom);
        état.Text1[1] = "Panneau";
        état.Text1[10] = modèles.front().exposant;
    }
    void Choisit(const std::string& modèle)
    {
        état.Combo2 = "Ardental";
        état.Combo1 = modèle;
        état.Text1[0] = "Ardental";
        état.Text1[6] = modèle;
    }
    std::vector<MessageAffiché>& Messages() { return faux.dialogues.messages; }

    PortsFactices faux;
    InstallationPorts installation{faux.ports()};
    ÉtatTessivar état;
};
