// Calculer from end to end without windows, on generated buildings whose radiators are chosen in
// the shipped catalogues and on the shipped example: one run after a change of the settings goes
// through every phase (the radiator sheet rebuilt and sized until the radiators' flows settle,
// then the balancing), and the same inputs give the same saved bytes whatever ran before.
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
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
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
            EXPECT_TRUE(b.fenêtres.AAppelé("BandeauCache")) << "la fin des phases hydrauliques dès le premier calcul";
            b.fenêtres.journal.clear();
            Calculer(b.contexte, PasseCalculComplète());
            ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
            EXPECT_FALSE(b.état->PassageInterrompu);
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

// The realistic generated building (the building of the benchmarks of Calculer and of its
// reference outputs) calculates to the end under the window's defaults, in both velocity modes:
// every radiator balanced, and the water reaching each one a few degrees below the supply (where
// a building whose pipes give off most of the heat, as the generated building of the benchmarks
// once did, brings it at 35 to 44 °C and its radiators' flows never settle).
TEST(CalculerBoutEnBout, LesBâtimentsRéalistesSeCalculentJusquAuBoutDansLesDeuxModes)
{
    for (const int radiateurs : {1, 20, 200}) {
        for (const bool maximale : {false, true}) {
            SCOPED_TRACE(std::to_string(radiateurs) + " radiateurs, " + (maximale ? "Maximale" : "Optimisée"));
            auto br = std::make_unique<BancRadiateurs>();
            BancCalcul& b = br->b;
            RéseauGénéré r;
            ASSERT_TRUE(b.Génère({.Radiateurs = radiateurs, .Graine = 1, .Réaliste = true}, r));
            ASSERT_EQ(r.Réglages, RéglagesCalcul{}) << "les réglages d'une fenêtre neuve";
            b.v().Réglages.VitesseMaximale = maximale;
            b.fenêtres.construitFeuille = [&br] { ConstruitFeuilleRadiateurs(br->r); };
            Calculer(b.contexte, PasseCalculComplète());
            ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
            EXPECT_FALSE(b.état->PassageInterrompu);
            EXPECT_FALSE(b.v().RésultatsEffacés);
            EXPECT_TRUE(b.fenêtres.AAppelé("BandeauCache")) << "la fin des phases hydrauliques";
            const GrilleDonnéesCellule& d = b.v().DonnéesCellule;
            for (const CelluleDessin c : r.Radiateurs)
                for (const int champ : {DébitRéelRadiateur, TempératureRetourRadiateur, PressionÉquilibrage, KVÉquilibrage})
                    EXPECT_NE(SansBlancs(LitChamp(d, c.colonne, c.ligne, champ)), "") << RéférenceCellule(c.colonne, c.ligne);
            for (int k = 0; k < radiateurs; ++k) {
                const PlaceRadiateur p = PlaceDuRadiateur(k);
                const double to = LitNombre(br->f().TextMatrix(p.ligneBase + DécalageTo, p.colonne));
                EXPECT_GE(to, 55) << br->f().TextMatrix(p.ligneBase + DécalageRepère, p.colonne);
                EXPECT_LE(to, 60) << br->f().TextMatrix(p.ligneBase + DécalageRepère, p.colonne);
            }
        }
    }
}

TEST(CalculerBoutEnBout, LExempleLivréSeCalculeJusquAuBoutEnUnCalcul)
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

namespace {

namespace fs = std::filesystem;

// A project as Hydravex holds it after an open: the file's drawing, settings and view, the
// settings counted as those of the last run, the results counted as cleared.
struct ProjetOuvert {
    std::unique_ptr<BancRadiateurs> br = std::make_unique<BancRadiateurs>();
    VueProjet vue;

    explicit ProjetOuvert(const std::string& octets)
    {
        ProjetLu lu;
        const Résultat r = LitOctetsProjet(octets, "essai.hvx", lu);
        if (!r) throw std::runtime_error(r.message);
        BancCalcul& b = br->b;
        vue = lu.Vue;
        const RéglagesCalcul réglages = lu.Réglages;
        AdopteProjet(b.v(), std::move(lu), "");
        b.v().Réglages = réglages;
        b.v().ParamètresPrécédents = réglages.Textes;
        b.v().RésultatsEffacés = true;
        b.vue().HScroll1.Max = vue.MaximumHorizontal;
        b.vue().VScroll1.Max = vue.MaximumVertical;
        BancRadiateurs* p = br.get();
        b.fenêtres.construitFeuille = [p] { ConstruitFeuilleRadiateurs(p->r); };
    }
    BancCalcul& b() { return br->b; }
    VariablesCommunes& v() { return br->v(); }
    // Calculer, which must end without a word.
    void Calcule()
    {
        Calculer(b().contexte, PasseCalculComplète());
        if (!b().Messages().empty()) throw std::runtime_error(b().Messages()[0].texte);
    }
    std::string Octets() { return OctetsFichierProjet(v(), vue, v().Réglages); }
    // The radiators, each with its balancing: the project is calculated to the end.
    int RadiateursÉquilibrés()
    {
        int n = 0;
        for (const CelluleDessin c : v().DonnéesCellule.CellulesEnregistrées()) {
            if (!EstRadiateur(v().Dessin(c.colonne, c.ligne))) continue;
            bool complet = true;
            for (const int champ : {DébitRéelRadiateur, TempératureRetourRadiateur, PressionÉquilibrage, KVÉquilibrage})
                complet &= !SansBlancs(LitChamp(v().DonnéesCellule, c.colonne, c.ligne, champ)).empty();
            n += complet;
        }
        return n;
    }
};

std::string LitOctets(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The number of the first differing cell line, for a readable failure.
std::string PremièreDifférence(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t début = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    return a.substr(début, a.find('\n', i) - début) + " | " + b.substr(début, b.find('\n', i) - début);
}

// The radiators picked again as the sheet's sizing leaves them: each chosen model one element
// larger, with a real flow and a return temperature of its own, unrelated to the water it will get.
void ChoisitRadiateurs(VariablesCommunes& v)
{
    int k = 0;
    for (const CelluleDessin c : v.DonnéesCellule.CellulesEnregistrées()) {
        if (!EstRadiateur(v.Dessin(c.colonne, c.ligne))) continue;
        const std::string choisi = LitChamp(v.DonnéesCellule, c.colonne, c.ligne, RadiateurChoisi);
        const RadiateurChoisiDécoupé d = DécoupeRadiateurChoisi(choisi);
        const std::size_t tiret = d.modèle.find('-');
        if (tiret == std::string::npos) continue;
        const int nombre = static_cast<int>(LitNombre(d.modèle.substr(0, tiret)));
        EcritChamp(v.DonnéesCellule, c.colonne, c.ligne, RadiateurChoisi,
                   d.marque + " £ " + d.type + " £ " + std::to_string(nombre + 1) + " -" + d.modèle.substr(tiret + 1));
        EcritChamp(v.DonnéesCellule, c.colonne, c.ligne, DébitRéelRadiateur, std::to_string(40 + 7 * (k % 11)));
        EcritChamp(v.DonnéesCellule, c.colonne, c.ligne, TempératureRetourRadiateur, std::to_string(30 + k % 17) + ".000");
        ++k;
    }
}

// The two histories compared on a project file: one Calculer after the open against five; and a
// history of picks and a setting changed and changed back against a fresh open of the same inputs
// and one Calculer.
void MêmesOctetsQuelQueSoitLHistorique(const std::string& fichier, int radiateurs, const std::string& nom)
{
    SCOPED_TRACE(nom);
    std::string une;
    {
        ProjetOuvert p(fichier);
        p.Calcule();
        EXPECT_EQ(p.RadiateursÉquilibrés(), radiateurs) << "un seul Calculer va jusqu'à l'équilibrage";
        une = p.Octets();
    }
    {
        ProjetOuvert p(fichier);
        for (int i = 0; i < 5; ++i) p.Calcule();
        const std::string cinq = p.Octets();
        EXPECT_TRUE(cinq == une) << "cinq Calculer : " << PremièreDifférence(une, cinq);
    }
    std::string choisis;
    std::string histoire;
    {
        ProjetOuvert p(fichier);
        ChoisitRadiateurs(p.v());
        choisis = p.Octets();
        p.Calcule();
        const std::string perte = p.v().Réglages.PerteChargeMaxi();
        p.v().Réglages.PerteChargeMaxi() = FormatInvariant(LitRéglage(perte) * 1.5);
        p.Calcule();
        p.v().Réglages.PerteChargeMaxi() = perte;
        p.Calcule();
        histoire = p.Octets();
    }
    ProjetOuvert frais(choisis);
    frais.Calcule();
    EXPECT_EQ(frais.RadiateursÉquilibrés(), radiateurs);
    const std::string unSeul = frais.Octets();
    EXPECT_TRUE(histoire == unSeul) << "après un historique : " << PremièreDifférence(unSeul, histoire);
}

}  // namespace

TEST(CalculerBoutEnBout, LExempleLivréDonneLesMêmesRésultatsQuelQueSoitLHistorique)
{
    const std::string fichier =
        LitOctets(fs::path(CALORVANE_SOURCE_DIR) / "data/suite/Dossiers/Exemple maison individuelle.hvx");
    ASSERT_FALSE(fichier.empty());
    MêmesOctetsQuelQueSoitLHistorique(fichier, 5, "exemple");
}

TEST(CalculerBoutEnBout, DesBâtimentsGénérésDonnentLesMêmesRésultatsQuelQueSoitLHistorique)
{
    // Buildings that calculate without a raise under the settings the generator returns.
    struct Cas {
        int radiateurs;
        std::uint32_t graine;
        int déperditionsMaxi;
        double refroidissement;
    };
    for (const Cas c : {Cas{5, 3, 2500, 3}, Cas{20, 5, 2500, 3}, Cas{200, 2, 700, 18}}) {
        std::string fichier;
        {
            BancRadiateurs br;
            RéseauGénéré r;
            ASSERT_TRUE(br.b.Génère({.Radiateurs = c.radiateurs, .Graine = c.graine, .RadiateursChoisis = true,
                                     .DéperditionsMaxi = c.déperditionsMaxi, .RefroidissementAmont = c.refroidissement},
                                    r));
            fichier = OctetsFichierProjet(br.v(), VueProjet{r.DernièreLigne + 2, r.DernièreColonne + 2, 0, 0, 1, 1},
                                          br.v().Réglages);
        }
        try {
            MêmesOctetsQuelQueSoitLHistorique(fichier, c.radiateurs, std::to_string(c.radiateurs) + " radiateurs");
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.radiateurs << " radiateurs : " << e.what();
        }
    }
}
