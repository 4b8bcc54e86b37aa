#pragma once
// A temporary suite folder with three pipe series, and a drawing, for the tests of the cell data
// panel (its logic and its window).
#include "ChampsAttendusPanneau.h"
#include "mainwindow/PanneauCellule.h"
#include "shared/DonneesCellule.h"
#include "socle/ChampsFichier.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The series in the order the start-up lists them; item 1 is the start-up's material.
inline const std::vector<std::string> SériesTest = {"Acier galvanisé", "Acier noir", "Cuivre"};
inline const std::vector<std::string> TaillesAcierNoir = {"DN 10", "DN 15", "DN 20", "DN 25", "DN 32", "DN 40"};
inline const std::vector<std::string> TaillesCuivre = {"12x1", "14x1", "16x1", "18x1", "22x1", "28x1", "35x1.5"};
inline const std::vector<std::string> TaillesGalvanisé = {"DN 15 G", "DN 20 G"};
inline const std::vector<std::string> RobinetsTest = {"Aquatherm-Droit", "Aquatherm-Equerre", "Thermoval-TH1"};
inline const std::vector<std::string> RaccordsTest = {"Retour-R1", "Retour-R2"};

struct DossierSuiteTest {
    std::filesystem::path dossier;

    DossierSuiteTest()
    {
        std::random_device hasard;
        dossier = std::filesystem::temp_directory_path() / ("calorvane-panneau-" + std::to_string(hasard()));
        std::filesystem::create_directories(dossier / "Tubes");
        Série("Acier galvanisé", TaillesGalvanisé);
        Série("Acier noir", TaillesAcierNoir);
        Série("Cuivre", TaillesCuivre);
    }
    ~DossierSuiteTest()
    {
        std::error_code ignorée;
        std::filesystem::remove_all(dossier, ignorée);
    }
    DossierSuiteTest(const DossierSuiteTest&) = delete;
    DossierSuiteTest& operator=(const DossierSuiteTest&) = delete;

    // A series file as the pipe-series editor writes it: four header values, then one quoted
    // line a size, its eight fields each followed by a TAB.
    void Série(const std::string& nom, const std::vector<std::string>& tailles) const
    {
        ÉcrivainChamps é;
        for (const char* entête : {"0.02", "0.045", "0.1", "50"}) {
            é.Texte(entête).FinLigne();
        }
        for (const std::string& t : tailles) {
            é.Texte(t + "\t1/2\t21.3\t2.65\t16\t1.22\t0.2\t0.067\t").FinLigne();
        }
        std::ofstream(dossier / "Tubes" / (nom + ".txt"), std::ios::binary) << é.Octets();
    }
};

// The drawing's state, built on the heap (its grids are large).
inline std::unique_ptr<VariablesCommunes> NouvellesVariables() { return std::make_unique<VariablesCommunes>(); }

// Places a piece with the blank record, as a toolbar tool does.
inline void PosePièce(VariablesCommunes& vc, CelluleDessin c, Pièce p)
{
    vc.Dessin.PoseDessin(c.colonne, c.ligne, p);
    vc.DonnéesCellule.PoseEnregistrement(c.colonne, c.ligne, EnregistrementCellule{});
}

inline void Écrit(VariablesCommunes& vc, CelluleDessin c, int champ, const std::string& valeur)
{
    EcritChamp(vc.DonnéesCellule, c.colonne, c.ligne, champ, valeur);
}

inline std::string Lit(const VariablesCommunes& vc, CelluleDessin c, int champ)
{
    return LitChamp(vc.DonnéesCellule, c.colonne, c.ligne, champ);
}

// A calculated network's worth of values in a cell: room, lengths, results, an imposed size on
// tube 1, valve and fitting.
inline void RemplitCalculée(VariablesCommunes& vc, CelluleDessin c)
{
    const std::pair<int, const char*> valeurs[] = {
        {NomLocal, "Séjour"}, {TempératureLocal, "20"}, {DéperditionsLocal, "1500"}, {DébitRadiateur, "64.5"},
        {LongueurTube(1), "4.5"}, {LongueurTube(2), "2,5"}, {DzétaTube(1), "2;0;0;1"}, {DébitTube(1), "128.3"},
        {TempératureSortieTube(1), "69.87"}, {ValeurPanneauTube(1), "00"}, {EmissionTube(1), "35.6"},
        {EmissionTube(2), "12.2"}, {EmissionTotaleLocal, "47.8"}, {DébitCircuit, "64.5"}, {CatégorieTube, "02"},
        {EmplacementTube, "03"}, {LigneTube(1), "05"}, {LigneTube(2), "02"}, {DiamètreImposé(1), "01"},
        {DésignationTube(1), "22x1"}, {DésignationTube(2), "14x1"}, {MarquePassage, "1"},
        {RadiateurChoisi, "Calidrome £ Type 22 £ 22-600x1000"}, {DébitRéelRadiateur, "64"},
        {PerteChaleurRetourTube(1), "30.1"}, {RobinetChoisi, "02"}, {RaccordChoisi, "1"},
        {PressionÉquilibrage, "812.5"}, {KVÉquilibrage, "KVS"}};
    for (const auto& [champ, valeur] : valeurs) {
        Écrit(vc, c, champ, valeur);
    }
}

// Every piece of the panel's table on row 3, one a column from column 1, each with a calculated
// network's values, an imposed size on tube 3 in every other column and the size "03" on tube 4;
// then a record without a piece at (30, 3).
inline void PoseChaquePièceCalculée(VariablesCommunes& vc)
{
    int colonne = 1;
    for (const ChampsAttendusPièce& a : ChampsAttendus()) {
        const CelluleDessin c{colonne++, 3};
        if (a.pièce == Pièce::Aucune) {
            continue;
        }
        PosePièce(vc, c, a.pièce);
        RemplitCalculée(vc, c);
        Écrit(vc, c, DiamètreImposé(3), c.colonne % 2 ? "01" : "00");
        Écrit(vc, c, LigneTube(4), "03");
    }
    Écrit(vc, {30, 3}, NomLocal, "Cellule sans pièce");
}
