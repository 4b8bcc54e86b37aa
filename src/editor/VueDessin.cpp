/*
 * Computes what the main window shows and where, from plain numbers and without touching a
 * control. The layout and starting-view functions return values for the caller to apply, while the
 * zoom functions write the cell sizes straight into VariablesCommunes. VueDessin converts between
 * window cells and grid cells through its scroll values. A drag needs Picture1_MouseDown first, to
 * set the anchor from which each Picture1_MouseMove measures its step.
 */
#include "editor/VueDessin.h"

#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

namespace {

// The layout's fixed measures, in twips.
constexpr double GaucheFrame1 = 50;
constexpr double HauteurFrame1 = 2000;
constexpr double MargeLargeurFrame1 = 180;
constexpr double MargeBasFrame1 = 1090;
constexpr double ÉpaisseurBarre = 250;
constexpr double GaucheHScroll1 = 60;
constexpr double MargeDroiteVScroll1 = 240;
constexpr double HautPicture1 = 400;
constexpr double MargeBasBarres = 1080;
constexpr double MargeHauteurVScroll1 = 170;
constexpr double MargeLargeurHScroll1 = 300;
constexpr double HautVScroll1 = 420;
constexpr double MargePicture2 = 200;

// A window cell, from 1, of the quotient of a coordinate by the cell size: a 16-bit number, so a
// point far outside the drawing stops at the end of that range.
int CelluleDuQuotient(double quotient)
{
    // Rounding down rather than toward zero keeps points left of the drawing out of cell 1: −0.2
    // gives −1 + 1 = 0, where truncation would give 1.
    const double cellule = std::floor(quotient) + 1;
    // Written as a negation so that a NaN quotient also ends here instead of reaching the cast to
    // int, which is undefined for it.
    if (!(cellule >= -32768.0)) {
        return -32768;
    }
    return cellule > 32767.0 ? 32767 : static_cast<int>(cellule);
}

}  // namespace

MiseEnPage CalculeMiseEnPage(double W, double H, double largeurCellule, double hauteurCellule)
{
    // Order matters below: the bars' thickness and Frame1.Height are set before the positions and
    // lengths computed from them.
    MiseEnPage m;
    m.Frame1.Left = GaucheFrame1;
    m.Frame1.Height = HauteurFrame1;
    m.Frame1.Width = W - MargeLargeurFrame1;
    m.VScroll1.Width = ÉpaisseurBarre;
    m.HScroll1.Height = m.VScroll1.Width;
    m.HScroll1.Left = GaucheHScroll1;
    m.Frame1.Top = H - m.Frame1.Height - MargeBasFrame1;
    m.VScroll1.Left = W - m.VScroll1.Width - MargeDroiteVScroll1;
    m.Picture1Top = HautPicture1;
    m.VScroll1.Height = H - MargeBasBarres - m.Frame1.Height - m.HScroll1.Height - MargeHauteurVScroll1;
    // The horizontal bar ends where the vertical one begins: 60 + (W − 550) = W − 490 = W − 250 −
    // 240. Changing one margin alone breaks this.
    m.HScroll1.Width = W - MargeLargeurHScroll1 - m.VScroll1.Width;
    // The timer compares this product in single precision.
    m.SurfaceFenêtre = static_cast<float>(m.HScroll1.Width) * static_cast<float>(m.VScroll1.Height);
    m.CôtéPicture2 = m.Frame1.Height - MargePicture2;
    m.HScroll1.Top = H - MargeBasBarres - m.Frame1.Height - m.HScroll1.Height;
    m.VScroll1.Top = HautVScroll1;
    // Left fractional: W = 11340 twips is 20 cm, which with 1 cm cells gives 20 − 1 = 19.
    m.ColonnesVisibles = W / TwipsParCentimètre / largeurCellule - 1;
    m.LignesVisibles = (H - m.Frame1.Height) / TwipsParCentimètre / hauteurCellule - 3;
    return m;
}

double PremierAuDelà(double pas, double limite)
{
    double x = 0;
    // A zero, negative or NaN step would never pass a positive limit, or would never be
    // meaningful, so it gives 0.
    if (!(pas > 0)) {
        return x;
    }
    // A limit that falls exactly on a multiple is passed as well: step 1 and limit 3 give 4.
    while (x <= limite) {
        x += pas;
    }
    return x;
}

CelluleFenêtre CelluleSousLePoint(double X, double Y, double largeurCellule, double hauteurCellule)
{
    // The point arrives in single precision; the quotient is taken in double precision.
    const double x = static_cast<float>(X);
    const double y = static_cast<float>(Y);
    return {CelluleDuQuotient(x / largeurCellule), CelluleDuQuotient(y / hauteurCellule)};
}

DerniersIndicesDessinés DerniersIndicesDessinésDe(const GrilleDessin& dessin)
{
    DerniersIndicesDessinés d;
    const PlageColonnes colonnes = dessin.ColonnesDessinées();
    for (int c = colonnes.début; c < colonnes.fin; ++c) {
        for (int l = 0; l <= DernierIndiceGrille; ++l) {
            if (dessin(c, l) != Pièce::Aucune) {
                d.colonne = c;  // columns ascend: the last one met is the largest
                // Rows need the maximum, since a later column may end higher up than an earlier
                // one.
                d.ligne = std::max(d.ligne, l);
            }
        }
    }
    return d;
}

int BorneMaximum(int maximum, int dernierIndiceDessiné, int cellulesVues)
{
    // From position TailleGrille − 20, a view of 20 cells ends on TailleGrille − 1, the last
    // index. A view not yet measured (0 cells) counts as one cell.
    const int plafond = std::max(1, TailleGrille - std::max(cellulesVues, 1));
    int borné = std::min(maximum, plafond);
    // A drawn cell past the ceiling still counts: losing it would be worse than a view that
    // reaches past the grid, where nothing can be drawn.
    borné = std::max(borné, dernierIndiceDessiné);
    // Applied last, so that an empty drawing or a maximum of 0 or less still gives a usable
    // position of 1.
    return std::clamp(borné, 1, DernierIndiceGrille);
}

DéfilementDépart CalculeDéfilementDépart(double premièreColonneAuDelà, double premièreLigneAuDelà,
                                         DerniersIndicesDessinés dessinés, int colonnesVues, int lignesVues)
{
    DéfilementDépart d;
    d.VMax = BorneMaximum(EntierPair16(premièreColonneAuDelà - 1), dessinés.ligne, lignesVues);
    d.HMax = BorneMaximum(EntierPair16(premièreLigneAuDelà - 1), dessinés.colonne, colonnesVues);
    // A maximum of 177 gives 88.5, rounded to the even 88. A maximum of 1 gives 0.5, rounded to 0,
    // hence the floor of 1.
    d.VValue = std::max(1, static_cast<int>(EntierPair16(d.VMax / 2.0)));
    d.HValue = std::max(1, static_cast<int>(EntierPair16(d.HMax / 2.0)));
    return d;
}

namespace {

bool Zoome(VariablesCommunes& v, double facteur)
{
    const double largeur = v.LargeurCellule * facteur;
    const double hauteur = v.HauteurCellule * facteur;
    // A hair of slack, so that a size brought back by the opposite zoom is not refused for its
    // last bit.
    constexpr double jeu = 1e-9;
    // Both sizes are checked before either is written, so a refusal leaves the cell and the line
    // scale in step. A width of 7.5 enlarged would be 8.25, above 8, and is refused.
    if (largeur < CelluleMinimale - jeu || largeur > CelluleMaximale + jeu || hauteur < CelluleMinimale - jeu ||
        hauteur > CelluleMaximale + jeu) {
        return false;
    }
    v.LargeurCellule = largeur;
    v.HauteurCellule = hauteur;
    v.EchelleTrait *= facteur;
    return true;
}

}  // namespace

bool AgranditCellules(VariablesCommunes& v) { return Zoome(v, FacteurZoom); }
bool RéduitCellules(VariablesCommunes& v) { return Zoome(v, 1 / FacteurZoom); }

int VueDessin::ColonnesVues(double largeurCellule) const
{
    // Rounded up to count a partly visible column: 10.2 cm of 1 cm cells gives 11. An area or cell
    // size not yet set gives 0, which also avoids the division by zero.
    return LargeurZone > 0 && largeurCellule > 0 ? static_cast<int>(std::ceil(LargeurZone / largeurCellule)) : 0;
}

int VueDessin::LignesVues(double hauteurCellule) const
{
    return HauteurZone > 0 && hauteurCellule > 0 ? static_cast<int>(std::ceil(HauteurZone / hauteurCellule)) : 0;
}

MaximaDéfilement VueDessin::MaximaBornés(const GrilleDessin& dessin, double largeurCellule,
                                         double hauteurCellule) const
{
    const DerniersIndicesDessinés d = DerniersIndicesDessinésDe(dessin);
    return {BorneMaximum(HScroll1.Max, d.colonne, ColonnesVues(largeurCellule)),
            BorneMaximum(VScroll1.Max, d.ligne, LignesVues(hauteurCellule))};
}

std::optional<MaximaDéfilement> VueDessin::MaximaÉlargisPour(CelluleDessin cellule, const GrilleDessin& dessin,
                                                              double largeurCellule, double hauteurCellule) const
{
    if (cellule.colonne <= HScroll1.Max && cellule.ligne <= VScroll1.Max) {
        return std::nullopt;
    }
    // The piece must already be in `dessin`: the maxima grow through the last drawn index. With a
    // maximum of 177 and a piece just placed in column 180, the result is 180.
    return MaximaBornés(dessin, largeurCellule, hauteurCellule);
}

void VueDessin::Picture1_MouseDown(double X, double Y, const VariablesCommunes& v)
{
    const CelluleFenêtre c = CelluleSousLePoint(X, Y, v.LargeurCellule, v.HauteurCellule);
    // The anchor is a window cell, not a grid cell, so it keeps its meaning when the view scrolls
    // under the mouse.
    ColonneSourisBas = c.colonne;
    LigneSourisBas = c.ligne;
}

// Returns the new scroll values without changing the bars; the caller must apply them before the
// next move, which starts again from HScroll1.Value and VScroll1.Value.
PasGlissement VueDessin::Picture1_MouseMove(int bouton, double X, double Y, const VariablesCommunes& v)
{
    PasGlissement pas;
    const CelluleFenêtre c = CelluleSousLePoint(X, Y, v.LargeurCellule, v.HauteurCellule);
    ColonneSourisDéplacée = c.colonne;
    LigneSourisDéplacée = c.ligne;
    if (bouton != 1) {
        return pas;
    }
    const CelluleDessin sous = CelluleGrille(c.colonne, c.ligne);
    if (!DansLaGrille(sous.colonne, sous.ligne)) {
        // The anchor stays put here, so the next move over a grid cell makes up the whole
        // distance.
        return pas;
    }
    if (ColonneSourisDéplacée != ColonneSourisBas) {
        // The grid cell under the mouse stays under it: at value 88, a drag from window column 5
        // to 7 gives 86, and 88 + 5 − 1 = 86 + 7 − 1 = 92.
        const int valeur = HScroll1.Borne(HScroll1.Value - (ColonneSourisDéplacée - ColonneSourisBas));
        if (valeur != HScroll1.Value) {
            pas.HScroll1 = valeur;
        }
        // Moved even when the bar was already at its end, so that turning back scrolls at once
        // instead of first undoing the excess.
        ColonneSourisBas = ColonneSourisDéplacée;
    }
    if (LigneSourisDéplacée != LigneSourisBas) {
        const int valeur = VScroll1.Borne(VScroll1.Value - (LigneSourisDéplacée - LigneSourisBas));
        if (valeur != VScroll1.Value) {
            pas.VScroll1 = valeur;
        }
        LigneSourisBas = LigneSourisDéplacée;
    }
    return pas;
}
