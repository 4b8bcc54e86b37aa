// The module AlphabetGrec.
#include "mezzalor/AlphabetGrec.h"

#include "socle/Utf8.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

std::string Car(char32_t code)
{
    std::string s;
    AjouteUtf8(s, code);
    return s;
}

// The pieces joined (an initializer list rather than a chain of "+", which the compiler's
// overlap check misreads).
std::string Joint(std::initializer_list<std::string_view> morceaux)
{
    std::string s;
    for (std::string_view m : morceaux) s.append(m);
    return s;
}

// The use of a letter in thermal engineering, by its capital's code; empty when none.
std::string Utilisation(int code)
{
    switch (code) {
    case 913: return Joint({"Minuscule (", Car(945), "), diffusivité."});
    case 914: return Joint({"Minuscule (", Car(946), "), température thermodynamique."});
    case 915: return Joint({"Minuscule (", Car(947), "), coefficient de dilatation volumique."});
    case 916: return Joint({"Majuscule (", Car(916), "), écart de température, en degrés KELVIN : (K)."});
    case 918: return Joint({"Minuscule (", Car(950), "), module de résistance particulière, (pertes de charge)."});
    case 919: return Joint({"Minuscule (", Car(951), "), rendement d\u2019une transformation énergétique."});
    case 920:
        return Joint({"Minuscule (", Car(952), "), température en degrés Celsius, (contre (T) pour la température absolue)."});
    case 923: return Joint({"Minuscule (", Car(955), "), conductivité thermique)."});
    case 925: return Joint({"Minuscule (", Car(957), "), fréquence."});
    case 928: return Joint({"Minuscule, constante du cercle : 3.1416.  ", Car(960), " = 4 . Atan(1 rad)."});
    case 932:
        return Joint({"Minuscule (", Car(964), "), facteur d'affaiblissement du ", Car(916), "T, (KELVIN), dû à un espace tampon."});
    case 934: return Joint({"Minuscule (", Car(966), "), diamètre d'une canalisation."});
    case 936: return Joint({"Minuscule (", Car(968), "), coefficient de conductivité des ponts thermiques."});
    case 937: return Joint({"Minuscule (", Car(969), "), pulsation, (", Car(969), " = 2 . ", Car(960), " . ", Car(957), ")."});
    default: return {};
    }
}

}  // namespace

void ConstruitAlphabetGrec(Grille& g)
{
    g.SetCols(15);
    g.SetRows(25);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetFontName("Calibri");
    g.SetFontSize(12);
    // From the first cell, each row the height of a line of Calibri 12, so that the 25 rows are
    // all in view.
    g.SetTopRow(0);
    g.SetLeftCol(0);
    for (int ligne = 0; ligne < g.Rows(); ++ligne) g.SetRowHeight(ligne, 330);
    g.SetRow(0);
    // The uses of the letters on one line each, Thêta's the longest: the five narrow columns
    // give up what their headers do not need.
    for (int colonne = 0; colonne < 5; ++colonne) g.SetColWidth(colonne, 1250);
    g.SetColWidth(5, 9300);
    static constexpr const char* Entêtes[] = {"Nom", "Majuscule", "Alt +", "Minuscule", "Alt +",
                                              "Utilisation en thermique."};
    for (int colonne = 0; colonne < 15; ++colonne) {
        g.SetCol(colonne);
        g.SetCellAlignment(AlignementCentreCentre);
        g.SetCellFontBold(true);
    }
    for (int colonne = 0; colonne < 6; ++colonne) g.SetTextMatrix(0, colonne, Entêtes[colonne]);

    // Code 930 has no capital letter: its name "Sigma1" is written, then "Sigma" overwrites its row.
    constexpr std::string_view Noms =
        "Alpha;Bêta;Gamma;Delta;Epsilon;Dzéta;Eta;Thêta;Iôta;Kappa;Lambda;Mu;Nu;Xi;Omicron;Pi;Rhô;Sigma1;Sigma;Tau;"
        "Upsilon;Phi;Khi;Psi;Oméga; ;";
    int ligne = 1;
    std::size_t début = 0;
    for (int code = 913; code <= 937; ++code) {
        const std::size_t fin = Noms.find(';', début);
        const std::string_view nom = Noms.substr(début, fin - début);
        début = fin + 1;
        for (int colonne = 1; colonne <= 4; ++colonne) {
            g.SetRow(ligne);
            g.SetCol(colonne);
            g.SetCellAlignment(AlignementCentreCentre);
        }
        g.SetTextMatrix(ligne, 0, nom);
        g.SetTextMatrix(ligne, 1, Car(static_cast<char32_t>(code)));
        g.SetTextMatrix(ligne, 2, Joint({" ", std::to_string(code)}));
        g.SetTextMatrix(ligne, 3, Car(static_cast<char32_t>(code + 32)));
        g.SetTextMatrix(ligne, 4, Joint({" ", std::to_string(code + 32)}));
        const std::string utilisation = Utilisation(code);
        if (!utilisation.empty()) g.SetTextMatrix(ligne, 5, utilisation);
        if (nom != "Sigma1") ++ligne;
    }
    g.SetRow(0);
}
