// The catalogue editor's file (LitCatalogueÉditeur, PlaceCatalogue, ChampsDepuisGrille): a
// catalogue opened into the editor's grid and saved again. The input is the kind (its first byte:
// radiators, valves or fittings) and the catalogue's plain bytes. Checked: the editor reads the
// scrambled file's fields; each field lands in its cell (the header down column 1, then one entry
// a column); saving the grid keeps every field at its place, an entry's missing fields written
// empty, and drops only a radiator column without type (no model); the saved file opens to the
// same grid, and saving it once more writes the same fields.
#include "Fuzz.h"

#include "catalogues/CatalogueGrille.h"
#include "shared/FichierCatalogue.h"
#include "socle/Grille.h"

namespace fs = std::filesystem;

namespace {

constexpr int LigneTypeRadiateur = 6;

Grille GrilleOuverte(TypeCatalogue type)
{
    Grille g;
    g.SetRows(Disposition(type).lignes);
    g.SetCols(ColonnesCatalogueOuvert);
    return g;
}

// The fields the editor must save from a grid that holds `champs`: the header, padded; then each
// column's entry, padded, a radiator column only when it has a type.
std::vector<std::string> ChampsAttendus(TypeCatalogue type, const std::vector<std::string>& champs, int colonnes)
{
    const DispositionCatalogue d = Disposition(type);
    const auto champ = [&](std::size_t k) { return k < champs.size() ? champs[k] : std::string(); };
    std::vector<std::string> attendus;
    for (int r = 0; r < d.lignesEnTête; ++r) attendus.push_back(champ(static_cast<std::size_t>(r)));
    for (int c = 1; c < colonnes; ++c) {
        const std::size_t début = static_cast<std::size_t>(d.lignesEnTête) +
                                  static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(d.champsParEntrée());
        if (type == TypeCatalogue::Radiateurs && champ(début + (LigneTypeRadiateur - d.lignesEnTête)).empty()) continue;
        for (std::size_t k = 0; k < static_cast<std::size_t>(d.champsParEntrée()); ++k) attendus.push_back(champ(début + k));
    }
    return attendus;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view entrée = OctetsEntrée(données, taille);
    if (entrée.empty()) return 0;
    const auto type = static_cast<TypeCatalogue>(static_cast<unsigned char>(entrée[0]) % 3);
    const std::string_view enClair = entrée.substr(1);
    const DispositionCatalogue d = Disposition(type);

    // The scrambled file, as the suite folder holds it.
    const fs::path dossier = DossierDuProcessus() / std::string(DossierCatalogue(type));
    fs::create_directories(dossier);
    const fs::path fichier = dossier / ("Ardental-Horizon." + std::string(ExtensionCatalogue(type)));
    std::string brouillé(enClair);
    BrouilleOctets(brouillé, CléCatalogue(fichier.filename().string()));
    ÉcritFichier(fichier, brouillé);

    std::vector<std::string> champs;
    PROPRIETE(LitCatalogueÉditeur(fichier, champs).réussi, "l'éditeur ne lit pas le catalogue");
    PROPRIETE(champs == ChampsCatalogue(enClair), "l'éditeur ne lit pas les champs du fichier");

    Grille grille = GrilleOuverte(type);
    PlaceCatalogue(type, champs, grille);
    PROPRIETE(grille.Rows() == d.lignes, "la grille a " + std::to_string(grille.Rows()) + " lignes");
    for (std::size_t k = 0; k < champs.size(); ++k) {
        const bool enTête = k < static_cast<std::size_t>(d.lignesEnTête);
        const std::size_t rang = k - static_cast<std::size_t>(enTête ? 0 : d.lignesEnTête);
        const int ligne = enTête ? static_cast<int>(k) : d.lignesEnTête + static_cast<int>(rang % static_cast<std::size_t>(d.champsParEntrée()));
        const int colonne = enTête ? 1 : 1 + static_cast<int>(rang / static_cast<std::size_t>(d.champsParEntrée()));
        PROPRIETE(colonne < grille.Cols() && grille.TextMatrix(ligne, colonne) == champs[k],
                  "le champ " + std::to_string(k) + " " + Aperçu(champs[k]) + " n'est pas dans sa cellule");
    }

    std::vector<std::string> enregistrés;
    const Résultat r = ChampsDepuisGrille(type, grille, enregistrés);
    PROPRIETE(r.réussi, "la grille d'un catalogue lu ne s'enregistre pas : " + r.message);
    PROPRIETE(enregistrés == ChampsAttendus(type, champs, grille.Cols()), "l'enregistrement perd ou déplace des champs");

    // The save, opened again, gives the same grid; saved once more, the same fields.
    PROPRIETE(EnregistreFichierCatalogue(fichier, enregistrés).réussi, "l'enregistrement échoue");
    std::vector<std::string> relus;
    PROPRIETE(LitCatalogueÉditeur(fichier, relus).réussi && relus == enregistrés, "le catalogue enregistré ne se relit pas");
    Grille rouverte = GrilleOuverte(type);
    PlaceCatalogue(type, relus, rouverte);
    std::vector<std::string> réenregistrés;
    PROPRIETE(ChampsDepuisGrille(type, rouverte, réenregistrés).réussi && réenregistrés == enregistrés,
              "un second enregistrement change le catalogue");
    return 0;
}
