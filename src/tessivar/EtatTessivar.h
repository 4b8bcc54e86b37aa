#pragma once
// Tessivar's window without its widgets: the texts of the calculation area's boxes under their
// names, the option buttons, the potentiometer, the size list, the message area, which controls
// show, the window's variables and records, and the catalogue panel's values that the
// calculations read. The window copies this state onto its controls after every call and hands
// every user action to the matching handler here.
//
// A control set from code runs its handler inside the code that sets it, as the window's own
// controls do: selecting `Option2(0)` runs the element count, moving the potentiometer runs
// `HScroll1_Change` (which returns at once while `CalculEnCours` is set). The window therefore
// applies the state to its widgets with their signals blocked.
//
// The calculations: the number of elements (EtatTessivar_NbElements.cpp), the "Calcul divers"
// three (EtatTessivar_Divers.cpp), the water-temperature curve (EtatTessivar_Courbe.cpp), the
// potentiometer and the quantity buttons (EtatTessivar.cpp).
//
// Numbers are read with "." as the decimal point ("," stops the reading), 0 when unreadable.
// The boxes that calculations read back are written with "." and no grouping; the message area,
// the price line, the legend and the read-out show the user's separators (`séparateurs`).
#include "socle/Couleur.h"
#include "socle/Nombres.h"
#include "socle/Surface.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The catalogue values of the current model, as the model lookup reads them.
struct CaractéristiquesModèle {
    double LongueurElément = 0;
    double LongueurFixe = 0;
    double DeltaTRéférence = 0;
    std::string DateTarif;
    double Hauteur = 0;
    double Epaisseur = 0;
    double EmissionRéférence = 0;
    double Exposant = 0;
    double Capacité = 0;
    double NbMaxi = 0;
    double NbMini = 0;
    std::string PasFabrication;
    std::string PrixElément;
    std::string PrixPartieFixe;
    std::string Surface;
    std::string Poids;
    std::string CoefficientKV;
    std::string Disponibilité;
};

// The state of the last successful element count, read back from the boxes it wrote.
struct ConditionsDimensionnement {
    double ToRetenue = 0;
    double TRetenue = 0;
    double TaRetenue = 0;
    double PertesChaleurRetenues = 0;
    double DébitRetenu = 0;
};

// The controls whose visibility the calculations set.
enum class ContrôleTessivar {
    Picture3,       // the curve
    Frame1,         // "Catalogues :"
    Frame2,         // "Radiateurs : "
    Text2,          // the message area
    Picture2,       // the calculation picture
    Command1_0,     // starts Sondrivel
    Combo5,
    TextRadiateur,
    Label2_0,
    TextTex,
    Label2_5,
    Label2_6,
    TextChute,
    Option1_0,
    Option3_0,
    Option3_1,
    Option4_1,
    Option5_0,
    Option5_1,
    Option5_2,
};
constexpr int NombreContrôlesTessivar = 20;

// One line of a layout table: a control shown or hidden.
struct Visibilité {
    ContrôleTessivar contrôle;
    bool visible;
};

// The arrays of quantity buttons.
enum class GroupeBoutons { Option1, Option3, Option4, Option5 };

// The number of catalogue fields of one model block.
constexpr int NbCellulesModèle = 18;

// The fixed texts.
inline constexpr std::string_view TitreMessagesTessivar = "Calorvane.";
inline constexpr std::string_view MessageAbsentDuTarif = "Le radiateur n'existe pas dans le tarif.";
inline constexpr std::string_view MessageNbElémentsAbord =
    "Il faut commencer par calculer le nombre d'éléments nécessaires dans le modèle choisi.";
inline constexpr std::string_view TexteHorsLimites = "Calcul hors limites.";
inline constexpr std::string_view TexteCatalogueIncomplet = "Données du catalogue incomplètes pour ce modèle.";
inline constexpr std::string_view CaractèreDelta = "\xCE\x94";  // Δ, the character 916

// What the curve needs of its picture: its size in twips, as the window lays it out.
struct PictureCourbe {
    double Largeur = 0;
    double Hauteur = 0;
};

class ÉtatTessivar {
public:
    ÉtatTessivar();

    // ---- The catalogue panel, as the calculations read it ----
    std::vector<std::string> FlexGridRadiateurs;  // the current catalogue, field k at k ("," already ".")
    std::string Combo2;                           // brand selected
    std::string Combo1;                           // model selected
    std::array<std::string, 19> Text1;            // 0 brand, 1 type, 6 model name, 10 exponent …
    bool ChargementCatalogue = false;

    // ---- The calculation area ----
    std::string TextDéper = "1500";
    std::string TextTaCalcul = "20";
    std::string TextTo = "65";
    std::string TextChute = "15";
    std::string TextT = "50";
    std::string TextTex = "-11";
    std::string TextTa;
    std::string TextEmission;
    std::string TextDébit;
    std::string TextRadiateur = "Radiateur";
    std::string Text2 = "Text2";
    std::string CelluleDeltaT;               // MSHFlexGrid1's first cell
    std::string Label2_7 = "Sondrivel /  -11 :";
    std::string Frame5 = "Potentiomètre :";  // caption of the potentiometer's frame

    // The option buttons (a selected button of one array clears the others of that array).
    int Option2 = 0;  // the calculation choice: 0 elements, 1 "Calcul divers", 2 the curve
    bool Option1_0 = false;
    std::array<bool, 2> Option3{};
    std::array<bool, 2> Option4{};
    std::array<bool, 3> Option5{};

    // The potentiometer `HScroll1`.
    int HScroll1Min = 0;
    int HScroll1Max = 32767;
    int HScroll1Value = 0;

    // The size list `Combo5`.
    std::vector<std::string> Combo5;
    int Combo5Index = -1;

    std::array<bool, NombreContrôlesTessivar> Visible{};
    bool PanneauActif = true;  // the frames "Catalogues :" and "Radiateurs : " enabled

    // ---- Window variables ----
    bool CalculEnCours = false;
    int AjoutsEnCours = 0;
    int ListeTaillesFaite = 0;
    std::string RadiateurRetenu;
    // The message of the last successful count (the radiator's size, price, content): what the
    // message area says again after each "Calcul divers" that succeeds on that radiator.
    std::string MessageDimensionnement;
    int IndiceCalcul = 0;
    CaractéristiquesModèle Modèle;
    ConditionsDimensionnement Conditions;

    // The user's number separators for the texts that show them.
    SéparateursNombres séparateurs;

    bool EstVisible(ContrôleTessivar c) const { return Visible[static_cast<int>(c)]; }
    void Montre(ContrôleTessivar c, bool visible) { Visible[static_cast<int>(c)] = visible; }
    void AppliqueDisposition(const std::vector<Visibilité>& table);

    // ---- Handlers ----
    // The calculation choice; the curve (2) is drawn on `courbe`, the picture's surface.
    void Option2_Click(int index, Surface* courbe = nullptr);
    void Option1_Click(int index);
    void Option3_Click(int index);
    void Option4_Click(int index);
    void Option5_Click(int index);
    // The end of a potentiometer move (or an arrow or page click): `valeur` is its new position.
    void HScroll1_Change(int valeur);
    // The thumb being dragged.
    void HScroll1_Scroll(int valeur);
    void Combo5_Click(int index);
    // Closing the window: true when the closing is cancelled (the curve was shown and the
    // window went back to the last calculation choice).
    bool Form_QueryUnload();

    // ---- The calculations ----
    void CalculNbEléments();
    void CalculTa();
    void CalculDébit();
    void CalculTo();

    // The model lookup: the catalogue header, then the first complete block whose name is
    // `nomModèle`; no such block keeps the former values.
    void RechercheModèle(std::string_view nomModèle);

    // ---- The water-temperature curve, on a surface in twips of the picture's size ----
    // Draws the whole chart; shows the message and goes back to the element count when none
    // was made yet.
    void TracéGraphique(Surface& picture);
    void CourbeRégulation(Surface& picture, double décalageGauche, double décalageBas, double décalageHaut);
    // The read-out under the mouse at (x, y) twips of the picture: the new tooltip text, or
    // nothing when the tooltip stays as it is (the same position as the previous move).
    std::optional<std::string> Picture3_MouseMove(double x, double y);
    PictureCourbe Picture3;  // the picture's size when the chart was last drawn
    // Why the boxes as the last calculation left them give no curve, in the lines the chart
    // shows in its place; nothing when they give one.
    std::optional<std::vector<std::string>> RaisonSansCourbe() const;

private:
    void MessageCritique(std::string_view texte) const;
    void SélectionneOption2(int index);
    bool OuvertureCalculDivers(bool montreSondrivel, bool optionsRésultats);
    void ListeTailles();
    // A "Calcul divers" without an answer: the message, and every result box emptied but the
    // one the calculation reads as its input (the target room temperature of `CalculDébit`).
    void HorsLimites(bool garderTextTa = false);
    void RéussiteCalculDivers();
    std::string TexteRégional(double valeur, std::string_view masque) const;
    void DonnePotentiomètre(GroupeBoutons groupe, int index);
    void DéplacePotentiomètre(int valeur);

    double sourisXPrécédente_ = 0;
    double sourisYPrécédente_ = 0;
};

// The raw count of elements for `rapport` = heat loss ÷ emission of one element: the nearest
// whole number (halves away from zero) as a text, empty below 0.5; below `nbMini`, `nbMini`.
std::string NombreBrut(double rapport, double nbMini);
// The count the maker produces, from a price list of several pairs that lacks the count N: the
// first count from the second pair on that reaches 98 % of N; otherwise N.
std::string NombreFabriqué(std::string N, std::string_view prixElément);

// A number formatted for a box that is read back: "." and no grouping.
std::string TexteBoîte(double valeur, std::string_view masque);

// The logarithm in base 10.
double Log10(double x);

// A whole number as the potentiometer writes it: a leading blank when it is not negative.
std::string TexteEntierSigné(int valeur);
