#pragma once
// What the three editor windows share besides the editing of their grid: the box's look, the
// sizes of their rows and columns, the question before unsaved typing is dropped.
#include "catalogues/EditionGrille.h"
#include "socle/Couleur.h"
#include "socle/Ports.h"

struct VariablesCommunes;

#include <filesystem>
#include <functional>
#include <string_view>

// The look the catalogue windows give their box: no border, the active colour, 10 points bold,
// blue text.
struct AspectBoîte {
    bool bordure = false;
    double taillePoints = 10;
    bool gras = true;
    Couleur texte = CouleurBleue;
};
inline constexpr AspectBoîte AspectBoîteCatalogue{};

inline constexpr int HauteurLigneÉditeur = 315;  // twips: the height of the window's hidden combo box
inline constexpr int LargeurColonneLibellés = 2400;
inline constexpr int LargeurColonneÉditeur = 1500;

inline constexpr std::string_view QuestionEnregistrement = "Enregistrement du fichier en cours ?";
// The message boxes of the file commands' failures (critical icon).
inline constexpr std::string_view TitreÉchecsÉditeurs = "Calorvane.";

// The question asked while the file has unsaved typing, before it is dropped (closing, New,
// Open): Yes runs `enregistre` first. True when the command may go on: No, or Yes and the file
// saved (the mark is then clear). A failed save keeps the mark and stops the command, so that
// nothing typed is lost.
bool AbandonAccepté(ÉditionGrille& édition, Dialogues& dialogues, std::string_view titre,
                    const std::function<bool()>& enregistre);

// Row heights and column widths of an editor's grid: every row 315 twips, column 0 2400, the
// others 1500 (from column `depuis`).
void DimensionsÉditeur(Grille& grille, int depuis = 1);

// What both catalogue windows do first when they load: the inactive colour from the colour file
// of the suite folder (the info background when it is missing or unreadable), the active one the
// window colour, both also into the program's shared state when given; the grid with column 0
// fixed and no fixed row, its first row in view.
void ChargementÉditeur(ÉditionGrille& édition, const std::filesystem::path& dossierSuite,
                       VariablesCommunes* variables);

// A file command's failure, shown (critical icon, "Calorvane.").
void SignaleÉchec(Dialogues& dialogues, const std::string& message);
