/*
 * Moves a room from the list into a cell's record and tells the caller what to show and redraw.
 * The room the panel held goes back to the list first, then the chosen row is read and linked to
 * the cell. Only a record that really changed clears the drawing's results and sets the shared
 * flags.
 */
#include "mainwindow/AttributionLocal.h"

#include "mainwindow/EffacementResultats.h"
#include "shared/ChampsCellule.h"

bool DemandeAvantAttribution(const Local& panneau)
{
    return !panneau.nom.empty() && !panneau.température.empty() && !panneau.déperditions.empty();
}

std::optional<AttributionLocal> AttribueLocal(ListeLocaux& liste, int ligne, const Local& panneau,
                                              CelluleDessin cellule, VariablesCommunes& v)
{
    if (!liste.EstLigneDeLocal(ligne)) return std::nullopt;
    if (!DemandeAvantAttribution(panneau)) liste.MontreLigne(liste.ChercheLocal(panneau));

    const LigneLocal& choisie = liste.Ligne(ligne);
    AttributionLocal a;
    a.panneau = {choisie.local.nom, choisie.local.température, SansEspacesInsécables(choisie.local.déperditions)};
    liste.DonneLigne(ligne, LienCellule(cellule.colonne, cellule.ligne));

    GrilleDonnéesCellule& d = v.DonnéesCellule;
    // Joined with |= rather than ||, so that all three fields are written even when the first has
    // changed.
    bool changé = EcritChamp(d, cellule.colonne, cellule.ligne, NomLocal, a.panneau.nom);
    changé |= EcritChamp(d, cellule.colonne, cellule.ligne, TempératureLocal, a.panneau.température);
    changé |= EcritChamp(d, cellule.colonne, cellule.ligne, DéperditionsLocal, a.panneau.déperditions);
    if (!changé) return a;

    a.cellules.push_back(cellule);
    const bool effacement = !v.ChargementEnCours;
    // The given cell is already in the list, so it is skipped here to appear once.
    for (const CelluleDessin& c : EffaceRésultatsDessin(v))
        if (c != cellule) a.cellules.push_back(c);
    if (effacement) v.RésultatsEffacés = true;
    v.CalculPossible = false;
    v.ErreurCalcul = true;
    v.DessinModifié = true;
    return a;
}
