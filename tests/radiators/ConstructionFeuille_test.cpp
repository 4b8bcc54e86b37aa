/*
 * Checks how the radiator sheet is built from the drawing. Each fixture test places radiator
 * cells, fills the record behind them and calls ConstruitFeuilleRadiateurs once; the building
 * turns the records into sheet columns, sizes them and writes results both to the grid and back to
 * the records. The tests then read the grid, the records, the shared flags and the calls logged by
 * the fake windows. Drawing, records and preset flags must therefore be in place before the call.
 * One separate test covers the text splitting alone.
 */
#include "radiators/ConstructionFeuille.h"

#include "radiators/BancRadiateurs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// U+00A0 in UTF-8, the thousands separator of the heat losses. It stays apart from the digits
// because a hex escape swallows the hex digits that follow it: "\xA0" and "500" in one literal
// would read as a single escape.
constexpr const char* Nbsp = "\xC2\xA0";

// GoogleTest makes a new fixture for each test, so every test starts with its own bench.
struct Construction : ::testing::Test {
    BancRadiateurs banc;

    // Records store a choice as a position counted from "00", so "00" gives the first entry of a
    // list and "01" the second. One fitting has no hyphen, to show an entry without a brand.
    void SetUp() override
    {
        banc.b.contexte.robinets = {"Alpha-Droit 15", "Beta-Equerre"};
        banc.b.contexte.raccords = {"Gamma-Té", "SansTiret"};
    }
    VariablesCommunes& v() { return banc.v(); }
    // A radiator cell with its record: room, temperature, heat loss, the tube's supply temperature
    // and designation, the radiator chosen, valve and fitting.
    void Radiateur(int x, int y, Pièce pièce, const std::string& local, const std::string& ta, const std::string& pertes,
                   const std::string& to, const std::string& choisi, const std::string& robinet = "00",
                   const std::string& raccord = "00")
    {
        v().Dessin.PoseDessin(x, y, pièce);
        GrilleDonnéesCellule& d = v().DonnéesCellule;
        // The way the radiator is drawn picks the tube that carries its supply temperature and
        // designation: bottom 1, left 2, top 3, right 4. With the wrong number the building would
        // find those fields empty.
        const int tube = pièce == Pièce::RadiateurBas ? 1 : pièce == Pièce::RadiateurGauche ? 2 : pièce == Pièce::RadiateurHaut ? 3 : 4;
        EcritChamp(d, x, y, NomLocal, local);
        EcritChamp(d, x, y, TempératureLocal, ta);
        EcritChamp(d, x, y, DéperditionsLocal, pertes);
        EcritChamp(d, x, y, TempératureSortieTube(tube), to);
        EcritChamp(d, x, y, DésignationTube(tube), "15x21");
        EcritChamp(d, x, y, RadiateurChoisi, choisi);
        EcritChamp(d, x, y, RobinetChoisi, robinet);
        EcritChamp(d, x, y, RaccordChoisi, raccord);
    }
    // k counts the columns of the sheet, not the drawn cells, so a radiator without a record takes
    // no k. d is the row offset inside the table.
    std::string Cellule(int k, int d) { return banc.Cellule(PlaceDuRadiateur(k), d); }
};

}  // namespace

// Two "£" give brand, type and model; with one, the type stays empty, and with none the whole
// field is the model. The brand loses exactly one character before the sign, so "A  £" keeps "A ".
// The model keeps its leading blank only when there are two signs.
TEST(DécoupeRadiateurChoisi, TroisTextesJointsParLivre)
{
    const struct {
        const char* champ;
        const char* marque;
        const char* type;
        const char* modèle;
    } cas[] = {
        {"A £ B £ C", "A", "B", " C"},
        {"Orbelle £ Essai £ 23 - 600", "Orbelle", "Essai", " 23 - 600"},
        {"  sans livre", "", "", "sans livre"},
        {"A £ B", "A", "", "B"},
        {"A  £  B £ C", "A ", "B", " C"},
        {"£ B £ C", "", "B", " C"},
        {"Aé£ B £ C", "A", "B", " C"},  // the character before "£" is dropped whole
    };
    for (const auto& c : cas) {
        const RadiateurChoisiDécoupé d = DécoupeRadiateurChoisi(c.champ);
        EXPECT_EQ(d.marque, c.marque) << c.champ;
        EXPECT_EQ(d.type, c.type) << c.champ;
        EXPECT_EQ(d.modèle, c.modèle) << c.champ;
    }
    // Only the first hyphen of a catalogue line cuts, so "Droit-15" keeps its own. Without a
    // hyphen the brand is empty and the whole line is the model.
    EXPECT_EQ(DécoupeLigneCatalogue("Alpha-Droit-15").marque, "Alpha");
    EXPECT_EQ(DécoupeLigneCatalogue("Alpha-Droit-15").modèle, "Droit-15");
    EXPECT_EQ(DécoupeLigneCatalogue("SansTiret").marque, "");
    EXPECT_EQ(DécoupeLigneCatalogue("SansTiret").modèle, "SansTiret");
}

// Columns follow the drawing row by row, so the radiator at (3, 11) comes after the one at (10,
// 10) despite its smaller x. Good, blank and unreadable fields sit in separate columns so that
// each fallback can be seen alone.
TEST_F(Construction, UneColonneParRadiateurAvecFiche)
{
    // Row 10: five radiators, a sixth on row 11; one without record between them.
    Radiateur(5, 10, Pièce::RadiateurBas, "Séjour", "20", "1500", "59.6", "Orbelle £ Essai £ 23 - 600");
    Radiateur(6, 10, Pièce::RadiateurGauche, "Chambre", "19", "800", "58", "A £ B £ C", "01", "01");
    Radiateur(7, 10, Pièce::RadiateurHaut, "Bain", "22", " ", " ", " ", " ", "07");
    v().Dessin.PoseDessin(8, 10, Pièce::RadiateurDroit);  // no record: not listed
    Radiateur(9, 10, Pièce::RadiateurDroit, "Bureau", "21", "abc", "55", "sans livre", "1", "");
    Radiateur(10, 10, Pièce::RadiateurBas, "Cuisine", "18", "1200", "60", "  ");
    Radiateur(3, 11, Pièce::RadiateurBas, "Entrée", "16", "600", "60", "Orbelle £ Essai £ 9 - 600");
    // Preset just below the warmest room, 22 °C, so that the building has to raise it.
    v().TempératureAmbianteCourbe = "21.5";

    ConstruitFeuilleRadiateurs(banc.r);
    Grille& f = banc.f();
    // Five radiators share a table of 20 rows, and two rows come on top: 2 × 20 + 2 = 42.
    EXPECT_EQ(f.Rows(), 42) << "sept radiateurs dessinés : deux tableaux";
    EXPECT_EQ(Cellule(0, DécalageLocal), "Séjour");
    EXPECT_EQ(Cellule(0, DécalageRepère), "C5/L10");
    EXPECT_EQ(Cellule(0, DécalagePertes), "1" + std::string(Nbsp) + "500");
    EXPECT_EQ(Cellule(0, DécalageTa), "20");
    // The record holds "59.6"; the sheet shows whole degrees.
    EXPECT_EQ(Cellule(0, DécalageTo), "60");
    EXPECT_EQ(Cellule(0, DécalageRadiateur), "Orbelle");
    EXPECT_EQ(Cellule(0, DécalageType), "Essai");
    // The split alone gives " 23 - 600"; the sized column has lost the leading blank, while the
    // unsized column 1 below still shows " C".
    EXPECT_EQ(Cellule(0, DécalageModèle), "23 - 600");
    EXPECT_EQ(Cellule(0, DécalageT), "43");
    // Agrees with the heat carried by water: 1500 W over 60 - 43 = 17 K is 1500 / (1.163 × 17),
    // about 76 kg/h.
    EXPECT_EQ(Cellule(0, DécalageDébit), "76");
    EXPECT_EQ(Cellule(0, DécalageRobinet), "Alpha");
    EXPECT_EQ(Cellule(0, DécalageTypeRobinet), "Droit 15");
    EXPECT_EQ(Cellule(0, DécalageRéglage), "Gamma");
    EXPECT_EQ(Cellule(0, DécalageTypeRéglage), "Té");
    EXPECT_EQ(LitChamp(v().DonnéesCellule, 5, 10, DébitRéelRadiateur), "76");
    EXPECT_EQ(LitChamp(v().DonnéesCellule, 5, 10, TempératureRetourRadiateur), "43");

    // Field 52 cut by its "£"; an unknown brand sizes nothing and empties T and Débit.
    EXPECT_EQ(Cellule(1, DécalageRadiateur), "A");
    EXPECT_EQ(Cellule(1, DécalageType), "B");
    EXPECT_EQ(Cellule(1, DécalageModèle), " C");
    EXPECT_EQ(Cellule(1, DécalageT), "");
    // An emptied record field holds one blank, where the sheet cell holds an empty string.
    EXPECT_EQ(LitChamp(v().DonnéesCellule, 6, 10, DébitRéelRadiateur), " ");
    EXPECT_EQ(Cellule(1, DécalageRobinet), "Beta");
    EXPECT_EQ(Cellule(1, DécalageTypeRobinet), "Equerre");
    EXPECT_EQ(Cellule(1, DécalageRéglage), "");
    EXPECT_EQ(Cellule(1, DécalageTypeRéglage), "SansTiret");

    // Blank fields: no radiator, no valve; "07" lies outside the fitting list.
    EXPECT_EQ(Cellule(2, DécalagePertes), "");
    EXPECT_EQ(Cellule(2, DécalageTo), "0");
    EXPECT_EQ(Cellule(2, DécalageModèle), "");
    EXPECT_EQ(Cellule(2, DécalageRobinet), "");
    EXPECT_EQ(Cellule(2, DécalageTypeRéglage), "");
    // The diameter comes from the tube's designation, so it shows even when no valve is chosen.
    EXPECT_EQ(Cellule(2, DécalageDiamètreRobinet), "15x21");

    EXPECT_EQ(Cellule(3, DécalageRepère), "C9/L10") << "le radiateur sans fiche n'a pas de colonne";
    // "abc" is not a number, so the heat loss cell stays empty.
    EXPECT_EQ(Cellule(3, DécalagePertes), "");
    EXPECT_EQ(Cellule(3, DécalageRadiateur), "");
    EXPECT_EQ(Cellule(3, DécalageModèle), "sans livre");
    EXPECT_EQ(Cellule(3, DécalageTypeRobinet), "Equerre") << "\"1\" comme \"01\"";

    EXPECT_EQ(Cellule(4, DécalageRepère), "C10/L10");
    EXPECT_EQ(Cellule(4, DécalageRadiateur), "");
    // The sixth radiator opens the second table.
    EXPECT_EQ(f.TextMatrix(21 + DécalageRepère, 3), "C3/L11");
    EXPECT_EQ(f.TextMatrix(21 + DécalageModèle, 3), "9 - 600");
    for (int c = 0; c < 9; ++c) EXPECT_EQ(f.TextMatrix(20, c), " ");

    EXPECT_EQ(v().TempératureAmbianteCourbe, "22") << "la pièce la plus chaude";
    // Incomplete columns raise the error flag without any message, and the sheet still counts as
    // loaded.
    EXPECT_TRUE(v().ErreurFeuilleRadiateurs) << "des colonnes incomplètes";
    EXPECT_TRUE(v().FeuilleRadiateursChargée);
    EXPECT_TRUE(banc.Messages().empty());
}

// The warmest room is at 20 °C, below the preset 24, which must survive.
TEST_F(Construction, LaTempératureDeLaCourbeNeBaisseJamais)
{
    Radiateur(5, 10, Pièce::RadiateurBas, "Séjour", "20", "1500", "60", " ");
    v().TempératureAmbianteCourbe = "24";
    ConstruitFeuilleRadiateurs(banc.r);
    EXPECT_EQ(v().TempératureAmbianteCourbe, "24");
}

TEST_F(Construction, FeuilleCompletePréparéeEtProgression)
{
    Radiateur(5, 10, Pièce::RadiateurBas, "Séjour", "20", "1500", "60", "Orbelle £ Essai £ 23 - 600");
    Radiateur(7, 12, Pièce::RadiateurDroit, "Chambre", "18", "1500", "60", "Orbelle £ Essai £ 40 - 600", "01", "01");
    // Set beforehand so that its reset by the building can be seen.
    v().ErreurCalcul = true;
    ConstruitFeuilleRadiateurs(banc.r);
    Grille& f = banc.f();
    EXPECT_FALSE(v().ErreurFeuilleRadiateurs);
    EXPECT_FALSE(v().ErreurCalcul);
    // 40 elements are held at 30, and the held count replaces the first one in the record too, so
    // sheet and record agree.
    EXPECT_EQ(Cellule(1, DécalageModèle), "30 - 600");
    EXPECT_EQ(LitChamp(v().DonnéesCellule, 7, 12, RadiateurChoisi), "Orbelle £ Essai £ 30 - 600");
    // Editable radiator cells, empty balancing rows, buttons.
    for (int d : {DécalageRadiateur, DécalageType, DécalageModèle}) EXPECT_EQ(f.Style(1 + d, 4).fond, v().CouleurActive) << d;
    EXPECT_EQ(f.Style(1 + DécalageTo, 4).fond, v().CouleurInactive);
    FenêtresCalculFactices& fenêtres = banc.b.fenêtres;
    EXPECT_TRUE(fenêtres.boutonsFeuille[4]);
    EXPECT_FALSE(fenêtres.boutonsFeuille[5]);
    EXPECT_FALSE(fenêtres.boutonsFeuille[2]);
    // The edit box over the first radiator's Radiateur cell, hidden.
    EXPECT_EQ(f.Row(), 6);
    EXPECT_EQ(f.Col(), 3);
    EXPECT_EQ(banc.fenêtre.Text1.Texte, "Orbelle");
    EXPECT_FALSE(banc.fenêtre.Text1.Visible);
    EXPECT_TRUE(f.Redraw());
    EXPECT_TRUE(fenêtres.feuilleDessus);
    EXPECT_TRUE(fenêtres.AAppelé("Aide0"));
    // The help line is told a building is at work (1) before anything is read or sized, then
    // rewritten (0) at the end.
    const auto position = [&](const std::string& appel) {
        // A call missing from the journal gets the journal's size, after every real position. A
        // missing "Aide1" thus fails the comparison, but a missing "AidePrépare360" would pass it
        // and is caught by the AAppelé check that follows.
        return std::find(fenêtres.journal.begin(), fenêtres.journal.end(), appel) - fenêtres.journal.begin();
    };
    EXPECT_LT(position("Aide1"), position("AidePrépare360"));
    // Progress on the main window: 2 × 150 + 60 twips, a box a radiator, hidden at the end.
    EXPECT_TRUE(fenêtres.AAppelé("AidePrépare360"));
    EXPECT_EQ(fenêtres.Principal().cases, 2);
    EXPECT_EQ(fenêtres.Principal().légende, "Chargement du fichier radiateurs : 2");
    EXPECT_EQ(banc.b.fenêtre.barreÉtat, "Chargement du fichier radiateurs : 2");
    EXPECT_FALSE(fenêtres.Principal().visible);
}

// With the loaded flag already set, the building shows the balancing values of the records and
// locks the radiator cells, instead of leaving them open for choosing.
TEST_F(Construction, FeuilleDéjàChargéeMontreLEquilibrage)
{
    Radiateur(5, 10, Pièce::RadiateurBas, "Séjour", "20", "1500", "60", "Orbelle £ Essai £ 23 - 600");
    Radiateur(7, 10, Pièce::RadiateurBas, "Chambre", "20", "1500", "60", "Orbelle £ Essai £ 23 - 600");
    EcritChamp(v().DonnéesCellule, 5, 10, PressionÉquilibrage, "123.4");
    EcritChamp(v().DonnéesCellule, 5, 10, KVÉquilibrage, "KVS");
    v().FeuilleRadiateursChargée = true;
    ConstruitFeuilleRadiateurs(banc.r);
    EXPECT_EQ(Cellule(0, DécalageEquilibrage), "123.4");
    EXPECT_EQ(Cellule(0, DécalageKV), "KVS");
    EXPECT_EQ(banc.f().Style(1 + DécalageModèle, 3).fond, v().CouleurInactive);
    EXPECT_FALSE(banc.b.fenêtres.boutonsFeuille[4]) << "le second radiateur n'a pas d'équilibrage";
}

// A building stopped midway gives one message, hides the sheet and leaves the loaded flag false,
// with the later columns empty. Redraw must be back on even then, or the grid would stay frozen.
TEST_F(Construction, UnSecondRadiateurTropPetitArrêteLaConstruction)
{
    Radiateur(5, 10, Pièce::RadiateurBas, "Séjour", "1500", "1500", "60", "Orbelle £ Essai £ 16 - 600");
    Radiateur(6, 10, Pièce::RadiateurBas, "Chambre", "20", "1500", "60", "Orbelle £ Essai £ 10 - 600");
    Radiateur(7, 10, Pièce::RadiateurBas, "Bureau", "20", "1500", "60", "Orbelle £ Essai £ 23 - 600");
    EcritChamp(v().DonnéesCellule, 5, 10, TempératureLocal, "20");
    banc.b.fenêtres.feuilleVisible = true;
    ConstruitFeuilleRadiateurs(banc.r);
    EXPECT_EQ(banc.Messages().size(), 1u);
    EXPECT_TRUE(v().ErreurFeuilleRadiateurs);
    EXPECT_FALSE(banc.b.fenêtres.feuilleVisible);
    EXPECT_EQ(Cellule(2, DécalageRepère), "") << "la suite du dessin n'est pas lue";
    EXPECT_FALSE(v().FeuilleRadiateursChargée);
    EXPECT_TRUE(banc.f().Redraw());
}

// No radiator is not an error: only row 0 is left, the sheet counts as loaded, and the progress
// width is 0 × 150 + 60 = 60.
TEST_F(Construction, SansRadiateurUneFeuilleVide)
{
    ConstruitFeuilleRadiateurs(banc.r);
    EXPECT_EQ(banc.f().Rows(), 1);
    EXPECT_TRUE(v().FeuilleRadiateursChargée);
    EXPECT_FALSE(v().ErreurFeuilleRadiateurs);
    EXPECT_TRUE(banc.b.fenêtres.AAppelé("AidePrépare60"));
}
