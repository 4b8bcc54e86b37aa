#include "socle/TablePlate.h"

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

namespace {

// Mixed bits shared by many texts: the texts of one length all collide, 0 included (the empty
// entry's bits, which the table must not take for one).
struct HachageParLongueur {
    std::size_t operator()(std::string_view texte) const { return texte.size() % 4; }
};

}  // namespace

// Texts found by their bytes, whatever their mixed bits: with every text of a length sharing them,
// each keeps its own value, texts never kept (the same bytes but one, a prefix, the empty text)
// are not found; and with the usual mixing, the same through the table's growths.
TEST(TableTextes, ChaqueTexteGardéSeRetrouveParSesOctetsMêmeQuandSesBitsMêlésSontCeuxDUnAutre)
{
    const auto vérifie = [](auto& table, int nombre) {
        std::map<std::string, int> attendu;
        for (int i = 0; i < nombre; ++i) {
            std::string texte = std::to_string(i * 7);
            texte.push_back('\0');
            texte += std::to_string(i % 13);
            ASSERT_EQ(table.Trouve(texte), nullptr) << texte;
            table.Ajoute(texte) = i;
            attendu[texte] = i;
        }
        EXPECT_EQ(table.Nombre(), attendu.size());
        for (const auto& [texte, valeur] : attendu) {
            const int* trouvé = table.Trouve(texte);
            ASSERT_NE(trouvé, nullptr) << texte;
            EXPECT_EQ(*trouvé, valeur) << texte;
            std::string autre = texte;
            autre.back() = static_cast<char>(autre.back() + 20);
            EXPECT_EQ(table.Trouve(autre), nullptr) << autre;
            // Each kept text is the only one of its first number: a text cut short is never kept.
            EXPECT_EQ(table.Trouve(std::string_view(texte).substr(0, texte.size() - 1)), nullptr) << texte;
        }
        EXPECT_EQ(table.Trouve(""), nullptr);
    };
    TableTextes<int, HachageParLongueur> entassée;
    vérifie(entassée, 600);
    TableTextes<int> mêlée;
    vérifie(mêlée, 5000);
}
