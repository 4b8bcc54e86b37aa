// Reading and showing numbers without the C library's locale-dependent conversions.
#include "socle/Nombres.h"

#include "socle/ChiffresDecimaux.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstring>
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
    // Room beyond the 15 digits: a run of up to 16 digits starting before the 16th is copied as
    // one block of 16 bytes (Tampon::AjouteCourt).
    char chiffres[32];
    int n = 0;
    int exposant = 0;
};

// The digits through the library's conversion: any magnitude, correctly rounded.
Décimal QuinzeChiffresComplet(double valeur)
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

constexpr std::uint64_t PuissancesDix[] = {1ULL,
                                           10ULL,
                                           100ULL,
                                           1000ULL,
                                           10000ULL,
                                           100000ULL,
                                           1000000ULL,
                                           10000000ULL,
                                           100000000ULL,
                                           1000000000ULL,
                                           10000000000ULL,
                                           100000000000ULL,
                                           1000000000000ULL,
                                           10000000000000ULL,
                                           100000000000000ULL,
                                           1000000000000000ULL,
                                           10000000000000000ULL,
                                           100000000000000000ULL,
                                           1000000000000000000ULL,
                                           10000000000000000000ULL};

// The 8 bytes of a word at `cible`, lowest first, whatever the machine's byte order (one store
// where the order already is that).
void PoseOctets(std::uint64_t mot, char* cible)
{
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(cible, &mot, 8);
    else
        for (int k = 0; k < 8; ++k) cible[k] = static_cast<char>(mot >> (8 * k));
}

// The 8 decimal digits of v < 10^8, one a byte, the first in the lowest byte: two halves of 4
// digits, each split in two pairs, each pair in two digits, all in one 64-bit word at each step
// (exact for every v below 10^8: the multiply-and-shift quotients by 100 and 10 hold in that range).
std::uint64_t HuitChiffres(std::uint32_t v)
{
    const std::uint64_t moitiés = v / 10000 | (static_cast<std::uint64_t>(v % 10000) << 32);
    const std::uint64_t centaines = ((moitiés * 10486ULL) >> 20) & ((0x7FULL << 32) | 0x7FULL);
    const std::uint64_t paires = ((moitiés - 100ULL * centaines) << 16) + centaines;
    std::uint64_t dizaines = (paires * 103ULL) >> 10;
    dizaines &= (0xFULL << 48) | (0xFULL << 32) | (0xFULL << 16) | 0xFULL;
    dizaines += (paires - 10ULL * dizaines) << 8;
    return dizaines;
}

// The 15 digits of 10^14 ≤ q < 10^15 into d, trailing zeros left out of d.n.
void ÉcritQuinzeChiffres(std::uint64_t q, Décimal& d)
{
    const auto haut = static_cast<std::uint32_t>(q / 100'000'000);  // 7 digits, the first not 0
    const auto bas = static_cast<std::uint32_t>(q % 100'000'000);
    constexpr std::uint64_t Zéros = 0x3030303030303030ULL;
    const std::uint64_t chiffresHaut = HuitChiffres(haut) >> 8;  // its leading 0 dropped
    const std::uint64_t chiffresBas = HuitChiffres(bas);
    PoseOctets(chiffresHaut + Zéros, d.chiffres);
    PoseOctets(chiffresBas + Zéros, d.chiffres + 7);
    // Trailing zeros are the highest zero bytes: of the last 8 digits, else of the first 7.
    d.n = chiffresBas != 0 ? 15 - std::countl_zero(chiffresBas) / 8 : 8 - std::countl_zero(chiffresHaut) / 8;
}

// The same digits in integer arithmetic, for the magnitudes the programs show (1E-5 up to 1E+15):
// the double m × 2^e times 10^p is exact in 128 bits, and its nearest integer q, between 10^14
// and 10^15, holds the 15 digits: grandeur ≈ 0.q × 10^exposant. Nothing when the value is outside
// that range or lies exactly halfway between two 15-digit numbers (the library's conversion decides
// those). Inlined in both its callers (the digits of the general form, the direct masks): as a call
// it cost each more than the steps it saves.
[[gnu::always_inline]] inline bool QuinzeEntier(double grandeur, std::uint64_t& quinze, int& exposant)
{
    if (!(grandeur >= 1e-5 && grandeur < 1e15)) return false;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(grandeur);
    const int exposantBinaire = static_cast<int>(bits >> 52);  // sign bit clear: a magnitude
    const std::uint64_t mantisse = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int décalage = 1075 - exposantBinaire;  // grandeur = mantisse / 2^décalage, décalage ≥ 3
    // floor(log10(grandeur)) is k0 or k0 + 1 (1233 / 4096 is log10(2) within 5E-6); a comparison
    // with the power of ten above picks it without a branch (the check of q below corrects a
    // power that is not exact).
    static constexpr double Puissances[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                                            1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const int k0 = ((exposantBinaire - 1023) * 1233) >> 12;  // -6 to 14 in this range
    const int k = k0 + (grandeur >= Puissances[k0 + 6] ? 1 : 0);
    int p = 14 - k;
    using u128 = unsigned __int128;
    for (int essai = 0; essai < 3; ++essai) {
        if (p < 0 || p > 19) return false;
        const u128 n = static_cast<u128>(mantisse) * PuissancesDix[p];
        const u128 demis = n >> (décalage - 1);  // 2q, plus 1 when the first bit dropped is 1
        const std::uint64_t q = static_cast<std::uint64_t>(demis >> 1);
        if (q >= PuissancesDix[15]) {  // one digit too many: the value is 10^(k0 + 1) or above
            --p;
            continue;
        }
        if (q < PuissancesDix[14]) {  // not expected from the estimate; kept exact all the same
            ++p;
            continue;
        }
        // Rounded up when the first bit dropped is 1 and another one after it: with none, exactly
        // halfway.
        std::uint64_t arrondi = q;
        if ((demis & 1) != 0) {
            if (demis << (décalage - 1) == n) return false;
            ++arrondi;
        }
        exposant = 15 - p;
        if (arrondi == PuissancesDix[15]) {  // 999999999999999.6 → 1000000000000000
            arrondi = PuissancesDix[14];
            ++exposant;
        }
        quinze = arrondi;
        return true;
    }
    return false;
}

bool QuinzeChiffresRapide(double grandeur, Décimal& d)
{
    std::uint64_t q = 0;
    if (!QuinzeEntier(grandeur, q, d.exposant)) return false;
    ÉcritQuinzeChiffres(q, d);
    return true;
}

// Filled in place: the digits are written byte by byte, and a copy of the whole would read them
// back before those writes have landed.
void QuinzeChiffres(double valeur, Décimal& d)
{
    d.n = 0;
    d.exposant = 0;
    if (valeur == 0.0) return;
    if (QuinzeChiffresRapide(std::fabs(valeur), d)) return;
    d = QuinzeChiffresComplet(valeur);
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
    std::size_t avant = 0, après = 0;  // lengths of the literal text around the number
    int entiersMinimum = 0;         // "0" places from the first "0" before the point
    bool groupes = false;           // "," among the integer places
    bool point = false;
    int décimalesMaximum = 0;
    int décimalesMinimum = 0;       // up to the last "0" after the point
    bool chiffres = false;          // at least one place or a point
    // Places only, no group, at most 8 decimals and 16 places in all: nearly every mask of the
    // calculation, written by ÉcritDirect.
    bool direct = false;
};

bool EstPlace(char c) { return c == '#' || c == '0' || c == ',' || c == '.'; }

Masque LitMasque(std::string_view texte)
{
    Masque m;
    std::size_t premier = 0;
    while (premier < texte.size() && !EstPlace(texte[premier])) ++premier;
    if (premier == texte.size()) {
        m.avant = texte.size();
        return m;
    }
    std::size_t dernier = texte.size() - 1;
    while (!EstPlace(texte[dernier])) --dernier;
    m.avant = premier;
    m.après = texte.size() - dernier - 1;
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
    m.direct = !m.groupes && m.avant == 0 && m.après == 0 && m.décimalesMaximum <= 8 &&
               m.entiersMinimum + m.décimalesMaximum <= 16;
    return m;
}

// The masks read lately, by their text: the calculation writes its columns with a handful of
// masks, in turn along each row, so their places are counted once rather than once a number.
// A mask is known by its length and two words that together hold all its bytes (up to 16), read
// without a call: the first and last 8 bytes, the first and last 4, or the first, middle and last.
struct CléMasque {
    std::uint64_t a = 0, b = 0;
    std::uint32_t taille = 0;  // 0: no mask (an empty mask never comes here)
    bool operator==(const CléMasque&) const = default;
};

std::uint64_t Mot8(const char* p)
{
    std::uint64_t m;
    std::memcpy(&m, p, 8);
    return m;
}

std::uint32_t Mot4(const char* p)
{
    std::uint32_t m;
    std::memcpy(&m, p, 4);
    return m;
}

// Nothing for a mask longer than 16 bytes: it is read each time.
bool CléDuMasque(std::string_view texte, CléMasque& clé)
{
    const char* p = texte.data();
    const std::size_t n = texte.size();
    clé.taille = static_cast<std::uint32_t>(n);
    if (n >= 8) {
        if (n > 16) return false;
        clé.a = Mot8(p);
        clé.b = Mot8(p + n - 8);
    } else if (n >= 4) {
        clé.a = Mot4(p);
        clé.b = Mot4(p + n - 4);
    } else {
        clé.a = static_cast<unsigned char>(p[0]) | static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
                static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
        clé.b = 0;
    }
    return true;
}

struct MasquesRécents {
    static constexpr int Nombre = 8;
    CléMasque clés[Nombre];
    Masque masques[Nombre];
    int dernier = 0;         // the entry found or filled last
    int prochain = 0;        // the entry filled next, in turn
};

const Masque& LitMasqueMémorisé(std::string_view texte)
{
    thread_local constinit MasquesRécents récents{};
    CléMasque clé;
    if (!CléDuMasque(texte, clé)) {
        thread_local constinit Masque long_{};
        long_ = LitMasque(texte);
        return long_;
    }
    int trouvé = -1;
    if (récents.clés[récents.dernier] == clé) {
        trouvé = récents.dernier;
    } else {
        for (int k = 0; k < MasquesRécents::Nombre; ++k)
            if (récents.clés[k] == clé) {
                trouvé = k;
                break;
            }
    }
    if (trouvé < 0) {
        trouvé = récents.prochain;
        récents.prochain = (récents.prochain + 1) % MasquesRécents::Nombre;
        récents.clés[trouvé] = clé;
        récents.masques[trouvé] = LitMasque(texte);
    }
    récents.dernier = trouvé;
    return récents.masques[trouvé];
}

// A text written into a buffer on the stack when its bound fits, into the string itself
// otherwise: a number shown costs no allocation beyond the string it gives (none at all for a
// short one).
class Tampon {
public:
    // `borne` bounds the text; 16 bytes more are kept for the block copies of AjouteCourt and Zéros.
    explicit Tampon(std::size_t borne)
    {
        if (borne + Marge > sizeof pile_) {
            tas_.resize(borne + Marge);
            début_ = tas_.data();
        } else {
            début_ = pile_;
        }
        fin_ = début_;
    }
    Tampon(const Tampon&) = delete;
    Tampon& operator=(const Tampon&) = delete;

    void Ajoute(char c) { *fin_++ = c; }
    void Répète(char c, int n)
    {
        if (n <= 0) return;
        std::memset(fin_, c, static_cast<std::size_t>(n));
        fin_ += n;
    }
    void Ajoute(std::string_view t)
    {
        if (t.size() == 1) {
            *fin_++ = t[0];
        } else if (!t.empty()) {
            std::memcpy(fin_, t.data(), t.size());
            fin_ += t.size();
        }
    }
    // n ≤ 16 bytes from `source`, which holds 16 readable bytes: one block copied, n kept.
    void AjouteCourt(const char* source, int n)
    {
        std::memcpy(fin_, source, Marge);
        fin_ += n;
    }
    // n zeros (none when n ≤ 0).
    void Zéros(int n)
    {
        if (n <= 0) return;
        if (n <= static_cast<int>(Marge)) {
            std::memcpy(fin_, "0000000000000000", Marge);
            fin_ += n;
        } else {
            Répète('0', n);
        }
    }
    std::string Texte()
    {
        const auto taille = static_cast<std::size_t>(fin_ - début_);
        if (début_ == pile_) return std::string(pile_, taille);
        tas_.resize(taille);
        return std::move(tas_);
    }

private:
    static constexpr std::size_t Marge = 16;
    char pile_[112];
    std::string tas_;
    char* début_;
    char* fin_;
};

constexpr std::string_view TexteErreur = "Erreur";

// Format for a direct mask (Masque::direct) and a value whose 15 digits QuinzeEntier gives and
// whose last decimal place falls within them. The value rounded at that place, as the integer
// R = value × 10^décimales, is the integer of the 15 digits rounded there with halves up: the very
// digits QuinzeChiffres then ArrondiDécimal give. The text is then R's 16 digits, zero-padded, cut
// around the point: the padding gives the zeros the mask asks for in front. False for any other
// value, which the general path formats.
bool ÉcritDirect(double valeur, const Masque& m, std::string_view séparateurDécimal, Tampon& texte)
{
    const int décimalesMaximum = m.décimalesMaximum;
    std::uint64_t r = 0;  // R; 0 for zero (no digit, as QuinzeChiffres gives it) or no digit kept
    int exposant = 0;
    if (valeur != 0.0) {
        std::uint64_t q = 0;
        if (!QuinzeEntier(std::fabs(valeur), q, exposant)) return false;
        const int gardés = exposant + décimalesMaximum;  // digits of q kept
        if (gardés > 14) return false;
        if (gardés >= 0) {
            const std::uint64_t unité = PuissancesDix[15 - gardés];
            r = q / unité;
            if (q - r * unité >= unité / 2) ++r;         // the first digit dropped is 5 or more
            if (r == PuissancesDix[gardés]) ++exposant;  // 99.96 → 100.0: one more integer digit
        }
    }
    // R < 10^15: 16 digits in two words of 8, the first digit of each in its lowest byte.
    constexpr std::uint64_t Zéros = 0x3030303030303030ULL;
    const std::uint64_t haut = r >= 100'000'000 ? HuitChiffres(static_cast<std::uint32_t>(r / 100'000'000)) : 0;
    const std::uint64_t bas = HuitChiffres(static_cast<std::uint32_t>(r % 100'000'000));
    char chiffres[32];
    PoseOctets(haut + Zéros, chiffres);
    PoseOctets(bas + Zéros, chiffres + 8);
    std::memcpy(chiffres + 16, "0000000000000000", 16);  // read, not kept, by the block copies
    // R's integer digits (none below 1), padded with zeros up to the least number of the mask.
    const int entiers = std::max(std::max(exposant, 0), m.entiersMinimum);
    // The decimals shown run up to the last one that is not 0 (R's trailing zeros are the zero
    // bytes at the top of `bas`), within the least and most of the mask.
    const int zérosFin = std::min(std::countl_zero(bas) / 8, décimalesMaximum);
    const int décimales = std::max(m.décimalesMinimum, décimalesMaximum - zérosFin);
    if (valeur < 0 && r != 0) texte.Ajoute('-');
    texte.AjouteCourt(chiffres + 16 - décimalesMaximum - entiers, entiers);
    if (m.point) {
        texte.Ajoute(séparateurDécimal);
        texte.AjouteCourt(chiffres + 16 - décimalesMaximum, décimales);
    }
    return true;
}

// The plain reading for any text: every digit kept (up to what a correct rounding needs), the
// library's conversion.
double LitNombreComplet(std::string_view t)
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


// The powers of ten a double holds exactly.
constexpr double PuissancesDixExactes[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool EstBlanc(const char* p, const char* fin, int& longueur)
{
    const char c = *p;
    if (c == ' ' || c == '\t' || c == '\n') {
        longueur = 1;
        return true;
    }
    if (c == '\xC2' && p + 1 < fin && p[1] == '\xA0') {
        longueur = 2;
        return true;
    }
    return false;
}

const char* SauteBlancs(const char* p, const char* fin)
{
    int longueur = 0;
    while (p < fin && EstBlanc(p, fin, longueur)) p += longueur;
    return p;
}

// The texts the programs write themselves and the cells hold, "12.5", "-0.003", "60", "" or " ":
// blanks in front, an optional sign, digits and at most one point, nothing else. Read in one pass
// over the digits, giving the very digits and power of ten the general loop of LitNombre gives, so
// the same double; false for any other text (a blank after the sign or within, an exponent, a stray
// character, more digits or decimals than one exact operation holds), which that loop reads.
bool LitNombreSimple(const char* p, const char* const fin, double& valeur)
{
    while (p < fin && *p == ' ') ++p;
    bool négatif = false;
    if (p < fin && (*p == '+' || *p == '-')) {
        négatif = *p == '-';
        ++p;
    }
    while (p < fin && *p == '0') ++p;  // leading zeros only move the point
    const char* const entiers = p;
    std::uint64_t chiffres = 0;
    while (p < fin && EstChiffre(*p)) chiffres = chiffres * 10 + static_cast<std::uint64_t>(*p++ - '0');
    std::ptrdiff_t significatifs = p - entiers;
    std::ptrdiff_t décimales = 0;
    if (p < fin && *p == '.') {
        const char* const point = ++p;
        if (significatifs == 0)
            while (p < fin && *p == '0') ++p;
        const char* const premier = p;
        while (p < fin && EstChiffre(*p)) chiffres = chiffres * 10 + static_cast<std::uint64_t>(*p++ - '0');
        significatifs += p - premier;
        décimales = p - point;
    }
    if (p != fin || significatifs > 19) return false;  // beyond 19 digits, `chiffres` wrapped
    if (significatifs == 0) {
        valeur = 0.0;
        return true;
    }
    if (chiffres > (1ULL << 53) || décimales > 22) return false;
    const double v = static_cast<double>(chiffres) / PuissancesDixExactes[décimales];
    valeur = négatif ? -v : v;
    return true;
}

// A text of 2 to 8 bytes in the highest bytes of a word, its first byte lowest, the bytes below it
// '0' (leading zeros): two loads that overlap, never a byte beyond the text. Little-endian only.
std::uint64_t MotCourt(const char* p, std::size_t n)
{
    constexpr std::uint64_t Zéros = 0x3030303030303030ULL;
    const unsigned devant = static_cast<unsigned>(8 * (8 - n));  // the padding's bits, 0 to 48
    std::uint64_t mot;
    if (n >= 4) {
        mot = static_cast<std::uint64_t>(Mot4(p + n - 4)) << 32 | static_cast<std::uint64_t>(Mot4(p)) << devant;
    } else {
        std::uint16_t premiers, derniers;
        std::memcpy(&premiers, p, 2);
        std::memcpy(&derniers, p + n - 2, 2);
        mot = static_cast<std::uint64_t>(derniers) << 48 | static_cast<std::uint64_t>(premiers) << devant;
    }
    return mot | (Zéros & ((1ULL << devant) - 1));
}

// A text of 2 to 8 bytes, an optional sign, then digits and at most one point, nothing else ("60",
// "0.0", "-1.5", "12.345"), read a word at a time: the very digits and decimals LitNombreSimple
// finds, so the same double. False for any other text (a blank, a second point...), which
// LitNombreSimple reads.
bool LitNombreMot(const char* p, std::size_t n, double& valeur)
{
    if constexpr (std::endian::native != std::endian::little) return false;
    constexpr std::uint64_t Un = 0x0101010101010101ULL;
    std::uint64_t mot = MotCourt(p, n);
    const bool négatif = p[0] == '-';
    if (négatif || p[0] == '+') {  // the sign read as one more leading zero
        const unsigned signe = static_cast<unsigned>(8 * (8 - n));
        mot = (mot & ~(0xFFULL << signe)) | static_cast<std::uint64_t>('0') << signe;
    }
    const std::uint64_t valeurs = mot ^ (Un * '0');  // a digit's byte: its value
    // Bit 7 of each byte that is not a digit (above 9, or 0x80 and up). A carry out of such a byte
    // may mark the bytes after it, never one before: the lowest mark is always a byte that is not.
    const std::uint64_t autres = ((valeurs + Un * 0x76) | valeurs) & (Un * 0x80);
    std::uint64_t chiffres = valeurs;
    int décimales = 0;
    if (autres != 0) {
        const int point = std::countr_zero(autres) / 8;
        // One byte that is not a digit, a point; the bytes before it moved up over it.
        if (autres != 0x80ULL << (8 * point) || static_cast<char>(mot >> (8 * point)) != '.') return false;
        const std::uint64_t avant = (1ULL << (8 * point)) - 1;         // point ≤ 7
        const std::uint64_t jusquAuPoint = (0x100ULL << (8 * point)) - 1;  // all ones when point = 7
        chiffres = (chiffres & ~jusquAuPoint) | ((chiffres & avant) << 8);
        décimales = 7 - point;
    }
    if (chiffres == 0) {  // no digit, or zeros only: 0, never -0
        valeur = 0.0;
        return true;
    }
    // Eight digits, the first lowest: pairs, fours, then the eight joined.
    chiffres = chiffres * 10 + (chiffres >> 8);
    chiffres = (((chiffres & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
                (((chiffres >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >> 32;
    const double v = static_cast<double>(static_cast<std::uint32_t>(chiffres)) / PuissancesDixExactes[décimales];
    valeur = négatif ? -v : v;
    return true;
}

// Any other text (blanks within, an exponent...). The numbers the programs write themselves have at
// most 15 significant digits and a small exponent: their digits fit a 64-bit integer and the value
// is that integer times or divided by an exact power of ten, one correctly rounded operation. Any
// other text takes the complete reading. Kept out of line, so that the short texts' path saves no
// registers for it.
[[gnu::noinline]] double LitNombreGénéral(std::string_view t)
{
    const char* p = t.data();
    const char* const fin = p + t.size();
    p = SauteBlancs(p, fin);
    bool négatif = false;
    if (p < fin && (*p == '+' || *p == '-')) {
        négatif = *p == '-';
        ++p;
    }
    std::uint64_t chiffres = 0;
    int significatifs = 0;
    std::int64_t exposant = 0;
    bool point = false;
    int blanc = 0;
    while (p < fin) {
        const char c = *p;
        if (EstChiffre(c)) {
            if (significatifs > 0 || c != '0') {  // leading zeros only move the point
                if (significatifs == 19) return LitNombreComplet(t);
                chiffres = chiffres * 10 + static_cast<std::uint64_t>(c - '0');
                ++significatifs;
            }
            if (point) --exposant;
            ++p;
        } else if (c == '.' && !point) {
            point = true;
            ++p;
        } else if (EstBlanc(p, fin, blanc)) {
            p += blanc;
        } else if (EstExposant(c)) {
            p = SauteBlancs(p + 1, fin);
            bool exposantNégatif = false;
            if (p < fin && (*p == '+' || *p == '-')) {
                exposantNégatif = *p == '-';
                ++p;
            }
            std::int64_t écrit = 0;
            while (true) {
                p = SauteBlancs(p, fin);
                if (p >= fin || !EstChiffre(*p)) break;
                if (écrit > 1000) return LitNombreComplet(t);
                écrit = écrit * 10 + (*p - '0');
                ++p;
            }
            exposant += exposantNégatif ? -écrit : écrit;
            break;
        } else {
            break;
        }
    }
    if (significatifs == 0) return 0.0;
    if (chiffres > (1ULL << 53) || exposant < -22 || exposant > 22) return LitNombreComplet(t);
    double v = static_cast<double>(chiffres);
    v = exposant >= 0 ? v * PuissancesDixExactes[exposant] : v / PuissancesDixExactes[-exposant];
    return négatif ? -v : v;
}

// The texts of more than 8 bytes or not of the plain form, out of line: the short texts' path saves
// no registers for them.
[[gnu::noinline]] double LitNombreAutre(std::string_view t)
{
    if (double simple; LitNombreSimple(t.data(), t.data() + t.size(), simple)) return simple;
    return LitNombreGénéral(t);
}

}  // namespace

double LitNombre(std::string_view t)
{
    // Nearly half the texts the calculation reads are empty or one character ("", " ", "0", "7").
    if (t.size() <= 1) return t.empty() || !EstChiffre(t[0]) ? 0.0 : static_cast<double>(t[0] - '0');
    if (double mot; t.size() <= 8 && LitNombreMot(t.data(), t.size(), mot)) return mot;
    return LitNombreAutre(t);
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
    if (!std::isfinite(valeur)) return std::string(TexteErreur);
    const Masque& m = LitMasqueMémorisé(masque);
    if (!m.chiffres) return std::string(masque);
    if (m.direct) {
        // Sign, 16 places, the separator, and the block copies' margin.
        Tampon texte(1 + 16 + séparateurDécimal.size());
        if (ÉcritDirect(valeur, m, séparateurDécimal, texte)) return texte.Texte();
    }
    const std::string_view avant = masque.substr(0, m.avant);
    const std::string_view après = masque.substr(masque.size() - m.après);

    Décimal d;
    QuinzeChiffres(valeur, d);
    ArrondiDécimal(d, m.décimalesMaximum);

    // The integer digits, padded with zeros in front up to the least number the mask asks for;
    // the decimals, trailing zeros dropped down to those always shown.
    const int chiffresEntiers = std::max(d.exposant, 0);
    const int entiers = std::max(chiffresEntiers, m.entiersMinimum);
    const int zérosDevant = entiers - chiffresEntiers;
    // The digits end on a significant one (d.n counts no trailing zero): the decimals shown run
    // up to it, and no further than the mask asks, nor fewer than it always shows.
    const int significatives = d.n > 0 ? std::max(d.n - d.exposant, 0) : 0;
    const int décimales = std::max(m.décimalesMinimum, std::min(m.décimalesMaximum, significatives));

    const std::size_t entiersTaille = static_cast<std::size_t>(entiers);
    Tampon texte(1 + avant.size() + après.size() + entiersTaille * (1 + séparateurMilliers.size()) +
                 séparateurDécimal.size() + static_cast<std::size_t>(décimales));
    if (valeur < 0 && d.n > 0) texte.Ajoute('-');
    texte.Ajoute(avant);
    if (m.groupes) {
        for (int k = 0; k < entiers; ++k) {
            if (k > 0 && (entiers - k) % 3 == 0) texte.Ajoute(séparateurMilliers);
            texte.Ajoute(k < zérosDevant ? '0' : ChiffreÀ(d, k - zérosDevant));
        }
    } else {
        // Zeros the mask asks for, the digits held, zeros down to the units.
        const int tenus = std::min(chiffresEntiers, d.n);
        texte.Zéros(zérosDevant);
        texte.AjouteCourt(d.chiffres, tenus);
        texte.Zéros(chiffresEntiers - tenus);
    }
    if (m.point) {
        texte.Ajoute(séparateurDécimal);
        // Zeros before the first digit held, the digits held, zeros the mask always shows.
        const int zérosAvant = std::min(décimales, std::max(-d.exposant, 0));
        texte.Zéros(zérosAvant);
        const int premier = d.exposant + zérosAvant;  // position of the next decimal, ≥ 0
        const int tenus = std::clamp(d.n - premier, 0, décimales - zérosAvant);
        if (tenus > 0) texte.AjouteCourt(d.chiffres + premier, tenus);  // premier < d.n ≤ 15
        texte.Zéros(décimales - zérosAvant - tenus);
    }
    texte.Ajoute(après);
    return texte.Texte();
}

std::string FormatGénéral(double valeur, std::string_view séparateurDécimal)
{
    if (!std::isfinite(valeur)) return std::string(TexteErreur);
    Décimal d;
    QuinzeChiffres(valeur, d);
    if (d.n == 0) return "0";
    // Sign, 15 digits, at most 15 integer digits or 4 zeros after the point, or "E", its sign and
    // three digits.
    Tampon texte(40 + séparateurDécimal.size());
    if (valeur < 0) texte.Ajoute('-');
    const int ordre = d.exposant - 1;  // decimal exponent of the first digit
    if (ordre < -4 || ordre >= 15) {
        texte.Ajoute(d.chiffres[0]);
        if (d.n > 1) {
            texte.Ajoute(séparateurDécimal);
            texte.AjouteCourt(d.chiffres + 1, d.n - 1);
        }
        texte.Ajoute('E');
        texte.Ajoute(ordre < 0 ? '-' : '+');
        const int a = ordre < 0 ? -ordre : ordre;
        if (a >= 100) texte.Ajoute(static_cast<char>('0' + a / 100));
        texte.Ajoute(static_cast<char>('0' + a / 10 % 10));
        texte.Ajoute(static_cast<char>('0' + a % 10));
    } else if (d.exposant > 0) {
        // At most 15 integer digits here: the digits held, zeros down to the units.
        const int tenus = std::min(d.exposant, d.n);
        texte.AjouteCourt(d.chiffres, tenus);
        texte.Zéros(d.exposant - tenus);
        if (d.n > d.exposant) {
            texte.Ajoute(séparateurDécimal);
            texte.AjouteCourt(d.chiffres + d.exposant, d.n - d.exposant);
        }
    } else {
        texte.Ajoute('0');
        texte.Ajoute(séparateurDécimal);
        texte.Zéros(-d.exposant);
        texte.AjouteCourt(d.chiffres, d.n);
    }
    return texte.Texte();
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
