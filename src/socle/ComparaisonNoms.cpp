#include "socle/ComparaisonNoms.h"

#include "socle/LettresAccentuees.h"
#include "socle/Utf8.h"

#include <algorithm>
#include <vector>

namespace {

// A byte that is not valid UTF-8 is carried through as this value plus the byte.
constexpr char32_t OctetBrut = 0x110000;

std::string Clé(std::string_view nom, bool gardeAccents)
{
    std::vector<char32_t> points;
    points.reserve(nom.size() + 4);
    std::size_t i = 0;
    while (i < nom.size()) {
        const std::size_t début = i;
        char32_t c = 0;
        if (!LitPointDeCode(nom, i, c)) {
            for (std::size_t k = début; k < i; ++k)
                points.push_back(OctetBrut + static_cast<unsigned char>(nom[k]));
            continue;
        }
        const LettreDécomposée d = DécomposeLettre(c);
        if (!EstAccentCombinant(d.base)) points.push_back(MinusculeLatine(d.base));
        else if (gardeAccents) points.push_back(d.base);
        if (d.accent != 0 && gardeAccents) points.push_back(d.accent);
    }
    // Several accents on one letter: canonical order, so that either typing order matches.
    for (auto début = points.begin(); début != points.end();) {
        if (!EstAccentCombinant(*début)) {
            ++début;
            continue;
        }
        auto fin = std::find_if(début, points.end(), [](char32_t c) { return !EstAccentCombinant(c); });
        std::stable_sort(début, fin, [](char32_t a, char32_t b) {
            return ClasseCombinaison(a) < ClasseCombinaison(b);
        });
        début = fin;
    }
    std::string clé;
    clé.reserve(nom.size());
    for (const char32_t c : points) {
        if (c >= OctetBrut)
            clé += static_cast<char>(c - OctetBrut);
        else
            AjouteUtf8(clé, c);
    }
    return clé;
}

}  // namespace

std::string CléNom(std::string_view nom) { return Clé(nom, true); }

bool MêmeNom(std::string_view a, std::string_view b) { return CléNom(a) == CléNom(b); }

std::string CléTriListe(std::string_view nom)
{
    // Names hold no NUL, so joining the three keys with NUL compares them in turn.
    std::string clé = Clé(nom, false);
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
