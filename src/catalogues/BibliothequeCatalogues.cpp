/*
 * Drives the grid of an editor that shows one of three kinds of catalogue at a time. Commands that
 * replace the content first ask through Abandon whether pending edits may go, then lay the grid
 * out for the kind, set the editing rules through DéfinitType and fill or empty the cells.
 * TypeBibliothèque ties these steps together: the save passes it on with the grid, so it must
 * match the layout shown. Text being typed sits in the edit box until ÉcritBoîte moves it into the
 * grid, which is why a save begins there.
 */
#include "catalogues/BibliothequeCatalogues.h"

#include "catalogues/CatalogueGrille.h"
#include "catalogues/FenetresEditeurs.h"
#include "catalogues/PeintureGrille.h"

namespace fs = std::filesystem;

std::string_view NomTypeBibliothèque(TypeCatalogue type)
{
    switch (type) {
    case TypeCatalogue::Radiateurs: return "Radiateur";
    case TypeCatalogue::Robinets: return "Robinet";
    case TypeCatalogue::Réglages: return "RéglageRadiateurs";
    }
    return {};
}

std::string_view FiltreCatalogue(TypeCatalogue type)
{
    switch (type) {
    case TypeCatalogue::Radiateurs: return "Radiateurs (*.rad)|*.rad";
    case TypeCatalogue::Robinets: return "Radiateurs (*.rob)|*.rob";
    case TypeCatalogue::Réglages: return "Radiateurs (*.reg)|*.reg";
    }
    return {};
}

namespace {

// The editing rules of a kind: its header rows, the row the search for an editable cell goes
// to, the tariff rows of the radiators, and the rows the column commands move (from row 6 but
// for the fittings, whose entries start at row 4).
ÉditionGrille::Disposition DispositionDe(TypeCatalogue type)
{
    const int enTête = Disposition(type).lignesEnTête;
    return {enTête, enTête, type == TypeCatalogue::Radiateurs, type == TypeCatalogue::Réglages ? 4 : 6};
}

}  // namespace

// Édition is declared ahead of the reference and port members and is therefore built first, so it
// receives the constructor's parameters and not grille_ or ports_, which do not exist yet at that
// point.
BibliothèqueCatalogues::BibliothèqueCatalogues(Grille& grille, FenetreGrille& fenêtre, const Ports& ports,
                                               fs::path dossierSuite)
    : Édition(GenreGrille::Catalogue, grille, fenêtre, ports.dialogues), grille_(grille), ports_(ports),
      dossierSuite_(std::move(dossierSuite))
{
    DéfinitType(TypeCatalogue::Robinets);
}

// The kind and the editing rules change together here, so that the rules applied to the grid are
// those of the catalogue that a save would write.
void BibliothèqueCatalogues::DéfinitType(TypeCatalogue type)
{
    TypeBibliothèque = type;
    Édition.DéfinitDisposition(DispositionDe(type));
}

void BibliothèqueCatalogues::Form_Load(VariablesCommunes* variables)
{
    ChargementÉditeur(Édition, dossierSuite_, variables);
    DéfinitType(TypeCatalogue::Robinets);
    ParamétrageRob();
}

void BibliothèqueCatalogues::Étiquettes(TypeCatalogue type)
{
    // The three label arrays differ in size and so in type, hence the generic lambda. The row is
    // not checked against the grid, so the layout must have set its row count before the labels
    // are written.
    const auto écrit = [this](const auto& étiquettes) {
        for (std::size_t r = 0; r < étiquettes.size(); ++r) grille_.SetTextMatrix(static_cast<int>(r), 0, étiquettes[r]);
    };
    switch (type) {
    case TypeCatalogue::Radiateurs: écrit(ÉtiquettesRadiateurs); break;
    case TypeCatalogue::Robinets: écrit(ÉtiquettesRobinets); break;
    case TypeCatalogue::Réglages: écrit(ÉtiquettesRéglages); break;
    }
}

// Repaints the whole grid, column 0 included. The labels are written here as well, because the
// layouts that call Clear lose them and count on this step to bring them back.
void BibliothèqueCatalogues::Peint(TypeCatalogue type, int alignement)
{
    Édition.PeintSelonLaRègle(Disposition(type).lignesEnTête);
    AligneCellules(grille_, {0, 0, grille_.Rows() - 1, grille_.Cols() - 1}, alignement);
    Étiquettes(type);
}

void BibliothèqueCatalogues::ParamétrageColonnes(TypeCatalogue type)
{
    const DispositionCatalogue d = Disposition(type);
    Édition.DéfinitTexteBoîte({});
    grille_.SetRedraw(false);
    grille_.Clear();
    // The marks are kept apart from the cell texts, so they are dropped along with them; otherwise
    // those of the previous catalogue would apply to the new columns.
    Édition.OublieMarques();
    grille_.SetRows(d.lignes);
    grille_.SetCols(ColonnesCatalogueOuvert);
    DeuxBarres = true;
    DimensionsÉditeur(grille_);
    Peint(type, AlignementDroiteHaut);
    grille_.SetRow(0);
    grille_.SetCol(1);
    grille_.SetRedraw(true);
}

void BibliothèqueCatalogues::ParamétrageRob() { ParamétrageColonnes(TypeCatalogue::Robinets); }
void BibliothèqueCatalogues::ParamétrageRég() { ParamétrageColonnes(TypeCatalogue::Réglages); }

// Unlike ParamétrageColonnes, this layout neither clears the cells nor changes the column count;
// its callers empty the grid themselves.
void BibliothèqueCatalogues::ParamétrageRad()
{
    Édition.DéfinitTexteBoîte({});
    grille_.SetRedraw(false);
    grille_.SetRows(Disposition(TypeCatalogue::Radiateurs).lignes);
    DimensionsÉditeur(grille_);
    Peint(TypeCatalogue::Radiateurs, AlignementDroiteCentre);
    grille_.SetRow(0);
    grille_.SetCol(1);
    grille_.SetRedraw(true);
    // With rows of 315 twips this gives 25 × 315 + 250 = 8125.
    HauteurFenêtre = 25 * grille_.RowHeight(0) + 250;
}

// Second half of the radiator layout, run by Ouvre once the grid has been cleared. It leaves the
// redraw off, and Ouvre turns it on again after the cells are filled.
void BibliothèqueCatalogues::ParamétrageRad1()
{
    grille_.SetRedraw(false);
    DeuxBarres = false;
    Peint(TypeCatalogue::Radiateurs, AlignementDroiteHaut);
}

// The save command is handed over as a callback, so the question about unsaved edits can run it.
// Callers stop at once on false, before they touch the grid.
bool BibliothèqueCatalogues::Abandon()
{
    return AbandonAccepté(Édition, ports_.dialogues, "Calorvane", [this] { return Mnu_Enregistrer_Click(); });
}

void BibliothèqueCatalogues::Mnu_NouveauRad_Click()
{
    if (!Abandon()) return;
    Édition.DéfinitTexteBoîte({});
    ParamétrageRad();
    DéfinitType(TypeCatalogue::Radiateurs);
    // Starts at column 1 so that the labels just written in column 0 stay.
    for (int r = 0; r < grille_.Rows(); ++r)
        for (int c = 1; c < grille_.Cols(); ++c) grille_.SetTextMatrix(r, c, "");
}

void BibliothèqueCatalogues::NouveauColonnes(TypeCatalogue type)
{
    if (!Abandon()) return;
    Édition.DéfinitTexteBoîte({});
    ParamétrageColonnes(type);
    DéfinitType(type);
    // The columns past the layout's tenth keep the grid's default width and colour: editable.
    grille_.SetRows(Disposition(type).lignes);
    grille_.SetCols(ColonnesCatalogueNouveau);
}

void BibliothèqueCatalogues::Ouvre(TypeCatalogue type)
{
    if (!Abandon()) return;
    const auto chemin = ports_.dialogues.ShowOpen({"", (dossierSuite_ / DossierCatalogue(type)).string() + "/",
                                                   std::string(FiltreCatalogue(type)), 1, ""});
    if (!chemin) {
        // On a cancelled dialog the valve and fitting kinds go back to cell (0, 1), while the
        // radiator kind keeps its current cell. The box ends up hidden in both cases.
        if (type != TypeCatalogue::Radiateurs) {
            grille_.SetRow(0);
            grille_.SetCol(1);
            Édition.PositionnementText1();
        }
        Édition.MasqueBoîte();
        grille_.SetRedraw(true);
        return;
    }
    // The whole file is read before the grid changes: an unreadable file leaves it as it was.
    std::vector<std::string> champs;
    if (Résultat r = LitCatalogueÉditeur(*chemin, champs); !r) {
        SignaleÉchec(ports_.dialogues, r.message);
        return;
    }
    switch (type) {
    case TypeCatalogue::Radiateurs:
        ParamétrageRad();
        DéfinitType(type);
        grille_.SetRedraw(false);
        // Clear also wipes the labels that ParamétrageRad has just written, so ParamétrageRad1 has
        // to follow it.
        grille_.Clear();
        Édition.OublieMarques();
        ParamétrageRad1();
        break;
    case TypeCatalogue::Robinets:
        DéfinitType(type);
        Caption = TitreCataloguesRobinets;
        ParamétrageRob();
        break;
    case TypeCatalogue::Réglages:
        DéfinitType(type);
        Caption = TitreCataloguesRéglages;
        ParamétrageRég();
        break;
    }
    // The valve and fitting layouts end with the redraw on, so it is switched off again for the
    // filling.
    grille_.SetRedraw(false);
    grille_.SetRow(0);
    grille_.SetCol(1);
    const int enTête = Disposition(type).lignesEnTête;
    PlaceCatalogue(type, champs, grille_, [this, enTête](int colonne) {
        grille_.SetColWidth(colonne, LargeurColonneÉditeur);
        // The whole column is set to false first and its header rows, 0 to enTête - 1, to true
        // afterwards. In the opposite order the wider range would undo the header's marks.
        Édition.MarquePlage({0, colonne, grille_.Rows() - 1, colonne}, false);
        Édition.MarquePlage({0, colonne, enTête - 1, colonne}, true);
        AligneCellules(grille_, {0, colonne, grille_.Rows() - 1, colonne}, AlignementDroiteHaut);
    });
    grille_.SetRow(0);
    grille_.SetCol(1);
    Édition.PositionnementText1();
    Édition.MasqueBoîte();
    grille_.SetRedraw(true);
}

// The box is written to the grid first, or the text still being typed would be missing from the
// file. FichierModifié is cleared only on success, so after a failure the edits still count as
// unsaved.
bool BibliothèqueCatalogues::Mnu_Enregistrer_Click()
{
    Édition.ÉcritBoîte();
    const Résultat r = EnregistreCatalogue(dossierSuite_, TypeBibliothèque, grille_);
    // The brand and the model lose their trailing blanks in their cells: the box follows.
    if (Édition.LigneBoîte() >= 0) Édition.RechargeBoîte();
    if (!r) {
        SignaleÉchec(ports_.dialogues, r.message);
        return false;
    }
    Édition.FichierModifié = false;
    return true;
}

void BibliothèqueCatalogues::Mnu_CopierColler_Click()
{
    // Takes the text of the cell to the left into the box, not into the grid. From column 1 that
    // is the row's label; column 0 has no left neighbour, so nothing happens there.
    if (grille_.Col() >= 1) Édition.DéfinitTexteBoîte(grille_.TextMatrix(grille_.Row(), grille_.Col() - 1));
}

void BibliothèqueCatalogues::Mnu_Copier_Click()
{
    ports_.pressePapiers.Efface();
    ports_.pressePapiers.MetTexte(Édition.TexteBoîte());
}

void BibliothèqueCatalogues::Mnu_Coller_Click()
{
    // A clipboard without text leaves the box as it is. Pasted text goes through the
    // refused-character filter before it reaches the box.
    if (const auto texte = ports_.pressePapiers.Texte()) Édition.DéfinitTexteBoîte(Édition.SansCaractèresRefusés(*texte));
}

bool BibliothèqueCatalogues::Form_QueryUnload() { return Abandon(); }

// All the values come from the current cell's column: its own text, then the maximum and minimum
// element counts and the manufacturing step of the same model. Those rows belong to the radiator
// layout.
SourceTarif BibliothèqueCatalogues::SourceTarifCourante() const
{
    const int r = grille_.Row(), c = grille_.Col();
    return {r, grille_.TextMatrix(r, c), grille_.TextMatrix(LigneNombreMaxiÉléments, c),
            grille_.TextMatrix(LigneNombreMiniÉléments, c), grille_.TextMatrix(LignePasFabrication, c)};
}
