#pragma once
// What the calculation asks of the windows beyond what the drawing's editing already asks of the
// main window (FenêtreÉdition: redraw, status bar, panel, toolbar, scroll bars): the settings
// window's visibility, the main window's Save command with its dialog, the radiator sheet window
// (its visibility, its building, its buttons, the help line under it) and the two progress
// displays. The radiator sheet is built by a later folder (src/radiators), which the calculation
// cannot name: the program's windows answer this interface, tests a recording fake.
#include <string>
#include <vector>

// The two progress displays: the strip and caption of the radiator sheet window (Picture1 and
// Label1), and the picture and label of the main window's panel (PictureAide and Label2).
enum class AfficheurProgression { Feuille, Principal };

// A red box of a progress display, corners in twips.
struct CaseProgression {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const CaseProgression&) const = default;
};

class FenêtresCalcul {
public:
    virtual ~FenêtresCalcul() = default;

    // ---- The settings window ----
    // Hides it (the Calculer and Enregistrer commands); its settings stay.
    virtual void CacheRéglages() = 0;
    // The settings were changed by the calculation (the supply temperature raised): the window
    // shows them again.
    virtual void AfficheRéglages() = 0;

    // ---- The main window ----
    // The Save command (MnuEnregistrer_Click): asks for a file name when the project has none
    // yet; a cancel leaves the project unsaved and the caller goes on. A failure is shown there.
    virtual void EnregistreProjet() = 0;

    // ---- The radiator sheet window ----
    virtual bool FeuilleRadiateursVisible() = 0;
    virtual void MontreFeuilleRadiateurs(bool visible) = 0;
    // Builds the radiator sheet from the cells, as the window's loading does.
    virtual void ConstruitFeuilleRadiateurs() = 0;
    // Enables or disables a button of the sheet's bar (Command1(index)).
    virtual void ActiveBoutonFeuille(int index, bool actif) = 0;
    // The help line under the sheet for its current cell: 1 while a sizing works, 0 at its end.
    virtual void AideEnBasDePage(int mode) = 0;
    // Keeps the sheet window above the others (true), or releases it before a message must come
    // in front of it (false).
    virtual void FeuillePremierPlan(bool dessus) = 0;

    // ---- Progress ----
    // Shows the display ready for boxes: the picture 255 twips high and `largeur` twips wide in
    // the inactive colour, cleared, with its caption.
    virtual void ProgressionPrépare(AfficheurProgression afficheur, double largeur) = 0;
    // Clears the picture's boxes.
    virtual void ProgressionEfface(AfficheurProgression afficheur) = 0;
    // Boxes filled in red, corners in twips, shown together: the progress repaints at a bounded
    // rate, each time with the boxes of the steps since its last repaint.
    virtual void ProgressionCases(AfficheurProgression afficheur, const std::vector<CaseProgression>& cases) = 0;
    // The caption's text.
    virtual void ProgressionLégende(AfficheurProgression afficheur, const std::string& texte) = 0;
    // Hides the picture and its caption.
    virtual void ProgressionCache(AfficheurProgression afficheur) = 0;
};
