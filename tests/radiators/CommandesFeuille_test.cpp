/*
 * Exercises the hydraulic balancing of the radiator sheet on a bench with fake windows: what stops
 * it, how far it got and the state it leaves. The sheet is either filled by hand or built by
 * really calculating the example project. The balancing then receives a counted pass, whose
 * counters show neither stage run after a refusal, the reading alone when there is no emitter, and
 * both when it completes. The sheet check, the closing step and the step after the catalogue are
 * also called directly. Flags are often preset to the opposite of the expected result, so that a
 * left-over value cannot satisfy a check.
 */
#include "radiators/CommandesFeuille.h"

#include "calculation/DPCV_PICV.h"
#include "calculation/PassageReseaux.h"
#include "calculation/TraceRadiateurs.h"
#include "calculation/VerificationSaisies.h"
#include "mainwindow/FichierProjet.h"
#include "radiators/BancRadiateurs.h"
#include "radiators/ConstructionFeuille.h"
#include "socle/ChampsFichier.h"

#include <gtest/gtest.h>

namespace {

// The two stages of a calculation counted, each running the real one unless told otherwise.
struct PasseComptée {
    int lectures = 0;
    int passages = 0;
    bool réelle = true;
    // Called by both stages after counting and before the real work, so it sees the state in which
    // the command starts them. It is called without a test, hence the empty default: an empty
    // std::function would throw.
    std::function<void(ContexteCalcul&)> pendant = [](ContexteCalcul&) {};
    // The two lambdas hold this object's address, so it must outlive the pass it hands out. The
    // counters are not reset here: they add up over every pass taken from the same object.
    PasseCalcul Passe()
    {
        return {[this](ContexteCalcul& c) {
                    ++lectures;
                    pendant(c);
                    if (réelle) LectureRadiateurs(c);
                },
                [this](ContexteCalcul& c) {
                    ++passages;
                    pendant(c);
                    if (réelle) LectureRéseauxRadiateurs(c);
                }};
    }
};

struct Commandes : ::testing::Test {
    BancRadiateurs banc;
    PasseComptée passe;

    VariablesCommunes& v() { return banc.v(); }
    // A sheet of `radiateurs` complete columns.
    void FeuilleComplète(int radiateurs)
    {
        banc.Feuille(radiateurs);
        for (int k = 0; k < radiateurs; ++k) banc.Colonne(k, "1500", "23 - 600");
    }
    // The check only ever raises the flag, so it is lowered first; otherwise one failure would
    // make every later call fail too.
    bool Vérifie()
    {
        v().ErreurFeuilleRadiateurs = false;
        VérificationTableaux(banc.r);
        return !v().ErreurFeuilleRadiateurs;
    }
    // The shipped example project, calculated once: its sheet built and sized.
    void ExempleCalculé()
    {
        ProjetLu lu;
        const Résultat r =
            LitFichierProjet(std::filesystem::path(CALORVANE_SOURCE_DIR) / "data/suite/Dossiers/Exemple maison individuelle.hvx", lu);
        ASSERT_TRUE(r) << r.message;
        // Copied before the project is moved from, then put back once it has been adopted, so that
        // the calculation runs with the settings read from the file.
        const RéglagesCalcul réglages = lu.Réglages;
        AdopteProjet(v(), std::move(lu), "");
        v().Réglages = réglages;
        // Must be in place before Calculer, which builds the sheet through this callback.
        banc.b.fenêtres.construitFeuille = [this] { ConstruitFeuilleRadiateurs(banc.r); };
        Calculer(banc.b.contexte, PasseCalculComplète());
        ASSERT_TRUE(banc.Messages().empty()) << banc.Messages()[0].texte;
        ASSERT_TRUE(Vérifie());
    }
};

}  // namespace

TEST_F(Commandes, LaVérificationNeRegardeQueRadiateurTypeModèleEtTo)
{
    // A table holds five radiators, so seven are needed to reach a second one: index 6 = 5 + 1 is
    // its second column. A check that stopped after the first table would fail here.
    FeuilleComplète(7);
    EXPECT_TRUE(Vérifie());
    const PlaceRadiateur p = PlaceDuRadiateur(6);  // second table
    struct Cas {
        int décalage;
        const char* texte;
        bool accepté;
    };
    // The first four cases blank a required row in different ways: empty text, a space, and a
    // no-break space in UTF-8, all of which count as empty. The others show that inputs and
    // results outside those four rows may be missing.
    for (const Cas& c : {Cas{DécalageRadiateur, "", false}, Cas{DécalageType, " ", false},
                         Cas{DécalageModèle, "\xC2\xA0", false}, Cas{DécalageTo, "", false},
                         Cas{DécalageLocal, "", true}, Cas{DécalagePertes, "", true}, Cas{DécalageTa, "", true},
                         Cas{DécalageT, "", true}, Cas{DécalageDébit, "", true}, Cas{DécalageRobinet, "", true},
                         Cas{DécalageEquilibrage, "", true}}) {
        const std::string avant = banc.f().TextMatrix(p.ligneBase + c.décalage, p.colonne);
        banc.f().SetTextMatrix(p.ligneBase + c.décalage, p.colonne, c.texte);
        EXPECT_EQ(Vérifie(), c.accepté) << TitreLigne(c.décalage);
        // Restored after each case, so that the next one has a single blank in an otherwise
        // complete sheet.
        banc.f().SetTextMatrix(p.ligneBase + c.décalage, p.colonne, avant);
    }

    // Never cleared by the check itself.
    v().ErreurFeuilleRadiateurs = true;
    // The sheet is complete again here, yet the flag stays up: a caller has to lower it before
    // checking.
    VérificationTableaux(banc.r);
    EXPECT_TRUE(v().ErreurFeuilleRadiateurs);
}

TEST_F(Commandes, UnRepèreVideFinitLeTableau)
{
    FeuilleComplète(5);
    // The third column has no Repère: it and every column after it are outside the table.
    const int L = LigneBaseTableau(0);
    // Columns 3 to 7 hold the five radiators. With column 5 unmarked, the blanks in columns 5 and
    // 6 are ignored, while the one made later in column 4 is still found.
    banc.f().SetTextMatrix(L + DécalageRepère, 5, " ");
    banc.f().SetTextMatrix(L + DécalageModèle, 5, "");
    banc.f().SetTextMatrix(L + DécalageType, 6, "");
    EXPECT_TRUE(Vérifie());
    banc.f().SetTextMatrix(L + DécalageTo, 4, "");
    EXPECT_FALSE(Vérifie()) << "the columns before it are checked";

    BancRadiateurs vide;
    vide.Feuille(0);
    VérificationTableaux(vide.r);
    EXPECT_FALSE(vide.v().ErreurFeuilleRadiateurs) << "a sheet without radiators passes";
}

TEST_F(Commandes, UneFeuilleIncomplèteRefuseLÉquilibrage)
{
    FeuilleComplète(2);
    banc.f().SetTextMatrix(LigneBaseTableau(0) + DécalageType, 4, "");
    EXPECT_EQ(ÉquilibrageHydraulique(banc.r, passe.Passe()), IssueÉquilibrage::SaisiesRefusées);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte, MessageSaisieErronée);
    EXPECT_EQ(banc.Messages()[0].titre, "Hydravex");
    EXPECT_EQ(banc.Messages()[0].icône, IcôneMessage::Critique);
    // The refusal lowers the flag the check raised, so that it does not linger into the next
    // command.
    EXPECT_FALSE(v().ErreurFeuilleRadiateurs);
    EXPECT_FALSE(v().CalculRadiateursFait);
    EXPECT_EQ(passe.lectures + passe.passages, 0);
    const std::vector<std::string>& j = banc.b.fenêtres.journal;
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0], "FeuilleLibérée");
    EXPECT_EQ(j[1], "FeuilleDessus");
}

TEST_F(Commandes, UneSaisieFautiveArrêteAvantLeComptage)
{
    ExempleCalculé();
    const CelluleDessin radiateur = v().DonnéesCellule.CellulesEnregistrées().front();
    CelluleDessin fautive = radiateur;
    // Keeps the last radiator met; the first record is only a starting value for the loop.
    for (const CelluleDessin c : v().DonnéesCellule.CellulesEnregistrées())
        if (EstRadiateur(v().Dessin(c.colonne, c.ligne))) fautive = c;
    EcritChamp(v().DonnéesCellule, fautive.colonne, fautive.ligne, DéperditionsLocal, "0");
    v().SaisiesValides = false;
    // The sheet itself is complete, as ExempleCalculé verified, so this outcome comes from the
    // drawing's record and differs from SaisiesRefusées, which an incomplete sheet gives.
    EXPECT_EQ(ÉquilibrageHydraulique(banc.r, passe.Passe()), IssueÉquilibrage::SaisieErronée);
    EXPECT_EQ(passe.lectures + passe.passages, 0);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_NE(banc.Messages()[0].texte.find(MotifDéperditions), std::string::npos) << banc.Messages()[0].texte;
    EXPECT_TRUE(banc.b.fenêtres.feuilleDessus) << "back on top";
    EXPECT_FALSE(banc.b.état->CalculEnCours);
}

// Showing the faulty cell's record in the panel holds its handlers off (ChargementEnCours); as after
// Calculer, the balancing gives them back, so that the next edit clears the stale results.
TEST_F(Commandes, UneSaisieFautiveRendLaMainAuPanneau)
{
    ExempleCalculé();
    for (const CelluleDessin c : v().DonnéesCellule.CellulesEnregistrées())
        if (EstRadiateur(v().Dessin(c.colonne, c.ligne))) EcritChamp(v().DonnéesCellule, c.colonne, c.ligne, DéperditionsLocal, "0");
    // Both flags are raised by hand, so finding them down afterwards proves that the balancing
    // lowered them even though it stopped early.
    v().ChargementEnCours = true;
    v().ErreurCalcul = true;
    EXPECT_EQ(ÉquilibrageHydraulique(banc.r, passe.Passe()), IssueÉquilibrage::SaisieErronée);
    EXPECT_FALSE(v().ChargementEnCours);
    EXPECT_FALSE(v().ErreurCalcul);
}

TEST_F(Commandes, SansÉmetteurLePassageNeSuitPas)
{
    banc.Feuille(0);
    // A sheet without radiators passes the sheet check, so the command goes on to the reading and
    // stops only after it.
    EXPECT_EQ(ÉquilibrageHydraulique(banc.r, passe.Passe()), IssueÉquilibrage::SansÉmetteur);
    EXPECT_EQ(passe.lectures, 1);
    EXPECT_EQ(passe.passages, 0);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte, "Il n'y a pas d'émetteur");
    EXPECT_TRUE(v().CalculRadiateursFait);
}

TEST_F(Commandes, RefuséPendantUnCalcul)
{
    banc.Feuille(0);
    // Each flag is raised alone and lowered before the next turn, so either one must be enough to
    // refuse, silently.
    for (bool* enCours : {&banc.b.état->CalculEnCours, &banc.b.état->PassageEnCours}) {
        *enCours = true;
        EXPECT_EQ(ÉquilibrageHydraulique(banc.r, passe.Passe()), IssueÉquilibrage::Interrompue);
        *enCours = false;
    }
    EXPECT_EQ(passe.lectures + passe.passages, 0);
    EXPECT_TRUE(banc.Messages().empty());
}

TEST_F(Commandes, LÉquilibrageDeLExempleVaJusquAuBout)
{
    ExempleCalculé();
    banc.b.fenêtre.boutons.fill(false);
    banc.b.fenêtres.boutonsFeuille.fill(false);
    v().CalculRadiateursFait = false;
    banc.b.fenêtres.feuilleDessus = true;
    int libéréePendant = 0;
    // Adds 1 for each stage that finds both conditions true: one reading and one pass make the 2
    // expected below.
    passe.pendant = [&](ContexteCalcul& c) { libéréePendant += !banc.b.fenêtres.feuilleDessus && c.état.CalculEnCours; };

    EXPECT_EQ(ÉquilibrageHydraulique(banc.r, passe.Passe()), IssueÉquilibrage::Terminée);
    EXPECT_TRUE(banc.Messages().empty()) << banc.Messages()[0].texte;
    EXPECT_EQ(passe.lectures, 1);
    EXPECT_EQ(passe.passages, 1);
    EXPECT_EQ(libéréePendant, 2) << "the sheet off the top and the calculation marked running";
    EXPECT_TRUE(banc.b.fenêtres.feuilleDessus);
    EXPECT_FALSE(banc.b.état->CalculEnCours);
    EXPECT_TRUE(v().CalculRadiateursFait);
    for (int bouton = 23; bouton <= 29; ++bouton)
        EXPECT_TRUE(banc.b.fenêtre.boutons[static_cast<std::size_t>(bouton)]) << bouton;
    EXPECT_TRUE(banc.b.fenêtres.boutonsFeuille[5]);
    EXPECT_TRUE(banc.b.fenêtres.boutonsFeuille[2]);
    // The balancing values under every radiator of the sheet.
    int colonnes = 0;
    // The bound is on the last row read, so a table cut short is never read past the end of the
    // sheet.
    for (int L = 1; L + DécalageKV < banc.f().Rows(); L += LignesParTableau)
        for (int c = PremièreColonneRadiateur; c <= DernièreColonneRadiateur; ++c) {
            if (CelluleVide(banc.f().TexteVue(L + DécalageRepère, c))) continue;
            ++colonnes;
            EXPECT_FALSE(CelluleVide(banc.f().TexteVue(L + DécalageEquilibrage, c))) << L << ", " << c;
            EXPECT_FALSE(CelluleVide(banc.f().TexteVue(L + DécalageKV, c))) << L << ", " << c;
        }
    EXPECT_EQ(colonnes, 5);

    // The closing step's advice on the results sheet: a row named in column 0 heads a group.
    Grille& résultats = banc.b.état->FeuilleRésultats;
    // FixedRows is the index of the first row below the fixed ones, so this is the second such
    // row.
    const int enTête = résultats.FixedRows() + 1;
    résultats.SetTextMatrix(enTête, 0, "Chaufferie");
    ÉtapeFinale(banc.r);
    EXPECT_EQ(résultats.TextMatrix(enTête, BaseConseilVannes), "Chaufferie");
    EXPECT_EQ(résultats.TextMatrix(enTête, BaseConseilVannes + 11), "HEADER");
    EXPECT_EQ(résultats.TextMatrix(enTête + 1, BaseConseilVannes), "Chaufferie") << "its sections recorded";
}

TEST_F(Commandes, AprèsLÉquilibrageLaBarreDOutilsEstActive)
{
    // An input changed in the panel since the last calculation: the balancing's pass rebuilds the
    // sheet, and the toolbar's result buttons are all enabled at its end, the results sheet's too.
    ExempleCalculé();
    // Results marked as cleared, buttons off and the done flag down: the end state checked below
    // has to come from the balancing.
    v().RésultatsEffacés = true;
    banc.b.fenêtre.boutons.fill(false);
    v().CalculRadiateursFait = false;
    EXPECT_EQ(ÉquilibrageHydraulique(banc.r, passe.Passe()), IssueÉquilibrage::Terminée);
    EXPECT_TRUE(banc.Messages().empty()) << banc.Messages()[0].texte;
    for (int bouton = 23; bouton <= 29; ++bouton)
        EXPECT_TRUE(banc.b.fenêtre.boutons[static_cast<std::size_t>(bouton)]) << bouton;
}

TEST_F(Commandes, AprèsLeCatalogue)
{
    FeuilleComplète(2);
    const PlaceRadiateur a = PlaceDuRadiateur(0);
    const PlaceRadiateur b = PlaceDuRadiateur(1);
    // A model without the count that "23 - 600" carries before its dash, so this column cannot be
    // sized.
    banc.f().SetTextMatrix(b.ligneBase + DécalageModèle, b.colonne, "600");

    // The browser sized the radiators itself: the command ends there.
    v().CalculRadiateursFait = true;
    // The current row and column tell the command which radiator to work on.
    banc.f().SetRow(a.ligneBase + DécalageRadiateur);
    banc.f().SetCol(a.colonne);
    EXPECT_FALSE(AprèsCatalogueBouton(banc.r));
    // The flag is used up by the first call, which is why the identical call below takes the
    // cancelled path.
    EXPECT_FALSE(v().CalculRadiateursFait);
    EXPECT_EQ(banc.Cellule(a, DécalageT), "");

    // Cancelled on a column with a count: that column sized again from its own catalogue.
    EXPECT_TRUE(AprèsCatalogueBouton(banc.r));
    EXPECT_EQ(banc.Cellule(a, DécalageT), "43");

    // Cancelled on a column without a count: nothing sized, nothing reported.
    banc.f().SetRow(b.ligneBase + DécalageRadiateur);
    banc.f().SetCol(b.colonne);
    // Still true although nothing was sized: the result tells a cancelled browser from one that
    // did the sizing, not whether a column was calculated.
    EXPECT_TRUE(AprèsCatalogueBouton(banc.r));
    EXPECT_EQ(banc.Cellule(b, DécalageT), "");
    EXPECT_EQ(banc.Cellule(b, DécalageModèle), "600");
    EXPECT_TRUE(banc.Messages().empty());
    // Counted over all three calls: only the second sized a column.
    EXPECT_EQ(banc.b.fenêtres.Compte("Aide0"), 1) << "one sizing in all";
}
