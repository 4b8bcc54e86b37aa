#pragma once
// The shared state of Hydravex: the drawing's two grids, the flags the windows and the
// calculation exchange, the drawing scales and the cursor. Qt-free code takes this object (or the
// parts it needs) as an argument; only window code reaches the program's one instance, and each
// test builds its own.
#include "shared/DonneesCellule.h"
#include "shared/Dessin.h"
#include "shared/FichiersTables.h"
#include "shared/ReglagesCalcul.h"
#include "socle/Couleur.h"

#include <array>
#include <string>

struct VariablesCommunes {
    // --- The drawing ---
    GrilleDessin Dessin;                   // the piece of each cell
    GrilleDonnéesCellule DonnéesCellule;   // the record of each cell that has one

    // The number of radiator cells of the drawing, kept exact by every change of a piece.
    int NombreRadiateurs() const { return Dessin.NombreRadiateurs(); }

    // --- Shared flags ---
    bool ChargementEnCours = false;  // code is filling controls: their change handlers return at once
    bool ErreurCalcul = false;       // the calculation met an error
    bool CalculPossible = false;     // the drawing's inputs may be calculated
    bool SaisiesValides = false;     // the input check of the calculation passed
    bool RésultatsEffacés = false;   // the computed fields of the drawing have been cleared
    bool DépartAugmenté = false;     // the radiator sizing asks for a supply temperature 5 °C higher
    bool DessinModifié = false;      // the next timer tick repaints the drawing and autosaves

    // --- The calculation settings (the settings window's controls) ---
    RéglagesCalcul Réglages;
    // The settings of the last complete calculation, against which Calculer tells a change: the
    // four texts, the fluid's index in its list and the "Maximale" velocity mode. Empty, 0 and
    // false until the first complete run, unless a project was opened (its texts and the fluid
    // the open selects).
    TextesRéglages ParamètresPrécédents{};
    int FluidePrécédent = 0;
    bool OptionVitessePrécédente = false;

    // --- The radiator sheet (its window and the catalogue browser read them) ---
    bool FeuilleRadiateursChargée = false;  // the sheet was built from the cells since the last pass
    bool ErreurFeuilleRadiateurs = false;   // the last building or sizing of the sheet failed
    bool RecalculColonne = false;           // an edited cell was confirmed: sizings write fields 53 and 54
    bool CalculRadiateursFait = false;      // the radiators were sized from the browser or the sheet
    // The lines the model selection left shown by its size filter, blank line included (0 when its
    // listing stopped): the browser reads it once the selection has closed.
    int AppelDepuisSélection = 0;

    // Path of the open project file; "" until the project is first saved.
    std::string CheminFichierProjet;

    // --- Drawing scales, in centimetres (the zoom multiplies or divides all three by 1.1) ---
    double LargeurCellule = 2.0;
    double HauteurCellule = 2.0;  // always equal to LargeurCellule
    double EchelleTrait = 0.1;    // half the gap between the supply and return lines: HauteurCellule / 20
    int EpaisseurTrait = 2;       // width of the pipe lines, pixels

    // --- The cursor, in window cells from 1 (0 until the window layout places it) ---
    int ColonneCurseur = 0;
    int LigneCurseur = 0;
    int AncienneColonneCurseur = 0;  // where the cursor was last painted, 0 before the first painting
    int AncienneLigneCurseur = 0;
    std::string TexteBarreÉtat;      // status-bar text of the cursor cell

    // The room temperature box of the heating curve's parameters ("0" until the radiator sheet is
    // built): the building of the sheet raises it to the highest room temperature of its radiators.
    std::string TempératureAmbianteCourbe = "0";
    // The return temperature arriving at the origin, whole degrees, as the last circuit total of
    // the calculation pass left it (the heating curve's parameters show it).
    double TempératureRetourRéseau = 0;

    // --- Colours ---
    Couleur CouleurInactive = CouleurSystèmeInfoFond;  // non-editable cells and fields (colour file)
    Couleur CouleurActive = CouleurSystèmeFenêtre;     // editable fields
    Couleur CouleurCurseur = 10800316;                 // fill of the cursor cell

    // --- Pipe-series and fluid tables (TablesTubes.h) ---
    // Header of the current pipe series: roughness minimum, mean and maximum (mm), then the
    // conductivity of the pipe material (index 3, W/m.K).
    std::array<double, 4> EnTêteTubes{};
    // Line i (1 to NombreTubes) is the i-th size line of the current series, its eight fields each
    // followed by a TAB; element 0 is not used, elements after NombreTubes keep what an earlier,
    // longer series left.
    std::array<std::string, NombreMaxiTubes + 1> TableTubes;
    int NombreTubes = 0;
    // Line i (from 1) is the fluid at i - 1 °C: characters 1 to 4 the kinematic viscosity in
    // mm²/s times 1000, characters 5 to 10 the density in kg/m³ times 100; element 0 is not used.
    std::array<std::string, NombreMaxiLignesFluide + 1> TableFluide;
    // The fluid temperature at which the fluid table is read, °C.
    double TempératureDépart = 0;
    // The series files already read, kept while the files stay as they were.
    CacheSériesTubes SériesLues;
    // The reading of the series (CacheSériesTubes::Lit) whose lines TableTubes holds, while a
    // calculation holds the cache: loading it again copies nothing. 0: none known.
    std::uint64_t LectureSérieEnTable = 0;
};
