#pragma once
// The recalculation of one radiator column of the sheet whose element count is chosen (the Modèle
// cell holds the count, "-" and the model: "12 - 600"): the count is held within the model's
// minimum and maximum, and for the supply temperature of the column the outlet temperature at
// which the radiator gives the room's need and the water flow are computed, with the size of the
// radiator's pipe. A radiator too small even with the water leaving at the supply temperature
// asks for the whole calculation again with a supply 5 °C higher.
#include "radiators/ContexteRadiateurs.h"

// How a column's recalculation ended.
enum class IssueColonne {
    Calculée,      // T, Débit and both Diamètre rows written
    Interrompue,   // a check failed, or the catalogue, the model or the figures do not allow it:
                   // nothing written after the count held (the current row shows the faulty row)
    ProblèmeCalcul,  // the model's reference difference, emission or exponent is not positive:
                     // "Problème de calcul, vérifier les données" (critical, "Calorvane."),
                     // nothing written
    TropPetit,     // too small: the raise announced (DépartAugmenté), Modèle, T and Débit emptied
    DépartMaximal, // too small, and the supply would pass 100 °C: the calculation is stopped
                   // (ErreurCalcul), the balancing and settings buttons disabled
    FeuilleÉchouée // a second radiator too small in the same calculation: results of the drawing
                   // cleared, the sheet marked failed (ErreurFeuilleRadiateurs)
};

// Recalculates the radiator of `colonne` (3 to 7) whose table holds `ligne` (any row of it). The
// catalogue is read into the sheet's catalogue buffer. Field 52 of the radiator's cell is
// written from the Radiateur, Type and Modèle cells; fields 53 and 54 and the clearing of the
// balancing rows and of the drawing's results follow only while RecalculColonne is set. The
// sheet's repaint is suspended meanwhile and resumed on every way out.
IssueColonne CalculColonneRadiateur(ContexteRadiateurs& r, int colonne, int ligne);

// The two messages of a radiator too small. The raise: the room, the supply temperature of the
// settings plus 5 as the raise will write it (" 65").
std::string MessageRadiateurTropPetit(std::string_view local, double départ);
inline constexpr std::string_view MessageDépartTropÉlevé = "Température de départ trop élevée. Le calcul est arrêté.";
