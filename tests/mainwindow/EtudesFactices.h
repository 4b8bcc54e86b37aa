#pragma once
// Heat-loss files built by the tests, in the layouts the sibling heat-loss programs write:
// a study (".sdv": five tables, the rooms in the last one) and a room heat-loss file (".Pc1").
#include "socle/ChampsFichier.h"

#include <cstddef>
#include <string>
#include <vector>

// A table of a study: its cells, row by row (every row as long as the widest one).
using TableÉtude = std::vector<std::vector<std::string>>;

// Writes one table: row count and column count, the fixed counts, one text a row (each cell
// followed by a TAB, a double quote written "$$$"), a field a column, a field a row, one field,
// four fields, a column and a row, and ten format fields a cell.
inline void ÉcritTableÉtude(ÉcrivainChamps& é, const TableÉtude& table)
{
    const std::size_t rangées = table.size();
    const std::size_t colonnes = rangées == 0 ? 0 : table.front().size();
    é.Entier(static_cast<long>(rangées)).Entier(static_cast<long>(colonnes)).FinLigne();
    é.Entier(1).Entier(0).FinLigne();
    for (const auto& rangée : table) {
        std::string texte;
        for (const std::string& cellule : rangée) {
            for (char c : cellule) texte += c == '"' ? std::string("$$$") : std::string(1, c);
            texte += '\t';
        }
        é.Texte(texte).FinLigne();
    }
    // An empty line would be one empty field: items without fields take no line.
    for (std::size_t c = 0; c < colonnes; ++c) é.Entier(1200);
    if (colonnes > 0) é.FinLigne();
    for (std::size_t r = 0; r < rangées; ++r) é.Entier(240);
    if (rangées > 0) é.FinLigne();
    é.Texte("").FinLigne();
    é.Entier(0).Entier(0).Entier(0).Entier(0).FinLigne();
    é.Entier(1).Entier(1).FinLigne();
    for (std::size_t i = 0; i < rangées * colonnes; ++i) {
        é.Nombre("#FALSE#").Entier(1).Entier(16777215).Nombre("#FALSE#").Texte("Sans").Nombre("8.25");
        é.Nombre("#FALSE#").Nombre("#FALSE#").Entier(0).Entier(0).FinLigne();
    }
}

// A row of the rooms table: marker in column 0, then the given cells at their columns, 20 columns.
inline std::vector<std::string> RangéeÉtude(std::string marque, std::string nom = {}, std::string température = {},
                                            std::string déperditions = {})
{
    std::vector<std::string> r(20);
    r[0] = std::move(marque);
    r[2] = std::move(nom);
    r[17] = std::move(température);
    r[18] = std::move(déperditions);
    return r;
}

// A room of a study: its room row, a detail row (walls, windows) and its results row.
inline void AjouteLocalÉtude(TableÉtude& t, const std::string& nom, const std::string& température,
                             const std::string& déperditions)
{
    t.push_back(RangéeÉtude("TableauLigne1", nom, température));
    t.push_back(RangéeÉtude("TableauLigne2", "Mur extérieur", "", "310"));
    t.push_back(RangéeÉtude("TableauLigneRésultats", "", "", déperditions));
}

// A whole study whose last table is `locaux`; tables 0 to 3 are small tables of their own, one of
// them holding room markers that must yield no room.
inline std::string ÉtudeSdv(const TableÉtude& locaux)
{
    ÉcrivainChamps é;
    for (int t = 0; t < 4; ++t) {
        TableÉtude autre;
        autre.push_back({"Projet", "Maison Lerune", "Zone H2"});
        if (t == 2) autre.push_back({"TableauLigne1", "x", "Cuisine"});
        autre.push_back({"TableauLigneRésultats", "4 500", ""});
        ÉcritTableÉtude(é, autre);
    }
    ÉcritTableÉtude(é, locaux);
    return é.Octets();
}

// A room heat-loss file: one record a line, name quoted, numbers bare.
struct LocalPc1 {
    std::string nom, température, déperditions;
};
inline std::string FichierPc1(const std::vector<LocalPc1>& locaux)
{
    ÉcrivainChamps é;
    for (const auto& l : locaux) é.Texte(l.nom).Nombre(l.température).Nombre(l.déperditions).FinLigne();
    return é.Octets();
}
