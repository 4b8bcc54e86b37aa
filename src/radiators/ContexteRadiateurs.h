#pragma once
// What the radiator sheet's Qt-free code works with: the calculation's context (the shared state,
// the windows through FenêtresCalcul, the dialogs, the event loop, the sheet's grids in
// ÉtatCalcul, the panel's valve and fitting lists) and the sheet window's own state that is no
// grid: the edit box laid over a cell, the cell under it, the grid in use and the help line.
#include "calculation/ContexteCalcul.h"

#include "shared/LectureFichierCatalogue.h"
#include "socle/Couleur.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

// The edit box Text1(0) of the sheet window: its text, whether it shows, the cell it lies over
// and the part of its text selected (what typing replaces).
struct BoîteÉditionFeuille {
    std::string Texte;
    bool Visible = false;
    int Ligne = 0;
    int Colonne = 0;
    std::size_t DébutSélection = 0;
    std::size_t LongueurSélection = 0;
};

struct ÉtatFenêtreRadiateurs {
    int GrilleCourante = 0;  // 0 the sheet, 1 the summary
    // The cell under the edit box's position, the one given back its editable colour when the
    // box moves on.
    int ColonneEdition = 3;
    int LigneEdition = 6;
    BoîteÉditionFeuille Text1;
    std::string TextAide;  // the help line under the sheet
    // A sizing has just found the radiator impossible: the next refresh of the help line keeps
    // its reason, the one after it writes the cell's help again.
    bool CalculImpossibleÀRappeler = false;
    // The summary is being built: a second request is ignored and no sizing starts meanwhile.
    bool RécapitulationEnCours = false;
    // The catalogue a column recalculation last read into the catalogue buffer.
    MémoireLectureCatalogue CatalogueLu;
    // The sheet as the last column recalculation that emptied its balancing rows left it, by its
    // version then: while the sheet's version has not moved since, nothing wrote in those rows.
    const Grille* FeuilleÉquilibrageVidé = nullptr;
    std::uint64_t VersionÉquilibrageVidé = 0;

    // The cells the engineer may choose in (Radiateur, Type and Modèle of each radiator column of
    // a sheet built for choosing), set by the building where it paints them editable. Clicks are
    // aimed by this flag, never by a cell's colour, which the edit box moves from cell to cell.
    bool CelluleModifiable(int ligne, int colonne) const { return modifiables_.contains({ligne, colonne}); }
    void MarqueModifiable(int ligne, int colonne, bool modifiable)
    {
        if (modifiable) modifiables_.insert({ligne, colonne});
        else modifiables_.erase({ligne, colonne});
    }
    void OublieModifiables() { modifiables_.clear(); }

private:
    std::set<std::pair<int, int>> modifiables_;
};

// The back colour of the edit box, which also marks the sheet's cell it lies over: a pale yellow.
inline constexpr Couleur CouleurBoîteÉdition = 0x00C0FFFFu;

struct ContexteRadiateurs {
    ContexteCalcul& calcul;
    ÉtatFenêtreRadiateurs& fenêtre;

    VariablesCommunes& v() { return calcul.v(); }
    Grille& Feuille() { return calcul.état.FeuilleRadiateurs; }
    Grille& Récapitulation() { return calcul.état.Récapitulation; }
    Grille& Catalogue() { return calcul.état.CatalogueRadiateurs; }
    FenêtresCalcul& fenêtres() { return calcul.fenêtres; }
    Dialogues& dialogues() { return calcul.dialogues; }
};
