#pragma once
// The launcher's help line `Text1`: its texts by page, after a layout pass and over the frame of
// the linked applications. Lines are joined by CR LF.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view TexteAideInitial = "Aide \r\n";

// The line every description of a linked program ends with.
inline constexpr std::string_view TexteApplicationsLiées =
    "Les applications liées communiquent entre elles leurs résultats de calculs, (les résultas de chacune sont "
    "exploitables directement dans les autres).";

// Lines joined by CR LF.
std::string JointLignes(std::initializer_list<std::string_view> lignes);

// What the layout pass writes, whatever the page.
std::string TexteAideMiseEnPage();
// What the mouse over the tab control writes on page 0 to 3 (`SSTab1_MouseMove`).
std::string TexteAideOnglet(int page);
// What the mouse over the free part of `Frame4` writes.
std::string TexteAideApplicationsLiées();

// Every text the help line may show (the layout pass's, each page's, the linked applications',
// each picture's description): the help line is made tall enough for the tallest, so that none
// loses a line.
std::vector<std::string> TextesAideLanceur();
