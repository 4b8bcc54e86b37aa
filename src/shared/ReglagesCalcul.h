#pragma once
// The calculation settings of Hydravex, as the settings window holds them: the four texts as the
// engineer typed them (Text1(0) to Text1(3)), the velocity mode and the fluid. Every reader
// converts a text when it uses it (LitRéglage), so a setting is read afresh at each call. The
// project file saves and restores the four texts; the velocity mode and the fluid last while the
// program runs.
#include <array>
#include <string>
#include <string_view>

// The four texts, by their place in Textes.
constexpr int RéglageTempératureDépart = 0;  // supply temperature, °C
constexpr int RéglageChute = 1;              // temperature drop in the emitters, K
constexpr int RéglagePerteChargeMaxi = 2;    // maximum pressure loss per metre, daPa/m
constexpr int RéglageVitesseMaxi = 3;        // maximum velocity, m/s, of the "Maximale" mode

using TextesRéglages = std::array<std::string, 4>;

// The texts of a new settings window.
inline const TextesRéglages TextesRéglagesDéfaut{"60", "15", "7", "0.7"};

struct RéglagesCalcul {
    TextesRéglages Textes = TextesRéglagesDéfaut;
    // The "Maximale (m/s) :" mode (Option1(0)): one maximum velocity for every size; false: the
    // "Optimisée :" mode, where the allowed velocity grows with the size (the window's default).
    bool VitesseMaximale = false;
    // The fluid chosen: the name of a file of "Fluides" (the item of the list) and its index in
    // the list.
    std::string Fluide = "Eau";
    int IndexFluide = 0;

    const std::string& TempératureDépart() const { return Textes[RéglageTempératureDépart]; }
    std::string& TempératureDépart() { return Textes[RéglageTempératureDépart]; }
    const std::string& Chute() const { return Textes[RéglageChute]; }
    std::string& Chute() { return Textes[RéglageChute]; }
    const std::string& PerteChargeMaxi() const { return Textes[RéglagePerteChargeMaxi]; }
    std::string& PerteChargeMaxi() { return Textes[RéglagePerteChargeMaxi]; }
    const std::string& VitesseMaxi() const { return Textes[RéglageVitesseMaxi]; }
    std::string& VitesseMaxi() { return Textes[RéglageVitesseMaxi]; }

    friend bool operator==(const RéglagesCalcul&, const RéglagesCalcul&) = default;
};

// A setting as typed: "," counts as ".", then the plain number reading (0 when unreadable), so
// "60,5" reads 60.5 and " 65" reads 65.
double LitRéglage(std::string_view texte);
