#pragma once
// The drawing view of the main window, without the window: which grid cells the window shows (the
// two scroll bars), the layout of the window's controls from its size, the cell under a point,
// the view's starting values for a new drawing, the bounds of the scroll range, the zoom and the
// drag of the view with the mouse. The window (mainwindow/qt/Form1) holds the controls and runs
// these steps in its handlers; a test drives them without any window.
//
// Units: the window's size and its controls' positions are in twips; the drawing is in
// centimetres, x to the right and y downward from the top-left corner of window cell (1, 1).
// Window cell (i, j), from 1, covers x from (i − 1) × LargeurCellule to i × LargeurCellule (and y
// likewise with HauteurCellule) and shows grid cell (HScroll1.Value + i − 1, VScroll1.Value + j − 1).
#include "shared/CelluleDessin.h"
#include "shared/VariablesCommunes.h"

#include <optional>

// ---- Units and sizes ----
constexpr double CentimètresParTwip = 2.54 / 1440;  // 0.0017638888…
constexpr double TwipsParCentimètre = 567;          // the layout's own rounding of 1440 / 2.54
// The picture the grid is drawn on is 100000 twips square, far larger than any window: only its
// top-left part shows. Its grid lines run 200 cm long.
constexpr double CôtéPicture1Twips = 100000;
constexpr double CôtéPicture1 = CôtéPicture1Twips * CentimètresParTwip;  // 176.39 cm
constexpr double LongueurLignesGrille = 200;
constexpr Couleur CouleurLignesGrille = 14737632;  // E0E0E0, light grey

// ---- The starting view of a new drawing: the cursor, and the origin piece under it ----
constexpr int ColonneCurseurDépart = 10;
constexpr int LigneCurseurDépart = 6;

// ---- Zoom: the cell size is multiplied or divided by 1.1, and stays between these sizes (cm) ----
constexpr double FacteurZoom = 1.1;
constexpr double CelluleMinimale = 0.5;
constexpr double CelluleMaximale = 8.0;

// A scroll bar's range and position. A bar holds its value within Min…Max.
struct BarreDéfilement {
    int Min = 1;
    int Max = 1;
    int Value = 1;
    int Borne(int valeur) const { return valeur < Min ? Min : (valeur > Max ? Max : valeur); }
};

// A control's place in the window, in twips.
struct RectangleTwips {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    friend bool operator==(const RectangleTwips&, const RectangleTwips&) = default;
};

// Where the layout puts the controls for a window of outer size W × H twips, and how many cells
// fit across and down it (not whole numbers). A size may come out negative for a very small
// window: the window then leaves that control as it was.
struct MiseEnPage {
    RectangleTwips Frame1;    // the cell data panel, along the bottom
    RectangleTwips HScroll1;
    RectangleTwips VScroll1;
    double Picture1Top = 0;   // the drawing's top edge; its left edge is a design value
    double CôtéPicture2 = 0;  // the enlarged piece of the panel, a square
    double ColonnesVisibles = 0;
    double LignesVisibles = 0;
    double SurfaceFenêtre = 0;  // HScroll1.Width × VScroll1.Height, twips², as the timer compares it
};
MiseEnPage CalculeMiseEnPage(double largeurFenêtre, double hauteurFenêtre, double largeurCellule,
                             double hauteurCellule);

// The first multiple of `pas` beyond `limite`, reached by adding `pas` from 0 as the grid lines
// are drawn (the last grid line drawn is the one before it).
double PremierAuDelà(double pas, double limite);

// The window cell under a point of the drawing (X, Y in centimetres): column Int(X / width) + 1,
// row Int(Y / height) + 1, rounding down, so a point left of or above the drawing gives 0 or less.
struct CelluleFenêtre {
    int colonne = 0;
    int ligne = 0;
    friend bool operator==(const CelluleFenêtre&, const CelluleFenêtre&) = default;
};
CelluleFenêtre CelluleSousLePoint(double X, double Y, double largeurCellule, double hauteurCellule);

// The largest column and row that hold a piece (0 for an empty drawing).
struct DerniersIndicesDessinés {
    int colonne = 0;
    int ligne = 0;
};
DerniersIndicesDessinés DerniersIndicesDessinésDe(const GrilleDessin& dessin);

// A scroll maximum held within its bounds: never more than keeps the `cellulesVues` cells shown
// from the last position inside the grid (0…1000), never less than the last drawn index (else
// the cells past it would drop out of everything that walks the drawing up to the maximum, the
// saved project included), and never less than 1.
int BorneMaximum(int maximum, int dernierIndiceDessiné, int cellulesVues);

// The range and positions a new drawing starts with: each maximum is the first grid line beyond
// the picture, less one, rounded halves to even (177 at the starting cell size), within its
// bounds; each value is half its maximum, rounded the same way (88).
struct DéfilementDépart {
    int HMax = 1;
    int VMax = 1;
    int HValue = 1;
    int VValue = 1;
};
DéfilementDépart CalculeDéfilementDépart(double premièreColonneAuDelà, double premièreLigneAuDelà,
                                         DerniersIndicesDessinés dessinés, int colonnesVues, int lignesVues);

struct MaximaDéfilement {
    int H = 1;
    int V = 1;
};

// Zoom: both cell sizes and EchelleTrait multiplied (or divided) by 1.1. Refused, nothing
// changed, when the cell would leave CelluleMinimale…CelluleMaximale.
bool AgranditCellules(VariablesCommunes& v);
bool RéduitCellules(VariablesCommunes& v);

// A step of the drag: the new scroll values (only those that change), columns first.
struct PasGlissement {
    std::optional<int> HScroll1;
    std::optional<int> VScroll1;
};

// The view's own state, beside the cursor and the cell size of VariablesCommunes.
class VueDessin {
public:
    // The grid column (HScroll1) and row (VScroll1) shown in window cell (1, 1).
    BarreDéfilement HScroll1;
    BarreDéfilement VScroll1;

    // How many cells fit across and down the window, as the layout computed them (the keyboard
    // lets the cursor step onto a last column that is only partly visible).
    double ColonnesVisibles = 0;
    double LignesVisibles = 0;

    // The size of the visible drawing area, in centimetres (set by the window's layout).
    double LargeurZone = 0;
    double HauteurZone = 0;

    // The scroll values at the last repaint that followed a change of that scroll value; a
    // repaint that finds the vertical value unchanged paints the cursor in its fill colour.
    int HScrollAffiché = 0;
    int VScrollAffiché = 0;
    // The scroll values of a new drawing's starting view (the Home key goes back to them).
    int HScrollDépart = 0;
    int VScrollDépart = 0;
    // What the last layout or timer tick saw of the window: HScroll1.Width × VScroll1.Height and
    // the window's Left × Top, twips².
    double SurfaceFenêtre = 0;
    double SurfaceFenêtreInitiale = 0;

    // A new drawing (start-up without a project, New) waits for its origin piece: the layout
    // places it once and clears this. Opening a project clears it too, so that no layout puts a
    // second origin into the project's drawing.
    bool NouveauDessin = false;

    // The drag: the window cell under the mouse when a button went down, then the cell reached by
    // the last drag step; and the cell under the mouse at its last move.
    int ColonneSourisBas = 0;
    int LigneSourisBas = 0;
    int ColonneSourisDéplacée = 0;
    int LigneSourisDéplacée = 0;

    // The grid cell shown at a window position.
    CelluleDessin CelluleGrille(int colonneFenêtre, int ligneFenêtre) const
    {
        return {HScroll1.Value + colonneFenêtre - 1, VScroll1.Value + ligneFenêtre - 1};
    }
    // The grid cell under the cursor.
    CelluleDessin CelluleCurseur(const VariablesCommunes& v) const
    {
        return CelluleGrille(v.ColonneCurseur, v.LigneCurseur);
    }
    // How many columns and rows of cells the drawing area shows, the last one perhaps in part.
    int ColonnesVues(double largeurCellule) const;
    int LignesVues(double hauteurCellule) const;

    // Both maxima held within their bounds (BorneMaximum) for this drawing and this view.
    MaximaDéfilement MaximaBornés(const GrilleDessin& dessin, double largeurCellule, double hauteurCellule) const;
    // A cell just given a piece past the scroll range (a piece tool or a paste there) would fall
    // outside the saved part of the drawing: the maxima that take it in, nothing when it lies
    // within them already.
    std::optional<MaximaDéfilement> MaximaÉlargisPour(CelluleDessin cellule, const GrilleDessin& dessin,
                                                       double largeurCellule, double hauteurCellule) const;

    // A button goes down at (X, Y): the drag starts from the window cell under it.
    void Picture1_MouseDown(double X, double Y, const VariablesCommunes& v);
    // The mouse moves to (X, Y) with the buttons `bouton` held (1 left, 2 right, 4 middle, added):
    // with the left button alone the view follows the mouse by whole cells, the scroll values
    // falling as the mouse goes right or down, each kept within its bar's range. A point over no
    // grid cell (past 0…1000) makes no step.
    PasGlissement Picture1_MouseMove(int bouton, double X, double Y, const VariablesCommunes& v);
};
