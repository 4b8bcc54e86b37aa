/*
 * Builds the start-up lists' entries from the suite folder's catalogue files and picks the
 * preselected one.
 */
#include "mainwindow/ListesDemarrage.h"

#include "socle/DossierSuite.h"

std::vector<std::string> NomsCatalogues(const std::filesystem::path& dossierSuite, TypeCatalogue type)
{
    const auto dossier = TrouveDansDossier(dossierSuite, DossierCatalogue(type));
    if (!dossier) return {};
    const std::string_view extension = ExtensionCatalogue(type);
    std::vector<std::string> noms = ListeFichiers(*dossier, extension);
    // The extra 1 is the dot: a three-letter extension takes four characters off.
    for (std::string& nom : noms) nom.resize(nom.size() - extension.size() - 1);
    return noms;
}

int SélectionDépart(std::size_t nombreEntrées)
{
    if (nombreEntrées == 0) return -1;
    return nombreEntrées == 1 ? 0 : 1;
}
