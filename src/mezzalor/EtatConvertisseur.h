#pragma once
// Mezzalor's window (`Frm_Convertisseur`) without its widgets, as far as the trigonometry tab
// goes: the state the intersection constructions share, the drawing area `Picture1` with its
// controls and graphics, the coordinate list `FlexGrid1(2)`, the line under the tabs `Text3` and
// the button "Suivant", and the handlers of the drawing area's keys and mouse. The window copies
// this state onto its widgets after every call and hands every user action to its handler here.
//
// Split by concern: the constructions' start, dispatch, drawers and drag
// (EtatConvertisseur_Intersections.cpp), the two segments (EtatConvertisseur_DeuxSegments.cpp),
// the keys and mouse buttons of the drawing area (EtatConvertisseur_Touches.cpp).
//
// Numbers shown take the user's decimal separator (`séparateurs`), read by the window.
#include "mezzalor/ZoneIntersections.h"
#include "mezzalor/mod_Geometrie.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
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

    // ---- Tabs and the line under them ----
    int SSTab1 = 0;
    int SSTab2 = 0;
    int Option1 = DeuxSegments;
    std::string Text3 = "Recherche";
    bool Text3Indication = false;  // a locked hint line without border, else the search box
    bool Command1Visible = false;  // "Suivant"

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

    SéparateursNombres séparateurs;

    // The triangle formula sheets, run by InitialisationFigures.
    std::function<void()> Paramétrage;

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

    // The hint lines of constructions 0 and 1 with the current step.
    std::string IndicationSegments() const;
    std::string IndicationCercles() const;

private:
    std::string Nombre(double valeur, std::string_view masque) const;
    void LigneIndication(const std::string& texte);
};

// The geometry of a circle shape: centre at left + w \ 2, top + h \ 2 and radius w \ 2, w and h
// being its width and height rounded to whole pixels (halves to even), \ the integer division.
CerclePlan CercleDeForme(const FormeCercle& forme);
// Places a circle shape centred on (x, y).
void CentreForme(FormeCercle& forme, float x, float y);
// The number (from 1) of the point nearest to (x, y) by DistancePointXY, the first on a tie.
int PlusProcheDe(std::initializer_list<PointPlan> points, float x, float y);
