#pragma once
// The radiator catalogue panel without its widgets: the brand list `Combo2`, the series list
// `Combo3` (one catalogue file each, labelled "Type : "), the model list `Combo1` (18 fields of
// the file each, labelled "Modèle : "), the scroll bars `VScroll1` and `VScroll2`, the boxes
// `Text1(0…18)`, the size boxes `Text2`, the photograph and the buttons' visibility, with the
// handlers of Hydravex's catalogue browser `Frm_RadiateurFichierAccès`. Tessivar's window
// carries the same panel: its differences are switches (no sheet, a live `VScroll1`, a
// calculation after each model choice), not a copy.
//
// Setting a list's position or a scroll bar's value from code runs that control's handler at
// once, nested inside the code that sets it, as on the window (`Choisit…`, `Règle…`); the guard
// `ChargementCatalogue` makes the handlers return at once while code fills the panel. The
// window copies this state onto its widgets with their signals blocked and hands every user
// action to the handler here.
#include "browser/FeuilleCatalogue.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int ChampsParModèleCatalogue = 18;

// The positions in the brand and series lists shown last: they outlive the window for the whole
// run of the program (`IndexMarqueCatalogue`, `IndexSérieCatalogue`).
struct MémoireCatalogue {
    int IndexMarqueCatalogue = 0;
    int IndexSérieCatalogue = 0;
};

// A scroll bar: Min may exceed Max (no model at all).
struct DéfilementCatalogue {
    int Min = 0;
    int Max = 32767;
    int Value = 0;
};

// The text of a price field (`ListeTarif`) in the price boxes: the price of its only pair, else
// "Voir tarif" (no pair, several pairs, a bare price without "-", a ";" after its only "-").
std::string TextePrix(std::string_view liste);

// The browser's place beside the sheet, in twips. By the sheet's button: on the sheet's left with
// a 70-twip gap when there is room, else on its right; 70 below its top. By a right click on the
// sheet: flush against it, at its top.
struct PositionNavigateur {
    double Left = 0;
    double Top = 0;
};
PositionNavigateur PlaceNavigateur(const PlaceFeuille& feuille, double largeurNavigateur, bool collé);

// What "Sélectionner" asks of the window.
enum class SuiteSélection {
    Fermer,     // the pick is written: unload the browser
    Sélection,  // a size is typed: release the top, show the model selection modally, then AprèsSélection
};

class CatalogueBrowserModel {
public:
    struct Options {
        // Hydravex's radiator sheet; none in Tessivar (no cells to open on, nothing to pick into).
        FeuilleCatalogue* feuille = nullptr;
        // Tessivar's `VScroll1` moves through the catalogue files; Hydravex's stays inert.
        bool VScroll1Actif = false;
        // Run at the end of a model choice (Tessivar: the calculation of the current choice).
        std::function<void()> AprèsChoixModèle;
        // Tessivar lists a file name without "-" as a brand of its own (the whole name, no
        // type); Hydravex's browser ignores it.
        bool MarqueSansTiret = false;
        // Tessivar's calculations find a model only in a whole block of fields: a catalogue cut
        // short in its last model does not list that model.
        bool ModèlesEntiers = false;
        // The folders of the photographs and of the technical sheets.
        std::string DossierCahiers = "Cahiers Techniques";
    };

    CatalogueBrowserModel(std::filesystem::path dossierSuite, TamponCatalogue& tampon, MémoireCatalogue& mémoire,
                          Options options);

    // ---- The controls ----
    std::vector<std::string> Combo1, Combo2, Combo3;
    int Combo1Index = -1, Combo2Index = -1, Combo3Index = -1;
    std::array<std::string, 19> Text1;
    std::array<std::string, 2> Text2;
    DéfilementCatalogue VScroll1, VScroll2;
    bool Frame3Visible = true;
    bool Picture1Visible = false;
    bool Command7Visible = true;
    bool Command8Visible = true;
    std::string Label1_17;
    // The photograph `Picture1` is asked to hold: the file to load (nothing: no picture), whether
    // a file that cannot be loaded keeps the former picture, and a count of the requests.
    std::optional<std::filesystem::path> PhotoDemandée;
    bool GardePhotoSiIllisible = false;
    int DemandesPhoto = 0;
    // The catalogue files (`File1`): the ".rad" names of "Calidrome", in listing order.
    std::vector<std::string> File1;
    int ChargementCatalogue = 0;

    const std::string& Marque() const;  // the brand selected ("" when none)
    const std::string& Série() const;   // the series selected ("" when none)

    // ---- Opening (Hydravex) ----
    // `Form_Load`: the opening state, on the radiator of the sheet's current cell (its row moved
    // to the block's "Radiateur " row), or on the brand and series shown last.
    void Form_Load();
    // The catalogue files and the brand list (order of first appearance, names matched without
    // regard to case; a name without "-" is no catalogue). Opening and Tessivar's start-up.
    void ListeMarques();

    // ---- Handlers ----
    void Combo2_Click();
    void Combo3_Click();
    void Combo1_Click();
    void VScroll2_Change();
    void VScroll1_Change();
    void Command7_Click();
    void Picture1_Click();
    // "Sélectionner": without a size typed, writes brand, series and model on the radiator's rows
    // of the sheet, sizes it and asks to unload; with one (any text, a blank included), asks for
    // the model selection.
    SuiteSélection CommandSélectionner_Click();
    // Once the model selection has closed, with `AppelDepuisSélection`: not 0, the sheet's row
    // back on the "Radiateur " row; 0, the help line rewritten (the window unloads the selection
    // and stays open). Touches only the sheet: the browser may be gone by then.
    static void AprèsSélection(FeuilleCatalogue& feuille, int appelDepuisSélection);
    // "Annuler": `CalculRadiateursFait` 0, the sheet's help line, then the window unloads.
    void Command6_Click();

    // ---- Code setting the controls (their handlers run inside) ----
    void ChoisitCombo2(int index);
    void ChoisitCombo3(int index);
    void ChoisitCombo1(int index);
    void RègleVScroll1(std::optional<int> min, std::optional<int> max, std::optional<int> valeur);
    void RègleVScroll2(std::optional<int> min, std::optional<int> max, std::optional<int> valeur);

    // The technical sheet of the series shown: the folder and the file name (nothing when the
    // names cannot make one).
    struct Document {
        std::filesystem::path dossier;
        std::string fichier;
    };
    std::optional<Document> CahierTechnique() const;
    // The photograph of a brand and series (found without regard to case), nothing when none.
    std::optional<std::filesystem::path> CheminPhoto(std::string_view marque, std::string_view série) const;

    // The series of a brand, sorted as the list sorts.
    std::vector<std::string> SériesDe(std::string_view marque) const;

private:
    void LitSérie();                      // the read of Combo3_Click, step 4
    void MontreModèle(int position);      // Text1(6…18) from the buffer for model `position` (from 0)
    void DemandePhoto(bool gardeSiIllisible);
    std::string CelluleFeuille(int ligne, int colonne) const;

    std::filesystem::path dossierSuite_;
    TamponCatalogue& tampon_;
    MémoireCatalogue& mémoire_;
    Options options_;
    std::optional<std::filesystem::path> fichierLu_;  // the file the buffer holds
};
