/*
 * Lays out the radiator sheet's grid and keeps the text conventions of its cells.
 * FeuilleConstruction cuts the grid down to row 0, then has TableauConstruction add the tables
 * from the top down, each growing the grid and turning the previous table's first spare row into
 * its separator. The caller must have set the number of columns, since the loops only read Cols().
 * TexteRepère and CelluleDuRepère are the two directions of the link between a radiator column and
 * its drawing cell.
 */
#include "radiators/FeuilleRadiateurs.h"

#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <array>

namespace {

// The index is the row's offset in its table, so the order must follow the Décalage constants. The
// closing blank matters: the sheet's row test compares column 1 with these texts exactly. "Type "
// stands at 6, 12 and 15 and so cannot identify a row alone.
constexpr std::array<std::string_view, 19> Titres = {
    "Local ",       "Repère ", "Apports ", "Pertes ",   "Ta ",     "Radiateur ", "Type ",
    "Modèle ",      "To ",     "T ",       "Débit ",    "Robinet ", "Type ",     "Diamètre ",
    "Réglage ",     "Type ",   "Diamètre ", "Equilibrage ", "KV "};

constexpr std::string_view TitreFeuille = "Calcul des radiateurs à eau chaude";

}  // namespace

std::string_view TitreLigne(int décalage)
{
    if (décalage < 0 || décalage >= static_cast<int>(Titres.size())) return {};
    return Titres[static_cast<std::size_t>(décalage)];
}

bool CelluleVide(std::string_view texte) { return SansAucunBlanc(texte).empty(); }

std::string TexteRepère(int colonne, int ligne)
{
    std::string repère = "C";
    repère.append(std::to_string(colonne)).append("/L").append(std::to_string(ligne));
    return repère;
}

// "C12/L5" gives column 12, row 5; the first character is skipped without being checked.
std::optional<CelluleDessin> CelluleDuRepère(std::string_view repère)
{
    const std::size_t barre = repère.find('/');
    if (barre == std::string_view::npos || barre < 1) return std::nullopt;
    const std::size_t l = repère.find("/L");
    if (l == std::string_view::npos) return std::nullopt;
    const double colonne = LitNombre(repère.substr(1, barre - 1));
    const double ligne = LitNombre(repère.substr(l + 2));
    // A fractional number is refused rather than cut to a neighbouring cell.
    if (colonne != static_cast<int>(colonne) || ligne != static_cast<int>(ligne)) return std::nullopt;
    const CelluleDessin cellule{static_cast<int>(colonne), static_cast<int>(ligne)};
    if (!DansLaGrille(cellule.colonne, cellule.ligne)) return std::nullopt;
    return cellule;
}

std::string SansAucunBlanc(std::string_view texte)
{
    std::string résultat;
    résultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == ' ') continue;
        if (texte.substr(i, EspaceInsécable.size()) == EspaceInsécable) {
            // The loop's own ++i passes the last byte of the no-break blank.
            i += EspaceInsécable.size() - 1;
            continue;
        }
        résultat += texte[i];
    }
    return résultat;
}

void FeuilleConstruction(Grille& f, int radiateurs, Couleur inactive, Couleur active)
{
    f.SetBackColor(inactive);
    f.SetMergeCells(FusionLibre);
    f.SetMergeRow(0, true);
    f.SetRow(0);
    f.SetRowHeight(0, 0);
    f.SetFillStyle(RemplissageSimple);
    for (int c = 0; c < f.Cols(); ++c) {
        // Never seen: row 0 has no height and the first table's separator writes over it.
        f.SetTextMatrix(0, c, TitreFeuille);
        f.SetCol(c);
        f.SetCellAlignment(AlignementCentreCentre);
        f.SetCellFontSize(12);
        f.SetCellFontBold(true);
        f.SetColWidth(c, c == 0 ? 10 : c == 1 ? 900 : c == 2 ? 600 : 1866);
    }
    f.SetRows(1);
    // Six radiators make two tables, and the rows go from 1 to 22, then 42.
    for (int t = 0; t < TableauxFeuille(radiateurs); ++t) TableauConstruction(f, LigneBaseTableau(t), inactive, active);
}

void TableauConstruction(Grille& f, int L, Couleur inactive, Couleur active)
{
    // For L = 21, 22 rows are fewer than 41, so the grid grows to 42: the table ends at row 39,
    // and 40 and 41 are spare.
    if (f.Rows() < L + LignesParTableau) f.SetRows(L + LignesParTableau + 1);
    const bool redessin = f.Redraw();
    f.SetRedraw(false);
    for (int d = 0; d < static_cast<int>(Titres.size()); ++d) f.SetTextMatrix(L + d, 1, Titres[static_cast<std::size_t>(d)]);
    for (int ligne = L; ligne <= L + DécalageKV; ++ligne) {
        f.SetRow(ligne);
        for (int c = 1; c < f.Cols(); ++c) {
            f.SetCol(c);
            if (c < PremièreColonneRadiateur) f.SetCellBackColor(inactive);
            f.SetCellAlignment(c == 2 ? AlignementCentreCentre : AlignementDroiteCentre);
        }
    }
    f.SetTextMatrix(L + DécalageApports, 2, "(W/h)");
    f.SetTextMatrix(L + DécalagePertes, 2, "(W/h)");
    f.SetTextMatrix(L + DécalageTa, 2, "(°C)");
    f.SetTextMatrix(L + DécalageTo, 2, "(°C)");
    f.SetTextMatrix(L + DécalageT, 2, "(°C)");
    f.SetTextMatrix(L + DécalageDébit, 2, "(kg/h)");
    f.SetTextMatrix(L + DécalageEquilibrage, 2, "(DaPa)");

    f.SetRow(L - 1);
    f.SetMergeRow(L - 1, true);
    for (int c = 0; c < f.Cols(); ++c) {
        f.SetTextMatrix(L - 1, c, " ");
        f.SetCol(c);
        f.SetCellBackColor(active);
    }
    // With 42 rows this is row 23, the Apports row of the table at L = 21; it holds only while the
    // table just built is the last.
    f.SetRow(f.Rows() - 19);
    f.SetCol(PremièreColonneRadiateur);
    f.SetRedraw(redessin);
}

// The rows 18 + 20k and 19 + 20k (Equilibrage and KV of every table) in columns 3 to 7.
void EffaceLignesEquilibrage(Grille& f)
{
    for (int ligne = LigneBaseTableau(0) + DécalageEquilibrage; ligne < f.Rows(); ligne += LignesParTableau) {
        for (int c = PremièreColonneRadiateur; c <= DernièreColonneRadiateur; ++c) {
            f.SetTextMatrix(ligne, c, "");
            f.SetTextMatrix(ligne + 1, c, "");
        }
    }
}
