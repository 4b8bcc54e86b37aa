/*
 * Converts between the flat field list of a catalogue file and the editor's grid, in both
 * directions, and does the reading and saving around it. The row counts from Disposition fix the
 * field order for PlaceCatalogue and ChampsDepuisGrille alike, so a change to them alters how
 * existing files are cut into columns. Failures travel back as a Résultat, and saving collects its
 * fields before it touches the disk.
 */
#include "catalogues/CatalogueGrille.h"

#include "catalogues/FichiersEditeurs.h"
#include "socle/DossierSuite.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int LigneMarque = 0;
constexpr int LigneModèle = 1;
constexpr int LigneTypeRadiateur = 6;

std::string SansBlancsÀDroite(std::string texte)
{
    const std::size_t fin = texte.find_last_not_of(' ');
    texte.erase(fin == std::string::npos ? 0 : fin + 1);
    return texte;
}

}  // namespace

DispositionCatalogue Disposition(TypeCatalogue type)
{
    switch (type) {
    case TypeCatalogue::Radiateurs: return {24, 6};
    case TypeCatalogue::Robinets: return {50, 10};
    case TypeCatalogue::Réglages: return {50, 4};
    }
    return {};
}

Résultat LitCatalogueÉditeur(const fs::path& chemin, std::vector<std::string>& champs)
{
    champs.clear();
    std::error_code erreur;
    // A name found neither directly nor by searching its parent folder is a success with no
    // fields; an error is kept for a file that is there but does not read.
    if (!fs::exists(chemin, erreur) && !TrouveDansDossier(chemin.parent_path(), chemin.filename().string()))
        return Résultat::Succès();
    if (!LitFichierCatalogue(chemin, champs)) return ÉchecIllisible(chemin);
    return Résultat::Succès();
}

void PlaceCatalogue(TypeCatalogue type, const std::vector<std::string>& champs, Grille& g,
                    const std::function<void(int)>& colonneAjoutée)
{
    const DispositionCatalogue d = Disposition(type);
    // The caller's redraw state is put back at the end, so a grid that was already frozen stays
    // frozen.
    const bool dessin = g.Redraw();
    g.SetRedraw(false);
    if (g.Rows() < d.lignes) g.SetRows(d.lignes);
    if (g.Cols() < 2) g.SetCols(2);
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");

    const auto ajoute = [&](int colonne) {
        g.SetCols(colonne + 1);
        if (colonneAjoutée) colonneAjoutée(colonne);
    };
    const std::size_t enTête = static_cast<std::size_t>(d.lignesEnTête);
    const std::size_t parEntrée = static_cast<std::size_t>(d.champsParEntrée());
    for (std::size_t k = 0; k < champs.size(); ++k) {
        if (k < enTête) {
            g.SetTextMatrix(static_cast<int>(k), 1, champs[k]);
            continue;
        }
        // Radiators have 24 - 6 = 18 fields per entry: field 6 has rank 0 and goes to column 1,
        // row 6; field 24 has rank 18 and goes to column 2, row 6.
        const std::size_t rang = k - enTête;
        const int colonne = static_cast<int>(rang / parEntrée) + 1;
        const int ligne = d.lignesEnTête + static_cast<int>(rang % parEntrée);
        while (colonne >= g.Cols()) ajoute(g.Cols());
        g.SetTextMatrix(ligne, colonne, champs[k]);
        // A radiator model that fills the last column brings a new empty one.
        if (type == TypeCatalogue::Radiateurs && ligne == d.lignes - 1 && colonne == g.Cols() - 1) ajoute(g.Cols());
    }
    g.SetRedraw(dessin);
}

Résultat ChampsDepuisGrille(TypeCatalogue type, const Grille& g, std::vector<std::string>& champs)
{
    const DispositionCatalogue d = Disposition(type);
    // The fields gather here first, so that champs keeps its former content when a cell is
    // refused.
    std::vector<std::string> lus;
    const auto prend = [&](int ligne, int colonne) {
        if (Résultat v = VérifieTexteÉcrit(g, ligne, colonne); !v) return v;
        lus.push_back(g.TextMatrix(ligne, colonne));
        return Résultat::Succès();
    };
    for (int r = 0; r < d.lignesEnTête; ++r)
        if (Résultat v = prend(r, 1); !v) return v;
    for (int c = 1; c < g.Cols(); ++c) {
        // Radiator columns without a type are dropped, which closes the gaps at the next load. The
        // other kinds write their empty columns too: 10 columns of fittings give 4 + 9 * 46 = 418
        // fields.
        if (type == TypeCatalogue::Radiateurs && g.TexteVue(LigneTypeRadiateur, c).empty()) continue;
        for (int r = d.lignesEnTête; r < d.lignes; ++r)
            if (Résultat v = prend(r, c); !v) return v;
    }
    champs = std::move(lus);
    return Résultat::Succès();
}

Résultat EnregistreCatalogue(const fs::path& dossierSuite, TypeCatalogue type, Grille& g, fs::path* écrit)
{
    // Trimmed in the cells themselves, so that the brand and model saved as fields match those in
    // the file name.
    g.SetTextMatrix(LigneMarque, 1, SansBlancsÀDroite(g.TextMatrix(LigneMarque, 1)));
    g.SetTextMatrix(LigneModèle, 1, SansBlancsÀDroite(g.TextMatrix(LigneModèle, 1)));
    const std::string marque = g.TextMatrix(LigneMarque, 1), modèle = g.TextMatrix(LigneModèle, 1);
    const std::string nom = marque + "-" + modèle + "." + std::string(ExtensionCatalogue(type));
    fs::path chemin;
    if (!NomFichierAdmis(marque) || !NomFichierAdmis(modèle) ||
        !CheminFichierCatalogue(dossierSuite, type, marque, modèle, chemin))
        return ÉchecNomIncorrect(nom);
    std::vector<std::string> champs;
    if (Résultat r = ChampsDepuisGrille(type, g, champs); !r) return r;
    if (!CréeDossierParent(chemin) || !EnregistreFichierCatalogue(chemin, champs)) return ÉchecEnregistrement(chemin);
    if (écrit != nullptr) *écrit = chemin;
    return Résultat::Succès();
}
