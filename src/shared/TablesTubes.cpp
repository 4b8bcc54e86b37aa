// Loading of the current pipe series and fluid table, and the look-ups in them.
#include "shared/TablesTubes.h"

#include "shared/ChampsCellule.h"
#include "shared/FichiersTables.h"
#include "shared/VariablesCommunes.h"
#include "socle/ChampsFichier.h"
#include "socle/CheminConfine.h"
#include "socle/DossierSuite.h"
#include "socle/Nombres.h"
#include "socle/Ports.h"

#include <algorithm>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ExtensionTable = ".txt";

fs::path SousDossier(const fs::path& dossierSuite, std::string_view nom)
{
    return TrouveDansDossier(dossierSuite, nom).value_or(dossierSuite / fs::path(nom));
}

// The file `nom` + ".txt" of a folder, found without regard to case; failing with its path.
Résultat FichierTable(const fs::path& dossier, std::string_view nom, fs::path& chemin)
{
    const std::string nomFichier = std::string(nom) + std::string(ExtensionTable);
    if (auto trouvé = TrouveDansDossier(dossier, nomFichier)) {
        chemin = std::move(*trouvé);
        return Résultat::Succès();
    }
    const std::string attendu = (dossier / fs::path(nomFichier)).string();
    return Résultat::Échec("Fichier introuvable : " + attendu, attendu);
}

// A failed load of a series: the calculation must stop, and nothing may go on with the series
// that was loaded before.
Résultat ÉchecSérie(VariablesCommunes& variables, Résultat échec)
{
    variables.ErreurCalcul = true;
    variables.EnTêteTubes = {};
    variables.NombreTubes = 0;
    return échec;
}

// Reads the series of a code into EnTêteTubes and TableTubes; the number of its lines in `nombre`.
// `copieLignes` false leaves TableTubes as it stands (SérieTubesDuCode).
Résultat LitSérie(VariablesCommunes& variables, const SourcesTables& sources, std::string_view code, int& nombre,
                  const SérieTubes** chargée = nullptr, bool copieLignes = true)
{
    // The names of the list are the names of the files: the exact path is tried first, which
    // spares the sizing of every section a look-up in the folder.
    // During a calculation the series of a code is found once (CacheSériesTubes::Mémorisée) and
    // its lines copied only when another series took their place.
    CacheSériesTubes& cache = variables.SériesLues;
    CacheSériesTubes::SérieMémorisée lue = cache.Mémorisée(&sources, code);
    if (lue.série == nullptr) {
        std::optional<fs::path> exact;
        if (const auto nom = NomSérieTubes(sources.SériesTubes, code))
            exact = CheminConfiné(sources.DossierSuite / "Tubes", *nom + std::string(ExtensionTable));
        if (!exact || !cache.Lit(*exact, lue.série, &lue.lecture)) {
            fs::path chemin;
            if (Résultat r = FichierSérieTubes(sources, code, chemin); !r) return ÉchecSérie(variables, std::move(r));
            if (Résultat r = cache.Lit(chemin, lue.série, &lue.lecture); !r) return ÉchecSérie(variables, std::move(r));
        }
        cache.Mémorise(&sources, code, lue);
    }
    const SérieTubes* série = lue.série;
    variables.EnTêteTubes = série->EnTête;
    nombre = static_cast<int>(série->Lignes.size());
    if (copieLignes && (!cache.EnPasse() || variables.LectureSérieEnTable != lue.lecture)) {
        std::copy(série->Lignes.begin(), série->Lignes.end(), variables.TableTubes.begin() + 1);
        variables.LectureSérieEnTable = cache.EnPasse() ? lue.lecture : 0;
    }
    if (chargée != nullptr) *chargée = série;
    return Résultat::Succès();
}

}  // namespace

void SignaleÉchecTables(Dialogues& dialogues, const Résultat& résultat)
{
    if (!résultat)
        dialogues.MsgBox(résultat.message, BoutonsMessage::OK, IcôneMessage::Critique, std::string(TitreMessageTables));
}

std::optional<std::string> NomSérieTubes(const std::vector<std::string>& sériesTubes, std::string_view code)
{
    const std::int32_t index = EntierPair(LitNombre(code));
    if (index < 0 || index >= static_cast<std::int32_t>(sériesTubes.size())) return std::nullopt;
    return sériesTubes[static_cast<std::size_t>(index)];
}

std::vector<std::string> ListeSériesTubes(const fs::path& dossierSuite)
{
    std::vector<std::string> noms = ListeFichiers(SousDossier(dossierSuite, "Tubes"), ExtensionTable);
    for (std::string& nom : noms) nom.resize(nom.size() - ExtensionTable.size());
    return noms;
}

std::vector<std::string> ListeFluides(const fs::path& dossierSuite)
{
    std::vector<std::string> noms;
    for (std::string nom : ListeFichiers(SousDossier(dossierSuite, "Fluides"))) {
        // A name of four characters or less would leave nothing to choose.
        if (nom.size() <= ExtensionTable.size()) continue;
        nom.resize(nom.size() - ExtensionTable.size());
        noms.push_back(std::move(nom));
    }
    return noms;
}

Résultat FichierSérieTubes(const SourcesTables& sources, std::string_view code, fs::path& chemin)
{
    const fs::path dossier = SousDossier(sources.DossierSuite, "Tubes");
    const auto nom = NomSérieTubes(sources.SériesTubes, code);
    if (!nom) {
        const std::string attendu = (dossier / fs::path(std::string(code))).string();
        return Résultat::Échec("Fichier introuvable : " + attendu, attendu);
    }
    return FichierTable(dossier, *nom, chemin);
}

namespace {

// The series of a code ("01" for an empty one, in `code` too), its count in NombreTubes.
Résultat ChargeSérie(VariablesCommunes& variables, const SourcesTables& sources, std::string& code,
                     const SérieTubes** chargée, bool copieLignes)
{
    if (code.empty()) code = "01";
    int nombre = 0;
    if (Résultat r = LitSérie(variables, sources, code, nombre, chargée, copieLignes); !r) return r;
    variables.NombreTubes = nombre;
    return Résultat::Succès();
}

}  // namespace

Résultat ChargementSérieTubes(VariablesCommunes& variables, const SourcesTables& sources, std::string& code)
{
    return ChargeSérie(variables, sources, code, nullptr, true);
}

Résultat SérieTubesDuCode(VariablesCommunes& variables, const SourcesTables& sources, std::string& code,
                          const SérieTubes*& série)
{
    série = nullptr;
    return ChargeSérie(variables, sources, code, &série, false);
}

Résultat ChargementFluide(VariablesCommunes& variables, const fs::path& dossierSuite, std::string_view fluide)
{
    for (std::string& ligne : variables.TableFluide) ligne.clear();
    const auto échec = [&](Résultat r) {
        variables.ErreurCalcul = true;
        return r;
    };
    fs::path chemin;
    if (Résultat r = FichierTable(SousDossier(dossierSuite, "Fluides"), fluide, chemin); !r)
        return échec(std::move(r));
    std::string octets;
    if (!LitFichier(chemin, octets))
        return échec(Résultat::Échec("Fichier introuvable : " + chemin.string(), chemin.string()));
    std::vector<std::string> lignes;
    if (Résultat r = LitFluide(octets, chemin.string(), lignes); !r) return échec(std::move(r));
    std::move(lignes.begin(), lignes.end(), variables.TableFluide.begin() + 1);
    return Résultat::Succès();
}

std::string NomMatière(const VariablesCommunes& variables, const std::vector<std::string>& sériesTubes,
                       int colonne, int ligne)
{
    if (!variables.DonnéesCellule.PossèdeEnregistrement(colonne, ligne)) return {};
    return NomSérieTubes(sériesTubes, LitChamp(variables.DonnéesCellule, colonne, ligne, CatégorieTube)).value_or("");
}

Résultat LitLigneTube(VariablesCommunes& variables, const SourcesTables& sources, std::string_view code,
                      std::string_view désignation, double& diamètreIntérieur, double& épaisseur,
                      int& numéroLigne)
{
    numéroLigne = 0;
    int nombre = 0;
    if (Résultat r = LitSérie(variables, sources, code, nombre); !r) return r;
    for (int i = 1; i <= nombre; ++i) {
        const std::string& ligne = variables.TableTubes[static_cast<std::size_t>(i)];
        if (ChampTube(ligne, ChampDésignationTube) != désignation) continue;
        diamètreIntérieur = NombreSérieTubes(ChampTube(ligne, ChampDiamètreIntérieurTube));
        épaisseur = NombreSérieTubes(ChampTube(ligne, ChampEpaisseurTube));
        numéroLigne = i;
    }
    return Résultat::Succès();
}
