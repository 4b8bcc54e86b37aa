// The suite's settings file ("Calorvane.ini", edited by hand). The input is the file's content.
// Checked: a key reads the same whatever its case; a value has no blank around it and no line
// end; the settings read, written back one "clé = valeur" a line, read the same.
#include "Fuzz.h"

#include "socle/ChampsFichier.h"
#include "socle/Reglages.h"

#include <cctype>

namespace {

std::string EnMajuscules(std::string texte)
{
    for (char& c : texte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return texte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view contenu = OctetsEntrée(données, taille);
    RéglagesEnMémoire réglages(contenu);

    // The keys the file may give: what stands before the first "=" of each line.
    std::vector<std::pair<std::string, std::string>> lus;
    std::string_view reste = contenu;
    while (!reste.empty()) {
        const std::size_t fin = reste.find('\n');
        const std::string_view ligne = reste.substr(0, fin);
        reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
        const std::size_t égal = ligne.find('=');
        if (égal == std::string_view::npos) continue;
        const std::string clé(SansBlancs(ligne.substr(0, égal)));
        const std::optional<std::string> valeur = réglages.Lit(clé);
        PROPRIETE(réglages.Lit(EnMajuscules(clé)) == valeur && réglages.Lit(EnMinusculesAscii(clé)) == valeur,
                  "la clé " + Aperçu(clé) + " dépend de la casse");
        if (!valeur) continue;
        PROPRIETE(!clé.empty() && clé.front() != '#' && clé.front() != ';', "une clé vide ou de commentaire lue");
        PROPRIETE(SansBlancs(*valeur) == *valeur && valeur->find('\n') == std::string::npos,
                  "la valeur " + Aperçu(*valeur) + " garde un blanc ou une fin de ligne");
        lus.emplace_back(clé, *valeur);
    }

    // A first line of comment: a key that begins with the bytes of a byte-order mark stays a key.
    std::string réécrit = "# Calorvane\r\n";
    for (const auto& [clé, valeur] : lus) réécrit += clé + " = " + valeur + "\r\n";
    RéglagesEnMémoire relus(réécrit);
    for (const auto& [clé, valeur] : lus)
        PROPRIETE(relus.Lit(clé) == valeur, "la clé " + Aperçu(clé) + " réécrite se relit " +
                                                Aperçu(relus.Lit(clé).value_or("(absente)")));
    return 0;
}
