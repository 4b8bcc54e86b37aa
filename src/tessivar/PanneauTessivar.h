#pragma once
// Tessivar's catalogue panel: the catalogue browser's panel model with Tessivar's switches (no
// radiator sheet, the live file scroll bar `VScroll1`, names without "-" listed as brands, the
// calculation of the current choice at the end of each model choice), its catalogue kept in the
// state's flat field list `FlexGridRadiateurs`, and the window's start-up, which joins the panel
// and the calculation area.
#include "browser/CatalogueBrowserModel.h"
#include "browser/FeuilleCatalogue.h"
#include "tessivar/EtatTessivar.h"

#include <filesystem>
#include <optional>
#include <string_view>

inline constexpr std::string_view MessageAucunCatalogue = "Aucun catalogue de radiateurs trouvé.";

class PanneauTessivar {
public:
    PanneauTessivar(std::filesystem::path dossierSuite, ÉtatTessivar& état);
    PanneauTessivar(const PanneauTessivar&) = delete;
    PanneauTessivar& operator=(const PanneauTessivar&) = delete;

    CatalogueBrowserModel& Modèle() { return modèle_; }
    const CatalogueBrowserModel& Modèle() const { return modèle_; }

    // `Form_Load`: the catalogue files, the brands, the second brand (the first when there is one
    // only), the potentiometer on the heat loss, then the first type of that brand read and its
    // first model counted. No catalogue at all: an empty panel, the message in `Text2`, no
    // calculation.
    void Form_Load();

    // Copies what the calculations read of the panel (brand and model selected, the boxes) into
    // the state. Each user action on the panel ends with it.
    void CopieVersÉtat();

    // The technical sheet of the type shown ("CahiersTechniques/brand-type.pdf"), found without
    // regard to case; nothing when it is missing or the names cannot make one.
    std::optional<std::filesystem::path> CahierTechnique() const;

private:
    void CalculChoixCourant();

    std::filesystem::path dossierSuite_;
    ÉtatTessivar& état_;
    TamponListe tampon_;
    MémoireCatalogue mémoire_;
    CatalogueBrowserModel modèle_;
    bool démarrage_ = false;
};
