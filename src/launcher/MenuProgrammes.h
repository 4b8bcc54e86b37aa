#pragma once
// The picture menu of page "Applications": twelve pictures, each starting one program of the
// suite or a sibling program from the launcher's folder, in two frames: the programs that exchange
// their results ("Applications liées :", `Frame4`) and the independent ones ("Applications
// indépendantes :", `Frame5`).
#include "socle/Ports.h"

#include <array>
#include <functional>
#include <string_view>

inline constexpr int NombreImagesMenu = 12;

enum class CadreMenu { Liées, Indépendantes };  // Frame4, Frame5

// When the launcher minimises itself around a program's start.
enum class Réduction { Aucune, Avant, Après };

struct ProgrammeMenu {
    CadreMenu cadre;
    int gauche;  // twips, in the frame
    int haut;
    std::string_view légende;      // Label1(i)
    std::string_view nom;          // the program's file, empty for none
    std::string_view sousDossier;  // its sub-folder of the launcher's folder, empty for none
    Réduction réduction;
};

// Picture `index` (0 to 11).
const ProgrammeMenu& ProgrammeDuMenu(int index);

// The tooltip of picture `index`.
std::string_view InfoBulleImage(int index);

// The description written into the help line when the mouse moves over picture `index` (lines
// joined by CR LF).
std::string DescriptionImage(int index);

// `Image1_Click`: starts the program of picture `index` with no arguments, `réduire` minimising
// the launcher before the start (pictures 1 to 8, 10, 11) or after it (picture 0, only when it
// started). A program that does not start gives "Application non disponible, contacter Quarnel : "
// and the support number (setting "TelephoneSupport", empty when missing), critical, title
// "Calorvane". Picture 9 and any other index do nothing.
void LanceProgrammeDuMenu(int index, const Ports& ports, const std::function<void()>& réduire);

inline constexpr std::string_view RéglageTéléphoneSupport = "TelephoneSupport";
