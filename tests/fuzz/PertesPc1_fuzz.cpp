// The room heat-loss files (".Pc1") of the sibling program. The input is the file's bytes.
// Checked: a file is read or refused whole, the refusal with its one message; the rooms read,
// written again as that program writes them (each text quoted), read back the same; the room list
// filled from them holds them all, sorted by heat loss.
#include "Fuzz.h"

#include "mainwindow/ImportEtudes.h"
#include "socle/ChampsFichier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view octets = OctetsEntrée(données, taille);
    std::vector<Local> locaux;
    const Résultat lu = LitPertesChaleur(octets, "Locaux.Pc1", locaux);
    if (!lu) {
        PROPRIETE(lu.message == std::string(MessageFichierIllisible) + "Locaux.Pc1", "message " + Aperçu(lu.message));
        PROPRIETE(locaux.empty(), "un fichier refusé donne des locaux");
        return 0;
    }
    PROPRIETE(locaux.size() <= octets.size() / 2 + 1, std::to_string(locaux.size()) + " locaux dans " +
                                                          std::to_string(octets.size()) + " octets");

    ÉcrivainChamps é;
    for (const Local& l : locaux) é.Texte(l.nom).Texte(l.température).Texte(l.déperditions).FinLigne();
    std::vector<Local> relus;
    PROPRIETE(LitPertesChaleur(é.Octets(), "Locaux.Pc1", relus).réussi, "la liste réécrite est refusée");
    PROPRIETE(relus.size() == locaux.size(), "la liste réécrite a " + std::to_string(relus.size()) + " locaux au lieu de " +
                                                 std::to_string(locaux.size()));
    const auto sansGuillemets = [](std::string texte) {
        for (char& c : texte)
            if (c == '"') c = '\'';
        return texte;
    };
    for (std::size_t i = 0; i < locaux.size(); ++i) {
        const Local attendu{sansGuillemets(locaux[i].nom), sansGuillemets(locaux[i].température),
                            sansGuillemets(locaux[i].déperditions)};
        PROPRIETE(relus[i] == attendu, "le local " + Aperçu(locaux[i].nom + "|" + locaux[i].température + "|" +
                                                            locaux[i].déperditions) +
                                           " relu " + Aperçu(relus[i].nom + "|" + relus[i].température + "|" +
                                                            relus[i].déperditions));
    }

    ListeLocaux liste;
    liste.RemplaceParListe(locaux);
    PROPRIETE(liste.NombreLocaux() == static_cast<int>(locaux.size()), "la liste ne garde pas tous les locaux");
    for (int ligne = 2; ligne <= liste.NombreLocaux(); ++ligne)
        PROPRIETE(!AvantDansListeLocaux(liste.TextMatrix(ligne, ColonneDéperditions),
                                        liste.TextMatrix(ligne - 1, ColonneDéperditions)),
                  "la liste n'est pas triée par déperditions");
    return 0;
}
