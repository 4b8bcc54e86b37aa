/*
 * Exercises the keyboard and row editing of the list grids, plus the opening of a link's text. The
 * grid tests build a small grid with GrilleDeTest, whose header takes row 0 so that the first
 * given line is row 1, then set the current row or column, because the editing functions act on
 * the current cell. They then compare the row count, the cursor or the displayed lines. Tests
 * share no state, but steps within one test build on the grid left by the previous step.
 */
#include "launcher/EditionListes.h"

#include "ListesDeTest.h"
#include "launcher/GrillesListes.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

TEST(EditionListes, LesFlèchesDeLÉditeurRestentSousLEnTête)
{
    struct Cas {
        Touche touche;
        int ligne;
        int colonne;
        bool bouge;
        int ligneAprès;
        int colonneAprès;
    };
    // With four lines and four columns, rows run 1 to 4 and columns 0 to 3. Each arrow is tried
    // once with room to move and once at its edge; Haut from row 1 must stay there because row 0
    // is the header.
    const Cas cas[] = {
        {Touche::Gauche, 2, 1, true, 2, 0}, {Touche::Gauche, 2, 0, false, 2, 0},
        {Touche::Droite, 2, 2, true, 2, 3}, {Touche::Droite, 2, 3, false, 2, 3},
        {Touche::Haut, 2, 1, true, 1, 1},   {Touche::Haut, 1, 1, false, 1, 1},
        {Touche::Bas, 3, 1, true, 4, 1},    {Touche::Bas, 4, 1, false, 4, 1},
        {Touche::Autre, 2, 1, false, 2, 1},
    };
    for (const Cas& c : cas) {
        Grille g = GrilleDeTest(4, std::vector<LigneListe>(4, {"", "", "", ""}));
        g.SetRow(c.ligne);
        g.SetCol(c.colonne);
        EXPECT_EQ(DéplaceCellule(g, c.touche), c.bouge);
        EXPECT_EQ(g.Row(), c.ligneAprès);
        EXPECT_EQ(g.Col(), c.colonneAprès);
    }
}

TEST(EditionListes, LaFlècheBasSurLaDernièreLigneAjouteUneLigne)
{
    Grille g = GrilleDeTest(2, {{"a", ""}, {"b", ""}});
    g.SetRow(1);
    // Row 1 of rows 0 to 2 is not the last, so nothing is added; later, on row 2, Haut adds
    // nothing either and only Bas takes the count from 3 to 4.
    AjouteLigneSiDernière(g, Touche::Bas);
    EXPECT_EQ(g.Rows(), 3);
    g.SetRow(2);
    AjouteLigneSiDernière(g, Touche::Haut);
    EXPECT_EQ(g.Rows(), 3);
    AjouteLigneSiDernière(g, Touche::Bas);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_TRUE(LigneBlanche(g, 3));
}

TEST(EditionListes, InsérerDansUnRegistrePleinNePerdAucuneLigne)
{
    Grille g = GrilleDeTest(2, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    g.SetRow(2);
    g.SetCol(1);
    InsèreLigneRegistre(g);
    // No blank last row can absorb the insertion, so the grid grows and "2" and "3" shift down.
    // The cursor stays on the new blank row, back in column 0.
    EXPECT_EQ(LignesAffichées(g), (std::vector<LigneListe>{{"1", "a"}, {"", ""}, {"2", "b"}, {"3", "c"}}));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 0);
    // With a blank last row the grid keeps its size.
    g.SetRow(1);
    // The last row still holds "3", so this insertion grows the grid again; in h below, the blank
    // last row is given up instead.
    const int rangées = g.Rows();
    InsèreLigneRegistre(g);
    EXPECT_EQ(g.Rows(), rangées + 1);
    Grille h = GrilleDeTest(2, {{"1", "a"}, {"", ""}});
    InsèreLigneRegistre(h);
    EXPECT_EQ(LignesAffichées(h), (std::vector<LigneListe>{{"", ""}, {"1", "a"}}));
}

TEST(EditionListes, SupprimerUneLigneDuRegistre)
{
    Grille g = GrilleDeTest(2, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    g.SetRow(1);
    g.SetCol(1);
    // The result is the reference that moves up into the current row, not the deleted "1". A blank
    // row at the end keeps the row count.
    EXPECT_EQ(SupprimeLigneRegistre(g), "2");
    EXPECT_EQ(LignesAffichées(g), (std::vector<LigneListe>{{"2", "b"}, {"3", "c"}, {"", ""}}));
    EXPECT_EQ(g.Col(), 0);
    g.SetRow(3);
    // On the blank last row the result is empty and the lines stay unchanged.
    EXPECT_EQ(SupprimeLigneRegistre(g), "");
    EXPECT_EQ(LignesAffichées(g), (std::vector<LigneListe>{{"2", "b"}, {"3", "c"}, {"", ""}}));
}

TEST(EditionListes, SupprimerUnLienDepuisLaColonneNomSeulement)
{
    Grille g = GrilleDeTest(4, {{"A", "x", "n1", "l1"}, {"A", "x", "n2", "l2"}});
    g.SetRow(1);
    g.SetCol(ColonneLien);
    SupprimeLigneLiens(g);
    // Outside ColonneNom no link is removed, yet the count goes from 3 to 4.
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 2), "n1");
    g.SetCol(ColonneNom);
    SupprimeLigneLiens(g);
    EXPECT_EQ(LignesAffichées(g), (std::vector<LigneListe>{{"A", "x", "n2", "l2"}, {"", "", "", ""}, {"", "", "", ""}}));
}

TEST(EditionListes, UnLienSOuvreCommeIlEstÉcrit)
{
    FauxProgrammes p;
    OuvreLienListe("https://www.exemple.gouv.fr/textes", p);
    OuvreLienListe("HTTP://exemple.fr", p);
    OuvreLienListe(" https://exemple.fr", p);
    OuvreLienListe("mailto:bureau@exemple.fr", p);
    OuvreLienListe("javascript:alert(1)", p);
    OuvreLienListe("/home/bureau/Notes/guide.pdf", p);
    // The web prefix is matched in either case but must start the text: one leading blank sends
    // the address to the documents, and the text is passed on unaltered.
    EXPECT_EQ(p.liensOuverts, (std::vector<std::string>{"https://www.exemple.gouv.fr/textes", "HTTP://exemple.fr"}));
    EXPECT_EQ(p.documentsOuverts, (std::vector<std::string>{" https://exemple.fr", "mailto:bureau@exemple.fr",
                                                            "javascript:alert(1)", "/home/bureau/Notes/guide.pdf"}));
}
