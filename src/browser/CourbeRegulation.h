#pragma once
// The heating curve's computation: from the radiators of the radiator sheet (with the exponent of
// each model from its catalogue) and the eight parameters, the supply and return water
// temperatures for each outside temperature from Te to TaNch by steps of 1 °C, the power left for
// the boost after a set-back period, and the nine lines of the legend.
#include "browser/ParametresCourbe.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Grille;

inline constexpr int RadiateursCourbeMaxi = 1000;
// The widest outside-temperature span drawn, °C: one line a degree, a typed 1E9 must not hang the
// window; a wider span is drawn as no span.
inline constexpr double ÉtendueCourbeMaxi = 1000;

// Whether TaNch − Te gives a span to draw: above 0 and not beyond ÉtendueCourbeMaxi.
bool ÉtendueCourbe(double te, double taNch);

// The message of a curve that cannot be computed (critical, titled "Calorvane"); the window then
// hides.
inline constexpr std::string_view MessageErreurCourbe =
    "Une erreur dans la liste des radiateurs\r\nne permet pas de tracer les courbes.";
inline constexpr std::string_view TitreErreurCourbe = "Calorvane";

// The exponents of the radiator models, each catalogue file read once per drawing.
class ExposantsCatalogues {
public:
    explicit ExposantsCatalogues(std::filesystem::path dossierSuite) : dossier_(std::move(dossierSuite)) {}
    // The exponent of model `type` (by its Type field, the last of that type) of the catalogue of
    // a brand and a series; 0 when the file has no such model; nothing when the file cannot be
    // read (or its name is refused).
    std::optional<double> Exposant(const std::string& marque, const std::string& série, const std::string& type);

private:
    std::filesystem::path dossier_;
    // Per file: the exponent of each type, or nothing for a file that cannot be read.
    std::map<std::pair<std::string, std::string>, std::optional<std::map<std::string, double>>> lus_;
};

// One radiator of the sheet as the curve reads it.
struct RadiateurCourbe {
    double Ta = 0;  // room temperature, °C
    double P = 0;   // heat to supply: Pertes − Apports, W
    double To = 0;  // design supply temperature, °C
    double T = 0;   // design return temperature, °C
    double Q = 0;   // flow, kg/h
    double n = 0;   // exponent (0 when the model is not in its catalogue)
};

// The radiators of the sheet: every column 3 to 7 of each row titled "Radiateur " whose brand,
// series and model cells are not empty. Nothing when a catalogue cannot be read or there are more
// than RadiateursCourbeMaxi radiators.
std::optional<std::vector<RadiateurCourbe>> RadiateursDeLaFeuille(const Grille& feuille, ExposantsCatalogues& exposants);

// One step of the curve, outside temperature Te + i.
struct PointCourbe {
    double Tex = 0;
    double Départ = 0;
    double Retour = 0;
    bool calculé = true;  // false: a value of this step cannot be computed (its segments left out)
};

enum class IssueCourbe {
    SansRadiateur,  // no radiator on the sheet: axes only, no message
    SansÉtendue,    // no span (ÉtendueCourbe): axes only
    Erreur,         // MessageErreurCourbe
    Calculée,
};

struct RésultatCourbe {
    IssueCourbe issue = IssueCourbe::SansRadiateur;
    // TaNch − Te, and step i = 0 to it; the first one at (To, T) of the parameters.
    double Étendue = 0;
    std::vector<PointCourbe> points;
    // The nine legend lines; a line whose value cannot be computed is left out.
    std::array<std::optional<std::string>, 9> légende;
    double SommeP = 0;       // W
    double SommeRelance = 0;  // W: power the radiators give in the boost
    double Retenue = 0;       // W: the share kept
};

// The computation from the radiators read and the parameters.
RésultatCourbe CalculeCourbe(const std::vector<RadiateurCourbe>& radiateurs, const ParamètresRégulation& p);

// Both: the sheet read, then the curve.
RésultatCourbe CourbeRégulation(const Grille& feuille, const ParamètresRégulation& p, ExposantsCatalogues& exposants);
