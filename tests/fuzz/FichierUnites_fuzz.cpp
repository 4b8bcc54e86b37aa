// Mezzalor's unit files (one a quantity in "Data", edited by hand). The input is a file's content.
// Checked: the file found under another case reads the same as the bytes; no part of a unit holds
// the "§" that closes it, and every factor is a finite number; the units, written back one record a
// line (quoted where the record allows it, bare where it holds a double quote), read the same.
#include "Fuzz.h"

#include "mezzalor/FichierUnites.h"
#include "socle/ChampsFichier.h"

#include <charconv>
#include <cmath>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Paragraphe = "\xC2\xA7";  // "§" in UTF-8

// The shortest text that reads back as this factor.
std::string Facteur(double valeur)
{
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    return std::string(tampon, fin);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view contenu = OctetsEntrée(données, taille);
    const std::vector<Unité> unités = LitUnités(contenu);

    const fs::path dossier = DossierDuProcessus() / "unites";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    ÉcritFichier(dossier / "longueur.TXT", contenu);
    PROPRIETE(UnitésDeQuantité(dossier, "Longueur") == unités, "le fichier lu du dossier diffère de ses octets");

    ÉcrivainChamps écrivain;
    for (const Unité& u : unités) {
        for (const std::string* partie : {&u.nom, &u.drapeau, &u.symbole})
            PROPRIETE(partie->find(Paragraphe) == std::string::npos, "la partie " + Aperçu(*partie));
        PROPRIETE(std::isfinite(u.facteur), "le facteur de " + Aperçu(u.nom));
        const std::string fiche = u.nom + std::string(Paragraphe) + u.drapeau + std::string(Paragraphe) +
                                  Facteur(u.facteur) + std::string(Paragraphe) + u.symbole + std::string(Paragraphe);
        // A record read between quotes holds none; one read bare holds no "," nor line end.
        if (fiche.find('"') == std::string::npos)
            écrivain.Ligne("\"" + fiche + "\"");
        else
            écrivain.Ligne(fiche);
    }
    const std::vector<Unité> relues = LitUnités(écrivain.Octets());
    PROPRIETE(relues == unités, std::to_string(relues.size()) + " unités relues sur " + std::to_string(unités.size()));
    return 0;
}
