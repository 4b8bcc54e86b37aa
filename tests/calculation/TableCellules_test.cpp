#include "calculation/TableCellules.h"
#include "shared/CelluleDessin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

// The flat table answers as a map of the cells would, through its growths: every cell kept is found
// with its last value, and no other cell (neighbours in a column or a row, the grid's first and last
// places, cells whose places share the table's slots) finds anything.
TEST(TableCellules, ChaqueCelluleGardéeSeRetrouveAvecSaDernièreValeurEtElleSeule)
{
    TableCellules<double> table;
    std::map<std::size_t, double> attendu;
    std::mt19937 hasard(58);
    std::uniform_int_distribution<std::size_t> cellule(0, NombreCellulesGrille - 1);
    std::vector<std::size_t> gardées{0, NombreCellulesGrille - 1, IndexCellule(500, 500), IndexCellule(500, 501),
                                     IndexCellule(501, 500)};
    for (int i = 0; i < 20000; ++i) gardées.push_back(cellule(hasard));
    // A run keeps the same cells again as its paths share their trunk.
    for (int i = 0; i < 5000; ++i) gardées.push_back(gardées[static_cast<std::size_t>(i) * 3]);
    for (std::size_t i = 0; i < gardées.size(); ++i) {
        const auto valeur = static_cast<double>(i) + 0.5;
        table.Garde(gardées[i], valeur);
        attendu[gardées[i]] = valeur;
        if (i % 997 == 0) {
            for (const auto& [c, v] : attendu) {
                const double* trouvée = table.Trouve(c);
                ASSERT_NE(trouvée, nullptr) << "cellule " << c << " après " << i + 1 << " gardées";
                ASSERT_EQ(*trouvée, v) << "cellule " << c;
            }
        }
    }
    EXPECT_EQ(table.Nombre(), attendu.size());
    for (const auto& [c, v] : attendu) {
        const double* trouvée = table.Trouve(c);
        ASSERT_NE(trouvée, nullptr) << "cellule " << c;
        EXPECT_EQ(*trouvée, v) << "cellule " << c;
        for (const std::size_t voisine : {c + 1, c - 1, c + TailleGrille, c - TailleGrille}) {
            if (voisine < NombreCellulesGrille && !attendu.contains(voisine)) {
                EXPECT_EQ(table.Trouve(voisine), nullptr) << "cellule " << voisine << " jamais gardée";
            }
        }
    }
    const TableCellules<double> vide;
    EXPECT_EQ(vide.Trouve(0), nullptr);
    EXPECT_EQ(vide.Trouve(IndexCellule(1, 1)), nullptr);
}
