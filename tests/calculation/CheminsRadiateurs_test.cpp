#include "calculation/CheminsRadiateurs.h"

#include "calculation/PassageReseaux.h"
#include "calculation/ReglagesInter.h"
#include "calculation/TraceRadiateurs.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <set>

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
    // Longer texts drawn from digits, "-", the mark and its two bytes alone, at every offset.
    std::uint32_t graine = 12345;
    const std::string_view morceaux[] = {"1", "23", "-", "§", "\xC2", "\xA7", "§§", "\xC2§"};
    for (int k = 0; k < 3000; ++k) {
        std::string texte;
        graine = graine * 1664525u + 1013904223u;
        const int longueur = static_cast<int>(graine >> 26);
        for (int m = 0; m < longueur; ++m) {
            graine = graine * 1664525u + 1013904223u;
            texte += morceaux[(graine >> 24) % std::size(morceaux)];
        }
        ASSERT_EQ(EntréesChemin(texte), référence(texte)) << texte;
    }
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

namespace {

// The walk of the paths as it was first written: the path text built by putting each step's entry
// in front of it, the loop check searching the whole text at every step. `gardée`: the check only
// once the walk has come back to a cell it passed (a walk of a tree is never stopped by it).
struct MarcheAncienne {
    bool finie = true;
    int numéro = 0;
    std::vector<std::string> chemins{""};
    double débitMaxi = 0;
    std::string désignationMaxi;
    double longueurMaxi = 0;
    int réseauPrécédent = 0;
    std::string extrait;
    int compteurPas = 0;
};

std::size_t OctetsCaractères(std::string_view t, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t k = 0; i < t.size() && k < n; ++k) {
        ++i;
        while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

bool BoucleDansLeTexte(std::string_view chemin, std::string_view extrait)
{
    std::size_t caractères = 0;
    for (const char c : chemin) caractères += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (extrait.empty() || caractères < 13) return false;
    const std::size_t début = OctetsCaractères(chemin, 12);
    const std::size_t trouvé = chemin.find(extrait, début);
    return trouvé != std::string_view::npos && trouvé > début;
}

MarcheAncienne MarcheDuTexte(const VariablesCommunes& v, int dernièreColonne, int dernièreLigne, int cellulesDessinées, bool gardée)
{
    MarcheAncienne m;
    const GrilleDonnéesCellule& d = v.DonnéesCellule;
    const auto entrée = [](CelluleDessin c) { return Format(c.colonne, "00") + "§" + Format(c.ligne, "00") + "§"; };
    for (int y = 1; y <= dernièreLigne; ++y) {
        for (int x = 1; x <= dernièreColonne; ++x) {
            if (!EstRadiateur(v.Dessin(x, y))) continue;
            const int n = ++m.numéro;
            std::string chemin = std::to_string(x) + "§" + std::to_string(y) + "§";
            std::set<std::pair<int, int>> passées;
            bool revenu = false;
            CelluleDessin courante{x, y};
            for (int pas = 0; v.Dessin(courante.colonne, courante.ligne) != Pièce::DeuxTubesVerticauxOrigine &&
                              v.Dessin(courante.colonne, courante.ligne) != Pièce::Aucune;
                 ++pas) {
                revenu = !passées.insert({courante.colonne, courante.ligne}).second || revenu;
                if ((m.réseauPrécédent == n && (revenu || !gardée) && BoucleDansLeTexte(chemin, m.extrait)) ||
                    pas > cellulesDessinées) {
                    m.chemins.push_back(chemin);
                    m.finie = false;
                    return m;
                }
                m.réseauPrécédent = n;
                double débits[5] = {};
                for (int k = 1; k <= 4; ++k) débits[k] = LitNombre(LitChamp(d, courante.colonne, courante.ligne, DébitTube(k)));
                int maxi = débits[1] > débits[2] ? 1 : 2;
                for (const int k : {3, 4})
                    if (débits[k] > débits[maxi]) maxi = k;
                m.débitMaxi = débits[maxi];
                m.désignationMaxi = LitChamp(d, courante.colonne, courante.ligne, DésignationTube(maxi));
                m.longueurMaxi = LitNombre(LitChamp(d, courante.colonne, courante.ligne, LongueurTube(maxi)));
                int k = 1;
                while (débits[k] != m.débitMaxi) ++k;
                const CelluleDessin suivante = CelluleSuivanteChemin(v.Dessin(courante.colonne, courante.ligne), k, courante);
                chemin.insert(0, entrée(suivante));
                if (++m.compteurPas == 2) {
                    m.extrait = chemin.substr(0, OctetsCaractères(chemin, 12));
                    m.compteurPas = 0;
                }
                if (!DansLaGrille(suivante.colonne, suivante.ligne)) break;
                courante = suivante;
            }
            m.chemins.push_back(chemin);
        }
    }
    return m;
}

// A drawing of walks: each cell a cross ('^' '>' 'v' '<') or a radiator ('N' 'E' 'S' 'W') whose
// only flow leads up, right, down or left; 'O' the origin. The first character of the first row
// stands at `coin`.
struct Marches {
    CelluleDessin coin;
    std::vector<std::string_view> lignes;
};

void DessineMarches(VariablesCommunes& v, const Marches& m, int& cellules)
{
    v.Dessin.EffaceTout();
    v.DonnéesCellule.EffaceTout();
    cellules = 0;
    for (std::size_t l = 0; l < m.lignes.size(); ++l)
        for (std::size_t i = 0; i < m.lignes[l].size(); ++i) {
            const char ch = m.lignes[l][i];
            const int x = m.coin.colonne + static_cast<int>(i), y = m.coin.ligne + static_cast<int>(l);
            if (ch == ' ') continue;
            ++cellules;
            if (ch == 'O') {
                v.Dessin.PoseDessin(x, y, Pièce::DeuxTubesVerticauxOrigine);
                continue;
            }
            const std::string_view sens = "^>v<NESW";
            const std::size_t s = sens.find(ch);
            ASSERT_NE(s, std::string_view::npos) << ch;
            v.Dessin.PoseDessin(x, y, s >= 4 ? Pièce::RadiateurGauche : Pièce::DeuxTubesVerticauxCroix);
            v.DonnéesCellule.PoseEnregistrement(x, y, EnregistrementCellule());
            const int k = static_cast<int>(s % 4) + 1;
            EcritChamp(v.DonnéesCellule, x, y, DébitTube(k), std::to_string(10 + (x * 7 + y) % 5));
            EcritChamp(v.DonnéesCellule, x, y, DésignationTube(k), std::string("T").append(std::to_string(x)).append("-").append(std::to_string(y)));
            EcritChamp(v.DonnéesCellule, x, y, LongueurTube(k), std::to_string(y % 9 + 1));
        }
}

}  // namespace

// The walk of every radiator, its path text, where and whether the loop check stops the pass and the
// state the walk leaves (the largest flow's values, the check's extract and counter) are those of
// the walk as first written, its check applied once the walk has come back to a cell: rings caught
// on their second turn, two cells handing the walk to each other (found again only at the 13th
// character, so never caught: the bound stops it), rings through the radiator, across column and
// row 100, near the grid's end, after walks that reach the origin or leave the grid, and rings whose
// extract stands at the 13th or the 14th character of the text.
TEST(MarcheChemins, CommeLaMarcheDuTexteVérifiéeAprèsUnRetour)
{
    // A tree at three-digit coordinates: its extract "993§994§993§" (an entry and a half) is found
    // again across two entries, the row of (993, 993) and the entry of (994, 993), before any cell
    // is passed twice.
    const Marches arbre = {{993, 993}, {"vW", "v ", "v ", "v ", "O "}};
    const std::vector<Marches> dessins = {
        {{10, 10}, {"S ", ">v", "^<"}},
        {{3, 4}, {"S ", ">v", "^<"}},
        {{10, 10}, {"S ", "><"}},
        {{99, 99}, {"S ", "><"}},
        {{120, 7}, {"S ", "><"}},
        {{2, 3}, {"Ev", "^<"}},
        {{40, 40}, {"Ev", "^<"}},
        {{97, 97}, {"E>v", "^ v", "^<<"}},
        {{98, 5}, {"E>>>v", "^   v", "^<<<<"}},
        {{5, 98}, {"S    ", "v    ", ">>>>v", "^   v", "^<<<<"}},
        {{994, 993}, {"  S ", "  v ", ">>>v", "^  v", "^<<<"}},
        {{996, 996}, {"E>>>v", "    >"}},
        {{0, 5}, {"<W"}},
        {{20, 20}, {"  O  ", "  ^  ", "E>^<W", "     ", "E>v  ", "^ v  ", "^<<  "}},
        {{996, 20}, {"E>>>>", "   O ", "S  ^ ", ">>>^ ", "     ", "S    ", ">v   ", "^<   "}},
        arbre,
        {{8, 8}, {"E>>>>>>>>>v", "^         v", "^<<<<<<<<<<"}},
        {{89, 89}, {"S          ", ">>>>>>>>>>v", "^         v", "^         v", "^<<<<<<<<<<"}},
        // The extract found at the 13th character and further on: the first find decides.
        {{102, 101}, {"Ev", "v<", ">^"}},
        // Entries of two and three digits: the extract found at the 14th character.
        {{92, 99}, {"v", "N"}},
    };
    for (const Marches& m : dessins) {
        SCOPED_TRACE(::testing::Message() << "coin " << m.coin.colonne << ", " << m.coin.ligne);
        BancCalcul b;
        b.vue().HScroll1.Max = b.vue().VScroll1.Max = 1000;
        ÉtatPassage é;
        DessineMarches(b.v(), m, é.CellulesDessinées);
        é.CellulesDessinées += 40;  // as if drawn further away: the bound stops the walk late
        const MarcheAncienne attendue = MarcheDuTexte(b.v(), 1000, 1000, é.CellulesDessinées, true);
        b.état->NombreRadiateurs = attendue.numéro;
        b.état->CheminsRadiateurs.assign(static_cast<std::size_t>(attendue.numéro) + 1, "");
        b.v().CalculPossible = true;
        EXPECT_EQ(PhaseChemins(b.contexte, é), attendue.finie);
        EXPECT_EQ(b.Messages().size(), attendue.finie ? 0u : 1u);
        EXPECT_EQ(b.v().CalculPossible, attendue.finie);
        EXPECT_EQ(b.état->NuméroRéseau, static_cast<int>(attendue.chemins.size()) - 1);
        for (std::size_t k = 1; k < attendue.chemins.size(); ++k) EXPECT_EQ(b.état->CheminsRadiateurs.at(k), attendue.chemins[k]) << k;
        EXPECT_EQ(é.DébitMaxi, attendue.débitMaxi);
        EXPECT_EQ(é.DésignationMaxi, attendue.désignationMaxi);
        EXPECT_EQ(é.LongueurMaxi, attendue.longueurMaxi);
        EXPECT_EQ(é.RéseauPrécédent, attendue.réseauPrécédent);
        EXPECT_EQ(é.ExtraitChemin, attendue.extrait);
        EXPECT_EQ(é.CompteurPas, attendue.compteurPas);
        // The next phases find each finished path's cells, those of its text, without reading it.
        if (!attendue.finie) continue;
        const int lectures = é.Chemins.Lectures();
        for (int k = 1; k <= attendue.numéro; ++k)
            EXPECT_EQ(é.Chemins.De(b.état->CheminsRadiateurs, k), CellulesChemin(b.état->CheminsRadiateurs.at(static_cast<std::size_t>(k)))) << k;
        EXPECT_EQ(é.Chemins.Lectures(), lectures);
        EXPECT_EQ(lectures, attendue.numéro);
    }
    // Checked at every step, that tree would be refused.
    BancCalcul b;
    int cellules = 0;
    DessineMarches(b.v(), arbre, cellules);
    EXPECT_FALSE(MarcheDuTexte(b.v(), 1000, 1000, cellules, false).finie);
}
