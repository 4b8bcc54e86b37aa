/*
 * Drives the cell panel without a window and checks both directions of its traffic. Going in, a
 * test puts a piece and field values in the shared variables, then calls the quick refresh
 * (EcritCellule) or the full one (EcrisLesEnregistrements) and reads the lists, boxes and texts of
 * the panel state. Going out, it calls a Click, Change or LostFocus handler and compares the
 * stored record, the shared flags and the returned SuiteÉdition. The handlers take no cell: they
 * work on the one the last refresh showed, so a refresh has to come before an edit. DessinPicture2
 * and Colorise likewise act on what is already shown.
 */
#include "mainwindow/PanneauCellule.h"

#include "ChampsAttendusPanneau.h"
#include "SuitePanneau.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Two distinct cells, so that a test can show one and then check what the panel keeps or drops
// when it moves to the other.
constexpr CelluleDessin Ici{12, 7};
constexpr CelluleDessin Là{13, 7};
// Given to CouleurInactive in SetUp, so that the colour checks compare with a known value instead
// of whatever the variables start with.
constexpr Couleur Inactive = 0x00C0E0E0;

// googletest builds a new fixture for each TEST_F, so a test may change the lists, flags and
// records without preparing them for the next one.
class Panneau : public ::testing::Test {
protected:
    DossierSuiteTest suite;
    std::unique_ptr<VariablesCommunes> vc = NouvellesVariables();
    // Built from *vc and suite.dossier, so it has to stay declared after both: members are
    // initialised in declaration order and destroyed in reverse.
    PanneauCellule p{*vc, suite.dossier};

    void SetUp() override
    {
        vc->CouleurInactive = Inactive;
        // What the start-up does: the lists, the series of item 1 and its sizes with "?".
        p.DéfinitSéries(SériesTest);
        p.DéfinitRobinets(RobinetsTest);
        p.DéfinitRaccords(RaccordsTest);
        // Item 1 rather than 0, so that a refresh that brings these lists back to 0 for a blank
        // record can be seen doing it.
        p.état.Combo2[0].Sélectionne(1);
        p.état.Combo2[1].Sélectionne(1);
        p.état.Combo1[ComboSérie].Sélectionne(1);
        // Must follow the selection of the series just above, which decides whose sizes are
        // loaded. The argument becomes the first item of the four size lists: "?" here, an empty
        // text after a refresh. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(p.ChargeTailles("?"));
        p.état.Combo1[ComboEmplacement].Sélectionne(0);
        p.état.Combo1[ComboAspect].Sélectionne(1);
        for (int k = 1; k <= 4; ++k) {
            p.état.Combo1[static_cast<std::size_t>(ComboTaille(k))].Sélectionne(0);
        }
    }

    // The same constants index Text1 and number the record's fields, so Texte(LongueurTube(1)) and
    // Lit(*vc, Ici, LongueurTube(1)) compare a box with its stored value.
    const std::string& Texte(int i) const { return p.état.Text1[static_cast<std::size_t>(i)].texte; }
    const ÉtatListe& Liste(int i) const { return p.état.Combo1[static_cast<std::size_t>(i)]; }
    const ÉtatListe& Taille(int k) const { return Liste(ComboTaille(k)); }
    // Takes the tube number, 1 to 4, whereas Check1 and Check1_Click count from 0: Check1_Click(1,
    // true) is seen through Case(2).
    const ÉtatCase& Case(int k) const { return p.état.Check1[static_cast<std::size_t>(k - 1)]; }

    // Every field of the cell but those listed is as in `avant`.
    void SeulsChangent(const EnregistrementCellule& avant, CelluleDessin c, std::set<int> changés) const
    {
        // The listed fields are skipped, not checked for a change, so a caller has to assert their
        // new values itself. An empty set demands that the whole record is untouched.
        for (int n = PremierChamp; n <= DernierChamp; ++n) {
            if (!changés.count(n)) {
                EXPECT_EQ(Lit(*vc, c, n), avant.Valeur(n)) << "champ " << n;
            }
        }
    }
    // Returns a copy, so that later edits don't alter the reference values. The cell must have a
    // record, since the result is dereferenced without a test.
    EnregistrementCellule Copie(CelluleDessin c) const { return *vc->DonnéesCellule.Enregistrement(c.colonne, c.ligne); }
};

// The extra first item shifts the sizes by one, which makes a list index equal to the rank stored
// in the record: item 3 is the third size of the series and item 0 means no size.
std::vector<std::string> AvecPremier(const std::string& premier, const std::vector<std::string>& tailles)
{
    std::vector<std::string> r{premier};
    r.insert(r.end(), tailles.begin(), tailles.end());
    return r;
}

}  // namespace

// --- Which fields a piece uses ---

TEST(ChampsActifsPièce, LesSeizePiècesEtLaCelluleVide)
{
    // Needs no panel: the active fields depend on the piece alone. The expected table also has an
    // entry for the empty cell.
    for (const ChampsAttendusPièce& attendu : ChampsAttendus()) {
        const ChampsActifs a = ChampsActifsPièce(attendu.pièce);
        const std::string nom(NomPièce(attendu.pièce));
        // Gathered in sets so that one comparison covers missing and surplus fields alike, and a
        // failure prints the indexes.
        std::set<int> text1, combo1;
        for (int i = 0; i < NombreText1; ++i) {
            if (a.Text1[static_cast<std::size_t>(i)]) {
                text1.insert(i);
            }
        }
        for (int i = 0; i < NombreCombo1; ++i) {
            if (a.Combo1[static_cast<std::size_t>(i)]) {
                combo1.insert(i);
            }
        }
        EXPECT_EQ(text1, Text1Attendus(attendu)) << nom;
        EXPECT_EQ(combo1, Combo1Attendus(attendu)) << nom;
        // Both Combo2 lists go together: active for a radiator, inactive for anything else.
        EXPECT_EQ(a.Combo2[0], attendu.radiateur) << nom;
        EXPECT_EQ(a.Combo2[1], attendu.radiateur) << nom;
        // The tubes whose size list goes back to its first item, written as digits in ascending
        // order: tubes 1 and 3 would give "13".
        std::string remises;
        for (int k = 1; k <= 4; ++k) {
            if (a.TailleRemiseÀZéro[static_cast<std::size_t>(k - 1)]) {
                remises += static_cast<char>('0' + k);
            }
        }
        EXPECT_EQ(remises, attendu.remises) << nom;
    }
}

// --- Filling the panel ---

TEST_F(Panneau, UnePièceJustePoséeMontreLEnregistrementVierge)
{
    PosePièce(*vc, Ici, Pièce::RadiateurDroit);
    p.EcritCellule(Ici);
    // The quick refresh copies the singular losses as stored, although none of these tubes has a
    // length yet.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Texte(DzétaTube(k)), "0;0;0;0");
    }
    EXPECT_EQ(Texte(NomLocal), " ");  // one blank: shown as stored
    EXPECT_EQ(Liste(ComboSérie).sélection, 1);
    EXPECT_EQ(Liste(ComboEmplacement).TexteSélectionné(), "Intérieure");
    EXPECT_EQ(Liste(ComboAspect).TexteSélectionné(), "Moyenne");
    // The refresh builds the size lists again from the series, with an empty first item.
    EXPECT_EQ(Taille(1).éléments, AvecPremier("", TaillesAcierNoir));
    EXPECT_EQ(Taille(1).sélection, 0);

    // The full refresh hides the singular losses of a tube without length and brings the valve and
    // fitting lists from SetUp's item 1 down to 0.
    p.EcrisLesEnregistrements(Ici);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Texte(DzétaTube(k)), "") << "pas de longueur, pas de pertes singulières";
    }
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(Case(k).cochée);
    }
    EXPECT_EQ(p.état.Combo2[0].sélection, 0);
    EXPECT_EQ(p.état.Combo2[1].sélection, 0);

    // The rule is applied tube by tube: a length on tube 4 brings back its losses alone, and tube
    // 1 stays blank.
    Écrit(*vc, Ici, LongueurTube(4), "3.2");
    p.EcrisLesEnregistrements(Ici);
    EXPECT_EQ(Texte(DzétaTube(4)), "0;0;0;0");
    EXPECT_EQ(Texte(DzétaTube(1)), "");
}

TEST_F(Panneau, RèglesDAffichageDesDeuxRafraîchissements)
{
    PosePièce(*vc, Ici, Pièce::DeuxTubesVerticauxCroix);
    struct Cas {
        int champ;
        const char* stocké;
        const char* rapide;   // EcritCellule
        const char* complet;  // EcrisLesEnregistrements
    };
    // Both refreshes give outlet temperatures two decimals and blank a zero made only of digits 0,
    // while a flow of "0.00" stays as it is. Emissions are where they differ: the quick one shows
    // the stored text, the full one adds the return loss and rounds to a whole number.
    const Cas cas[] = {
        {TempératureSortieTube(1), "70", "70.00", "70.00"},
        {TempératureSortieTube(2), "65.456", "65.46", "65.46"},
        {TempératureSortieTube(3), "0", "", ""},
        {TempératureSortieTube(4), "-3", "-3.00", "-3.00"},
        {DébitTube(1), "00", "", ""},
        {DébitTube(2), "0.00", "0.00", "0.00"},
        {DébitTube(3), "0", "", ""},
        {DébitTube(4), " ", " ", " "},
        {ValeurPanneauTube(1), "12,5", "12,5", "12,5"},
        {EmissionTube(1), "150", "150", "171"},  // with 21 W lost by the return
        {EmissionTube(2), "100.4", "100.4", "100"},
        {EmissionTube(3), "0", "", ""},
        {EmissionTube(4), "  ", "  ", ""},
        {EmissionTotaleLocal, "999", "999", "271"},  // the sum of what 26 to 29 show
        {LongueurTube(1), "4,5", "4,5", "4,5"},
    };
    // All rows go in before either refresh, because the total depends on the four emissions. Both
    // refreshes can then read the same record, as neither writes to it.
    for (const Cas& c : cas) {
        Écrit(*vc, Ici, c.champ, c.stocké);
    }
    Écrit(*vc, Ici, PerteChaleurRetourTube(1), "21");
    // An emission of 0 stays blank whatever its return loss. The 55 is therefore neither shown nor
    // summed: the total is 171 + 100 = 271, not 326.
    Écrit(*vc, Ici, PerteChaleurRetourTube(3), "55");
    p.EcritCellule(Ici);
    for (const Cas& c : cas) {
        EXPECT_EQ(Texte(c.champ), c.rapide) << "EcritCellule, champ " << c.champ;
    }
    p.EcrisLesEnregistrements(Ici);
    for (const Cas& c : cas) {
        EXPECT_EQ(Texte(c.champ), c.complet) << "EcrisLesEnregistrements, champ " << c.champ;
    }
    // The singular losses show "0" when the tube has a length, nothing when it has none.
    Écrit(*vc, Ici, DzétaTube(1), "0");
    // Tube 1 has its length from the table above and tube 2 has none, so a stored "0" is shown
    // while the fuller "1;0;0;0" is hidden.
    Écrit(*vc, Ici, DzétaTube(2), "1;0;0;0");
    p.EcrisLesEnregistrements(Ici);
    EXPECT_EQ(Texte(DzétaTube(1)), "0");
    EXPECT_EQ(Texte(DzétaTube(2)), "");

    // A total that rounds to 0 shows nothing.
    for (int k = 1; k <= 4; ++k) {
        // The return losses are blanked too: the 21 left on tube 1 would otherwise lift the total
        // from 0.3 to 21.3.
        Écrit(*vc, Ici, EmissionTube(k), k == 1 ? "0.3" : " ");
        Écrit(*vc, Ici, PerteChaleurRetourTube(k), " ");
    }
    p.EcrisLesEnregistrements(Ici);
    EXPECT_EQ(Texte(EmissionTotaleLocal), "");
}

TEST_F(Panneau, UneCelluleSansEnregistrementVideLesTrenteDeuxChamps)
{
    // A filled cell is shown first, and the two ASSERTs below confirm it, so that there is
    // something to empty.
    PosePièce(*vc, Là, Pièce::RadiateurBas);
    RemplitCalculée(*vc, Là);
    p.EcrisLesEnregistrements(Là);
    ASSERT_EQ(Texte(NomLocal), "Séjour");
    ASSERT_TRUE(p.état.ÉquilibrageVisible);
    // The order matters: the quick refresh meets the panel filled from the other cell and has to
    // empty it, then the full one must leave it empty.
    for (const bool complet : {false, true}) {
        complet ? p.EcrisLesEnregistrements(Ici) : p.EcritCellule(Ici);
        for (int i = 0; i < NombreText1; ++i) {
            EXPECT_EQ(Texte(i), "") << i;
        }
        EXPECT_FALSE(Case(1).cochée) << "une cellule sans enregistrement n'a pas de diamètre imposé";
    }
    EXPECT_FALSE(p.état.ÉquilibrageVisible);
}

TEST_F(Panneau, LesListesSuiventLEnregistrement)
{
    PosePièce(*vc, Ici, Pièce::DeuxTubesVerticauxCroix);
    // Ranks are read with or without the leading zero: "02" selects item 2 and "3" item 3.
    Écrit(*vc, Ici, CatégorieTube, "02");
    Écrit(*vc, Ici, EmplacementTube, "3");
    Écrit(*vc, Ici, LigneTube(1), "03");
    Écrit(*vc, Ici, LigneTube(2), "12");  // past the end of the series
    Écrit(*vc, Ici, LigneTube(3), "   ");
    Écrit(*vc, Ici, LigneTube(4), "07");
    for (const bool complet : {false, true}) {
        complet ? p.EcrisLesEnregistrements(Ici) : p.EcritCellule(Ici);
        EXPECT_EQ(Liste(ComboSérie).TexteSélectionné(), "Cuivre");
        EXPECT_EQ(Liste(ComboEmplacement).TexteSélectionné(), "Incorporée, sous fourreau");
        EXPECT_EQ(Taille(1).éléments, AvecPremier("", TaillesCuivre));
        EXPECT_EQ(Taille(1).TexteSélectionné(), "16x1");
        // Two kinds of nothing: -1 means that no item is selected, because rank 12 exceeds the
        // series, while a blank rank selects the empty item 0.
        EXPECT_EQ(Taille(2).sélection, -1) << "un rang hors de la série ne sélectionne rien";
        EXPECT_EQ(Taille(3).sélection, 0);
        EXPECT_EQ(Taille(4).TexteSélectionné(), "35x1.5");
    }
}

TEST_F(Panneau, LOrigineGardeLesTaillesAuRafraîchissementRapide)
{
    // For this piece the quick refresh leaves the series and size lists alone, so they still hold
    // SetUp's series and "?" although the record names series 02.
    PosePièce(*vc, Ici, Pièce::DeuxTubesVerticauxOrigine);
    Écrit(*vc, Ici, CatégorieTube, "02");
    Écrit(*vc, Ici, LigneTube(1), "04");
    p.EcritCellule(Ici);
    EXPECT_EQ(Taille(1).éléments, AvecPremier("?", TaillesAcierNoir)) << "rien n'est relu";
    EXPECT_EQ(Taille(1).sélection, 0);
    EXPECT_EQ(Liste(ComboSérie).sélection, 1);
    // After a calculation the origin's field 37 holds the supply temperature: no size shows.
    Écrit(*vc, Ici, TempératureDépartOrigine, "60");
    // The full refresh does follow the record's series, but it keeps the four size lists on their
    // empty item instead of taking the "60" for a rank.
    p.EcrisLesEnregistrements(Ici);
    EXPECT_EQ(Taille(1).éléments, AvecPremier("", TaillesCuivre));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Taille(k).sélection, 0) << k;
}

TEST_F(Panneau, UneSérieIntrouvableLaisseLesTaillesÀLeurSeulPremierÉlément)
{
    // The series stays in the list of names while its file is gone. The panel still shows the
    // name, and rank 3 finds no size to select, hence -1 rather than 0.
    std::filesystem::remove(suite.dossier / "Tubes" / "Cuivre.txt");
    PosePièce(*vc, Ici, Pièce::TubesHorizontaux);
    Écrit(*vc, Ici, CatégorieTube, "02");
    Écrit(*vc, Ici, LigneTube(1), "03");
    p.EcrisLesEnregistrements(Ici);
    EXPECT_EQ(Liste(ComboSérie).TexteSélectionné(), "Cuivre");
    EXPECT_EQ(Taille(1).éléments, std::vector<std::string>{""});
    EXPECT_EQ(Taille(1).sélection, -1);

    std::vector<std::string> d;
    const Résultat r = DésignationsSérie(suite.dossier, "Cuivre", d);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Fichier introuvable : " + (suite.dossier / "Tubes" / "Cuivre.txt").string());
    // From the Tubes folder this path would lead back to the black steel series, which can be
    // read, so the refusal comes from the form of the name and not from a missing file.
    EXPECT_FALSE(DésignationsSérie(suite.dossier, "../Tubes/Acier noir", d)) << "un nom venu des données reste dans son dossier";
    // Letter case in the name makes no difference: capitals give the same list of sizes.
    ASSERT_TRUE(DésignationsSérie(suite.dossier, "ACIER NOIR", d));
    EXPECT_EQ(d, TaillesAcierNoir);
}

TEST_F(Panneau, LesTaillesListéesSontCellesQueLeCalculLit)
{
    // 101 sizes: the calculation reads the first 100, so the panel offers no other.
    std::vector<std::string> tailles;
    // Gives "DN 1" to "DN 101"; the last one has to be dropped without the call failing.
    for (int i = 1; i <= 101; ++i) tailles.push_back("DN " + std::to_string(i));
    suite.Série("Longue", tailles);
    std::vector<std::string> d;
    ASSERT_TRUE(DésignationsSérie(suite.dossier, "Longue", d));
    EXPECT_EQ(d, std::vector<std::string>(tailles.begin(), tailles.begin() + 100));

    // A last size without designation is still a size; only blank lines are not.
    std::ofstream(suite.dossier / "Tubes" / "Courte.txt", std::ios::binary)
        << "\"0.02\"\r\n\"0.045\"\r\n\"0.1\"\r\n\"50\"\r\n\"DN 10\t\"\r\n\"\t1/2\t\"\r\n\r\n\r\n";
    // After four header lines, a size line is read up to its first tab. "DN 10" comes from the
    // first, and the second, which starts with a tab, gives an empty designation that still
    // counts; the two blank lines at the end do not. The unnamed stream is closed at the end of
    // its statement, so the file is complete before it is read. The 100 sizes of the previous call
    // are replaced, not extended.
    ASSERT_TRUE(DésignationsSérie(suite.dossier, "Courte", d));
    EXPECT_EQ(d, (std::vector<std::string>{"DN 10", ""}));

    // A file cut short in its header has no size the calculation could use, and says so.
    std::ofstream(suite.dossier / "Tubes" / "Coupée.txt", std::ios::binary) << "\"0.02\"\r\n\"0.045\"\r\n";
    // Two of the four header lines. The call fails with its own message, different from that of a
    // missing file, and empties the two designations left in d.
    const Résultat r = DésignationsSérie(suite.dossier, "Coupée", d);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Fichier incomplet : " + (suite.dossier / "Tubes" / "Coupée.txt").string());
    EXPECT_TRUE(d.empty());
}

TEST_F(Panneau, RadiateurPuisTuyauÀLaSouris)
{
    PosePièce(*vc, Ici, Pièce::RadiateurGauche);
    RemplitCalculée(*vc, Ici);
    Écrit(*vc, Ici, DiamètreImposé(2), "01");
    PosePièce(*vc, Là, Pièce::TubesHorizontaux);
    // The cursor is put on neither of the two cells, so the checks on AncienneColonneCurseur and
    // AncienneLigneCurseur show that the refresh copies the cursor's position and not that of the
    // cell it was asked to show.
    vc->ColonneCurseur = 4;
    vc->LigneCurseur = 3;

    p.EcrisLesEnregistrements(Ici);
    EXPECT_TRUE(p.état.ÉquilibrageVisible);
    EXPECT_EQ(p.état.Combo2[0].TexteSélectionné(), "Thermoval-TH1");
    EXPECT_EQ(p.état.Combo2[1].TexteSélectionné(), "Retour-R2");
    EXPECT_TRUE(p.état.Combo2[0].actif);
    EXPECT_EQ(p.état.Combo2[1].couleur, vc->CouleurActive);
    EXPECT_TRUE(p.état.Command3Actif);
    EXPECT_TRUE(p.état.Command4Actif);
    EXPECT_FALSE(Case(1).cochée) << "le radiateur n'a pas de tube 1";
    EXPECT_TRUE(Case(2).cochée) << "champ 41 à \"01\"";
    EXPECT_EQ(vc->AncienneColonneCurseur, 4);
    EXPECT_EQ(vc->AncienneLigneCurseur, 3);
    // The flag has to be down again after the refresh: while it is up, ticking a box writes
    // nothing to the record.
    EXPECT_FALSE(vc->ChargementEnCours);

    // Moving from a radiator to a pipe must undo what the first refresh switched on: the balancing
    // display, the valve list with its colour, the Command3 button and the tick of tube 2.
    p.EcrisLesEnregistrements(Là);
    EXPECT_FALSE(p.état.ÉquilibrageVisible);
    EXPECT_FALSE(p.état.Combo2[0].actif);
    EXPECT_EQ(p.état.Combo2[0].couleur, Inactive);
    EXPECT_FALSE(p.état.Command3Actif);
    EXPECT_TRUE(p.état.Command4Actif) << "le bouton des canalisations suit Combo1(0)";
    EXPECT_FALSE(Case(2).cochée);

    // PoseDessin changes the drawing alone and leaves the cell's record as it is. With the origin
    // there Combo1(0) is inactive, and Command4 goes with it.
    vc->Dessin.PoseDessin(Là.colonne, Là.ligne, Pièce::DeuxTubesVerticauxOrigine);
    p.EcrisLesEnregistrements(Là);
    EXPECT_FALSE(p.état.Command4Actif);
}

TEST_F(Panneau, LeRafraîchissementRapideCocheLesCasesDepuisLEnregistrement)
{
    PosePièce(*vc, Ici, Pièce::DeuxTubesVerticauxCroix);
    PosePièce(*vc, Là, Pièce::DeuxTubesVerticauxCroix);
    // Both "01" and "1" count as ticked. The other cell is shown first with no box ticked, so the
    // ticks can only come from this record.
    Écrit(*vc, Là, DiamètreImposé(2), "01");
    Écrit(*vc, Là, DiamètreImposé(4), "1");
    p.EcrisLesEnregistrements(Ici);
    p.EcritCellule(Là);
    EXPECT_FALSE(Case(1).cochée);
    EXPECT_TRUE(Case(2).cochée);
    EXPECT_FALSE(Case(3).cochée);
    EXPECT_TRUE(Case(4).cochée);
}

// --- The preview and the fields of each piece ---

TEST_F(Panneau, DessinPicture2ActiveLesChampsDeLaPièceEtRemetLesTaillesInutilisées)
{
    PosePièce(*vc, Ici, Pièce::DeuxTubesHorizontauxPiquagesBas);
    for (int k = 1; k <= 4; ++k) {
        Écrit(*vc, Ici, LigneTube(k), "02");
        Écrit(*vc, Ici, DiamètreImposé(k), "01");
    }
    // The quick refresh fills the lists from the record, rank "02" giving item 2 for the four
    // tubes. DessinPicture2 then enables what the piece uses and resets what it doesn't, so it has
    // to come second.
    p.EcritCellule(Ici);
    ASSERT_EQ(Taille(1).sélection, 2);
    p.DessinPicture2();
    EXPECT_EQ(Taille(1).sélection, 0) << "le tube 1 que le té n'a pas";
    EXPECT_FALSE(Case(1).actif);
    EXPECT_FALSE(Case(1).cochée);
    EXPECT_EQ(Case(1).couleur, Inactive);
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(Taille(k).sélection, 2);
        EXPECT_TRUE(Case(k).actif);
        EXPECT_TRUE(Case(k).cochée) << "l'état coché d'un tube utilisé reste";
        EXPECT_EQ(Case(k).couleur, vc->CouleurActive);
    }
    EXPECT_EQ(p.état.Aperçu, Pièce::DeuxTubesHorizontauxPiquagesBas);
    EXPECT_EQ(p.état.FondAperçu, Inactive);
    // The panel may differ from the record: tube 1 shows no tick and no size, yet its stored "01"
    // and "02" remain.
    EXPECT_EQ(Lit(*vc, Ici, DiamètreImposé(1)), "01") << "décocher à l'affichage n'écrit rien";
    EXPECT_EQ(Lit(*vc, Ici, LigneTube(1)), "02");

    // A copy of the whole state, to check that a second call on the same cell alters neither the
    // tick nor the preview.
    const ÉtatPanneau une = p.état;
    p.DessinPicture2();
    EXPECT_EQ(p.état.Check1[0].cochée, une.Check1[0].cochée);
    EXPECT_EQ(p.état.Aperçu, une.Aperçu);

    // A straight pipe leaves the size lists of tubes 2 to 4 as they are, only disabled.
    vc->Dessin.PoseDessin(Ici.colonne, Ici.ligne, Pièce::TubesVerticaux);
    // The record still holds rank "02" for the four tubes, so the lists show item 2 again. An
    // unused tube loses its tick in any case, but its size list returns to item 0 only for the
    // pieces and tubes marked in TailleRemiseÀZéro.
    p.EcritCellule(Ici);
    p.DessinPicture2();
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(Taille(k).sélection, 2);
        EXPECT_FALSE(Taille(k).actif);
        EXPECT_FALSE(Case(k).cochée);
    }
}

TEST_F(Panneau, LesChampsEtLeursCouleursPourChaquePièce)
{
    for (const ChampsAttendusPièce& attendu : ChampsAttendus()) {
        if (attendu.pièce != Pièce::Aucune) {
            PosePièce(*vc, Ici, attendu.pièce);
        } else {
            // The empty cell has neither piece nor record, and an earlier turn of the loop may
            // have left both here, so each is removed.
            vc->Dessin.PoseDessin(Ici.colonne, Ici.ligne, Pièce::Aucune);
            vc->DonnéesCellule.EffaceEnregistrement(Ici.colonne, Ici.ligne);
        }
        p.EcrisLesEnregistrements(Ici);
        const std::string nom(NomPièce(attendu.pièce));
        const std::set<int> text1 = Text1Attendus(attendu), combo1 = Combo1Attendus(attendu);
        for (int i = 0; i < NombreText1; ++i) {
            const ÉtatTexte& t = p.état.Text1[static_cast<std::size_t>(i)];
            EXPECT_EQ(t.actif, text1.count(i) == 1) << nom << " Text1(" << i << ")";
            // The expected colour follows the state just read, so this line checks that colour and
            // activity agree; the line above checks the activity itself.
            EXPECT_EQ(t.couleur, t.actif ? vc->CouleurActive : Inactive) << nom << " Text1(" << i << ")";
        }
        for (int i = 0; i < NombreCombo1; ++i) {
            EXPECT_EQ(Liste(i).actif, combo1.count(i) == 1) << nom << " Combo1(" << i << ")";
        }
        for (int k = 1; k <= 4; ++k) {
            // A box is active exactly when the size list of the same tube is.
            EXPECT_EQ(Case(k).actif, combo1.count(ComboTaille(k)) == 1) << nom << " Check1(" << k - 1 << ")";
        }
        EXPECT_EQ(p.état.Combo2[0].actif, attendu.radiateur) << nom;
        // A piece that the table marks as not used leaves the preview empty.
        EXPECT_EQ(p.état.Aperçu, attendu.utilisée ? attendu.pièce : Pièce::Aucune) << nom;
    }
}

TEST_F(Panneau, ColoriseAppliqueLaCouleurInactiveEtEnDéduitLeCurseur)
{
    PosePièce(*vc, Ici, Pièce::TubesHorizontaux);
    p.EcrisLesEnregistrements(Ici);
    // Changed after the refresh, so the new colour can reach the panel only through Colorise.
    vc->CouleurInactive = 255;
    p.Colorise();
    EXPECT_EQ(vc->CouleurCurseur, 255u);
    EXPECT_EQ(vc->CouleurActive, CouleurSystèmeFenêtre);
    // The heat loss is inactive for a pipe and the room name active, so the pair covers both
    // colours.
    EXPECT_EQ(p.état.Text1[DéperditionsLocal].couleur, 255u);
    EXPECT_EQ(p.état.Text1[NomLocal].couleur, CouleurSystèmeFenêtre);
    EXPECT_EQ(p.état.FondAperçu, 255u);
    // With 255 the cursor simply took the inactive colour. For this system colour it gets a fixed
    // value of its own, while the inactive fields still take the system colour.
    vc->CouleurInactive = CouleurSystèmeInfoFond;
    p.Colorise();
    EXPECT_EQ(vc->CouleurCurseur, 10800316u);
    EXPECT_EQ(Taille(2).couleur, CouleurSystèmeInfoFond);
}

// Filling the panel, whatever the cell and the way, never writes a record: before, moving with
// the keyboard could wipe the results and toggle the imposed sizes of the cells it crossed.
TEST_F(Panneau, LeRafraîchissementNÉcritJamaisDansLesEnregistrements)
{
    PoseChaquePièceCalculée(*vc);
    // Whole grids are copied, so a write to any cell would be caught, not just one to the cell
    // being shown.
    const GrilleDonnéesCellule avant = vc->DonnéesCellule;
    const GrilleDessin dessinAvant = vc->Dessin;
    for (int c = 0; c <= 31; ++c) {
        p.EcritCellule({c, 3});
        p.DessinPicture2();
        p.EcrisLesEnregistrements({c, 3});
        p.Colorise();
        // Repeated after the full refresh, so that the quick one is also run on a panel that has
        // just been filled and coloured.
        p.EcritCellule({c, 3});
    }
    EXPECT_TRUE(vc->DonnéesCellule == avant);
    EXPECT_TRUE(vc->Dessin == dessinAvant);
}

// --- Edits ---

TEST_F(Panneau, CocherÉcritLÉtatNouveauDeLaCaseEtLaDésignation)
{
    PosePièce(*vc, Ici, Pièce::DeuxTubesVerticauxCroix);
    p.EcrisLesEnregistrements(Ici);
    ASSERT_EQ(Taille(2).sélection, 0);
    // Lowered first, so that finding it raised afterwards is due to the click.
    vc->ErreurCalcul = false;

    // The second argument is the state the box ends in, not a request to toggle it; this is why a
    // repeated tick below leaves the field at "01".
    SuiteÉdition s = p.Check1_Click(1, true);
    EXPECT_EQ(Lit(*vc, Ici, DiamètreImposé(2)), "01");
    EXPECT_EQ(Lit(*vc, Ici, DésignationTube(2)), "") << "le premier élément, vide après un rafraîchissement";
    EXPECT_TRUE(s.enregistrementModifié);
    EXPECT_TRUE(vc->ErreurCalcul);
    EXPECT_FALSE(s.effacementDébit);

    // Selecting in the state runs no handler, so the record learns of item 3 only at the next
    // tick, which then stores both "DN 20" and rank "03".
    p.état.Combo1[static_cast<std::size_t>(ComboTaille(2))].Sélectionne(3);
    p.Check1_Click(1, true);
    EXPECT_EQ(Lit(*vc, Ici, DiamètreImposé(2)), "01") << "cocher une case cochée la laisse cochée";
    EXPECT_EQ(Lit(*vc, Ici, DésignationTube(2)), "DN 20");
    EXPECT_EQ(Lit(*vc, Ici, LigneTube(2)), "03") << "la ligne de la taille imposée suit sa désignation";

    s = p.Check1_Click(1, false);
    EXPECT_EQ(Lit(*vc, Ici, DiamètreImposé(2)), "00");
    // Unticking stores one blank as designation, whereas ticking on the empty first item stored an
    // empty text.
    EXPECT_EQ(Lit(*vc, Ici, DésignationTube(2)), " ");
    // The same values are written again, so no change is reported.
    s = p.Check1_Click(1, false);
    EXPECT_FALSE(s.enregistrementModifié);
    EXPECT_EQ(Lit(*vc, Ici, DiamètreImposé(2)), "00");
}

TEST_F(Panneau, CocherSurUneCelluleSansEnregistrementLuiDonneLEnregistrementVierge)
{
    // Places the piece without giving the cell a record, which PosePièce would have done.
    vc->Dessin.PoseDessin(Ici.colonne, Ici.ligne, Pièce::DeuxTubesVerticauxCroix);
    p.EcrisLesEnregistrements(Ici);
    p.état.Combo1[static_cast<std::size_t>(ComboTaille(3))].Sélectionne(2);
    // Even unticking creates the record, and it is exactly the blank one. Ticking afterwards fills
    // in the tube's fields.
    p.Check1_Click(2, false);
    EXPECT_EQ(vc->DonnéesCellule.Texte(Ici.colonne, Ici.ligne), EnregistrementVierge);
    p.Check1_Click(2, true);
    EXPECT_EQ(Lit(*vc, Ici, DiamètreImposé(3)), "01");
    EXPECT_EQ(Lit(*vc, Ici, DésignationTube(3)), "DN 15");

    // While code fills the panel the boxes write nothing.
    vc->ChargementEnCours = true;
    EXPECT_FALSE(p.Check1_Click(2, false).enregistrementModifié);
    EXPECT_EQ(Lit(*vc, Ici, DiamètreImposé(3)), "01");
}

TEST_F(Panneau, UnEmplacementNÉcritQueSonChamp)
{
    PosePièce(*vc, Ici, Pièce::TubesVerticaux);
    RemplitCalculée(*vc, Ici);
    p.EcrisLesEnregistrements(Ici);
    const EnregistrementCellule avant = Copie(Ici);
    // Raised so that the fall caused by the choice can be seen; it is raised again below for the
    // cell without a record.
    vc->CalculPossible = true;
    const SuiteÉdition s = p.Combo1_Click(ComboEmplacement, 1);
    EXPECT_EQ(Lit(*vc, Ici, EmplacementTube), "01");
    SeulsChangent(avant, Ici, {EmplacementTube});
    EXPECT_TRUE(s.enregistrementModifié);
    EXPECT_TRUE(s.masqueFeuilleRadiateurs);
    EXPECT_TRUE(s.effacementDébit);
    EXPECT_FALSE(vc->CalculPossible);
    EXPECT_TRUE(vc->ErreurCalcul);

    // Without a record nothing is written, but the results are cleared all the same.
    p.EcrisLesEnregistrements(Là);
    vc->CalculPossible = true;
    const SuiteÉdition sansEnregistrement = p.Combo1_Click(ComboEmplacement, 2);
    EXPECT_FALSE(vc->DonnéesCellule.PossèdeEnregistrement(Là.colonne, Là.ligne));
    EXPECT_FALSE(sansEnregistrement.enregistrementModifié);
    EXPECT_TRUE(sansEnregistrement.effacementDébit);
    EXPECT_FALSE(vc->CalculPossible);
}

TEST_F(Panneau, ChangerDeMatièreGardeLesDiamètresImposés)
{
    PosePièce(*vc, Ici, Pièce::TubesHorizontaux);
    Écrit(*vc, Ici, DiamètreImposé(1), "01");
    // Rank 5 of the first series is "DN 32". Rank and designation are stored separately, which
    // matters once the series changes.
    Écrit(*vc, Ici, LigneTube(1), "05");
    Écrit(*vc, Ici, DésignationTube(1), "DN 32");
    p.EcrisLesEnregistrements(Ici);
    ASSERT_EQ(Taille(1).TexteSélectionné(), "DN 32");
    const EnregistrementCellule avant = Copie(Ici);

    // Only the series number is stored. The size lists are loaded again with "?" in front and
    // selected, while the record keeps rank "05", the tick and even the old "DN 32".
    const SuiteÉdition s = p.Combo1_Click(ComboSérie, 2);
    EXPECT_EQ(Lit(*vc, Ici, CatégorieTube), "02");
    SeulsChangent(avant, Ici, {CatégorieTube});
    EXPECT_FALSE(s.message.has_value());
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Taille(k).éléments, AvecPremier("?", TaillesCuivre));
        EXPECT_EQ(Taille(k).TexteSélectionné(), "?");
    }
    EXPECT_FALSE(vc->ChargementEnCours);

    // The refresh reads the kept rank in the new series, so the same "05" now shows the fifth
    // copper size.
    p.EcrisLesEnregistrements(Ici);
    EXPECT_EQ(Taille(1).TexteSélectionné(), "22x1") << "le rang 5 de la nouvelle série";
}

TEST_F(Panneau, LAcierGalvaniséEstRemplacéParLaMatièreDeDépart)
{
    PosePièce(*vc, Ici, Pièce::TubesHorizontaux);
    Écrit(*vc, Ici, CatégorieTube, "02");
    p.EcrisLesEnregistrements(Ici);
    // Choosing item 0 ends on item 1: the list, the stored "01" and the loaded sizes all have to
    // agree on the replacement.
    p.Combo1_Click(ComboSérie, 0);
    EXPECT_EQ(Liste(ComboSérie).sélection, 1);
    EXPECT_EQ(Lit(*vc, Ici, CatégorieTube), "01");
    EXPECT_EQ(Taille(1).éléments, AvecPremier("?", TaillesAcierNoir));
}

TEST_F(Panneau, UneMatièreSansFichierLeDit)
{
    std::filesystem::remove(suite.dossier / "Tubes" / "Cuivre.txt");
    PosePièce(*vc, Ici, Pièce::TubesHorizontaux);
    p.EcrisLesEnregistrements(Ici);
    // The choice is stored even though its sizes can't be loaded. The failure is reported in the
    // message, and the size lists keep just their "?".
    const SuiteÉdition s = p.Combo1_Click(ComboSérie, 2);
    ASSERT_TRUE(s.message.has_value());
    EXPECT_EQ(*s.message, "Fichier introuvable : " + (suite.dossier / "Tubes" / "Cuivre.txt").string());
    EXPECT_EQ(Taille(1).éléments, std::vector<std::string>{"?"});
    EXPECT_EQ(Lit(*vc, Ici, CatégorieTube), "02");
}

TEST_F(Panneau, UnDiamètreChoisiÉcritSonRangEtSaDésignation)
{
    PosePièce(*vc, Ici, Pièce::DeuxTubesVerticauxPiquagesGauche);
    p.EcrisLesEnregistrements(Ici);
    p.Combo1_Click(ComboTaille(3), 4);
    EXPECT_EQ(Lit(*vc, Ici, LigneTube(3)), "04");
    EXPECT_EQ(Lit(*vc, Ici, DésignationTube(3)), "DN 25");
    // Item 0 is stored as rank "00" with a blank designation, not with the text of the item
    // itself.
    p.Combo1_Click(ComboTaille(3), 0);
    EXPECT_EQ(Lit(*vc, Ici, LigneTube(3)), "00");
    EXPECT_EQ(Lit(*vc, Ici, DésignationTube(3)), " ");
}

TEST_F(Panneau, UnRobinetChoisiÉcritSonRangEtDevientLInfoBulle)
{
    PosePièce(*vc, Ici, Pièce::RadiateurHaut);
    p.EcrisLesEnregistrements(Ici);
    // Lowered first, so that the choice is seen to raise it.
    vc->RésultatsEffacés = false;
    const SuiteÉdition s = p.Combo2_Click(0, 2);
    // A choice made in the list is stored on two digits; leaving the heat loss field writes the
    // same rank without the zero.
    EXPECT_EQ(Lit(*vc, Ici, RobinetChoisi), "02");
    EXPECT_EQ(p.état.InfoBulleCombo2[0], "Thermoval-TH1");
    EXPECT_TRUE(vc->RésultatsEffacés);
    EXPECT_TRUE(s.effacementDébit);
    EXPECT_TRUE(s.masqueFeuilleRadiateurs);
    p.Combo2_Click(1, 0);
    EXPECT_EQ(Lit(*vc, Ici, RaccordChoisi), "00");
}

TEST_F(Panneau, UneSynthèseOuverteLaisseLesListesHorsDeLEnregistrement)
{
    PosePièce(*vc, Ici, Pièce::RadiateurHaut);
    p.EcrisLesEnregistrements(Ici);
    const EnregistrementCellule avant = Copie(Ici);
    // Each overview is opened alone, so either one is enough to hold back the writes. The flag is
    // lowered at the end of each turn, which the checks after the loop rely on.
    for (bool* garde : {&p.RécapTuyauxOuvert, &p.RécapRobinetsOuvert}) {
        *garde = true;
        EXPECT_FALSE(p.Combo1_Click(ComboEmplacement, 2).effacementDébit);
        EXPECT_FALSE(p.Combo2_Click(0, 2).effacementDébit);
        // The list moves although nothing is stored, so panel and record differ until the next
        // refresh.
        EXPECT_EQ(Liste(ComboEmplacement).sélection, 2) << "la liste montre le choix";
        EXPECT_FALSE(p.Text1_Click(DzétaTube(3)));
        *garde = false;
    }
    SeulsChangent(avant, Ici, {});
    // With both overviews closed, a click is answered for a singular loss field and not for a
    // length.
    EXPECT_TRUE(p.Text1_Click(DzétaTube(3)));
    EXPECT_FALSE(p.Text1_Click(LongueurTube(3)));
}

TEST_F(Panneau, LesCaractèresRéservésSontRefusésDansChaqueChamp)
{
    PosePièce(*vc, Ici, Pièce::RadiateurBas);
    RemplitCalculée(*vc, Ici);
    p.EcrisLesEnregistrements(Ici);
    const GrilleDonnéesCellule avant = vc->DonnéesCellule;
    p.RécapRobinetsOuvert = true;  // the refusal does not depend on the overviews
    // Beside the record's own marks: what the project file (Windows-1252) cannot hold, which
    // would come back as "?", and "$$$", which the file reads back as a double quote.
    for (const char* texte : {"Séjour §2", "£", "Chambre \"bleue\"", "§£\"", "R = 12 Ω", "Étage → 2", "ŝ", "x\xC2y",
                              "Prix $$$", "$$$$"}) {
        // The rule is tried on text and number fields alike. Among the refused texts, "x\xC2y"
        // holds a lead byte without its continuation, so it is not valid UTF-8.
        for (const int i : {NomLocal, TempératureLocal, LongueurTube(1), DzétaTube(1)}) {
            const SuiteÉdition s = p.Text1_Change(i, texte);
            ASSERT_TRUE(s.message.has_value()) << texte << " " << i;
            EXPECT_EQ(*s.message, "Les caractères §, £ et \" ne sont pas autorisés dans cette saisie.");
            // The whole entry is dropped rather than the refused characters alone, and the stored
            // values stay.
            EXPECT_EQ(Texte(i), "") << "le champ est vidé";
            EXPECT_FALSE(s.enregistrementModifié);
        }
    }
    EXPECT_TRUE(vc->DonnéesCellule == avant);
    // The superscript, the long dash, the ligatures and the euro sign all exist in Windows-1252,
    // and "$$ $" has no three dollar signs in a row.
    for (const char* accepté : {"Séjour 2 – 25 m²", "Œil-de-bœuf €", "Prix $$ $"}) {
        EXPECT_FALSE(p.Text1_Change(NomLocal, accepté).message.has_value()) << accepté;
    }
}

TEST_F(Panneau, TaperUneSaisieEffaceLesRésultatsDeToutLeDessin)
{
    // The third cell gets a filled record but no piece, to show that the clearing goes by the
    // pieces drawn.
    const CelluleDessin autre{40, 22}, sansPièce{41, 22};
    PosePièce(*vc, Ici, Pièce::RadiateurBas);
    PosePièce(*vc, autre, Pièce::DeuxTubesVerticauxCroix);
    RemplitCalculée(*vc, Ici);
    RemplitCalculée(*vc, autre);
    RemplitCalculée(*vc, sansPièce);
    // Makes tube 2 sized automatically, next to the imposed tube 1 of the same record.
    Écrit(*vc, autre, DiamètreImposé(2), "00");
    const EnregistrementCellule avant = Copie(autre);
    const EnregistrementCellule avantSansPièce = Copie(sansPièce);
    p.EcrisLesEnregistrements(Ici);

    const SuiteÉdition s = p.Text1_Change(LongueurTube(1), "4.8");
    // The change reported is the clearing of results across the drawing; the typed length itself
    // is not stored yet.
    EXPECT_TRUE(s.enregistrementModifié);
    EXPECT_TRUE(s.masqueFeuilleRadiateurs);
    EXPECT_TRUE(s.affichageVertical);
    EXPECT_FALSE(s.effacementDébit);
    EXPECT_TRUE(vc->ErreurCalcul);
    EXPECT_EQ(Lit(*vc, Ici, LongueurTube(1)), "4.5") << "la saisie n'est écrite qu'en quittant le champ";

    std::set<int> effacés;
    for (int n = 14; n <= 32; ++n) effacés.insert(n);
    for (int n = 48; n <= 51; ++n) effacés.insert(n);
    for (int n = 55; n <= 75; ++n) effacés.insert(n);
    for (int n = 78; n <= 80; ++n) effacés.insert(n);
    for (const int n : effacés) {
        EXPECT_EQ(Lit(*vc, autre, n), " ") << "champ " << n;
    }
    // Tube 2, sized automatically, loses its size; tube 1, imposed, keeps it.
    EXPECT_EQ(Lit(*vc, autre, LigneTube(2)), "00");
    EXPECT_EQ(Lit(*vc, autre, DésignationTube(2)), " ");
    // The ranks of tubes 3 and 4 are allowed to change as well. Their designations are not in the
    // set, so they must stay as they were.
    effacés.insert({LigneTube(2), LigneTube(3), LigneTube(4), DésignationTube(2)});
    SeulsChangent(avant, autre, effacés);
    EXPECT_EQ(Lit(*vc, autre, LigneTube(1)), "05");
    // The radiator's flow is outside the cleared ranges and keeps its value.
    EXPECT_EQ(Lit(*vc, autre, DébitRadiateur), "64.5");
    EXPECT_EQ(Copie(sansPièce), avantSansPièce) << "une cellule sans pièce n'est pas parcourue";

    // Once cleared, a further key changes nothing more.
    EXPECT_FALSE(p.Text1_Change(LongueurTube(1), "4.85").enregistrementModifié);
}

TEST_F(Panneau, LeNomDuLocalNEffaceRienEtPerdSesBlancsDeTêteÀLaSaisieSuivante)
{
    PosePièce(*vc, Ici, Pièce::RadiateurBas);
    RemplitCalculée(*vc, Ici);
    p.EcrisLesEnregistrements(Ici);
    // The name has no part in the calculation, so unlike the length it leaves the results and the
    // flow in place.
    const SuiteÉdition s = p.Text1_Change(NomLocal, "  Bureau");
    EXPECT_FALSE(s.enregistrementModifié);
    EXPECT_FALSE(s.masqueFeuilleRadiateurs);
    EXPECT_EQ(Lit(*vc, Ici, DébitTube(1)), "128.3");
    // Leading blanks stay while the name is being typed; typing in another field is what removes
    // them.
    EXPECT_EQ(Texte(NomLocal), "  Bureau");
    p.Text1_Change(TempératureLocal, "19");
    EXPECT_EQ(Texte(NomLocal), "Bureau");
}

TEST_F(Panneau, QuitterUnChampÉcritLeTexteTelQuelPuisRafraîchit)
{
    PosePièce(*vc, Ici, Pièce::RadiateurBas);
    p.EcrisLesEnregistrements(Ici);
    vc->CalculPossible = true;

    p.Text1_Change(LongueurTube(1), "4,5");
    // Receives no text: it stores what Text1_Change left in the state, so the two calls go in this
    // order. The comma is kept as typed, with no conversion to a point.
    SuiteÉdition s = p.Text1_LostFocus(LongueurTube(1));
    EXPECT_EQ(Lit(*vc, Ici, LongueurTube(1)), "4,5");
    EXPECT_TRUE(s.enregistrementModifié);
    EXPECT_TRUE(s.affichageVertical);
    EXPECT_TRUE(s.écritCellule);
    EXPECT_FALSE(vc->CalculPossible);
    // The full refresh at the start had hidden these losses, as tube 1 had no length. Seeing them
    // shows that leaving the field refreshed the panel.
    EXPECT_EQ(Texte(DzétaTube(1)), "0;0;0;0") << "le panneau est montré à nouveau, par le rafraîchissement rapide";

    p.Text1_Change(NomLocal, "");
    p.Text1_LostFocus(NomLocal);
    EXPECT_EQ(Lit(*vc, Ici, NomLocal), "") << "un champ vidé est stocké vide, pas comme un blanc";

    // The heat loss filled in, the valve and fitting go in as plain numbers.
    p.état.Combo2[0].Sélectionne(2);
    p.Text1_Change(DéperditionsLocal, "1 250");
    p.Text1_LostFocus(DéperditionsLocal);
    EXPECT_EQ(Lit(*vc, Ici, DéperditionsLocal), "1 250");
    EXPECT_EQ(Lit(*vc, Ici, RobinetChoisi), "2");
    EXPECT_EQ(Lit(*vc, Ici, RaccordChoisi), "0");

    // A list without any catalogue names none: the field keeps its value.
    p.DéfinitRobinets({});
    Écrit(*vc, Ici, RobinetChoisi, "01");
    p.Text1_Change(TempératureLocal, "21");
    p.Text1_LostFocus(TempératureLocal);
    EXPECT_EQ(Lit(*vc, Ici, RobinetChoisi), "01");
}
