#pragma once
// The pressure losses of the sections, the seventh phase of the network pass: one walk down the
// results sheet once the return networks are known. Each row naming a cell but the last of its
// circuit (the origin's) is a section: its supply losses (velocity, J, J × L, dynamic pressure,
// ζ × pd, ΔP), then the work of its piece — a pipe or an elbow takes the return values of its
// tube 1, a junction those of the tube its circuit uses (LignesEquilibrage.h), a radiator is
// balanced with its valve and outlet fitting (EquilibrageRadiateur.h) — then its return losses.
// The row that closes a circuit (the first row naming no cell after it) gets the circuit's totals
// written on the circuit's last row, in bold, and the sums start again at 0.
//
// Products and sums are taken from the texts as the sheet shows them, so a column always equals
// what the engineer can recompute from the columns beside it.
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatPassage.h"
#include "socle/TablePlate.h"
#include "shared/CelluleDessin.h"
#include "socle/Resultat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Grille;

// The key of a number's text (TextesNombres): the value's bits, the mask's bytes and length, and
// which of the two forms.
struct CléTexteNombre {
    std::uint64_t bits = 0;
    std::uint64_t masque = 0;  // its bytes
    std::uint8_t longueur = 0;
    std::uint8_t sorte = 0;  // 0: the empty entry
    bool operator==(const CléTexteNombre&) const = default;
};
struct RèglesTexteNombre {
    static constexpr CléTexteNombre vide{};
    static bool Vide(const CléTexteNombre& c) { return c.sorte == 0; }
    static bool Gardable(const CléTexteNombre& c) { return c.sorte != 0; }
    // The values of a sheet are round numbers, whose low bits are all zero: the high bits are
    // brought down before each product (a product carries its bits only upwards), or the table's
    // places, taken from the low bits, would pile up.
    static std::uint64_t Hache(const CléTexteNombre& c)
    {
        return MélangeBits(c.bits ^ (c.masque * 0x9E3779B97F4A7C15ull) ^
                           (static_cast<std::uint64_t>(c.longueur) << 8 | c.sorte) << 48);
    }
};

// The texts of numbers made once in a phase: a value's text with a mask (Format, or FormatGénéral)
// and the value read back from that text (LitNombre). Both are functions of the value and the mask
// alone, the value compared by its bits; and the sections of a building share a few velocities,
// losses and lengths (on the generated building of 1 000 radiators, 72 velocities and 175 linear
// losses for 6 812 rows). A mask longer than 8 characters is not kept: made each time.
class TextesNombres {
public:
    struct Texte {
        std::string texte;
        double valeur = 0;  // LitNombre(texte)
    };
    // Valid until the next call.
    const Texte& Format(double valeur, std::string_view masque) { return De(valeur, masque, SorteFormat); }
    const Texte& FormatGénéral(double valeur) { return De(valeur, {}, SorteGénéral); }
    std::size_t Nombre() const { return places_.Nombre(); }

private:
    static constexpr std::uint8_t SorteFormat = 1, SorteGénéral = 2;
    using Clé = CléTexteNombre;
    using Règles = RèglesTexteNombre;
    const Texte& De(double valeur, std::string_view masque, std::uint8_t sorte);
    TablePlate<Clé, std::uint32_t, Règles> places_;
    std::vector<Texte> textes_;
    Texte horsTable_;  // a mask too long to be kept
};

// What the pipe routine gives one side of a section.
struct ÉcoulementSection {
    double Vitesse = 0;            // m/s
    double PerteLinéaire = 0;      // J, daPa/m
    double PressionDynamique = 0;  // daPa
};

// The running sums over the section rows of the current circuit, daPa.
struct SommesCircuit {
    double Aller = 0;     // column 24
    double Retour = 0;    // column 33
    double Circuit = 0;   // column 34
    bool Sections = false;  // the circuit has had a section row
};

// The supply side of section row `ligne`: column 14 the heat the supply lost (1.163 × Q × (θ10 −
// θ11), "#####"), 17 the velocity (general form), 18 J ("##0.00"), 19 J × L ("##0.00"), 20 the
// dynamic pressure ("##0.0"), 22 ζ × pd ("##0.0", empty unless positive), 24 the section's loss
// J × L + ζ × pd ("##0.0", empty unless positive), which the supply sum takes.
// With `textes`, the numbers' texts are taken from it (the same texts).
void ÉcritPertesAller(Grille& f, int ligne, const ÉcoulementSection& e, SommesCircuit& sommes,
                      TextesNombres* textes = nullptr);

// The return side: 26 the velocity, 27 J, 28 J × L ("###0.00"), 29 the dynamic pressure, 31 ζ × pd
// (empty unless positive), 33 the section's loss, always written, 34 supply + return ("###0.0");
// the return and circuit sums take 33 and 34.
void ÉcritPertesRetour(Grille& f, int ligne, const ÉcoulementSection& e, SommesCircuit& sommes,
                       TextesNombres* textes = nullptr);

// The totals of a circuit on its last row `ligne`: columns 11 and 12 in whole degrees ("####"),
// 15 emptied, the three sums in 24, 33 and 34 ("####"), column 35 copied from the row of the
// radiator last balanced (`ligneRadiateur`; nothing from a title row), columns 11, 12 and 24 to 39
// bold. The sums start again at 0. Returns the return temperature at the origin (column 12).
double ÉcritTotalCircuit(Grille& f, int ligne, SommesCircuit& sommes, int ligneRadiateur);

// One side of section row `ligne` of cell `cellule` for the flow `débit`: the pipe series of
// column 3 found in the panel's list, the designation of column 4, the cell's roughness, through
// PerteChargeTubeNommé. Fails when the series is not in the list or the routine fails.
Résultat ÉcoulementDeLaLigne(ContexteCalcul& c, int ligne, CelluleDessin cellule, double débit, ÉcoulementSection& e);

// The phase. A section whose pipe cannot be computed stops the calculation on its cell, and a
// radiator that cannot be balanced stops it too (false, CalculPossible false).
bool PhasePertesCharge(ContexteCalcul& c, ÉtatPassage& é);
