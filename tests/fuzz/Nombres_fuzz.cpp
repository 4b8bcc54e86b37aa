// Number reading and format masks. LitNombre must agree with an independent reading: the accepted
// form picked out of the text by the documented rule, converted by the C library's strtod (which
// is correctly rounded); a number beyond the range of a double reads 0. The typed reading
// (NombreTapé) must accept nothing that the plain reading reads otherwise. A number shown with a
// mask of digit places, or in the general form, must read back within the mask's rounding.
#include "Fuzz.h"

#include "socle/FormatNombres.h"
#include "socle/Nombres.h"
#include "socle/Utf8.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// The number the plain reading takes from a text, in the form strtod reads: blanks (blank, TAB,
// line feed, no-break space) dropped wherever they are, then the longest start made of a sign,
// digits with at most one ".", and an exponent ("E" or "D", a sign, digits) when digits follow it.
// Empty when no digit comes before the exponent.
std::string FormeAcceptée(std::string_view t)
{
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ' ' || t[i] == '\t' || t[i] == '\n') continue;
        if (t.compare(i, EspaceInsécable.size(), EspaceInsécable) == 0) {
            ++i;
            continue;
        }
        s += t[i];
    }
    std::string forme;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) forme += s[i++];
    std::size_t chiffres = 0;
    for (; i < s.size() && EstChiffre(s[i]); ++i, ++chiffres) forme += s[i];
    if (i < s.size() && s[i] == '.') {
        forme += s[i++];
        for (; i < s.size() && EstChiffre(s[i]); ++i, ++chiffres) forme += s[i];
    }
    if (chiffres == 0) return {};
    if (i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        std::string exposant = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exposant += s[j++];
        const std::size_t débutChiffres = j;
        for (; j < s.size() && EstChiffre(s[j]); ++j) exposant += s[j];
        if (j > débutChiffres) forme += exposant;
    }
    return forme;
}

void LectureSimple(std::string_view texte)
{
    const double lu = LitNombre(texte);
    PROPRIETE(!std::isnan(lu) && !std::isinf(lu), "LitNombre(" + Aperçu(texte) + ") n'est pas un nombre fini");
    const std::string forme = FormeAcceptée(texte);
    if (forme.empty()) {
        PROPRIETE(lu == 0, "LitNombre(" + Aperçu(texte) + ") = " + FormatGénéral(lu) + " sans nombre lisible");
        return;
    }
    errno = 0;
    const double attendu = std::strtod(forme.c_str(), nullptr);
    const bool horsLimites = errno == ERANGE;
    if (horsLimites && std::isinf(attendu)) {
        PROPRIETE(lu == 0, "LitNombre(" + Aperçu(texte) + ") = " + FormatGénéral(lu) + " au-delà des doubles");
    } else if (horsLimites) {
        // Below the smallest normal double: 0, or the same subnormal value.
        PROPRIETE(lu == 0 || lu == attendu, "LitNombre(" + Aperçu(texte) + ") = " + FormatGénéral(lu));
    } else {
        PROPRIETE(lu == attendu, "LitNombre(" + Aperçu(texte) + ") = " + FormatGénéral(lu) + ", strtod(" +
                                     Aperçu(forme) + ") = " + FormatGénéral(attendu));
    }
}

void LectureTapée(std::string_view texte)
{
    const std::optional<double> tapé = NombreTapé(texte);
    if (!tapé) return;
    std::string avecPoint(texte);
    for (char& c : avecPoint)
        if (c == ',') c = '.';
    PROPRIETE(*tapé == LitNombre(avecPoint), "NombreTapé(" + Aperçu(texte) + ") = " + FormatGénéral(*tapé) +
                                                 ", LitNombre = " + FormatGénéral(LitNombre(avecPoint)));
    PROPRIETE(TexteEnNombre(texte) == *tapé, "TexteEnNombre et NombreTapé diffèrent sur " + Aperçu(texte));
}

// The decimals a mask shows at most: its "0" and "#" after the first ".".
int DécimalesDuMasque(std::string_view masque)
{
    const std::size_t point = masque.find('.');
    if (point == std::string_view::npos) return 0;
    int n = 0;
    for (std::size_t i = point + 1; i < masque.size(); ++i)
        if (masque[i] == '0' || masque[i] == '#') ++n;
    return n;
}

void Masque(double valeur, std::string_view masque)
{
    const std::string texte = Format(valeur, masque);
    if (EstUtf8Valide(masque))
        PROPRIETE(EstUtf8Valide(texte), "Format(…, " + Aperçu(masque) + ") donne de l'UTF-8 mal formé");
    if (!std::isfinite(valeur)) {
        PROPRIETE(masque.empty() || texte == "Erreur", "une valeur non finie montrée " + Aperçu(texte));
        return;
    }
    // A mask of digit places alone reads back within half its last decimal (15 significant digits
    // are kept first).
    if (masque.empty() || masque.find_first_not_of("#0,.") != std::string_view::npos) return;
    const int décimales = DécimalesDuMasque(masque);
    if (décimales > 300 || std::fabs(valeur) > 1e300) return;
    const double relu = LitNombre(texte);
    const double écart = 0.5 * std::pow(10.0, -décimales) * (1 + 1e-9) + std::fabs(valeur) * 1e-14;
    PROPRIETE(std::fabs(relu - valeur) <= écart, "Format(" + FormatGénéral(valeur) + ", " + Aperçu(masque) +
                                                      ") = " + Aperçu(texte) + " relu " + FormatGénéral(relu));
}

void FormeGénérale(double valeur)
{
    const std::string texte = FormatGénéral(valeur);
    if (!std::isfinite(valeur)) return;
    const double a = std::fabs(valeur);
    const double relu = LitNombre(texte);
    // Beyond the doubles once rounded to 15 digits, or subnormal: such a number reads 0.
    if (relu == 0 && (a < DBL_MIN || a > 1.79769313486231e308)) return;
    PROPRIETE(std::fabs(relu - valeur) <= a * 1e-14, FormatGénéral(valeur) + " relu " + FormatGénéral(relu));
    PROPRIETE(FormatGénéral(relu) == texte, texte + " relu et remontré " + FormatGénéral(relu));
    const std::string invariant = FormatInvariant(valeur);
    PROPRIETE(LitNombre(invariant) == relu, "la forme neutre " + invariant + " ne relit pas " + texte);
}

void Arrondis(double valeur, int décimales)
{
    const double r = ArrondiPair(valeur, décimales);
    if (!std::isfinite(valeur)) return;
    PROPRIETE(std::isfinite(r), "ArrondiPair(" + FormatGénéral(valeur) + ") n'est pas fini");
    if (décimales >= 0 && décimales <= 15 && std::fabs(valeur) * std::pow(10.0, décimales) < 4e15) {
        const double écart = 0.5 * std::pow(10.0, -décimales) * (1 + 1e-9) + std::fabs(valeur) * 1e-15;
        PROPRIETE(std::fabs(r - valeur) <= écart, "ArrondiPair(" + FormatGénéral(valeur) + ", " +
                                                      std::to_string(décimales) + ") = " + FormatGénéral(r));
    }
    const std::int32_t e = EntierPair(valeur);
    const double arrondi = ArrondiPair(valeur, 0);
    if (arrondi > -2147483648.0 && arrondi < 2147483647.0)
        PROPRIETE(e == arrondi, "EntierPair(" + FormatGénéral(valeur) + ") = " + std::to_string(e));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view entrée = OctetsEntrée(données, taille);
    LectureSimple(entrée);
    LectureTapée(entrée);

    // The first 8 bytes as a double, the next one as a number of decimals, the rest as a mask; and
    // the whole input read as a number, with that mask too.
    double valeur = 0;
    if (entrée.size() >= sizeof valeur) std::memcpy(&valeur, entrée.data(), sizeof valeur);
    const int décimales = entrée.size() > 8 ? static_cast<signed char>(entrée[8]) % 32 : 2;
    const std::string_view masque = entrée.size() > 9 ? entrée.substr(9) : std::string_view();
    Masque(valeur, masque);
    Masque(LitNombre(entrée), masque.substr(0, std::min<std::size_t>(masque.size(), 40)));
    FormeGénérale(valeur);
    FormeGénérale(LitNombre(entrée));
    Arrondis(valeur, décimales);
    return 0;
}
