#pragma once
// A workbook of one worksheet of texts, written as its package (the zip of XML parts a spreadsheet
// program opens) without any library: shared strings (a text met again costs its number), only the
// cells that hold something or carry a style, a cell's reference written only after a gap, and the
// fastest deflate. Three styles: none, the centred bold wrapped title, bold.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class StyleXlsx : std::uint8_t { Aucun, Titre, Gras };

struct CelluleXlsx {
    static constexpr std::uint32_t Vide = 0xFFFFFFFF;
    std::uint32_t ligne;        // from 1
    std::uint16_t colonne;      // from 1 ("A")
    StyleXlsx style;
    std::uint32_t chaîne = Vide;  // the shared string's number, or Vide for a cell of style alone
};

struct ColonneXlsx {
    int colonne;    // from 1
    double largeur;  // in characters, as a spreadsheet program's column width dialog takes it
    bool masquée = false;
};

struct FeuilleXlsx {
    // The worksheet's limits.
    static constexpr std::uint32_t LignesMaxi = 1048576;
    static constexpr int ColonnesMaxi = 16384;
    static constexpr std::size_t CaractèresMaxi = 32767;

    std::string nom = "Feuil1";
    std::vector<std::string> chaînes;  // the shared strings, as the cells show them (UTF-8)
    std::vector<CelluleXlsx> cellules;  // row after row, each row's cells left to right
    std::vector<ColonneXlsx> colonnes;  // ascending
    struct Plage {
        std::uint32_t ligne1;
        int colonne1;
        std::uint32_t ligne2;
        int colonne2;
    };
    std::vector<Plage> fusions;
    std::uint32_t lignesFigées = 0;  // rows kept in view above the pane
    std::uint32_t ligneSélection = 1;  // the selected cell
    int colonneSélection = 1;
};

// The workbook's bytes; false when the sheet breaks a worksheet's limits (a row, a column or the
// order of the cells) or the package cannot be compressed.
bool ClasseurXlsx(const FeuilleXlsx& feuille, std::string& octets);

// A column's letters: 1 "A", 27 "AA".
std::string LettresColonne(int colonne);
