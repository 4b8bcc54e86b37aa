#include "calculation/DepartsChaleur.h"

#include "calculation/CheminsRadiateurs.h"
#include "calculation/PassageReseaux.h"
#include "calculation/TraceRadiateurs.h"
#include "editor/Pieces.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "shared/PerteChaleurTube.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The supply walk in its plain form: every cell of every path computed again and its eight results
// written one by one, the temperatures handed toward each side kept from path to path (a side a
// junction does not write keeps what an earlier cell or path left there).
bool MarcheSimple(BancCalcul& b, ÉtatPassage& é)
{
    VariablesCommunes& v = b.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    std::array<double, 5> versCôté{};
    for (int n = 1; n <= b.état->NuméroRéseau; ++n) {
        const std::vector<CelluleDessin> cellules = é.Chemins.De(b.état->CheminsRadiateurs, n);
        versCôté[CôtéHaut] = LitRéglage(v.Réglages.TempératureDépart());
        for (std::size_t i = 1; i < cellules.size(); ++i) {
            const CelluleDessin cel = cellules[i], p = cellules[i - 1];
            const int x = cel.colonne, y = cel.ligne;
            const Pièce pièce = v.Dessin(x, y);
            int entrée = 0;
            for (int côté = 1; côté <= 4; ++côté)
                if (CelluleDuCôté(p, côté) == cel) entrée = CôtéOpposé(côté);
            if (entrée == 0) return false;
            const double températureEntrée = versCôté[static_cast<std::size_t>(CôtéOpposé(entrée))];
            const bool tubeOuCoude = EstTubeOuCoude(pièce);
            const int tubeEntrée = tubeOuCoude ? 1 : entrée;
            const auto champ = [&](int k) { return LitChamp(d, x, y, k); };
            std::array<double, 5> débits{}, longueurs{};
            for (int k = 1; k <= 4; ++k) {
                débits[static_cast<std::size_t>(k)] = LitNombre(champ(DébitTube(k)));
                longueurs[static_cast<std::size_t>(k)] = LitNombre(champ(LongueurTube(k)));
            }
            if (tubeOuCoude) {
                for (int k = 1; k <= 4; ++k) {
                    if (débits[static_cast<std::size_t>(k)] > 0) {
                        débits[1] = débits[static_cast<std::size_t>(k)];
                        if (const auto marque = MarqueTracéPièce(pièce, k)) EcritChamp(d, x, y, MarqueTracé, std::to_string(*marque));
                        break;
                    }
                }
            }
            const auto calcule = [&](int k, double entre, double& sortie, double& chaleur) {
                TubeChaleur t;
                t.Code = champ(CatégorieTube);
                t.TempératureAmbiante = LitNombre(champ(TempératureLocal));
                t.Emplacement = champ(EmplacementTube);
                t.EpaisseurIsolant = LitNombre(champ(EpaisseurIsolant));
                t.ConductivitéIsolant = LitNombre(champ(ConductivitéIsolant));
                t.Débit = débits[static_cast<std::size_t>(k)];
                t.Longueur = longueurs[static_cast<std::size_t>(k)];
                t.TempératureEntrée = entre;
                t.Ligne = static_cast<int>(LitNombre(champ(LigneTube(k))));
                sortie = entre;
                chaleur = 0;
                return static_cast<bool>(PerteChaleurTube(v, b.contexte.sources, t, sortie, chaleur));
            };
            std::array<double, 5> sorties{};
            std::array<std::string, 5> chaleurs{"", " ", " ", " ", " "};
            double sortieEntrée = 0, chaleurEntrée = 0;
            if (!calcule(tubeEntrée, températureEntrée, sortieEntrée, chaleurEntrée)) return false;
            sorties[static_cast<std::size_t>(tubeEntrée)] = sortieEntrée;
            chaleurs[static_cast<std::size_t>(tubeEntrée)] = Format(chaleurEntrée, "####");
            if (!tubeOuCoude) {
                for (int k = 1; k <= 4; ++k) {
                    const auto kk = static_cast<std::size_t>(k);
                    if (k == tubeEntrée || débits[kk] <= 0) continue;
                    double sortie = sortieEntrée, chaleur = 0;
                    if (longueurs[kk] * débits[kk] > 0 && !calcule(k, sortieEntrée, sortie, chaleur)) return false;
                    sorties[kk] = sortie;
                    versCôté[kk] = sortie;
                    chaleurs[kk] = Format(chaleur, "####");
                }
            } else {
                versCôté.fill(sorties[1]);
            }
            for (int k = 1; k <= 4; ++k) {
                const auto kk = static_cast<std::size_t>(k);
                EcritChamp(d, x, y, TempératureSortieTube(k), Format(sorties[kk], "00.0000"));
                EcritChamp(d, x, y, EmissionTube(k), Format(LitNombre(chaleurs[kk]), "#####0"));
            }
            if (EstRadiateur(pièce)) break;
        }
    }
    return true;
}

// The side of `cellule` toward the next cell of its path.
int CôtéVers(CelluleDessin cellule, CelluleDessin suivante)
{
    for (int côté = 1; côté <= 4; ++côté)
        if (CelluleDuCôté(cellule, côté) == suivante) return côté;
    return 0;
}

}  // namespace

// Consecutive paths share the trunk; the phase does not walk again what a path shares with the one
// before. A junction's branch that carries no water (its flow written as 0 after the tracing) is not
// handed the junction's temperature: the next cell reads what an earlier cell or path left toward
// that side, which differs from path to path. Every record must end as the plain walk leaves it.
TEST(DépartsChaleur, LesCheminsQuiPartagentLeurDébutFinissentCommeLaMarcheSimple)
{
    struct Cas {
        const char* nom;
        int radiateurs;
        unsigned graine;
        int uneJonctionSur;  // every n-th junction met has the branch its path leaves by set to 0; 0: none
        double départ;       // the supply temperature of the settings; 0: the generated one
        bool repasse = false;  // the first path goes up the trunk, back one cell and up again
        // 1: the second path reaches a trunk's pipe by a detour of long pipes; 2: by a detour
        // without water, and the third path passes two trunk's cells twice; 3: no detour, the
        // third path passes two trunk's cells twice
        int détour = 0;
    };
    const Cas cas[] = {
        {"12 radiateurs", 12, 3, 0, 0},
        {"40 radiateurs", 40, 7, 0, 0},
        {"40 radiateurs, une branche sur deux sans débit", 40, 7, 2, 0},
        {"40 radiateurs, une branche sur trois sans débit", 40, 11, 3, 0},
        {"60 radiateurs, une branche sur cinq sans débit", 60, 5, 5, 0},
        {"60 radiateurs, toutes les branches sans débit", 60, 5, 1, 0},
        {"25 radiateurs, départ à 55 °C, une branche sur deux sans débit", 25, 9, 2, 55},
        {"20 radiateurs, le premier chemin repasse par deux cellules du tronc", 20, 4, 0, 0, true},
        {"20 radiateurs, le deuxième chemin rejoint le tronc par un détour", 20, 4, 0, 0, false, 1},
        {"20 radiateurs, un détour sans eau, puis un chemin qui repasse par le tronc", 20, 4, 0, 0, false, 2},
        {"20 radiateurs, le troisième chemin repasse par le tronc", 20, 4, 0, 0, false, 3},
    };
    for (const Cas& c : cas) {
        BancCalcul b;
        RéseauGénéré r;
        ASSERT_TRUE(b.Génère({.Radiateurs = c.radiateurs, .Graine = c.graine}, r)) << c.nom;
        if (c.départ > 0) b.v().Réglages.TempératureDépart() = FormatInvariant(c.départ);
        ASSERT_TRUE(b.ChargeFluide()) << c.nom;
        b.v().SaisiesValides = b.v().CalculPossible = b.v().RésultatsEffacés = true;
        LectureRadiateurs(b.contexte);
        ASSERT_TRUE(b.v().CalculPossible) << c.nom;
        PhasesPassage phases;
        LectureRéseauxRadiateurs(b.contexte, phases);  // the paths
        ASSERT_GE(b.état->NuméroRéseau, c.radiateurs) << c.nom;
        GrilleDonnéesCellule& d = b.v().DonnéesCellule;
        ÉtatPassage é;
        int jonctions = 0, sansDébit = 0;
        for (int n = 1; n <= b.état->NuméroRéseau && c.uneJonctionSur > 0; ++n) {
            const std::vector<CelluleDessin> cellules = é.Chemins.De(b.état->CheminsRadiateurs, n);
            for (std::size_t i = 1; i + 1 < cellules.size(); ++i) {
                const Pièce p = b.v().Dessin(cellules[i].colonne, cellules[i].ligne);
                if (EstTubeOuCoude(p) || EstRadiateur(p)) continue;
                if (++jonctions % c.uneJonctionSur != 0) continue;
                const int côté = CôtéVers(cellules[i], cellules[i + 1]);
                sansDébit += EcritChamp(d, cellules[i].colonne, cellules[i].ligne, DébitTube(côté), "0");
            }
        }
        if (c.uneJonctionSur > 0) {
            ASSERT_GT(sansDébit, 0) << c.nom;
        }
        ÉtatPassage simple, phase;
        if (c.repasse) {
            // Cells 2 and 3 met again, entered from above the second time: their second inlet
            // temperature is not their first, so the next path, which shares cells 1 to 3, must
            // compute them again.
            std::vector<CelluleDessin> cellules = é.Chemins.De(b.état->CheminsRadiateurs, 1);
            ASSERT_GE(cellules.size(), 6u) << c.nom;
            ASSERT_EQ(cellules[3], CelluleDuCôté(cellules[2], CôtéHaut)) << c.nom;
            cellules.insert(cellules.begin() + 4, {cellules[2], cellules[3]});
            for (ÉtatPassage* e : {&simple, &phase}) e->Chemins.Garde(1, b.état->CheminsRadiateurs[1], cellules);
            // Long enough for the water to cool by more than the written digits show.
            for (const CelluleDessin x : {cellules[2], cellules[3]}) {
                for (int k = 1; k <= 4; ++k) EcritChamp(d, x.colonne, x.ligne, LongueurTube(k), "400");
            }
            ASSERT_EQ(é.Chemins.De(b.état->CheminsRadiateurs, 2)[3], cellules[3]) << c.nom;
            // Only the two paths: a later path that walks those cells again would mend them.
            b.état->NuméroRéseau = 2;
        }
        if (c.détour > 0) {
            // The second path leaves the trunk between two straight pipes k - 1 and k, through the
            // cells beside them, and enters pipe k from the side. 1: long pipes, cooler water: pipe k
            // is computed again; the third path shares the trunk with the first: it must not take
            // the first path's start again as it stood, but find pipe k changed and compute it
            // again. 2: pipes without water: pipe k and the next cells are met with the same water
            // two places further; the third path then passes cells k and k + 1 twice (back down and
            // up again), which must be told though the cells were last met at other places, and
            // the fourth path, sharing the trunk, finds them computed from other water. 3: no
            // detour; the third path, which takes the first one's start again, passes cells k and
            // k + 1 twice, which must be told by their places in that start.
            const std::vector<CelluleDessin> premier = é.Chemins.De(b.état->CheminsRadiateurs, 1);
            std::vector<CelluleDessin> deuxième = é.Chemins.De(b.état->CheminsRadiateurs, 2);
            std::vector<CelluleDessin> troisième = é.Chemins.De(b.état->CheminsRadiateurs, 3);
            const std::vector<CelluleDessin> quatrième = é.Chemins.De(b.état->CheminsRadiateurs, 4);
            const auto tube = [&](CelluleDessin x) { return EstTubeOuCoude(b.v().Dessin(x.colonne, x.ligne)); };
            std::size_t k = 2;
            while (k + 2 < premier.size() && !(tube(premier[k - 1]) && tube(premier[k]) &&
                                               premier[k] == CelluleDuCôté(premier[k - 1], CôtéHaut)))
                ++k;
            ASSERT_LT(k + 2, premier.size()) << c.nom;
            ASSERT_GT(deuxième.size(), k + 1) << c.nom;
            ASSERT_GT(troisième.size(), k + 2) << c.nom;
            ASSERT_GT(quatrième.size(), k + 2) << c.nom;
            ASSERT_EQ(deuxième[k], premier[k]) << c.nom;
            ASSERT_EQ(troisième[k + 1], premier[k + 1]) << c.nom;
            ASSERT_EQ(quatrième[k + 1], premier[k + 1]) << c.nom;
            bool posé = c.détour == 3;
            for (const int côté : {CôtéDroit, CôtéGauche}) {
                if (posé) break;
                const CelluleDessin a = CelluleDuCôté(premier[k - 1], côté), h = CelluleDuCôté(a, CôtéHaut);
                if (std::find(deuxième.begin(), deuxième.end(), a) != deuxième.end() ||
                    std::find(deuxième.begin(), deuxième.end(), h) != deuxième.end() ||
                    EstRadiateur(b.v().Dessin(a.colonne, a.ligne)) || EstRadiateur(b.v().Dessin(h.colonne, h.ligne)))
                    continue;
                for (const CelluleDessin x : {a, h}) {
                    d.PoseEnregistrement(x.colonne, x.ligne, *d.Enregistrement(premier[k].colonne, premier[k].ligne));
                    for (int n = 1; n <= 4; ++n) {
                        EcritChamp(d, x.colonne, x.ligne, LongueurTube(n), "400");
                        EcritChamp(d, x.colonne, x.ligne, DébitTube(n), c.détour == 1 ? "100" : "0");
                    }
                }
                deuxième.insert(deuxième.begin() + static_cast<std::ptrdiff_t>(k), {a, h});
                posé = true;
                break;
            }
            ASSERT_TRUE(posé) << c.nom;
            for (ÉtatPassage* e : {&simple, &phase}) e->Chemins.Garde(2, b.état->CheminsRadiateurs[2], deuxième);
            if (c.détour >= 2) {
                troisième.insert(troisième.begin() + static_cast<std::ptrdiff_t>(k + 2), {premier[k], premier[k + 1]});
                for (ÉtatPassage* e : {&simple, &phase}) e->Chemins.Garde(3, b.état->CheminsRadiateurs[3], troisième);
                // Long enough for the water to cool by more than the written digits show.
                for (const CelluleDessin x : {premier[k], premier[k + 1]}) {
                    for (int n = 1; n <= 4; ++n) EcritChamp(d, x.colonne, x.ligne, LongueurTube(n), "400");
                }
                b.état->NuméroRéseau = 4;
            }
        }
        const GrilleDonnéesCellule avant = d;
        ASSERT_TRUE(MarcheSimple(b, simple)) << c.nom;
        const GrilleDonnéesCellule attendu = d;
        d = avant;
        ASSERT_TRUE(PhaseDépartsChaleur(b.contexte, phase)) << c.nom;
        if (d == attendu) continue;
        ADD_FAILURE() << c.nom << " : les enregistrements diffèrent de la marche simple";
        for (int n = 1; n <= b.état->NuméroRéseau; ++n) {
            const std::vector<CelluleDessin> cellules = phase.Chemins.De(b.état->CheminsRadiateurs, n);
            for (std::size_t i = 1; i < cellules.size(); ++i) {
                const CelluleDessin x = cellules[i];
                if (d.Texte(x.colonne, x.ligne) != attendu.Texte(x.colonne, x.ligne)) {
                    ADD_FAILURE() << c.nom << " : chemin " << n << ", cellule " << i << " (" << x.colonne << ", "
                                  << x.ligne << ")\n"
                                  << d.Texte(x.colonne, x.ligne) << "\n"
                                  << attendu.Texte(x.colonne, x.ligne);
                    n = b.état->NuméroRéseau;
                    break;
                }
            }
        }
    }
}

// A run's heat is written at once with "#####0" rather than shown to the watt, read back and
// written again: the same text for heats of every size and sign, halves (rounded away from
// zero), heats that round to no watt (the first text is empty), past 15 digits and not numbers.
TEST(DépartsChaleur, LaChaleurÉcriteEstCelleDuWattMontréPuisRelu)
{
    const auto deuxFois = [](double w) { return Format(LitNombre(Format(w, "####")), "#####0"); };
    std::vector<double> chaleurs = {0.0, -0.0, 0.4999, 0.5, -0.5, 0.49999999999999994, 1.5, 2.5, -2.5, 9.5, 99.5,
                                    999.5, 9999.5, 99999.5, -9999.5, 1234.4999999, 0.0001, -0.0001, 1e-300, 5e-324,
                                    123456.789, 999999999999999.0, 999999999999999.5, 1e15, 1e15 + 2, 1.2345678901234567e17,
                                    -1e18, 1e300, std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 hasard(58);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes from a thousandth of a watt to 10^17 W, and the halves between whole watts.
        const double grandeur = std::pow(10.0, std::uniform_real_distribution<double>(-3, 17)(hasard));
        const double w = (hasard() & 1) ? -grandeur : grandeur;
        chaleurs.push_back(w);
        chaleurs.push_back(std::floor(w) + 0.5);
    }
    for (const double w : chaleurs) {
        ASSERT_EQ(TexteChaleur(w), deuxFois(w)) << std::setprecision(17) << w;
    }
    EXPECT_EQ(TexteChaleur(0.3), "0");
    EXPECT_EQ(TexteChaleur(-0.3), "0");
    EXPECT_EQ(TexteChaleur(2.5), "3");
    EXPECT_EQ(TexteChaleur(-1234.5), "-1235");
}
