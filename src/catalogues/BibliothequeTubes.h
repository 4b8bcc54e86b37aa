#pragma once
// The pipe-series editor `Frm_BibliothèqueTubes` without its widgets: one material a file in the
// folder "Tubes", its roughnesses and conductivity in column 1, one pipe size a column (see
// SerieTubesGrille.h for the rows). Its grid is edited through ÉditionGrille; this object holds
// the window's load, its layouts, its file commands and its closing.
#include "catalogues/EditionGrille.h"
#include "socle/Ports.h"

#include <array>
#include <filesystem>
#include <string_view>

struct VariablesCommunes;

inline constexpr std::string_view TitreBibliothèqueTubes = " Fichier tubes.";
inline constexpr std::string_view FiltreTubes = "Tubes (*.txt)|*.txt";
// The labels of column 0; row 0 reads "Matière : " in a new grid, "Tube : " once a file is read.
inline constexpr std::array<std::string_view, 13> ÉtiquettesTubes = {
    "Matière : ",           "Rugosité mini (mm) : ",      "Rugosité moyenne (mm) : ", "Rugosité maxi (mm) : ",
    "Conductivité (W/K.m²) : ", "Diamètre nominal : ",    "Diamètre (pouce) : ",       "Diamètre extérieur (mm) : ",
    "Epaisseur (mm) : ",    "Diamètre intérieur (mm) : ", "Capacité (l) : ",           "Poids (kg) : ",
    "Surface extérieure (m²) : "};
inline constexpr std::string_view ÉtiquetteTubeLu = "Tube : ";

class BibliothèqueTubes {
public:
    BibliothèqueTubes(Grille& grille, FenetreGrille& fenêtre, const Ports& ports,
                      std::filesystem::path dossierSuite);

    ÉditionGrille Édition;

    // The window's load: the inactive colour from the colour file (also into the program's
    // shared state, when given), the active one the window colour; a new grid; the box over row 0,
    // column 1.
    void Form_Load(VariablesCommunes* variables = nullptr);
    // A new grid: 13 rows, sizes, painting, alignment right and centred, labels, cell (0, 1).
    void Paramétrage();
    // Before a file is shown: painting, alignment right and at the top, labels ("Tube : ").
    void Paramétrage1();

    // The grid's height and the window's, in twips: (rows + 1) × 315, and 900 more.
    int HauteurGrille() const;
    int HauteurFenêtre() const { return HauteurGrille() + 900; }

    void Mnu_Nouveau_Click();
    void Mnu_Ouvrir_Click();
    // True when the file was written.
    bool Mnu_Enregistrer_Click();
    void Mnu_EnregistrerSous_Click();
    // The closing: false when the window must stay open (a save asked for that failed).
    bool Form_QueryUnload();

private:
    void Étiquettes(std::string_view ligne0);

    Grille& grille_;
    Ports ports_;
    std::filesystem::path dossierSuite_;
};
