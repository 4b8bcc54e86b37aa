#pragma once
// The two triangle formula sheets: the 58 value boxes `Text2(0)` to `Text2(57)` (their rows,
// roles, places, sizes, colours and texts), the click rule, the drawing of each sheet in twips
// (headings, formula texts, fractions, 6-point exponents, roots and rules) and the labels of
// the two sub-tabs.
//
// Right triangles: boxes 0 to 29 on `Picture3`, five rows of six (2 known values, 4 results).
// Any triangle: boxes 30 to 57 on `Picture4`, four rows of seven (3 known values, 4 results).
#include "socle/Couleur.h"
#include "socle/Surface.h"

#include <array>
#include <string>
#include <string_view>

constexpr int NombreBoîtesTriangles = 58;
constexpr int PremièreBoîteQuelconque = 30;

// The sheets' pictures, in twips.
constexpr int LargeurPicture3 = 12400;
constexpr int HauteurPicture3 = 4250;
constexpr int LargeurPicture4 = 12150;
constexpr int HauteurPicture4 = 4500;  // as the sheet sets it
constexpr int LargeurFigureTriangle = 2655;
constexpr int HauteurFigureTriangle = 2415;

// The quantities of a triangle.
enum class Grandeur { a, b, c, A, B, C, S };

struct BoîteTriangle {
    int ligne = 0;         // 1 to 5 (right triangles), 1 to 4 (any triangle)
    Grandeur grandeur = Grandeur::a;
    bool connue = false;   // a known value ("Données"), else a result ("Solutions")
    int Left = 0, Top = 0, Width = 0, Height = 285;  // twips in the sheet's picture
    Couleur BackColor = 0;
    std::string_view texteCréation;  // the text the box is created with
    std::string_view texteDépart;    // the start-up text the sheet writes
};

const BoîteTriangle& BoîteDeTriangle(int index);

// The first box of the row of box `index`, and the box of the same row holding `grandeur`
// (-1 when the row has none, as C in a right triangle).
int PremièreBoîteDeLigne(int index);
int BoîteDeGrandeur(int index, Grandeur grandeur);

// Where the focus goes on a click in box `index`: the row's first box for a result, the box
// itself for a known value.
int FocusAprèsClic(int index);

// The drawing of the sheets, once at start-up; the boxes are not drawn here.
void DessineFeuilleRectangle(Surface& picture3);
void DessineFeuilleQuelconque(Surface& picture4);

// A label of a sub-tab: its place in twips within `SSTab2`, its font, its caption.
struct LibelléTriangles {
    std::string_view nom;
    int Left = 0, Top = 0;
    std::string_view police;
    double taille = 0;
    bool gras = false;
    std::string_view caption;
};
// The labels nothing changes: `Label1(0)`, `Label2(0)` to `Label2(2)` of the right-triangle
// sub-tab, `Label1(1)`, `Label2(3)` to `Label2(5)`, `Label5(0)` to `Label5(2)` of the other.
const std::array<LibelléTriangles, 11>& LibellésFixesTriangles();

// The law of cosines under the any-triangle sheet (`Label6`): three lines, two CR LF.
extern const std::string_view LoiDesCosinus;
