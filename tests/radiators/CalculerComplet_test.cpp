// Calculer headless on generated networks, with the real tracing, pass and radiator sheet: the
// sheet window's building is what the program's window runs, here called by the recording fake.
#include "calculation/CommandesCalcul.h"
#include "calculation/PassageReseaux.h"
#include "mainwindow/EffacementResultats.h"
#include "radiators/BancRadiateurs.h"
#include "radiators/CalculColonne.h"
#include "radiators/ConstructionFeuille.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CalculerComplet : ::testing::Test {
    BancRadiateurs banc;
    RéseauGénéré réseau;

    void SetUp() override
    {
        banc.b.fenêtres.construitFeuille = [this] { ConstruitFeuilleRadiateurs(banc.r); };
        banc.b.fenêtre.boutons.fill(false);
    }
    VariablesCommunes& v() { return banc.v(); }
    void Génère(OptionsRéseau options)
    {
        options.RadiateursChoisis = true;
        ASSERT_TRUE(banc.b.Génère(options, réseau));
    }
    std::string Champ(CelluleDessin c, int champ) { return LitChamp(v().DonnéesCellule, c.colonne, c.ligne, champ); }
    // The sheet's column of a radiator cell.
    std::optional<PlaceRadiateur> Place(CelluleDessin c)
    {
        Grille& f = banc.f();
        for (int k = 0; k < 5 * TableauxFeuille(static_cast<int>(réseau.Radiateurs.size())); ++k) {
            const PlaceRadiateur p = PlaceDuRadiateur(k);
            if (f.TextMatrix(p.ligneBase + DécalageRepère, p.colonne) == TexteRepère(c.colonne, c.ligne)) return p;
        }
        return std::nullopt;
    }
};

}  // namespace

TEST_F(CalculerComplet, AprèsUnChangementDesRéglagesLaFeuilleEstReconstruiteEtLeCalculVaAuBout)
{
    Génère({12, 7});
    Calculer(banc.b.contexte, PasseCalculComplète());
    FenêtresCalculFactices& fenêtres = banc.b.fenêtres;
    EXPECT_TRUE(banc.Messages().empty()) << banc.Messages().front().texte;
    EXPECT_EQ(fenêtres.enregistrements, 1) << "le projet enregistré une fois";
    EXPECT_GE(fenêtres.Compte("ConstruitFeuille"), 1);
    EXPECT_TRUE(fenêtres.AAppelé("BandeauCache")) << "puis les phases hydrauliques jusqu'au bout";
    EXPECT_GT(banc.b.état->FeuilleRésultats.Rows(), 12) << "les phases de départ ont écrit leurs lignes";
    EXPECT_FALSE(v().RésultatsEffacés);
    EXPECT_FALSE(v().ErreurFeuilleRadiateurs);
    EXPECT_FALSE(v().ErreurCalcul);
    EXPECT_TRUE(fenêtres.feuilleVisible);
    for (int bouton = 23; bouton <= 29; ++bouton) EXPECT_TRUE(banc.b.fenêtre.boutons[static_cast<std::size_t>(bouton)]) << bouton;
    EXPECT_EQ(v().ParamètresPrécédents, v().Réglages.Textes) << "un calcul complet retient ses réglages";

    // Every radiator has its column, sized, and its flow and outlet temperature in its record.
    EXPECT_EQ(banc.f().Rows(), 62) << "douze radiateurs, trois tableaux";
    for (const CelluleDessin& c : réseau.Radiateurs) {
        const auto p = Place(c);
        ASSERT_TRUE(p) << RéférenceCellule(c.colonne, c.ligne);
        const std::string débit = banc.Cellule(*p, DécalageDébit);
        EXPECT_FALSE(débit.empty());
        EXPECT_EQ(Champ(c, DébitRéelRadiateur), débit);
        EXPECT_EQ(Champ(c, TempératureRetourRadiateur), banc.Cellule(*p, DécalageT));
        EXPECT_LT(LitNombre(banc.Cellule(*p, DécalageT)), LitNombre(banc.Cellule(*p, DécalageTo)));
        EXPECT_GT(LitNombre(banc.Cellule(*p, DécalageT)), LitNombre(Champ(c, TempératureLocal)));
        EXPECT_NE(banc.Cellule(*p, DécalageDiamètreRobinet), "");
        EXPECT_EQ(Champ(c, RadiateurChoisi),
                  banc.Cellule(*p, DécalageRadiateur) + " £ " + banc.Cellule(*p, DécalageType) + " £ " +
                      banc.Cellule(*p, DécalageModèle));
    }
}

TEST_F(CalculerComplet, UnRadiateurTropPetitRelèveLeDépartEtRecommence)
{
    Génère({8, 11, true, 1});
    Calculer(banc.b.contexte, PasseCalculComplète());
    ASSERT_FALSE(banc.Messages().empty());
    const MessageAffiché& hausse = banc.Messages().front();
    EXPECT_NE(hausse.texte.find(", Radiateur trop petit.\r\nLa température de départ est augmentée de 5°C , soit :  65°C."),
              std::string::npos)
        << hausse.texte;
    EXPECT_EQ(hausse.titre, "Calorvane");
    EXPECT_GE(banc.b.fenêtres.Compte("ConstruitFeuille"), 2) << "le calcul relancé";
    // The generated radiator is short by a fifth at the supply temperature: each run raises it by
    // 5 °C until it suffices, the text written as the settings window shows it.
    const std::size_t relèvements = banc.Messages().size();
    EXPECT_GE(relèvements, 1u);
    EXPECT_EQ(v().Réglages.TempératureDépart(), " " + std::to_string(60 + 5 * relèvements));
    // The run that found every radiator large enough is remembered and shown.
    EXPECT_EQ(v().ParamètresPrécédents, v().Réglages.Textes);
    EXPECT_FALSE(v().DépartAugmenté);
    EXPECT_FALSE(v().ErreurFeuilleRadiateurs);
    EXPECT_TRUE(banc.b.fenêtres.feuilleVisible);
}

TEST_F(CalculerComplet, AuDelàDeCentDegrésLeCalculSArrête)
{
    Génère({5, 4});
    // One radiator of 3 elements of 120 W for a room losing 2 000 W: too small even at 100 °C.
    const CelluleDessin c = réseau.Radiateurs[2];
    EcritChamp(v().DonnéesCellule, c.colonne, c.ligne, RadiateurChoisi, "Orbelle £ Essai £ 3 - 600");
    EcritChamp(v().DonnéesCellule, c.colonne, c.ligne, DéperditionsLocal, "2000");
    v().Réglages.TempératureDépart() = "95";
    const TextesRéglages précédents = v().ParamètresPrécédents;
    banc.b.fenêtres.boutonsFeuille.fill(true);
    banc.b.fenêtre.boutons[10] = true;
    Calculer(banc.b.contexte, PasseCalculComplète());
    ASSERT_EQ(banc.Messages().size(), 2u);
    EXPECT_NE(banc.Messages()[0].texte.find("soit :  100°C."), std::string::npos);
    EXPECT_EQ(banc.Messages()[1].texte, "Température de départ trop élevée. Le calcul est arrêté.");
    EXPECT_EQ(banc.Messages()[1].titre, "");
    EXPECT_EQ(v().Réglages.TempératureDépart(), "95") << "le départ saisi, rendu";
    EXPECT_FALSE(v().ErreurCalcul) << "Calculer l'efface en s'arrêtant";
    EXPECT_EQ(v().ParamètresPrécédents, précédents) << "un calcul arrêté ne retient rien";
    EXPECT_FALSE(banc.b.fenêtres.boutonsFeuille[4]);
    EXPECT_FALSE(banc.b.fenêtre.boutons[10]);
    EXPECT_EQ(banc.b.fenêtres.Compte("ConstruitFeuille"), 2);
}

TEST_F(CalculerComplet, UnCalculArrêtéNeLaissePasLaHausseDemandéeÀLaFeuille)
{
    Génère({5, 4});
    const CelluleDessin c = réseau.Radiateurs[2];
    EcritChamp(v().DonnéesCellule, c.colonne, c.ligne, RadiateurChoisi, "Orbelle £ Essai £ 3 - 600");
    EcritChamp(v().DonnéesCellule, c.colonne, c.ligne, DéperditionsLocal, "2000");
    v().Réglages.TempératureDépart() = "96";
    Calculer(banc.b.contexte, PasseCalculComplète());
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages()[0].texte, "Température de départ trop élevée. Le calcul est arrêté.");
    EXPECT_FALSE(v().DépartAugmenté) << "au repos après Calculer";

    // The engineer lowers the supply temperature and sizes the radiator again in the sheet: its
    // own raise is announced, not taken as the second radiator too small of the stopped Calculer.
    v().Réglages.TempératureDépart() = "90";
    const auto p = Place(c);
    ASSERT_TRUE(p);
    banc.f().SetTextMatrix(p->ligneBase + DécalageModèle, p->colonne, "3 - 600");
    banc.f().SetTextMatrix(p->ligneBase + DécalageTo, p->colonne, "90");
    banc.b.ports.dialogues.messages.clear();
    EXPECT_EQ(CalculColonneRadiateur(banc.r, p->colonne, p->ligneBase + DécalageModèle), IssueColonne::TropPetit);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_NE(banc.Messages()[0].texte.find(", Radiateur trop petit."), std::string::npos);
    EXPECT_TRUE(v().DépartAugmenté) << "la hausse demandée par cette feuille-ci";
}

namespace {

// What the clearing of every drawn cell that has a record would still change, on a copy: nothing
// when the clearing a column recalculation ran left no result behind.
CellulesModifiées ResteÀEffacer(const VariablesCommunes& v)
{
    VariablesCommunes copie = v;
    CellulesModifiées cellules;
    for (const CelluleDessin& c : copie.DonnéesCellule.CellulesEnregistrées()) {
        if (copie.Dessin(c.colonne, c.ligne) == Pièce::Aucune) continue;
        if (EffaceRésultatsCellule(copie.DonnéesCellule, c.colonne, c.ligne, true)) cellules.push_back(c);
    }
    return cellules;
}

}  // namespace

// After a confirmed edit every column recalculation clears the drawing's results and the sheet's
// balancing rows. It visits only the records changed since the last clearing, and empties the
// balancing rows only when the sheet changed since it last did; between the recalculations
// results are written back into the drawing in each way a calculation or an edit writes them, and
// into the sheet, and after each one the drawing must hold no result that the clearing of every
// drawn cell would still find, and every balancing row must be empty.
TEST_F(CalculerComplet, ChaqueRecalculDeColonneEffaceCommeLEffacementDeToutLeDessin)
{
    Génère({12, 7});
    Calculer(banc.b.contexte, PasseCalculComplète());
    ASSERT_TRUE(banc.Messages().empty()) << banc.Messages().front().texte;
    ASSERT_FALSE(ResteÀEffacer(v()).empty()) << "le calcul a écrit ses résultats dans le dessin";
    v().RecalculColonne = true;
    GrilleDonnéesCellule& d = v().DonnéesCellule;
    std::vector<CelluleDessin> tubes;
    for (const CelluleDessin& c : d.CellulesEnregistrées())
        if (EstTubeOuCoude(v().Dessin(c.colonne, c.ligne))) tubes.push_back(c);
    ASSERT_GE(tubes.size(), 3u);
    const CelluleDessin radiateur = réseau.Radiateurs[3];

    struct Changement {
        const char* nom;
        std::function<void()> fait;
    };
    const Changement changements[] = {
        {"aucun (le résultat du calcul)", [] {}},
        {"un débit de tube écrit", [&] { EcritChamp(d, tubes[0].colonne, tubes[0].ligne, DébitTube(1), "250"); }},
        {"le débit d'un radiateur écrit", [&] { EcritChamp(d, radiateur.colonne, radiateur.ligne, DébitRadiateur, "80"); }},
        {"une désignation écrite par l'accès à la fiche",
         [&] { d.Enregistrement(tubes[1].colonne, tubes[1].ligne)->ChangeValeur(DésignationTube(1), "20x27"); }},
        {"une fiche de tube posée entière",
         [&] {
             EnregistrementCellule e = *d.Enregistrement(tubes[2].colonne, tubes[2].ligne);
             e.ChangeValeur(PressionDisponible, "1200");
             d.PoseEnregistrement(tubes[2].colonne, tubes[2].ligne, e);
         }},
        {"une valeur d'équilibrage écrite dans la feuille", [&] { banc.f().SetTextMatrix(LigneBaseTableau(1) + DécalageKV, 6, "0,12"); }},
        {"aucun", [] {}},
    };
    int k = 0;
    for (const Changement& changement : changements) {
        changement.fait();
        const PlaceRadiateur p = PlaceDuRadiateur(k++ % static_cast<int>(réseau.Radiateurs.size()));
        ASSERT_EQ(CalculColonneRadiateur(banc.r, p.colonne, p.ligneBase), IssueColonne::Calculée) << changement.nom;
        EXPECT_EQ(ResteÀEffacer(v()), CellulesModifiées{}) << changement.nom;
        for (int ligne = LigneBaseTableau(0) + DécalageEquilibrage; ligne < banc.f().Rows(); ligne += LignesParTableau)
            for (int c = PremièreColonneRadiateur; c <= DernièreColonneRadiateur; ++c)
                for (const int l : {ligne, ligne + 1})
                    EXPECT_EQ(banc.f().TextMatrix(l, c), "") << changement.nom << " : équilibrage " << l << "/" << c;
    }
    EXPECT_EQ(Champ(tubes[0], DébitTube(1)), " ");
    EXPECT_EQ(Champ(radiateur, DébitRadiateur), " ");
}
