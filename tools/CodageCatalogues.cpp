// Build-time tool: scrambles the shipped catalogues. Their plain sources, kept under
// data/catalogues/ in the three catalogue folders exactly as the catalogue editor writes them
// before scrambling, go scrambled into the same folders of the suite folder, under the same names
// (the key depends on the name).
//
//   CodageCatalogues <plain sources folder> <suite folder>
#include "shared/FichierCatalogue.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/EnregistrementAtomique.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void Erreur(const std::string& message) { std::fprintf(stderr, "CodageCatalogues : %s\n", message.c_str()); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        Erreur("usage : CodageCatalogues <dossier des sources> <dossier de la suite>");
        return 2;
    }
    const fs::path sources = argv[1];
    const fs::path suite = argv[2];
    int fichiers = 0;
    for (const TypeCatalogue type : {TypeCatalogue::Radiateurs, TypeCatalogue::Robinets, TypeCatalogue::Réglages}) {
        const std::string dossier(DossierCatalogue(type));
        const fs::path source = sources / fs::path(dossier);
        const fs::path cible = suite / fs::path(dossier);
        std::error_code erreur;
        fs::create_directories(cible, erreur);
        if (erreur) {
            Erreur("Création impossible du dossier " + cible.string() + ".");
            return 1;
        }
        for (const std::string& nom : ListeFichiers(source, ExtensionCatalogue(type))) {
            std::string octets;
            if (Résultat r = LitFichier(source / fs::path(nom), octets); !r) {
                Erreur(r.message);
                return 1;
            }
            // An odd number of quotes leaves the last field open: readers would drop it.
            if (std::count(octets.begin(), octets.end(), '"') % 2 != 0) {
                Erreur("Champ non terminé dans " + (source / fs::path(nom)).string() + ".");
                return 1;
            }
            BrouilleOctets(octets, CléCatalogue(nom));
            if (Résultat r = EnregistreAtomiquement(cible / fs::path(nom), octets); !r) {
                Erreur(r.message);
                return 1;
            }
            ++fichiers;
        }
    }
    std::printf("CodageCatalogues : %d catalogues brouillés dans %s\n", fichiers, suite.string().c_str());
    return 0;
}
