// The room heat-loss files (".Pc1") of the sibling program. The input is the file's bytes.
// Checked: a file is read or refused whole, the refusal with its one message; the rooms read,
// written again as that program writes them (each text quoted), read back the same; the room list
// filled from them holds them all, sorted by heat loss.
#include "Locaux.h"

#include "socle/ChampsFichier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view octets = OctetsEntrée(données, taille);
    const std::optional<std::vector<Local>> locaux = LocauxLus(LitPertesChaleur, octets, "Locaux.Pc1");
    if (!locaux) return 0;
    PROPRIETE(locaux->size() <= octets.size() / 2 + 1, std::to_string(locaux->size()) + " locaux dans " +
                                                           std::to_string(octets.size()) + " octets");

    ÉcrivainChamps é;
    for (const Local& l : *locaux) é.Texte(l.nom).Texte(l.température).Texte(l.déperditions).FinLigne();
    VérifieRelus(LitPertesChaleur, "Locaux.Pc1", *locaux, é.Octets(), [](const Local& l) {
        return Local{AvecApostrophes(l.nom), AvecApostrophes(l.température), AvecApostrophes(l.déperditions)};
    });

    ListeLocaux liste;
    liste.RemplaceParListe(*locaux);
    PROPRIETE(liste.NombreLocaux() == static_cast<int>(locaux->size()), "la liste ne garde pas tous les locaux");
    for (int ligne = 2; ligne <= liste.NombreLocaux(); ++ligne)
        PROPRIETE(!AvantDansListeLocaux(liste.TextMatrix(ligne, ColonneDéperditions),
                                        liste.TextMatrix(ligne - 1, ColonneDéperditions)),
                  "la liste n'est pas triée par déperditions");
    return 0;
}
