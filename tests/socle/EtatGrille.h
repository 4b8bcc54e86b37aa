#pragma once
// Everything a grid shows or keeps of its cells and layout, to tell two grids apart in a test.
#include "socle/Grille.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct ÉtatGrille {
    std::vector<int> tailles;  // rows, columns, fixed parts, position, selection, first row and column shown
    std::vector<std::string> textes;
    std::vector<std::tuple<Couleur, Couleur, bool, bool, double, int>> looks;
    std::vector<std::pair<int, bool>> lignes;  // height and merging of each row
    std::vector<int> largeurs;
    std::vector<PlageCellules> fusions;
    bool redessin = false;
    bool operator==(const ÉtatGrille&) const = default;
};

inline ÉtatGrille ÉtatDe(const Grille& g)
{
    ÉtatGrille e;
    e.tailles = {g.Rows(), g.Cols(), g.FixedRows(), g.FixedCols(), g.Row(), g.Col(), g.RowSel(), g.ColSel(), g.TopRow(),
                 g.LeftCol(), g.MergeCells()};
    for (int r = 0; r < g.Rows(); ++r) {
        e.lignes.emplace_back(g.RowHeight(r), g.MergeRow(r));
        for (int c = 0; c < g.Cols(); ++c) {
            e.textes.emplace_back(g.TexteVue(r, c));
            const StyleCellule s = g.Style(r, c);
            e.looks.emplace_back(s.fond, s.texte, s.gras, s.italique, s.taille, s.alignement);
        }
    }
    for (int c = 0; c < g.Cols(); ++c) e.largeurs.push_back(g.ColWidth(c));
    e.fusions = g.PlagesFusionnées({0, 0, g.Rows() - 1, g.Cols() - 1});
    e.redessin = g.Redraw();
    return e;
}
