// The fluid tables ("Fluides\<fluid>.txt"). The input is the file's bytes. Checked: a file reads
// when it has its two header fields; its lines, written back, read the same; loading it through the
// suite folder puts line i at the fluid of i - 1 °C and empties the rest; the pressure-loss formula
// takes its viscosity from the line of the temperature, and fails, setting ErreurCalcul, exactly
// when that line gives no positive viscosity and density.
#include "Fuzz.h"

#include "shared/FichiersTables.h"
#include "shared/Hydraulique.h"
#include "shared/TablesTubes.h"
#include "shared/VariablesCommunes.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <cmath>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view octets = OctetsEntrée(données, taille);
    std::vector<std::string> lignes;
    const Résultat lu = LitFluide(octets, "Eau.txt", lignes);
    if (!lu) {
        LecteurChamps lecteur(octets);
        PROPRIETE(!lecteur.Champ() || !lecteur.Champ(), "un fluide de deux champs d'en-tête refusé : " + lu.message);
    } else {
        PROPRIETE(lignes.size() <= static_cast<std::size_t>(NombreMaxiLignesFluide), "plus de 110 lignes");
        ÉcrivainChamps é;
        é.Texte("Eau").FinLigne().Texte("Viscosité, masse volumique").FinLigne();
        for (const std::string& ligne : lignes) é.Texte(ligne).FinLigne();
        std::vector<std::string> relues;
        PROPRIETE(LitFluide(é.Octets(), "Eau.txt", relues).réussi, "le fluide réécrit ne se relit pas");
        PROPRIETE(relues.size() == lignes.size(), "le fluide réécrit n'a plus ses lignes");
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            PROPRIETE(relues[i] == AvecApostrophes(lignes[i]), "la ligne " + Aperçu(lignes[i]) + " relue " + Aperçu(relues[i]));
        }
    }

    const fs::path suite = DossierDuProcessus() / "suite";
    fs::create_directories(suite / "Fluides");
    ÉcritFichier(suite / "Fluides" / "Eau.txt", octets);
    static VariablesCommunes variables;  // one for every input: the grids are large
    variables.TableFluide[5] = "ancienne";
    const Résultat chargé = ChargementFluide(variables, suite, "Eau");
    PROPRIETE(chargé.réussi == lu.réussi, "le chargement et la lecture ne s'accordent pas : " + chargé.message);
    for (std::size_t i = 1; i < variables.TableFluide.size(); ++i) {
        const std::string attendue = lu && i <= lignes.size() ? lignes[i - 1] : std::string();
        PROPRIETE(variables.TableFluide[i] == attendue, "TableFluide(" + std::to_string(i) + ")");
    }

    for (const double température : {-1.0, 0.0, 20.0, 70.5, 104.0, 109.0}) {
        variables.TempératureDépart = température;
        variables.ErreurCalcul = false;
        const int n = LigneTableFluide(température);
        const std::string_view ligne = n > 0 ? std::string_view(variables.TableFluide[static_cast<std::size_t>(n)]) : "";
        const double viscosité = LitNombre(ligne.substr(0, 4)) / 1000;
        const double masseVolumique = ligne.size() > 4 ? LitNombre(ligne.substr(4, 6)) / 100 : 0.0;
        const bool lisible = viscosité > 0 && masseVolumique > 0;
        double perte = -1, rugosité = 0;
        const Résultat r = PerteChargeLinéaire(variables, 0.5, 20, 1000, perte, rugosité);
        PROPRIETE(r.réussi == lisible && variables.ErreurCalcul == !lisible,
                  "la perte de charge à " + FormatGénéral(température) + " °C sur la ligne " + Aperçu(ligne));
        if (lisible) PROPRIETE(!std::isnan(perte), "une perte de charge qui n'est pas un nombre");
    }
    return 0;
}
