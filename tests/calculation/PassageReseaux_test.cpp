/*
 * Runs the pass over the radiator networks, LectureRéseauxRadiateurs, and the whole calculation,
 * Calculer, on a bench whose windows log the calls made to them, then checks the results, the
 * flags and the order of those calls. What a pass does depends on RésultatsEffacés: when set, the
 * pass saves the project, rebuilds the sheet and stops; when clear, it goes on to its end. One
 * Calculer goes through both stages. The fixture prepares a bench up to the point where a pass can
 * start.
 */
#include "calculation/PassageReseaux.h"

#include "calculation/FeuilleResultats.h"
#include "calculation/TraceRadiateurs.h"
#include "reseaux/BancCalcul.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Passage : ::testing::Test {
    BancCalcul b;
    RéseauGénéré r;
    // Brings the bench to the state a pass expects: network drawn, fluid loaded, radiators read.
    // CalculPossible is raised before the reading and tested after it, as the sign that the
    // reading went through. The logs are emptied last, so that a test sees only the calls of its
    // own pass.
    void Génère(int n)
    {
        ASSERT_TRUE(b.Génère({n, 3}, r));
        ASSERT_TRUE(b.ChargeFluide());
        b.v().CalculPossible = true;
        LectureRadiateurs(b.contexte);
        ASSERT_TRUE(b.v().CalculPossible);
        b.fenêtres.journal.clear();
        b.fenêtre.Oublie();
    }
    // Gives the rank of the first such call. A call that was not logged gets the journal's size
    // and so ranks after all those that were.
    std::size_t Position(const std::string& appel)
    {
        const auto& j = b.fenêtres.journal;
        return static_cast<std::size_t>(std::find(j.begin(), j.end(), appel) - j.begin());
    }
};

}  // namespace

TEST_F(Passage, SoixanteRadiateursFeuilleVisibleLeBandeauEtSesPas)
{
    Génère(60);
    b.fenêtres.feuilleVisible = true;
    b.v().RésultatsEffacés = false;
    // With an empty PhasesPassage no calculation phase is plugged in, so only the walk over the
    // networks is observed.
    LectureRéseauxRadiateurs(b.contexte, PhasesPassage{});
    // The figure passed to the banner grows with the number of radiators: 9060 for sixty here, 810
    // for five in the next test.
    EXPECT_TRUE(b.fenêtres.AAppelé("BandeauPrépare9060"));
    EXPECT_EQ(b.fenêtres.Compte("BandeauEfface"), 1) << "effacé au 50e pas";
    EXPECT_EQ(b.fenêtres.Feuille().légende, "Lecture du réseau : 60");
    EXPECT_EQ(b.fenêtres.Feuille().cases, 0) << "la lecture des réseaux ne dessine pas de case";
    EXPECT_EQ(b.ports.événements.appels, 60);
    EXPECT_EQ(b.fenêtre.barreÉtat, "Calculs en cours ; Lecture des réseaux :60 / 60");
    EXPECT_EQ(b.état->NuméroRéseau, 60);
    // Paths are stored under the radiator's number, which starts at 1.
    for (int k = 1; k <= 60; ++k) EXPECT_FALSE(b.état->CheminsRadiateurs[static_cast<std::size_t>(k)].empty()) << k;
    EXPECT_TRUE(b.fenêtre.AAppelé("AffichageVertical"));
    EXPECT_TRUE(std::filesystem::exists(b.contexte.sources.DossierSuite / "TestRéseaux1.txt"));
}

TEST_F(Passage, FeuilleMasquéeRienNePasseEtLaFeuilleSeMontreSaufAprèsUnEffacement)
{
    // The sheet starts hidden both times. Without an erasure it is shown before the walk, so the
    // five steps let events through; after one it stays hidden until it has been rebuilt, and none
    // do.
    for (const bool effacés : {false, true}) {
        Génère(5);
        // Génère empties the logs but not this counter, and both rounds share the same bench.
        b.ports.événements.appels = 0;
        b.fenêtres.feuilleVisible = false;
        b.v().RésultatsEffacés = effacés;
        b.fenêtres.construitFeuille = [this] { EXPECT_FALSE(b.fenêtres.feuilleVisible) << "construite masquée"; };
        LectureRéseauxRadiateurs(b.contexte, PhasesPassage{});
        EXPECT_EQ(b.ports.événements.appels, effacés ? 0 : 5) << "les pas ne passent que feuille montrée";
        EXPECT_TRUE(b.fenêtres.AAppelé("BandeauPrépare810"));
        EXPECT_EQ(b.fenêtres.AAppelé("MontreFeuille"), true);
        // Shown first and saved afterwards when nothing was erased; the other way round after an
        // erasure.
        EXPECT_EQ(Position("MontreFeuille") < Position("EnregistreProjet"), !effacés) << effacés;
    }
}

TEST_F(Passage, AprèsUnEffacementLaFeuilleEstReconstruiteEtLePassageSArrête)
{
    Génère(5);
    b.v().RésultatsEffacés = true;
    // Lowered on purpose: the successful rebuild has to raise it again, as checked below.
    b.v().CalculPossible = false;
    LectureRéseauxRadiateurs(b.contexte, PhasesPassage{});
    EXPECT_EQ(b.fenêtres.enregistrements, 1);
    // Saving and hiding must both come before the rebuild.
    EXPECT_LT(Position("EnregistreProjet"), Position("ConstruitFeuille"));
    EXPECT_LT(Position("CacheFeuille"), Position("ConstruitFeuille"));
    EXPECT_TRUE(b.fenêtres.feuilleVisible);
    for (const int bouton : {23, 24, 26, 27, 28, 29}) EXPECT_TRUE(b.fenêtre.boutons[static_cast<std::size_t>(bouton)]) << bouton;
    EXPECT_FALSE(b.fenêtre.boutons[25]) << "pas de feuille de résultats hydrauliques";
    EXPECT_FALSE(b.v().RésultatsEffacés);
    EXPECT_TRUE(b.v().CalculPossible);
    EXPECT_FALSE(b.v().FeuilleRadiateursChargée);
    // This call belongs to a pass that runs to its end, so its absence shows that the pass stopped
    // after the rebuild.
    EXPECT_FALSE(b.fenêtres.AAppelé("BoutonFeuille5=oui"));
}

TEST_F(Passage, UneReconstructionÉchouéeGardeLaFeuilleMasquée)
{
    Génère(5);
    b.v().RésultatsEffacés = true;
    b.v().CalculPossible = false;
    // Makes the rebuild fail by raising the error flag at the moment the sheet is built.
    b.fenêtres.construitFeuille = [this] { b.v().ErreurFeuilleRadiateurs = true; };
    LectureRéseauxRadiateurs(b.contexte, PhasesPassage{});
    EXPECT_FALSE(b.fenêtres.feuilleVisible);
    EXPECT_TRUE(b.fenêtres.AAppelé("AideCache"));
    // Neither flag moves after a failure: the results still count as erased and no calculation is
    // allowed on them.
    EXPECT_TRUE(b.v().RésultatsEffacés);
    EXPECT_FALSE(b.v().CalculPossible);
}

TEST_F(Passage, SansEffacementLePassageVaJusquÀLaFin)
{
    Génère(5);
    b.v().RésultatsEffacés = false;
    // Redrawing is switched off beforehand so that the last check can tell that the pass switches
    // it on again.
    b.état->FeuilleRésultats.SetRedraw(false);
    LectureRéseauxRadiateurs(b.contexte, PhasesPassage{});
    EXPECT_FALSE(b.fenêtres.AAppelé("ConstruitFeuille"));
    // All seven buttons this time, including 25, which stays off when the pass stops after a
    // rebuild.
    for (int bouton = 23; bouton <= 29; ++bouton) EXPECT_TRUE(b.fenêtre.boutons[static_cast<std::size_t>(bouton)]) << bouton;
    EXPECT_LT(Position("BoutonFeuille5=oui"), Position("BoutonFeuille2=oui"));
    EXPECT_TRUE(b.fenêtres.AAppelé("BandeauCache"));
    EXPECT_TRUE(b.état->FeuilleRésultats.Redraw());
}

TEST_F(Passage, LePassageNEstPasReprisPendantQuIlTourne)
{
    Génère(3);
    b.fenêtres.feuilleVisible = true;
    int reprises = 0;
    // Called while the pass lets events through, as a click on the window would be, and tries to
    // start the same pass again. Had a nested pass been accepted, it would have run steps of its
    // own and saved once more, so three attempts and one save show that each was turned away.
    b.ports.événements.pendant = [&] {
        ++reprises;
        LectureRéseauxRadiateurs(b.contexte, PhasesPassage{});
    };
    LectureRéseauxRadiateurs(b.contexte, PhasesPassage{});
    EXPECT_EQ(reprises, 3) << "une reprise par pas, chacune refusée";
    EXPECT_EQ(b.fenêtres.enregistrements, 1);
    // The flag must drop at the end, or later passes would be refused as well.
    EXPECT_FALSE(b.état->PassageEnCours);
}

TEST(CalculerSansFenêtre, UnCalculReconstruitLaFeuillePuisVaJusquAuBout)
{
    BancCalcul b;
    RéseauGénéré r;
    // Radiators chosen, with their real flows and outlet temperatures, as the radiator sheet's
    // sizing writes them back: the return water starts from them and the full pass balances them.
    ASSERT_TRUE(b.Génère({.Radiateurs = 20, .Graine = 8, .RadiateursChoisis = true, .DébitsRéels = true}, r));
    Calculer(b.contexte, PasseCalculComplète());
    EXPECT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    EXPECT_EQ(b.fenêtres.enregistrements, 1) << "une fois par Calculer, quel que soit le nombre de passages";
    EXPECT_TRUE(b.fenêtres.AAppelé("ConstruitFeuille"));
    EXPECT_TRUE(b.fenêtres.AAppelé("BoutonFeuille2=oui")) << "le même Calculer va jusqu'à l'équilibrage";
    EXPECT_FALSE(b.v().RésultatsEffacés);
    // The settings just used are remembered, so that the next run can be compared with them.
    EXPECT_EQ(b.v().ParamètresPrécédents, r.Réglages.Textes);
    EXPECT_TRUE(b.fenêtres.feuilleVisible);
    // Every section row of the supply has its temperatures, in and out.
    const Grille& f = b.état->FeuilleRésultats;
    int sections = 0;
    // Starts below the two title rows and keeps the section rows that have a designation in column
    // 4. Columns 10 and 11 hold the supply temperatures in and out.
    for (int l = 2; l < f.Rows(); ++l) {
        if (!EstLigneSection(f.TexteVue(l, 1)) || f.TexteVue(l, 4).empty()) continue;
        ++sections;
        EXPECT_FALSE(f.TexteVue(l, 10).empty()) << l;
        EXPECT_FALSE(f.TexteVue(l, 11).empty()) << l;
    }
    // More than twenty rows for twenty radiators, so the temperature checks above have covered
    // pipes and not just one row per radiator.
    EXPECT_GT(sections, 20);

    // Second run with the same settings. The journal is emptied but the count of saves is not,
    // hence 2 below.
    b.fenêtres.journal.clear();
    Calculer(b.contexte, PasseCalculComplète());
    EXPECT_EQ(b.fenêtres.enregistrements, 2);
    EXPECT_TRUE(b.fenêtres.AAppelé("ConstruitFeuille")) << "réglages inchangés : les radiateurs redimensionnés aussi";
    EXPECT_TRUE(b.fenêtres.AAppelé("BoutonFeuille2=oui"));
    EXPECT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    EXPECT_FALSE(b.v().ChargementEnCours);
}

TEST(CalculerSansFenêtre, UneEauQuiNArrivePasPlusChaudeQueLeLocalArrêteLeCalculSurLeRadiateur)
{
    // The riser's length, the supply temperature: the water reaches the radiator of the 20 °C room
    // at the temperature of the 20 °C around the pipe, or colder than the room from the start.
    const struct {
        const char* longueur;
        const char* départ;
    } cas[] = {{"100000", "60"}, {"2", "20"}, {"2", "0"}, {"2", "12,5"}};
    for (const auto& c : cas) {
        BancCalcul b;
        SchémaDessiné s;
        // Three cells in a column: the origin at row 93, the riser at 92 and the radiator at 91,
        // which is the cell the message must name.
        ASSERT_TRUE(b.Dessine({"H", "|", "O"}, s));
        const CelluleDessin radiateur = s.Radiateurs.at(0);
        EcritChamp(b.v().DonnéesCellule, 97, 92, LongueurTube(1), c.longueur);
        b.v().Réglages.TempératureDépart() = c.départ;
        // The radiator sheet of an earlier run.
        Grille& feuille = b.état->FeuilleRadiateurs;
        // Stands in for the sheet of an earlier run, with results in the rows that the failed
        // calculation must empty.
        feuille.SetCols(9);
        feuille.SetRows(21);
        for (const int ligne : {9, 10, 11, 14, 17}) feuille.SetTextMatrix(ligne, 3, "64");
        feuille.SetTextMatrix(18, 1, "Equilibrage ");
        feuille.SetTextMatrix(18, 3, "120.3");
        b.fenêtres.feuilleVisible = true;

        Calculer(b.contexte, PasseCalculComplète());
        ASSERT_EQ(b.Messages().size(), 1u) << c.longueur << " m, " << c.départ << " °C";
        const MessageAffiché& m = b.Messages()[0];
        // Only the first line of the message is compared whole. The reason after it contains the
        // temperature reached, which changes with the case, so it is matched by its fixed parts.
        EXPECT_EQ(m.texte.substr(0, m.texte.find('\r')), "Erreur de saisie constatée sur cette cellule, C97; L91");
        EXPECT_NE(m.texte.find("\r\nL'eau n'arrive à ce radiateur qu'à "), std::string::npos) << m.texte;
        EXPECT_NE(m.texte.find("sans dépasser la température du local (20.0 °C)."), std::string::npos) << m.texte;
        EXPECT_EQ(m.icône, IcôneMessage::Critique);
        EXPECT_EQ(m.titre, "Calorvane.");
        // The cursor is moved to the radiator at fault.
        EXPECT_EQ(b.fenêtre.Curseur(), radiateur);
        EXPECT_EQ(LitChamp(b.v().DonnéesCellule, 97, 92, TempératureSortieTube(1)), " ") << "résultats effacés";
        EXPECT_EQ(LitChamp(b.v().DonnéesCellule, radiateur.colonne, radiateur.ligne, TempératureSortieTube(3)), " ");
        for (const int ligne : {9, 10, 11, 14, 17, 18}) EXPECT_EQ(feuille.TextMatrix(ligne, 3), "") << ligne;
        EXPECT_FALSE(b.fenêtres.feuilleVisible);
        EXPECT_EQ(b.fenêtres.enregistrements, 0);
        // Settings that led to a failure must not be remembered as those of a finished
        // calculation, while the supply temperature entered stays as typed.
        EXPECT_EQ(b.v().ParamètresPrécédents, TextesRéglages{}) << "rien n'est retenu";
        EXPECT_EQ(b.v().Réglages.TempératureDépart(), c.départ);
    }
}
