#include "editor/Minuterie.h"

#include "FenetreEditionFactice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

class Tic : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.vue.SurfaceFenêtre = Mesures.SurfaceBarres;
        f.vue.SurfaceFenêtreInitiale = Mesures.SurfacePosition;
        f.v.DessinModifié = false;
        f.barreÉtat = "X = 97 : Y = 93";
        f.enregistre = [this] {
            ++enregistrements;
            barrePendantEnregistrement = f.barreÉtat;
            return résultat;
        };
    }
    void Tique(MesuresFenêtre m = Mesures)
    {
        f.Oublie();
        minuterie.Timer1_Timer(f, m);
    }

    static constexpr MesuresFenêtre Mesures{14000.0 * 5000.0, 1200.0 * 900.0};
    FenêtreÉditionFactice f;
    Minuterie minuterie;
    int enregistrements = 0;
    std::string barrePendantEnregistrement;
    Résultat résultat = Résultat::Succès();
};

TEST_F(Tic, SansFichierLeDessinEstRepeintSansEnregistrer)
{
    f.v.DessinModifié = true;
    Tique();
    EXPECT_EQ(f.journal, (Journal{"AffichageVertical"}));
    EXPECT_FALSE(f.v.DessinModifié);
    EXPECT_EQ(f.barreÉtat, "X = 97 : Y = 93");
    // Two ticks without a change do nothing.
    Tique();
    Tique();
    EXPECT_TRUE(f.journal.empty());
}

TEST_F(Tic, AvecUnFichierLeDessinEstEnregistréUneFoisParTic)
{
    f.v.CheminFichierProjet = "/tmp/Maison.hvx";
    f.v.Dessin.PoseDessin(300, 300, Pièce::RadiateurGauche);
    f.v.Dessin.PoseDessin(301, 300, Pièce::RadiateurGauche);
    f.v.DessinModifié = true;
    Tique();
    EXPECT_EQ(enregistrements, 1);
    EXPECT_EQ(barrePendantEnregistrement, "Enregistrement en cours");
    EXPECT_EQ(f.journal, (Journal{"AffichageVertical", "BarreÉtat:Enregistrement en cours", "Enregistre",
                                  "BarreÉtat:X = 97 : Y = 93 ; Nb radiateurs = 2."}));
    Tique();
    EXPECT_EQ(enregistrements, 1);
}

TEST_F(Tic, UnChangementDeTailleOuDePositionMarqueLeDessin)
{
    f.v.CheminFichierProjet = "/tmp/Maison.hvx";
    // Less than single precision can tell: no change.
    Tique({Mesures.SurfaceBarres + 1.0, Mesures.SurfacePosition});
    EXPECT_EQ(enregistrements, 0);
    Tique({Mesures.SurfaceBarres + 100000.0, Mesures.SurfacePosition});
    EXPECT_EQ(enregistrements, 1);
    EXPECT_DOUBLE_EQ(f.vue.SurfaceFenêtre, Mesures.SurfaceBarres + 100000.0);
    Tique({Mesures.SurfaceBarres + 100000.0, 1300.0 * 900.0});
    EXPECT_EQ(enregistrements, 2);
    EXPECT_TRUE(f.AAppelé("AffichageVertical"));
    // A move along the screen's edge (Left 0) leaves the product at 0 whatever the Top.
    Tique({Mesures.SurfaceBarres + 100000.0, 0.0 * 900.0});
    Tique({Mesures.SurfaceBarres + 100000.0, 0.0 * 500.0});
    EXPECT_EQ(enregistrements, 3);
}

TEST_F(Tic, UnÉchecLaisseUnAvisEtRéessaieAuChangementSuivant)
{
    f.v.CheminFichierProjet = "/tmp/Maison.hvx";
    résultat = Résultat::Échec("Erreur lors de l'enregistrement de /tmp/Maison.hvx.", "/tmp/Maison.hvx");
    f.v.DessinModifié = true;
    Tique();
    EXPECT_EQ(f.barreÉtat, "Erreur lors de l'enregistrement de /tmp/Maison.hvx.");
    EXPECT_FALSE(f.v.DessinModifié);
    // Not at every tick: the notice stays.
    Tique();
    Tique();
    EXPECT_EQ(enregistrements, 1);
    EXPECT_EQ(f.barreÉtat, "Erreur lors de l'enregistrement de /tmp/Maison.hvx.");
    // The next change tries again, and this time it works.
    résultat = Résultat::Succès();
    f.v.DessinModifié = true;
    Tique();
    EXPECT_EQ(enregistrements, 2);
    EXPECT_EQ(f.barreÉtat, "X = 97 : Y = 93");
}

TEST_F(Tic, LEnregistrementNeSeRelancePasPendantQuIlTourne)
{
    f.v.CheminFichierProjet = "/tmp/Maison.hvx";
    // While the save lets events through, a click marks the drawing and the timer ticks again.
    f.enregistre = [this] {
        ++enregistrements;
        f.v.DessinModifié = true;
        minuterie.Timer1_Timer(f, Mesures);
        EXPECT_TRUE(minuterie.EnregistrementEnCours());
        return Résultat::Succès();
    };
    f.v.DessinModifié = true;
    Tique();
    EXPECT_EQ(enregistrements, 1);
    EXPECT_FALSE(minuterie.EnregistrementEnCours());
    // The click made during the save is saved by the next tick.
    EXPECT_TRUE(f.v.DessinModifié);
    Tique();
    EXPECT_EQ(enregistrements, 2);
}

TEST_F(Tic, SansChangementÀÉcrireLeFichierNEstPasRéécrit)
{
    // A project just opened (its results cleared in memory only), scrolled or resized: the tick
    // repaints, and the file stays as it is on disk.
    f.v.CheminFichierProjet = "/tmp/Maison.hvx";
    f.modifié = false;
    f.v.DessinModifié = true;
    Tique();
    EXPECT_EQ(f.journal, (Journal{"AffichageVertical"}));
    EXPECT_EQ(enregistrements, 0);
    EXPECT_FALSE(f.v.DessinModifié);
    EXPECT_EQ(f.barreÉtat, "X = 97 : Y = 93");
    // The first change the user makes is saved.
    f.modifié = true;
    f.v.DessinModifié = true;
    Tique();
    EXPECT_EQ(enregistrements, 1);
}

TEST_F(Tic, UneFenêtreOccupéeFaitAttendreLeTravail)
{
    f.v.CheminFichierProjet = "/tmp/Maison.hvx";
    f.v.DessinModifié = true;
    f.occupée = true;
    Tique();
    EXPECT_TRUE(f.journal.empty());
    EXPECT_TRUE(f.v.DessinModifié);
    f.occupée = false;
    Tique();
    EXPECT_EQ(enregistrements, 1);
}

}  // namespace
