#pragma once
// A radiator sheet for the browser's tests: the grid laid out in tables of 20 rows (titles in
// column 1, radiators in columns 3 to 7), the buffer, and a record of what the browser asked.
#include "browser/CatalogueBrowserModel.h"
#include "shared/FichierCatalogue.h"
#include "socle/DossierTemporaire.h"

#include <string>
#include <vector>

inline const char* const TitresTableau[] = {"Local ",  "Repère ",  "Apports ",  "Pertes ",      "Ta ",
                                            "Radiateur ", "Type ",  "Modèle ",   "To ",          "T ",
                                            "Débit ",  "Robinet ", "Type ",     "Diamètre ",    "Réglage ",
                                            "Type ",   "Diamètre ", "Equilibrage ", "KV "};

class FeuilleFactice : public FeuilleCatalogue {
public:
    explicit FeuilleFactice(int tableaux = 2)
    {
        grille.SetCols(9);
        grille.SetRows(20 * tableaux + 2);
        for (int t = 0; t < tableaux; ++t)
            for (int d = 0; d < 19; ++d) grille.SetTextMatrix(20 * t + 1 + d, 1, TitresTableau[d]);
    }

    Grille& Feuille() override { return grille; }
    std::optional<int> LigneRadiateur(int ligne, int colonne) const override
    {
        const int R = 20 * (ligne / 20) + 6;
        if (colonne < 3 || colonne > 7 || R >= grille.Rows() || grille.TextMatrix(R, 1) != "Radiateur ") return std::nullopt;
        return R;
    }
    TamponCatalogue& Tampon() override { return tampon; }
    void ÉcritAide(std::string_view texte) override { aides.emplace_back(texte); }
    void AideEnBasDePage() override { ++aidesCellule; }
    void CacheProgression() override { ++progressionsCachées; }
    void ÉcritBoîteÉdition(const std::string& texte) override { boîteÉdition = texte; }
    void CalculRadiateurs() override { calculs.push_back(grille.Col()); }
    void AnnuleCalculRadiateurs() override { ++annulations; }
    PlaceFeuille Place() const override { return place; }

    // Puts the current cell at (row, column) of a radiator's block, with its cells.
    void Radiateur(int ligneRadiateur, int colonne, const std::string& pertes, const std::string& ta,
                   const std::string& marque, const std::string& série, const std::string& modèle)
    {
        grille.SetTextMatrix(ligneRadiateur - 2, colonne, pertes);
        grille.SetTextMatrix(ligneRadiateur - 1, colonne, ta);
        grille.SetTextMatrix(ligneRadiateur, colonne, marque);
        grille.SetTextMatrix(ligneRadiateur + 1, colonne, série);
        grille.SetTextMatrix(ligneRadiateur + 2, colonne, modèle);
        grille.SetRow(ligneRadiateur);
        grille.SetCol(colonne);
    }

    Grille grille;
    Grille FlexGridRadiateurs;
    TamponGrille tampon{FlexGridRadiateurs};
    PlaceFeuille place{6000, 1000, 9000};
    std::vector<std::string> aides;
    int aidesCellule = 0;
    int progressionsCachées = 0;
    std::string boîteÉdition;
    std::vector<int> calculs;
    int annulations = 0;
};

// A series file of `modèles` models named M1, M2 …; field k of model m (from 1) reads
// "m.k" for k from 1 to 17, except the two price fields.
inline std::vector<std::string> ChampsSérie(const std::string& marque, const std::string& série, int modèles)
{
    std::vector<std::string> champs = {marque, série, "0.1", "0.02", "50", "01/01/2025"};
    for (int m = 1; m <= modèles; ++m) {
        const std::string numéro = std::to_string(m);
        champs.push_back(std::string("M").append(numéro));
        for (int k = 1; k < 18; ++k) {
            if (k == 9) champs.push_back(std::string("1;").append(numéro).append("0.50-"));
            else if (k == 10) champs.push_back("2;1.00-4;2.00-");
            else champs.push_back(std::string(numéro).append(".").append(std::to_string(k)));
        }
    }
    return champs;
}

// Writes a scrambled catalogue in the suite's "Calidrome" folder under `nom`.
inline void Catalogue(const DossierTemporaire& suite, const std::string& nom, const std::vector<std::string>& champs)
{
    std::filesystem::create_directories(suite.Chemin() / "Calidrome");
    (void)EnregistreFichierCatalogue(suite.Chemin() / "Calidrome" / nom, champs);
}
