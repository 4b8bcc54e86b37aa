#include "calculation/RetoursJonctions.h"
#include "calculation/RetoursRadiateurs.h"

#include "calculation/CheminsRadiateurs.h"
#include "calculation/DepartsChaleur.h"
#include "calculation/DepartsSections.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/LecturesCellule.h"
#include "calculation/LignesPartagees.h"
#include "calculation/PassageReseaux.h"
#include "calculation/TraceRadiateurs.h"
#include "editor/Pieces.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "shared/PerteChaleurTube.h"
#include "socle/ChampsFichier.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <regex>

namespace {

struct Radiateur {
    std::string débit = "100";   // field 53
    std::string sortie = "60";   // field 54
};

// A network drawn from text, computed up to the return phase (or the part of it asked for).
struct Réseau {
    BancCalcul b;
    SchémaDessiné s;
    int balayages = 0;
    GrilleDonnéesCellule& d() { return b.v().DonnéesCellule; }
    std::string Champ(CelluleDessin c, int n) { return LitChamp(d(), c.colonne, c.ligne, n); }
    double Nombre(CelluleDessin c, int n) { return LitNombre(Champ(c, n)); }
    void Écrit(CelluleDessin c, int n, const std::string& valeur) { EcritChamp(d(), c.colonne, c.ligne, n, valeur); }
    Grille& Feuille() { return b.état->FeuilleRésultats; }
    std::string Message() { return b.Messages().empty() ? std::string() : b.Messages()[0].texte; }

    // Draws the network, gives the radiators (in reading order) their flow and outlet
    // temperature, then runs the tracing and the pass with its supply phases and `retours`.
    void Calcule(const std::vector<std::string_view>& dessin, const std::vector<Radiateur>& radiateurs = {},
                 std::function<bool(ContexteCalcul&, ÉtatPassage&)> retours = PhaseRetours)
    {
        ASSERT_TRUE(b.Dessine(dessin, s));
        for (std::size_t i = 0; i < s.Radiateurs.size(); ++i) {
            const Radiateur r = i < radiateurs.size() ? radiateurs[i] : Radiateur{};
            Écrit(s.Radiateurs[i], DébitRéelRadiateur, r.débit);
            Écrit(s.Radiateurs[i], TempératureRetourRadiateur, r.sortie);
        }
        Passe(std::move(retours));
    }
    void Passe(std::function<bool(ContexteCalcul&, ÉtatPassage&)> retours = PhaseRetours)
    {
        ASSERT_TRUE(b.ChargeFluide());
        b.v().SaisiesValides = b.v().CalculPossible = true;
        b.v().RésultatsEffacés = false;
        LectureRadiateurs(b.contexte);
        ASSERT_TRUE(b.v().CalculPossible) << Message();
        PhasesPassage phases;
        phases.DépartsChaleur = PhaseDépartsChaleur;
        phases.DépartsSections = PhaseDépartsSections;
        phases.Retours = [this, retours](ContexteCalcul& c, ÉtatPassage& é) {
            const bool suite = retours(c, é);
            balayages = é.NombreBalayagesRetour;
            return suite;
        };
        LectureRéseauxRadiateurs(b.contexte, phases);
    }
    // The heat-loss routine alone on run k (size line of tube `ligne`) of a cell.
    std::pair<double, double> Run(CelluleDessin c, int ligne, double débit, double longueur, double entrée)
    {
        double sortie = entrée, perte = 0;
        EXPECT_TRUE(PerteChaleurTube(b.v(), b.contexte.sources,
                                     TubeChaleurCellule(d(), c.colonne, c.ligne, ligne, débit, longueur, entrée), sortie, perte));
        return {sortie, perte};
    }
    int LigneFeuille(CelluleDessin c)
    {
        for (int l = 2; l < Feuille().Rows(); ++l)
            if (Feuille().TexteVue(l, 1) == RéférenceCellule(c.colonne, c.ligne)) return l;
        return -1;
    }
    // The phase ended as a complete calculation ends: no message, the strip hidden by the end.
    void FinNormale()
    {
        EXPECT_TRUE(b.Messages().empty()) << Message();
        EXPECT_TRUE(b.v().CalculPossible);
        EXPECT_TRUE(b.fenêtres.AAppelé("BandeauCache"));
    }
    void Incohérence()
    {
        ASSERT_EQ(b.Messages().size(), 1u);
        EXPECT_EQ(b.Messages()[0].texte, "Le schéma comporte une incohérence");
        EXPECT_EQ(b.Messages()[0].titre, "Calorvane");
        EXPECT_EQ(b.Messages()[0].icône, IcôneMessage::Critique);
        EXPECT_FALSE(b.v().CalculPossible);
        EXPECT_FALSE(b.fenêtres.AAppelé("BandeauCache")) << "le passage s'arrête";
        for (const CelluleDessin r : s.Radiateurs) {
            EXPECT_EQ(SansBlancs(Champ(r, DébitTube(TubeRadiateur(b.v().Dessin(r.colonne, r.ligne))))), "") << "résultats effacés";
        }
    }
};

bool TroisDécimales(const std::string& texte) { return std::regex_match(texte, std::regex(R"(\d*\.\d{3})")); }

}  // namespace

// ---- The set-up from the radiators ----

TEST(Retours, UnRadiateurHautLanceSonEauDansLaCelluleDuDessous)
{
    Réseau n;
    n.Calcule({"H", "|", "O"}, {{"120", "62"}}, PréparationRetours);
    const CelluleDessin h = n.s.Cellule('H'), tube = n.s.Cellule('|');
    const auto [sortie, perte] = n.Run(h, 3, 120, 2, 62);
    ASSERT_LT(sortie, 62);
    const std::string texte = Format(sortie, "###.000");
    EXPECT_TRUE(TroisDécimales(texte)) << texte;
    EXPECT_EQ(n.Champ(tube, DébitRetourTube(1)), "120");
    EXPECT_EQ(n.Champ(tube, TempératureEntréeRetourTube(1)), texte);
    EXPECT_EQ(n.Champ(h, DzétaRetourTube(1)), "2.0");
    EXPECT_EQ(n.Champ(h, PerteChaleurRetourTube(3)), Format(perte, "####"));
    EXPECT_FALSE(SansBlancs(n.Champ(h, PerteChaleurRetourTube(3))).empty());
    const Grille& f = n.Feuille();
    const int ligne = n.LigneFeuille(h);
    ASSERT_GT(ligne, 0);
    EXPECT_EQ(f.TextMatrix(ligne, 12), "62") << "la température de sortie telle qu'enregistrée";
    EXPECT_EQ(f.TextMatrix(ligne, 13), texte);
    EXPECT_EQ(f.TextMatrix(ligne, 25), "120");
    EXPECT_EQ(f.TextMatrix(ligne, 15), Format(perte, "####"));
    EXPECT_EQ(f.TextMatrix(ligne + 1, 12), texte);
    EXPECT_EQ(f.TextMatrix(ligne + 1, 1), RéférenceCellule(tube.colonne, tube.ligne));
    for (int l = 2; l < f.Rows() - 1; ++l)
        if (EstLigneSection(f.TexteVue(l, 1))) {
            EXPECT_EQ(f.TextMatrix(l, 10), f.TextMatrix(l + 1, 11)) << l;
        }
}

TEST(Retours, LesQuatreRadiateursParLeurTubeDeRaccordement)
{
    // Heat loss on the connection tube for the radiators joined above or below, on the side the
    // piece is named after for those joined left or right; the coefficient always on that side.
    const struct {
        std::vector<std::string_view> dessin;
        char radiateur;
        int raccordement, perte, coefficient;
    } cas[] = {{{"H", "|", "O"}, 'H', 3, 3, 1},
               {{"r7", "|O", "B."}, 'B', 1, 1, 3},
               {{"rD", "O."}, 'D', 4, 2, 2},
               {{"G7", ".O"}, 'G', 2, 4, 4}};
    for (const auto& c : cas) {
        Réseau n;
        n.Calcule(c.dessin, {{"150", "58"}}, PréparationRetours);
        const CelluleDessin r = n.s.Cellule(c.radiateur);
        const CelluleDessin voisin = CelluleDuCôté(r, c.raccordement);
        const int reçoit = CôtéOpposé(c.raccordement);
        const auto [sortie, perte] = n.Run(r, c.raccordement, 150, 2, 58);
        EXPECT_EQ(n.Champ(voisin, DébitRetourTube(reçoit)), "150") << c.radiateur;
        EXPECT_EQ(n.Champ(voisin, TempératureEntréeRetourTube(reçoit)), Format(sortie, "###.000")) << c.radiateur;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(n.Champ(r, PerteChaleurRetourTube(k)), k == c.perte ? Format(perte, "####") : " ") << c.radiateur << k;
            EXPECT_EQ(n.Champ(r, DzétaRetourTube(k)), k == c.coefficient ? "2.0" : " ") << c.radiateur << k;
        }
    }
}

TEST(Retours, DébitRéelVideNulOuAvecSéparateurDeMilliers)
{
    const struct {
        std::string débit, attendu;
        bool perd;
    } cas[] = {{" ", "0", false}, {"0", "0", false}, {"1\u00A0653", "1653", true}, {"abc", "0", false}};
    for (const auto& c : cas) {
        Réseau n;
        n.Calcule({"H", "|", "O"}, {{c.débit, "62"}}, PréparationRetours);
        const CelluleDessin h = n.s.Cellule('H'), tube = n.s.Cellule('|');
        EXPECT_EQ(n.Champ(tube, DébitRetourTube(1)), c.attendu) << c.débit;
        // Without water the connection pipe loses nothing and hands on the radiator's temperature.
        EXPECT_EQ(n.Champ(tube, TempératureEntréeRetourTube(1)) == "62.000", !c.perd) << c.débit;
        EXPECT_EQ(SansBlancs(n.Champ(h, PerteChaleurRetourTube(3))).empty(), !c.perd) << c.débit;
        EXPECT_EQ(n.Feuille().TextMatrix(n.LigneFeuille(h), 25), c.attendu) << c.débit;
    }
}

// ---- The walks over pipes and elbows ----

TEST(Retours, UnTubeVerticalEntréParLeBasMonteSonEau)
{
    Réseau n;
    n.Calcule({"r7", "|O", "B."}, {{"100", "60"}});
    n.FinNormale();
    EXPECT_EQ(n.balayages, 1);
    const CelluleDessin tube = n.s.Cellule('|'), coude = n.s.Cellule('r'), o = n.s.Origine;
    // Computed from its entry (tube 3) with the length and the size of tube 1, results under tube 1.
    const double entrée = n.Nombre(tube, TempératureEntréeRetourTube(1));
    const auto [sortie, perte] = n.Run(tube, 1, 100, 2, entrée);
    EXPECT_EQ(n.Champ(tube, DébitRetourTube(1)), "100");
    EXPECT_EQ(n.Champ(tube, TempératureSortieRetourTube(1)), Format(sortie, "##0.000"));
    EXPECT_EQ(n.Champ(tube, PerteChaleurRetourTube(1)), Format(perte, "#####"));
    EXPECT_EQ(n.Champ(tube, DébitRetourTube(3)), " ");
    EXPECT_EQ(n.Champ(tube, TempératureEntréeRetourTube(3)), " ");
    EXPECT_NE(SansBlancs(n.Champ(tube, DzétaRetourTube(1))), "");
    // Up into the elbow, which sends it to the right, down into the origin.
    EXPECT_EQ(n.Champ(coude, TempératureEntréeRetourTube(1)), Format(sortie, "##0.000"));
    EXPECT_LT(n.Nombre(coude, TempératureSortieRetourTube(1)), sortie);
    EXPECT_EQ(n.Champ(o, DébitRetourTube(1)), "100");
    EXPECT_LT(n.Nombre(o, TempératureEntréeRetourTube(1)), n.Nombre(coude, TempératureSortieRetourTube(1)));
}

TEST(Retours, UnCoudeVersHautDroitParSesDeuxTubes)
{
    // Entered from the left (tube 4) it sends the water up, from above (tube 1) to the left.
    const struct {
        std::vector<std::string_view> dessin;
        int entrée;
        char suivant;
    } cas[] = {{{".r7", ".|O", "GJ."}, 4, '|'}, {{".H", "rJ", "O."}, 1, 'r'}};
    for (const auto& c : cas) {
        Réseau n;
        n.Calcule(c.dessin);
        n.FinNormale();
        const CelluleDessin coude = n.s.Cellule('J');
        ASSERT_EQ(n.b.v().Dessin(coude.colonne, coude.ligne), Pièce::CoudesVersHautDroit);
        EXPECT_EQ(n.Champ(coude, DébitRetourTube(1)), "100") << c.entrée;
        if (c.entrée != 1) {
            EXPECT_EQ(n.Champ(coude, DébitRetourTube(c.entrée)), " ");
        }
        EXPECT_EQ(n.Champ(n.s.Cellule(c.suivant), TempératureEntréeRetourTube(1)),
                  n.Champ(coude, TempératureSortieRetourTube(1))) << c.entrée;
        EXPECT_EQ(n.Champ(n.s.Origine, DébitRetourTube(1)), "100") << c.entrée;
    }
}

TEST(Retours, UnRadiateurPoséSurLOrigine)
{
    Réseau n;
    n.Calcule({"H", "O"}, {{"90", "55"}});
    n.FinNormale();
    EXPECT_EQ(n.balayages, 1);
    EXPECT_EQ(n.Champ(n.s.Origine, DébitRetourTube(1)), "90");
}

// ---- Junctions ----

TEST(Retours, UnTéAuDessusDeLOrigineFinitLesBalayages)
{
    Réseau n;
    n.Calcule({"GTD", ".O."}, {{"100", "60"}, {"100", "50"}});
    n.FinNormale();
    EXPECT_EQ(n.balayages, 1);
    const CelluleDessin té = n.s.Cellule('T');
    EXPECT_EQ(n.Champ(té, DébitRetourTube(3)), "200");
    EXPECT_EQ(n.Champ(n.s.Origine, DébitRetourTube(1)), "200");
    EXPECT_EQ(n.Champ(n.s.Origine, TempératureEntréeRetourTube(1)), n.Champ(té, TempératureSortieRetourTube(3)));
    EXPECT_NE(SansBlancs(n.Champ(té, DzétaRetourTube(3))), "");
    // Mixed from what each branch brought at the end of its tube.
    const double t4 = n.Nombre(té, TempératureSortieRetourTube(4)), t2 = n.Nombre(té, TempératureSortieRetourTube(2));
    EXPECT_EQ(n.Champ(té, TempératureEntréeRetourTube(3)), Format((100 * t4 + 100 * t2) / 200, "###.000"));
}

TEST(Retours, TroisRadiateursDeuxTésUnSeulBalayage)
{
    // A and B meet at the first tee, whose water meets C's at the second: A waits at the first,
    // B mixes it and waits at the second, C mixes the second and reaches the origin.
    Réseau n;
    n.Calcule({".GTD", "..|.", "G-<.", "..O."}, {{"100", "60"}, {"150", "50"}, {"200", "55"}});
    n.FinNormale();
    EXPECT_EQ(n.balayages, 1);
    EXPECT_EQ(n.b.fenêtres.Feuille().cases, 3) << "une case par marche";
    EXPECT_EQ(n.Champ(n.s.Cellule('T'), DébitRetourTube(3)), "250");
    EXPECT_EQ(n.Champ(n.s.Cellule('<'), DébitRetourTube(3)), "450");
    EXPECT_EQ(n.Champ(n.s.Origine, DébitRetourTube(1)), "450");
}

TEST(Retours, UneCroixAttendSesTroisBranches)
{
    Réseau n;
    n.Calcule({"..H..", "..|..", "G-+-D", "..O.."}, {{"100", "60"}, {"120", "58"}, {"140", "56"}});
    n.FinNormale();
    EXPECT_EQ(n.balayages, 1);
    const CelluleDessin croix = n.s.Cellule('+');
    EXPECT_EQ(n.Champ(croix, DébitRetourTube(3)), "360");
    EXPECT_EQ(n.Champ(n.s.Origine, DébitRetourTube(1)), "360");
}

// ---- Missing water ----

TEST(Retours, UneBrancheSansEauDonneLeMessageAuLieuDeTournerSansFin)
{
    for (const std::string sec : {"0", " "}) {
        Réseau n;
        // The first sweep computes the pipe of the branch that carries water, the second passes it
        // and finds the tee still waiting.
        n.Calcule({"G-TD", "..O."}, {{"100", "60"}, {sec, "60"}});
        n.Incohérence();
        EXPECT_EQ(n.balayages, 2);
        Réseau m;
        m.Calcule({"GTD", ".O."}, {{"100", "60"}, {sec, "60"}});
        m.Incohérence();
        EXPECT_EQ(m.balayages, 1) << "un premier balayage qui n'avance pas suffit";
    }
}

TEST(Retours, UnPremierRadiateurSecNeFinitPasLaPhaseEnSilence)
{
    for (const auto& dessin : {std::vector<std::string_view>{"H", "|", "O"}, std::vector<std::string_view>{"H.", "|.", "+D", "O."}}) {
        Réseau n;
        n.Calcule(dessin, {{" ", "60"}, {"100", "60"}});
        n.Incohérence();
    }
}

TEST(Retours, UnDiamètreInconnuArrêteLeCalculSurSaCellule)
{
    Réseau n;
    ASSERT_TRUE(n.b.Dessine({"H", "|", "O"}, n.s));
    n.Écrit(n.s.Cellule('H'), DébitRéelRadiateur, "100");
    n.Écrit(n.s.Cellule('H'), TempératureRetourRadiateur, "60");
    const CelluleDessin tube = n.s.Cellule('|');
    n.Passe([&](ContexteCalcul& c, ÉtatPassage& é) {
        n.Écrit(tube, DésignationTube(1), "99x99");
        return PhaseRetours(c, é);
    });
    ASSERT_EQ(n.b.Messages().size(), 1u);
    const std::string& texte = n.b.Messages()[0].texte;
    std::string cellule = "C";
    cellule.append(std::to_string(tube.colonne)).append("; L").append(std::to_string(tube.ligne));
    EXPECT_NE(texte.find(cellule), std::string::npos) << texte;
    EXPECT_NE(texte.find("99x99"), std::string::npos) << texte;
    EXPECT_FALSE(n.b.v().CalculPossible);
}

// ---- One step on a cell whose return fields are set by hand ----

namespace {

// A piece at (50, 50) in a room at 20 °C, black steel 20x27 on every tube, the walk standing on it
// with 100 kg/h arriving.
struct Pas {
    BancCalcul b;
    const CelluleDessin c{50, 50};
    BalayagesRetours suivi;
    MarcheRetour m;
    explicit Pas(Pièce p)
    {
        EXPECT_TRUE(b.ChargeFluide());
        b.v().SaisiesValides = true;
        b.v().Dessin.PoseDessin(c.colonne, c.ligne, p);
        Écrit(c, TempératureLocal, "20");
        for (int k = 1; k <= 4; ++k) {
            Écrit(c, LigneTube(k), "03");
            Écrit(c, DésignationTube(k), "20x27");
            Écrit(c, LongueurTube(k), "2");
        }
        m.Section = c;
        m.DébitEntrant = 100;
    }
    void Écrit(CelluleDessin cellule, int n, const std::string& valeur) { EcritChamp(b.v().DonnéesCellule, cellule.colonne, cellule.ligne, n, valeur); }
    std::string Champ(CelluleDessin cellule, int n) { return LitChamp(b.v().DonnéesCellule, cellule.colonne, cellule.ligne, n); }
    // Water entering by tube k.
    void Eau(int k, double débit, double température, double longueur)
    {
        Écrit(c, DébitRetourTube(k), FormatGénéral(débit));
        Écrit(c, TempératureEntréeRetourTube(k), FormatGénéral(température));
        Écrit(c, LongueurTube(k), FormatGénéral(longueur));
    }
    void Origine(int côté) { Pose(CelluleDuCôté(c, côté), Pièce::DeuxTubesVerticauxOrigine); }
    void Pose(CelluleDessin cellule, Pièce p) { b.v().Dessin.PoseDessin(cellule.colonne, cellule.ligne, p); }
    // The return fields of the cell and of its four neighbours.
    std::vector<std::string> Retours()
    {
        std::vector<std::string> champs;
        for (int côté = 0; côté <= 4; ++côté)
            for (int n = PremierChampRetour; n <= DernierChampRetour; ++n)
                champs.push_back(Champ(côté == 0 ? c : CelluleDuCôté(c, côté), n));
        return champs;
    }
    IssuePas Lance() { return PasRetour(b.contexte, m, suivi); }
};

}  // namespace

TEST(PasRetour, LeMélangePondéréParLesDébits)
{
    // Incoming tubes of no length bring their inlet temperature to the mix.
    const struct {
        double q1, t1, q2, t2;
        std::string débit;
    } cas[] = {{100, 60, 100, 50, "200"}, {300, 60, 100, 40, "400"}, {100, 55, 100, 55, "200"}};
    for (const auto& e : cas) {
        Pas p(Pièce::DeuxTubesVerticauxPiquagesGauche);
        p.Eau(1, e.q1, e.t1, 0);
        p.Eau(2, e.q2, e.t2, 0);
        EXPECT_EQ(p.Lance(), IssuePas::Fin);
        EXPECT_EQ(p.Champ(p.c, DébitRetourTube(3)), e.débit);
        EXPECT_EQ(p.Champ(p.c, TempératureEntréeRetourTube(3)), "55.000") << e.débit;
        EXPECT_EQ(p.m.DébitSection, LitNombre(e.débit));
        EXPECT_EQ(p.suivi.Avancées, 1);
        EXPECT_NE(SansBlancs(p.Champ(p.c, DzétaRetourTube(3))), "");
        // The outgoing run goes down, into tube 1 of the cell below.
        const CelluleDessin dessous = CelluleDuCôté(p.c, CôtéBas);
        EXPECT_EQ(p.Champ(dessous, DébitRetourTube(1)), e.débit);
        EXPECT_EQ(p.Champ(dessous, TempératureEntréeRetourTube(1)), p.Champ(p.c, TempératureSortieRetourTube(3)));
        EXPECT_LT(LitNombre(p.Champ(dessous, TempératureEntréeRetourTube(1))), 55);
        EXPECT_FALSE(p.m.OrigineAtteinte);
    }
}

TEST(PasRetour, UneCroixAttendPuisMélangePuisLaisseFaire)
{
    const struct {
        std::vector<int> entrées;
        IssuePas issue;
        bool inchangée;
    } cas[] = {{{1}, IssuePas::Attente, true},
               {{1, 2}, IssuePas::Attente, true},
               {{1, 2, 3}, IssuePas::Fin, false},
               {{1, 2, 3, 4}, IssuePas::Fin, true}};
    for (const auto& e : cas) {
        Pas p(Pièce::DeuxTubesVerticauxCroix);
        double t = 60;
        for (const int k : e.entrées) p.Eau(k, 50.0 * k, t -= 2, 0);
        const std::vector<std::string> avant = p.Retours();
        p.m.OrigineAtteinte = true;
        EXPECT_EQ(p.Lance(), e.issue) << e.entrées.size();
        EXPECT_EQ(p.Retours() == avant, e.inchangée) << e.entrées.size();
        EXPECT_FALSE(p.m.OrigineAtteinte);
        if (e.entrées.size() == 3) {
            EXPECT_EQ(p.Champ(p.c, DébitRetourTube(4)), "300");
            EXPECT_EQ(p.Champ(CelluleDuCôté(p.c, CôtéGauche), DébitRetourTube(2)), "300");
            EXPECT_EQ(p.Champ(p.c, DzétaRetourTube(4)), "3.5") << "une croix au retour";
        }
        if (e.entrées.size() == 4) {
            EXPECT_EQ(p.m.DébitSection, 200) << "le plus gros de ses tubes";
        }
        if (e.issue == IssuePas::Attente) {
            EXPECT_EQ(p.suivi.JonctionEnAttente, p.c);
        }
    }
}

TEST(PasRetour, UnTéHorizontalPiquageBasSurLOrigineLAtteintQuelQueSoitSonTubeDeSortie)
{
    const struct {
        Pièce pièce;
        bool origineDessous;
        bool atteinte;
    } cas[] = {{Pièce::DeuxTubesHorizontauxPiquagesBas, true, true},
               {Pièce::DeuxTubesHorizontauxPiquagesBas, false, false},
               {Pièce::DeuxTubesHorizontauxPiquagesHaut, true, false}};
    for (const auto& e : cas) {
        Pas p(e.pièce);
        // The water comes in by tube 4 and the tube facing down or up; it leaves by tube 2.
        p.Eau(4, 100, 60, 0);
        p.Eau(e.pièce == Pièce::DeuxTubesHorizontauxPiquagesBas ? 3 : 1, 100, 50, 0);
        if (e.origineDessous) p.Origine(CôtéBas);
        EXPECT_EQ(p.Lance(), IssuePas::Fin);
        EXPECT_EQ(p.Champ(p.c, DébitRetourTube(2)), "200");
        EXPECT_EQ(p.m.OrigineAtteinte, e.atteinte) << NomPièce(e.pièce) << e.origineDessous;
    }
}

TEST(PasRetour, UnTubeDéjàCalculéEstPasséTelQuel)
{
    Pas p(Pièce::TubesVerticaux);
    p.Eau(3, 100, 60, 0);
    EXPECT_EQ(p.Lance(), IssuePas::Fin);
    EXPECT_EQ(p.Champ(p.c, DébitRetourTube(1)), "100");
    EXPECT_EQ(p.Champ(p.c, DébitRetourTube(3)), " ");
    EXPECT_EQ(p.Champ(CelluleDuCôté(p.c, CôtéHaut), DébitRetourTube(3)), "100");
    // A later sweep: the cell below writes its tube 3 again.
    p.Eau(3, 100, 61, 0);
    const std::vector<std::string> avant = p.Retours();
    p.m.OrigineAtteinte = true;
    p.m.DébitSection = 0;
    EXPECT_EQ(p.Lance(), IssuePas::Fin);
    EXPECT_EQ(p.Retours(), avant) << "ni recalculé ni réécrit, rien envoyé vers le bas";
    EXPECT_EQ(p.m.DébitSection, 100);
    EXPECT_FALSE(p.m.OrigineAtteinte);
    EXPECT_EQ(p.suivi.Avancées, 1);
}

TEST(PasRetour, UnPasQuiNeTransmetRienNAtteintPasLOrigine)
{
    // A dry pipe above the origin, and a horizontal pipe whose water stands in a tube it has no
    // branch on: neither hands anything on.
    const struct {
        Pièce pièce;
        int tube;  // 0: no water
    } cas[] = {{Pièce::TubesVerticaux, 0}, {Pièce::TubesHorizontaux, 1}, {Pièce::CoudesVersBasGauche, 0}};
    for (const auto& e : cas) {
        Pas p(e.pièce);
        p.Origine(CôtéBas);
        if (e.tube != 0) p.Eau(e.tube, 100, 60, 0);
        p.m.OrigineAtteinte = true;
        EXPECT_EQ(p.Lance(), IssuePas::Fin);
        EXPECT_FALSE(p.m.OrigineAtteinte) << NomPièce(e.pièce);
        EXPECT_EQ(p.Champ(CelluleDuCôté(p.c, CôtéBas), DébitRetourTube(1)), "") << "l'origine n'a pas d'enregistrement";
    }
}

TEST(PasRetour, LesEntréesDuCheminSePrennentParLaFin)
{
    MarcheRetour m;
    const std::vector<CelluleDessin> chemin = CellulesChemin("97§93§97§92§123§08§5§8§");
    m.Chemin = chemin;
    m.Restant = m.Chemin.size();
    CelluleDessin c;
    const CelluleDessin attendues[] = {{5, 8}, {123, 8}, {97, 92}, {97, 93}};
    for (const CelluleDessin a : attendues) {
        ASSERT_TRUE(RetireEntrée(m, c));
        EXPECT_EQ(c, a);
    }
    EXPECT_FALSE(RetireEntrée(m, c));
}

// ---- Generated buildings ----

TEST(RetoursGénérés, UnBalayageDesDébitsConservésDesTempératuresPlausibles)
{
    for (const int radiateurs : {1, 7, 60, 150}) {
        Réseau n;
        RéseauGénéré r;
        ASSERT_TRUE(n.b.Génère({.Radiateurs = radiateurs, .Graine = static_cast<std::uint32_t>(radiateurs), .DébitsRéels = true}, r));
        n.s.Origine = r.Origine;
        n.s.Radiateurs = r.Radiateurs;
        n.Passe();
        n.FinNormale();
        EXPECT_EQ(n.balayages, 1) << radiateurs;
        const VariablesCommunes& v = n.b.v();
        double somme = 0;
        for (const CelluleDessin c : r.Radiateurs) somme += n.Nombre(c, DébitRéelRadiateur);
        EXPECT_NEAR(n.Nombre(r.Origine, DébitRetourTube(1)), somme, 1e-6 * somme) << radiateurs;
        double ambianteMini = std::numeric_limits<double>::max();
        std::vector<CelluleDessin> cellules;
        for (int x = 1; x <= r.DernièreColonne; ++x)
            for (int y = 1; y <= r.DernièreLigne; ++y)
                if (v.Dessin(x, y) != Pièce::Aucune && v.Dessin(x, y) != Pièce::DeuxTubesVerticauxOrigine) {
                    cellules.push_back({x, y});
                    ambianteMini = std::min(ambianteMini, n.Nombre({x, y}, TempératureLocal));
                }
        const double départ = LitRéglage(v.Réglages.TempératureDépart());
        int jonctions = 0, températures = 0;
        for (const CelluleDessin c : cellules) {
            // Every junction mixed: all its tubes carry water, the largest the sum of the others.
            const std::vector<int> tubes = TubesJonction(v.Dessin(c.colonne, c.ligne));
            if (!tubes.empty()) {
                ++jonctions;
                double total = 0, plusGrand = 0;
                for (const int k : tubes) {
                    const double q = n.Nombre(c, DébitRetourTube(k));
                    EXPECT_GT(q, 0) << RéférenceCellule(c.colonne, c.ligne) << " tube " << k;
                    total += q;
                    plusGrand = std::max(plusGrand, q);
                }
                EXPECT_NEAR(plusGrand, total - plusGrand, 1e-9 * total) << RéférenceCellule(c.colonne, c.ligne);
            }
            for (int k = 1; k <= 4; ++k) {
                for (const int champ : {TempératureEntréeRetourTube(k), TempératureSortieRetourTube(k)}) {
                    if (SansBlancs(n.Champ(c, champ)).empty()) continue;
                    ++températures;
                    const double t = n.Nombre(c, champ);
                    EXPECT_GE(t, ambianteMini) << RéférenceCellule(c.colonne, c.ligne) << " champ " << champ;
                    EXPECT_LE(t, départ) << RéférenceCellule(c.colonne, c.ligne) << " champ " << champ;
                }
            }
        }
        EXPECT_EQ(jonctions > 0, radiateurs > 1);
        EXPECT_GE(températures, static_cast<int>(cellules.size()) - radiateurs) << "chaque tube du chemin de retour";
    }
}

// The supply phases and every sweep of the returns walk every radiator's path: each path text is
// read into its cells once a pass, not once a phase and a sweep.
TEST(Retours, ChaqueCheminEstLuUneFoisParPassage)
{
    Réseau n;
    int lectures = -1, chemins = 0;
    n.Calcule({"r7 ", "|>D", "|>D", "|B ", "O  "}, {}, [&](ContexteCalcul& c, ÉtatPassage& é) {
        const bool suite = PhaseRetours(c, é);
        lectures = é.Chemins.Lectures();
        chemins = c.état.NuméroRéseau;
        return suite;
    });
    ASSERT_TRUE(n.Message().empty()) << n.Message();
    EXPECT_EQ(chemins, 3);
    EXPECT_GE(n.balayages, 1);
    EXPECT_EQ(lectures, chemins);
}

// The drawing cell of a row's column 1 looked up by the row's block, against CelluleDeLaLigne of
// the row's text at each look-up: rows sharing a block (equal rows put together), rows written in
// place (a block held alone keeps its address with another text), rows emptied and written again
// (a block given up, its address free for another), texts naming no cell.
TEST(Retours, LaCelluleDUneLigneLueParSonBlocEstCelleDeSonTexte)
{
    const std::vector<std::string> textes = {"C3:L4", "C12:L34", "Bureau:Luc", "", "C1:L", "C99:L99 ", "C7:L8", "C12:L35"};
    std::mt19937 hasard(58);
    int trouvées = 0, sansCellule = 0;
    for (int essai = 0; essai < 200; ++essai) {
        Grille f;
        f.SetCols(4);
        const int lignes = 2 + static_cast<int>(hasard() % 60);
        f.SetRows(lignes);
        for (int l = 1; l < lignes; ++l) {
            if (hasard() % 5 == 0) continue;
            f.SetTextMatrix(l, 1, textes[hasard() % textes.size()]);
            if (hasard() % 2) f.SetTextMatrix(l, 2, "x");
        }
        if (hasard() % 2) f.PartageLignesÉgales();
        CellulesDesLignes cellules;
        for (int tour = 0; tour < 4; ++tour) {
            for (int l = 0; l < f.Rows(); ++l) {
                const std::optional<CelluleDessin> attendue = CelluleDeLaLigne(f.TexteVue(l, 1));
                const std::optional<CelluleDessin> lue = cellules.De(f, l);
                ASSERT_EQ(lue.has_value(), attendue.has_value()) << "essai " << essai << ", ligne " << l;
                if (attendue) {
                    ASSERT_EQ(lue->colonne, attendue->colonne) << "essai " << essai << ", ligne " << l;
                    ASSERT_EQ(lue->ligne, attendue->ligne) << "essai " << essai << ", ligne " << l;
                    ++trouvées;
                } else {
                    ++sansCellule;
                }
                // Writes between look-ups: column 1 written in place or on a shared row, a row
                // emptied, the sheet cut shorter and grown again.
                switch (hasard() % 12) {
                case 0: f.SetTextMatrix(static_cast<int>(hasard() % static_cast<unsigned>(f.Rows())), 1, textes[hasard() % textes.size()]); break;
                case 1: f.SetTextMatrix(l, 1, textes[hasard() % textes.size()]); break;
                case 2: {
                    const int r = static_cast<int>(hasard() % static_cast<unsigned>(f.Rows()));
                    for (int k = 0; k < f.Cols(); ++k) f.SetTextMatrix(r, k, "");
                    break;
                }
                case 3:
                    if (f.Rows() > 3) {
                        const int n = f.Rows();
                        f.SetRows(n - 2);
                        f.SetRows(n);
                        f.SetTextMatrix(n - 1, 1, textes[hasard() % textes.size()]);
                    }
                    break;
                default: break;
                }
            }
        }
    }
    EXPECT_GT(trouvées, 5000);
    EXPECT_GT(sansCellule, 5000);
}

// The set-up gives each row naming a cell its next row's column 11 in column 10, whatever the two
// texts: the same or not, of every length a cell holds, differing by one byte anywhere, on rows
// apart or sharing their blocks.
TEST(Retours, LaColonne10DUneLigneEstLaColonne11DeLaSuivante)
{
    std::vector<std::string> textes{""};
    const std::string base = "12.3456789012345678901";
    for (std::size_t n = 1; n <= base.size(); ++n) textes.push_back(base.substr(0, n));
    const std::vector<std::string> colonnes1 = {"C3:L4", "C7:L8", "Bureau:Luc", ""};
    std::mt19937 hasard(58);
    int copiées = 0, déjàLà = 0;
    // The same text with one byte changed, anywhere.
    const auto voisin = [&](std::string t) {
        if (!t.empty()) {
            const std::size_t i = hasard() % t.size();
            t[i] = t[i] == '7' ? '8' : '7';
        }
        return t;
    };
    for (int essai = 0; essai < 400; ++essai) {
        BancCalcul b;
        Grille& f = b.état->FeuilleRésultats;
        f.SetCols(30);
        const int lignes = 3 + static_cast<int>(hasard() % 40);
        f.SetRows(lignes);
        for (int l = 1; l < lignes; ++l) {
            if (hasard() % 7 == 0) continue;
            f.SetTextMatrix(l, 1, colonnes1[hasard() % colonnes1.size()]);
            const std::string& dix = textes[hasard() % textes.size()];
            f.SetTextMatrix(l, 10, dix);
            // The text before now and then the same as this row's column 11, or one byte apart.
            if (l > 1 && hasard() % 2) f.SetTextMatrix(l - 1, 10, hasard() % 2 ? dix : textes[hasard() % textes.size()]);
            const unsigned choix = hasard() % 3;
            f.SetTextMatrix(l, 11, choix == 0 ? dix : choix == 1 ? voisin(dix) : textes[hasard() % textes.size()]);
        }
        if (hasard() % 2) f.PartageLignesÉgales();
        Grille attendue = f;
        for (int l = 1; l <= attendue.Rows() - 2; ++l)
            if (CelluleDeLaLigne(attendue.TexteVue(l, 1))) {
                if (attendue.TexteVue(l, 10) != attendue.TexteVue(l + 1, 11)) ++copiées;
                else ++déjàLà;
                attendue.SetTextMatrix(l, 10, attendue.TextMatrix(l + 1, 11));
            }
        ÉtatPassage é;
        PrépareProgression(b.contexte, AfficheurProgression::Feuille, 7560);
        ASSERT_TRUE(PréparationRetours(b.contexte, é));
        for (int l = 0; l < f.Rows(); ++l)
            for (int c = 0; c < f.Cols(); ++c)
                ASSERT_EQ(f.TexteVue(l, c), attendue.TexteVue(l, c)) << "essai " << essai << ", " << l << ", " << c;
    }
    EXPECT_GT(copiées, 2000);
    EXPECT_GT(déjàLà, 300);
}
