#include "mainwindow/ListesDemarrage.h"

#include "socle/DossierSuite.h"

std::vector<std::string> NomsListe(const std::filesystem::path& dossierSuite, const DossierListe& liste)
{
    const auto dossier = TrouveDansDossier(dossierSuite, liste.dossier);
    if (!dossier) return {};
    std::vector<std::string> noms = ListeFichiers(*dossier, liste.extension);
    for (std::string& nom : noms) nom.resize(nom.size() - liste.extension.size());
    return noms;
}

int SélectionDépart(std::size_t nombreEntrées)
{
    if (nombreEntrées == 0) return -1;
    return nombreEntrées == 1 ? 0 : 1;
}
