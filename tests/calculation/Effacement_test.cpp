#include "calculation/Effacement.h"

#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::string Valeur(int n) { return std::string("v").append(std::to_string(n)); }
std::string Repère(int l, int c) { return std::to_string(l).append("/").append(std::to_string(c)); }

// A cell whose every field holds a value of its own ("v" + its number), sizes given per tube.
void RemplitTout(GrilleDonnéesCellule& d, int x, int y, const std::string& modes)
{
    for (int n = PremierChamp; n <= DernierChamp; ++n) EcritChamp(d, x, y, n, Valeur(n));
    for (int k = 1; k <= 4; ++k) EcritChamp(d, x, y, DiamètreImposé(k), modes.substr(static_cast<std::size_t>(k - 1), 1) == "1" ? "01" : "00");
}

}  // namespace

TEST(EffacementDébit, VideLesRésultatsEtGardeLesSaisiesEtLesDiamètresImposés)
{
    BancCalcul b;
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    b.v().Dessin.PoseDessin(97, 92, Pièce::DeuxTubesVerticauxCroix);
    RemplitTout(d, 97, 92, "0101");  // tubes 2 and 4 imposed
    b.fenêtre.Oublie();

    EffacementDébit(b.contexte);

    const std::set<int> vidés = [] {
        std::set<int> s = {DébitRadiateur, 36, 38, 44, 46};
        for (int n = 14; n <= 32; ++n) s.insert(n);
        for (int n = 48; n <= 51; ++n) s.insert(n);
        for (int n = 55; n <= 75; ++n) s.insert(n);
        for (int n = 78; n <= 80; ++n) s.insert(n);
        return s;
    }();
    for (int n = PremierChamp; n <= DernierChamp; ++n) {
        const std::string lu = LitChamp(d, 97, 92, n);
        if (n == LigneTube(1) || n == LigneTube(3)) {
            EXPECT_EQ(lu, "00") << "taille automatique du tube " << n - 35;
        } else if (vidés.contains(n)) {
            EXPECT_EQ(lu, " ") << "champ " << n;
        } else if (n >= DiamètreImposé(1) && n <= DiamètreImposé(4)) {
            EXPECT_TRUE(lu == "00" || lu == "01") << "champ " << n;
        } else {
            EXPECT_EQ(lu, Valeur(n)) << "champ " << n << " gardé";
        }
    }
    for (const int bouton : {23, 25, 26, 27, 28, 29}) EXPECT_FALSE(b.fenêtre.boutons[static_cast<std::size_t>(bouton)]) << bouton;
    EXPECT_TRUE(b.fenêtre.boutons[24]) << "« Effacer les diamètres. » reste";
    EXPECT_TRUE(b.fenêtre.boutons[10]);
    const auto& j = b.fenêtre.journal;
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j[j.size() - 2], "AffichageVertical");
    EXPECT_EQ(j.back(), "EcritCellule");
}

TEST(EffacementDébit, NeTouchePasUneCelluleSansPièceNiUnePièceSansFiche)
{
    BancCalcul b;
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    RemplitTout(d, 120, 40, "0000");  // a record left where no piece is drawn
    b.v().Dessin.PoseDessin(121, 40, Pièce::TubesHorizontaux);
    EffacementDébit(b.contexte);
    EXPECT_EQ(LitChamp(d, 120, 40, DébitTube(1)), "v14");
    EXPECT_FALSE(d.PossèdeEnregistrement(121, 40)) << "une pièce sans fiche n'en reçoit pas";
}

TEST(EffacementDébit, NeFaitRienPendantUnChargement)
{
    BancCalcul b;
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    b.v().Dessin.PoseDessin(97, 92, Pièce::TubesVerticaux);
    RemplitTout(d, 97, 92, "0000");
    b.v().ChargementEnCours = true;
    b.fenêtre.Oublie();
    EffacementDébit(b.contexte);
    EXPECT_EQ(LitChamp(d, 97, 92, DébitTube(1)), "v14");
    EXPECT_TRUE(b.fenêtre.journal.empty());
    EXPECT_TRUE(b.fenêtre.boutons[25]);
}

namespace {

// A radiator sheet of `tables` tables of five, every radiator cell written with its row and column.
Grille FeuilleÉcrite(int lignes)
{
    Grille f;
    f.SetCols(9);
    f.SetRows(lignes);
    for (int l = 0; l < lignes; ++l) {
        for (int c = 2; c < 9; ++c) f.SetTextMatrix(l, c, Repère(l, c));
        const int décalage = (l - 1) % 20;
        if (décalage == 17) f.SetTextMatrix(l, 1, "Equilibrage ");
        if (décalage == 18) f.SetTextMatrix(l, 1, "KV ");
    }
    return f;
}

}  // namespace

TEST(EffacementRadiateursCalculs, VideLesLignesEquilibrageEtKVDeChaqueTableau)
{
    Grille f = FeuilleÉcrite(42);
    f.SetTextMatrix(5, 1, "Equilibrage");  // without its blank: another row
    EffacementRadiateursCalculs(f);
    for (int l = 0; l < 42; ++l) {
        const bool vidée = l == 18 || l == 19 || l == 38 || l == 39;
        for (int c = 3; c < 9; ++c) EXPECT_EQ(f.TextMatrix(l, c).empty(), vidée) << l << "/" << c;
        EXPECT_EQ(f.TextMatrix(l, 2), Repère(l, 2)) << "la colonne des unités reste";
    }
    EXPECT_TRUE(f.Redraw());
}

TEST(EffaceLignesRéglagesModifiés, VideToTEtLesDeuxDiamètresDesColonnes3À7)
{
    Grille f = FeuilleÉcrite(42);
    EffaceLignesRéglagesModifiés(f);
    for (int l = 0; l < 42; ++l) {
        const int décalage = (l - 1) % 20;
        const bool vidée = l >= 1 && (décalage == 8 || décalage == 9 || décalage == 13 || décalage == 16);
        for (int c = 3; c <= 7; ++c) EXPECT_EQ(f.TextMatrix(l, c).empty(), vidée) << l << "/" << c;
        EXPECT_FALSE(f.TextMatrix(l, 8).empty()) << "la colonne 8 reste";
    }

    Grille courte = FeuilleÉcrite(9);
    EffaceLignesRéglagesModifiés(courte);
    for (int l = 0; l < 9; ++l) EXPECT_FALSE(courte.TextMatrix(l, 3).empty()) << "moins de dix lignes : rien";
}
