#pragma once
// The project file of Hydravex, `FichierProjet` (".hvx"): the drawing (the piece and the record of
// every drawn cell), the scroll and size state of the drawing window and the four numeric
// calculation settings (the texts of RéglagesCalcul), in the suite's sequential text form
// (Windows-1252, CR LF, quoted texts, bare numbers):
//
//   line 1        the number of radiator cells of the saved range
//   lines 2, 3    the maxima of VScroll1 and HScroll1
//   lines 4, 5    the width and height of Picture1 (single precision)
//   then          column,row,"piece","record" for each drawn cell of the saved range, column by
//                 column, rows ascending within a column
//   then          the end line 0,0,"DrapeauFin-1","DrapeauFin-2"
//   then          the four settings texts of Frm_Calculs, one a line, as typed
//   last two      the values of HScroll1 and VScroll1
//
// The saved range is columns 1 to the maximum of HScroll1 and rows 1 to the maximum of VScroll1
// (never past the grid's last column and row, 1000).
// A double quote inside a text is written "$$$" (Guillemets.h).
//
// Saving builds the bytes, then replaces the file in one atomic step. Opening reads and checks the
// whole file into a ProjetLu first; the caller replaces its drawing only when that succeeded, so a
// bad file changes nothing (and the next autosave cannot overwrite the user's file with half a
// drawing).
#include "shared/ReglagesCalcul.h"
#include "shared/VariablesCommunes.h"
#include "socle/EnregistrementAtomique.h"
#include "socle/Resultat.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The title of the messages of the project commands.
inline constexpr std::string_view TitreMessagesProjet = "Calorvane.";
// The extension of a project, compared exactly (case counts) on the last four characters.
inline constexpr std::string_view ExtensionProjet = ".hvx";
// A name chosen in the Open dialog ending exactly so is a heat-loss study to import.
inline constexpr std::string_view ExtensionÉtudeSdv = ".sdv";
// The default folder of projects, in the suite folder.
inline constexpr std::string_view NomDossierProjets = "Dossiers";
// The fluid selected when a project is opened (the file does not store the fluid).
inline constexpr std::string_view FluideOuverture = "Eau";

// The state of the drawing window that the file keeps.
struct VueProjet {
    int MaximumVertical = 0;      // VScroll1.Max: last row of the saved range
    int MaximumHorizontal = 0;    // HScroll1.Max: last column of the saved range
    double Largeur = 0;           // Picture1.Width, in the window's units
    double Hauteur = 0;           // Picture1.Height
    int ValeurHorizontale = 0;    // HScroll1.Value: first visible column
    int ValeurVerticale = 0;      // VScroll1.Value: first visible row
    friend bool operator==(const VueProjet&, const VueProjet&) = default;
};

// A project file read and checked whole.
struct ProjetLu {
    GrilleDessin Dessin;
    GrilleDonnéesCellule DonnéesCellule;
    int NombreRadiateurs = 0;  // line 1 as the file holds it
    VueProjet Vue;
    RéglagesCalcul Réglages;  // the four texts as the file holds them; mode and fluid as new
};

// --- Save ---

// The bytes of the project file. Each drawn cell of the saved range without a record first
// receives the blank record, in the grid too, so every cell line carries a full record.
std::string OctetsFichierProjet(VariablesCommunes& variables, const VueProjet& vue,
                                const RéglagesCalcul& réglages);

// Builds the bytes and replaces (or creates) `chemin` with them atomically; a file made read-only
// (no write permission, or none for this user) is not replaced. On failure the old file is whole and the result carries "Erreur lors de l'enregistrement de " + chemin + "."
// (to show as a critical message titled TitreMessagesProjet).
Résultat EnregistreFichierProjet(const std::filesystem::path& chemin, VariablesCommunes& variables,
                                 const VueProjet& vue, const RéglagesCalcul& réglages,
                                 const OpérationsEnregistrement& opérations = OpérationsEnregistrement::Système());

// --- Open ---

// Reads and checks a whole project file into `projet`, which is changed only on success. Checked:
// the file can be read; every number is a number ("12", "-3", "12.5", "1.5E+02"), whole numbers
// rounded halves to even (a scroll line 12.5 gives 12, 13.5 gives 14); the scroll lines within
// the 16-bit range; each cell line's column and row within 1 to 1000, its piece a known name (or
// empty) and its record a full record; the end line present (the first line whose column or row
// is 0); the four settings and the two scroll values after it. A failure gives one message naming
// the file, to show as a critical message titled TitreMessagesProjet:
//   "Le fichier " + path + " est introuvable."
//   "Le fichier " + path + " ne peut pas être lu."
//   "Le fichier " + path + " n'est pas un projet Hydravex lisible : " + reason + " (ligne " + n + ")."
// with `ligne` set to the line of the file.
Résultat LitFichierProjet(const std::filesystem::path& chemin, ProjetLu& projet);
// The same on bytes already read; `nomFichier` names the file in the messages.
Résultat LitOctetsProjet(std::string_view octets, const std::string& nomFichier, ProjetLu& projet);

// The drawing of an opened project takes the place of the current one (both grids, whole), and
// `chemin` becomes CheminFichierProjet. The settings, the scroll bars and the fluid are the
// window's to set from `projet` and IndexFluideOuverture.
void AdopteProjet(VariablesCommunes& variables, ProjetLu&& projet, std::string chemin);

// The entry of the fluid list to select after an open: the entry named FluideOuverture (names
// compared as file names, without regard to case), entry 0 when there is none, -1 for an empty
// list.
int IndexFluideOuverture(const std::vector<std::string>& fluides);

// --- Names ---

// The path a name chosen in the Save dialog is saved under: ".hvx" appended unless its last four
// characters are exactly ".hvx" ("Ecole" gives "Ecole.hvx", "Ecole.HVX" gives "Ecole.HVX.hvx").
std::string NomProjetEnregistré(std::string_view nomChoisi);

// Whether a name chosen in the Open dialog is a heat-loss study: its last four characters are
// exactly ".sdv".
bool EstÉtudeSdv(std::string_view nomChoisi);

// The folder the Save dialog starts in: "Dossiers" of the suite folder (found without regard to
// case; as written when it does not exist).
std::filesystem::path DossierProjets(const std::filesystem::path& dossierSuite);

// The project named on the command line: the whole command line after the program's name (the
// arguments joined by one blank, as the desktop split them), with one pair of surrounding double
// quotes removed. Empty when there is none.
std::string CheminLigneDeCommande(const std::vector<std::string>& arguments);

// --- Unsaved changes ---

// Whether the drawing, a record or a calculation setting changed since the project was last
// saved, opened or created: what a save would write of them (the drawn cells of the saved range
// with their records, the four settings) is compared byte for byte with what it was then; a
// change undone counts as none. The view (scroll values, sizes) is not part of it: scrolling
// changes nothing worth a question. Never marked, it reports a change.
class SuiviModifications {
public:
    // The state as it stands counts as saved: after a save, after an open (once its computed
    // fields are cleared) and after New.
    void MarqueEnregistré(const VariablesCommunes& variables, const VueProjet& vue,
                          const RéglagesCalcul& réglages);

    // True when closing, New or Open must ask "Enregistrer les modifications ?".
    bool Modifié(const VariablesCommunes& variables, const VueProjet& vue,
                 const RéglagesCalcul& réglages) const;

private:
    std::string contenu_;
};
