// The radiator sheet's key cells against figures worked out apart from the program:
// tests/data/reference/feuille_radiateurs.py derives them from the sizing rules (mean logarithmic
// difference, emission at the catalogue's reference with its exponent, return temperature from
// the arithmetic mean) for the fixture series, and writes feuille_radiateurs.txt read here.
#include "radiators/CalculColonne.h"
#include "radiators/CalculRadiateurs.h"

#include "radiators/BancRadiateurs.h"
#include "shared/LectureFichierCatalogue.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// One "case.name = value" line each.
std::map<std::string, std::string> LitRéférence()
{
    std::ifstream f(std::filesystem::path(CALORVANE_SOURCE_DIR) / "tests/data/reference/feuille_radiateurs.txt");
    std::map<std::string, std::string> r;
    std::string ligne;
    while (std::getline(f, ligne))
        if (const auto égal = ligne.find(" = "); égal != std::string::npos) r[ligne.substr(0, égal)] = ligne.substr(égal + 3);
    return r;
}

// The sheet rounds T to whole degrees and the flow to whole kg/h: the unrounded figure the program
// computes must lie within half a unit of the reference's, the texts must be the same.
constexpr double DemiUnité = 0.5;

}  // namespace

TEST(FeuilleRéférence, LeDimensionnementCommeLeCalculIndépendant)
{
    const auto ref = LitRéférence();
    ASSERT_EQ(ref.count("dimensionnement.modele"), 1u) << "tests/data/reference/feuille_radiateurs.txt illisible";
    BancRadiateurs banc;
    banc.Feuille(1);
    banc.v().Réglages.Chute() = "15";
    const PlaceRadiateur p = banc.Colonne(0, "1" "\xC2\xA0" "800", "900", "70");
    banc.f().SetRow(p.ligneBase + DécalageRadiateur);
    banc.f().SetCol(p.colonne);
    ASSERT_TRUE(LectureFichierCatalogue(banc.suite.dossier.Chemin(), "Orbelle", "Essai", banc.r.Catalogue()));

    ASSERT_EQ(CalculRadiateurs(banc.r), IssueDimensionnement::Dimensionné);
    EXPECT_EQ(banc.Cellule(p, DécalageModèle), ref.at("dimensionnement.modele"));
    EXPECT_EQ(banc.Cellule(p, DécalageT), ref.at("dimensionnement.T"));
    EXPECT_EQ(banc.Cellule(p, DécalageDébit), ref.at("dimensionnement.debit"));
    EXPECT_EQ(banc.fenêtre.TextAide, ref.at("dimensionnement.aide"));
    const auto& d = banc.v().DonnéesCellule;
    EXPECT_EQ(LitChamp(d, 12, 34, DébitRéelRadiateur), ref.at("dimensionnement.champ53"));
    EXPECT_EQ(LitChamp(d, 12, 34, TempératureRetourRadiateur), ref.at("dimensionnement.champ54"));
    // Field 54 keeps three decimals: it must lie within 0.0005 of the reference's figure.
    EXPECT_NEAR(LitNombre(LitChamp(d, 12, 34, TempératureRetourRadiateur)), LitNombre(ref.at("dimensionnement.Tbrut")),
                0.0005);
    EXPECT_NEAR(LitNombre(banc.Cellule(p, DécalageDébit)), LitNombre(ref.at("dimensionnement.debitbrut")), DemiUnité);
}

TEST(FeuilleRéférence, LeRecalculDeColonneCommeLeCalculIndépendant)
{
    const auto ref = LitRéférence();
    ASSERT_EQ(ref.count("recalcul.modele"), 1u) << "tests/data/reference/feuille_radiateurs.txt illisible";
    const struct {
        const char* cas;
        const char* pertes;
        const char* modèle;
    } cas[] = {{"recalcul", "1000", "14 - 600"}, {"recalcul_maxi", "2500", "40 - 600"}};
    for (const auto& c : cas) {
        const std::string nom = c.cas;
        BancRadiateurs banc;
        banc.Feuille(1);
        banc.v().Réglages.Chute() = "15";
        banc.v().RecalculColonne = true;  // a confirmed edit: the flow and the outlet go to the record
        const PlaceRadiateur p = banc.Colonne(0, c.pertes, c.modèle, "65");
        banc.f().SetTextMatrix(p.ligneBase + DécalageTa, p.colonne, "18");

        ASSERT_EQ(CalculColonneRadiateur(banc.r, p.colonne, p.ligneBase + DécalageModèle), IssueColonne::Calculée) << nom;
        EXPECT_EQ(banc.Cellule(p, DécalageModèle), ref.at(nom + ".modele")) << nom;
        EXPECT_EQ(banc.Cellule(p, DécalageT), ref.at(nom + ".T")) << nom;
        EXPECT_EQ(banc.Cellule(p, DécalageDébit), ref.at(nom + ".debit")) << nom;
        EXPECT_NEAR(LitNombre(banc.Cellule(p, DécalageT)), LitNombre(ref.at(nom + ".Tbrut")), DemiUnité) << nom;
        EXPECT_NEAR(LitNombre(banc.Cellule(p, DécalageDébit)), LitNombre(ref.at(nom + ".debitbrut")), DemiUnité) << nom;
        const auto& d = banc.v().DonnéesCellule;
        EXPECT_EQ(LitChamp(d, 12, 34, DébitRéelRadiateur), ref.at(nom + ".champ53")) << nom;
        EXPECT_EQ(LitChamp(d, 12, 34, TempératureRetourRadiateur), ref.at(nom + ".champ54")) << nom;
        EXPECT_TRUE(banc.Messages().empty()) << nom;
    }
}
