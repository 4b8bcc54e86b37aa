#include "socle/FichierCouleur.h"

#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// A whole number written bare ("-2147483624", "+255", "255"), within the signed 32-bit range.
std::optional<std::int32_t> Entier32(std::string_view texte)
{
    bool négatif = false;
    if (!texte.empty() && (texte.front() == '-' || texte.front() == '+')) {
        négatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    if (texte.empty() || texte.size() > 10) return std::nullopt;
    std::int64_t valeur = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9') return std::nullopt;
        valeur = valeur * 10 + (c - '0');
    }
    if (négatif) valeur = -valeur;
    if (valeur < std::numeric_limits<std::int32_t>::min() || valeur > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(valeur);
}

}  // namespace

Couleur LitFichierCouleur(const std::filesystem::path& dossierSuite)
{
    const auto chemin = TrouveDansDossier(dossierSuite, NomFichierCouleur);
    std::string octets;
    if (!chemin || !LitFichier(*chemin, octets)) return CouleurSystèmeInfoFond;
    LecteurChamps lecteur(octets, chemin->string());
    const std::optional<std::string> champ = lecteur.Champ();
    const std::optional<std::int32_t> valeur = champ ? Entier32(*champ) : std::nullopt;
    return valeur ? CouleurDepuisEntier(*valeur) : CouleurSystèmeInfoFond;
}

Résultat ÉcritFichierCouleur(const std::filesystem::path& dossierSuite, Couleur couleur,
                             const OpérationsEnregistrement& opérations)
{
    const auto existant = TrouveDansDossier(dossierSuite, NomFichierCouleur);
    const std::filesystem::path chemin = existant ? *existant : dossierSuite / NomFichierCouleur;
    return EnregistreAtomiquement(chemin, std::to_string(EntierDepuisCouleur(couleur)) + "\r\n", opérations);
}
