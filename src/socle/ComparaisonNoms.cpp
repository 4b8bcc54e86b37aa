#include "socle/ComparaisonNoms.h"

#include "socle/LettresAccentuees.h"
#include "socle/Utf8.h"

#include <algorithm>
#include <vector>

namespace {

// A byte that is not valid UTF-8 is carried through as this value plus the byte.
constexpr char32_t OctetBrut = 0x110000;

// Appends the points of `points` (a run of combining accents) in canonical order, so that either
// typing order matches, and empties it.
void AjouteAccents(std::string& clé, std::vector<char32_t>& points)
{
    if (points.empty()) return;
    std::stable_sort(points.begin(), points.end(), [](char32_t a, char32_t b) {
        return ClasseCombinaison(a) < ClasseCombinaison(b);
    });
    for (const char32_t c : points) AjouteUtf8(clé, c);
    points.clear();
}

std::string Clé(std::string_view nom, bool gardeAccents)
{
    std::string clé;
    clé.reserve(nom.size());
    std::vector<char32_t> accents;  // the run of combining accents not yet written
    const auto ajoute = [&](char32_t c) {
        if (EstAccentCombinant(c)) {
            accents.push_back(c);
            return;
        }
        AjouteAccents(clé, accents);
        if (c >= OctetBrut)
            clé += static_cast<char>(c - OctetBrut);
        else
            AjouteUtf8(clé, c);
    };
    std::size_t i = 0;
    while (i < nom.size()) {
        const auto octet = static_cast<unsigned char>(nom[i]);
        if (octet < 0x80) {
            // A run of plain ASCII, the bulk of any name: its own letters, in lower case.
            AjouteAccents(clé, accents);
            std::size_t fin = i + 1;
            while (fin < nom.size() && static_cast<unsigned char>(nom[fin]) < 0x80) ++fin;
            const std::size_t déjà = clé.size();
            clé.resize(déjà + (fin - i));
            for (std::size_t k = i; k < fin; ++k) {
                const char c = nom[k];
                clé[déjà + (k - i)] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
            }
            i = fin;
            continue;
        }
        const std::size_t début = i;
        char32_t c = 0;
        if (!LitPointDeCode(nom, i, c)) {
            for (std::size_t k = début; k < i; ++k) ajoute(OctetBrut + static_cast<unsigned char>(nom[k]));
            continue;
        }
        const LettreDécomposée d = DécomposeLettre(c);
        if (!EstAccentCombinant(d.base)) ajoute(MinusculeLatine(d.base));
        else if (gardeAccents) ajoute(d.base);
        if (d.accent != 0 && gardeAccents) ajoute(d.accent);
    }
    AjouteAccents(clé, accents);
    return clé;
}

}  // namespace

std::string CléNom(std::string_view nom) { return Clé(nom, true); }

bool MêmeNom(std::string_view a, std::string_view b) { return CléNom(a) == CléNom(b); }

std::string CléTriListe(std::string_view nom)
{
    // Names hold no NUL, so joining the three keys with NUL compares them in turn.
    std::string clé = Clé(nom, false);
    clé.reserve(3 * nom.size() + 8);
    clé += '\0';
    clé += Clé(nom, true);
    clé += '\0';
    clé += nom;
    return clé;
}

bool AvantDansListe(std::string_view a, std::string_view b) { return CléTriListe(a) < CléTriListe(b); }

std::string CléAlphabétique(std::string_view texte)
{
    const std::string clé = Clé(texte, false);
    std::string résultat;
    résultat.reserve(clé.size() + 4);
    for (std::size_t i = 0; i < clé.size(); ++i) {
        // "œ" is C5 93 and "æ" C3 A6 in UTF-8 (their capitals were lowered by the key).
        if (i + 1 < clé.size() && clé[i] == '\xC5' && clé[i + 1] == '\x93') {
            résultat += "oe";
            ++i;
        } else if (i + 1 < clé.size() && clé[i] == '\xC3' && clé[i + 1] == '\xA6') {
            résultat += "ae";
            ++i;
        } else {
            résultat += clé[i];
        }
    }
    return résultat;
}
