/*
 * Drives the sheet's event handlers the way the grid and the edit box would: a test builds a
 * sheet, fills columns, sets the grid's current cell and calls a handler. A click resolves to a
 * cell of its own table and may open the box; the box's text goes back to the grid when it is
 * left, and Enter also sizes the column. Right clicks erase a choice, ask for the catalogue or
 * size again, and the tab click fills the summary. State passes between calls through the grid's
 * Row and Col, the box and its remembered position, so the order of calls matters.
 */
#include "radiators/EditionFeuille.h"

#include "radiators/AideFeuille.h"
#include "radiators/BancRadiateurs.h"

#include <gtest/gtest.h>

namespace {

// A built sheet as the building leaves it for choosing: the Radiateur, Type and Modèle cells of
// each radiator column editable and in the editable colour.
struct Edition : ::testing::Test {
    BancRadiateurs banc;

    void Feuille(int radiateurs)
    {
        banc.Feuille(radiateurs);
        for (int k = 0; k < radiateurs; ++k) Modifiable(k, true);
    }
    // The mark and the colour are two separate things: the mark decides where a click may land,
    // the colour is only what the user sees. Both are set together here so that a test can later
    // make them disagree.
    void Modifiable(int k, bool modifiable)
    {
        const PlaceRadiateur p = PlaceDuRadiateur(k);
        for (const int d : {DécalageRadiateur, DécalageType, DécalageModèle}) {
            banc.fenêtre.MarqueModifiable(p.ligneBase + d, p.colonne, modifiable);
            Peint(p.ligneBase + d, p.colonne, modifiable ? banc.v().CouleurActive : banc.v().CouleurInactive);
        }
    }
    // SetCellBackColor paints the current cell, so painting moves the grid's Row and Col. A test
    // that depends on the current cell has to set it after any painting.
    void Peint(int ligne, int colonne, Couleur c)
    {
        banc.f().SetRow(ligne);
        banc.f().SetCol(colonne);
        banc.f().SetCellBackColor(c);
    }
    Couleur Fond(int ligne, int colonne) { return banc.f().Style(ligne, colonne).fond; }
    // The handler takes the clicked cell from the grid's Row and Col, which therefore have to be
    // set before the call.
    void Clic(int ligne, int colonne)
    {
        banc.f().SetRow(ligne);
        banc.f().SetCol(colonne);
        FlexGrid_Click(banc.r);
    }
    // Reads the record at (12, 34), the drawing cell behind a column filled by banc.Colonne unless
    // the test passes another position.
    std::string Champ(int champ) { return LitChamp(banc.v().DonnéesCellule, 12, 34, champ); }
    BoîteÉditionFeuille& Boîte() { return banc.fenêtre.Text1; }
};

}  // namespace

// Ten tables (50 radiators, rows 0 to 201, the spare rows 200 and 201). Table 2 has only its first
// two columns editable, table 9 none.
TEST_F(Edition, LaCibleDUnClicResteDansSonTableau)
{
    // Radiator k stands in table k / 5, counted from 0, at column 3 + k % 5. Radiator 12 is thus
    // in table 2, column 5, which leaves columns 3 and 4 of that table editable.
    Feuille(50);
    for (const int k : {12, 13, 14}) Modifiable(k, false);
    for (int k = 45; k < 50; ++k) Modifiable(k, false);
    ASSERT_EQ(banc.f().Rows(), 202);
    // An empty attendue means that the click lands on no table at all.
    struct Cas {
        int ligne, colonne;
        std::optional<CibleClic> attendue;
    };
    // Table t starts at row 1 + 20 × t, with Radiateur 5 rows further and Modèle 7: for table 2
    // that is 41, 46 and 48. Clicks on Modèle or To open the box on the Modèle row; other rows of
    // the table, and the separator just above it, lead to Radiateur. A column that is not editable
    // gives way to the nearest editable one on its left, or to column 3 if there is none.
    const Cas cas[] = {
        {6, 5, CibleClic{6, 5, false}},     // the Radiateur row itself
        {8, 6, CibleClic{8, 6, true}},      // Modèle: the edit box
        {9, 6, CibleClic{8, 6, true}},      // To: the box on the Modèle row
        {0, 4, CibleClic{6, 4, false}},     // the hidden first row
        {1, 1, CibleClic{6, 3, false}},     // titles column: column 3
        {7, 2, CibleClic{6, 3, false}},     // units column
        {7, 0, CibleClic{6, 3, false}},
        {40, 5, CibleClic{46, 4, false}},   // separator of table 2, never table 1's rows
        {41, 7, CibleClic{46, 4, false}},   // Local of table 2, left to the nearest editable cell
        {48, 5, CibleClic{48, 4, true}},
        {49, 7, CibleClic{48, 4, true}},
        {59, 3, CibleClic{46, 3, false}},   // KV, last row of table 2
        {60, 6, CibleClic{66, 6, false}},   // separator of table 3
        {67, 8, CibleClic{66, 7, false}},   // the empty column 8: the last radiator
        {169, 6, CibleClic{168, 6, true}},  // table 8, past the eighth
        {180, 7, CibleClic{186, 3, false}}, // table 9, nothing editable: column 3
        {189, 5, CibleClic{188, 3, true}},
        {199, 4, CibleClic{186, 3, false}},
        {200, 4, std::nullopt},             // the two spare rows
        {201, 3, std::nullopt},
        {202, 3, std::nullopt},             // outside the grid
        {-1, 3, std::nullopt},
        {8, 9, std::nullopt},
    };
    for (const Cas& c : cas) {
        const std::optional<CibleClic> cible = CibleDuClic(banc.f(), banc.fenêtre, c.ligne, c.colonne);
        // Has to stop the test on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(cible.has_value(), c.attendue.has_value()) << c.ligne << ", " << c.colonne;
        if (!cible) continue;
        EXPECT_EQ(cible->ligne, c.attendue->ligne) << c.ligne << ", " << c.colonne;
        EXPECT_EQ(cible->colonne, c.attendue->colonne) << c.ligne << ", " << c.colonne;
        EXPECT_EQ(cible->boîteÉdition, c.attendue->boîteÉdition) << c.ligne << ", " << c.colonne;
    }

    // The flag decides, not the colour: an editable-looking cell the building did not mark.
    Peint(46, 5, banc.v().CouleurActive);
    EXPECT_EQ(CibleDuClic(banc.f(), banc.fenêtre, 41, 5)->colonne, 4);

    // A sheet without radiators has no table to land on.
    BancRadiateurs vide;
    vide.Feuille(0);
    EXPECT_FALSE(CibleDuClic(vide.f(), vide.fenêtre, 0, 3));
}

// Follows one editing session across several clicks: each step starts from the cell and the box
// left by the one before, so the steps cannot be reordered.
TEST_F(Edition, LeClicOuvreLaBoîteSurLeModèleEtDéplaceSaCouleur)
{
    Feuille(2);
    // Counts are padded to the same width. With one leading blank dropped, "23 - 600" and " 7 -
    // 900" both have the count in their first two characters, hence a selection of 2 in each case.
    banc.Colonne(0, "1500", " 23 - 600");
    banc.Colonne(1, "1500", "  7 - 900");
    const Couleur active = banc.v().CouleurActive;

    Clic(9, 4);  // the To row of the second radiator
    EXPECT_TRUE(Boîte().Visible);
    EXPECT_EQ(Boîte().Ligne, 8);
    EXPECT_EQ(Boîte().Colonne, 4);
    EXPECT_EQ(Boîte().Texte, " 7 - 900") << "one leading blank dropped";
    EXPECT_EQ(Boîte().DébutSélection, 0u);
    EXPECT_EQ(Boîte().LongueurSélection, 2u) << "the count selected";
    EXPECT_EQ(banc.fenêtre.LigneEdition, 8);
    EXPECT_EQ(banc.fenêtre.ColonneEdition, 4);
    EXPECT_EQ(banc.f().Row(), 8);
    EXPECT_EQ(banc.f().Col(), 4);
    EXPECT_EQ(Fond(8, 4), CouleurBoîteÉdition);
    EXPECT_EQ(Fond(6, 3), active) << "the first position gets its colour back";

    // Moving the box paints the new cell and gives the old one its colour back; without the second
    // half, several cells would look as if they were being edited.
    Clic(8, 3);
    EXPECT_EQ(Boîte().Texte, "23 - 600");
    EXPECT_EQ(Boîte().LongueurSélection, 2u);
    EXPECT_EQ(Fond(8, 3), CouleurBoîteÉdition);
    EXPECT_EQ(Fond(8, 4), active);

    // Typed, then a click on another row: written back without sizing, the box hidden, the
    // Radiateur row marked.
    Boîte().Texte = "12 - 600";
    // Row 2 is neither Modèle nor To, so the click resolves to the Radiateur row, 6, and needs no
    // box.
    Clic(2, 3);
    EXPECT_FALSE(Boîte().Visible);
    EXPECT_EQ(banc.f().TextMatrix(8, 3), "12 - 600");
    EXPECT_EQ(banc.f().TextMatrix(16, 3), "") << "no sizing";
    EXPECT_EQ(banc.f().Row(), 6);
    EXPECT_EQ(Fond(6, 3), CouleurBoîteÉdition);
    EXPECT_EQ(Fond(8, 3), active);
    EXPECT_EQ(banc.fenêtre.TextAide.substr(0, AideLigneRadiateur.size()), AideLigneRadiateur);

    // A Modèle without a count: nothing selected.
    banc.f().SetTextMatrix(8, 4, "900");
    Clic(8, 4);
    EXPECT_EQ(Boîte().Texte, "900");
    EXPECT_EQ(Boîte().LongueurSélection, 0u);
}

// The colour put back on a cell when the mark leaves it depends on whether that cell is editable,
// not on the colour it had before.
TEST_F(Edition, UneCelluleNonModifiableReprendSaCouleurInactive)
{
    Feuille(2);
    Modifiable(1, false);
    Clic(6, 4);
    EXPECT_EQ(banc.f().Col(), 3) << "column 4 is not editable";
    Clic(8, 3);
    EXPECT_EQ(Fond(6, 3), banc.v().CouleurActive);
    // The first position of a sheet reloaded without choosing is not editable.
    Modifiable(0, false);
    // Nothing is editable any more, yet column 3 is still the target, so the mark can stand on a
    // locked cell. Leaving it must not make it look editable.
    Clic(6, 3);
    Clic(8, 3);
    EXPECT_EQ(Fond(6, 3), banc.v().CouleurInactive);
}

TEST_F(Edition, UnClicDansLesLignesDeRéserveNAgitSurAucunTableau)
{
    Feuille(15);
    // 3 × 20 + 2 = 62: the last table ends at row 59, and rows 60 and 61 belong to none.
    ASSERT_EQ(banc.f().Rows(), 62);
    Clic(48, 5);
    ASSERT_TRUE(Boîte().Visible);
    Boîte().Texte = "9 - 600";
    // The first click closes the open box and writes it back. The second finds the box hidden
    // already and must still bring the grid back to row 48.
    for (const int ligne : {60, 61}) {
        Clic(ligne, 5);
        EXPECT_FALSE(Boîte().Visible);
        EXPECT_EQ(banc.f().Row(), 48) << "back on the cell of the box";
        EXPECT_EQ(banc.f().Col(), 5);
        EXPECT_EQ(Fond(48, 5), CouleurBoîteÉdition);
        EXPECT_EQ(Fond(ligne, 5), banc.f().BackColor()) << "the spare row is not painted";
    }
    EXPECT_EQ(banc.f().TextMatrix(48, 5), "9 - 600") << "the open box was written back";
    EXPECT_EQ(banc.fenêtre.LigneEdition, 48);
}

// The fixture: 1 500 W, 20 °C, 60 °C supply, 15 K drop; 23 elements of "600" give 43 °C and 76 kg/h,
// 30 give 32 °C and 45 kg/h (the count is held at 30, the model's maximum).
TEST_F(Edition, EntréeDansLaBoîteDimensionneChaqueFois)
{
    Feuille(2);
    const PlaceRadiateur p = banc.Colonne(0, "1500", "23 - 600");
    // The second column is tied to the record at (14, 34), so that Champ, which reads (12, 34),
    // sees only the results of the first.
    banc.Colonne(1, "1500", "23 - 600", "60", "Orbelle", "Essai", {14, 34});
    // A balancing value in the neighbour's column: changing one radiator must clear it there too,
    // not just in the edited column.
    banc.f().SetTextMatrix(p.ligneBase + DécalageEquilibrage, 4, "125");
    Clic(8, 3);

    Boîte().Texte = "40 - 600";
    EXPECT_EQ(Text1_Entrée(banc.r), IssueColonne::Calculée);
    EXPECT_EQ(banc.Cellule(p, DécalageModèle), "30 - 600");
    EXPECT_EQ(banc.Cellule(p, DécalageT), "32");
    EXPECT_EQ(banc.Cellule(p, DécalageDébit), "45");
    EXPECT_EQ(Champ(DébitRéelRadiateur), "45") << "a confirmed edit writes the record";
    EXPECT_EQ(Champ(TempératureRetourRadiateur), "32");
    EXPECT_EQ(banc.f().TextMatrix(p.ligneBase + DécalageEquilibrage, 4), "") << "balancing now stale";
    EXPECT_FALSE(banc.v().RecalculColonne) << "cleared once the sizing is done";
    EXPECT_TRUE(Boîte().Visible);
    EXPECT_EQ(Boîte().Texte, "30 - 600") << "the count the sizing held";
    EXPECT_EQ(Boîte().LongueurSélection, 2u);

    Boîte().Texte = "23 - 600";
    EXPECT_EQ(Text1_Entrée(banc.r), IssueColonne::Calculée);
    EXPECT_EQ(banc.Cellule(p, DécalageT), "43");
    EXPECT_EQ(Champ(DébitRéelRadiateur), "76");
    // Each completed Enter in the box adds one "Aide0", and opening the box adds none.
    EXPECT_EQ(banc.b.fenêtres.Compte("Aide0"), 2) << "two sizings";

    // Later sizings keep the record's results: Enter in the grid on the Modèle row.
    banc.f().SetTextMatrix(8, 3, "30 - 600");
    banc.f().SetRow(8);
    banc.f().SetCol(3);
    EXPECT_TRUE(FlexGrid_KeyUp(banc.r, ToucheEntrée));
    EXPECT_EQ(banc.Cellule(p, DécalageT), "32");
    EXPECT_EQ(Champ(DébitRéelRadiateur), "76");
}

// A failed sizing moves the grid's current row to the field to mend while the box still belongs to
// the Modèle cell. The next Enter has to use the box's own position.
TEST_F(Edition, EntréeAprèsUnContrôleÉchouéNÉcritQueSurLaCelluleDeLaBoîte)
{
    Feuille(1);
    const PlaceRadiateur p = banc.Colonne(0, "1500", "23 - 600");
    // Without a room temperature the column cannot be sized.
    banc.f().SetTextMatrix(p.ligneBase + DécalageTa, 3, "");
    Clic(8, 3);
    Boîte().Texte = "20 - 600";
    EXPECT_EQ(Text1_Entrée(banc.r), IssueColonne::Interrompue);
    EXPECT_EQ(banc.f().Row(), p.ligneBase + DécalagePertes) << "the sizing shows the row to mend";
    // The current row is now Pertes. Writing there would replace "1500" with "21 - 600", which the
    // two checks on the column rule out.
    Boîte().Texte = "21 - 600";
    Text1_Entrée(banc.r);
    EXPECT_EQ(banc.Cellule(p, DécalagePertes), "1500");
    EXPECT_EQ(banc.Cellule(p, DécalageModèle), "21 - 600");
}

// Losing the focus or changing cell writes the typed text to the grid without sizing or touching
// the record; scrolling hides the box and drops the text.
TEST_F(Edition, QuitterLaBoîteÉcritDéfilerNon)
{
    Feuille(1);
    const PlaceRadiateur p = banc.Colonne(0, "1500", "23 - 600");
    // Kept for comparison, since leaving the box must not change the chosen radiator in the
    // record.
    const std::string choisi = Champ(RadiateurChoisi);
    Clic(8, 3);
    Boîte().Texte = "12 - 600";
    Text1_LostFocus(banc.r);
    EXPECT_FALSE(Boîte().Visible);
    EXPECT_EQ(banc.Cellule(p, DécalageModèle), "12 - 600");
    EXPECT_EQ(banc.Cellule(p, DécalageT), "") << "no sizing";
    EXPECT_EQ(Champ(RadiateurChoisi), choisi);

    // A hidden box writes nothing back.
    Boîte().Texte = "99 - 600";
    Text1_LostFocus(banc.r);
    FlexGrid_RowColChange(banc.r);
    EXPECT_EQ(banc.Cellule(p, DécalageModèle), "12 - 600");

    Clic(8, 3);
    Boîte().Texte = "13 - 600";
    FlexGrid_RowColChange(banc.r);
    EXPECT_EQ(banc.Cellule(p, DécalageModèle), "13 - 600");

    Clic(8, 3);
    Boîte().Texte = "14 - 600";
    // "14 - 600" is lost here, and the cell keeps the "13 - 600" written by the earlier change of
    // cell.
    FlexGrid_Scroll(banc.r);
    EXPECT_FALSE(Boîte().Visible);
    EXPECT_EQ(banc.Cellule(p, DécalageModèle), "13 - 600");
}

// The return value tells whether the key was handled. Enter works on row 8 only; the rows on both
// sides of it are tried, then another key on row 8 itself.
TEST_F(Edition, EntréeDansLaGrilleSurLaLigneModèleSeulement)
{
    Feuille(1);
    const PlaceRadiateur p = banc.Colonne(0, "1500", "23 - 600");
    banc.f().SetCol(3);
    for (const int ligne : {6, 7, 9, 10}) {
        banc.f().SetRow(ligne);
        EXPECT_FALSE(FlexGrid_KeyUp(banc.r, ToucheEntrée)) << ligne;
    }
    banc.f().SetRow(8);
    EXPECT_FALSE(FlexGrid_KeyUp(banc.r, 32));
    EXPECT_EQ(banc.Cellule(p, DécalageT), "");
    EXPECT_TRUE(FlexGrid_KeyUp(banc.r, ToucheEntrée));
    EXPECT_EQ(banc.Cellule(p, DécalageT), "43");
}

TEST_F(Edition, CtrlClicDroitEffaceLeChoixDuRadiateur)
{
    Feuille(2);
    const PlaceRadiateur p = banc.Colonne(1, "1500", "23 - 600");
    // The loop at the end expects each kept cell to hold something, so this cell and the valve,
    // fitting and balancing cells are filled first. An empty one would look erased.
    banc.f().SetTextMatrix(p.ligneBase + DécalageApports, p.colonne, "0");
    // Sized first so that there are results to erase.
    CalculColonneRadiateur(banc.r, p.colonne, p.ligneBase);
    ASSERT_EQ(banc.Cellule(p, DécalageT), "43");
    for (const int d : {DécalageRobinet, DécalageTypeRobinet, DécalageRéglage, DécalageTypeRéglage, DécalageEquilibrage,
                        DécalageKV})
        banc.f().SetTextMatrix(p.ligneBase + d, p.colonne, "garde");
    EcritChamp(banc.v().DonnéesCellule, 12, 34, DébitRéelRadiateur, "76");
    // The sizing above has already logged its call, so the check at the end compares with this
    // count rather than with zero.
    const int aides = banc.b.fenêtres.Compte("Aide0");

    banc.f().SetRow(p.ligneBase + DécalageModèle);
    banc.f().SetCol(p.colonne);
    // Button 2 is the right one and shift 2 is Ctrl alone. The click comes from the Modèle row,
    // but the grid must end on the Radiateur row.
    EXPECT_EQ(FlexGrid_MouseDown(banc.r, 2, 2, false), ClicDroit::ChoixEffacé);
    EXPECT_EQ(banc.f().Row(), p.ligneBase + DécalageRadiateur);
    // Goes through all rows of the table: the radiator, its results and both diameters are
    // emptied, while the room data, valve, fitting and balancing cells stay.
    for (int d = 0; d <= DécalageKV; ++d) {
        const bool effacée = d == DécalageRadiateur || d == DécalageType || d == DécalageModèle || d == DécalageT ||
                             d == DécalageDébit || d == DécalageDiamètreRobinet || d == DécalageDiamètreRéglage;
        EXPECT_EQ(banc.Cellule(p, d).empty(), effacée) << TitreLigne(d);
    }
    EXPECT_EQ(banc.Cellule(p, DécalageTo), "60");
    EXPECT_EQ(Champ(RadiateurChoisi), " ");
    EXPECT_EQ(Champ(DébitRéelRadiateur), " ");
    EXPECT_EQ(banc.b.fenêtres.Compte("Aide0"), aides) << "no sizing";
    EXPECT_EQ(banc.f().TextMatrix(p.ligneBase + DécalageRadiateur, 1), "Radiateur ") << "titles kept";
}

TEST_F(Edition, CtrlClicDroitSansRepèreNEffaceQueLesCellules)
{
    Feuille(1);
    const PlaceRadiateur p = banc.Colonne(0, "1500", "23 - 600");
    // Without its slash the mark no longer gives the x and y of a drawing cell, so the record
    // cannot be found. The sheet cells are still cleared and the record keeps its choice.
    banc.f().SetTextMatrix(p.ligneBase + DécalageRepère, 3, "C12L34");
    EcritChamp(banc.v().DonnéesCellule, 12, 34, RadiateurChoisi, "Orbelle £ Essai £ 23 - 600");
    banc.f().SetRow(p.ligneBase + DécalageType);
    banc.f().SetCol(3);
    EXPECT_EQ(FlexGrid_MouseDown(banc.r, 2, 2, false), ClicDroit::ChoixEffacé);
    EXPECT_EQ(banc.Cellule(p, DécalageRadiateur), "");
    EXPECT_EQ(banc.Cellule(p, DécalageModèle), "");
    EXPECT_EQ(Champ(RadiateurChoisi), "Orbelle £ Essai £ 23 - 600");
}

// The result tells the caller what to do next: Catalogue asks it to open the browser, Calculé
// means that the column has already been sized.
TEST_F(Edition, ClicDroitSansCtrl)
{
    Feuille(1);
    const PlaceRadiateur p = banc.Colonne(0, "1500", "23 - 600");
    const auto clic = [&](int d, int bouton = 2, int shift = 0, bool chargement = false) {
        banc.f().SetRow(p.ligneBase + d);
        banc.f().SetCol(3);
        return FlexGrid_MouseDown(banc.r, bouton, shift, chargement);
    };
    // On the Radiateur, Type or Modèle row: the browser, on the Radiateur row.
    for (const int d : {DécalageRadiateur, DécalageType, DécalageModèle}) {
        EXPECT_EQ(clic(d), ClicDroit::Catalogue) << d;
        EXPECT_EQ(banc.f().Row(), p.ligneBase + DécalageRadiateur);
    }
    // Asking for the catalogue sizes nothing; that waits for ClicDroitAprèsCatalogue, called once
    // the browser is done.
    EXPECT_EQ(banc.Cellule(p, DécalageT), "");
    EXPECT_EQ(ClicDroitAprèsCatalogue(banc.r), IssueColonne::Calculée);
    EXPECT_EQ(banc.Cellule(p, DécalageT), "43");

    // Elsewhere the column is sized again, without the browser.
    banc.f().SetTextMatrix(p.ligneBase + DécalageModèle, 3, "30 - 600");
    EXPECT_EQ(clic(DécalagePertes), ClicDroit::Calculé);
    EXPECT_EQ(banc.Cellule(p, DécalageT), "32");
}

// Each case is refused with Aucun. The column is filled but never sized, so an erased brand or a
// computed T at the end would betray a click that had an effect.
TEST_F(Edition, ClicDroitSansEffet)
{
    Feuille(1);
    const PlaceRadiateur p = banc.Colonne(0, "1500", "23 - 600");
    const auto clic = [&](int ligne, int colonne, int bouton, int shift, bool chargement) {
        banc.f().SetRow(ligne);
        banc.f().SetCol(colonne);
        return FlexGrid_MouseDown(banc.r, bouton, shift, chargement);
    };
    const int radiateur = p.ligneBase + DécalageRadiateur;
    const int pertes = p.ligneBase + DécalagePertes;
    struct Cas {
        int ligne, colonne, bouton, shift;
        bool chargement;
    };
    for (const Cas& c : {Cas{radiateur, 3, 2, 2, true},   // a catalogue loading
                         Cas{pertes, 3, 2, 0, true},
                         Cas{radiateur, 3, 1, 2, false},  // the left button
                         Cas{1, 3, 2, 0, false},          // above row 2
                         Cas{radiateur, 1, 2, 2, false},  // titles column
                         Cas{radiateur, 2, 2, 0, false},
                         Cas{radiateur, 8, 2, 2, false},
                         Cas{radiateur, 3, 2, 3, false},  // Ctrl with Shift
                         Cas{pertes, 3, 2, 2, false}}) {  // Ctrl off the radiator's rows
        EXPECT_EQ(clic(c.ligne, c.colonne, c.bouton, c.shift, c.chargement), ClicDroit::Aucun)
            << c.ligne << ", " << c.colonne << ", " << c.bouton << ", " << c.shift;
    }
    // The same click on Pertes sizes the column when the sheet is the current grid, as the
    // previous test shows; here GrilleCourante alone is enough to refuse it.
    banc.fenêtre.GrilleCourante = 1;  // the summary was printed last
    EXPECT_EQ(clic(pertes, 3, 2, 0, false), ClicDroit::Aucun);
    EXPECT_EQ(banc.Cellule(p, DécalageRadiateur), "Orbelle");
    EXPECT_EQ(banc.Cellule(p, DécalageT), "");
    EXPECT_EQ(banc.f().TextMatrix(radiateur, 1), "Radiateur ");
    EXPECT_TRUE(banc.Messages().empty());
}

TEST_F(Edition, LOngletRécapitulationAttendPuisSeRemplit)
{
    Feuille(2);
    const PlaceRadiateur a = banc.Colonne(0, "1500", "23 - 600");
    // Tied to another record than the first, so that the two radiators stay distinct.
    const PlaceRadiateur b = banc.Colonne(1, "1200", "23 - 900", "60", "Orbelle", "Essai", {14, 34});
    CalculColonneRadiateur(banc.r, a.colonne, a.ligneBase);
    CalculColonneRadiateur(banc.r, b.colonne, b.ligneBase);
    FenêtresCalculFactices& fenêtres = banc.b.fenêtres;
    // All buttons start enabled, so that those switched off during the wait can be told from those
    // left alone.
    fenêtres.boutonsFeuille.fill(true);

    std::string aideMontrée;
    bool boutonsCoupés = false;
    // The callback runs while the summary is still awaited, the one moment when the waiting text
    // and the disabled buttons can be seen. They are copied out here and checked after the call,
    // when the help text is empty again.
    SSTab3_Click(banc.r, 1, [&] {
        aideMontrée = banc.fenêtre.TextAide;
        boutonsCoupés = !fenêtres.boutonsFeuille[1] && !fenêtres.boutonsFeuille[4] && !fenêtres.boutonsFeuille[5] &&
                        !fenêtres.boutonsFeuille[2];
    });
    EXPECT_EQ(aideMontrée, TexteAttenteRécapitulation);
    EXPECT_TRUE(boutonsCoupés);
    EXPECT_EQ(banc.fenêtre.TextAide, "");
    EXPECT_TRUE(fenêtres.boutonsFeuille[0]) << "Imprimer stays";
    EXPECT_TRUE(fenêtres.boutonsFeuille[6]) << "Vidéo d'aide stays";
    bool ligne = false;
    // Looks through every row because the test does not depend on where the summary puts a
    // radiator.
    for (int l = 0; l < banc.r.Récapitulation().Rows(); ++l) ligne |= banc.r.Récapitulation().TextMatrix(l, 1) == "Orbelle";
    EXPECT_TRUE(ligne) << "the summary lists the radiators";
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(banc.Messages().empty()) << banc.Messages().front().texte;

    // Back to the sheet: the four buttons enabled, even those the building had disabled.
    SSTab3_Click(banc.r, 0, [] { FAIL() << "nothing to show"; });
    for (const int bouton : {1, 2, 4, 5}) EXPECT_TRUE(fenêtres.boutonsFeuille[static_cast<std::size_t>(bouton)]) << bouton;
}
