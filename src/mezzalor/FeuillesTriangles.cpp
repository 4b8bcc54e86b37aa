// The module FeuillesTriangles: the boxes, texts and positions of the two formula sheets. The
// runs of blanks inside the formula texts leave room for the fractions, roots and boxes drawn
// over the line; they are part of the texts.
#include "mezzalor/FeuillesTriangles.h"

#include "tessivar/PictureTexte.h"

#include <vector>

namespace {

using G = Grandeur;

// ---- The boxes ----

constexpr int GaucheRectangle[6] = {350, 1700, 3950, 6150, 8300, 10980};
// These tops equal the y0 of the five rows in LignesRectangle, so a box and its formula stand on
// one line. Move a row in both tables together.
constexpr int HautRectangle[5] = {500, 1300, 2100, 2900, 3700};
// Each row is a case: the first two quantities are known, the other four are results, in the order
// the formulas are drawn. C has no box here because it is the right angle.
constexpr G GrandeursRectangle[5][6] = {
    {G::a, G::A, G::b, G::c, G::B, G::S}, {G::b, G::A, G::a, G::c, G::B, G::S},
    {G::c, G::A, G::a, G::b, G::B, G::S}, {G::a, G::b, G::c, G::A, G::B, G::S},
    {G::a, G::c, G::b, G::A, G::B, G::S},
};
// Laid out like GrandeursRectangle, cell for cell. Every row shows the same triangle, a = 4, b =
// 3, c = 5: A = Asin(4/5) = 53.13, B = 90 - 53.13 = 36.87, S = 4 x 3 / 2 = 6.
constexpr std::string_view DépartRectangle[5][6] = {
    {"4.00", "53.13", "3.00", "5.00", "36.87", "6.00"}, {"3.00", "53.13", "4.00", "5.00", "36.87", "6.00"},
    {"5.00", "53.13", "4.00", "3.00", "36.87", "6.00"}, {"4.00", "3.00", "5.00", "53.13", "36.87", "6.00"},
    {"4.00", "5.00", "3.00", "53.13", "36.87", "6.00"},
};

// Here three quantities are known in each row (three sides, a side and two angles, two sides and
// the angle A, two sides and the angle C), and C takes a box of its own as the seventh quantity.
constexpr G GrandeursQuelconque[4][7] = {
    {G::a, G::b, G::c, G::A, G::B, G::C, G::S},
    {G::a, G::A, G::B, G::b, G::C, G::c, G::S},
    {G::a, G::b, G::A, G::B, G::C, G::c, G::S},
    {G::a, G::b, G::C, G::A, G::B, G::c, G::S},
};
// In the first row A and S share the left edge 5280. They do not overlap because TableBoîtes puts
// that S on a lower line.
constexpr int GaucheQuelconque[4][7] = {
    {350, 1300, 2250, 5280, 8300, 11320, 5280},
    {350, 1300, 2300, 4150, 6630, 8480, 10480},
    {350, 1300, 2300, 4750, 7180, 9080, 11080},
    {350, 1300, 2300, 4900, 7330, 9230, 11230},
};
constexpr int HautQuelconque[4] = {480, 1580, 2300, 3000};
// Same cell order as GrandeursQuelconque and again the 3-4-5 triangle, so every row must agree. In
// the last row a = 4, b = 3, C = 90 give A = Atg(4 / (3 - 0)) = 53.13.
constexpr std::string_view DépartQuelconque[4][7] = {
    {"4.00", "3.00", "5.00", "53.13", "36.87", "90.00", "6.00"},
    {"4.00", "53.13", "36.87", "3.00", "90.00", "5.00", "6.00"},
    {"4.00", "3.00", "53.13", "36.87", "90.00", "5.00", "6.00"},
    {"4.00", "3.00", "90.00", "53.13", "36.87", "5.00", "6.00"},
};

// Turns the flat box index into a sheet, a row and a column, then reads the tables above. The
// right-triangle boxes come first, six to a row, then the any-triangle boxes, seven to a row.
std::array<BoîteTriangle, NombreBoîtesTriangles> TableBoîtes()
{
    std::array<BoîteTriangle, NombreBoîtesTriangles> t{};
    for (int i = 0; i < NombreBoîtesTriangles; ++i) {
        BoîteTriangle& b = t[static_cast<std::size_t>(i)];
        if (i < PremièreBoîteQuelconque) {
            // Box 17 gives row 17 / 6 = 2 and column 17 % 6 = 5, the area of the third case. The
            // stored b.ligne counts from 1, the tables from 0.
            const int ligne = i / 6, colonne = i % 6;
            b.ligne = ligne + 1;
            b.grandeur = GrandeursRectangle[ligne][colonne];
            b.connue = colonne < 2;
            // Two area boxes stand further right than their column because their formulas are
            // longer: in the fifth row the root runs to 11250, so a box at 10980 would cover it.
            b.Left = i == 17 ? 11280 : (i == 29 ? 11380 : GaucheRectangle[colonne]);
            b.Top = HautRectangle[ligne];
            b.Width = 855;
            b.texteDépart = DépartRectangle[ligne][colonne];
        } else {
            // The index is first brought back to 0 at the start of this sheet, since its rows of
            // seven do not line up with the rows of six before them.
            const int ligne = (i - PremièreBoîteQuelconque) / 7, colonne = (i - PremièreBoîteQuelconque) % 7;
            b.ligne = ligne + 1;
            b.grandeur = GrandeursQuelconque[ligne][colonne];
            b.connue = colonne < 3;
            b.Left = GaucheQuelconque[ligne][colonne];
            // The area of the three sides stands on the second line of its row.
            b.Top = i == 36 ? 1000 : HautQuelconque[ligne];
            b.Width = 555;
            b.texteDépart = DépartQuelconque[ligne][colonne];
        }
        // The background tells the user which boxes are inputs: window colour for the known
        // values, information colour for the results.
        b.BackColor = b.connue ? CouleurSystèmeFenêtre : CouleurSystèmeInfoFond;
        // The remainder restarts the count at the second sheet, so the first three boxes of both
        // sheets get the same creation texts, whatever quantity they hold.
        const int j = i % PremièreBoîteQuelconque;
        b.texteCréation = j == 0 ? "4.00" : j == 1 ? "53.13" : j == 2 ? "3.00" : "99999999";
    }
    return t;
}

// ---- Drawing ----

struct Plume {
    // Held by reference: the surface must outlive the pen.
    Surface& s;
    // Shared by all later calls of Texte. The drawing functions change its weight and size between
    // calls, so the order of drawing matters.
    StylePolice style;

    void Texte(double x, double y, std::string_view texte)
    {
        // The text call takes no coordinates. It starts from the surface's current point, which
        // therefore has to be set first.
        s.CurrentX(x);
        s.CurrentY(y);
        ÉcrireTextePicture(s, std::string(texte), style);
    }
    void Trait(double x1, double y1, double x2, double y2) { s.Line(x1, y1, x2, y2, CouleurNoire); }
};

// Starts bold for the headings, which Entête then turns off. Italic is never turned off, so both
// sheets are wholly in italics.
Plume PlumeFeuille(Surface& s)
{
    s.ForeColor(CouleurNoire);
    StylePolice style;
    style.NomPolice = "Arial";
    style.Taille = 10;
    style.Angle = 0;
    style.Gras = true;
    style.Italique = true;
    style.Souligné = false;
    return {s, style};
}

// The headings, in bold, with the rule under them; the rest of the sheet is not bold.
void Entête(Plume& p, double largeur)
{
    p.Texte(950, 0, "Données");
    p.Texte(6500, 0, "Solutions");
    p.Trait(0, 250, largeur, 250);
    // The pen comes in by reference, so this change lasts for the caller. Entête must run before
    // the rows are drawn.
    p.style.Gras = false;
}

// A row of the right-triangle sheet.
struct TexteLigne {
    double x;
    std::string_view texte;
};
// Only the x positions are kept: the numerator is drawn 150 above the row's y0 and the denominator
// 150 below. The bar has its own ends because the texts may begin with blanks.
struct Fraction {
    double xNumérateur;
    std::string_view numérateur;
    double xDénominateur;
    std::string_view dénominateur;
    double barreDébut, barreFin;
};
struct Exposant {
    double x;
    std::string_view texte;
    bool duNumérateur;  // raised over a numerator, else over the formula line
};
// The start is the foot of the hook, not the bar. The bar begins 200 further right, where the text
// under the root starts: 3100 in the fourth row for an "a" at 3300.
struct Racine {
    double début, fin;
};
struct LigneRectangle {
    double y0;
    double barre;  // depth of the fraction bars below the line
    std::vector<TexteLigne> textes;
    std::vector<Fraction> fractions;
    std::vector<Exposant> exposants;
    std::vector<Racine> racines;
};

// The ":" that closes a result's formula stands just after its fraction bar or root and before
// the result's box, and each exponent over its own letter, clear of the sign between them.
const std::vector<LigneRectangle>& LignesRectangle()
{
    // Built once, at the first call. The views point at string literals, which last as long as the
    // program.
    static const std::vector<LigneRectangle> lignes = {
        {500,
         100,
         {{100, "a :                ; A :"},
          {2600, "  b = a cotg A :"},
          {4850, ";    c ="},
          {6060, ":"},
          {7050, "; B = 90° - A :"},
          {9200, "; S ="},
          {10150, "cotg A :"}},
         {{5700, "a", 5550, "sin A", 5550, 6000}, {9850, "a", 9830, "2", 9700, 10100}},
         {{9980, "2", true}},
         {}},
        {1300,
         130,
         {{100, "b :                ; A :"},
          {2600, "     a = b tg A :"},
          {4850, ";    c ="},
          {6060, ":"},
          {7050, "; B = 90° - A :"},
          {9200, ";      S ="},
          {10430, "tg A :"}},
         {{5700, "b", 5550, "cos A", 5550, 6000}, {9950, "   b", 9930, "   2", 9980, 10380}},
         {{10050, "      2", true}},
         {}},
        {2100,
         100,
         {{100, "c :                ; A :"},
          {2600, "    a = c sin A :"},
          {4850, "; b = c cos A :"},
          {7050, "; B = 90° - A :"},
          {9200, "; S ="},
          {10080, "sin A cos A :"}},
         {{9650, "   c", 9630, "   2", 9680, 10030}},
         {{9750, "      2", true}},
         {}},
        {2900,
         100,
         {{100, "a :                ; b :"},
          {2600, "   c ="},
          {3300, "a"},
          {3490, "+ b"},
          {3860, ":"},
          {4850, ";   A = Atg"},
          {6060, ":"},
          {7050, ";  B = Atg"},
          {8210, ":"},
          {9200, ";           S ="},
          {10760, ":"}},
         {{5650, "   a", 5650, "   b", 5800, 6000},
          {7850, "   b", 7850, "   a", 7950, 8170},
          {10250, "  ab", 10230, "   2", 10300, 10700}},
         {{3415, "2", false}, {3770, "2", false}},
         {{3100, 3830}}},
        {3700,
         130,
         {{100, "a :                ; c :"},
          {2600, "    b ="},
          {3350, "c"},
          {3540, "- a"},
          {3860, ":"},
          {4850, ";  A = Asin"},
          {6060, ":"},
          {7050, ";B = Acos"},
          {8210, ":"},
          {9200, "; S =          :"},
          {10200, "(c + a)(c - a):"}},
         {{5650, "   a", 5650, "   c", 5800, 6000},
          {7850, "   a", 7850, "   c", 7950, 8170},
          {9600, "  a", 9600, "  2", 9680, 9900}},
         {{3455, "2", false}, {3780, "2", false}},
         {{3150, 3830}, {10000, 11250}}},
    };
    return lignes;
}

// An element of the any-triangle sheet, in drawing order. As on the right-triangle sheet, the
// ":" that closes a formula and the names of the known values stand at their own places, just
// after the bar or root drawn over the line and just before their box: blanks in one text would
// put them where the font's blanks end, over the drawing or under a box.
struct Élément {
    enum Genre { Texte, Trait, RacineFraction, RacineSimple } genre;
    // Absolute positions on the sheet, not offsets from a row. Only Trait reads x2 and y2; the
    // texts write 0, 0 merely to reach the last field.
    double x, y, x2 = 0, y2 = 0;
    std::string_view texte = {};
};

const std::vector<std::vector<Élément>>& LignesQuelconque()
{
    using É = Élément;
    // A root repeats the x and y of the text under it, so the two must move together. In the first
    // row the bar from 4100 ends at 5150, the ":" stands at 5190 and the box of A at 5280.
    static const std::vector<std::vector<Élément>> lignes = {
        {{É::Texte, 100, 500, 0, 0, "a :"},
         {É::Texte, 950, 500, 0, 0, "; b :"},
         {É::Texte, 1900, 500, 0, 0, "; c :"},
         {É::Texte, 3000, 500, 0, 0, "A = 2 Asin"},
         {É::Texte, 5190, 500, 0, 0, ":"},
         {É::Texte, 4100, 400, 0, 0, "(p - b)(p - c)"},
         {É::RacineFraction, 4100, 400},
         {É::Texte, 4550, 650, 0, 0, "bc"},
         {É::Texte, 5900, 500, 0, 0, "; B = 2 Asin"},
         {É::Texte, 8220, 500, 0, 0, ":"},
         {É::Texte, 7130, 400, 0, 0, "(p - a)(p - c)"},
         {É::RacineFraction, 7130, 400},
         {É::Texte, 7580, 650, 0, 0, "ac"},
         {É::Texte, 8880, 500, 0, 0, "; C = 2 Asin"},
         {É::Texte, 11190, 500, 0, 0, ":"},
         {É::Texte, 10100, 400, 0, 0, "(p - a)(p - b)"},
         {É::RacineFraction, 10100, 400},
         {É::Texte, 10550, 650, 0, 0, "ab"},
         {É::Texte, 3200, 1050, 0, 0, "S ="},
         {É::Texte, 5220, 1050, 0, 0, ":"},
         {É::Texte, 3700, 1000, 0, 0, "p (p-a) (p-b) (p-c)"},
         {É::Texte, 6000, 1000, 0, 0, "(formule de Héron)."},
         {É::RacineSimple, 3700, 1000}},
        {{É::Texte, 100, 1600, 0, 0, "a :"},
         {É::Texte, 950, 1600, 0, 0, "; A :"},
         {É::Texte, 1930, 1600, 0, 0, "; B :"},
         {É::Texte, 3000, 1600, 0, 0, "b = a"},
         {É::Texte, 4070, 1600, 0, 0, ":"},
         {É::Texte, 3550, 1500, 0, 0, "sin B"},
         {É::Trait, 3550, 1750, 4030, 1750},
         {É::Texte, 3550, 1750, 0, 0, "sin A"},
         {É::Texte, 4780, 1600, 0, 0, "; C = 180° - (A + B) :"},
         {É::Texte, 7200, 1600, 0, 0, "; c = a"},
         {É::Texte, 8400, 1600, 0, 0, ":"},
         {É::Texte, 7880, 1500, 0, 0, "sin C"},
         {É::Trait, 7880, 1750, 8360, 1750},
         {É::Texte, 7880, 1750, 0, 0, "sin A"},
         {É::Texte, 9080, 1600, 0, 0, "; S =      sin C :"},
         {É::Texte, 9480, 1450, 0, 0, " ab"},
         {É::Texte, 9480, 1750, 0, 0, "  2"},
         {É::Trait, 9560, 1730, 9780, 1730}},
        {{É::Texte, 100, 2300, 0, 0, "a :"},
         {É::Texte, 950, 2300, 0, 0, "; b :"},
         {É::Texte, 1930, 2300, 0, 0, "; A :"},
         {É::Texte, 3000, 2300, 0, 0, "B = Asin (    sin A) :"},
         {É::Texte, 3550, 2200, 0, 0, "      b"},
         {É::Trait, 3880, 2450, 4080, 2450},
         {É::Texte, 3550, 2450, 0, 0, "      a"},
         {É::Texte, 5330, 2300, 0, 0, "; C = 180° - (A + B) :"},
         {É::Texte, 7780, 2300, 0, 0, "; c = a"},
         {É::Texte, 8920, 2300, 0, 0, ":"},
         {É::Texte, 8400, 2200, 0, 0, "sin C"},
         {É::Trait, 8400, 2450, 8880, 2450},
         {É::Texte, 8400, 2450, 0, 0, "sin A"},
         {É::Texte, 9680, 2300, 0, 0, "; S =      sin C :"},
         {É::Texte, 10080, 2150, 0, 0, " ab"},
         {É::Texte, 10080, 2450, 0, 0, "  2"},
         {É::Trait, 10160, 2430, 10380, 2430}},
        {{É::Texte, 100, 3000, 0, 0, "a :"},
         {É::Texte, 950, 3000, 0, 0, "; b :"},
         {É::Texte, 1930, 3000, 0, 0, "; C :"},
         {É::Texte, 3000, 3000, 0, 0, "A = Atg"},
         {É::Texte, 4790, 3000, 0, 0, ":"},
         {É::Texte, 3750, 2900, 0, 0, "   a sin C"},
         {É::Trait, 3750, 3150, 4750, 3150},
         {É::Texte, 3750, 3150, 0, 0, "b - a cos C"},
         {É::Texte, 5480, 3000, 0, 0, "; B = 180° - (A + C) :"},
         {É::Texte, 7930, 3000, 0, 0, "; c = a"},
         {É::Texte, 9070, 3000, 0, 0, ":"},
         {É::Texte, 8550, 2900, 0, 0, "sin C"},
         {É::Trait, 8550, 3150, 9030, 3150},
         {É::Texte, 8550, 3150, 0, 0, "sin A"},
         {É::Texte, 9830, 3000, 0, 0, "; S =      sin C :"},
         {É::Texte, 10230, 2850, 0, 0, " ab"},
         {É::Texte, 10230, 3150, 0, 0, "  2"},
         {É::Trait, 10310, 3130, 10530, 3130}},
    };
    return lignes;
}

}  // namespace

const BoîteTriangle& BoîteDeTriangle(int index)
{
    // Built at the first call and kept, so the returned reference stays valid. An index outside
    // the table throws std::out_of_range, a negative one too, since the cast makes it huge.
    static const std::array<BoîteTriangle, NombreBoîtesTriangles> table = TableBoîtes();
    return table.at(static_cast<std::size_t>(index));
}

// Subtracts the column from the index: 17 gives 17 - 5 = 12 on the first sheet, 40 gives 40 - 10 %
// 7 = 37 on the second. The index is not checked here.
int PremièreBoîteDeLigne(int index)
{
    if (index < PremièreBoîteQuelconque) return index - index % 6;
    return index - (index - PremièreBoîteQuelconque) % 7;
}

// Looks only in the row that holds the given box, as each row is a separate triangle. From box 17,
// B is found at 16.
int BoîteDeGrandeur(int index, Grandeur grandeur)
{
    const int première = PremièreBoîteDeLigne(index);
    const int taille = index < PremièreBoîteQuelconque ? 6 : 7;
    for (int i = première; i < première + taille; ++i)
        if (BoîteDeTriangle(i).grandeur == grandeur) return i;
    // Reached for C on the right-triangle sheet. Test for -1 before passing the result to
    // BoîteDeTriangle, which would throw.
    return -1;
}

// A click on a result sends the focus to the first known value of its row: 17 goes to 12, while
// 13, a known value, keeps it.
int FocusAprèsClic(int index)
{
    // Must come before the table is read: an index that is no box is handed back unchanged instead
    // of throwing.
    if (index < 0 || index >= NombreBoîtesTriangles) return index;
    return BoîteDeTriangle(index).connue ? index : PremièreBoîteDeLigne(index);
}

void DessineFeuilleRectangle(Surface& picture3)
{
    Plume p = PlumeFeuille(picture3);
    Entête(p, LargeurPicture3);
    const std::vector<LigneRectangle>& lignes = LignesRectangle();
    for (std::size_t n = 0; n < lignes.size(); ++n) {
        const LigneRectangle& l = lignes[n];
        const double y0 = l.y0;
        // Set again for each row, because the exponents of the row before left the size at 6.
        p.style.Taille = 10;
        for (const TexteLigne& t : l.textes) p.Texte(t.x, y0, t.texte);
        for (const Fraction& f : l.fractions) {
            p.Texte(f.xNumérateur, y0 - 150, f.numérateur);
            p.Texte(f.xDénominateur, y0 + 150, f.dénominateur);
            p.Trait(f.barreDébut, y0 + l.barre, f.barreFin, y0 + l.barre);
        }
        p.style.Taille = 6;
        // Over a numerator, itself 150 above the line, the exponent has to rise further. For y0 =
        // 500 that is 300, against 480 beside a letter on the line.
        for (const Exposant& e : l.exposants) p.Texte(e.x, e.duNumérateur ? y0 - 200 : y0 - 20, e.texte);
        for (const Racine& r : l.racines) {
            // Four strokes: a short tick up, the fall to y0 + 250, the rise to y0 - 25 and the bar
            // over the text. From 3100 the bar runs from 3300 to 3830.
            const double R = r.début;
            p.Trait(R, y0 + 100, R + 50, y0 + 50);
            p.Trait(R + 50, y0 + 50, R + 125, y0 + 250);
            p.Trait(R + 125, y0 + 250, R + 200, y0 - 25);
            p.Trait(R + 200, y0 - 25, r.fin, y0 - 25);
        }
        // Separates two rows, so none is drawn after the last one.
        if (n + 1 < lignes.size()) p.Trait(0, y0 + 500, LargeurPicture3, y0 + 500);
    }
    // Divides the data from the solutions: the second known box ends at 1700 + 855 = 2555. The
    // formulas that start at 2600 begin with blanks, which keep their letters off the line.
    p.Trait(2650, 0, 2650, HauteurPicture3);
}

void DessineFeuilleQuelconque(Surface& picture4)
{
    Plume p = PlumeFeuille(picture4);
    Entête(p, LargeurPicture4);
    // One rule for each row of LignesQuelconque, read by the same index; a row added there needs
    // an entry here. The first row is the tallest, as it also holds the area on a second line.
    constexpr double Règles[4] = {1400, 2100, 2800, 3500};
    const std::vector<std::vector<Élément>>& lignes = LignesQuelconque();
    for (std::size_t n = 0; n < lignes.size(); ++n) {
        for (const Élément& é : lignes[n]) {
            const double X = é.x, Y = é.y;
            switch (é.genre) {
            case Élément::Texte: p.Texte(X, Y, é.texte); break;
            case Élément::Trait: p.Trait(X, Y, é.x2, é.y2); break;
            case Élément::RacineFraction:
                p.Trait(X - 200, Y + 100, X - 150, Y + 50);
                // The hook goes down to Y + 450, beside the denominator, because this root covers
                // the whole fraction. The simple root below stops at Y + 250.
                p.Trait(X - 150, Y + 50, X - 75, Y + 450);
                p.Trait(X - 75, Y + 450, X, Y - 25);
                p.Trait(X, Y - 25, X + 1050, Y - 25);
                // The fraction bar belongs to the root's drawing, so the table lists no Trait for
                // it. With Y = 400 it lies at 650, the height at which the denominator is written.
                p.Trait(X, Y + 250, X + 1050, Y + 250);
                break;
            case Élément::RacineSimple:
                p.Trait(X - 200, Y + 100, X - 150, Y + 50);
                p.Trait(X - 150, Y + 50, X - 75, Y + 250);
                p.Trait(X - 75, Y + 250, X, Y - 25);
                // The length is fixed to suit the one text that uses this root: from 3700 it ends
                // at 5180, just before the ":" at 5220.
                p.Trait(X, Y - 25, X + 1480, Y - 25);
                break;
            }
        }
        p.Trait(0, Règles[n], LargeurPicture4, Règles[n]);
    }
    // Stops at 3500, on the last row's rule. It passes between the third known box, which ends at
    // 2855 at most, and the formulas, which start at 3000.
    p.Trait(2930, 0, 2930, 3500);
}

const std::array<LibelléTriangles, 11>& LibellésFixesTriangles()
{
    // The first four entries describe the right triangle (C = 90°), the other seven the
    // any-triangle sheet. Both groups reuse the same positions for the title and the three lines
    // under it, so they are not meant to be shown together.
    static const std::array<LibelléTriangles, 11> libellés = {{
        {"Label1(0)", 3840, 840, "MS Sans Serif", 12, true, "Applications pratiques de la trigonométrie rectiligne."},
        {"Label2(0)", 4200, 1320, "MS Sans Serif", 9.75, false, "Soit  A, B, C, les angles, (C = 90°) ;         "},
        {"Label2(1)", 4605, 1560, "MS Sans Serif", 9.75, false, "a, b, c, les côtés respectivement opposés ;         "},
        {"Label2(2)", 4605, 1815, "MS Sans Serif", 9.75, false, "S, la surface du triangle."},
        {"Label1(1)", 3840, 840, "MS Sans Serif", 12, true, "Applications pratiques de la trigonométrie rectiligne."},
        {"Label2(3)", 4200, 1320, "MS Sans Serif", 9.75, false, "Soit  A, B, C, les angles ;         "},
        {"Label2(4)", 4605, 1560, "MS Sans Serif", 9.75, false, "a, b, c, les côtés respectivement opposés ;         "},
        {"Label2(5)", 4605, 1815, "MS Sans Serif", 9.75, false, "S, la surface du triangle."},
        {"Label5(0)", 4200, 2160, "MS Sans Serif", 9.75, false, "D'autre part :"},
        {"Label5(1)", 4680, 2400, "MS Sans Serif", 9.75, false, "p = demi périmètre"},
        {"Label5(2)", 4680, 2640, "MS Sans Serif", 9.75, false, "    = (a + b + c) / 2"},
    }};
    return libellés;
}

// One text of three lines split by CR LF, with no break after the last. Each line is the same
// relation with the sides and angles exchanged.
const std::string_view LoiDesCosinus =
    "a² = b² + c² - 2 bc cos A ;\r\nb² = a² + c² - 2 ac cos B ;\r\nc² = a² + b² - 2 ab cos C.";
