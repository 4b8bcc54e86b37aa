#pragma once
// The tariff sub-grid `Frm_Tarif` without its widgets: one list of a radiator model (price per
// element, price of the fixed part, availability) edited as one line per element count, opened
// from the catalogue editor's rows 15, 16 and 20. What is typed goes through the calculator on
// Enter; the closing writes the rebuilt list back (see GrilleTarif.h).
#include "catalogues/EditionGrille.h"
#include "catalogues/GrilleTarif.h"
#include "socle/Ports.h"

#include <string>
#include <string_view>

inline constexpr std::string_view TitreTarif = " Tarif";
inline constexpr std::string_view InfoBulleTarif =
    "Double clique dans la colonne du nombre d'éléments pour ajouter ou supprimer sur la ligne cliquée.";

class ÉditeurTarif {
public:
    ÉditeurTarif(Grille& grille, FenetreGrille& fenêtre, Dialogues& dialogues, SourceTarif source);

    ÉditionGrille Édition;

    // Builds the grid from the source (nothing when the model has no maximum or step) and places
    // the box on line 1, column 1.
    void Form_Load();
    bool Construite() const { return construite_; }
    const SourceTarif& Source() const { return source_; }
    // The help line under the grid (CR LF between lines).
    std::string Aide() const { return AideTarif(source_.ligne, construite_); }

    // The closing, whatever its cause: a box text not yet in its cell goes in first as Enter puts
    // it (through the calculator); then the list to write back into the catalogue cell.
    std::string Form_QueryUnload();

private:
    Grille& grille_;
    Dialogues& dialogues_;
    SourceTarif source_;
    bool construite_ = false;
};
