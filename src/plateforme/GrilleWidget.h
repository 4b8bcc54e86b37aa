#pragma once
// The grid on screen: a table view over a Grille (socle/Grille.h), which the widget owns.
//
// The view holds a window of the grid, never the whole of it: the fixed rows and columns, then
// the rows from TopRow and the columns from LeftCol that fit. So the fixed rows and columns always
// stay in view, scrolling moves TopRow and LeftCol as the classic control does, and a grid of
// 25 000 rows costs only what is shown. Changes of the grid reach the screen in one refresh per
// batch, on the next pass of the event loop (or at once with Actualiser), and not while the
// grid's Redraw is off.
//
// The user moves the current cell and the selection with the mouse and the keys; the events are
// those the windows handle (Click, DblClick, EnterCell, LeaveCell, RowColChange, SelChange,
// Scroll, MouseDown/MouseUp/MouseMove with twips, KeyDown/KeyUp). Changes made by code raise no
// event. Typing into a cell is off by default: the suite's windows edit through their own boxes
// placed with CellLeft, CellTop, CellWidth and CellHeight; a grid that is typed into directly is
// opened with SetModifiable or SetCelluleModifiable, and every edit ends in the grid and in
// AfterEdit. The editor commits on Return through a queued call: wait for the grid afterwards.
#include "socle/Grille.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QFont;
class QKeyEvent;
class QScrollBar;
class QTableView;

class GrilleWidget : public QWidget {
    Q_OBJECT

public:
    explicit GrilleWidget(QWidget* parent = nullptr);
    ~GrilleWidget() override;

    Grille& grille();
    const Grille& grille() const;

    // Typing into the scrolling cells: every one, or those the rule accepts (fixed cells never).
    void SetModifiable(bool modifiable);
    void SetCelluleModifiable(std::function<bool(int ligne, int colonne)> regle);

    // The grid becomes a copy of `modèle` (a grid a window's Qt-free state fills), shown on the
    // next pass of the event loop or at Actualiser; the widget keeps observing its own copy.
    void RemplaceGrille(const Grille& modèle);

    // Widens (never narrows) the shown columns from `première` to `dernière` so that every text of
    // their cells fits whole: measured with the view's font at the cell's own size and weight, one
    // line after the other, plus the view's cell margins and grid line. A cell merged with an equal
    // neighbour of its row is one text over several columns and is not measured alone. Long
    // columns are measured by their longest texts, so a sheet of thousands of rows stays quick.
    void ÉlargitColonnesÀLeursTextes(int première, int dernière);
    // Likewise raises (never lowers) the rows from `première` to `dernière` to their cells' lines
    // (every cell of those rows, merged or not): meant for title rows.
    void AgranditLignesÀLeursTextes(int première, int dernière);

    // Shows the pending changes of the grid now.
    void Actualiser();
    // Scrolls so that the cell is in view, as the keys do (ShowCell).
    void ShowCell(int ligne, int colonne);

    // The current cell, in twips from the top-left corner of the cells area; the cell is
    // scrolled into view first, as the classic control does when asked.
    int CellLeft();
    int CellTop();
    int CellWidth();
    int CellHeight();
    // Left edge of a column, top edge of a row, in twips from the top-left corner of the cells
    // area at the present scroll (negative for a scrolled-out column or row before LeftCol/TopRow).
    int ColPos(int colonne) const;
    int RowPos(int ligne) const;
    // The cell under the mouse at its last move, press or release (-1 outside the cells).
    int MouseRow() const;
    int MouseCol() const;
    // A cell's rectangle in this widget's pixels; empty when the cell is not shown.
    QRect RectangleCellule(int ligne, int colonne);

    QTableView* vue() const;
    QScrollBar* barreVerticale() const;
    QScrollBar* barreHorizontale() const;

    struct Impl;  // the inner state, in GrilleWidget.cpp

signals:
    void Click();
    void DblClick();
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();
    void Scroll();
    // Button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips from the
    // top-left corner of the cells area.
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    // Emitted before the grid handles the key, with the event ignored: a handler that takes the
    // key for itself accepts it and the grid then leaves it alone.
    void KeyDown(QKeyEvent* event);
    void KeyUp(QKeyEvent* event);
    void AfterEdit(int row, int col);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The widest text of each shown column from première to dernière, read from the rows, into
    // the last fitting (Impl::Ajustement).
    void Mesure(int première, int dernière, const QFont& police, bool fusion, const std::vector<std::size_t>& indices);

    std::unique_ptr<Impl> d;
};
