#include "calculation/PertesSections.h"

#include "calculation/BancEquilibrage.h"
#include "calculation/DepartsChaleur.h"
#include "calculation/DepartsSections.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/LignesEquilibrage.h"
#include "calculation/PassageReseaux.h"
#include "calculation/TraceRadiateurs.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>

namespace {

// A results sheet of `lignes` rows, the given cells filled.
Grille Feuille(int lignes, const std::map<std::pair<int, int>, std::string>& cellules)
{
    Grille f;
    ConstruitFeuille(f, 0);
    f.SetRows(lignes);
    for (const auto& [lc, texte] : cellules) f.SetTextMatrix(lc.first, lc.second, texte);
    return f;
}

}  // namespace

TEST(PertesAller, LesColonnesDuDépart)
{
    const struct {
        const char* nom;
        ÉcoulementSection e;
        const char* longueur;
        const char* dzéta;
        std::map<int, std::string> attendu;
        double somme;
    } cas[] = {
        {"J × L + ζ × pd", {0.42, 1.25, 2.0}, "10.00", "1.5",
         {{17, "0.42"}, {18, "1.25"}, {19, "12.50"}, {20, "2.0"}, {22, "3.0"}, {24, "15.5"}}, 15.5},
        {"ζ vide", {0.42, 1.25, 2.0}, "10.00", "", {{22, ""}, {24, "12.5"}}, 12.5},
        {"débit nul", {0, 0, 0}, "10.00", "1.5", {{17, "0"}, {18, "0.00"}, {19, "0.00"}, {20, "0.0"}, {22, ""}, {24, ""}}, 0},
        {"arrondis des textes", {0.3, 1.234, 1.96}, "3.00", "3.5", {{18, "1.23"}, {19, "3.69"}, {20, "2.0"}, {22, "7.0"}, {24, "10.7"}}, 10.7},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille f = Feuille(4, {{{2, 5}, c.longueur}, {{2, 21}, c.dzéta}});
        SommesCircuit s;
        s.Aller = 1;
        ÉcritPertesAller(f, 2, c.e, s);
        for (const auto& [colonne, texte] : c.attendu) EXPECT_EQ(f.TextMatrix(2, colonne), texte) << colonne;
        EXPECT_DOUBLE_EQ(s.Aller, 1 + c.somme);
        EXPECT_TRUE(s.Sections);
    }
}

TEST(PertesAller, LaChaleurPerdueParLeDépart)
{
    const struct {
        const char* débit;
        const char* entrée;
        const char* sortie;
        const char* chaleur;
    } cas[] = {{"200", "70.000", "69.800", "47"}, {"200", "70.000", "70.000", ""}, {"1 200", "60.000", "59.500", "698"}};
    for (const auto& c : cas) {
        Grille f = Feuille(4, {{{2, 16}, c.débit}, {{2, 10}, c.entrée}, {{2, 11}, c.sortie}});
        SommesCircuit s;
        ÉcritPertesAller(f, 2, {}, s);
        EXPECT_EQ(f.TextMatrix(2, 14), c.chaleur) << c.débit;
    }
}

TEST(PertesRetour, LesColonnesDuRetour)
{
    const struct {
        const char* nom;
        ÉcoulementSection e;
        const char* aller;  // column 24
        const char* dzéta;  // column 30
        std::map<int, std::string> attendu;
    } cas[] = {
        {"pd 1.96, ζ 3.5, J × L 10.20", {0.61, 1.02, 1.96}, "15.5", "3.5",
         {{26, "0.61"}, {27, "1.02"}, {28, "10.20"}, {29, "2.0"}, {31, "7.0"}, {33, "17.2"}, {34, "32.7"}}},
        {"débit nul", {0, 0, 0}, "15.5", "3.5", {{26, "0.00"}, {28, "0.00"}, {31, ""}, {33, "0.0"}, {34, "15.5"}}},
        {"tout nul", {0, 0, 0}, "", "", {{33, "0.0"}, {34, "0.0"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille f = Feuille(4, {{{2, 5}, "10.00"}, {{2, 24}, c.aller}, {{2, 30}, c.dzéta}});
        SommesCircuit s;
        ÉcritPertesRetour(f, 2, c.e, s);
        for (const auto& [colonne, texte] : c.attendu) EXPECT_EQ(f.TextMatrix(2, colonne), texte) << colonne;
        EXPECT_DOUBLE_EQ(s.Retour, LitNombre(f.TextMatrix(2, 33)));
        EXPECT_DOUBLE_EQ(s.Circuit, LitNombre(f.TextMatrix(2, 34)));
    }
}

namespace {

// The two sides of a section row written the plain way: each cell in turn, each product and sum
// read back from the cells as the sheet shows them.
double Lu(const Grille& f, int l, int c) { return LitNombre(f.TexteVue(l, c)); }
std::string PositifOuVideSimple(double v, std::string_view m) { return v > 0 ? Format(v, m) : std::string(); }
void AllerUnÀUn(Grille& f, int l, const ÉcoulementSection& e, SommesCircuit& s)
{
    f.SetTextMatrix(l, 14, Format(1.163 * Lu(f, l, 16) * (Lu(f, l, 10) - Lu(f, l, 11)), "#####"));
    f.SetTextMatrix(l, 17, FormatGénéral(e.Vitesse));
    f.SetTextMatrix(l, 18, Format(e.PerteLinéaire, "##0.00"));
    f.SetTextMatrix(l, 19, Format(Lu(f, l, 18) * Lu(f, l, 5), "##0.00"));
    f.SetTextMatrix(l, 20, Format(e.PressionDynamique, "##0.0"));
    f.SetTextMatrix(l, 22, PositifOuVideSimple(Lu(f, l, 20) * Lu(f, l, 21), "##0.0"));
    f.SetTextMatrix(l, 24, PositifOuVideSimple(Lu(f, l, 19) + Lu(f, l, 22), "##0.0"));
    s.Aller += Lu(f, l, 24);
    s.Sections = true;
}
void RetourUnÀUn(Grille& f, int l, const ÉcoulementSection& e, SommesCircuit& s)
{
    f.SetTextMatrix(l, 26, Format(e.Vitesse, "###0.00"));
    f.SetTextMatrix(l, 27, Format(e.PerteLinéaire, "###0.00"));
    f.SetTextMatrix(l, 28, Format(Lu(f, l, 27) * Lu(f, l, 5), "###0.00"));
    f.SetTextMatrix(l, 29, Format(e.PressionDynamique, "###0.0"));
    f.SetTextMatrix(l, 31, PositifOuVideSimple(Lu(f, l, 29) * Lu(f, l, 30), "###0.0"));
    f.SetTextMatrix(l, 33, Format(Lu(f, l, 28) + Lu(f, l, 31), "###0.0"));
    s.Retour += Lu(f, l, 33);
    f.SetTextMatrix(l, 34, Format(Lu(f, l, 24) + Lu(f, l, 33), "###0.0"));
    s.Circuit += Lu(f, l, 34);
}

}  // namespace

// The two sides written against the plain way, on rows of every kind: not stored yet, stored
// alone, sharing their block with another row, already holding the very texts, holding others,
// with numbers that round, products not positive, texts that are no numbers; and a sheet too
// narrow for the columns written.
TEST(PertesAller, LesDeuxCôtésÉcritsCommeCelluleParCellule)
{
    const ÉcoulementSection écoulements[] = {{0.42, 1.25, 2.0}, {0, 0, 0}, {0.3, 1.234, 1.96}, {1.0 / 3, 2.005, 0.049999}, {-1, -2, -3}};
    const std::map<int, std::string> entrées[] = {
        {},
        {{5, "10.00"}, {21, "1.5"}, {16, "200"}, {10, "70.000"}, {11, "69.800"}, {30, "3.5"}},
        {{5, "3.00"}, {21, "3.5"}, {16, "1 200"}, {10, "60.000"}, {11, "59.500"}, {30, ""}},
        {{5, "abc"}, {21, "-2"}, {16, "x"}, {10, "1e3"}, {11, ""}, {30, "0.049"}},
        {{5, "7.5"}, {21, "0"}, {16, "150"}, {10, "55"}, {11, "56"}, {30, "12"}, {14, "vieux"}, {22, "9.9"}, {24, "1"}, {34, "2"}},
    };
    int cas = 0;
    for (const int colonnes : {60, 24}) {
        for (const ÉcoulementSection& e : écoulements) {
            for (const auto& entrée : entrées) {
                for (int sorte = 0; sorte < 4; ++sorte) {
                    SCOPED_TRACE("cas " + std::to_string(cas++) + ", sorte " + std::to_string(sorte) + ", colonnes " + std::to_string(colonnes));
                    Grille modèle;
                    modèle.SetCols(colonnes);
                    modèle.SetRows(6);
                    if (sorte > 0)
                        for (const auto& [c, t] : entrée) modèle.SetTextMatrix(2, c, t);
                    if (sorte == 2) modèle.PoseLigne(4, modèle.GardeLigne(2));  // row 4 shares row 2's block
                    if (sorte == 3) {
                        // The row already holds what the writes give.
                        Grille essai = modèle;
                        SommesCircuit rien;
                        AllerUnÀUn(essai, 2, e, rien);
                        RetourUnÀUn(essai, 2, e, rien);
                        modèle = essai;
                    }
                    Grille simple = modèle, rapide = modèle;
                    SommesCircuit s1{1, 2, 3, false}, s2{1, 2, 3, false};
                    AllerUnÀUn(simple, 2, e, s1);
                    ÉcritPertesAller(rapide, 2, e, s2);
                    simple.SetTextMatrix(2, 30, "2.5");
                    rapide.SetTextMatrix(2, 30, "2.5");
                    RetourUnÀUn(simple, 2, e, s1);
                    ÉcritPertesRetour(rapide, 2, e, s2);
                    EXPECT_EQ(s2.Aller, s1.Aller);
                    EXPECT_EQ(s2.Retour, s1.Retour);
                    EXPECT_EQ(s2.Circuit, s1.Circuit);
                    EXPECT_EQ(s2.Sections, s1.Sections);
                    EXPECT_EQ(rapide.Version(), simple.Version());
                    for (int l = 0; l < simple.Rows(); ++l)
                        for (int c = 0; c < simple.Cols(); ++c) ASSERT_EQ(rapide.TextMatrix(l, c), simple.TextMatrix(l, c)) << l << ", " << c;
                    EXPECT_EQ(rapide.BlocDeLaLigne(4) == rapide.BlocDeLaLigne(2), simple.BlocDeLaLigne(4) == simple.BlocDeLaLigne(2));
                }
            }
        }
    }
}

// One table of numbers' texts kept over many rows, as the phase keeps it, against the plain way on
// each row: values that come back, values that differ in their last bits or that a coarser number
// would take as one (and that round apart), one value under two masks, zeros of both signs, values
// that are no numbers, texts that are no numbers, on both widths of sheet.
TEST(PertesAller, LesTextesDesNombresGardésDUneLigneÀLAutreCommeCelluleParCellule)
{
    const double valeurs[] = {0, -0.0, 0.42, std::nextafter(0.42, 1.0), 1.25, 1.005, 1.00500001, 0.125, 0.12500001,
                              2.675, 2.67500001, 1.0 / 3, 0.049999, 0.05, 12.3456, -1, 1e9, 123456.789,
                              std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    const char* longueurs[] = {"2.00", "10.00", "3", "0.5", "1 200", "abc", "", "0.4", "7.25"};
    const char* coefficients[] = {"1.5", "0", "-2", "3.5", "", "0.049", "12", "x"};
    const char* températures[] = {"70.000", "69.800", "55", "1e3", "", "60.125"};
    const char* débits[] = {"200", "1 200", "x", "", "57", "0"};
    std::mt19937 aléa(20261218);
    const auto tire = [&aléa](const auto& liste) { return liste[aléa() % std::size(liste)]; };
    TextesNombres nombres;
    int cas = 0;
    for (const int colonnes : {60, 24}) {
        for (int i = 0; i < 4000; ++i) {
            SCOPED_TRACE("cas " + std::to_string(cas++) + ", colonnes " + std::to_string(colonnes));
            const ÉcoulementSection e{tire(valeurs), tire(valeurs), aléa() % 4 == 0 ? tire(valeurs) : 0};
            Grille modèle;
            modèle.SetCols(colonnes);
            modèle.SetRows(4);
            modèle.SetTextMatrix(2, 5, tire(longueurs));
            modèle.SetTextMatrix(2, 10, tire(températures));
            modèle.SetTextMatrix(2, 11, tire(températures));
            modèle.SetTextMatrix(2, 16, tire(débits));
            modèle.SetTextMatrix(2, 21, tire(coefficients));
            if (aléa() % 3 == 0) modèle.SetTextMatrix(2, 19, "vieux");
            Grille simple = modèle, rapide = modèle;
            SommesCircuit s1{1, 2, 3, false}, s2{1, 2, 3, false};
            AllerUnÀUn(simple, 2, e, s1);
            ÉcritPertesAller(rapide, 2, e, s2, &nombres);
            const std::string coefficient = tire(coefficients);
            simple.SetTextMatrix(2, 30, coefficient);
            rapide.SetTextMatrix(2, 30, coefficient);
            RetourUnÀUn(simple, 2, e, s1);
            ÉcritPertesRetour(rapide, 2, e, s2, &nombres);
            EXPECT_EQ(s2.Aller, s1.Aller);
            EXPECT_EQ(s2.Retour, s1.Retour);
            EXPECT_EQ(s2.Circuit, s1.Circuit);
            EXPECT_EQ(rapide.Version(), simple.Version());
            for (int c = 0; c < simple.Cols(); ++c) ASSERT_EQ(rapide.TextMatrix(2, c), simple.TextMatrix(2, c)) << c;
        }
    }
    EXPECT_GT(nombres.Nombre(), 100u) << "la table sert";
}

TEST(TotalCircuit, EnGrasEnDaPaEntiersSurLaDernièreLigne)
{
    Grille f = Feuille(8, {{{3, 35}, "493.8"}, {{5, 11}, "60.000"}, {{5, 12}, "49.62"}, {{5, 15}, "12"}, {{5, 35}, "x"}});
    SommesCircuit s{120.44, 80.5, 200.94, true};
    EXPECT_DOUBLE_EQ(ÉcritTotalCircuit(f, 5, s, 3), 50);
    const std::map<int, std::string> attendu = {{11, "60"}, {12, "50"}, {15, ""}, {24, "120"}, {33, "81"}, {34, "201"}, {35, "493.8"}};
    for (const auto& [colonne, texte] : attendu) EXPECT_EQ(f.TextMatrix(5, colonne), texte) << colonne;
    for (int colonne = 1; colonne < 40; ++colonne) {
        const bool gras = colonne == 11 || colonne == 12 || colonne == 24 || colonne >= 33;
        EXPECT_EQ(f.Style(5, colonne).gras, gras) << colonne;
    }
    EXPECT_DOUBLE_EQ(s.Aller + s.Retour + s.Circuit, 0);
    EXPECT_FALSE(s.Sections);
    // No radiator balanced yet: nothing from the title rows.
    ÉcritTotalCircuit(f, 6, s, 0);
    EXPECT_EQ(f.TextMatrix(6, 35), "");
}

TEST(LignesJonction, LeTubeQueLeCircuitEmprunte)
{
    VariablesCommunes v;
    const CelluleDessin té{10, 10};
    v.Dessin.PoseDessin(10, 10, Pièce::DeuxTubesVerticauxPiquagesDroit);
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    d.PoseEnregistrement(10, 10, EnregistrementCellule());
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        EcritChamp(d, 10, 10, TempératureEntréeRetourTube(k), "5" + n + ".000");
        EcritChamp(d, 10, 10, TempératureSortieRetourTube(k), "4" + n + ".500");
        EcritChamp(d, 10, 10, PerteChaleurRetourTube(k), "1" + n);
        EcritChamp(d, 10, 10, DébitRetourTube(k), n + "00");
        EcritChamp(d, 10, 10, DzétaRetourTube(k), n + ".5");
    }
    EcritChamp(d, 10, 10, DzétaTube(3), "1;0;2.5;1");
    const struct {
        const char* nom;
        CelluleDessin suivante;
        std::optional<CelluleDessin> précédente;
        int tube;  // 0: the row keeps its columns
        bool réglage;
    } cas[] = {
        {"la suivante en dessous", {10, 11}, {{11, 10}}, 3, true},
        {"la suivante au-dessus", {10, 9}, std::nullopt, 1, false},
        {"sur deux lignes : vers la précédente", té, {{11, 10}}, 2, false},
        {"sur deux lignes, précédente lointaine", té, {{12, 10}}, 0, false},
        {"ni voisine ni elle-même", {12, 12}, {{11, 10}}, 0, false},
        {"en diagonale", {11, 11}, {{11, 10}}, 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille f = Feuille(4, {{{2, 12}, "x"}, {{2, 13}, "x"}, {{2, 15}, "x"}, {{2, 25}, "x"}, {{2, 30}, "x"},
                               {{2, 36}, "x"}, {{2, 41}, "x"}});
        LigneJonction(f, d, 2, té, c.suivante, c.précédente);
        const std::string n = std::to_string(c.tube);
        const std::map<int, std::string> attendu =
            c.tube == 0 ? std::map<int, std::string>{{12, "x"}, {13, "x"}, {15, "x"}, {25, "x"}, {30, "x"}, {36, "x"}, {41, "x"}}
                        : std::map<int, std::string>{{12, "5" + n + ".000"}, {13, "4" + n + ".500"}, {15, "1" + n},
                                                     {25, n + "00"}, {30, n + ".5"},
                                                     {36, c.réglage ? "Réglage" : ""}, {41, c.réglage ? n : "x"}};
        for (const auto& [colonne, texte] : attendu) EXPECT_EQ(f.TextMatrix(2, colonne), texte) << colonne;
    }
}

namespace {

// The pass on a small drawing: the tracing, the supply phases, then the return values a return
// phase would leave, then this phase.
struct Pertes : ::testing::Test {
    BancÉquilibrage b;
    SchémaDessiné s;
    ÉtatPassage é;
    GrilleDonnéesCellule& d() { return b.v().DonnéesCellule; }
    Grille& F() { return b.état->FeuilleRésultats; }
    void Champ(CelluleDessin c, int n, const std::string& texte) { EcritChamp(d(), c.colonne, c.ligne, n, texte); }

    // Circuits 0 to n − 1 (`circuit(cellules, ligne, i)` fills circuit i's rows around `ligne`) laid
    // three rows apart on one sheet: each row and its total, columns 6 to 41, as circuit i alone on
    // a sheet of its own gives them (`nom(i)` says which failed).
    template <class Circuit, class Nom>
    void CommeChaqueCircuitSeul(std::size_t n, const Circuit& circuit, const Nom& nom)
    {
        std::map<std::pair<int, int>, std::string> toutes;
        for (std::size_t i = 0; i < n; ++i) circuit(toutes, 3 + 3 * static_cast<int>(i), i);
        F() = Feuille(3 + 3 * static_cast<int>(n) + 2, toutes);
        ASSERT_TRUE(PhasePertesCharge(b.contexte, é));
        const Grille ensemble = F();
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(nom(i));
            std::map<std::pair<int, int>, std::string> seule;
            circuit(seule, 3, i);
            F() = Feuille(7, seule);
            ASSERT_TRUE(PhasePertesCharge(b.contexte, é));
            const int ligne = 3 + 3 * static_cast<int>(i);
            for (int colonne = 6; colonne <= 41; ++colonne) {
                EXPECT_EQ(ensemble.TextMatrix(ligne, colonne), F().TextMatrix(3, colonne)) << colonne;
                EXPECT_EQ(ensemble.TextMatrix(ligne + 1, colonne), F().TextMatrix(4, colonne)) << "total, " << colonne;
            }
        }
    }

    void Prépare(const std::vector<std::string_view>& dessin)
    {
        ASSERT_TRUE(b.Dessine(dessin, s));
        ASSERT_TRUE(b.ChargeFluide());
        b.Radiateurs({BancÉquilibrage::Modèle("600", "2.5")});
        for (const CelluleDessin r : s.Radiateurs) {
            Champ(r, RadiateurChoisi, "Essai £ Panneau £ 10 - 600");
            Champ(r, DébitRéelRadiateur, "57");
            Champ(r, RobinetChoisi, "00");
            Champ(r, RaccordChoisi, "00");
        }
        const std::string branche = b.Branche(57);
        b.Robinets({{branche, {"0.9"}}});
        b.Raccords({{branche, {"1.5"}}});
        b.v().SaisiesValides = b.v().CalculPossible = true;
        b.v().RésultatsEffacés = false;
        LectureRadiateurs(b.contexte);
        ASSERT_TRUE(b.v().CalculPossible);
        PhasesPassage phases;
        phases.DépartsChaleur = PhaseDépartsChaleur;
        phases.DépartsSections = PhaseDépartsSections;
        LectureRéseauxRadiateurs(b.contexte, phases);
        ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    }
    // The return values of tube k of a cell as the return phase leaves them.
    void Retour(CelluleDessin c, int k, const std::string& débit, const std::string& entrée, const std::string& sortie)
    {
        Champ(c, DébitRetourTube(k), débit);
        Champ(c, TempératureEntréeRetourTube(k), entrée);
        Champ(c, TempératureSortieRetourTube(k), sortie);
        Champ(c, PerteChaleurRetourTube(k), "3");
        Champ(c, DzétaRetourTube(k), "1.5");
    }
    // The rows of each cell of `cellules` laid again on the later paths as one block with its first
    // row, as the supply lays a section coming back with its cell's record unchanged (their texts
    // are the same).
    void Partage(const std::vector<CelluleDessin>& cellules)
    {
        Grille& f = F();
        for (const CelluleDessin c : cellules) {
            const int l1 = LigneDe(c);
            for (int l = LigneDe(c, l1); l != 0; l = LigneDe(c, l, false)) {
                for (int colonne = 0; colonne < f.Cols(); ++colonne) ASSERT_EQ(f.TexteVue(l, colonne), f.TexteVue(l1, colonne));
                ASSERT_TRUE(f.RemoveItem(l));
                ASSERT_TRUE(f.AddItem("", l));
                f.PoseLigne(l, f.GardeLigne(l1));
            }
        }
    }
    // A tee's three tubes, 100, 200 and 300 kg/h back at 51, 52 and 53 °C.
    void RetoursTé(CelluleDessin té)
    {
        Retour(té, 1, "100", "51.000", "50.000");
        Retour(té, 2, "200", "52.000", "50.000");
        Retour(té, 3, "300", "53.000", "50.000");
    }
    // The pipes and elbows of the drawing (above the tees, on every path).
    std::vector<CelluleDessin> Tronc() const
    {
        std::vector<CelluleDessin> tronc;
        for (const auto& [c, symbole] : s.Cellules)
            if (symbole == '|' || symbole == 'r' || symbole == '7') tronc.push_back(c);
        return tronc;
    }
    int LigneDe(CelluleDessin c, int après = 0, bool attendue = true)
    {
        const std::string ref = RéférenceCellule(c.colonne, c.ligne);
        for (int l = après + 1; l < F().Rows(); ++l)
            if (F().TextMatrix(l, 1) == ref) return l;
        if (attendue) ADD_FAILURE() << ref;
        return 0;
    }
};

}  // namespace

TEST_F(Pertes, UnCircuitRadiateurTubeCoudeOrigine)
{
    Prépare({"r-D", "O  "});
    const CelluleDessin rad = s.Cellule('D'), tube = s.Cellule('-'), coude = s.Cellule('r');
    Champ(rad, DzétaRetourTube(2), "2.0");  // "RadiateurDroit": its coefficient in tube 2
    Retour(tube, 1, "57", "50.000", "49.900");
    Retour(coude, 1, "57", "49.900", "49.800");
    Champ(tube, DzétaTube(1), "0;0;0;1");
    const int lr = LigneDe(rad), lt = LigneDe(tube), lc = LigneDe(coude), lo = LigneDe(s.Origine);
    ASSERT_EQ(lt, lr + 1);
    F().SetTextMatrix(lr, 25, "57");
    F().SetTextMatrix(lc, 41, "x");
    b.fenêtres.feuilleVisible = true;
    b.fenêtres.journal.clear();

    ASSERT_TRUE(PhasePertesCharge(b.contexte, é));
    EXPECT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    const Grille& f = F();
    // The radiator row: balanced, its coefficient, one progress step.
    EXPECT_EQ(f.TextMatrix(lr, 30), "2.0");
    EXPECT_FALSE(f.TextMatrix(lr, 35).empty());
    EXPECT_FALSE(f.TextMatrix(lr, 36).empty());
    EXPECT_EQ(b.état->LigneRadiateurFeuille, lr);
    EXPECT_EQ(b.fenêtres.Feuille().légende, "Equilibrage radiateur : 1");
    EXPECT_EQ(b.fenêtres.Feuille().cases, 1);
    EXPECT_TRUE(b.fenêtres.AAppelé("BandeauEfface"));
    // The pipe: its return values, its balancing valve.
    EXPECT_EQ(f.TextMatrix(lt, 12), "50.000");
    EXPECT_EQ(f.TextMatrix(lt, 13), "49.900");
    EXPECT_EQ(f.TextMatrix(lt, 25), "57");
    EXPECT_EQ(f.TextMatrix(lt, 30), "1.5");
    EXPECT_EQ(f.TextMatrix(lt, 36), "Réglage");
    EXPECT_EQ(f.TextMatrix(lt, 41), "1");
    EXPECT_EQ(f.TextMatrix(lc, 36), "");
    EXPECT_EQ(f.TextMatrix(lc, 41), "x");
    // Every section: roughness in 6, both sides computed, the sums of the rows.
    double aller = 0, retour = 0, circuit = 0;
    for (const int l : {lr, lt, lc}) {
        EXPECT_EQ(f.TextMatrix(l, 6), f.TextMatrix(l, 23)) << l;
        EXPECT_FALSE(f.TextMatrix(l, 17).empty()) << l;
        EXPECT_GT(LitNombre(f.TextMatrix(l, 24)), 0) << l;
        EXPECT_GT(LitNombre(f.TextMatrix(l, 33)), 0) << l;
        aller += LitNombre(f.TextMatrix(l, 24));
        retour += LitNombre(f.TextMatrix(l, 33));
        circuit += LitNombre(f.TextMatrix(l, 34));
    }
    // The origin's row: the return temperature arriving there, the totals in bold.
    EXPECT_EQ(f.TextMatrix(lo, 12), "50");
    EXPECT_EQ(f.TextMatrix(lo, 11), "60");
    EXPECT_EQ(f.TextMatrix(lo, 24), Format(aller, "####"));
    EXPECT_EQ(f.TextMatrix(lo, 33), Format(retour, "####"));
    EXPECT_EQ(f.TextMatrix(lo, 34), Format(circuit, "####"));
    EXPECT_EQ(f.TextMatrix(lo, 35), f.TextMatrix(lr, 35));
    EXPECT_TRUE(f.Style(lo, 34).gras);
    EXPECT_DOUBLE_EQ(b.v().TempératureRetourRéseau, 50);
    EXPECT_EQ(é.LigneBilan, 19);
    EXPECT_EQ(é.ColonneBilan, 2);
}

TEST_F(Pertes, UnTéSurDeuxLignesEtDeuxCircuits)
{
    // A tee fed from its right and from below; the circuits of both radiators pass through it.
    Prépare({"r7 ", "||  ", "|>D", "|B ", "O  "});
    const CelluleDessin té = s.Cellule('>');
    for (int k = 1; k <= 3; ++k) Retour(té, k, std::to_string(100 * k), "5" + std::to_string(k) + ".000", "50.000");
    Champ(té, DzétaTube(2), "0;0;0;1");
    b.fenêtres.feuilleVisible = true;
    ASSERT_TRUE(PhasePertesCharge(b.contexte, é));
    EXPECT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    const Grille& f = F();
    // Circuit 1 (from the right): the tee's branch row faces the radiator, its main row the pipe above.
    const int l1 = LigneDe(té);
    ASSERT_EQ(LigneDe(té, l1), l1 + 1);
    EXPECT_EQ(f.TextMatrix(l1, 25), "200");
    EXPECT_EQ(f.TextMatrix(l1, 36), "Réglage");
    EXPECT_EQ(f.TextMatrix(l1, 41), "2");
    EXPECT_EQ(f.TextMatrix(l1 + 1, 25), "100");
    EXPECT_EQ(f.TextMatrix(l1 + 1, 36), "");
    // Circuit 2 (from below).
    const int l2 = LigneDe(té, l1 + 1);
    EXPECT_EQ(f.TextMatrix(l2, 25), "300");
    EXPECT_EQ(f.TextMatrix(l2 + 1, 25), "100");
    EXPECT_EQ(b.fenêtres.Feuille().légende, "Equilibrage radiateur : 2");
    // Each circuit totalled on its own origin row.
    const int o1 = LigneDe(s.Origine), o2 = LigneDe(s.Origine, o1);
    for (const auto& [début, fin] : {std::pair{2, o1}, std::pair{o1 + 1, o2}}) {
        double circuit = 0;
        for (int l = début; l < fin; ++l) circuit += LitNombre(f.TextMatrix(l, 34));
        EXPECT_EQ(f.TextMatrix(fin, 34), Format(circuit, "####")) << fin;
        EXPECT_TRUE(f.Style(fin, 24).gras);
    }
}

TEST_F(Pertes, UnCircuitSansPerteAuDépartEstTotaliséSeul)
{
    ASSERT_TRUE(b.ChargeFluide());
    b.v().Dessin.PoseDessin(5, 5, Pièce::TubesVerticaux);
    b.v().Dessin.PoseDessin(5, 6, Pièce::DeuxTubesVerticauxOrigine);
    d().PoseEnregistrement(5, 5, EnregistrementCellule());
    Retour({5, 5}, 1, "100", "50.000", "49.900");
    std::map<std::pair<int, int>, std::string> cellules;
    for (const auto& [ligne, débit] : {std::pair{3, "0"}, std::pair{7, "100"}}) {
        cellules[{ligne - 1, 1}] = "Local";
        cellules[{ligne, 1}] = "C5:L5";
        cellules[{ligne, 3}] = "Acier noir";
        cellules[{ligne, 4}] = "15x21";
        cellules[{ligne, 5}] = "2.00";
        cellules[{ligne, 16}] = débit;
        cellules[{ligne + 1, 1}] = "C5:L6";
    }
    F() = Feuille(11, cellules);
    ASSERT_TRUE(PhasePertesCharge(b.contexte, é));
    const Grille& f = F();
    EXPECT_EQ(f.TextMatrix(3, 24), "");
    EXPECT_EQ(f.TextMatrix(4, 24), "") << "rien au départ";
    EXPECT_EQ(f.TextMatrix(4, 33), Format(LitNombre(f.TextMatrix(3, 33)), "####"));
    EXPECT_TRUE(f.Style(4, 33).gras) << "totalisé quand même";
    EXPECT_EQ(f.TextMatrix(8, 33), f.TextMatrix(4, 33)) << "le circuit suivant ne reçoit pas les sommes du premier";
    EXPECT_EQ(f.TextMatrix(8, 34), Format(LitNombre(f.TextMatrix(7, 34)), "####"));
}

TEST_F(Pertes, UnTubeIntrouvableArrêteLeCalculSurSaCellule)
{
    ASSERT_TRUE(b.ChargeFluide());
    b.v().Dessin.PoseDessin(5, 5, Pièce::TubesVerticaux);
    b.v().Dessin.PoseDessin(5, 6, Pièce::DeuxTubesVerticauxOrigine);
    const struct {
        const char* matière;
        const char* désignation;
        const char* motif;
    } cas[] = {{"Bronze", "15x21", "La série de tubes « Bronze » n'est pas dans la liste des séries."},
               {"Acier noir", "99x99", "Le diamètre « 99x99 » n'existe pas dans la série « Acier noir »."}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.matière);
        b.ports.dialogues.messages.clear();
        b.v().CalculPossible = true;
        F() = Feuille(6, {{{3, 1}, "C5:L5"}, {{3, 3}, c.matière}, {{3, 4}, c.désignation}, {{3, 16}, "100"}, {{4, 1}, "C5:L6"}});
        EXPECT_FALSE(PhasePertesCharge(b.contexte, é));
        ASSERT_EQ(b.Messages().size(), 1u);
        EXPECT_EQ(b.Messages()[0].texte, "Erreur de saisie constatée sur cette cellule, C5; L5\r\n" + std::string(c.motif));
        EXPECT_FALSE(b.v().CalculPossible);
    }
}

TEST_F(Pertes, UnRadiateurIndéterminéArrêteLePassage)
{
    Prépare({"r-D", "O  "});
    Champ(s.Cellule('D'), RadiateurChoisi, " ");
    b.v().CalculPossible = true;
    PhasesPassage phases;
    phases.PertesCharge = PhasePertesCharge;
    b.fenêtres.journal.clear();
    LectureRéseauxRadiateurs(b.contexte, phases);
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.Messages()[0].texte, "Un émetteur n'est pas, ou bien, est mal déterminé.");
    EXPECT_FALSE(b.v().CalculPossible);
    EXPECT_FALSE(b.fenêtres.AAppelé("BoutonFeuille5=oui")) << "pas de fin complète";
    EXPECT_TRUE(b.état->FeuilleRésultats.TextMatrix(LigneDe(s.Origine), 34).empty());
}

TEST_F(Pertes, UneCelluleRevenueSurPlusieursCircuitsDonneCeQuElleDonneraitSeule)
{
    // One pipe cell on circuit after circuit, each row differing from the first in one column the
    // phase reads (or in none): every row must give what it gives on a sheet of its own.
    ASSERT_TRUE(b.ChargeFluide());
    b.v().Dessin.PoseDessin(5, 5, Pièce::TubesVerticaux);
    b.v().Dessin.PoseDessin(5, 6, Pièce::DeuxTubesVerticauxOrigine);
    d().PoseEnregistrement(5, 5, EnregistrementCellule());
    Retour({5, 5}, 1, "100", "50.000", "49.900");
    Champ({5, 5}, DzétaTube(1), "0;0;0;1");
    const std::map<int, std::string> base = {{3, "Acier noir"}, {4, "15x21"}, {5, "2.00"}, {10, "70.000"},
                                             {11, "69.800"}, {16, "100"}, {21, "1.5"}, {23, "0.045"}};
    const struct {
        const char* nom;
        int colonne;
        const char* texte;
    } cas[] = {{"la même", 0, ""},          {"longueur", 5, "3.00"},     {"entrée", 10, "71.000"},
               {"sortie", 11, "69.500"},    {"débit", 16, "150"},        {"ζ", 21, "2.5"},
               {"diamètre", 4, "20x27"},    {"la même encore", 0, ""}};
    const auto circuit = [&](std::map<std::pair<int, int>, std::string>& cellules, int ligne, std::size_t i) {
        cellules[{ligne - 1, 1}] = "Local";
        cellules[{ligne, 1}] = "C5:L5";
        for (const auto& [c, t] : base) cellules[{ligne, c}] = t;
        if (cas[i].colonne != 0) cellules[{ligne, cas[i].colonne}] = cas[i].texte;
        cellules[{ligne + 1, 1}] = "C5:L6";
    };
    CommeChaqueCircuitSeul(std::size(cas), circuit, [&](std::size_t i) { return cas[i].nom; });
}

TEST_F(Pertes, DesCellulesQuiPartagentLeurRugositéDonnentCeQuEllesDonneraientSeules)
{
    // Pipe cells side by side, each on a circuit of its own, the same series, size and flow but
    // for one of them: the flow found for one may serve another only when their roughness, series,
    // size and flow are the same. Each row must give what it gives on a sheet of its own.
    ASSERT_TRUE(b.ChargeFluide());
    b.v().Dessin.PoseDessin(5, 6, Pièce::DeuxTubesVerticauxOrigine);
    const struct {
        const char* nom;
        const char* catégorie;
        const char* aspect;
        const char* débit;
        const char* désignation;
    } cas[] = {
        {"acier noir neuf", "01", "00", "300", "15x21"},    {"la même rugosité", "01", "00", "300", "15x21"},
        {"galvanisé", "00", "00", "300", "15x21"},          {"acier noir usagé", "01", "01", "300", "15x21"},
        {"lisse", "02", "00", "300", "15x21"},              {"lisse d'une autre catégorie", "03", "00", "300", "15x21"},
        {"sans catégorie", "", "00", "300", "15x21"},       {"acier noir, autre débit", "01", "00", "150", "15x21"},
        {"acier noir, autre diamètre", "01", "00", "300", "20x27"}, {"acier noir très usagé", "01", "02", "300", "15x21"},
        {"galvanisé encore", "00", "00", "300", "15x21"},   {"acier noir, débit nul", "01", "00", "0", "15x21"},
    };
    const auto cellule = [](std::size_t i) { return CelluleDessin{6 + static_cast<int>(i), 5}; };
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const CelluleDessin c = cellule(i);
        b.v().Dessin.PoseDessin(c.colonne, c.ligne, Pièce::TubesVerticaux);
        d().PoseEnregistrement(c.colonne, c.ligne, EnregistrementCellule());
        Champ(c, CatégorieTube, cas[i].catégorie);
        Champ(c, AspectTube, cas[i].aspect);
        Retour(c, 1, cas[i].débit, "50.000", "49.900");
    }
    const auto circuit = [&](std::map<std::pair<int, int>, std::string>& cellules, int ligne, std::size_t i) {
        cellules[{ligne - 1, 1}] = "Local";
        cellules[{ligne, 1}] = RéférenceCellule(cellule(i).colonne, cellule(i).ligne);
        for (const auto& [colonne, texte] : std::map<int, std::string>{{3, "Acier noir"}, {4, cas[i].désignation},
                                                                       {5, "2.00"}, {10, "70.000"}, {11, "69.800"},
                                                                       {16, cas[i].débit}, {21, "1.5"}})
            cellules[{ligne, colonne}] = texte;
        cellules[{ligne + 1, 1}] = "C5:L6";
    };
    CommeChaqueCircuitSeul(std::size(cas), circuit, [&](std::size_t i) { return cas[i].nom; });
}

namespace {

// Every stored row of the sheet given a block of its own (a write and its undoing copy a shared
// row): the sheet as rows laid cell by cell would hold it.
void SansPartage(Grille& f)
{
    for (int l = 0; l < f.Rows(); ++l) {
        if (!f.LigneÉcrite(l)) continue;
        const std::string texte = f.TextMatrix(l, 1);
        f.SetTextMatrix(l, 1, texte + "·");
        f.SetTextMatrix(l, 1, texte);
    }
}

// The first cell whose text differs between the two sheets ("" when none).
std::string PremièreDifférence(const Grille& a, const Grille& b)
{
    if (a.Rows() != b.Rows() || a.Cols() != b.Cols()) return "tailles";
    for (int l = 0; l < a.Rows(); ++l)
        for (int c = 0; c < a.Cols(); ++c)
            if (a.TexteVue(l, c) != b.TexteVue(l, c))
                return "ligne " + std::to_string(l) + ", colonne " + std::to_string(c) + " : « " + a.TextMatrix(l, c) +
                       " » / « " + b.TextMatrix(l, c) + " »";
    return "";
}

}  // namespace

TEST_F(Pertes, LesLignesDUneSectionRevenueGardentUnMêmeBlocEtLisentCommeÉcritesUneÀUne)
{
    // Two radiators whose paths meet at the tee: the pipes and elbows above it are on both, laid
    // twice by the supply as one shared row; the tee's rows differ from one path to the other.
    Prépare({"r7 ", "||  ", "|>D", "|B ", "O  "});
    const CelluleDessin té = s.Cellule('>');
    RetoursTé(té);
    const std::vector<CelluleDessin> tronc = Tronc();
    ASSERT_EQ(tronc.size(), 6u);
    Partage(tronc);
    for (const CelluleDessin c : tronc) Retour(c, 1, "400", "50.000", "49.900");
    const Grille avant = F();
    for (const CelluleDessin c : tronc) {
        const int l1 = LigneDe(c), l2 = LigneDe(c, l1);
        ASSERT_EQ(avant.BlocDeLaLigne(l1), avant.BlocDeLaLigne(l2)) << "laissées partagées " << l1 << " " << l2;
    }
    // What the rows read when each is written on its own, then from the same cells' records.
    const GrilleDonnéesCellule données = d();
    F() = avant;
    SansPartage(F());
    ASSERT_TRUE(PhasePertesCharge(b.contexte, é));
    const Grille uneÀUne = F();

    F() = avant;
    d() = données;
    ASSERT_TRUE(PhasePertesCharge(b.contexte, é));
    EXPECT_EQ(PremièreDifférence(F(), uneÀUne), "");
    for (const CelluleDessin c : tronc) {
        const int l1 = LigneDe(c), l2 = LigneDe(c, l1);
        EXPECT_FALSE(F().TextMatrix(l2, 34).empty()) << l2;
        EXPECT_EQ(F().BlocDeLaLigne(l1), F().BlocDeLaLigne(l2)) << "la section du tronc " << l1 << " " << l2;
    }
    const int t1 = LigneDe(té), t2 = LigneDe(té, t1 + 1);
    EXPECT_NE(F().TextMatrix(t1, 25), F().TextMatrix(t2, 25));
    EXPECT_NE(F().BlocDeLaLigne(t1), F().BlocDeLaLigne(t2));
    // The sheet before the phase never sees its writes.
    EXPECT_TRUE(avant.TextMatrix(LigneDe(tronc[0]), 34).empty());
}

TEST_F(Pertes, UnArrêtAprèsUneSectionRevenueLaisseLesLignesCommeÉcritesUneÀUne)
{
    // Three radiators up one riser: the trunk's rows come back on each circuit, and the third
    // radiator cannot be balanced: the phase stops on its row, after the trunk's rows of the first
    // two circuits, whatever they share.
    Prépare({"r7 ", "|>D", "|>D", "|B ", "O  "});
    for (const CelluleDessin té : {s.Cellule('>', 0), s.Cellule('>', 1)}) RetoursTé(té);
    const std::vector<CelluleDessin> tronc = Tronc();
    ASSERT_EQ(tronc.size(), 5u);
    Partage(tronc);
    for (const CelluleDessin c : tronc) Retour(c, 1, "400", "50.000", "49.900");
    Champ(s.Cellule('B'), RadiateurChoisi, " ");
    const Grille avant = F();
    const GrilleDonnéesCellule données = d();
    F() = avant;
    SansPartage(F());
    b.v().CalculPossible = true;
    ASSERT_FALSE(PhasePertesCharge(b.contexte, é));
    const Grille uneÀUne = F();
    F() = avant;
    d() = données;
    b.v().CalculPossible = true;
    b.ports.dialogues.messages.clear();
    ASSERT_FALSE(PhasePertesCharge(b.contexte, é));
    EXPECT_EQ(PremièreDifférence(F(), uneÀUne), "");
    EXPECT_FALSE(b.v().CalculPossible);
    // The trunk's rows of the first two circuits were written, and share one block each.
    for (const CelluleDessin c : tronc) {
        const int l1 = LigneDe(c), l2 = LigneDe(c, l1);
        EXPECT_FALSE(F().TextMatrix(l2, 34).empty()) << l2;
        EXPECT_EQ(F().BlocDeLaLigne(l1), F().BlocDeLaLigne(l2)) << l1 << " " << l2;
    }
}
