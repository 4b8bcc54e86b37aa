/*
 * Fills the return side of results-sheet rows from the values stored in the drawing cells. A
 * junction row first has its tube chosen from the neighbouring rows' cells, then that tube's
 * fields are copied as text; a radiator row gets its coefficient and goes on to the balancing. The
 * origin's row depends on the row above it, which must be written first.
 */
#include "calculation/LignesEquilibrage.h"

#include "calculation/EquilibrageRadiateur.h"
#include "calculation/LecturesCellule.h"
#include "calculation/Progression.h"
#include "shared/ChampsCellule.h"
#include "socle/Grille.h"

#include <string>
#include <string_view>

void CopieRetourTube(Grille& f, const GrilleDonnéesCellule& d, int ligne, int x, int y, int k)
{
    // The fields read in place: only the sheet is written here.
    f.SetTextMatrix(ligne, 12, VueChamp(d, x, y, TempératureEntréeRetourTube(k)));
    f.SetTextMatrix(ligne, 13, VueChamp(d, x, y, TempératureSortieRetourTube(k)));
    f.SetTextMatrix(ligne, 15, VueChamp(d, x, y, PerteChaleurRetourTube(k)));
    f.SetTextMatrix(ligne, 25, VueChamp(d, x, y, DébitRetourTube(k)));
    f.SetTextMatrix(ligne, 30, VueChamp(d, x, y, DzétaRetourTube(k)));
    const std::string_view liste = VueChamp(d, x, y, DzétaTube(k));
    // Only the last character counts: a list ending in "11" marks the valve as well.
    if (!liste.empty() && liste.back() == '1') {
        f.SetTextMatrix(ligne, 36, "Réglage");
        f.SetTextMatrix(ligne, 41, std::to_string(k));
    } else {
        // Clears a mark left by an earlier write; column 41 may still hold an old tube number, so
        // it means something only beside "Réglage".
        f.SetTextMatrix(ligne, 36, "");
    }
}

int TubeCoefficientRadiateur(Pièce pièce)
{
    switch (pièce) {
    case Pièce::RadiateurHaut: return 1;
    case Pièce::RadiateurDroit: return 2;
    case Pièce::RadiateurBas: return 3;
    case Pièce::RadiateurGauche: return 4;
    default: return 0;
    }
}

bool LigneRadiateur(ContexteCalcul& c, ÉtatPassage& é, int ligne, CelluleDessin cellule)
{
    // The step is counted before the piece is tested, so a row without a radiator piece advances
    // the progress too.
    PasProgression(c, é.Progression, LégendeÉquilibrage, true);
    const VariablesCommunes& v = c.v();
    const int k = TubeCoefficientRadiateur(v.Dessin(cellule.colonne, cellule.ligne));
    if (k == 0) return true;
    c.état.FeuilleRésultats.SetTextMatrix(ligne, 30,
                                          LitChamp(v.DonnéesCellule, cellule.colonne, cellule.ligne, DzétaRetourTube(k)));
    PertesRadiateur pertes;
    // The losses returned in `pertes` are dropped here; only the success flag goes back to the
    // caller.
    return ÉquilibrageRadiateur(c, cellule.colonne, cellule.ligne, ligne, pertes, &é.CataloguesLus);
}

std::optional<int> TubeLigneJonction(CelluleDessin cellule, CelluleDessin suivante, std::optional<CelluleDessin> précédente)
{
    std::optional<int> k = TubeVers(cellule, suivante);
    // For cell (4, 6) followed by itself and preceded by (3, 6), the first search finds nothing
    // and this one gives tube 4. A different next cell that is no neighbour does not fall back on
    // the previous one.
    if (!k && suivante == cellule && précédente) k = TubeVers(cellule, *précédente);
    return k;
}

void LigneJonction(Grille& f, const GrilleDonnéesCellule& d, int ligne, CelluleDessin cellule, CelluleDessin suivante,
                   std::optional<CelluleDessin> précédente)
{
    if (const std::optional<int> k = TubeLigneJonction(cellule, suivante, précédente))
        CopieRetourTube(f, d, ligne, cellule.colonne, cellule.ligne, *k);
}

// Needs a row above, with its column 13 already final, since the text is copied once.
void RetourÀLOrigine(Grille& f, int ligne) { f.SetTextMatrix(ligne, 12, f.TextMatrix(ligne - 1, 13)); }
