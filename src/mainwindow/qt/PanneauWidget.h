#pragma once
// The cell data panel along the bottom of the main window, its control `Frame1`. It shows the
// record of the cell under the cursor (room, pipe data of each tube, results, valve and outlet
// fitting), the enlarged piece in `Picture2`, and writes the engineer's edits back into that
// record.
//
// The main window tells it which cell to show (`EcritCellule`, `EcrisLesEnregistrements`) and
// gives it the lists (pipe series, valves, outlet fittings, sizes); the panel tells the window
// what an edit needs through `Rappels`. Only the user's own actions write a record: a list
// chosen, a box ticked, a text changed and then left (a text that a dialog puts into a field for
// the user, as the singular-loss editor does, counts as typed). A text typed for a cell is written
// into that cell even when the user then selects another one.
//
// The logic is Qt-free (mainwindow/PanneauCellule.h); this class copies its state onto the
// controls and hands it every user action. The controls keep their system names.
#include "mainwindow/PanneauCellule.h"
#include "socle/Ports.h"

#include <QGroupBox>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// What the panel asks of the rest of the program after an edit. Each may stay empty.
struct RappelsPanneau {
    // A record changed by the user: the drawing is modified (the timer saves it).
    std::function<void()> EnregistrementModifié;
    // Redraw the visible drawing (its cell texts show the records).
    std::function<void()> AffichageVertical;
    // Clear the computed flows of the whole drawing (the calculation's `EffacementDébit`).
    std::function<void()> EffacementDébit;
    // Hide the radiator sheet: its content no longer matches the inputs.
    std::function<void()> MasqueFeuilleRadiateurs;
    // The room list keeps its room linked to the cell: called with the cell before a text left by
    // the user is written (the room is in `Text1(0)` to `Text1(2)`).
    std::function<void(CelluleDessin)> AjoutePièce;
    // A click in one of the singular-loss fields `Text1(10)` to `Text1(13)`: the editor of field i.
    std::function<void(int)> SaisieDzéta;
};

class PanneauWidget : public QGroupBox {
    Q_OBJECT

public:
    // `dossierSuite` holds the folder "Tubes" whose series files give the size lists.
    PanneauWidget(VariablesCommunes& vc, Dialogues& dialogues, std::filesystem::path dossierSuite,
           QWidget* parent = nullptr);

    // Size given before the window layout sets it, in twips.
    static constexpr int LargeurTwips = 17600;
    static constexpr int HauteurTwips = 2000;

    // --- Filling, from the record of a cell (none writes a record) ---
    // The quick refresh (after a keyboard move, a toolbar command, a paste, a calculation).
    void EcritCellule(int colonne, int ligne);
    // The full refresh of a newly selected cell (a click in the drawing); it ends with the
    // preview, and the focus in the room name.
    void EcrisLesEnregistrements(int colonne, int ligne);
    // The keyboard focus to the room name, when it can take it, ready for typing: a name not typed
    // yet (the blank record's one blank) is selected, so that typing replaces it; the caret
    // otherwise goes to the end of the name.
    void FocusNomLocal();
    // A text changed by the user and not yet written is written into the panel's cell, as leaving
    // its field does; the focus stays where it is. Save and the question before the project is
    // dropped run it first: the toolbar and the menus take no focus from the field.
    void ValideSaisiesEnCours();
    // The preview of the piece of the panel's cell, and which fields the piece uses.
    void DessinPicture2();
    // `CouleurInactive` changed: the panel, the preview and the cursor colour follow, then the
    // drawing is redrawn.
    void Colorise();

    // --- The lists, as the start-up fills them ---
    void DéfinitListes(std::vector<std::string> séries, std::vector<std::string> robinets,
                       std::vector<std::string> raccords);
    // The four size lists from the series selected in `Combo1(0)`, `élément0` as their first item.
    Résultat ChargeTailles(const std::string& élément0);
    void SélectionneCombo1(int i, int index);
    void SélectionneCombo2(int i, int index);

    // The panel as plain values, and its logic (overview flags, the cell shown).
    const ÉtatPanneau& État() const { return m_panneau.état; }
    PanneauCellule& Logique() { return m_panneau; }
    // Copies the logic's state onto the controls (after changing it through `Logique()`).
    void Applique();

    RappelsPanneau Rappels;

    // --- Controls ---
    std::array<QLineEdit*, NombreText1> Text1{};
    std::array<QComboBox*, NombreCombo1> Combo1{};
    std::array<QComboBox*, NombreCombo2> Combo2{};
    std::array<QCheckBox*, NombreCheck1> Check1{};
    std::array<QLabel*, 39> Label1{};  // Label1(34) does not exist
    QToolButton* Command2 = nullptr;   // room list
    QToolButton* Command3 = nullptr;   // valve overview
    QToolButton* Command4 = nullptr;   // pipe overview
    QWidget* Picture2 = nullptr;       // the enlarged piece
    QLabel* Picture3 = nullptr;
    QLabel* Picture4 = nullptr;
    QLabel* PictureAide = nullptr;
    QLabel* Label2 = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    void CréeContrôles();
    void Place(QWidget* w, int gauche, int haut, int largeur, int hauteur) const;
    // A label of `Label1`, sized to its text and right-aligned, its right edge just left of the
    // control it heads (`droite`, twips); in the panel's font, or at another size in points.
    QLabel* Étiquette(int index, const QString& texte, int droite, int haut, double taillePoints = 0);
    void OrdreTabulation();

    void QuitteTexte(int i);
    void Suite(const SuiteÉdition& suite);

    VariablesCommunes& m_vc;
    Dialogues& m_dialogues;
    PanneauCellule m_panneau;
    std::array<bool, NombreText1> m_saisieEnCours{};
    bool m_applique = false;  // the controls are being set from the state
    double m_pixelsParTwip = 96.0 / 1440.0;
};
