// The heat-loss studies (".sdv") of the sibling program. The input is the file's bytes. Checked: a
// study is read or refused whole, the refusal with its one message; the rooms read, written again
// as the sibling program writes a study, read back the same.
#include "Locaux.h"

#include "mainwindow/EtudesFactices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view octets = OctetsEntrée(données, taille);
    const std::optional<std::vector<Local>> locaux = LocauxLus(LitTableauxPertes, octets, "Etude.sdv");
    if (!locaux) return 0;
    PROPRIETE(locaux->size() <= octets.size() / 2, std::to_string(locaux->size()) + " locaux dans " +
                                                      std::to_string(octets.size()) + " octets");

    // Each room as a room row and its results row, in a study of five tables.
    TableÉtude table;
    for (const Local& local : *locaux) {
        for (const std::string* texte : {&local.nom, &local.température, &local.déperditions})
            PROPRIETE(texte->find('\t') == std::string::npos, "une cellule lue garde une tabulation");
        table.push_back(RangéeÉtude(std::string(MarqueLigneLocal), local.nom, local.température));
        table.push_back(RangéeÉtude(std::string(MarqueLigneRésultats), "", "", local.déperditions));
    }
    VérifieRelus(LitTableauxPertes, "Etude.sdv", *locaux, ÉtudeSdv(table), [](const Local& l) { return l; });
    return 0;
}
