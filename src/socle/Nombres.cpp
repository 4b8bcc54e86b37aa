// Reading and showing numbers without the C library's locale-dependent conversions.
#include "socle/Nombres.h"

#include "socle/ChiffresDecimaux.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstExposant(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Skips the blanks the plain reading ignores: blank, tab, line feed and the no-break space.
void SauteBlancs(std::string_view t, std::size_t& i)
{
    while (i < t.size()) {
        if (t[i] == ' ' || t[i] == '\t' || t[i] == '\n')
            ++i;
        else if (t.compare(i, EspaceInsécable.size(), EspaceInsécable) == 0)
            i += EspaceInsécable.size();
        else
            break;
    }
}

// The magnitude of a double to 15 significant digits: 0.d1d2…dn × 10^exposant, without trailing
// zeros; n = 0 for zero. Fifteen digits are what a double holds for sure: the noise of binary
// arithmetic beyond them (0.15 × 3 = 0.44999999999999996) is not shown as a different number.
struct Décimal {
    char chiffres[16];
    int n = 0;
    int exposant = 0;
};

Décimal QuinzeChiffres(double valeur)
{
    Décimal d;
    if (valeur == 0.0) return d;
    char texte[40];
    const auto fin = std::to_chars(texte, texte + sizeof texte, std::fabs(valeur),
                                   std::chars_format::scientific, 14).ptr;
    // "d.dddddddddddddde±XX"
    d.chiffres[0] = texte[0];
    for (int k = 1; k < 15; ++k) d.chiffres[k] = texte[k + 1];
    d.n = 15;
    while (d.n > 0 && d.chiffres[d.n - 1] == '0') --d.n;
    const char* e = texte + 17;  // after the 'e'
    const bool exposantNégatif = *e == '-';
    int exposant = 0;
    std::from_chars(e + 1, fin, exposant);
    d.exposant = (exposantNégatif ? -exposant : exposant) + 1;
    return d;
}

// Keeps `décimales` digits after the point, halves away from zero.
void ArrondiDécimal(Décimal& d, int décimales)
{
    const int k = d.exposant + décimales;  // digits kept
    if (d.n <= k) return;
    if (k < 0) {
        d.n = 0;
        return;
    }
    const bool versLeHaut = d.chiffres[k] >= '5';
    d.n = k;
    if (versLeHaut) {
        int i = k - 1;
        while (i >= 0 && d.chiffres[i] == '9') --i;
        if (i < 0) {  // 99.96 → 100.0: one more integer digit
            d.chiffres[0] = '1';
            d.n = 1;
            ++d.exposant;
        } else {
            ++d.chiffres[i];
            d.n = i + 1;
        }
    }
    while (d.n > 0 && d.chiffres[d.n - 1] == '0') --d.n;
}

char ChiffreÀ(const Décimal& d, int position) { return position >= 0 && position < d.n ? d.chiffres[position] : '0'; }

// What a mask asks for.
struct Masque {
    std::string_view avant, après;  // literal text around the number
    int entiersMinimum = 0;         // "0" places from the first "0" before the point
    bool groupes = false;           // "," among the integer places
    bool point = false;
    int décimalesMaximum = 0;
    int décimalesMinimum = 0;       // up to the last "0" after the point
    bool chiffres = false;          // at least one place or a point
};

Masque LitMasque(std::string_view texte)
{
    Masque m;
    const auto premier = texte.find_first_of("#0,.");
    if (premier == std::string_view::npos) {
        m.avant = texte;
        return m;
    }
    const auto dernier = texte.find_last_of("#0,.");
    m.avant = texte.substr(0, premier);
    m.après = texte.substr(dernier + 1);
    m.chiffres = true;
    bool zéroVu = false;
    for (std::size_t i = premier; i <= dernier; ++i) {
        const char c = texte[i];
        if (c == '.' && !m.point) {
            m.point = true;
        } else if (c == '0' || c == '#') {
            if (m.point) {
                ++m.décimalesMaximum;
                if (c == '0') m.décimalesMinimum = m.décimalesMaximum;
            } else {
                if (c == '0') zéroVu = true;
                if (zéroVu) ++m.entiersMinimum;
            }
        } else if (c == ',' && !m.point) {
            m.groupes = true;
        }
    }
    return m;
}

const std::string TexteErreur = "Erreur";

}  // namespace

double LitNombre(std::string_view t)
{
    std::size_t i = 0;
    SauteBlancs(t, i);
    bool négatif = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        négatif = t[i] == '-';
        ++i;
    }
    ChiffresDécimaux chiffres;
    bool point = false;
    while (true) {
        SauteBlancs(t, i);
        if (i >= t.size()) break;
        const char c = t[i];
        if (EstChiffre(c)) {
            chiffres.Ajoute(c, point);
            ++i;
        } else if (c == '.' && !point) {
            point = true;
            ++i;
        } else if (EstExposant(c)) {
            ++i;
            SauteBlancs(t, i);
            bool exposantNégatif = false;
            if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
                exposantNégatif = t[i] == '-';
                ++i;
            }
            std::int64_t exposant = 0;
            while (true) {
                SauteBlancs(t, i);
                if (i >= t.size() || !EstChiffre(t[i])) break;
                exposant = std::min(exposant * 10 + (t[i] - '0'), ChiffresDécimaux::ExposantMaximal);
                ++i;
            }
            chiffres.AjouteExposant(exposantNégatif ? -exposant : exposant);
            break;
        } else {
            break;
        }
    }
    return chiffres.Valeur(négatif);
}

std::optional<std::int64_t> EntierÉcrit(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    bool négatif = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        négatif = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || t.size() > 18) return std::nullopt;
    std::int64_t valeur = 0;
    for (const char c : t) {
        if (!EstChiffre(c)) return std::nullopt;
        valeur = valeur * 10 + (c - '0');
    }
    return négatif ? -valeur : valeur;
}

std::string Format(double valeur, std::string_view masque, std::string_view séparateurDécimal,
                   std::string_view séparateurMilliers)
{
    if (masque.empty()) return FormatGénéral(valeur, séparateurDécimal);
    if (!std::isfinite(valeur)) return TexteErreur;
    const Masque m = LitMasque(masque);
    if (!m.chiffres) return std::string(masque);

    Décimal d = QuinzeChiffres(valeur);
    ArrondiDécimal(d, m.décimalesMaximum);

    std::string entiers;
    for (int p = 0; p < d.exposant; ++p) entiers += ChiffreÀ(d, p);
    if (static_cast<int>(entiers.size()) < m.entiersMinimum)
        entiers.insert(0, static_cast<std::size_t>(m.entiersMinimum) - entiers.size(), '0');

    std::string décimales;
    for (int p = 0; p < m.décimalesMaximum; ++p) décimales += ChiffreÀ(d, d.exposant + p);
    while (static_cast<int>(décimales.size()) > m.décimalesMinimum && décimales.back() == '0')
        décimales.pop_back();

    std::string texte;
    texte.reserve(entiers.size() * 2 + décimales.size() + m.avant.size() + m.après.size() + 2);
    if (valeur < 0 && d.n > 0) texte += '-';
    texte += m.avant;
    for (std::size_t k = 0; k < entiers.size(); ++k) {
        if (m.groupes && k > 0 && (entiers.size() - k) % 3 == 0) texte += séparateurMilliers;
        texte += entiers[k];
    }
    if (m.point) {
        texte += séparateurDécimal;
        texte += décimales;
    }
    texte += m.après;
    return texte;
}

std::string FormatGénéral(double valeur, std::string_view séparateurDécimal)
{
    if (!std::isfinite(valeur)) return TexteErreur;
    const Décimal d = QuinzeChiffres(valeur);
    if (d.n == 0) return "0";
    std::string texte;
    if (valeur < 0) texte += '-';
    const int ordre = d.exposant - 1;  // decimal exponent of the first digit
    if (ordre < -4 || ordre >= 15) {
        texte += d.chiffres[0];
        if (d.n > 1) {
            texte += séparateurDécimal;
            texte.append(d.chiffres + 1, d.chiffres + d.n);
        }
        texte += 'E';
        texte += ordre < 0 ? '-' : '+';
        const int a = ordre < 0 ? -ordre : ordre;
        if (a < 10) texte += '0';
        texte += std::to_string(a);
    } else if (d.exposant > 0) {
        for (int p = 0; p < d.exposant; ++p) texte += ChiffreÀ(d, p);
        if (d.n > d.exposant) {
            texte += séparateurDécimal;
            texte.append(d.chiffres + d.exposant, d.chiffres + d.n);
        }
    } else {
        texte += '0';
        texte += séparateurDécimal;
        texte.append(static_cast<std::size_t>(-d.exposant), '0');
        texte.append(d.chiffres, d.chiffres + d.n);
    }
    return texte;
}

std::string FormatInvariant(double valeur)
{
    std::string texte = FormatGénéral(std::isfinite(valeur) ? std::fabs(valeur) : valeur);
    if (!std::isfinite(valeur)) return texte;
    if (texte.size() > 1 && texte[0] == '0' && texte[1] == '.') texte.erase(0, 1);
    texte.insert(0, 1, valeur < 0 ? '-' : ' ');
    return texte;
}

double ArrondiPair(double valeur, int décimales)
{
    static constexpr double Puissances[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!std::isfinite(valeur)) return valeur;
    const int a = décimales < 0 ? -décimales : décimales;
    const double p = a <= 22 ? Puissances[a] : std::pow(10.0, a);
    const double x = décimales >= 0 ? valeur * p : valeur / p;
    if (!std::isfinite(x) || std::fabs(x) >= 4503599627370496.0) return valeur;  // 2^52: whole already
    const double bas = std::floor(x);
    const double reste = x - bas;  // exact at this magnitude
    double entier = bas;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2.0) != 0.0)) entier = bas + 1.0;
    const double r = décimales >= 0 ? entier / p : entier * p;
    return r + 0.0;  // no negative zero
}

namespace {
template <typename Entier>
Entier EntierPairDans(double valeur)
{
    if (std::isnan(valeur)) return 0;
    // ArrondiPair(valeur, 0) without its scaling: the programs keep the processor's default
    // rounding, to nearest with halves to even. Pictures round millions of values this way.
    const double r = std::nearbyint(valeur);
    if (r <= static_cast<double>(std::numeric_limits<Entier>::min())) return std::numeric_limits<Entier>::min();
    if (r >= static_cast<double>(std::numeric_limits<Entier>::max())) return std::numeric_limits<Entier>::max();
    return static_cast<Entier>(r);
}
}  // namespace

std::int32_t EntierPair(double valeur) { return EntierPairDans<std::int32_t>(valeur); }
std::int16_t EntierPair16(double valeur) { return EntierPairDans<std::int16_t>(valeur); }
