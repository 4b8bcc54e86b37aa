#pragma once
// Grids and list files for the launcher's tests.
#include "launcher/FichiersListes.h"
#include "socle/Grille.h"

#include <string>
#include <vector>

// The bytes of a list file holding these rows, each field a quoted line.
inline std::string FichierListeDeTest(const std::vector<LigneListe>& lignes)
{
    std::string octets;
    for (const LigneListe& l : lignes)
        for (const std::string& champ : l) octets += "\"" + champ + "\"\r\n";
    return octets;
}

// The texts of rows 1 to the last of a grid.
inline std::vector<LigneListe> LignesAffichées(const Grille& grille)
{
    std::vector<LigneListe> lignes;
    for (int l = 1; l < grille.Rows(); ++l) {
        LigneListe ligne;
        for (int c = 0; c < grille.Cols(); ++c) ligne.push_back(grille.TextMatrix(l, c));
        lignes.push_back(ligne);
    }
    return lignes;
}

// The filled rows of a grid, in order.
inline std::vector<LigneListe> LignesRemplies(const Grille& grille)
{
    std::vector<LigneListe> lignes;
    for (int l = 1; l < grille.Rows(); ++l)
        if (!LigneBlanche(grille, l)) lignes.push_back(LignesAffichées(grille)[static_cast<std::size_t>(l - 1)]);
    return lignes;
}

// A grid of `colonnes` columns with a header row and these rows from row 1.
inline Grille GrilleDeTest(int colonnes, const std::vector<LigneListe>& lignes)
{
    Grille g;
    g.SetCols(colonnes);
    g.SetFixedCols(0);
    g.SetRows(static_cast<int>(lignes.size()) + 1);
    for (std::size_t i = 0; i < lignes.size(); ++i)
        for (int c = 0; c < colonnes; ++c) g.SetTextMatrix(static_cast<int>(i) + 1, c, lignes[i][static_cast<std::size_t>(c)]);
    g.SetRow(1);
    g.SetCol(0);
    return g;
}
