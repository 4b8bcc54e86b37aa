#pragma once
// The cell data panel of the main window (`Frame1`), without its widgets: what each control shows
// of the record of the cell under the cursor, which controls a piece uses, and what each edit of
// the engineer writes back into that record.
//
// The panel is held here as plain values (`ÉtatPanneau`: texts, list items and selections, ticks,
// enabled states and colours); the window copies them onto its controls after every call and
// hands every user action back to the matching handler. Filling the panel from a record
// (`EcritCellule`, `EcrisLesEnregistrements`, `DessinPicture2`, `Colorise`) never writes a record:
// only the handlers of the user's own actions do, and each says what it changed and what the
// window must do next (`SuiteÉdition`).
//
// Control numbering: `Text1(i)` shows and edits field i of the record (0 to 31); `Combo1(0)` to
// `Combo1(2)` the pipe series, location and inner aspect (fields 33 to 35), `Combo1(2 + k)` the size
// of tube k (fields 36 to 39); `Check1(k − 1)` whether that size is imposed (fields 40 to 43);
// `Combo2(0)` the radiator valve (field 76), `Combo2(1)` the outlet fitting (field 77).
#include "shared/CelluleDessin.h"
#include "shared/Dessin.h"
#include "shared/VariablesCommunes.h"
#include "socle/CaracteresRefuses.h"
#include "socle/Couleur.h"
#include "socle/Resultat.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int NombreText1 = 32;
constexpr int NombreCombo1 = 7;
constexpr int NombreCombo2 = 2;
constexpr int NombreCheck1 = 4;

// The lists of `Combo1` by their role.
constexpr int ComboSérie = 0;        // pipe series (files of the folder "Tubes")
constexpr int ComboEmplacement = 1;  // location of the pipe
constexpr int ComboAspect = 2;       // inner aspect of the pipe
constexpr int ComboTaille(int k) { return 2 + k; }  // size of tube k, 3 to 6

// The first field that `Combo1(0)` writes; `Combo1(i)` writes field 33 + i.
constexpr int ChampCombo1(int i) { return CatégorieTube + i; }
// `Combo2(i)` writes field 76 + i.
constexpr int ChampCombo2(int i) { return RobinetChoisi + i; }

// The fixed items of the location and inner-aspect lists.
inline constexpr std::array<std::string_view, 4> ÉlémentsEmplacement = {"Intérieure", "Extérieure", "Caniveau",
                                                                         "Incorporée, sous fourreau"};
inline constexpr std::array<std::string_view, 3> ÉlémentsAspect = {"Faible", "Moyenne", "Forte"};

// The material that may not be chosen: the series list falls back to its second item.
inline constexpr std::string_view MatièreRefusée = "Acier galvanisé";

// The refusal of a text that the record cannot hold: "§" separates its fields, "£" the parts of the
// chosen radiator, and a double quote would end a text of the project file. The same refusal
// keeps out what the file would not give back as typed: "$$$", which it reads as a double quote,
// and any character that Windows-1252, the file's code page, lacks (or text that is not UTF-8).
// Its message and title (`MessageCaractèresRefusés`, `TitreCaractèresRefusés`) are the suite's.

// Whether a typed text holds a character that the panel refuses.
bool ContientCaractèreRefusé(std::string_view texte);

// --- Which controls a piece uses ---

struct ChampsActifs {
    std::array<bool, NombreText1> Text1{};
    std::array<bool, NombreCombo1> Combo1{};
    std::array<bool, NombreCombo2> Combo2{};
    // The size lists of the tubes the piece lacks that go back to their first entry (tees and
    // radiators); a straight pipe or an elbow leaves them as they are. Index k − 1 for tube k.
    std::array<bool, 4> TailleRemiseÀZéro{};
};

// The controls the piece uses: room name and temperature for every pipe piece and radiator, the
// heat loss and the valve and fitting lists for radiators, insulation and pipe type, and length,
// extra singular losses and size of each of its tubes. The origin, an empty cell and a piece
// outside the table use none. The results (`Text1(14)` to `Text1(31)`) and the radiator flow
// `Text1(3)` are never in use. `Check1(k − 1)` follows the size list of tube k.
ChampsActifs ChampsActifsPièce(Pièce pièce);

// --- The panel as plain values ---

struct ÉtatTexte {
    std::string texte;
    bool actif = false;
    Couleur couleur = CouleurSystèmeInfoFond;
};

struct ÉtatListe {
    std::vector<std::string> éléments;
    int sélection = -1;  // the selected item, -1 for none
    bool actif = false;
    Couleur couleur = CouleurSystèmeInfoFond;

    // The selected item's text, "" when none is selected.
    std::string TexteSélectionné() const;
    // Selects item `index` when the list has it; any other value leaves the selection alone.
    // Returns true when the list took it.
    bool Sélectionne(int index);
};

struct ÉtatCase {
    bool cochée = false;
    bool actif = false;
    Couleur couleur = CouleurSystèmeInfoFond;
};

struct ÉtatPanneau {
    std::array<ÉtatTexte, NombreText1> Text1;
    std::array<ÉtatListe, NombreCombo1> Combo1;
    std::array<ÉtatListe, NombreCombo2> Combo2;
    std::array<ÉtatCase, NombreCheck1> Check1;
    // The radiator balancing row, `Label1(31)` and `Text1(31)`.
    bool ÉquilibrageVisible = false;
    bool Command3Actif = false;  // the valve overview
    bool Command4Actif = false;  // the pipe overview
    // What `Picture2` shows: the piece of the cell (none for an empty cell, the origin or a piece
    // the preview does not draw), on its background colour.
    Pièce Aperçu = Pièce::Aucune;
    Couleur FondAperçu = CouleurSystèmeInfoFond;
    // The tooltips of `Combo2(0)` and `Combo2(1)`: the chosen catalogue once the user chose one.
    std::array<std::string, NombreCombo2> InfoBulleCombo2 = {"Marque et modèle de robinet",
                                                             "Marque et modèle de raccord de sortie"};
};

// --- What an edit asks of the window ---

struct SuiteÉdition {
    bool enregistrementModifié = false;   // a record changed: the drawing is modified (autosave)
    bool masqueFeuilleRadiateurs = false; // hide the radiator sheet
    bool effacementDébit = false;         // clear the computed flows of the drawing (calculation)
    bool affichageVertical = false;       // redraw the visible drawing
    bool écritCellule = false;            // show the record again in the panel (done by the handler)
    std::optional<std::string> message;   // the refusal to show (exclamation icon, OK)
};

// The designations of a pipe series, in file order: of each size the calculation reads in the file
// `nomSérie` + ".txt" of the folder "Tubes" of the suite folder (found without regard to case; see
// LitSérieTubes: at most 100, blank lines at the end left out), the text before its first TAB.
// Fails with the reading's message when the file is missing, unreadable or without its four header
// values, or when the name is not a single file name.
Résultat DésignationsSérie(const std::filesystem::path& dossierSuite, const std::string& nomSérie,
                           std::vector<std::string>& désignations);

// The clearing of results that typing in the panel runs over the whole drawing: each cell with a
// piece and a record is cleared as EffaceRésultatsCellule does, the radiator flow (3) kept, and
// even while the panel is being filled. Returns the cells whose record changed.
CellulesModifiées EffacementRésultatsSaisie(VariablesCommunes& vc);

class PanneauCellule {
public:
    PanneauCellule(VariablesCommunes& vc, std::filesystem::path dossierSuite);

    ÉtatPanneau état;

    // The overviews and the catalogue browser: while one of them fills or edits its grid the
    // list and text handlers leave the record alone.
    bool RécapTuyauxOuvert = false;
    bool RécapRobinetsOuvert = false;
    bool ChargementCatalogue = false;

    // The cell the panel shows, the one its edits go to; none before the first filling.
    std::optional<CelluleDessin> Cellule() const { return cellule_; }
    const std::filesystem::path& DossierSuite() const { return dossierSuite_; }

    // --- The lists, as the start-up fills them (no record is written) ---
    void DéfinitSéries(std::vector<std::string> noms);
    void DéfinitRobinets(std::vector<std::string> noms);
    void DéfinitRaccords(std::vector<std::string> noms);
    // The four size lists: `élément0` (the placeholder, "?" at start-up) then the designations.
    void DéfinitTailles(const std::vector<std::string>& désignations, const std::string& élément0);
    // The four size lists from the series selected in `Combo1(0)`. When the series cannot be read
    // the lists keep their placeholder alone and the failure comes back.
    Résultat ChargeTailles(const std::string& élément0);

    // --- Filling the panel from the record of a cell ---
    // The quick refresh: the texts, the lists and the ticks of the cell.
    void EcritCellule(CelluleDessin cellule);
    // The full refresh: as above with the rules of a newly selected cell (singular losses hidden
    // while the tube has no length, heat of supply and return added, total), the balancing row,
    // the valve and fitting lists, the overview buttons and the preview.
    void EcrisLesEnregistrements(CelluleDessin cellule);
    // The preview of the piece of the panel's cell, and the enabled state and colour of every
    // field for that piece.
    void DessinPicture2();
    // A new inactive colour: applied to the panel and the preview, and the cursor colour follows.
    void Colorise();

    // --- The user's edits, in the cell the panel shows ---
    // `Check1(i)` ticked or unticked by the user: the new state decides. Ticked, the size shown in
    // the tube's list becomes the imposed one: its line and its designation.
    SuiteÉdition Check1_Click(int i, bool cochée);
    // Item `index` chosen in `Combo1(i)`.
    SuiteÉdition Combo1_Click(int i, int index);
    // Item `index` chosen in `Combo2(i)`.
    SuiteÉdition Combo2_Click(int i, int index);
    // The user changed the text of `Text1(i)` (typed, pasted, deleted). A refused character
    // empties the field and asks for the refusal; otherwise, but for the room name, the results
    // of the drawing are cleared.
    SuiteÉdition Text1_Change(int i, std::string texte);
    // The user leaves `Text1(i)` after changing it: its text goes into field i of the panel's
    // cell, the panel is shown again from the record.
    SuiteÉdition Text1_LostFocus(int i);
    // Whether a click in `Text1(i)` opens the singular-loss editor (fields 10 to 13).
    bool Text1_Click(int i) const;

private:
    void PasseListes(CelluleDessin c, const std::string& élément0Tailles);
    void CasesDepuisEnregistrement(CelluleDessin c);
    std::string Champ(CelluleDessin c, int champ) const;
    bool ÉcritChamp(CelluleDessin c, int champ, std::string_view valeur);
    bool AUnEnregistrement(CelluleDessin c) const;

    VariablesCommunes& vc_;
    std::filesystem::path dossierSuite_;
    std::optional<CelluleDessin> cellule_;
};
