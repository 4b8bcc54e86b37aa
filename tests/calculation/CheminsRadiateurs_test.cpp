#include "calculation/CheminsRadiateurs.h"

#include "calculation/PassageReseaux.h"
#include "calculation/ReglagesInter.h"
#include "calculation/TraceRadiateurs.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

namespace {

// The tracing and the pass over a drawn network, as Calculer runs them.
struct Chemins : ::testing::Test {
    BancCalcul b;
    SchémaDessiné s;
    void Calcule(std::vector<std::string_view> dessin, CelluleDessin origine = {97, 93})
    {
        ASSERT_TRUE(b.Dessine(dessin, s, origine));
        ASSERT_TRUE(b.ChargeFluide());
        b.v().CalculPossible = true;
        LectureRadiateurs(b.contexte);
        ASSERT_TRUE(b.v().CalculPossible);
        LectureRéseauxRadiateurs(b.contexte, PhasesPassage{});
    }
    const std::string& Chemin(int k) { return b.état->CheminsRadiateurs.at(static_cast<std::size_t>(k)); }
};

}  // namespace

TEST_F(Chemins, DuRadiateurÀLOrigineLesEntréesSurDeuxChiffres)
{
    b.vue().HScroll1 = {1, 177, 1};
    b.vue().VScroll1 = {1, 177, 1};
    Calcule({"H", "|", "|", "O"}, {10, 6});
    EXPECT_EQ(b.état->NuméroRéseau, 1);
    EXPECT_EQ(Chemin(1), "10§06§10§05§10§04§10§3§");
    EXPECT_EQ(b.fenêtre.barreÉtat, "Calculs en cours ; Lecture des réseaux :1 / 1");
    EXPECT_EQ(CellulesChemin(Chemin(1)), (std::vector<CelluleDessin>{{10, 6}, {10, 5}, {10, 4}, {10, 3}}));
    EXPECT_EQ(EntréesChemin(Chemin(1)).back(), "10§3§");
}

TEST_F(Chemins, UnRadiateurJusteSousLOrigine)
{
    // The origin joins the cell above it, but the walk of the paths follows the flows alone.
    ASSERT_TRUE(b.Dessine({"O", "B"}, s, {10, 6}));
    EcritChamp(b.v().DonnéesCellule, 10, 7, DébitTube(1), "86");
    ÉtatPassage é;
    é.CellulesDessinées = 2;
    b.état->NombreRadiateurs = 1;
    b.état->CheminsRadiateurs.assign(2, "");
    ASSERT_TRUE(PhaseChemins(b.contexte, é));
    EXPECT_EQ(Chemin(1), "10§06§10§7§");
}

TEST_F(Chemins, DeuxRadiateursDUneLigneNumérotésDeGaucheÀDroite)
{
    Calcule({"GTD", " | ", " O "});
    EXPECT_EQ(b.état->NuméroRéseau, 2);
    EXPECT_EQ(Chemin(1), "97§93§97§92§97§91§96§91§");
    EXPECT_EQ(Chemin(2), "97§93§97§92§97§91§98§91§");
    EXPECT_EQ(b.état->PointsCommuns, (std::vector<std::string>{"97§91§98§91§"}));
}

TEST_F(Chemins, DébitsÉgauxLeTube1DécideLeTube2DonneDésignationEtLongueur)
{
    ASSERT_TRUE(b.Dessine({"H", "O"}, s));
    const CelluleDessin r = s.Cellule('H');
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    for (const auto& [champ, valeur] : std::vector<std::pair<int, const char*>>{
             {DébitTube(1), "50"}, {DébitTube(2), "50"}, {DésignationTube(1), "A1"}, {DésignationTube(2), "A2"},
             {LongueurTube(1), "1"}, {LongueurTube(2), "2"}})
        EcritChamp(d, r.colonne, r.ligne, champ, valeur);
    ÉtatPassage é;
    é.CellulesDessinées = 2;
    b.état->CheminsRadiateurs.assign(2, "");
    ASSERT_TRUE(PhaseChemins(b.contexte, é));
    EXPECT_EQ(Chemin(1), "97§91§97§92§") << "le tube 1 mène au-dessus ; la cellule vide finit la marche";
    EXPECT_EQ(é.DébitMaxi, 50);
    EXPECT_EQ(é.DésignationMaxi, "A2");
    EXPECT_EQ(é.LongueurMaxi, 2);
    EXPECT_TRUE(b.Messages().empty()) << "une impasse n'est pas une erreur ici";
}

TEST_F(Chemins, UnAnneauEstPrisAuSecondTour)
{
    // Four elbows whose flows keep the walk circling, fed by a radiator above them.
    ASSERT_TRUE(b.Dessine({"H ", "r7", "LJ", "  ", "O "}, s, {10, 10}));
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    const auto flux = [&](char c, int k) { EcritChamp(d, s.Cellule(c).colonne, s.Cellule(c).ligne, DébitTube(k), "10"); };
    flux('H', 3), flux('r', 3), flux('7', 4), flux('J', 1), flux('L', 2);
    ÉtatPassage é;
    é.CellulesDessinées = 100;
    b.état->CheminsRadiateurs.assign(2, "");
    b.v().CalculPossible = true;
    EXPECT_FALSE(PhaseChemins(b.contexte, é));
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.Messages()[0].texte, "Le schéma comporte une incohérence");
    EXPECT_FALSE(b.v().CalculPossible);
    // The radiator, one whole circuit of four cells, then part of the second.
    const std::size_t entrées = EntréesChemin(Chemin(1)).size();
    EXPECT_GT(entrées, 1u + 4u);
    EXPECT_LE(entrées, 1u + 8u);
}

TEST_F(Chemins, UneMarcheSansFinEstBornéeParLeNombreDeCellules)
{
    // Two cells handing the walk to each other: the tee waits for a branch that never comes.
    Calcule({"G^", " |", " O"});
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.Messages()[0].texte, "Le schéma comporte une incohérence");
    EXPECT_FALSE(b.v().CalculPossible);
    EXPECT_EQ(LitChamp(b.v().DonnéesCellule, s.Cellule('G').colonne, s.Cellule('G').ligne, DébitRadiateur), " ")
        << "résultats effacés";
}

TEST(RéglagesInter, TroisCheminsDansLOrdreDeLaDescription)
{
    BancCalcul b;
    b.état->CheminsRadiateurs = {"", "10§06§10§05§11§05§12§5§", "10§06§10§05§10§04§11§04§12§4§",
                                 "10§06§10§05§10§04§10§03§10§2§"};
    b.état->NuméroRéseau = 3;
    RéglagesInter(b.contexte);
    EXPECT_EQ(b.état->PointsCommuns, (std::vector<std::string>{"10§05§10§04§", "10§05§11§05§", "10§04§10§03§"}));
    EXPECT_EQ(ContenuFichier(b.contexte.sources.DossierSuite / "TestRéseaux1.txt"),
              "\"10\xA7" "05\xA7" "10\xA7" "04\xA7\"\r\n"
              "\"10\xA7" "05\xA7" "11\xA7" "05\xA7\"\r\n"
              "\"10\xA7" "04\xA7" "10\xA7" "03\xA7\"\r\n");

    b.état->NuméroRéseau = 1;
    RéglagesInter(b.contexte);
    EXPECT_TRUE(std::filesystem::exists(b.contexte.sources.DossierSuite / "TestRéseaux1.txt"));
    EXPECT_EQ(ContenuFichier(b.contexte.sources.DossierSuite / "TestRéseaux1.txt"), "") << "un seul chemin : fichier vide";

    b.état->CheminsRadiateurs = {"", "10§06§11§5§", "12§06§13§5§"};
    b.état->NuméroRéseau = 2;
    RéglagesInter(b.contexte);
    EXPECT_TRUE(b.état->PointsCommuns.empty()) << "deux chemins sans cellule commune";
}

TEST(RéglagesInter, AuDelàDeLaColonne100LesMêmesPointsEnPlusLong)
{
    const std::vector<std::string_view> dessin = {" H   H ", " |   | ", " L-T-J ", "   |   ", "G--+--D", "   |   ", "   O   "};
    std::vector<std::string> points[2];
    const CelluleDessin origines[] = {{10, 20}, {150, 120}};
    for (int i = 0; i < 2; ++i) {
        BancCalcul b;
        b.vue().HScroll1.Max = b.vue().VScroll1.Max = 300;
        SchémaDessiné s;
        ASSERT_TRUE(b.Dessine(dessin, s, origines[i]));
        ASSERT_TRUE(b.ChargeFluide());
        b.v().CalculPossible = true;
        LectureRadiateurs(b.contexte);
        LectureRéseauxRadiateurs(b.contexte, PhasesPassage{});
        ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
        points[i] = b.état->PointsCommuns;
    }
    ASSERT_EQ(points[0].size(), 5u);
    ASSERT_EQ(points[1].size(), points[0].size());
    for (std::size_t p = 0; p < points[0].size(); ++p) {
        const std::vector<CelluleDessin> a = CellulesChemin(points[0][p]), z = CellulesChemin(points[1][p]);
        ASSERT_EQ(a.size(), 2u);
        ASSERT_EQ(z.size(), 2u);
        for (std::size_t c = 0; c < 2; ++c) EXPECT_EQ(z[c], (CelluleDessin{a[c].colonne + 140, a[c].ligne + 100}));
        EXPECT_GT(points[1][p].size(), points[0][p].size());
    }
}

TEST(CellulesChemin, CommeChaqueEntréeLueEnNombres)
{
    // The cells of a path text are those its entries name, each number read as a number is read:
    // the walk's own texts (numbers "00", negative ones, long ones) and texts written otherwise.
    const char* textes[] = {"",
                            "10§06§10§7§",
                            "97§93§97§92§123§08§5§8§",
                            "-01§05§00§-02§1000§999§",
                            "123456789§1§",
                            "1234567890§1§",
                            " 12§ 3§",
                            "1.5§2§",
                            "12§3",
                            "12§",
                            "§§4§5§",
                            "-§2§",
                            "7§8§9§",
                            "1e2§3§",
                            "1§2§x"};
    for (const char* texte : textes) {
        std::vector<CelluleDessin> attendues;
        for (const std::string_view e : EntréesChemin(texte)) {
            const std::size_t p = e.find("§");
            attendues.push_back({static_cast<int>(LitNombre(e.substr(0, p))), static_cast<int>(LitNombre(e.substr(p + 2)))});
        }
        EXPECT_EQ(CellulesChemin(texte), attendues) << texte;
    }
}

// A path's entries (two marks "§" each) found as a search of the text for the mark finds them:
// texts as the walk writes them, and texts with a mark's first byte alone, its second byte alone,
// a first byte just before a whole mark, a mark cut at the end, marks only, no mark at all.
TEST(EntréesChemin, CommeLaRechercheDeLaMarqueDansLeTexte)
{
    const auto référence = [](std::string_view chemin) {
        constexpr std::string_view marque = "§";
        std::vector<std::string_view> entrées;
        std::size_t début = 0;
        while (début < chemin.size()) {
            const std::size_t premier = chemin.find(marque, début);
            if (premier == std::string_view::npos) break;
            const std::size_t second = chemin.find(marque, premier + marque.size());
            if (second == std::string_view::npos) break;
            entrées.push_back(chemin.substr(début, second + marque.size() - début));
            début = second + marque.size();
        }
        return entrées;
    };
    const std::vector<std::string> textes = {"", "§", "§§", "§§§", "12§3§", "12§3§45§6§7§", "10§06§10§7§97§93§",
                                             "1\xC2" "2§3§", "1\xA7" "2§3§", "1\xC2§2§", "12§3\xC2", "12§3§\xC2",
                                             "\xC2\xC2\xA7\xA7§", "12§3§4§5", "abc", "\xA7\xC2", "-1§-2§x§y§"};
    for (const std::string& texte : textes) EXPECT_EQ(EntréesChemin(texte), référence(texte)) << texte;
}

// A path's cells are kept with the text they were read from: a text written again differently is
// read again, an index outside the paths has none.
TEST(CellulesChemins, UnCheminRécritEstRelu)
{
    std::vector<std::string> chemins = {"", "10§06§10§07§11§8§", "12§3§"};
    CellulesChemins lus;
    const auto cellules = [&](int i) { return lus.De(chemins, i); };
    EXPECT_EQ(cellules(1), CellulesChemin(chemins[1]));
    EXPECT_EQ(cellules(1), CellulesChemin(chemins[1]));
    EXPECT_EQ(lus.Lectures(), 1);
    chemins[1] = "10§06§11§06§";
    EXPECT_EQ(cellules(1), (std::vector<CelluleDessin>{{10, 6}, {11, 6}}));
    EXPECT_EQ(lus.Lectures(), 2);
    EXPECT_EQ(cellules(2), (std::vector<CelluleDessin>{{12, 3}}));
    EXPECT_TRUE(cellules(0).empty());
    EXPECT_TRUE(cellules(3).empty());
    EXPECT_TRUE(cellules(-1).empty());
    EXPECT_EQ(lus.Lectures(), 4);
}
