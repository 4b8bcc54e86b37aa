#pragma once
// The engineer's editing of the radiator sheet, without its window: the click that lands on a
// table's Modèle row (the edit box over it, the element count selected) or on its Radiateur row;
// Enter in the edit box or in the grid, which sizes the column; leaving the box, which writes it
// back; the right click that clears a radiator's choice, asks for the catalogue browser or sizes
// the column; the change of tab, which builds the summary. Each handler acts on the sheet model
// `r.Feuille()`, whose current cell the window has set from the widget before the call, and on
// the window's state `r.fenêtre`; the window then shows both again.
#include "radiators/CalculColonne.h"
#include "radiators/ContexteRadiateurs.h"

#include <functional>
#include <optional>

class Grille;

// Where a click on the sheet lands: the cell made current and whether the edit box opens over it.
struct CibleClic {
    int ligne;
    int colonne;
    bool boîteÉdition;
};

// The cell a click on (ligne, colonne) lands on. Columns 1 and 2 (and 0) count as column 3. The
// table is the clicked row's own (row div 20, its separator row included): its Modèle and To rows
// give the Modèle row with the edit box, every other row its Radiateur row. From the clicked
// column the target moves left to the nearest cell the building made editable, or to column 3.
// Nothing for a click outside every table: the two spare rows after the last table, a sheet
// without radiators, a row or column outside the grid.
std::optional<CibleClic> CibleDuClic(const Grille& feuille, const ÉtatFenêtreRadiateurs& e, int ligne, int colonne);

// A click on the sheet at its current cell. A box left open is written back first. Then, on a
// target: the cell under the box's position gets the box's colour and the one before it its own
// colour back (the editable colour, or the inactive one for a cell that is not editable);
// (LigneEdition, ColonneEdition) and the current cell become the target; on a Modèle row the box
// opens over it with the cell's text less its one leading blank, the element count (the text
// before the first " - ") selected; elsewhere the box is hidden. Finally the help line for the
// current cell. A click outside every table only hides the box and brings the current cell back
// to (LigneEdition, ColonneEdition), so that what follows never acts on a spare row.
void FlexGrid_Click(ContexteRadiateurs& r);

// Enter in the edit box: its text into the sheet's current cell, RecalculColonne set for the
// sizing of that column (CalculColonneRadiateur, which writes fields 53 and 54 and clears the
// stale results), then cleared again so that later sizings (the pass's rebuild included) keep
// the results. The box stays open over its cell, its text taken again from the cell as the sizing
// left it (a held count replaces the typed one), the count selected.
IssueColonne Text1_Entrée(ContexteRadiateurs& r);

// Leaving the edit box (focus lost) or a change of the sheet's current cell while it shows: its
// text into the cell it lies over, (LigneEdition, ColonneEdition), and the box hidden; no sizing.
// Nothing when the box is hidden.
void Text1_LostFocus(ContexteRadiateurs& r);
void FlexGrid_RowColChange(ContexteRadiateurs& r);

// The sheet scrolled: the box is hidden, nothing written.
void FlexGrid_Scroll(ContexteRadiateurs& r);

// A key released in the sheet: Enter (13) on a Modèle row sizes that column; true when it did.
inline constexpr int ToucheEntrée = 13;
bool FlexGrid_KeyUp(ContexteRadiateurs& r, int keyCode);

// What a right click on the sheet asks of the window.
enum class ClicDroit {
    Aucun,        // nothing done
    ChoixEffacé,  // Ctrl: the radiator's choice cleared, nothing sized
    Catalogue,    // the window opens the catalogue browser beside the sheet (modal, by a right
                  // click, the sheet kept on top), gives the grid the focus, then calls
                  // ClicDroitAprèsCatalogue
    Calculé,      // the column was sized again
};

// A mouse button pressed on the sheet (bouton 2 the right one; shift 2 Ctrl alone). Acts only on
// the right button, while the catalogue browser is not filling its lists (`chargementCatalogue`,
// the browser's ChargementCatalogue), on the sheet (GrilleCourante 0), from row 2 and in a
// radiator column (3 to 7). A click on a Type or Modèle row acts on the Radiateur row above it.
// Ctrl alone on a Radiateur row R: rows R, R+1, R+2, R+4, R+5, R+8 and R+11 emptied in the column
// and, when the Repère names a drawing cell, its fields 52 and 53 blanked; without Ctrl on a
// Radiateur row: Catalogue; without Ctrl elsewhere: the column sized.
ClicDroit FlexGrid_MouseDown(ContexteRadiateurs& r, int bouton, int shift, bool chargementCatalogue);

// After the browser opened by a right click has closed: the column of the current cell sized.
IssueColonne ClicDroitAprèsCatalogue(ContexteRadiateurs& r);

// The tab control changed to `onglet`. The summary (1): the catalogues, balancing, heating-curve
// and pump-curve buttons (1, 4, 5, 2) disabled, "Veuillez patienter pendant la récapitulation."
// in the help line, `montre()` (the window shows it now), the summary built, the help line
// emptied. The sheet (0): the four buttons enabled.
void SSTab3_Click(ContexteRadiateurs& r, int onglet, const std::function<void()>& montre);

inline constexpr std::string_view TexteAttenteRécapitulation = "Veuillez patienter pendant la récapitulation.";
