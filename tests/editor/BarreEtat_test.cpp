#include "editor/BarreEtat.h"

#include "shared/ChampsCellule.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The cursor on grid (91, 93); other radiators far from it make up the count.
class TexteBarre : public ::testing::Test {
protected:
    static constexpr CelluleDessin Cellule{91, 93};

    void Radiateurs(int n)
    {
        for (int i = 0; i < n; ++i) {
            v->Dessin.PoseDessin(300 + i, 300, Pièce::RadiateurGauche);
        }
    }
    void Écrit(int champ, const char* valeur) { EcritChamp(v->DonnéesCellule, Cellule.colonne, Cellule.ligne, champ, valeur); }
    std::string Texte(FormeBarreÉtat forme) const { return TexteBarreÉtat(*v, Cellule, forme); }

    std::unique_ptr<VariablesCommunes> v = std::make_unique<VariablesCommunes>();
};

constexpr const char* Choisi = "Acier £ 600 £ 12";

TEST_F(TexteBarre, UneCanalisationDonneLeNombreDeRadiateurs)
{
    v->Dessin.PoseDessin(91, 93, Pièce::TubesHorizontaux);
    Radiateurs(3);
    EXPECT_EQ(Texte(FormeBarreÉtat::Générale), "X = 91 : Y = 93 ; Nb radiateurs = 3.");
    Écrit(DébitRéelRadiateur, "12.5");
    EXPECT_EQ(Texte(FormeBarreÉtat::Générale),
              "X = 91 : Y = 93 ; Nb radiateurs = 3. Numéro référence du radiateur : 12.5");
    // The click form asks for a chosen radiator in the cell: a pipe has none, so no tail.
    EXPECT_EQ(Texte(FormeBarreÉtat::Clic), "X = 91 : Y = 93");
    // An empty cell without a record reads blank everywhere.
    v->Dessin.PoseDessin(91, 93, Pièce::Aucune);
    v->DonnéesCellule.EffaceEnregistrement(91, 93);
    EXPECT_EQ(Texte(FormeBarreÉtat::Générale), "X = 91 : Y = 93 ; Nb radiateurs = 3.");
}

TEST_F(TexteBarre, UnRadiateurDonneSonChoix)
{
    v->Dessin.PoseDessin(91, 93, Pièce::RadiateurHaut);
    Radiateurs(2);
    Écrit(RadiateurChoisi, Choisi);
    Écrit(DébitRéelRadiateur, "45.2");
    Écrit(DiamètreRobinetterie, "15");
    const std::string attendu =
        "X = 91 : Y = 93 - Radiateur : Acier ; 600 ; 12 ; Débit réel : 45.2 kg/h. ; Robinetterie diamètre : 15";
    EXPECT_EQ(Texte(FormeBarreÉtat::Générale), attendu);
    EXPECT_EQ(Texte(FormeBarreÉtat::Clic), attendu);
    // Without a chosen radiator (a field of blanks only): no tail at all.
    Écrit(RadiateurChoisi, "   ");
    EXPECT_EQ(Texte(FormeBarreÉtat::Générale), "X = 91 : Y = 93");
}

TEST_F(TexteBarre, UnSeulRadiateurOuAucun)
{
    v->Dessin.PoseDessin(91, 93, Pièce::RadiateurHaut);
    Écrit(RadiateurChoisi, Choisi);
    Écrit(DébitRéelRadiateur, "45.2");
    // The general form counts; the click form shows the details of the one radiator clicked.
    EXPECT_EQ(Texte(FormeBarreÉtat::Générale), "X = 91 : Y = 93 ; Nb radiateur = 1.");
    EXPECT_EQ(Texte(FormeBarreÉtat::Clic).substr(0, 30), "X = 91 : Y = 93 - Radiateur : ");
    v->Dessin.PoseDessin(91, 93, Pièce::Aucune);
    EXPECT_EQ(Texte(FormeBarreÉtat::Générale), "X = 91 : Y = 93");
    EXPECT_EQ(Texte(FormeBarreÉtat::Clic), "X = 91 : Y = 93");
}

TEST(TexteBarreÉtat, UneCelluleDeLaColonneZéro)
{
    const auto v = std::make_unique<VariablesCommunes>();
    EXPECT_EQ(TexteBarreÉtat(*v, {0, 1000}, FormeBarreÉtat::Générale), "X = 0 : Y = 1000");
}

}  // namespace
