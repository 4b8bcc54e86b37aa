// Tessivar's catalogue panel: the start-up on the shipped catalogues and on folders with fewer
// brands, a brand chosen by the user, the file scroll bar, the technical sheet's path.
#include "shared/FichierCatalogue.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"
#include "socle/SurfaceEnregistree.h"
#include "tessivar/PanneauTessivar.h"

#include <gtest/gtest.h>

namespace {

// Six fields describe the catalogue, then 18 describe its single model. Tests that add a model
// must append a block of the same length.
std::vector<std::string> Catalogue(const std::string& marque, const std::string& type, const std::string& modèle)
{
    std::vector<std::string> champs = {marque, type, "0.08", "0", "50", "01/2025"};
    const std::vector<std::string> bloc = {modèle, "0.6", "0.1", "100", "1.3", "0.5", "40", "3", "1",
                                           "1;25.50-", "", "0.2", "1.2", "0.5", "", "", "", ""};
    champs.insert(champs.end(), bloc.begin(), bloc.end());
    return champs;
}

// The panel started as Tessivar starts it, on the built suite's catalogues.
struct PanneauLivré {
    // The constructor's body runs after the members below are built, in the order they are
    // declared: the fake ports are installed and the state exists before the panel loads. Moving
    // the panel above them would break this.
    PanneauLivré() { p.Form_Load(); }
    PortsFactices faux;
    InstallationPorts installation{faux.ports()};
    ÉtatTessivar état;
    PanneauTessivar p{CALORVANE_SUITE_DIR, état};
};

// An empty suite folder with fake ports. The test writes its catalogues first and builds the panel
// afterwards, so that Form_Load finds them.
struct Banc {
    PortsFactices faux;
    InstallationPorts installation{faux.ports()};
    DossierTemporaire suite;
    ÉtatTessivar état;
    void Fichier(const std::string& nom, const std::vector<std::string>& champs)
    {
        std::filesystem::create_directories(suite.Chemin() / "Calidrome");
        // A failed ASSERT in a helper leaves the helper, not the test that called it.
        ASSERT_TRUE(EnregistreFichierCatalogue(suite.Chemin() / "Calidrome" / nom, champs));
    }
};

}  // namespace

// Brands are listed alphabetically and the start-up picks the second, then its first type and
// first model. Loading ends with an element count, so the state already holds a sized radiator
// without any click.
TEST(PanneauTessivar, LeDémarrageCompteLePremierModèleDuPremierTypeDeLaSecondeMarque)
{
    PanneauLivré b;
    ÉtatTessivar& état = b.état;
    PanneauTessivar& p = b.p;
    const CatalogueBrowserModel& m = p.Modèle();
    EXPECT_EQ(m.Combo2, (std::vector<std::string>{"Ardental", "Mirevaux"}));
    EXPECT_EQ(m.Marque(), "Mirevaux");
    EXPECT_EQ(m.Série(), "Fonte Classique");
    EXPECT_EQ(état.Combo1, "C3 H600");
    EXPECT_EQ(état.Text1[0], "Mirevaux");
    EXPECT_EQ(état.FlexGridRadiateurs.at(1), "Fonte Classique");
    EXPECT_EQ(état.Frame5, "Pertes de chaleur : ");
    EXPECT_EQ(état.HScroll1Min, 50);
    EXPECT_EQ(état.HScroll1Max, 5000);
    EXPECT_EQ(état.HScroll1Value, 1500);
    // The number of elements is cut off, leaving the model's name to be compared. After a failed
    // count the box reads "Radiateur", without " - "; substr then throws and the test fails.
    EXPECT_EQ(état.TextRadiateur.substr(état.TextRadiateur.find(" - ")), " - C3 H600");
    EXPECT_GT(état.Conditions.PertesChaleurRetenues, 0);
    // One step per catalogue file: two types of Ardental and one of Mirevaux.
    EXPECT_EQ(m.VScroll1.Max, 3);
    EXPECT_EQ(m.Label1_17, "Surface de chauffe (m²) :");
    EXPECT_TRUE(b.faux.dialogues.messages.empty());

    // The technical sheet of the type shown, in the folder Tessivar opens.
    const auto cahier = p.CahierTechnique();
    // An ASSERT, because the optional is dereferenced just below.
    ASSERT_TRUE(cahier);
    EXPECT_EQ(cahier->filename(), "Mirevaux-Fonte Classique.pdf");
    EXPECT_EQ(cahier->parent_path().filename(), "CahiersTechniques");
}

// Choosing a brand sets off the whole chain: its first type is read into the grid, its first model
// selected and the count run. Moving the file bar must lead to the same chain, with the brand
// following the file.
TEST(PanneauTessivar, UneMarqueChoisieLitSonPremierTypeEtCompteSonPremierModèle)
{
    PanneauLivré b;
    ÉtatTessivar& état = b.état;
    PanneauTessivar& p = b.p;
    CatalogueBrowserModel& m = p.Modèle();
    m.ChoisitCombo2(0);
    EXPECT_EQ(m.Série(), "Acier Tubulaire");
    EXPECT_EQ(état.Combo2, "Ardental");
    EXPECT_EQ(état.Combo1, "3C600");
    EXPECT_EQ(état.FlexGridRadiateurs.at(1), "Acier Tubulaire");
    EXPECT_EQ(état.TextRadiateur.substr(état.TextRadiateur.find(" - ")), " - 3C600");

    // The file scroll bar moves through the files: the third is Mirevaux's.
    m.RègleVScroll1(std::nullopt, std::nullopt, 3);
    EXPECT_EQ(m.Marque(), "Mirevaux");
    EXPECT_EQ(état.Combo1, "C3 H600");
    EXPECT_EQ(état.TextRadiateur.substr(état.TextRadiateur.find(" - ")), " - C3 H600");
}

// The type chosen in the list is the one the panel box and the curve's legend name, whichever
// of the brand's types was shown before.
TEST(PanneauTessivar, LeTypeChoisiEstCeluiQueNommentLaBoîteEtLaLégende)
{
    PanneauLivré b;
    ÉtatTessivar& état = b.état;
    PanneauTessivar& p = b.p;
    CatalogueBrowserModel& m = p.Modèle();
    // Ardental has two types, so a name left over from the first one would be noticed after the
    // second is chosen.
    m.ChoisitCombo2(0);
    ASSERT_EQ(m.Combo3, (std::vector<std::string>{"Acier Tubulaire", "Panneau Horizon"}));
    m.ChoisitCombo3(1);
    ASSERT_EQ(état.FlexGridRadiateurs.at(1), "Panneau Horizon");
    EXPECT_EQ(m.Text1[1], "Panneau Horizon");
    EXPECT_EQ(état.Text1[1], "Panneau Horizon");
    ASSERT_GE(m.Combo1.size(), 2u);
    état.TextDéper = "500";  // within the panel's sizes
    // Choosing a model runs the count again. It has to succeed, since the curve and its legend are
    // drawn from its result.
    m.ChoisitCombo1(1);
    ASSERT_NE(état.TextRadiateur, "Radiateur") << état.Text2;
    EXPECT_EQ(état.Text1[1], "Panneau Horizon");

    SurfaceEnregistrée courbe{1014, 582};
    état.Option2_Click(2, &courbe);
    // Without this flag a drawing with no legend at all would pass, the loop having nothing to
    // compare.
    bool légende = false;
    for (const Tracé& t : courbe.Tracés())
        if (t.genre == GenreTracé::Texte && t.texte.starts_with("Modèle : ")) {
            légende = true;
            EXPECT_EQ(t.texte, "Modèle : Panneau Horizon");
        }
    EXPECT_TRUE(légende) << état.Text2;
}

// The blocks give each case its own temporary folder, ports and state, released before the next
// case starts.
TEST(PanneauTessivar, MoinsDeDeuxMarquesOuAucunCatalogue)
{
    {
        Banc b;
        b.Fichier("Solo-Plan.rad", Catalogue("Solo", "Plan", "P1"));
        // The extension in capitals must be recognised too.
        b.Fichier("Seul.RAD", Catalogue("Seul", "", "X"));
        PanneauTessivar p(b.suite.Chemin(), b.état);
        p.Form_Load();
        // A name without "-" is a brand without type; with two brands the second is chosen.
        EXPECT_EQ(p.Modèle().Combo2, (std::vector<std::string>{"Seul", "Solo"}));
        EXPECT_EQ(p.Modèle().Marque(), "Solo");
        EXPECT_EQ(b.état.Combo1, "P1");
        // The brand without a type leaves the lists of types and models empty; nothing of the
        // former brand may remain in them.
        p.Modèle().ChoisitCombo2(0);
        EXPECT_TRUE(p.Modèle().Combo3.empty());
        EXPECT_TRUE(p.Modèle().Combo1.empty());
    }
    {
        Banc b;
        b.Fichier("Solo-Plan.rad", Catalogue("Solo", "Plan", "P1"));
        PanneauTessivar p(b.suite.Chemin(), b.état);
        p.Form_Load();
        EXPECT_EQ(p.Modèle().Marque(), "Solo");
        EXPECT_EQ(b.état.Combo1, "P1");
        EXPECT_NE(b.état.TextRadiateur, "Radiateur");
    }
    // A missing catalogue folder and an empty one must end alike: a text in the message area, no
    // dialogue box, no count and no technical sheet.
    for (const bool dossier : {false, true}) {
        Banc b;
        if (dossier) std::filesystem::create_directories(b.suite.Chemin() / "Calidrome");
        PanneauTessivar p(b.suite.Chemin(), b.état);
        p.Form_Load();
        EXPECT_TRUE(p.Modèle().Combo2.empty());
        EXPECT_TRUE(b.état.FlexGridRadiateurs.empty());
        EXPECT_EQ(b.état.Text2, "Aucun catalogue de radiateurs trouvé.");
        EXPECT_EQ(b.état.TextRadiateur, "Radiateur");
        EXPECT_FALSE(p.CahierTechnique());
        EXPECT_TRUE(b.faux.dialogues.messages.empty());
    }
}

TEST(PanneauTessivar, UnCatalogueCoupéDansSonDernierModèleNeLeProposePas)
{
    Banc b;
    std::vector<std::string> champs = Catalogue("Solo", "Plan", "P1");
    // Four fields of the 18 a model takes, as if the file had been cut short while being written.
    const std::vector<std::string> coupé = {"P2", "0.9", "0.1", "150"};
    champs.insert(champs.end(), coupé.begin(), coupé.end());
    b.Fichier("Solo-Plan.rad", champs);
    PanneauTessivar p(b.suite.Chemin(), b.état);
    p.Form_Load();
    EXPECT_EQ(p.Modèle().Combo1, std::vector<std::string>{"P1"});
    EXPECT_EQ(b.état.TextRadiateur.substr(b.état.TextRadiateur.find(" - ")), " - P1");
    // The scroll bar cannot reach it either.
    EXPECT_EQ(p.Modèle().VScroll2.Max, 1);
}
