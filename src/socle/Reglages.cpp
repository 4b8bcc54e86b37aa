/*
 * Fills a map from settings text in one pass, then answers lookups and overwrites from that map
 * alone. Loading, reading and setting fold the key with the same function, so that folding must
 * change in all three together.
 */
#include "socle/Reglages.h"

#include "socle/ChampsFichier.h"

RéglagesEnMémoire::RéglagesEnMémoire(std::string_view contenu)
{
    if (contenu.substr(0, 3) == "\xEF\xBB\xBF") {
        contenu.remove_prefix(3);
    }
    while (!contenu.empty()) {
        const auto finLigne = contenu.find('\n');
        std::string_view ligne = contenu.substr(0, finLigne);
        // The line is consumed before any test, so skipped lines still advance; a last line
        // without a newline takes all that is left.
        contenu.remove_prefix(finLigne == std::string_view::npos ? contenu.size() : finLigne + 1);
        if (!ligne.empty() && ligne.back() == '\r') {
            ligne.remove_suffix(1);
        }
        ligne = SansBlancs(ligne);
        // The first "=" separates: "a = b=c" gives "a" and "b=c".
        const auto égal = ligne.find('=');
        if (ligne.empty() || ligne.front() == '#' || ligne.front() == ';' || égal == std::string_view::npos) {
            continue;
        }
        const std::string_view clé = SansBlancs(ligne.substr(0, égal));
        if (!clé.empty()) {
            m_valeurs[EnMinusculesAscii(std::string(clé))] = std::string(SansBlancs(ligne.substr(égal + 1)));
        }
    }
}

std::optional<std::string> RéglagesEnMémoire::Lit(const std::string& clé)
{
    const auto it = m_valeurs.find(EnMinusculesAscii(clé));
    if (it == m_valeurs.end()) {
        return std::nullopt;
    }
    return it->second;
}

void RéglagesEnMémoire::Définit(const std::string& clé, const std::string& valeur)
{
    m_valeurs[EnMinusculesAscii(clé)] = valeur;
}
