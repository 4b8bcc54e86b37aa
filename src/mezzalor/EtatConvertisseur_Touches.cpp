// The user's actions on the intersection constructions: the construction buttons, the keys of
// the drawing area (arrows, keypad + and −, Backspace, Tab for the step) and the mouse buttons.
#include "mezzalor/EtatConvertisseur.h"

#include "socle/Nombres.h"

// Turns button, key and mouse events into changes of the shapes and the active element, each
// followed by a redraw of the construction in Option1. Keys act on the active point or circle,
// recognised by its saved coordinates, and do nothing outside the intersections sub-tab. The mouse
// works in sequence: the press stores in ÉlémentDéplacé the number of the nearest element, moves
// shift it, and the release sets it back to 0.
bool ÉtatConvertisseur::Option1_Click(int index)
{
    Option1 = index;
    DessinePicture1();
    return true;
}

bool ÉtatConvertisseur::Picture1_KeyUp(int code, int)
{
    if (SSTab1 != OngletTrigonométrie || SSTab2 != SousOngletIntersections) return false;
    if (Option1 == DeuxSegments) {
        // The active end point is the first whose coordinates are the active point's.
        for (int ligne = 1; ligne <= 2; ++ligne) {
            bool trouvé = false;
            for (int colonne = 1; colonne <= 3 && !trouvé; colonne += 2) {
                double& x = ExtrémitésSegments[ligne][colonne];
                double& y = ExtrémitésSegments[ligne][colonne + 1];
                // Exact equality works because the active coordinates are copies of the stored
                // ones, refreshed after each step below.
                if (x != PointActifX || y != PointActifY) continue;
                trouvé = true;
                if (code == ToucheDroite) x += Pas;
                if (code == ToucheGauche) x -= Pas;
                if (code == ToucheHaut) y -= Pas;
                if (code == ToucheBas) y += Pas;
                PointActifX = x;
                PointActifY = y;
            }
            // When two end points coincide, only the first in the order A, B, C, D moves.
            if (trouvé) break;
        }
        Picture1.Efface();
        DessineDeuxSegments();
        return true;
    }
    if (Option1 == DeuxCercles) {
        ZoneIntersections& z = Picture1;
        FormeCercle* forme = nullptr;
        if (z.C1.Top == HautCercleActif && z.C1.Left == GaucheCercleActif)
            forme = &z.C1;
        else if (z.C2.Top == HautCercleActif && z.C2.Left == GaucheCercleActif)
            forme = &z.C2;
        if (forme != nullptr) {
            const double s = Pas;
            // The shapes store floats while the step is a double, so each result is narrowed in
            // one place.
            const auto pose = [](float& propriété, double valeur) { propriété = static_cast<float>(valeur); };
            switch (code) {
            case ToucheGauche: pose(forme->Left, forme->Left - s); break;
            case ToucheDroite: pose(forme->Left, forme->Left + s); break;
            case ToucheHaut: pose(forme->Top, forme->Top - s); break;
            case ToucheBas: pose(forme->Top, forme->Top + s); break;
            case TouchePlusPavé:
                // The corner moves back by half the step so that the centre stays put: width 100
                // at Left 300 with a step of 10 becomes 110 at 295, centre 350 both times. Height
                // is left to DessineDeuxCercles, which copies the width.
                pose(forme->Width, forme->Width + s);
                pose(forme->Top, forme->Top - s / 2);
                pose(forme->Left, forme->Left - s / 2);
                break;
            case ToucheMoinsPavé:
                // A circle keeps at least one pixel: a step larger than that is ignored.
                if (forme->Width - s >= 1) {
                    pose(forme->Width, forme->Width - s);
                    pose(forme->Top, forme->Top + s / 2);
                    pose(forme->Left, forme->Left + s / 2);
                }
                break;
            default: break;
            }
            // Read back from the shape after rounding to float, so that the next key finds the
            // same corner by equality.
            GaucheCercleActif = forme->Left;
            HautCercleActif = forme->Top;
        }
        z.Efface();
        DessineDeuxCercles();
        return true;
    }
    return false;
}

bool ÉtatConvertisseur::Picture1_KeyPress(int caractère)
{
    if (caractère != ToucheRetourArrière) return false;
    if (SSTab1 != OngletTrigonométrie || SSTab2 != SousOngletIntersections) return false;
    if (Option1 == DeuxSegments) {
        // The next active point: A, C, B, D, then A again.
        static constexpr std::int16_t Suivant[] = {0, 3, 4, 2, 1};
        if (PointActif < 1 || PointActif > 4) return true;
        // The table is indexed by the current number: 1 gives 3, 3 gives 2, 2 gives 4 and 4 gives
        // 1.
        PointActif = Suivant[PointActif];
        const auto& ligne = ExtrémitésSegments[PointActif <= 2 ? 1 : 2];
        const int colonne = PointActif % 2 == 1 ? 1 : 3;
        PointActifX = ligne[colonne];
        PointActifY = ligne[colonne + 1];
        Surface& s = Picture1.Graphiques;
        s.FillStyle(StyleRemplissage::Plein);
        s.FillColor(CouleurVerte);
        // Only the new dot is added to the drawing; the list takes its new highlight at the next
        // DessineDeuxSegments.
        s.Circle(PointActifX, PointActifY, 4, CouleurVerte);
        return true;
    }
    if (Option1 == DeuxCercles) {
        CercleActif = CercleActif == 1 ? 2 : 1;
        const FormeCercle& forme = CercleActif == 2 ? Picture1.C2 : Picture1.C1;
        GaucheCercleActif = forme.Left;
        HautCercleActif = forme.Top;
        Picture1.Efface();
        DessineDeuxCercles();
        return true;
    }
    return false;
}

bool ÉtatConvertisseur::Picture1_MouseDown(int, int, float x, float y)
{
    switch (Option1) {
    case DeuxCercles:
        // The order of the list gives the numbers their meaning for Picture1_MouseMove, 1 for C1
        // and 2 for C2. CercleActif takes the same number, so a click also selects the circle for
        // the keys.
        ÉlémentDéplacé = PlusProcheDe({Cercle1.Centre, Cercle2.Centre}, x, y);
        CercleActif = static_cast<std::int16_t>(ÉlémentDéplacé);
        Picture1.Efface();
        DessineDeuxCercles();
        return true;
    case SegmentEtCercle:
        // Cercle1 and the segment are those left by the last DessineSegmentCercle, which
        // DessinePicture1 calls when this construction is chosen.
        ÉlémentDéplacé = PlusProcheDe({Cercle1.Centre, SegmentDroite.Début, SegmentDroite.Fin}, x, y);
        Picture1.Efface();
        DessineSegmentCercle();
        return false;
    case Tangentes:
        ÉlémentDéplacé = PlusProcheDe({Cercle3.Centre, Cercle4.Centre}, x, y);
        return false;
    default:
        return false;
    }
}

void ÉtatConvertisseur::Picture1_MouseUp(int bouton, int, float x, float y)
{
    // The last position is applied before the element is released; in the reverse order the move
    // would be ignored for the constructions that test ÉlémentDéplacé.
    Picture1_MouseMove(bouton, 0, x, y);
    ÉlémentDéplacé = 0;
}

bool ÉtatConvertisseur::Picture1_Validate(bool tabulationEnfoncée)
{
    if (!tabulationEnfoncée) return false;
    Pas *= 10;
    // From its start value of 1 the step goes to 10, 100, then 0.01, 0.1 and 1 again.
    if (Pas == 1000) Pas = 0.01;
    if (Option1 == DeuxSegments) LigneIndication(IndicationSegments());
    if (Option1 == DeuxCercles) LigneIndication(IndicationCercles());
    return true;
}
