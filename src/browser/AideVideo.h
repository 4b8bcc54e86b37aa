#pragma once
// The video help without its widgets: the list of the videos of a sheet's folder, the tick that
// hands one of them to the player, and the look of each item.
//
// One item a file of the folder, in the listing's order (ListeFichiers: hidden files left out),
// with its index (from 1), its key "Clé" + index and the file name as text. The item the engineer
// ticks ends ticked, in blue and bold, and goes to the player; every other item is unticked, in
// RGB(1, 0, 0) and not bold. Clearing the tick of the ticked item ticks it again and gives it to
// the player again. Ticks set here are not the engineer's: the window applies them with its list's
// signals blocked, so they never come back as a new tick.
#include "socle/Couleur.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The header of the list's one column.
inline constexpr const char* EnTêteAideVidéo = "Sélectionner puis lancer la vidéo à visionner";
inline constexpr const char* TitreAideVidéo = " Calorvane - Aide vidéo";
inline constexpr const char* TexteFermerAideVidéo = "Fermer la fenêtre";

inline constexpr Couleur CouleurVidéoCochée = RGB(0, 0, 255);
inline constexpr Couleur CouleurVidéoNonCochée = RGB(1, 0, 0);

// The folder of a sheet's videos, relative to the suite folder: 0 to 2 "Vidéos de
// présentation/Feuille n", 3 "Vidéos de présentation/Hydravex/Feuille 3"; nothing for any other
// number.
std::optional<std::string> DossierVidéosFeuille(int feuille);

// What the window's player does for the list.
// (An unaccented name: moc skips a window class whose declaration line holds an accent.)
class LecteurMedia {
public:
    virtual ~LecteurMedia() = default;
    // Plays this file from its start, the one played before stopped.
    virtual void Joue(const std::filesystem::path& fichier) = 0;
};

struct ÉlémentVidéo {
    int Index = 0;        // from 1
    std::string Clé;      // "Clé1", "Clé2" …
    std::string Texte;    // the file name
    bool Coché = false;
    std::optional<Couleur> CouleurTexte;  // nothing: the list's own colour (before any tick)
    bool Gras = false;
};

class ÉtatAideVidéo {
public:
    // The load: the folder of the sheet under the suite folder (found without regard to case) and
    // its files. A missing folder or another sheet number lists nothing.
    void Charge(const std::filesystem::path& dossierSuite, int feuille);

    const std::vector<ÉlémentVidéo>& Éléments() const { return éléments_; }
    // The folder the list shows (empty when none was found).
    const std::filesystem::path& Dossier() const { return dossier_; }
    // The header of the list's column: only when the list holds an item.
    std::optional<std::string> EnTête() const;

    // The engineer changed the check box of item `index` (from 1), whatever its new state.
    // Returns false for an index outside the list (nothing changes).
    bool ItemCheck(int index, LecteurMedia& lecteur);

private:
    std::filesystem::path dossier_;
    std::vector<ÉlémentVidéo> éléments_;
};
