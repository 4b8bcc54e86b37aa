// The heat-loss studies (".sdv") of the sibling program. The input is the file's bytes. Checked: a
// study is read or refused whole, the refusal with its one message; the rooms read, written again
// as the sibling program writes a study, read back the same.
#include "Fuzz.h"

#include "mainwindow/EtudesFactices.h"
#include "mainwindow/ImportEtudes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view octets = OctetsEntrée(données, taille);
    std::vector<Local> locaux;
    const Résultat lu = LitTableauxPertes(octets, "Etude.sdv", locaux);
    if (!lu) {
        PROPRIETE(lu.message == std::string(MessageFichierIllisible) + "Etude.sdv", "message " + Aperçu(lu.message));
        PROPRIETE(locaux.empty(), "un fichier refusé donne des locaux");
        return 0;
    }
    PROPRIETE(locaux.size() <= octets.size() / 2, std::to_string(locaux.size()) + " locaux dans " +
                                                     std::to_string(octets.size()) + " octets");

    TableÉtude table;
    for (const Local& local : locaux) {
        for (const std::string* texte : {&local.nom, &local.température, &local.déperditions})
            PROPRIETE(texte->find('\t') == std::string::npos, "une cellule lue garde une tabulation");
        table.push_back(RangéeÉtude(std::string(MarqueLigneLocal), local.nom, local.température));
        table.push_back(RangéeÉtude(std::string(MarqueLigneRésultats), "", "", local.déperditions));
    }
    const std::string réécrite = ÉtudeSdv(table);
    std::vector<Local> relus;
    const Résultat relue = LitTableauxPertes(réécrite, "Etude.sdv", relus);
    PROPRIETE(relue.réussi, "l'étude réécrite est refusée");
    PROPRIETE(relus.size() == locaux.size(), "l'étude réécrite a " + std::to_string(relus.size()) + " locaux au lieu de " +
                                                 std::to_string(locaux.size()));
    for (std::size_t i = 0; i < locaux.size(); ++i)
        PROPRIETE(relus[i] == locaux[i], "le local " + Aperçu(locaux[i].nom + "|" + locaux[i].température + "|" +
                                                             locaux[i].déperditions) +
                                             " relu " + Aperçu(relus[i].nom + "|" + relus[i].température + "|" +
                                                              relus[i].déperditions));
    return 0;
}
