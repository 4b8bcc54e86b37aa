#pragma once
// The two input overviews (radiators: valve and outlet fitting; pipes: series, location,
// insulation, inner aspect) without their windows: one model for both twins, the differences in a
// table. It lists the drawing's cells in a `Grille` (one line per cell, column by column), marks
// lines and columns, and writes the selection zone's choices into the marked lines and into the
// records of the cells they stand for. The main window's panel (`PanneauCellule`) lends its lists
// and is disabled while an overview is open; what needs the windows goes through `ActionsRécap`.
#include "editor/FenetreEdition.h"
#include "mainwindow/PanneauCellule.h"
#include "shared/CelluleDessin.h"
#include "socle/Grille.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>


// The back colour of a marked cell.
inline constexpr Couleur CouleurMarque = 0xFFFFC0;

// A line's column 0 holds its cell's reference (`RéférenceCellule`: "C7:L12"). The cell a reference names, read back: the value between "C" and the first ":", and the value
// after ":L". Nothing for a text that is not a reference.
std::optional<CelluleDessin> LitRéférence(std::string_view référence);

// The sheet's "Repère" text of a radiator, "C" + x + "/L" + y, read back the same way.
std::optional<CelluleDessin> LitRepèreFeuille(std::string_view repère);

// What the overview asks of the windows around it.
struct ActionsRécap {
    // The cell the drawing's cursor is on (the current cell).
    std::function<CelluleDessin()> CelluleCourante;
    // A click on cell (x, y) of the drawing, as the main window's mouse-up makes it (which calls
    // SélectionLigne1 of the open overview unless the point is the cursor's previous position).
    std::function<void(int x, int y)> SélectionneCellule;
    // The calculation's results cleared (`EffacementDébit`).
    std::function<void()> EffacementDébit;
    // A record changed: the project is modified.
    std::function<void()> EnregistrementModifié;
    // The panel's state changed: its controls show it again.
    std::function<void()> PanneauModifié;
    // The width in twips of a text in the window's font.
    std::function<double(const std::string&)> MesureTexte;
};

// A control of the selection zone placed in its frame (twips).
struct PlaceZone {
    int gauche = 0;
    int largeur = 0;
};

class ÉtatRécapitulation {
public:
    ÉtatRécapitulation(Récapitulation genre, VariablesCommunes& v, PanneauCellule& panneau, ActionsRécap actions);

    Récapitulation Genre() const { return genre_; }

    // --- What the window shows ---
    Grille grille;
    std::vector<bool> ColonnesSélectionnées;
    std::vector<bool> LignesSélectionnées;
    bool ClicIgnoré = false;
    int ColonneTitreCliquée = 0;
    // The selection zone: copies of the panel's lists (Combo3 for pipes only) and the two boxes.
    ÉtatListe Combo1, Combo2, Combo3;
    std::string Text1, Text2;
    // Widths in twips: the grid, the window (grid + 130), the frame (the grid's).
    int LargeurGrille = 0;
    int LargeurFenêtre = 0;
    int LargeurCadre = 0;
    // The zone's controls in order (Combo1, Combo2, then Text1, Text2, Combo3 for pipes); each
    // label's left is its control's + 20.
    std::vector<PlaceZone> PlacesZone;
    // The grid's current row (0: the title row, no line).
    int LigneCourante() const { return ligneCourante_; }
    bool Marquée(int ligne, int colonne) const;

    // --- Handlers ---
    // The build: flags set, the drawing's cells listed (columns 1 to colonnesMax, rows 1 to
    // lignesMax, column by column), widths, the zone, the current cell's line selected, the panel
    // disabled. Writes no record.
    void Initialisation(int colonnesMax, int lignesMax);
    // The current cell's line becomes the current row and is marked; false (nothing changed) when
    // the current cell has no line.
    bool ChercheLigne();
    // A click on the drawing: the current cell's line gets the zone's values, and so does its
    // cell's record; nothing at all when the cell has no line.
    void SélectionLigne1();
    // Item `index` chosen in the zone's list 1, 2 or 3.
    void Combo_Click(int liste, int index);
    // The text of box 1 or 2 (pipes) changed, and Enter in it: the refusal's message, or nothing.
    void ChangeTexte(int boîte, std::string texte);
    std::optional<std::string> Texte_Entrée(int boîte);
    // A release in the grid at (x, y), twips from its top-left corner; then the click on row
    // `ligne` (the row the click made current; 0 or less for the title row).
    void MouseUp(double x, double y);
    void Click(int ligne);
    // Toggles a line; selecting it applies the zone to the line and its record.
    void BasculeLigne(int ligne);
    // Closing: the radiator sheet (when its window exists) takes the valves and fittings
    // (radiators), the panel is enabled again, the flags cleared.
    void Fermeture(Grille* feuilleRadiateurs);

    // The help text, seven lines joined by CR LF.
    std::string TexteAide() const;

private:
    struct Colonne;
    int PremièreColonneÉditable() const;
    int DernièreColonneÉditable() const;
    bool EstLigne(int ligne) const;
    void Marque(int ligne, int colonne, bool marque);
    double Mesure(const std::string& texte);
    // Writes the zone's value of column c into row r and its cell's record.
    void AppliqueColonne(int ligne, int colonne);
    bool ÉcritChamp(CelluleDessin c, int champ, std::string_view valeur);
    ÉtatListe& ListeDeColonne(int colonne);
    std::string ValeurZone(int colonne);
    // The panel's list and field of an editable column.
    void RenvoieAuPanneau(int colonne);
    void ListeLigne(int numéro, CelluleDessin c);
    PanneauCellule& Panneau() { return panneau_; }
    bool& Ouvert();

    Récapitulation genre_;
    VariablesCommunes& v_;
    PanneauCellule& panneau_;
    ActionsRécap actions_;
    int ligneCourante_ = 0;
    std::vector<std::vector<bool>> marques_;
    std::vector<double> largeursRetenues_;
    std::unordered_map<std::string, double> mesures_;
};

// The two windows' captions, the frame's caption and the zone's labels.
std::string_view TitreRécapitulation(Récapitulation genre);
std::string_view TitreCadreRécapitulation(Récapitulation genre);
std::vector<std::string_view> ÉtiquettesZone(Récapitulation genre);
