/*
 * Generates heating networks over a range of sizes and seeds, each in a fresh BancCalcul, and
 * checks the outcome from the grid rather than from the generator's word. VérifieRéseau covers
 * geometry, connections, cell entries and flow sums; VérifieDimensionnement then sizes the pipes
 * from the flows that DébitsArbre finds. Both work on the VariablesCommunes held by the bench, so
 * a network must be generated first, and the tests load the fluid before they size anything. The
 * other tests deal with the realistic building, the variety of pieces, the size limits and
 * networks whose radiators are already chosen.
 */
#include "reseaux/GenerateurReseaux.h"

#include "calculation/VerificationSaisies.h"
#include "editor/Pieces.h"
#include "editor/Raccordement.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "shared/Hydraulique.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// What a generated drawing must be, checked cell by cell apart from the generator.
void VérifieRéseau(BancCalcul& b, const RéseauGénéré& r, int n)
{
    const VariablesCommunes& v = b.v();
    // The origin sits at the same cell whatever the size, which is what lets later checks name 97,
    // 92 as the first cell of the trunk.
    EXPECT_EQ(r.Origine, (CelluleDessin{97, 93}));
    EXPECT_EQ(v.Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_EQ(static_cast<int>(r.Radiateurs.size()), n);
    EXPECT_EQ(v.NombreRadiateurs(), n);
    // Counts the drawn cells, origin included, to be compared below with the number of cells the
    // tree walk meets.
    int dessinées = 0;
    for (int c = 0; c <= DernierIndiceGrille; ++c) {
        for (int l = 0; l <= DernierIndiceGrille; ++l) {
            const Pièce p = v.Dessin(c, l);
            if (p == Pièce::Aucune) continue;
            ++dessinées;
            // The extents returned must enclose the whole drawing, and row and column 0 must stay
            // empty even though the scan starts there.
            ASSERT_TRUE(c >= 1 && l >= 1 && c <= r.DernièreColonne && l <= r.DernièreLigne) << RéférenceCellule(c, l);
            // The origin is counted and held to the extents, but the connection and entry checks
            // below are for the other pieces.
            if (p == Pièce::DeuxTubesVerticauxOrigine) continue;
            // The code has one character per side, side 1 at index 0, hence the côté - 1 further
            // down.
            const std::string code = AnalyseDessinsAutour(v.Dessin, c, l);
            ASSERT_TRUE(TestRaccordement(NuméroPièce(p), code)) << RéférenceCellule(c, l) << " " << code;
            // Every branch meets a branch: nothing is left open.
            for (int côté = 1; côté <= 4; ++côté) {
                if (AtteintCôté(p, côté)) {
                    ASSERT_EQ(code[static_cast<std::size_t>(côté - 1)], '1') << RéférenceCellule(c, l);
                }
            }
            // No rejection reason means that the cell's entries would be accepted as if typed by
            // hand.
            ASSERT_EQ(MotifRejetSaisies(v, c, l, b.contexte.robinets, b.contexte.raccords), std::nullopt)
                << RéférenceCellule(c, l);
        }
    }
    // A tree: the walk from the origin meets every drawn cell once, and its trunk carries the sum.
    const std::vector<DébitCellule> débits = DébitsArbre(v, r.Origine);
    // The origin is not in the walk's list, hence the minus one. A piece cut off from the trunk
    // would make the list shorter than the drawing.
    EXPECT_EQ(static_cast<int>(débits.size()), dessinées - 1);
    ASSERT_FALSE(débits.empty());
    EXPECT_EQ(débits[0].cellule, (CelluleDessin{97, 92}));
    EXPECT_DOUBLE_EQ(débits[0].débit, r.SommeDébits);
    double somme = 0;
    for (const CelluleDessin& c : r.Radiateurs) {
        const double pertes = LitNombre(LitChamp(v.DonnéesCellule, c.colonne, c.ligne, DéperditionsLocal));
        EXPECT_TRUE(pertes >= 300 && pertes <= 2500);
        const double ambiante = LitNombre(LitChamp(v.DonnéesCellule, c.colonne, c.ligne, TempératureLocal));
        EXPECT_TRUE(ambiante >= 18 && ambiante <= 22);
        // The flow is worked out again from the loss stored as text: 1500 gives 1500 × 0.859 / 15
        // = 85.9 before EntierPair. It is rounded radiator by radiator, because rounding only the
        // total could give another sum.
        somme += EntierPair(pertes * 0.859 / 15);
    }
    EXPECT_DOUBLE_EQ(somme, r.SommeDébits);
}

// Every pipe of the drawing finds a size for the flow it carries.
void VérifieDimensionnement(BancCalcul& b, const RéseauGénéré& r)
{
    VariablesCommunes& v = b.v();
    for (const DébitCellule& d : DébitsArbre(v, r.Origine)) {
        // A new section for each pipe, so that nothing found for the previous one carries over.
        SectionTube s;
        s.Débit = FormatGénéral(d.débit);
        s.Code = LitChamp(v.DonnéesCellule, d.cellule.colonne, d.cellule.ligne, CatégorieTube);
        // Sizes under the settings returned with the network, not under the defaults, since the
        // generator may have changed them to suit the size.
        const Résultat dimensionné = DimensionnementTube(v, b.contexte.sources, r.Réglages, s);
        ASSERT_TRUE(dimensionné) << RéférenceCellule(d.cellule.colonne, d.cellule.ligne) << " " << s.Débit << " kg/h : "
                                 << dimensionné.message;
    }
}

}  // namespace

// Twelve networks, four sizes by three seeds. The bench is built inside the inner loop, so
// radiators and cells of one network cannot be counted in the next.
TEST(GénérateurRéseaux, DesRéseauxConformesÀToutesTailles)
{
    for (const int n : {1, 7, 100, 1000}) {
        for (const std::uint32_t graine : {1u, 2u, 3u}) {
            BancCalcul b;
            RéseauGénéré r;
            ASSERT_TRUE(b.Génère({n, graine}, r)) << n;
            SCOPED_TRACE(std::to_string(n) + " radiateurs, graine " + std::to_string(graine));
            VérifieRéseau(b, r, n);
        }
    }
}

// The settings returned must follow the size: 2000 radiators come back with the maximum velocity
// mode on, while 7 keep the defaults. Both networks must then size completely under what was
// returned.
TEST(GénérateurRéseaux, DeuxMilleRadiateursSeDimensionnentSousLesRéglagesRendus)
{
    for (const std::uint32_t graine : {4u, 5u}) {
        BancCalcul b;
        RéseauGénéré r;
        const Résultat généré = b.Génère({2000, graine}, r);
        ASSERT_TRUE(généré) << généré.message;
        VérifieRéseau(b, r, 2000);
        EXPECT_TRUE(r.Réglages.VitesseMaximale) << "un grand réseau se calcule en « Maximale »";
        // The origin is at column 97, so a last column beyond 100 shows that the drawing also
        // spreads to its right.
        EXPECT_GT(r.DernièreColonne, 100);
        // The fluid goes into the same shared variables that the sizing receives, so it has to be
        // loaded between generating and sizing.
        ASSERT_TRUE(ChargementFluide(b.v(), b.contexte.sources.DossierSuite, "Eau"));
        VérifieDimensionnement(b, r);
    }
    BancCalcul petit;
    RéseauGénéré r;
    ASSERT_TRUE(petit.Génère({7, 9}, r));
    EXPECT_EQ(r.Réglages, RéglagesCalcul{}) << "un petit réseau garde les réglages d'une fenêtre neuve";
    ASSERT_TRUE(ChargementFluide(petit.v(), petit.contexte.sources.DossierSuite, "Eau"));
    VérifieDimensionnement(petit, r);
}

// The realistic building: the window's defaults at every size, cast-iron radiators, the header in
// black steel, and every section either sized automatically in both velocity modes with a quarter
// of its flow to spare, or of an imposed steel size that carries its flow under 1.2 m/s while the
// size below would not.
TEST(GénérateurRéseaux, UnBâtimentRéalisteSeDimensionneSousLesRéglagesParDéfaut)
{
    for (const int n : {1, 200, 1000, 5000}) {
        BancCalcul b;
        RéseauGénéré r;
        const Résultat généré = b.Génère({.Radiateurs = n, .Graine = 1, .Réaliste = true}, r);
        ASSERT_TRUE(généré) << généré.message;
        SCOPED_TRACE(std::to_string(n) + " radiateurs");
        VérifieRéseau(b, r, n);
        // Unlike the plain network of 2000 radiators, this one must keep the default settings even
        // at 5000.
        EXPECT_EQ(r.Réglages, RéglagesCalcul{});
        VariablesCommunes& v = b.v();
        const GrilleDonnéesCellule& d = v.DonnéesCellule;
        const std::vector<std::string> séries = ListeSériesTubes(DossierSuiteConstruite());
        // A series is coded by its position in the list, on two digits: index 2 would give "02".
        // The code is looked up here so that the test does not depend on the order of the list.
        const std::string acier = Format(static_cast<double>(std::find(séries.begin(), séries.end(), "Acier noir") - séries.begin()), "00");
        ASSERT_TRUE(ChargementFluide(v, b.contexte.sources.DossierSuite, "Eau"));
        double puissance = 0;
        for (const CelluleDessin& c : r.Radiateurs) {
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test.
            EXPECT_EQ(LitChamp(d, c.colonne, c.ligne, RadiateurChoisi).rfind("Mirevaux £ Fonte Classique £ ", 0), 0u);
            EXPECT_LE(LitNombre(LitChamp(d, c.colonne, c.ligne, DéperditionsLocal)), 1200);
            puissance += LitNombre(LitChamp(d, c.colonne, c.ligne, DéperditionsLocal));
        }
        // The total is a tighter bound than the limit per radiator in a large building: 5000 ×
        // 1200 would be 6,000,000, so at that size the average must stay at or below 520.
        EXPECT_LE(puissance, 2.6e6) << "une chaufferie";
        int imposées = 0;
        for (const DébitCellule& x : DébitsArbre(v, r.Origine)) {
            const CelluleDessin c = x.cellule;
            const std::string où = RéférenceCellule(c.colonne, c.ligne);
            // Row 92 is the one just above the origin, where the header runs.
            if (c.ligne == 92) {
                EXPECT_EQ(LitChamp(d, c.colonne, c.ligne, CatégorieTube), acier) << où;
            }
            int côtés = 0;
            for (int k = 1; k <= 4; ++k) côtés += AtteintCôté(v.Dessin(c.colonne, c.ligne), k) ? 1 : 0;
            // A piece reaching three sides or more has several tubes, and the flow is the one
            // entering by x.entrée. With two sides or fewer there is a single tube, number 1.
            const int tube = côtés >= 3 ? x.entrée : 1;
            // "01" marks an imposed diameter. Such a tube also stores its row in the series table
            // and its designation, and the two must agree.
            if (LitChamp(d, c.colonne, c.ligne, DiamètreImposé(tube)) == "01") {
                ++imposées;
                EXPECT_EQ(LitChamp(d, c.colonne, c.ligne, CatégorieTube), acier) << où;
                const int ligne = static_cast<int>(LitNombre(LitChamp(d, c.colonne, c.ligne, LigneTube(tube))));
                std::string code = acier;
                // The tube table lives in the shared variables, which the automatic sizing below
                // also receives, so the steel series is loaded again for each imposed section.
                ASSERT_TRUE(ChargementSérieTubes(v, b.contexte.sources, code));
                const auto diamètre = [&](int i) {
                    return LitNombre(ChampTube(v.TableTubes[static_cast<std::size_t>(i)], ChampDiamètreIntérieurTube));
                };
                // Valid rows run from 1 to NombreTubes, and the row is asserted before it is used
                // as an index.
                ASSERT_GE(ligne, 1);
                ASSERT_LE(ligne, v.NombreTubes);
                EXPECT_EQ(ChampTube(v.TableTubes[static_cast<std::size_t>(ligne)], ChampDésignationTube),
                          LitChamp(d, c.colonne, c.ligne, DésignationTube(tube))) << où;
                // Brackets the choice: the imposed size stays under 1.2 with the real flow, and
                // the next smaller one reaches 1.2 once a quarter is added, so 800 kg/h is tried
                // there as 1000.
                EXPECT_LT(VitesseTube(x.débit, 983, diamètre(ligne)), 1.2) << où;
                // The first row of the series has no smaller size to compare with.
                if (ligne > 1) {
                    EXPECT_GE(VitesseTube(x.débit * 1.25, 950, diamètre(ligne - 1)), 1.2) << où;
                }
                continue;
            }
            // A section without an imposed size must be sizable in both velocity modes, all other
            // settings at their defaults.
            for (const bool maximale : {false, true}) {
                RéglagesCalcul réglages;
                réglages.VitesseMaximale = maximale;
                SectionTube s;
                // The margin is added before rounding: 57 kg/h becomes 71.25 and is sized as 71.
                s.Débit = FormatGénéral(std::round(x.débit * 1.25));
                s.Code = LitChamp(d, c.colonne, c.ligne, CatégorieTube);
                const Résultat dimensionné = DimensionnementTube(v, b.contexte.sources, réglages, s);
                EXPECT_TRUE(dimensionné) << où << " " << s.Débit << " kg/h : " << dimensionné.message;
            }
        }
        // An imposed size is only required from 1000 radiators up; smaller buildings may do
        // without.
        if (n >= 1000) {
            EXPECT_GT(imposées, 0) << "le tronc d'un grand bâtiment dépasse ce que le mode « Optimisée » dimensionne";
        }
    }
}

// Gathers what the recorded cells of each network use, then requires the full set of pieces and a
// minimum variety of entries. Four seeds are tried so that the variety does not hang on one lucky
// draw.
TEST(GénérateurRéseaux, ToutesLesPiècesDèsCentRadiateurs)
{
    for (const std::uint32_t graine : {1u, 2u, 3u, 4u}) {
        BancCalcul b;
        RéseauGénéré r;
        ASSERT_TRUE(b.Génère({100, graine}, r));
        std::set<Pièce> vues;
        std::set<std::string> séries, emplacements, dzétas, robinets;
        bool isolé = false;
        for (const auto& c : b.v().DonnéesCellule.CellulesEnregistrées()) {
            vues.insert(b.v().Dessin(c.colonne, c.ligne));
            séries.insert(LitChamp(b.v().DonnéesCellule, c.colonne, c.ligne, CatégorieTube));
            emplacements.insert(LitChamp(b.v().DonnéesCellule, c.colonne, c.ligne, EmplacementTube));
            dzétas.insert(LitChamp(b.v().DonnéesCellule, c.colonne, c.ligne, DzétaTube(1)));
            robinets.insert(LitChamp(b.v().DonnéesCellule, c.colonne, c.ligne, RobinetChoisi));
            // A single space is the blank value of a field, so anything else counts as insulation.
            isolé |= LitChamp(b.v().DonnéesCellule, c.colonne, c.ligne, ConductivitéIsolant) != " ";
        }
        // The origin is added by hand, so the check on all pieces does not depend on its having a
        // cell record.
        vues.insert(Pièce::DeuxTubesVerticauxOrigine);
        for (int n = 1; n <= NombrePièces; ++n) EXPECT_TRUE(vues.contains(*PièceDeNuméro(n))) << NomPièce(*PièceDeNuméro(n)) << ", graine " << graine;
        EXPECT_FALSE(séries.contains("00")) << "l'acier galvanisé n'est pas proposé par le panneau";
        EXPECT_GE(séries.size(), 3u);
        EXPECT_GE(emplacements.size(), 3u);
        EXPECT_TRUE(dzétas.contains("0;0;0;1")) << "des vannes d'équilibrage";
        EXPECT_GE(dzétas.size(), 3u);
        // The valve code is accepted with or without its leading zero.
        EXPECT_TRUE(robinets.contains("1") || robinets.contains("01"));
        EXPECT_TRUE(isolé);
    }
}

TEST(GénérateurRéseaux, UneTailleHorsLimitesEstRefusée)
{
    // Zero, a negative size and one above the maximum: a refusal must leave the bench's drawing
    // and its radiator count untouched.
    for (const int n : {0, -3, RadiateursGénérésMaxi + 1}) {
        BancCalcul b;
        RéseauGénéré r;
        EXPECT_FALSE(b.Génère({n, 1}, r)) << n;
        EXPECT_EQ(b.v().Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine) << "le dessin reste tel quel";
        EXPECT_EQ(b.v().NombreRadiateurs(), 0);
    }
    // The limit itself is allowed, and is tried on a new bench so that the refusals above have no
    // bearing on it.
    BancCalcul b;
    RéseauGénéré r;
    EXPECT_TRUE(b.Génère({RadiateursGénérésMaxi, 1}, r)) << "la plus grande taille tient";
    EXPECT_EQ(b.v().NombreRadiateurs(), RadiateursGénérésMaxi);
}

TEST(GénérateurRéseaux, RadiateursChoisisEtDébitsRéels)
{
    BancCalcul b;
    RéseauGénéré r;
    // Forty radiators drawn from seed 7.
    OptionsRéseau o{40, 7};
    o.RadiateursChoisis = true;
    o.SousDimensionnés = 3;
    o.DébitsRéels = true;
    ASSERT_TRUE(b.Génère(o, r));
    double somme = 0;
    for (const CelluleDessin& c : r.Radiateurs) {
        const std::string choisi = LitChamp(b.v().DonnéesCellule, c.colonne, c.ligne, RadiateurChoisi);
        // The choice must have at least three parts set apart by " £ ", so the first and last
        // separators cannot be the same one. The " - " is then looked for in the last part only.
        const std::size_t a = choisi.find(" £ "), z = choisi.rfind(" £ ");
        ASSERT_TRUE(a != std::string::npos && z > a) << choisi;
        EXPECT_NE(choisi.find(" - ", z), std::string::npos) << choisi;
        const std::string débit = LitChamp(b.v().DonnéesCellule, c.colonne, c.ligne, DébitRéelRadiateur);
        EXPECT_GT(LitNombre(débit), 0);
        somme += LitNombre(débit);
        EXPECT_NE(LitChamp(b.v().DonnéesCellule, c.colonne, c.ligne, TempératureRetourRadiateur), " ");
    }
    // With real flows the sum comes from DébitRéelRadiateur and no longer from the losses, which
    // is why VérifieRéseau, which works from the losses, is not used here.
    EXPECT_DOUBLE_EQ(somme, r.SommeDébits) << "le débit réel sert de débit nominal";
}
