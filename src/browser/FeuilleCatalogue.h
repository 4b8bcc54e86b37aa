#pragma once
// What the catalogue browser reaches of the radiator sheet, and where it keeps the catalogue it
// reads. The sheet belongs to a folder built with the radiator sizing; the browser names it only
// through this interface, so that Tessivar's panel, which has no sheet, uses the same model.
#include "socle/Grille.h"
#include "socle/Resultat.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The catalogue read last, field k at k: the radiator sheet's hidden grid `FlexGridRadiateurs`
// in Hydravex, a plain list in Tessivar. Each read empties it first, so it holds only the file
// read last.
class TamponCatalogue {
public:
    virtual ~TamponCatalogue() = default;
    // Reads the catalogue file (found without regard to case, never created).
    virtual Résultat Lit(const std::filesystem::path& chemin) = 0;
    // Empties it.
    virtual void Vide() = 0;
    virtual std::size_t NombreChamps() const = 0;
    // Field k, empty past the last one.
    virtual std::string Champ(std::size_t k) const = 0;
};

// The sheet's grid as the buffer: one field a row, one row more than fields.
class TamponGrille : public TamponCatalogue {
public:
    explicit TamponGrille(Grille& FlexGridRadiateurs) : grille_(FlexGridRadiateurs) {}
    Résultat Lit(const std::filesystem::path& chemin) override;
    void Vide() override;
    std::size_t NombreChamps() const override;
    std::string Champ(std::size_t k) const override;

private:
    Grille& grille_;
};

// A flat list of fields as the buffer (Tessivar's `FlexGridRadiateurs`).
class TamponListe : public TamponCatalogue {
public:
    explicit TamponListe(std::vector<std::string>& champs) : champs_(champs) {}
    Résultat Lit(const std::filesystem::path& chemin) override;
    void Vide() override { champs_.clear(); }
    std::size_t NombreChamps() const override { return champs_.size(); }
    std::string Champ(std::size_t k) const override { return k < champs_.size() ? champs_[k] : std::string(); }

private:
    std::vector<std::string>& champs_;
};

// The place of the radiator sheet's window on the screen, in twips.
struct PlaceFeuille {
    double Left = 0;
    double Top = 0;
    double Width = 0;
};

// The radiator sheet as the browser sees it.
class FeuilleCatalogue {
public:
    virtual ~FeuilleCatalogue() = default;
    // The sheet's grid `FlexGrid(0)`: its current cell names the radiator being picked for.
    virtual Grille& Feuille() = 0;
    // The "Radiateur " row of the radiator at (row, column) by the sheet's block rule; nothing
    // for a cell outside every radiator (a separator or title row, the spare rows after the last
    // table, a column of titles or units).
    virtual std::optional<int> LigneRadiateur(int ligne, int colonne) const = 0;
    // The buffer `FlexGridRadiateurs`.
    virtual TamponCatalogue& Tampon() = 0;
    // The help box `TextAide` under the sheet.
    virtual void ÉcritAide(std::string_view texte) = 0;
    // `AideEnBasDePage(0)`: the help line for the sheet's current cell.
    virtual void AideEnBasDePage() = 0;
    // Hides the summary's progress caption and strip (`Label1`, `Picture1`).
    virtual void CacheProgression() = 0;
    // The sheet's edit box `Text1(0)`.
    virtual void ÉcritBoîteÉdition(const std::string& texte) = 0;
    // `CalculRadiateurs`: sizes the radiator of the sheet's current column.
    virtual void CalculRadiateurs() = 0;
    // `CalculRadiateursFait` back to 0.
    virtual void AnnuleCalculRadiateurs() = 0;
    virtual PlaceFeuille Place() const = 0;
};
