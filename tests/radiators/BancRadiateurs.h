#pragma once
// The radiator sheet without windows: a suite folder of its own (the built suite's pipe series,
// fluids and catalogues, plus the test's own radiator catalogues), the calculation's bench over
// it, the sheet window's state and the context the sheet's code takes.
#include "radiators/ContexteRadiateurs.h"
#include "radiators/FeuilleRadiateurs.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "shared/FichierCatalogue.h"
#include "shared/TablesTubes.h"
#include "shared/VuesCatalogue.h"
#include "socle/DossierTemporaire.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The fixture series "Orbelle-Essai": elements 0.08 m long, fixed length 0.04 m, reference 50 K,
// tariff "01/2025"; model "600": H 0.6, e 0.095, 120 W, n 1.32, 0.35 l and 1.30 kg an element,
// 3 to 30 elements by 1, "1;28.50-" an element and "1;35.00-" fixed, Kv 1.5; model "900": H 0.9,
// e 0.095, 160 W, n 1.35, 0.50 l, 1.90 kg, 3 to 30 by 1, "1;39.00-" and "1;35.00-", Kv 2.
inline std::vector<std::string> ModèleRadiateurEssai(const std::string& type, const std::string& hauteur,
                                                        const std::string& pnom, const std::string& exposant,
                                                        const std::string& capacité, const std::string& prix,
                                                        const std::string& fixe, const std::string& poids,
                                                        const std::string& kv, const std::string& maxi = "30",
                                                        const std::string& mini = "3", const std::string& pas = "1",
                                                        const std::string& dispo = "")
{
    return {type, hauteur, "0.095", pnom, exposant, capacité, maxi, mini, pas, prix, fixe, "0.2", poids, kv, dispo,
            "",   "",      ""};
}

inline std::vector<std::string> CatalogueEssai()
{
    std::vector<std::string> champs = {"Orbelle", "Essai", "0.08", "0.04", "50", "01/2025"};
    for (const auto& m : {ModèleRadiateurEssai("600", "0.6", "120", "1.32", "0.35", "1;28.50-", "1;35.00-", "1.30", "1.5"),
                          ModèleRadiateurEssai("900", "0.9", "160", "1.35", "0.50", "1;39.00-", "1;35.00-", "1.90", "2")})
        champs.insert(champs.end(), m.begin(), m.end());
    return champs;
}

// A valve or fitting catalogue of one brand and model: its tariff date "02/2025", then (diameter,
// price) columns, the Kv and free fields empty.
inline std::vector<std::string> CatalogueOrgane(TypeCatalogue type, const std::string& marque, const std::string& modèle,
                                                const std::vector<std::pair<std::string, std::string>>& colonnes)
{
    const std::size_t enTête = type == TypeCatalogue::Robinets ? ChampsEnTêteRobinets : ChampsEnTêteRéglages;
    const std::size_t parColonne = type == TypeCatalogue::Robinets ? ChampsParColonneRobinets : ChampsParColonneRéglages;
    std::vector<std::string> champs(enTête);
    champs[0] = marque;
    champs[1] = modèle;
    champs[2] = "02/2025";
    for (const auto& [diamètre, prix] : colonnes) {
        champs.push_back(diamètre);
        champs.push_back(prix);
        champs.resize(champs.size() + parColonne - 2);
    }
    return champs;
}

// Every room of a generated building given a cast-iron radiator of the shipped catalogues large
// enough for it (the generator's rooms reach 2 500 W, more than its largest model gives at 60 °C):
// heat losses held to 800 W, about 35 W an element (the water reaches the far radiators of a long
// network at about 40 °C).
inline void ÉquipeRadiateursFonte(GrilleDonnéesCellule& d, const std::vector<CelluleDessin>& radiateurs)
{
    for (const CelluleDessin& c : radiateurs) {
        const double pertes = std::min(800.0, LitNombre(LitChamp(d, c.colonne, c.ligne, DéperditionsLocal)));
        const int éléments = std::clamp(static_cast<int>(std::ceil(pertes / 35)), 3, 25);
        EcritChamp(d, c.colonne, c.ligne, DéperditionsLocal, std::to_string(static_cast<int>(pertes)));
        EcritChamp(d, c.colonne, c.ligne, RadiateurChoisi,
                   "Mirevaux £ Fonte Classique £ " + std::to_string(éléments) + " - C6 H760");
    }
}

// Catalogue figures that cannot size a radiator: a reference temperature difference, a nominal
// emission or an exponent that is not positive.
struct CaractéristiquesRadiateur {
    const char* δnom;
    const char* pnom;
    const char* exposant;
};
inline constexpr CaractéristiquesRadiateur CaractéristiquesSansSens[] = {
    {"0", "120", "1.32"}, {"50", "0", "1.32"}, {"50", "120", "0"}, {"50", "120", "-1"}};

struct SuiteRadiateurs {
    DossierTemporaire dossier;
    SuiteRadiateurs()
    {
        namespace fs = std::filesystem;
        const fs::path construite = DossierSuiteConstruite();
        for (const char* nom : {"Tubes", "Fluides", "Calidrome", "RobinetsRadiateurs", "RéglagesRadiateurs"})
            fs::copy(construite / nom, dossier.Chemin() / nom, fs::copy_options::recursive);
        Catalogue(TypeCatalogue::Radiateurs, "Orbelle", "Essai", CatalogueEssai());
    }
    // Writes a scrambled catalogue of the suite.
    void Catalogue(TypeCatalogue type, const std::string& marque, const std::string& modèle,
                   const std::vector<std::string>& champs) const
    {
        std::filesystem::path chemin;
        if (!CheminFichierCatalogue(dossier.Chemin(), type, marque, modèle, chemin) ||
            !EnregistreFichierCatalogue(chemin, champs))
            throw std::runtime_error("catalogue d'essai");
    }
};

struct BancRadiateurs {
    SuiteRadiateurs suite;
    BancCalcul b{suite.dossier.Chemin()};
    ÉtatFenêtreRadiateurs fenêtre;
    ContexteRadiateurs r{b.contexte, fenêtre};

    BancRadiateurs()
    {
        ChargementFluide(v(), suite.dossier.Chemin(), "Eau");
        b.vue().HScroll1.Max = 200;
        b.vue().VScroll1.Max = 200;
    }
    VariablesCommunes& v() { return b.v(); }
    Grille& f() { return r.Feuille(); }
    const std::vector<MessageAffiché>& Messages() const { return b.Messages(); }

    // An empty sheet of `radiateurs` columns, the k-th radiator's column filled as the building
    // leaves it: room "Séjour", heat loss, 20 °C, the chosen radiator, the supply temperature,
    // and its cell C12/L34 (with a record).
    void Feuille(int radiateurs)
    {
        f().SetCols(ColonnesFeuille);
        FeuilleConstruction(f(), radiateurs, v().CouleurInactive, v().CouleurActive);
    }
    PlaceRadiateur Colonne(int k, const std::string& pertes, const std::string& modèle, const std::string& to = "60",
                           const std::string& marque = "Orbelle", const std::string& série = "Essai",
                           CelluleDessin cellule = {12, 34})
    {
        const PlaceRadiateur p = PlaceDuRadiateur(k);
        const auto écrit = [&](int d, const std::string& t) { f().SetTextMatrix(p.ligneBase + d, p.colonne, t); };
        écrit(DécalageLocal, "Séjour");
        écrit(DécalageRepère, TexteRepère(cellule.colonne, cellule.ligne));
        écrit(DécalagePertes, pertes);
        écrit(DécalageTa, "20");
        écrit(DécalageRadiateur, marque);
        écrit(DécalageType, série);
        écrit(DécalageModèle, modèle);
        écrit(DécalageTo, to);
        EcritChamp(v().DonnéesCellule, cellule.colonne, cellule.ligne, NomLocal, "Séjour");
        return p;
    }
    std::string Cellule(PlaceRadiateur p, int décalage) { return f().TextMatrix(p.ligneBase + décalage, p.colonne); }
};
