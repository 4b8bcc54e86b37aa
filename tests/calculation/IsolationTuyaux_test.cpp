#include "calculation/IsolationTuyaux.h"

#include "calculation/FeuilleResultats.h"
#include "socle/Couleur.h"
#include "socle/Grille.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Section {
    std::string désignation = "15/21";
    std::string l = "10";
    std::string ta = "20";
    std::string départEntrée = "70", départSortie = "70", retourEntrée = "50", retourSortie = "50";
    std::string qDépart = "100", qRetour = "60";
};

Grille FeuilleAvec(const Section& s)
{
    Grille f;
    f.SetCols(40);
    f.SetRows(4);
    f.SetFixedRows(2);
    f.SetTextMatrix(0, 4, "Canalisation");
    f.SetTextMatrix(3, 4, s.désignation);
    f.SetTextMatrix(3, 5, s.l);
    f.SetTextMatrix(3, 9, s.ta);
    f.SetTextMatrix(3, 10, s.départEntrée);
    f.SetTextMatrix(3, 11, s.départSortie);
    f.SetTextMatrix(3, 12, s.retourEntrée);
    f.SetTextMatrix(3, 13, s.retourSortie);
    f.SetTextMatrix(3, 14, s.qDépart);
    f.SetTextMatrix(3, 15, s.qRetour);
    return f;
}

std::string Exact(double v)
{
    char texte[40];
    std::snprintf(texte, sizeof texte, "%.17g", v);
    return texte;
}

}  // namespace

TEST(InfoBulleIsolation, LesCasDeLaFenêtre)
{
    // Supply: D = 0.021, U = 100 / 50 / 10 = 0.2, between the class-4 (0.1915) and class-3 (0.222)
    // limits. Return: U = 60 / 30 / 10 = 0.2 as well.
    const struct {
        Section s;
        const char* attendu;
    } cas[] = {
        {{}, "Départ = Isolation Classe 3 ; Retour = Isolation Classe 3"},
        {{.qDépart = "10", .qRetour = "72"}, "Départ = Isolation Classe 4 ; Retour = Isolation Classe 2"},
        {{.qDépart = "1000", .qRetour = "1000"}, "Départ,(pertes trop élevées)Retour ,(pertes trop élevées)"},
        {{.ta = "0"}, ""},
        {{.qDépart = ""}, " ; Retour = Isolation Classe 3"},
        {{.qRetour = " "}, ""},
        // Without "/" the whole designation is the diameter: 26.9 mm puts 0.2 below the class-4 limit.
        {{.désignation = "26.9"}, "Départ = Isolation Classe 4 ; Retour = Isolation Classe 4"},
        {{.désignation = "abc"}, ""},
        {{.l = "0"}, ""},
        // A side at the room's temperature has no class, and never divides by zero.
        {{.départEntrée = "20", .départSortie = "20"}, " ; Retour = Isolation Classe 3"},
        {{.retourEntrée = "30", .retourSortie = "10"}, ""},
    };
    for (const auto& k : cas) EXPECT_EQ(InfoBulleIsolation(FeuilleAvec(k.s), 3), k.attendu) << k.s.qDépart;
    EXPECT_EQ(InfoBulleIsolation(FeuilleAvec({}), 0), "") << "au-dessus des titres";
}

TEST(InfoBulleIsolation, LaLimiteDeLaClasse4EstIncluseCellesDesAutresNon)
{
    // Tm − θa = 1 and L = 1: U is the loss itself, written to the last bit of the limit.
    const double d = 0.021;
    const auto bulle = [](double u) {
        return InfoBulleIsolation(FeuilleAvec({.l = "1", .départEntrée = "21", .départSortie = "21",
                                               .retourEntrée = "21", .retourSortie = "21", .qDépart = Exact(u),
                                               .qRetour = Exact(u)}),
                                  3);
    };
    EXPECT_EQ(bulle(1.5 * d + 0.16), "Départ = Isolation Classe 4 ; Retour = Isolation Classe 4");
    EXPECT_EQ(bulle(2.0 * d + 0.18), "Départ = Isolation Classe 2 ; Retour = Isolation Classe 2");
    EXPECT_EQ(bulle(2.6 * d + 0.20), "Départ,(pertes trop élevées)Retour ,(pertes trop élevées)");
    EXPECT_EQ(ClasseIsolation(std::nextafter(2.0 * d + 0.18, 0.0), d), 3);
}

TEST(LigneSousPointeur, LaLigneDontLesBordsEncadrentStrictementLePointeur)
{
    Grille f;
    f.SetRows(10);
    f.SetFixedRows(2);
    for (int i = 0; i < 10; ++i) f.SetRowHeight(i, 200);
    f.SetTopRow(5);
    // Rows 0 and 1 fixed, then row 5 at 400, row 6 at 600 …
    const auto haut = [&](int i) { return i < 2 ? 200 * i : 400 + 200 * (i - 5); };
    EXPECT_EQ(LigneSousPointeur(f, 500, haut), 5);
    EXPECT_EQ(LigneSousPointeur(f, 601, haut), 6);
    EXPECT_EQ(LigneSousPointeur(f, 600, haut), 0) << "sur un bord";
    EXPECT_EQ(LigneSousPointeur(f, 100, haut), 0) << "sur les titres";
    EXPECT_EQ(LigneSousPointeur(f, 5000, haut), 0) << "sous la dernière ligne";
}

TEST(PerteChaleurMètre, DeuxPiLambdaDeltaTSurLeLogDesDiamètres)
{
    EXPECT_NEAR(PerteChaleurMètre(21, 70, 20, 0.04, 10), 6.28318530717958 * 0.04 * 50 / std::log(41.0 / 21), 1e-12);
    EXPECT_EQ(PerteChaleurMètre(21, 70, 20, 0.04, 0), 999999);
    EXPECT_EQ(PerteChaleurMètre(21, 70, 20, 0.04, -1), 999999);
}

// The band over the two "Isolation" columns, where the sheet's sideways scroll puts them:
// unscrolled 5610 < x < 6990; after a scroll of three columns it has moved left with them, and the
// old band lies over other columns; scrolled past them, there is none.
TEST(DansBandeIsolation, LaBandeSuitSesColonnes)
{
    Grille f;
    ConstruitFeuille(f, CouleurBlanche);
    f.SetRows(20);
    for (const auto& [x, dedans] : std::vector<std::pair<int, bool>>{
             {DébutBandeIsolation, false}, {DébutBandeIsolation + 1, true}, {FinBandeIsolation - 1, true},
             {FinBandeIsolation, false}, {100, false}}) {
        EXPECT_EQ(DansBandeIsolation(f, x), dedans) << x;
    }
    f.SetLeftCol(f.FixedCols() + 3);
    ASSERT_EQ(f.LeftCol(), f.FixedCols() + 3);
    const int décalage = f.ColWidth(f.FixedCols()) + f.ColWidth(f.FixedCols() + 1) + f.ColWidth(f.FixedCols() + 2);
    ASSERT_GT(décalage, FinBandeIsolation - DébutBandeIsolation);
    EXPECT_FALSE(DansBandeIsolation(f, DébutBandeIsolation + 1));
    EXPECT_TRUE(DansBandeIsolation(f, DébutBandeIsolation + 1 - décalage));
    EXPECT_TRUE(DansBandeIsolation(f, FinBandeIsolation - 1 - décalage));
    EXPECT_FALSE(DansBandeIsolation(f, FinBandeIsolation - décalage));
    f.SetLeftCol(PremièreColonneIsolation + 1);
    for (const int x : {100, DébutBandeIsolation + 1}) EXPECT_FALSE(DansBandeIsolation(f, x)) << x;

    // Columns widened to show their texts whole (the location column before the band, the
    // conductivity column inside it): the band starts and ends where the columns now stand.
    f.SetLeftCol(f.FixedCols());
    f.SetColWidth(2, f.ColWidth(2) + 500);
    f.SetColWidth(PremièreColonneIsolation, f.ColWidth(PremièreColonneIsolation) + 300);
    EXPECT_EQ(BandeIsolation(f), std::make_pair(DébutBandeIsolation + 500, FinBandeIsolation + 800));
    for (const auto& [x, dedans] : std::vector<std::pair<int, bool>>{
             {DébutBandeIsolation + 1, false}, {DébutBandeIsolation + 500, false}, {DébutBandeIsolation + 501, true},
             {FinBandeIsolation + 799, true}, {FinBandeIsolation + 800, false}}) {
        EXPECT_EQ(DansBandeIsolation(f, x), dedans) << x;
    }
}
