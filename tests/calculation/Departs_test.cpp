#include "calculation/DepartsChaleur.h"
#include "calculation/DepartsSections.h"

#include "calculation/CoefficientsSinguliers.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/LecturesCellule.h"
#include "calculation/PassageReseaux.h"
#include "calculation/TraceRadiateurs.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "shared/PerteChaleurTube.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace {

struct Départs : ::testing::Test {
    BancCalcul b;
    SchémaDessiné s;
    GrilleDonnéesCellule& d() { return b.v().DonnéesCellule; }
    std::string Champ(CelluleDessin c, int n) { return LitChamp(d(), c.colonne, c.ligne, n); }
    double Nombre(CelluleDessin c, int n) { return LitNombre(Champ(c, n)); }
    Grille& Feuille() { return b.état->FeuilleRésultats; }

    // The tracing, then the pass with the supply phases asked for, up to the rebuild of the sheet.
    void Calcule(const std::vector<std::string_view>& dessin, bool sections = true, CelluleDessin origine = {97, 93})
    {
        ASSERT_TRUE(b.Dessine(dessin, s, origine));
        Passe(sections);
    }
    void Passe(bool sections = true)
    {
        Trace();
        if (HasFatalFailure()) return;
        Phases(sections);
    }
    void Trace()
    {
        ASSERT_TRUE(b.ChargeFluide());
        b.v().SaisiesValides = b.v().CalculPossible = b.v().RésultatsEffacés = true;
        LectureRadiateurs(b.contexte);
        ASSERT_TRUE(b.v().CalculPossible);
    }
    void Phases(bool sections = true)
    {
        PhasesPassage phases;
        phases.DépartsChaleur = PhaseDépartsChaleur;
        if (sections) phases.DépartsSections = PhaseDépartsSections;
        LectureRéseauxRadiateurs(b.contexte, phases);
    }
    // The pass stopped with one message, naming cell c.
    void ArrêtéSur(CelluleDessin c)
    {
        ASSERT_EQ(b.Messages().size(), 1u);
        std::string cellule = "C";
        cellule += std::to_string(c.colonne);
        cellule += "; L";
        cellule += std::to_string(c.ligne);
        EXPECT_NE(b.Messages()[0].texte.find(cellule), std::string::npos) << b.Messages()[0].texte;
    }
    // What the heat-loss routine gives for run k of a cell entered at `entrée` °C.
    std::pair<double, double> Run(CelluleDessin c, int k, double débit, double entrée)
    {
        TubeChaleur t;
        t.Code = Champ(c, CatégorieTube);
        t.Débit = débit;
        t.Longueur = Nombre(c, LongueurTube(k));
        t.TempératureEntrée = entrée;
        t.TempératureAmbiante = Nombre(c, TempératureLocal);
        t.Emplacement = Champ(c, EmplacementTube);
        t.EpaisseurIsolant = Nombre(c, EpaisseurIsolant);
        t.ConductivitéIsolant = Nombre(c, ConductivitéIsolant);
        t.Ligne = static_cast<int>(Nombre(c, LigneTube(k)));
        double sortie = entrée, chaleur = 0;
        EXPECT_TRUE(PerteChaleurTube(b.v(), b.contexte.sources, t, sortie, chaleur));
        return {sortie, chaleur};
    }
    static std::string T(double t) { return Format(t, "00.0000"); }
    static std::string W(double w) { return Format(LitNombre(Format(w, "####")), "#####0"); }
};

}  // namespace

TEST(MarquesTracé, LaTableDesTubesEtDesCoudes)
{
    using P = Pièce;
    const struct {
        Pièce p;
        std::array<int, 4> marques;  // slots 1 to 4, 0: none
    } cas[] = {{P::TubesVerticaux, {1, 0, 3, 0}},     {P::TubesHorizontaux, {0, 2, 0, 4}},
               {P::CoudesVersHautGauche, {1, 1, 0, 0}}, {P::CoudesVersHautDroit, {1, 0, 0, 1}},
               {P::CoudesVersBasGauche, {0, 3, 3, 0}},  {P::CoudesVersBasDroit, {0, 0, 3, 3}}};
    for (const auto& c : cas)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(MarqueTracéPièce(c.p, k).value_or(0), c.marques[static_cast<std::size_t>(k - 1)]) << NomPièce(c.p) << " " << k;
}

TEST_F(Départs, LaPremièreCelluleReçoitLeDépartParSonTubeDuBas)
{
    Calcule({"GTD", " | ", " O "}, false);
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    const CelluleDessin tube = s.Cellule('|'), té = s.Cellule('T'), g = s.Cellule('G'), dr = s.Cellule('D');
    EXPECT_EQ(Champ(tube, MarqueTracé), "1") << "son débit est dans la case 1";
    const auto [sortieTube, chaleurTube] = Run(tube, 1, Nombre(tube, DébitTube(1)), 60);
    EXPECT_LT(sortieTube, 60);
    EXPECT_EQ(Champ(tube, TempératureSortieTube(1)), T(sortieTube));
    EXPECT_EQ(Champ(tube, EmissionTube(1)), W(chaleurTube));
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(Champ(tube, TempératureSortieTube(k)), "00.0000") << k;
    // The tee: the bottom run first, each branch from its outlet.
    const auto [sortieBas, chaleurBas] = Run(té, 3, Nombre(té, DébitTube(3)), sortieTube);
    EXPECT_EQ(Champ(té, TempératureSortieTube(3)), T(sortieBas));
    for (const int k : {2, 4}) {
        const auto [sortie, chaleur] = Run(té, k, Nombre(té, DébitTube(k)), sortieBas);
        EXPECT_EQ(Champ(té, TempératureSortieTube(k)), T(sortie)) << k;
        EXPECT_EQ(Champ(té, EmissionTube(k)), W(chaleur)) << k;
    }
    EXPECT_EQ(Champ(té, TempératureSortieTube(1)), "00.0000");
    EXPECT_EQ(Champ(té, EmissionTube(1)), "0");
    EXPECT_EQ(Champ(té, MarqueTracé), " ") << "une jonction n'a pas de marque";
    // Each radiator: its own run from what its branch handed it; nothing in its other tubes.
    const auto [sortieG, chaleurG] = Run(g, 2, Nombre(g, DébitTube(2)), Nombre(té, TempératureSortieTube(4)));
    EXPECT_EQ(Champ(g, TempératureSortieTube(2)), T(sortieG));
    for (const int k : {1, 3, 4}) EXPECT_EQ(Champ(g, EmissionTube(k)), "0") << k;
    EXPECT_EQ(Champ(dr, TempératureSortieTube(4)), T(Run(dr, 4, Nombre(dr, DébitTube(4)), Nombre(té, TempératureSortieTube(2))).first));
    EXPECT_EQ(b.fenêtre.barreÉtat, "Calcul des pertes de chaleur des réseaux de départ : 2 /  2");
    EXPECT_EQ(Feuille().Rows(), 3) << "la feuille est bâtie à la fin de la phase";
    EXPECT_EQ(Feuille().TextMatrix(1, 9), "θa\r\n(°C)");
}

TEST_F(Départs, UneLongueurNulleGardeLaTempérature)
{
    ASSERT_TRUE(b.Dessine({"GTD", " | ", " O "}, s));
    EcritChamp(d(), s.Cellule('|').colonne, s.Cellule('|').ligne, LongueurTube(1), "0");
    EcritChamp(d(), s.Cellule('T').colonne, s.Cellule('T').ligne, LongueurTube(2), "0");
    Passe(false);
    EXPECT_EQ(Champ(s.Cellule('|'), TempératureSortieTube(1)), "60.0000");
    EXPECT_EQ(Champ(s.Cellule('|'), EmissionTube(1)), "0");
    const std::string jonction = Champ(s.Cellule('T'), TempératureSortieTube(3));
    EXPECT_EQ(Champ(s.Cellule('T'), TempératureSortieTube(2)), jonction) << "une branche sans longueur garde la température de la jonction";
    const CelluleDessin dr = s.Cellule('D'), té = s.Cellule('T');
    const double sortieJonction = Run(té, 3, Nombre(té, DébitTube(3)), 60).first;
    EXPECT_EQ(jonction, T(sortieJonction));
    EXPECT_EQ(Champ(dr, TempératureSortieTube(4)), T(Run(dr, 4, Nombre(dr, DébitTube(4)), sortieJonction).first))
        << "et la passe au radiateur";
}

TEST_F(Départs, SaisiesNonValidéesToutResteAuDépart)
{
    ASSERT_TRUE(b.Dessine({"GTD", " | ", " O "}, s));
    ASSERT_TRUE(b.ChargeFluide());
    b.v().CalculPossible = b.v().RésultatsEffacés = true;
    LectureRadiateurs(b.contexte);
    b.v().SaisiesValides = false;
    PhasesPassage phases;
    phases.DépartsChaleur = PhaseDépartsChaleur;
    LectureRéseauxRadiateurs(b.contexte, phases);
    for (const auto& [cellule, caractère] : s.Cellules) {
        if (caractère == 'O') continue;
        for (int k = 1; k <= 4; ++k) {
            const std::string t = Champ(cellule, TempératureSortieTube(k));
            EXPECT_TRUE(t == "60.0000" || t == "00.0000") << caractère << k;
            EXPECT_EQ(Champ(cellule, EmissionTube(k)), "0") << caractère << k;
        }
    }
}

TEST_F(Départs, DeuxCheminsLaissentLesMêmesValeursSurLeTronc)
{
    Calcule({"GTD", " | ", " O "}, false);
    const CelluleDessin tube = s.Cellule('|');
    const std::string après = Champ(tube, TempératureSortieTube(1));
    // The first path alone gives the trunk the same values.
    b.état->NuméroRéseau = 1;
    EcritChamp(d(), tube.colonne, tube.ligne, TempératureSortieTube(1), "x");
    ÉtatPassage é;
    ASSERT_TRUE(PhaseDépartsChaleur(b.contexte, é));
    EXPECT_EQ(Champ(tube, TempératureSortieTube(1)), après);
}

TEST_F(Départs, UnCheminQuiNeQuittePasLOrigineParLeHautEstUneIncohérence)
{
    ASSERT_TRUE(b.Dessine({"O", "B"}, s, {10, 6}));
    b.état->CheminsRadiateurs = {"", "10§06§10§7§"};
    b.état->NuméroRéseau = b.état->NombreRadiateurs = 1;
    b.v().CalculPossible = true;
    ÉtatPassage é;
    EXPECT_FALSE(PhaseDépartsChaleur(b.contexte, é));
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.Messages()[0].texte, "Le schéma comporte une incohérence");
    EXPECT_TRUE(b.v().CalculPossible) << "la seconde sortie laisse le drapeau";
    for (const CelluleDessin& c : d().CellulesEnregistrées()) EXPECT_NE(b.v().Dessin(c.colonne, c.ligne), Pièce::Aucune);
}

TEST_F(Départs, RadiateurTubeCoudeOrigineDansLaFeuille)
{
    Calcule({"r-D", "O  "});
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    const Grille& f = Feuille();
    const std::vector<std::string> colonne1 = {"Local", "C99:L92", "C98:L92", "C97:L92", "C97:L93", ""};
    for (std::size_t l = 0; l < colonne1.size(); ++l) EXPECT_EQ(f.TextMatrix(static_cast<int>(l) + 2, 1), colonne1[l]) << l + 2;
    EXPECT_TRUE(f.Style(2, 1).gras);
    EXPECT_EQ(f.Rows(), 3 + 3 + 2 * 3);
    const CelluleDessin radiateur = s.Cellule('D'), tube = s.Cellule('-'), coude = s.Cellule('r');
    EXPECT_EQ(f.TextMatrix(3, 4), Champ(radiateur, DésignationTube(4))) << "le tube du radiateur";
    EXPECT_EQ(f.TextMatrix(3, 16), Champ(radiateur, DébitTube(4)));
    EXPECT_EQ(Champ(tube, DébitTube(1)), Champ(tube, DébitTube(2))) << "le débit d'un tube droit passe dans sa case 1";
    EXPECT_EQ(f.TextMatrix(4, 21), "") << "un coefficient nul laisse la colonne vide";
    // The elbow's coefficient, from the inner diameter of the size it got.
    std::string octets;
    ASSERT_TRUE(LitFichier(b.contexte.sources.DossierSuite / "Tubes" / "Acier noir.txt", octets));
    SérieTubes série;
    ASSERT_TRUE(LitSérieTubes(octets, "Acier noir", série));
    double intérieur = 0;
    for (const std::string& ligne : série.Lignes)
        if (ChampTube(ligne, 1) == Champ(coude, DésignationTube(1))) intérieur = LitNombre(ChampTube(ligne, 5));
    ASSERT_GT(intérieur, 0);
    EXPECT_EQ(f.TextMatrix(5, 21), Format(AjustementB(intérieur), "#0.0"));
    // Inlet temperatures: the outlet of the row below; the supply temperature on the origin row.
    EXPECT_EQ(f.TextMatrix(3, 10), f.TextMatrix(4, 11));
    EXPECT_EQ(f.TextMatrix(4, 10), f.TextMatrix(5, 11));
    EXPECT_EQ(f.TextMatrix(5, 10), "60.000");
    EXPECT_EQ(f.TextMatrix(6, 11), "60.000");
    EXPECT_EQ(Champ(s.Origine, TempératureDépartOrigine), "60");
    EXPECT_EQ(f.TextMatrix(7, 1), "");
}

TEST_F(Départs, LesJonctionsÉcriventLeurBrancheAvantLeurTubePrincipal)
{
    // A tee fed from its right and from below, its main tube going up to a loop round to the origin.
    Calcule({"r7 ", "||  ", "|>D", "|B ", "O  "}, true, {10, 10});
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    const Grille& f = Feuille();
    // Path 1 (D, on the right): title, radiator, the tee's tube 2 then tube 1, ...
    EXPECT_EQ(f.TextMatrix(2, 1), "Local");
    EXPECT_EQ(f.TextMatrix(3, 1), "C12:L8");
    EXPECT_EQ(f.TextMatrix(4, 1), "C11:L8");
    EXPECT_EQ(f.TextMatrix(5, 1), "C11:L8");
    const CelluleDessin té = s.Cellule('>');
    EXPECT_EQ(f.TextMatrix(4, 16), Champ(té, DébitTube(2))) << "la branche d'abord";
    EXPECT_EQ(f.TextMatrix(5, 16), Champ(té, DébitTube(1))) << "puis le tube principal";
    EXPECT_EQ(f.TextMatrix(4, 10), f.TextMatrix(5, 11)) << "la branche entre à la sortie du tube principal";
    // Path 2 starts two rows below path 1's origin row.
    int origine1 = 0;
    for (int l = 2; l < f.Rows() && origine1 == 0; ++l)
        if (f.TextMatrix(l, 1) == "C10:L10") origine1 = l;
    ASSERT_GT(origine1, 0);
    EXPECT_EQ(f.TextMatrix(origine1 + 1, 1), "");
    EXPECT_EQ(f.TextMatrix(origine1 + 2, 1), "Local");
    EXPECT_EQ(f.TextMatrix(origine1 + 4, 1), "C11:L8");
    EXPECT_EQ(f.TextMatrix(origine1 + 4, 16), Champ(té, DébitTube(3))) << "venu d'en bas : le tube 3 d'abord";
    EXPECT_EQ(f.TextMatrix(origine1 + 5, 16), Champ(té, DébitTube(1)));
}

TEST_F(Départs, DébitsÉgauxVenuDEnHautLaBrancheEstLeTube1)
{
    ASSERT_TRUE(b.Dessine({"H", "<", "|", "O"}, s, {10, 6}));
    ASSERT_TRUE(b.ChargeFluide());
    GrilleDonnéesCellule& g = d();
    for (const auto& [cellule, k, débit] : std::vector<std::tuple<CelluleDessin, int, const char*>>{
             {{10, 3}, 3, "100"}, {{10, 4}, 1, "100"}, {{10, 4}, 3, "100"}, {{10, 5}, 1, "100"}})
        EcritChamp(g, cellule.colonne, cellule.ligne, DébitTube(k), débit);
    // Each tube of the tee told apart by its size and its outlet temperature.
    EcritChamp(g, 10, 4, DésignationTube(1), "T1");
    EcritChamp(g, 10, 4, DésignationTube(3), "T3");
    EcritChamp(g, 10, 4, TempératureSortieTube(1), "59.5");
    EcritChamp(g, 10, 4, TempératureSortieTube(3), "58.25");
    b.état->CheminsRadiateurs = {"", "10§06§10§05§10§04§10§3§"};
    b.état->NuméroRéseau = b.état->NombreRadiateurs = 1;
    ConstruitFeuille(Feuille(), 0);
    ÉtatPassage é;
    é.TempératureDépartSaisie = 60;
    ASSERT_TRUE(PhaseDépartsSections(b.contexte, é));
    EXPECT_EQ(Feuille().TextMatrix(4, 1), "C10:L4");
    EXPECT_EQ(Feuille().TextMatrix(5, 1), "C10:L4");
    EXPECT_EQ(Feuille().TextMatrix(4, 11), Format(LitNombre(LitChamp(g, 10, 4, TempératureSortieTube(1))), "##0.000"))
        << "la première ligne est le tube 1";
    EXPECT_EQ(Feuille().TextMatrix(4, 4), "T1");
    EXPECT_EQ(Feuille().TextMatrix(4, 11), "59.500");
    EXPECT_EQ(Feuille().TextMatrix(5, 4), "T3") << "la seconde ligne est le tube 3";
    EXPECT_EQ(Feuille().TextMatrix(5, 11), "58.250");
    EXPECT_EQ(Feuille().TextMatrix(6, 1), "C10:L5");
}

namespace {

// Each path's rows, from its title to its origin row, every column, in the order written, by a
// run of the supply sections on a new sheet.
std::vector<std::vector<std::string>> LignesParChemin(BancCalcul& b, const std::string& origine)
{
    Grille& f = b.état->FeuilleRésultats;
    ConstruitFeuille(f, 0);
    ÉtatPassage é;
    é.TempératureDépartSaisie = LitRéglage(b.v().Réglages.TempératureDépart());
    EXPECT_TRUE(PhaseDépartsSections(b.contexte, é));
    std::vector<std::vector<std::string>> blocs(1);
    for (int l = 2; l < f.Rows(); ++l) {
        std::string ligne;
        for (int col = 0; col < f.Cols(); ++col) ligne += f.TextMatrix(l, col) + '\t';
        blocs.back().push_back(ligne);
        if (f.TextMatrix(l, 1) == origine) {
            blocs.emplace_back();
            ++l;  // the empty row between two paths
        }
    }
    blocs.pop_back();
    return blocs;
}

// A drawn cell lies on many paths and its rows are laid again when the same water enters it from
// the same side: whatever the order of the paths (so whichever path met a cell first), each path
// writes the same rows, a junction its branch toward the path's own radiator. Fails at the first
// path whose rows differ.
void VérifieLignesQuelQueSoitLOrdre(BancCalcul& b, CelluleDessin origineRéseau, int jonctionsMini)
{
    const int chemins = b.état->NuméroRéseau;
    ASSERT_GE(chemins, 2);
    const std::string origine = RéférenceCellule(origineRéseau.colonne, origineRéseau.ligne);
    const auto lignesParChemin = [&] { return LignesParChemin(b, origine); };
    lignesParChemin();  // the records as the phase leaves them (a flow written again in plain digits)
    const auto avant = lignesParChemin();
    ASSERT_EQ(static_cast<int>(avant.size()), chemins);
    int jonctions = 0;
    for (const auto& bloc : avant)
        for (std::size_t i = 1; i < bloc.size(); ++i)
            jonctions += bloc[i].substr(0, bloc[i].find('\t', 1)) == bloc[i - 1].substr(0, bloc[i - 1].find('\t', 1));
    ASSERT_GE(jonctions, jonctionsMini) << "des jonctions traversées par plusieurs chemins";

    std::vector<std::string>& ordre = b.état->CheminsRadiateurs;
    ASSERT_GE(ordre.size(), static_cast<std::size_t>(chemins) + 1);
    std::reverse(ordre.begin() + 1, ordre.begin() + 1 + chemins);
    const auto après = lignesParChemin();
    ASSERT_EQ(après.size(), avant.size());
    for (int i = 0; i < chemins; ++i) {
        const auto& attendu = avant[static_cast<std::size_t>(i)];
        const auto& obtenu = après[static_cast<std::size_t>(chemins - 1 - i)];
        ASSERT_EQ(obtenu, attendu) << "chemin " << i + 1;
    }
}

}  // namespace

TEST_F(Départs, ChaqueCheminÉcritLesMêmesLignesQuelQueSoitLOrdreDesChemins)
{
    RéseauGénéré r;
    ASSERT_TRUE(b.Génère({40, 7}, r));
    Passe(false);
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    ASSERT_GE(b.état->NuméroRéseau, 40);
    VérifieLignesQuelQueSoitLOrdre(b, r.Origine, 10);
}

// The same water may enter a tee from either side: two equal radiators on its two sides, the
// tee's two sides of different lengths. Each path's branch row is its own side's.
TEST_F(Départs, UnTéAlimentéÉgalementDesDeuxCôtésÉcritLaBrancheDeChaqueChemin)
{
    Calcule({"GTD", " | ", " O "}, false);
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    const CelluleDessin té = s.Cellule('T');
    ASSERT_EQ(Champ(té, DébitTube(2)), Champ(té, DébitTube(4)));
    EcritChamp(d(), té.colonne, té.ligne, LongueurTube(2), "3");
    VérifieLignesQuelQueSoitLOrdre(b, s.Origine, 2);
}

// A stop in the supply rows leaves the sheet as its rows were laid, before the closing walk that
// gives each section row its inlet temperature (column 10): the rows of the paths already written
// have none, but for the last one before an origin, which has the supply temperature.
TEST_F(Départs, UnArrêtDansLesSectionsLaisseLesLignesSansLeurTempératureDEntrée)
{
    ASSERT_TRUE(b.Dessine({"r7 ", "||  ", "|>D", "|B ", "O  "}, s, {10, 10}));
    // Radiator B, on the second path only: a flow no copper size carries under the maximum velocity
    // (written after the radiators' reading, which gives each radiator its own).
    const CelluleDessin radiateur = s.Cellule('B');
    EcritChamp(d(), radiateur.colonne, radiateur.ligne, CatégorieTube, "02");
    b.v().Réglages.VitesseMaximale = true;
    ASSERT_NO_FATAL_FAILURE(Trace());
    EcritChamp(d(), radiateur.colonne, radiateur.ligne, DébitTube(1), "90000");
    Phases();
    ASSERT_EQ(radiateur.colonne, 11);
    ASSERT_EQ(radiateur.ligne, 9);
    ASSERT_NO_FATAL_FAILURE(ArrêtéSur(radiateur));
    const Grille& f = Feuille();
    int origine1 = 0;
    for (int l = 2; l < f.Rows() && origine1 == 0; ++l)
        if (f.TextMatrix(l, 1) == "C10:L10") origine1 = l;
    ASSERT_GT(origine1, 4);
    for (int l = 3; l < origine1 - 1; ++l) {
        ASSERT_EQ(f.TextMatrix(l, 1).substr(0, 1), "C") << l;
        EXPECT_EQ(f.TextMatrix(l, 10), "") << "ligne " << l;
    }
    EXPECT_EQ(f.TextMatrix(origine1 - 1, 10), "60.000");
    EXPECT_EQ(f.TextMatrix(origine1, 11), "60.000");
    // The sheet as long as ever at the stop: grown by three rows for each cell laid (four for a
    // junction), the cell stopped on not counted.
    EXPECT_EQ(f.Rows(), 28);
}

// A stop on a cell in the middle of a path (a size imposed that its series does not have, on the
// trunk): the message names the cell, and the sheet is as long as ever — grown by three rows for
// each cell laid before it (four for a junction), the cell stopped on not counted.
TEST_F(Départs, UnArrêtAuMilieuDUnCheminLaisseLaFeuilleAussiLongueQueJamais)
{
    ASSERT_TRUE(b.Dessine({"r7 ", "|>D", "|>D", "|B ", "O  "}, s, {10, 10}));
    ASSERT_NO_FATAL_FAILURE(Trace());
    const CelluleDessin tronc = s.Cellule('|', 1);
    EcritChamp(d(), tronc.colonne, tronc.ligne, DiamètreImposé(1), "01");
    EcritChamp(d(), tronc.colonne, tronc.ligne, LigneTube(1), "99");
    Phases();
    ASSERT_NO_FATAL_FAILURE(ArrêtéSur(tronc));
    EXPECT_EQ(Feuille().Rows(), 19);
}

// The phase's closing walk: every section row enters at the outlet of the row after it, whatever
// rows share one stored block, on a generated network computed twice (the second pass lays the
// kept rows and writes over rows already holding texts).
TEST_F(Départs, ChaqueLigneDeSectionEntreÀLaSortieDeLaLigneSuivante)
{
    RéseauGénéré r;
    ASSERT_TRUE(b.Génère({30, 5}, r));
    for (int passe = 0; passe < 2; ++passe) {
        Passe(true);
        ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
        const Grille& f = Feuille();
        int sections = 0;
        for (int l = 1; l + 1 < f.Rows(); ++l) {
            if (!EstLigneSection(f.TexteVue(l, 1))) continue;
            ++sections;
            ASSERT_EQ(f.TexteVue(l, 10), f.TexteVue(l + 1, 11)) << "passe " << passe << " ligne " << l;
        }
        ASSERT_GT(sections, 100);
    }
}

// A stop on a later path of a generated network, after paths whose trunk rows were laid again
// from the rows kept whole (their inlet temperature with them): every section row already laid
// is left without its inlet temperature, as the rows of a first path, but for the last one before
// each origin row, which has the supply temperature.
TEST_F(Départs, UnArrêtAprèsDesLignesReposéesLesLaisseSansTempératureDEntrée)
{
    // The same network on a bench of its own, computed whole: the radiator of its sixth path,
    // from that path's first section row after its title.
    std::string origine;
    std::optional<CelluleDessin> radiateur;
    {
        struct Banc : Départs {
            void TestBody() override {}
        } autre;
        RéseauGénéré r2;
        ASSERT_TRUE(autre.b.Génère({12, 3}, r2));
        autre.Passe(true);
        ASSERT_TRUE(autre.b.Messages().empty());
        origine = RéférenceCellule(r2.Origine.colonne, r2.Origine.ligne);
        const Grille& f = autre.Feuille();
        bool titre = false;
        int chemin = 0;
        for (int l = 2; l < f.Rows() && !radiateur; ++l) {
            const std::string_view col1 = f.TexteVue(l, 1);
            if (!col1.empty() && !EstLigneSection(col1) && col1 != origine) {
                ++chemin;
                titre = true;
            } else if (titre && EstLigneSection(col1)) {
                titre = false;
                if (chemin == 6) radiateur = CelluleDeLaLigne(col1);
            }
        }
    }
    RéseauGénéré r;
    ASSERT_TRUE(radiateur.has_value());
    ASSERT_TRUE(b.Génère({12, 3}, r));
    ASSERT_EQ(RéférenceCellule(r.Origine.colonne, r.Origine.ligne), origine);
    EcritChamp(d(), radiateur->colonne, radiateur->ligne, CatégorieTube, "02");
    b.v().Réglages.VitesseMaximale = true;
    ASSERT_NO_FATAL_FAILURE(Trace());
    const int tube = TubeRadiateur(b.v().Dessin(radiateur->colonne, radiateur->ligne));
    EcritChamp(d(), radiateur->colonne, radiateur->ligne, DébitTube(tube), "90000");
    Phases();
    ASSERT_NO_FATAL_FAILURE(ArrêtéSur(*radiateur));
    const Grille& f = Feuille();
    int origines = 0, sections = 0;
    for (int l = 2; l + 1 < f.Rows(); ++l) {
        if (f.TexteVue(l, 1) == origine) ++origines;
        if (!EstLigneSection(f.TexteVue(l, 1)) || f.TexteVue(l, 1) == origine) continue;
        ++sections;
        if (f.TexteVue(l + 1, 1) == origine)
            EXPECT_EQ(f.TexteVue(l, 10), f.TexteVue(l + 1, 11)) << "ligne " << l;
        else
            EXPECT_EQ(f.TexteVue(l, 10), std::string_view()) << "ligne " << l;
    }
    EXPECT_EQ(origines, 5);
    EXPECT_GT(sections, 40);
}

// Each path walked alone (nothing kept from another path, every section computed) lays the rows
// it lays among all the paths, where most of its rows are laid again from the sections kept for
// the paths before it and found by where the walk went on from them.
TEST_F(Départs, ChaqueCheminSeulÉcritLesLignesQuIlÉcritParmiLesAutres)
{
    RéseauGénéré r;
    ASSERT_TRUE(b.Génère({40, 7}, r));
    Passe(false);
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    const int chemins = b.état->NuméroRéseau;
    ASSERT_GE(chemins, 40);
    const std::string origine = RéférenceCellule(r.Origine.colonne, r.Origine.ligne);
    const auto lignesParChemin = [&] { return LignesParChemin(b, origine); };
    lignesParChemin();  // the records as the phase leaves them (a flow written again in plain digits)
    const auto ensemble = lignesParChemin();
    ASSERT_EQ(static_cast<int>(ensemble.size()), chemins);
    int reposées = 0;
    for (std::size_t i = 1; i < ensemble.size(); ++i)
        for (const std::string& ligne : ensemble[i])
            reposées += std::count(ensemble[i - 1].begin(), ensemble[i - 1].end(), ligne) > 0;
    ASSERT_GT(reposées, 100) << "des lignes de chemins déjà parcourus";

    const std::vector<std::string> ordre = b.état->CheminsRadiateurs;
    for (int i = 1; i <= chemins; ++i) {
        b.état->CheminsRadiateurs = {ordre[0], ordre[static_cast<std::size_t>(i)]};
        b.état->NuméroRéseau = 1;
        const auto seul = lignesParChemin();
        ASSERT_EQ(seul.size(), 1u) << "chemin " << i;
        ASSERT_EQ(seul[0], ensemble[static_cast<std::size_t>(i - 1)]) << "chemin " << i;
    }
    b.état->CheminsRadiateurs = ordre;
    b.état->NuméroRéseau = chemins;
}

// The first run of the supply sections after the tracing, where a straight pipe or an elbow
// writes its largest flow into its first tube (its record changing under it, the section kept
// under the record as written): each path's rows are those that the paths walked one at a time
// give, each after the paths before it (their writes made, no section kept from them).
TEST_F(Départs, AuPremierPassageChaqueCheminÉcritCeQueDonnentLesCheminsUnÀUn)
{
    const auto prépare = [](Départs& banc, RéseauGénéré& réseau) {
        ASSERT_TRUE(banc.b.Génère({24, 5}, réseau));
        banc.Passe(false);
        ASSERT_TRUE(banc.b.Messages().empty()) << banc.b.Messages()[0].texte;
    };
    RéseauGénéré r;
    prépare(*this, r);
    const std::string origine = RéférenceCellule(r.Origine.colonne, r.Origine.ligne);
    const std::vector<std::string> ordre = b.état->CheminsRadiateurs;
    const int chemins = b.état->NuméroRéseau;
    ASSERT_GE(chemins, 24);
    const auto débitsUn = [&](Départs& banc) {
        std::vector<std::string> débits;
        for (int x = 0; x <= r.DernièreColonne; ++x)
            for (int y = 0; y <= r.DernièreLigne; ++y) débits.push_back(LitChamp(banc.d(), x, y, DébitTube(1)));
        return débits;
    };
    const auto avant = débitsUn(*this);
    const auto ensemble = LignesParChemin(b, origine);
    ASSERT_EQ(static_cast<int>(ensemble.size()), chemins);
    const auto après = débitsUn(*this);
    int écrits = 0;
    for (std::size_t i = 0; i < avant.size(); ++i) écrits += avant[i] != après[i];
    ASSERT_GT(écrits, 20) << "des tubes dont la section écrit le débit";

    struct Banc : Départs {
        void TestBody() override {}
    } seul;
    RéseauGénéré r2;
    prépare(seul, r2);
    ASSERT_EQ(seul.b.état->CheminsRadiateurs, ordre);
    for (int i = 1; i <= chemins; ++i) {
        seul.b.état->CheminsRadiateurs = {ordre[0], ordre[static_cast<std::size_t>(i)]};
        seul.b.état->NuméroRéseau = 1;
        const auto blocs = LignesParChemin(seul.b, origine);
        ASSERT_EQ(blocs.size(), 1u) << "chemin " << i;
        ASSERT_EQ(blocs[0], ensemble[static_cast<std::size_t>(i - 1)]) << "chemin " << i;
    }
    EXPECT_EQ(débitsUn(seul), après);
}

// A trunk pipe whose largest flow is written with more digits than the flow written back into
// its first tube keeps: the next path reads the shorter flow, and its section is computed again
// with it, as the paths walked one at a time give. The pipe's accessory (a Kv) is chosen so that
// the two flows give two coefficients.
TEST_F(Départs, UnDébitQuiNeSeRelitPasLuiMêmeFaitCalculerÀNouveauLaSection)
{
    const std::vector<std::string_view> dessin = {"GTD", " | ", " O "};
    std::string texteDébit = "123.45678901234567";
    const double long_ = LitNombre(texteDébit), relu = LitNombre(FormatGénéral(long_));
    ASSERT_NE(long_, relu);
    // The tube with its flows and list, on a bench traced and given its supply heat.
    const auto prépare = [&](Départs& banc, const std::string& liste) {
        banc.Calcule(dessin, false);
        ASSERT_TRUE(banc.b.Messages().empty()) << banc.b.Messages()[0].texte;
        const CelluleDessin tube = banc.s.Cellule('|');
        for (int k = 1; k <= 4; ++k) EcritChamp(banc.d(), tube.colonne, tube.ligne, DébitTube(k), k == 1 ? texteDébit : "0");
        EcritChamp(banc.d(), tube.colonne, tube.ligne, DzétaTube(1), liste);
    };
    const auto texteKv = [](double kv) {
        char t[40];
        std::snprintf(t, sizeof t, "0;0;%.17g", kv);
        return std::string(t);
    };
    // The coefficient of the tube for a flow under the Kv.
    const auto coefficient = [&](double kv, double débit) {
        const CelluleDessin tube = s.Cellule('|');
        EcritChamp(d(), tube.colonne, tube.ligne, DzétaTube(1), texteKv(kv));
        CelluleDzéta cellule = LitCelluleDzéta(b.v(), tube.colonne, tube.ligne);
        cellule.débits[1] = débit;
        DzétaAller dzéta;
        EXPECT_TRUE(CalculDzétaAller(b.contexte, tube.colonne, tube.ligne, cellule, débit, débit, 1, dzéta));
        return dzéta.Coefficient();
    };
    prépare(*this, texteKv(1));
    double bas = 0.01, haut = 1000, kv = 0;
    ASSERT_NE(coefficient(bas, long_), coefficient(haut, long_));
    for (int i = 0; i < 200 && kv == 0; ++i) {
        const double milieu = (bas + haut) / 2;
        if (milieu <= bas || milieu >= haut) break;
        if (coefficient(milieu, long_) != coefficient(milieu, relu)) kv = milieu;
        else if (coefficient(milieu, long_) == coefficient(bas, long_)) bas = milieu;
        else haut = milieu;
    }
    ASSERT_NE(kv, 0) << "un Kv où les deux débits donnent deux coefficients";

    struct Banc : Départs {
        void TestBody() override {}
    } ensemble, unÀUn;
    prépare(ensemble, texteKv(kv));
    prépare(unÀUn, texteKv(kv));
    const std::string origine = RéférenceCellule(ensemble.s.Origine.colonne, ensemble.s.Origine.ligne);
    const auto tous = LignesParChemin(ensemble.b, origine);
    ASSERT_EQ(tous.size(), 2u);
    const std::vector<std::string> ordre = unÀUn.b.état->CheminsRadiateurs;
    for (int i = 1; i <= 2; ++i) {
        unÀUn.b.état->CheminsRadiateurs = {ordre[0], ordre[static_cast<std::size_t>(i)]};
        unÀUn.b.état->NuméroRéseau = 1;
        const auto seul = LignesParChemin(unÀUn.b, origine);
        ASSERT_EQ(seul.size(), 1u);
        EXPECT_EQ(seul[0], tous[static_cast<std::size_t>(i - 1)]) << "chemin " << i;
    }
    // The two paths' trunk rows differ by their coefficient.
    ASSERT_EQ(tous[0].size(), tous[1].size());
    EXPECT_NE(tous[0][tous[0].size() - 2], tous[1][tous[1].size() - 2]);
}
