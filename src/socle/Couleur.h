#pragma once
// Colours as the suite stores them: 32-bit numbers 0x00BBGGRR. A number with the high bit set
// names a system colour (its low byte is the system colour's index); only the Qt side knows what
// a system colour looks like, in one place (plateforme/CouleursQt).
#include <cstdint>

using Couleur = std::uint32_t;

constexpr Couleur CouleurSystèmeFenêtre = 0x80000005u;   // window background
constexpr Couleur CouleurSystèmeInfoFond = 0x80000018u;  // info (tooltip) background

constexpr bool EstCouleurSystème(Couleur c) { return (c & 0x80000000u) != 0; }
constexpr int IndexCouleurSystème(Couleur c) { return static_cast<int>(c & 0xFFu); }

constexpr Couleur RGB(int rouge, int vert, int bleu)
{
    return (static_cast<Couleur>(bleu & 0xFF) << 16) | (static_cast<Couleur>(vert & 0xFF) << 8) |
           static_cast<Couleur>(rouge & 0xFF);
}
constexpr int RougeDe(Couleur c) { return static_cast<int>(c & 0xFFu); }
constexpr int VertDe(Couleur c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int BleuDe(Couleur c) { return static_cast<int>((c >> 16) & 0xFFu); }

// The files hold colours as signed 32-bit numbers (system colours are negative there).
constexpr Couleur CouleurDepuisEntier(std::int64_t n) { return static_cast<Couleur>(static_cast<std::uint32_t>(n)); }
constexpr std::int32_t EntierDepuisCouleur(Couleur c) { return static_cast<std::int32_t>(c); }

constexpr Couleur CouleurRouge = 255;        // supply pipes
constexpr Couleur CouleurBleue = 16711680;   // return pipes
constexpr Couleur CouleurNoire = 0;
constexpr Couleur CouleurBlanche = 0xFFFFFF;
