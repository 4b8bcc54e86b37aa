#pragma once
// The model selection (Frm_Sélection without its widgets): every model of the series chosen in
// the catalogue browser listed with the element count that gives the need of the radiator of the
// sheet's current column, its size, weight, volume and price; the models longer or higher than
// the browser's maxima hidden; the space bar switching to every priced model; a header click
// sorting; a line click writing the model into the sheet and sizing the radiator.
#include "radiators/ContexteRadiateurs.h"
#include "socle/Grille.h"

#include <string>
#include <string_view>

// The columns of the list that the window shows (the others carry figures, width 0).
inline constexpr int ColonneModèleSélection = 3;
inline constexpr int ColonneLongueurSélection = 4;
inline constexpr int ColonneHauteurSélection = 5;
inline constexpr int ColonneNombreSélection = 18;
inline constexpr int ColonnePrixSélection = 23;
inline constexpr int ColonnesSélection = 25;

struct ÉtatSélection {
    // What the browser hands over: its brand and series, and the two maxima as typed.
    std::string Marque;
    std::string Série;
    std::string LongueurMaxi;
    std::string HauteurMaxi;

    Grille Liste;                    // FlexGrid3
    std::string Légende = " Sélection";
    std::string Aide;                // Text1
    bool VueComplète = false;        // every priced model, else the size view
    bool Listée = false;             // the listing went through
};

// A maximum of the browser in metres: read as every typed number ("," as "."); 0, an empty text
// or a text without a number mean 1 000 m.
double MaximumSélection(std::string_view texte);

// The listing (CalculTransformation). VariablesCommunes::AppelDepuisSélection ends with the lines
// the size filter leaves shown, the blank line included; 0 when the listing stops (no brand or
// series, no need, no room or supply temperature, a drop of 0, or a mean temperature difference
// that cannot be computed), the sheet's current row then on the row to mend.
void CalculTransformation(ContexteRadiateurs& r, ÉtatSélection& s);

// The space bar: the size view and the full view in turn.
void BasculeVueSélection(ÉtatSélection& s);

// A press on line `ligne`, column `colonne` of the list: on the header or line 1 the lines are
// sorted on that column (false); further down the pick (true): the browser's brand and series
// and the line's model written into the radiator's Radiateur, Type and Modèle rows, the radiator
// sized, the help line rewritten, the sheet window put on top. The window then closes itself and
// the browser.
bool ClicSélection(ContexteRadiateurs& r, ÉtatSélection& s, int ligne, int colonne);

inline constexpr std::string_view AideSélectionTaille =
    "Appuyer sur la barre d'espace pour afficher tous les radiateurs couvrant la puissance attendue, (sans limite "
    "dimensionnelle). \r\nClic dans une ligne pour sélectionner le radiateur correspondant.\r\nClic en tête de colonne "
    "pour classement ascendant selon les valeurs de la colonne.";
inline constexpr std::string_view AideSélectionComplète =
    "Appuyer sur la barre d'espace pour afficher tous les radiateurs dans les dimensions indiquées, (sans limite "
    "dimensionnelles). Clic dans une ligne pour sélectionner le radiateur correspondant.";
inline constexpr std::string_view AideSélectionRetour =
    "Appuyer sur la barre d'espace pour afficher tous les radiateurs couvrant la puissance attendue.\r\nClic dans une "
    "ligne pour sélectionner le radiateur correspondant.";
