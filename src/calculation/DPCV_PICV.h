#pragma once
// The advice of differential-pressure (DPCV) and pressure-independent (PICV) control valves on a
// results sheet: its section rows gathered into groups that begin at header rows, and for each
// group, from the spread of its sections' supply flows, whether such a valve is needed. The
// working values and the labels go into the hidden columns 40 to 51, beside the rows they concern.
//
// A row is, tested in this order: empty (every cell blank once its blanks are dropped), a
// circulator row (some cell holds "Circulateur", letter case ignored), a header row (column 0 not
// blank), a section row (column 1 not blank). A group begins at a header row, named by its column
// 0, and ends at the next empty, circulator or header row. The sheet the calculation builds leaves
// column 0 blank everywhere: there the advice writes nothing, the sheet only gets its columns.
#include <string>
#include <vector>

class Grille;

inline constexpr int BaseConseilVannes = 40;

// One section row read: its group, its label (column 1), the supply flow (16), the supply and
// return loss (34), the valve loss (35), the outlet fitting loss (36), the circuit total (37).
struct EnregistrementLigne {
    std::string Groupe;
    std::string Libellé;
    double V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0;
    int Ligne = 0;
};

bool LigneVide(const Grille& f, int ligne);
// Some cell of the row contains `texte`, letter case ignored.
bool LigneContient(const Grille& f, int ligne, const std::string& texte);
bool EstLigneEnTête(const Grille& f, int ligne);
bool EstLigneTronçon(const Grille& f, int ligne);
// Column 0 without the blanks around it.
std::string TexteColonne0(const Grille& f, int ligne);

// Reads the row's record (blank or non-numeric cells read 0) and appends it to `liste`.
void LitValeursLigne(const Grille& f, std::vector<EnregistrementLigne>& liste, const std::string& groupe, int ligne,
                     const std::string& libellé, int c1, int c2, int c3, int c4, int c5);
// The sheet gets at least base + 13 columns.
void AssureColonnes(Grille& f, int base);
// Group, label and V1 to V5 into columns base to base + 6 of the record's row.
void ÉcritEnregistrement(Grille& f, const EnregistrementLigne& e, int base);
// The two sums, "DPCV" or empty, "PICV" or empty and the marker into columns base + 7 to base + 11.
void ÉcritConseilVanne(Grille& f, int ligne, int base, double somme1, double somme2, bool dpcv, bool picv,
                       const std::string& marqueur);

// The ratio test of a group: `picv` tells whether the largest flow exceeds the smallest by more
// than 20 %; true when it does by more than 25 %, when c exceeds 1.5 × d, or when the smallest
// flow is 0 or less (then `picv` is set too). Every comparison is strict.
bool NécessiteRégulateur(double a, double b, double c, double d, bool& picv);

// The whole advice on the sheet, rows below its fixed rows.
void AnalyseDPCV_PICV(Grille& f);
