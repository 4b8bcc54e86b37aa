// The catalogues shipped with the suite: their plain sources under data/catalogues, scrambled into
// the suite folder by the build. Each must read back to its source, and hold plausible data.
#include "shared/FichierCatalogue.h"
#include "shared/ListeTarif.h"
#include "shared/VuesCatalogue.h"

#include "socle/DossierSuite.h"
#include "socle/DossierTemporaire.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;

namespace {

struct CatalogueLivré {
    std::string nom;                  // file name
    std::vector<std::string> champs;  // read from the suite folder
};

// Every shipped catalogue of a kind, checked on the way to read back to its plain source.
std::vector<CatalogueLivré> CataloguesLivrés(TypeCatalogue type)
{
    const std::string dossier(DossierCatalogue(type));
    const fs::path sources = fs::path(CALORVANE_SOURCE_DIR) / "data" / "catalogues" / fs::path(dossier);
    std::vector<CatalogueLivré> catalogues;
    // The names come from the source folder, so a source that the build did not scramble fails at
    // the check that its shipped file exists.
    for (const std::string& nom : ListeFichiers(sources, ExtensionCatalogue(type))) {
        SCOPED_TRACE(nom);
        const std::string enClair = ContenuFichier(sources / fs::path(nom));
        const fs::path livré = fs::path(CALORVANE_SUITE_DIR) / fs::path(dossier) / fs::path(nom);
        EXPECT_TRUE(fs::exists(livré)) << "le build n'a pas brouillé " << livré;

        std::string octets = ContenuFichier(livré);
        // Scrambling keeps the length and must change the content: a file copied as it is into the
        // suite folder fails the second check.
        EXPECT_EQ(octets.size(), enClair.size());
        EXPECT_NE(octets, enClair);
        // The key is computed from the file name, so a shipped file renamed without being
        // scrambled again would no longer read back. The bytes are restored in place, which is why
        // the shipped content is compared with the source before this call.
        BrouilleOctets(octets, CléCatalogue(nom));
        EXPECT_EQ(octets, enClair);

        CatalogueLivré c{nom, {}};
        // The same file is now read by the suite's own reader, which must find the fields that
        // ChampsCatalogue cuts from the plain source.
        EXPECT_TRUE(LitFichierCatalogue(livré, c.champs));
        EXPECT_EQ(c.champs, ChampsCatalogue(enClair));
        // A failed EXPECT does not stop the loop: a bad catalogue is still returned, and the
        // caller's checks run on it too.
        catalogues.push_back(std::move(c));
    }
    return catalogues;
}

// Brand and model as the file name gives them.
void VérifieNom(const std::string& nom, const std::string& marque, const std::string& modèle)
{
    // The cut is at the last dot, so that a dot inside a model's name stays: "A-2.5.ext" is
    // compared as "A-2.5".
    EXPECT_EQ(nom.substr(0, nom.rfind('.')), marque + "-" + modèle);
}

void VérifieRempli(std::initializer_list<const std::string*> champs, const std::string& où)
{
    // The number in the message is the position in the caller's list, counted from 0, not the
    // field's number in the file.
    int i = 0;
    for (const std::string* champ : champs) {
        EXPECT_FALSE(champ->empty()) << où << ", champ " << i;
        ++i;
    }
}

// Both bounds are allowed. The message shows the text as the catalogue has it, not the number read
// from it.
void VérifieEntre(const std::string& texte, double mini, double maxi, const std::string& quoi)
{
    const double v = LitNombre(texte);
    EXPECT_TRUE(v >= mini && v <= maxi) << quoi << " = " << texte;
}

// Kv at each setting, in the order the settings open: each above the last, the fully open one
// about 0.9 m³/h.
void VérifieKvCroissants(const std::vector<std::string>& kv, const std::string& où)
{
    // Starting from 0 makes the first setting strictly positive. Two equal neighbours fail as
    // well. The ASSERT below leaves this function only, so the caller goes on with its next
    // column, and an empty list fails on the final range since précédent is still 0.
    double précédent = 0;
    for (const std::string& texte : kv) {
        ASSERT_FALSE(texte.empty()) << où;
        EXPECT_GT(LitNombre(texte), précédent) << où << " : " << texte;
        précédent = LitNombre(texte);
    }
    EXPECT_TRUE(précédent >= 0.8 && précédent <= 1.0) << où << " : Kv maxi " << précédent;
}

// Compared as a whole with the diameters found in a file: a missing size fails as much as one too
// many.
const std::set<std::string> DiamètresSérie01 = {"12x17", "15x21", "20x27"};

}  // namespace

TEST(CataloguesLivrés, Radiateurs)
{
    const auto catalogues = CataloguesLivrés(TypeCatalogue::Radiateurs);
    // Without this floor, an empty or misplaced source folder would make the loop below pass
    // without checking anything.
    ASSERT_GE(catalogues.size(), 3u);
    std::set<std::string> marques;
    for (const CatalogueLivré& c : catalogues) {
        const FichierCatalogueRadiateurs vue = VueCatalogueRadiateurs(c.champs);
        VérifieNom(c.nom, vue.Marque, vue.Modèle);
        marques.insert(vue.Marque);
        VérifieRempli({&vue.LongueurÉlément, &vue.LongueurFixe, &vue.DeltaTRéférence, &vue.DateTarif}, c.nom);
        VérifieEntre(vue.LongueurÉlément, 0.05, 0.1, c.nom + " longueur/élément");
        VérifieEntre(vue.LongueurFixe, 0, 0.05, c.nom + " longueur fixe");
        EXPECT_EQ(LitNombre(vue.DeltaTRéférence), 50) << c.nom;
        // Every field of the file belongs to a model with a type.
        EXPECT_EQ(c.champs.size(), ChampsEnTêteRadiateurs + vue.Modèles.size() * ChampsParModèle) << c.nom;
        ASSERT_GE(vue.Modèles.size(), 3u) << c.nom;

        std::set<std::string> types;
        for (const ModèleRadiateur& m : vue.Modèles) {
            const std::string où = c.nom + " / " + m.Type;
            // insert gives false in second when the type is already in the set, which is how two
            // models of the same type in one file are found.
            EXPECT_TRUE(types.insert(m.Type).second) << où << " en double";
            VérifieRempli({&m.Hauteur, &m.Epaisseur, &m.ÉmissionRéf, &m.Exposant, &m.Capacité, &m.NbMaxiÉléments,
                           &m.NbMiniÉléments, &m.PasFabrication, &m.PrixÉléments, &m.PrixPartieFixe, &m.Surface,
                           &m.Poids, &m.PerteDeCharge, &m.Disponibilité},
                          où);
            VérifieEntre(m.Hauteur, 0.3, 1.2, où + " hauteur");
            VérifieEntre(m.Epaisseur, 0.04, 0.25, où + " épaisseur");
            VérifieEntre(m.ÉmissionRéf, 60, 200, où + " émission");
            VérifieEntre(m.Exposant, 1.25, 1.35, où + " exposant");
            VérifieEntre(m.Capacité, 0.1, 2, où + " capacité");
            VérifieEntre(m.Poids, 0.5, 12, où + " poids");
            VérifieEntre(m.PerteDeCharge, 1, 6, où + " Kv");
            // These two limits, read from the model itself, also bound the numbers of elements in
            // its price lists and its availability further down.
            const int mini = static_cast<int>(LitNombre(m.NbMiniÉléments));
            const int maxi = static_cast<int>(LitNombre(m.NbMaxiÉléments));
            EXPECT_TRUE(mini >= 1 && mini < maxi) << où;
            EXPECT_GE(LitNombre(m.PasFabrication), 1) << où;

            // Prices: a price per element, or the price of each length made, within the limits.
            for (const std::string* liste : {&m.PrixÉléments, &m.PrixPartieFixe}) {
                const auto paires = PairesListe(*liste);
                // Only digits, dots, semicolons and hyphens may appear, so a decimal comma or a
                // stray space in a price list fails here.
                EXPECT_EQ(liste->find_first_not_of("0123456789.;-"), std::string::npos) << où << " : " << *liste;
                for (const PaireListe& p : paires) {
                    // A list with a single pair is taken as a price per element, and its number is
                    // not held to the limits. With several pairs, each number is a length made and
                    // must lie from mini to maxi.
                    if (paires.size() > 1) VérifieEntre(p.nombre, mini, maxi, où + " nombre du tarif");
                    // value_or(0) makes a price that can't be found fail in the same way as a
                    // price of zero.
                    EXPECT_GT(ValeurTarif(*liste, static_cast<int>(LitNombre(p.nombre))).value_or(0), 0) << où;
                }
            }
            for (const PaireListe& p : PairesListe(m.Disponibilité)) {
                EXPECT_TRUE(CodeStock(p.valeur)) << où << " : " << m.Disponibilité;
                VérifieEntre(p.nombre, mini, maxi, où + " nombre de la disponibilité");
            }
        }
    }
    EXPECT_GE(marques.size(), 2u);
}

TEST(CataloguesLivrés, Robinets)
{
    const auto catalogues = CataloguesLivrés(TypeCatalogue::Robinets);
    ASSERT_GE(catalogues.size(), 2u);
    for (const CatalogueLivré& c : catalogues) {
        const FichierCatalogueRobinets vue = VueCatalogueRobinets(c.champs);
        VérifieNom(c.nom, vue.Marque, vue.Modèle);
        VérifieRempli({&vue.DateTarif, &vue.TempératureMini, &vue.TempératureMaxi, &vue.PlageDifMini,
                       &vue.PlageDifMaxi, &vue.PressionDifMaxi, &vue.PressionServiceMaxi, &vue.Corps},
                      c.nom);
        // The file holds nine columns of fields whether they are filled or not. Those without a
        // diameter are skipped below, but they still count in the size.
        EXPECT_EQ(c.champs.size(), ChampsEnTêteRobinets + 9 * ChampsParColonneRobinets) << c.nom;
        std::set<std::string> diamètres;
        for (const ColonneRobinet& colonne : vue.Colonnes) {
            if (colonne.Diamètre.empty()) continue;
            const std::string où = c.nom + " / " + colonne.Diamètre;
            diamètres.insert(colonne.Diamètre);
            VérifieEntre(colonne.Prix, 5, 60, où + " prix");
            std::vector<std::string> kv;
            // Settings are numbered from 1 to 10 and are pushed in that order, the one
            // VérifieKvCroissants needs.
            for (int réglage = 1; réglage <= 10; ++réglage) kv.push_back(colonne.Kv(réglage));
            VérifieKvCroissants(kv, où);
        }
        EXPECT_EQ(diamètres, DiamètresSérie01) << c.nom;
    }
}

TEST(CataloguesLivrés, RaccordsDeSortie)
{
    const auto catalogues = CataloguesLivrés(TypeCatalogue::Réglages);
    ASSERT_GE(catalogues.size(), 2u);
    for (const CatalogueLivré& c : catalogues) {
        const FichierCatalogueRéglages vue = VueCatalogueRéglages(c.champs);
        VérifieNom(c.nom, vue.Marque, vue.Modèle);
        VérifieRempli({&vue.DateTarif, &vue.Corps}, c.nom);
        EXPECT_EQ(c.champs.size(), ChampsEnTêteRéglages + 9 * ChampsParColonneRéglages) << c.nom;
        std::set<std::string> diamètres;
        for (const ColonneRéglage& colonne : vue.Colonnes) {
            if (colonne.Diamètre.empty()) continue;
            const std::string où = c.nom + " / " + colonne.Diamètre;
            diamètres.insert(colonne.Diamètre);
            VérifieEntre(colonne.Prix, 5, 60, où + " prix");
            // Here the Kv are taken in the order in which the column stores them, so that order
            // must be the one in which the settings open.
            VérifieKvCroissants({colonne.KvRéglage.begin(), colonne.KvRéglage.end()}, où);
        }
        EXPECT_EQ(diamètres, DiamètresSérie01) << c.nom;
    }
}
