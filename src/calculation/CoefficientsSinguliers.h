#pragma once
// The singular-loss coefficient ζ of one pipe run of one cell, on the supply and on the return:
// a fixed part from the piece (an elbow by a curve fit on the inner diameter, a tee or the cross
// by a table of the tube evaluated and the tube met on the other side) and an extra part from the
// run's list of extra losses (field DzétaTube: extra 1.5 D elbows, extra 1.0 D elbows, the Kv of an
// accessory, the balancing-valve flag), which holds the supply and the return together, so each
// side takes half of it. The coefficient functions take the inner diameter D (mm) and the dynamic
// pressure pd (daPa) of the run; CalculDzétaAller and CalculDzétaRetour size the run to get them.
#include "calculation/ContexteCalcul.h"
#include "socle/TablePlate.h"
#include "shared/Dessin.h"
#include "socle/Resultat.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The curve fits of an elbow's coefficient on the inner diameter D (mm): 0 when D gives none
// (no diameter, or a value the fit cannot take); never negative.
double AjustementA(double diamètre);  // 1.5 D elbow of the steel series
double AjustementB(double diamètre);  // 1.0 D elbow of the steel series
double AjustementC(double diamètre);  // both elbows of the other series

// What the coefficient of a run depends on in its cell.
struct CelluleDzéta {
    Pièce pièce = Pièce::Aucune;
    std::array<double, 5> débits{};             // flows of tubes 1 to 4 (index 0 unused), kg/h
    std::array<std::string, 5> désignations{};  // designations of tubes 1 to 4
    std::string catégorie;                      // pipe-series code (field 33)
};

// The extra part before it is halved: Z1 + Z2 + Z3 for the list text (its first three items read
// as numbers; a missing or unreadable item counts 0), the series code, D, the flow of the Kv and
// pd. A Kv with pd = 0 adds nothing.
double PartieSupplémentaire(std::string_view liste, std::string_view catégorie, double diamètre, double débitKv,
                            double pressionDynamique);

struct DzétaAller {
    std::string Dzéta;            // the fixed part, "#0.0"
    std::string Complémentaire;   // the extra part, halved, "#0.0"
    // Both together, as the supply rows show it ("#0.0").
    std::string Coefficient() const;
};

// The supply coefficient of the run evaluated (flow `évalué`), the water meeting the flow `voisin`
// on the other side of the cell; `liste` is the list of the tube `tube`.
DzétaAller CoefficientAller(const CelluleDzéta& cellule, double évalué, double voisin, std::string_view liste,
                            double diamètre, double pressionDynamique);

// The return coefficient, fixed and extra parts together ("#0.0"); `liste` is the list the caller
// loads, `débitKv` the flow of the accessory's Kv.
std::string CoefficientRetour(const CelluleDzéta& cellule, double évalué, double voisin, std::string_view liste,
                              double diamètre, double pressionDynamique, double débitKv);

// The cell's flows, designations and series as the coefficient reads them (fields 14 to 17, 44
// to 47, 33).
CelluleDzéta LitCelluleDzéta(const VariablesCommunes& v, int x, int y);

// The sizes a phase has already computed, by cell, tube and flow: a cell of the trunk lies on
// every path and is sized again for each, with the same inputs and so the same size. One flat
// table, open addressing: an entry is a few words in one array (a building of thousands of
// radiators holds hundreds of thousands of them, which a node a key would scatter in memory). A
// flow is found only by an equal flow, so a flow that is not a number is never found.
class TaillesCalculées {
public:
    struct Taille {
        double diamètre = 0;
        double pressionDynamique = 0;
    };
    const Taille* Cherche(int x, int y, int tube, double débit) const;
    void Retient(int x, int y, int tube, double débit, Taille taille);
    std::size_t Nombre() const { return table_.Nombre(); }

private:
    struct Clé {
        std::uint32_t cellule = 0;
        std::int32_t tube = 0;
        double débit = 0;
        bool operator==(const Clé&) const = default;
    };
    struct Règles {
        static constexpr Clé vide{0, INT32_MIN, 0};
        static bool Vide(const Clé& c) { return c.tube == INT32_MIN; }
        static bool Gardable(const Clé& c) { return c.tube != INT32_MIN && !std::isnan(c.débit); }
        static std::uint64_t Hache(const Clé& c) { return HacheCelluleDébit(c.cellule, c.tube, c.débit); }
    };
    TablePlate<Clé, Taille, Règles> table_;
};

// CalculDzétaAller: tube `tube` of cell (x, y) sized for `évalué` by its own sizing mode
// (ChoixCalculTube), then its supply coefficient. A failed sizing comes back as the failure, for
// the caller to stop the calculation on the cell. With `déjà`, a size computed before for the
// same cell, tube and flow is taken again.
Résultat CalculDzétaAller(ContexteCalcul& c, int x, int y, const CelluleDzéta& cellule, double évalué, double voisin,
                          int tube, DzétaAller& dzéta, TaillesCalculées* déjà = nullptr);

// CalculDzétaRetour: the run whose flow is `évalué` (the first tube carrying it; none: an empty
// designation) sized by its designation (PerteChargeTubeNommé), then its return coefficient
// with the list `liste`.
Résultat CalculDzétaRetour(ContexteCalcul& c, int x, int y, const CelluleDzéta& cellule, std::string_view liste,
                           double évalué, double voisin, double débitKv, std::string& dzéta);
