#pragma once
// Mezzalor's window (`Frm_Convertisseur`) without its widgets: the converter's sheet and lists
// (`Conversion`, FeuilleConversion.h), the Greek table `FlexGrid1_1` (AlphabetGrec.h; the memento
// pages are read by PageMemento.h), and on the trigonometry tab the state the intersection
// constructions share, the drawing area `Picture1` with its controls and graphics, the coordinate
// list `FlexGrid1(2)`, the line under the tabs `Text3` and the button "Suivant", and the handlers
// of the drawing area's keys and mouse. The window copies
// this state onto its widgets after every call and hands every user action to its handler here.
//
// The triangle sheets: the 58 boxes `Text2` as texts, with the toolkit's change event reproduced
// (a write from code runs `Text2_Change` at once, which returns while `RemplissageEnCours` is 1),
// the sheets and figures recorded on surfaces in twips that the window paints, and the labels.
//
// Split by concern: the start-up and the tabs (EtatConvertisseur_Onglets.cpp), the constructions'
// start, dispatch, drawers and drag
// (EtatConvertisseur_Intersections.cpp), the two segments (EtatConvertisseur_DeuxSegments.cpp),
// the keys and mouse buttons of the drawing area (EtatConvertisseur_Touches.cpp), the triangle
// sheets and their solvers (EtatConvertisseur_Triangles.cpp).
//
// Numbers shown take the user's decimal separator (`séparateurs`), read by the window.
#include "mezzalor/FeuilleConversion.h"
#include "mezzalor/FeuillesTriangles.h"
#include "mezzalor/ZoneIntersections.h"
#include "mezzalor/mod_Geometrie.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The tabs of `SSTab1` and `SSTab2` the trigonometry tools use.
constexpr int OngletTrigonométrie = 5;
constexpr int SousOngletIntersections = 0;

// The constructions of `Option1`.
constexpr int DeuxSegments = 0;
constexpr int DeuxCercles = 1;
constexpr int SegmentEtCercle = 2;
constexpr int Tangentes = 3;

// Key codes of the drawing area.
constexpr int ToucheGauche = 37;
constexpr int ToucheHaut = 38;
constexpr int ToucheDroite = 39;
constexpr int ToucheBas = 40;
constexpr int TouchePlusPavé = 107;
constexpr int ToucheMoinsPavé = 109;
constexpr int ToucheRetourArrière = 8;

// Colours of the constructions.
constexpr Couleur CouleurVerte = 0x00FF00u;
constexpr Couleur CouleurViolette = RGB(187, 74, 224);
constexpr Couleur CouleurOrange = RGB(255, 127, 39);

class ÉtatConvertisseur {
public:
    ÉtatConvertisseur();

    // ---- Start-up and tabs ----
    // The window's load: the converter's sheet, lists and first conversion (the data folder and
    // the separators set before), the trigonometry tools, tab 0 current. A missing data folder
    // or unit file leaves the lists empty and the window goes on.
    void Form_Load();
    // The line under the tabs as the layout sets it: the converter's hint, locked.
    void Form_Resize();
    // Tab `onglet` of `SSTab1` chosen: the line under the tabs, "Suivant", the Greek table rebuilt
    // (tab 4), the construction redrawn (tab 5). True when the drawing area gets the focus.
    bool SSTab1_Click(int onglet);
    // "Suivant" on tab 2 or 3: the next hit in the page's plain text (see RechercheSuivante);
    // nothing on another tab, for an empty search or when there is no further hit.
    std::optional<std::size_t> Command1_Click(std::string_view textePlat, std::size_t débutSélection,
                                              std::size_t longueurSélection, std::size_t curseur) const;

    // ---- Tabs and the line under them ----
    int SSTab1 = 0;
    int SSTab2 = 0;
    int Option1 = DeuxSegments;
    std::string Text3 = "Recherche";
    bool Text3Indication = false;  // a locked hint line without border, else the search box
    bool Command1Visible = false;  // "Suivant"

    // ---- The converter and the Greek table ----
    FeuilleConversion Conversion;
    Grille FlexGrid1_1;

    // ---- The constructions ----
    // Construction 0: row 1 holds x, y of A then of B in columns 1 to 4, row 2 C then D. The
    // table and the active point's copies share one precision, so that a key step of 0.1 keeps
    // them equal.
    std::array<std::array<double, 5>, 6> ExtrémitésSegments{};
    std::int16_t PointActif = 0;  // A 1, B 2, C 3, D 4
    double PointActifX = 0;
    double PointActifY = 0;
    double IntersectionX = 0;
    double IntersectionY = 0;
    CerclePlan Cercle1, Cercle2, Cercle3, Cercle4;
    PointPlan Intersection1, Intersection2;
    SegmentPlan SegmentDroite;
    VecteurPlan Tangente1, Tangente2;
    std::int16_t CercleActif = 0;
    std::int32_t ÉlémentDéplacé = 0;
    float GaucheCercleActif = 0;
    float HautCercleActif = 0;
    double Pas = 0;
    bool AffichageCoordonnées = false;
    std::int16_t RemplissageEnCours = 0;

    ZoneIntersections Picture1;
    Grille FlexGrid1_2;  // the coordinate list inside the drawing area

    // ---- The triangle sheets ----
    std::array<std::string, NombreBoîtesTriangles> Text2;
    std::array<std::string, NombreBoîtesTriangles> SaisiesPrécédentes;
    std::string Label3 = "Triangle scalène";  // the kind of the right triangle
    int Label3Left = 9160, Label3Top = 2040;
    std::string Label4;                        // the kind of the any triangle
    std::string Label6;                        // the law of cosines
    // The sheets (drawn once) and the figures, recorded in twips for the window to paint.
    SurfaceEnregistrée Picture3{LargeurPicture3 / 15 + 1, HauteurPicture3 / 15 + 1};
    SurfaceEnregistrée Picture4{LargeurPicture4 / 15, HauteurPicture4 / 15};
    SurfaceEnregistrée Picture2{LargeurFigureTriangle / 15, HauteurFigureTriangle / 15 + 1};
    SurfaceEnregistrée Picture5{LargeurFigureTriangle / 15, HauteurFigureTriangle / 15 + 1};

    SéparateursNombres séparateurs;

    // ---- Construction procedures ----
    void InitialisationFigures();
    void DessinePicture1();
    void DessineDeuxSegments();
    void DessineDeuxCercles();
    void DessineSegmentCercle();
    void DessineTangentes();
    void Picture1_MouseMove(int bouton, int maj, float x, float y);

    // ---- Handlers; each says whether the drawing area has (keeps) the keyboard focus ----
    bool Option1_Click(int index);
    bool Picture1_KeyUp(int code, int maj);
    bool Picture1_KeyPress(int caractère);
    bool Picture1_MouseDown(int bouton, int maj, float x, float y);
    void Picture1_MouseUp(int bouton, int maj, float x, float y);
    // The focus is about to leave the drawing area; with Tab down, the step changes and the
    // focus stays (true).
    bool Picture1_Validate(bool tabulationEnfoncée);

    // ---- The triangle sheets ----
    // Draws both sheets and writes their start-up texts, once, from InitialisationFigures.
    void Paramétrage();
    // Writes a box, as code or the user does: its change event runs at once.
    void ÉcritText2(int index, const std::string& texte);
    std::string TexteDépart(int index) const;
    void Text2_Change(int index);
    // The box that gets the focus after a click in box `index`.
    int Text2_Click(int index) const { return FocusAprèsClic(index); }
    // The current sub-tab of `SSTab2` changed; true when the drawing area gets the focus.
    bool SSTab2_Click();
    void DessineTriangles();

    // The hint lines of constructions 0 and 1 with the current step.
    std::string IndicationSegments() const;
    std::string IndicationCercles() const;

private:
    std::string Nombre(double valeur, std::string_view masque) const;
    void LigneIndication(const std::string& texte);
    double LitBoîte(int index) const;
    enum class Issue { Finie, Refusée, Échec };
    Issue TriangleRectangle(int index);
    Issue TriangleQuelconque(int index);
    void Échec();
};

// The geometry of a circle shape: centre at left + w \ 2, top + h \ 2 and radius w \ 2, w and h
// being its width and height rounded to whole pixels (halves to even), \ the integer division.
CerclePlan CercleDeForme(const FormeCercle& forme);
// Places a circle shape centred on (x, y).
void CentreForme(FormeCercle& forme, float x, float y);
// The number (from 1) of the point nearest to (x, y) by DistancePointXY, the first on a tie.
int PlusProcheDe(std::initializer_list<PointPlan> points, float x, float y);
