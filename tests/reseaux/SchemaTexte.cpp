/*
 * Draws text lines into the grids of VariablesCommunes and then gives the drawn cells their
 * default records. DessineSchéma looks for the single O first, because every other cell is placed
 * by its distance from it, and it lists what it draws in a SchémaDessiné. RemplitFiches walks that
 * list, so it has to run after a successful drawing.
 */
#include "reseaux/SchemaTexte.h"

#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "shared/VariablesCommunes.h"

#include <array>

std::optional<Pièce> PièceDesCôtés(std::uint8_t côtés)
{
    for (const DescriptionPièce& d : TablePièces) {
        // The first match in table order is returned, so without this skip a radiator or the
        // origin could be returned for a set of sides it shares with an ordinary piece.
        if (EstRadiateur(d.pièce) || d.pièce == Pièce::DeuxTubesVerticauxOrigine) continue;
        if (d.côtés == côtés) return d.pièce;
    }
    return std::nullopt;
}

std::optional<Pièce> PièceDuCaractère(char c)
{
    switch (c) {
    case 'O': return Pièce::DeuxTubesVerticauxOrigine;
    case '-': return Pièce::TubesHorizontaux;
    case '|': return Pièce::TubesVerticaux;
    // The elbows are found by their sides: L is top and right, sides 1 and 2, so bits 0 and 1, the
    // set 3.
    case 'L': return PièceDesCôtés(EnsembleNuméros({CôtéHaut, CôtéDroit}));
    case 'J': return PièceDesCôtés(EnsembleNuméros({CôtéHaut, CôtéGauche}));
    case 'r': return PièceDesCôtés(EnsembleNuméros({CôtéDroit, CôtéBas}));
    case '7': return PièceDesCôtés(EnsembleNuméros({CôtéBas, CôtéGauche}));
    case 'T': return Pièce::DeuxTubesHorizontauxPiquagesBas;
    case '^': return Pièce::DeuxTubesHorizontauxPiquagesHaut;
    case '>': return Pièce::DeuxTubesVerticauxPiquagesGauche;
    case '<': return Pièce::DeuxTubesVerticauxPiquagesDroit;
    case '+': return Pièce::DeuxTubesVerticauxCroix;
    case 'G': return Pièce::RadiateurGauche;
    case 'D': return Pièce::RadiateurDroit;
    case 'H': return Pièce::RadiateurHaut;
    case 'B': return Pièce::RadiateurBas;
    default: return std::nullopt;
    }
}

CelluleDessin SchémaDessiné::Cellule(char c, int occurrence) const
{
    // The count goes down on matching characters alone, since && stops before the decrement: with
    // occurrence 1 the first match brings it to 0 and the second is returned.
    for (const auto& [cellule, caractère] : Cellules)
        if (caractère == c && occurrence-- == 0) return cellule;
    // Too few occurrences, or a negative number, give this cell outside the grid.
    return {-1, -1};
}

Résultat DessineSchéma(VariablesCommunes& v, const std::vector<std::string_view>& lignes, SchémaDessiné& schéma,
                       CelluleDessin origine)
{
    schéma = {};
    // Position of the O in the text, not in the grid. This first pass ends before the grids are
    // touched, so a missing or second O leaves the previous drawing in place.
    std::optional<CelluleDessin> o;
    for (std::size_t l = 0; l < lignes.size(); ++l)
        for (std::size_t c = 0; c < lignes[l].size(); ++c)
            if (lignes[l][c] == 'O') {
                if (o) return Résultat::Échec("plusieurs origines");
                o = CelluleDessin{static_cast<int>(c), static_cast<int>(l)};
            }
    if (!o) return Résultat::Échec("pas d'origine");
    // From here the old drawing is gone: a failure further down leaves the cells already placed.
    v.Dessin.EffaceTout();
    v.DonnéesCellule.EffaceTout();
    for (std::size_t l = 0; l < lignes.size(); ++l) {
        for (std::size_t c = 0; c < lignes[l].size(); ++c) {
            const char caractère = lignes[l][c];
            if (caractère == ' ' || caractère == '.') continue;
            const std::optional<Pièce> pièce = PièceDuCaractère(caractère);
            if (!pièce) return Résultat::Échec(std::string("caractère inconnu : ") + caractère);
            const CelluleDessin cellule{origine.colonne + static_cast<int>(c) - o->colonne,
                                        origine.ligne + static_cast<int>(l) - o->ligne};
            if (!DansLaGrille(cellule.colonne, cellule.ligne)) return Résultat::Échec("hors de la grille");
            v.Dessin.PoseDessin(cellule.colonne, cellule.ligne, *pièce);
            schéma.Cellules.emplace_back(cellule, caractère);
            if (EstRadiateur(*pièce)) schéma.Radiateurs.push_back(cellule);
        }
    }
    schéma.Origine = origine;
    return Résultat::Succès();
}

void RemplitFiches(VariablesCommunes& v, const SchémaDessiné& schéma)
{
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    for (const auto& [c, caractère] : schéma.Cellules) {
        const Pièce pièce = v.Dessin(c.colonne, c.ligne);
        if (pièce == Pièce::DeuxTubesVerticauxOrigine) continue;
        // A new record replaces the old one, so a second call undoes changes made by a test.
        // Fields not written below keep the values of a new EnregistrementCellule.
        d.PoseEnregistrement(c.colonne, c.ligne, EnregistrementCellule());
        EcritChamp(d, c.colonne, c.ligne, NomLocal, "Local");
        EcritChamp(d, c.colonne, c.ligne, TempératureLocal, "20");
        if (EstRadiateur(pièce)) EcritChamp(d, c.colonne, c.ligne, DéperditionsLocal, "1000");
        const DescriptionPièce* description = DescriptionDe(pièce);
        for (int k = 1; k <= 4; ++k)
            if (description->PossèdeTube(k)) EcritChamp(d, c.colonne, c.ligne, LongueurTube(k), "2");
    }
}
