/*
 * Turns the tariff list stored in a catalogue cell into the rows of an editing grid, and those
 * rows back into a list. ListeSource first brings the cell's text into list form,
 * NombreLignesTarif sizes the grid from the model's limits, and ConstruitGrilleTarif fills it with
 * the stored pairs or, for the empty list, with proposed counts. Its result tells whether a grid
 * was built. ListeRetour and AideTarif take that same fact as `construite`, so that a grid left as
 * it was is not read back in place of the cell's text.
 */
#include "catalogues/GrilleTarif.h"

#include "catalogues/PeintureGrille.h"
#include "shared/ListeTarif.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <vector>

bool EstLigneTarif(int ligne)
{
    return ligne == LignePrixÉléments || ligne == LignePrixPartieFixe || ligne == LigneDisponibilité;
}

std::string ListeSource(std::string_view cellule)
{
    // A plain "125.5" becomes "1;125.5-", a single pair for the count 1; an empty cell becomes
    // "1;-", which is ListeVide.
    if (cellule.find(';') != std::string_view::npos) return std::string(cellule);
    return "1;" + std::string(cellule) + "-";
}

namespace {

constexpr std::string_view ListeVide = "1;-";

// The lines of a stored list, as the shared reader takes its pairs apart; none for the empty list.
std::vector<PaireListe> PairesStockées(std::string_view liste)
{
    if (liste == ListeVide) return {};
    return PairesListe(liste);
}

}  // namespace

int NombreLignesTarif(const SourceTarif& source)
{
    const double maxi = LitNombre(source.maxi), pas = LitNombre(source.pas);
    // This test also keeps the division below from dividing by zero.
    if (maxi == 0 || pas == 0) return 0;
    const double quotient = maxi / pas;
    int lignes = LignesTarifParDéfaut;
    // Maximum 40 and step 2 give 20 + 10 = 30 rows; 25 and 2 give 22.5, rounded to 22. The cap is
    // applied while the value is still a double, so a huge quotient cannot overflow the conversion
    // to int.
    if (quotient > 0) lignes = static_cast<int>(std::min<double>(ArrondiPair(quotient + 10), LignesTarifMaximum));
    // A list stored for a model since made smaller keeps every pair.
    const auto paires = static_cast<int>(PairesStockées(ListeSource(source.cellule)).size());
    // The extra row is the title row, since pairs start at row 1. This comes after the cap, so a
    // long stored list can take the grid past LignesTarifMaximum.
    return std::max(lignes, paires + 1);
}

bool ConstruitGrilleTarif(Grille& g, const SourceTarif& source)
{
    const int lignes = NombreLignesTarif(source);
    if (lignes == 0) return false;

    // The previous state is put back at the end, so a caller that had already suspended drawing
    // keeps it suspended.
    const bool dessin = g.Redraw();
    g.SetRedraw(false);
    g.Clear();
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetCols(2);
    g.SetRows(lignes);
    g.SetTopRow(0);
    g.SetLeftCol(0);
    g.SetColWidth(1, LargeurColonneValeursTarif);
    g.SetTextMatrix(0, 0, "Nb Elé.");
    g.SetTextMatrix(0, 1, source.ligne == LigneDisponibilité ? "Disponibilité" : "Prix HT");
    PeintCellules(g, {0, 0, 0, 1}, CouleurMarqueTarif);

    const std::string liste = ListeSource(source.cellule);
    const std::vector<PaireListe> paires = PairesStockées(liste);
    if (liste == ListeVide) {
        // The counts the model is made in, without values.
        const double mini = LitNombre(source.mini), maxi = LitNombre(source.maxi), pas = LitNombre(source.pas);
        PeintCellules(g, {1, 0, lignes - 1, 0}, CouleurMarqueTarif);
        AligneCellules(g, {1, 0, lignes - 1, 0}, AlignementCentreCentre);
        PeintCellules(g, {1, 1, lignes - 1, 1}, CouleurSystèmeFenêtre);
        AligneCellules(g, {1, 1, lignes - 1, 1}, AlignementDroiteCentre);
        g.SetTextMatrix(1, 0, "1");
        // The minimum is shown as its own text; the counts after it are computed from its numeric
        // reading.
        if (lignes > 2) g.SetTextMatrix(2, 0, source.mini);
        // Row 3 is one step above the minimum. With minimum 4, step 2 and maximum 10, rows 3 to 5
        // receive 6, 8 and 10, and the remaining rows stay blank.
        for (int k = 3; k < lignes; ++k) {
            const double nombre = mini + (k - 2) * pas;
            // A count is a whole number of elements, at least one (a negative step would count
            // down past zero).
            if (nombre <= maxi && nombre >= 1) g.SetTextMatrix(k, 0, Format(nombre, "######"));
        }
    } else {
        const int remplies = std::min(static_cast<int>(paires.size()), lignes - 1);
        if (remplies > 0) {
            PeintCellules(g, {1, 0, remplies, 0}, CouleurMarqueTarif);
            AligneCellules(g, {1, 0, remplies, 0}, AlignementCentreCentre);
        }
        for (int k = 1; k <= remplies; ++k) {
            g.SetTextMatrix(k, 0, paires[static_cast<std::size_t>(k) - 1].nombre);
            g.SetTextMatrix(k, 1, paires[static_cast<std::size_t>(k) - 1].valeur);
        }
    }
    g.SetRow(1);
    g.SetCol(1);
    g.SetRedraw(dessin);
    return true;
}

std::string ListeDepuisGrille(const Grille& g)
{
    std::string liste;
    for (int k = 1; k < g.Rows(); ++k) {
        const std::string_view valeur = g.TexteVue(k, 1);
        // Proposed counts left without a value are dropped. If no row has a value the result is
        // the empty text, which ListeSource later reads as ListeVide, so the counts are proposed
        // again.
        if (valeur.empty()) continue;
        liste += g.TexteVue(k, 0);
        liste += ';';
        liste += g.TexteVue(k, 1);
        liste += '-';
    }
    // The replacement runs over the whole list, counts as well as values: "1;12,5-" becomes
    // "1;12.5-".
    std::replace(liste.begin(), liste.end(), ',', '.');
    return liste;
}

std::string ListeRetour(const Grille& grille, bool construite, std::string_view cellule)
{
    return construite ? ListeDepuisGrille(grille) : std::string(cellule);
}

std::string AideTarif(int ligne, bool construite)
{
    if (!construite) return std::string(AideTarifSansLimites);
    std::vector<std::string_view> lignes;
    switch (ligne) {
    case LignePrixÉléments:
        lignes = {"Si le prix est à l'élément, entrer son prix dans la ligne 1 et fermer la feuille.",
                  "Sinon entrer les prix dans les lignes nb correspondants à la fabrication et fermer la feuille."};
        break;
    case LignePrixPartieFixe: lignes = {"Entrer le prix de la partie fixe éventuelle et fermer la feuille."}; break;
    case LigneDisponibilité:
        lignes = {"0 = Stock non renseigné", "1 = En stock, raccordement droite", "2 = En stock, raccordement gauche",
                  "3 = En stock, raccords droite et gauche"};
        break;
    default: break;
    }
    std::string aide;
    for (const std::string_view l : lignes) {
        aide += l;
        aide += "\r\n";
    }
    // Added for any row of a built grid, even one that has no lines of its own above.
    aide += " Double clique dans la colonne 1 pour modifier.";
    return aide;
}
