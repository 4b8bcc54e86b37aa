#include "editor/Insertion.h"

#include "editor/Raccordement.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// One command works along an axis: the columns for an inserted column and a shift right, the
// rows for an inserted row and a shift down. The cells move along the main index `p`; the other
// index `s` runs across the whole reachable part.
struct Axe {
    bool colonnes;
    int dernierPrincipal;  // HScrollMax (columns) or VScrollMax (rows), within the grid
    int dernierSecondaire;

    CelluleDessin Cellule(int p, int s) const { return colonnes ? CelluleDessin{p, s} : CelluleDessin{s, p}; }
};

Axe AxeColonnes(const ÉtatDéfilement& d)
{
    return {true, std::min(d.HScrollMax, DernierIndiceGrille), std::min(d.VScrollMax, DernierIndiceGrille)};
}

Axe AxeLignes(const ÉtatDéfilement& d)
{
    return {false, std::min(d.VScrollMax, DernierIndiceGrille), std::min(d.HScrollMax, DernierIndiceGrille)};
}

// A cell whose loss would lose something: a piece, or a record that is not the blank one (the
// Delete key leaves a blank record behind, which holds nothing).
bool CelluleOccupée(const VariablesCommunes& vc, CelluleDessin c)
{
    if (vc.Dessin(c.colonne, c.ligne) != Pièce::Aucune) {
        return true;
    }
    const EnregistrementCellule* e = vc.DonnéesCellule.Enregistrement(c.colonne, c.ligne);
    return e != nullptr && e->Texte() != EnregistrementVierge;
}

// Refuses the command when a cell of the last column (or row) holds something that the move
// would push out of the reachable part.
Résultat VérifieBord(const VariablesCommunes& vc, const Axe& axe, std::string_view commande)
{
    for (int s = 1; s <= axe.dernierSecondaire; ++s) {
        const CelluleDessin c = axe.Cellule(axe.dernierPrincipal, s);
        if (CelluleOccupée(vc, c)) {
            const std::string référence = RéférenceCellule(c.colonne, c.ligne);
            return Résultat::Échec(std::string(commande) + " impossible : la cellule " + référence +
                                       " sortirait de la zone de dessin.",
                                   {}, 0, référence);
        }
    }
    return Résultat::Succès();
}

// Gives a cell a piece and a record (none when null), noting the cell when either changed.
void PoseCellule(VariablesCommunes& vc, CelluleDessin vers, Pièce pièce, const EnregistrementCellule* enregistrement,
                 CellulesModifiées& modifiées)
{
    bool changée = vc.Dessin.PoseDessin(vers.colonne, vers.ligne, pièce);
    if (enregistrement != nullptr) {
        // The argument is copied before the grid may reallocate its records.
        changée = vc.DonnéesCellule.PoseEnregistrement(vers.colonne, vers.ligne, *enregistrement) || changée;
    } else {
        changée = vc.DonnéesCellule.EffaceEnregistrement(vers.colonne, vers.ligne) || changée;
    }
    if (changée) {
        modifiées.push_back(vers);
    }
}

// Moves every cell from main index `premier` to the last but one, one step along the axis; the
// last one's content is overwritten (the callers have checked that it holds nothing).
void Déplace(VariablesCommunes& vc, const Axe& axe, int premier, CellulesModifiées& modifiées)
{
    for (int p = axe.dernierPrincipal; p > premier; --p) {
        for (int s = 1; s <= axe.dernierSecondaire; ++s) {
            const CelluleDessin de = axe.Cellule(p - 1, s);
            PoseCellule(vc, axe.Cellule(p, s), vc.Dessin(de.colonne, de.ligne),
                        vc.DonnéesCellule.Enregistrement(de.colonne, de.ligne), modifiées);
        }
    }
}

// Builds the new column (or row) at main index `p`, from its first cell on: a pipe is put in
// where pipes arrive from both sides along the axis and none across it. The next cell of the new
// line counts as empty: it is rebuilt in its turn; the cell before it is the one just built.
void ConstruitNouvelleLigne(VariablesCommunes& vc, const Axe& axe, int p, CellulesModifiées& modifiées)
{
    // Positions in the neighbour code (above, right, below, left) of the next cell of the new line.
    const std::size_t positionSuivante = axe.colonnes ? 2 : 1;
    constexpr std::array<std::string_view, 4> CodesTraversésColonne = {"0101", "2121", "0121", "2101"};
    constexpr std::array<std::string_view, 4> CodesTraversésLigne = {"1010", "1212", "1012", "1210"};
    const auto& traversés = axe.colonnes ? CodesTraversésColonne : CodesTraversésLigne;
    const Pièce tuyau = axe.colonnes ? Pièce::TubesHorizontaux : Pièce::TubesVerticaux;

    for (int s = 1; s <= axe.dernierSecondaire; ++s) {
        const CelluleDessin c = axe.Cellule(p, s);
        std::string code = AnalyseDessinsAutour(vc.Dessin, c.colonne, c.ligne);
        code[positionSuivante] = '0';
        const bool traversée = std::find(traversés.begin(), traversés.end(), code) != traversés.end();
        PoseCellule(vc, c, traversée ? tuyau : Pièce::Aucune, nullptr, modifiées);
    }
}

RésultatInsertion Insère(VariablesCommunes& vc, const Axe& axe, int position, CelluleDessin curseur)
{
    // Row and column 0 are outside the drawing: a pipe lengthened there would never be saved.
    if (position < 1 || position > axe.dernierPrincipal) {
        const std::string référence = RéférenceCellule(curseur.colonne, curseur.ligne);
        return {Résultat::Échec("Insertion impossible : la cellule " + référence + " est hors de la zone de dessin.",
                                {}, 0, référence),
                {}};
    }
    RésultatInsertion résultat{VérifieBord(vc, axe, "Insertion"), {}};
    if (!résultat.résultat) {
        return résultat;
    }
    Déplace(vc, axe, position, résultat.cellules);
    ConstruitNouvelleLigne(vc, axe, position, résultat.cellules);
    return résultat;
}

RésultatInsertion Décale(VariablesCommunes& vc, const Axe& axe)
{
    RésultatInsertion résultat{VérifieBord(vc, axe, "Décalage"), {}};
    if (!résultat.résultat) {
        return résultat;
    }
    Déplace(vc, axe, 1, résultat.cellules);
    if (axe.dernierPrincipal >= 2) {
        for (int s = 1; s <= axe.dernierSecondaire; ++s) {
            PoseCellule(vc, axe.Cellule(1, s), Pièce::Aucune, nullptr, résultat.cellules);
        }
    }
    return résultat;
}

}  // namespace

RésultatInsertion InsérerColonne(VariablesCommunes& vc, CelluleDessin curseur, ÉtatDéfilement& défilement)
{
    RésultatInsertion résultat = Insère(vc, AxeColonnes(défilement), curseur.colonne, curseur);
    if (résultat.résultat) {
        défilement.HScrollAffiché = 0;
        défilement.VScrollAffiché = 0;
        if (défilement.HScrollValue <= défilement.HScrollDépart) {
            ++défilement.HScrollDépart;
        }
    }
    return résultat;
}

RésultatInsertion InsérerLigne(VariablesCommunes& vc, CelluleDessin curseur, ÉtatDéfilement& défilement)
{
    RésultatInsertion résultat = Insère(vc, AxeLignes(défilement), curseur.ligne, curseur);
    if (résultat.résultat) {
        défilement.HScrollAffiché = 0;
        défilement.VScrollAffiché = 0;
        if (défilement.VScrollValue <= défilement.VScrollDépart + 1) {
            ++défilement.VScrollDépart;
        }
    }
    return résultat;
}

RésultatInsertion DécalageDroite(VariablesCommunes& vc, ÉtatDéfilement& défilement)
{
    RésultatInsertion résultat = Décale(vc, AxeColonnes(défilement));
    if (résultat.résultat) {
        défilement.HScrollDépart = défilement.HScrollValue + 1;
    }
    return résultat;
}

RésultatInsertion DécalageBas(VariablesCommunes& vc, ÉtatDéfilement& défilement)
{
    RésultatInsertion résultat = Décale(vc, AxeLignes(défilement));
    if (résultat.résultat) {
        défilement.VScrollDépart = défilement.VScrollValue + 1;
    }
    return résultat;
}
