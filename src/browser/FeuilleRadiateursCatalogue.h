#pragma once
// Hydravex's radiator sheet as the catalogue browser sees it: the sheet's grids and help line in
// the calculation's state, the block rule of the sheet's layout, and, through hooks that the
// program's main() fills, what only the sheet window and the sizing can do (the sizing of the
// current column, the window's place on the screen).
#include "browser/FeuilleCatalogue.h"
#include "radiators/ContexteRadiateurs.h"

#include <functional>

class FeuilleRadiateursCatalogue : public FeuilleCatalogue {
public:
    struct Rappels {
        // `CalculRadiateurs`: sizes the radiator of the sheet's current column.
        std::function<void()> CalculRadiateurs;
        // The sheet window's place on the screen, in twips.
        std::function<PlaceFeuille()> Place;
        // The sheet window shows the state's help line and edit box again.
        std::function<void()> Actualise;
    };

    FeuilleRadiateursCatalogue(ContexteRadiateurs& r, Rappels rappels)
        : r_(r), rappels_(std::move(rappels)), tampon_(r.Catalogue())
    {
    }

    Grille& Feuille() override { return r_.Feuille(); }
    std::optional<int> LigneRadiateur(int ligne, int colonne) const override;
    TamponCatalogue& Tampon() override { return tampon_; }
    void ÉcritAide(std::string_view texte) override;
    void AideEnBasDePage() override;
    void CacheProgression() override;
    void ÉcritBoîteÉdition(const std::string& texte) override;
    void CalculRadiateurs() override;
    void AnnuleCalculRadiateurs() override;
    PlaceFeuille Place() const override;

private:
    ContexteRadiateurs& r_;
    Rappels rappels_;
    TamponGrille tampon_;
};
