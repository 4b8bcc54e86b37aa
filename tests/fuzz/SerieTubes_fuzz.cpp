// The pipe-series files ("Tubes\<series>.txt"). The input is the file's bytes. Checked: a file
// reads when it has its four header values; its size lines, written back as the editor writes
// them, read the same; the fields of a line are its TAB-separated texts; loading the file through
// the suite folder fills the tables with those lines; the look-up by designation finds the last
// line of that designation; the panel lists the designations of exactly the sizes the calculation
// can use; the automatic sizing picks one of those sizes.
#include "Fuzz.h"

#include "mainwindow/PanneauCellule.h"
#include "shared/FichiersTables.h"
#include "shared/Hydraulique.h"
#include "shared/TablesTubes.h"
#include "shared/VariablesCommunes.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <cmath>

namespace fs = std::filesystem;

namespace {

constexpr const char* NomSérie = "Série";

// A line's texts between TABs.
std::vector<std::string_view> Coupe(std::string_view ligne)
{
    std::vector<std::string_view> champs;
    for (std::size_t début = 0;;) {
        const std::size_t tab = ligne.find('\t', début);
        champs.push_back(ligne.substr(début, tab == std::string_view::npos ? std::string_view::npos : tab - début));
        if (tab == std::string_view::npos) return champs;
        début = tab + 1;
    }
}

void Champs(const std::string& ligne)
{
    const std::vector<std::string_view> coupés = Coupe(ligne);
    for (int k = 0; k <= 9; ++k) {
        const std::string_view attendu = k >= 1 && static_cast<std::size_t>(k) <= coupés.size() ? coupés[k - 1] : std::string_view();
        PROPRIETE(ChampTube(ligne, k) == attendu, "le champ " + std::to_string(k) + " de " + Aperçu(ligne));
    }
}

// The series as the pipe-series editor writes it: each value quoted on its line, the header values
// in the general form.
std::string Réécrite(const SérieTubes& série)
{
    ÉcrivainChamps é;
    for (const double valeur : série.EnTête) é.Texte(FormatGénéral(valeur)).FinLigne();
    for (const std::string& ligne : série.Lignes) é.Texte(ligne).FinLigne();
    return é.Octets();
}

// Through the suite folder: the tables of the calculation, the look-up by designation, the panel's
// size lists, the automatic sizing.
void Chargement(std::string_view octets, const Résultat& lu, const SérieTubes& série)
{
    const fs::path suite = DossierDuProcessus() / "suite";
    fs::create_directories(suite / "Tubes");
    ÉcritFichier(suite / "Tubes" / (std::string(NomSérie) + ".txt"), octets);

    static VariablesCommunes variables;  // one for every input: the grids are large
    variables.ErreurCalcul = false;
    const SourcesTables sources{suite, {NomSérie}};
    std::string code = "00";
    const Résultat chargé = ChargementSérieTubes(variables, sources, code);
    PROPRIETE(chargé.réussi == lu.réussi, "le chargement et la lecture ne s'accordent pas : " + chargé.message);

    std::vector<std::string> désignations;
    const Résultat listées = DésignationsSérie(suite, NomSérie, désignations);
    if (!lu) {
        PROPRIETE(variables.NombreTubes == 0 && variables.ErreurCalcul, "un échec laisse une série en place");
        PROPRIETE(désignations.empty(), "le panneau liste des tailles d'une série illisible");
        return;
    }
    PROPRIETE(listées.réussi, "le panneau ne lit pas la série : " + listées.message);
    PROPRIETE(variables.NombreTubes == static_cast<int>(série.Lignes.size()), "NombreTubes");
    PROPRIETE(variables.EnTêteTubes == série.EnTête, "EnTêteTubes");
    std::vector<std::string> attendues;
    for (std::size_t i = 0; i < série.Lignes.size(); ++i) {
        PROPRIETE(variables.TableTubes[i + 1] == série.Lignes[i], "TableTubes(" + std::to_string(i + 1) + ")");
        attendues.emplace_back(ChampTube(série.Lignes[i], ChampDésignationTube));
    }
    PROPRIETE(désignations == attendues, "le panneau liste " + std::to_string(désignations.size()) +
                                             " tailles, la série en a " + std::to_string(attendues.size()));

    for (std::size_t i = 0; i < série.Lignes.size() && i < 8; ++i) {
        const std::string_view désignation = ChampTube(série.Lignes[i], ChampDésignationTube);
        int dernière = 0;
        for (std::size_t j = 0; j < série.Lignes.size(); ++j)
            if (ChampTube(série.Lignes[j], ChampDésignationTube) == désignation) dernière = static_cast<int>(j) + 1;
        double diamètre = -1, épaisseur = -1;
        int numéro = 0;
        PROPRIETE(LitLigneTube(variables, sources, "00", désignation, diamètre, épaisseur, numéro).réussi, "LitLigneTube");
        PROPRIETE(numéro == dernière, "LitLigneTube(" + Aperçu(désignation) + ") donne la ligne " + std::to_string(numéro));
        const std::string& ligne = série.Lignes[static_cast<std::size_t>(dernière - 1)];
        PROPRIETE(diamètre == NombreSérieTubes(ChampTube(ligne, ChampDiamètreIntérieurTube)) &&
                      épaisseur == NombreSérieTubes(ChampTube(ligne, ChampEpaisseurTube)),
                  "LitLigneTube ne lit pas les champs 5 et 4 de " + Aperçu(ligne));
    }

    // Water at 70 °C, then the automatic sizing of a few flows in this series.
    variables.TableFluide[71] = "0413097776";
    const RéglagesCalcul réglages{{"70", "15", "15", "0.7"}, true, "Eau", 0};
    for (const char* débit : {"5", "250", "12000"}) {
        SectionTube section;
        section.Débit = débit;
        section.Code = "00";
        if (!DimensionnementTube(variables, sources, réglages, section)) continue;
        const int ligne = static_cast<int>(LitNombre(section.Ligne));
        PROPRIETE(ligne >= 1 && ligne <= variables.NombreTubes, "le dimensionnement choisit la ligne " + section.Ligne);
        PROPRIETE(section.Désignation == ChampTube(série.Lignes[static_cast<std::size_t>(ligne - 1)], ChampDésignationTube),
                  "la désignation choisie n'est pas celle de sa ligne");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view octets = OctetsEntrée(données, taille);
    SérieTubes série;
    const Résultat lu = LitSérieTubes(octets, "Série.txt", série);
    if (!lu) {
        LecteurChamps lecteur(octets);
        int champs = 0;
        while (champs < 4 && lecteur.Champ()) ++champs;
        PROPRIETE(champs < 4, "une série de quatre valeurs d'en-tête refusée : " + lu.message);
    } else {
        PROPRIETE(série.Lignes.size() <= static_cast<std::size_t>(NombreMaxiTubes), "plus de 100 tailles");
        PROPRIETE(série.Lignes.empty() || !série.Lignes.back().empty(), "une ligne vide en dernière taille");
        for (const std::string& ligne : série.Lignes) Champs(ligne);

        SérieTubes relue;
        PROPRIETE(LitSérieTubes(Réécrite(série), "Série.txt", relue).réussi, "la série réécrite ne se relit pas");
        // A header value is written in the general form, 15 significant digits as every number the
        // suite writes; a file may hold more ("0333…3.002", 80 digits), which a double does not
        // keep anyway. Written, it reads back to within those 15 digits, and from then on it stays
        // as it is: a second writing gives the same bytes.
        // (The largest doubles round up past the range to 15 digits, and such a number reads 0.)
        for (std::size_t k = 0; k < série.EnTête.size(); ++k)
            PROPRIETE((relue.EnTête[k] == 0 && std::fabs(série.EnTête[k]) > 1.79769313486231e308) ||
                          std::fabs(relue.EnTête[k] - série.EnTête[k]) <= std::fabs(série.EnTête[k]) * 1e-14,
                      "l'en-tête " + FormatGénéral(série.EnTête[k]) + " relu " + FormatGénéral(relue.EnTête[k]));
        SérieTubes relueDeuxFois;
        PROPRIETE(LitSérieTubes(Réécrite(relue), "Série.txt", relueDeuxFois).réussi &&
                      Réécrite(relueDeuxFois) == Réécrite(relue),
                  "une seconde écriture de la série change ses octets");
        PROPRIETE(relue.Lignes.size() == série.Lignes.size(), "la série réécrite n'a plus ses tailles");
        for (std::size_t i = 0; i < série.Lignes.size(); ++i)
            PROPRIETE(relue.Lignes[i] == AvecApostrophes(série.Lignes[i]), "la taille " + Aperçu(série.Lignes[i]) +
                                                                             " relue " + Aperçu(relue.Lignes[i]));
    }
    Chargement(octets, lu, série);
    return 0;
}
