#pragma once
// The significant digits of a decimal number being read, with its decimal exponent, turned into
// the nearest double with std::from_chars on a plain ASCII copy (from_chars knows no locale).
// Shared by the readers of numbers (Nombres, FormatNombres, the calculator's NombresCalcul); not for
// use elsewhere.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>

class ChiffresDécimaux {
public:
    // Adds one digit '0'..'9' read before or after the decimal point.
    void Ajoute(char chiffre, bool aprèsPoint)
    {
        if (n_ == 0 && chiffre == '0') {  // leading zeros only move the point
            if (aprèsPoint) --exposant_;
            return;
        }
        if (n_ < Capacité) {
            chiffres_[n_++] = chiffre;
            if (aprèsPoint) --exposant_;
        } else {
            // Beyond what any double needs for correct rounding: remember whether anything but
            // zeros was dropped, and keep the magnitude.
            if (chiffre != '0') tronquéNonNul_ = true;
            if (!aprèsPoint) ++exposant_;
        }
    }

    // Adds the exponent written after "E" or "D" (already held within a sane range).
    void AjouteExposant(std::int64_t e) { exposant_ += e; }

    // The value of the digits read, with the sign; 0 when there is none, when it is too small
    // for a double, and when it is too large for one.
    double Valeur(bool négatif) const
    {
        if (n_ == 0) return 0.0;
        char texte[Capacité + 32];
        int n = n_;
        std::copy(chiffres_, chiffres_ + n_, texte);
        std::int64_t exposant = exposant_;
        if (tronquéNonNul_) {  // a last digit that keeps the rounding direction
            texte[n++] = '1';
            --exposant;
        }
        // Decimal exponent of the first digit: far outside the range of doubles either way.
        const std::int64_t ordre = exposant + n - 1;
        if (ordre > 400 || ordre < -400) return 0.0;
        texte[n++] = 'e';
        const auto fin = std::to_chars(texte + n, texte + sizeof texte, exposant).ptr;
        double v = 0.0;
        const auto r = std::from_chars(texte, fin, v, std::chars_format::scientific);
        if (r.ec != std::errc()) return 0.0;  // overflow or underflow
        return négatif ? -v : v;
    }

    bool Vide() const { return n_ == 0; }

    // The written exponent is held below this while it is read, so that it cannot overflow. It must
    // stay far beyond any count of digits a text can hold: a mantissa of a million digits with
    // "E-1000000" is a plain number, and only the two together say so.
    static constexpr std::int64_t ExposantMaximal = 100'000'000'000'000'000;

private:
    static constexpr int Capacité = 800;
    char chiffres_[Capacité];
    int n_ = 0;
    std::int64_t exposant_ = 0;
    bool tronquéNonNul_ = false;
};
