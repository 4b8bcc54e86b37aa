/*
 * Decides whether a piece may go into a cell by reducing its four neighbours to a short code and
 * looking that code up in the piece's list. AnalyseDessinsAutour reads the grid and builds the
 * code; TestRaccordement searches the list that CodesAcceptés returns for the piece number. The
 * lookup never sees the grid, so the code has to be built again once a neighbour changes.
 */
#include "editor/Raccordement.h"

#include "editor/Pieces.h"

#include <algorithm>
#include <array>

namespace {

// The connection table. It follows one rule: a side the piece reaches holds "0" or "1", a side it
// does not reach holds "0" or "2", and at least one of its sides holds "1". Two exceptions:
// "CoudesVersBasGauche" refuses "2100", "2010" and "2110" (a piece without a branch above and
// nothing to the left), and the cross refuses "1001".
constexpr std::string_view Codes1[] = {"0100", "0001", "0101", "2101", "2001", "2100",
                                       "0120", "0121", "0021", "2120", "2121", "2021"};
// A straight pipe or an elbow under the full rule has 12 codes: 3 ways for its two reached sides
// to show at least one "1", times 4 for the two other sides. "1202" is a pipe arriving from above,
// nothing below, and unconnected pieces on both flanks.
constexpr std::string_view Codes2[] = {"1000", "0010", "1010", "1002", "1012", "0012",
                                       "1200", "1210", "0210", "1202", "1212", "0212"};
constexpr std::string_view Codes3[] = {"1000", "0001", "1001", "1200", "1201", "0201",
                                       "1020", "1021", "0021", "1220", "1221", "0221"};
constexpr std::string_view Codes4[] = {"1000", "0100", "1100", "1002", "1102", "0102",
                                       "1020", "1120", "0120", "1022", "1122", "0122"};
constexpr std::string_view Codes5[] = {"0001", "0010", "0011", "2001", "2010", "2011",
                                       "0201", "0210", "0211", "2201", "2210", "2211"};
constexpr std::string_view Codes6[] = {"0100", "0010", "0110", "0112", "0102",
                                       "0012", "2112", "2102", "2012"};
constexpr std::string_view Codes7[] = {"1000", "0010", "0001", "0011", "1010", "1001", "1011",
                                       "1200", "0210", "0201", "0211", "1210", "1201", "1211"};
// A tee has 14 codes: 7 ways to fill three reached sides without leaving them all "0", times 2 for
// the closed side.
constexpr std::string_view Codes8[] = {"1000", "0100", "0010", "1100", "0110", "1010", "1110",
                                       "1002", "0102", "0012", "1102", "0112", "1012", "1112"};
constexpr std::string_view Codes9[] = {"1000", "0100", "0010", "0001", "1100", "0110", "0011",
                                       "1011", "0101", "1101", "1110", "0111", "1010", "1111"};
constexpr std::string_view Codes10[] = {"1000", "0100", "0001", "1100", "1101", "1001", "0101",
                                        "1020", "0120", "0021", "1120", "1121", "1021", "0121"};
constexpr std::string_view Codes11[] = {"0010", "0100", "0001", "0110", "0111", "0101", "0011",
                                        "2010", "2100", "2001", "2110", "2111", "2101", "2011"};
// With a single branch, the reached side must be "1"; the three others are free between "0" and
// "2", hence 8 codes.
constexpr std::string_view Codes12[] = {"0100", "2100", "0120", "0102", "2120", "0122", "2102", "2122"};
constexpr std::string_view Codes13[] = {"0001", "2221", "2001", "0201", "0021", "2201", "0221", "2021"};
constexpr std::string_view Codes14[] = {"0010", "2212", "2010", "0210", "0012", "2210", "2012", "0212"};
constexpr std::string_view Codes15[] = {"1000", "1222", "1200", "1020", "1002", "1220", "1022", "1202"};

// Indexed by piece number; the origin (16) accepts nothing.
constexpr std::array<std::span<const std::string_view>, NombrePièces + 1> TableCodesAcceptés = {
    std::span<const std::string_view>{}, Codes1, Codes2, Codes3, Codes4, Codes5, Codes6, Codes7,
    Codes8, Codes9, Codes10, Codes11, Codes12, Codes13, Codes14, Codes15,
    std::span<const std::string_view>{},
};

// The character of one neighbour: the piece next to the cell on side `côté` of it.
char CaractèreVoisin(Pièce voisin, int côté)
{
    // Tested first because AtteintCôté is also false for an empty cell, which would then read as a
    // blocking "2".
    if (voisin == Pièce::Aucune) {
        return '0';
    }
    // The neighbour is asked about the side facing the cell: the one above (1) must reach its own
    // bottom, (1 + 1) % 4 + 1 = 3.
    return AtteintCôté(voisin, CôtéOpposé(côté)) ? '1' : '2';
}

}  // namespace

std::string AnalyseDessinsAutour(const GrilleDessin& dessin, int colonne, int ligne)
{
    return {CaractèreVoisin(dessin(colonne, ligne - 1), CôtéHaut),
            CaractèreVoisin(dessin(colonne + 1, ligne), CôtéDroit),
            CaractèreVoisin(dessin(colonne, ligne + 1), CôtéBas),
            CaractèreVoisin(dessin(colonne - 1, ligne), CôtéGauche)};
}

std::span<const std::string_view> CodesAcceptés(int numéro)
{
    // Without this test a negative number would become a huge index. Number 0 would find the empty
    // span that pads the table.
    if (numéro < 1 || numéro > NombrePièces) {
        return {};
    }
    return TableCodesAcceptés[static_cast<std::size_t>(numéro)];
}

bool TestRaccordement(int numéro, std::string_view code)
{
    const std::span<const std::string_view> codes = CodesAcceptés(numéro);
    // Whole codes are compared, so order and length count. "0000" is in no list and fails here
    // too.
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
