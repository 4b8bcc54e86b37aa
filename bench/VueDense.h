#pragma once
// A full-screen window's drawing area (1900 × 1000 pixels at 96 per inch) at the smallest cell
// size, every cell of it drawn: each piece in turn, radiators with their room, pipes with the
// designations of their runs. Shared by the repaint benchmarks on a recording surface and on an
// image.
#include "editor/AffichageDessin.h"
#include "shared/ChampsCellule.h"

#include <memory>
#include <string>

struct VueDense {
    std::unique_ptr<VariablesCommunes> v = std::make_unique<VariablesCommunes>();
    VueDessin vue;

    VueDense()
    {
        while (RéduitCellules(*v)) {
        }
        vue.HScroll1 = {1, 177, 88};
        vue.VScroll1 = {1, 177, 88};
        vue.VScrollAffiché = 88;
        vue.LargeurZone = 1900 * 2.54 / 96;
        vue.HauteurZone = 1000 * 2.54 / 96;
        v->ColonneCurseur = 10;
        v->LigneCurseur = 6;
        const int colonnes = vue.ColonnesVues(v->LargeurCellule);
        const int lignes = vue.LignesVues(v->HauteurCellule);
        int n = 0;
        for (int i = 1; i <= colonnes; ++i) {
            for (int j = 1; j <= lignes; ++j) {
                const CelluleDessin c = vue.CelluleGrille(i, j);
                const Pièce pièce = *PièceDeNuméro(n++ % NombrePièces + 1);
                v->Dessin.PoseDessin(c.colonne, c.ligne, pièce);
                if (EstRadiateur(pièce)) {
                    EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, NomLocal, "Chambre " + std::to_string(n));
                    EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, TempératureLocal, "20");
                    EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, DéperditionsLocal, "1250");
                } else {
                    for (int k = 1; k <= 4; ++k) {
                        EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, DésignationTube(k), "Cu 16x1");
                    }
                }
            }
        }
    }
};
