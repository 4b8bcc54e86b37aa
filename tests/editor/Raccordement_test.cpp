#include "editor/Pieces.h"
#include "editor/Raccordement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Every code the general rule accepts for a piece whose branches reach `côtés`: a side it
// reaches holds "0" or "1", a side it does not reach "0" or "2", and at least one of its sides "1".
std::set<std::string> CodesDeLaRègle(const DescriptionPièce& d)
{
    std::set<std::string> codes;
    std::string code(4, '0');
    for (int combinaison = 0; combinaison < 16; ++combinaison) {
        bool relié = false;
        for (int côté = 1; côté <= 4; ++côté) {
            const bool occupé = (combinaison >> (côté - 1)) & 1;
            code[static_cast<std::size_t>(côté - 1)] = !occupé ? '0' : d.AtteintCôté(côté) ? '1' : '2';
            relié = relié || (occupé && d.AtteintCôté(côté));
        }
        if (relié) {
            codes.insert(code);
        }
    }
    return codes;
}

std::set<std::string> Ensemble(std::span<const std::string_view> codes)
{
    return {codes.begin(), codes.end()};
}

// Neighbour offsets of the four positions of the code: above, right, below, left.
struct Décalage {
    int colonne, ligne;
};
constexpr Décalage Voisins[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

}  // namespace

TEST(TestRaccordement, LaTableEstLaRègleMoinsSesDeuxExceptions)
{
    const std::set<std::string> exceptions6 = {"2100", "2010", "2110"};
    const std::set<std::string> exceptions9 = {"1001"};
    const std::size_t nombres[] = {12, 12, 12, 12, 12, 9, 14, 14, 14, 14, 14, 8, 8, 8, 8, 0};

    for (const DescriptionPièce& d : TablePièces) {
        const int n = d.Numéro();
        std::set<std::string> attendus;
        if (d.pièce != Pièce::DeuxTubesVerticauxOrigine) {
            attendus = CodesDeLaRègle(d);
        }
        const std::set<std::string>& exceptions =
            n == 6 ? exceptions6 : n == 9 ? exceptions9 : std::set<std::string>{};
        for (const std::string& e : exceptions) {
            ASSERT_EQ(attendus.erase(e), 1u) << "pièce " << n << " : " << e << " n'est pas dans la règle";
        }
        const std::span<const std::string_view> table = CodesAcceptés(n);
        EXPECT_EQ(table.size(), nombres[n - 1]) << "pièce " << n;
        EXPECT_EQ(Ensemble(table).size(), table.size()) << "pièce " << n << " : code en double";
        EXPECT_EQ(Ensemble(table), attendus) << "pièce " << n;

        for (int code = 0; code < 81; ++code) {
            std::string texte;
            for (int i = 0, reste = code; i < 4; ++i, reste /= 3) {
                texte += static_cast<char>('0' + reste % 3);
            }
            EXPECT_EQ(TestRaccordement(n, texte), attendus.count(texte) == 1) << "pièce " << n << " : " << texte;
        }
    }
}

TEST(TestRaccordement, CasParticuliers)
{
    struct Cas {
        int pièce;
        const char* code;
        bool accepté;
    };
    const Cas cas[] = {
        {6, "2100", false}, {6, "2102", true},  {9, "1001", false}, {9, "0110", true},
        {16, "1000", false}, {16, "0000", false}, {0, "1000", false}, {17, "1000", false}, {-1, "0100", false},
        {1, "0100", true},  {1, "0100 ", false}, {1, "010", false}, {1, "", false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TestRaccordement(c.pièce, c.code), c.accepté) << c.pièce << " : \"" << c.code << "\"";
    }
    for (int n = 0; n <= 17; ++n) {
        EXPECT_FALSE(TestRaccordement(n, "0000")) << n;
    }
    // A horizontal pipe above: every piece with a top branch is refused below it.
    for (const DescriptionPièce& d : TablePièces) {
        if (d.AtteintCôté(CôtéHaut)) {
            for (std::string_view code : CodesAcceptés(d.Numéro())) {
                EXPECT_NE(code[0], '2') << d.Nom();
            }
        }
    }
}

// The pieces that give "1" in each position of the code, as the neighbour table lists them.
TEST(AnalyseDessinsAutour, CaractèreDeChaqueVoisin)
{
    const std::vector<int> donnentUn[] = {
        {2, 5, 6, 7, 8, 9, 11, 14},     // above: reaches the bottom side
        {1, 3, 5, 7, 9, 10, 11, 13},    // right: reaches the left side
        {2, 3, 4, 7, 8, 9, 10, 15, 16}, // below: reaches the top side
        {1, 4, 6, 8, 9, 10, 11, 12},    // left: reaches the right side
    };
    for (int position = 0; position < 4; ++position) {
        for (int n = 1; n <= NombrePièces; ++n) {
            GrilleDessin dessin;
            dessin.PoseDessin(50 + Voisins[position].colonne, 50 + Voisins[position].ligne, *PièceDeNuméro(n));
            std::string attendu = "0000";
            const auto& liste = donnentUn[position];
            attendu[static_cast<std::size_t>(position)] =
                std::find(liste.begin(), liste.end(), n) != liste.end() ? '1' : '2';
            EXPECT_EQ(AnalyseDessinsAutour(dessin, 50, 50), attendu) << "pièce " << n << ", position " << position + 1;
        }
    }
}

TEST(AnalyseDessinsAutour, Exemples)
{
    GrilleDessin dessin;
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 20, 20), "0000");

    dessin.PoseDessin(20, 19, Pièce::TubesVerticaux);
    dessin.PoseDessin(20, 21, Pièce::TubesVerticaux);
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 20, 20), "1010");

    // "RadiateurGauche" gives "1" to its left neighbour's right side only.
    dessin.PoseDessin(21, 20, Pièce::RadiateurGauche);
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 20, 20), "1210");
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 22, 20), "0001");

    // The origin gives "1" to the cell above it, "2" beside or below it.
    dessin.PoseDessin(30, 30, Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 30, 29), "0010");
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 29, 30), "0200");
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 30, 31), "2000");
}

TEST(AnalyseDessinsAutour, AuBordLeVoisinExtérieurEstVide)
{
    GrilleDessin dessin;
    dessin.PoseDessin(1, 0, Pièce::TubesHorizontaux);
    dessin.PoseDessin(0, 1, Pièce::TubesVerticaux);
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 0, 0), "0110");
    EXPECT_TRUE(TestRaccordement(NuméroPièce(Pièce::CoudesVersBasGauche), AnalyseDessinsAutour(dessin, 0, 0)));

    dessin.PoseDessin(999, 1000, Pièce::TubesHorizontaux);
    dessin.PoseDessin(1000, 999, Pièce::TubesVerticaux);
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 1000, 1000), "1001");

    dessin.PoseDessin(1000, 500, Pièce::TubesHorizontaux);
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 1000, 501), "2000");
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 999, 500), "0100");

    // A cell outside the grid sees the border cells next to it.
    EXPECT_EQ(AnalyseDessinsAutour(dessin, 1001, 500), "0001");
    EXPECT_EQ(AnalyseDessinsAutour(dessin, -5, -5), "0000");
}

TEST(RechercheNuméroDessin, NomsExactsSeulement)
{
    for (const DescriptionPièce& d : TablePièces) {
        EXPECT_EQ(RechercheNuméroDessin(d.Nom()), d.Numéro());
    }
    for (const char* autre : {"", "tubesHorizontaux", "TUBESVERTICAUX", "Radiateur", " TubesVerticaux", "Croix"}) {
        EXPECT_FALSE(RechercheNuméroDessin(autre).has_value()) << autre;
    }
}

// The tubes whose fields the panel offers for each piece: tube 1 for pieces 1 to 6 and 15, tube 2
// for 12, tube 3 for 14, tube 4 for 13, then the branches of the tees and the cross.
TEST(TablePièces, TubesDuPanneau)
{
    const std::vector<int> tubes[] = {{1}, {1}, {1}, {1}, {1}, {1}, {1, 3, 4}, {1, 2, 3}, {1, 2, 3, 4},
                                      {1, 2, 4}, {2, 3, 4}, {2}, {4}, {3}, {1}, {}};
    for (const DescriptionPièce& d : TablePièces) {
        std::vector<int> présents;
        for (int k = 1; k <= 4; ++k) {
            if (d.PossèdeTube(k)) {
                présents.push_back(k);
            }
        }
        EXPECT_EQ(présents, tubes[d.Numéro() - 1]) << d.Nom();
        EXPECT_EQ(&d, DescriptionDe(d.pièce));
    }
    EXPECT_EQ(DescriptionDe(Pièce::Aucune), nullptr);
}
