// The triangle sheets: their drawing and start-up texts, the change of sub-tab, and the solver
// that runs at every change of a box: the row typed in is solved, the same triangle is spread
// over every row of the sheet, its kind is named and its figure drawn; an impossible value shows
// "Valeur saisie impossible." and brings every box back to its last accepted text.
#include "mezzalor/EtatConvertisseur.h"
#include "mezzalor/FiguresTriangles.h"
#include "mezzalor/ResolutionTriangles.h"

#include "socle/Ports.h"

#include <cmath>

namespace {

// Solves triangles from the row being typed in and keeps the boxes of both sheets consistent.
// Text2_Change sends a box to TriangleRectangle or TriangleQuelconque by its index; these read the
// known values, write the results, copy the triangle to the other rows, then set the label and the
// figure. RemplissageEnCours is 1 while the code itself writes boxes, so that those writes do not
// start the solver again. SaisiesPrécédentes holds the last accepted texts, which Échec puts back.
// Paramétrage must fill both before the first entry.
constexpr std::string_view TexteScalèneRectangle =
    "Triangle rectangle, (1 angle de 90°), triangle scalène, (les trois côtés ont des longueurs différentes).";

// The quantities of the rows in the order their results are written.
constexpr Grandeur RésultatsRectangle[5][4] = {
    {Grandeur::b, Grandeur::c, Grandeur::B, Grandeur::S}, {Grandeur::a, Grandeur::c, Grandeur::B, Grandeur::S},
    {Grandeur::a, Grandeur::b, Grandeur::B, Grandeur::S}, {Grandeur::c, Grandeur::A, Grandeur::B, Grandeur::S},
    {Grandeur::b, Grandeur::A, Grandeur::B, Grandeur::S},
};
// Each line lists what the row computes, in the order of the solver's four results; the known
// values are the three quantities left out. The second line gives b, C, c and S, so that row
// starts from a, A and B.
constexpr Grandeur RésultatsQuelconque[4][4] = {
    {Grandeur::A, Grandeur::B, Grandeur::C, Grandeur::S},
    {Grandeur::b, Grandeur::C, Grandeur::c, Grandeur::S},
    {Grandeur::B, Grandeur::C, Grandeur::c, Grandeur::S},
    {Grandeur::A, Grandeur::B, Grandeur::c, Grandeur::S},
};
constexpr Grandeur ToutesGrandeurs[] = {Grandeur::a, Grandeur::b, Grandeur::c, Grandeur::A,
                                        Grandeur::B, Grandeur::C, Grandeur::S};

}  // namespace

// Accepts a comma or a point as decimal separator by working on a copy; the text in the box is not
// altered.
double ÉtatConvertisseur::LitBoîte(int index) const
{
    std::string texte = Text2[static_cast<std::size_t>(index)];
    for (char& c : texte)
        if (c == ',') c = '.';
    return LitNombre(texte);
}

// Behaves like typing: the change handler runs after each write. Callers that fill several boxes
// set RemplissageEnCours to 1 first, otherwise each write would launch a solution. An index
// outside the boxes is ignored.
void ÉtatConvertisseur::ÉcritText2(int index, const std::string& texte)
{
    if (index < 0 || index >= NombreBoîtesTriangles) return;
    Text2[static_cast<std::size_t>(index)] = texte;
    Text2_Change(index);
}

// A start-up text in the user's number form, as the solver writes its results: one decimal
// separator on the sheets.
std::string ÉtatConvertisseur::TexteDépart(int index) const
{
    std::string texte(BoîteDeTriangle(index).texteDépart);
    if (const std::size_t point = texte.find('.'); point != std::string::npos)
        texte.replace(point, 1, séparateurs.décimal);
    return texte;
}

void ÉtatConvertisseur::Paramétrage()
{
    Picture3.ScaleMode(ModeÉchelle::Twips);
    DessineFeuilleRectangle(Picture3);
    // The boxes are filled one after another, so a solution started midway would mix new texts
    // with old ones; the label is therefore set by hand below.
    RemplissageEnCours = 1;
    for (int i = 0; i < PremièreBoîteQuelconque; ++i)
        ÉcritText2(i, TexteDépart(i));
    RemplissageEnCours = 0;
    // Taken once the sheet is full, so that a first impossible entry has complete texts to return
    // to.
    std::copy(Text2.begin(), Text2.begin() + PremièreBoîteQuelconque, SaisiesPrécédentes.begin());
    Label3Top = 7500;
    Label3Left = 250;
    Label3 = TexteScalèneRectangle;

    Picture4.ScaleMode(ModeÉchelle::Twips);
    DessineFeuilleQuelconque(Picture4);
    RemplissageEnCours = 1;
    for (int i = PremièreBoîteQuelconque; i < NombreBoîtesTriangles; ++i)
        ÉcritText2(i, TexteDépart(i));
    RemplissageEnCours = 0;
    std::copy(Text2.begin() + PremièreBoîteQuelconque, Text2.end(),
              SaisiesPrécédentes.begin() + PremièreBoîteQuelconque);
    Label4 = TexteScalèneRectangle;
    Label6 = LoiDesCosinus;
}

bool ÉtatConvertisseur::SSTab2_Click()
{
    if (SSTab2 == SousOngletIntersections) {
        DessinePicture1();
        return true;
    }
    // Sub-tabs 1 and 2 are the right-angled and the general sheet, which ask for two and three
    // known values.
    if (SSTab2 != 1 && SSTab2 != 2) return false;
    DessineTriangles();
    Command1Visible = false;
    LigneIndication(SSTab2 == 1
                        ? "  Saisir deux valeurs connues dans une même ligne de la colonne des données à gauche."
                        : "  Saisir trois valeurs connues dans une même ligne de la colonne des données à gauche.");
    return false;
}

void ÉtatConvertisseur::DessineTriangles()
{
    // A figure whose scaling side reads 0 has no proportions: its picture stays empty.
    Picture2.Cls();
    // The result is ignored here, unlike in the solvers, so changing sub-tab never opens the error
    // message.
    FigureAngleDroit(Picture2, LitBoîte(0), LitBoîte(6));
    Picture5.Cls();
    FigureAngleDroit(Picture5, LitBoîte(30), LitBoîte(31));
}

void ÉtatConvertisseur::Échec()
{
    PortsInstallés().dialogues.MsgBox("Valeur saisie impossible.", BoutonsMessage::OK, IcôneMessage::Critique,
                                      " Calorvane.");
    RemplissageEnCours = 1;
    for (int i = 0; i < NombreBoîtesTriangles; ++i) ÉcritText2(i, SaisiesPrécédentes[static_cast<std::size_t>(i)]);
    // A solver that finds no solution returns with the flag still at 1; clearing it here is what
    // lets the next entry be handled.
    RemplissageEnCours = 0;
}

void ÉtatConvertisseur::Text2_Change(int index)
{
    if (RemplissageEnCours == 1) return;
    if (index < 0 || index >= NombreBoîtesTriangles) return;
    const Issue issue = index >= PremièreBoîteQuelconque ? TriangleQuelconque(index) : TriangleRectangle(index);
    // A row not yet complete is neither an error nor an accepted state: no message is shown and
    // the saved texts stay as they were.
    if (issue == Issue::Refusée) return;
    if (issue == Issue::Échec) return Échec();
    SaisiesPrécédentes = Text2;
}

ÉtatConvertisseur::Issue ÉtatConvertisseur::TriangleRectangle(int index)
{
    const BoîteTriangle& boîte = BoîteDeTriangle(index);
    // A change in a result box solves nothing, but the label and the figure are still refreshed
    // from the boxes.
    if (boîte.connue) {
        const int première = PremièreBoîteDeLigne(index);
        const double v1 = LitBoîte(première), v2 = LitBoîte(première + 1);
        // Written as a negation so that a value that is not a number is refused along with zero
        // and negatives. The test comes before the flag is raised, so this return leaves nothing
        // to restore.
        if (!(v1 > 0) || !(v2 > 0)) return Issue::Refusée;
        RemplissageEnCours = 1;
        const std::optional<std::array<double, 4>> r = RésoutRectangle(boîte.ligne, v1, v2);
        if (!r) return Issue::Échec;
        for (int k = 0; k < 4; ++k)
            ÉcritText2(BoîteDeGrandeur(index, RésultatsRectangle[boîte.ligne - 1][k]),
                       Format((*r)[static_cast<std::size_t>(k)], "####0.00", séparateurs.décimal, ""));
        // Every other row shows the same triangle: known values as typed, results as written.
        for (int autre = 0; autre < PremièreBoîteQuelconque; autre += 6) {
            if (autre == première) continue;
            for (Grandeur g : ToutesGrandeurs) {
                // This sheet has six boxes a row for seven quantities; one without a box gives a
                // negative index and is skipped.
                const int source = BoîteDeGrandeur(première, g);
                if (source >= 0) ÉcritText2(BoîteDeGrandeur(autre, g), Text2[static_cast<std::size_t>(source)]);
            }
        }
        RemplissageEnCours = 0;
    }

    // The first boxes of the first three rows hold a, b and c. Computed sides are read back with
    // the two decimals written, so equality is judged on the texts shown.
    const double a = LitBoîte(0), b = LitBoîte(6), c = LitBoîte(12);
    if (b == a && c == a)
        Label3 = "Triangle rectangle, (1 angle de 90°), triangle équilatérale, (les trois côtés ont la même longueur).";
    else if (b == a)
        Label3 = "Triangle rectangle, (1 angle de 90°), triangle isocèle, (deux côtés ont la même longueur).";
    else
        Label3 = TexteScalèneRectangle;

    if (!FigureAngleDroit(Picture2, a, b)) return Issue::Échec;
    return Issue::Finie;
}

// Follows the same path as TriangleRectangle with three known values and rows of seven boxes, one
// for each quantity, so no box has to be skipped when copying.
ÉtatConvertisseur::Issue ÉtatConvertisseur::TriangleQuelconque(int index)
{
    const BoîteTriangle& boîte = BoîteDeTriangle(index);
    if (boîte.connue) {
        const int première = PremièreBoîteDeLigne(index);
        const double v1 = LitBoîte(première), v2 = LitBoîte(première + 1), v3 = LitBoîte(première + 2);
        if (!(v1 > 0) || !(v2 > 0) || !(v3 > 0)) return Issue::Refusée;
        RemplissageEnCours = 1;
        const std::optional<std::array<double, 4>> r = RésoutQuelconque(boîte.ligne, v1, v2, v3);
        if (!r) return Issue::Échec;
        for (int k = 0; k < 4; ++k)
            ÉcritText2(BoîteDeGrandeur(index, RésultatsQuelconque[boîte.ligne - 1][k]),
                       Format((*r)[static_cast<std::size_t>(k)], "####0.00", séparateurs.décimal, ""));
        for (int autre = PremièreBoîteQuelconque; autre < NombreBoîtesTriangles; autre += 7) {
            if (autre == première) continue;
            for (Grandeur g : ToutesGrandeurs)
                ÉcritText2(BoîteDeGrandeur(autre, g), Text2[static_cast<std::size_t>(BoîteDeGrandeur(première, g))]);
        }
        RemplissageEnCours = 0;
    }

    // The first row of the sheet is enough, since every row shows the same triangle after a
    // solution. A computed angle of 89.996 is written 90.00 and therefore counts as right.
    const double A = LitBoîte(33), B = LitBoîte(34), C = LitBoîte(35);
    std::string genre;
    if (A == 90 || B == 90 || C == 90)
        genre = "rectangle, (1 angle de 90°),";
    else if (A < 90 && B < 90 && C < 90)
        genre = "aigu, (3 angles inférieurs à 90°),";
    else
        genre = "obtus, (1 angle supérieur à 90°),";
    const double a = LitBoîte(30), b = LitBoîte(31), c = LitBoîte(32);
    if (a == b && b == c)
        genre += " triangle équilatérale, (les trois côtés ont la même longueur).";
    else if (a == b || b == c || a == c)
        genre += " triangle isocèle, (deux côtés ont la même longueur).";
    else
        genre += " triangle scalène, (les trois côtés ont des longueurs différentes).";
    Label4 = "Triangle " + genre;

    // An obtuse C keeps the figure as it was.
    if (C == 90 && !FigureAngleDroit(Picture5, a, b)) return Issue::Échec;
    if (C < 90 && !FigureAigu(Picture5, a, b, C)) return Issue::Échec;
    return Issue::Finie;
}
