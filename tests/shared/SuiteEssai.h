#pragma once
// A suite folder for one test, with pipe-series files written by the test, and the shared state
// with a fluid table of constant properties.
#include "shared/TablesTubes.h"
#include "shared/VariablesCommunes.h"
#include "socle/DossierTemporaire.h"
#include "socle/Nombres.h"

#include <memory>
#include <string>
#include <vector>

// A size line as the pipe-series editor writes it: eight fields, each followed by a TAB.
inline std::string LigneTaille(const std::string& désignation, double intérieur, double paroi = 2.5,
                               double contenance = 0.2)
{
    const std::string champs[] = {désignation, "-", FormatGénéral(intérieur + 2 * paroi), FormatGénéral(paroi),
                                  FormatGénéral(intérieur), FormatGénéral(contenance), "1", "0.05"};
    std::string ligne;
    for (const std::string& champ : champs) ligne += champ + "\t";
    return ligne;
}

// The bytes of a series file: the four header values, then the size lines, each quoted.
inline std::string OctetsSérie(const std::vector<std::string>& lignes, double conductivité = 50,
                               const std::string& finLigne = "\r\n")
{
    std::string octets = "\"0.045\"" + finLigne + "\"0.0675\"" + finLigne + "\"0.09\"" + finLigne + "\"" +
                         FormatGénéral(conductivité) + "\"" + finLigne;
    for (const std::string& ligne : lignes) octets += "\"" + ligne + "\"" + finLigne;
    return octets;
}

// The twelve sizes of the series "Essai", inner diameters 10 to 100 mm, designations "A" to "L".
inline std::vector<std::string> TaillesEssai()
{
    const double diamètres[] = {10, 12, 14, 16, 20, 25, 32, 40, 50, 65, 80, 100};
    std::vector<std::string> lignes;
    char désignation = 'A';
    for (double d : diamètres) lignes.push_back(LigneTaille(std::string(1, désignation++), d, 2.5, d / 100));
    return lignes;
}

// A line of the fluid table: viscosity mm²/s and density kg/m³, in their fixed columns.
inline std::string LigneFluide(int viscositéFois1000, int masseVolumiqueFois100)
{
    std::string v = std::to_string(viscositéFois1000), r = std::to_string(masseVolumiqueFois100);
    return std::string(4 - v.size(), '0') + v + std::string(6 - r.size(), '0') + r;
}

struct SuiteEssai {
    DossierTemporaire dossier;
    std::unique_ptr<VariablesCommunes> variables = std::make_unique<VariablesCommunes>();

    // The fluid of every line: 1 mm²/s, 1000 kg/m³ (unless a test writes its own lines).
    SuiteEssai()
    {
        for (std::size_t i = 1; i < variables->TableFluide.size(); ++i) variables->TableFluide[i] = LigneFluide(1000, 100000);
    }

    void Série(const std::string& nom, const std::string& octets) const { dossier.Fichier("Tubes/" + nom + ".txt", octets); }

    // The sources as the main window has them: the series files present, in listing order.
    SourcesTables Sources() const { return {dossier.Chemin(), ListeSériesTubes(dossier.Chemin())}; }
};
