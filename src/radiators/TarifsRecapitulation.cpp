/*
 * Prices the rows of the summary from catalogue files. The brand and the series or model of a row
 * lead to a file, its fields become a typed view, and the model or diameter found there gives the
 * prices written back into the row as text. A radiator row also feeds the running totals and
 * returns false when its model is missing, whereas a valve or fitting row then just shows 0. Each
 * pricing leaves the grid's current cell on column 8 of its row.
 */
#include "radiators/TarifsRecapitulation.h"

#include "radiators/FeuilleRadiateurs.h"
#include "shared/FichierCatalogue.h"
#include "shared/ListeTarif.h"
#include "shared/VuesCatalogue.h"
#include "socle/Nombres.h"

#include <cmath>

namespace {

// The value of one price list for `nombre` elements: a list of one pair gives its value times
// `multipleUnePaire`, a list of several the value of the pair of that count; the message when the
// count has no pair.
double PartDuTarif(ContexteRadiateurs& r, std::string_view liste, double nombre, double multipleUnePaire)
{
    const std::vector<PaireListe> paires = PairesListe(liste);
    if (paires.empty()) return 0;
    // The count of a lone pair plays no part: with 10 elements and a single value of 15, the
    // element list gives 15 × 10 = 150, while the fixed part, called with a multiple of 1, gives
    // its value unchanged.
    if (paires.size() == 1) return LitNombre(paires.front().valeur) * multipleUnePaire;
    // Only a whole count is looked up, and the 1e9 bound keeps the conversion to int in range;
    // 12.5 goes straight to the message.
    const PaireListe* paire =
        nombre == std::floor(nombre) && std::abs(nombre) < 1e9 ? PaireDuNombre(paires, static_cast<int>(nombre)) : nullptr;
    if (paire == nullptr) {
        r.fenêtres().FeuillePremierPlan(false);
        r.dialogues().MsgBox(std::string(MessageAbsentDuTarif), BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane.");
        return 0;
    }
    return LitNombre(paire->valeur);
}

// Selects the radiator of that brand and series on the sheet, for the engineer to see which one.
void SélectionneSurLaFeuille(ContexteRadiateurs& r, const std::string& marque, const std::string& série)
{
    Grille& f = r.Feuille();
    for (int L = 1; L < f.Rows(); ++L) {
        if (f.TexteVue(L, 1) != TitreLigne(DécalageRadiateur)) continue;
        for (int j = PremièreColonneRadiateur; j < f.Cols(); ++j) {
            if (f.TexteVue(L, j) != marque) continue;
            const std::string_view type = f.TexteVue(L + 1, j);
            // TarifRadiateur passes the series without its leading spaces, so the cell loses them
            // too. The min covers a blank cell, since substr throws on a start beyond the end.
            if (type.substr(std::min(type.find_first_not_of(' '), type.size())) != série) continue;
            f.SetRow(L);
            f.SetCol(j);
            // Keeps six rows in view above the one found: row 20 puts row 14 on top.
            if (L > 5) f.SetTopRow(L - 6);
            f.SetRedraw(true);
            return;
        }
    }
}

void TarifOrgane(ContexteRadiateurs& r, int ligne, TypeCatalogue type)
{
    Grille& g = r.Récapitulation();
    const std::vector<std::string> champs =
        ChampsDuCatalogue(r, type, g.TexteVue(ligne, 1), g.TexteVue(ligne, 2));
    const std::string diamètre = g.TextMatrix(ligne, 3);
    std::string date, prix;
    if (type == TypeCatalogue::Robinets) {
        const FichierCatalogueRobinets vue = VueCatalogueRobinets(champs);
        date = vue.DateTarif;
        if (const ColonneRobinet* colonne = vue.Colonne(diamètre)) prix = colonne->Prix;
    } else {
        const FichierCatalogueRéglages vue = VueCatalogueRéglages(champs);
        date = vue.DateTarif;
        if (const ColonneRéglage* colonne = vue.Colonne(diamètre)) prix = colonne->Prix;
    }
    const double unitaire = LitNombre(prix);
    g.SetTextMatrix(ligne, 6, Format(unitaire, "##,##0.00"));
    // The total starts from the unrounded unit price: 3 at 12.344 show 12.34 and 37.03, not 37.02.
    // Organes then adds up these rounded texts of column 7.
    g.SetTextMatrix(ligne, 7, Format(LitNombre(g.TexteVue(ligne, 5)) * unitaire, "##,##0.00"));
    g.SetTextMatrix(ligne, 8, "Tarif : " + date);
    g.SetRow(ligne);
    g.SetCol(8);
}

}  // namespace

bool TarifRadiateur(ContexteRadiateurs& r, int ligne, TotauxRécapitulation& totaux)
{
    Grille& g = r.Récapitulation();
    const std::string marque = g.TextMatrix(ligne, 1);
    std::string série = g.TextMatrix(ligne, 2);
    série.erase(0, std::min(série.find_first_not_of(' '), série.size()));
    const std::string désignation = g.TextMatrix(ligne, 3);
    const std::size_t tiret = désignation.find(" - ");
    // A row the sizing did not complete has no count: its model is the whole text.
    const double nombre = tiret == std::string::npos ? 0 : LitNombre(désignation.substr(0, tiret));
    // The first separator splits the text, so "12 - 600 - A" gives 12 elements and the model "600
    // - A".
    const std::string typeModèle = tiret == std::string::npos ? désignation : désignation.substr(tiret + 3);
    const double quantité = LitNombre(g.TexteVue(ligne, 5));

    const FichierCatalogueRadiateurs vue = VueCatalogueRadiateurs(ChampsDuCatalogue(r, TypeCatalogue::Radiateurs, marque, série));
    const ModèleRadiateur* modèle = vue.ModèleDuType(typeModèle);
    double unitaire = 0, poids = 0;
    if (modèle != nullptr) {
        const PrixRadiateur prix = PrixDuRadiateur(r, *modèle, nombre);
        unitaire = prix.éléments + prix.fixe;
        poids = LitNombre(modèle->Poids) * nombre;
    }
    // The row is filled in before a missing model is reported, then with a price and weight of 0.
    g.SetTextMatrix(ligne, 6, Format(unitaire, "###,##0.00"));
    g.SetTextMatrix(ligne, 7, Format(quantité * unitaire, "###,##0.00"));
    g.SetTextMatrix(ligne, 8, " Tarif : " + vue.DateTarif);
    g.SetRow(ligne);
    g.SetCol(8);
    g.SetCellAlignment(AlignementGénéral);
    g.SetTextMatrix(ligne, 0, Format(poids, "#####0.00"));

    if (modèle == nullptr) {
        r.fenêtres().FeuillePremierPlan(false);
        r.dialogues().MsgBox("Le radiateur " + marque + "-" + g.TextMatrix(ligne, 2) +
                                 " n'est pas en fichier.\r\nLa récapitulation est abandonnée.",
                             BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane");
        SélectionneSurLaFeuille(r, marque, série);
        return false;
    }
    // Reached only with a model found, so an abandoned row adds nothing. Two radiators of 10
    // elements at 0.8 l add 2 × 0.8 × 10 = 16 l.
    totaux.capacité += quantité * LitNombre(modèle->Capacité) * nombre;
    const double exposant = LitNombre(modèle->Exposant);
    totaux.exposantMini = std::min(totaux.exposantMini, exposant);
    totaux.exposantMaxi = std::max(totaux.exposantMaxi, exposant);
    return true;
}

std::vector<std::string> ChampsDuCatalogue(ContexteRadiateurs& r, TypeCatalogue type, std::string_view marque,
                                           std::string_view modèle)
{
    std::vector<std::string> champs;
    std::filesystem::path chemin;
    // A refused name skips the reading, and the clear drops whatever a failed reading may have
    // left in the list.
    if (!CheminFichierCatalogue(r.calcul.sources.DossierSuite, type, marque, modèle, chemin) ||
        !LitFichierCatalogue(chemin, champs))
        champs.clear();
    return champs;
}

PrixRadiateur PrixDuRadiateur(ContexteRadiateurs& r, const ModèleRadiateur& modèle, double nombre)
{
    return {PartDuTarif(r, modèle.PrixÉléments, nombre, nombre), PartDuTarif(r, modèle.PrixPartieFixe, nombre, 1)};
}

void TarifRobinet(ContexteRadiateurs& r, int ligne) { TarifOrgane(r, ligne, TypeCatalogue::Robinets); }

void TarifRéglage(ContexteRadiateurs& r, int ligne) { TarifOrgane(r, ligne, TypeCatalogue::Réglages); }

void SuppressionLigneRécapitulation(Grille& g, int ligne)
{
    if (ligne < 0 || ligne >= g.Rows()) return;
    if (!g.RemoveItem(ligne)) {
        // A fixed row: move the texts up by hand.
        for (int l = ligne; l + 1 < g.Rows(); ++l)
            for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(l, c, g.TextMatrix(l + 1, c));
        g.SetRows(g.Rows() + 1);
        // The shift leaves the old last row in place with its text copied above. Once the grid has
        // grown by one, that row is Rows() - 2 and is emptied here.
        for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(g.Rows() - 2, c, "");
        return;
    }
    // One row replaces the removed one and one lengthens the grid: 6 rows become 5, then 7.
    g.AddItem("");
    g.AddItem("");
}
