#include "plateforme/GrilleWidget.h"

#include "ControleTextes.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFont>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// A shown grid widget of a fixed size, with the grid as the caller fills it.
class GrilleAffichée : public ::testing::Test {
protected:
    void SetUp() override
    {
        widget.resize(640, 320);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    Grille& g() { return widget.grille(); }
    QAbstractItemModel* vueModèle() { return widget.vue()->model(); }
    // What the view shows at its row i, column j.
    QVariant Montré(int i, int j, int role = Qt::DisplayRole) { return vueModèle()->index(i, j).data(role); }
    int Px(int twips) { return qRound(twips * widget.vue()->logicalDpiX() / 1440.0); }
    QPoint Centre(int ligne, int colonne)
    {
        const QRect r = widget.RectangleCellule(ligne, colonne);
        return widget.vue()->viewport()->mapFrom(&widget, r.center());
    }

    GrilleWidget widget;
};

std::string Texte(int r, int c)
{
    std::string t = "L";
    t += std::to_string(r);
    t += 'C';
    t.append(std::to_string(c));
    return t;
}

}  // namespace

TEST_F(GrilleAffichée, MontreCouleursGrasAlignementDuModèle)
{
    g().SetRows(6);
    g().SetCols(5);
    g().SetBackColor(CouleurBlanche);
    g().SetRow(2);
    g().SetCol(3);
    g().SetCellBackColor(RGB(255, 255, 192));
    g().SetCellForeColor(CouleurBleue);
    g().SetTextMatrix(2, 3, "Radiateur ");
    g().SetCellFontBold(true);
    g().SetCellFontSize(12);
    g().SetCellAlignment(AlignementDroiteCentre);
    g().SetRow(4);
    g().SetCol(1);
    g().SetCellBackColor(CouleurRouge);
    g().SetRow(5);  // the current cell's focus frame away from the cells looked at
    g().SetCol(4);
    widget.Actualiser();

    // The view's row 2, column 3 is the grid's: no hidden row or column, no scroll.
    EXPECT_EQ(Montré(2, 3).toString(), QString("Radiateur "));
    EXPECT_EQ(Montré(2, 3, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 192));
    EXPECT_EQ(Montré(2, 3, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    const QFont police = Montré(2, 3, Qt::FontRole).value<QFont>();
    EXPECT_TRUE(police.bold());
    EXPECT_DOUBLE_EQ(police.pointSizeF(), 12.0);
    EXPECT_EQ(Montré(2, 3, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(Montré(2, 2, Qt::FontRole).value<QFont>().bold());

    // And on screen: the red cell is painted red, its neighbour white.
    const QImage image = widget.grab().toImage();
    const QRect rouge = widget.RectangleCellule(4, 1);
    ASSERT_FALSE(rouge.isEmpty());
    EXPECT_EQ(image.pixelColor(rouge.topLeft() + QPoint(3, 3)), QColor(255, 0, 0));
    const QRect blanche = widget.RectangleCellule(4, 2);
    EXPECT_EQ(image.pixelColor(blanche.topLeft() + QPoint(3, 3)), QColor(255, 255, 255));
}

TEST_F(GrilleAffichée, LargeursEnTwipsEtColonnesMasquées)
{
    g().SetRows(4);
    g().SetCols(6);
    for (int c = 0; c < 6; ++c) g().SetTextMatrix(1, c, Texte(1, c));
    g().SetColWidth(0, 1700);
    g().SetColWidth(2, 0);
    g().SetRowHeight(2, 0);
    g().SetRowHeight(3, 600);
    widget.Actualiser();

    // Column 2 and row 2 are not in the view; their texts stay in the grid.
    ASSERT_EQ(vueModèle()->columnCount(), 5);
    EXPECT_EQ(Montré(1, 2).toString(), QString("L1C3"));
    EXPECT_EQ(g().TextMatrix(1, 2), "L1C2");
    EXPECT_EQ(vueModèle()->rowCount(), 3);
    EXPECT_EQ(widget.vue()->columnWidth(0), Px(1700));
    EXPECT_EQ(widget.vue()->rowHeight(2), Px(600));
    EXPECT_TRUE(widget.RectangleCellule(1, 2).isEmpty());

    // Shown again with its default width.
    g().SetColWidth(2, -1);
    widget.Actualiser();
    EXPECT_EQ(Montré(1, 2).toString(), QString("L1C2"));
    EXPECT_EQ(widget.vue()->columnWidth(2), Px(g().LargeurColonneDéfaut()));
}

TEST_F(GrilleAffichée, LignesEtColonnesFixesRestentVisibles)
{
    g().SetRows(200);
    g().SetCols(40);
    g().SetFixedRows(2);
    g().SetFixedCols(2);
    for (int r = 0; r < 200; ++r) {
        for (int c = 0; c < 40; ++c) g().SetTextMatrix(r, c, Texte(r, c));
    }
    QSignalSpy défilement(&widget, &GrilleWidget::Scroll);
    widget.Actualiser();
    ASSERT_TRUE(widget.barreVerticale()->isVisible());
    ASSERT_TRUE(widget.barreHorizontale()->isVisible());

    // The user scrolls: the grid's TopRow and LeftCol follow, the fixed parts stay.
    widget.barreVerticale()->setValue(120);
    widget.barreHorizontale()->setValue(30);
    EXPECT_EQ(g().TopRow(), 120);
    EXPECT_EQ(g().LeftCol(), 30);
    EXPECT_EQ(défilement.count(), 2);
    EXPECT_EQ(Montré(0, 0).toString(), QString("L0C0"));
    EXPECT_EQ(Montré(1, 2).toString(), QString("L1C30"));
    EXPECT_EQ(Montré(2, 1).toString(), QString("L120C1"));
    EXPECT_EQ(Montré(3, 3).toString(), QString("L121C31"));

    // Code sets the first row shown: the view follows at the next pass of the event loop.
    g().SetTopRow(7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Montré(2, 0).toString() == QString("L7C0"); }));
    EXPECT_EQ(widget.barreVerticale()->value(), 7);

    // Past the end it stops where the last row is at the bottom.
    g().SetTopRow(199);
    widget.Actualiser();
    EXPECT_LT(g().TopRow(), 199);
    EXPECT_EQ(g().TopRow(), widget.barreVerticale()->maximum());
    const int dernière = vueModèle()->rowCount() - 1;
    EXPECT_EQ(Montré(dernière, 0).toString(), QString("L199C0"));
}

TEST_F(GrilleAffichée, CellulesFusionnées)
{
    g().SetRows(5);
    g().SetCols(12);
    g().SetFixedRows(2);
    g().SetFixedCols(2);
    g().SetMergeCells(FusionLibre);
    g().SetMergeRow(0, true);
    for (int c = 2; c <= 6; ++c) g().SetTextMatrix(0, c, "Canalisation");
    for (int c = 7; c <= 8; ++c) g().SetTextMatrix(0, c, "Isolation");
    g().SetColWidth(4, 0);
    widget.Actualiser();

    // Columns 2 to 6 but the hidden 4: four view columns from view column 2.
    EXPECT_EQ(widget.vue()->columnSpan(0, 2), 4);
    EXPECT_EQ(widget.vue()->columnSpan(0, 6), 2);
    EXPECT_EQ(widget.vue()->columnSpan(1, 2), 1);

    // Scrolled, the part of a group still in view shows merged.
    g().SetLeftCol(5);
    widget.Actualiser();
    EXPECT_EQ(Montré(0, 2).toString(), QString("Canalisation"));
    EXPECT_EQ(widget.vue()->columnSpan(0, 2), 2);
}

// Columns widened to their texts: a value, a bold two-line title at its own size and a room name
// on one row of many; a merged group title does not widen its columns one by one, a wide column
// is never narrowed, a hidden one stays hidden.
TEST_F(GrilleAffichée, ColonnesÉlargiesÀLeursTextes)
{
    widget.resize(900, 320);
    g().SetRows(400);
    g().SetCols(8);
    g().SetFixedRows(2);
    g().SetFixedCols(1);
    for (int c = 0; c < 8; ++c) g().SetColWidth(c, 300);
    g().SetColWidth(5, 3000);
    g().SetColWidth(6, 0);
    g().SetRowHeight(1, 600);
    g().SetMergeCells(FusionLibre);
    g().SetMergeRow(0, true);
    for (int c = 1; c <= 4; ++c) g().SetTextMatrix(0, c, "Canalisation");
    g().SetRow(1);
    g().SetCol(3);
    g().SetCellFontBold(true);
    g().SetTextMatrix(1, 3, "θo dep\r\n(°C)");
    g().SetCellFontSize(8);
    for (int r = 2; r < g().Rows(); ++r) {
        g().SetTextMatrix(r, 1, "1.5");
        g().SetTextMatrix(r, 2, std::to_string(r));
    }
    g().SetTextMatrix(200, 1, "Intérieur");
    g().SetTextMatrix(300, 2, "Chambre parents");
    g().SetTextMatrix(5, 5, "court");
    g().SetTextMatrix(5, 6, "caché mais long");
    g().SetTextMatrix(4, 4, "1");
    widget.Actualiser();
    const int titre = g().ColWidth(4);

    widget.ÉlargitColonnesÀLeursTextes(0, g().Cols() - 1);
    EXPECT_GT(g().ColWidth(1), 300);
    EXPECT_GT(g().ColWidth(2), g().ColWidth(1)) << "« Chambre parents » est plus long que « Intérieur »";
    EXPECT_GT(g().ColWidth(3), 300);
    EXPECT_EQ(g().ColWidth(4), titre) << "le titre fusionné ne s'étale pas sur chaque colonne";
    EXPECT_EQ(g().ColWidth(5), 3000);
    EXPECT_EQ(g().ColWidth(6), 0);

    // Every widened cell shows whole, wherever the view is scrolled to.
    for (const int haut : {2, 200, 300}) {
        g().SetTopRow(haut);
        widget.Actualiser();
        EXPECT_TRUE(CellulesCoupées(*widget.vue()).isEmpty())
            << haut << " : " << CellulesCoupées(*widget.vue()).join(QLatin1Char('\n')).toStdString();
    }
    // Widened once, the columns stay as they are when asked again.
    const int largeur = g().ColWidth(2);
    widget.ÉlargitColonnesÀLeursTextes(0, g().Cols() - 1);
    EXPECT_EQ(g().ColWidth(2), largeur);
}

// The widening keeps each distinct text of a long column once per font: texts that differ only
// inside, the same text in a larger bold cell, one wide text among thousands of distinct ones or
// of repeated short ones, each still decides its column's width and shows whole.
TEST_F(GrilleAffichée, ColonnesÉlargiesAuTexteLePlusLargeParmiDesMilliers)
{
    widget.resize(900, 320);
    g().SetRows(3000);
    g().SetCols(6);
    for (int c = 0; c < 6; ++c) g().SetColWidth(c, 300);
    struct Cas {
        int colonne;
        std::string courant;  // on every row
        int ligne;            // where the wide one is
        std::string large;
    };
    const Cas cas[] = {
        {1, "Radiateur iiiiiiii du salon", 2500, "Radiateur WWWWWWWW du salon"},
        {2, "Mesure", 1700, "Mesure"},  // the same text, in a larger bold cell
        {3, "", 2999, "WWWWWWWW"},      // after thousands of distinct texts
        {4, "il", 2200, "WW"},
        {5, "abc", 2800, "abc"},
    };
    for (const Cas& k : cas)
        for (int r = 1; r < g().Rows(); ++r)
            g().SetTextMatrix(r, k.colonne, k.colonne == 3 ? std::to_string(100000 + r * 7) : k.courant);
    for (const Cas& k : cas) g().SetTextMatrix(k.ligne, k.colonne, k.large);
    for (const int colonne : {2, 5}) {
        g().SetRow(cas[colonne - 1].ligne);
        g().SetCol(colonne);
        g().SetCellFontBold(true);
        g().SetCellFontSize(16);
        g().SetRowHeight(cas[colonne - 1].ligne, 600);
    }
    widget.Actualiser();
    widget.ÉlargitColonnesÀLeursTextes(0, g().Cols() - 1);
    for (const Cas& k : cas) {
        g().SetTopRow(k.ligne);
        widget.Actualiser();
        EXPECT_TRUE(CellulesCoupées(*widget.vue()).isEmpty())
            << k.colonne << " : " << CellulesCoupées(*widget.vue()).join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(g().ColWidth(1), g().ColWidth(4));
}

TEST_F(GrilleAffichée, ÉditionAuClavierArriveDansLaGrille)
{
    g().SetRows(5);
    g().SetCols(4);
    g().SetTextMatrix(0, 2, "Débit");
    widget.SetCelluleModifiable([](int, int colonne) { return colonne == 2; });
    QSignalSpy clics(&widget, &GrilleWidget::Click);
    QSignalSpy entrées(&widget, &GrilleWidget::EnterCell);
    QSignalSpy éditions(&widget, &GrilleWidget::AfterEdit);
    widget.Actualiser();

    QTest::mouseClick(widget.vue()->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(3, 2));
    EXPECT_EQ(g().Row(), 3);
    EXPECT_EQ(g().Col(), 2);
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(entrées.count(), 1);
    EXPECT_EQ(widget.MouseRow(), 3);

    // The first key opens the editor with itself, the others go to the editor.
    QTest::keyClick(widget.vue(), '1');
    auto* éditeur = widget.vue()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(éditeur, nullptr);
    QTest::keyClicks(éditeur, "2.5");
    QTest::keyClick(éditeur, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return g().TextMatrix(3, 2) == "12.5"; }));
    ASSERT_EQ(éditions.count(), 1);
    EXPECT_EQ(éditions.at(0).at(0).toInt(), 3);
    EXPECT_EQ(éditions.at(0).at(1).toInt(), 2);

    // Elsewhere the window does not let the user type.
    QTest::keyClick(widget.vue(), Qt::Key_Right);
    EXPECT_EQ(g().Col(), 3);
    QTest::keyClicks(widget.vue(), "9");
    QTest::qWait(20);
    EXPECT_EQ(g().TextMatrix(3, 3), "");
    EXPECT_EQ(éditions.count(), 1);
}

TEST_F(GrilleAffichée, ClavierDéplaceLaCelluleEtFaitDéfiler)
{
    g().SetRows(100);
    g().SetCols(3);
    for (int r = 0; r < 100; ++r) g().SetTextMatrix(r, 1, Texte(r, 1));
    g().SetRowHeight(3, 0);
    widget.Actualiser();
    widget.vue()->setFocus();
    QSignalSpy défilement(&widget, &GrilleWidget::Scroll);

    // Down skips the hidden row 3; Up never enters the fixed row.
    QTest::keyClick(widget.vue(), Qt::Key_Down);
    QTest::keyClick(widget.vue(), Qt::Key_Down);
    EXPECT_EQ(g().Row(), 4);
    for (int k = 0; k < 10; ++k) QTest::keyClick(widget.vue(), Qt::Key_Up);
    EXPECT_EQ(g().Row(), 1);
    EXPECT_EQ(défilement.count(), 0) << "moves within the view scroll nothing";

    // Down past the bottom scrolls, telling the window each time as the scroll bars do; the
    // current cell stays whole in view.
    int défilés = 0;
    for (int k = 0; k < 40; ++k) {
        const int haut = g().TopRow();
        QTest::keyClick(widget.vue(), Qt::Key_Down);
        if (g().TopRow() != haut) ++défilés;
    }
    EXPECT_EQ(g().Row(), 42);
    EXPECT_GT(g().TopRow(), 1);
    EXPECT_GT(défilés, 0);
    EXPECT_EQ(défilement.count(), défilés);
    const QRect courante = widget.RectangleCellule(42, 1);
    ASSERT_FALSE(courante.isEmpty());
    const QWidget* cellules = widget.vue()->viewport();
    EXPECT_LE(courante.bottom(), cellules->mapTo(&widget, cellules->rect().bottomLeft()).y());

    // Shift extends the selection; the current cell stays.
    QTest::keyClick(widget.vue(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(g().Sélection(), (PlageCellules{42, 1, 43, 1}));

    // A window takes a key for itself: the grid leaves it alone.
    QObject::connect(&widget, &GrilleWidget::KeyDown, &widget, [](QKeyEvent* e) {
        if (e->key() == Qt::Key_Down) e->accept();
    });
    QTest::keyClick(widget.vue(), Qt::Key_Down);
    EXPECT_EQ(g().Sélection(), (PlageCellules{42, 1, 43, 1}));

    // Code moves the current cell: the view follows, and no event is raised.
    const int défilementsAvant = static_cast<int>(défilement.count());
    g().SetRow(2);
    g().SetCol(2);
    g().SetTopRow(1);
    widget.Actualiser();
    EXPECT_EQ(widget.vue()->currentIndex(), vueModèle()->index(2, 2));
    EXPECT_EQ(défilement.count(), défilementsAvant);
}

TEST_F(GrilleAffichée, ClicSurLaLigneFixeSélectionneLaColonne)
{
    g().SetRows(4);
    g().SetCols(3);
    g().SetTextMatrix(1, 2, "b");
    g().SetTextMatrix(2, 2, "c");
    g().SetTextMatrix(3, 2, "a");
    widget.Actualiser();
    QTest::mouseClick(widget.vue()->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(0, 2));
    EXPECT_EQ(g().Sélection(), (PlageCellules{1, 2, 3, 2}));
    // What a window then does with it: sort the rows on the pressed column.
    g().Sort(TriGénériqueCroissant);
    EXPECT_EQ(g().TextMatrix(1, 2), "a");
    EXPECT_EQ(g().TextMatrix(3, 2), "c");
}

TEST_F(GrilleAffichée, PositionDeLaCelluleCouranteEnTwips)
{
    g().SetRows(10);
    g().SetCols(4);
    g().SetColWidth(0, 900);
    g().SetColWidth(1, 1500);
    g().SetRowHeight(0, 600);
    g().SetRow(2);
    g().SetCol(2);
    const int twipsParPixel = 1440 / widget.vue()->logicalDpiX();
    EXPECT_EQ(widget.CellLeft(), (Px(900) + Px(1500)) * twipsParPixel);
    EXPECT_EQ(widget.CellTop(), (Px(600) + Px(240)) * twipsParPixel);
    EXPECT_EQ(widget.CellWidth(), Px(g().LargeurColonneDéfaut()) * twipsParPixel);
    EXPECT_EQ(widget.CellHeight(), Px(240) * twipsParPixel);
    EXPECT_EQ(widget.ColPos(1), Px(900) * twipsParPixel);
    const QRect r = widget.RectangleCellule(2, 2);
    EXPECT_EQ(widget.vue()->viewport()->mapFrom(&widget, r.topLeft()),
              QPoint(widget.CellLeft() / twipsParPixel, widget.CellTop() / twipsParPixel));
}

TEST_F(GrilleAffichée, RedrawSuspenduPuisRepris)
{
    g().SetRows(50);
    g().SetCols(2);
    for (int r = 0; r < 50; ++r) g().SetTextMatrix(r, 1, Texte(r, 1));
    widget.Actualiser();
    g().SetRedraw(false);
    g().SetTopRow(20);
    QTest::qWait(20);
    EXPECT_EQ(Montré(1, 1).toString(), QString("L1C1"));
    g().SetRedraw(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Montré(1, 1).toString() == QString("L20C1"); }));
}

TEST_F(GrilleAffichée, UneGrilleRemplacéeSeMontreEtResteObservée)
{
    // A window's Qt-free state fills its own grid, which the window copies into the widget: a
    // copy of the same shape shows its texts, and later writes in the widget's copy show too.
    g().SetRows(4);
    g().SetCols(3);
    widget.Actualiser();
    Grille état = g();
    état.SetTextMatrix(2, 1, "copié");
    état.SetRow(2);
    widget.RemplaceGrille(état);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Montré(2, 1).toString() == QString("copié"); }));
    EXPECT_EQ(g().Row(), 2);
    g().SetTextMatrix(3, 2, "écrit");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Montré(3, 2).toString() == QString("écrit"); }));
    EXPECT_EQ(état.TextMatrix(3, 2), "");
}

TEST_F(GrilleAffichée, DesLonguesCopiesRemplacéesLesUnesAprèsLesAutresGardentLeursTextes)
{
    // A long sheet copied into the widget again and again, as after each Calculer: the copy given
    // up is freed while the sheet, the new copy and the rows they share go on being written.
    constexpr int lignes = 12000;
    const auto nom = [](int r) {
        std::string t = "L";
        t += std::to_string(r);
        return t;
    };
    Grille état;
    état.SetRows(lignes);
    état.SetCols(4);
    for (int r = 0; r < lignes; ++r) état.SetTextMatrix(r, 1, nom(r));
    const auto texte = [&](int tour, int r) {
        std::string t = "T";
        t += std::to_string(tour);
        t += nom(r);
        return t;
    };
    for (int tour = 0; tour < 4; ++tour) {
        widget.RemplaceGrille(état);
        widget.Actualiser();
        // Rows shared by the sheet and its copy, written on both sides.
        for (int r = tour; r < lignes; r += 3) état.SetTextMatrix(r, 2, texte(tour, r));
        for (int r = tour + 1; r < lignes; r += 5) g().SetTextMatrix(r, 3, texte(tour, r));
        QApplication::processEvents();
    }
    for (int r = 0; r < lignes; ++r) {
        ASSERT_EQ(état.TextMatrix(r, 1), nom(r)) << r;
        ASSERT_EQ(g().TextMatrix(r, 1), nom(r)) << r;
        ASSERT_EQ(état.TextMatrix(r, 3), "") << r;
        // The copy holds the sheet's texts up to the last round, and its own writes of that round.
        const int dernierTourÉcrit = [&] {
            for (int tour = 2; tour >= 0; --tour)
                if (r >= tour && (r - tour) % 3 == 0) return tour;
            return -1;
        }();
        ASSERT_EQ(g().TextMatrix(r, 2), dernierTourÉcrit < 0 ? "" : texte(dernierTourÉcrit, r)) << r;
        ASSERT_EQ(g().TextMatrix(r, 3), r >= 4 && (r - 4) % 5 == 0 ? texte(3, r) : "") << r;
    }
    // A sheet written anew (no row shared with the copy shown), then the same sheet again.
    Grille neuve;
    neuve.SetRows(lignes);
    neuve.SetCols(4);
    for (int r = 0; r < lignes; ++r) neuve.SetTextMatrix(r, 2, nom(r));
    for (int fois = 0; fois < 2; ++fois) {
        widget.RemplaceGrille(neuve);
        widget.Actualiser();
        QApplication::processEvents();
        neuve.SetTextMatrix(fois, 1, "écrit");
    }
    for (int r = 0; r < lignes; ++r) {
        ASSERT_EQ(g().TextMatrix(r, 1), r == 0 ? "écrit" : "") << r;
        ASSERT_EQ(g().TextMatrix(r, 2), nom(r)) << r;
        ASSERT_EQ(neuve.TextMatrix(r, 2), nom(r)) << r;
    }
}

TEST_F(GrilleAffichée, LesRôlesDUneCelluleDemandésEnsembleCommeUnÀUn)
{
    // The delegate asks for all the roles of a cell at once: each must be what it is alone, for
    // fixed cells, selected cells, the current cell, cells with their own looks, numbers and texts.
    g().SetRows(6);
    g().SetCols(5);
    g().SetFixedRows(1);
    g().SetFixedCols(1);
    g().SetBackColorSel(0x00FF0000);
    g().SetForeColorSel(0x0000FFFF);
    const char* textes[] = {"Débit", "12,5", "-3.25", "1e3", "Pièce\r\nsud", "", "0"};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c) g().SetTextMatrix(r, c, textes[(r * 5 + c) % 7]);
    g().SetColAlignment(2, AlignementDroiteCentre);
    g().SetRow(2);
    g().SetCol(3);
    g().SetCellFontBold(true);
    g().SetCellFontSize(12);
    g().SetCellForeColor(0x000000FF);
    g().SetCellAlignment(AlignementCentreBas);
    g().SetRow(4);
    g().SetCol(1);
    g().SetCellFontItalic(true);
    g().SetRowSel(3);
    g().SetColSel(4);  // cells (3..4, 1..4) selected, (4, 1) current
    widget.Actualiser();
    const int rôles[] = {Qt::FontRole,       Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::CheckStateRole,
                         Qt::DecorationRole, Qt::DisplayRole,       Qt::BackgroundRole, Qt::EditRole,
                         Qt::ToolTipRole};
    ASSERT_EQ(vueModèle()->rowCount(), 6);
    for (int i = 0; i < vueModèle()->rowCount(); ++i)
        for (int j = 0; j < vueModèle()->columnCount(); ++j) {
            const QModelIndex index = vueModèle()->index(i, j);
            std::vector<QModelRoleData> ensemble;
            for (const int rôle : rôles) ensemble.emplace_back(rôle);
            vueModèle()->multiData(index, ensemble);
            for (std::size_t k = 0; k < ensemble.size(); ++k)
                EXPECT_EQ(ensemble[k].data(), index.data(rôles[k])) << i << "," << j << " rôle " << rôles[k];
        }
    std::vector<QModelRoleData> horsVue{QModelRoleData(Qt::DisplayRole)};
    vueModèle()->multiData(vueModèle()->index(99, 0), horsVue);
    EXPECT_FALSE(horsVue[0].data().isValid());
}

TEST(GrilleWidget, LesBarresDisparaissentQuandLaGrilleTientDansSaTaille)
{
    // Filled while it is still small, then given the size of its cells and a border: both bars
    // were shown at first, and neither may keep the other one.
    GrilleWidget widget;
    widget.resize(60, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    Grille& g = widget.grille();
    g.SetRows(20);
    g.SetCols(2);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetTopRow(0);
    g.SetLeftCol(0);
    for (int r = 0; r < 20; ++r) g.SetRowHeight(r, 300);
    g.SetColWidth(0, 1500);
    g.SetColWidth(1, 750);
    widget.Actualiser();
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.barreVerticale()->isVisible(); }));
    const auto px = [&](int twips) { return qRound(twips * widget.vue()->logicalDpiX() / 1440.0); };
    const int cadre = 2 * widget.vue()->frameWidth();
    widget.resize(px(1500) + px(750) + cadre, 20 * px(300) + cadre);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !widget.barreVerticale()->isVisible() && !widget.barreHorizontale()->isVisible(); }));
    EXPECT_EQ(g.TopRow(), 0);
}

TEST_F(GrilleAffichée, GrandeGrilleAffichéeSansFiger)
{
    // The results sheet at its largest: 25 000 rows of 60 columns, 2 fixed rows and columns,
    // written cell by cell with the drawing on: the view is refreshed in one batch.
    constexpr int lignes = 25000;
    constexpr int colonnes = 60;
    QSignalSpy réinitialisations(vueModèle(), &QAbstractItemModel::modelReset);
    QSignalSpy donnéesChangées(vueModèle(), &QAbstractItemModel::dataChanged);
    g().SetCols(colonnes);
    g().SetRows(lignes);
    g().SetFixedRows(2);
    g().SetFixedCols(2);
    g().SetMergeCells(FusionLibre);
    g().SetMergeRow(0, true);
    for (int r = 0; r < lignes; ++r) {
        for (int c = 0; c < colonnes; ++c) g().SetTextMatrix(r, c, Texte(r, c));
    }
    for (int c = 40; c < colonnes; ++c) g().SetColWidth(c, 0);

    EXPECT_TRUE(QTest::qWaitFor([&] { return Montré(2, 2).toString() == QString("L2C2"); }));
    EXPECT_LT(vueModèle()->rowCount(), 200);  // the view holds what fits, not the grid
    EXPECT_LE(réinitialisations.count() + donnéesChangées.count(), 3);
    widget.barreVerticale()->setValue(widget.barreVerticale()->maximum());
    const int dernière = vueModèle()->rowCount() - 1;
    EXPECT_EQ(Montré(dernière, 1).toString(), QString::fromStdString(Texte(lignes - 1, 1)));
    EXPECT_EQ(Montré(0, 1).toString(), QString("L0C1"));

    EXPECT_EQ(g().Rows(), lignes);
    EXPECT_EQ(g().TextMatrix(12345, 59), Texte(12345, 59));
    EXPECT_EQ(g().TextMatrix(lignes - 1, 0), Texte(lignes - 1, 0));
}
