/*
 * Drives the grid of the pipe-series editor, from its first layout to the reading and writing of a
 * series. Opening reads the whole file into a separate structure, then clears the grid, fills it
 * and repaints it; both saves push the edit box into the grid before writing it out.
 * FichierModifié, held by Édition, records whether work would be lost, and a successful save
 * clears it. Mnu_Nouveau_Click, Mnu_Ouvrir_Click and Form_QueryUnload hand AbandonAccepté the save
 * command, so its result decides whether they go on.
 */
#include "catalogues/BibliothequeTubes.h"

#include "catalogues/FenetresEditeurs.h"
#include "catalogues/PeintureGrille.h"
#include "catalogues/SerieTubesGrille.h"

namespace fs = std::filesystem;

namespace {

// In order: the header rows, the row where the search for an editable cell goes, no tariff rows,
// and the first row that the column commands move.
constexpr ÉditionGrille::Disposition DispositionTubes{LignesEnTêteTubes, PremièreLigneTailleTubes + 1, false,
                                                      PremièreLigneTailleTubes};

}  // namespace

BibliothèqueTubes::BibliothèqueTubes(Grille& grille, FenetreGrille& fenêtre, const Ports& ports,
                                     fs::path dossierSuite)
    : Édition(GenreGrille::Tubes, grille, fenêtre, ports.dialogues), grille_(grille), ports_(ports),
      dossierSuite_(std::move(dossierSuite))
{
    Édition.DéfinitDisposition(DispositionTubes);
}

void BibliothèqueTubes::Form_Load(VariablesCommunes* variables)
{
    ChargementÉditeur(Édition, dossierSuite_, variables);
    // Columns are added when there are too few and are not removed when there are more.
    if (grille_.Cols() < ColonnesGrilleTubes) grille_.SetCols(ColonnesGrilleTubes);
    Paramétrage();
    // Comes after Paramétrage, which makes (0, 1) the current cell that the box is placed on.
    Édition.PositionnementText1();
}

void BibliothèqueTubes::Étiquettes(std::string_view ligne0)
{
    // Bounded by both the label count and the grid's rows, so a shorter grid simply gets fewer
    // labels. Row 0 takes the caller's text, which tells a new grid from one read from a file.
    for (int r = 0; r < static_cast<int>(ÉtiquettesTubes.size()) && r < grille_.Rows(); ++r)
        grille_.SetTextMatrix(r, 0, r == 0 ? ligne0 : ÉtiquettesTubes[static_cast<std::size_t>(r)]);
}

void BibliothèqueTubes::Paramétrage()
{
    Édition.DéfinitTexteBoîte({});
    grille_.SetRows(LignesGrilleTubes);
    DimensionsÉditeur(grille_);
    Édition.PeintSelonLaRègle();
    AligneCellules(grille_, {0, 0, grille_.Rows() - 1, grille_.Cols() - 1}, AlignementDroiteCentre);
    Étiquettes(ÉtiquettesTubes[0]);
    grille_.SetRow(0);
    grille_.SetCol(1);
}

void BibliothèqueTubes::Paramétrage1()
{
    grille_.SetRedraw(false);
    Édition.PeintSelonLaRègle();
    AligneCellules(grille_, {0, 0, grille_.Rows() - 1, grille_.Cols() - 1}, AlignementDroiteHaut);
    Étiquettes(ÉtiquetteTubeLu);
    grille_.SetRedraw(true);
}

// One row more than the grid holds: 13 rows give 14 × 315 = 4410 twips, and a window of 5310.
int BibliothèqueTubes::HauteurGrille() const { return HauteurLigneÉditeur * (grille_.Rows() + 1); }

void BibliothèqueTubes::Mnu_Nouveau_Click()
{
    if (!AbandonAccepté(Édition, ports_.dialogues, "Calorvane", [this] { return Mnu_Enregistrer_Click(); })) return;
    Édition.DéfinitTexteBoîte({});
    // Column 0 is skipped to keep the labels; the number of columns does not change.
    for (int r = 0; r < grille_.Rows(); ++r)
        for (int c = 1; c < grille_.Cols(); ++c) grille_.SetTextMatrix(r, c, "");
}

bool BibliothèqueTubes::Mnu_Enregistrer_Click()
{
    Édition.ÉcritBoîte();
    if (Résultat r = EnregistreSérieTubes(dossierSuite_, grille_); !r) {
        SignaleÉchec(ports_.dialogues, r.message);
        return false;
    }
    Édition.FichierModifié = false;
    return true;
}

// The box goes into the grid even if the dialog is then cancelled. A cancel or a failed write
// leaves FichierModifié untouched, so the question about unsaved edits can still come.
void BibliothèqueTubes::Mnu_EnregistrerSous_Click()
{
    Édition.ÉcritBoîte();
    const auto chemin = ports_.dialogues.ShowSave(
        {"", (dossierSuite_ / "Tubes").string() + "/", std::string(FiltreTubes), 1, ""});
    if (!chemin) return;
    if (Résultat r = EnregistreSérieTubesSous(*chemin, grille_); !r) {
        SignaleÉchec(ports_.dialogues, r.message);
        return;
    }
    Édition.FichierModifié = false;
}

void BibliothèqueTubes::Mnu_Ouvrir_Click()
{
    if (!AbandonAccepté(Édition, ports_.dialogues, "Calorvane", [this] { return Mnu_Enregistrer_Click(); })) return;
    const auto chemin = ports_.dialogues.ShowOpen(
        {"", (dossierSuite_ / "Tubes").string() + "/", std::string(FiltreTubes), 1, ""});
    if (!chemin) return;
    // The whole file is read before the grid changes: a bad file leaves it as it was.
    SérieTubesLue lue;
    if (Résultat r = LitSérieTubesÉditeur(*chemin, lue); !r) {
        SignaleÉchec(ports_.dialogues, r.message);
        return;
    }
    grille_.SetRedraw(false);
    grille_.Clear();
    Édition.OublieMarques();
    // DimensionsÉditeur is given the column count from before the filling, so it has to be read
    // ahead of PlaceSérieTubes.
    const int colonnes = grille_.Cols();
    PlaceSérieTubes(lue, grille_);
    DimensionsÉditeur(grille_, colonnes);
    // Clear emptied column 0 too; this puts the labels back, with the row 0 text of a series read
    // from a file.
    Paramétrage1();
    grille_.SetRow(0);
    grille_.SetCol(1);
    Édition.PositionnementText1();
    grille_.SetRedraw(true);
}

bool BibliothèqueTubes::Form_QueryUnload()
{
    return AbandonAccepté(Édition, ports_.dialogues, "Calorvane.", [this] { return Mnu_Enregistrer_Click(); });
}
