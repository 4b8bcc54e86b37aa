#pragma once
// The two clearings that every change of an input asks of the calculation: the computed fields of
// the drawing (EffacementDébit) and the balancing rows of the radiator sheet
// (EffacementRadiateursCalculs), and the rows of the radiator sheet that a change of the
// calculation settings makes stale.
#include "calculation/ContexteCalcul.h"

class Grille;

// The toolbar buttons of the results (take-off, results sheet, Tessivar, heating curve, radiator
// sheet, pump curve) that a clearing disables and a complete calculation enables again.
inline constexpr int BoutonsRésultats[] = {23, 25, 26, 27, 28, 29};

// Clears the computed results of every drawn cell that has a record (EffaceRésultatsDessin: flows,
// temperatures, automatic sizes, marks, return results, balancing results; inputs, imposed sizes,
// the chosen radiator with its flow and return temperature, valve and fitting stay), disables the
// result buttons, redraws the drawing and shows the cursor cell's record in the panel again.
// Nothing at all while ChargementEnCours is set.
void EffacementDébit(ContexteCalcul& c);

// EffacementDébit for a caller whose own changes the drawing does not show (a column
// recalculation of the radiator sheet writes only the radiator's chosen model, real flow and
// return temperature): the same clearing, buttons and panel refresh, but the drawing is redrawn
// only when the clearing changed a record, a repaint is pending (DessinModifié) or the drawing
// scrolled since its last vertical redraw. A recalculation after a recalculation leaves the
// picture as it is.
void EffacementDébitDessinÀJour(ContexteCalcul& c);

// Empties, in the radiator columns (3 to the last), each row of the radiator sheet whose title
// reads "Equilibrage " and the "KV " row below it. The grid's repaint is off meanwhile and on at
// the end. A sheet not built yet has no such row.
void EffacementRadiateursCalculs(Grille& feuilleRadiateurs);

// After a change of the calculation settings: empties, in columns 3 to 7 of every table of the
// radiator sheet, the rows "To", "T" and both "Diamètre" rows (rows r, r + 1, r + 5 and r + 8 for
// r = 9, 29, 49 … while r is a row of the sheet).
void EffaceLignesRéglagesModifiés(Grille& feuilleRadiateurs);

// A calculation stopped before its radiators were sized again: empties, in columns 3 to 7 of every
// table, what an earlier run computed — the rows "To", "T", "Débit", both "Diamètre" rows (rows
// r, r + 1, r + 2, r + 5 and r + 8 for r = 9, 29, 49 …) and the balancing rows — so that no value
// of that run is shown beside the present inputs. The choices (Radiateur, Type, Modèle) stay.
void EffaceValeursCalculéesFeuille(Grille& feuilleRadiateurs);
