#pragma once
// The balancing of one radiator branch, called by the network pass on each radiator row of the
// results sheet: the radiator's real flow, its Kv from its catalogue model, the branch pipe sized
// for that flow in the series "01", and the drops of the radiator, of its valve and of its outlet
// fitting, the valve and the fitting taken fully open (the largest Kv of their column for the
// branch's diameter). A component of flow coefficient Kv (m³/h) passes q kg/h with a drop of
// (0.1 × q / Kv)² daPa.
//
// Catalogues that cannot be found (a brand or model refused as a file name, a missing file, a list
// index that names no file) give the values of a missing catalogue: Kv 2.5 for the radiator, no
// drop for the valve or the fitting. A model whose element or fixed-part price is not in the
// tariff (a missing catalogue or model among them) gives MessageRadiateurHorsTarif once for the
// radiator, and the balancing goes on.
#include "calculation/CataloguesEquilibrage.h"
#include "calculation/ContexteCalcul.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view MessageRadiateurHorsTarif = "Le radiateur n'existe pas dans le tarif.";
inline constexpr std::string_view TitreRadiateurHorsTarif = "Calorvane.";
inline constexpr std::string_view MessageÉmetteurIndéterminé = "Un émetteur n'est pas, ou bien, est mal déterminé.";

// The radiator's Kv when its model gives none (or 0), m³/h.
inline constexpr double KvRadiateurParDéfaut = 2.5;

// The radiator a cell's field 52 names, "brand £ series £ count - type": the brand (the text
// before the first " £"), the series (the catalogue file's model: what follows " £ " up to the
// next "£", less the character before it) and the type (the last part from the second character
// after its first "-"; without "-", that part less its first character). Nothing when the text
// lacks either separator.
struct RadiateurChoisiLu {
    std::string marque;
    std::string série;
    std::string type;
};
std::optional<RadiateurChoisiLu> LitRadiateurChoisi(std::string_view champ52);

// The form check of a model's price field: it holds a pair with a value (ListeTarif.h), so a
// plain price passes and an empty field fails. The prices themselves are not read here.
bool PrixAuTarif(std::string_view listeTarif);

// The drop (daPa) of a flow (kg/h) through a coefficient Kv (m³/h); 0 when Kv is not positive.
double PerteParKv(double débit, double kv);

// The losses found, daPa.
struct PertesRadiateur {
    double Terminale = 0;           // valve + radiator + outlet fitting
    double RadiateurEtRaccord = 0;  // radiator + outlet fitting
};

// Balances the radiator of cell (x, y) on results-sheet row `ligneFeuille`: writes field 88
// (DiamètreRobinetterie: the branch designation), columns 35 (valve drop, "0.0") and 36
// (radiator and fitting drop, "0.0") of the row, and LigneRadiateurFeuille. A model whose price
// field fails the form check shows "Le radiateur n'existe pas dans le tarif." (critical,
// "Calorvane."), once a failing field, and the balancing goes on.
// False when the radiator cannot be balanced, the calculation then stopped: a field 52 that names
// no radiator shows "Un émetteur n'est pas, ou bien, est mal déterminé." (critical, the program's
// title); a branch the sizing cannot size stops on the cell (ArrêtSurCellule). Either way the
// results are cleared and CalculPossible is false; `pertes` and LigneRadiateurFeuille keep their
// values.
// `cataloguesLus`, when given, keeps the catalogues read and laid out for the next radiators of
// the run.
bool ÉquilibrageRadiateur(ContexteCalcul& c, int x, int y, int ligneFeuille, PertesRadiateur& pertes,
                          CataloguesÉquilibrage* cataloguesLus = nullptr);
