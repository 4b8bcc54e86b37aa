// The pipe-series editor's file (LitSérieTubesÉditeur, PlaceSérieTubes, OctetsSérieTubes): a series
// opened into the editor's grid and saved again. The input is the file's bytes. Checked: the editor
// opens exactly the files that have their four header values and no size of more than eight
// fields; a size's fields land in its column; the save (refused only for a cell that holds a line
// end, with its message) keeps, for the calculation, every size that has a designation, with the
// same fields (a number written with "." where the file had ","), and the header as the editor
// shows it; opened and saved once more, the file keeps its bytes.
#include "Fuzz.h"

#include "catalogues/SerieTubesGrille.h"
#include "shared/FichiersTables.h"
#include "socle/Nombres.h"
#include "catalogues/GrilleTubesEssai.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fs = std::filesystem;

namespace {

// The fields of a size line as the editor keeps them: each text before a TAB, and the text after
// the last TAB when there is one.
std::vector<std::string_view> ChampsDeLaTaille(std::string_view ligne)
{
    std::vector<std::string_view> champs;
    std::size_t début = 0;
    for (std::size_t tab = ligne.find('\t'); tab != std::string_view::npos; tab = ligne.find('\t', début)) {
        champs.push_back(ligne.substr(début, tab - début));
        début = tab + 1;
    }
    if (début < ligne.size()) champs.push_back(ligne.substr(début));
    return champs;
}

std::string AvecPoints(std::string_view texte)
{
    std::string t(texte);
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view octets = OctetsEntrée(données, taille);
    const fs::path dossier = DossierDuProcessus() / "Tubes";
    fs::create_directories(dossier);
    const fs::path fichier = dossier / "Cuivre.txt";
    ÉcritFichier(fichier, octets);

    SérieTubes série;
    const bool lisible = LitSérieTubes(octets, "Cuivre.txt", série, std::numeric_limits<std::size_t>::max()).réussi;
    bool tropDeChamps = false;
    for (const std::string& ligne : série.Lignes) tropDeChamps |= ChampsDeLaTaille(ligne).size() > ChampsTailleTubes;

    SérieTubesLue lue;
    const Résultat ouvert = LitSérieTubesÉditeur(fichier, lue);
    PROPRIETE(ouvert.réussi == (lisible && !tropDeChamps), "ouverture " + std::string(ouvert ? "réussie" : "refusée") +
                                                              " à tort : " + ouvert.message);
    if (!ouvert) {
        PROPRIETE(ouvert.message == "Fichier illisible ou incomplet : Cuivre.txt", "message " + Aperçu(ouvert.message));
        return 0;
    }
    PROPRIETE(lue.matière == "Cuivre", "la matière " + Aperçu(lue.matière));
    PROPRIETE(lue.tailles.size() == série.Lignes.size(), "des tailles perdues à l'ouverture");

    Grille grille = GrilleTubes();
    PlaceSérieTubes(lue, grille);
    for (std::size_t t = 0; t < série.Lignes.size(); ++t) {
        const std::vector<std::string_view> champs = ChampsDeLaTaille(série.Lignes[t]);
        for (int k = 0; k < ChampsTailleTubes; ++k) {
            const std::string_view attendu = static_cast<std::size_t>(k) < champs.size() ? champs[static_cast<std::size_t>(k)] : "";
            PROPRIETE(grille.TexteVue(PremièreLigneTailleTubes + k, static_cast<int>(t) + 1) == attendu,
                      "le champ " + std::to_string(k + 1) + " de la taille " + std::to_string(t + 1) + " " +
                          Aperçu(série.Lignes[t]));
        }
    }

    std::string enregistré;
    const Résultat écrit = OctetsSérieTubes(grille, enregistré);
    if (!écrit) {
        // Only what the format cannot hold is refused, with the cell named: a line end inside a
        // size (a quoted line of the file may hold one) or a double quote (a line without quotes).
        const auto contient = [&](const char* quoi) {
            return std::any_of(série.Lignes.begin(), série.Lignes.end(),
                               [&](const std::string& l) { return l.find_first_of(quoi) != std::string::npos; });
        };
        PROPRIETE((contient("\r\n") && écrit.message.ends_with(" contient un saut de ligne.")) ||
                      (contient("\"") && écrit.message.ends_with(" contient un guillemet.")),
                  "enregistrement refusé : " + écrit.message);
        return 0;
    }

    // What the calculation reads of the save.
    SérieTubes relue;
    PROPRIETE(LitSérieTubes(enregistré, "Cuivre.txt", relue, std::numeric_limits<std::size_t>::max()).réussi,
              "la série enregistrée ne se relit pas");
    for (std::size_t k = 0; k < 4; ++k)
        PROPRIETE(relue.EnTête[k] == NombreSérieTubes(lue.enTête[k]), "l'en-tête " + lue.enTête[k] + " relu " +
                                                                          FormatGénéral(relue.EnTête[k]));
    std::vector<std::string> gardées;
    for (const std::string& ligne : série.Lignes)
        if (!ChampTube(ligne, ChampDésignationTube).empty()) gardées.push_back(ligne);
    PROPRIETE(relue.Lignes.size() == gardées.size(), std::to_string(relue.Lignes.size()) + " tailles relues sur " +
                                                         std::to_string(gardées.size()));
    for (std::size_t t = 0; t < gardées.size(); ++t) {
        for (int k = 1; k <= ChampsTailleTubes; ++k) {
            const std::string_view avant = ChampTube(gardées[t], k), après = ChampTube(relue.Lignes[t], k);
            const bool nombre = k >= ChampDiamètreExtérieurTube;
            PROPRIETE(nombre ? après == AvecPoints(avant) : après == avant,
                      "le champ " + std::to_string(k) + " " + Aperçu(avant) + " relu " + Aperçu(après));
        }
    }

    // Opened and saved once more: the same bytes. (Unless a header value lies at the very top of
    // the range of a double: shown to 15 digits it rounds past it, and such a number reads 0.)
    if (std::any_of(série.EnTête.begin(), série.EnTête.end(), [](double v) { return std::fabs(v) > 1.79769313486231e308; }))
        return 0;
    ÉcritFichier(fichier, enregistré);
    SérieTubesLue rouverte;
    PROPRIETE(LitSérieTubesÉditeur(fichier, rouverte).réussi, "la série enregistrée ne s'ouvre pas dans l'éditeur");
    Grille deuxième = GrilleTubes();
    PlaceSérieTubes(rouverte, deuxième);
    std::string réenregistré;
    PROPRIETE(OctetsSérieTubes(deuxième, réenregistré).réussi && réenregistré == enregistré,
              "un second enregistrement change le fichier");
    return 0;
}
