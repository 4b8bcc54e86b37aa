#pragma once
// Copy and paste of cells. Copying only remembers which cell was copied; the paste reads that
// cell as it stands at the moment of pasting and puts the chosen parts of it — the piece, the
// room data, the pipe data, the insulation, the lengths of the four tubes — into the cursor cell.
// The choices are those of the dialog `Frm_Coller`, kept here as plain values between pastes.
#include "editor/FenetreEdition.h"
#include "shared/CelluleDessin.h"
#include "shared/ChampsCellule.h"
#include "shared/VariablesCommunes.h"

#include <array>
#include <optional>
#include <string_view>

// The check boxes of `Frm_Coller`, `Check1(0)` to `Check1(12)`.
constexpr int NombreCasesCollage = 13;
constexpr int CaseDessin = 0;        // the piece
constexpr int CaseDéperditions = 3;  // the heat loss: only into a radiator
// The box of the length of tube k (1 to 4): only into a piece that has that tube.
constexpr int CaseLongueurTube(int k) { return 8 + k; }  // 9 to 12

// What one box pastes: its caption and the record field it copies (none for the piece).
struct CaseCollage {
    std::string_view légende;
    int champ;  // -1 for the piece
};

inline constexpr std::array<CaseCollage, NombreCasesCollage> CasesCollage = {{
    {"Dessin", -1},
    {"Nom du local", NomLocal},
    {"Ta", TempératureLocal},
    {"Sondrivel", DéperditionsLocal},
    {"Tuyauterie", CatégorieTube},
    {"Position", EmplacementTube},
    {"Rugosité", AspectTube},
    {"Conductivité", ConductivitéIsolant},
    {"Epaisseur", EpaisseurIsolant},
    {"Tube 1", LongueurTube(1)},
    {"Tube 2", LongueurTube(2)},
    {"Tube 3", LongueurTube(3)},
    {"Tube 4", LongueurTube(4)},
}};

// The order in which the checked fields are written: the two insulation fields come before the
// inner aspect.
inline constexpr std::array<int, NombreCasesCollage - 1> OrdreCollageChamps = {1, 2, 3, 4, 5, 7, 8, 6, 9, 10, 11, 12};

// A frame of the dialog: clicking it toggles its group of boxes, driven by the group's first box.
struct GroupeCollage {
    std::string_view nom;      // the frame's control name
    std::string_view légende;  // its caption
    int première;              // its first box, which drives the toggle
    int dernière;
};

inline constexpr std::array<GroupeCollage, 5> GroupesCollage = {{
    {"Frame1", "Sélection des éléments à coller :", 0, 12},
    {"Frame3", "Local :", 1, 3},
    {"Frame4", "Canalisation : ", 4, 6},
    {"Frame5", "Isolation :", 7, 8},
    {"Frame2", "Longueur :", 9, 12},
}};

// The ticks of `Frm_Coller`: every box unchecked in a new dialog.
struct ChoixCollage {
    std::array<bool, NombreCasesCollage> Check1{};

    friend bool operator==(const ChoixCollage&, const ChoixCollage&) = default;
};

// A click on a frame: when the group's first box is unchecked every box of the group is checked,
// otherwise every box of the group is unchecked.
void BasculeGroupe(ChoixCollage& choix, const GroupeCollage& groupe);

// Pastes into `cible` the parts of the copied cell that `choix` ticks; `copiée` is the cell of
// the last copy, none before the first copy (the paste then does nothing, as it does into a target
// outside the drawing, DansLaZoneDessin).
// - The piece is pasted when "Dessin" is ticked and the copied piece fits its own neighbours
//   (code not "0000" and accepted by the connection rules); the target's own neighbours play no
//   part. The origin of the network is never replaced.
// - A target without a record first receives the blank record, whatever is ticked.
// - Each ticked field is then copied in the order of `OrdreCollageChamps` (the empty text when the
//   copied cell has no record); the heat loss only into a radiator, the length of tube k only
//   into a piece that has tube k — the target's piece once the piece is pasted.
// Returns the target when its piece or its record changed, nothing otherwise. The radiator
// count follows the pasted piece.
CellulesModifiées Coller(VariablesCommunes& vc, const std::optional<CelluleDessin>& copiée, CelluleDessin cible,
                         const ChoixCollage& choix);

// `MnuColler_Click` once `Frm_Coller` is closed: the paste into the cursor cell (Coller), then,
// whatever it changed, the panel shows the cell again (EcritCellule, DessinPicture2) and the
// visible drawing is redrawn. A piece pasted past the scroll range widens it, so that the save
// writes it; a paste that changed the cell marks the drawing modified after the redraw (which
// clears the mark), so that the next tick of the timer saves it.
CellulesModifiées CollerAuCurseur(FenêtreÉdition& f, const std::optional<CelluleDessin>& copiée,
                                  const ChoixCollage& choix);
