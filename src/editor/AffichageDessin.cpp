#include "editor/AffichageDessin.h"

#include "editor/DessinPieces.h"

namespace {

// The rectangle of a window cell, corners computed in double precision and passed in single
// precision as the cell painters do.
struct RectangleCellule {
    double x1, y1, x2, y2;
    RectangleCellule(const VariablesCommunes& v, int colonneFenêtre, int ligneFenêtre)
    {
        const double x = (colonneFenêtre - 1) * v.LargeurCellule;
        const double y = (ligneFenêtre - 1) * v.HauteurCellule;
        x1 = static_cast<float>(x);
        y1 = static_cast<float>(y);
        x2 = static_cast<float>(x + v.LargeurCellule);
        y2 = static_cast<float>(y + v.HauteurCellule);
    }
};

}  // namespace

BordsGrille TraceGrille(Surface& s, const VariablesCommunes& v)
{
    s.BackColor(CouleurSystèmeFenêtre);
    s.Cls();
    BordsGrille bords;
    double x = 0;
    for (; x <= CôtéPicture1; x += v.LargeurCellule) {
        s.Line(x, 0, x, LongueurLignesGrille, CouleurLignesGrille);
    }
    bords.NX = x;
    double y = 0;
    for (; y <= CôtéPicture1; y += v.HauteurCellule) {
        s.Line(0, y, LongueurLignesGrille, y, CouleurLignesGrille);
    }
    bords.NY = y;
    return bords;
}

void PeintCellulesVisibles(Surface& s, const VariablesCommunes& v, const VueDessin& vue, bool sélection,
                           bool texteOrigine)
{
    const int colonnes = vue.ColonnesVues(v.LargeurCellule);
    const int lignes = vue.LignesVues(v.HauteurCellule);
    // The far corner of the last cell painted, as its background box reaches it.
    const RectangleCellule dernière(v, colonnes, lignes);
    for (int i = 1; i <= colonnes; ++i) {
        for (int j = 1; j <= lignes; ++j) {
            // Every cell painted after this one gets its background box first: the columns to the
            // right, then the cells below in this column. What this cell would leave there alone
            // is painted over before the picture shows.
            const RectangleCellule cellule(v, i, j);
            const std::pair<PointSurface, PointSurface> àDroite{{RectangleCellule(v, i + 1, 1).x1, 0},
                                                                 {dernière.x2, dernière.y2}};
            const std::pair<PointSurface, PointSurface> dessous{{cellule.x1, RectangleCellule(v, i, j + 1).y1},
                                                                {cellule.x2, dernière.y2}};
            if (i < colonnes && j < lignes) {
                s.Recouvrement({àDroite, dessous});
            } else if (i < colonnes) {
                s.Recouvrement({àDroite});
            } else if (j < lignes) {
                s.Recouvrement({dessous});
            } else {
                s.Recouvrement({});
            }
            if (sélection && i == v.ColonneCurseur && j == v.LigneCurseur) {
                CelluleVideSélection(s, v, i, j);
            } else {
                CelluleVideBlanche(s, v, i, j);
            }
            const CelluleDessin c = vue.CelluleGrille(i, j);
            if (v.Dessin(c.colonne, c.ligne) != Pièce::Aucune) {
                ChercheDessin(s, v, c.colonne, c.ligne, i, j);
            }
        }
    }
    s.Recouvrement({});
    // The texts over every cell painted: a room name wider than its cell goes on over the cells on
    // its right instead of being covered by them.
    for (int i = 1; i <= colonnes; ++i) {
        for (int j = 1; j <= lignes; ++j) {
            const CelluleDessin c = vue.CelluleGrille(i, j);
            const Pièce pièce = v.Dessin(c.colonne, c.ligne);
            if (pièce != Pièce::Aucune && (texteOrigine || pièce != Pièce::DeuxTubesVerticauxOrigine)) {
                TexteDansCellule(s, v, c.colonne, c.ligne, i, j);
            }
        }
    }
}

void TextesVenusDeGauche(Surface& s, const VariablesCommunes& v, const VueDessin& vue, int colonneFenêtre,
                         int ligneFenêtre)
{
    const RectangleCellule cellule(v, colonneFenêtre, ligneFenêtre);
    // A text ending less than a pixel before the cell may still tint the pixels of its edge.
    const double gauche = cellule.x1 - s.LargeurDepuisPixels(1);
    bool découpe = false;
    for (int i = 1; i < colonneFenêtre; ++i) {
        const CelluleDessin c = vue.CelluleGrille(i, ligneFenêtre);
        const Pièce pièce = v.Dessin(c.colonne, c.ligne);
        // The origin's texts are not those of the general redraw.
        if (pièce == Pièce::Aucune || pièce == Pièce::DeuxTubesVerticauxOrigine ||
            BordDroitDesTextes(s, v, c.colonne, c.ligne, i, ligneFenêtre) <= gauche) {
            continue;
        }
        if (!découpe) {
            s.DécoupeTextes(std::pair<PointSurface, PointSurface>{{cellule.x1, cellule.y1}, {cellule.x2, cellule.y2}});
            découpe = true;
        }
        TextesSeulsDansCellule(s, v, c.colonne, c.ligne, i, ligneFenêtre);
    }
    if (découpe) {
        s.DécoupeTextes(std::nullopt);
    }
}

void AffichageVertical(Surface& s, VariablesCommunes& v, VueDessin& vue)
{
    const bool enPlace = vue.VScroll1.Value == vue.VScrollAffiché;
    vue.VScrollAffiché = vue.VScroll1.Value;
    PeintCellulesVisibles(s, v, vue, enPlace, false);
    v.DessinModifié = false;
}

void AffichageHorizontal(Surface& s, const VariablesCommunes& v, VueDessin& vue)
{
    if (vue.HScroll1.Value == vue.HScrollAffiché) {
        return;
    }
    vue.HScrollAffiché = vue.HScroll1.Value;
    PeintCellulesVisibles(s, v, vue, false, true);
}

void PeintCurseur(Surface& s, const VariablesCommunes& v, const VueDessin& vue)
{
    CelluleVideSélection(s, v, v.ColonneCurseur, v.LigneCurseur);
    const CelluleDessin c = vue.CelluleCurseur(v);
    ChercheDessin(s, v, c.colonne, c.ligne, v.ColonneCurseur, v.LigneCurseur);
    TextesVenusDeGauche(s, v, vue, v.ColonneCurseur, v.LigneCurseur);
}

bool DéplaceCurseur(Surface& s, VariablesCommunes& v, const VueDessin& vue)
{
    if (v.AncienneColonneCurseur > 0) {
        const RectangleCellule r(v, v.AncienneColonneCurseur, v.AncienneLigneCurseur);
        s.Line(r.x1, r.y1, r.x2, r.y2, CouleurSystèmeFenêtre, FormeLigne::BoîtePleine);
        s.Line(r.x1, r.y1, r.x2, r.y2, v.CouleurCurseur, FormeLigne::Boîte);
        const CelluleDessin quittée = vue.CelluleGrille(v.AncienneColonneCurseur, v.AncienneLigneCurseur);
        ChercheDessin(s, v, quittée.colonne, quittée.ligne, v.AncienneColonneCurseur, v.AncienneLigneCurseur);
        TextesVenusDeGauche(s, v, vue, v.AncienneColonneCurseur, v.AncienneLigneCurseur);
    }
    PeintCurseur(s, v, vue);
    const CelluleDessin c = vue.CelluleCurseur(v);
    v.AncienneColonneCurseur = v.ColonneCurseur;
    v.AncienneLigneCurseur = v.LigneCurseur;
    return v.Dessin(c.colonne, c.ligne) == Pièce::DeuxTubesVerticauxOrigine;
}
