// The number routines must show and read every number exactly as they did before they were made
// fast: the earlier implementation, kept here word for word as the reference, against the one the
// programs use, on a large table of values, every mask the programs pass and texts of every form.
#include "socle/ChiffresDecimaux.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {
namespace Référence {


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

std::string FormatGénéral(double valeur, std::string_view séparateurDécimal = ".");

std::string Format(double valeur, std::string_view masque, std::string_view séparateurDécimal = ".",
                   std::string_view séparateurMilliers = EspaceInsécable)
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

}  // namespace Référence

// The masks the programs pass (every one written in the sources), odd ones the mask rules still
// cover, text around the places, and the general form.
const std::vector<std::string>& Masques()
{
    static const std::vector<std::string> masques = {
        "",           "0",           "00",           "0000",         "#",           "###",
        "####",       "#####",       "######",       "0#",           "##0",         "###0",
        "####0",      "#####0",      "0.0",          "#0.0",         "##0.0",       "###0.0",
        "0.00",       "#0.00",       "##0.00",       "###0.00",      "####0.00",    "#####0.00",
        "0.000",      "##0.000",     "0.0000",       "#0.0000",      "00.0000",     "###.000",
        "###.00",     "#.00",        "0.##",         "###.0#",       "####.#",      "###,###",
        "##,###",     "###,###,###", "##,##0",       "###,##0",      "##,###,##0",  "##,##0.00",
        "###,##0.00", "###,##0.0",   "##,###,##0.0", "###,##0.000",  "#0,.",        "000,000",
        ".",          ",",           "0.0 kW",       "P = 0.00 m",   "°C",          "KVS",
        "0.0#0#",     "#,#.#,#",     "0.0.0",        "a0b",          "0." + std::string(40, '#'),
        std::string(30, '0') + ".0", "0." + std::string(30, '0'),
    };
    return masques;
}

// Values of every kind the programs meet and every corner of the two roundings: random bit
// patterns (every magnitude, subnormals among them), decimal values as typed, halves and their
// neighbours at every decimal, powers of ten and the nines below them, 16-digit values ending in 5
// (halfway between two 15-digit numbers), zero and -0, the ends of the doubles, and no number.
std::vector<double> Valeurs(std::size_t aléatoires)
{
    std::vector<double> v;
    std::mt19937_64 alea(58);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (std::size_t k = 0; k < aléatoires; ++k) v.push_back(std::bit_cast<double>(bits(alea)));
    std::uniform_real_distribution<double> mantisse(1, 10);
    std::uniform_int_distribution<int> ordre(-8, 17);
    for (std::size_t k = 0; k < aléatoires; ++k) v.push_back((k % 2 ? -1 : 1) * mantisse(alea) * std::pow(10.0, ordre(alea)));
    std::uniform_int_distribution<std::int64_t> entier(0, 99'999'999);
    for (std::size_t k = 0; k < aléatoires / 2; ++k) {
        const std::int64_t n = entier(alea);
        for (int d = 0; d <= 6; d += 3) v.push_back(static_cast<double>(n) / std::pow(10.0, d));
    }
    for (int d = 0; d <= 8; ++d) {
        const double pas = std::pow(10.0, -d);
        for (int n = 0; n < 400; ++n) {
            const double moitié = (n + 0.5) * pas;
            for (const double x : {moitié, std::nextafter(moitié, 0.0), std::nextafter(moitié, 1e9)}) {
                v.push_back(x);
                v.push_back(-x);
                v.push_back(x + 1000);
            }
        }
    }
    for (int e = -330; e <= 309; ++e) {
        const double p = std::pow(10.0, e);
        for (const double x : {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL), 9.99999999999999 * p,
                               9.999999999999995 * p, 9.9999999999999949 * p, 9.9999999999999951 * p}) {
            v.push_back(x);
            v.push_back(-x);
        }
    }
    for (std::int64_t n : {1234567890123455LL, 1000000000000005LL, 9999999999999995LL, 2000000000000015LL}) {
        for (int e = -20; e <= 20; ++e) {
            const double x = static_cast<double>(n) * std::pow(10.0, e);
            v.push_back(x);
            v.push_back(-x);
        }
    }
    for (std::int64_t n = 1; n < 2000; n += 2) v.push_back(123456789012345.0 + 0.5 * static_cast<double>(n) / 1000.0);
    const double infini = std::numeric_limits<double>::infinity();
    for (const double x : {0.0, -0.0, 0.15 * 3, 2.675, 1.005, 999.995, 0.1 + 0.2, std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
                           1e-310, 1e15, 999999999999999.9, 1e-5, 0.99999e-5, infini, -infini, std::nan(""), -std::nan("")})
        v.push_back(x);
    return v;
}

std::string Montré(double x)
{
    char texte[40];
    return std::string(texte, std::to_chars(texte, texte + sizeof texte, x).ptr);
}

std::uint64_t PuissancesDixTest(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Two readings agree when they give the same double to the bit (the sign of zero included).
bool MêmeLecture(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

TEST(NombresRéférence, ChaqueMasqueMontreChaqueValeurCommeAvant)
{
    const std::vector<double> valeurs = Valeurs(20000);
    std::size_t comparés = 0;
    for (const std::string& masque : Masques()) {
        for (const double x : valeurs) {
            ASSERT_EQ(Format(x, masque), Référence::Format(x, masque)) << Montré(x) << " avec \"" << masque << '"';
            ++comparés;
        }
    }
    EXPECT_GT(comparés, 1'000'000u);
}

TEST(NombresRéférence, MasquesLesPlusEmployésSurUnGrandTirage)
{
    const std::vector<double> valeurs = Valeurs(300000);
    for (const char* masque : {"0.0", "##0.000", "###,##0.000", "##0.00", "00", "0"})
        for (const double x : valeurs)
            ASSERT_EQ(Format(x, masque), Référence::Format(x, masque)) << Montré(x) << " avec \"" << masque << '"';
    for (const double x : valeurs) ASSERT_EQ(FormatGénéral(x), Référence::FormatGénéral(x)) << Montré(x);
}

TEST(NombresRéférence, SéparateursDuBureauCommeAvant)
{
    const std::vector<double> valeurs = Valeurs(3000);
    const std::pair<std::string_view, std::string_view> séparateurs[] = {
        {",", " "}, {",", "\u202F"}, {"", ""}, {"décimales", "milliers"}};
    for (const auto& [décimal, milliers] : séparateurs) {
        for (const double x : valeurs) {
            ASSERT_EQ(FormatGénéral(x, décimal), Référence::FormatGénéral(x, décimal)) << Montré(x);
            for (const std::string& masque : Masques())
                ASSERT_EQ(Format(x, masque, décimal, milliers), Référence::Format(x, masque, décimal, milliers))
                    << Montré(x) << " avec \"" << masque << "\", \"" << décimal << "\", \"" << milliers << '"';
        }
    }
}

TEST(NombresRéférence, ChaqueTexteSeLitCommeAvant)
{
    std::vector<std::string> textes;
    // What the programs write: every value through every mask, the general and shortest forms.
    for (const double x : Valeurs(4000)) {
        for (const std::string& masque : Masques()) textes.push_back(Référence::Format(x, masque));
        textes.push_back(Référence::FormatGénéral(x));
        textes.push_back(Montré(x));
    }
    // What a user or a file may hold: digits, blanks and separators anywhere, signs, exponents
    // of either letter, long mantissas, stray characters.
    const std::string morceaux[] = {"0", "1", "5", "9", "00", "123", ".", "-", "+", " ", "\t", "\n", "\xC2\xA0",
                                    "\xC2", "e", "E", "d", "D", "e-", "E+", "x", ",", "12345678901234567890",
                                    "0.000000000000000000000001", "999", "e400", "e-400", "e22", "e-22", "e23"};
    std::mt19937_64 alea(580);
    std::uniform_int_distribution<std::size_t> choix(0, std::size(morceaux) - 1);
    std::uniform_int_distribution<int> longueur(0, 12);
    for (int k = 0; k < 300000; ++k) {
        std::string t;
        for (int n = longueur(alea); n > 0; --n) t += morceaux[choix(alea)];
        textes.push_back(std::move(t));
    }
    for (const char* t : {"9007199254740993", "9007199254740992", "9007199254740991", "18014398509481985",
                          "9999999999999999999", "99999999999999999999", "1e22", "1e23", "123456789e-22",
                          "123456789e-23", "-0", "-0.0e5", "0e999999999999"})
        textes.push_back(t);
    for (const std::string& t : textes)
        ASSERT_TRUE(MêmeLecture(LitNombre(t), Référence::LitNombre(t)))
            << '"' << t << "\" lu " << Montré(LitNombre(t)) << " au lieu de " << Montré(Référence::LitNombre(t));
}

// The short texts the cells hold ("", " ", "0", "0.0", "60", "-1.5"), read by a shorter path: every
// text of up to five characters drawn from digits, point, signs, blanks and stray characters, and
// the digit runs at the borders of that path (19 and 20 significant digits, 2^53, 22 and 23
// decimals, zeros before the point or after it).
TEST(NombresRéférence, ChaqueTexteCourtSeLitCommeAvant)
{
    std::vector<std::string> textes;
    const char alphabet[] = {'0', '1', '7', '9', '.', '-', '+', ' ', '\t', 'e', ',', '\xC2', '\xA0'};
    std::vector<std::string> niveau = {""};
    for (int longueur = 0; longueur <= 5; ++longueur) {
        std::vector<std::string> suivant;
        for (const std::string& t : niveau) {
            textes.push_back(t);
            if (longueur < 5)
                for (const char c : alphabet) suivant.push_back(t + c);
        }
        niveau = std::move(suivant);
    }
    for (int n = 1; n <= 26; ++n) {
        for (const char chiffre : {'1', '9', '0'}) {
            const std::string chiffres(static_cast<std::size_t>(n), chiffre);
            for (int point = 0; point <= n; ++point) {
                const std::string t = chiffres.substr(0, static_cast<std::size_t>(point)) + "." +
                                      chiffres.substr(static_cast<std::size_t>(point));
                for (const std::string_view devant : {"", "-", "+", "  ", " -", "0", "-00."}) {
                    std::string texte(devant);
                    texte += t;
                    textes.push_back(std::move(texte));
                }
            }
        }
        const std::string zéros(static_cast<std::size_t>(n), '0');
        textes.push_back(std::string("0.").append(zéros).append("1"));
        textes.push_back(std::string("1.").append(zéros).append("1"));
        textes.push_back(std::string("5").append(zéros));
    }
    for (const char* t : {"9007199254740993", "9007199254740992", "900719925474099.3", "9007199254740991.",
                          "18014398509481985", "1801439850948198.5", "9999999999999999999",
                          "0.9999999999999999999", "99999999999999999999", "0.1234567890123456789012",
                          "0.12345678901234567890123", "0.0000000000000000000001", "0.00000000000000000000001",
                          "12345678901234567890.", "-0", "-0.0", "+.", "-.", "..5", "5..", "1.2.3", "1 ", "1-"})
        textes.push_back(t);
    std::mt19937_64 alea(5801);
    std::uniform_int_distribution<std::uint64_t> entier(0, 99'999'999'999ULL);
    std::uniform_int_distribution<int> décimales(0, 12);
    for (int k = 0; k < 200000; ++k) {
        std::string t = std::to_string(entier(alea));
        const int d = décimales(alea);
        if (d < static_cast<int>(t.size())) t = t.substr(0, t.size() - static_cast<std::size_t>(d)).append(".").append(t.substr(t.size() - static_cast<std::size_t>(d)));
        textes.push_back(k % 3 == 0 ? std::string("-").append(t) : t);
    }
    for (const std::string& t : textes)
        ASSERT_TRUE(MêmeLecture(LitNombre(t), Référence::LitNombre(t)))
            << '"' << t << "\" lu " << Montré(LitNombre(t)) << " au lieu de " << Montré(Référence::LitNombre(t));
}

// The calculation writes a row's columns with a handful of masks in turn: each value through
// masks taken in turn, fewer and more of them than are kept read, masks of one length that differ
// in a single byte, masks longer than those kept, and a mask rewritten in place in one buffer.
TEST(NombresRéférence, MasquesEnAlternanceCommeAvant)
{
    const std::vector<double> valeurs = Valeurs(2000);
    std::vector<std::string> masques = Masques();
    for (const char* m : {"##0.00", "###0.0", "#0.000", "0.0000", "##0.0000", "#0.00000", "###0.000", "##,##0.0",
                          "###,###,##0.0000", "###,###,##0.000#", "###,###,##0.00000", "###,###,###0.0000",
                          "0.0 kW", "0.0 kV", "0.0 W", "0 W", "0 w", "#0", "0#", "00", "# ", " #", "0#0", "000", "0,0"})
        masques.emplace_back(m);
    for (const std::size_t enTour : {std::size_t{2}, std::size_t{8}, std::size_t{9}, masques.size()}) {
        std::size_t k = 0;
        for (const double x : valeurs) {
            for (std::size_t j = 0; j < enTour; ++j, ++k) {
                const std::string& masque = masques[(k * 7 + j) % masques.size()];
                ASSERT_EQ(Format(x, masque), Référence::Format(x, masque)) << Montré(x) << " avec \"" << masque << '"';
            }
        }
    }
    // One buffer, its bytes changed between two calls: the mask is known by its bytes.
    std::string tampon = "##0.00";
    for (const double x : valeurs) {
        for (const char c : {'0', '#', '.', ','}) {
            tampon[2] = c;
            ASSERT_EQ(Format(x, tampon), Référence::Format(x, tampon)) << Montré(x) << " avec \"" << tampon << '"';
        }
    }
}

// Masks of places only (the calculation's own: "0", "#0.0", "##0.000"...) are formatted by rounding
// the integer of the 15 digits at the mask's last decimal, then cutting its digits around the point.
// Tens of millions of values against the earlier implementation: every magnitude around the range
// of that path, values of every exponent within it, halves at the mask's last decimal and the
// doubles either side, 15-digit halves (a 16th digit 5), runs of nines that carry into one more
// integer digit, the least and most places of that path and one beyond, the desktop's separators.
TEST(NombresRéférence, MasquesDePlacesSurDesDizainesDeMillionsDeValeurs)
{
    const std::vector<std::string> masques = {
        "0",        "#",         "00",          "0.0",        "#0.0",       "##0.000",   "0.00",
        "0.#",      "#.##",      "###0.0#",     "0.",         "#.",         "0.########", "0.00000000",
        "#0.0000",  "####",      "###0.00",     "00000000.00000000",        "########.########",
        "0000000000000000",      "00000000000000000",       "0.000000000", "0.0000000#", ".0", ".#"};
    std::mt19937_64 alea(5802);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<std::uint64_t> exposants(1023 - 22, 1023 + 53);  // about 2E-7 to 2E+16
    std::uniform_int_distribution<int> décimalesTirées(0, 9);
    std::uniform_int_distribution<std::uint64_t> entiers(0, 999'999'999);
    std::uniform_int_distribution<std::uint64_t> quatorze(10'000'000'000'000ULL, 99'999'999'999'999ULL);
    std::uniform_int_distribution<int> ordres(-8, 16);
    std::size_t comparés = 0;
    const auto compare = [&](double x, const std::string& masque) {
        ++comparés;
        if (comparés % 5 == 0) {
            ASSERT_EQ(Format(x, masque, ",", " "), Référence::Format(x, masque, ",", " "))
                << Montré(x) << " avec \"" << masque << "\" et \",\"";
        } else {
            ASSERT_EQ(Format(x, masque), Référence::Format(x, masque)) << Montré(x) << " avec \"" << masque << '"';
        }
    };
    for (const std::string& masque : masques) {
        // Zero of either sign: no digit at all.
        for (const double zéro : {0.0, -0.0, 0.0}) {
            compare(zéro, masque);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
        }
    }
    for (int k = 0; k < 2'000'000; ++k) {
        // Any bit pattern: every magnitude, subnormals, infinities and no number among them.
        compare(std::bit_cast<double>(bits(alea)), masques[static_cast<std::size_t>(k) % masques.size()]);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    for (int k = 0; k < 8'000'000; ++k) {
        // Every binary exponent of the range, with random bits below.
        const std::uint64_t motif = (bits(alea) & ((1ULL << 52) - 1)) | (exposants(alea) << 52) | (k % 3 == 0 ? 1ULL << 63 : 0);
        compare(std::bit_cast<double>(motif), masques[static_cast<std::size_t>(k) % masques.size()]);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    for (int k = 0; k < 2'000'000; ++k) {
        // Halves at the mask's last decimal, their neighbours, and halves after a run of nines.
        const int décimales = décimalesTirées(alea);
        const double échelle = std::pow(10.0, décimales);
        const std::uint64_t n = k % 4 == 0 ? PuissancesDixTest(static_cast<int>(entiers(alea) % 10)) - 1 : entiers(alea);
        const double moitié = (static_cast<double>(n) + 0.5) / échelle;
        std::string masque = k % 2 == 0 ? "0" : "#";
        if (décimales > 0) masque.append(".").append(static_cast<std::size_t>(décimales), k % 3 == 0 ? '#' : '0');
        for (const double x : {moitié, std::nextafter(moitié, 0.0), std::nextafter(moitié, HUGE_VAL), -moitié}) {
            compare(x, masque);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
        }
    }
    for (int k = 0; k < 2'000'000; ++k) {
        // Halfway between two 15-digit numbers, as near as a double comes, and either side.
        const double x = (static_cast<double>(quatorze(alea)) * 10 + 5) * std::pow(10.0, ordres(alea) - 15);
        for (const double y : {x, std::nextafter(x, 0.0), std::nextafter(x, HUGE_VAL)}) {
            compare(y, masques[static_cast<std::size_t>(k) % masques.size()]);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
        }
    }
    EXPECT_GT(comparés, 20'000'000u);
}

// Texts of 2 to 8 bytes are read a word at a time: every text of 2 to 7 bytes over digits, point,
// signs, a blank and the two characters either side of the digits ("/" and ":"), every one of 8
// bytes over fewer of them, and a million of 2 to 8 random bytes.
TEST(NombresRéférence, ChaqueTexteDeHuitOctetsAuPlusSeLitCommeAvant)
{
    std::size_t lus = 0;
    const auto compare = [&](const std::string& t) {
        ++lus;
        ASSERT_TRUE(MêmeLecture(LitNombre(t), Référence::LitNombre(t)))
            << '"' << t << "\" lu " << Montré(LitNombre(t)) << " au lieu de " << Montré(Référence::LitNombre(t));
    };
    const auto tous = [&](std::string_view alphabet, std::size_t longueur) {
        std::vector<std::size_t> indices(longueur, 0);
        std::string t(longueur, alphabet[0]);
        while (true) {
            compare(t);
            if (::testing::Test::HasFatalFailure()) return;
            std::size_t k = 0;
            while (k < longueur && ++indices[k] == alphabet.size()) {
                indices[k] = 0;
                t[k] = alphabet[0];
                ++k;
            }
            if (k == longueur) return;
            t[k] = alphabet[indices[k]];
        }
    };
    for (std::size_t longueur = 2; longueur <= 7; ++longueur) {
        tous("019.-+ /:", longueur);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    tous("09.-/:", 8);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    std::mt19937_64 alea(5803);
    std::uniform_int_distribution<int> octet(0, 255), longueur(2, 8), chiffre('0', '9');
    for (int k = 0; k < 1'000'000; ++k) {
        std::string t(static_cast<std::size_t>(longueur(alea)), '0');
        for (char& c : t) c = static_cast<char>(k % 2 == 0 ? octet(alea) : chiffre(alea));
        if (k % 2 == 1) t[static_cast<std::size_t>(octet(alea)) % t.size()] = k % 3 == 0 ? '-' : '.';
        compare(t);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    EXPECT_GT(lus, 6'000'000u);
}
