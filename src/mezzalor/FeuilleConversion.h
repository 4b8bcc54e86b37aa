#pragma once
// The unit converter's tab without its widgets: the prefix sheet `FlexGrid1(0)` (24 rows: the
// header, the ten multiples, the unit row 13, the ten sub-multiples), the quantity list `Combo1`
// and the two unit lists `Combo2` (from) and `Combo3` (to), and the value editor `Text1` that
// floats over column 8 of the sheet's current row. Choosing a quantity fills the unit lists from
// its unit file; choosing a unit writes the names and symbols of every prefix and converts the
// editor's value into column 8 (the from-unit) and column 10 (the to-unit) of every row.
//
// Row 13 column 8 holds the value in the invariant form (" 2000", " .5"), every other computed
// cell the general form with the user's decimal separator.
#include "mezzalor/FichierUnites.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"
#include "socle/Surface.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int LigneUnité = 13;
constexpr int PremièreLignePréfixe = 3;
constexpr int DernièreLignePréfixe = 23;

// The height of a line of the sheet's font (Calibri 11.25) in the grid, in twips.
constexpr int HauteurLigneCalibri11 = 315;

// What a value cell shows when its value cannot be computed (beyond what a double holds).
inline constexpr std::string_view TexteErreurConversion = "Erreur";

// Key codes of the editor.
constexpr int ToucheEntrée = 13;
constexpr int ToucheEditeurHaut = 38;
constexpr int ToucheEditeurBas = 40;

// A drop-down list: its entries and the selected one (-1 when none).
struct ListeChoix {
    std::vector<std::string> articles;
    int index = -1;
    std::optional<std::string> Choix() const;
};

class FeuilleConversion {
public:
    Grille FlexGrid1_0;
    ListeChoix Combo1, Combo2, Combo3;
    std::string Text1 = "1";
    // The data folder; nothing when it is missing (the lists then stay empty).
    std::optional<std::filesystem::path> dossierDonnées;
    SéparateursNombres séparateurs;

    // The sheet's fixed texts, looks, sizes and merging, once at start-up.
    void ConstructionFeuille();
    // Fills the quantity list from the data folder and selects its first entry.
    void ComboFormatage();
    // A quantity chosen: the two unit lists from its file, their first entries selected (each
    // selection writes the sheet and converts). A file without units leaves the lists empty and
    // the sheet as it was.
    void Combo1_Click(int index);
    void Combo2_Click(int index);
    void Combo3_Click(int index);
    // The names and symbols of the two units with every prefix, and the row-13 label.
    void TableauEcriture();
    // Converts the editor's value (columns 8 and 10); a value that cannot be computed shows
    // "Erreur", a value that means nothing in the from-unit (below or at 0 but on a scale with
    // an offset, or no number) leaves the value cells empty.
    void Calcul();

    // ---- The editor and the sheet's events ----
    // A character typed in the editor: what the editor receives ("," becomes ".", the
    // typographic minus "-"), or nothing when the character is refused (anything but "-", ".",
    // digits and Backspace).
    static std::optional<char32_t> Text1_KeyPress(char32_t caractère);
    // Down or Enter below row 23, Up above row 3: the editor's text goes into column 8 of its
    // row, the editor moves one row and takes that row's column 8. True when it moved.
    bool Text1_KeyDown(int code);
    // Any key released: converts the editor's value when it is above 0, or any number on a
    // scale with an offset (from degrees Celsius); otherwise empties the values, so that none
    // of an earlier value stays beside the text typed.
    void Text1_KeyUp();
    // The current cell changed (mouse or keys): the editor takes column 8 of the new row.
    void FlexGrid1_EnterCell();

private:
    const std::vector<Unité>& Unités();
    void LitUnitésQuantité();
    std::vector<Unité> unités_;
};

// The vertical labels of the sheet's header and row groups, drawn on small pictures: text,
// start position (twips in the picture) and the picture's place and size (twips on the tab).
struct ÉtiquetteVerticale {
    int gauche, haut, largeur, hauteur;
    double x, y;
    std::string_view texte;
};
const std::vector<ÉtiquetteVerticale>& ÉtiquettesVerticales();
// Draws label `index` on its picture (Arial 10, reading upward).
void DessineÉtiquetteVerticale(Surface& picture, int index);
