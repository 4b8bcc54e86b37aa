/*
 * Checks the loss coefficients of fittings on the supply and the return, and the table that keeps
 * computed pipe sizes. Most tests pass a hand-made cell straight to CoefficientAller or
 * CoefficientRetour, with the evaluated flow, the neighbouring flow, a list of extras, a diameter
 * and a dynamic pressure. Others draw a small network, write fields into its cells and read them
 * back through LitCelluleDzéta. Results are compared as text with one decimal, so small numeric
 * differences vanish in the rounding. The size table is checked against an ordered map given the
 * same keys.
 */
#include "calculation/CoefficientsSinguliers.h"

#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace {

// Flows and designations are indexed by tube number, 1 to 4; slot 0 is filler, which is why the
// lists below start with 0 or an empty text.
CelluleDzéta Cellule(Pièce p, std::array<double, 5> débits = {}, std::array<std::string, 5> désignations = {},
                     std::string catégorie = "01")
{
    return {p, débits, désignations, std::move(catégorie)};
}

}  // namespace

TEST(CoefficientsSinguliers, LesTroisAjustementsDesCoudes)
{
    const struct {
        double d, a, b, c;
    } cas[] = {{10, 0.519, 1.249, 0.982}, {20, 0.420, 0.813, 0.709}, {50, 0.335, 0.618, 0.520}};
    // The expected values have three decimals, so the tolerance is half a unit of the last one.
    for (const auto& x : cas) {
        EXPECT_NEAR(AjustementA(x.d), x.a, 0.0005) << x.d;
        EXPECT_NEAR(AjustementB(x.d), x.b, 0.0005) << x.d;
        EXPECT_NEAR(AjustementC(x.d), x.c, 0.0005) << x.d;
    }
    for (const double d : {0.0, -5.0}) EXPECT_EQ(AjustementC(d), 0) << "pas de diamètre : " << d;
    EXPECT_EQ(AjustementB(0.2), 0) << "l'ajustement deviendrait négatif";
    // Only a finite, non-negative result is required here, since no exact value is fixed for these
    // diameters.
    for (const double d : {0.0, -5.0, 0.2}) EXPECT_TRUE(std::isfinite(AjustementA(d)) && AjustementA(d) >= 0) << d;
}

TEST(CoefficientsSinguliers, PartieFixeDesCoudesEtPartieSupplémentaire)
{
    EXPECT_EQ(CoefficientAller(Cellule(Pièce::CoudesVersBasDroit, {}, {}, "00"), 0, 0, "0;0;0;0", 20, 5).Dzéta, "0.8");
    EXPECT_EQ(CoefficientAller(Cellule(Pièce::CoudesVersBasDroit, {}, {}, "02"), 0, 0, "0;0;0;0", 20, 5).Dzéta, "0.7");
    const DzétaAller droit = CoefficientAller(Cellule(Pièce::TubesVerticaux), 100, 100, "0;0;0;0", 20, 5);
    EXPECT_EQ(droit.Dzéta, "0.0");
    EXPECT_EQ(droit.Complémentaire, "0.0");
    EXPECT_EQ(droit.Coefficient(), "0.0");
    EXPECT_EQ(CoefficientRetour(Cellule(Pièce::TubesVerticaux), 100, 100, "0;0;0;0", 20, 5, 100), "0.0");

    // The supply carries half of the extras: (2 * 0.420 + 0.813) / 2 = 0.83, shown as 0.8, with
    // AjustementA and AjustementB taken at 20.
    EXPECT_EQ(CoefficientAller(Cellule(Pièce::TubesVerticaux), 100, 0, "2;1;0;0", 20, 5).Complémentaire, "0.8");
    const DzétaAller kv = CoefficientAller(Cellule(Pièce::TubesVerticaux), 500, 0, "0;0;2.5;0", 20, 10);
    EXPECT_EQ(kv.Complémentaire, "20.0");
    EXPECT_EQ(CoefficientRetour(Cellule(Pièce::CoudesVersBasDroit, {}, {}, "00"), 500, 0, "0;0;2.5;0", 20, 10, 500), "20.8")
        << "le coude, plus la moitié du Kv";
    // Category "02" changes the fit used for the first extra: half of 2 * 0.709 shows as 0.7,
    // where AjustementA would have given 0.420 and so 0.4.
    EXPECT_EQ(CoefficientRetour(Cellule(Pièce::TubesVerticaux, {}, {}, "02"), 100, 0, "2;0;0;0", 20, 5, 100), "0.7");

    // Lists the dialog never writes, and values no formula takes.
    for (const char* liste : {"", " ", "2", "a;b;c;d", "0;0", ";;;", "-2;-1;-3;0"})
        EXPECT_EQ(PartieSupplémentaire(liste, "01", 20, 100, 5), liste == std::string("2") ? 2 * AjustementA(20) : 0) << liste;
    EXPECT_EQ(PartieSupplémentaire("0;0;2.5;0", "01", 20, 500, 0), 0) << "un Kv sans pression dynamique";
    EXPECT_EQ(CoefficientAller(Cellule(Pièce::CoudesVersHautDroit), 100, 0, "1;1;0;0", 0, 0).Coefficient(), "0.0")
        << "sans diamètre";
}

TEST(CoefficientsSinguliers, LesTésAuDépartEtAuRetour)
{
    using P = Pièce;
    // Tee joined up, down and on the left: tubes 1 and 3 run, 4 the branch.
    const std::array<double, 5> débits{0, 100, 0, 50, 150};
    // A tube is recognised by the flow it carries, not by its number: 150 against 100 means tube 4
    // against tube 1. The designations of those two tubes then decide, a change of size adding
    // 0.5. In the fifth case tubes 1 and 3 differ, which gives 0.5 although tube 4 matches tube 1.
    // Supply and return differ only for the straight passage, where the return is 0.5 higher.
    const struct {
        double évalué, voisin;
        std::array<std::string, 5> désignations;
        const char* aller;
        const char* retour;
    } cas[] = {
        {150, 100, {"", "A", "", "B", "A"}, "3.0", "3.0"},  // branch meeting a run, same designations
        {150, 100, {"", "A", "", "B", "C"}, "3.5", "3.5"},
        {50, 150, {"", "Z", "", "A", "A"}, "1.5", "1.5"},   // run meeting the branch: 3 and 4 decide
        {50, 150, {"", "A", "", "A", "Z"}, "2.0", "2.0"},
        {100, 50, {"", "A", "", "B", "A"}, "0.5", "1.0"},   // straight passage
        {100, 50, {"", "A", "", "A", "B"}, "0.0", "0.5"},
        {100, 7, {"", "A", "", "B", "C"}, "0.0", "0.0"},    // no tube carries the other flow
    };
    for (const auto& c : cas) {
        const CelluleDzéta té = Cellule(P::DeuxTubesVerticauxPiquagesDroit, débits, c.désignations);
        EXPECT_EQ(CoefficientAller(té, c.évalué, c.voisin, "0;0;0;0", 20, 5).Dzéta, c.aller) << c.évalué << "/" << c.voisin;
        EXPECT_EQ(CoefficientRetour(té, c.évalué, c.voisin, "0;0;0;0", 20, 5, c.évalué), c.retour) << c.évalué << "/" << c.voisin;
    }
    // Tubes 1 and 3 carrying the same flow: tube 1 is the one evaluated.
    const CelluleDzéta égaux = Cellule(P::DeuxTubesVerticauxPiquagesDroit, {0, 80, 0, 80, 160}, {"", "A", "", "B", "B"});
    // Tube 3 has the branch's designation, so choosing it instead would give 1.5.
    EXPECT_EQ(CoefficientAller(égaux, 80, 160, "", 20, 5).Dzéta, "2.0") << "tube 1 contre la branche, désignations différentes";

    // Tubes 1 and 3 face each other, as do 2 and 4: flows 10 and 30 go straight through for 0.5,
    // while 10 and 20 turn for 2.0. Equal flows name the same tube twice and give 0.0.
    const CelluleDzéta croix = Cellule(P::DeuxTubesVerticauxCroix, {0, 10, 20, 30, 40});
    EXPECT_EQ(CoefficientAller(croix, 10, 30, "", 20, 5).Dzéta, "0.5");
    EXPECT_EQ(CoefficientAller(croix, 10, 20, "", 20, 5).Dzéta, "2.0");
    EXPECT_EQ(CoefficientAller(croix, 40, 20, "", 20, 5).Dzéta, "0.5");
    EXPECT_EQ(CoefficientAller(croix, 30, 30, "", 20, 5).Dzéta, "0.0");
    // The Kv share follows the last argument, 500, and not the 999 passed as evaluated flow: 3.5 +
    // 20.0 = 23.5.
    EXPECT_EQ(CoefficientRetour(croix, 999, 999, "0;0;2.5;0", 20, 10, 500), "23.5") << "la croix au retour : 3.5 quoi qu'il arrive";
}

TEST(CoefficientsSinguliers, LeCalculDimensionneLeTubeÀSaManière)
{
    BancCalcul b;
    SchémaDessiné s;
    ASSERT_TRUE(b.Dessine({"7", "O"}, s, {10, 6}));
    ASSERT_TRUE(b.ChargeFluide());
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    EcritChamp(d, 10, 5, DébitTube(1), "300");
    const CelluleDzéta coude = LitCelluleDzéta(b.v(), 10, 5);
    DzétaAller aller;
    ASSERT_TRUE(CalculDzétaAller(b.contexte, 10, 5, coude, 300, 300, 1, aller));
    EXPECT_EQ(aller.Dzéta, Format(AjustementB(21.6), "#0.0")) << "300 kg/h : le 20x27 de l'acier noir (21,6 mm)";
    std::string retour;
    EcritChamp(d, 10, 5, DésignationTube(1), "20x27");
    // The cell is read again because `coude` was copied before the designation was written.
    ASSERT_TRUE(CalculDzétaRetour(b.contexte, 10, 5, LitCelluleDzéta(b.v(), 10, 5), "0;0;0;0", 300, 300, 300, retour));
    EXPECT_EQ(retour, Format(AjustementB(21.6), "#0.0"));
}

// The sizes kept by cell, tube and flow, against an ordered map of the same keys: many flows in
// one cell, the same flow in neighbouring cells and on every tube, enough keys for the table to
// grow many times, flows equal but for their sign (0 and -0), flows that are not numbers.
TEST(TaillesCalculées, ChaqueTailleRetenueSeRetrouveParSaCléEtParElleSeule)
{
    TaillesCalculées tailles;
    std::map<std::tuple<int, int, int, double>, TaillesCalculées::Taille> référence;
    std::uint32_t graine = 12345;
    const auto tirage = [&](std::uint32_t n) {
        // A fixed seed and unsigned wrap-around make the sequence repeatable; the shift drops the
        // low bits, which have short periods in such a generator.
        graine = graine * 1664525u + 1013904223u;
        return static_cast<int>((graine >> 8) % n);
    };
    int fois = 0;
    const auto retient = [&](int x, int y, int tube, double débit) {
        // The running count makes each kept size different, so a lookup that returns an older size
        // for the same key is noticed.
        const TaillesCalculées::Taille t{débit * 0.5 + x, static_cast<double>(++fois)};
        tailles.Retient(x, y, tube, débit, t);
        // Not-a-number would break the ordering the map relies on, so it stays out. Adding 0.0
        // turns -0.0 into 0.0, giving both zeros one key.
        if (!std::isnan(débit)) référence[{x, y, tube, débit + 0.0}] = t;
    };
    // The order in which the arguments draw their numbers is left to the compiler, so the keys may
    // vary between builds, but the table and the map still receive the same ones.
    for (int i = 0; i < 60000; ++i)
        retient(1 + tirage(40), 1 + tirage(1000), 1 + tirage(4), 10.0 * (1 + tirage(30)) + (tirage(2) == 0 ? 0.25 : 0));
    retient(7, 7, 1, 0.0);
    retient(7, 7, 2, -0.0);
    retient(7, 7, 3, std::nan(""));
    retient(1, 1, 1, 10.0);
    retient(1, 1, 1, 10.0);  // kept again: the last size holds
    EXPECT_EQ(tailles.Nombre(), référence.size()) << "une clé retenue deux fois n'a qu'une place, un débit qui n'est pas un nombre aucune";

    std::size_t trouvées = 0;
    // The bounds go one step past the drawn columns, rows and tubes, and 305.0 is never kept, so
    // absent keys are tried too. Column 7 is walked row by row to meet the special flows kept at
    // row 7.
    for (int x = 0; x <= 41; ++x)
        for (int y = 0; y <= 1001; y += (x == 7 ? 1 : 37))
            for (int tube = 0; tube <= 5; ++tube)
                for (const double débit : {0.0, -0.0, 10.0, 10.25, 300.0, 300.25, 305.0, std::nan("")}) {
                    const TaillesCalculées::Taille* t = tailles.Cherche(x, y, tube, débit);
                    const auto r = std::isnan(débit) ? référence.end() : référence.find({x, y, tube, débit + 0.0});
                    ASSERT_EQ(t != nullptr, r != référence.end()) << x << " " << y << " " << tube << " " << débit;
                    if (t == nullptr) continue;
                    ++trouvées;
                    EXPECT_EQ(t->diamètre, r->second.diamètre);
                    EXPECT_EQ(t->pressionDynamique, r->second.pressionDynamique);
                }
    // Guards against a comparison that succeeds merely because nearly every lookup finds nothing
    // on both sides.
    EXPECT_GT(trouvées, 100u);
    ASSERT_NE(tailles.Cherche(7, 7, 1, -0.0), nullptr) << "0 et -0 sont le même débit";
    EXPECT_EQ(tailles.Cherche(7, 7, 3, std::nan("")), nullptr);
    // The grid above samples the keys; here each kept key is looked up. With the equal counts
    // checked earlier, this leaves no room for an extra entry.
    for (const auto& [clé, t] : référence) {
        const auto& [x, y, tube, débit] = clé;
        const TaillesCalculées::Taille* trouvée = tailles.Cherche(x, y, tube, débit);
        ASSERT_NE(trouvée, nullptr) << x << " " << y << " " << tube << " " << débit;
        EXPECT_EQ(trouvée->diamètre, t.diamètre);
        EXPECT_EQ(trouvée->pressionDynamique, t.pressionDynamique);
    }
}

// A supply coefficient is the same whatever coefficients were computed before it: elbows of
// near and equal diameters, tees, the cross, extra lists, a zero and a negative zero, each after
// every other against itself after an unrelated one.
TEST(CoefficientsSinguliers, UnCoefficientNeDépendPasDesCoefficientsCalculésAvant)
{
    using P = Pièce;
    // Tubes 1 and 3 of the tee carry the same flow, so its result also depends on the rule that
    // picks between them.
    const CelluleDzéta coude = Cellule(P::CoudesVersHautDroit), té = Cellule(P::DeuxTubesVerticauxPiquagesDroit, {0, 100, 0, 100, 40}),
                       croix = Cellule(P::DeuxTubesVerticauxCroix, {0, 10, 20, 30, 40}), droit = Cellule(P::TubesHorizontaux, {0, 50});
    const struct {
        const CelluleDzéta* cellule;
        double évalué, voisin;
        const char* liste;
        double diamètre, pd;
    } cas[] = {{&coude, 0, 0, "", 20, 3},       {&coude, 0, 0, "", 20.0000001, 3}, {&coude, 0, 0, "", 21.6, 3},
               {&coude, 0, 0, "2;1;0", 21.6, 3}, {&té, 100, 100, "", 16, 2},       {&té, 100, 40, "", 16, 2},
               {&té, 40, 100, "1;0;2.5", 16, 0}, {&croix, 10, 30, "", 16, 2},      {&croix, 20, 40, "", 16, 2},
               {&droit, 50, 0, "", 27.3, 1},     {&droit, 50, 0, " ", 27.3, -0.0}, {&droit, 50, 0, "0;0;4", 27.3, 1.5}};
    const auto texte = [&](const auto& c) {
        const DzétaAller d = CoefficientAller(*c.cellule, c.évalué, c.voisin, c.liste, c.diamètre, c.pd);
        return d.Dzéta + " " + d.Complémentaire + " " + d.Coefficient();
    };
    // Its diameter, pressure and list occur in none of the cases, so whatever it might leave
    // behind matches none of them.
    const auto autre = [&] { CoefficientAller(coude, 0, 0, "9;9;9", 150, 40).Coefficient(); };
    const int n = static_cast<int>(std::size(cas));
    for (int i = 0; i < n; ++i) {
        autre();
        const std::string seul = texte(cas[i]);
        // All 144 ordered pairs are tried, a case after itself included.
        for (int avant = 0; avant < n; ++avant) {
            texte(cas[avant]);
            EXPECT_EQ(texte(cas[i]), seul) << "cas " << i << " après le cas " << avant;
        }
    }
    autre();
    // These fixed texts show that the values are right, not merely stable. Case 5 is the tee's run
    // against its branch with equal, empty designations: 1.5 and no extras.
    EXPECT_EQ(texte(cas[9]), "0.0 0.0 0.0");
    EXPECT_EQ(texte(cas[5]), "1.5 0.0 1.5");
}

// What the coefficient reads of a cell, its record looked up once, against each field read on its
// own: a drawn cell with flows and designations, one whose fields are blank, one without a record.
TEST(CoefficientsSinguliers, LaCelluleLueEnUneFoisCommeChampParChamp)
{
    BancCalcul b;
    SchémaDessiné s;
    ASSERT_TRUE(b.Dessine({"GTD", " | ", " O "}, s, {10, 10}));
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    const CelluleDessin té = s.Cellule('T'), tube = s.Cellule('|');
    // A decimal point, a decimal comma and a text that is no number: the expected value comes from
    // LitNombre, so both readings must treat them alike.
    EcritChamp(d, té.colonne, té.ligne, DébitTube(2), "123.5");
    EcritChamp(d, té.colonne, té.ligne, DébitTube(3), "2,5");
    EcritChamp(d, té.colonne, té.ligne, DébitTube(4), "x");
    EcritChamp(d, té.colonne, té.ligne, DésignationTube(3), "20x27");
    EcritChamp(d, té.colonne, té.ligne, CatégorieTube, "01");
    for (int n = 1; n <= 100; ++n) EcritChamp(d, tube.colonne, tube.ligne, n, " ");
    const std::vector<CelluleDessin> cellules = {té, tube, s.Cellule('G'), s.Origine, {3, 3}};
    // Makes sure (3, 3) really is the case without a record.
    ASSERT_EQ(d.Enregistrement(3, 3), nullptr);
    for (const CelluleDessin c : cellules) {
        const CelluleDzéta lue = LitCelluleDzéta(b.v(), c.colonne, c.ligne);
        EXPECT_EQ(lue.pièce, b.v().Dessin(c.colonne, c.ligne));
        for (int k = 1; k <= 4; ++k) {
            const double attendu = LitNombre(LitChamp(d, c.colonne, c.ligne, DébitTube(k)));
            // Comparing bits tells 0 from -0 and lets two identical not-a-number values match,
            // which == would not do.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(lue.débits[static_cast<std::size_t>(k)]), std::bit_cast<std::uint64_t>(attendu))
                << c.colonne << "," << c.ligne << " tube " << k;
            EXPECT_EQ(lue.désignations[static_cast<std::size_t>(k)], LitChamp(d, c.colonne, c.ligne, DésignationTube(k)))
                << c.colonne << "," << c.ligne << " tube " << k;
        }
        EXPECT_EQ(lue.catégorie, LitChamp(d, c.colonne, c.ligne, CatégorieTube)) << c.colonne << "," << c.ligne;
    }
    // The loop would also pass if both readings returned blanks; this one pins a written value.
    EXPECT_EQ(LitCelluleDzéta(b.v(), té.colonne, té.ligne).désignations[3], "20x27");
}
