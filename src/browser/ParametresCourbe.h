#pragma once
// The eight parameters of the heating curve, as the texts of the boxes of the parameters dialog
// ("Paramètrage de régulation automatique."): they live only there, for the program's run, and
// the curve reads them again at each drawing. Two are copied in from the calculation each time
// the dialog becomes active (the supply temperature of the settings, the return temperature the
// last pass found at the origin); box 1 shows the highest room temperature that the building of
// the radiator sheet raised.
#include <array>
#include <optional>
#include <string>
#include <string_view>

struct VariablesCommunes;

inline constexpr int NombreParamètresRégulation = 8;

// The boxes by their index.
inline constexpr int ParamètreTe = 0;     // outside design temperature, °C
inline constexpr int ParamètreTa = 1;     // room temperature at Te (shown only)
inline constexpr int ParamètreTaNch = 2;  // outside temperature at which heating stops
inline constexpr int ParamètreTs = 3;     // set-back room temperature
inline constexpr int ParamètreTo = 4;     // supply water temperature at Te
inline constexpr int ParamètreT = 5;      // return water temperature at Te
inline constexpr int ParamètreTom = 6;    // highest boiler supply temperature for the boost
inline constexpr int ParamètrePr = 7;     // share of the boost power kept, %

// A box of the dialog: its caption, the caption's tooltip, its initial text, and whether it has
// the editable look (CouleurActive) or the look of a value the program fills (CouleurInactive).
struct BoîteParamètreRégulation {
    std::string_view légende;
    std::string_view infobulle;
    std::string_view texteInitial;
    bool saisie;
};
extern const std::array<BoîteParamètreRégulation, NombreParamètresRégulation> BoîtesParamètresRégulation;

struct ParamètresRégulation {
    std::array<std::string, NombreParamètresRégulation> Textes;

    // The initial texts of the table.
    ParamètresRégulation();

    // A box read as a number, "," taken as the decimal separator; 0 when it is not a number.
    double Valeur(int boîte) const;
};

// What the dialog does each time it becomes active: box 4 takes the supply temperature of the
// calculation settings as typed, box 5 the return temperature at the origin in the general form
// ("0" before any calculation), box 1 the highest room temperature of the radiator sheet.
void ActiveParamètresRégulation(ParamètresRégulation& p, const VariablesCommunes& v);

// What a heating system has: outside and room temperatures within −60…+60 °C, water within
// 0…150 °C. The dialog refuses the rest; the boost of the curve steps 1 °C at a time from Ts to Tom,
// so it never needs more than ÉtapesRelanceMaxi steps within these bounds.
inline constexpr double TempératureAirMini = -60;
inline constexpr double TempératureAirMaxi = 60;
inline constexpr double TempératureEauMini = 0;
inline constexpr double TempératureEauMaxi = 150;
inline constexpr int ÉtapesRelanceMaxi = 250;

// The first box (by index) whose value lies outside those bounds, with the French message that
// says so; none when every temperature fits. A text that is not a number counts as 0, as the curve
// reads it; the share of the boost (box 7) is a percentage, not checked.
struct ParamètreRefusé {
    int boîte = 0;
    std::string message;
};
std::optional<ParamètreRefusé> ParamètreHorsLimites(const ParamètresRégulation& p);
