/*
 * Drives the pipe, catalogue and tariff editors without a real window and checks what reaches the
 * grid, the box, the dialogs and the modified flag. Éditeurs owns the grid, the false window and
 * the false ports; the editor it builds works on that same grid, so a test acts through the editor
 * and reads the result back from the grid. Clic, Touche and Tape replay the grid and box events in
 * sequence, because one gesture is spread over several handlers. The table-driven tests build a
 * new editor for each case, so no text, added column or flag carries over to the next.
 */
#include "catalogues/BibliothequeCatalogues.h"
#include "catalogues/BibliothequeTubes.h"
#include "catalogues/EditeurTarif.h"
#include "shared/VariablesCommunes.h"

#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The window as the editing sees it: what it was asked to do.
struct FausseFenêtre : FenetreGrille {
    int placements = 0;
    // Holds the last offset only; placements tells whether the box was placed at all, since 0 here
    // could also be a real offset.
    int dernierDécalage = 0;
    int carets = 0;
    int sélections = 0;
    int focusGrille = 0;
    int aides = 0;
    int tarifs = 0;
    // Lets a test answer the tariff request from inside OuvreTarif, before the editor's call
    // returns. Left unset, the request is only counted.
    std::function<void()> surTarif;

    void PlaceBoîte(int décalageHaut) override
    {
        ++placements;
        dernierDécalage = décalageHaut;
    }
    void ActualiseBoîte() override {}
    void CaretÀLaFin() override { ++carets; }
    void SélectionneTout() override { ++sélections; }
    void FocusGrille() override { ++focusGrille; }
    void OuvreTarif() override
    {
        // Counted before the callback runs, so the callback already sees the current opening in
        // the total.
        ++tarifs;
        if (surTarif) surTarif();
    }
    void AideEnBasDePage() override { ++aides; }
};

// One editor window of each kind on a suite folder of its own.
struct Éditeurs {
    // The editor returned by Tubes or Catalogues works on these members, so the Éditeurs must
    // outlive it. The tests declare it first, and the editor is then destroyed before it.
    DossierTemporaire suite;
    PortsFactices faux;
    FausseFenêtre fenêtre;
    Grille grille;

    std::unique_ptr<BibliothèqueTubes> Tubes()
    {
        // Size before loading. Form_Load brings the rows from 12 to 13 and keeps the 100 columns,
        // as LaGrilleDesTubes checks.
        grille.SetRows(12);
        grille.SetCols(100);
        auto t = std::make_unique<BibliothèqueTubes>(grille, fenêtre, faux.ports(), suite.Chemin());
        t->Form_Load();
        return t;
    }
    std::unique_ptr<BibliothèqueCatalogues> Catalogues()
    {
        // Size before loading. Form_Load turns this 10 by 100 grid into the valve layout of 50
        // rows by 10 columns.
        grille.SetRows(10);
        grille.SetCols(100);
        auto c = std::make_unique<BibliothèqueCatalogues>(grille, fenêtre, faux.ports(), suite.Chemin());
        c->Form_Load();
        return c;
    }
};

// A click on a cell: the grid's events in their order.
void Clic(ÉditionGrille& é, int ligne, int colonne)
{
    Grille& g = é.grille();
    // A click on the cell already selected raises neither a leave nor a change, only the click
    // itself.
    if (ligne != g.Row() || colonne != g.Col()) {
        // Must come before the selection moves: the box text is written on leaving, while Row and
        // Col still name the old cell.
        é.FlexGrid1_LeaveCell();
        g.SetRow(ligne);
        g.SetCol(colonne);
        é.FlexGrid1_RowColChange();
    }
    é.FlexGrid1_Click();
}

// A key pressed and released in the box; a printable key types its character (the caret at the
// end of the text, as after typing).
void Touche(ÉditionGrille& é, int touche, int caret = -1)
{
    // KeyPress is sent for Enter and Escape only, as arrow keys produce no character. The caret is
    // worked out after KeyPress, so it matches the box text as that handler left it. A test passes
    // its own caret where the position decides the outcome, as with Left.
    é.Text1_KeyDown(touche, 0);
    if (touche == ToucheEntrée || touche == ToucheÉchap) é.Text1_KeyPress(static_cast<char32_t>(touche));
    é.Text1_KeyUp(touche, 0, caret < 0 ? static_cast<int>(é.TexteBoîte().size()) : caret);
}

void Tape(ÉditionGrille& é, const std::string& texte)
{
    // Goes byte by byte, so the text must be plain ASCII; an accented letter would arrive as two
    // separate keys.
    for (const char c : texte) {
        é.Text1_KeyDown(c, 0);
        // KeyPress returns true when it refuses the character, which is then not added. TexteTapé
        // takes the whole new text of the box, hence the old text plus one character.
        if (!é.Text1_KeyPress(static_cast<unsigned char>(c))) é.TexteTapé(é.TexteBoîte() + c);
        é.Text1_KeyUp(c, 0, static_cast<int>(é.TexteBoîte().size()));
    }
}

// Row first, then column, both from 0: "5,3" is row 5, column 3.
std::string Position(const Grille& g) { return std::to_string(g.Row()) + "," + std::to_string(g.Col()); }

}  // namespace

// ------------------------------------------------------------------------------------------------
// Layouts

TEST(DispositionsÉditeurs, LeCatalogueSOuvreSurLesRobinets)
{
    Éditeurs e;
    auto c = e.Catalogues();
    EXPECT_EQ(e.grille.Rows(), 50);
    EXPECT_EQ(e.grille.Cols(), 10);
    EXPECT_EQ(c->TypeBibliothèque, TypeCatalogue::Robinets);
    EXPECT_EQ(Position(e.grille), "0,1");
    EXPECT_EQ(e.fenêtre.placements, 0);  // the box waits for the first click
    for (int r = 0; r < 50; ++r) {
        for (int col = 0; col < 10; ++col) {
            // Column 0 holds the labels and is marked all the way down. Rows 0 to 9 are marked
            // from column 2 on, so column 1 stays open there: (9,1) is free, (9,2) is marked and
            // (10,2) is free again.
            const bool marquée = col == 0 || (col >= 2 && r <= 9);
            EXPECT_EQ(c->Édition.EstMarquée(r, col), marquée) << r << "," << col;
            // The colour must follow the mark cell by cell, since it is how the user sees which
            // cells are closed.
            EXPECT_EQ(e.grille.Style(r, col).fond, marquée ? c->Édition.CouleurMarque : CouleurSystèmeFenêtre);
        }
    }
    EXPECT_EQ(e.grille.TextMatrix(3, 0), "θ mini de service (°C) : ");
    EXPECT_EQ(e.grille.TextMatrix(21, 0), "KV Réglage 1 : ");
    EXPECT_EQ(e.grille.TextMatrix(22, 0), "");
    EXPECT_EQ(e.grille.RowHeight(7), 315);
    EXPECT_EQ(e.grille.ColWidth(0), 2400);
    EXPECT_EQ(e.grille.ColWidth(5), 1500);
    EXPECT_EQ(e.grille.Style(12, 3).alignement, AlignementDroiteHaut);
    EXPECT_EQ(e.grille.FixedCols(), 1);
    EXPECT_EQ(e.grille.FixedRows(), 0);
    EXPECT_EQ(e.grille.TopRow(), 0);
    // The caption is set on opening; LesNouveauxCatalogues checks that a later change of layout
    // keeps it.
    EXPECT_EQ(c->Caption, "Fichiers de radiateurs à eau chaude.");
}

TEST(DispositionsÉditeurs, LaCouleurDesCellulesFermées)
{
    // Without a colour file: the info background.
    Éditeurs e;
    // The suite folder is still empty here, so the fallback colour applies.
    auto c = e.Catalogues();
    EXPECT_EQ(c->Édition.CouleurMarque, CouleurSystèmeInfoFond);
    // With one: its colour, also into the program's state.
    Éditeurs f;
    // Written before Form_Load, which reads it. The line ending after the number must not upset
    // the reading.
    f.suite.Fichier("Couleur.txt", "12632256\r\n");
    VariablesCommunes v;
    f.grille.SetRows(10);
    f.grille.SetCols(100);
    // Built by hand and not through Tubes(), because Form_Load has to receive the shared state
    // here.
    BibliothèqueTubes t(f.grille, f.fenêtre, f.faux.ports(), f.suite.Chemin());
    t.Form_Load(&v);
    // Only the closed-cell colour comes from the file; the active one stays the system window
    // colour.
    EXPECT_EQ(v.CouleurInactive, 12632256u);
    EXPECT_EQ(v.CouleurActive, CouleurSystèmeFenêtre);
    EXPECT_EQ(f.grille.Style(3, 5).fond, 12632256u);
}

TEST(DispositionsÉditeurs, LesNouveauxCatalogues)
{
    Éditeurs e;
    auto c = e.Catalogues();
    // Unlike opening, which gives 10 columns, this command gives 100, while the marks still stop
    // at column 9.
    c->Mnu_NouveauRob_Click();
    EXPECT_EQ(e.grille.Cols(), 100);
    EXPECT_FALSE(c->Édition.EstMarquée(0, 50));  // past the tenth, header cells stay editable

    // Called on the window that already holds the 100-column valve grid, so the change of type has
    // to replace the rows, labels and marks of the previous layout.
    c->Mnu_NouveauRad_Click();
    EXPECT_EQ(e.grille.Rows(), 24);
    EXPECT_EQ(c->TypeBibliothèque, TypeCatalogue::Radiateurs);
    EXPECT_EQ(c->HauteurFenêtre, 8125);
    EXPECT_EQ(e.grille.TextMatrix(17, 0), "Surface (m²) : ");
    EXPECT_EQ(e.grille.Style(8, 4).alignement, AlignementDroiteCentre);
    // The radiator header ends at row 5, where the valve header goes on to row 9.
    EXPECT_TRUE(c->Édition.EstMarquée(5, 2));
    EXPECT_FALSE(c->Édition.EstMarquée(6, 2));

    Éditeurs f;
    auto d = f.Catalogues();
    // From a fresh window the grid keeps the 10 columns it had on opening.
    d->Mnu_NouveauRad_Click();  // right after opening the window
    EXPECT_EQ(f.grille.Rows(), 24);
    EXPECT_EQ(f.grille.Cols(), 10);

    d->Mnu_NouvRacSortie_Click();
    EXPECT_EQ(d->TypeBibliothèque, TypeCatalogue::Réglages);
    EXPECT_EQ(f.grille.Rows(), 50);
    EXPECT_EQ(f.grille.Cols(), 100);
    // In this layout the closed header covers rows 0 to 3 only.
    EXPECT_TRUE(d->Édition.EstMarquée(3, 5));
    EXPECT_FALSE(d->Édition.EstMarquée(4, 5));
    EXPECT_EQ(f.grille.TextMatrix(13, 0), "Réglage 4.00 : ");
    // "Nouveau" leaves the caption alone.
    EXPECT_EQ(d->Caption, "Fichiers de radiateurs à eau chaude.");
}

TEST(DispositionsÉditeurs, CopierCollerLaCelluleÀGaucheEtLePressePapiers)
{
    Éditeurs e;
    auto c = e.Catalogues();
    // The selection is still (0,1) after loading, so the text comes from (0,0), the label to its
    // left.
    c->Mnu_CopierColler_Click();
    EXPECT_EQ(c->Édition.TexteBoîte(), "Marque : ");
    // Makes the box differ from both the label and the clipboard, so the copy can only have come
    // from the box.
    c->Édition.DéfinitTexteBoîte("Brivalis");
    e.faux.pressePapiers.texte = "ancien";
    c->Mnu_Copier_Click();
    EXPECT_EQ(e.faux.pressePapiers.texte, "Brivalis");
    // A picture only: nothing changes.
    e.faux.pressePapiers.texte.reset();
    // With the text reset and an image present, Coller finds no text to take and must leave the
    // box as it was.
    e.faux.pressePapiers.image = ImagePixels{1, 1, {0}};
    c->Mnu_Coller_Click();
    EXPECT_EQ(c->Édition.TexteBoîte(), "Brivalis");
    // Pasted quotes and the record's separators go.
    e.faux.pressePapiers.texte = "15\"x21 §£";
    c->Mnu_Coller_Click();
    // The quote, § and £ are dropped one by one and the space is kept, so the result ends with a
    // blank.
    EXPECT_EQ(c->Édition.TexteBoîte(), "15x21 ");
    // Copying and pasting change only the box. The flag waits until the text goes into a cell, as
    // CeQuiMarqueLeFichierModifié shows.
    EXPECT_FALSE(c->Édition.FichierModifié);
}

TEST(DispositionsÉditeurs, LaGrilleDesTubes)
{
    Éditeurs e;
    auto t = e.Tubes();
    EXPECT_EQ(e.grille.Rows(), 13);
    EXPECT_EQ(e.grille.Cols(), 100);
    // One row height more than the 13 rows need: 14 * 315 = 4410, and the window adds 900 to reach
    // 5310.
    EXPECT_EQ(t->HauteurGrille(), 14 * 315);
    EXPECT_EQ(t->HauteurFenêtre(), 14 * 315 + 900);
    EXPECT_EQ(e.grille.TextMatrix(0, 0), "Matière : ");
    EXPECT_EQ(e.grille.TextMatrix(12, 0), "Surface extérieure (m²) : ");
    EXPECT_FALSE(t->Édition.EstMarquée(0, 1));
    // The pipe header covers rows 0 to 4 from column 2 on. ASSERT stops at the first wrong cell
    // instead of printing up to 490 failures.
    for (int r = 0; r <= 4; ++r)
        for (int c = 2; c < 100; ++c) ASSERT_TRUE(t->Édition.EstMarquée(r, c)) << r << "," << c;
    for (int r = 0; r < 13; ++r) EXPECT_TRUE(t->Édition.EstMarquée(r, 0));
    EXPECT_FALSE(t->Édition.EstMarquée(5, 2));
    EXPECT_EQ(e.fenêtre.placements, 1);  // over row 0, column 1
    EXPECT_EQ(e.fenêtre.dernierDécalage, 30);
    EXPECT_EQ(e.grille.Style(3, 1).alignement, AlignementDroiteCentre);
}

// ------------------------------------------------------------------------------------------------
// Keys and grid events

TEST(ÉditionGrille, LesTouchesDesFenêtresDeCatalogue)
{
    struct Cas {
        const char* nom;
        bool tubes;  // else the valve grid
        // Works on a loaded editor; the loop below gives each case its own.
        std::function<void(ÉditionGrille&)> gestes;
        std::string position;
        // May be empty, for a case where the final position says enough; the loop tests it before
        // calling.
        std::function<void(const Grille&, const ÉditionGrille&)> vérifie;
    };
    const Cas cas[] = {
        {"Haut vers un en-tête", true,
         [](ÉditionGrille& é) {
             // The cell above, (4,3), is a marked header. Up therefore writes the text into (5,3)
             // but keeps the selection and the box there.
             Clic(é, 5, 3);
             Tape(é, "22x1");
             Touche(é, ToucheHaut);
         },
         "5,3",
         [](const Grille& g, const ÉditionGrille& é) {
             EXPECT_EQ(g.TextMatrix(5, 3), "22x1");
             EXPECT_EQ(é.TexteBoîte(), "22x1");
         }},
        {"Droite d'un en-tête de la colonne 1", true,
         [](ÉditionGrille& é) {
             // The neighbour (2,2) is marked, so Right has nowhere to go and the selection stays.
             Clic(é, 2, 1);
             Touche(é, ToucheDroite);
         },
         "2,1", {}},
        {"Droite sur la dernière colonne", true,
         [](ÉditionGrille& é) {
             // Column 99 is the last of 100. Right adds column 100 and enters it.
             Clic(é, 7, 99);
             Touche(é, ToucheDroite);
         },
         "7,100",
         [](const Grille& g, const ÉditionGrille& é) {
             EXPECT_EQ(g.Cols(), 101);
             // The added column must get the header marks of its neighbours, on rows 0 to 4 and no
             // further.
             for (int r = 0; r <= 4; ++r) EXPECT_TRUE(é.EstMarquée(r, 100));
             EXPECT_FALSE(é.EstMarquée(5, 100));
         }},
        {"Gauche dans le texte", true,
         [](ÉditionGrille& é) {
             // The caret ends at 2, inside "abc", so Left has only moved within the text and the
             // cell is kept.
             Clic(é, 6, 3);
             Tape(é, "abc");
             Touche(é, ToucheGauche, 2);
         },
         "6,3", {}},
        {"Gauche jusqu'au début", true,
         [](ÉditionGrille& é) {
             // With the caret at 0, Left leaves the cell: "a" is written to (6,3) and the
             // selection goes to (6,2).
             Clic(é, 6, 3);
             Tape(é, "a");
             Touche(é, ToucheGauche, 0);
         },
         "6,2", [](const Grille& g, const ÉditionGrille&) { EXPECT_EQ(g.TextMatrix(6, 3), "a"); }},
        {"Gauche sur la colonne 1", true,
         [](ÉditionGrille& é) {
             // Column 0 holds the labels, so Left stops at column 1 even with the caret at the
             // start.
             Clic(é, 6, 1);
             Touche(é, ToucheGauche, 0);
         },
         "6,1", {}},
        {"Ctrl en colonne 1", true, [](ÉditionGrille& é) { Clic(é, 7, 1); é.Text1_KeyDown(ToucheCtrl, MajCtrl); },
         "7,1", [](const Grille&, const ÉditionGrille& é) { EXPECT_EQ(é.TexteBoîte(), "Diamètre extérieur (mm) : "); }},
        {"Entrée sur la dernière ligne", true,
         [](ÉditionGrille& é) {
             // Row 12 is the last of the 13. Enter still writes the value but does not move.
             Clic(é, 12, 4);
             Tape(é, "0.08");
             Touche(é, ToucheEntrée);
         },
         "12,4", [](const Grille& g, const ÉditionGrille&) { EXPECT_EQ(g.TextMatrix(12, 4), "0.08"); }},
        {"Bas", true,
         [](ÉditionGrille& é) {
             // Down from (0,1) reaches (1,1): column 1 is not marked, so its header rows can be
             // walked through.
             Clic(é, 0, 1);
             Tape(é, "Cuivre");
             Touche(é, ToucheBas);
         },
         "1,1", [](const Grille& g, const ÉditionGrille&) { EXPECT_EQ(g.TextMatrix(0, 1), "Cuivre"); }},
        {"Un clic sur un en-tête mène à la ligne 6", true, [](ÉditionGrille& é) { Clic(é, 2, 5); }, "6,5", {}},
        {"Un clic sur la colonne 0 mène à la colonne 1", true, [](ÉditionGrille& é) { Clic(é, 8, 0); }, "8,1", {}},
        {"Après Échap, seule la cellule de la boîte reçoit son texte", true,
         [](ÉditionGrille& é) {
             // Escape hides the box, which keeps its text and still belongs to (6,2).
             Clic(é, 6, 2);
             Tape(é, "3/8");
             Touche(é, ToucheÉchap);
             // The grid's own arrows: Down, then Down again.
             for (int k = 0; k < 2; ++k) {
                 // Sent by hand because the arrows now go to the grid and not to the hidden box.
                 // The first leave writes "3/8" into (6,2); the second, from (7,2), must write
                 // nothing, or the text would be copied down the column.
                 é.FlexGrid1_LeaveCell();
                 é.grille().SetRow(é.grille().Row() + 1);
                 é.FlexGrid1_RowColChange();
             }
         },
         "8,2",
         [](const Grille& g, const ÉditionGrille& é) {
             EXPECT_EQ(g.TextMatrix(6, 2), "3/8");
             EXPECT_EQ(g.TextMatrix(7, 2), "");
             EXPECT_FALSE(é.BoîteVisible());
         }},
        {"Robinets : clic sur un en-tête, ligne 10", false, [](ÉditionGrille& é) { Clic(é, 4, 3); }, "10,3", {}},
        {"Robinets : Haut de la ligne 10 en colonne 2", false,
         [](ÉditionGrille& é) {
             // Row 9 is the last valve header row and is marked in column 2, so Up is refused,
             // though the same key would work in column 1.
             Clic(é, 10, 2);
             Touche(é, ToucheHaut);
         },
         "10,2", {}},
    };
    for (const Cas& c : cas) {
        Éditeurs e;
        std::unique_ptr<BibliothèqueTubes> tubes;
        std::unique_ptr<BibliothèqueCatalogues> catalogues;
        // Points into whichever window the case opens. The unique_ptr above keeps that window
        // alive until the end of the iteration.
        ÉditionGrille* é = nullptr;
        if (c.tubes) {
            tubes = e.Tubes();
            é = &tubes->Édition;
        } else {
            catalogues = e.Catalogues();
            é = &catalogues->Édition;
        }
        c.gestes(*é);
        EXPECT_EQ(Position(e.grille), c.position) << c.nom;
        if (c.vérifie) c.vérifie(e.grille, *é);
        // No case may leave an error behind, even when the move itself was refused.
        EXPECT_TRUE(e.faux.Erreurs().empty()) << c.nom;
    }
}

TEST(ÉditionGrille, InsérerEtSupprimerDesColonnes)
{
    // Pipes: an insertion adds a column only when the last one holds text.
    {
        Éditeurs e;
        auto t = e.Tubes();
        // Written straight into the grid, without the box, so that only the insertion is under
        // test.
        e.grille.SetTextMatrix(5, 2, "A");
        e.grille.SetTextMatrix(5, 3, "B");
        Clic(t->Édition, 5, 2);
        t->Édition.MnuInsérer_Click();
        EXPECT_EQ(e.grille.Cols(), 100);
        EXPECT_EQ(e.grille.TextMatrix(5, 2), "");
        EXPECT_EQ(e.grille.TextMatrix(5, 3), "A");
        EXPECT_EQ(e.grille.TextMatrix(5, 4), "B");
        // The box must follow its cell: (5,2) held "A" and is now the new empty column.
        EXPECT_EQ(t->Édition.TexteBoîte(), "");
        // Text in the last column would be pushed out by the shift, so this insertion has to add
        // column 100 to receive it.
        e.grille.SetTextMatrix(9, 99, "x");
        t->Édition.MnuInsérer_Click();
        EXPECT_EQ(e.grille.Cols(), 101);
        EXPECT_EQ(e.grille.TextMatrix(9, 100), "x");
        // Deleting: the texts come back left, the last column is emptied, the count stays, the box
        // is hidden with the new text.
        t->Édition.MnuSuprimer_Click();
        // The second deletion undoes the second insertion: "A" returns from column 4 to 2, "B"
        // from 5 to 3, and "x" goes from 100 to 98.
        t->Édition.MnuSuprimer_Click();
        EXPECT_EQ(e.grille.Cols(), 101);
        EXPECT_EQ(e.grille.TextMatrix(5, 2), "A");
        EXPECT_EQ(e.grille.TextMatrix(5, 3), "B");
        EXPECT_EQ(e.grille.TextMatrix(9, 98), "x");
        EXPECT_EQ(e.grille.TextMatrix(9, 100), "");
        EXPECT_FALSE(t->Édition.BoîteVisible());
        EXPECT_EQ(t->Édition.TexteBoîte(), "A");
        // Drawing must be on again after the shifts, or the grid would stay frozen on screen.
        EXPECT_TRUE(e.grille.Redraw());
    }
    // Catalogues: one column, two when the last holds text; the header rows of the valves move too.
    {
        Éditeurs e;
        auto c = e.Catalogues();
        Clic(c->Édition, 12, 3);
        c->Édition.MnuInsérer_Click();
        EXPECT_EQ(e.grille.Cols(), 11);
        // Column 10 is the last of the 11, so the next insertion adds two: "0.5" moves to column
        // 11 and column 12 is left empty after it.
        e.grille.SetTextMatrix(20, 10, "0.5");
        c->Édition.MnuInsérer_Click();
        EXPECT_EQ(e.grille.Cols(), 13);
        EXPECT_EQ(e.grille.TextMatrix(20, 11), "0.5");
        EXPECT_FALSE(c->Édition.EstMarquée(0, 12));  // unmarked until the Right key enters it
        Clic(c->Édition, 12, 12);
        // Deleting the last column has nothing to bring in from the right: its text goes and the
        // 13 columns remain.
        e.grille.SetTextMatrix(20, 12, "fin");
        c->Édition.MnuSuprimer_Click();
        EXPECT_EQ(e.grille.Cols(), 13);
        EXPECT_EQ(e.grille.TextMatrix(20, 12), "");
        // Here the box stays visible after a deletion, while the pipe window hides it.
        EXPECT_TRUE(c->Édition.BoîteVisible());
    }
    // Columns 0 and 1 refuse both commands.
    for (const int colonne : {0, 1}) {
        Éditeurs e;
        auto c = e.Catalogues();
        // Sets the column without any event, since the commands read the grid's current column
        // themselves.
        e.grille.SetCol(colonne);
        c->Édition.MnuInsérer_Click();
        c->Édition.MnuSuprimer_Click();
        // One message for each refused command. ASSERT, because the lines below index into the
        // list.
        ASSERT_EQ(e.faux.dialogues.messages.size(), 2u);
        EXPECT_EQ(e.faux.dialogues.messages[0].texte, "Cette colonne ne peut pas être modifiée.");
        EXPECT_EQ(e.faux.dialogues.messages[0].titre, "Calorvane");
        EXPECT_EQ(e.faux.dialogues.messages[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(e.grille.Cols(), 10);
        EXPECT_FALSE(c->Édition.FichierModifié);
    }
}

TEST(ÉditionGrille, CeQuiMarqueLeFichierModifié)
{
    struct Cas {
        const char* nom;
        std::function<void(BibliothèqueCatalogues&)> gestes;
        bool modifié;
    };
    const Cas cas[] = {
        {"un clic", [](BibliothèqueCatalogues& c) { Clic(c.Édition, 10, 1); }, false},
        {"un caractère", [](BibliothèqueCatalogues& c) { Clic(c.Édition, 10, 1); Tape(c.Édition, "1"); }, true},
        {"Échap seul", [](BibliothèqueCatalogues& c) { Clic(c.Édition, 10, 1); Touche(c.Édition, ToucheÉchap); },
         true},
        {"Ctrl puis quitter la cellule",
         [](BibliothèqueCatalogues& c) {
             // Setting the box text does not raise the flag. It rises on the click elsewhere, when
             // the text "15x21" replaces the different text of (10,2).
             Clic(c.Édition, 10, 2);
             c.Édition.DéfinitTexteBoîte("15x21");
             Clic(c.Édition, 11, 2);
         },
         true},
        {"coller sans quitter", [](BibliothèqueCatalogues& c) { Clic(c.Édition, 10, 1); c.Mnu_CopierColler_Click(); },
         false},
        {"coller puis Bas",
         [](BibliothèqueCatalogues& c) {
             // The paste alone leaves the flag down, as the case above shows. Only the release of
             // Down is sent, so it is the writing of the pasted text that counts.
             Clic(c.Édition, 10, 1);
             c.Mnu_CopierColler_Click();
             c.Édition.Text1_KeyUp(ToucheBas, 0, 0);
         },
         true},
        {"quitter sans changer", [](BibliothèqueCatalogues& c) { Clic(c.Édition, 10, 1); Clic(c.Édition, 11, 1); },
         false},
        {"insérer", [](BibliothèqueCatalogues& c) { Clic(c.Édition, 10, 3); c.Édition.MnuInsérer_Click(); }, true},
        {"supprimer", [](BibliothèqueCatalogues& c) { Clic(c.Édition, 10, 3); c.Édition.MnuSuprimer_Click(); }, true},
        {"Droite ajoutant une colonne",
         [](BibliothèqueCatalogues& c) {
             // Column 9 is the last of 10, so Right adds one. The new column changes the file even
             // though no text was typed.
             Clic(c.Édition, 10, 9);
             c.Édition.Text1_KeyUp(ToucheDroite, 0, 0);
         },
         true},
        {"retour du tarif qui change la cellule",
         [](BibliothèqueCatalogues& c) {
             // The flag depends on the comparison between the returned list and the cell: a
             // different list raises it, the same one, in the next case, does not.
             Clic(c.Édition, 15, 1);
             c.Édition.RetourTarif("1;28.50-");
         },
         true},
        {"retour du tarif identique",
         [](BibliothèqueCatalogues& c) {
             Clic(c.Édition, 15, 1);
             c.Édition.RetourTarif("");
         },
         false},
        {"une formule juste (l'Entrée qui l'évalue ne compte pas)",
         [](BibliothèqueCatalogues& c) {
             // Stops at KeyPress, which evaluates the formula, and leaves out the key release.
             // Neither TexteTapé nor the evaluation raises the flag by itself.
             Clic(c.Édition, 12, 1);
             c.Édition.TexteTapé("=2*3");
             c.Édition.Text1_KeyPress(ToucheEntrée);
         },
         false},
    };
    for (const Cas& c : cas) {
        // A window of its own for each case: once raised, the flag would hide the result of those
        // that follow.
        Éditeurs e;
        auto catalogues = e.Catalogues();
        c.gestes(*catalogues);
        EXPECT_EQ(catalogues->Édition.FichierModifié, c.modifié) << c.nom;
    }
}

TEST(ÉditionGrille, LesFormulesDuCatalogue)
{
    Éditeurs e;
    auto c = e.Catalogues();
    Clic(c->Édition, 12, 1);
    c->Édition.TexteTapé("=2*3");
    // A full Enter: the formula is evaluated, its result goes into (12,1) in place of the formula,
    // and the selection moves down to row 13.
    Touche(c->Édition, ToucheEntrée);
    EXPECT_EQ(e.grille.TextMatrix(12, 1), "6");
    EXPECT_EQ(Position(e.grille), "13,1");

    c->Édition.TexteTapé("=1/0");
    // A failed formula must cost the user nothing: the text stays in the box for correction, the
    // cell is not written and the selection does not move.
    Touche(c->Édition, ToucheEntrée);
    ASSERT_EQ(e.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(e.faux.dialogues.messages[0].texte, "Erreur : Division par zéro détectée.");
    EXPECT_EQ(e.faux.dialogues.messages[0].titre, "Erreur de calcul");
    EXPECT_EQ(e.faux.dialogues.messages[0].icône, IcôneMessage::Exclamation);
    EXPECT_EQ(c->Édition.TexteBoîte(), "=1/0");
    EXPECT_EQ(e.grille.TextMatrix(13, 1), "");
    EXPECT_EQ(Position(e.grille), "13,1");
    // The next Enter is an Enter like any other.
    c->Édition.TexteTapé("=2+");
    // Still on row 13, as the failed formula before it did not move. The message is now a syntax
    // error, not a calculation error.
    Touche(c->Édition, ToucheEntrée);
    EXPECT_EQ(e.faux.dialogues.messages.back().titre, "Erreur de syntaxe");
    c->Édition.TexteTapé("7");
    Touche(c->Édition, ToucheEntrée);
    // After two failures a plain value is written as usual, so the failures have left Enter
    // working.
    EXPECT_EQ(e.grille.TextMatrix(13, 1), "7");

    // In the pipe window a text beginning "=" stays as typed.
    Éditeurs f;
    // Formulas belong to the catalogue editor; the pipe editor shares the editing class but must
    // not evaluate.
    auto t = f.Tubes();
    Clic(t->Édition, 6, 1);
    t->Édition.TexteTapé("=2*3");
    Touche(t->Édition, ToucheEntrée);
    EXPECT_EQ(f.grille.TextMatrix(6, 1), "=2*3");
}

TEST(ÉditionGrille, LesCaractèresRefusés)
{
    Éditeurs e;
    auto t = e.Tubes();
    Clic(t->Édition, 6, 1);
    // True means the character is refused and the box must not receive it, which is the answer
    // Tape relies on.
    EXPECT_TRUE(t->Édition.Text1_KeyPress(U'"'));
    EXPECT_TRUE(t->Édition.Text1_KeyPress(U'§'));
    EXPECT_FALSE(t->Édition.Text1_KeyPress(U'a'));
    // One message for each of the two refused characters and none for 'a'.
    ASSERT_EQ(e.faux.dialogues.messages.size(), 2u);
    EXPECT_EQ(e.faux.dialogues.messages[0].texte, "Les caractères §, £ et \" ne sont pas autorisés dans cette saisie.");
    EXPECT_EQ(e.faux.dialogues.messages[0].titre, " Calorvane.");
    EXPECT_EQ(e.faux.dialogues.messages[0].icône, IcôneMessage::Exclamation);
    // The same rule for a whole text, where the tab and the line break go too and the letters
    // close up to "abcd".
    EXPECT_EQ(t->Édition.SansCaractèresRefusés("a\tb\r\nc\"d£"), "abcd");
}

TEST(ÉditionGrille, LeTarifSOuvreSurLesLignesDePrix)
{
    Éditeurs e;
    auto c = e.Catalogues();
    c->Mnu_NouveauRad_Click();
    // Rows 12, 13 and 14 of the column give the maximum, the minimum and the step of the tariff.
    e.grille.SetTextMatrix(12, 1, "30");
    e.grille.SetTextMatrix(13, 1, "3");
    e.grille.SetTextMatrix(14, 1, "1");
    std::vector<SourceTarif> sources;
    // Plays the tariff window: it reads the source, then returns a list while the editor is still
    // inside its call to OuvreTarif. The captures are by reference, so sources and c must live as
    // long as the clicks below.
    e.fenêtre.surTarif = [&] {
        sources.push_back(c->SourceTarifCourante());
        c->Édition.RetourTarif("1;20.5-");
    };
    Clic(c->Édition, 14, 1);
    // Row 14 holds the step and is not a price row, so it opens nothing.
    EXPECT_EQ(e.fenêtre.tarifs, 0);
    // Reached by a key: opens as a click does, and the box shows the rebuilt list.
    Touche(c->Édition, ToucheBas);
    EXPECT_EQ(e.fenêtre.tarifs, 1);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].ligne, 15);
    EXPECT_EQ(sources[0].maxi, "30");
    EXPECT_EQ(sources[0].mini, "3");
    EXPECT_EQ(sources[0].pas, "1");
    EXPECT_EQ(c->Édition.TexteBoîte(), "1;20.5-");
    // The list goes into the cell at once, without waiting for the user to leave it.
    EXPECT_EQ(e.grille.TextMatrix(15, 1), "1;20.5-");
    // Row 20 opens the tariff as row 15 does, while row 19, clicked next, does not.
    Clic(c->Édition, 20, 1);
    EXPECT_EQ(e.fenêtre.tarifs, 2);
    Clic(c->Édition, 19, 1);
    EXPECT_EQ(e.fenêtre.tarifs, 2);
    // Not in the valve layout.
    c->Mnu_NouveauRob_Click();
    // The same cell opened the tariff in the radiator layout, so the layout decides and not the
    // row alone.
    Clic(c->Édition, 15, 1);
    EXPECT_EQ(e.fenêtre.tarifs, 2);
}

TEST(ÉditionGrille, LaFenêtreDuTarif)
{
    PortsFactices faux;
    FausseFenêtre fenêtre;
    Grille grille;
    // The source gives row, cell text, maximum, minimum and step, in that order: at most 30
    // elements, from 3, by 1.
    ÉditeurTarif tarif(grille, fenêtre, faux.dialogues, {15, "", "30", "3", "1"});
    tarif.Form_Load();
    ASSERT_TRUE(tarif.Construite());
    // 30 / 1 counts plus 10 make 40 rows, title row included.
    EXPECT_EQ(grille.Rows(), 40);
    EXPECT_EQ(Position(grille), "1,1");
    EXPECT_EQ(fenêtre.dernierDécalage, 5);
    EXPECT_GE(fenêtre.sélections, 1);
    EXPECT_GE(fenêtre.aides, 1);
    ÉditionGrille& é = tarif.Édition;
    // Enter goes through the calculator; the decimal comma becomes a point in the list.
    é.TexteTapé("25.5");
    Touche(é, ToucheEntrée);
    // The cell keeps the comma given by the calculator; only the list built at the close turns it
    // into a point.
    EXPECT_EQ(grille.TextMatrix(1, 1), "25,5");
    EXPECT_EQ(Position(grille), "2,1");
    // Left is not handled, Right writes and stays.
    é.TexteTapé("2*15");
    Touche(é, ToucheGauche, 0);
    EXPECT_EQ(Position(grille), "2,1");
    Touche(é, ToucheDroite);
    // "2*15" is stored unevaluated, because Right does not go through the calculator as Enter
    // does.
    EXPECT_EQ(grille.TextMatrix(2, 1), "2*15");
    EXPECT_EQ(Position(grille), "2,1");
    // Up into the title row: back to row 1.
    Clic(é, 1, 1);
    Touche(é, ToucheHaut);
    EXPECT_EQ(Position(grille), "1,1");
    // Enter and Down stop on the row before the last.
    Clic(é, 37, 1);
    Touche(é, ToucheBas);
    // With 40 rows the last is 39, so the lowest one reached with Down is 38.
    EXPECT_EQ(Position(grille), "38,1");
    Touche(é, ToucheBas);
    EXPECT_EQ(Position(grille), "38,1");
    // A click on a count goes to column 1; a double click places the box on the count.
    Clic(é, 5, 0);
    EXPECT_EQ(Position(grille), "5,1");
    // The double click is the only way to a count, since a single click is sent on to column 1.
    é.FlexGrid1_DblClick(5, 0);
    EXPECT_EQ(Position(grille), "5,0");
    é.TexteTapé("7");
    é.FlexGrid1_LeaveCell();
    // The count of row 5 changes from 6 to 7. It has no price, so it does not appear in the list
    // returned below.
    EXPECT_EQ(grille.TextMatrix(5, 0), "7");
    // A price typed without Enter is not lost at the close.
    Clic(é, 3, 1);
    // Only in the box at this point. The close has to write it into row 3, whose count is 4,
    // before it reads the grid, or the last pair would be missing.
    é.TexteTapé("40.25");
    // Right writes the text as typed, without the calculator.
    EXPECT_EQ(tarif.Form_QueryUnload(), "1;25.5-3;2*15-4;40.25-");
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST(ÉditionGrille, UnTarifSansLimitesRendSaListe)
{
    PortsFactices faux;
    FausseFenêtre fenêtre;
    Grille grille;
    ÉditeurTarif tarif(grille, fenêtre, faux.dialogues, {16, "1;35.00-", "0", "3", "1"});
    tarif.Form_Load();
    // A maximum of 0 allows no grid. The close must then return the stored list as it came,
    // because reading a grid that was not built would lose the prices.
    EXPECT_FALSE(tarif.Construite());
    EXPECT_EQ(fenêtre.placements, 0);
    EXPECT_EQ(tarif.Aide(), "Renseigner le nombre maxi d'éléments et le pas de fabrication.");
    EXPECT_EQ(tarif.Form_QueryUnload(), "1;35.00-");
}
