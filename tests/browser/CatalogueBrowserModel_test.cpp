// The catalogue browser's panel without its widgets: brands, series, models, the price texts, the
// opening on the sheet's radiator, the pick into the sheet and the place beside the sheet.
#include "FeuilleFactice.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A suite with catalogues and a browser model over a fake sheet.
struct Banc {
    // The models built by Modèle() work on these members, so the bench must outlive them. Several
    // models from one bench share the sheet, its buffer and the memory, which is how the tests
    // close the browser and open it again.
    DossierTemporaire suite;
    FeuilleFactice feuille;
    // Holds the last brand and series positions. It lies outside the model, so they survive when
    // one model is destroyed and the next is built.
    MémoireCatalogue mémoire;

    CatalogueBrowserModel Modèle()
    {
        CatalogueBrowserModel::Options options;
        options.feuille = &feuille;
        return CatalogueBrowserModel(suite.Chemin(), feuille.tampon, mémoire, options);
    }
};

// Both ends are included, hence the + 1: Textes(m, 0, 7) gives eight texts. The caller must keep
// the range inside Text1, as nothing checks it here.
std::vector<std::string> Textes(const CatalogueBrowserModel& m, int de, int à)
{
    return std::vector<std::string>(m.Text1.begin() + de, m.Text1.begin() + à + 1);
}

}  // namespace

// A pair is written quantity;price and closed by a dash. "1;245.50-" gives its price, and so does
// "245.50-", which has no quantity. Two pairs, a missing final dash or an empty list give "Voir
// tarif". "1;-" is still a single closed pair, so its empty price comes back as an empty text.
TEST(TextePrix, LePrixDeSaSeulePaireSinonVoirTarif)
{
    const std::pair<const char*, const char*> cas[] = {
        {"1;245.50-", "245.50"},          {"2;310.00-", "310.00"},     {"2;310.00-4;590.00-", "Voir tarif"},
        {"310.00", "Voir tarif"},         {"", "Voir tarif"},          {"245.50-", "245.50"},
        {"12.5-3;4", "Voir tarif"},       {"1;-", ""},                 {"1;245.50-10;180.00-", "Voir tarif"},
    };
    for (const auto& [liste, texte] : cas) EXPECT_EQ(TextePrix(liste), texte) << liste;
}

// The sheet is given as left, top and width, followed by the browser's own width. The place to the
// left is preferred: 6000 - 4500 - 70 = 1430. When that would fall off the screen, the browser
// goes to the right of the sheet: 0 + 9000 + 70 = 9070.
TEST(PlaceNavigateur, BesideTheSheetWithOrWithoutTheGap)
{
    // By the button: 70 twips from the sheet, 70 below its top.
    EXPECT_EQ(PlaceNavigateur({6000, 1000, 9000}, 4500, false).Left, 1430);
    EXPECT_EQ(PlaceNavigateur({6000, 1000, 9000}, 4500, false).Top, 1070);
    EXPECT_EQ(PlaceNavigateur({0, 1000, 9000}, 4500, false).Left, 9070);
    // The limit case: the sheet's left equals the browser's width, so the gap would put the
    // browser at -70. It goes to the right instead: 4500 + 9000 + 70 = 13570.
    EXPECT_EQ(PlaceNavigateur({4500, 0, 9000}, 4500, false).Left, 13570);
    // By a right click: flush, at its top.
    EXPECT_EQ(PlaceNavigateur({6000, 1000, 9000}, 4500, true).Left, 1500);
    EXPECT_EQ(PlaceNavigateur({6000, 1000, 9000}, 4500, true).Top, 1000);
    EXPECT_EQ(PlaceNavigateur({0, 1000, 9000}, 4500, true).Left, 9000);
}

// The brand is what stands before the dash in the file name. Brands and extensions are compared
// without regard to case, so "BX-W.RAD" and "a-v.Rad" count. "SansTiret.rad" has no dash and
// "C-Q.rob" another extension, so neither adds a brand.
TEST(CatalogueBrowserModel, LesMarquesDansLOrdreDesFichiersEtLeursSéries)
{
    Banc b;
    Catalogue(b.suite, "A-Y.rad", ChampsSérie("A", "Y", 1));
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 1));
    Catalogue(b.suite, "B-Z.rad", ChampsSérie("B", "Z", 1));
    Catalogue(b.suite, "BX-W.RAD", ChampsSérie("BX", "W", 1));
    Catalogue(b.suite, "a-v.Rad", ChampsSérie("a", "v", 1));
    Catalogue(b.suite, "SansTiret.rad", ChampsSérie("S", "S", 1));
    Catalogue(b.suite, "C-Q.rob", ChampsSérie("C", "Q", 1));
    CatalogueBrowserModel m = b.Modèle();
    m.ListeMarques();
    // "a-v.Rad" comes first in the listing: its spelling names the brand of "A-X" and "A-Y" too.
    EXPECT_EQ(m.Combo2, (std::vector<std::string>{"a", "B", "BX"}));
    EXPECT_EQ(m.SériesDe("A"), (std::vector<std::string>{"v", "X", "Y"}));
    // B does not list the files of BX.
    EXPECT_EQ(m.SériesDe("B"), (std::vector<std::string>{"Z"}));
    EXPECT_EQ(m.SériesDe("BX"), (std::vector<std::string>{"W"}));
}

// The current cell is in an empty radiator and the memory is new, so nothing names a brand: the
// load falls back on the first brand, its first series and its first model. Alpha is written after
// Beta but comes first in the list.
TEST(CatalogueBrowserModel, LaPremièreOuvertureSurDesCellulesVidesMontreLaPremièreMarque)
{
    Banc b;
    Catalogue(b.suite, "Rhéa-Beta.rad", ChampsSérie("Rhéa", "Beta", 2));
    Catalogue(b.suite, "Rhéa-Alpha.rad", ChampsSérie("Rhéa", "Alpha", 3));
    Catalogue(b.suite, "Zeta-Un.rad", ChampsSérie("Zeta", "Un", 1));
    b.feuille.grille.SetRow(6);
    b.feuille.grille.SetCol(3);
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    EXPECT_EQ(m.ChargementCatalogue, 0);
    EXPECT_EQ(m.Marque(), "Rhéa");
    EXPECT_EQ(m.Combo3, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(m.Série(), "Alpha");
    EXPECT_EQ(m.Combo1, (std::vector<std::string>{"M1", "M2", "M3"}));
    EXPECT_EQ(m.Combo1Index, 0);
    // Boxes 0 to 5 show the series' own fields; from box 6 on they show the chosen model, its name
    // first.
    EXPECT_EQ(Textes(m, 0, 7), (std::vector<std::string>{"Rhéa", "Alpha", "0.1", "0.02", "50", "01/01/2025", "M1", "1.1"}));
    EXPECT_EQ(m.Text1[15], "10.50");
    EXPECT_EQ(m.Text1[16], "Voir tarif");
    // Three catalogues exist but the bound is 2, which matches the two series of Rhéa.
    EXPECT_EQ(m.VScroll1.Max, 2);
    EXPECT_EQ(m.VScroll1.Value, 1);
    EXPECT_EQ(m.VScroll2.Min, 1);
    EXPECT_EQ(m.VScroll2.Max, 3);
    EXPECT_EQ(m.VScroll2.Value, 1);
    EXPECT_EQ(m.Label1_17, "Surface de chauffe (m²) :");
    EXPECT_EQ(b.feuille.aides, std::vector<std::string>{"Sélection d'un radiateur dans les catalogues."});
    // The buffer holds the file read, one row more than fields.
    EXPECT_EQ(b.feuille.FlexGridRadiateurs.Rows(), 6 + 3 * 18 + 1);
    // Without heat loss nor temperature the size filter stays hidden.
    EXPECT_FALSE(m.Frame3Visible);
    EXPECT_FALSE(m.Picture1Visible);
    EXPECT_TRUE(m.Command7Visible && m.Command8Visible);
    ASSERT_TRUE(m.PhotoDemandée == std::nullopt);
}

// Opening on a filled radiator must find the brand, series and model from the cells, whichever of
// the radiator's rows is current. The load moves the current row from 27 up to 26, the radiator's
// first row. In "4 - M2" the count before the model name is ignored, so M2 is found at position 1.
TEST(CatalogueBrowserModel, LOuvertureSurLeRadiateurDeLaFeuilleEtSonModèle)
{
    Banc b;
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 1));
    Catalogue(b.suite, "A-Y.rad", ChampsSérie("A", "Y", 3));
    Catalogue(b.suite, "B-Z.rad", ChampsSérie("B", "Z", 1));
    b.suite.Fichier("PHOTOS/a-y.JPG", "jpeg");
    // The second table's radiator in column 5, the current cell on its "Modèle " row.
    b.feuille.Radiateur(26, 5, "1 450", "20", "A", "Y", "4 - M2");
    b.feuille.grille.SetRow(27);
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    EXPECT_EQ(b.feuille.grille.Row(), 26);
    EXPECT_EQ(m.Marque(), "A");
    EXPECT_EQ(m.Série(), "Y");
    EXPECT_EQ(m.Combo1Index, 1);
    EXPECT_EQ(Textes(m, 6, 8), (std::vector<std::string>{"M2", "2.1", "2.2"}));
    EXPECT_EQ(m.Text1[15], "20.50");
    EXPECT_EQ(m.Text1[18], "2.12");
    // The scroll bar counts models from 1 and the list from 0, so position 1 in Combo1 goes with
    // value 2 here. Both must move together.
    EXPECT_EQ(m.VScroll2.Value, 2);
    EXPECT_TRUE(m.Frame3Visible);
    // The photo is found whatever the case of its folder and name, and the path keeps the spelling
    // on disk, which a case-sensitive file system needs to open it.
    EXPECT_EQ(m.PhotoDemandée, b.suite.Chemin() / "PHOTOS" / "a-y.JPG");
    // The load itself records the positions it settled on, even when the user chooses nothing:
    // brand A at 0, series Y at 1.
    EXPECT_EQ(b.mémoire.IndexMarqueCatalogue, 0);
    EXPECT_EQ(b.mémoire.IndexSérieCatalogue, 1);
}

// The model cell may hold a bare name or one with a count in front; "M3" and "12 - M3" both lead
// to position 2. An unknown name and a cell of blanks fall back on the first model instead of
// leaving the list without a choice.
TEST(CatalogueBrowserModel, UnModèleNonDimensionnéOuInconnuDeLaFeuille)
{
    Banc b;
    Catalogue(b.suite, "A-Y.rad", ChampsSérie("A", "Y", 3));
    for (const auto& [cellule, position] : {std::pair{"M3", 2}, {"12 - M3", 2}, {"M9", 0}, {"   ", 0}}) {
        b.feuille.Radiateur(6, 3, "", "20", "A", "Y", cellule);
        CatalogueBrowserModel m = b.Modèle();
        m.Form_Load();
        EXPECT_EQ(m.Combo1Index, position) << cellule;
        EXPECT_EQ(m.Text1[6], m.Combo1[static_cast<std::size_t>(position)]) << cellule;
        // An empty heat loss hides the size filter.
        EXPECT_FALSE(m.Frame3Visible);
    }
}

// Three openings on one bench. The first leaves positions 1 and 1 in the memory, the second finds
// empty cells and uses them, and the third finds a brand that has no file.
TEST(CatalogueBrowserModel, LesPositionsMémoriséesServentQuandLesCellulesSontVidesOuInconnues)
{
    Banc b;
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 1));
    Catalogue(b.suite, "B-U.rad", ChampsSérie("B", "U", 1));
    Catalogue(b.suite, "B-V.rad", ChampsSérie("B", "V", 2));
    b.feuille.grille.SetRow(3);
    b.feuille.grille.SetCol(4);
    {
        CatalogueBrowserModel m = b.Modèle();
        m.Form_Load();
        m.ChoisitCombo2(1);
        m.ChoisitCombo3(1);
        EXPECT_EQ(m.Série(), "V");
    }
    EXPECT_EQ(b.mémoire.IndexMarqueCatalogue, 1);
    EXPECT_EQ(b.mémoire.IndexSérieCatalogue, 1);
    {
        CatalogueBrowserModel m = b.Modèle();
        m.Form_Load();
        EXPECT_EQ(m.Marque(), "B");
        EXPECT_EQ(m.Série(), "V");
        EXPECT_EQ(m.Combo1.size(), 2u);
    }
    // A brand no file has: the remembered one; a remembered series past the end: the last.
    b.feuille.Radiateur(6, 4, "", "", "Inconnue", "", "");
    b.mémoire.IndexSérieCatalogue = 7;
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    EXPECT_EQ(m.Marque(), "B");
    EXPECT_EQ(m.Série(), "V");
    // B has two series, so the remembered 7 is brought down to 1, and the corrected position is
    // written back to the memory.
    EXPECT_EQ(b.mémoire.IndexSérieCatalogue, 1);
}

// A model takes 18 fields after the 6 of the series, so model n starts at field 6 + 18 * (n - 1):
// 6, 24 and 42 for the three models here.
TEST(CatalogueBrowserModel, TroisModèlesEtLeDéfilementDesModèles)
{
    Banc b;
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 3));
    b.feuille.Radiateur(6, 3, "1000", "20", "A", "X", "");
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    // The models from fields 6, 24 and 42.
    EXPECT_EQ(m.Combo1, (std::vector<std::string>{"M1", "M2", "M3"}));
    EXPECT_EQ(b.feuille.FlexGridRadiateurs.TextMatrix(24, 0), "M2");
    EXPECT_EQ(m.VScroll2.Max, 3);
    // The arguments are the minimum, the maximum and the value; an absent bound is left as it is.
    // Setting the value shows the model, as moving the bar would.
    m.RègleVScroll2(std::nullopt, std::nullopt, 3);
    // Fields 42 to 54 in the boxes 6 to 18.
    EXPECT_EQ(Textes(m, 6, 14), (std::vector<std::string>{"M3", "3.1", "3.2", "3.3", "3.4", "3.5", "3.6", "3.7", "3.8"}));
    EXPECT_EQ(m.Text1[15], "30.50");
    EXPECT_EQ(m.Text1[17], "3.11");
    EXPECT_EQ(m.Text1[18], "3.12");
    EXPECT_EQ(m.Combo1Index, 2);
    // A model chosen in the list moves the scroll bar and shows it.
    m.ChoisitCombo1(0);
    EXPECT_EQ(m.VScroll2.Value, 1);
    EXPECT_EQ(m.Text1[7], "1.1");
}

// The buffer is shared by successive reads, so a shorter file must cut it down. Longue fills 6 + 3
// * 18 = 60 fields and Courte 16, hence 17 rows afterwards. Without the cut, the old models would
// still be read past the end of Courte.
TEST(CatalogueBrowserModel, UneSérieCourteAprèsUneLongueNeGardeRienDeLAutre)
{
    Banc b;
    Catalogue(b.suite, "A-Longue.rad", ChampsSérie("A", "Longue", 3));
    std::vector<std::string> courte = ChampsSérie("A", "Courte", 1);
    courte.resize(6 + 10);  // the model stops after its price per element
    Catalogue(b.suite, "A-Courte.rad", courte);
    b.feuille.Radiateur(6, 3, "", "", "A", "Longue", "");
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    ASSERT_EQ(m.Série(), "Longue");
    // The bar is put on model 3 first, so that reading Courte, with its single model, has to bring
    // both the maximum and the value back to 1.
    m.RègleVScroll2(std::nullopt, std::nullopt, 3);
    m.ChoisitCombo3(0);
    ASSERT_EQ(m.Série(), "Courte");
    EXPECT_EQ(b.feuille.FlexGridRadiateurs.Rows(), 17);
    EXPECT_EQ(b.feuille.FlexGridRadiateurs.TextMatrix(20, 0), "");
    EXPECT_EQ(m.Combo1, std::vector<std::string>{"M1"});
    EXPECT_EQ(m.VScroll2.Max, 1);
    EXPECT_EQ(m.VScroll2.Value, 1);
    EXPECT_EQ(m.Text1[15], "10.50");
    // Courte ends at field 15. The boxes after it must be emptied, not left with the texts of
    // Longue, and a missing price list shows nothing rather than "Voir tarif".
    EXPECT_EQ(m.Text1[16], "");
    EXPECT_EQ(m.Text1[18], "");
}

// Whether a series needs reading is decided by what the buffer holds, whose row 1 is the series
// name, not by the sheet's cells. The sheet names X throughout, so comparing with it would leave Y
// in the buffer on the way back to X.
TEST(CatalogueBrowserModel, RevenirÀLaSérieDeLaFeuilleLaRelit)
{
    Banc b;
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 1));
    Catalogue(b.suite, "A-Y.rad", ChampsSérie("A", "Y", 2));
    b.feuille.Radiateur(6, 3, "", "", "A", "X", "");
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    m.ChoisitCombo3(1);
    EXPECT_EQ(b.feuille.FlexGridRadiateurs.TextMatrix(1, 0), "Y");
    m.ChoisitCombo3(0);
    // The sheet still names X: the buffer and the boxes hold X again.
    EXPECT_EQ(b.feuille.FlexGridRadiateurs.TextMatrix(1, 0), "X");
    EXPECT_EQ(m.Combo1.size(), 1u);
    // A click on the series the buffer already holds changes nothing.
    const std::size_t aides = b.feuille.aides.size();
    m.ChoisitCombo3(0);
    // An unchanged number of help texts shows that the second click on X stopped before doing its
    // work again.
    EXPECT_EQ(b.feuille.aides.size(), aides);
    EXPECT_EQ(b.feuille.aides.back(), "Sélection d'un modèle de radiateur.");
}

// A brand click must undo what belonged to the previous brand: the open photo, the hidden buttons
// and the model position. The photo is opened and the bar moved to 3 beforehand so that each of
// these has something to reset; B has two models, so 3 would be out of range.
TEST(CatalogueBrowserModel, UnClicSurUneMarqueLitSaPremièreSérie)
{
    Banc b;
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 3));
    Catalogue(b.suite, "B-Z.rad", ChampsSérie("B", "Z", 2));
    b.suite.Fichier("Photos/B-Z.jpg", "jpeg");
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    m.Command7_Click();
    EXPECT_TRUE(m.Picture1Visible);
    EXPECT_FALSE(m.Command7Visible || m.Command8Visible);
    EXPECT_TRUE(m.GardePhotoSiIllisible);
    m.RègleVScroll2(std::nullopt, std::nullopt, 3);
    m.ChoisitCombo2(1);
    EXPECT_EQ(Textes(m, 0, 1), (std::vector<std::string>{"B", "Z"}));
    EXPECT_EQ(m.Combo1, (std::vector<std::string>{"M1", "M2"}));
    EXPECT_EQ(m.VScroll2.Max, 2);
    EXPECT_EQ(m.VScroll2.Value, 1);
    EXPECT_EQ(m.Text1[6], "M1");
    EXPECT_EQ(b.feuille.progressionsCachées, 1);
    EXPECT_FALSE(m.Picture1Visible);
    EXPECT_TRUE(m.Command7Visible && m.Command8Visible);
    EXPECT_EQ(m.PhotoDemandée, b.suite.Chemin() / "Photos" / "B-Z.jpg");
    EXPECT_FALSE(m.GardePhotoSiIllisible);
    EXPECT_EQ(b.mémoire.IndexMarqueCatalogue, 1);
    m.Picture1_Click();
    EXPECT_FALSE(m.Picture1Visible);
    EXPECT_TRUE(m.Command7Visible && m.Command8Visible);
    // The folder and the file name come back separately, the name made from brand and series. No
    // such PDF is created in this test, so a result does not mean that the file exists.
    const auto cahier = m.CahierTechnique();
    ASSERT_TRUE(cahier);
    EXPECT_EQ(cahier->dossier, b.suite.Chemin() / "Cahiers Techniques");
    EXPECT_EQ(cahier->fichier, "B-Z.pdf");
}

TEST(CatalogueBrowserModel, SansCatalogueOuSansModèleLesListesRestentUtilisables)
{
    {
        Banc b;  // no "Calidrome" at all
        CatalogueBrowserModel m = b.Modèle();
        m.Form_Load();
        EXPECT_TRUE(m.Combo2.empty() && m.Combo3.empty() && m.Combo1.empty());
        EXPECT_EQ(m.Marque(), "");
        EXPECT_EQ(m.CahierTechnique(), std::nullopt);
        // Looking for catalogues must not create their folder in the suite.
        EXPECT_FALSE(fs::exists(b.suite.Chemin() / "Calidrome"));
        EXPECT_EQ(m.CommandSélectionner_Click(), SuiteSélection::Fermer);
    }
    // This bench has a series with its own fields but no model, and a catalogue file that is
    // empty. Both stay in the lists, since the names come from the file names.
    Banc b;
    Catalogue(b.suite, "A-Vide.rad", ChampsSérie("A", "Vide", 0));
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 1));
    b.suite.Fichier("Calidrome/B-Illisible.rad", "");
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    m.ChoisitCombo3(1);
    ASSERT_EQ(m.Série(), "X");
    EXPECT_EQ(m.Combo1.size(), 1u);
    m.ChoisitCombo3(0);
    EXPECT_TRUE(m.Combo1.empty());
    EXPECT_EQ(m.Text1[6], "");
    // Coming from X, the model boxes are emptied but the series' own fields are still shown:
    // having no model is not the same as having nothing to read.
    EXPECT_EQ(m.Text1[2], "0.1");
    m.ChoisitCombo2(1);
    EXPECT_EQ(m.Série(), "Illisible");
    EXPECT_TRUE(m.Combo1.empty());
    EXPECT_EQ(m.Text1[2], "");
    // Going back after the empty file shows that a failed read leaves the lists in a state from
    // which another brand can be chosen.
    m.ChoisitCombo2(0);
    EXPECT_EQ(m.Série(), "Vide");
}

// With both size boxes empty, the pick goes straight into the sheet: brand, series and model on
// rows 26 to 28 of the current column. The model is written without a count, as no sizing was
// done.
TEST(CatalogueBrowserModel, LeChoixDirectÉcritLesTroisLignesDuRadiateur)
{
    Banc b;
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 3));
    b.feuille.Radiateur(26, 4, "900", "18", "", "", "");
    b.feuille.grille.SetRow(25);  // the "Ta " row, four below "Local "
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    // Form_Load has already moved the row to 26, so the test puts it back on 25 to prove that the
    // pick finds the radiator's first row by itself.
    b.feuille.grille.SetRow(25);
    m.RègleVScroll2(std::nullopt, std::nullopt, 2);
    EXPECT_EQ(m.CommandSélectionner_Click(), SuiteSélection::Fermer);
    EXPECT_EQ(b.feuille.grille.Row(), 26);
    EXPECT_EQ(b.feuille.grille.TextMatrix(26, 4), "A");
    EXPECT_EQ(b.feuille.grille.TextMatrix(27, 4), "X");
    EXPECT_EQ(b.feuille.grille.TextMatrix(28, 4), "M2");
    // The edit box must follow the cell that is now current, the brand on row 26; otherwise it
    // would still show the text of the row left behind.
    EXPECT_EQ(b.feuille.boîteÉdition, "A");
    EXPECT_EQ(b.feuille.calculs, std::vector<int>{4});
    EXPECT_EQ(b.feuille.aidesCellule, 1);
}

// Row 41 lies below the radiators, and columns 1 and 8 lie on either side of the columns that hold
// them. The browser still opens on the first brand there, but a pick must leave the cells and the
// current row alone and start no calculation.
TEST(CatalogueBrowserModel, HorsDeToutRadiateurLeChoixNÉcritRien)
{
    Banc b;
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 1));
    for (const auto& [ligne, colonne] : {std::pair{41, 3}, {6, 1}, {6, 8}}) {
        b.feuille.grille.SetRow(ligne);
        b.feuille.grille.SetCol(colonne);
        // A copy by value taken before the load, so the comparison below also catches a cell
        // written by the opening and not just by the pick.
        const Grille avant = b.feuille.grille;
        CatalogueBrowserModel m = b.Modèle();
        m.Form_Load();
        EXPECT_FALSE(m.Frame3Visible);
        EXPECT_EQ(m.Marque(), "A");
        EXPECT_EQ(m.CommandSélectionner_Click(), SuiteSélection::Fermer);
        for (int r = 0; r < avant.Rows(); ++r)
            for (int c = 0; c < avant.Cols(); ++c) ASSERT_EQ(b.feuille.grille.TextMatrix(r, c), avant.TextMatrix(r, c));
        EXPECT_EQ(b.feuille.grille.Row(), ligne);
    }
    EXPECT_TRUE(b.feuille.calculs.empty());
}

// The size boxes are tested for being empty, not for holding a number, so a single blank is
// enough. The click then writes nothing into the sheet and tells the caller to open the selection
// window.
TEST(CatalogueBrowserModel, UneTailleTapéeMêmeUnBlancOuvreLaSélection)
{
    Banc b;
    Catalogue(b.suite, "A-X.rad", ChampsSérie("A", "X", 1));
    b.feuille.Radiateur(6, 3, "900", "18", "", "", "");
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    m.Text2[0] = " ";
    EXPECT_EQ(m.CommandSélectionner_Click(), SuiteSélection::Sélection);
    EXPECT_EQ(b.feuille.grille.TextMatrix(6, 3), "");
    EXPECT_TRUE(b.feuille.calculs.empty());
    // Either box is enough on its own: here the first is empty and the second filled.
    m.Text2 = {"", "0.6"};
    EXPECT_EQ(m.CommandSélectionner_Click(), SuiteSélection::Sélection);

    // After the selection: a pick there brings the row back to "Radiateur "; none rewrites the help.
    b.feuille.grille.SetRow(9);
    // Called on the class with the sheet alone, so it needs no living model. The 3 stands for a
    // pick: row 9 goes back to 6 and the cell's help is left alone. The 0 below means no pick, and
    // then the help is rewritten.
    CatalogueBrowserModel::AprèsSélection(b.feuille, 3);
    EXPECT_EQ(b.feuille.grille.Row(), 6);
    EXPECT_EQ(b.feuille.aidesCellule, 0);
    CatalogueBrowserModel::AprèsSélection(b.feuille, 0);
    EXPECT_EQ(b.feuille.aidesCellule, 1);
}

// The bench has no catalogue, so cancelling must work with empty lists too.
TEST(CatalogueBrowserModel, AnnulerRemetLeCalculÀZéroEtRécritLAide)
{
    Banc b;
    CatalogueBrowserModel m = b.Modèle();
    m.Form_Load();
    m.Command6_Click();
    EXPECT_EQ(b.feuille.annulations, 1);
    EXPECT_EQ(b.feuille.aidesCellule, 1);
}

// The field list is a plain vector behind TamponListe, and the callback counts the calculations.
// The counts go up by one at a time, so a choice that passes through several lists must still end
// in a single calculation.
TEST(CatalogueBrowserModel, SansFeuilleLeVScroll1ActifParcourtLesFichiers)
{
    // Tessivar's panel: no sheet, its own field list, a calculation after each model choice.
    DossierTemporaire suite;
    Catalogue(suite, "A-X.rad", ChampsSérie("A", "X", 2));
    Catalogue(suite, "B-Z.rad", ChampsSérie("B", "Z", 1));
    std::vector<std::string> champs;
    TamponListe tampon(champs);
    MémoireCatalogue mémoire;
    int calculs = 0;
    CatalogueBrowserModel::Options options;
    options.VScroll1Actif = true;
    options.AprèsChoixModèle = [&] { ++calculs; };
    CatalogueBrowserModel m(suite.Chemin(), tampon, mémoire, options);
    m.ListeMarques();
    // The bar runs over the files, not over the series of one brand: value 2 is the second file,
    // B-Z, so moving it changes brand and series together.
    m.RègleVScroll1(1, static_cast<int>(m.File1.size()), 2);
    EXPECT_EQ(m.Marque(), "B");
    EXPECT_EQ(m.Série(), "Z");
    // One model gives 6 + 18 fields, with no extra row as in the sheet's grid. The vector grows to
    // 6 + 36 when A-X, with two models, is read.
    EXPECT_EQ(champs.size(), 6u + 18u);
    EXPECT_EQ(m.Text1[6], "M1");
    EXPECT_EQ(calculs, 1);
    m.ChoisitCombo2(0);
    EXPECT_EQ(m.Série(), "X");
    EXPECT_EQ(champs.size(), 6u + 36u);
    EXPECT_EQ(calculs, 2);
    // Scrolling to another model counts as a choice and calculates too, without reading the file
    // again.
    m.RègleVScroll2(std::nullopt, std::nullopt, 2);
    EXPECT_EQ(m.Text1[6], "M2");
    EXPECT_EQ(m.Combo1Index, 1);
    EXPECT_EQ(calculs, 3);
    // A click on the same series reads it again: Tessivar has no sheet to compare with.
    m.ChoisitCombo3(0);
    EXPECT_EQ(m.Text1[6], "M1");
    // The repeated click goes back to M1 and calculates once more, where the same click with a
    // sheet would have done nothing.
    EXPECT_EQ(calculs, 4);
}
