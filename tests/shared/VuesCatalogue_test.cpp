/*
 * Checks how a flat list of text fields is cut into catalogue views: a short header, then blocks
 * of fixed size, one per model or per column. The tests build lists whose values spell their own
 * position, make a view from them, then compare its named members and lookups with those
 * positions. A member filled from the wrong index therefore shows in the failure message which
 * field it took.
 */
#include "shared/VuesCatalogue.h"

#include <gtest/gtest.h>

namespace {

// Fields named after their place: "M2.5" is field 5 (from 0) of model 2, "C1.0" field 0 of
// column 1, "E3" header field 3.
std::vector<std::string> Champs(std::size_t enTête, std::size_t parBloc, std::size_t blocs, const char* bloc)
{
    std::vector<std::string> champs;
    for (std::size_t i = 0; i < enTête; ++i) champs.push_back(std::string("E").append(std::to_string(i)));
    // Blocks count from 1 and their fields from 0: Champs(6, 18, 2, "M") gives 42 strings, E0 to
    // E5, M1.0 to M1.17, then M2.0 to M2.17.
    for (std::size_t b = 1; b <= blocs; ++b)
        for (std::size_t i = 0; i < parBloc; ++i) {
            std::string nom = bloc;
            nom.append(std::to_string(b)).append(".").append(std::to_string(i));
            champs.push_back(std::move(nom));
        }
    return champs;
}

}  // namespace

TEST(VueCatalogueRadiateurs, EnTêteEtModèlesDeDixHuitChamps)
{
    const auto vue = VueCatalogueRadiateurs(Champs(6, 18, 2, "M"));
    EXPECT_EQ(vue.Marque, "E0");
    EXPECT_EQ(vue.Modèle, "E1");
    EXPECT_EQ(vue.LongueurÉlément, "E2");
    EXPECT_EQ(vue.LongueurFixe, "E3");
    EXPECT_EQ(vue.DeltaTRéférence, "E4");
    EXPECT_EQ(vue.DateTarif, "E5");
    ASSERT_EQ(vue.Modèles.size(), 2u);
    // The second model is compared because its start, 6 + 18 = 24, depends on the block size as
    // well as on the header length.
    const ModèleRadiateur& m = vue.Modèles[1];
    const std::string attendus[] = {m.Type, m.Hauteur, m.Epaisseur, m.ÉmissionRéf, m.Exposant, m.Capacité,
                                    m.NbMaxiÉléments, m.NbMiniÉléments, m.PasFabrication, m.PrixÉléments,
                                    m.PrixPartieFixe, m.Surface, m.Poids, m.PerteDeCharge, m.Disponibilité,
                                    m.Libre[0], m.Libre[1], m.Libre[2]};
    for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(attendus[i], "M2." + std::to_string(i));
}

TEST(VueCatalogueRadiateurs, ModèleParSonTypeSeulement)
{
    auto champs = Champs(6, 18, 3, "M");
    // Index 24 is the type of model 2 and index 42 that of model 3, so two models share "600" and
    // the lookup has to choose.
    champs[6 + 18] = "600";
    champs[6 + 36] = "600";
    champs[6 + 9] = "900";  // a price field that reads like a type
    const auto vue = VueCatalogueRadiateurs(champs);
    EXPECT_EQ(vue.ModèleDuType("600"), &vue.Modèles[2]) << "le dernier du même type";
    EXPECT_EQ(vue.ModèleDuType("M1.0"), &vue.Modèles[0]);
    EXPECT_EQ(vue.ModèleDuType("900"), nullptr) << "seul le champ Type d'un modèle compte";
    EXPECT_EQ(vue.ModèleDuType("E1"), nullptr);
    EXPECT_EQ(vue.ModèleDuType("60"), nullptr);
}

TEST(VueCatalogueRadiateurs, FinDesModèles)
{
    // A last model cut short keeps the fields it has.
    auto champs = Champs(6, 18, 2, "M");
    // 28 fields remain, so model 2 has only M2.0 to M2.3 and its other members must read as empty
    // strings.
    champs.resize(6 + 18 + 4);
    auto vue = VueCatalogueRadiateurs(champs);
    ASSERT_EQ(vue.Modèles.size(), 2u);
    EXPECT_EQ(vue.Modèles[1].ÉmissionRéf, "M2.3");
    EXPECT_EQ(vue.Modèles[1].Exposant, "");
    EXPECT_EQ(vue.Modèles[1].Libre[2], "");

    // The models end before the first one whose type is empty.
    champs = Champs(6, 18, 3, "M");
    // Model 3 is still complete behind the emptied type of model 2, yet it is dropped too: one
    // model is left, not two.
    champs[6 + 18] = "";
    vue = VueCatalogueRadiateurs(champs);
    ASSERT_EQ(vue.Modèles.size(), 1u);

    EXPECT_TRUE(VueCatalogueRadiateurs({}).Modèles.empty());
    EXPECT_EQ(VueCatalogueRadiateurs({"B"}).Marque, "B");
}

TEST(VueCatalogueRobinets, ColonnesDeQuaranteChamps)
{
    auto champs = Champs(10, 40, 3, "C");
    champs[10 + 40] = "15x21";
    const auto vue = VueCatalogueRobinets(champs);
    EXPECT_EQ(vue.Marque, "E0");
    EXPECT_EQ(vue.TempératureMini, "E3");
    EXPECT_EQ(vue.PressionServiceMaxi, "E8");
    EXPECT_EQ(vue.Corps, "E9");
    ASSERT_EQ(vue.Colonnes.size(), 3u);
    const ColonneRobinet& c = vue.Colonnes[1];
    EXPECT_EQ(c.Diamètre, "15x21");
    EXPECT_EQ(c.Prix, "C2.1");
    // The Kv fields are stored in descending order, Kv(n) in field 12 - n. Kv(0) would land on
    // field 12, the first of Libre, so it must give an empty string instead.
    EXPECT_EQ(c.Kv(10), "C2.2");
    EXPECT_EQ(c.Kv(1), "C2.11");
    EXPECT_EQ(c.Kv(0), "");
    EXPECT_EQ(c.Libre.front(), "C2.12");
    EXPECT_EQ(c.Libre.back(), "C2.39");
    EXPECT_EQ(vue.Colonne("15x21"), &vue.Colonnes[1]);
    EXPECT_EQ(vue.Colonne("20x27"), nullptr);
}

TEST(VueCatalogueRéglages, ColonnesDeQuaranteSixChamps)
{
    auto champs = Champs(4, 46, 2, "C");
    champs.resize(4 + 46 + 3);  // the second column cut short
    const auto vue = VueCatalogueRéglages(champs);
    EXPECT_EQ(vue.DateTarif, "E2");
    EXPECT_EQ(vue.Corps, "E3");
    ASSERT_EQ(vue.Colonnes.size(), 2u);
    EXPECT_EQ(vue.Colonnes[0].KvRéglage[0], "C1.2");
    EXPECT_EQ(vue.Colonnes[0].KvRéglage[7], "C1.9");
    EXPECT_EQ(vue.Colonnes[0].Libre.back(), "C1.45");
    EXPECT_EQ(vue.Colonnes[1].KvRéglage[0], "C2.2");
    EXPECT_EQ(vue.Colonnes[1].KvRéglage[1], "");
    EXPECT_EQ(vue.Colonne("C1.0"), &vue.Colonnes[0]);
}
