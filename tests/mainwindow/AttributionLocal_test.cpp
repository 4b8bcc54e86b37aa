#include "mainwindow/AttributionLocal.h"

#include "shared/ChampsCellule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Insécable = "\xC2\xA0";

// A small drawing: the radiator cell (12, 7) and a pipe cell (13, 7) with results of an earlier
// calculation, one tube sized automatically and one imposed; a record on an empty cell.
struct Dessin {
    VariablesCommunes v;
    ListeLocaux liste;
    CelluleDessin radiateur{12, 7};

    Dessin()
    {
        v.Dessin.PoseDessin(12, 7, Pièce::RadiateurGauche);
        v.Dessin.PoseDessin(13, 7, Pièce::TubesHorizontaux);
        auto& d = v.DonnéesCellule;
        EcritChamp(d, 12, 7, DébitRadiateur, "52");
        EcritChamp(d, 13, 7, DébitTube(1), "52");
        EcritChamp(d, 13, 7, PerteChaleurRetourTube(1), "11");
        EcritChamp(d, 13, 7, KVÉquilibrage, "KVS");
        EcritChamp(d, 13, 7, DiamètreImposé(1), "00");
        EcritChamp(d, 13, 7, LigneTube(1), "04");
        EcritChamp(d, 13, 7, DésignationTube(1), "14x1");
        EcritChamp(d, 13, 7, DiamètreImposé(2), "01");
        EcritChamp(d, 13, 7, LigneTube(2), "05");
        EcritChamp(d, 13, 7, DésignationTube(2), "16x1");
        EcritChamp(d, 13, 7, LongueurTube(1), "4.5");
        EcritChamp(d, 40, 40, DébitTube(1), "99");  // a record without a piece: not a drawn cell
        v.CalculPossible = true;
        liste.RemplaceParÉtude({{"Séjour", "20", "2" + Insécable + "450"}, {"Chambre", "18", "900"}});
    }
    std::string Champ(int c, int l, int n) const { return LitChamp(v.DonnéesCellule, c, l, n); }
};

}  // namespace

TEST(DemandeAvantAttribution, SeulementQuandLesTroisChampsSontRemplis)
{
    EXPECT_TRUE(DemandeAvantAttribution({"Séjour", "20", "2450"}));
    EXPECT_TRUE(DemandeAvantAttribution({" ", " ", " "}));  // one space is not empty
    EXPECT_FALSE(DemandeAvantAttribution({"Séjour", "20", ""}));
    EXPECT_FALSE(DemandeAvantAttribution({"", "", ""}));
}

TEST(AttribueLocal, ÉcritLaPièceDansLEnregistrementEtInvalideLesRésultats)
{
    Dessin x;
    const auto a = AttribueLocal(x.liste, 1, {"", "", ""}, x.radiateur, x.v);
    ASSERT_TRUE(a);
    // Panel and record get the heat loss without its no-break space; the list keeps it.
    EXPECT_EQ(a->panneau, (Local{"Séjour", "20", "2450"}));
    EXPECT_EQ(x.Champ(12, 7, NomLocal), "Séjour");
    EXPECT_EQ(x.Champ(12, 7, TempératureLocal), "20");
    EXPECT_EQ(x.Champ(12, 7, DéperditionsLocal), "2450");
    EXPECT_EQ(x.liste.Ligne(1), (LigneLocal{{"Séjour", "20", "2" + Insécable + "450"}, "X=0012;Y=0007", true}));

    // Results of the drawn cells are cleared; inputs and imposed sizes stay.
    EXPECT_EQ(x.Champ(12, 7, DébitRadiateur), " ");
    EXPECT_EQ(x.Champ(13, 7, DébitTube(1)), " ");
    EXPECT_EQ(x.Champ(13, 7, PerteChaleurRetourTube(1)), " ");
    EXPECT_EQ(x.Champ(13, 7, KVÉquilibrage), " ");
    EXPECT_EQ(x.Champ(13, 7, LigneTube(1)), "00");
    EXPECT_EQ(x.Champ(13, 7, DésignationTube(1)), " ");
    EXPECT_EQ(x.Champ(13, 7, LigneTube(2)), "05");
    EXPECT_EQ(x.Champ(13, 7, DésignationTube(2)), "16x1");
    EXPECT_EQ(x.Champ(13, 7, LongueurTube(1)), "4.5");
    EXPECT_EQ(x.Champ(40, 40, DébitTube(1)), "99");
    EXPECT_EQ(a->cellules, (CellulesModifiées{{12, 7}, {13, 7}}));
    EXPECT_FALSE(x.v.CalculPossible);
    EXPECT_TRUE(x.v.ErreurCalcul);
    EXPECT_TRUE(x.v.RésultatsEffacés);
    EXPECT_TRUE(x.v.DessinModifié);
}

TEST(AttribueLocal, PanneauIncompletRendSaPièceÀLaListe)
{
    Dessin x;
    ASSERT_TRUE(AttribueLocal(x.liste, 2, {"", "", ""}, x.radiateur, x.v));
    ASSERT_TRUE(x.liste.LigneMasquée(2));
    // The panel shows the room given, its heat loss cleared by the user: the click gives the
    // other room, and the room whose texts the panel still shows is not taken back (no match).
    ASSERT_TRUE(AttribueLocal(x.liste, 1, {"Chambre", "18", ""}, x.radiateur, x.v));
    EXPECT_TRUE(x.liste.LigneMasquée(2));
    // With the three texts of a hidden row and one of them empty, that row shows again.
    x.liste.RemplaceParÉtude({{"Atelier", "", "700"}, {"Garage", "10", "300"}});
    x.liste.DonneLigne(1, "X=0012;Y=0007");
    ASSERT_TRUE(AttribueLocal(x.liste, 2, {"Atelier", "", "700"}, x.radiateur, x.v));
    EXPECT_FALSE(x.liste.LigneMasquée(1));
    EXPECT_TRUE(x.liste.LigneMasquée(2));
}

TEST(AttribueLocal, LaMêmePièceNeChangeRien)
{
    Dessin x;
    ASSERT_TRUE(AttribueLocal(x.liste, 2, {"", "", ""}, x.radiateur, x.v));
    EcritChamp(x.v.DonnéesCellule, 13, 7, DébitTube(1), "52");
    x.v.DessinModifié = false;
    x.v.CalculPossible = true;
    const auto a = AttribueLocal(x.liste, 2, {"Chambre", "18", "900"}, x.radiateur, x.v);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->cellules.empty());
    EXPECT_EQ(x.Champ(13, 7, DébitTube(1)), "52");
    EXPECT_FALSE(x.v.DessinModifié);
    EXPECT_TRUE(x.v.CalculPossible);
}

TEST(AttribueLocal, LigneVideDeFinEtClicsHorsDesLocaux)
{
    Dessin x;
    EXPECT_FALSE(AttribueLocal(x.liste, 0, {"", "", ""}, x.radiateur, x.v));
    EXPECT_FALSE(AttribueLocal(x.liste, 4, {"", "", ""}, x.radiateur, x.v));
    // The empty last row gives empty room texts and takes the link.
    EcritChamp(x.v.DonnéesCellule, 12, 7, NomLocal, "Ancien");
    const auto a = AttribueLocal(x.liste, 3, {"Ancien", "20", "100"}, x.radiateur, x.v);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->panneau, Local{});
    EXPECT_EQ(x.Champ(12, 7, NomLocal), "");
    EXPECT_EQ(x.liste.Ligne(3).lien, "X=0012;Y=0007");
    EXPECT_TRUE(x.liste.LigneMasquée(3));
}

TEST(AttribueLocal, PendantUnCalculLesRésultatsNeSontPasEffacés)
{
    Dessin x;
    x.v.ChargementEnCours = true;
    const auto a = AttribueLocal(x.liste, 1, {"", "", ""}, x.radiateur, x.v);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->cellules, (CellulesModifiées{{12, 7}}));
    EXPECT_EQ(x.Champ(13, 7, DébitTube(1)), "52");
    EXPECT_FALSE(x.v.RésultatsEffacés);
    EXPECT_FALSE(x.v.CalculPossible);
}
