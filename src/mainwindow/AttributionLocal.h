#pragma once
// Giving a room of the list to the radiator cell selected in the main window: a click on a row
// of `Frm_ListeLocaux`. The room's name, temperature and heat loss go into the panel's first
// three fields and into fields 0, 1 and 2 of the cell's record.
#include "mainwindow/ListeLocaux.h"
#include "shared/CelluleDessin.h"
#include "shared/VariablesCommunes.h"

#include <optional>
#include <string_view>

// The question asked before a click replaces a room the panel shows (Yes/No, no icon).
inline constexpr std::string_view QuestionAttributionLocal =
    "Attention, effacement du conténu des trois premières cellule de saisie.";
inline constexpr std::string_view TitreQuestionAttributionLocal = "Calorvane.";

// Whether a click must ask the question first: none of the panel's three texts is empty (a text
// of one space is not empty).
bool DemandeAvantAttribution(const Local& panneau);

struct AttributionLocal {
    Local panneau;               // what the panel's first three fields show now
    CellulesModifiées cellules;  // the cell given the room when its record changed, then every
                                 // cell whose results were cleared
};

// The click on row `ligne` of the list for the cell `cellule` (the main window's current cell),
// once the question, when DemandeAvantAttribution asks it, was answered Yes. `panneau` is what the
// panel's first three fields show before the click.
// - When one of the three is empty, the row of that room (the first whose texts equal them) shows
//   again: the cell gives it back.
// - The panel takes the row's name, temperature and heat loss, the heat loss without its
//   no-break spaces; the cell's record takes them in fields 0, 1 and 2 (a cell without a record
//   first receives the blank record).
// - The row takes the cell's link text and is hidden.
// - When the record changed, the results of the whole drawing no longer hold: they are cleared
//   (EffaceRésultatsDessin), `CalculPossible` is cleared, `ErreurCalcul`, `RésultatsEffacés` and
//   `DessinModifié` (the autosave keeps the change) are set.
// Nothing for a row that is not a room row (the header, or beyond the last row).
std::optional<AttributionLocal> AttribueLocal(ListeLocaux& liste, int ligne, const Local& panneau,
                                              CelluleDessin cellule, VariablesCommunes& v);

// What the room list window asks of the main window: the shared state, the panel's first three
// texts (`Text1(0)` to `Text1(2)`), its current cell, and what it does once a room is given.
class PanneauLocaux {
public:
    virtual ~PanneauLocaux() = default;
    virtual VariablesCommunes& Variables() = 0;
    virtual Local TextesPanneau() = 0;
    // The main window's current cell: column `HScroll1.Value + ColonneCurseur − 1`, row
    // `VScroll1.Value + LigneCurseur − 1`.
    virtual CelluleDessin CelluleCourante() = 0;
    // After a click gave a room (the room list is hidden already): the panel shows
    // `attribution.panneau` in its first three fields and the rest of the cell's record again
    // (with `AncienneColonneCurseur`/`AncienneLigneCurseur` set and the piece preview redrawn), the
    // room-list button `Command2` is disabled, and the cells of `attribution.cellules` are redrawn
    // with their texts (`TexteDansCellule`); results cleared there mean the result buttons of the
    // toolbar are disabled and the radiator sheet hidden, as after any input change.
    virtual void LocalAttribué(const AttributionLocal& attribution) = 0;
};
