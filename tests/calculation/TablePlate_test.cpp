#include "calculation/TablePlate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

namespace {

// Keys whose mixed bits are chosen by the test: all in a few runs of neighbouring entries, one of
// them against the table's last entry, so that a search runs over many entries and wraps round.
struct RèglesGroupées {
    static constexpr int vide = -1;
    static bool Vide(int clé) { return clé == -1; }
    static bool Gardable(int clé) { return clé != -1; }
    static std::uint64_t Hache(int clé) { return clé % 3 == 0 ? UINT64_MAX : static_cast<std::uint64_t>(clé % 5) * 200; }
};

// A key with a flow, as the sizes and sections are kept: 0 and -0 one flow, a flow that is not a
// number never kept.
struct CléDébit {
    std::uint32_t cellule = 0;
    std::int32_t tube = 0;
    double débit = 0;
    bool operator==(const CléDébit&) const = default;
};
struct RèglesDébit {
    static constexpr CléDébit vide{0, -1, 0};
    static bool Vide(const CléDébit& c) { return c.tube == -1; }
    static bool Gardable(const CléDébit& c) { return c.tube != -1 && !std::isnan(c.débit); }
    static std::uint64_t Hache(const CléDébit& c) { return HacheCelluleDébit(c.cellule, c.tube, c.débit); }
};

}  // namespace

// Through the table's growths, with keys crowded in runs that wrap past its end: each key gets one
// entry (made once, `Place` telling so), keeps its last value and is found by itself alone.
TEST(TablePlate, DesClésEntasséesGardentChacuneSaPlaceÀTraversLesAgrandissements)
{
    TablePlate<int, std::string, RèglesGroupées> table;
    std::map<int, std::string> attendu;
    for (int i = 0; i < 3000; ++i) {
        const int clé = (i * 7919) % 2500;  // every key of 0..2499 comes, some twice
        auto [valeur, nouvelle] = table.Place(clé);
        ASSERT_EQ(nouvelle, !attendu.contains(clé)) << "clé " << clé << " à la " << i + 1 << "e place";
        if (!nouvelle) {
            ASSERT_EQ(*valeur, attendu[clé]) << "clé " << clé;
        }
        *valeur = std::to_string(i * 31);
        attendu[clé] = *valeur;
        if (i % 499 == 0 || i == 511 || i == 512 || i == 1023) {
            for (const auto& [c, v] : attendu) {
                const std::string* trouvée = table.Trouve(c);
                ASSERT_NE(trouvée, nullptr) << "clé " << c << " après " << i + 1 << " places";
                ASSERT_EQ(*trouvée, v) << "clé " << c;
            }
        }
    }
    EXPECT_EQ(table.Nombre(), attendu.size());
    EXPECT_EQ(table.Trouve(2500), nullptr);
    EXPECT_EQ(table.Trouve(2503), nullptr);  // in the run of the wrapping keys
    EXPECT_EQ(table.Trouve(-1), nullptr);    // the empty key is never found
    table.Garde(-1, "jamais");
    EXPECT_EQ(table.Nombre(), attendu.size());
    EXPECT_EQ(table.Trouve(-1), nullptr);
}

TEST(TablePlate, UnDébitNulDesDeuxSignesEstUneCléEtUnDébitQuiNEstPasUnNombreAucune)
{
    TablePlate<CléDébit, int, RèglesDébit> table;
    EXPECT_EQ(table.Trouve({3, 1, 0.0}), nullptr) << "une table vide ne trouve rien";
    table.Garde({3, 1, 0.0}, 1);
    table.Garde({3, 1, -0.0}, 2);
    EXPECT_EQ(table.Nombre(), 1u);
    ASSERT_NE(table.Trouve({3, 1, 0.0}), nullptr);
    EXPECT_EQ(*table.Trouve({3, 1, 0.0}), 2);
    table.Garde({3, 1, std::nan("")}, 3);
    EXPECT_EQ(table.Nombre(), 1u);
    EXPECT_EQ(table.Trouve({3, 1, std::nan("")}), nullptr);
    EXPECT_EQ(table.Trouve({3, 2, 0.0}), nullptr);
    EXPECT_EQ(table.Trouve({4, 1, 0.0}), nullptr);
}
