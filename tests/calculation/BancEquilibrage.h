#pragma once
// A calculation whose radiator, valve and outlet-fitting catalogues are written by the test: the
// working suite folder's three catalogue folders become real folders holding only them, and the
// panel's valve and fitting lists name them.
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "shared/EnregistrementCellule.h"
#include "shared/FichierCatalogue.h"
#include "shared/Hydraulique.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct BancÉquilibrage : BancCalcul {
    BancÉquilibrage()
    {
        for (const TypeCatalogue type : {TypeCatalogue::Radiateurs, TypeCatalogue::Robinets, TypeCatalogue::Réglages}) {
            const std::filesystem::path dossier = Dossier(type);
            std::filesystem::remove(dossier);
            std::filesystem::create_directory(dossier);
        }
        contexte.robinets = {"Essai-Robinet"};
        contexte.raccords = {"Essai-Raccord"};
    }

    std::filesystem::path Dossier(TypeCatalogue type) { return contexte.sources.DossierSuite / DossierCatalogue(type); }

    void Écrit(TypeCatalogue type, const std::string& nom, const std::vector<std::string>& champs)
    {
        const std::string extension(ExtensionCatalogue(type));
        ASSERT_TRUE(EnregistreFichierCatalogue(Dossier(type) / (nom + "." + extension), champs));
    }

    // A model of 18 fields: its type, its two price fields, its Kv, its maximum count.
    static std::vector<std::string> Modèle(const std::string& type, const std::string& kv,
                                           const std::string& prixÉléments = "1;80-",
                                           const std::string& prixFixe = "1;20-", const std::string& nbMaxi = "30")
    {
        return {type, "0.6", "0.1", "80", "1.3", "0.5", nbMaxi, "3", "1", prixÉléments, prixFixe, "0.2", "1.5", kv,
                "0;1-", "", "", ""};
    }
    // The radiator catalogue "Essai-Panneau" with these models.
    void Radiateurs(const std::vector<std::vector<std::string>>& modèles)
    {
        std::vector<std::string> champs = {"Essai", "Panneau", "0.05", "0.1", "50", "01/01/2026"};
        for (const auto& m : modèles) champs.insert(champs.end(), m.begin(), m.end());
        Écrit(TypeCatalogue::Radiateurs, "Essai-Panneau", champs);
    }
    // The valve catalogue "Essai-Robinet" with one column a diameter, the Kv given for the settings
    // 10 down to 1 (the others blank).
    void Robinets(const std::vector<std::pair<std::string, std::vector<std::string>>>& colonnes)
    {
        std::vector<std::string> champs = {"Essai", "Robinet", "01/01/2026", "5", "110", "", "", "", "10", "Laiton"};
        for (const auto& [diamètre, kv] : colonnes) {
            std::vector<std::string> c(40);
            c[0] = diamètre;
            c[1] = "12.00";
            for (std::size_t i = 0; i < kv.size(); ++i) c[2 + i] = kv[i];
            champs.insert(champs.end(), c.begin(), c.end());
        }
        Écrit(TypeCatalogue::Robinets, "Essai-Robinet", champs);
    }
    void Raccords(const std::vector<std::pair<std::string, std::vector<std::string>>>& colonnes)
    {
        std::vector<std::string> champs = {"Essai", "Raccord", "01/01/2026", "Laiton"};
        for (const auto& [diamètre, kv] : colonnes) {
            std::vector<std::string> c(46);
            c[0] = diamètre;
            c[1] = "9.00";
            for (std::size_t i = 0; i < kv.size(); ++i) c[2 + i] = kv[i];
            champs.insert(champs.end(), c.begin(), c.end());
        }
        Écrit(TypeCatalogue::Réglages, "Essai-Raccord", champs);
    }

    // The designation the radiator branch gets for a flow: the series "01" sized as the balancing
    // sizes it.
    std::string Branche(double débit)
    {
        SectionTube s;
        s.Débit = FormatGénéral(débit);
        s.Code = "01";
        EXPECT_TRUE(DimensionnementTube(v(), contexte.sources, v().Réglages, s));
        return s.Désignation;
    }

    // A radiator cell whose field 52 names the model `type` of "Essai-Panneau", with its real flow,
    // the first valve and fitting of the lists.
    void Radiateur(int x, int y, Pièce pièce, const std::string& débit, const std::string& type = "600")
    {
        v().Dessin.PoseDessin(x, y, pièce);
        GrilleDonnéesCellule& d = v().DonnéesCellule;
        d.PoseEnregistrement(x, y, EnregistrementCellule());
        EcritChamp(d, x, y, RadiateurChoisi, "Essai £ Panneau £ 10 - " + type);
        EcritChamp(d, x, y, DébitRéelRadiateur, débit);
        EcritChamp(d, x, y, RobinetChoisi, "00");
        EcritChamp(d, x, y, RaccordChoisi, "00");
    }
};
