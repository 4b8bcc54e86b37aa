#pragma once
// The help line under the radiator sheet, for the sheet's current cell: on the Radiateur row how
// radiators are chosen and sized; on a sized Modèle the radiator described from its catalogue
// (size, catalogue price, capacity and weight, stock, its own pressure loss); on the Débit row the
// mean water temperature and the volume flow from the water table; every text closed by the two
// sentences on the balancing.
#include "radiators/ContexteRadiateurs.h"

#include <string>

// The text for the current cell of the sheet. A model size absent from a tariff of several sizes
// shows "Le radiateur n'existe pas dans le tarif." (critical, "Calorvane."), once a price list,
// and the description goes on without that price. The water table is always that of water
// ("Fluides/Eau.txt"), whatever fluid the settings name.
std::string TexteAideFeuille(ContexteRadiateurs& r);

// The sheet window's procedure: 0 rewrites the help line for the current cell, the sheet's drawing
// suspended meanwhile; any other value (a sizing at work) leaves it as it is. The first refresh
// after a sizing found the radiator impossible keeps that sizing's reason as the help line.
void AideEnBasDePage(ContexteRadiateurs& r, int grille);

inline constexpr std::string_view AideLigneRadiateur =
    "Clic droit dans une cellule de la ligne Radiateur pour sélectionner, ou changer, la Marque et le Type du radiateur "
    "concerné.\r\nLe calcul du nombre d'éléments nécessaires est automatique en fonction des paramètres saisis au "
    "lancement du calcul.\r\nLes températures d'entrée et de sortie du radiateur, ainsi que le débit d'eau sont "
    "également calculés et indiqués dans le tableau de calculs.\r\nDans la ligne Modèle, la sélection permet de "
    "modifier le nombre d'éléments pour l'adapter à celui rencontré, en réhabilitation notamment.";
inline constexpr std::string_view AideModèleVide = "Modèle du radiateur. (Clic droit ou Ctrl + r).";
inline constexpr std::string_view AideFermeture =
    "Lorsque la feuille est entièrement complétée, l'équilibrage hydraulyque peut être déterminé par la commande "
    "correspondante du menu en tête de la feuille.\r\nLes valeurs d'équilibrage, DaPa et KV, s'inscrivent dans les "
    "lignes correspondantes.";
