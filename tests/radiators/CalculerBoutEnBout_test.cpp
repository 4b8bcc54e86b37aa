// Calculer from end to end without windows, on generated buildings whose radiators are chosen in
// the shipped catalogues: a first run after a change of the settings (the radiator sheet rebuilt
// and sized, fields 53 and 54 written back), then a run with the same settings through every phase.
#include "calculation/CommandesCalcul.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/PassageReseaux.h"
#include "radiators/ConstructionFeuille.h"
#include "radiators/BancRadiateurs.h"
#include "mainwindow/FichierProjet.h"
#include "shared/ChampsCellule.h"
#include "socle/ChampsFichier.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

TEST(CalculerBoutEnBout, DeuxCalculsJusquAuBoutSurDesBâtimentsGénérés)
{
    // The 200-radiator building holds its rooms to 700 W and sizes its radiators for water well
    // below the supply temperature: its long pipes cool the water on the way to the far rooms,
    // and a larger room would need more elements than any shipped model takes.
    // Each building of the list is one whose rooms the shipped catalogues equip without asking for
    // a higher supply temperature (that retry has its own tests); every one must calculate.
    struct Cas {
        int radiateurs;
        int déperditionsMaxi;
        double refroidissement;
        std::vector<std::uint32_t> graines;
    };
    for (const auto& [radiateurs, déperditionsMaxi, refroidissement, graines] :
         {Cas{1, 2500, 3, {1, 2, 3}}, Cas{5, 2500, 3, {3, 7, 8}}, Cas{20, 2500, 3, {5, 8, 14}}, Cas{200, 700, 18, {2, 3, 6}}}) {
        for (const std::uint32_t graine : graines) {
            SCOPED_TRACE(std::to_string(radiateurs) + " radiateurs, graine " + std::to_string(graine));
            auto br = std::make_unique<BancRadiateurs>();
            BancCalcul& b = br->b;
            RéseauGénéré r;
            ASSERT_TRUE(b.Génère({.Radiateurs = radiateurs, .Graine = graine, .RadiateursChoisis = true,
                                  .DéperditionsMaxi = déperditionsMaxi, .RefroidissementAmont = refroidissement},
                                 r));
            ASSERT_EQ(r.Radiateurs.size(), static_cast<std::size_t>(radiateurs));
            b.fenêtres.construitFeuille = [&br] { ConstruitFeuilleRadiateurs(br->r); };
            Calculer(b.contexte, PasseCalculComplète());
            ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
            EXPECT_FALSE(b.état->PassageInterrompu);
            EXPECT_FALSE(b.v().RésultatsEffacés);
            EXPECT_TRUE(b.fenêtres.AAppelé("ConstruitFeuille"));
            b.fenêtres.journal.clear();
            Calculer(b.contexte, PasseCalculComplète());
            ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
            EXPECT_FALSE(b.état->PassageInterrompu);
            EXPECT_FALSE(b.fenêtres.AAppelé("ConstruitFeuille")) << "réglages inchangés : toutes les phases";
            EXPECT_TRUE(b.fenêtres.AAppelé("BandeauCache")) << "la fin des phases hydrauliques";
            EXPECT_EQ(b.fenêtres.enregistrements, 2);

            const GrilleDonnéesCellule& d = b.v().DonnéesCellule;
            double pressionMini = std::numeric_limits<double>::max();
            for (const CelluleDessin c : r.Radiateurs)
                for (const int champ : {DébitRéelRadiateur, TempératureRetourRadiateur, PressionÉquilibrage, KVÉquilibrage,
                                        PressionDisponible, DébitCircuit}) {
                    EXPECT_NE(SansBlancs(LitChamp(d, c.colonne, c.ligne, champ)), "") << radiateurs << " champ " << champ;
                    if (champ == PressionÉquilibrage) pressionMini = std::min(pressionMini, LitNombre(LitChamp(d, c.colonne, c.ligne, champ)));
                }
            // The index circuit's radiator absorbs the least: a tenth of the index pressure.
            const double disponible = LitNombre(LitChamp(d, r.Radiateurs[0].colonne, r.Radiateurs[0].ligne, PressionDisponible));
            EXPECT_GT(disponible, 0);
            EXPECT_NEAR(pressionMini, disponible - disponible / 1.1, 0.1) << radiateurs;
            // Every section row has its losses.
            const Grille& f = b.état->FeuilleRésultats;
            int sections = 0;
            for (int l = 2; l < f.Rows(); ++l) {
                if (!EstLigneSection(f.TexteVue(l, 1)) || SansBlancs(f.TexteVue(l, 25)).empty()) continue;
                ++sections;
                EXPECT_NE(SansBlancs(f.TexteVue(l, 33)), "") << radiateurs << " ligne " << l;
                EXPECT_NE(SansBlancs(f.TexteVue(l, 37)), "") << radiateurs << " ligne " << l;
            }
            EXPECT_GE(sections, radiateurs * 2);
        }
    }
}

TEST(CalculerBoutEnBout, LExempleLivréSeCalculeJusquAuBout)
{
    BancRadiateurs br;
    BancCalcul& b = br.b;
    ProjetLu lu;
    const Résultat r = LitFichierProjet(std::filesystem::path(CALORVANE_SOURCE_DIR) / "data/suite/Dossiers/Exemple maison individuelle.hvx", lu);
    ASSERT_TRUE(r) << r.message;
    const RéglagesCalcul réglages = lu.Réglages;
    AdopteProjet(b.v(), std::move(lu), "");
    b.v().Réglages = réglages;
    b.fenêtres.construitFeuille = [&br] { ConstruitFeuilleRadiateurs(br.r); };
    Calculer(b.contexte, PasseCalculComplète());
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    Calculer(b.contexte, PasseCalculComplète());
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    EXPECT_FALSE(b.état->PassageInterrompu);
    int radiateurs = 0;
    for (const CelluleDessin c : b.v().DonnéesCellule.CellulesEnregistrées()) {
        if (!EstRadiateur(b.v().Dessin(c.colonne, c.ligne))) continue;
        ++radiateurs;
        for (const int champ : {DébitRéelRadiateur, TempératureRetourRadiateur, PressionÉquilibrage, KVÉquilibrage, PressionDisponible, DébitCircuit})
            EXPECT_NE(SansBlancs(LitChamp(b.v().DonnéesCellule, c.colonne, c.ligne, champ)), "") << RéférenceCellule(c.colonne, c.ligne) << " " << champ;
    }
    EXPECT_EQ(radiateurs, 5);
}
