/*
 * Exercises the calculation command from end to end on a small drawn network, with the two halves
 * of a pass, tracing then radiator sizing, replaced by scripted callbacks. Each test draws a
 * radiator on a riser, sets settings or cell fields, runs Calculer, then reads what it left:
 * messages, window state, cell fields, remembered settings and flags. The scripted sizing steers
 * the command through the shared variables: it asks for a higher supply temperature, reports an
 * error, lowers RésultatsEffacés or writes a radiator flow. The tests also pin the order of the
 * command: settings and cells are checked before the tracing runs, and settings are remembered
 * after a complete calculation.
 */
#include "calculation/CommandesCalcul.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/ControleReglages.h"
#include "calculation/VerificationSaisies.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "shared/Hydraulique.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One radiator on a riser: every input in place.
struct Calcul : ::testing::Test {
    // The drawing puts the radiator in column 97, row 91 and the riser under it in row 92; the
    // tests use these coordinates directly, so a change of the drawn scheme must change them too.
    BancCalcul b;
    SchémaDessiné s;
    // Counts the runs of the tracing half. A value of 0 after a command shows that it stopped
    // during its checks.
    int tracés = 0;
    // Serves both as a counter and as the index into the list below. It keeps growing from one
    // command to the next, so a test that installs a new list after a run sets it back to 0,
    // otherwise the first entries would be skipped.
    int passes = 0;
    // What the pass does at each run (the radiator sizing's answer), by run.
    std::vector<std::function<void(VariablesCommunes&)>> issues;

    // A fatal failure here keeps the test body from running, so no test works on a scheme that
    // could not be drawn.
    void SetUp() override { ASSERT_TRUE(b.Dessine({"H", "|", "O"}, s)); }

    // Builds the two callbacks in the order the command runs them. Both capture the fixture, so
    // the counters add up over all the commands of a test.
    PasseCalcul Passe()
    {
        return {[this](ContexteCalcul&) { ++tracés; },
                [this](ContexteCalcul& c) {
                    const std::size_t i = static_cast<std::size_t>(passes++);
                    // Runs beyond the end of the list do nothing, which lets a test script just
                    // the first runs, or none.
                    if (i < issues.size()) issues[i](c.v());
                }};
    }
    // A computed field that the clearing blanks.
    void MarqueRésultat() { EcritChamp(b.v().DonnéesCellule, 97, 92, DébitTube(1), "777"); }
    // A cleared field reads as a single space, not as an empty text; the comparison is exact.
    bool RésultatEffacé() { return LitChamp(b.v().DonnéesCellule, 97, 92, DébitTube(1)) == " "; }
};

// Plays a sizing that finds the water too cold: DépartAugmenté without an error makes the command
// add 5 °C to the supply temperature and run the pass again.
void DemandeHausse(VariablesCommunes& v)
{
    v.DépartAugmenté = true;
    v.ErreurCalcul = false;
}

// Plays a sizing that can go no further: with both flags raised the command stops, and puts back
// the supply temperature if it had raised it.
void RefuseHausse(VariablesCommunes& v)
{
    v.DépartAugmenté = true;
    v.ErreurCalcul = true;
}

// A pass as the real one ends: the radiator sheet rebuilt when the results were cleared.
void Reconstruit(VariablesCommunes& v) { v.RésultatsEffacés = false; }

}  // namespace

// Brings each remembered value level with the current one before changing the next, so that a
// single difference at a time decides the answer.
TEST(ChangementRéglages, UnTexteLeFluideOuLeModeSeulComptent)
{
    auto v = std::make_unique<VariablesCommunes>();
    EXPECT_TRUE(RéglagesChangés(*v)) << "rien n'est retenu avant le premier calcul complet";
    v->ParamètresPrécédents = v->Réglages.Textes;
    EXPECT_FALSE(RéglagesChangés(*v));
    v->Réglages.VitesseMaximale = true;
    EXPECT_TRUE(RéglagesChangés(*v)) << "le mode de vitesse seul";
    v->OptionVitessePrécédente = true;
    EXPECT_FALSE(RéglagesChangés(*v));
    v->Réglages.IndexFluide = 1;
    EXPECT_TRUE(RéglagesChangés(*v)) << "le fluide seul";
    v->FluidePrécédent = 1;
    // " 60" and "60" give the same number but differ as texts, and that is enough to count as a
    // change.
    v->Réglages.TempératureDépart() = " 60";
    EXPECT_TRUE(RéglagesChangés(*v)) << "comparaison exacte des textes";
}

TEST_F(Calcul, DeuxHaussesPuisUnCalculCompletRetiennentLeDépartRelevé)
{
    // The third run's pass rebuilds the sheet, whose flows come back unchanged, then its last pass
    // goes through the hydraulic phases.
    issues = {DemandeHausse, DemandeHausse, Reconstruit, Reconstruit};
    // The supply temperature goes 60, 65, 70 over the first two runs, and the last two runs work
    // at 70.
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(tracés, 4);
    EXPECT_EQ(b.v().Réglages.TempératureDépart(), " 70");
    // The texts remembered are those in force at the end, with the raised supply temperature and
    // not the 60 entered. The order is supply temperature, temperature drop, pressure loss limit,
    // speed limit.
    EXPECT_EQ(b.v().ParamètresPrécédents, (TextesRéglages{" 70", "15", "7", "0.7"}));
    // One refresh of the settings window for each raise.
    EXPECT_EQ(b.fenêtres.Compte("AfficheRéglages"), 2);
    EXPECT_TRUE(b.fenêtres.feuilleVisible) << "un calcul complet montre la feuille des radiateurs";
    EXPECT_FALSE(b.fenêtres.réglagesVisibles);
    EXPECT_TRUE(b.Messages().empty());

    // A refused raise ends the command: nothing is remembered, the flag does not linger, and the
    // supply temperature is the one the command started from.
    passes = 0;
    issues = {DemandeHausse, RefuseHausse};
    // The complete run before left the sheet visible; it is hidden by hand so that the last check
    // shows that a refused calculation does not bring it back.
    b.fenêtres.feuilleVisible = false;
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(b.v().Réglages.TempératureDépart(), " 70");
    // The count goes on from the 2 of the first command: one refresh for the raise to 75, one for
    // the return to 70.
    EXPECT_EQ(b.fenêtres.Compte("AfficheRéglages"), 4) << "le relèvement, puis le départ rendu";
    EXPECT_EQ(b.v().ParamètresPrécédents[0], " 70");
    EXPECT_FALSE(b.v().ErreurCalcul);
    EXPECT_FALSE(b.fenêtres.feuilleVisible);
}

TEST_F(Calcul, LaHausseLitLeDépartAvecSaVirgule)
{
    // The raised text starts with a space and is written with a point, whatever the separator
    // typed: "60,5" is read as 60.5 and becomes " 65.5". Reading that stopped at the comma would
    // give 65 instead.
    const struct {
        const char* départ;
        const char* relevé;
    } cas[] = {{"60", " 65"}, {"60,5", " 65.5"}, {"60.5", " 65.5"}, {" 65", " 70"}, {"90", " 95"}};
    for (const auto& c : cas) {
        b.v().Réglages.TempératureDépart() = c.départ;
        passes = 0;
        std::string relevé;
        // The raised text has to be caught during the second run, because the refusal that follows
        // restores the original. The lambda refers to a local of this turn of the loop; the list
        // is replaced at the next turn before any command runs.
        issues = {DemandeHausse, [&relevé](VariablesCommunes& v) {
                      relevé = v.Réglages.TempératureDépart();
                      RefuseHausse(v);
                  }};
        Calculer(b.contexte, Passe());
        EXPECT_EQ(relevé, c.relevé) << c.départ;
        // The text comes back exactly as typed, comma and leading space included, not rewritten
        // from the number read.
        EXPECT_EQ(b.v().Réglages.TempératureDépart(), c.départ) << "rendu après le refus";
    }
}

TEST_F(Calcul, SansChangementLesLignesDeLaFeuilleRestent)
{
    Grille& f = b.état->FeuilleRadiateurs;
    // Puts a mark in five rows of the sheet, so that the rows emptied by a command can be told
    // from those it keeps. Row 18 alone also gets a label, the balancing one.
    auto remplit = [&] {
        f.SetCols(9);
        f.SetRows(22);
        for (const int l : {9, 10, 14, 17, 18}) f.SetTextMatrix(l, 3, "x");
        f.SetTextMatrix(18, 1, "Equilibrage ");
    };
    remplit();
    // Four entries for two commands: each takes one run to size and a last one for the hydraulic
    // phases.
    issues = {Reconstruit, Reconstruit, Reconstruit, Reconstruit};
    b.v().RésultatsEffacés = false;
    Calculer(b.contexte, Passe());
    // No settings are remembered yet, so this first command counts them as changed and empties all
    // five rows.
    for (const int l : {9, 10, 14, 17, 18}) EXPECT_EQ(f.TextMatrix(l, 3), "") << "réglages changés : ligne " << l;

    remplit();
    MarqueRésultat();
    // The first command remembered the settings and nothing has touched them since, so this one
    // takes the unchanged path.
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 4);
    for (const int l : {9, 10, 14, 17}) EXPECT_EQ(f.TextMatrix(l, 3), "x") << "réglages inchangés : ligne " << l;
    EXPECT_EQ(f.TextMatrix(18, 3), "") << "l'équilibrage est toujours vidé";
    EXPECT_FALSE(b.v().RésultatsEffacés) << "laissé tel que le passage l'a mis";
    // Keeping rows of the sheet does not spare the drawing: the computed fields of the cells are
    // blanked even when the settings are unchanged.
    EXPECT_TRUE(RésultatEffacé());
}

TEST_F(Calcul, DesRéglagesFautifsArrêtentAvantToutEffacement)
{
    // Each case replaces one setting text, chosen by its index, and the fluid, leaving the other
    // settings at their defaults; the message expected therefore comes from that one change. "0,0"
    // is refused like "0" because the comma is read as a decimal separator.
    const struct {
        int réglage;
        const char* texte;
        const char* fluide;
        std::string message;
    } cas[] = {
        {RéglageChute, "0", "Eau", "Erreur dans la saisie de la chute de température."},
        {RéglageChute, "", "Eau", "Erreur dans la saisie de la chute de température."},
        {RéglageChute, "abc", "Eau", "Erreur dans la saisie de la chute de température."},
        {RéglageChute, "-5", "Eau", "Erreur dans la saisie de la chute de température."},
        {RéglageTempératureDépart, "150", "Eau", "Erreur dans la saisie de la température de départ."},
        {RéglageTempératureDépart, "-3", "Eau", "Erreur dans la saisie de la température de départ."},
        {RéglageTempératureDépart, "60", "Glycol",
         "Fichier introuvable : " + (b.contexte.sources.DossierSuite / "Fluides" / "Glycol.txt").string()},
        // A setting that holds no number would read 0: 0 °C lies in the water table, a limit of 0
        // sizes every pipe at the largest of its series.
        {RéglageTempératureDépart, "", "Eau", "Erreur dans la saisie de la température de départ."},
        {RéglageTempératureDépart, " ", "Eau", "Erreur dans la saisie de la température de départ."},
        {RéglageTempératureDépart, "abc", "Eau", "Erreur dans la saisie de la température de départ."},
        {RéglageTempératureDépart, "soixante", "Eau", "Erreur dans la saisie de la température de départ."},
        {RéglageTempératureDépart, "1e400", "Eau", "Erreur dans la saisie de la température de départ."},
        {RéglageTempératureDépart, "-", "Eau", "Erreur dans la saisie de la température de départ."},
        {RéglageTempératureDépart, "-7", "Eau", "Erreur dans la saisie de la température de départ."},
        {RéglageChute, " ", "Eau", "Erreur dans la saisie de la chute de température."},
        {RéglageChute, "soixante", "Eau", "Erreur dans la saisie de la chute de température."},
        {RéglageChute, "1e400", "Eau", "Erreur dans la saisie de la chute de température."},
        {RéglagePerteChargeMaxi, "", "Eau", "Erreur dans la saisie de la perte de charge maximale."},
        {RéglagePerteChargeMaxi, " ", "Eau", "Erreur dans la saisie de la perte de charge maximale."},
        {RéglagePerteChargeMaxi, "abc", "Eau", "Erreur dans la saisie de la perte de charge maximale."},
        {RéglagePerteChargeMaxi, "soixante", "Eau", "Erreur dans la saisie de la perte de charge maximale."},
        {RéglagePerteChargeMaxi, "0", "Eau", "Erreur dans la saisie de la perte de charge maximale."},
        {RéglagePerteChargeMaxi, "-7", "Eau", "Erreur dans la saisie de la perte de charge maximale."},
        {RéglagePerteChargeMaxi, "1e400", "Eau", "Erreur dans la saisie de la perte de charge maximale."},
        {RéglagePerteChargeMaxi, "0,0", "Eau", "Erreur dans la saisie de la perte de charge maximale."},
        {RéglageVitesseMaxi, "", "Eau", "Erreur dans la saisie de la vitesse maximale."},
        {RéglageVitesseMaxi, " ", "Eau", "Erreur dans la saisie de la vitesse maximale."},
        {RéglageVitesseMaxi, "abc", "Eau", "Erreur dans la saisie de la vitesse maximale."},
        {RéglageVitesseMaxi, "soixante", "Eau", "Erreur dans la saisie de la vitesse maximale."},
        {RéglageVitesseMaxi, "0", "Eau", "Erreur dans la saisie de la vitesse maximale."},
        {RéglageVitesseMaxi, "-7", "Eau", "Erreur dans la saisie de la vitesse maximale."},
        {RéglageVitesseMaxi, "1e400", "Eau", "Erreur dans la saisie de la vitesse maximale."},
    };
    for (const auto& c : cas) {
        // Back to the defaults first, otherwise the fault of the previous case would still be
        // there and could be the one reported.
        b.v().Réglages = {};
        b.v().Réglages.Textes[static_cast<std::size_t>(c.réglage)] = c.texte;
        b.v().Réglages.Fluide = c.fluide;
        b.ports.dialogues.messages.clear();
        // The mark is set again for each case, since its survival is what shows that nothing was
        // cleared.
        MarqueRésultat();
        Calculer(b.contexte, Passe());
        // Fatal on purpose: the checks below index the first message, which must exist.
        ASSERT_EQ(b.Messages().size(), 1u) << c.texte;
        EXPECT_EQ(b.Messages()[0].texte, c.message);
        EXPECT_EQ(b.Messages()[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(b.Messages()[0].titre, "Calorvane.");
        EXPECT_FALSE(RésultatEffacé()) << c.texte;
        EXPECT_TRUE(b.fenêtres.réglagesVisibles);
        EXPECT_FALSE(b.v().ErreurCalcul);
    }
    // Checked once for the whole table: none of the cases reached the tracing.
    EXPECT_EQ(tracés, 0);
}

TEST_F(Calcul, UnNombreSuiviDeTexteOuÉcritAvecUneVirguleSeCalcule)
{
    // The counterpart of the refused texts: a number at the start is enough, and what follows is
    // ignored, so "7abc" counts as 7 and ".7 m/s" as 0.7. ",5E1" reads as 5. A supply temperature
    // of "0" is accepted, whereas 0 is refused for the drop and for both limits.
    const struct {
        int réglage;
        const char* texte;
    } cas[] = {
        {RéglageTempératureDépart, "60,5"}, {RéglageTempératureDépart, " 65"}, {RéglageTempératureDépart, "60abc"},
        {RéglageTempératureDépart, "+60"},  {RéglageTempératureDépart, ",5E1"}, {RéglageTempératureDépart, "0"},
        {RéglageChute, "15,5"},             {RéglageChute, "7abc"},             {RéglagePerteChargeMaxi, "7abc"},
        {RéglagePerteChargeMaxi, "60,5"},   {RéglagePerteChargeMaxi, " 0.5"},   {RéglageVitesseMaxi, "0,7"},
        {RéglageVitesseMaxi, ".7 m/s"},
    };
    for (const auto& c : cas) {
        b.v().Réglages = {};
        b.v().Réglages.Textes[static_cast<std::size_t>(c.réglage)] = c.texte;
        // The tracing counter is not reset between cases, so each one compares with the value it
        // found.
        const int avant = tracés;
        Calculer(b.contexte, Passe());
        // The streamed part is evaluated when the check fails, hence when there is at least one
        // message; front() is not reached on an empty list.
        EXPECT_TRUE(b.Messages().empty()) << c.texte << " : " << b.Messages().front().texte;
        EXPECT_GT(tracés, avant) << c.texte;
        b.ports.dialogues.messages.clear();
    }
    // The number has to come first: digits after letters do not count, and a sign or a separator
    // without any digit is not a number.
    EXPECT_TRUE(RéglageNumérique("7abc"));
    EXPECT_FALSE(RéglageNumérique("abc7"));
    EXPECT_FALSE(RéglageNumérique("."));
    EXPECT_FALSE(RéglageNumérique("+,"));
}

TEST_F(Calcul, LaVérificationSArrêteÀLaPremièreCelluleFautiveLigneParLigne)
{
    // Two faulty cells: the one of the upper row is met first, even though it lies to the right.
    b.v().Dessin.PoseDessin(99, 95, Pièce::TubesHorizontaux);
    b.v().Dessin.PoseDessin(110, 90, Pièce::TubesVerticaux);
    // Raised beforehand to show that a command stopped by a faulty cell still lowers it.
    b.v().ChargementEnCours = true;
    Calculer(b.contexte, Passe());
    ASSERT_EQ(b.Messages().size(), 1u);
    const std::string& texte = b.Messages()[0].texte;
    // Compares the first line alone, up to the carriage return; the reason given on the next line
    // is not part of this test. Row 90 comes before row 95, so C110 wins over C99.
    EXPECT_EQ(texte.substr(0, texte.find('\r')), "Erreur de saisie constatée sur cette cellule, C110; L90");
    EXPECT_EQ(tracés, 0);
    EXPECT_FALSE(b.v().SaisiesValides);
    EXPECT_FALSE(b.v().ChargementEnCours);
    // The cursor moves to the faulty cell, the one named in the message.
    EXPECT_EQ(b.fenêtre.Curseur(), (CelluleDessin{110, 90}));
}

TEST_F(Calcul, UnDiamètreIntrouvableArrêteLeCalculSurSaCellule)
{
    // The tracing sizes the riser for a flow no copper size carries.
    EcritChamp(b.v().DonnéesCellule, 97, 92, CatégorieTube, "02");
    // Its own pair of callbacks instead of the fixture's, because here the failure must come from
    // the tracing half.
    const PasseCalcul passe{[this](ContexteCalcul& c) {
                                ++tracés;
                                SectionTube section;
                                section.Débit = "90000";
                                section.Code = "02";
                                // The real sizing function is called, so the message checked below
                                // is the one it produces, not a text made up by the test.
                                const Résultat r = ChoixCalculTube(c.v(), c.sources, c.v().Réglages, section, 97, 92,
                                                                   DiamètreImposé(1));
                                // The stop is signalled through the context and the callback then
                                // returns normally; the command has to notice it before going on
                                // to the sizing.
                                if (!r) ArrêtSurCellule(c, 97, 92, r);
                            },
                            [this](ContexteCalcul&) { ++passes; }};
    b.v().Réglages.VitesseMaximale = true;
    MarqueRésultat();
    Calculer(b.contexte, passe);
    EXPECT_EQ(tracés, 1);
    // The sizing half is not run after a tracing that stopped.
    EXPECT_EQ(passes, 0);
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.Messages()[0].texte, "Erreur de saisie constatée sur cette cellule, C97; L92\r\n"
                                     "Aucun diamètre de la série « Cuivre » ne respecte la vitesse maximale.");
    // Unlike a faulty setting, this error appears after the clearing, so the old result is gone
    // although the calculation failed.
    EXPECT_TRUE(RésultatEffacé());
    EXPECT_FALSE(b.v().ErreurCalcul);
    // With nothing remembered, the next calculation still counts the settings as changed.
    EXPECT_EQ(b.v().ParamètresPrécédents, TextesRéglages{}) << "rien n'est retenu";
}

TEST_F(Calcul, UnCalculEnCoursNEstPasRelancé)
{
    // Starts the command again from inside its own pass. The inner call must return without
    // running anything: if it ran a pass, that run would find no entry at index 1 and do nothing,
    // but the counter would show 2.
    issues = {[this](VariablesCommunes&) { Calculer(b.contexte, Passe()); }};
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 1);
    // The guard must come down at the end, otherwise every later calculation would be ignored.
    EXPECT_FALSE(b.état->CalculEnCours);
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 2) << "le calcul suivant passe";
}

TEST_F(Calcul, EnregistrerPendantUnChargementNeFaitQueLeLever)
{
    b.v().ChargementEnCours = true;
    MarqueRésultat();
    // The first call finds a loading in progress: it lowers the flag and leaves both the settings
    // window and the results as they were.
    Enregistrer(b.contexte);
    EXPECT_FALSE(b.v().ChargementEnCours);
    EXPECT_TRUE(b.fenêtres.réglagesVisibles);
    EXPECT_FALSE(RésultatEffacé());
    // The same call with the flag now down does the real work: it hides the settings, blanks the
    // results and refreshes the drawing.
    Enregistrer(b.contexte);
    EXPECT_FALSE(b.fenêtres.réglagesVisibles);
    EXPECT_TRUE(RésultatEffacé());
    EXPECT_TRUE(b.fenêtre.AAppelé("AffichageVertical"));
}

TEST_F(Calcul, QuelleQueSoitSonIssueCalculerLaisseLesDrapeauxAuRepos)
{
    // What the pass does, for each way a Calculer can end.
    const struct {
        const char* issue;
        std::function<void(BancCalcul&)> prépare;
        std::vector<std::function<void(VariablesCommunes&)>> passes;
    } cas[] = {
        {"complet", [](BancCalcul&) {}, {Reconstruit, Reconstruit}},
        {"hausse refusée à 100 °C", [](BancCalcul&) {}, {RefuseHausse}},
        {"hausse puis refus", [](BancCalcul&) {}, {DemandeHausse, RefuseHausse}},
        {"passage interrompu", [](BancCalcul&) {},
         {[](VariablesCommunes& v) {
             // A raise is requested and the calculation declared impossible in the same run; the
             // request must not survive for the next command.
             v.DépartAugmenté = true;
             v.CalculPossible = false;
         }}},
        {"cellule fautive", [](BancCalcul& b) { EcritChamp(b.v().DonnéesCellule, 97, 92, LongueurTube(1), "0"); }, {}},
        {"réglage fautif", [](BancCalcul& b) { b.v().Réglages.PerteChargeMaxi() = "abc"; }, {}},
        {"débits qui ne se stabilisent pas", [](BancCalcul&) {},
         std::vector<std::function<void(VariablesCommunes&)>>(ToursCalculMaxi, [](VariablesCommunes& v) {
             // Writes a flow above the one it reads: 57 gives 80 because of the floor of 70, then
             // 80 gives 90. The entry is repeated as many times as the command allows runs.
             const double débit = LitNombre(LitChamp(v.DonnéesCellule, 97, 91, DébitRéelRadiateur));
             EcritChamp(v.DonnéesCellule, 97, 91, DébitRéelRadiateur, FormatGénéral(std::max(débit, 70.0) + 10));
         })},
    };
    for (const auto& c : cas) {
        // A new bench for each ending, so that flags or settings left by one case cannot hide or
        // cause a failure in the next.
        BancCalcul banc;
        SchémaDessiné schéma;
        ASSERT_TRUE(banc.Dessine({"H", "|", "O"}, schéma));
        c.prépare(banc);
        std::size_t passe = 0;
        const PasseCalcul p{[](ContexteCalcul&) {},
                            [&](ContexteCalcul& ctx) {
                                // Raised again at every run, so that the check on this flag tests
                                // the command and not just its initial value.
                                ctx.v().ChargementEnCours = true;
                                if (passe < c.passes.size()) c.passes[passe](ctx.v());
                                ++passe;
                            }};
        Calculer(banc.contexte, p);
        const VariablesCommunes& v = banc.v();
        EXPECT_FALSE(v.DépartAugmenté) << c.issue;
        EXPECT_FALSE(v.ErreurCalcul) << c.issue;
        EXPECT_FALSE(v.ChargementEnCours) << c.issue;
        EXPECT_FALSE(v.RecalculColonne) << c.issue;
        EXPECT_FALSE(banc.état->CalculEnCours) << c.issue;
        EXPECT_TRUE(banc.état->DébitsImposés.empty()) << c.issue;
        // The one flag whose resting state is true.
        EXPECT_TRUE(banc.état->EnregistrementAuPassage) << c.issue;
    }
}

TEST_F(Calcul, LesPassagesSeRépètentJusquÀDesDébitsStables)
{
    // The radiator of the riser, sized by each pass for the water of that pass: the more water the
    // pass carried, the warmer it arrives and the less the radiator asks (150 − the flow taken).
    // Taking the sized flow alone would swing between two flows for ever.
    const CelluleDessin radiateur = s.Radiateurs.at(0);
    std::vector<double> débitsPris;
    const PasseCalcul p{[](ContexteCalcul&) {},
                        [&](ContexteCalcul& c) {
                            VariablesCommunes& v = c.v();
                            // The flag tells the two kinds of run apart. This callback lowers it
                            // after sizing, so the command has to raise it again before each new
                            // sizing run; the last run finds it down and is not recorded.
                            if (!v.RésultatsEffacés) return;  // the hydraulic phases
                            // In a lambda, a fatal check leaves the lambda and not the test: the
                            // run ends before the index below, and the command goes on.
                            ASSERT_EQ(c.état.DébitsImposés.size(), 1u);
                            const double pris = c.état.DébitsImposés[0];
                            débitsPris.push_back(pris);
                            v.RésultatsEffacés = false;
                            EcritChamp(v.DonnéesCellule, radiateur.colonne, radiateur.ligne, DébitRéelRadiateur,
                                       FormatGénéral(150 - pris));
                        }};
    // A real flow that an earlier run left: the first pass takes the heat loss's flow all the same.
    EcritChamp(b.v().DonnéesCellule, radiateur.colonne, radiateur.ligne, DébitRéelRadiateur, "140");
    Calculer(b.contexte, p);
    EXPECT_TRUE(b.Messages().empty());
    // 1 000 W under a drop of 15 K: 57 kg/h; then the 93 it sized; then flows found between the
    // two, until the flow sized comes back within a kilogram.
    ASSERT_EQ(débitsPris.size(), 4u);
    EXPECT_EQ(débitsPris[0], 57);
    EXPECT_EQ(débitsPris[1], 93);
    // 57 asks for 93 and 93 asks for 57, so the two gaps are equal and opposite on a logarithmic
    // scale; the point between them is the geometric mean, √(57 × 93) ≈ 72.8, not the average 75.
    EXPECT_NEAR(débitsPris[2], 72.8, 0.1) << "entre 57 et 93, sur les logarithmes";
    // 75 is the balance point, since 150 − 75 = 75. At 72.8 the radiator asks for 77.2, more than
    // a kilogram away, hence a fourth run.
    EXPECT_NEAR(débitsPris[3], 75, 1);
    EXPECT_FALSE(b.v().RésultatsEffacés);
    EXPECT_EQ(b.v().ParamètresPrécédents, b.v().Réglages.Textes);
    EXPECT_TRUE(b.état->DébitsImposés.empty()) << "le dernier passage prend les débits de la feuille";

    // A gap of exactly 1 still counts as stable, 1.5 on a single radiator does not, and lists of
    // different lengths are never stable.
    EXPECT_TRUE(DébitsStables({57, 93}, {58, 92}));
    EXPECT_FALSE(DébitsStables({57, 93}, {57, 94.5}));
    EXPECT_FALSE(DébitsStables({57}, {57, 93}));
}

TEST_F(Calcul, DesDébitsQuiNeSeStabilisentPasArrêtentLeCalculAvecUnMessage)
{
    // A sizing that always asks for more water than the pass carried.
    const CelluleDessin radiateur = s.Radiateurs.at(0);
    // Counts the sizing runs; with no balance point to find, the command can end by its limit of
    // runs alone.
    int tours = 0;
    const PasseCalcul p{[](ContexteCalcul&) {},
                        [&](ContexteCalcul& c) {
                            ++tours;
                            c.v().RésultatsEffacés = false;
                            EcritChamp(c.v().DonnéesCellule, radiateur.colonne, radiateur.ligne, DébitRéelRadiateur,
                                       FormatGénéral(c.état.DébitsImposés.at(0) + 10));
                            // Written by every run, the last included, so the blank found at the
                            // end shows that the command clears once more after giving up.
                            EcritChamp(c.v().DonnéesCellule, 97, 92, DébitTube(1), "777");
                        }};
    b.état->FeuilleRadiateurs.SetCols(9);
    b.état->FeuilleRadiateurs.SetRows(22);
    // Stands for a flow shown in the radiator sheet, which must not stay there once the
    // calculation has failed.
    b.état->FeuilleRadiateurs.SetTextMatrix(11, 3, "57");
    Calculer(b.contexte, p);
    EXPECT_EQ(tours, ToursCalculMaxi);
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.Messages()[0].texte, MessageDébitsInstables);
    EXPECT_EQ(b.Messages()[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(b.Messages()[0].titre, "Calorvane.");
    EXPECT_TRUE(RésultatEffacé());
    EXPECT_EQ(b.état->FeuilleRadiateurs.TextMatrix(11, 3), "") << "le débit d'un passage instable n'est pas montré";
    EXPECT_FALSE(b.fenêtres.feuilleVisible);
    EXPECT_EQ(b.v().ParamètresPrécédents, TextesRéglages{}) << "rien n'est retenu";
}
