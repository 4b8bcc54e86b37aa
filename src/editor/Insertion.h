#pragma once
// Insertion and shifting of rows and columns: making room in the drawing. An insertion opens an
// empty row or column at the cursor and lengthens the pipes that cross it; a shift moves the
// whole drawing one column right or one row down. Each moves the pieces and the records of the
// cells together, over the reachable part of the grid: columns 1 to `HScrollMax`, rows 1 to
// `VScrollMax` (cells beyond are not moved). None of them ever pushes a drawn cell out of that
// part: such a command is refused and changes nothing.
#include "shared/CelluleDessin.h"
#include "shared/VariablesCommunes.h"
#include "socle/Resultat.h"

#include <string_view>

// A refusal is shown in a message box with the critical icon and this title.
constexpr std::string_view TitreRefusInsertion = "Calorvane.";

// The scroll values the commands read, and the home and last-redraw values they move. The main
// window fills it from `HScroll1`, `VScroll1` and its own values, and takes back `HScrollDépart`,
// `VScrollDépart`, `HScrollAffiché` and `VScrollAffiché` after the call.
struct ÉtatDéfilement {
    int HScrollValue = 1;  // grid column shown in the window's first column
    int HScrollMax = 0;    // last grid column the commands move
    int VScrollValue = 1;  // grid row shown in the window's first row
    int VScrollMax = 0;    // last grid row the commands move
    int HScrollDépart = 0;  // the home view, restored by the Home key
    int VScrollDépart = 0;
    int HScrollAffiché = 0;  // the scroll values of the last redraw
    int VScrollAffiché = 0;

    friend bool operator==(const ÉtatDéfilement&, const ÉtatDéfilement&) = default;
};

// The outcome of one command: the cells whose piece or record changed (empty when nothing
// changed), or a refusal with the message to show, after which nothing has changed.
struct RésultatInsertion {
    Résultat résultat;
    CellulesModifiées cellules;
};

// Inserts a column at the cursor's grid column T: columns T to HScrollMax move one column right
// (rows 1 to VScrollMax), then column T is rebuilt from the top: a cell gets a horizontal pipe,
// without a record, where a pipe arrives from both sides and none from above or below, and is
// emptied otherwise. Then HScrollAffiché = VScrollAffiché = 0 (the next redraws repaint every
// cell), and HScrollDépart moves one column right when HScrollValue ≤ HScrollDépart.
// Refused when a drawn cell stands in column HScrollMax, or when T lies outside columns 1 to
// HScrollMax.
RésultatInsertion InsérerColonne(VariablesCommunes& vc, CelluleDessin curseur, ÉtatDéfilement& défilement);

// Inserts a row at the cursor's grid row R, as `InsérerColonne` with rows and columns exchanged
// (vertical pipes lengthened). VScrollDépart moves one row down when VScrollValue ≤
// VScrollDépart + 1.
RésultatInsertion InsérerLigne(VariablesCommunes& vc, CelluleDessin curseur, ÉtatDéfilement& défilement);

// Moves columns 1 to HScrollMax − 1 (rows 1 to VScrollMax) one column right and empties column 1;
// HScrollDépart = HScrollValue + 1. Refused when a drawn cell stands in column HScrollMax.
RésultatInsertion DécalageDroite(VariablesCommunes& vc, ÉtatDéfilement& défilement);

// Moves rows 1 to VScrollMax − 1 (columns 1 to HScrollMax) one row down and empties row 1;
// VScrollDépart = VScrollValue + 1. Refused when a drawn cell stands in row VScrollMax.
RésultatInsertion DécalageBas(VariablesCommunes& vc, ÉtatDéfilement& défilement);
