/*
 * Shows the recorded cells of the drawing as a grid, one line per cell, and lets the radiator
 * valve or pipe choices of several cells be changed at once. Initialisation must come first: it
 * reads the records, copies the panel's lists into the selection zone, sizes the selection vectors
 * and disables the panel. After that a value goes from a zone control through the editable column
 * table to the grid, the cell's record and, on some paths, the panel. MouseUp leaves a flag that
 * the next Click consumes, so it has to run before it. Fermeture lowers the open flag, may refresh
 * a sheet from the records and redraws the panel.
 */
#include "reports/Recapitulation.h"

#include "shared/ChampsCellule.h"
#include "shared/DonneesCellule.h"
#include "socle/FormatNombres.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// An editable column: the zone's control that feeds it (list 1 to 3, or box 1 or 2), the record
// field it writes, and the panel's control that follows the zone.
struct Éditable {
    int colonne;
    int liste;  // 1 to 3; 0 for a box
    int boîte;  // 1 or 2; 0 for a list
    int champ;
    bool panneauCombo2;  // the panel's Combo2 (radiators), else its Combo1 / Text1
    // The place in the panel's Text1 for a box, and for a list in its Combo2 or Combo1 according
    // to panneauCombo2.
    int indexPanneau;
};

constexpr std::array<Éditable, 2> ÉditablesRobinets = {{
    {4, 1, 0, RobinetChoisi, true, 0},
    {5, 2, 0, RaccordChoisi, true, 1},
}};
// Boxes 1 and 2 feed columns 4 and 5, which Texte_Entrée repeats as plain numbers: moving a box
// here means changing them there too. The column bounds given by PremièreColonneÉditable and
// DernièreColonneÉditable must also follow this table without a gap.
constexpr std::array<Éditable, 5> ÉditablesTuyaux = {{
    {2, 1, 0, CatégorieTube, false, ComboSérie},
    {3, 2, 0, EmplacementTube, false, ComboEmplacement},
    {4, 0, 1, ConductivitéIsolant, false, ConductivitéIsolant},
    {5, 0, 2, EpaisseurIsolant, false, EpaisseurIsolant},
    {6, 3, 0, AspectTube, false, ComboAspect},
}};

// Gives a pointer into a constant table, so it stays valid, or nullptr for a column that is not
// editable. AppliqueColonne, ValeurZone, ListeDeColonne and RenvoieAuPanneau use the result
// untested: they may be called only with a column between the first and last editable ones.
const Éditable* TrouveÉditable(Récapitulation g, int colonne)
{
    if (g == Récapitulation::Robinets) {
        for (const Éditable& e : ÉditablesRobinets)
            if (e.colonne == colonne) return &e;
    } else {
        for (const Éditable& e : ÉditablesTuyaux)
            if (e.colonne == colonne) return &e;
    }
    return nullptr;
}

// True for an empty text as well as for one made of spaces; a tab or a line break counts as
// content.
bool Blanc(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// The text of the item a stored code names; "" for a code past the list.
std::string TexteÉlément(const ÉtatListe& liste, const std::string& code)
{
    const double n = std::round(TexteEnNombre(code));
    // Written as !(n >= 0) so that a NaN is refused along with negative numbers, before the
    // conversion to an index.
    if (!(n >= 0) || n >= static_cast<double>(liste.éléments.size())) return "";
    return liste.éléments[static_cast<std::size_t>(n)];
}

// The number of the first item whose text is `texte`, none when no item is.
std::optional<int> NuméroÉlément(const ÉtatListe& liste, const std::string& texte)
{
    const auto it = std::find(liste.éléments.begin(), liste.éléments.end(), texte);
    if (it == liste.éléments.end()) return std::nullopt;
    return static_cast<int>(it - liste.éléments.begin());
}

// The stored code of a list item is its number from 0. Both Combo_Click and AppliqueColonne write
// it through this one format, so the same item leaves the same text in a record whichever way it
// was chosen.
std::string Code(int numéro) { return Format(numéro, "0#"); }

// One text per paragraph of the help, in display order. TexteAide replaces those at positions 1
// and 3 for the pipes, so inserting or moving a paragraph shifts what gets replaced.
constexpr std::array<std::string_view, 7> AideRobinets = {
    "La ligne sélectionnée dans la feuille correspond à celle de la cellule sélectionnée sur le schéma.",
    "Les caractéristiques précisées sont celles indiquées dans les listes déroulantes au dessous, dans la zone de sélection.",
    "Un clic dans une ligne quelconque du tableau applique les sélections aux caractéristiques précisées dans cette ligne.",
    "Lorsqu'une ou plusieurs lignes sont sélectionnées, la modification d'une valeur dans les listes déroulantes de la zone de sélection, est appliquée aux valeurs correspondantes dans la ou dans les lignes sélectionnées, le cas échéant.",
    "L'ensemble des lignes dans une colonne du tableau est sélectionné ou désélectionné par des clics successifs sur la ligne de titres du tableau.",
    "Dans ce cas, la valeur correspondante de la zone de sélection est appliquée à l'ensemble des valeurs correspondantes dans les lignes de la colonne sélectionnée.",
    "Des clics successifs dans une même ligne ou dans la ligne de titres alterne sélection et désélection de la ligne ou de la colonne correspondante.",
};
constexpr std::string_view AideTuyaux2 =
    "Les caractéristiques précisées sont celles indiquées dans les listes déroulantes et les fenêtres au dessous, dans la zone de sélection.";
constexpr std::string_view AideTuyaux4 =
    "Lorsqu'une ou plusieurs lignes sont sélectionnées, la modification d'une valeur dans les listes déroulantes ou les fenêtres de la zone de sélection, est appliquée aux valeurs correspondantes dans la ou dans les lignes sélectionnées, le cas échéant.";

}  // namespace

// Reads a grid reference such as "C12:L5": the colon is at 3, so "12" is the column, and what
// follows ":L" is the line, giving {12, 5}. A text without the leading C, or without ":L", gives
// nothing; the title "Cellule" is refused that way.
std::optional<CelluleDessin> LitRéférence(std::string_view référence)
{
    if (référence.empty() || référence[0] != 'C') return std::nullopt;
    const std::size_t deuxPoints = référence.find(':');
    const std::size_t l = référence.find(":L");
    if (deuxPoints == std::string_view::npos || l == std::string_view::npos) return std::nullopt;
    return CelluleDessin{static_cast<int>(LitNombre(référence.substr(1, deuxPoints - 1))),
                         static_cast<int>(LitNombre(référence.substr(l + 2)))};
}

// Reads a sheet mark such as "C3/L7": the bar is at 2, the column is what lies between the first
// character and the bar, and the line starts two places after the bar, giving {3, 7}. The two
// letters are skipped without being checked.
std::optional<CelluleDessin> LitRepèreFeuille(std::string_view repère)
{
    const std::size_t barre = repère.find('/');
    if (repère.size() < 2 || barre == std::string_view::npos) return std::nullopt;
    // The min keeps substr within the text when the bar is the last character: for "C3/" the start
    // would be 4 in a text of 3, and substr would throw.
    return CelluleDessin{static_cast<int>(LitNombre(repère.substr(1, barre - 1))),
                         static_cast<int>(LitNombre(repère.substr(std::min(repère.size(), barre + 2))))};
}

std::string_view TitreRécapitulation(Récapitulation genre)
{
    return genre == Récapitulation::Robinets ? "Vue d'ensemble des saisises \"Radiateurs\"."
                                         : "Vue d'ensemble des saisies \"Tuyauteries\".";
}

std::string_view TitreCadreRécapitulation(Récapitulation genre)
{
    return genre == Récapitulation::Robinets ? "Sélection :" : "Sélection : ";
}

// The labels are in the left-to-right order of the places that Initialisation puts in PlacesZone,
// two for the radiators and five for the pipes; the two lists must keep the same length and order.
std::vector<std::string_view> ÉtiquettesZone(Récapitulation genre)
{
    if (genre == Récapitulation::Robinets) return {"Marque et Type de robinet :", "Marque et Type de réglage :"};
    return {"Tuyau :", "Position :", "Lambda", "Epais", "Rugosité"};
}

ÉtatRécapitulation::ÉtatRécapitulation(Récapitulation genre, VariablesCommunes& v, PanneauCellule& panneau, ActionsRécap actions)
    : genre_(genre), v_(v), panneau_(panneau), actions_(std::move(actions))
{
}

// Returns a reference to the panel's own flag, one per kind of overview, so that Initialisation
// raises it and Fermeture lowers it by plain assignment.
bool& ÉtatRécapitulation::Ouvert()
{
    return genre_ == Récapitulation::Robinets ? panneau_.RécapRobinetsOuvert : panneau_.RécapTuyauxOuvert;
}

int ÉtatRécapitulation::PremièreColonneÉditable() const { return genre_ == Récapitulation::Robinets ? 4 : 2; }
int ÉtatRécapitulation::DernièreColonneÉditable() const { return genre_ == Récapitulation::Robinets ? 5 : 6; }

bool ÉtatRécapitulation::EstLigne(int ligne) const
{
    return ligne >= 1 && ligne < grille.Rows() && !Blanc(grille.TexteVue(ligne, 0));
}

// Tests its bounds against the marks themselves and not the grid, since a row of marks may be
// shorter than the grid; a cell without a mark entry counts as unmarked.
bool ÉtatRécapitulation::Marquée(int ligne, int colonne) const
{
    return ligne >= 0 && ligne < static_cast<int>(marques_.size()) && colonne >= 0 &&
           colonne < static_cast<int>(marques_[static_cast<std::size_t>(ligne)].size()) &&
           marques_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
}

// Keeps the mark and the cell's colour in step: Combo_Click and BasculeLigne decide from the
// marks, the user from the colour. A position outside the grid is ignored, and resizing keeps the
// marks already set.
void ÉtatRécapitulation::Marque(int ligne, int colonne, bool marque)
{
    if (ligne < 0 || ligne >= grille.Rows() || colonne < 0 || colonne >= grille.Cols()) return;
    marques_.resize(static_cast<std::size_t>(grille.Rows()));
    std::vector<bool>& l = marques_[static_cast<std::size_t>(ligne)];
    l.resize(static_cast<std::size_t>(grille.Cols()));
    l[static_cast<std::size_t>(colonne)] = marque;
    // Painting moves the grid's current cell: it goes back where it was.
    const int r = grille.Row(), c = grille.Col();
    grille.SetRow(ligne);
    grille.SetCol(colonne);
    // An unmarked cell goes back to the colour Initialisation gives the whole grid, so both must
    // use the same one.
    grille.SetCellBackColor(marque ? CouleurMarque : v_.CouleurInactive);
    grille.SetRow(r);
    grille.SetCol(c);
}

// Each distinct text is measured once and its width kept for the life of the object. Without a
// measuring action the width is 0, and that 0 is kept as well.
double ÉtatRécapitulation::Mesure(const std::string& texte)
{
    const auto it = mesures_.find(texte);
    if (it != mesures_.end()) return it->second;
    const double w = actions_.MesureTexte ? actions_.MesureTexte(texte) : 0;
    mesures_.emplace(texte, w);
    return w;
}

// The record writes of this class all pass through here, so the notification goes out exactly when
// EcritChamp reports a change; writing a value that changes nothing stays silent.
bool ÉtatRécapitulation::ÉcritChamp(CelluleDessin c, int champ, std::string_view valeur)
{
    const bool changé = EcritChamp(v_.DonnéesCellule, c.colonne, c.ligne, champ, valeur);
    if (changé && actions_.EnregistrementModifié) actions_.EnregistrementModifié();
    return changé;
}

// Only for a column fed by a list: a box column would fall through to Combo1. The callers deal
// with boxes first.
ÉtatListe& ÉtatRécapitulation::ListeDeColonne(int colonne)
{
    const Éditable* e = TrouveÉditable(genre_, colonne);
    return e->liste == 2 ? Combo2 : e->liste == 3 ? Combo3 : Combo1;
}

std::string ÉtatRécapitulation::ValeurZone(int colonne)
{
    const Éditable* e = TrouveÉditable(genre_, colonne);
    if (e->boîte == 1) return Text1;
    if (e->boîte == 2) return Text2;
    return ListeDeColonne(colonne).TexteSélectionné();
}

// Hands over the item's number and not its text, which holds because the zone's lists are copies
// of the panel's. If the panel's lists changed while the overview is open, the numbers would no
// longer name the same items.
void ÉtatRécapitulation::RenvoieAuPanneau(int colonne)
{
    const Éditable* e = TrouveÉditable(genre_, colonne);
    ÉtatPanneau& p = panneau_.état;
    if (e->boîte != 0) {
        p.Text1[static_cast<std::size_t>(e->indexPanneau)].texte = e->boîte == 1 ? Text1 : Text2;
    } else {
        ÉtatListe& liste = e->panneauCombo2 ? p.Combo2[static_cast<std::size_t>(e->indexPanneau)]
                                            : p.Combo1[static_cast<std::size_t>(e->indexPanneau)];
        liste.Sélectionne(ListeDeColonne(colonne).sélection);
    }
}

// Puts the zone's current value in one cell of the grid, then in the record. The grid text is
// replaced in any case; the record is left alone when the line's reference can't be read or when
// the value is no item of the list. A box's text is stored as typed, a list's choice as its code.
void ÉtatRécapitulation::AppliqueColonne(int ligne, int colonne)
{
    const Éditable* e = TrouveÉditable(genre_, colonne);
    const std::optional<CelluleDessin> c = LitRéférence(grille.TexteVue(ligne, 0));
    const std::string valeur = ValeurZone(colonne);
    grille.SetTextMatrix(ligne, colonne, valeur);
    if (!c) return;
    if (e->boîte != 0) {
        ÉcritChamp(*c, e->champ, valeur);
    } else if (const std::optional<int> n = NuméroÉlément(ListeDeColonne(colonne), valeur)) {
        ÉcritChamp(*c, e->champ, Code(*n));
    }
}

// The texts are pushed in the order of the grid's columns, which is what ties each field to its
// title. The line numéro must already exist and largeursRetenues_ must hold one entry per column.
void ÉtatRécapitulation::ListeLigne(int numéro, CelluleDessin c)
{
    const auto champ = [&](int n) { return LitChamp(v_.DonnéesCellule, c.colonne, c.ligne, n); };
    const ÉtatPanneau& p = panneau_.état;
    std::vector<std::string> textes;
    textes.push_back(RéférenceCellule(c.colonne, c.ligne));
    textes.push_back(champ(NomLocal));
    if (genre_ == Récapitulation::Robinets) {
        textes.push_back(champ(TempératureLocal));
        textes.push_back(champ(DéperditionsLocal));
        textes.push_back(TexteÉlément(p.Combo2[0], champ(RobinetChoisi)));
        textes.push_back(TexteÉlément(p.Combo2[1], champ(RaccordChoisi)));
    } else {
        textes.push_back(TexteÉlément(p.Combo1[ComboSérie], champ(CatégorieTube)));
        textes.push_back(TexteÉlément(p.Combo1[ComboEmplacement], champ(EmplacementTube)));
        textes.push_back(champ(ConductivitéIsolant));
        textes.push_back(champ(EpaisseurIsolant));
        textes.push_back(TexteÉlément(p.Combo1[ComboAspect], champ(AspectTube)));
    }
    // The last three pipe columns get the width of these fixed texts instead of their content; col
    // - 4 picks the text, so column 5 is measured on " Epaisseur ".
    static constexpr std::array<std::string_view, 3> fixes = {" Isolation ", " Epaisseur ", " Rugosité "};
    for (std::size_t col = 0; col < textes.size(); ++col) {
        grille.SetTextMatrix(numéro, static_cast<int>(col), textes[col]);
        const bool fixe = genre_ == Récapitulation::Tuyaux && col >= 4;
        double w = Mesure(fixe ? std::string(fixes[col - 4]) : textes[col]);
        if (col == 3) w += 150;
        // For the pipe series, widths of 500 then 300 leave 300, as 500 is under 600; widths of
        // 650 then 400 leave 650. In the other columns 500 then 300 leaves 500.
        double& retenue = largeursRetenues_[col];
        // The pipe series' column follows each new width until it reaches 600 twips, then only grows.
        if (w > retenue || (genre_ == Récapitulation::Tuyaux && col == 2 && retenue < 600)) retenue = w;
    }
}

void ÉtatRécapitulation::Initialisation(int colonnesMax, int lignesMax)
{
    // While this is raised, Combo_Click stops after changing its list's selection, and Click and
    // Texte_Entrée don't call EffacementDébit. It is lowered on the last line, once the panel has
    // been notified.
    panneau_.ChargementCatalogue = true;
    Ouvert() = true;
    grille.SetRedraw(false);

    const int colonnes = genre_ == Récapitulation::Robinets ? 6 : 7;
    grille = Grille();
    // The assignment above replaced the grid whose redraw had just been switched off, so the new
    // one has to be switched off too.
    grille.SetRedraw(false);
    grille.SetRows(5);
    grille.SetCols(colonnes);
    grille.SetFixedRows(1);
    grille.SetFixedCols(0);
    // Needs row 1 to exist, hence after SetRows. The extra height makes room for the two-line pipe
    // titles: rows of 240 give a title row of 600.
    grille.SetRowHeight(0, static_cast<int>(std::lround(2.5 * grille.RowHeight(1))));
    grille.SetBackColor(v_.CouleurInactive);
    grille.SetMergeCells(FusionRestreinteLignes);
    const std::vector<std::string_view> titres =
        genre_ == Récapitulation::Robinets
            ? std::vector<std::string_view>{"Cellule", "Local", "Ta", "Déperd", "Robinet", "Réglage"}
            : std::vector<std::string_view>{"Cellule", "Local", "Tuyau", "Position", "Isolation\r\nLambda",
                                            "Isolation\r\nEpaisseur", "Rugosité"};
    for (int c = 0; c < colonnes; ++c) {
        grille.SetTextMatrix(0, c, titres[static_cast<std::size_t>(c)]);
        grille.SetRow(0);
        grille.SetCol(c);
        grille.SetCellFontBold(true);
        grille.SetCellAlignment(AlignementCentreCentre);
    }
    // Widths start at 0 and the titles are never measured: a column's width comes from its lines
    // alone.
    largeursRetenues_.assign(static_cast<std::size_t>(colonnes), 0);

    // The lines, column by column of the drawing.
    colonnesMax = std::min(colonnesMax, DernierIndiceGrille);
    lignesMax = std::min(lignesMax, DernierIndiceGrille);
    std::vector<CelluleDessin> cellules;
    for (const CelluleDessin& c : v_.DonnéesCellule.CellulesEnregistrées()) {
        if (c.colonne < 1 || c.ligne < 1 || c.colonne > colonnesMax || c.ligne > lignesMax) continue;
        // The valve overview lists only cells whose drawing is a radiator; the pipe overview takes
        // every recorded cell within the bounds.
        if (genre_ == Récapitulation::Robinets && !EstRadiateur(v_.Dessin(c.colonne, c.ligne))) continue;
        cellules.push_back(c);
    }
    // Only the columns are compared; the stable sort keeps the records' own order within a column.
    // Cells (2,1), (1,3), (1,5) come out as (1,3), (1,5), (2,1).
    std::stable_sort(cellules.begin(), cellules.end(),
                     [](const CelluleDessin& a, const CelluleDessin& b) { return a.colonne < b.colonne; });
    int numéro = 0;
    for (const CelluleDessin& c : cellules) {
        ++numéro;
        // Grows the grid before its last row is used, so a blank row always remains below the
        // list: with 5 rows, the fourth cell brings it to 6.
        if (numéro == grille.Rows() - 1) grille.SetRows(grille.Rows() + 1);
        ListeLigne(numéro, c);
    }

    int somme = 0;
    for (int c = 0; c < colonnes; ++c) {
        const int retenue = static_cast<int>(std::lround(largeursRetenues_[static_cast<std::size_t>(c)]));
        grille.SetColWidth(c, retenue + 200);
        somme += retenue;
    }
    // The sum leaves out the 200 added to each column, and the constant makes up for it: 6 columns
    // take 1200 of the 1500, 7 columns take 1400 of the 1700, which leaves 300 beyond the columns
    // in both cases.
    LargeurGrille = somme + (genre_ == Récapitulation::Robinets ? 1500 : 1700);
    LargeurFenêtre = LargeurGrille + 130;
    LargeurCadre = LargeurGrille;
    grille.SetRedraw(true);

    // The zone: copies of the panel's lists, on the panel's current items.
    const ÉtatPanneau& p = panneau_.état;
    const auto copie = [](ÉtatListe& zone, const ÉtatListe& source) {
        zone.éléments = source.éléments;
        zone.sélection = source.sélection;
        zone.actif = true;
    };
    std::vector<int> largeurs;
    if (genre_ == Récapitulation::Robinets) {
        copie(Combo1, p.Combo2[0]);
        copie(Combo2, p.Combo2[1]);
        largeurs = {1800, 1800};
    } else {
        copie(Combo1, p.Combo1[ComboSérie]);
        copie(Combo2, p.Combo1[ComboEmplacement]);
        copie(Combo3, p.Combo1[ComboAspect]);
        // Combo3 takes what the frame leaves, never less than 1 200 twips.
        largeurs = {2000, 1800, 630, 630, std::max(1200, LargeurCadre - 5660)};
    }
    PlacesZone.clear();
    // Each control starts 20 after the end of the one before. For the pipes the left edges are
    // 100, 2120, 3940, 4590 and 5240; with a frame of 8000 the last control is 2340 wide and ends
    // at 7580, 420 short of the edge. The minimum of 1200 applies to frames under 6860.
    int gauche = 100;
    for (int l : largeurs) {
        PlacesZone.push_back({gauche, l});
        gauche += l + 20;
    }

    grille.SetRedraw(false);
    // Sized once the lines are all in place, because Click and Texte_Entrée index these vectors
    // directly by grid row and column. Changing the number of rows later would require resizing
    // them.
    ColonnesSélectionnées.assign(static_cast<std::size_t>(grille.Cols()) + 1, false);
    LignesSélectionnées.assign(static_cast<std::size_t>(grille.Rows()) + 1, false);
    marques_.assign(static_cast<std::size_t>(grille.Rows()), std::vector<bool>(static_cast<std::size_t>(grille.Cols())));
    const CelluleDessin courante = actions_.CelluleCourante ? actions_.CelluleCourante() : CelluleDessin{};
    const std::string référence = RéférenceCellule(courante.colonne, courante.ligne);
    // 0 stands for "no line", which is free because row 0 holds the titles.
    int ligneCourante = 0;
    for (int r = 1; r < grille.Rows(); ++r) {
        if (grille.TexteVue(r, 0) == référence) {
            ligneCourante = r;
            break;
        }
    }
    // The boxes show the current cell's insulation (the last line's when it has no line).
    if (genre_ == Récapitulation::Tuyaux) {
        // With no line at all, source is 0 and the boxes keep the text they had.
        const int source = ligneCourante > 0 ? ligneCourante : numéro;
        if (source > 0) {
            Text1 = grille.TextMatrix(source, 4);
            Text2 = grille.TextMatrix(source, 5);
        }
    }
    if (ligneCourante > 0) {
        // The current cell's line is selected as it stands: the zone holds the panel's choices,
        // which are that cell's own, so opening an overview writes no record.
        ligneCourante_ = ligneCourante;
        grille.SetRow(ligneCourante);
        for (int c = 0; c < grille.Cols(); ++c) Marque(ligneCourante, c, true);
        LignesSélectionnées[static_cast<std::size_t>(ligneCourante)] = true;
    }
    grille.SetRedraw(true);

    // The panel is disabled while the overview is open.
    ÉtatPanneau& pm = panneau_.état;
    for (ÉtatTexte& t : pm.Text1) t.actif = false;
    for (ÉtatListe& l : pm.Combo1) l.actif = false;
    for (ÉtatListe& l : pm.Combo2) l.actif = false;
    if (actions_.PanneauModifié) actions_.PanneauModifié();
    panneau_.ChargementCatalogue = false;
}

// Makes the current cell's line the grid's current line and marks it, without recording it in
// LignesSélectionnées and without clearing the marks of the line before. When no line matches,
// nothing changes and the result is false.
bool ÉtatRécapitulation::ChercheLigne()
{
    const CelluleDessin courante = actions_.CelluleCourante ? actions_.CelluleCourante() : CelluleDessin{};
    const std::string référence = RéférenceCellule(courante.colonne, courante.ligne);
    for (int r = 1; r < grille.Rows(); ++r) {
        if (grille.TexteVue(r, 0) != référence) continue;
        grille.SetRedraw(false);
        ligneCourante_ = r;
        grille.SetRow(r);
        for (int c = 0; c < grille.Cols(); ++c) Marque(r, c, true);
        grille.SetRedraw(true);
        return true;
    }
    return false;
}

// Applies every zone value to the current cell's line, in the grid and in its record.
void ÉtatRécapitulation::SélectionLigne1()
{
    // A cell without a line: the line current before and its record are left alone.
    if (!ChercheLigne()) return;
    v_.ChargementEnCours = false;
    if (!EstLigne(ligneCourante_)) return;
    grille.SetRedraw(false);
    for (int c = PremièreColonneÉditable(); c <= DernièreColonneÉditable(); ++c) AppliqueColonne(ligneCourante_, c);
    grille.SetRedraw(true);
}

// Applies a choice to the cells of its column that are marked, whether through a selected line or
// a selected column. The record takes the item's number directly, without the search by text that
// AppliqueColonne does.
void ÉtatRécapitulation::Combo_Click(int liste, int index)
{
    ÉtatListe& zone = liste == 1 ? Combo1 : liste == 2 ? Combo2 : Combo3;
    zone.Sélectionne(index);
    if (panneau_.ChargementCatalogue) return;
    // Stays at -1 when the overview has no column for this list, as with list 3 for the radiators;
    // the list's selection has changed by then, but nothing else does.
    int colonne = -1;
    for (int c = PremièreColonneÉditable(); c <= DernièreColonneÉditable(); ++c) {
        const Éditable* e = TrouveÉditable(genre_, c);
        if (e && e->liste == liste) colonne = c;
    }
    if (colonne < 0) return;
    const Éditable* e = TrouveÉditable(genre_, colonne);
    grille.SetRedraw(false);
    for (int r = 1; r < grille.Rows(); ++r) {
        if (!EstLigne(r) || !Marquée(r, colonne)) continue;
        v_.ErreurCalcul = true;
        // With no item selected the record keeps its code, though the grid cell still takes the
        // zone's text.
        if (const std::optional<CelluleDessin> c = LitRéférence(grille.TexteVue(r, 0)); c && zone.sélection >= 0) {
            ÉcritChamp(*c, e->champ, Code(zone.sélection));
        }
        const std::string texte = zone.TexteSélectionné();
        grille.SetTextMatrix(r, colonne, texte);
        if (genre_ == Récapitulation::Robinets) {
            // A longer name widens its column, the grid and the window by as much.
            const int largeur = static_cast<int>(std::lround(Mesure(texte)));
            // The text is compared with the whole column, margin included: in a column of 2000 a
            // text of 1900 changes nothing, while one of 2100 makes it 2300 and adds 300 to the
            // grid and the window.
            if (largeur > grille.ColWidth(colonne)) {
                const int nouvelle = largeur + 200;
                LargeurGrille += nouvelle - grille.ColWidth(colonne);
                grille.SetColWidth(colonne, nouvelle);
                LargeurFenêtre = LargeurGrille + 130;
            }
            RenvoieAuPanneau(colonne);
        }
        v_.ErreurCalcul = false;
    }
    grille.SetRedraw(true);
    if (genre_ == Récapitulation::Robinets && actions_.PanneauModifié) actions_.PanneauModifié();
    if (actions_.EffacementDébit) actions_.EffacementDébit();
}

// Only keeps the typed text; the grid and the records wait for Texte_Entrée.
void ÉtatRécapitulation::ChangeTexte(int boîte, std::string texte) { (boîte == 1 ? Text1 : Text2) = std::move(texte); }

// Validates a box and writes it to the selected lines, or to every line when its column is
// selected. Returns the message to show when the text is refused, in which case nothing has been
// written, and no value on success.
std::optional<std::string> ÉtatRécapitulation::Texte_Entrée(int boîte)
{
    const std::string& texte = boîte == 1 ? Text1 : Text2;
    // A "§" would split the record, a "£" the chosen radiator, a double quote the project file.
    if (ContientCaractèreRefusé(texte)) return std::string(MessageCaractèresRefusés);
    const int colonne = boîte == 1 ? 4 : 5;
    // The line current on entry is the one handed to SélectionneCellule at the end, even if a
    // callback run by the writes has moved ligneCourante_.
    const int mémoire = ligneCourante_;
    grille.SetRedraw(false);
    for (int r = 1; r < grille.Rows(); ++r) {
        if (!LignesSélectionnées[static_cast<std::size_t>(r)] && !ColonnesSélectionnées[static_cast<std::size_t>(colonne)])
            continue;
        if (EstLigne(r)) AppliqueColonne(r, colonne);
    }
    ligneCourante_ = mémoire;
    if (EstLigne(mémoire)) {
        if (const std::optional<CelluleDessin> c = LitRéférence(grille.TexteVue(mémoire, 0)); c && actions_.SélectionneCellule)
            actions_.SélectionneCellule(c->colonne, c->ligne);
    }
    grille.SetRedraw(true);
    if (!panneau_.ChargementCatalogue && actions_.EffacementDébit) actions_.EffacementDébit();
    return std::nullopt;
}

// Finds which title was hit and leaves the answer for Click. With columns 0 to 3 of 1000, 1500,
// 600 and 700, the first editable valve column starts at 3800: x = 3000 makes the next click
// ignored, x = 4000 chooses column 4. Below the title row, or exactly on a column edge, nothing is
// noted.
void ÉtatRécapitulation::MouseUp(double x, double y)
{
    if (!(y < 550)) return;
    const auto gaucheDe = [&](int colonne) {
        double g = 0;
        for (int c = 0; c < colonne; ++c) g += grille.ColWidth(c);
        return g;
    };
    const int première = PremièreColonneÉditable();
    const int dernière = DernièreColonneÉditable();
    if (x < gaucheDe(première)) {
        ClicIgnoré = true;
        return;
    }
    for (int c = première; c < dernière; ++c) {
        if (x > gaucheDe(c) && x < gaucheDe(c + 1)) {
            ColonneTitreCliquée = c;
            return;
        }
    }
    if (x > gaucheDe(dernière) && x < gaucheDe(dernière) + grille.ColWidth(dernière)) ColonneTitreCliquée = dernière;
}

// Handles three cases: a click MouseUp said to ignore, a click on an editable title, which toggles
// the column, and a click on a line, which toggles the line. Both flags are reset as they are
// read, so each serves for one click.
void ÉtatRécapitulation::Click(int ligne)
{
    if (ClicIgnoré) {
        ClicIgnoré = false;
        return;
    }
    if (ligne >= 1 && ligne < grille.Rows()) {
        ligneCourante_ = ligne;
        grille.SetRow(ligne);
    }
    const int r = ligneCourante_;
    const int première = PremièreColonneÉditable();
    const int dernière = DernièreColonneÉditable();
    grille.SetRedraw(false);
    if (ColonneTitreCliquée >= 1) {
        const int c = ColonneTitreCliquée;
        ColonneTitreCliquée = 0;
        grille.SetCol(c);
        // Line and column selections exclude each other: selected lines are unmarked before the
        // column is toggled, just as a line click clears the selected columns.
        for (int l = 1; l < grille.Rows(); ++l) {
            if (!LignesSélectionnées[static_cast<std::size_t>(l)]) continue;
            for (int k = 0; k < grille.Cols(); ++k) Marque(l, k, false);
            LignesSélectionnées[static_cast<std::size_t>(l)] = false;
        }
        const bool sélectionnée = !ColonnesSélectionnées[static_cast<std::size_t>(c)];
        ColonnesSélectionnées[static_cast<std::size_t>(c)] = sélectionnée;
        for (int l = 1; l < grille.Rows(); ++l) {
            Marque(l, c, sélectionnée);
            // Only selecting writes, and it writes to every line's record at once; deselecting
            // leaves the values in place.
            if (sélectionnée && EstLigne(l)) AppliqueColonne(l, c);
        }
    } else if (EstLigne(r)) {
        // Must come before BasculeLigne, which takes a single marked cell as a sign that the line
        // was selected: a mark left by a column would turn the selection into a deselection.
        for (int c = première; c <= dernière; ++c) {
            if (!ColonnesSélectionnées[static_cast<std::size_t>(c)]) continue;
            for (int l = 1; l < grille.Rows(); ++l)
                for (int k = c; k <= dernière; ++k) Marque(l, k, false);
            ColonnesSélectionnées[static_cast<std::size_t>(c)] = false;
        }
        BasculeLigne(r);
        if (const std::optional<CelluleDessin> c = LitRéférence(grille.TexteVue(r, 0)); c && actions_.SélectionneCellule)
            actions_.SélectionneCellule(c->colonne, c->ligne);
        // Read again because the SélectionneCellule callback may have moved the current line or
        // marked it through ChercheLigne. A line that isn't in LignesSélectionnées must not stay
        // coloured.
        const int courante = ligneCourante_;
        if (courante >= 1 && courante < grille.Rows() && !LignesSélectionnées[static_cast<std::size_t>(courante)]) {
            for (int k = 0; k < grille.Cols(); ++k) Marque(courante, k, false);
        }
    }
    grille.SetRedraw(true);
    if (!panneau_.ChargementCatalogue && actions_.EffacementDébit) actions_.EffacementDébit();
}

// Inverts the marks of the line. If at least one cell was marked, the line counts as deselected
// and nothing is written; if none was, it becomes selected and takes the zone's values, which also
// go back to the panel. A partly marked line therefore ends deselected, its marks inverted, and
// Click then clears them.
void ÉtatRécapitulation::BasculeLigne(int ligne)
{
    if (ligne < 1 || ligne >= grille.Rows()) return;
    ligneCourante_ = ligne;
    grille.SetRow(ligne);
    bool trouvée = false;
    for (int c = 0; c < grille.Cols(); ++c) {
        const bool marquée = Marquée(ligne, c);
        trouvée = trouvée || marquée;
        Marque(ligne, c, !marquée);
    }
    if (trouvée) {
        LignesSélectionnées[static_cast<std::size_t>(ligne)] = false;
        return;
    }
    LignesSélectionnées[static_cast<std::size_t>(ligne)] = true;
    if (!EstLigne(ligne)) return;
    for (int c = PremièreColonneÉditable(); c <= DernièreColonneÉditable(); ++c) {
        AppliqueColonne(ligne, c);
        RenvoieAuPanneau(c);
    }
    if (actions_.PanneauModifié) actions_.PanneauModifié();
}

// A null sheet is allowed: the flags and the panel are still brought up to date. The sheet's texts
// come from the records through the zone's lists, so Combo1 and Combo2 must still hold the items
// loaded by Initialisation.
void ÉtatRécapitulation::Fermeture(Grille* feuille)
{
    if (genre_ == Récapitulation::Robinets) {
        Ouvert() = false;
        if (feuille) {
            feuille->SetRedraw(false);
            // A catalogue item is "brand-model"; without an item or a "-" the brand row takes the
            // whole text and the type row stays empty.
            const auto écrit = [&](int ligne, int colonne, const std::string& élément) {
                // The first hyphen is the one that splits: "A-B-C" gives "A" and "B-C". Without
                // one, find returns npos and substr takes the whole text.
                const std::size_t tiret = élément.find('-');
                feuille->SetTextMatrix(ligne, colonne, élément.substr(0, tiret));
                feuille->SetTextMatrix(ligne + 1, colonne, tiret == std::string::npos ? "" : élément.substr(tiret + 1));
            };
            // The sheet repeats every 20 rows, with five cells side by side in columns 3 to 7. In
            // the first block r is 9: the mark is read in row 2, the valve goes to rows 12 and 13,
            // the setting to rows 15 and 16, and rows 18 and 19 are emptied.
            for (int r = 9; r <= feuille->Rows() - 1; r += 20) {
                for (int j = 3; j <= 7; ++j) {
                    const std::string repère = feuille->TextMatrix(r - 7, j);
                    if (Blanc(repère)) continue;
                    const std::optional<CelluleDessin> c = LitRepèreFeuille(repère);
                    if (!c) continue;
                    écrit(r + 3, j, TexteÉlément(Combo1, LitChamp(v_.DonnéesCellule, c->colonne, c->ligne, RobinetChoisi)));
                    écrit(r + 6, j, TexteÉlément(Combo2, LitChamp(v_.DonnéesCellule, c->colonne, c->ligne, RaccordChoisi)));
                    feuille->SetTextMatrix(r + 9, j, "");
                    feuille->SetTextMatrix(r + 10, j, "");
                }
            }
            feuille->SetRedraw(true);
        }
        if (actions_.EffacementDébit) actions_.EffacementDébit();
        v_.FeuilleRadiateursChargée = false;
    } else {
        Ouvert() = false;
    }
    // The panel back as the piece of its cell wants it.
    panneau_.DessinPicture2();
    if (actions_.PanneauModifié) actions_.PanneauModifié();
}

// Joins the seven paragraphs with line breaks between them and none at the end. The pipes share
// five of them and have their own wording for the two that mention the boxes.
std::string ÉtatRécapitulation::TexteAide() const
{
    std::string t;
    for (std::size_t i = 0; i < AideRobinets.size(); ++i) {
        if (i > 0) t += "\r\n";
        if (genre_ == Récapitulation::Tuyaux && i == 1) t += AideTuyaux2;
        else if (genre_ == Récapitulation::Tuyaux && i == 3) t += AideTuyaux4;
        else t += AideRobinets[i];
    }
    return t;
}
