#include "calculation/DPCV_PICV.h"

#include "calculation/FeuilleResultats.h"
#include "socle/Grille.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A sheet of the advice's own kind: two title rows, then the rows given, one a line: its kind by
// the first letter — "H name" a header, "S label flow" a section, "C" a circulator row, "E" empty,
// "O" a row with text only in column 5 (another kind).
Grille Feuille(const std::vector<std::string>& lignes)
{
    Grille f;
    f.SetCols(40);
    f.SetRows(3 + static_cast<int>(lignes.size()));
    f.SetFixedRows(2);
    f.SetTextMatrix(0, 2, "Canalisation");
    f.SetTextMatrix(1, 1, "Nom");
    int r = 3;
    for (const std::string& l : lignes) {
        const std::size_t espace = l.find(' ');
        const std::string reste = espace == std::string::npos ? "" : l.substr(espace + 1);
        switch (l[0]) {
        case 'H': f.SetTextMatrix(r, 0, "  " + reste + " "); break;
        case 'S': {
            const std::size_t e2 = reste.find(' ');
            f.SetTextMatrix(r, 1, reste.substr(0, e2));
            f.SetTextMatrix(r, 16, reste.substr(e2 + 1));
            f.SetTextMatrix(r, 34, "10");
            f.SetTextMatrix(r, 35, "1.5");
            f.SetTextMatrix(r, 36, "2");
            f.SetTextMatrix(r, 37, "abc");
            break;
        }
        case 'C': f.SetTextMatrix(r, 3, "Pompe CIRCULATEUR"); break;
        case 'O': f.SetTextMatrix(r, 5, "x"); break;
        default: f.SetTextMatrix(r, 7, "   "); break;
        }
        ++r;
    }
    return f;
}

std::vector<std::string> Conseil(const Grille& f, int ligne)
{
    std::vector<std::string> c;
    for (int col = 40; col <= 51; ++col) c.push_back(f.TextMatrix(ligne, col));
    return c;
}

}  // namespace

TEST(NécessiteRégulateur, LesLimitesSontStrictes)
{
    const struct {
        double a, b, c, d;
        bool résultat, picv;
    } cas[] = {
        {120, 100, 0, 0, false, false},  // 1.2 exactly: no flag
        {121, 100, 0, 0, false, true},
        {125, 100, 0, 0, false, true},   // 1.25 exactly: no regulator
        {126, 100, 0, 0, true, true},
        {100, 0, 0, 0, true, true},      // smallest flow 0: before any division
        {100, -5, 0, 0, true, true},
        {100, 100, 16, 10, true, false}, // the pressure test
        {100, 100, 15, 10, false, false},
    };
    for (const auto& k : cas) {
        bool picv = !k.picv;
        EXPECT_EQ(NécessiteRégulateur(k.a, k.b, k.c, k.d, picv), k.résultat) << k.a << "/" << k.b;
        EXPECT_EQ(picv, k.picv) << k.a << "/" << k.b;
    }
}

TEST(AnalyseDPCV_PICV, TroisDébitsLeTroisièmeEtLaClôturePortentLesDeuxConseils)
{
    Grille f = Feuille({"H Zone A", "S C1:L1 100", "S C2:L2 118", "S C3:L3 126", "E"});
    AnalyseDPCV_PICV(f);
    ASSERT_EQ(f.Cols(), 53);
    EXPECT_EQ(Conseil(f, 3), (std::vector<std::string>{"Zone A", "", "", "", "", "", "", "", "", "", "", "HEADER"}));
    EXPECT_EQ(Conseil(f, 4), (std::vector<std::string>{"Zone A", "C1:L1", "100", "10", "1.5", "2", "0", "100", "10", "",
                                                       "", ""}));
    EXPECT_EQ(f.TextMatrix(5, 49), "");
    EXPECT_EQ(f.TextMatrix(5, 50), "") << "118 / 100 ne dépasse pas 1.2";
    EXPECT_EQ(f.TextMatrix(5, 47), "218");
    EXPECT_EQ(f.TextMatrix(6, 49), "DPCV");
    EXPECT_EQ(f.TextMatrix(6, 50), "PICV");
    EXPECT_EQ(f.TextMatrix(6, 47), "344");
    EXPECT_EQ(f.TextMatrix(6, 48), "30");
    // The empty row closes the group on the row before it, which is the third section.
    EXPECT_EQ(f.TextMatrix(6, 51), "END");
    EXPECT_EQ(f.TextMatrix(7, 51), "");
}

TEST(AnalyseDPCV_PICV, DeuxDébitsSeulementPICV)
{
    Grille f = Feuille({"H Z", "S a 100", "S b 122", "E"});
    AnalyseDPCV_PICV(f);
    EXPECT_EQ(f.TextMatrix(5, 49), "");
    EXPECT_EQ(f.TextMatrix(5, 50), "PICV");
    EXPECT_EQ(f.TextMatrix(5, 51), "END");
}

TEST(AnalyseDPCV_PICV, UnDébitNulDonneLesDeuxConseilsJusquÀLaFinDuGroupe)
{
    Grille f = Feuille({"H Z", "S a 100", "S b ", "S c 100", "C", "H Y", "S d 100", "S e 100", "E"});
    AnalyseDPCV_PICV(f);
    EXPECT_EQ(f.TextMatrix(4, 49), "");
    EXPECT_EQ(f.TextMatrix(5, 49), "DPCV");
    EXPECT_EQ(f.TextMatrix(5, 50), "PICV");
    EXPECT_EQ(f.TextMatrix(6, 49), "DPCV") << "le drapeau reste levé jusqu'à la fin du groupe";
    EXPECT_EQ(f.TextMatrix(6, 50), "PICV");
    // The circulator row closes the group on itself.
    EXPECT_EQ(Conseil(f, 7), (std::vector<std::string>{"", "", "", "", "", "", "", "200", "30", "DPCV", "PICV", "CIRC"}));
    // The next group starts with both flags cleared.
    EXPECT_EQ(f.TextMatrix(9, 49), "");
    EXPECT_EQ(f.TextMatrix(10, 50), "");
    EXPECT_EQ(f.TextMatrix(10, 51), "END");
}

TEST(AnalyseDPCV_PICV, DeuxEnTêtesDeSuiteEtLesLignesAvantLePremier)
{
    // Row 3 is the first examined; the sections before the first header are passed over, and so
    // is a row of another kind inside a group.
    Grille f = Feuille({"S avant 50", "H Premier", "H Second", "S a 100", "O", "S b 100"});
    AnalyseDPCV_PICV(f);
    EXPECT_EQ(Conseil(f, 3), std::vector<std::string>(12, ""));
    EXPECT_EQ(f.TextMatrix(4, 40), "Premier");
    EXPECT_EQ(f.TextMatrix(4, 51), "HDR") << "la clôture du premier groupe va sur sa ligne d'en-tête";
    EXPECT_EQ(f.TextMatrix(4, 47), "0");
    EXPECT_EQ(f.TextMatrix(5, 51), "HEADER");
    EXPECT_EQ(f.TextMatrix(5, 40), "Second");
    EXPECT_EQ(Conseil(f, 7), std::vector<std::string>(12, ""));
    EXPECT_EQ(f.TextMatrix(8, 47), "200");
    // Still open at the last row: no closing block.
    EXPECT_EQ(f.TextMatrix(8, 51), "");
}

TEST(AnalyseDPCV_PICV, LaFeuilleDuCalculNeChangeQueParSesColonnes)
{
    Grille f;
    ConstruitFeuille(f, 0x00C0FFFF);
    f.SetCols(45);  // as a sheet with fewer columns than the advice needs
    f.SetRows(6);
    f.SetTextMatrix(3, 1, "Salon");
    f.SetTextMatrix(4, 1, "C97:L88");
    f.SetTextMatrix(4, 16, "120");
    Grille avant = f;
    AnalyseDPCV_PICV(f);
    EXPECT_EQ(f.Cols(), 53);
    for (int r = 0; r < f.Rows(); ++r)
        for (int c = 0; c < f.Cols(); ++c)
            EXPECT_EQ(f.TextMatrix(r, c), c < 45 ? avant.TextMatrix(r, c) : "") << r << "," << c;
}
