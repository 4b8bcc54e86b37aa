#pragma once
// The texts of the line under Mezzalor's tabs, and the memento pages of the tabs.
#include <array>
#include <string_view>

// The captions of the tabs of `SSTab1` and of the trigonometry tab's `SSTab2`.
inline constexpr std::array<std::string_view, 6> TitresOnglets = {
    "Convertisseur", "Système International", "Sigles du bâtiment", "Vocabulaire construction", "Alphabet Grec",
    "Trigonométrie"};
inline constexpr std::array<std::string_view, 3> TitresSousOnglets = {
    "Intersections diverses", "Triangles rectangles", "Triangles quelconques"};
// The construction buttons `Option1(0)` to `Option1(3)`.
inline constexpr std::array<std::string_view, 4> TitresConstructions = {
    "Deux segments de droites", "Deux cercles", "Un segment de droite et un cercle", "Tangentes"};

// Tab 0, the converter.
inline constexpr std::string_view IndicationConvertisseur =
    "  Dans la colonne \" Unité à convertir \", clic et saisie de la valeur dans la cellule dont l'unité est connue.";
// Tab 4, the Greek alphabet.
inline constexpr std::string_view IndicationAlphabetGrec =
    " Alt + correspond à la valeur à saisir : Touche Alt + la valeur indiquée, pour obtenir le caractère souhaité.";
// Tabs 2 and 3: the search box at each visit.
inline constexpr std::string_view TexteRechercheDépart = "Recherche";

// The pages of tabs 1, 2 and 3 in the data folder.
inline constexpr std::string_view PageSystèmeInternational = "SI.rtf";
inline constexpr std::string_view PageSigles = "Sigles-1.rtf";
inline constexpr std::string_view PageVocabulaire = "Vocabulaire de la construction.rtf";
