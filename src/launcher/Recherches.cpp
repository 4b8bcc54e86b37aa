/*
 * Finds text without regard to case in a grid's cells and in a list of file names. RechercheGrille
 * moves the grid's own current row first, then starts a scan from that row, so the move has to
 * come before the scan. RechercheFichier touches no control: it works on indexes and returns the
 * selection for its caller to apply. In both, the left and right arrows count as any other key.
 */
#include "launcher/Recherches.h"

#include "socle/LettresAccentuees.h"
#include "socle/Utf8.h"

namespace {

// Makes a cell current with its row at the top of what the grid shows.
void SélectionneCellule(Grille& grille, int ligne, int colonne)
{
    grille.SetRow(ligne);
    grille.SetCol(colonne);
    grille.SetTopRow(ligne);
}

// `cherché` must already be in small letters, as ParcourtGrille prepares it once for the whole
// scan; only the cell's text is converted here.
std::optional<int> ColonneTrouvée(const Grille& grille, int ligne, const std::string& cherché)
{
    for (int c = 0; c < grille.Cols(); ++c) {
        if (MinusculesLatines(grille.TexteVue(ligne, c)).find(cherché) != std::string::npos) return c;
    }
    return std::nullopt;
}

bool ParcourtGrille(Grille& grille, std::string_view texte, bool versLeHaut)
{
    const std::string cherché = MinusculesLatines(texte);
    const int pas = versLeHaut ? -1 : 1;
    const int fin = versLeHaut ? 0 : grille.Rows();
    // `fin` is excluded: going up from row 4 reads rows 4, 3, 2, 1. The test is `!=`, so a start
    // already beyond `fin` would not stop there.
    for (int l = grille.Row(); l != fin; l += pas) {
        if (const auto c = ColonneTrouvée(grille, l, cherché)) {
            SélectionneCellule(grille, l, *c);
            return true;
        }
    }
    return false;
}

}  // namespace

bool ContientSansCasse(std::string_view texte, std::string_view cherché)
{
    // An empty `cherché` is found at position 0 and gives true, so RechercheFichier returns on an
    // empty text before it compares.
    return MinusculesLatines(texte).find(MinusculesLatines(cherché)) != std::string::npos;
}

std::size_t NombreCaractères(std::string_view texte)
{
    std::size_t n = 0;
    std::size_t i = 0;
    char32_t c = 0;
    while (i < texte.size()) {
        LitPointDeCode(texte, i, c);
        ++n;
    }
    return n;
}

bool RechercheGrille(Grille& grille, std::string_view texte, Touche touche)
{
    const bool unCaractère = NombreCaractères(texte) == 1;
    switch (touche) {
    case Touche::Bas:
        // With 10 rows the down arrow acts from row 2 to row 7; on row 8 it changes nothing.
        if (grille.Row() < 2 || grille.Row() >= grille.Rows() - 2) return false;
        grille.SetRow(grille.Row() + 1);
        if (texte.empty()) return false;
        if (unCaractère) grille.SetRow(1);
        return ParcourtGrille(grille, texte, false);
    case Touche::Haut:
        if (grille.Row() < 2) return false;
        grille.SetRow(grille.Row() - 1);
        if (texte.empty()) return false;
        if (unCaractère) grille.SetRow(grille.Rows() - 1);
        return ParcourtGrille(grille, texte, true);
    default:
        if (texte.empty()) return false;
        if (unCaractère) grille.SetRow(1);
        return ParcourtGrille(grille, texte, false);
    }
}

SélectionFichier RechercheFichier(const std::vector<std::string>& noms, int sélection, std::string_view texte,
                                  Touche touche)
{
    const int dernière = static_cast<int>(noms.size()) - 1;
    SélectionFichier r{sélection, std::nullopt};
    const bool unCaractère = NombreCaractères(texte) == 1;
    auto correspond = [&](int i) { return ContientSansCasse(noms[static_cast<std::size_t>(i)], texte); };
    auto choisit = [&](int i) {
        r.sélection = i;
        r.premièreVisible = i;
    };
    switch (touche) {
    case Touche::Bas:
        if (sélection < 1 || sélection >= dernière) return r;
        r.sélection = sélection + 1;
        if (texte.empty()) return r;
        if (unCaractère) r.sélection = 1;
        for (int i = r.sélection; i <= dernière; ++i) {
            if (correspond(i)) {
                choisit(i);
                break;
            }
        }
        return r;
    case Touche::Haut:
        if (sélection < 1 || sélection > dernière) return r;
        r.sélection = sélection - 1;
        if (texte.empty()) return r;
        // Kept only when nothing matches: the scan below starts at the last entry whatever this
        // value is.
        if (unCaractère) r.sélection = 1;
        for (int i = dernière; i >= 1; --i) {
            if (correspond(i)) {
                choisit(i);
                break;
            }
        }
        return r;
    default:
        if (texte.empty()) return r;
        // A selection of -1 starts at entry 0; with no names `dernière` is -1 and the loop does
        // not run.
        for (int i = std::max(sélection, 0); i <= dernière; ++i) {
            if (correspond(i)) {
                choisit(i);
                break;
            }
        }
        return r;
    }
}
