#pragma once
// Pressure loss and sizing of one pipe section: the water velocity, the friction loss per metre
// (Colebrook–White with an Aitken step in turbulent and transitional flow, Poiseuille in laminar
// flow), the dynamic pressure, and the choice of the size in the cell's pipe series: automatic
// (the smallest size within the velocity and pressure-loss limits), imposed by its line number,
// or named by its designation.
//
// The water's viscosity and density come from the fluid table at TempératureDépart, which every
// pipe procedure first sets to the supply temperature of the calculation settings; the series of
// the section is loaded again at every call (SérieTubesDuCode, TablesTubes.h: its sizes are read
// from the series, TableTubes is left as it stands). A section that cannot be computed
// (fluid temperature outside the table, a series that is missing or has no suitable size, an
// imposed line or a designation not in the series) sets ErreurCalcul and comes back as a failure
// whose message the caller reports on the cell; the section's outputs then keep their values.
#include "shared/ReglagesCalcul.h"
#include "shared/TablesTubes.h"
#include "socle/Resultat.h"

#include <optional>
#include <string>
#include <string_view>

class GrilleDonnéesCellule;
struct VariablesCommunes;

// One pipe section: its inputs and the results of its size.
struct SectionTube {
    std::string Débit;             // Q, mass flow, kg/h, as the cell holds it
    std::string Code;              // pipe-series code (field CatégorieTube)
    std::string Désignation;       // designation of the size (field 1 of its line)
    std::string Ligne;             // line number of the size in the series: "01" ... "09", "10" ...
    double Diamètre = 0;           // D, inner diameter, mm
    double Contenance = 0;         // water content of the size (field 6 of its line), l/m
    double Vitesse = 0;            // V, m/s, rounded to two decimals
    double PerteLinéaire = 0;      // J, friction pressure loss per metre, daPa/m
    double PressionDynamique = 0;  // p_d, daPa
    double Rugosité = 0;           // k, absolute roughness, mm; 0 (none) becomes RugositéParDéfaut
};

inline constexpr double RugositéParDéfaut = 0.0675;  // mm

// The line of the fluid table that holds a fluid temperature: the temperature + 1 rounded halves
// to even, 102 read as 101; 0 when the table has no such line (at or below -0.5 °C, from
// 104.5 °C).
int LigneTableFluide(double température);

// Whether the current fluid table gives the fluid at a temperature.
bool FluideÀTempérature(const VariablesCommunes& variables, double température);

// The flow regime of a Reynolds number: "Laminaire  " below 2001, "Turbulent  " above 3000,
// "Transitoire" from 2001 to 3000.
std::string_view RégimeÉcoulement(double reynolds);

// The friction factor λ of turbulent and transitional flow: Colebrook–White solved for 1/√λ by two
// fixed-point steps and one Aitken extrapolation; the relative roughness is k/D.
double CoefficientFrottement(double reynolds, double rugositéRelative);

// The velocity (m/s, rounded to two decimals halves to even) of a mass flow (kg/h) of density
// ρ (kg/m³) in an inner diameter D (mm): 0.3537 × Q / (ρ / 1000) / D².
double VitesseTube(double débit, double masseVolumique, double diamètre);

// The velocity limit of the "Optimisée" mode for a mass flow Q (kg/h): 353.7 × Q / Dopt² with
// Dopt = 1.128 × √((Q/1000)⁴ × Q / 22.9).
double VitesseMaxiOptimisée(double débit);

// The friction loss per metre J (daPa/m) of a velocity V (m/s) in an inner diameter D (mm), of a
// density ρ (kg/m³) and the viscosity of the fluid table at TempératureDépart; a roughness k of 0
// becomes RugositéParDéfaut, in `rugosité` too. When the table has no line for TempératureDépart,
// sets ErreurCalcul and fails, J unchanged.
Résultat PerteChargeLinéaire(VariablesCommunes& variables, double vitesse, double diamètre,
                             double masseVolumique, double& perteLinéaire, double& rugosité);

// Automatic sizing: from one size below the first size of the series whose velocity is below the
// limit (the maximum velocity, or the "Optimisée" limit of the flow), the first size whose J does
// not exceed the maximum pressure loss per metre, else the last size. Sets every output, the
// line number included. A blank flow (only blanks) computes nothing. During a run of the series
// cache (PasseSériesTubes) a section whose inputs equal, bit for bit, those of a section sized
// earlier in the run takes the size that one found.
Résultat DimensionnementTube(VariablesCommunes& variables, const SourcesTables& sources,
                             const RéglagesCalcul& réglages, SectionTube& section);

// The results of the size whose line number is `section.Ligne` read as a number; the designation
// is set from the line. A flow of exactly one blank computes nothing.
Résultat PerteChargeTubeImposé(VariablesCommunes& variables, const SourcesTables& sources,
                               const RéglagesCalcul& réglages, SectionTube& section);

// The results of the first size whose designation equals `section.Désignation` (exact comparison);
// the line number is not used. A flow of exactly one blank computes nothing.
Résultat PerteChargeTubeNommé(VariablesCommunes& variables, const SourcesTables& sources,
                              const RéglagesCalcul& réglages, SectionTube& section);

// The absolute roughness (mm) of a cell's pipes, from its series code and inner aspect
// (AspectTube "00", "01", other): series "00" 0.15, 0.175, 0.2; "01" 0.045, 0.0675, 0.09; "02" to
// "05" 0.001, 0.0015, 0.002; nothing for any other code.
std::optional<double> RugositéTube(const GrilleDonnéesCellule& données, int colonne, int ligne);

// Tube k of a cell, as its sizing-mode field `champMode` (DiamètreImposé(k)) says: "00" the
// automatic sizing; "01" the imposed size of its line field (champMode - 4, LigneTube(k)), copied
// into `section.Ligne` first; any other value computes nothing.
Résultat ChoixCalculTube(VariablesCommunes& variables, const SourcesTables& sources,
                         const RéglagesCalcul& réglages, SectionTube& section, int colonne, int ligne,
                         int champMode);
