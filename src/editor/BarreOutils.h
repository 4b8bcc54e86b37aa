#pragma once
// The main window's toolbar: thirty picture buttons, `Command1(0)` to `Command1(29)`, in one row
// of four groups — the commands 0 to 10 (open, new, save, print, insert a row or a column, copy,
// paste, zoom in and out, calculation settings), the piece tools 11 to 22, the result and tool
// buttons 23 to 28, and the pump curve 29 — all handled by one click procedure.
#include "editor/FenetreEdition.h"
#include "shared/Dessin.h"

#include <array>
#include <optional>
#include <string_view>

constexpr int NombreBoutonsBarre = 30;
constexpr int PremierOutilPièce = 11;
constexpr int OutilRadiateur = 22;
constexpr int DernierOutilPièce = OutilRadiateur;

// The tooltip of each button, as shown.
inline constexpr std::array<std::string_view, NombreBoutonsBarre> InfoBullesBarre = {
    "Ouvrir.",
    "Nouveau.",
    "Enregistrer.",
    "Imprimer (Non disponible dans cette version).",
    "Insérer une ligne.",
    "Insérer une colonne.",
    "Copier la cellule.",
    "Coller la cellule.",
    "Zoom avant.",
    "Zoom arrière.",
    "Calcul tuyauteries.",
    "Coude 1.",
    "Coude 2.",
    "Coude 3.",
    "Coude 4.",
    "Croix.",
    "Piquage 1.",
    "Piquage 2.",
    "Piquage 3.",
    "Piquage 4.",
    "Vertical.",
    "Horizontal.",
    "Radiateur.",
    "Métré des canalisations.",
    "Effacer les diamètres.",
    "Feuille de calculs des pertes de charge.",
    "Tessivar.",
    "Courbe de régulation de la température ",
    "Feuille de calculs des radiateurs.",
    "Circulateur.",
};

// ---- Layout, in twips ----
// Every button is a square of this side; the row starts at Left 2, Top 1, each button one twip
// after the previous one, with five more before buttons 11, 23 and 29 to set the groups apart.
constexpr double CôtéBoutonBarre = 375;
constexpr double GaucheBarre = 2;
constexpr double HautBarre = 1;
constexpr double EspaceBoutons = 1;
constexpr double EspaceGroupes = 5;
constexpr bool DébutDeGroupe(int index) { return index == 11 || index == 23 || index == 29; }
// The Left of each button.
std::array<double, NombreBoutonsBarre> GauchesBoutonsBarre();

// The size of each button's picture, in pixels.
struct TailleImage {
    int largeur = 0;
    int hauteur = 0;
    friend bool operator==(const TailleImage&, const TailleImage&) = default;
};
TailleImage TailleImageBouton(int index);
// The mouse pointer over the buttons is a square icon of this side, in pixels.
constexpr int CôtéPointeurBarre = 32;

// ---- What the buttons do ----
// The piece a piece tool places, 11 to 21; nothing for the radiator tool (its side comes from
// the neighbours) and for the other buttons.
std::optional<Pièce> PièceDeLOutil(int index);

// The radiator the radiator tool places for a neighbour code (positions 1 above, 2 right, 3
// below, 4 left): below its connection ("RadiateurBas") when the cell above offers a branch,
// else right of it when the left one does, else left of it when the right one does, else above
// it when the one below does; nothing when no neighbour offers a branch.
std::optional<Pièce> ChoixRadiateur(std::string_view code);

// The buttons a command 0 to 10 disables before it runs (take-off, results sheet, Tessivar,
// heating curve, radiator sheet), and those a placed piece enables (save, insert a row and a
// column, copy, calculation settings).
inline constexpr std::array<int, 5> BoutonsDésactivésParCommande = {23, 25, 26, 27, 28};
inline constexpr std::array<int, 5> BoutonsActivésParPièce = {2, 4, 5, 6, 10};

// `Command1_Click(Index)`: a command 0 to 10 first disables BoutonsDésactivésParCommande, then
// runs (CommandeBarre); a piece tool places its piece (OutilPièce); buttons 23 to 29 run. Any
// other index does nothing.
void Command1_Click(FenêtreÉdition& f, int Index);

// A piece tool on the cursor cell: the cursor and the panel are refreshed, then the piece is put
// there when the cell lies in the drawing (DansLaZoneDessin), has a neighbour, does not hold the
// network's origin and the connection rules accept the piece in it. The cell then gets the piece
// and the blank record (whatever it held before is lost), the panel shows it, the buttons of
// BoutonsActivésParPièce are enabled and the focus goes to the room name. Returns the cell when
// it changed, nothing otherwise.
CellulesModifiées OutilPièce(FenêtreÉdition& f, int Index);
