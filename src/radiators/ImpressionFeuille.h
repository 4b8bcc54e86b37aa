#pragma once
// The print of the radiator sheet window's current tab (the sheet or its summary), page by page:
// up to 59 grid rows a page copied into a print copy (a grid of its own, blank cells merged into
// bands), the copy's picture painted on the page under the title of the first page and above a
// footer with the project name and, when the engineer asks for it, the page number. The sheet's
// page numbers go on from one print to the next through the counter file "NuméroPagination" of
// the suite folder (the number of the last page numbered); the summary restarts at 1.
//
// Everything the print needs of the desktop comes in `MoyensImpression`: the printer port, the
// page-numbering dialog, the painter of the copy's picture, the counter file and the file
// operations of its atomic save. So the whole print runs in tests with FauxImprimante.
#include "radiators/ContexteRadiateurs.h"
#include "socle/EnregistrementAtomique.h"
#include "socle/Ports.h"
#include "socle/Resultat.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// What the page-numbering dialog gives back: numbered pages or not, and the first number as typed.
struct ChoixPagination {
    bool numéroter = true;
    std::string premièrePage = "1";
};

// The page-numbering dialog (" Pagination.").
class DialoguePagination {
public:
    virtual ~DialoguePagination() = default;
    // Shows the dialog modally from its design values with `proposition` in the number's box, and
    // gives its values once the engineer has validated (its close box counts as "Validation"
    // without any change).
    virtual ChoixPagination Demande(const std::string& proposition) = 0;
    // The design values, unseen (the summary's print): numbered, from "1".
    virtual ChoixPagination ValeursInitiales() = 0;
};

// The copy's picture at its natural size, as the screen's grid paints it (merges, alignments,
// fonts, lines), one pixel for `TwipsParPixelImageGrille` twips: twice the screen's density, so
// that the printed digits stay sharp.
inline constexpr double TwipsParPixelImageGrille = 7.5;
using ImageGrille = std::function<ImagePixels(const Grille& copie)>;
// Paints the copy straight on the printer's page as the picture would show it, its texts kept as
// texts: its top-left corner at (x, y) twips of the page, only its leftmost `largeur` twips.
// When the means have one, the page takes it instead of the picture.
using DessinGrille = std::function<Résultat(const Grille& copie, double x, double y, double largeur)>;

struct MoyensImpression {
    Imprimante& imprimante;
    DialoguePagination& pagination;
    ImageGrille image;
    std::filesystem::path compteur;  // the counter file (CheminCompteurPages)
    const OpérationsEnregistrement& opérations;
    DessinGrille dessin;
};

inline constexpr std::string_view NomCompteurPages = "NuméroPagination";
inline constexpr std::string_view TitreImpressionFeuille = "Calcul des radiateurs à eau chaude.";
inline constexpr std::string_view TitreImpressionRécapitulation = "Récapitulation des radiateurs à eau chaude.";

// The counter file of the suite folder, beside the other files the program writes (an existing
// one found without regard to case).
std::filesystem::path CheminCompteurPages(const std::filesystem::path& dossierSuite);

// The project's name as the footer shows it: the file name without its folders and its
// extension; an unsaved project (no path) gives an empty name.
std::string NomProjetPiedDePage(std::string_view cheminProjet);

// The footer's text: the name, then " - Page" and the number after a blank (a negative number's
// minus sign stands in place of the blank) when the pages are numbered.
std::string TextePiedDePage(std::string_view nomProjet, bool numéroter, std::int32_t page);

// Prints tab 0 (the sheet) or tab 1 (the summary). First the printer-setup dialog: a cancel
// prints, reads and writes nothing (a success). The sheet's first page number is proposed from the
// counter file (a missing file reads 0 and is created) in the dialog, shown while the sheet is
// released from the top; the summary writes "1" into the file and numbers from 1 unseen.
// Afterwards `GrilleCourante` is the tab and LigneEdition/ColonneEdition the printed grid's
// current cell; the printed grid's top row, current cell and drawing are as before on every way
// out. A failure (counter file, page number out of range, printer) abandons the document and is
// returned for the window to show; what was written to the counter file until then stays.
Résultat PrintFlexGrid(ContexteRadiateurs& r, int onglet, MoyensImpression& moyens);
