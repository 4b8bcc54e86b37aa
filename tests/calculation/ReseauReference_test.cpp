// A small network whose key results are checked against figures worked out apart from the
// program: tests/data/reference/reseau_deux_radiateurs.py derives them from the hydraulic rules
// (fluid table, pipe table, Colebrook, Kv losses, balancing against 1.1 × the index circuit) and
// writes reseau_deux_radiateurs.txt beside it, which this test reads. The network: two radiators
// on a tee, pipes and an elbow, real flows 100 and 150 kg/h, water at 60 °C, a network balancing
// valve on the pipe of the lighter circuit.
//
// Tolerance: every text the script can produce is compared exactly (masks included); the
// unrounded figures it also gives (J, dynamic pressure, Kv) must lie within half a unit of the
// last decimal the sheet writes (0.005 for "0.00", 0.05 for "0.0").
#include "calculation/BancEquilibrage.h"
#include "calculation/PassageReseaux.h"
#include "calculation/TraceRadiateurs.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

// The script's output: one line per entry, its first word the entry's name, then name=value pairs
// (a bare word is kept under "cellule").
std::map<std::string, std::map<std::string, std::string>> LitRéférence()
{
    std::ifstream f(std::filesystem::path(CALORVANE_SOURCE_DIR) / "tests/data/reference/reseau_deux_radiateurs.txt");
    std::map<std::string, std::map<std::string, std::string>> r;
    std::string ligne;
    while (std::getline(f, ligne)) {
        std::istringstream mots(ligne);
        std::string nom, mot;
        mots >> nom;
        auto& valeurs = r[nom.substr(0, nom.find('='))];
        if (const auto égal = nom.find('='); égal != std::string::npos) valeurs["valeur"] = nom.substr(égal + 1);
        while (mots >> mot) {
            const auto égal = mot.find('=');
            if (égal == std::string::npos) valeurs["cellule"] = mot;
            else valeurs[mot.substr(0, égal)] = mot.substr(égal + 1);
        }
    }
    return r;
}

}  // namespace

TEST(RéseauRéférence, DeuxRadiateursSurUnTéCommeLeCalculIndépendant)
{
    auto ref = LitRéférence();
    ASSERT_EQ(ref.count("index"), 1u) << "tests/data/reference/reseau_deux_radiateurs.txt illisible";

    BancÉquilibrage b;
    SchémaDessiné s;
    ASSERT_TRUE(b.Dessine({"G-T-7",  //
                           "  | B",  //
                           "  O  "},
                          s));
    ASSERT_TRUE(b.ChargeFluide());
    b.Radiateurs({BancÉquilibrage::Modèle("600", "2.5")});
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    const std::map<char, std::string> débits = {{'G', "100"}, {'B', "150"}};
    for (const auto& [nom, débit] : débits) {
        const CelluleDessin r = s.Cellule(nom);
        EcritChamp(d, r.colonne, r.ligne, RadiateurChoisi, "Essai £ Panneau £ 10 - 600");
        EcritChamp(d, r.colonne, r.ligne, DébitRéelRadiateur, débit);
        EcritChamp(d, r.colonne, r.ligne, TempératureRetourRadiateur, "50");
        EcritChamp(d, r.colonne, r.ligne, RobinetChoisi, "00");
        EcritChamp(d, r.colonne, r.ligne, RaccordChoisi, "00");
    }
    // The network balancing valve on the pipe next to radiator G.
    const CelluleDessin vanne = s.Cellule('-');
    ASSERT_EQ(RéférenceCellule(vanne.colonne, vanne.ligne), "C96:L91");
    EcritChamp(d, vanne.colonne, vanne.ligne, DzétaTube(1), "0;0;0;1");
    // Valve fully open (setting 10) Kv 0.9, outlet fitting Kv 1.5, in the branch size of the flows.
    const std::string branche = b.Branche(100);
    ASSERT_EQ(branche, b.Branche(150));
    b.Robinets({{branche, {"0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0.05"}}});
    b.Raccords({{branche, {"1.5"}}});
    b.v().SaisiesValides = b.v().CalculPossible = true;
    b.v().RésultatsEffacés = false;
    LectureRadiateurs(b.contexte);
    ASSERT_TRUE(b.v().CalculPossible);
    LectureRéseauxRadiateurs(b.contexte);
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    ASSERT_FALSE(b.v().ErreurCalcul);

    const Grille& f = b.état->FeuilleRésultats;
    int réglages = 0;
    for (const auto& [nom, débit] : débits) {
        const CelluleDessin rad = s.Cellule(nom);
        int l0 = 0;
        for (int l = 2; l < f.Rows() && l0 == 0; ++l)
            if (f.TextMatrix(l, 1) == RéférenceCellule(rad.colonne, rad.ligne)) l0 = l;
        ASSERT_GT(l0, 0) << nom;
        int sections = 0;
        for (; ref.count(std::string(1, nom) + "." + std::to_string(sections)); ++sections) {
            auto& e = ref[std::string(1, nom) + "." + std::to_string(sections)];
            const int l = l0 + sections;
            const std::string où = std::string(1, nom) + " section " + std::to_string(sections);
            EXPECT_EQ(f.TextMatrix(l, 1), e["cellule"]) << où;
            EXPECT_EQ(f.TextMatrix(l, 16), e["q"]) << où;
            EXPECT_EQ(f.TextMatrix(l, 25), e["q"]) << où;
            EXPECT_EQ(f.TextMatrix(l, 17), e["V"]) << où;
            EXPECT_EQ(f.TextMatrix(l, 26), e["V"]) << où;
            EXPECT_EQ(f.TextMatrix(l, 18), e["J"]) << où;
            EXPECT_NEAR(LitNombre(f.TextMatrix(l, 18)), LitNombre(e["Jbrut"]), 0.005) << où;
            EXPECT_EQ(f.TextMatrix(l, 19), e["JxL"]) << où;
            EXPECT_EQ(f.TextMatrix(l, 20), e["Pd"]) << où;
            EXPECT_NEAR(LitNombre(f.TextMatrix(l, 20)), LitNombre(e["Pdbrut"]), 0.05) << où;
            EXPECT_EQ(f.TextMatrix(l, 24), e["aller"]) << où;
            EXPECT_EQ(f.TextMatrix(l, 33), e["retour"]) << où;
            EXPECT_EQ(f.TextMatrix(l, 34), e["AR"]) << où;
            if (e.count("reglage") != 0) {
                // The network balancing valve: the pressure it throttles and its Kv.
                ++réglages;
                EXPECT_EQ(f.TextMatrix(l, 41), "1") << où;
                EXPECT_EQ(f.TextMatrix(l, 36), e["reglage"]) << où;
                EXPECT_EQ(f.TextMatrix(l, 39), e["kv_reglage"]) << où;
                EXPECT_NEAR(LitNombre(f.TextMatrix(l, 39)), LitNombre(e["kv_reglagebrut"]), 0.05) << où;
            } else if (sections > 0) {
                EXPECT_EQ(f.TextMatrix(l, 39), "") << où;
            }
        }
        ASSERT_GE(sections, 5) << nom;
        auto& c = ref[std::string(1, nom)];
        // The circuit's total on the origin's row, the radiator's valve and fitting losses, its
        // balancing pressure and Kv on the sheet and in the radiator's record.
        EXPECT_EQ(f.TextMatrix(l0 + sections, 1), RéférenceCellule(s.Origine.colonne, s.Origine.ligne)) << nom;
        EXPECT_EQ(f.TextMatrix(l0 + sections, 34), c["circuit"]) << nom;
        EXPECT_EQ(f.TextMatrix(l0, 35), c["robinet"]) << nom;
        EXPECT_EQ(f.TextMatrix(l0, 36), c["raccord_radiateur"]) << nom;
        EXPECT_EQ(f.TextMatrix(l0, 38), c["equilibrage"]) << nom;
        EXPECT_EQ(f.TextMatrix(l0, 39), c["kv"]) << nom;
        EXPECT_EQ(LitChamp(d, rad.colonne, rad.ligne, PressionÉquilibrage), c["equilibrage"]) << nom;
        EXPECT_EQ(LitChamp(d, rad.colonne, rad.ligne, KVÉquilibrage), c["kv"]) << nom;
        EXPECT_NEAR(LitNombre(LitChamp(d, rad.colonne, rad.ligne, KVÉquilibrage)), LitNombre(c["kvbrut"]), 0.05) << nom;
        EXPECT_EQ(LitChamp(d, rad.colonne, rad.ligne, PressionDisponible), ref["index"]["disponible"]) << nom;
        EXPECT_EQ(LitChamp(d, rad.colonne, rad.ligne, DébitCircuit), "250") << nom << " : le débit du tronc";
        EXPECT_EQ(LitChamp(d, rad.colonne, rad.ligne, DébitRéelRadiateur), débit) << nom;
    }
    EXPECT_EQ(réglages, 1) << "la vanne d'équilibrage de réseau";
    // The heat lost by the first supply section, from its two temperatures.
    const int l = 3;
    ASSERT_EQ(f.TextMatrix(l, 10), "59.332");
    ASSERT_EQ(f.TextMatrix(l, 11), "59.114");
    EXPECT_EQ(f.TextMatrix(l, 14), ref["chaleur"]["valeur"]);
}
