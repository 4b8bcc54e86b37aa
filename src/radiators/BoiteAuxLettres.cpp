/*
 * Saves the gathered lines in one atomic write and returns its result unchanged.
 */
#include "radiators/BoiteAuxLettres.h"

#include "socle/DossierSuite.h"

Résultat BoîteAuxLettresRadiateurs::Ferme(const std::filesystem::path& dossierSuite,
                                          const OpérationsEnregistrement& opérations) const
{
    // With no existing file, the standard name is used.
    const std::filesystem::path chemin =
        TrouveDansDossier(dossierSuite, NomBoîteAuxLettres).value_or(dossierSuite / std::string(NomBoîteAuxLettres));
    return EnregistreAtomiquement(chemin, écrivain_.Octets(), opérations);
}
