/*
 * Reads and saves one colour kept as a signed decimal line in the suite folder. Both directions
 * find the file through the same lookup without regard to case, so a save replaces the file that a
 * load would read. A load turns every failure into the default colour and reports nothing, whereas
 * a save hands its failure back to the caller.
 */
#include "socle/FichierCouleur.h"

#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/Nombres.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// A whole number written bare ("-2147483624", "+255", "255"), within the signed 32-bit range.
std::optional<std::int32_t> Entier32(std::string_view texte)
{
    // Compared while still 64 bits wide: 2147483648 is refused here, where narrowing first would
    // turn it into -2147483648.
    const std::optional<std::int64_t> valeur = EntierÉcrit(texte);
    if (!valeur || *valeur < std::numeric_limits<std::int32_t>::min() ||
        *valeur > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*valeur);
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
