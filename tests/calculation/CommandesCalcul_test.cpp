#include "calculation/CommandesCalcul.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/VerificationSaisies.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "shared/Hydraulique.h"

#include <gtest/gtest.h>

namespace {

// One radiator on a riser: every input in place.
struct Calcul : ::testing::Test {
    BancCalcul b;
    SchémaDessiné s;
    int tracés = 0;
    int passes = 0;
    // What the pass does at each run (the radiator sizing's answer), by run.
    std::vector<std::function<void(VariablesCommunes&)>> issues;

    void SetUp() override { ASSERT_TRUE(b.Dessine({"H", "|", "O"}, s)); }

    PasseCalcul Passe()
    {
        return {[this](ContexteCalcul&) { ++tracés; },
                [this](ContexteCalcul& c) {
                    const std::size_t i = static_cast<std::size_t>(passes++);
                    if (i < issues.size()) issues[i](c.v());
                }};
    }
    // A computed field that the clearing blanks.
    void MarqueRésultat() { EcritChamp(b.v().DonnéesCellule, 97, 92, DébitTube(1), "777"); }
    bool RésultatEffacé() { return LitChamp(b.v().DonnéesCellule, 97, 92, DébitTube(1)) == " "; }
};

void DemandeHausse(VariablesCommunes& v)
{
    v.DépartAugmenté = true;
    v.ErreurCalcul = false;
}

void RefuseHausse(VariablesCommunes& v)
{
    v.DépartAugmenté = true;
    v.ErreurCalcul = true;
}

}  // namespace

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
    v->Réglages.TempératureDépart() = " 60";
    EXPECT_TRUE(RéglagesChangés(*v)) << "comparaison exacte des textes";
}

TEST_F(Calcul, DeuxHaussesPuisUnCalculCompletRetiennentLeDépartRelevé)
{
    issues = {DemandeHausse, DemandeHausse, [](VariablesCommunes& v) { v.RésultatsEffacés = false; }};
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(tracés, 3);
    EXPECT_EQ(b.v().Réglages.TempératureDépart(), " 70");
    EXPECT_EQ(b.v().ParamètresPrécédents, (TextesRéglages{" 70", "15", "7", "0.7"}));
    EXPECT_EQ(b.fenêtres.Compte("AfficheRéglages"), 2);
    EXPECT_TRUE(b.fenêtres.feuilleVisible) << "un calcul complet montre la feuille des radiateurs";
    EXPECT_FALSE(b.fenêtres.réglagesVisibles);
    EXPECT_TRUE(b.Messages().empty());

    // A refused raise ends the command: nothing is remembered, the flag does not linger.
    passes = 0;
    issues = {DemandeHausse, RefuseHausse};
    b.fenêtres.feuilleVisible = false;
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(b.v().Réglages.TempératureDépart(), " 75");
    EXPECT_EQ(b.v().ParamètresPrécédents[0], " 70");
    EXPECT_FALSE(b.v().ErreurCalcul);
    EXPECT_FALSE(b.fenêtres.feuilleVisible);
}

TEST_F(Calcul, LaHausseLitLeDépartAvecSaVirgule)
{
    const struct {
        const char* départ;
        const char* relevé;
    } cas[] = {{"60", " 65"}, {"60,5", " 65.5"}, {"60.5", " 65.5"}, {" 65", " 70"}, {"90", " 95"}};
    for (const auto& c : cas) {
        b.v().Réglages.TempératureDépart() = c.départ;
        passes = 0;
        issues = {DemandeHausse, RefuseHausse};
        Calculer(b.contexte, Passe());
        EXPECT_EQ(b.v().Réglages.TempératureDépart(), c.relevé) << c.départ;
    }
}

TEST_F(Calcul, SansChangementLesLignesDeLaFeuilleRestent)
{
    Grille& f = b.état->FeuilleRadiateurs;
    auto remplit = [&] {
        f.SetCols(9);
        f.SetRows(22);
        for (const int l : {9, 10, 14, 17, 18}) f.SetTextMatrix(l, 3, "x");
        f.SetTextMatrix(18, 1, "Equilibrage ");
    };
    remplit();
    issues = {[](VariablesCommunes& v) { v.RésultatsEffacés = false; }, [](VariablesCommunes&) {}};
    b.v().RésultatsEffacés = false;
    Calculer(b.contexte, Passe());
    for (const int l : {9, 10, 14, 17, 18}) EXPECT_EQ(f.TextMatrix(l, 3), "") << "réglages changés : ligne " << l;

    remplit();
    MarqueRésultat();
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 2);
    for (const int l : {9, 10, 14, 17}) EXPECT_EQ(f.TextMatrix(l, 3), "x") << "réglages inchangés : ligne " << l;
    EXPECT_EQ(f.TextMatrix(18, 3), "") << "l'équilibrage est toujours vidé";
    EXPECT_FALSE(b.v().RésultatsEffacés) << "laissé tel que le passage l'a mis";
    EXPECT_TRUE(RésultatEffacé());
}

TEST_F(Calcul, DesRéglagesFautifsArrêtentAvantToutEffacement)
{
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
    };
    for (const auto& c : cas) {
        b.v().Réglages = {};
        b.v().Réglages.Textes[static_cast<std::size_t>(c.réglage)] = c.texte;
        b.v().Réglages.Fluide = c.fluide;
        b.ports.dialogues.messages.clear();
        MarqueRésultat();
        Calculer(b.contexte, Passe());
        ASSERT_EQ(b.Messages().size(), 1u) << c.texte;
        EXPECT_EQ(b.Messages()[0].texte, c.message);
        EXPECT_EQ(b.Messages()[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(b.Messages()[0].titre, "Calorvane.");
        EXPECT_FALSE(RésultatEffacé()) << c.texte;
        EXPECT_TRUE(b.fenêtres.réglagesVisibles);
        EXPECT_FALSE(b.v().ErreurCalcul);
    }
    EXPECT_EQ(tracés, 0);
}

TEST_F(Calcul, LaVérificationSArrêteÀLaPremièreCelluleFautiveLigneParLigne)
{
    // Two faulty cells: the one of the upper row is met first, even though it lies to the right.
    b.v().Dessin.PoseDessin(99, 95, Pièce::TubesHorizontaux);
    b.v().Dessin.PoseDessin(110, 90, Pièce::TubesVerticaux);
    b.v().ChargementEnCours = true;
    Calculer(b.contexte, Passe());
    ASSERT_EQ(b.Messages().size(), 1u);
    const std::string& texte = b.Messages()[0].texte;
    EXPECT_EQ(texte.substr(0, texte.find('\r')), "Erreur de saisie constatée sur cette cellule, C110; L90");
    EXPECT_EQ(tracés, 0);
    EXPECT_FALSE(b.v().SaisiesValides);
    EXPECT_FALSE(b.v().ChargementEnCours);
    EXPECT_EQ(b.fenêtre.Curseur(), (CelluleDessin{110, 90}));
}

TEST_F(Calcul, UnDiamètreIntrouvableArrêteLeCalculSurSaCellule)
{
    // The tracing sizes the riser for a flow no copper size carries.
    EcritChamp(b.v().DonnéesCellule, 97, 92, CatégorieTube, "02");
    const PasseCalcul passe{[this](ContexteCalcul& c) {
                                ++tracés;
                                SectionTube section;
                                section.Débit = "90000";
                                section.Code = "02";
                                const Résultat r = ChoixCalculTube(c.v(), c.sources, c.v().Réglages, section, 97, 92,
                                                                   DiamètreImposé(1));
                                if (!r) ArrêtSurCellule(c, 97, 92, r);
                            },
                            [this](ContexteCalcul&) { ++passes; }};
    b.v().Réglages.VitesseMaximale = true;
    MarqueRésultat();
    Calculer(b.contexte, passe);
    EXPECT_EQ(tracés, 1);
    EXPECT_EQ(passes, 0);
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.Messages()[0].texte, "Erreur de saisie constatée sur cette cellule, C97; L92\r\n"
                                     "Aucun diamètre de la série « Cuivre » ne respecte la vitesse maximale.");
    EXPECT_TRUE(RésultatEffacé());
    EXPECT_FALSE(b.v().ErreurCalcul);
    EXPECT_EQ(b.v().ParamètresPrécédents, TextesRéglages{}) << "rien n'est retenu";
}

TEST_F(Calcul, UnCalculEnCoursNEstPasRelancé)
{
    issues = {[this](VariablesCommunes&) { Calculer(b.contexte, Passe()); }};
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(b.état->CalculEnCours);
    Calculer(b.contexte, Passe());
    EXPECT_EQ(passes, 2) << "le calcul suivant passe";
}

TEST_F(Calcul, EnregistrerPendantUnChargementNeFaitQueLeLever)
{
    b.v().ChargementEnCours = true;
    MarqueRésultat();
    Enregistrer(b.contexte);
    EXPECT_FALSE(b.v().ChargementEnCours);
    EXPECT_TRUE(b.fenêtres.réglagesVisibles);
    EXPECT_FALSE(RésultatEffacé());
    Enregistrer(b.contexte);
    EXPECT_FALSE(b.fenêtres.réglagesVisibles);
    EXPECT_TRUE(RésultatEffacé());
    EXPECT_TRUE(b.fenêtre.AAppelé("AffichageVertical"));
}
