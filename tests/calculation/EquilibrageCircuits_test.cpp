#include "calculation/EquilibrageCircuits.h"
#include "calculation/EquilibrageVanne.h"

#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "socle/ChampsFichier.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A results sheet written circuit by circuit as the pressure-loss phase leaves it: the radiator's
// row, its sections, the origin's row closing it (no return flow, the valve's loss copied), an
// empty row.
struct Feuille {
    Grille f;
    int ligne = 2;
    Feuille()
    {
        f.SetCols(60);
        f.SetRows(2);
    }
    struct Section {
        std::string cellule, débit, perte, robinet, raccord, tube;
    };
    // Returns the circuit's first row.
    int Circuit(const std::vector<Section>& sections)
    {
        const int début = ligne;
        f.SetRows(ligne + static_cast<int>(sections.size()) + 2);
        for (const Section& s : sections) {
            f.SetTextMatrix(ligne, 1, s.cellule);
            f.SetTextMatrix(ligne, 25, s.débit);
            f.SetTextMatrix(ligne, 34, s.perte);
            f.SetTextMatrix(ligne, 35, s.robinet);
            f.SetTextMatrix(ligne, 36, s.raccord);
            f.SetTextMatrix(ligne, 41, s.tube);
            ++ligne;
        }
        f.SetTextMatrix(ligne, 1, "C97:L93");
        f.SetTextMatrix(ligne, 35, sections.front().robinet);
        ligne += 2;
        return début;
    }
    std::string operator()(int l, int c) const { return f.TextMatrix(l, c); }
};

}  // namespace

TEST(EquilibrageVanne, UneVanneRègleLaDifférenceAvecLeCircuitLePlusChargé)
{
    Feuille s;
    s.Circuit({{"C10:L10", "100", "300", "", "", ""}});
    const int vanne = s.Circuit({{"C20:L10", "80", "100", "30", "50", ""}, {"C21:L10", "150", "0", "", "Réglage", "2"}});
    double plusGrand = 0;
    EquilibrageVanne(s.f, plusGrand);
    EXPECT_EQ(plusGrand, 300);
    EXPECT_EQ(s(vanne, 40), "180.0");
    EXPECT_EQ(s(vanne + 1, 36), "120.0");
    EXPECT_EQ(s(vanne + 1, 39), "1.4") << "15 / √120";
}

TEST(EquilibrageVanne, TroisCircuitsTriésEtLeurVannes)
{
    Feuille s;
    const int a = s.Circuit({{"C10:L10", "100", "250", "", "", ""}, {"C11:L10", "120", "50", "", "Réglage", "1"}});
    const int b = s.Circuit({{"C20:L10", "100", "130", "", "", ""}, {"C21:L10", "150", "50", "", "Réglage", "1"}});
    const int c = s.Circuit({{"C30:L10", "100", "200", "", "", ""}, {"C31:L10", "90", "50", "", "Réglage", "3"}});
    double plusGrand = 0;
    EquilibrageVanne(s.f, plusGrand);
    EXPECT_EQ(s(2, 42), "300.0");
    EXPECT_EQ(s(3, 42), "250.0");
    EXPECT_EQ(s(4, 42), "180.0");
    EXPECT_EQ(s(2, 43), std::to_string(a));
    EXPECT_EQ(s(3, 43), std::to_string(c));
    EXPECT_EQ(s(4, 43), std::to_string(b));
    EXPECT_EQ(s(a + 1, 36), "0.0");
    EXPECT_EQ(s(a + 1, 39), "KVS") << "la vanne du circuit indice reste ouverte";
    EXPECT_EQ(s(c + 1, 36), "50.0");
    EXPECT_EQ(s(c + 1, 39), Format(0.1 * 90 / std::sqrt(50.0), "0.0"));
    EXPECT_EQ(s(b + 1, 36), "120.0");
    EXPECT_EQ(s(b + 1, 39), "1.4");
}

TEST(EquilibrageVanne, DesTotauxÉgauxNeSontJamaisÉchangés)
{
    // The exchange sort moves a circuit only for a strictly larger total: the heaviest comes
    // first by taking the first circuit's place, the circuits of equal totals keep their places.
    Feuille s;
    const int a = s.Circuit({{"C10:L10", "100", "150", "", "", ""}, {"C11:L10", "100", "50", "", "", ""}});
    const int b = s.Circuit({{"C20:L10", "100", "200", "", "", ""}});
    const int c = s.Circuit({{"C30:L10", "100", "300", "", "", ""}});
    const int d = s.Circuit({{"C40:L10", "100", "120", "", "", ""}, {"C41:L10", "100", "80", "", "", ""}});
    double plusGrand = 0;
    EquilibrageVanne(s.f, plusGrand);
    const std::vector<std::pair<std::string, int>> attendu = {{"300.0", c}, {"200.0", b}, {"200.0", a}, {"200.0", d}};
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_EQ(s(2 + static_cast<int>(i), 42), attendu[i].first) << i;
        EXPECT_EQ(s(2 + static_cast<int>(i), 43), std::to_string(attendu[i].second)) << i;
    }
}

// Many circuits of a few totals: the order the exchange sort leaves among equal totals (not the
// order of the sheet) is kept, whatever moves the totals with their rows.
TEST(EquilibrageVanne, BeaucoupDeTotauxÉgauxSontTriésCommeParLÉchange)
{
    std::mt19937 hasard(58);
    for (int essai = 0; essai < 20; ++essai) {
        Feuille s;
        std::vector<std::pair<double, int>> attendu;  // total, first row
        const int circuits = 5 + static_cast<int>(hasard() % 60);
        for (int k = 0; k < circuits; ++k) {
            const double perte = 10.0 * static_cast<double>(1 + hasard() % 4);
            std::string cellule = "C";
            cellule += std::to_string(10 + k);
            cellule += ":L10";
            attendu.emplace_back(perte, s.Circuit({{cellule, "100", Format(perte, "0"), "", "", ""}}));
        }
        for (std::size_t i = 0; i + 1 < attendu.size(); ++i)
            for (std::size_t j = i + 1; j < attendu.size(); ++j)
                if (attendu[i].first < attendu[j].first) std::swap(attendu[i], attendu[j]);
        double plusGrand = 0;
        EquilibrageVanne(s.f, plusGrand);
        for (std::size_t i = 0; i < attendu.size(); ++i) {
            ASSERT_EQ(s(2 + static_cast<int>(i), 42), Format(attendu[i].first, "0.0")) << essai << ", " << i;
            ASSERT_EQ(s(2 + static_cast<int>(i), 43), std::to_string(attendu[i].second)) << essai << ", " << i;
        }
    }
}

TEST(EquilibrageVanne, UneVanneCommuneÀDeuxCircuitsEstCopiée)
{
    // The same valve (cell C40:L10, tube 1) on both circuits; the first row of it in the sheet
    // belongs to the circuit with the larger total, set first.
    Feuille s;
    s.Circuit({{"C10:L10", "100", "300", "", "", ""}});
    const int grand = s.Circuit({{"C20:L10", "100", "200", "", "", ""}, {"C40:L10", "200", "50", "", "Réglage", "1"}});
    const int petit = s.Circuit({{"C30:L10", "100", "100", "", "", ""}, {"C40:L10", "200", "50", "", "Réglage", "1"}});
    double plusGrand = 0;
    EquilibrageVanne(s.f, plusGrand);
    EXPECT_EQ(s(grand + 1, 36), "50.0");
    EXPECT_EQ(s(petit + 1, 36), "50.0") << "copiée de la première ligne de la vanne";
    EXPECT_EQ(s(petit + 1, 39), s(grand + 1, 39));
}

TEST(EquilibrageVanne, DesLignesSansPerteOuvrentChacuneUnCircuit)
{
    Feuille s;
    s.Circuit({{"C10:L10", "100", "0", "", "", ""}, {"C11:L10", "100", "", "", "", ""}, {"C12:L10", "100", "50.04", "", "", ""}});
    double plusGrand = 0;
    EquilibrageVanne(s.f, plusGrand);
    EXPECT_EQ(s(2, 40), "0.0");
    EXPECT_EQ(s(3, 40), "0.0");
    EXPECT_EQ(s(4, 40), "50.0");
    EXPECT_EQ(s(2, 42), "50.0");
    EXPECT_EQ(s(2, 43), "4");
    EXPECT_EQ(s(3, 42), "0.0");
    EXPECT_EQ(s(4, 42), "0.0");
    EXPECT_EQ(plusGrand, 50.04) << "avec toutes ses décimales";
    Feuille vide;
    vide.f.SetRows(6);
    double rien = 0;
    EquilibrageVanne(vide.f, rien);
    EXPECT_EQ(rien, 0) << "aucun débit de retour";
}

// A sheet whose equal rows share one block (a section laid again on each path through it) is
// read and written as the same sheet with each row in a block of its own: the same totals, the
// same sorted circuits, the same valves, cell for cell. Among the rows: zero losses that open a
// circuit each, rows without a flow, "Réglage" rows of one valve on several circuits, starts
// named in column 43, and rows never written.
namespace {

// The valves' balancing the plain way: every row of the sheet read cell by cell at its turn, the
// circuits' totals written at each of their rows, the exchange sort on the rows themselves, and
// the valves' walk reading each row's cells as it passes them.
void EquilibrageVanneSimple(Grille& f, double& plusGrand)
{
    const auto vide = [](std::string_view t) { return SansBlancs(t).empty(); };
    const auto valeur = [&](int l, int c) { return LitNombre(f.TexteVue(l, c)); };
    const int lignes = f.Rows();
    int compteur = 2, début = 0;
    double total = 0;
    std::map<std::pair<std::string, std::string>, int> premières;
    for (int ligne = 2; ligne <= lignes - 1; ++ligne) {
        if (!vide(f.TexteVue(ligne, 36))) premières.emplace(std::pair{f.TextMatrix(ligne, 1), f.TextMatrix(ligne, 41)}, ligne);
        if (vide(f.TexteVue(ligne, 25))) {
            total = 0;
            continue;
        }
        if (total == 0) {
            début = ligne;
            ++compteur;
        }
        total += valeur(ligne, 34) + valeur(ligne, 35) + valeur(ligne, 36);
        if (total > plusGrand) plusGrand = total;
        f.SetTextMatrix(début, 40, Format(total, "0.0"));
        f.SetTextMatrix(compteur, 42, Format(total, "0.0"));
        f.SetTextMatrix(compteur, 43, Format(début, "0"));
    }
    const int dernière = std::min(compteur, lignes - 1);
    for (int i = 2; i < dernière; ++i)
        for (int j = i + 1; j <= dernière; ++j)
            if (valeur(i, 42) < valeur(j, 42)) {
                const std::string a = f.TextMatrix(i, 42), b = f.TextMatrix(i, 43);
                f.SetTextMatrix(i, 42, f.TextMatrix(j, 42));
                f.SetTextMatrix(i, 43, f.TextMatrix(j, 43));
                f.SetTextMatrix(j, 42, a);
                f.SetTextMatrix(j, 43, b);
            }
    const double plusGrandAffiché = LitNombre(Format(plusGrand, "0.0"));
    for (int i = 2; i <= lignes - 2; ++i) {
        if (vide(f.TexteVue(i, 43))) continue;
        double totalCircuit = 0;
        for (int ligne = static_cast<int>(valeur(i, 43)); ligne <= lignes - 1; ++ligne) {
            if (!vide(f.TexteVue(ligne, 40))) totalCircuit = valeur(ligne, 40);
            if (f.TexteVue(ligne, 36) == "Réglage") {
                const int première = premières.at({f.TextMatrix(ligne, 1), f.TextMatrix(ligne, 41)});
                if (f.TexteVue(première, 36) != "Réglage") {
                    f.SetTextMatrix(ligne, 36, f.TextMatrix(première, 36));
                    f.SetTextMatrix(ligne, 39, f.TextMatrix(première, 39));
                } else {
                    const double reste = plusGrandAffiché - totalCircuit;
                    const std::string kv = reste > 0 ? Format(0.1 * valeur(ligne, 25) / std::sqrt(reste), "0.0") : "KVS";
                    f.SetTextMatrix(ligne, 36, Format(reste, "0.0"));
                    f.SetTextMatrix(ligne, 39, kv);
                }
            }
            if (vide(f.TexteVue(ligne, 25))) break;
        }
    }
}

}  // namespace

// Sheets of circuits of every kind against the plain walk: sections of no loss (a circuit then
// starts again at the next row, inside the one before, and the valves' walk passes rows twice),
// one valve on several circuits, totals or named starts already in the sheet (rows 0 and 1, far
// below), rows never written, rows apart or sharing their blocks.
TEST(EquilibrageVanne, CommeLaMarcheQuiLitChaqueLigneÀSonTour)
{
    std::mt19937 hasard(58);
    const auto un = [&](std::initializer_list<const char*> textes) {
        return std::string(*(textes.begin() + hasard() % textes.size()));
    };
    int réglées = 0;
    for (int essai = 0; essai < 600; ++essai) {
        const int lignes = 3 + static_cast<int>(hasard() % 40);
        Grille f;
        f.SetCols(50);
        f.SetRows(lignes + 4);
        for (int ligne = 2; ligne < lignes + 2; ++ligne) {
            if (hasard() % 6 == 0) continue;
            f.SetTextMatrix(ligne, 1, un({"C1:L10", "C2:L10", "C3:L10"}));
            f.SetTextMatrix(ligne, 25, un({"100", "100", "100", "250", ""}));
            f.SetTextMatrix(ligne, 34, un({"0", "0", "", "12.5", "7", "3.04"}));
            f.SetTextMatrix(ligne, 35, un({"", "", "2"}));
            f.SetTextMatrix(ligne, 36, un({"", "Réglage", "Réglage", "5"}));
            f.SetTextMatrix(ligne, 41, un({"1", "2"}));
            if (hasard() % 10 == 0) f.SetTextMatrix(ligne, 40, un({"12.5", " ", "3"}));
            if (hasard() % 12 == 0) f.SetTextMatrix(ligne, 43, un({"0", "1", "3", "9", "60"}));
        }
        // The heading rows, which a named start of row 0 or 1 sends the valves' walk through.
        for (int ligne = 0; ligne < 2; ++ligne)
            if (hasard() % 2) {
                f.SetTextMatrix(ligne, 25, "kg/h");
                f.SetTextMatrix(ligne, 40, un({"Total", "2.5"}));
            }
        if (hasard() % 2) f.PartageLignesÉgales();
        Grille simple = f;
        double plusGrand = hasard() % 3 == 0 ? 20 : 0, plusGrandSimple = plusGrand;
        EquilibrageVanne(f, plusGrand);
        EquilibrageVanneSimple(simple, plusGrandSimple);
        ASSERT_EQ(plusGrand, plusGrandSimple) << "essai " << essai;
        for (int l = 0; l < f.Rows(); ++l)
            for (int c = 0; c < f.Cols(); ++c) {
                ASSERT_EQ(f.TexteVue(l, c), simple.TexteVue(l, c)) << "essai " << essai << ", " << l << ", " << c;
                if (c == 39 && !simple.TexteVue(l, c).empty()) ++réglées;
            }
    }
    EXPECT_GT(réglées, 1000);
}

TEST(EquilibrageVanne, DesLignesQuiPartagentUnBlocDonnentCeQueDonnentDesLignesÀPart)
{
    std::mt19937 hasard(58);
    const auto un = [&](std::initializer_list<const char*> textes) {
        return std::string(*(textes.begin() + hasard() % textes.size()));
    };
    std::size_t partagées = 0;
    for (int essai = 0; essai < 300; ++essai) {
        struct Modèle {
            std::string cellule, débit, perte, robinet, raccord, tube, début;
        };
        std::vector<Modèle> modèles;
        const int nombreModèles = 1 + static_cast<int>(hasard() % 6);
        for (int m = 0; m < nombreModèles; ++m) {
            std::string cellule = "C";
            cellule += std::to_string(1 + hasard() % 4);
            cellule += ":L10";
            modèles.push_back({cellule, un({"100", "100", "100", "250", ""}),
                               un({"0", "", "12.5", "7", "3.04", "40"}), un({"", "", "2"}), un({"", "Réglage", "Réglage", "5"}),
                               un({"1", "2"}), hasard() % 9 == 0 ? std::to_string(2 + hasard() % 12) : std::string()});
        }
        const int lignes = 3 + static_cast<int>(hasard() % 40);
        std::vector<int> choix(static_cast<std::size_t>(lignes));
        for (int& c : choix) c = hasard() % 6 == 0 ? -1 : static_cast<int>(hasard() % modèles.size());
        Grille àPart, partagée;
        for (Grille* g : {&àPart, &partagée}) {
            g->SetCols(50);
            g->SetRows(lignes + 4);
            for (int r = 0; r < lignes; ++r) {
                if (choix[static_cast<std::size_t>(r)] < 0) continue;
                const Modèle& m = modèles[static_cast<std::size_t>(choix[static_cast<std::size_t>(r)])];
                const int ligne = r + 2;
                g->SetTextMatrix(ligne, 1, m.cellule);
                g->SetTextMatrix(ligne, 25, m.débit);
                g->SetTextMatrix(ligne, 34, m.perte);
                g->SetTextMatrix(ligne, 35, m.robinet);
                g->SetTextMatrix(ligne, 36, m.raccord);
                g->SetTextMatrix(ligne, 41, m.tube);
                g->SetTextMatrix(ligne, 43, m.début);
            }
        }
        partagées += partagée.PartageLignesÉgales();
        double plusGrandÀPart = 0, plusGrandPartagé = 0;
        EquilibrageVanne(àPart, plusGrandÀPart);
        EquilibrageVanne(partagée, plusGrandPartagé);
        ASSERT_EQ(plusGrandPartagé, plusGrandÀPart) << "essai " << essai;
        for (int l = 0; l < àPart.Rows(); ++l)
            for (int c = 0; c < àPart.Cols(); ++c)
                ASSERT_EQ(partagée.TextMatrix(l, c), àPart.TextMatrix(l, c)) << "essai " << essai << ", " << l << ", " << c;
    }
    EXPECT_GT(partagées, 3000u);
}

// ---- The balancing of the circuits ----

namespace {

// The radiator sheet's rows that the balancing reads: each table's "Repère " row with the
// radiators' references, and its "Equilibrage " and "KV " rows.
Grille FeuilleRadiateurs(const std::vector<std::string>& repères)
{
    Grille g;
    g.SetCols(9);
    const int tableaux = (static_cast<int>(repères.size()) + 4) / 5;
    g.SetRows(20 * tableaux + 2);
    for (int t = 0; t < tableaux; ++t) {
        g.SetTextMatrix(20 * t + 2, 1, "Repère ");
        g.SetTextMatrix(20 * t + 18, 1, "Equilibrage ");
        g.SetTextMatrix(20 * t + 19, 1, "KV ");
    }
    for (std::size_t k = 0; k < repères.size(); ++k)
        g.SetTextMatrix(20 * static_cast<int>(k / 5) + 2, 3 + static_cast<int>(k % 5), repères[k]);
    return g;
}

struct Équilibrage {
    BancCalcul b;
    Feuille s;
    ÉtatPassage é;
    std::string Champ(int x, int y, int n) { return LitChamp(b.v().DonnéesCellule, x, y, n); }
    void Lance(const std::vector<std::string>& repères)
    {
        b.état->FeuilleRésultats = s.f;
        b.état->FeuilleRadiateurs = FeuilleRadiateurs(repères);
        ASSERT_TRUE(PhaseCircuitIndex(b.contexte, é));
        ASSERT_TRUE(PhaseÉquilibrageCircuits(b.contexte, é));
        s.f = b.état->FeuilleRésultats;
    }
    std::string Radiateurs(int l, int c) { return b.état->FeuilleRadiateurs.TextMatrix(l, c); }
};

}  // namespace

TEST(ÉquilibrageCircuits, DeuxCircuitsContreLeCircuitIndice)
{
    Équilibrage e;
    const int a = e.s.Circuit({{"C10:L10", "150", "20", "60", "40", ""}});
    const int b = e.s.Circuit({{"C20:L10", "100", "10.5", "50", "15", ""}, {"C20:L11", "100", "20", "", "", ""}});
    e.Lance({"C10/L10", "C20/L10"});
    EXPECT_EQ(e.é.PressionCircuitIndex, 120);
    EXPECT_EQ(e.s(a, 37), "120.0");
    EXPECT_EQ(e.s(a + 1, 37), "120.0") << "le total sur la ligne qui ferme le circuit";
    EXPECT_EQ(e.s(a, 38), "12.0");
    EXPECT_EQ(e.s(a, 39), "4.3");
    EXPECT_EQ(e.s(b + 2, 37), "95.5");
    EXPECT_EQ(e.s(b, 38), "36.5");
    EXPECT_EQ(e.s(b, 39), "1.7");
    EXPECT_EQ(e.Radiateurs(18, 3), "12.0");
    EXPECT_EQ(e.Radiateurs(19, 3), "4.3");
    EXPECT_EQ(e.Radiateurs(18, 4), "36.5");
    EXPECT_EQ(e.Radiateurs(19, 4), "1.7");
    EXPECT_EQ(e.Champ(10, 10, PressionÉquilibrage), "12.0");
    EXPECT_EQ(e.Champ(10, 10, KVÉquilibrage), "4.3");
    EXPECT_EQ(e.Champ(10, 10, PressionDisponible), "132");
    EXPECT_EQ(e.Champ(10, 10, DébitCircuit), "150");
    EXPECT_EQ(e.Champ(20, 10, DébitCircuit), "100") << "le débit de la dernière section";
    EXPECT_FALSE(e.b.état->FeuilleRadiateurs.Redraw()) << "la fin du passage le rétablit";
}

TEST(ÉquilibrageCircuits, IndiceCentSoixanteDixEtCircuitIndiceToutOuvert)
{
    Équilibrage e;
    const int a = e.s.Circuit({{"C10:L10", "150", "170", "0.0", "", ""}});
    e.Lance({"C10/L10"});
    EXPECT_EQ(e.Champ(10, 10, PressionDisponible), "187");
    EXPECT_EQ(e.s(a, 38), "17.0");
    Équilibrage nul;
    nul.s.Circuit({{"C10:L10", "150", "0.4", "0.0", "", ""}});  // 1.1 × 0.4 − 0.4 shows "0.0"
    nul.Lance({"C10/L10"});
    EXPECT_EQ(nul.s(2, 38), "0.0");
    EXPECT_EQ(nul.s(2, 39), "KVS") << "rien à absorber : vanne ouverte";
    EXPECT_EQ(nul.Champ(10, 10, KVÉquilibrage), "KVS");
    EXPECT_EQ(nul.Radiateurs(19, 3), "KVS");
}

TEST(ÉquilibrageCircuits, ChaqueCircuitSousSonRadiateurMêmeAprèsUnCircuitSauté)
{
    Équilibrage e;
    std::vector<std::string> repères;
    for (int k = 1; k <= 6; ++k) {
        const std::string x = std::to_string(10 * k);
        // The second circuit has no loss at all: it is passed.
        e.s.Circuit({{"C" + x + ":L10", "100", k == 2 ? "0" : std::to_string(100 + k), k == 2 ? "" : "1", "", ""}});
        repères.push_back("C" + x + "/L10");
    }
    e.Lance(repères);
    EXPECT_EQ(e.Radiateurs(18, 4), "") << "circuit sauté";
    EXPECT_EQ(e.Champ(20, 10, PressionÉquilibrage), "") << "rien écrit dans sa cellule";
    for (const auto& [k, ligne, colonne] : {std::tuple{3, 18, 5}, {4, 18, 6}, {5, 18, 7}, {6, 38, 3}}) {
        EXPECT_EQ(e.Radiateurs(ligne, colonne), e.Champ(10 * k, 10, PressionÉquilibrage)) << k;
        EXPECT_EQ(e.Radiateurs(ligne + 1, colonne), e.Champ(10 * k, 10, KVÉquilibrage)) << k;
        EXPECT_NE(e.Radiateurs(ligne, colonne), "") << k;
    }
}

// A section's total (columns 34 + 35 + 36) goes by its three texts: rows whose texts run the same
// digits cut otherwise ("1" and "23", "12" and "3", "123" alone), rows written alike on several
// circuits, and the circuits' sums, each as the row's own numbers give them.
TEST(ÉquilibrageCircuits, LeTotalDUneSectionSuitSesTroisTextesEtNonLeursChiffresBoutÀBout)
{
    Équilibrage e;
    const std::vector<std::vector<Feuille::Section>> circuits = {
        {{"C10:L10", "100", "1", "23", "", ""}, {"C10:L11", "100", "12", "3", "", ""}, {"C10:L12", "100", "123", "", "", ""}},
        {{"C20:L10", "100", "12", "3", "", ""}, {"C20:L11", "100", "1", "23", "", ""}, {"C20:L12", "100", "", "1", "23", ""}},
        {{"C30:L10", "100", "1", "2", "3", ""}, {"C30:L11", "100", "1.2", "3", "", ""}, {"C30:L12", "100", "1", "23", "", ""}},
    };
    const std::vector<std::vector<std::string>> attendus = {{"24.0", "15.0", "123.0"}, {"15.0", "24.0", "24.0"}, {"6.0", "4.2", "24.0"}};
    const std::vector<std::string> sommes = {"162.0", "63.0", "34.2"};
    std::vector<int> débuts;
    for (const auto& c : circuits) débuts.push_back(e.s.Circuit(c));
    e.Lance({"C10/L10", "C20/L10", "C30/L10"});
    for (std::size_t k = 0; k < circuits.size(); ++k) {
        for (std::size_t i = 0; i < attendus[k].size(); ++i)
            EXPECT_EQ(e.s(débuts[k] + static_cast<int>(i), 37), attendus[k][i]) << "circuit " << k << ", section " << i;
        EXPECT_EQ(e.s(débuts[k] + 3, 37), sommes[k]) << "circuit " << k;
    }
}

// A section on the paths of several radiators, laid on their circuits as one shared block (as the
// supply lays a section coming back): its rows keep one block once their total is written, and
// every row reads as on a sheet whose rows were each written on their own.
TEST(ÉquilibrageCircuits, LesLignesDUneSectionPartagéeGardentUnBlocAvecLeurTotal)
{
    Équilibrage partagé, seul;
    std::vector<int> lignes;
    std::vector<std::string> repères;
    for (Équilibrage* e : {&partagé, &seul}) {
        lignes.clear();
        // A first circuit long enough that the sorted totals (columns 42 and 43 of the first rows)
        // are written on its rows alone.
        std::vector<Feuille::Section> long_;
        for (int i = 10; i < 18; ++i) long_.push_back({"C5:L" + std::to_string(i), "100", "3", "", "", ""});
        e->s.Circuit(long_);
        repères = {"C5/L10"};
        for (int k = 1; k <= 3; ++k) {
            const std::string x = std::to_string(10 * k);
            const int début = e->s.Circuit({{"C" + x + ":L10", "100", std::to_string(100 + k), "1", "2", ""},
                                            {"C50:L11", "300", "12.5", "", "", ""},
                                            {"C50:L12", "300", "7", "", "", ""}});
            lignes.push_back(début + 1);
            repères.push_back("C" + x + "/L10");
        }
    }
    Grille& f = partagé.s.f;
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        for (const int l : {lignes[i], lignes[i] + 1}) {
            ASSERT_TRUE(f.RemoveItem(l));
            ASSERT_TRUE(f.AddItem("", l));
            f.PoseLigne(l, f.GardeLigne(l - lignes[i] + lignes[0]));
        }
    }
    ASSERT_EQ(f.BlocDeLaLigne(lignes[2]), f.BlocDeLaLigne(lignes[0]));
    partagé.Lance(repères);
    seul.Lance(repères);
    for (int l = 0; l < seul.s.f.Rows(); ++l)
        for (int c = 0; c < seul.s.f.Cols(); ++c) ASSERT_EQ(partagé.s(l, c), seul.s(l, c)) << l << ", " << c;
    for (const int l : lignes) {
        EXPECT_EQ(partagé.s(l, 37), "12.5");
        EXPECT_EQ(partagé.s(l + 1, 37), "7.0");
        EXPECT_EQ(partagé.s.f.BlocDeLaLigne(l), partagé.s.f.BlocDeLaLigne(lignes[0])) << l;
        EXPECT_EQ(partagé.s.f.BlocDeLaLigne(l + 1), partagé.s.f.BlocDeLaLigne(lignes[0] + 1)) << l + 1;
    }
}

// A row never written is an empty row: between two rows with a return flow it ends the first
// circuit as a written row without a flow does, and the second starts a circuit of its own.
TEST(EquilibrageVanne, UneLigneJamaisÉcriteFermeLeCircuitCommeUneLigneSansDébit)
{
    for (const bool écrite : {false, true}) {
        Feuille s;
        s.f.SetRows(9);
        const auto section = [&](int ligne, const std::string& cellule, const std::string& perte) {
            s.f.SetTextMatrix(ligne, 1, cellule);
            s.f.SetTextMatrix(ligne, 25, "100");
            s.f.SetTextMatrix(ligne, 34, perte);
        };
        section(2, "C10:L10", "40");
        section(3, "C10:L11", "60");
        if (écrite) s.f.SetTextMatrix(4, 1, "C10:L12");  // a row without a flow
        section(5, "C20:L10", "30");
        section(6, "C20:L11", "5");
        double plusGrand = 0;
        EquilibrageVanne(s.f, plusGrand);
        EXPECT_EQ(plusGrand, 100) << écrite;
        EXPECT_EQ(s(2, 40), "100.0") << écrite;
        EXPECT_EQ(s(5, 40), "35.0") << écrite << " : un second circuit";
        EXPECT_EQ(s(2, 42), "100.0") << écrite;
        EXPECT_EQ(s(3, 42), "35.0") << écrite;
        EXPECT_EQ(s(3, 43), "5") << écrite;
    }
}

// Column 43 below the sorted circuits' rows, left there by whatever wrote the sheet before, still
// names a start the valves' walk takes, as every row's column 43 was read: here a "Réglage" row
// of no circuit, which that walk alone reaches.
TEST(EquilibrageVanne, UnDébutNomméSousLesCircuitsTriésEstParcouruAussi)
{
    Feuille s;
    s.Circuit({{"C10:L10", "100", "100", "", "", ""}});
    s.f.SetRows(10);
    s.f.SetTextMatrix(6, 43, "8");
    s.f.SetTextMatrix(8, 1, "C50:L50");
    s.f.SetTextMatrix(8, 36, "Réglage");
    s.f.SetTextMatrix(8, 41, "1");
    double plusGrand = 0;
    EquilibrageVanne(s.f, plusGrand);
    EXPECT_EQ(plusGrand, 100);
    EXPECT_EQ(s(8, 36), "100.0");
    EXPECT_EQ(s(8, 39), "0.0");
}

// The end of the written rows is the grid's table of rows read several entries at a time: on grids
// of every length around the group's size, with written rows anywhere (the last one at each place
// of its group), rows emptied again (Clear, the sheet cut shorter then grown), rows taken by a copy
// of the grid and a row given only a height, it is the row after the last one LigneÉcrite tells.
TEST(EquilibrageVanne, LaFinDesLignesÉcritesEstCelleQueDonneChaqueLigneLueUneÀUne)
{
    std::mt19937 aléa(58);
    const auto fin = [](const Grille& g) {
        int n = g.Rows();
        while (n > 0 && !g.LigneÉcrite(n - 1)) --n;
        return n;
    };
    int cas = 0, sansRien = 0, auBout = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        Grille f;
        f.SetCols(4);
        const int lignes = 1 + static_cast<int>(aléa() % 80);
        f.SetRows(lignes);
        const int écrites = static_cast<int>(aléa() % 5);
        for (int k = 0; k < écrites; ++k) {
            const int l = static_cast<int>(aléa() % static_cast<unsigned>(lignes));
            switch (aléa() % 3) {
            case 0: f.SetTextMatrix(l, static_cast<int>(aléa() % 4), "x"); break;
            case 1: f.SetRowHeight(l, 300); break;
            default: f.SetTextMatrix(l, 2, ""); break;  // an empty text alone stores nothing
            }
        }
        switch (aléa() % 6) {
        case 0: f.Clear(); break;
        case 1:
            f.SetRows(static_cast<int>(aléa() % static_cast<unsigned>(lignes)) + 1);
            f.SetRows(lignes + static_cast<int>(aléa() % 40));
            break;
        case 2: {
            Grille copie = f;
            copie.SetTextMatrix(copie.Rows() - 1, 1, "copie");
            f = copie;
            break;
        }
        default: break;
        }
        const int attendu = fin(f);
        ASSERT_EQ(FinLignesÉcrites(f), attendu) << "essai " << essai << ", " << f.Rows() << " lignes";
        ++cas;
        if (attendu == 0) ++sansRien;
        if (attendu == f.Rows()) ++auBout;
    }
    // Both ends were met, not only rows in the middle.
    EXPECT_GT(sansRien, 100);
    EXPECT_GT(auBout, 100);
    EXPECT_EQ(cas, 3000);
    // A written row at each place of the groups of a long sheet, alone.
    for (int l = 0; l < 70; ++l) {
        Grille f;
        f.SetCols(3);
        f.SetRows(70);
        f.SetTextMatrix(l, 1, "y");
        EXPECT_EQ(FinLignesÉcrites(f), l + 1) << l;
    }
    Grille vide;
    vide.SetRows(0);
    EXPECT_EQ(FinLignesÉcrites(vide), 0);
}
