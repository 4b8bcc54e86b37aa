#pragma once
// The sizing of the radiator of the sheet's current column, once its brand, series and model are
// chosen (the browser's or the selection's pick): the element count that gives the room's need
// with the water cooling by the settings' drop, held within the model's range and moved to a
// count that is sold; then the outlet temperature at which that count gives the need exactly, the
// flow, the radiator's size in the help line, and the radiator cell's fields 52 to 54. The
// catalogue buffer holds the radiator's catalogue before the call.
#include "radiators/ContexteRadiateurs.h"

#include <optional>

enum class IssueDimensionnement {
    Dimensionné,     // Modèle, T, Débit and fields 52 to 54 written; the current row on Modèle
    Interrompu,      // a check sent the current row to the cell to mend, or the model has no
                     // height; nothing written
    Impossible,      // too many elements even with the drop reduced: the help line says so (and
                     // its next refresh keeps it); T, Débit, Equilibrage and KV emptied
    Annulé,          // the reduced-drop question answered otherwise than OK; T, Débit,
                     // Equilibrage and KV emptied
    ProblèmeCalcul,  // figures the formulas cannot use (a reference difference, an emission or an
                     // exponent that is not positive among them): the message, nothing written
};

IssueDimensionnement CalculRadiateurs(ContexteRadiateurs& r);

// The element count for `rapport` = need / emission of one element / step: the nearest whole
// number of steps, halves to even, times the step; nothing beyond the 16-bit range or for a step
// that is not positive. 0 (below half a step) stands for "none", which the minimum replaces.
std::optional<int> NombreÉlémentsArrondi(double rapport, int pas);

// The count moved to a sold size: with a price list of several pairs that has no pair for
// `nombre`, the first count of the list that reaches 0.98 × `nombre`; nothing when none does.
// A list of one pair, or without pairs, sells every count.
std::optional<int> NombreVendu(std::string_view listePrix, int nombre);

inline constexpr std::string_view TexteCalculImpossible =
    "Calcul impossible, il faut augmenter la température de départ ou prévoir un radiateur plus important.";
inline constexpr std::string_view MessageProblèmeCalcul = "Problème de calcul, vérifier les données";
