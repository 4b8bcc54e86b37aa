// The take-off and the pump chart on a generated network after Calculer: whatever the pass wrote,
// the take-off's total length is twice the lengths of the sized tubes whose size the series holds,
// and the hydraulic block and the chart's nominal point come from the first radiator met column
// by column. Sizes and the balancing's fields are then given where the pass left them blank.
#include "reports/CourbePompe.h"
#include "reports/Metre.h"

#include "calculation/CommandesCalcul.h"
#include "calculation/PassageReseaux.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "socle/FormatNombres.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

namespace {

bool Blanc(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

void VérifieMétréEtCourbe(BancCalcul& b)
{
    VariablesCommunes& v = b.v();
    const int cMax = b.vue().HScroll1.Max;
    const int lMax = b.vue().VScroll1.Max;
    // Expected: the sized tubes of every scanned non-origin cell, when the series names the size.
    double longueur = 0;
    for (const CelluleDessin& c : v.DonnéesCellule.CellulesEnregistrées()) {
        if (c.colonne > cMax || c.ligne > lMax || v.Dessin(c.colonne, c.ligne) == Pièce::DeuxTubesVerticauxOrigine) continue;
        for (int k = 1; k <= 4; ++k) {
            const std::string taille = LitChamp(v.DonnéesCellule, c.colonne, c.ligne, DésignationTube(k));
            if (Blanc(taille)) continue;
            std::string code = LitChamp(v.DonnéesCellule, c.colonne, c.ligne, CatégorieTube);
            int ligne = 0;
            double di = 0, ép = 0;
            ASSERT_TRUE(LitLigneTube(v, b.contexte.sources, code, taille, di, ép, ligne));
            if (ligne > 0) longueur += 2 * TexteEnNombre(LitChamp(v.DonnéesCellule, c.colonne, c.ligne, LongueurTube(k)));
        }
    }
    Grille g;
    Métré(v, b.contexte.sources, cMax, lMax, g);
    int totaux = -1;
    for (int r = 1; r < g.Rows() && totaux < 0; ++r) {
        if (g.TextMatrix(r, 0) == "Totaux") totaux = r;
    }
    ASSERT_GT(totaux, 0);
    EXPECT_NEAR(TexteEnNombre(g.TextMatrix(totaux, 2)), longueur, 0.01 * totaux);

    CelluleDessin premier{};
    for (int x = 1; x <= cMax && premier.colonne == 0; ++x) {
        for (int y = 1; y <= lMax; ++y) {
            if (EstRadiateur(v.Dessin(x, y))) {
                premier = {x, y};
                break;
            }
        }
    }
    ASSERT_GT(premier.colonne, 0);
    const double hn = TexteEnNombre(LitChamp(v.DonnéesCellule, premier.colonne, premier.ligne, PressionDisponible));
    const double qn = TexteEnNombre(LitChamp(v.DonnéesCellule, premier.colonne, premier.ligne, DébitCircuit));
    const int t = g.Rows() - 9;
    EXPECT_EQ(g.TextMatrix(t + 3, 1), Format(hn, "###,##0"));
    EXPECT_EQ(g.TextMatrix(t + 4, 1), Format(qn, "###,##0"));

    SurfaceEnregistrée s(867, 447);
    ÉtatCourbePompe état;
    TracéGraphique(s, état, v, ParamètresCourbe{3, 0.5, v.CouleurInactive, cMax, lMax});
    EXPECT_EQ(état.DébitNominal, qn);
    EXPECT_EQ(état.HauteurNominale, hn);
}

}  // namespace

TEST(RéseauCalculé, MétréEtCourbeDePompe)
{
    BancCalcul b;
    RéseauGénéré r;
    // Radiators chosen, as the radiator sheet's sizing leaves them: the full pass balances them.
    ASSERT_TRUE(b.Génère({20, 8, true, 0, true}, r));
    Calculer(b.contexte, PasseCalculComplète());
    Calculer(b.contexte, PasseCalculComplète());
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    VérifieMétréEtCourbe(b);

    // Sizes where the pass left none, and the balancing's fields on every radiator.
    VariablesCommunes& v = b.v();
    for (const CelluleDessin& c : v.DonnéesCellule.CellulesEnregistrées()) {
        for (int k = 1; k <= 4; ++k) {
            if (Blanc(LitChamp(v.DonnéesCellule, c.colonne, c.ligne, LongueurTube(k)))) continue;
            if (Blanc(LitChamp(v.DonnéesCellule, c.colonne, c.ligne, DésignationTube(k))))
                EcritChamp(v.DonnéesCellule, c.colonne, c.ligne, DésignationTube(k), k % 2 ? "20x27" : "99x99");
        }
    }
    for (std::size_t i = 0; i < r.Radiateurs.size(); ++i) {
        const CelluleDessin c = r.Radiateurs[i];
        EcritChamp(v.DonnéesCellule, c.colonne, c.ligne, PressionDisponible, "1650");
        EcritChamp(v.DonnéesCellule, c.colonne, c.ligne, DébitCircuit, std::to_string(100 + 10 * i));
    }
    VérifieMétréEtCourbe(b);
}
